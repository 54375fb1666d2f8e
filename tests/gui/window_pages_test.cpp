// The main window's pages as a person meets them: the menus that open only after a
// logon, every page with its controls, the start buttons of the transfers this version
// does not carry yet, the settings page with its directory check, LargeRB, the settings
// texts of the groups and pallets, the help page, and the keyboard (Tab down a page,
// Enter through the page's default button).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/text.h"
#include "demo_window_fixture.h"
#include "gui/pages.h"

using namespace zep;

namespace {

// Adds three helpers to the demo window fixture: opening a top menu by a real click, the text of
// the last message the scripted person saw, and a file read back through fromAnsi.
class WindowPagesTest : public test::DemoWindowTest {
  protected:
    // Clicks a top menu of the menu bar; true when its list opened.
    bool opens(const char* menu) {
        auto* m = window->findChild<QMenu*>(QString::fromLatin1(menu));
        QMenuBar* bar = window->menuBar();
        // Clicks the centre of the menu's entry in the bar rather than calling popup(), so a
        // disabled menu stays shut just as it would for a person.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
        // Short waits let the popup show, and later close, before its state is read.
        QTest::qWait(20);
        const bool open = m->isVisible();
        // Closes the list again so that the next click on the bar starts from a closed menu.
        if (open) m->close();
        QTest::qWait(20);
        return open;
    }
    QString lastShown() const {
        // An empty string when nothing has been shown yet, so a comparison fails cleanly instead
        // of reading from an empty list.
        return person.shown.empty() ? QString() : person.shown.back().text;
    }
    QString fileText(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
        const QByteArray b = f.readAll();
        // Decodes the bytes with fromAnsi, the counterpart of the toAnsi used to write them, so
        // Slovene letters compare as text. The cast is needed because QByteArray::size is signed.
        return fromAnsi(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
    }
};

TEST_F(WindowPagesTest, OsvezevanjeAndPripravaOpenOnlyAfterALogon) {
    // Built directly, without open(), so no logon happens and both menus start disabled.
    window = std::make_unique<TfmZEP>(QStringList{}, &person);
    EXPECT_FALSE(action("mmOsvezevanje")->isEnabled());
    EXPECT_FALSE(action("mmPriprava")->isEnabled());
    // Destroyed before open() builds the next window.
    window.reset();

    open("IZVOR");
    EXPECT_TRUE(opens("mmOsvezevanje"));
    EXPECT_TRUE(opens("mmPriprava"));
    // A wrong password for the next logon. The ASSERT shows that a failed logon also leaves the
    // earlier connection gone, which is why both menus close again.
    person.logons.push_back({"ZAMO", "NAPACNO", "IZVOR"});
    action("mmPrijava")->trigger();
    ASSERT_FALSE(window->runState().connected());
    EXPECT_FALSE(opens("mmOsvezevanje"));
    EXPECT_FALSE(opens("mmPriprava"));
    // The settings menu stays reachable without a connection.
    EXPECT_TRUE(opens("mmPrijavaNastavitev"));
    EXPECT_EQ(window->currentPage(), window->page("TabNull")) << "a top menu shows the start page";
}

// The only line edits a person may type in: every other QLineEdit on a page must be read-only. The
// names are matched exactly, including their capitals.
const QStringList kTyped = {"edSplosnoFilter", "edFilterSKS", "edFilterObr",  "edFilterPar",
                            "edFIlter107",     "edAHCFilter", "edNPot",       "edNPotLog",
                            "edNReplPot",      "edOwner",     "edNReplPotLog"};

TEST_F(WindowPagesTest, EveryPageShowsItsControls) {
    open();
    // The start page's picture.
    auto* im = widget<QLabel>("imStart");
    ASSERT_NE(im, nullptr);
    EXPECT_FALSE(im->pixmap().isNull());
    EXPECT_EQ(im->pixmap().size(), QSize(560, 330));

    // Menu item, page, controls that must be on it, and texts it must show.
    const struct {
        const char* item;
        const char* page;
        QStringList controls;
        QStringList texts;
    } cases[] = {
        {"mmOsveziSplosne",
         "tabOsSplosno",
         {"edOsvFile", "sbOsvGetStr", "gbOsvTabela", "edOsvKljuc", "edOsvAuto", "edOsSplStevec",
          "edOsSplInsert", "edOsSplUpdate", "edOsSplError", "edOsSplNovih", "edOsSplPopr",
          "cbSamoPregled", "btOsSplosno", "btOsvPrekini", "pbOsSplosno"},
         {"Osveževanje splošnih tabel:", "Strukturna datoteka:", "Ključ:", "Auto polje", "Zapisov:",
          "Dodanih:", "Popravljenih :", "Napak:", "Novih:", "Različnih:", "Samo preverjanje",
          "Osveži", "Prekini", "XXXXXX"}},
        {"mmPripraviSplosne",
         "tabPrSplosne",
         {"laSplosne", "edSplFile", "spGetStr", "gbSplosni", "edKljuc", "edAutoPolje", "edPrStevec",
          "edSplosnoFilter", "cbDetail", "btPrSplosno", "btPrekini", "btDBFPregled"},
         {"Strukturna datoteka:", "Ključ:", "Auto polje", "Zapisov:", "Filter:", "Detail tabela",
          "Priprava", "Prekini", "Pregled DBF", "WHERE ....    ORDER BY  ...."}},
        {"mmPripraviSKS",
         "tabPripravaSKS",
         {"edGlav", "edVred", "edFilterSKS", "btPripravaSKS"},
         {"Priprava sistemskih skupnih šifrantov ", "Glav šifrantov: ", "Vrednosti:", "Filter:",
          "primer:    Z%,P1%,G34", "PripravaSKS", "%"}},
        {"mmOsveziSKS",
         "tabOsveziSKS",
         {"edPotSKS", "edStGlSKS", "edInsGlSKS", "edUpdGlSKS", "edErrGlSKS", "edStVrSKS",
          "edInsVrSKS", "edUpdVrSKS", "edErrVrSKS", "cbSKSsamoPreverjanje", "cbBrez", "btOsveziSKS",
          "btSKSPrekini"},
         {"Osveževanje skupnih šifrantov :", "Pot:", "Glave šifrantov", "Vrednosti", "Števec: ",
          "Novih:", "Popravkov", "Napak:", "samo pregled", "brez sporočil", "Osveži", "Prekini"}},
        {"mmPripraviObrazci",
         "tabPripravaObr",
         {"ed900PrObr", "ed901PrObr", "ed902PrObr", "edFilterObr", "cbUpdate", "btPripraviObr"},
         {"Priprava izpisnih obrazcev", "Obrazcev:", "Filter:", "40,41,42,43,44    ali % za VSE",
          "tudi update", "Priprava"}},
        {"mmOsveziObr",
         "tabOsveziOBR",
         {"edPotOBR", "edIns900", "edUp900", "edErr900", "edSt900", "edIns901", "edUp901",
          "edErr901", "edSt901", "edIns902", "edUp902", "edErr902", "edSt902",
          "cbOBRsamoPreverjanje", "btOsveziOBR", "btPrekiniObr"},
         {"Osveževanje obrazcev", "Pot:", "tabela 900", "tabela 901", "tabela 902",
          "Novih:", "Popravljenih:", "Napak:", "Števec:", "samo preveri", "Osveži", "Prekini"}},
        {"mmPripraviParametri",
         "tabPripravaParametri",
         {"ed007PrPar", "ed107PrPar", "ed207PrPar", "edFilterPar", "edFIlter107", "cbSamoDef",
          "btPripravaPar"},
         {"Priprava parametrov", "Obrazcev:", "Filter (007):", "Filter(107):",
          "% za VSE, ali  pa cel WHERE pogoj ", "Samo default podatki iz PR107PAR", "Priprava"}},
        {"mmOsveziParametri",
         "tabOsveziParametri",
         {"edIns007", "edErr007", "edSt007", "edIns107", "edErr107", "edSt107", "edIns207",
          "edErr207", "edSt207", "cbOsveziParametri", "btOsveziParam", "btParPrekini"},
         {"Osveževanje parametrov", "KA007PAR", "PR107PAR", "PR207EXT",
          "Novih:", "Napak:", "Števec:", "samo preveri", "Osveži", "Prekini"}},
        {"mmGrupeaktivnosti",
         "tabPrGrupe",
         {"meGrupInit", "btPrGrupe", "btShrGrupeInit"},
         {"NASTAVITVE so v datoteki : XG_GRUPE.STR", "Pripravi", "Shrani inicializacijo"}},
        {"mmOsveziGrupe",
         "tabOsveziGrupe",
         {"edGrupeVseh", "edAktNovih", "ed061Popr", "ed055KNap", "ed061SVseh", "ed065Novih",
          "ed055SPopr", "ed062Nap", "edLabVseh", "edNhhNap", "btOsveziGrupe"},
         {"GRUPE", "AKTIVNOSTI", "PO061GRP", "HC-ji", "PO061SPG", "PO065HC0", "PO055SHC",
          "KA062NHC", "KA055LAB", "KA062NHH", "vseh", "novih", "popravljenih", "napak", "Osveži"}},
        {"mmPrPalete",
         "tabPrPalete",
         {"mePalInit", "btPrPal", "btPrPalShr"},
         {"NASTAVITVE so v datoteki : XP_.PALET.STR", "Pripravi", "Shrani inicializacijo"}},
        {"mmOsveziPalete",
         "tabOsvPal",
         {"edPalVseh", "edPalN", "edPalPopr", "edPalNap", "ed116Vseh", "ed116N", "ed116Popr",
          "ed116Nap", "ed011Vseh", "ed011N", "ed011Popr", "ed011Nap", "btOsvPAL"},
         {"vseh              novih     popravljenih      napak", "PALETE", "PO116NHC", "STORITVE",
          "Osveži"}},
        {"mmAnalizemedpodatkovPr",
         "tabPrAnaMedHC",
         {"edAHCFilter", "edAHC908", "edAHCXML", "cbAHCUpdate", "btAHCPriprava"},
         {"Priprava analiz medicinskih podatkov", "Filter:", "'POR','AND','BOD'    ali % za VSE",
          "PR908CXR : ", "I_XML_X03 :", "tudi update", "Priprava"}},
        {"mmAnalizemedpodatkovOsv",
         "tabOsveziAnaMedHC",
         {"ed908Novih", "ed908Vseh", "ed908Nap", "ed908Popr", "edXMLNovih", "edXMLVseh", "edXMLNap",
          "edXMLPopr", "cbAHCTest", "btAHCOsvezi", "btAHCPrekini"},
         {"Osveževanje analiz medicinskih podatkov", "PR908CXR", "I_XML_X03",
          "Novih:", "Števec:", "Napak:", "Popr : ", "samo preveri", "Osveži", "Prekini"}},
        {"mmpriprGrupe0231",
         "tabPripr023",
         {"meGrupInit023", "btPripravi023", "btShrInit023"},
         {"NASTAVITVE so v datoteki : XG_023.STR", "Pripravi", "Shrani inicializacijo"}},
        {"mmGrupe023",
         "TabOsvezi023",
         {"ed023Vseh", "ed023Novih", "ed023Popr", "ed023Nap", "edPo011Vseh", "edPo011Novih",
          "edPo011Popr", "edPo011Nap", "edPo023Vseh", "edPo023Novih", "edPo023Popr", "edPo023Nap",
          "btOsvezi023"},
         {"KA023GRO", "PO011HC0", "PO023GRP", "vseh", "novih", "popravljenih", "napak", "Osveži"}},
        {"mmNastavitev",
         "tabNastavi",
         {"edNPot", "edNPotLog", "cbNSamoPreverjanje", "edNReplPot", "edNReplPotLog", "edOwner",
          "cbReplikacija", "btNShrani"},
         {"Nastavitve:", "Pot za datoteke:", "Pot za Log datoteko",
          "Samo preverjanje:", "Replikacija", "Pot za Log datoteko:", "Lastnik tabel:", "Shrani"}},
    };
    // Each case triggers its menu item, then checks that the item switched to the named page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        action(c.item)->trigger();
        QWidget* page = window->currentPage();
        ASSERT_EQ(page, window->page(QString::fromLatin1(c.page)));
        // findChild searches the whole subtree of the page, so controls inside group boxes are
        // found too.
        for (const QString& name : c.controls)
            EXPECT_NE(page->findChild<QWidget*>(name), nullptr) << name.toStdString();
        // Every caption, title, hint and text of the page.
        QStringList shown;
        // Labels, button captions (check boxes included, since they are QAbstractButtons), group
        // titles and the contents of line edits are gathered, so preset field values such as "%"
        // count as shown text.
        for (QLabel* l : page->findChildren<QLabel*>()) shown << l->text();
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) shown << b->text();
        for (QGroupBox* g : page->findChildren<QGroupBox*>()) shown << g->title();
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) shown << e->text();
        // Each text must match a gathered string exactly, trailing spaces included, as in
        // "Priprava sistemskih skupnih šifrantov ".
        for (const QString& t : c.texts) EXPECT_TRUE(shown.contains(t)) << t.toStdString();
        // Only filters and the settings' paths and owner are typed; every other field shows
        // what the program puts there.
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            EXPECT_EQ(e->isReadOnly(), !kTyped.contains(e->objectName()))
                << e->objectName().toStdString();
    }
    // Starting values once all pages have been visited: the update box is ticked, both filters
    // hold "%", and the SKS and OBR paths show the save directory.
    EXPECT_TRUE(widget<QCheckBox>("cbAHCUpdate")->isChecked()) << "ticked at start";
    EXPECT_EQ(text("edFilterObr"), "%");
    EXPECT_EQ(text("edFIlter107"), "%");
    EXPECT_EQ(text("edPotSKS"), saveDir);
    EXPECT_EQ(text("edPotOBR"), saveDir);
}

