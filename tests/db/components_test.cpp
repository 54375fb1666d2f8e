// The components' calling orders and edge cases: logon, reading rows, changing rows with
// variables of every type, blocks with out variables, CLOB handles, deleting the current
// row, transactions, and preparing a statement once per text.
#include <sqlite3.h>

#include <QDateTime>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

#include "db/fault_driver.h"
#include "db/oracle_values.h"
#include "db_fixture.h"

namespace zep::test {
namespace {

// Each test starts from two committed rows. Row 1 fills every column and row 2 only the two
// not-null ones, so a rollback inside a test returns to exactly these rows.
class Components : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        exec(
            "create table KR031ORG (SIFRA031 NUMBER(10) primary key, CODE_031 VARCHAR2(10) not "
            "null,"
            " DESC_031 VARCHAR2(60), POSTA031 NUMBER(10,2), DATOD031 DATE, STAT_031 CHAR(1))");
        exec(
            "insert into KR031ORG values (1, 'INT', 'Interna klinika', 1000.5, "
            "to_date('05.01.2024 10:15:30','DD.MM.YYYY HH24:MI:SS'), '1')");
        exec("insert into KR031ORG (SIFRA031, CODE_031) values (2, 'KIR')");
        session->Commit();
    }
};

// A wrong password, an unknown user, an empty password and an unknown alias must each fail with
// this exact text. message() and what() must give the same text, and the session must stay
// disconnected.
TEST_F(Components, LogonChecksUserPasswordAndAlias) {
    struct Case {
        const char* user;
        const char* password;
        const char* alias;
        QString message;
    };
    const QString denied = "ORA-01017: invalid username/password; logon denied";
    const Case cases[] = {
        {"ZAMO", "WRONG", "TEST", denied},
        {"NOBODY", "NOBODY", "TEST", denied},
        {"ZAMO", "", "TEST", denied},
        {"ZAMO", "ZAMO", "NIJE",
         "ORA-12154: TNS:could not resolve the connect identifier specified"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh session, so a failed logon leaves nothing behind for the next
        // case.
        TOracleSession s(zep::makeEmbeddedDriver(root.path()));
        s.setLogonUsername(c.user);
        s.setLogonPassword(c.password);
        s.setLogonDatabase(c.alias);
        try {
            s.setConnected(true);
            ADD_FAILURE() << c.user << "/" << c.password << "@" << c.alias << " logged on";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
        EXPECT_FALSE(s.connected());
    }
    // Scripts upper-case passwords and users; aliases are matched without regard to case.
    auto s = std::make_unique<TOracleSession>(zep::makeEmbeddedDriver(root.path()));
    s->setLogonUsername("zamo");
    s->setLogonPassword("zamo");
    s->setLogonDatabase("test");
    // Connecting, disconnecting and connecting again on one session must work. The count read
    // afterwards shows that the reconnect reached the same database.
    s->setConnected(true);
    EXPECT_TRUE(s->connected());
    s->setConnected(false);
    EXPECT_FALSE(s->connected());
    s->setConnected(true);
    EXPECT_EQ(rows(*s, "select count(*) n from KR031ORG"), QStringList{"2"});
}

// A query that matches nothing is at Eof as soon as it opens. Closing a dataset that is already
// closed changes nothing.
TEST_F(Components, QueryWithoutRowsIsEofAtOnceAndClosingTwiceDoesNothing) {
    TOracleDataSet d(session.get());
    d.sql() << "select * from KR031ORG"
            << "where CODE_031 = :koda";
    d.DeclareVariable("koda", otString);
    d.SetVariable("koda", "NIJE");
    d.setActive(true);
    EXPECT_TRUE(d.Eof());
    d.setActive(false);
    d.setActive(false);
    EXPECT_FALSE(d.active());
    // The declaration survives closing and reopening, and variable names are matched without
    // regard to case, so "KODA" sets the variable declared as "koda". Field names are matched the
    // same way.
    d.SetVariable("KODA", "INT");
    d.setActive(true);
    ASSERT_FALSE(d.Eof());
    EXPECT_EQ(d.FieldByName("desc_031").AsString(), "Interna klinika");
    d.Next();
    EXPECT_TRUE(d.Eof());
}

TEST_F(Components, FieldsReadAsTextNumbersAndDates) {
    TOracleDataSet d(session.get());
    d.sql() << "select * from KR031ORG order by SIFRA031";
    d.setActive(true);
    EXPECT_EQ(d.FieldByName("SIFRA031").AsInteger(), 1);
    // Numbers print without trailing zeros, and dates print as DD.MM.YYYY HH24:MI:SS.
    EXPECT_EQ(d.FieldByName("posta031").AsString(), "1000.5");
    EXPECT_DOUBLE_EQ(d.FieldByName("POSTA031").AsFloat(), 1000.5);
    EXPECT_EQ(d.FieldByName("DATOD031").AsString(), "05.01.2024 10:15:30");
    EXPECT_EQ(d.FieldByName("DATOD031").AsDateTime(),
              QDateTime(QDate(2024, 1, 5), QTime(10, 15, 30)));
    // Row 2 holds NULL in all four optional columns.
    d.Next();
    // NULL reads as empty text and as 0.
    for (const char* col : {"DESC_031", "POSTA031", "DATOD031", "STAT_031"}) {
        EXPECT_TRUE(d.FieldByName(col).IsNull()) << col;
        EXPECT_EQ(d.FieldByName(col).AsString(), "") << col;
        EXPECT_EQ(d.FieldByName(col).AsInteger(), 0) << col;
    }
    // A NULL date gives an invalid QDateTime rather than some default date.
    EXPECT_FALSE(d.FieldByName("DATOD031").AsDateTime().isValid());
    try {
        d.FieldByName("NIJE");
        ADD_FAILURE() << "an unknown field was found";
    } catch (const EOracleError& e) {
        // Asking for a field the query lacks throws with code 904 instead of returning an empty
        // field.
        EXPECT_EQ(e.code(), 904);
    }
}

// FieldAsString and FieldAsUtf8 read the driver's storage directly; they must give what
// Field(i).AsString() gives for every kind of value.
TEST_F(Components, FieldAsStringReadsAsFieldAsStringDoes) {
    // The cases cover the rounding rules. 0.1 + 0.2 prints as 0.3, and 10 / 3 stops at fifteen
    // significant digits. Very small and very large values print in plain decimal, so 1.5e20
    // becomes 21 digits. Text with non-ASCII letters, dates from year 1 and NULL are covered too.
    const struct {
        const char* expr;
        const char* text;
    } cases[] = {
        {"1000.5", "1000.5"},
        {"0.1 + 0.2", "0.3"},
        {"10 / 3", "3.33333333333333"},
        {"-2 / 3", "-0.666666666666667"},
        {"1 / 8000000", "0.000000125"},
        {"123456789012 * 1000000", "123456789012000000"},
        {"1.5e20", "150000000000000000000"},
        {"-42", "-42"},
        {"0", "0"},
        {"'Čebela'", "Čebela"},
        {"to_date('29.02.2024 23:59:58', 'DD.MM.YYYY HH24:MI:SS')", "29.02.2024 23:59:58"},
        {"to_date('01.01.0001', 'DD.MM.YYYY')", "01.01.0001 00:00:00"},
        {"null", ""},
    };
    for (const auto& c : cases) {
        TOracleDataSet d(session.get());
        d.sql() << QStringLiteral("select %1 from dual").arg(QString::fromUtf8(c.expr));
        d.setActive(true);
        EXPECT_EQ(d.FieldAsString(0), QString::fromUtf8(c.text)) << c.expr;
        EXPECT_EQ(d.FieldAsString(0), d.Field(0).AsString()) << c.expr;
        // The scratch buffer starts non-empty, to show that FieldAsUtf8 returns the current value
        // and never the buffer's old contents.
        std::string scratch = "left over";
        EXPECT_EQ(d.FieldAsUtf8(0, scratch), std::string_view(c.text)) << c.expr;
        d.Next();
        // Once Next has moved past the last row, both readers give empty text instead of throwing.
        EXPECT_EQ(d.FieldAsString(0), "") << "past the last row: " << c.expr;
        EXPECT_EQ(d.FieldAsUtf8(0, scratch), std::string_view()) << "past the last row";
    }
    TOracleDataSet closed(session.get());
    // A dataset that was never opened throws instead of giving empty text.
    EXPECT_THROW(closed.FieldAsString(0), EOracleError);
}

// A number reads as its value rounded to fifteen significant digits, written out in
// plain decimal, whichever way the digits were found.
TEST(NumberText, FifteenSignificantDigitsInPlainDecimal) {
    // A fixed seed keeps the 20000 rounds the same on every run. Each round adds up to three
    // values: a two-decimal money amount, a 53-bit integer scaled down by up to 2^-79, and a
    // random bit pattern kept only when it is finite, which lets subnormals in.
    std::mt19937_64 random(20261212);
    std::vector<double> values = {
        1e-300, 123456789012345.6,     999999999999999.9, 0.1 + 0.2, 2.0 / 3, 1e21,
        5e-324, 1.7976931348623157e308};
    for (int k = 0; k < 20000; ++k) {
        values.push_back(static_cast<double>(random() % 10000000) / 100);  // money
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -(int)(random() % 80)));
        double bits;
        const std::uint64_t r = random();
        std::memcpy(&bits, &r, sizeof bits);
        if (std::isfinite(bits)) values.push_back(bits);
    }
    for (const double v : values) {
        char expected[64];
        // "%.14e" prints one digit before the point and fourteen after, which is fifteen
        // significant digits. Comparing the parsed values rather than the text allows numberText
        // its plain-decimal layout.
        std::snprintf(expected, sizeof expected, "%.14e", v);
        const QString text = zep::numberText(v);
        ASSERT_FALSE(text.contains(u'e') || text.contains(u'E')) << expected;
        // After a decimal point there is no trailing zero, so the text reads 1000.5 and never
        // 1000.50.
        ASSERT_FALSE(text.contains(u'.') && text.endsWith(u'0')) << expected;
        ASSERT_EQ(std::strtod(text.toLatin1().constData(), nullptr), std::strtod(expected, nullptr))
            << qPrintable(text) << " for " << expected;
    }
}

