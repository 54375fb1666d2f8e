// olva_zep run as a program: "olva_zep @script" against installations made with zep-db,
// with ZEP_BAZE and ZEP_INI pointing into a temporary folder. Each test checks the
// database, the files and the exit status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/kript.h"
#include "app/run_state.h"
#include "db/oracle.h"
#include "dbf/file_system.h"

namespace {

// Folder of the built programs, fixed when the tests are compiled; run() starts every child
// program from here.
const QString kBin = QStringLiteral(ZEP_BIN_DIR);

// Gives each test its own temporary folder with baze, zep, log and repl/log folders, and an
// environment for the child programs that points ZEP_BAZE and ZEP_INI into that folder.
class OlvaZepE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path() + u'/';
        QDir().mkpath(dir + "baze");
        QDir().mkpath(dir + "zep");
        QDir().mkpath(dir + "log");
        QDir().mkpath(dir + "repl/log");
        // Child programs get the system environment with the test paths put in. The offscreen Qt
        // platform and the removed display variables let them run where there is no display.
        env = QProcessEnvironment::systemEnvironment();
        env.insert("ZEP_BAZE", dir + "baze");
        env.insert("ZEP_INI", dir + "MONITOR.INI");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        // The in-process checks read the same databases root.
        qputenv("ZEP_BAZE", (dir + "baze").toUtf8());
        // Every folder path ends in "/" and every line ends in CRLF. The replication test checks
        // that run logs land in log/ and replication logs in repl/log/.
        writeFile("MONITOR.INI", "[ZEP]\r\nCURR_SAVE_DIR=" + dir + "zep/\r\nCURR_DIR_LOG=" + dir +
                                     "log/\r\nCURR_REPL_SAVE_DIR=" + dir +
                                     "repl/\r\nCURR_REPL_DIR_LOG=" + dir + "repl/log/\r\n");
    }
    // Clears the variable so a later test in the same process does not see this test's folder.
    void TearDown() override { qunsetenv("ZEP_BAZE"); }

    // ASSERT inside a void helper ends only this helper; the calling test goes on with its next
    // line.
    void writeFile(const QString& name, const QString& text) {
        QFile f(dir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // Gives an empty array both for a missing file and for an empty one, so callers cannot tell
    // the two apart.
    QByteArray readFile(const QString& name) {
        QFile f(dir + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // status holds the exit code, or -1 when the program did not start, -2 when it timed out and
    // -3 when it did not exit normally.
    struct Result {
        int status = -1;
        QString out, err;
    };
    // The working folder is the test folder, so relative arguments such as "@s.txt" and the
    // vecInstalacij file are found there.
    Result run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir);
        p.start(kBin + u'/' + program, args);
        if (!p.waitForStarted(10000)) return {};
        // Closing the write channel sends end of input, so a child that reads standard input until
        // the end does not wait forever.
        if (!input.isEmpty()) p.write(input);
        p.closeWriteChannel();
        // Two minutes at most; a killed process is waited for again so it is reaped before
        // returning.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return {-2, {}, "timed out"};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // A nonzero exit records a failure that shows the arguments and both output streams. As with
    // writeFile, the calling test keeps going.
    void zepDb(const QStringList& args, const QByteArray& input = {}) {
        const Result r = run("zep-db", args, input);
        ASSERT_EQ(r.status, 0) << args.join(' ').toStdString() << "\n"
                               << r.out.toStdString() << r.err.toStdString();
    }
    // The script name comes first and the extra arguments follow it, e.g. {"IZVOR", "CILJ"} gives
    // "@s.txt IZVOR CILJ".
    Result script(const QString& text, QStringList args = {}) {
        writeFile("s.txt", text);
        args.prepend("@s.txt");
        return run("olva_zep", args);
    }
    QString query(const QString& db, const QString& user, const QString& password,
                  const QString& sql) {
        TOracleSession s;
        s.setLogonDatabase(db);
        s.setLogonUsername(user);
        s.setLogonPassword(password);
        s.setConnected(true);
        TOracleDataSet q(&s);
        q.sql() << sql;
        q.setActive(true);
        return q.Eof() ? QStringLiteral("<none>") : q.Field(0).AsString();
    }

    QTemporaryDir tmp;
    QString dir;
    QProcessEnvironment env;
};

// The users are created with upper-case passwords. The store is given "skrito" and saves it
// upper-cased, so SKRITO must be what comes back.
TEST_F(OlvaZepE2E, ConnectWithEveryKindOfPasswordAndSqlLines) {
    zepDb({"demo"});
    zepDb({"user", "IZVOR", "VGRAJEN", TKript::vgrajenoGeslo("2")});
    zepDb({"user", "IZVOR", "ZEZEZE", "SKRITO"});
    // The stored password of ZEZEZE on IZVOR, scrambled in MONITOR.INI.
    ASSERT_TRUE(TKript(zep::realFileSystem(), (dir + "MONITOR.INI").toStdString())
                    .shraniGeslo("IZVOR", "ZEZEZE", {}, "skrito"));
    const Result r = script(
        "CONNECT zezeze x izvor\r\n"
        "# stored, built-in and given passwords\r\n"
        "SQL \"create table e2e_z (a number)\"\r\n"
        "CONNECT vgrajen 2 izvor\r\n"
        "SQL \"create table e2e_v (a number)\"\r\n"
        "CONNECT zamo zamo izvor\r\n"
        "SQL \"create table e2e_t (a number)\"\r\n"
        "SQL \"insert into e2e_t values (1)\"\r\n"
        "SQL \"insert into e2e_nothere values (1)\"\r\n"
        "SQL \"insert into e2e_t values (2)\"\r\n"
        "LARGERB\r\n");
    // One failed SQL line gives exitLineFailed for the whole run, but the run does not stop there.
    EXPECT_EQ(r.status, zep::exitLineFailed) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("NAPAKA pri izvajanju: insert into e2e_nothere values (1)"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("LARGE RB")) << r.err.toStdString();
    EXPECT_EQ(query("IZVOR", "ZEZEZE", "SKRITO", "select count(*) from e2e_z"), "0");
    EXPECT_EQ(query("IZVOR", "VGRAJEN", TKript::vgrajenoGeslo("2"), "select count(*) from e2e_v"),
              "0");
    // Two rows show that the insert after the failing one still ran.
    EXPECT_EQ(query("IZVOR", "ZAMO", "ZAMO", "select count(*) from e2e_t"), "2");
}

// The script names the databases XXXXXS and XXXXXD, and IZVOR and CILJ are passed as extra
// arguments. The test expects e2e_ok to exist in both databases afterwards.
TEST_F(OlvaZepE2E, CompletedRunEndsWithZero) {
    zepDb({"demo"});
    const Result r = script(
        "CONNECT zamo zamo XXXXXS\r\n"
        "SQL \"create table e2e_ok (a number)\"\r\n"
        "LARGERB\r\n"
        "LARGERB OFF\r\n"
        "REPLIKACIJA\r\n"
        "CONNECT zamo zamo XXXXXD\r\n"
        "SQL \"create table e2e_ok (a number)\"\r\n",
        {"IZVOR", "CILJ"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(query("IZVOR", "ZAMO", "ZAMO", "select count(*) from e2e_ok"), "0");
    EXPECT_EQ(query("CILJ", "ZAMO", "ZAMO", "select count(*) from e2e_ok"), "0");
}

// A CONNECT with a wrong password ends the run with exitConnectFailed and prints the access error.
TEST_F(OlvaZepE2E, FailedConnectionEndsTheRun) {
    zepDb({"demo"});
    Result r = script("CONNECT zamo wrong izvor\r\nSQL \"create table e2e_x (a number)\"\r\n");
    EXPECT_EQ(r.status, zep::exitConnectFailed) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("NEDOVOLJEN DOSTOP")) << r.err.toStdString();

    // A later CONNECT that fails stops the lines after it.
    r = script(
        "CONNECT zamo zamo izvor\r\nCONNECT zamo wrong izvor\r\n"
        "SQL \"create table e2e_x (a number)\"\r\n");
    EXPECT_EQ(r.status, zep::exitConnectFailed) << r.err.toStdString();
    // A count of 0 in all_tables shows that the SQL line after the failed second CONNECT never
    // ran.
    EXPECT_EQ(
        query("IZVOR", "ZAMO", "ZAMO", "select count(*) from all_tables where table_name='E2E_X'"),
        "0");

    // A script whose first line is not CONNECT makes no logon at start, and no one is
    // there to log on by hand.
    r = script("# first a comment\r\nCONNECT zamo zamo izvor\r\n");
    EXPECT_EQ(r.status, zep::exitConnectFailed) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("prva vrstica skripte ni CONNECT")) << r.err.toStdString();

    // A single command never logs on by itself either.
    r = run("olva_zep", {"SQL", "\"create table e2e_y (a number)\""});
    // A command given on the command line instead of in a script also ends with exitConnectFailed.
    EXPECT_EQ(r.status, zep::exitConnectFailed) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("se ne prijavi sam")) << r.err.toStdString();
}

TEST_F(OlvaZepE2E, ReplicationTakesTheRowsChangedSinceTheLastRefresh) {
    zepDb({"demo"});
    // Every department of the source changed before the last successful refresh that
    // the target's run log records (04.03.2024 07:02), but one changed after it.
    zepDb({"sql", "IZVOR", "ZAMO", "ZAMO"},
          "alter trigger BTKR031ORG disable;\n"
          "update kr031org set datumipl = to_date('01.01.2024','DD.MM.YYYY');\n"
          "update kr031org set datumipl = to_date('10.03.2024 10:00','DD.MM.YYYY HH24:MI'), "
          "desc_031 = 'Interna klinika - nova' where code_031 = 'INT';\n"
          "alter trigger BTKR031ORG enable;\n");
    // The replication folder gets the table description file and an empty table file with the
    // listed character fields. PREPARE writes the changed rows into that table file.
    QFile::copy(QStringLiteral(ZEP_SOURCE_DIR) + "/scripts/demo/KR031ORG.str",
                dir + "repl/KR031ORG.str");
    const Result made =
        run("zep-dbf", {"create", dir + "repl/KR031ORG", "POPRAVI=C1", "SIFRA031=C10",
                        "CODE_031=C10", "DESC_031=C60", "KRAJ_031=C40", "DATOD031=C19",
                        "LEZIS031=C5", "ODSTO031=C7", "STAT_031=C1"});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    // Row count in the target's run log before the run, so the one new row can be checked
    // afterwards.
    const QString before = query("CILJ", "OLVA_UTIL", "OLVA_UTIL",
                                 "select count(*) from olva_zep where vrstazep='ZAMO.KR031ORG'");

    const Result r = script(
        "CONNECT zamo zamo cilj\r\n"
        "REPLIKACIJA\r\n"
        "CONNECT zamo zamo izvor\r\n"
        "PREPARE KR031ORG\r\n"
        "CONNECT zamo zamo cilj\r\n"
        "REFRESH KR031ORG\r\n");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();

    // The table file in the replication directory holds the one changed row.
    const QByteArray dbf = readFile("repl/KR031ORG.DBF");
    ASSERT_GE(dbf.size(), 8);
    // The table file header keeps its record count from byte 4 on, least significant byte first.
    // Bytes 01 00 read as 1. Only the low 16 bits are read here.
    const int count = static_cast<unsigned char>(dbf[4]) | static_cast<unsigned char>(dbf[5]) << 8;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(query("CILJ", "ZAMO", "ZAMO", "select desc_031 from kr031org where code_031='INT'"),
              "Interna klinika - nova");
    // The log went to the replication log directory; the run log has one row more.
    const QByteArray log = readFile("repl/log/OLVA_SYS.LOG");
    // The REFRESH line names the user and the schema-qualified table, then the insert counts, and
    // ends in CRLF.
    EXPECT_TRUE(log.contains("  REFRESH: ZAMO  ZAMO.KR031ORG  INS:")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n"));
    // Nothing was written to the ordinary run log folder during the replication run.
    EXPECT_TRUE(readFile("log/OLVA_SYS.LOG").isEmpty());
    EXPECT_EQ(query("CILJ", "OLVA_UTIL", "OLVA_UTIL",
                    "select count(*) from olva_zep where vrstazep='ZAMO.KR031ORG'"),
              QString::number(before.toInt() + 1));
}

// A missing script file and an empty one both end with exitScriptFailed, each with its own
// message.
TEST_F(OlvaZepE2E, UnreadableOrEmptyScript) {
    Result r = run("olva_zep", {"@missing.txt"});
    EXPECT_EQ(r.status, zep::exitScriptFailed) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Ne morem prebrati skripte missing.txt")) << r.err.toStdString();
    r = script("");
    EXPECT_EQ(r.status, zep::exitScriptFailed) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("je prazna")) << r.err.toStdString();
}

// Two rows in olva_instalations give user ZAMO on MULTI two schema pairs, with userindex 1 and 2.
// Each schema has its own table m.
TEST_F(OlvaZepE2E, MultiInstallationRun) {
    zepDb({"create", "MULTI"});
    for (const char* u : {"ZAMO", "ZAMO_A", "ZEZEZE_A", "ZAMO_B", "ZEZEZE_B"})
        zepDb({"user", "MULTI", u, u});
    for (const char* u : {"ZAMO_A", "ZEZEZE_A", "ZAMO_B", "ZEZEZE_B"})
        zepDb({"sql", "MULTI", u, u}, "create table m (a varchar2(20));\n");
    zepDb({"sql", "MULTI", "OLVA_UTIL", "OLVA_UTIL"},
          "insert into olva_instalations (username, instance, user_zamo, pass_zamo, user_faktur, "
          "pass_faktur, userindex) values ('ZAMO', 'MULTI', 'ZAMO_A', 'ZAMO_A', 'ZEZEZE_A', "
          "'ZEZEZE_A', 1);\n"
          "insert into olva_instalations (username, instance, user_zamo, pass_zamo, user_faktur, "
          "pass_faktur, userindex) values ('ZAMO', 'MULTI', 'ZAMO_B', 'ZAMO_B', 'ZEZEZE_B', "
          "'ZEZEZE_B', 2);\n");
    // The vecInstalacij file sits in the working folder and marks MULTI as a database with several
    // installations.
    writeFile("vecInstalacij", "MULTI=TRUE\r\n");
    const Result r = script(
        "CONNECT zamo zamo multi\r\n"
        "SQL \"insert into m values ('zamo line')\"\r\n"
        "CONNECT zezeze x multi\r\n"
        "SQL \"insert into m values ('zezeze line')\"\r\n");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // "count:max" reads "1:zamo line" only when the table holds exactly one row with that text. So
    // each ZAMO line ran once in each of the two ZAMO schemas.
    for (const char* u : {"ZAMO_A", "ZAMO_B"})
        EXPECT_EQ(query("MULTI", u, u, "select count(*)||':'||max(a) from m"), "1:zamo line") << u;
    for (const char* u : {"ZEZEZE_A", "ZEZEZE_B"})
        EXPECT_EQ(query("MULTI", u, u, "select count(*)||':'||max(a) from m"), "1:zezeze line")
            << u;
}

}  // namespace
