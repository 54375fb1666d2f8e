// The controller without a database connection: settings, command line, directory
// check, passwords, the multi-installation marker, the log file and the run timer, and
// the script runner's dispatch to the bindings.
#include <stdexcept>

#include "app/ini_file.h"
#include "app/kript.h"
#include "shell_fixture.h"

namespace zep::test {
namespace {

// One row per MONITOR.INI text, holding the flags and directories expected right after create().
struct SettingsCase {
    const char* name;
    std::string ini;
    bool replikacija;
    bool samoPreverjanje;
    // saveDir and dirLog are the run's directories, which replication replaces. edPotSKS is what
    // both the code-table page and the print-form page show.
    const char* saveDir;
    const char* dirLog;
    const char* edPotSKS;
};

TEST_F(ShellTest, SettingsRules) {
    // As the rows show, only an exact upper-case N or a missing key leaves a flag off, while D,
    // lower-case n and yes all turn it on. Section and key names are matched regardless of case.
    // With replication on, the run's directories become the CURR_REPL_ ones or their defaults.
    const SettingsCase cases[] = {
        {"defaults", "", false, false, "d:\\tavorka\\zep\\", "d:\\tavorka\\", "d:\\tavorka\\zep\\"},
        {"D switches on", "[ZEP]\r\nCURR_REPLIKACIJA=D\r\nCURR_SAVE_DIR=c:\\zep\\\r\n", true, false,
         "d:\\tavorka\\repl\\", "d:\\tavorka\\repl\\log\\", "c:\\zep\\"},
        {"lower-case n switches on", "[zep]\r\ncurr_replikacija=n\r\ncurr_samo_preverjanje=n\r\n",
         true, true, "d:\\tavorka\\repl\\", "d:\\tavorka\\repl\\log\\", "d:\\tavorka\\zep\\"},
        {"N switches off",
         "[ZEP]\r\nCURR_REPLIKACIJA=N\r\nCURR_SAMO_PREVERJANJE=N\r\nCURR_DIR_LOG=c:\\log\\\r\n",
         false, false, "d:\\tavorka\\zep\\", "c:\\log\\", "d:\\tavorka\\zep\\"},
        {"replication directories",
         "[ZEP]\r\nCURR_SAVE_DIR=c:\\a\\\r\nCURR_REPL_SAVE_DIR=c:\\r\\\r\nCURR_REPL_DIR_LOG=c:"
         "\\rl\\\r\n"
         "CURR_REPLIKACIJA=yes\r\nCURR_SAMO_PREVERJANJE=D\r\n",
         true, true, "c:\\r\\", "c:\\rl\\", "c:\\a\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // create() writes the settings only when the text is not empty, so the file is removed on
        // each pass to keep the defaults row from reading an earlier row's file.
        fs.remove("MONITOR.INI");
        create(c.ini);
        EXPECT_EQ(st->currReplikacija, c.replikacija);
        EXPECT_EQ(st->currSamoPreverjanje, c.samoPreverjanje);
        EXPECT_EQ(st->currSaveDir, QString::fromUtf8(c.saveDir));
        EXPECT_EQ(st->currDirLog, QString::fromUtf8(c.dirLog));
        // The code-table and print-form pages keep CURR_SAVE_DIR in replication mode.
        EXPECT_EQ(st->pages.tabOsveziSKS.edPotSKS.get(), QString::fromUtf8(c.edPotSKS));
        EXPECT_EQ(st->pages.tabOsveziOBR.edPotOBR.get(), QString::fromUtf8(c.edPotSKS));
        EXPECT_EQ(st->pages.tabNastavi.cbReplikacija.get(), c.replikacija);
        // All four check-only boxes mirror CURR_SAMO_PREVERJANJE.
        for (bool box : {st->pages.tabOsSplosno.cbSamoPregled.get(),
                         st->pages.tabNastavi.cbNSamoPreverjanje.get(),
                         st->pages.tabOsveziSKS.cbSKSsamoPreverjanje.get(),
                         st->pages.tabOsveziOBR.cbOBRsamoPreverjanje.get()})
            EXPECT_EQ(box, c.samoPreverjanje);
    }
}

TEST_F(ShellTest, SettingsNamesAndStoredPassword) {
    fs.setContents("MONITOR.INI",
                   "[ZEP]\r\nCURR_USER=zamo\r\nCURR_SERVER=izvor\r\nCURR_OWNER=Lastnik\r\n"
                   "[pl/sql]\r\nCURR_LARGERB=bigrb\r\n[MONITOR]\r\nCURR_SHRANI=URJ0\r\n");
    // The store is keyed by the upper-case alias while the settings say izvor, so the server name
    // is upper-cased before the stored password is looked up.
    TKript(fs, "MONITOR.INI").shraniGeslo("IZVOR", "zamo", {}, "tajno");
    create();
    // The user and the owner are kept as written, while the server and the LargeRB name are
    // upper-cased.
    EXPECT_EQ(st->currUser, QStringLiteral("zamo"));
    EXPECT_EQ(st->currServer, QStringLiteral("IZVOR"));
    EXPECT_EQ(st->currOwner, QStringLiteral("Lastnik"));
    EXPECT_EQ(st->currLargeRBName, QStringLiteral("BIGRB"));
    EXPECT_EQ(st->currPassword, QStringLiteral("TAJNO"));

    // Only the exact text URJ0 reads the store.
    IniFile ini(fs, "MONITOR.INI");
    // With lower-case urj0 the value is kept as written, but the store is not read and no password
    // is set.
    ini.setValue("MONITOR", "CURR_SHRANI", "urj0");
    ASSERT_TRUE(ini.save());
    create();
    EXPECT_EQ(st->currShrani, QStringLiteral("urj0"));
    EXPECT_EQ(st->currPassword, QString());
}

TEST_F(ShellTest, BrokenSettingsLinesAndBadStoredPasswordAreReported) {
    create(
        "[ZEP\r\ngarbage\r\n[ZEP]\r\nCURR_USER=ZAMO\r\nCURR_SERVER=IZVOR\r\n"
        "[MONITOR]\r\nCURR_SHRANI=URJ0\r\n[BAZA_IZVOR]\r\nZAMO=short\r\n\x01\x02\r\n");
    EXPECT_EQ(st->currUser, QStringLiteral("ZAMO"));
    EXPECT_EQ(st->currPassword, QString());
    const QStringList t = person.texts();
    // All the broken lines together produce one message, and the bad stored password produces the
    // second.
    ASSERT_EQ(t.size(), 2) << t.join("|").toStdString();
    EXPECT_TRUE(t[0].contains("neveljavnih vrstic")) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains("15")) << t[1].toStdString();
}

TEST_F(ShellTest, WritesSettingsInOrderWithoutRunOverrides) {
    create(
        "[ZEP]\r\nCURR_SAVE_DIR=c:\\zep\\\r\nCURR_DIR_LOG=c:\\log\\\r\nCURR_REPLIKACIJA=D\r\n"
        "[PL/SQL]\r\nCURR_LARGERB=X\r\n",
        {"@s.txt", "NULL", "NULL", "", "e:\\run\\", "e:\\runlog\\"});
    EXPECT_EQ(st->currSaveDir, QStringLiteral("e:\\run\\"));
    EXPECT_EQ(st->currDirLog, QStringLiteral("e:\\runlog\\"));
    st->currUser = "ZAMO";
    st->currServer = "IZVOR";
    st->currPassword = "secret";
    st->currOwner = "OWN";
    // Saving writes the settings' own directories, not the run's. Keys that were already in the
    // file keep their place, new keys follow them in the ZEP section, and the password is written
    // only as the mask.
    ASSERT_TRUE(sh->ShraniNastavitev());
    EXPECT_EQ(
        fs.contents("MONITOR.INI"),
        "[ZEP]\r\nCURR_SAVE_DIR=c:\\zep\\\r\nCURR_DIR_LOG=c:\\log\\\r\nCURR_REPLIKACIJA=D\r\n"
        "CURR_USER=ZAMO\r\nCURR_SERVER=IZVOR\r\nCURR_PASSWORD=xxxxx\r\n"
        "CURR_REPL_SAVE_DIR=d:\\tavorka\\repl\\\r\nCURR_REPL_DIR_LOG=d:\\tavorka\\repl\\log\\\r\n"
        "CURR_OWNER=OWN\r\nCURR_SAMO_PREVERJANJE=N\r\n"
        "[PL/SQL]\r\nCURR_LARGERB=X\r\n");

    fs.remove("MONITOR.INI");
    // Without a file the keys come in a fixed order, and the PL/SQL section is not written at all.
    ASSERT_TRUE(sh->ShraniNastavitev());
    EXPECT_EQ(
        fs.contents("MONITOR.INI"),
        "[ZEP]\r\nCURR_USER=ZAMO\r\nCURR_SERVER=IZVOR\r\nCURR_PASSWORD=xxxxx\r\n"
        "CURR_SAVE_DIR=c:\\zep\\\r\nCURR_DIR_LOG=c:\\log\\\r\n"
        "CURR_REPL_SAVE_DIR=d:\\tavorka\\repl\\\r\nCURR_REPL_DIR_LOG=d:\\tavorka\\repl\\log\\\r\n"
        "CURR_OWNER=OWN\r\nCURR_SAMO_PREVERJANJE=N\r\nCURR_REPLIKACIJA=D\r\n");
}

TEST_F(ShellTest, CommandLine) {
    // The first argument is the run type, the fourth is the tag, and a lone fifth argument serves
    // as both the save directory and the log directory.
    create("", {"@s.txt", "A", "B", "T1", "five\\"});
    EXPECT_TRUE(st->declRunParam);
    EXPECT_EQ(st->runParamType, QStringLiteral("@s.txt"));
    EXPECT_EQ(st->runParamvalue3, QStringLiteral("T1"));
    EXPECT_EQ(st->currSaveDir, QStringLiteral("five\\"));
    EXPECT_EQ(st->currDirLog, QStringLiteral("five\\"));
    // pAutomatika stays off at creation, because it is only set when the runner executes lines.
    EXPECT_FALSE(st->pAutomatika);

    // When both directories are given, the sixth argument is the log directory, and it is also
    // kept as runParamvalue5.
    create("", {"SQL", "a", "b", "c", "five\\", "six\\", "seven"});
    EXPECT_EQ(st->currSaveDir, QStringLiteral("five\\"));
    EXPECT_EQ(st->currDirLog, QStringLiteral("six\\"));
    EXPECT_EQ(st->runParamvalue5, QStringLiteral("six\\"));

    // Without arguments no run is declared. The caption has no version, the original caption keeps
    // the version text that comes from TFileInfo, and the empty page is shown.
    create();
    EXPECT_FALSE(st->declRunParam);
    EXPECT_EQ(st->runParamType, QString());
    EXPECT_EQ(st->pages.window.caption.get(), QStringLiteral("OSVEŽEVANJE TABEL"));
    EXPECT_EQ(st->pOrgMainCaption, QStringLiteral("OSVEŽEVANJE TABEL     Ver.No file info. () "));
    EXPECT_EQ(st->pages.window.currentPage.get(), QStringLiteral("TabNull"));
}

TEST_F(ShellTest, DirectoryCheckCreatesLevelByLevel) {
    create();
    person.answers = {mrNo};
    // Answering No makes nothing and returns false, after one warning question with Yes and No
    // buttons.
    EXPECT_FALSE(sh->PreveriDirektorij("a\\b\\c\\"));
    EXPECT_FALSE(fs.isDirectory("a"));
    ASSERT_EQ(person.shown.size(), 1u);
    EXPECT_EQ(person.shown[0].text,
              QStringLiteral("Direktorij a\\b\\c\\ ne obstaja!       Generiraj ?"));
    EXPECT_EQ(person.shown[0].type, static_cast<int>(DlgType::Warning));
    EXPECT_EQ(person.shown[0].buttons, mbYes | mbNo);

    person.answers = {mrYes};
    // Answering Yes makes each missing level in turn, from the outermost inward.
    EXPECT_TRUE(sh->PreveriDirektorij("a\\b\\c\\"));
    EXPECT_TRUE(fs.isDirectory("a"));
    EXPECT_TRUE(fs.isDirectory("a\\b"));
    EXPECT_TRUE(fs.isDirectory("a\\b\\c"));
    // Existing: no question.
    person.shown.clear();
    EXPECT_TRUE(sh->PreveriDirektorij("a\\b\\"));
    EXPECT_TRUE(person.shown.empty());

    // A directory that cannot be made: a file of that name is in the way.
    fs.setContents("a\\x", "a file");
    person.answers = {mrYes};
    EXPECT_FALSE(sh->PreveriDirektorij("a\\x\\y\\"));
    // The failure message names the first level that could not be made, not the whole path.
    EXPECT_EQ(person.texts().last(), QStringLiteral("Direktorija a\\x\\ NE MOREM KREIRATI!"));

    // An empty directory text cannot be made either; the question is not repeated forever.
    person.answers = {mrYes, mrYes, mrYes};
    // The call returns false even though Yes answers remain, so the check does not keep asking.
    EXPECT_FALSE(sh->PreveriDirektorij(""));

    // The settings page's check: the log directory is not tested when the save one fails.
    person.shown.clear();
    st->pages.tabNastavi.edNPot = "p\\";
    st->pages.tabNastavi.edNPotLog = "q\\";
    person.answers = {mrNo};
    EXPECT_FALSE(sh->PreveriDirektorije());
    // Only one question is asked, the one for the save directory.
    EXPECT_EQ(person.shown.size(), 1u);
}

TEST_F(ShellTest, StartUpChecksTheRunsDirectories) {
    // The command line names the directories of this run: those are checked (and made),
    // while the settings page keeps showing the settings' own.
    ASSERT_TRUE(fs.makeDirectory("zep"));
    create("[ZEP]\r\nCURR_SAVE_DIR=zep\\\r\nCURR_DIR_LOG=zep\\\r\n",
           {"@none.txt", "NULL", "NULL", "", "run\\", "runlog\\"});
    // Yes to the first missing directory, No to the second.
    person.answers = {mrYes, mrNo};
    sh->FormActivate();
    ASSERT_GE(person.shown.size(), 2u);
    EXPECT_EQ(person.shown[0].text,
              QStringLiteral("Direktorij run\\ ne obstaja!       Generiraj ?"));
    EXPECT_EQ(person.shown[1].text,
              QStringLiteral("Direktorij runlog\\ ne obstaja!       Generiraj ?"));
    EXPECT_TRUE(fs.isDirectory("run"));
    EXPECT_FALSE(fs.isDirectory("runlog"));
    EXPECT_EQ(st->pages.tabNastavi.edNPot.get(), QStringLiteral("zep\\"));
}

TEST_F(ShellTest, SettingsPageSave) {
    create("[ZEP]\r\nCURR_SAVE_DIR=old\\\r\n");
    auto& p = st->pages.tabNastavi;
    p.edNPot = "new\\";
    p.edNPotLog = "log\\";
    p.edNReplPot = "r\\";
    p.edNReplPotLog = "rl\\";
    p.cbReplikacija = true;
    p.cbNSamoPreverjanje = true;
    p.edOwner = "OWN";
    // "&Ne" to creating the save directory: nothing is saved.
    person.answers = {mrNo};
    sh->btNShraniClick();
    // The save directory in the file is unchanged.
    EXPECT_EQ(IniFile(fs, "MONITOR.INI").value("ZEP", "CURR_SAVE_DIR"), QStringLiteral("old\\"));

    // Two Yes answers, one for the save directory and one for the log directory.
    person.answers = {mrYes, mrYes};
    sh->btNShraniClick();
    IniFile ini(fs, "MONITOR.INI");
    EXPECT_EQ(ini.value("ZEP", "CURR_SAVE_DIR"), QStringLiteral("new\\"));
    // Check boxes are saved as D.
    EXPECT_EQ(ini.value("ZEP", "CURR_REPLIKACIJA"), QStringLiteral("D"));
    EXPECT_EQ(ini.value("ZEP", "CURR_SAMO_PREVERJANJE"), QStringLiteral("D"));
    EXPECT_EQ(ini.value("ZEP", "CURR_OWNER"), QStringLiteral("OWN"));
    // Read again at once: replication takes effect.
    EXPECT_EQ(st->currSaveDir, QStringLiteral("r\\"));
    EXPECT_EQ(st->currDirLog, QStringLiteral("rl\\"));
    // Saving returns the window to the empty page.
    EXPECT_EQ(st->pages.window.currentPage.get(), QStringLiteral("TabNull"));
    // The page shows the settings' directories, not the replication ones.
    sh->FormActivate();
    EXPECT_EQ(p.edNPot.get(), QStringLiteral("new\\"));
}

// One call to connectGeslo: the alias, the text from the script, the expected password, and the
// expected pautoG flag.
struct GesloCase {
    const char* baza;
    const char* sGeslo;
    QString expected;
    bool pautoG;
};

TEST_F(ShellTest, ConnectGeslo) {
    create();
    // Only IZVOR has a stored password for ZAMO, so the CILJ rows can never use the store.
    TKript(fs, "MONITOR.INI").shraniGeslo("IZVOR", "ZAMO", {}, "shranjeno");
    const GesloCase cases[] = {
        {"IZVOR", "dano", "dano", true},  // two or more characters: used as given
        {"IZVOR", "", "SHRANJENO", true},
        {"IZVOR", "1", "SHRANJENO", true},  // the store wins over a code
        {"CILJ", "1", TKript::vgrajenoGeslo("1"), true},
        {"CILJ", "4", TKript::vgrajenoGeslo("4"), true},
        {"CILJ", "", "prej", false},  // nothing: the previous password stays
        {"CILJ", "5", "prej", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.baza) + " [" + c.sGeslo + "]");
        // p starts as "prej", so a case that leaves the password alone shows that value.
        QString p = "prej";
        // pautoG is set to the opposite of the expected value, so every case proves that
        // connectGeslo writes the flag.
        st->pautoG = !c.pautoG;
        sh->connectGeslo(c.baza, "ZAMO", p, c.sGeslo);
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(st->pautoG, c.pautoG);
    }
}

TEST_F(ShellTest, MultiInstallationMarker) {
    create();
    // With no marker file, every alias counts as a single installation.
    EXPECT_FALSE(sh->aliJeVecInstacijNaTrenutniInstanci("PROD"));
    fs.setContents("vecInstalacij",
                   "PROD=TRUE\r\nTEST = TRUE\r\nmulti=yes,true\r\nONE=FALSE\r\nPROD=FALSE\r\n");
    struct Case {
        const char* alias;
        bool multi;
    } cases[] = {{"PROD", true},  {"prod", true}, {"PRO", false}, {"TEST", false},
                 {"MULTI", true}, {"ONE", false}, {"NONE", false}};
    for (const auto& c : cases)
        EXPECT_EQ(sh->aliJeVecInstacijNaTrenutniInstanci(c.alias), c.multi) << c.alias;
    // meMU holds the file's lines as they were read.
    EXPECT_EQ(st->meMU.first(), QStringLiteral("PROD=TRUE"));
}

TEST_F(ShellTest, LogFileNamesAndLines) {
    create("[ZEP]\r\nCURR_DIR_LOG=log\\\r\n");
    // The default log name is OLVA_SYS.LOG in the log directory. With several installations it
    // becomes ZEP_ followed by the ZAMO user.
    EXPECT_EQ(st->logFileName(), QStringLiteral("log\\OLVA_SYS.LOG"));
    st->currMoreInstall = true;
    st->currUserAsZamo = "ZAMO_A";
    EXPECT_EQ(st->logFileName(), QStringLiteral("log\\ZEP_ZAMO_A.LOG"));
    st->currMoreInstall = false;

    // The log directory does not exist: the error leaves DajVLog, naming the file.
    st->meDyn = QStringList{"x"};
    try {
        st->DajVLog();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("log\\OLVA_SYS.LOG"), std::string::npos);
    }