TEST_F(Components, ReopenedQuerySeesColumnsAddedSinceAndDatesOfAnyYear) {
    // The same dataset, opened again after the table gained a column, names the new
    // column rather than the names it read before.
    TOracleDataSet d(session.get());
    d.sql() << "select * from KR031ORG where SIFRA031 = 1";
    d.setActive(true);
    ASSERT_EQ(d.FieldCount(), 6);
    EXPECT_EQ(d.FieldName(5), "STAT_031");
    d.setActive(false);
    exec("alter table KR031ORG add (NOVA_031 DATE)");
    exec(
        "update KR031ORG set NOVA_031 = to_date('31.12.9999 23:59:59', "
        "'DD.MM.YYYY HH24:MI:SS') where SIFRA031 = 1");
    // Seven fields now prove that reopening read the columns afresh. A date in year 9999 prints in
    // full.
    d.setActive(true);
    ASSERT_EQ(d.FieldCount(), 7);
    EXPECT_EQ(d.FieldName(6), "NOVA_031");
    EXPECT_EQ(d.Field(6).AsString(), "31.12.9999 23:59:59");
    // A column added by another connection shows too, though this one prepared nothing anew.
    d.setActive(false);
    // This commit ends this session's transaction before the other connection alters the table.
    session->Commit();
    auto other = logon("ZAMO");
    TOracleQuery alter(other.get());
    alter.sql() << "alter table KR031ORG add (TRETJA31 NUMBER(3))";
    alter.Execute();
    d.setActive(true);
    ASSERT_EQ(d.FieldCount(), 8);
    EXPECT_EQ(d.FieldName(7), "TRETJA31");

    const struct {
        QDateTime dt;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(1, 2, 3), QTime(4, 5, 6)), "03.02.0001 04:05:06"},
        {QDateTime(QDate(999, 10, 9), QTime(0, 0)), "09.10.0999 00:00:00"},
        {QDateTime(QDate(2024, 1, 5), QTime(10, 15, 30)), "05.01.2024 10:15:30"},
        {QDateTime(QDate(12345, 6, 7), QTime(8, 9, 10)), "07.06.12345 08:09:10"},
        {QDateTime(), ""},
    };
    // Years below 1000 are padded to four digits, longer years are not cut, so 12345 prints whole,
    // and an invalid QDateTime gives empty text.
    for (const auto& c : cases)
        EXPECT_EQ(zep::dateText(c.dt), QString::fromLatin1(c.text)) << c.text;
}