TEST_F(WindowPagesTest, StartButtonsOfTransfersNotCarriedYetSaySo) {
    open();
    const struct {
        const char* item;
        const char* button;
        const char* message;
    } cases[] = {
        {"mmPripraviSKS", "btPripravaSKS", "PREPARE SKS"},
        {"mmOsveziSKS", "btOsveziSKS", "REFRESH SKS"},
        {"mmPripraviObrazci", "btPripraviObr", "PREPARE OBR"},
        {"mmOsveziObr", "btOsveziOBR", "REFRESH OBR"},
        {"mmPripraviParametri", "btPripravaPar", "PREPARE PARAM"},
        {"mmOsveziParametri", "btOsveziParam", "REFRESH PARAM"},
        {"mmGrupeaktivnosti", "btPrGrupe", "PREPARE GRUPE"},
        {"mmOsveziGrupe", "btOsveziGrupe", "REFRESH GRUPE"},
        {"mmPrPalete", "btPrPal", "PREPARE PALETE"},
        {"mmOsveziPalete", "btOsvPAL", "REFRESH PALETE"},
        {"mmAnalizemedpodatkovPr", "btAHCPriprava", "PREPARE ANALIZEHC"},
        {"mmAnalizemedpodatkovOsv", "btAHCOsvezi", "REFRESH ANALIZEHC"},
        {"mmpriprGrupe0231", "btPripravi023", "PREPARE GRUPE023"},
        {"mmGrupe023", "btOsvezi023", "REFRESH GRUPE023"},
    };
    for (const auto& c : cases) {
        action(c.item)->trigger();
        // Presses the start button by object name on the page the menu item just opened.
        press(c.button);
        // The message is the operation's tag followed by one fixed sentence, for example "PREPARE
        // SKS: ta operacija v tej različici programa še ni na voljo.".
        EXPECT_EQ(lastShown(), QString::fromLatin1(c.message) +
                                   ": ta operacija v tej različici programa še ni na voljo.");
    }
    // "Prekini" of a page only sets the stop flag; the next transfer clears it.
    const std::pair<const char*, const char*> stops[] = {
        {"mmOsveziSKS", "btSKSPrekini"},
        {"mmOsveziObr", "btPrekiniObr"},
        {"mmOsveziParametri", "btParPrekini"},
        {"mmAnalizemedpodatkovOsv", "btAHCPrekini"},
        {"mmPripraviSplosne", "btPrekini"}};
    for (auto [item, prekini] : stops) {
        // The flag is cleared before each press, so a true value can only come from that press.
        window->runState().pKonec = false;
        action(item)->trigger();
        press(prekini);
        EXPECT_TRUE(window->runState().pKonec) << prekini;
    }
}

