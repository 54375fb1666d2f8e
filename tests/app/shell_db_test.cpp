// The controller against the embedded database: start-up logon from the script's first
// line, CONNECT with a stored, a built-in and a given password, SQL lines, LargeRB, the
// run-log table and the multi-installation loop.
#include "app/kript.h"
#include "shell_fixture.h"

namespace zep::test {
namespace {

// Fixture for runs against the embedded database; it adds a start-up helper on top of the shared
// shell fixture, whose create() builds a fresh run state and controller on each call.
class ShellDbTest : public ShellTest {
  protected:
    // Starts like the program: creation, first activation, then the auto-start timer.
    // Returns whether the window was asked to close.
    bool start(const std::string& script, const QStringList& args, const std::string& ini = {}) {
        // The script goes under the name that the "@s.txt" argument points at, and it is written
        // before create() so that it exists when the run starts.
        fs.setContents("s.txt", script);
        create(ini, args);
        bool closed = false;
        // The handler is connected after create() but before FormActivate, so a close asked for
        // during activation is caught too, as happens when the start-up logon fails.
        QObject::connect(sh.get(), &Shell::closeRequested, [&closed] { closed = true; });
        sh->FormActivate();
        // A start that already asked to close skips the timer step, so the script is not run a
        // second time.
        if (closed) return true;
        // No event loop runs in the test. When activation has armed the auto-start timer, its
        // handler is called directly, and the whole script runs synchronously inside this call.
        if (sh->tiAutoStart.isActive()) sh->tiAutoStartTimer();
        return closed;
    }
};

TEST_F(ShellDbTest, SqlLinesRunAndAFailingOneDoesNotStopTheRun) {
    alias("IZVOR", {"ZAMO", "ZEZEZE"});
    sqlAs("IZVOR", "ZAMO", "create table t (a number);");
    // The second SQL line names a table that does not exist. The lines after it still run, so t
    // ends with two rows while the run is marked as failed.
    const bool closed = start(
        "CONNECT zamo zamo izvor\r\n"
        "SQL \"insert into t values (1)\"\r\n"
        "SQL \"insert into nothere values (1)\"\r\n"
        "SQL 'insert into t values (2)'\r\n",
        {"@s.txt"});
    // A run started with arguments asks the window to close when its script ends.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(st->connected());
    EXPECT_TRUE(st->p_zepShrani);
    // Exactly one NAPAKA text is shown, naming the failing statement.
    EXPECT_EQ(person.texts().filter("NAPAKA"),
              QStringList{"NAPAKA pri izvajanju: insert into nothere values (1)"});
    // Only one reason is recorded, so the two SQL lines that succeeded add nothing to the failure
    // list.
    EXPECT_EQ(st->exitStatus, exitLineFailed);
    ASSERT_EQ(st->exitReasons.size(), 1);
    // The recorded reason carries the database's own error text, which contains an ORA- code.
    EXPECT_TRUE(st->exitReasons[0].contains("ORA-")) << st->exitReasons[0].toStdString();
    EXPECT_EQ(queryAs("IZVOR", "ZAMO", "select count(*) from t"), "2");
    // The caption is the original caption, seven spaces, then USER@ALIAS in upper case, even
    // though the script wrote both names in lower case.
    EXPECT_EQ(st->pages.window.caption.get(),
              st->pOrgMainCaption + QString(7, u' ') + "ZAMO@IZVOR");
    // Both menus are enabled once a connection is open.
    EXPECT_TRUE(st->pages.window.mmOsvezevanje.get());
    EXPECT_TRUE(st->pages.window.mmPriprava.get());
}

TEST_F(ShellDbTest, ConnectWithStoredBuiltInAndGivenPasswords) {
    // Three users with different passwords. ZEZEZE's password is reached only through the store,
    // VGRAJEN's only through the built-in code 2, and ZAMO's only when given in full.
    createAlias(root, "IZVOR");
    createUser(root, "IZVOR", "ZAMO", "DANO");
    createUser(root, "IZVOR", "ZEZEZE", "SKRITO");
    createUser(root, "IZVOR", "VGRAJEN", TKript::vgrajenoGeslo("2"));
    fs.setContents("MONITOR.INI", "[ZEP]\r\nCURR_USER=ZAMO\r\n");
    // The store holds the password in lower case while the database user has SKRITO. The
    // connection below only succeeds because a stored password is upper-cased when it is read.
    ASSERT_TRUE(TKript(fs, "MONITOR.INI").shraniGeslo("IZVOR", "ZEZEZE", {}, "skrito"));
    const bool closed = start(
        "CONNECT zezeze x izvor\r\n"  // a single character that is no code: the store
        "SQL \"create table z (a number)\"\r\n"
        "CONNECT vgrajen 2 izvor\r\n"  // nothing stored: built-in password 2
        "SQL \"create table v (a number)\"\r\n"
        "CONNECT zamo dano izvor\r\n"  // given
        "SQL \"create table d (a number)\"\r\n",
        {"@s.txt"});
    EXPECT_TRUE(closed);
    // exitOk proves that all three CONNECT lines logged on, because a failed logon sets
    // exitConnectFailed.
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    // Each table is found in its own user's schema with a count of 0, so each CONNECT really
    // switched to that user before the following SQL line ran.
    EXPECT_EQ(queryAs("IZVOR", "ZEZEZE", "select count(*) from z", "SKRITO"), "0");
    EXPECT_EQ(queryAs("IZVOR", "VGRAJEN", "select count(*) from v", TKript::vgrajenoGeslo("2")),
              "0");
    EXPECT_EQ(queryAs("IZVOR", "ZAMO", "select count(*) from d", "DANO"), "0");
    // The remembered login is put back after the run.
    EXPECT_EQ(st->currUser, "ZEZEZE");
}

TEST_F(ShellDbTest, FailedConnectIsReported) {
    alias("IZVOR", {"ZAMO"});
    sqlAs("IZVOR", "ZAMO", "create table t (a number);");
    // Someone at the keyboard closes the dialog: the run goes on with the next lines.
    bool closed = start(
        "CONNECT zamo zamo izvor\r\n"
        "CONNECT zamo wrong izvor\r\n"
        "CONNECT zamo zamo izvor\r\n"
        "SQL \"insert into t values (1)\"\r\n",
        {"@s.txt"});
    // The scripted person answers the access-denied dialog. The third CONNECT logs on again and
    // the insert lands, yet the exit status still records the earlier failed connection.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(person.texts().contains("NEDOVOLJEN DOSTOP"));
    EXPECT_EQ(st->exitStatus, exitConnectFailed);
    EXPECT_EQ(queryAs("IZVOR", "ZAMO", "select count(*) from t"), "1");

    // With no one there, a failed connection ends the run at once.
    UnattendedPerson nobody;
    fs.setContents("s.txt",
                   "CONNECT zamo zamo izvor\r\nCONNECT zamo wrong izvor\r\n"
                   "SQL \"insert into t values (2)\"\r\n");
    // The state and controller are built by hand here, because the fixture's create() always
    // passes the scripted person.
    st = std::make_unique<RunState>(nobody, fs, Locations{"MONITOR.INI", ""}, nullptr, clock);
    sh = std::make_unique<Shell>(*st);
    sh->FormCreate({"@s.txt"}, TFileInfo("olva_zep", false));
    closed = false;
    QObject::connect(sh.get(), &Shell::closeRequested, [&closed] { closed = true; });
    sh->FormActivate();
    // The timer handler is called without checking isActive, because the run is expected to arm
    // it.
    sh->tiAutoStartTimer();
    EXPECT_TRUE(closed);
    EXPECT_EQ(st->exitStatus, exitConnectFailed);
    // The count stays 1, so the insert after the failed CONNECT never ran.
    EXPECT_EQ(queryAs("IZVOR", "ZAMO", "select count(*) from t"), "1");
}

TEST_F(ShellDbTest, StartUpLogonFailureEndsTheRun) {
    alias("IZVOR", {"ZAMO"});
    // The script's only line is a failing CONNECT. It is used as the start-up logon, and the
    // window is asked to close instead of offering a dialog.
    EXPECT_TRUE(start("CONNECT zamo wrong izvor\r\n", {"@s.txt"}));
    EXPECT_FALSE(st->connected());
    EXPECT_EQ(st->exitStatus, exitConnectFailed);
}

TEST_F(ShellDbTest, ManualLogonThroughTheDialog) {
    alias("IZVOR", {"ZAMO"});
    // No arguments: the interactive flow; the person types the login.
    person.logons.push_back({"ZAMO", "bad", "IZVOR"});
    person.logons.push_back({"ZAMO", "ZAMO", "izvor"});
    create("[ZEP]\r\nCURR_SAVE_DIR=zep\\\r\nCURR_DIR_LOG=zep\\\r\n");
    // The directory is made after create() but before FormActivate, so the directory check during
    // activation finds it and asks nothing.
    ASSERT_TRUE(fs.makeDirectory("zep"));
    sh->FormActivate();
    EXPECT_TRUE(st->connected());
    // Without arguments no auto-start timer is armed, so no script runs.
    EXPECT_FALSE(sh->tiAutoStart.isActive());
    // Only the one bad attempt produces an access-denied message.
    EXPECT_EQ(person.texts().filter("NEDOVOLJEN DOSTOP").size(), 1);
    EXPECT_EQ(st->currServer, "IZVOR");
    // After an interactive logon the caption shows only the alias, not USER@ALIAS.
    EXPECT_EQ(st->pages.window.caption.get(), st->pOrgMainCaption + QString(7, u' ') + "IZVOR");
    EXPECT_EQ(st->currInstanceAs, "IZVOR");
    EXPECT_EQ(st->currUserAsZamo, "ZAMO");
}

TEST_F(ShellDbTest, SavesSettingsFromTheDialog) {
    alias("IZVOR", {"ZAMO"});
    create("[ZEP]\r\nCURR_SAVE_DIR=zep\\\r\nCURR_DIR_LOG=zep\\\r\n");
    ASSERT_TRUE(fs.makeDirectory("zep"));
    // The connection dialog's model is driven directly, field by field, in place of a person
    // typing.
    ConnectionDialogModel dlg(*sh);
    dlg.FormActivate();
    // The alias list is filled on activation from the aliases made under the temporary databases
    // root.
    EXPECT_TRUE(dlg.databases.contains("IZVOR"));
    dlg.edUser = "ZAMO";
    dlg.edPassword = "ZAMO";
    dlg.cbDatabases = "IZVOR";
    dlg.cbShraniNastavitev = true;
    EXPECT_TRUE(dlg.btConnectClick());
    const std::string ini = fs.contents("MONITOR.INI");
    // The settings get the user and the upper-case server, and the password is written only as the
    // mask xxxxx, not in clear.
    EXPECT_NE(ini.find("CURR_USER=ZAMO\r\nCURR_SERVER=IZVOR\r\nCURR_PASSWORD=xxxxx\r\n"),
              std::string::npos)
        << ini;
    // "*" leaves the store as it was: no password is written.
    EXPECT_EQ(ini.find("BAZA_"), std::string::npos) << ini;
}

TEST_F(ShellDbTest, LargeRbSwitch) {
    alias("IZVOR", {"ZAMO"});
    create();
    // Not connected: the switch fails and the mark stays.
    sh->LargeRBClick();
    EXPECT_EQ(person.texts().last(), "ERROR ON PUTING LARGE RB ONLINE");
    EXPECT_FALSE(st->pages.window.mmLargeRB.get());

    // A connection is opened by setting the session's logon fields directly, without a script or a
    // dialog.
    st->osOracle.setLogonDatabase("IZVOR");
    st->osOracle.setLogonUsername("ZAMO");
    st->osOracle.setLogonPassword("ZAMO");
    st->osOracle.setConnected(true);
    sh->LargeRBClick();
    EXPECT_EQ(person.texts().last(), "LARGE RB is ONLINE");
    EXPECT_TRUE(st->pages.window.mmLargeRB.get());
    // A second click toggles the switch back off and shows the matching message.
    sh->LargeRBClick();
    EXPECT_EQ(person.texts().last(), "LARGE RB is OFFLINE");
    EXPECT_FALSE(st->pages.window.mmLargeRB.get());
}

TEST_F(ShellDbTest, LargeRbLinesOfAScript) {
    alias("IZVOR", {"ZAMO"});
    // On for the script, off after its last line.
    start("CONNECT zamo zamo izvor\r\nLARGERB\r\n", {"@s.txt"});
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    EXPECT_FALSE(st->pages.window.mmLargeRB.get());
    EXPECT_TRUE(person.texts().filter("LARGE RB").isEmpty());  // no boxes in a run with arguments

    // OFF after ON switches off at once; nothing more at the end.
    start("CONNECT zamo zamo izvor\r\nLARGERB on\r\nLARGERB OFF\r\n", {"@s.txt"});
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    EXPECT_FALSE(st->pages.window.mmLargeRB.get());
}

TEST_F(ShellDbTest, RunLogRowAndLastRefreshes) {
    alias("IZVOR", {"ZAMO"});
    // Five run-log rows go into OLVA_UTIL's schema, and the final argument is that user's
    // password. For SKS the newest row is marked D, and two older rows are marked N.
    sqlAs("IZVOR", "OLVA_UTIL",
          "insert into olva_zep (datumzep, user_zep, vrstazep, napakezep, izvajazep) values "
          "(to_date('04.03.2024 07:00','DD.MM.YYYY HH24:MI'), 'ZAMO', 'SKS', 'N', 3);\n"
          "insert into olva_zep (datumzep, user_zep, vrstazep, napakezep, izvajazep) values "
          "(to_date('05.03.2024 07:00','DD.MM.YYYY HH24:MI'), 'ZAMO', 'SKS', 'N', 2);\n"
          "insert into olva_zep (datumzep, user_zep, vrstazep, napakezep, izvajazep) values "
          "(to_date('06.03.2024 07:00','DD.MM.YYYY HH24:MI'), 'ZAMO', 'SKS', 'D', 2);\n"
          "insert into olva_zep (datumzep, user_zep, vrstazep, napakezep, izvajazep) values "
          "(to_date('05.03.2024 07:05','DD.MM.YYYY HH24:MI'), 'ZAMO', 'OBR', 'D', 4);\n"
          "insert into olva_zep (datumzep, user_zep, vrstazep, napakezep, izvajazep) values "
          "(to_date('04.03.2024 07:02','DD.MM.YYYY HH24:MI'), 'ZAMO', 'ZAMO.KR031ORG', 'N', 1);\n",
          "OLVA_UTIL");
    // The REPLIKACIJA line switches the run to replication, which replaces the run's directories
    // with the CURR_REPL_ ones from the settings.
    start("CONNECT zamo zamo izvor\r\nREPLIKACIJA\r\n", {"@s.txt"},
          "[ZEP]\r\nCURR_REPL_SAVE_DIR=repl\\\r\nCURR_REPL_DIR_LOG=repl\\log\\\r\n");
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    EXPECT_TRUE(st->p_replikacija);
    EXPECT_EQ(st->currSaveDir, "repl\\");
    EXPECT_EQ(st->currDirLog, "repl\\log\\");
    // Only rows marked N count. The newest SKS row, marked D, is skipped, and the newer of the two
    // N rows wins.
    EXPECT_EQ(st->najdizadnjiRefresh("SKS"), "05.03.2024 07:00");
    EXPECT_EQ(st->najdizadnjiRefresh("ZAMO.KR031ORG"), "04.03.2024 07:02");
    // The lookup compares names exactly. A lower-case name misses and gets the default text.
    EXPECT_EQ(st->najdizadnjiRefresh("zamo.kr031org"), "1.1.1900");
    EXPECT_EQ(st->najdizadnjiRefresh("OBR"), "1.1.1900");  // only a failed refresh

    // A run-log row: the server's time to the minute, the user, kind, marker, seconds.
    clock.set(2024, 3, 1, 12, 0, 0);
    // The run timer starts at a whole minute.
    st->uraStart();
    clock.set(2024, 3, 1, 12, 0, 42);
    // Forty-two seconds pass before the row is written, so izvajazep becomes 42. The datumzep
    // seconds read 00 because the time is stored only to the minute.
    st->shranivOLVAZEP("PARAMETRI", "D");
    EXPECT_EQ(
        queryAs("IZVOR", "OLVA_UTIL",
                "select user_zep||'/'||napakezep||'/'||izvajazep||'/'||to_char(datumzep,'SS') "
                "from olva_zep where vrstazep='PARAMETRI'"),
        "ZAMO/D/42/00");
}

TEST_F(ShellDbTest, MultiInstallationRunLandsInEachInstallationsSchema) {
    // ZAMO is the logon user. The two _A and the two _B users are the ZAMO and ZEZEZE users of two
    // installations.
    alias("MULTI", {"ZAMO", "ZAMO_A", "ZEZEZE_A", "ZAMO_B", "ZEZEZE_B"});
    for (const char* u : {"ZAMO_A", "ZEZEZE_A", "ZAMO_B", "ZEZEZE_B"})
        sqlAs("MULTI", u, "create table m (a varchar2(20));");
    // The register rows are inserted with userindex 2 first, so the order checked below must come
    // from sorting, not from insertion.
    sqlAs("MULTI", "OLVA_UTIL",
          "insert into olva_instalations (username, instance, user_zamo, pass_zamo, user_faktur, "
          "pass_faktur, userindex) values ('ZAMO', 'MULTI', 'ZAMO_B', 'ZAMO_B', 'ZEZEZE_B', "
          "'ZEZEZE_B', 2);\n"
          "insert into olva_instalations (username, instance, user_zamo, pass_zamo, user_faktur, "
          "pass_faktur, userindex) values ('ZAMO', 'MULTI', 'ZAMO_A', 'ZAMO_A', 'ZEZEZE_A', "
          "'ZEZEZE_A', 1);\n");
    // The marker file lists MULTI as TRUE, so connecting to multi turns on the loop over
    // installations.
    fs.setContents("vecInstalacij", "IZVOR=FALSE\r\nMULTI=TRUE\r\n");
    // Each CONNECT is mapped to its counterpart in every installation. The zamo line lands in each
    // ZAMO_ schema, and the zezeze line lands in each ZEZEZE_ schema.
    const bool closed = start(
        "CONNECT zamo zamo multi\r\n"
        "SQL \"insert into m values ('zamo line')\"\r\n"
        "CONNECT zezeze x multi\r\n"
        "SQL \"insert into m values ('zezeze line')\"\r\n",
        {"@s.txt"});
    EXPECT_TRUE(closed);
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    EXPECT_TRUE(st->currMoreInstall);
    EXPECT_EQ(st->p_iMUStevecVseh, 2);
    EXPECT_EQ(st->bUserZamo[0].first, "ZAMO_A");  // in the order of userIndex
    for (const char* u : {"ZAMO_A", "ZAMO_B"})
        EXPECT_EQ(queryAs("MULTI", u, "select count(*)||':'||max(a) from m"), "1:zamo line") << u;
    for (const char* u : {"ZEZEZE_A", "ZEZEZE_B"})
        EXPECT_EQ(queryAs("MULTI", u, "select count(*)||':'||max(a) from m"), "1:zezeze line") << u;
    // After the loop the caption shows the last installation's user, followed by the MULTIUSER
    // mark.
    EXPECT_TRUE(st->pages.window.caption.get().endsWith("ZEZEZE_B@MULTI  (MULTIUSER) "))
        << st->pages.window.caption.get().toStdString();
    // While the loop is on, the log file is named after the current installation's ZAMO user. Here
    // that is the last one.
    EXPECT_EQ(st->logFileName(), st->currDirLog + "ZEP_ZAMO_B.LOG");
    // The remembered login is back after the loop.
    EXPECT_EQ(st->currUser, "ZAMO");
}

TEST_F(ShellDbTest, MultiInstallationWithAnEmptyRegisterRunsNothing) {
    alias("MULTI", {"ZAMO"});
    sqlAs("MULTI", "ZAMO", "create table m (a varchar2(20));");
    // MULTI is marked TRUE, but olva_instalations has no row for it.
    fs.setContents("vecInstalacij", "MULTI=TRUE\r\n");
    EXPECT_TRUE(
        start("CONNECT zamo zamo multi\r\nSQL \"insert into m values ('x')\"\r\n", {"@s.txt"}));
    // With no installations the SQL line runs nowhere, not even in the logon user's own schema, so
    // m stays empty.
    EXPECT_EQ(st->p_iMUStevecVseh, 0);
    EXPECT_EQ(queryAs("MULTI", "ZAMO", "select count(*) from m"), "0");
}

TEST_F(ShellDbTest, ScriptDatabasePlaceholders) {
    alias("IZVOR", {"ZAMO"});
    alias("CILJ", {"ZAMO"});
    sqlAs("IZVOR", "ZAMO", "create table t (a number);");
    sqlAs("CILJ", "ZAMO", "create table t (a number);");
    // The second and third command-line arguments stand in for XXXXXS and XXXXXC, so each CONNECT
    // goes to a different alias and each insert lands in that alias's table.
    start(
        "CONNECT zamo zamo XXXXXS\r\nSQL \"insert into t values (1)\"\r\n"
        "CONNECT zamo zamo XXXXXC\r\nSQL \"insert into t values (2)\"\r\n",
        {"@s.txt", "IZVOR", "CILJ"});
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join("|").toStdString();
    EXPECT_EQ(queryAs("IZVOR", "ZAMO", "select max(a) from t"), "1");
    EXPECT_EQ(queryAs("CILJ", "ZAMO", "select max(a) from t"), "2");
}

}  // namespace
}  // namespace zep::test