// A null QVariant and a null QString must both bind as NULL for each type code. The insert
// therefore runs once with each, and both rows must count. The CLOB column is created but never
// bound.
TEST_F(Components, NullBindsNullForEveryTypeCode) {
    exec("create table T (I NUMBER(10), F NUMBER, S VARCHAR2(10), D DATE, C CLOB)");
    const std::vector<std::pair<const char*, int>> vars = {
        {"I", otInteger}, {"F", otFloat}, {"S", otString}, {"D", otDate}};
    for (const QVariant& nothing : {QVariant(), QVariant(QString())}) {
        TOracleQuery q(session.get());
        q.sql() << "insert into T (I, F, S, D) values (:i, :f, :s, :d)";
        for (const auto& [name, type] : vars) {
            q.DeclareVariable(name, type);
            q.SetVariable(name, nothing);
        }
        q.Execute();
    }
    EXPECT_EQ(
        rows("select count(*) from T where I is null and F is null and S is null and D is null"),
        QStringList{"2"});
}

TEST_F(Components, VariablesConvertToTheirDeclaredType) {
    exec("create table T (I NUMBER(10), F NUMBER(12,3), S VARCHAR2(30), D DATE)");
    TOracleQuery q(session.get());
    q.sql() << "insert into T values (:I, :F, :S, :D)";
    q.DeclareVariable("I", otInteger);
    q.DeclareVariable("F", otFloat);
    q.DeclareVariable("S", otString);
    q.DeclareVariable("D", otDate);
    // SetVariable converts to the declared type: "42" becomes an integer, 7 becomes the text "7",
    // and date text in the printed format becomes a date.
    q.SetVariable("I", "42");
    q.SetVariable("F", 2.5);
    q.SetVariable("S", 7);
    q.SetVariable("D", "05.01.2024 10:15:30");
    q.Execute();
    q.SetVariable("I", 43);
    q.SetVariable("F", "1.25");
    q.SetVariable("S", "tekst");
    q.SetVariable("D", QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    q.Execute();
    // The rows helper joins the columns of a row with '|'.
    EXPECT_EQ(rows("select * from T order by I"),
              (QStringList{"42|2.5|7|05.01.2024 10:15:30", "43|1.25|tekst|31.12.2023 23:59:59"}));
    try {
        // A comma is not taken as a decimal point. The failure shows at SetVariable with code
        // 1722, not later at Execute.
        q.SetVariable("I", "12,5");
        ADD_FAILURE() << "a text that is not a number was accepted for an integer variable";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.code(), 1722);
    }
}