TEST_F(WindowPagesTest, SettingsPageSavesMonitorIniAndTheNextStartReadsIt) {
    open();
    action("mmNastavitev")->trigger();
    // Two directory levels that do not exist yet, which is what makes Save ask whether to create
    // them.
    const QString fresh = tmp.filePath("nova/pot") + "/";
    const QString repl = tmp.filePath("repl") + "/";
    widget<QLineEdit>("edNPot")->setText(fresh);
    widget<QLineEdit>("edOwner")->setText("ZAMO");
    widget<QLineEdit>("edNReplPot")->setText(repl);
    widget<QCheckBox>("cbNSamoPreverjanje")->setChecked(true);

    // "&Ne" to the question: nothing is made, nothing saved, the page stays.
    const QString before = iniText();
    // Answers are queued on the scripted person, and the next question the window asks takes the
    // first one.
    person.answers.push_back(mrNo);
    press("btNShrani");
    // The question quotes the path exactly as typed, followed by seven spaces before "Generiraj
    // ?".
    EXPECT_EQ(lastShown(), "Direktorij " + fresh + " ne obstaja!       Generiraj ?");
    EXPECT_EQ(person.shown.back().type, static_cast<int>(DlgType::Warning));
    EXPECT_FALSE(QDir(fresh).exists());
    // The INI text is compared byte for byte with its state before the press.
    EXPECT_EQ(iniText(), before);
    EXPECT_EQ(window->currentPage(), window->page("tabNastavi"));

    // "&Da": made level by level, saved, read back, the start page shown.
    person.answers.push_back(mrYes);
    press("btNShrani");
    // The whole path, both levels of it, now exists.
    EXPECT_TRUE(QDir(fresh).exists());
    EXPECT_EQ(window->currentPage(), window->page("TabNull"));
    const QString ini = iniText();
    // Each setting must appear as a whole line ending in "\r\n". The password is written as
    // "xxxxx", a ticked check-only box as D, and the unticked replication box as N.
    for (const QString& line : QStringList{
             "CURR_USER=ZAMO", "CURR_SERVER=IZVOR", "CURR_PASSWORD=xxxxx", "CURR_SAVE_DIR=" + fresh,
             "CURR_DIR_LOG=" + logDir, "CURR_REPL_SAVE_DIR=" + repl, "CURR_OWNER=ZAMO",
             QString("CURR_SAMO_PREVERJANJE=D"), QString("CURR_REPLIKACIJA=N")})
        EXPECT_TRUE(ini.contains(line + "\r\n")) << line.toStdString() << "\n" << ini.toStdString();
    // The run state takes the new save directory at once, without a restart.
    EXPECT_EQ(window->runState().currSaveDir, fresh);
    // Read again at once: the check-only boxes of the refresh pages follow.
    EXPECT_TRUE(widget<QCheckBox>("cbSamoPregled")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("cbSKSsamoPreverjanje")->isChecked());
    EXPECT_EQ(text("edPotSKS"), fresh);

    // The next start of the program shows what was saved.
    window.reset();
    open();
    action("mmNastavitev")->trigger();
    EXPECT_EQ(text("edNPot"), fresh);
    EXPECT_EQ(text("edNReplPot"), repl);
    EXPECT_EQ(text("edOwner"), "ZAMO");
    EXPECT_TRUE(widget<QCheckBox>("cbNSamoPreverjanje")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>("cbReplikacija")->isChecked());
}

