// The general preparation and refresh as a person runs them in the window, over the demo
// installations: menus, the file buttons, the start buttons, the counters filling in while
// the transfer runs, "Prekini", the DBF preview, and errors shown without ending the
// program.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>

#include "demo_window_fixture.h"
#include "gui/dbf_window.h"

using namespace zep;

namespace {

class GeneralPagesTest : public test::DemoWindowTest {
  protected:
    // Priprava -> Splošne tabele, the structure file chosen with the file button.
    void choosePrepare(const QString& table) {
        action("mmPripraviSplosne")->trigger();
        ASSERT_EQ(window->currentPage(), window->page("tabPrSplosne"));
        person.fileNames.push_back(saveDir + table + ".str");
        press("spGetStr");
    }
    // Osveževanje -> Splošne tabele, the structure file chosen with the file button.
    void chooseRefresh(const QString& table) {
        action("mmOsveziSplosne")->trigger();
        ASSERT_EQ(window->currentPage(), window->page("tabOsSplosno"));
        person.fileNames.push_back(saveDir + table + ".str");
        press("sbOsvGetStr");
    }
    QString title(const char* box) { return widget<QGroupBox>(box)->title(); }
};

TEST_F(GeneralPagesTest, DemoTablePreparedOnTheSourceAndRefreshedOnTheTarget) {
    open("IZVOR");
    choosePrepare("KR031ORG");
    EXPECT_EQ(widget<QLabel>("laSplosne")->text(), "Priprava splošnih tabel");
    EXPECT_EQ(title("gbSplosni"), "ZAMO.KR031ORG");
    EXPECT_EQ(text("edKljuc"), "CODE_031");
    EXPECT_EQ(text("edAutoPolje"), "SIFRA031");
    EXPECT_FALSE(button("btDBFPregled")->isVisible()) << "hidden until the first preparation";
    press("btPrSplosno");
    EXPECT_TRUE(person.saw("PODATKI SO PRIPRAVLJENI"));
    EXPECT_EQ(text("edPrStevec"), "10");
    EXPECT_EQ(recordCount("KR031ORG.DBF"), 10);
    EXPECT_TRUE(button("btDBFPregled")->isVisible());

    logOnFromMenu("CILJ");
    chooseRefresh("KR031ORG");
    EXPECT_EQ(title("gbOsvTabela"), "ZAMO.KR031ORG");
    EXPECT_EQ(text("edOsvKljuc"), "CODE_031");
    EXPECT_TRUE(text("edOsvAuto").startsWith(" SIFRA031,  BEGIN:NASLEDNJI:="))
        << text("edOsvAuto").toStdString();
    EXPECT_FALSE(button("btOsvPrekini")->isEnabled()) << "enabled only while a refresh runs";
    person.answers.push_back(mrNo);  // "... PREGLED?"
    press("btOsSplosno");
    EXPECT_EQ(text("edOsSplStevec"), "10");
    EXPECT_EQ(text("edOsSplNovih"), "5");
    EXPECT_EQ(text("edOsSplPopr"), "2");
    EXPECT_EQ(text("edOsSplInsert"), "5");
    EXPECT_EQ(text("edOsSplUpdate"), "2");
    EXPECT_EQ(text("edOsSplError"), "");
    auto* bar = widget<QProgressBar>("pbOsSplosno");
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_TRUE(person.saw("Konec osveževanja tabele ZAMO.KR031ORG.       PREGLED?\r\n"));
    EXPECT_EQ(rows("CILJ", "select count(*) from KR031ORG").value(0), "11");
    EXPECT_TRUE(button("btOsSplosno")->isEnabled());
    EXPECT_FALSE(button("btOsvPrekini")->isEnabled());
}

TEST_F(GeneralPagesTest, CountersFillInWhileTheTransferRuns) {
    open("IZVOR");
    choosePrepare("KA950TST");
    QStringList seen;
    person.onEvents = [&](int) { seen << text("edPrStevec"); };
    press("btPrSplosno");
    EXPECT_EQ(seen.mid(0, 4), QStringList({"", "100", "200", "300"}));
    EXPECT_EQ(text("edPrStevec"), QString::number(kRows));

    logOnFromMenu("CILJ");
    chooseRefresh("KA950TST");
    struct Seen {
        QString stevec, novih, dodanih;
        int bar, max;
        bool prekini, osvezi;
    };
    std::vector<Seen> during;
    person.onEvents = [&](int) {
        auto* bar = widget<QProgressBar>("pbOsSplosno");
        during.push_back({text("edOsSplStevec"), text("edOsSplNovih"), text("edOsSplInsert"),
                          bar->value(), bar->maximum(), button("btOsvPrekini")->isEnabled(),
                          button("btOsSplosno")->isEnabled()});
    };
    person.answers.push_back(mrNo);
    press("btOsSplosno");
    ASSERT_GE(during.size(), 3u);
    // At record 300 the window shows 300 read, new and inserted, and the bar at 300 of
    // all records; the counters of the record just read follow it.
    const Seen& at300 = during[2];
    EXPECT_EQ(at300.stevec, "300");
    EXPECT_EQ(at300.novih, "299");
    EXPECT_EQ(at300.dodanih, "299");
    EXPECT_EQ(at300.bar, 300);
    EXPECT_EQ(at300.max, kRows);
    EXPECT_TRUE(at300.prekini);
    EXPECT_FALSE(at300.osvezi) << "no second start while it runs";
    EXPECT_EQ(text("edOsSplInsert"), QString::number(kRows));
    EXPECT_EQ(rows("CILJ", "select count(*) from KA950TST").value(0), QString::number(kRows));
}

TEST_F(GeneralPagesTest, PrekiniStopsARunningRefreshAndKeepsWhatItWrote) {
    open("IZVOR");
    choosePrepare("KA950TST");
    press("btPrSplosno");
    logOnFromMenu("CILJ");
    chooseRefresh("KA950TST");

    // The third time the refresh lets the window work (at record 300), a click on
    // "Prekini" waits in the event queue, as a person's click would.
    QPushButton* prekini = button("btOsvPrekini");
    const int base = person.eventsProcessed;
    person.onEvents = [&](int n) {
        if (n - base == 3) QMetaObject::invokeMethod(prekini, "click", Qt::QueuedConnection);
    };
    person.answers.push_back(mrNo);
    press("btOsSplosno");
    EXPECT_EQ(text("edOsSplStevec"), "300");
    EXPECT_EQ(text("edOsSplInsert"), "300");
    EXPECT_EQ(rows("CILJ", "select count(*), min(CODE_950), max(CODE_950) from KA950TST"),
              QStringList{"300|T0001|T0300"});
    EXPECT_FALSE(prekini->isEnabled());
    EXPECT_TRUE(window->runState().pKonec);

    // The next run clears the flag and goes through: the committed rows stay and count
    // as equal, the rest is inserted.
    person.onEvents = nullptr;
    person.answers.push_back(mrNo);
    press("btOsSplosno");
    const QString rest = QString::number(kRows - 300);
    EXPECT_EQ(text("edOsSplStevec"), QString::number(kRows));
    EXPECT_EQ(text("edOsSplNovih"), rest);
    EXPECT_EQ(text("edOsSplInsert"), rest);
    EXPECT_EQ(rows("CILJ", "select count(*) from KA950TST").value(0), QString::number(kRows));

    QFile log(logDir + "OLVA_SYS.LOG");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("ZAMO.KA950TST  INS:300  UPD:  ERR:")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("ZAMO.KA950TST  INS:" + rest + "  UPD:  ERR:"))
        << lines[1].toStdString();
}