TEST_F(Components, UndeclaredVariableIsReportedByName) {
    TOracleQuery q(session.get());
    q.sql() << "update KR031ORG set DESC_031 = :opis where SIFRA031 = 1";
    q.DeclareVariable("opis", otString);
    try {
        q.SetVariable("sifra", 1);
        ADD_FAILURE() << "an undeclared variable was set";
    } catch (const EOracleError& e) {
        // Setting a name that was never declared throws with code 0 and with the name as the
        // caller spelt it.
        EXPECT_EQ(e.message(), "Variable sifra not declared");
        EXPECT_EQ(e.code(), 0);
    }
    // DeleteVariables drops the declarations, so the text's :opis has no value and Execute fails.
    q.DeleteVariables();
    try {
        q.Execute();
        ADD_FAILURE() << "a statement ran with a variable that was never declared";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.message(), "ORA-01008: not all variables bound");
    }
    // Nor after a run with the variable: forgetting the variables forgets their values.
    q.DeclareVariable("opis", otString);
    q.SetVariable("opis", "Prva");
    q.Execute();
    q.DeleteVariables();
    EXPECT_THROW(q.Execute(), EOracleError);
    // A declared variable that the text does not use is harmless.
    q.DeclareVariable("opis", otString);
    q.DeclareVariable("odvec", otInteger);
    q.SetVariable("OPIS", "Nova");
    q.Execute();
    // RowsProcessed counts the one row that the update changed.
    EXPECT_EQ(q.RowsProcessed(), 1);
}

// A PL/SQL block opened as a dataset has no rows and is at Eof at once, but its out variable holds
// the result. Each opening runs the block again, so the sequence moves from 3 to 4.
TEST_F(Components, BlockOpenedAsResultSetReturnsItsOutVariable) {
    TOracleDataSet d(session.get());
    d.sql() << "begin :naslednji:=zamo.getSequence('KR031ORG'); end;";
    d.DeclareVariable("naslednji", otInteger);
    d.setActive(true);
    EXPECT_TRUE(d.Eof());
    const qlonglong first = d.GetVariable("naslednji").toLongLong();
    d.setActive(false);
    d.setActive(true);
    const qlonglong second = d.GetVariable("NASLEDNJI").toLongLong();
    d.setActive(false);
    EXPECT_EQ(first, 3);  // the table holds 1 and 2
    EXPECT_EQ(second, 4);
    // assignedVariables lists the names in upper case, whatever spelling set them.
    EXPECT_EQ(d.assignedVariables(), QStringList{"NASLEDNJI"});
}

// Execute runs DDL as well. With the trigger disabled, row 3 keeps 'ročno'; once it is enabled
// again, the trigger overwrites row 4. Ordering by the first column puts 'ročno' before
// 'sprožilec'.
TEST_F(Components, DdlRunsThroughExecute) {
    exec(
        "create or replace trigger BTKR031ORG before insert or update on KR031ORG for each row\n"
        "begin :new.DESC_031 := 'sprožilec'; end;");
    TOracleQuery q(session.get());
    q.sql() << "alter trigger BTKR031ORG DISABLE";
    q.Execute();
    exec("insert into KR031ORG (SIFRA031, CODE_031, DESC_031) values (3, 'NEV', 'ročno')");
    // sql() gathers lines into one text, so it has to be cleared before the new statement is
    // added.
    q.sql().clear();
    q.sql() << "alter trigger BTKR031ORG ENABLE";
    q.Execute();
    exec("insert into KR031ORG (SIFRA031, CODE_031, DESC_031) values (4, 'ORL', 'ročno')");
    EXPECT_EQ(rows("select DESC_031 from KR031ORG where SIFRA031 >= 3 order by 1"),
              (QStringList{"ročno", "sprožilec"}));
}

