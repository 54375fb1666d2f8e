// The structure editors' windows on the offscreen platform, driven as a person drives
// them: typing into the owner and table boxes and leaving them, clicking grid cells and
// the real buttons, Enter and Tab.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "../general/editor_fixture.h"
#include "gui/nastavi.h"
#include "gui/nastmast.h"

namespace zep::test {
namespace {

// Each helper ends by processing pending events, so that the window has reacted to the simulated
// input before a test reads the widgets or the model behind them.
class EditorWindowTest : public EditorTest {
  protected:
    // Shows the window, lets it list the owners and makes it the active window.
    void open(QDialog& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        // A failed assertion here returns only from this helper. The calling test goes on with the
        // failure recorded, so its later checks may fail as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::processEvents();
    }
    // Types `text` into a box that has the focus after a click, then leaves it with Tab.
    void typeInto(QComboBox* box, const QString& text) {
        // MouseFocusReason makes focus arrive as if the person clicked into the box, which is when
        // the window fills its list (the check at 85 relies on that).
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // Selecting everything first makes the typed text replace what the box already shows
        // instead of being appended to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        // Tab goes to the focused widget, which is the box's inner line edit. Focus then leaves
        // the box and the window's handler for leaving it runs.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    void clickCell(QTableWidget* grid, int row, int col) {
        // The click is sent to the viewport at the centre of the cell's rectangle because the grid
        // receives its mouse input through the viewport. The cell must already have an item.
        const QRect r = grid->visualItemRect(grid->item(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
    QStringList widgetRows(QTableWidget* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            // Every cell must have an item, since each one is dereferenced. A row reads as its
            // cells joined by '|', for example "+||CODE_031|VARCHAR2|10||||".
            for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(r, c)->text();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

// These are the lines expected for KA123ABC after the first test's edits. SIFRA031 carries the
// typed CODE_031 and KR031ORG, and STAT_123 has an empty second field because its UPD mark was
// toggled on and off again.
const QStringList kKa123abcText{
    "TABELA=ZAMO.KA123ABC",
    "KLJUC=CODE_123 VARCHAR2",
    "AUTO=SIFRA123 begin:naslednji:=   zamo.getSequence('KA123ABC');end;",
    "STRUKTURA",
    "CODE_123,,VARCHAR2,10,,,,",
    "NASLO123,U,VARCHAR2,60,,,,",
    "DATUM123,U,DATE,19,,,,",
    "BESED123,U,CLOB,4000,,,,",
    "SIFRA031,U,INTEGER,10,0,,CODE_031,KR031ORG",
    "STAT_123,,CHAR,1,,,,"};

TEST_F(EditorWindowTest, GeneralEditorFromTableChoiceToSavedFiles) {
    TfmNastavi w(*st, *splosne);
    open(w);
    EXPECT_EQ(w.windowTitle(), "Nastavi strukturo prenosa");
    EXPECT_EQ(w.pcStruktura->tabText(0), "Kreiranje strukture");
    EXPECT_EQ(w.pcStruktura->tabText(1), "Pregled strukturne datoteke");
    EXPECT_EQ(w.cbUpor->currentText(), "ZAMO");
    EXPECT_GE(w.cbUpor->findText("ZEZEZE"), 0);
    EXPECT_FALSE(w.meAuto->isVisibleTo(&w));

    // The text is typed in lower case, but the box ends up showing "KA123ABC" (checked at 86).
    typeInto(w.cbTabele, "ka123abc");
    EXPECT_GE(w.cbTabele->findText("KR031ORG"), 0);  // listed when the box was entered
    EXPECT_EQ(w.cbTabele->currentText(), "KA123ABC");
    QStringList header;
    for (int c = 0; c < w.sgCol->columnCount(); ++c)
        header << w.sgCol->horizontalHeaderItem(c)->text();
    EXPECT_EQ(header, ColumnGrid::kGlava());
    // The widget grid must mirror the model grid w.nastavi.page.sgCol row for row and cell for
    // cell.
    EXPECT_EQ(widgetRows(w.sgCol), gridRows(w.nastavi.page.sgCol));
    EXPECT_EQ(w.sgCol->item(0, ColumnGrid::Kolona)->text(), "SIFRA123");
    EXPECT_EQ(w.meKljuc->toPlainText(), "CODE_123 VARCHAR2");
    EXPECT_EQ(w.cbAuto->currentText(), "SIFRA123");
    EXPECT_TRUE(w.meAuto->isVisibleTo(&w));
    EXPECT_TRUE(w.findChild<QLabel*>("laSekvenca")->isVisibleTo(&w));
    // The one-line AUTO text is shown broken into lines at "begin", ":=" and "end;". In
    // kKa123abcText the AUTO line holds the same text again without newlines.
    EXPECT_EQ(w.meAuto->toPlainText(),
              "begin\n:naslednji:=\n   zamo.getSequence('KA123ABC');\nend;");

    // A click on "UPD" of the status column marks it, a second one clears it again.
    const int stat = w.nastavi.page.sgCol.findRow("STAT_123");
    // The first click puts "+" in the cell and the second clears it. Checking the model as well as
    // the widget shows that the click reached the model.
    clickCell(w.sgCol, stat, ColumnGrid::UPD);
    EXPECT_EQ(w.sgCol->item(stat, ColumnGrid::UPD)->text(), "+");
    EXPECT_EQ(w.nastavi.page.sgCol.cell(stat, ColumnGrid::UPD), "+");
    clickCell(w.sgCol, stat, ColumnGrid::UPD);
    EXPECT_EQ(w.nastavi.page.sgCol.cell(stat, ColumnGrid::UPD), "");
    // Typed cells go to the model.
    const int org = w.nastavi.page.sgCol.findRow("SIFRA031");
    // Text set directly on the items, without any key input, still reaches the model.
    w.sgCol->item(org, ColumnGrid::OdvKolona)->setText("CODE_031");
    w.sgCol->item(org, ColumnGrid::OdvTabela)->setText("KR031ORG");
    EXPECT_EQ(w.nastavi.page.sgCol.cell(org, ColumnGrid::OdvTabela), "KR031ORG");

    // Shrani stays disabled until Pripravi has built the structure text.
    EXPECT_FALSE(w.btShrani->isEnabled());
    click(w.btPripravi);
    EXPECT_EQ(w.pcStruktura->currentWidget()->objectName(), "tsPregled");
    EXPECT_EQ(w.meStr->toPlainText().split('\n'), kKa123abcText);
    EXPECT_TRUE(w.btShrani->isEnabled());
    // After Pripravi the default button moves from Pripravi to Shrani, which is what makes Enter
    // save on this page in the next test.
    EXPECT_TRUE(w.btShrani->isDefault());
    EXPECT_FALSE(w.btPripravi->isDefault());

    // This queues the path the scripted save dialog returns. Without a queued name the dialog
    // counts as cancelled and nothing is written (see 147–150).
    person.fileNames.push_back("/zep/KA123ABC.str");
    click(w.btShrani);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The file holds the expected lines joined by CRLF, with a closing CRLF, converted by toAnsi.
    EXPECT_EQ(fs.contents("/zep/KA123ABC.str"), toAnsi(kKa123abcText.join("\r\n") + "\r\n"));
    // A DBF with the same base name is written next to the .str file, and its first field is
    // "POPRAVI C 1".
    EXPECT_EQ(dbfFields(fs, "/zep/KA123ABC.DBF").first(), "POPRAVI C 1");
    // The missing referenced table was named at "Pripravi" and before the dialog.
    EXPECT_EQ(person.messages().size(), 2);
}

TEST_F(EditorWindowTest, EnterPressesOnlyThePagesDefaultButton) {
    TfmNastavi w(*st, *splosne);
    open(w);
    typeInto(w.cbTabele, "KR031ORG");
    // Enter on the focused "Izhod" does not close: the page's default button runs.
    w.btIzhod->setFocus();
    // Return on the focused Izhod does not run Izhod. The dialog stays open and switches to
    // tsPregled, so Pripravi ran instead.
    QTest::keyClick(w.btIzhod, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pcStruktura->currentWidget(), w.findChild<QWidget*>("tsPregled"));
    EXPECT_EQ(w.meStr->toPlainText().split('\n').first(), "TABELA=ZAMO.KR031ORG");

    // On the second page Enter saves; a cancelled dialog writes nothing and stays.
    w.meStr->setFocus();
    // Return inside the plain text edit still runs the page's default Shrani. person.saves records
    // that the dialog was shown; with no queued name it is cancelled.
    QTest::keyClick(w.meStr, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(person.saves.size(), 1u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(fs.hasFile("/zep/KR031ORG.str"));
    EXPECT_FALSE(fs.hasFile("/zep/KR031ORG.DBF"));

    person.fileNames.push_back("/zep/KR031ORG.str");
    // The keypad Enter key works the same way as Return.
    QTest::keyClick(w.meStr, Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(fs.hasFile("/zep/KR031ORG.DBF"));
}

TEST_F(EditorWindowTest, EnterInTheTableBoxPreparesTheTableTyped) {
    TfmNastavi w(*st, *splosne);
    open(w);
    typeInto(w.cbTabele, "KA123ABC");
    // No Tab is pressed here, so the box is never left. The single Return has to both take the
    // newly typed table and run Pripravi, and the grid at 171 confirms it was reloaded.
    w.cbTabele->setFocus(Qt::MouseFocusReason);
    w.cbTabele->lineEdit()->selectAll();
    QTest::keyClicks(w.cbTabele->lineEdit(), "kr031org");
    QTest::keyClick(w.cbTabele->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.pcStruktura->currentWidget(), w.findChild<QWidget*>("tsPregled"));
    EXPECT_EQ(w.meStr->toPlainText().split('\n').mid(0, 2),
              (QStringList{"TABELA=ZAMO.KR031ORG", "KLJUC=CODE_031 VARCHAR2"}));
    EXPECT_EQ(w.sgCol->item(0, ColumnGrid::Kolona)->text(), "SIFRA031");
}

TEST_F(EditorWindowTest, TabWalksDownEachPageAndSpaceToggles) {
    TfmNastavi w(*st, *splosne);
    open(w);
    typeInto(w.cbTabele, "KA123ABC");
    w.cbUpor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList walked;
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        while (f && f->objectName().isEmpty()) f = f->parentWidget();  // a box's line edit
        walked << (f ? f->objectName() : QString());
    }
    EXPECT_EQ(walked, (QStringList{"cbTabele", "edStrFile", "sbStrFile", "meKljuc", "cbAuto",
                                   "meAuto", "sgCol", "btPripravi", "btIzhod"}));

    // Space on a "PR" cell clears it and its "UPD".
    w.sgCol->setFocus();
    // Only the current cell and the Space key are used, with no mouse click.
    w.sgCol->setCurrentCell(2, ColumnGrid::PR);
    QTest::keyClick(w.sgCol, Qt::Key_Space);
    EXPECT_EQ(w.sgCol->item(2, ColumnGrid::PR)->text(), "");
    EXPECT_EQ(w.sgCol->item(2, ColumnGrid::UPD)->text(), "");
}

TEST_F(EditorWindowTest, AutomaticColumnInTheKeyIsRefusedOnLeavingTheBox) {
    TfmNastavi w(*st, *splosne);
    open(w);
    typeInto(w.cbTabele, "KA123ABC");
    // CODE_123 is the key column (see 93). Leaving cbAuto with it shows the message, empties the
    // box and hides meAuto.
    typeInto(w.cbAuto, "CODE_123");
    EXPECT_EQ(person.messages(),
              QStringList{"Polje za automatsko številčenje ne sme biti v ključu !"});
    EXPECT_EQ(w.cbAuto->currentText(), "");
    EXPECT_FALSE(w.meAuto->isVisibleTo(&w));
}

TEST_F(EditorWindowTest, OpeningAStructureFileFillsTheWindow) {
    // The lower-case "begin" written here comes back upper case and unsplit (see 224), unlike the
    // split text shown at 97.
    fs.setContents(
        "/zep/KR031ORG.str",
        toAnsi("TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 VARCHAR2\r\n"
               "AUTO=SIFRA031 begin:naslednji:=   zamo.getSequence('KR031ORG');end;\r\n"
               "STRUKTURA\r\nCODE_031,,VARCHAR2,10,,,,\r\nODSTO031,U,NUMBER,6,2,,,\r\n"));
    TfmNastavi w(*st, *splosne);
    open(w);
    person.fileNames.push_back("/zep/KR031ORG.str");
    click(w.sbStrFile);
    EXPECT_EQ(w.edStrFile->text(), "/zep/KR031ORG.str");
    EXPECT_EQ(w.cbTabele->currentText(), "KR031ORG");
    // File fields become grid cells with a leading "+" in PR. A "U" in the file's second field
    // becomes "+" in UPD, so "ODSTO031,U,NUMBER,6,2,,," reads "+|+|ODSTO031|NUMBER|6|2|||".
    EXPECT_EQ(widgetRows(w.sgCol),
              (QStringList{"+||CODE_031|VARCHAR2|10||||", "+|+|ODSTO031|NUMBER|6|2|||"}));
    EXPECT_EQ(w.cbAuto->currentText(), "SIFRA031");
    EXPECT_EQ(w.meAuto->toPlainText(), "BEGIN:NASLEDNJI:=   ZAMO.GETSEQUENCE('KR031ORG');END;");
    EXPECT_TRUE(w.meStr->toPlainText().startsWith("TABELA=ZAMO.KR031ORG\nKLJUC="));
    click(w.btIzhod);
    EXPECT_FALSE(w.isVisible());
    // Izhod closes the window without writing a DBF.
    EXPECT_FALSE(fs.hasFile("/zep/KR031ORG.DBF"));
}

TEST_F(EditorWindowTest, MasterDetailEditorHidesScaleAndSavesItsFile) {
    TfmNastMast w(*st, *splosne);
    open(w);
    EXPECT_EQ(w.windowTitle(), "Nastavi strukturo prenosa za Master/Detail");
    // Unlike TfmNastavi, which starts on ZAMO, this window starts with no owner chosen.
    EXPECT_EQ(w.cbUpor->currentText(), "");
    EXPECT_EQ(w.findChild<QPlainTextEdit*>("meKljuc"), nullptr);
    // Columns from Dec onward are hidden and those before it are shown. The column index is
    // printed on failure.
    for (int c = 0; c < ColumnGrid::kStolpcev; ++c)
        EXPECT_EQ(w.sgCol->isColumnHidden(c), c >= ColumnGrid::Dec) << c;
    typeInto(w.cbUpor, "zamo");
    EXPECT_EQ(w.cbUpor->currentText(), "ZAMO");
    typeInto(w.cbTabele, "KA123ABC");
    EXPECT_EQ(w.sgCol->rowCount(), 9);
    click(w.btPripravi);
    // There are no KLJUC or AUTO lines, and CODE_123 carries "U" here where the general editor
    // leaves that field empty.
    EXPECT_EQ(w.meStr->toPlainText().split('\n').mid(0, 3),
              (QStringList{"TABELA=ZAMO.KA123ABC", "STRUKTURA", "CODE_123,U,VARCHAR2,10,,,,"}));
    // The chosen name has no extension. The window saves it as ".mst", and DATUM123, which is DATE
    // with length 19 in the structure, becomes "D 8" in the DBF.
    person.fileNames.push_back("/zep/KA123ABC");
    click(w.btShrani);
    EXPECT_EQ(person.saves.at(0).filter, "Strukture Master/Detail|*.mst");
    EXPECT_TRUE(fs.hasFile("/zep/KA123ABC.mst"));
    EXPECT_TRUE(dbfFields(fs, "/zep/KA123ABC.DBF").contains("DATUM123 D 8"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(EditorWindowTest, ADictionaryErrorIsShown) {
    // With the session disconnected, the window's dictionary query fails. It shows a single
    // message starting "ORA-03114" and still opens.
    st->osOracle.setConnected(false);
    TfmNastavi w(*st, *splosne);
    open(w);
    ASSERT_EQ(person.messages().size(), 1);
    EXPECT_TRUE(person.messages()[0].startsWith("ORA-03114")) << person.messages()[0].toStdString();
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace zep::test