    ASSERT_TRUE(fs.makeDirectory("log"));
    st->meDyn.clear();
    st->DajVLog();  // an empty memo still creates the file
    EXPECT_TRUE(fs.hasFile("log\\OLVA_SYS.LOG"));
    EXPECT_EQ(fs.contents("log\\OLVA_SYS.LOG"), "");

    // The prefix is the date and REFRESH:, 21 characters in all, and a continuation line is blank
    // to the same width, so the columns line up.
    const QString first =
        logPrefix(st->now()) + QStringLiteral("ZAMO  ZAMO.KA000HED  INS:1  UPD:  ERR:0");
    const QString next =
        logContinuation() + QStringLiteral("ZAMO  ZAMO.KA001HED  INS:  UPD:2  ERR:");
    EXPECT_EQ(logPrefix(st->now()).size(), 21);
    st->meDyn = QStringList{first, next, QStringLiteral("Šifrant")};
    st->DajVLog();
    st->meDyn = QStringList{QStringLiteral("drugič")};
    st->DajVLog();
    // Each call appends its lines with CRLF endings to what is already there. Each non-ASCII
    // letter takes a single byte in the file.
    EXPECT_EQ(fs.contents("log\\OLVA_SYS.LOG"),
              "01.03.2024  REFRESH: ZAMO  ZAMO.KA000HED  INS:1  UPD:  ERR:0\r\n"
              "                     ZAMO  ZAMO.KA001HED  INS:  UPD:2  ERR:\r\n"
              "\x8A"
              "ifrant\r\ndrugi\xE8\r\n");