// The other session sees only what has been committed. Rollback returns this session to the
// committed value, and a commit makes the change visible to the other session.
TEST_F(Components, NothingIsCommittedUntilCommit) {
    auto other = logon("ZAMO");
    exec("update KR031ORG set DESC_031 = 'spremenjeno' where SIFRA031 = 1");
    EXPECT_EQ(rows(*other, "select DESC_031 from KR031ORG where SIFRA031 = 1"),
              QStringList{"Interna klinika"});
    session->Rollback();
    EXPECT_EQ(value("select DESC_031 from KR031ORG where SIFRA031 = 1"), "Interna klinika");
    exec("update KR031ORG set DESC_031 = 'spremenjeno' where SIFRA031 = 1");
    session->Commit();
    EXPECT_EQ(rows(*other, "select DESC_031 from KR031ORG where SIFRA031 = 1"),
              QStringList{"spremenjeno"});
    // Disconnecting rolls back what was not committed.
    exec("delete from KR031ORG");
    session->setConnected(false);
    session->setConnected(true);
    EXPECT_EQ(value("select count(*) from KR031ORG"), "2");
}

// Reads of one connection share a snapshot between its writes; what others commit must
// still show, and a write after such reads must not fail on the old snapshot.
TEST_F(Components, ReadsSeeWhatOthersCommitAndWritesAfterReadsWork) {
    exec("create sequence SEQ_T start with 1");
    auto reader = logon("ZAMO");
    // SharedReads sits in an optional so that reset() can end it partway through the test. While
    // it lives, the reader's queries share one snapshot between its writes.
    std::optional<zep::SharedReads> shared(std::in_place, *reader);
    const QString count = QStringLiteral("select count(*) from KR031ORG");
    ASSERT_EQ(rows(*reader, count), QStringList{"2"});
    // Another program writes the file directly (not through this program's connections).
    sqlite3* outside = nullptr;
    // Each user's data lives in root/alias/user.sqlite. The five-second busy timeout lets the
    // outside connection wait for a lock this program holds instead of failing at once.
    ASSERT_EQ(sqlite3_open((root.path() + "/TEST/ZAMO.sqlite").toUtf8().constData(), &outside),
              SQLITE_OK);
    sqlite3_busy_timeout(outside, 5000);
    auto writeOutside = [&](int key) {
        const QByteArray sql =
            QStringLiteral("insert into KR031ORG (SIFRA031, CODE_031) values (%1, 'X%1')")
                .arg(key)
                .toUtf8();
        ASSERT_EQ(sqlite3_exec(outside, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    };

    // A neighbour's commit shows at once.
    exec("insert into KR031ORG (SIFRA031, CODE_031) values (20, 'B')");
    // The neighbour's insert is not yet committed, so the reader still counts two rows.
    EXPECT_EQ(rows(*reader, count), QStringList{"2"});
    session->Commit();
    EXPECT_EQ(rows(*reader, count), QStringList{"3"});

    // Another program's commit shows within a moment.
    writeOutside(21);
    // The pause gives the reader time to notice the file's change made from outside.
    QThread::msleep(150);
    EXPECT_EQ(rows(*reader, count), QStringList{"4"});

    // The reader writes after the file changed under its reads: an update, a sequence
    // number drawn by a query, and a commit all work and see the newest rows.
    ASSERT_EQ(rows(*reader, count), QStringList{"4"});
    writeOutside(22);
    exec(*reader, "update KR031ORG set DESC_031 = 'vse' where SIFRA031 >= 20");
    reader->Commit();
    EXPECT_EQ(value("select count(*) from KR031ORG where DESC_031 = 'vse'"), "3");
    ASSERT_EQ(rows(*reader, count), QStringList{"5"});
    writeOutside(23);
    // The sequence starts at 1 and nothing has drawn from it, so the first nextval is 1, even
    // though it is drawn by a query while the shared reads are held.
    EXPECT_EQ(rows(*reader, "select SEQ_T.nextval from dual"), QStringList{"1"});
    reader->Commit();
    EXPECT_EQ(rows(*reader, count), QStringList{"6"});

    // Once the run of look-ups ends, the reader holds no read, and each query sees
    // another program's commit at once.
    shared.reset();
    writeOutside(24);
    EXPECT_EQ(rows(*reader, count), QStringList{"7"});
    writeOutside(25);
    EXPECT_EQ(rows(*reader, count), QStringList{"8"});
    sqlite3_close(outside);
}

// A statement that fails on a duplicate key undoes only itself. Rows 10 and 11 both survive the
// commit that follows.
TEST_F(Components, FailedStatementKeepsEarlierWorkOfTheTransaction) {
    TOracleQuery ins(session.get());
    ins.sql() << "insert into KR031ORG (SIFRA031, CODE_031) values (:s, :c)";
    ins.DeclareVariable("s", otInteger);
    ins.DeclareVariable("c", otString);
    ins.SetVariable("s", 10);
    ins.SetVariable("c", "A");
    ins.Execute();
    ins.SetVariable("s", 1);  // duplicate key
    EXPECT_THROW(ins.Execute(), EOracleError);
    ins.SetVariable("s", 11);
    ins.Execute();
    session->Commit();
    EXPECT_EQ(rows("select SIFRA031 from KR031ORG where SIFRA031 >= 10 order by 1"),
              (QStringList{"10", "11"}));
}

// The insert stores empty_clob() and returns the CLOB into :XML__003, which fills the locator set
// with SetComplexVariable. The Write after Execute then stores the text, and its second argument
// is a length in QString units: row 1 gets all of big, row 2 only the first 10.
TEST_F(Components, ClobIsWrittenThroughTheLocatorOfTheReturningClause) {
    exec(
        "create table I_XML_X03 (SIFRAX03 NUMBER(10) primary key, XML__003 CLOB, STAT_X03 "
        "CHAR(1))");
    TOracleQuery q(session.get());
    q.sql() << "insert into I_XML_X03 (SIFRAX03, XML__003, STAT_X03) values (:SIFRAX03, "
               "empty_clob(), '1')"
            << "returning XML__003 into :XML__003";
    q.DeclareVariable("SIFRAX03", otInteger);
    q.DeclareVariable("XML__003", otCLOB);
    QString big;
    for (int i = 0; i < 5000; ++i) big += QStringLiteral("<v n=\"%1\">čšž</v>").arg(i);
    for (int key : {1, 2}) {
        // Each row gets a fresh locator, set before its own Execute, so each Write goes to the row
        // just inserted.
        TLOBLocator lob(session.get(), otCLOB);
        q.SetVariable("SIFRAX03", key);
        q.SetComplexVariable("XML__003", &lob);
        q.Execute();
        lob.Write(big, key == 1 ? big.size() : 10);
        session->Commit();
    }
    EXPECT_EQ(value("select XML__003 from I_XML_X03 where SIFRAX03 = 1"), big);
    EXPECT_EQ(value("select XML__003 from I_XML_X03 where SIFRAX03 = 2"), big.left(10));

    TLOBLocator unused(session.get(), otCLOB);
    try {
        unused.Write("x", 1);
        ADD_FAILURE() << "a locator no statement filled was written";
    } catch (const EOracleError& e) {
        // A locator that no statement has filled refuses a write with code 22275.
        EXPECT_EQ(e.code(), 22275);
    }
    // An update with returning points the locator at the updated row.
    TOracleQuery up(session.get());
    up.sql() << "update I_XML_X03 set XML__003=empty_clob() where SIFRAX03=:k returning XML__003 "
                "INTO :XML__003 ";
    up.DeclareVariable("k", otInteger);
    up.DeclareVariable("XML__003", otCLOB);
    up.SetVariable("k", 2);
    TLOBLocator lob(session.get(), otCLOB);
    up.SetComplexVariable("XML__003", &lob);
    up.Execute();
    // The empty CLOB is empty, not NULL.
    EXPECT_EQ(value("select count(*) from I_XML_X03 where SIFRAX03 = 2 and XML__003 is not null"),
              "1");
    // A length of NULL would read 0 through nvl too; the not-null count above is what tells the
    // two apart.
    EXPECT_EQ(value("select nvl(length(XML__003), 0) from I_XML_X03 where SIFRAX03 = 2"), "0");
    lob.Write("<novo/>", 7);
    session->Commit();
    EXPECT_EQ(value("select XML__003 from I_XML_X03 where SIFRAX03 = 2"), "<novo/>");
    // An update that finds no row leaves the locator pointing nowhere, not at the last row.
    up.SetVariable("k", 99);
    up.Execute();
    EXPECT_THROW(lob.Write("<narobe/>", 9), EOracleError);
    EXPECT_EQ(value("select XML__003 from I_XML_X03 where SIFRAX03 = 2"), "<novo/>");
}

// A for-update query may delete its current row. Delete itself moves to the next row, so the loop
// calls Next only for odd keys, and seen lists each row exactly once.
TEST_F(Components, DeleteRemovesTheCurrentRowOfAForUpdateQuery) {
    for (int i = 3; i <= 6; ++i)
        exec(QStringLiteral("insert into KR031ORG (SIFRA031, CODE_031) values (%1, 'K%1')").arg(i));
    session->Commit();
    TOracleDataSet d(session.get());
    d.sql() << "select o.rowid, o.SIFRA031 from KR031ORG o where SIFRA031 > 1 order by SIFRA031 "
               "for update";
    d.setActive(true);
    QStringList seen;
    while (!d.Eof()) {
        const qlonglong s = d.FieldByName("SIFRA031").AsInteger();
        seen << QString::number(s);
        if (s % 2 == 0) {
            d.Delete();  // and stands on the next row
        } else {
            d.Next();
        }
    }
    d.setActive(false);
    EXPECT_EQ(seen, (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(rows("select SIFRA031 from KR031ORG order by 1"), (QStringList{"1", "3", "5"}));
    // The deletes belong to the transaction, so rolling back brings the count back to six.
    session->Rollback();
    EXPECT_EQ(value("select count(*) from KR031ORG"), "6");
}

// A driver that counts how often statements are prepared.
class CountingDriver : public zep::Driver {
  public:
    // Every connection this driver hands out passes each call on to the inner connection, counting
    // prepare calls in the driver's prepares field.
    explicit CountingDriver(std::shared_ptr<zep::Driver> inner) : inner_(std::move(inner)) {}
    int prepares = 0;
    std::unique_ptr<zep::Connection> connect(const QString& u, const QString& p,
                                             const QString& d) override {
        return std::make_unique<Conn>(this, inner_->connect(u, p, d));
    }

  private:
    struct Conn : zep::Connection {
        // d_ is a raw pointer back to the driver, so the driver has to outlive each Conn it makes,
        // since every prepare touches it.
        Conn(CountingDriver* d, std::unique_ptr<zep::Connection> c) : d_(d), c_(std::move(c)) {}
        QString user() const override { return c_->user(); }
        std::unique_ptr<zep::Statement> prepare(const QString& sql) override {
            ++d_->prepares;
            return c_->prepare(sql);
        }
        void commit() override { c_->commit(); }
        void rollback() override { c_->rollback(); }
        void writeLob(const zep::LobRef& l, const QString& t) override { c_->writeLob(l, t); }
        CountingDriver* d_;
        std::unique_ptr<zep::Connection> c_;
    };
    std::shared_ptr<zep::Driver> inner_;
};

// Across 50 inserts and 50 reopenings, each of the two texts is prepared only once. The inserts
// commit as they go, so each look-up finds its own row.
TEST_F(Components, StatementIsPreparedOncePerText) {
    auto counting = std::make_shared<CountingDriver>(zep::makeEmbeddedDriver(root.path()));
    auto s = logon("ZAMO", "ZAMO", counting);
    TOracleQuery ins(s.get());
    ins.sql() << "insert into KR031ORG (SIFRA031, CODE_031)"
              << "values (:s, :c)";
    ins.DeclareVariable("s", otInteger);
    ins.DeclareVariable("c", otString);
    TOracleDataSet look(s.get());
    look.sql() << "select CODE_031 from KR031ORG where SIFRA031 = :s";
    look.DeclareVariable("s", otInteger);
    for (int i = 100; i < 150; ++i) {
        ins.SetVariable("s", i);
        ins.SetVariable("c", QString::number(i));
        ins.Execute();
        s->Commit();
        look.setActive(false);
        look.SetVariable("s", i);
        look.setActive(true);
        EXPECT_EQ(look.FieldByName("CODE_031").AsString(), QString::number(i));
    }
    EXPECT_EQ(counting->prepares, 2);
    // Setting the same text anew is no change; another text is.
    ins.sql().clear();
    ins.sql() << "insert into KR031ORG (SIFRA031, CODE_031)"
              << "values (:s, :c)";
    ins.SetVariable("s", 150);
    ins.Execute();
    // Setting the identical text again causes no new prepare, while a different text does.
    EXPECT_EQ(counting->prepares, 2);
    look.setActive(false);
    look.sql().clear();
    look.sql() << "select DESC_031 from KR031ORG where SIFRA031 = :s";
    look.setActive(true);
    EXPECT_EQ(counting->prepares, 3);
    // A line of the text changed in place is another text too.
    look.setActive(false);
    look.sql()[0].replace("DESC_031", "CODE_031");
    look.setActive(true);
    EXPECT_EQ(counting->prepares, 4);
    // The variable s still holds 149 from the loop's last round, so the edited query reads that
    // row's code.
    EXPECT_EQ(look.Field(0).AsString(), "149");
    // A new connection prepares again.
    look.setActive(false);
    s->setConnected(false);
    s->setConnected(true);
    look.setActive(true);
    // A reconnect drops what was prepared, so the same text is prepared a fifth time.
    EXPECT_EQ(counting->prepares, 5);
}

// Variables set row after row find their values' places by the names the statement
// keeps: set in another order, spelt in another case, given as new strings, or declared
// anew, every value still reaches its own column.
TEST_F(Components, VariablesReachTheirColumnsWhateverTheOrderAndSpelling) {
    TOracleQuery ins(session.get());
    ins.sql() << "insert into KR031ORG (SIFRA031, CODE_031, DESC_031) values (:k, :c, :d)";
    const QString k = "K", c = "C", d = "d";
    // declare drops every variable and declares them again in the given order, with K as an
    // integer and C and d as text. fresh builds a new QString on each call, so matching cannot
    // depend on the string object passed at declaration.
    auto declare = [&](const QStringList& order) {
        ins.DeleteVariables();
        for (const QString& n : order) ins.DeclareVariable(n, n == k ? otInteger : otString);
    };
    declare({k, c, d});
    auto fresh = [](const char* text) { return QString::fromLatin1(text); };
    int row = 100;
    // Each call inserts the next key. "which" picks the value: 0 the key, 1 "C" plus the key, 2
    // "D" plus the key. Each value therefore shows whether it reached its own column.
    auto insert = [&](const std::vector<std::pair<QString, int>>& order) {
        ++row;
        for (const auto& [name, which] : order)
            ins.SetVariable(name, which == 0   ? QVariant(row)
                                  : which == 1 ? QVariant(QStringLiteral("C%1").arg(row))
                                               : QVariant(QStringLiteral("D%1").arg(row)));
        ins.Execute();
    };
    // Three rounds of four inserts fill keys 101 to 112, and the two inserts after the
    // re-declaration add 113 and 114.
    for (int round = 0; round < 3; ++round) {
        insert({{k, 0}, {c, 1}, {d, 2}});                             // as declared
        insert({{d, 2}, {k, 0}, {c, 1}});                             // another order
        insert({{fresh("K"), 0}, {fresh("C"), 1}, {fresh("D"), 2}});  // new strings
        insert({{fresh("c"), 1}, {fresh("d"), 2}, {fresh("k"), 0}});  // lower case
    }
    declare({d, c, k});  // declared anew, in another order
    insert({{k, 0}, {c, 1}, {d, 2}});
    insert({{fresh("D"), 2}, {fresh("c"), 1}, {k, 0}});
    session->Commit();
    QStringList expected;
    for (int r = 101; r <= row; ++r) expected << QStringLiteral("%1|C%1|D%1").arg(r);
    EXPECT_EQ(rows("select SIFRA031, CODE_031, DESC_031 from KR031ORG where SIFRA031 > 100 "
                   "order by SIFRA031"),
              expected);
}

// Disconnecting leaves the open dataset in place, but Next throws. Reopening while disconnected
// fails with code 3114. After the reconnect, the same dataset opens again without being set up
// anew.
TEST_F(Components, StatementsOutliveTheirConnection) {
    TOracleDataSet d(session.get());
    d.sql() << "select * from KR031ORG";
    d.setActive(true);
    session->setConnected(false);
    EXPECT_THROW(d.Next(), EOracleError);
    d.setActive(false);
    try {
        d.setActive(true);
        ADD_FAILURE() << "a query ran without a connection";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.code(), 3114);
    }
    session->setConnected(true);
    d.setActive(true);
    EXPECT_FALSE(d.Eof());
}

TEST_F(Components, ResultSetCreatedAtRunTimeGetsItsSession) {
    // A dataset built without a session can be given one later, before it is opened.
    TOracleDataSet d;
    d.setSession(session.get());
    EXPECT_EQ(d.session(), session.get());
    d.sql() << "select count(*) vseh from KR031ORG";
    d.setActive(true);
    EXPECT_EQ(d.FieldByName("VSEH").AsInteger(), 2);
}

// Execute runs a select as well, so a query on an unknown table throws there instead of being
// skipped.
TEST_F(Components, ExecuteOfAQueryRunsIt) {
    TOracleQuery q(session.get());
    q.sql() << "select * from olva_util.olva_zep";
    q.Execute();
    q.sql().clear();
    q.sql() << "select * from NIJE";
    EXPECT_THROW(q.Execute(), EOracleError);
}

}  // namespace
}  // namespace zep::test