TEST_F(GeneralPagesTest, WhileATransferRunsTheMenusShowPagesAndNoSecondOperationStarts) {
    open("IZVOR");
    choosePrepare("KA950TST");
    press("btPrSplosno");
    logOnFromMenu("CILJ");
    chooseRefresh("KA950TST");

    // At record 100 the person looks at the preparation page and tries to start it and
    // to choose another structure there, then comes back to the refresh.
    QStringList pages;
    std::size_t shownBefore = 0, shownAfter = 0;
    const int base = person.eventsProcessed;
    person.onEvents = [&](int n) {
        if (n - base != 1) return;
        shownBefore = person.shown.size();
        action("mmPripraviSplosne")->trigger();
        pages << window->currentPage()->objectName();
        QTest::mouseClick(button("btPrSplosno"), Qt::LeftButton);
        QTest::mouseClick(widget<QWidget>("spGetStr"), Qt::LeftButton);
        action("mmPrijava")->trigger();
        action("mmOsveziSplosne")->trigger();
        pages << window->currentPage()->objectName();
        shownAfter = person.shown.size();
    };
    person.answers.push_back(mrNo);
    press("btOsSplosno");
    EXPECT_EQ(pages, QStringList({"tabPrSplosne", "tabOsSplosno"}));
    ASSERT_EQ(shownAfter, shownBefore + 3) << "each refused with a message, no file chooser";
    for (std::size_t i = shownBefore; i < shownAfter; ++i)
        EXPECT_EQ(person.shown[i].text,
                  "Prenos še teče. Počakajte, da se konča, ali ga ustavite z gumbom Prekini.");
    EXPECT_EQ(text("edOsSplInsert"), QString::number(kRows));
    EXPECT_EQ(rows("CILJ", "select count(*) from KA950TST").value(0), QString::number(kRows));
    EXPECT_EQ(window->runState().currServer, "CILJ");
    EXPECT_EQ(recordCount("KA950TST.DBF"), kRows) << "the table file was not prepared again";

    // Once it ended, the buttons work again.
    action("mmPripraviSplosne")->trigger();
    press("btPrSplosno");
    EXPECT_EQ(person.shown.back().text, "PODATKI SO PRIPRAVLJENI");
}