    // A failed append is shown and the caller goes on; the run is not a success.
    fs.writes = 0;
    fs.failWriteAt = 1;
    st->DajVLog();
    // The fault is disarmed at once, so only that one append fails.
    fs.failWriteAt = 0;
    EXPECT_EQ(person.texts().last(), QStringLiteral("Napaka pri pisanju v: log\\OLVA_SYS.LOG"));
    EXPECT_NE(st->exitStatus, exitOk);
}

TEST_F(ShellTest, RunTimerAcrossMidnight) {
    create();
    clock.set(2024, 3, 1, 23, 59, 30);
    // The timer starts 30 seconds before midnight.
    st->uraStart();
    clock.set(2024, 3, 2, 0, 0, 45);
    // Forty-five seconds past midnight gives 30 plus 45, which is 75 seconds.
    EXPECT_EQ(st->uraKonec(), 75);
    clock.set(2024, 3, 2, 0, 59, 30);
    // Only the time of day is compared. One hour and 30 seconds on the next day's clock, minus 30
    // seconds before midnight, gives 3600.
    EXPECT_EQ(st->uraKonec(), 3600);  // 25 hours: the whole day is dropped
    clock.set(2024, 3, 1, 23, 59, 30);
    // The same time of day as the start gives 0.
    EXPECT_EQ(st->uraKonec(), 0);
}

