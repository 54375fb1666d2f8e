// The embedded database's administration: the databases root, aliases, users, and the
// splitting and running of Oracle-dialect scripts.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "db_fixture.h"

namespace zep::test {
namespace {

// The test saves ZEP_BAZE and puts it back only if it was non-empty, so a run that started without
// it leaves it unset. While the variable is set it gives the root exactly; once it is unset, the
// root is "baze" under ZEP_BIN_DIR.
TEST(Admin, RootComesFromTheEnvironmentOrBesideTheExecutable) {
    const QByteArray saved = qgetenv("ZEP_BAZE");
    qputenv("ZEP_BAZE", "/tmp/neka/baze");
    EXPECT_EQ(zep::databasesRoot(), "/tmp/neka/baze");
    qunsetenv("ZEP_BAZE");
    EXPECT_EQ(zep::databasesRoot(), QStringLiteral(ZEP_BIN_DIR) + "/baze");
    if (!saved.isEmpty()) qputenv("ZEP_BAZE", saved);
}

TEST(Admin, AliasesAreTheSortedFoldersOfTheRoot) {
    QTemporaryDir root;
    // A root folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(zep::listAliases(root.path() + "/nije").isEmpty());
    for (const char* a : {"CILJ", "IZVOR", "ARHIV"}) zep::createAlias(root.path(), a);
    // Aliases come back sorted by name, not in the order they were made: CILJ, IZVOR, ARHIV lists
    // as ARHIV, CILJ, IZVOR.
    EXPECT_EQ(zep::listAliases(root.path()), (QStringList{"ARHIV", "CILJ", "IZVOR"}));
    // A new alias already holds OLVA_UTIL, and the alias is found here through its lower-case
    // spelling.
    EXPECT_EQ(zep::listUsers(root.path(), "cilj"), QStringList{"OLVA_UTIL"});
    // Creating an alias again keeps what it holds.
    zep::createUser(root.path(), "CILJ", "zamo", "Geslo");
    zep::createAlias(root.path(), "CILJ");
    // The user created as "zamo" is listed upper-cased as ZAMO, next to the user the alias started
    // with.
    EXPECT_EQ(zep::listUsers(root.path(), "CILJ"), (QStringList{"OLVA_UTIL", "ZAMO"}));
    // An alias that does not exist, or a user name that begins with a digit and holds a space,
    // throws EOracleError.
    EXPECT_THROW(zep::createUser(root.path(), "NIJE", "ZAMO", "ZAMO"), EOracleError);
    EXPECT_THROW(zep::createUser(root.path(), "CILJ", "1slabo ime", "ZAMO"), EOracleError);
    // A new password replaces the old one.
    zep::createUser(root.path(), "CILJ", "ZAMO", "drugo");
    // Logon upper-cases the password, so "Geslo" no longer matches, while "DRUGO" matches the
    // "drugo" set last.
    TOracleSession s(zep::makeEmbeddedDriver(root.path()));
    s.setLogonUsername("ZAMO");
    s.setLogonPassword("Geslo");
    s.setLogonDatabase("CILJ");
    EXPECT_THROW(s.setConnected(true), EOracleError);
    s.setLogonPassword("DRUGO");
    s.setConnected(true);
    EXPECT_TRUE(s.connected());
}

// Lines starting with "--" or "rem" and blank lines are dropped, and a ":name:type=value" line
// becomes a Directive item of its own. A plain statement ends at a semicolon outside quotes, so
// the one in 'x;y' stays, and the ending semicolon is dropped. A begin block or a trigger runs on
// until a line holding only "/", which keeps its inner semicolons.
TEST(Admin, ScriptsSplitIntoStatementsBlocksAndBindLines) {
    const QString script =
        "-- a comment\n"
        "create table T (A NUMBER,\n"
        "  B VARCHAR2(10));\n"
        "\n"
        "rem another comment\n"
        ":A:int=5\n"
        "insert into T values (:A, 'x;y');\n"
        "begin\n"
        "  :n := 1;\n"
        "end;\n"
        "/\n"
        "create or replace trigger BT before insert on T for each row\n"
        "begin :new.B := 'z'; end;\n"
        "/\n"
        "select * from T\n"
        "where A = 5;   \r\n"
        "commit;\n"
        "select 1 from dual";
    const std::vector<zep::ScriptItem> items = zep::splitScript(script);
    // There are eight items: the table, the directive, the insert, the block, the trigger, two
    // selects and the commit. The last select has no terminator and is still kept.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].text, "create table T (A NUMBER,\n  B VARCHAR2(10))");
    EXPECT_EQ(items[0].line, 2);
    EXPECT_EQ(items[1].kind, zep::ScriptItem::Directive);
    EXPECT_EQ(items[1].text, ":A:int=5");
    EXPECT_EQ(items[2].text, "insert into T values (:A, 'x;y')");
    EXPECT_EQ(items[3].text, "begin\n  :n := 1;\nend;");
    EXPECT_EQ(
        items[4].text,
        "create or replace trigger BT before insert on T for each row\nbegin :new.B := 'z'; end;");
    // The spaces and the carriage return that follow the semicolon are trimmed away.
    EXPECT_EQ(items[5].text, "select * from T\nwhere A = 5");
    EXPECT_EQ(items[6].text, "commit");
    EXPECT_EQ(items[7].text, "select 1 from dual");
    EXPECT_EQ(items[7].line, 18);
}

// The fixture adds nothing to DbTest; it gives these runs the shared session, root folder and rows
// helper.
class AdminScript : public DbTest {};

// The trigger is created between the two inserts, so only the second value is multiplied by ten: 1
// stays 1 and 2 becomes 20.
TEST_F(AdminScript, ScriptRunsStatementByStatementAndNamesTheFailingLine) {
    QFile f(root.filePath("skripta.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "create table T (A NUMBER primary key);\n"
        "insert into T values (1);\n"
        "create or replace trigger BT before insert on T for each row\n"
        "begin :new.A := :new.A * 10; end;\n"
        "/\n"
        "insert into T values (2);\n");
    f.close();
    zep::runScriptFile(*session, f.fileName());
    EXPECT_EQ(rows("select A from T order by A"), (QStringList{"1", "20"}));
    try {
        zep::runScript(*session, "insert into T values (3);\n\ninsert into NIJE values (1);\n",
                       "druga.sql");
        ADD_FAILURE() << "a script with a bad statement ran";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.message(), "druga.sql, line 3: ORA-00942: table or view does not exist");
        EXPECT_EQ(e.code(), 942);
    }
    // A failing script commits nothing of its own.
    EXPECT_EQ(rows("select A from T order by A"), (QStringList{"1", "20"}));
    // A script file that does not exist throws rather than running as an empty script.
    EXPECT_THROW(zep::runScriptFile(*session, root.filePath("nije.sql")), EOracleError);
}

}  // namespace
}  // namespace zep::test