TEST_F(GeneralPagesTest, PrekiniStopsAPreparationWithACompleteShorterFile) {
    open("IZVOR");
    choosePrepare("KA950TST");
    const int base = person.eventsProcessed;
    person.onEvents = [&](int n) {
        // The first time is after the rows were asked for, then every 100 rows.
        if (n - base == 3)
            QMetaObject::invokeMethod(button("btPrekini"), "click", Qt::QueuedConnection);
    };
    press("btPrSplosno");
    EXPECT_EQ(text("edPrStevec"), "200");
    EXPECT_EQ(recordCount("KA950TST.DBF"), 200);
}

TEST_F(GeneralPagesTest, PregledDbfShowsThePreparedRecords) {
    open("IZVOR");
    choosePrepare("KA950TST");
    person.fileNames.clear();
    widget<QLineEdit>("edSplosnoFilter")->setText("where CODE_950 <= 'T0050' order by CODE_950");
    press("btPrSplosno");
    ASSERT_EQ(text("edPrStevec"), "50");

    struct {
        QString caption, first, last;
        int rows = -1, columns = -1, at = -1;
    } seen;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TfmDBF*>(QApplication::activeModalWidget());
        if (!w) return;
        seen.caption = w->windowTitle();
        QAbstractItemModel* m = w->dbgDBF->model();
        seen.rows = m->rowCount();
        seen.columns = m->columnCount();
        seen.first = m->index(0, 1).data().toString() + "|" + m->index(0, 2).data().toString();
        QTest::mouseClick(w->findChild<QPushButton*>("btLast"), Qt::LeftButton);
        seen.at = w->currentRecord();
        seen.last = m->index(seen.at - 1, 1).data().toString();
        QTest::mouseClick(w->btIzhod, Qt::LeftButton);
    });
    press("btDBFPregled");
    EXPECT_EQ(seen.caption, "Pregled in popravljanje DBF-tabel");
    EXPECT_EQ(seen.rows, 50);
    EXPECT_EQ(seen.columns, 3);  // POPRAVI, CODE_950, DESC_950
    EXPECT_EQ(seen.first, "T0001|Vrstica številka 1");
    EXPECT_EQ(seen.at, 50);
    EXPECT_EQ(seen.last, "T0050");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(window->runState().taDBF.Active()) << "closed with the window";
}

TEST_F(GeneralPagesTest, OsveziWithoutAStructureFileAndErrorsOfATransferAreShown) {
    open("CILJ");
    action("mmOsveziSplosne")->trigger();
    press("btOsSplosno");
    EXPECT_EQ(person.texts().value(person.texts().size() - 1), "Izberi strukturno datoteko");

    // A structure whose table file is gone: the error is shown and the window goes on.
    QFile::remove(saveDir + "KA950TST.DBF");
    chooseRefresh("KA950TST");
    const std::size_t before = person.shown.size();
    press("btOsSplosno");
    ASSERT_GT(person.shown.size(), before);
    EXPECT_TRUE(person.shown.back().text.contains("KA950TST"))
        << person.shown.back().text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(button("btOsSplosno")->isEnabled());
    EXPECT_FALSE(button("btOsvPrekini")->isEnabled());
}

}  // namespace