TEST_F(ShellTest, InfoMessageOnlyWhenSomeoneWatches) {
    create();
    st->infoMessage("a");
    // While pAutomatika is on, information messages are not shown.
    st->pAutomatika = true;
    st->infoMessage("b");
    EXPECT_EQ(person.texts(), QStringList{"a"});
    EXPECT_EQ(person.shown[0].type, static_cast<int>(DlgType::Information));
}

TEST_F(ShellTest, LastRefreshLookupIsExactAndKeepsTheFirstEntry) {
    create();
    st->p_aRefrZadnji = {
        {"SKS", "01.02.2024 10:00"}, {"ka000hed", "02.02.2024 11:00"}, {"SKS", "03.03.2024 12:00"}};
    st->p_refrZadnji = 3;
    // The first matching entry wins over the later one.
    EXPECT_EQ(st->najdizadnjiRefresh("SKS"), QStringLiteral("01.02.2024 10:00"));
    // The lookup is case-sensitive, so the upper-case name misses the lower-case entry and gets
    // the default text.
    EXPECT_EQ(st->najdizadnjiRefresh("KA000HED"), QStringLiteral("1.1.1900"));
    EXPECT_EQ(st->najdizadnjiRefresh("OBR"), QStringLiteral("1.1.1900"));
}