TEST_F(WindowPagesTest, LargeRbOnCarriesItsCheckMarkWhileTheSegmentIsOn) {
    // Name of the segment, the texts shown by two clicks, the marks after them.
    const struct {
        const char* segment;
        QStringList texts;
        bool marks[2];
    } cases[] = {
        {"LARGERB", {"LARGE RB is ONLINE", "LARGE RB is OFFLINE"}, {true, false}},
        {"NIJE",
         {"ERROR ON PUTING LARGE RB ONLINE", "ERROR ON PUTING LARGE RB ONLINE"},
         {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        // Settings written before the window is rebuilt, so the new window starts from this
        // segment name.
        writeIni(QString("[PL/SQL]\r\nCURR_LARGERB=%1\r\n").arg(c.segment));
        window.reset();
        open();
        QAction* largeRB = action("mmLargeRB");
        EXPECT_FALSE(largeRB->isChecked()) << "clear at start";
        // Two triggers in a row; the texts and the marks are checked after each one.
        for (int i = 0; i < 2; ++i) {
            largeRB->trigger();
            EXPECT_EQ(lastShown(), c.texts[i]);
            EXPECT_EQ(largeRB->isChecked(), c.marks[i]) << i;
        }
    }
}

TEST_F(WindowPagesTest, GroupsAndPalletsSettingsTextsComeFromAndGoToTheSaveDirectory) {
    {
        QFile f(saveDir + "xg_grupe.str");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written through toAnsi with CRLF line ends, the form the window reads and also writes
        // back.
        f.write(toAnsi("GRUPA=G1\r\n# čšž\r\n").c_str());
    }
    open();
    // The number of messages so far, so that saving can be checked to add none.
    const std::size_t shown = person.shown.size();
    action("mmGrupeaktivnosti")->trigger();
    auto* me = widget<QPlainTextEdit>("meGrupInit");
    // CRLF is shown as \n, and the break after the last line does not appear.
    EXPECT_EQ(me->toPlainText(), "GRUPA=G1\n# čšž");
    me->setPlainText("GRUPA=G2\n# žabe");
    press("btShrGrupeInit");
    // Saving writes every line with CRLF, including a break after the last one.
    EXPECT_EQ(fileText(saveDir + "xg_grupe.str"), "GRUPA=G2\r\n# žabe\r\n");
    EXPECT_EQ(person.shown.size(), shown) << "saved without a message";

    // The pallets' text is emptied when there is no file.
    action("mmPrPalete")->trigger();
    auto* pal = widget<QPlainTextEdit>("mePalInit");
    pal->setPlainText("PALETA=P1");
    // Triggering the item again reloads the text from the save directory. With no file there yet,
    // whatever was typed is cleared.
    action("mmPrPalete")->trigger();
    EXPECT_EQ(pal->toPlainText(), "");
    pal->setPlainText("PALETA=P1");
    press("btPrPalShr");
    EXPECT_EQ(fileText(saveDir + "xp_palet.str"), "PALETA=P1\r\n");
    pal->setPlainText("drugo");
    action("mmPrPalete")->trigger();
    // Once the file exists, reopening the page replaces the unsaved "drugo" with the saved text.
    EXPECT_EQ(pal->toPlainText(), "PALETA=P1");

    // The groups 023 list in the file its page names.
    action("mmpriprGrupe0231")->trigger();
    widget<QPlainTextEdit>("meGrupInit023")->setPlainText("C1\nC2");
    press("btShrInit023");
    EXPECT_EQ(fileText(saveDir + "xg_023.str"), "C1\r\nC2\r\n");
    // Saving the 023 page writes only its own file.
    EXPECT_EQ(fileText(saveDir + "xg_grupe.str"), "GRUPA=G2\r\n# žabe\r\n") << "untouched";
}

TEST_F(WindowPagesTest, HelpPageHasThreeTabsOfHelp) {
    open();
    action("mmPomoc")->trigger();
    ASSERT_EQ(window->currentPage(), window->page("tabHelp"));
    auto* tabs = widget<QTabWidget>("pcHelp");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Klicni parametri");
    EXPECT_EQ(tabs->tabText(1), "Priprava podatkov");
    EXPECT_EQ(tabs->tabText(2), "Osveževanje");
    const QString klicni = widget<QPlainTextEdit>("meKlicniParametri")->toPlainText();
    // The call-parameter help must mention each command word and the script example.
    for (const char* word : {"P1", "P6", "CONNECT", "PREPARE", "REFRESH", "SQL", "LARGERB",
                             "REPLIKACIJA", "/OZNAKA_UKAZ", "PRIMER SKRIPTE", "@prenos.txt"})
        EXPECT_TRUE(klicni.contains(QString::fromLatin1(word))) << word;
    EXPECT_TRUE(
        widget<QPlainTextEdit>("mePripravaPodatkov")->toPlainText().contains("Pregled DBF"));
    // The backslash is part of the expected text "rezultati\".
    EXPECT_TRUE(widget<QPlainTextEdit>("meOsvezevanje")->toPlainText().contains("rezultati\\"));
    // Every help text is read-only.
    for (auto* me : tabs->findChildren<QPlainTextEdit*>()) EXPECT_TRUE(me->isReadOnly());
}

TEST_F(WindowPagesTest, TabWalksDownAPageAndEnterPressesOnlyItsDefaultButton) {
    open();
    // The window must be active before focus and key events reach its widgets; the wait confirms
    // the platform has made it so.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Tab order down the pages, read-only fields left out.
    const struct {
        const char* item;
        QStringList order;
    } pages[] = {
        {"mmPripraviSplosne",
         {"spGetStr", "edSplosnoFilter", "cbDetail", "btPrSplosno", "btPrekini"}},
        {"mmOsveziSplosne", {"sbOsvGetStr", "cbSamoPregled", "btOsSplosno"}},
        {"mmNastavitev",
         {"edNPot", "edNPotLog", "cbNSamoPreverjanje", "edNReplPot", "edNReplPotLog", "edOwner",
          "cbReplikacija", "btNShrani"}},
        {"mmOsveziSKS", {"cbSKSsamoPreverjanje", "cbBrez", "btOsveziSKS", "btSKSPrekini"}},
    };
    // Records the focused widget and presses Tab, once per expected name, so the first entry is
    // whatever the page focuses when it opens. The page itself must give focus to its first field.
    for (const auto& p : pages) {
        action(p.item)->trigger();
        QStringList walked;
        for (int i = 0; i < p.order.size(); ++i) {
            QWidget* f = QApplication::focusWidget();
            walked << (f ? f->objectName() : QString());
            // If nothing holds focus, the key goes to the window so that keyClick still has a
            // target.
            QTest::keyClick(f ? f : window.get(), Qt::Key_Tab);
        }
        EXPECT_EQ(walked, p.order) << p.item;
    }

    // Enter in the filter, and on the focused file button, starts the preparation through
    // "Priprava" - never the file chooser.
    action("mmPripraviSplosne")->trigger();
    // The queued file name answers the file chooser that spGetStr opens, so a structure file is
    // chosen before Enter is tried.
    person.fileNames.push_back(saveDir + "KR031ORG.str");
    press("spGetStr");
    widget<QLineEdit>("edSplosnoFilter")->setFocus();
    QTest::keyClick(widget<QLineEdit>("edSplosnoFilter"), Qt::Key_Return);
    EXPECT_EQ(lastShown(), "PODATKI SO PRIPRAVLJENI");
    const std::size_t shown = person.shown.size();
    widget<QWidget>("spGetStr")->setFocus();
    // Keypad Enter with the file button focused.
    QTest::keyClick(widget<QWidget>("spGetStr"), Qt::Key_Enter, Qt::KeypadModifier);
    // Exactly one new message, the preparation's own; a second chooser would find no file name
    // left in the queue.
    ASSERT_EQ(person.shown.size(), shown + 1);
    EXPECT_EQ(lastShown(), "PODATKI SO PRIPRAVLJENI");

    // Enter on the settings page saves it.
    action("mmNastavitev")->trigger();
    widget<QLineEdit>("edOwner")->setText("ZEZEZE");
    // Return in the owner field saves the settings; the new owner appears as its own line in the
    // INI text.
    QTest::keyClick(widget<QLineEdit>("edOwner"), Qt::Key_Return);
    EXPECT_TRUE(iniText().contains("CURR_OWNER=ZEZEZE\r\n"));

    // On the start page Enter does nothing.
    action("mmPomoc")->trigger();
    // The signal the bar would emit before opening the menu; as the logon test showed, a top menu
    // brings back the start page, where Return must add no message.
    emit window->findChild<QMenu*>("mmPriprava")->aboutToShow();
    const std::size_t now = person.shown.size();
    QTest::keyClick(window->page("TabNull"), Qt::Key_Return);
    EXPECT_EQ(person.shown.size(), now);
}

}  // namespace
