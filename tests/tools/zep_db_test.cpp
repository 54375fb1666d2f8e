// zep-db end to end: the built tool is run as a person runs it, on a temporary databases
// root (ZEP_BAZE), and its output and exit status are read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

// Failures show texts, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Prints one element per line, so a failed comparison of two outputs shows them line by line.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "{\n";
    for (const QString& s : l) *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}

namespace {

// Unlike zep::test::ToolRun, standard output is kept as a list of lines, so tests compare it
// directly with a QStringList.
struct ToolRun {
    // -1 when the tool crashed rather than exiting normally.
    int status = -1;
    QStringList out;  // standard output, line by line
    QString err;
};

class ZepDb : public ::testing::Test {
protected:
    // Stops the test at once when the temporary root could not be made, since ZEP_BAZE would then
    // point nowhere.
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // Starts the built zep-db with ZEP_BAZE set to this test's root, feeds input on standard input
    // and waits up to five minutes (300000 ms).
    ToolRun zepDb(const QStringList& args, const QByteArray& input = QByteArray()) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZEP_BAZE", root_.path());
        p.setProcessEnvironment(env);
        p.start(QString(ZEP_BIN_DIR) + "/zep-db", args);
        EXPECT_TRUE(p.waitForStarted()) << "zep-db did not start";
        p.write(input);
        // Closing the channel gives the tool end of input; without it runSql's read loop would
        // wait and the run would never end.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(300000)) << "zep-db did not finish";
        ToolRun r;
        // A crash yields -1 instead of an exit code that would mean nothing.
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        QString out = QString::fromUtf8(p.readAllStandardOutput());
        // Dropping one trailing newline keeps the split from adding an empty last line; an output
        // with no text becomes an empty list, not a list with one empty string.
        if (out.endsWith('\n')) out.chop(1);
        r.out = out.isEmpty() ? QStringList() : out.split('\n');
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // A fresh alias TEST with the user ZAMO (password "Geslo1") and one table.
    void makeAlias() {
        // An ASSERT in a helper ends only the helper; the calling test goes on, and its own checks
        // then fail.
        ASSERT_EQ(zepDb({"create", "TEST"}).status, 0);
        ASSERT_EQ(zepDb({"user", "TEST", "ZAMO", "Geslo1"}).status, 0);
        // The table every later test writes to; its creation must print exactly one OK.
        const ToolRun r = zepDb({"sql", "TEST", "ZAMO", "Geslo1"},
                            "create table KR031ORG (\n"
                            "    SIFRA031 NUMBER(10) not null,\n"
                            "    CODE_031 VARCHAR2(10) not null,\n"
                            "    DESC_031 VARCHAR2(60),\n"
                            "    DATOD031 DATE,\n"
                            "    ODSTO031 NUMBER(5,2),\n"
                            "    USER_IPL VARCHAR2(30),\n"
                            "    constraint PK_KR031ORG primary key (SIFRA031)\n"
                            ");\n");
        ASSERT_EQ(r.status, 0) << r.out.join('\n').toStdString();
        ASSERT_EQ(r.out, QStringList{"OK"});
    }