// The runner without a connection: a script given on the command line runs even when no
// database is connected, and every item goes through its binding.
class RunnerTest : public ShellTest {
  protected:
    // The name of the binding that was called, and three values it read from the state at that
    // moment.
    struct Call {
        QString what;
        QString a, b, c;
    };
    std::vector<Call> calls;

    // The bindings replace the real operations. Each one records what the runner set on the pages
    // and the state just before calling it.
    void bindAll() {
        auto& ops = st->operations;
        auto& p = st->pages;
        ops.bindRefresh("SKS",
                        {{}, {}, [&] {
                             calls.push_back({"REFRESH SKS", p.tabOsveziSKS.edPotSKS.get(),
                                              p.tabOsveziSKS.cbSKSsamoPreverjanje.get() ? "D" : "N",
                                              p.window.currentPage.get()});
                         }});
        ops.bindRefresh(
            Operations::kGeneral,
            {{}, {}, [&] {
                 calls.push_back({"REFRESH", p.tabOsSplosno.edOsvFile.get(), st->currTabela,
                                  p.tabNastavi.cbNSamoPreverjanje.get() ? "D" : "N"});
             }});
        ops.bindPrepare(Operations::kGeneral,
                        {{}, {}, [&] {
                             calls.push_back({"PREPARE", p.tabPrSplosne.edSplFile.get(),
                                              p.tabPrSplosne.edSplosnoFilter.get(),
                                              st->meDyn.join("|") + " @" + st->currSaveDir});
                         }});
        ops.bindPrepare(
            "PALETE",
            {{}, {}, [&] {
                 calls.push_back({"PREPARE PALETE", p.tabOsveziOBR.edPotOBR.get(),
                                  st->pAutomatika ? "auto" : "", st->p_autoPrepare ? "ap" : ""});
             }});
    }

    void run(const std::string& script, QStringList args) {
        fs.setContents("s.txt", script);
        create("[ZEP]\r\nCURR_SAVE_DIR=zep\\\r\nCURR_SAMO_PREVERJANJE=D\r\n", args);
        bindAll();
        sh->tiAutoStartTimer();
    }
};

TEST_F(RunnerTest, DispatchesItemsThroughBindings) {
    // Structure files sit in the save directory, or in a tagged line's directory, as the item name
    // plus .str.
    fs.setContents("zep\\KA002ABC.str", "TABELA=ZAMO.KA002ABC\r\nKLJUC=SIFRA002\r\n");
    fs.setContents("dir\\GRUPE023.str", "TABELA=X\r\n");
    // The comment line is skipped and the T2 line is skipped because the tag is T1. FOO produces
    // no call yet does not fail the run, which leaves eight calls.
    run("# a comment\r\n"
        "REFRESH SKS, KA000HED ,sks\r\n"
        "/T1_REFRESH SKS,KA001ABC dir\\\r\n"
        "/T2_REFRESH SKS\r\n"
        "PREPARE KA002ABC \"where a = 1\"\r\n"
        "FOO bar\r\n"
        "/T1_PREPARE grupe023,palete dir\\\r\n",
        {"@s.txt", "NULL", "NULL", "T1"});
    ASSERT_EQ(calls.size(), 8u) << person.texts().join("|").toStdString();
    EXPECT_EQ(calls[0].what, "REFRESH SKS");
    EXPECT_EQ(calls[0].a, "zep\\");
    EXPECT_EQ(calls[0].b, "N");  // the page's check-only box is cleared
    EXPECT_EQ(calls[0].c, "tabOsveziSKS");
    EXPECT_EQ(calls[1].what, "REFRESH");
    // A general table is refreshed from its structure file in the save directory, and currTabela
    // holds the table's name.
    EXPECT_EQ(calls[1].a, "zep\\KA000HED.str");
    EXPECT_EQ(calls[1].b, "KA000HED");
    EXPECT_EQ(calls[1].c, "N");
    // Lower case: a general table of that name.
    EXPECT_EQ(calls[2].a, "zep\\sks.str");
    // Tagged: the directory comes in slot 2 and the words are upper-cased.
    EXPECT_EQ(calls[3].what, "REFRESH SKS");
    EXPECT_EQ(calls[3].a, "DIR\\");
    EXPECT_EQ(calls[4].a, "DIR\\KA001ABC.str");
    EXPECT_EQ(calls[5].what, "PREPARE");
    EXPECT_EQ(calls[5].a, "zep\\KA002ABC.str");
    EXPECT_EQ(calls[5].b, "where a = 1");
    // A general PREPARE loads the structure file's lines into meDyn before the binding runs.
    EXPECT_EQ(calls[5].c, "TABELA=ZAMO.KA002ABC|KLJUC=SIFRA002 @zep\\");
    // GRUPE023 has no preparation of its own: a general table; its structure file's
    // directory becomes the save directory.
    EXPECT_EQ(calls[6].what, "PREPARE");
    EXPECT_EQ(calls[6].a, "DIR\\GRUPE023.str");
    EXPECT_EQ(calls[6].c, "TABELA=X @DIR\\");
    EXPECT_EQ(calls[7].what, "PREPARE PALETE");
    EXPECT_EQ(calls[7].a, "DIR\\");
    EXPECT_EQ(calls[7].b, "auto");
    EXPECT_EQ(calls[7].c, "ap");
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    // Running a script turns on both pAutomatika and p_autoPrepare.
    EXPECT_TRUE(st->p_autoPrepare);
    EXPECT_TRUE(st->pAutomatika);
}