    // Removed with its contents when the fixture goes, so aliases made by one test never reach
    // another.
    QTemporaryDir root_;
};

// The comment and blank lines are skipped. The lower-case :s still sets S, since the second row
// reads 2. The comma in 72,4 is read as 72.4. :DAT:null prints an empty field. :D= binds an empty
// string that the database stores as null, hence the count of 1.
TEST_F(ZepDb, RunsStatementsWithEveryBindLineForm) {
    makeAlias();
    const ToolRun r = zepDb({"sql", "TEST", "ZAMO", "Geslo1"},
                        "-- departments\n"
                        ":S:int=1\n"
                        ":K=INT\n"
                        ":D=Interna klinika\n"
                        ":DAT:date=01.01.1995 08:30:00\n"
                        ":O:float=87.5\n"
                        "insert into KR031ORG (SIFRA031, CODE_031, DESC_031, DATOD031, ODSTO031)\n"
                        "    values (:S, :K, :D, :DAT, :O);\n"
                        "\n"
                        ":s:int=2\n"
                        ":K=PED\n"
                        ":D=Pediatrična klinika\n"
                        ":DAT:null\n"
                        ":O:float=72,4\n"
                        "insert into KR031ORG (SIFRA031, CODE_031, DESC_031, DATOD031, ODSTO031)\n"
                        "    values (:S, :K, :D, :DAT, :O);\n"
                        ":S:int=3\n"
                        ":K=LAB\n"
                        ":D=\n"
                        "insert into KR031ORG (SIFRA031, CODE_031, DESC_031) values (:S, :K, :D);\n"
                        "select sifra031, code_031, desc_031, datod031, odsto031\n"
                        "  from KR031ORG\n"
                        " order by sifra031;\n"
                        "select count(*) n from KR031ORG where desc_031 is null;\n");
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();
    // Three OKs for the inserts, then for each query a header, tab-separated rows with empty
    // fields for nulls, and a row count.
    EXPECT_EQ(r.out, (QStringList{"OK", "OK", "OK",
                                  "SIFRA031\tCODE_031\tDESC_031\tDATOD031\tODSTO031",
                                  "1\tINT\tInterna klinika\t01.01.1995 08:30:00\t87.5",
                                  "2\tPED\tPediatrična klinika\t\t72.4",
                                  "3\tLAB\t\t\t",
                                  "(3 rows)",
                                  "N", "1", "(1 rows)"}));
}

// Each statement or bind line gives one output line: a duplicate key, a missing table, a null in a
// not-null column and a bad integer each fail in turn. The statements after them still run.
TEST_F(ZepDb, FailingStatementIsReportedAndTheRunGoesOn) {
    makeAlias();
    const ToolRun r = zepDb({"sql", "TEST", "ZAMO", "Geslo1"},
                        "insert into KR031ORG (SIFRA031, CODE_031) values (1, 'INT');\n"
                        "insert into KR031ORG (SIFRA031, CODE_031) values (1, 'KIR');\n"
                        "insert into NI_TAKE_TABELE values (1);\n"
                        "insert into KR031ORG (SIFRA031, CODE_031) values (2, NULL);\n"
                        ":X:int=ena\n"
                        ":K=INT\n"
                        "select code_031 from KR031ORG where code_031=:K;\n"
                        "select code_031 from KR031ORG where code_031=:K;\n"
                        "insert into KR031ORG (SIFRA031, CODE_031) values (3, 'LAB');\n");
    // The exit status is 1 even though most statements ran.
    EXPECT_EQ(r.status, 1) << "a run with failed statements must not end as a success";
    ASSERT_EQ(r.out.size(), 10) << r.out.join('\n').toStdString();
    EXPECT_EQ(r.out[0], "OK");
    EXPECT_TRUE(r.out[1].startsWith("ORA-00001: ")) << r.out[1].toStdString();
    EXPECT_TRUE(r.out[2].startsWith("ORA-00942: ")) << r.out[2].toStdString();
    EXPECT_TRUE(r.out[3].startsWith("ORA-01400: ")) << r.out[3].toStdString();
    EXPECT_TRUE(r.out[4].contains("ena")) << "a bad bind line names its value: " << r.out[4].toStdString();
    // The bind line binds the next statement only.
    EXPECT_EQ(r.out.mid(5, 3), (QStringList{"CODE_031", "INT", "(1 rows)"}));
    // The repeated select has no new :K line, so its variable is unbound.
    EXPECT_TRUE(r.out[8].startsWith("ORA-01008: ")) << r.out[8].toStdString();
    EXPECT_EQ(r.out[9], "OK");
    // What succeeded was committed at the end of input.
    const ToolRun after = zepDb({"sql", "TEST", "ZAMO", "Geslo1"},
                            "select sifra031 from KR031ORG order by sifra031;\n");
    // Rows 1 and 3 were kept; the duplicate 1 and the row with a null code never went in.
    EXPECT_EQ(after.out, (QStringList{"SIFRA031", "1", "3", "(2 rows)"}));
}

// The trigger fills USER_IPL with the logged-on user. The rollback removes only the uncommitted
// KIR row. A block that assigns a variable prints it, and one that assigns none prints OK.
TEST_F(ZepDb, CommitRollbackBlocksAndTriggers) {
    makeAlias();
    const ToolRun r = zepDb({"sql", "TEST", "ZAMO", "Geslo1"},
                        "create or replace trigger BTKR031ORG\n"
                        "before insert or update on KR031ORG\n"
                        "for each row\n"
                        "begin\n"
                        "    :new.USER_IPL := user;\n"
                        "end;\n"
                        "/\n"
                        "insert into KR031ORG (SIFRA031, CODE_031) values (1, 'INT');\n"
                        "commit;\n"
                        "insert into KR031ORG (SIFRA031, CODE_031) values (2, 'KIR');\n"
                        "rollback;\n"
                        "select code_031, user_ipl from KR031ORG;\n"
                        "begin :naslednji:=zamo.getSequence('KR031ORG'); end;\n"
                        "/\n"
                        "begin\n"
                        "  zamo.pckLogParam.initParam('QOL');\n"
                        "end;\n"
                        "/\n");
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();
    ASSERT_EQ(r.out.size(), 10) << r.out.join('\n').toStdString();
    EXPECT_EQ(r.out.mid(0, 8), (QStringList{"OK", "OK", "OK", "OK", "OK", "CODE_031\tUSER_IPL",
                                            "INT\tZAMO", "(1 rows)"}));
    // Only the sequence value's form is pinned, not its exact number.
    const QRegularExpression next("^:naslednji=([0-9]+)$");
    const auto m = next.match(r.out[8]);
    ASSERT_TRUE(m.hasMatch()) << r.out[8].toStdString();
    EXPECT_GE(m.captured(1).toLongLong(), 2) << "a number the table already holds";
    EXPECT_EQ(r.out[9], "OK");
}

// The file starts with a UTF-8 byte order mark and has CRLF line ends. A statement ends with
// spaces after its semicolon, and the last has neither a semicolon nor a newline.
TEST_F(ZepDb, ReadsAFileWithByteOrderMarkAndCrLf) {
    makeAlias();
    QFile f(root_.filePath("skripta.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF:D=Očesna klinika\r\n"
            "insert into KR031ORG (SIFRA031, CODE_031, DESC_031) values (9, 'OKU', :D);\r\n"
            "select desc_031 from KR031ORG\r\n"
            "where sifra031 = 9;   \r\n"
            "select code_031 from KR031ORG");
    f.close();
    // The file path is given as the fifth argument, so nothing is read from standard input.
    const ToolRun r = zepDb({"sql", "TEST", "ZAMO", "Geslo1", f.fileName()});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();
    // An unterminated last statement runs as it stands.
    EXPECT_EQ(r.out, (QStringList{"OK", "DESC_031", "Očesna klinika", "(1 rows)", "CODE_031", "OKU",
                                  "(1 rows)"}));
}

// A refused logon prints its message on standard output; the select never runs, so that message is
// the only line.
TEST_F(ZepDb, WrongPasswordIsRefused) {
    makeAlias();
    const ToolRun r = zepDb({"sql", "TEST", "ZAMO", "napacno"}, "select 1 from dual;\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList{"ORA-01017: invalid username/password; logon denied"});
}

// Each wrong command line exits 2, and a well-formed user command on a missing alias exits 1.
// Every case writes something to standard error.
TEST_F(ZepDb, CommandLineErrors) {
    struct Case {
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {{}, 2},
        {{"create"}, 2},
        {{"create", "../ven"}, 2},
        {{"user", "TEST", "ZAMO"}, 2},
        {{"sql", "TEST", "ZAMO"}, 2},
        {{"demo", "IZVOR"}, 2},
        {{"kaj"}, 2},
        {{"user", "NI_TAKE", "ZAMO", "X"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = zepDb(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // "../ven" must be refused by name before any folder is made.
    EXPECT_FALSE(QDir(root_.path() + "/../ven").exists());
    // Help goes to standard output with status 0, unlike a usage error.
    const ToolRun help = zepDb({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.join('\n').contains("Exit status"));
}

// The demo is installed, installed again (it recreates both aliases), and each user logs on
// with the documented password and sees the demo's rows.
TEST_F(ZepDb, DemoInstallsBothAliasesAndCanRunAgain) {
    const ToolRun first = zepDb({"demo"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // A change that a second installation must undo.
    ASSERT_EQ(zepDb({"sql", "IZVOR", "ZAMO", "ZAMO"}, "delete from kr031org;\n").status, 0);
    const ToolRun second = zepDb({"demo"});
    ASSERT_EQ(second.status, 0) << second.err.toStdString();
    // After reinstalling, only the two demo aliases exist under the root.
    EXPECT_EQ(QDir(root_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"CILJ", "IZVOR"}));

    const ToolRun izvor = zepDb({"sql", "IZVOR", "ZAMO", "ZAMO"},
                            "select count(*) n from kr031org;\n"
                            "select desc_031 from kr031org where code_031='PED';\n");
    // All 10 rows are back after the delete, so the second install rebuilt IZVOR.
    EXPECT_EQ(izvor.out, (QStringList{"N", "10", "(1 rows)", "DESC_031", "Pediatrična klinika",
                                      "(1 rows)"}));
    const ToolRun cilj = zepDb({"sql", "CILJ", "ZAMO", "ZAMO"},
                           "select desc_031 from kr031org where code_031='PED';\n");
    // CILJ's row spells the description with a plain c, so the two aliases hold different data.
    EXPECT_EQ(cilj.out, (QStringList{"DESC_031", "Pediatricna klinika", "(1 rows)"}));
    // Each demo user logs on with its name as its password, as the usage text states.
    const ToolRun zezeze = zepDb({"sql", "CILJ", "ZEZEZE", "ZEZEZE"},
                             "select code_012 from kc012cen order by code_012;\n");
    EXPECT_EQ(zezeze.out, (QStringList{"CODE_012", "C001", "C002", "C009", "(3 rows)"}));
    const ToolRun util = zepDb({"sql", "CILJ", "OLVA_UTIL", "OLVA_UTIL"},
                           "select count(*) n from olva_zep;\n");
    EXPECT_EQ(util.out, (QStringList{"N", "5", "(1 rows)"}));
}

}  // namespace