TEST_F(RunnerTest, UnavailableItemsAreReportedAndFailTheRun) {
    // OBR and PARAM have no binding here, so each of them is reported.
    run("REFRESH OBR,PARAM\r\nPREPARE ANALIZEHC\r\n", {"@s.txt"});
    const QStringList t = person.texts();
    ASSERT_EQ(t.size(), 3) << t.join("|").toStdString();
    EXPECT_TRUE(t[0].startsWith("REFRESH OBR: ")) << t[0].toStdString();
    EXPECT_TRUE(t[1].startsWith("REFRESH PARAM: "));
    // ANALIZEHC in PREPARE is a general table, whose structure file is missing: the
    // error leaves the runner.
    EXPECT_TRUE(t[2].contains("ANALIZEHC.str")) << t[2].toStdString();
    EXPECT_EQ(st->exitStatus, exitLineFailed);
    // Each unavailable item adds its own reason.
    EXPECT_EQ(st->exitReasons.size(), 3);
}

TEST_F(RunnerTest, SingleCommandFormsOneLine) {
    // With no script, the arguments form the single line.
    run("", {"refresh", "SKS,", "KA000HED"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "REFRESH SKS");
    // The rest of the line is the list: the third argument joins the last item.
    EXPECT_EQ(calls[1].b, "KA000HED");
    // The words are joined with spaces in their original case, and the line ends with a trailing
    // space.
    EXPECT_EQ(st->p_sl, QStringList{"refresh SKS, KA000HED "});
}

TEST_F(RunnerTest, ScriptNameIsCutTo50Characters) {
    const std::string name50(50, 'n');
    // The file name is exactly 50 characters, while the argument adds tail after it. The run only
    // finds the file because the name is cut to 50.
    fs.setContents(name50, "REFRESH SKS\r\n");
    create("", {QString::fromStdString("@" + name50 + "tail")});
    bindAll();
    sh->tiAutoStartTimer();
    EXPECT_EQ(calls.size(), 1u) << person.texts().join("|").toStdString();
}

TEST_F(RunnerTest, UnreadableOrEmptyScriptStopsTheStartWithAMessage) {
    bool closed = false;
    create("", {"@missing.txt"});
    QObject::connect(sh.get(), &Shell::closeRequested, [&] { closed = true; });
    sh->FormActivate();
    // The message names the script as given, without the @ sign.
    EXPECT_EQ(person.texts().last(), QStringLiteral("Ne morem prebrati skripte missing.txt"));
    EXPECT_EQ(st->exitStatus, exitScriptFailed);
    EXPECT_FALSE(st->connected());
    EXPECT_FALSE(closed);  // someone is at the keyboard: the window stays open

    // An empty script file gets its own message, and no logon is attempted.
    fs.setContents("empty.txt", "");
    create("", {"@empty.txt"});
    sh->FormActivate();
    EXPECT_EQ(person.texts().last(), QStringLiteral("Skripta empty.txt je prazna"));
    EXPECT_FALSE(st->connected());
}

}  // namespace
}  // namespace zep::test
