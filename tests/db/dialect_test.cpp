// The Oracle behaviours the transfers rely on, as the embedded database gives them:
// expressions and functions, NULL and empty text, numbers and dates, ordering, outer
// joins, schemas, sequences, row triggers, the dictionary views, the installation's
// routines, and Oracle's error numbers for what cannot run.
#include <QRandomGenerator>
#include <QStringList>

#include "db/sqlite/lexer.h"
#include "db_fixture.h"

namespace zep::test {
namespace {

// Each test gets its own temporary databases root from DbTest::SetUp, with the users ZAMO and
// ZEZEZE created and `session` logged on as ZAMO, so tables made in one test never reach another.
class Dialect : public DbTest {};

// Each case selects one expression from dual, and value() returns its first row. A number or date
// therefore appears exactly as AsString renders it, and NULL appears as an empty string.
TEST_F(Dialect, ExpressionsGiveOraclesValues) {
    struct Case {
        const char* expr;
        const char* expected;
    };
    // Worked examples from the list: '' behaves as NULL, so length('') is empty and 'x' || null ||
    // 'y' is xy. mod(7, 0) returns 7 rather than failing. to_char(5, '000') keeps a leading blank
    // for the sign, giving " 005". 123456 does not fit the mask '999', so it prints as four #
    // marks, one more than the mask's width. 10/3 shows fifteen significant digits.
    const Case cases[] = {
        // NULL and empty text
        {"null || 'x'", "x"},
        {"'x' || null || 'y'", "xy"},
        {"case when '' is null then 'prazno je NULL' end", "prazno je NULL"},
        {"nvl(null, 5)", "5"},
        {"nvl('a', 'b')", "a"},
        {"nvl2(null, 'a', 'b')", "b"},
        {"decode(null, null, 'da', 'ne')", "da"},
        {"decode(2, 1, 'ena', 2, 'dva', 'drugo')", "dva"},
        {"coalesce(null, null, 3)", "3"},
        // numbers
        {"7/2", "3.5"},
        {"4/2", "2"},
        {"1/4", "0.25"},
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        {"10 - 2 - 3", "5"},
        {"-(3)", "-3"},
        {"1e20", "100000000000000000000"},
        {"0.00000015", "0.00000015"},
        {"'12' + 1", "13"},
        {"mod(7, 3)", "1"},
        {"mod(7, 0)", "7"},
        {"round(2.675, 2)", "2.68"},
        {"round(-2.5)", "-3"},
        {"trunc(2.79, 1)", "2.7"},
        {"trunc(-2.7)", "-2"},
        {"abs(-4)", "4"},
        {"floor(2.5)", "2"},
        {"ceil(2.1)", "3"},
        {"to_number('1.25') * 4", "5"},
        {"greatest(1, 5, 3)", "5"},
        {"least('b', 'a')", "a"},
        {"to_char(1234.5, 'FM9999.00')", "1234.50"},
        {"to_char(5, '000')", " 005"},
        {"to_char(0.5)", ".5"},
        {"to_char(-12.5, '9990.0')", "  -12.5"},
        {"to_char(1234567.891, '999,999,999.99')", "   1,234,567.89"},
        {"to_char(123456, '999')", "####"},
        {"10/3", "3.33333333333333"},
        {"0.1 + 0.2", "0.3"},
        {"'x' || 0.5", "x.5"},
        // text
        {"instr('G01,G02,', 'G02' || ',')", "5"},
        {"instr('G01,G02,', 'G03')", "0"},
        {"instr('abcabc', 'b', 1, 2)", "5"},
        {"substr('abcdef', 2, 3)", "bcd"},
        {"substr('abcdef', -2)", "ef"},
        {"substr('abc', 5)", ""},
        {"rtrim('ab  ')", "ab"},
        {"rTrim('xxabxx', 'x')", "xxab"},
        {"ltrim('  ab')", "ab"},
        {"trim('  ab  ')", "ab"},
        {"trim(leading '0' from '0012')", "12"},
        {"length('čšž')", "3"},
        {"length('')", ""},
        {"upper('čevapčiči')", "ČEVAPČIČI"},
        {"lower('ŠOLA')", "šola"},
        {"initcap('nova gorica')", "Nova Gorica"},
        {"replace('a-b-c', '-', '')", "abc"},
        {"replace('a-b-c', '-')", "abc"},
        {"lpad('7', 3, '0')", "007"},
        {"rpad('ab', 4, '.')", "ab.."},
        {"concat('a', null)", "a"},
        {"chr(65) || ascii('A')", "A65"},
        // dates
        {"to_char(to_date('05.01.2024 10:15:30','DD.MM.YYYY HH24:MI:SS'),'DD.MM.YYYY HH24:MI:SS')",
         "05.01.2024 10:15:30"},
        {"to_date('05.01.2024 10:15:30','DD.MM.YYYY HH24:MI:SS')", "05.01.2024 10:15:30"},
        {"to_date('1.1.1900','DD.MM.YYYY HH24:MI')", "01.01.1900 00:00:00"},
        {"to_date('12.03.2024 10:15','DD.MM.YYYY HH24:MI')", "12.03.2024 10:15:00"},
        {"to_date('5.1.2024','DD.MM.YYYY')", "05.01.2024 00:00:00"},
        {"to_char(to_date('05.01.2024','DD.MM.YYYY'), 'YYYY-MM-DD')", "2024-01-05"},
        {"to_char(to_date('05.01.2024 14:05','DD.MM.YYYY HH24:MI'), 'DD.MM.YY HH:MI AM')",
         "05.01.24 02:05 PM"},
        {"to_char(to_date('05.01.2024','DD.MM.YYYY'), 'DD MON YYYY')", "05 JAN 2024"},
        {"to_date('05.01.2024 23:00','DD.MM.YYYY HH24:MI') + 1", "06.01.2024 23:00:00"},
        {"to_date('05.01.2024 12:00','DD.MM.YYYY HH24:MI') + 1/24", "05.01.2024 13:00:00"},
        {"to_date('05.01.2024','DD.MM.YYYY') - to_date('01.01.2024','DD.MM.YYYY')", "4"},
        {"trunc(to_date('05.01.2024 10:15','DD.MM.YYYY HH24:MI'))", "05.01.2024 00:00:00"},
        {"trunc(to_date('05.03.2024','DD.MM.YYYY'), 'MM')", "01.03.2024 00:00:00"},
        {"add_months(to_date('31.01.2024','DD.MM.YYYY'), 1)", "29.02.2024 00:00:00"},
        {"last_day(to_date('05.02.2023','DD.MM.YYYY'))", "28.02.2023 00:00:00"},
        {"to_char(to_date(to_char(to_date('05.01.2024 10:15:30','DD.MM.YYYY HH24:MI:SS'),"
         "'DD.MM.YYYY HH24:MI'),'DD.MM.YYYY HH24:MI'), 'SS')",
         "00"},
        {"date '2024-01-05'", "05.01.2024 00:00:00"},
        // predicates
        {"case when 'abc' like 'a%' then 1 else 0 end", "1"},
        {"case when 'abc' like 'A%' then 1 else 0 end", "0"},
        {"case when 'abc' like '' then 1 else 0 end", "0"},
        {"case when 5 between 1 and 10 then 1 else 0 end", "1"},
        {"case when 3 in (1, 2) then 1 else 0 end", "0"},
        {"case when null = null then 1 else 0 end", "0"},
        {"case 2 when 1 then 'a' when 2 then 'b' end", "b"},
        {"user", "ZAMO"},
    };
    // The loop checks every case even after an earlier one fails. The SCOPED_TRACE on the next
    // line puts the expression into any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        try {
            // The expression is pasted straight into the statement text rather than bound, so each
            // case goes through the parser as a literal.
            EXPECT_EQ(value(QStringLiteral("select %1 from dual").arg(c.expr)),
                      QString::fromUtf8(c.expected));
        } catch (const EOracleError& e) {
            // An ORA- error from one expression is recorded as a failure of that case only, and
            // the loop goes on with the rest.
            ADD_FAILURE() << e.what();
        }
    }
}

// The refresh binds every date as "DD.MM.YYYY HH24:MI:SS", which is read straight from
// its bytes; it must give what the general reading of the same text gives (the format
// in lower case takes that way), errors included.
TEST_F(Dialect, RefreshDateFormReadsAsTheGeneralParserDoes) {
    // The texts cover valid dates, the leap day of 2024 and the range ends 0001 and 9999. They
    // also cover an invalid leap day in 2023, day 00, month 13, hour 24, minute 60 and year 0000,
    // plus the wrong separators, a trailing blank and a letter inside the minutes, so both readers
    // must agree on refusals too.
    for (const char* text : {"05.01.2024 10:15:30", "29.02.2024 23:59:59", "01.01.0001 00:00:00",
                             "31.12.9999 23:59:59", "29.02.2023 10:00:00", "00.01.2024 10:00:00",
                             "05.13.2024 10:00:00", "05.01.2024 24:00:00", "05.01.2024 10:60:00",
                             "05.01.0000 10:00:00", "05-01-2024 10:15:30", "5.1.2024 10:15:30 ",
                             "05.01.2024 10:1a:30"}) {
        SCOPED_TRACE(text);
        // `read` returns 0 and fills `out` when to_date succeeds, or returns the ORA number and
        // leaves `out` empty when it fails. Two failing reads therefore compare equal on both the
        // code and the text.
        auto read = [&](const char* format, QString* out) {
            try {
                *out = value(QStringLiteral("select to_date(:d, '%1') from dual").arg(format),
                             {{"d", otString, QString::fromLatin1(text)}});
                return 0;
            } catch (const EOracleError& e) {
                return e.code();
            }
        };
        QString fast, general;
        // The upper-case format is the one the refresh binds, so it takes the direct byte reading.
        const int fastError = read("DD.MM.YYYY HH24:MI:SS", &fast);
        // The same format in lower case goes through the general format reader, which is the
        // reference result.
        const int generalError = read("dd.mm.yyyy hh24:mi:ss", &general);
        EXPECT_EQ(fastError, generalError);
        EXPECT_EQ(fast, general);
    }
}

TEST_F(Dialect, SysdateIsNowInWholeSeconds) {
    TOracleDataSet d(session.get());
    d.sql() << "select sysdate d, to_char(sysdate, 'SS') s from dual";
    // `before` is taken one second early because sysdate drops the fraction of a second. A sysdate
    // read at 10:15:30.900 comes back as 10:15:30, which is still after a `before` taken at
    // 10:15:29.900.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    d.setActive(true);
    const QDateTime now = d.FieldByName("d").AsDateTime();
    EXPECT_GE(now, before);
    // One second of slack at the top covers the round trip of the query.
    EXPECT_LE(now, QDateTime::currentDateTime().addSecs(1));
    // Whole seconds only: a stored sysdate never carries milliseconds.
    EXPECT_EQ(now.time().msec(), 0);
}

TEST_F(Dialect, ColumnTypesShapeWhatIsStored) {
    exec(
        "create table T (K NUMBER(5) primary key, N NUMBER(5,2), W NUMBER(3), F NUMBER, S "
        "VARCHAR2(5),"
        " C CHAR(3), D DATE, L CLOB)");
    exec(
        "insert into T values (1, 1.236, 2.5, 1/3, 'abc', 'x', to_date('05.01.2024','DD.MM.YYYY'), "
        "'dolgo')");
    // Text goes into NUMBER and DATE columns as Oracle converts it; numbers into text.
    exec(
        "insert into T (K, N, W, F, S, D) values (2, '12.5', '7', '-0.5', 42, '06.01.2024 "
        "08:30:00')");
    // Row 1 shows how the column types shape values. N keeps scale 2, so 1.236 becomes 1.24. W has
    // no decimals, so 2.5 rounds up to 3. CHAR(3) pads 'x' to 'x  '. Row 2 shows the conversions:
    // '12.5' becomes a number, 42 is stored as the text '42', and the unset C and L read as empty.
    EXPECT_EQ(rows("select K, N, W, F, S, C, D, L from T order by K"),
              (QStringList{"1|1.24|3|0.333333333333333|abc|x  |05.01.2024 00:00:00|dolgo",
                           "2|12.5|7|-0.5|42||06.01.2024 08:30:00|"}));
    struct Bad {
        const char* sql;
        int code;
    };
    // Why each statement is refused. 1000 needs four integer digits where NUMBER(5,2) allows
    // three. 999.6 rounds to 1000, which is beyond NUMBER(3). 'abcdef' is six characters for
    // VARCHAR2(5). '12,5' uses a comma, which is not read as a decimal point. 'jutri' is not a
    // date, and 5 is a number given to a DATE column. The last three are a NULL or duplicate
    // primary key.
    const Bad bad[] = {
        {"insert into T (K, N) values (3, 1000)", 1438},
        {"insert into T (K, W) values (3, 999.6)", 1438},
        {"insert into T (K, S) values (3, 'abcdef')", 12899},
        {"insert into T (K, N) values (3, '12,5')", 1722},
        {"insert into T (K, D) values (3, 'jutri')", 1861},
        {"insert into T (K, D) values (3, 5)", 932},
        {"insert into T (K) values (null)", 1400},
        {"update T set K = null where K = 1", 1407},
        {"insert into T (K) values (1)", 1},
    };
    // lastError is printed with each mismatch, so a wrong code shows the message that was actually
    // raised.
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.sql);
        EXPECT_EQ(errorOf(b.sql), b.code) << lastError.toStdString();
    }
    // Beyond the number, the full message must name the owner, the table, the column and both
    // lengths, 6 against 5.
    EXPECT_EQ(errorOf("insert into T (K, S) values (4, 'abcdef')"), 12899);
    EXPECT_EQ(lastError,
              "ORA-12899: value too large for column \"ZAMO\".\"T\".\"S\" (actual: 6, maximum: 5)");
    EXPECT_EQ(errorOf("insert into T (K) values (null)"), 1400);
    EXPECT_EQ(lastError, "ORA-01400: cannot insert NULL into (\"ZAMO\".\"T\".\"K\")");
    // A two-column unique constraint: the second identical (1, 'x') row is refused, and the
    // message names the constraint with its owner.
    exec("create table U (A NUMBER, B VARCHAR2(5), constraint UQ_U unique (A, B))");
    exec("insert into U values (1, 'x')");
    EXPECT_EQ(errorOf("insert into U values (1, 'x')"), 1);
    EXPECT_EQ(lastError, "ORA-00001: unique constraint (ZAMO.UQ_U) violated");
}

TEST_F(Dialect, BoundValuesMeetTheColumnRules) {
    exec("create table T (K NUMBER(5) primary key, N NUMBER(5,2), W NUMBER(3), D DATE)");
    struct Case {
        const char* column;
        int type;
        QVariant value;
        const char* stored;  // empty: refused
        int code;
    };
    const Case cases[] = {
        {"N", otFloat, 2.675, "2.68", 0},  // rounded on its decimal form
        {"N", otFloat, 12.5, "12.5", 0},   {"N", otFloat, -0.125, "-0.13", 0},
        {"N", otInteger, 7, "7", 0},       {"N", otString, "1.005", "1.01", 0},
        {"N", otFloat, 999.999, "", 1438},  // rounds up past the precision
        {"W", otFloat, -0.5, "-1", 0},     {"W", otFloat, 999.4, "999", 0},
        {"W", otFloat, 999.6, "", 1438},   {"W", otInteger, 1000, "", 1438},
        {"W", otInteger, -999, "-999", 0},
    };
    // `k` gives each case a fresh primary key. The read-back selects only that case's row, and a
    // refused insert leaves its key unused.
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.column, c.value.toString()).toStdString());
        ++k;
        const QString sql = QStringLiteral("insert into T (K, %1) values (:k, :v)").arg(c.column);
        EXPECT_EQ(errorOf(sql, {{"k", otInteger, k}, {"v", c.type, c.value}}), c.code)
            << lastError.toStdString();
        // Only accepted cases are read back; `stored` is empty for refused ones and is not
        // compared.
        if (c.code == 0) {
            EXPECT_EQ(value(QStringLiteral("select %1 from T where K = %2").arg(c.column).arg(k)),
                      c.stored);
        }
    }
    // Text holding a NUL character is bound whole, not cut at the NUL.
    exec("create table S (T VARCHAR2(5))");
    // The bound text is a, NUL, b: three characters, so length must report 3.
    exec("insert into S values (:t)",
         {{"t", otString, QStringLiteral("a") + QChar(0) + QStringLiteral("b")}});
    EXPECT_EQ(value("select length(T) from S"), "3");
    // abc, NUL, de is six characters, one over VARCHAR2(5). It is refused just as six printable
    // characters would be, which also shows the NUL did not cut the text at three.
    EXPECT_EQ(errorOf("insert into S values (:t)",
                      {{"t", otString, QStringLiteral("abc") + QChar(0) + QStringLiteral("de")}}),
              12899);
    // A date from to_date of a bound text, and NULL from an empty one.
    exec("insert into T (K, D) values (:k, to_date(:d, 'DD.MM.YYYY'))",
         {{"k", otInteger, 100}, {"d", otString, "05.01.2024"}});
    // to_date of an empty bound text yields NULL rather than an error, so row 101 reads back with
    // an empty D.
    exec("insert into T (K, D) values (:k, to_date(:d, 'DD.MM.YYYY'))",
         {{"k", otInteger, 101}, {"d", otString, ""}});
    EXPECT_EQ(rows("select K, D from T where K >= 100 order by K"),
              (QStringList{"100|05.01.2024 00:00:00", "101|"}));
}

TEST_F(Dialect, EmptyTextBindsNull) {
    exec("create table T (A VARCHAR2(10), B NUMBER, C DATE)");
    // An empty value becomes NULL whatever type it is declared with: text, integer or date.
    exec("insert into T values (:a, :b, :c)",
         {{"a", otString, ""}, {"b", otInteger, ""}, {"c", otDate, ""}});
    exec("insert into T values ('', null, null)");
    EXPECT_EQ(value("select count(*) from T where A is null and B is null and C is null"), "2");
    // A = '' matches no row because '' is NULL, and a comparison with NULL is never true.
    EXPECT_EQ(value("select count(*) from T where A = ''"), "0");
}

TEST_F(Dialect, NullsSortFirstDescendingAndLastAscending) {
    exec("create table T (K NUMBER, V VARCHAR2(5), D DATE)");
    exec("insert into T values (1, 'b', to_date('02.01.2024','DD.MM.YYYY'))");
    exec("insert into T values (2, null, null)");
    exec("insert into T values (3, 'a', to_date('01.01.2024','DD.MM.YYYY'))");
    exec("insert into T values (4, 'C', to_date('01.01.2023 23:59','DD.MM.YYYY HH24:MI'))");
    // Ascending order compares text by character code, so 'C' (K 4) comes before 'a' and 'b'. The
    // NULL of K 2 comes last.
    EXPECT_EQ(rows("select K from T order by V"), (QStringList{"4", "3", "1", "2"}));
    EXPECT_EQ(rows("select K from T order by V desc"), (QStringList{"2", "1", "3", "4"}));
    // Dates sort in time order: K 4 (2023), then K 3 and K 1 (January 2024). The NULL is again
    // last.
    EXPECT_EQ(rows("select K from T order by D"), (QStringList{"4", "3", "1", "2"}));
    // An explicit "nulls last" overrides the descending default, which would otherwise put NULL
    // first.
    EXPECT_EQ(rows("select K from T order by D desc nulls last"),
              (QStringList{"1", "3", "4", "2"}));
    EXPECT_EQ(rows("select K from T where D >= to_date('01.01.2024','DD.MM.YYYY') order by 1"),
              (QStringList{"1", "3"}));
    EXPECT_EQ(rows("select max(D) from T"), QStringList{"02.01.2024 00:00:00"});
}

TEST_F(Dialect, OuterJoinsKeepRowsWithoutPartner) {
    exec("create table PAL (SIFRA116 NUMBER, CODE_116 VARCHAR2(10), SIFRA031 NUMBER)");
    exec("create table ORG (SIFRA031 NUMBER, CODE_031 VARCHAR2(10))");
    exec("insert into PAL values (1, 'PAL01', 10)");
    exec("insert into PAL values (2, 'PAL02', null)");
    exec("insert into PAL values (3, 'PAL03', 99)");
    exec("insert into ORG values (10, 'INT')");
    // The instr filter keeps a code when the code followed by a comma occurs in the list. The (+)
    // on the ORG side keeps PAL02 (NULL key) and PAL03 (key 99 with no ORG row), each with an
    // empty CODE_031.
    EXPECT_EQ(rows("select pal.CODE_116, odd.code_031 from PAL pal, ORG odd\n"
                   "  where instr('PAL01,PAL02,PAL03,' ,code_116||',')>0\n"
                   "   and odd.sifra031(+)=pal.sifra031 order by 1"),
              (QStringList{"PAL01|INT", "PAL02|", "PAL03|"}));
    // Without the (+) marker the join is inner, so only PAL01, which has a partner, remains.
    EXPECT_EQ(rows("select pal.CODE_116 from PAL pal, ORG odd where odd.sifra031=pal.sifra031"),
              QStringList{"PAL01"});
    EXPECT_EQ(rows("select p.CODE_116, o.CODE_031 from PAL p left join ORG o on o.SIFRA031 = "
                   "p.SIFRA031 order by 1"),
              (QStringList{"PAL01|INT", "PAL02|", "PAL03|"}));
    // A (+) condition combined with OR is refused with an error rather than evaluated.
    EXPECT_EQ(
        errorOf("select * from PAL p, ORG o where o.SIFRA031(+) = p.SIFRA031 or p.SIFRA116 = 1"),
        1719);
    // Marking both sides of one condition with (+) is refused as well.
    EXPECT_EQ(errorOf("select * from PAL p, ORG o where o.SIFRA031(+) = p.SIFRA116(+)"), 1468);
    // A lone table marked (+) is simply filtered.
    EXPECT_EQ(rows("select CODE_116 from PAL p where p.SIFRA031(+) = 10"), QStringList{"PAL01"});
}

TEST_F(Dialect, NamesAndBindVariablesIgnoreCase) {
    exec("create table Tabela (Koda varchar2(10), \"Mixed\" number)");
    // The bind names are given in lower case while the statement writes :Koda and ": MIXED", with
    // a blank after the colon. Both still bind to the values given.
    exec("INSERT INTO TABELA (KODA, \"Mixed\") VALUES (:Koda, : MIXED)",
         {{"koda", otString, "a"}, {"mixed", otInteger, 1}});
    TOracleDataSet d(session.get());
    d.sql()
        << "select koda, \"Mixed\", koda || 'x' from tabela where KODA = :KODA and koda = :koda";
    // The variable is declared as "Koda", set as "KODA" and used as both :KODA and :koda. All of
    // them are the same single variable.
    d.DeclareVariable("Koda", otString);
    d.SetVariable("KODA", "a");
    d.setActive(true);
    ASSERT_FALSE(d.Eof());
    // Oracle's column names: unquoted ones in upper case, quoted ones as written.
    EXPECT_EQ(d.FieldName(0), "KODA");
    EXPECT_EQ(d.FieldName(1), "Mixed");
    // An unnamed expression column is named after its text, with blanks removed and the unquoted
    // name raised to upper case.
    EXPECT_EQ(d.FieldName(2), "KODA||'x'");
    EXPECT_EQ(d.FieldByName("koda").AsString(), "a");
}

TEST_F(Dialect, SchemasReachEachOtherQualifiedAndUnqualifiedNamesAreTheUsers) {
    auto zezeze = logon("ZEZEZE");
    exec(*zezeze,
         "create table KC012CEN (CODE_012 VARCHAR2(10) primary key, CENA_012 NUMBER(12,2))");
    exec(*zezeze, "insert into KC012CEN values ('A', 1.5)");
    exec(*zezeze, "grant select, insert, update on KC012CEN to ZAMO");
    zezeze->Commit();
    exec("create table KA000HED (SIFRA000 VARCHAR2(10))");
    session->Commit();
    // A table created after logon is seen by the other schema at once.
    EXPECT_EQ(rows(*zezeze, "select count(*) from zamo.ka000hed"), QStringList{"0"});
    EXPECT_EQ(rows("select cena_012 from ZEZEZE.KC012CEN where code_012 = 'A'"),
              QStringList{"1.5"});
    EXPECT_EQ(rows("select zezeze.kc012cen.cena_012 from zezeze.kc012cen"), QStringList{"1.5"});
    exec("update zezeze.kc012cen set cena_012 = 2 where code_012 = 'A'");
    // Unqualified names resolve in the logged-on user's schema only. ZAMO has no KC012CEN of its
    // own, so the select fails even though ZEZEZE's table is granted.
    EXPECT_EQ(errorOf("select * from KC012CEN"), 942);
    EXPECT_EQ(lastError, "ORA-00942: table or view does not exist");
    EXPECT_EQ(errorOf("select * from NIHCE.KC012CEN"), 942);
    // The OLVA_UTIL tables exist from the start and are empty.
    EXPECT_EQ(value("select count(*) from olva_util.olva_zep"), "0");
    EXPECT_EQ(value("select count(*) from OLVA_UTIL.OLVA_INSTALATIONS"), "0");
}

TEST_F(Dialect, SequencesAndGetSequence) {
    exec("create sequence SEQ_T start with 10 increment by 5");
    // The first nextval returns the start value 10; the next, through the owner-qualified
    // upper-case name, adds the increment to reach 15. currval repeats 15 without advancing.
    EXPECT_EQ(value("select seq_t.nextval naslednji from dual"), "10");
    EXPECT_EQ(value("SELECT ZAMO.SEQ_T.NEXTVAL NASLEDNJI FROM DUAL"), "15");
    EXPECT_EQ(value("select seq_t.currval from dual"), "15");
    EXPECT_EQ(errorOf("select nije.nextval from dual"), 2289);

    // getSequence: one counter per table, never a number the table's key already holds.
    exec("create table KA007PAR (SIFRA007 NUMBER(10) primary key, OPIS VARCHAR2(10))");
    exec("create table KA901RAT (SIFRA901 NUMBER(10), SIFRA900 NUMBER(10))");
    exec("insert into KA007PAR values (1, 'a')");
    exec("insert into KA007PAR values (7, 'b')");
    exec("insert into KA901RAT values (3, 100)");
    // KA007PAR holds keys 1 and 7, so the first number is 8 and the next is 9. KA901RAT has no
    // primary key, but its counter still starts above 3, the highest SIFRA901.
    EXPECT_EQ(value("select zamo.getSequence('KA007PAR') from dual"), "8");
    EXPECT_EQ(value("select getsequence('KA007PAR') from dual"), "9");
    EXPECT_EQ(value("select zamo.getSequence('KA901RAT') from dual"), "4");  // by the name SIFRA901
    // A name with no table behind it starts its own counter at 1.
    EXPECT_EQ(value("select zamo.getSequence('NOVA') from dual"), "1");
    EXPECT_EQ(value("select zamo.getSequence('NOVA') from dual"), "2");
    exec("insert into KA007PAR values (zamo.getSequence('KA007PAR'), 'c')");
    exec("insert into KA007PAR values (50, 'd')");
    EXPECT_EQ(value("select zamo.getSequence('KA007PAR') from dual"), "51");
    EXPECT_EQ(rows("select SIFRA007 from KA007PAR order by 1"),
              (QStringList{"1", "7", "10", "50"}));
}

TEST_F(Dialect, RowTriggersFireUntilDisabled) {
    auto zezeze = logon("ZEZEZE");
    exec(*zezeze,
         "create table KC012CEN (CODE_012 VARCHAR2(10), DATUMIPL DATE, USER_IPL VARCHAR2(30))");
    exec(*zezeze,
         "create or replace trigger ZEZEZE.BTKC012CEN before insert or update on ZEZEZE.KC012CEN\n"
         "for each row\nbegin\n  :new.DATUMIPL := sysdate;\n  :new.USER_IPL := user;\nend;");
    exec(
        "create table KR031ORG (SIFRA031 NUMBER, CODE_031 VARCHAR2(10), OPIS VARCHAR2(20), "
        "DATUMIPL DATE,"
        " USER_IPL VARCHAR2(30), STEVEC NUMBER)");
    exec(
        "create or replace trigger BTKR031ORG before insert or update on KR031ORG for each row\n"
        "begin\n"
        "  :new.DATUMIPL := sysdate;\n"
        "  :new.USER_IPL := user;\n"
        "  if inserting then :new.STEVEC := 1; else :new.STEVEC := nvl(:old.STEVEC, 0) + 1; end "
        "if;\n"
        "  if :new.OPIS is null then :new.OPIS := 'brez ' || :new.CODE_031; end if;\n"
        "end;");
    const QString given = "to_date('01.01.2000','DD.MM.YYYY')";
    exec("insert into KR031ORG (SIFRA031, CODE_031, DATUMIPL, USER_IPL) values (1, 'INT', " +
         given + ", 'ROCNO')");
    // The trigger overrides the given USER_IPL with the logged-on user, sets STEVEC to 1 on insert
    // and fills the empty OPIS as 'brez ' followed by the code.
    EXPECT_EQ(value("select USER_IPL, STEVEC, OPIS from KR031ORG"), "ZAMO|1|brez INT");
    // DATUMIPL was given as 2000 but the trigger replaced it with sysdate.
    EXPECT_NE(value("select DATUMIPL from KR031ORG"), "01.01.2000 00:00:00");
    exec("update KR031ORG set OPIS = 'Interna' where SIFRA031 = 1");
    // The update path of the trigger adds one to the old counter, taking STEVEC from 1 to 2.
    EXPECT_EQ(value("select STEVEC, OPIS from KR031ORG"), "2|Interna");

    exec("alter trigger BTKR031ORG disable");
    // Disabling the trigger is recorded in dba_triggers, where its status reads DISABLED.
    EXPECT_EQ(
        value("select status from dba_triggers where table_owner='ZAMO' and table_name='KR031ORG'"),
        "DISABLED");
    exec("insert into KR031ORG (SIFRA031, CODE_031, DATUMIPL, USER_IPL) values (2, 'KIR', " +
         given + ", 'ROCNO')");
    // With the trigger off, the given date and user are stored as sent and STEVEC stays NULL,
    // which nvl shows as 0.
    EXPECT_EQ(value("select to_char(DATUMIPL,'DD.MM.YYYY'), USER_IPL, nvl(STEVEC, 0) from KR031ORG "
                    "where SIFRA031 = 2"),
              "01.01.2000|ROCNO|0");
    exec("ALTER TRIGGER ZAMO.BTKR031ORG ENABLE");
    // After enabling, the update fires again. The old STEVEC is NULL, so nvl(NULL, 0) + 1 gives 1,
    // and USER_IPL is replaced by ZAMO.
    exec("update KR031ORG set USER_IPL = 'ROCNO' where SIFRA031 = 2");
    EXPECT_EQ(value("select USER_IPL, STEVEC from KR031ORG where SIFRA031 = 2"), "ZAMO|1");

    // The trigger of another schema's table, switched from here by its qualified name.
    exec("insert into ZEZEZE.KC012CEN (CODE_012, USER_IPL) values ('A', 'X')");
    // ZEZEZE's trigger fires for ZAMO's insert and stamps the inserting user ZAMO, not the table's
    // owner.
    EXPECT_EQ(value("select USER_IPL from zezeze.kc012cen"), "ZAMO");
    exec("alter trigger ZEZEZE.BTKC012CEN disable");
    exec("insert into ZEZEZE.KC012CEN (CODE_012, USER_IPL) values ('B', 'X')");
    EXPECT_EQ(value("select USER_IPL from zezeze.kc012cen where code_012 = 'B'"), "X");

    EXPECT_EQ(rows("select trigger_name from dba_triggers where table_owner='ZAMO' and "
                   "table_name='KR031ORG'"),
              QStringList{"BTKR031ORG"});
    // Each of these is refused: altering a trigger that does not exist, creating one that exists
    // without "or replace", assigning a column the table lacks, and assigning :new in an after
    // trigger.
    EXPECT_EQ(errorOf("alter trigger NIJE disable"), 4080);
    EXPECT_EQ(
        errorOf(
            "create trigger BTKR031ORG before insert on KR031ORG for each row begin null; end;"),
        4081);
    EXPECT_EQ(errorOf("create or replace trigger BTX before insert on KR031ORG for each row begin "
                      ":new.NIJE := 1; end;"),
              904);
    EXPECT_EQ(errorOf("create or replace trigger BTX after insert on KR031ORG for each row begin "
                      ":new.OPIS := 'x'; end;"),
              4084);
}

TEST_F(Dialect, TriggerSwitchedOnAnotherConnectionIsSeenByPreparedStatements) {
    exec("create table T (A NUMBER, USER_IPL VARCHAR2(30))");
    exec(
        "create trigger BTT before insert on T for each row begin :new.USER_IPL := 'SPROZILEC'; "
        "end;");
    auto other = logon("ZAMO");
    // `ins` is prepared once on a second connection and executed three times. The trigger is
    // switched on `session` between executions, so each run must see the trigger's state at that
    // moment.
    TOracleQuery ins(other.get());
    ins.sql() << "insert into T values (:a, 'ROCNO')";
    ins.DeclareVariable("a", otInteger);
    ins.SetVariable("a", 1);
    ins.Execute();
    other->Commit();
    exec("alter trigger BTT disable");
    ins.SetVariable("a", 2);
    ins.Execute();
    other->Commit();
    exec("alter trigger BTT enable");
    ins.SetVariable("a", 3);
    ins.Execute();
    other->Commit();
    // Row 2 was inserted while the trigger was off, so it keeps its own 'ROCNO'; rows 1 and 3
    // carry the trigger's value.
    EXPECT_EQ(rows("select A, USER_IPL from T order by A"),
              (QStringList{"1|SPROZILEC", "2|ROCNO", "3|SPROZILEC"}));
}

TEST_F(Dialect, DictionaryViewsDescribeTablesUsersAndColumns) {
    exec(
        "create table KR031ORG (SIFRA031 NUMBER(10) not null, CODE_031 VARCHAR2(40), STAT_031 "
        "CHAR(1),"
        " POSTA031 NUMBER(10,2), KOLIC NUMBER, DATOD031 DATE, XML__003 CLOB, CELO INTEGER)");
    TOracleDataSet d(session.get());
    d.sql() << "select * from all_tab_columns where owner=:upor and table_name=:tabela"
            << "order by column_id";
    d.DeclareVariable("upor", otString);
    d.DeclareVariable("tabela", otString);
    d.SetVariable("upor", "ZAMO");
    d.SetVariable("tabela", "KR031ORG");
    d.setActive(true);
    QStringList got;
    while (!d.Eof()) {
        got << QStringList{d.FieldByName("column_name").AsString(),
                           d.FieldByName("data_type").AsString(),
                           d.FieldByName("data_length").AsString(),
                           d.FieldByName("data_precision").AsString(),
                           d.FieldByName("data_scale").AsString(),
                           d.FieldByName("nullable").AsString()}
                   .join('|');
        d.Next();
    }
    // As this dictionary reports them, NUMBER has length 22, DATE 7 and CLOB 4000. Precision and
    // scale appear only where the column declared them. INTEGER shows an empty precision with
    // scale 0, and only SIFRA031 is marked not nullable.
    EXPECT_EQ(
        got, (QStringList{"SIFRA031|NUMBER|22|10|0|N", "CODE_031|VARCHAR2|40|||Y",
                          "STAT_031|CHAR|1|||Y", "POSTA031|NUMBER|22|10|2|Y", "KOLIC|NUMBER|22|||Y",
                          "DATOD031|DATE|7|||Y", "XML__003|CLOB|4000|||Y", "CELO|NUMBER|22||0|Y"}));
    // all_users lists OLVA_UTIL beside the two users made in SetUp, sorted by name.
    EXPECT_EQ(rows("select username from all_users\norder by userName"),
              (QStringList{"OLVA_UTIL", "ZAMO", "ZEZEZE"}));
    EXPECT_EQ(rows("select table_name from all_tables where owner=:upor\norder by table_name",
                   {{"upor", otString, "OLVA_UTIL"}}),
              (QStringList{"OLVA_INSTALATIONS", "OLVA_LARGERB", "OLVA_ZEP"}));
    const QString exists =
        "select count(*) obstaja from dba_tab_columns where owner=:lastnik  and table_name=:tabela "
        "and column_name=:kolona";
    // The existence check counts rows for owner, table and column. It gives 1 for an existing
    // column and 0 for DATUMIPL, which KR031ORG lacks.
    EXPECT_EQ(value(exists, {{"lastnik", otString, "ZAMO"},
                             {"tabela", otString, "KR031ORG"},
                             {"kolona", otString, "DATOD031"}}),
              "1");
    EXPECT_EQ(value(exists, {{"lastnik", otString, "ZAMO"},
                             {"tabela", otString, "KR031ORG"},
                             {"kolona", otString, "DATUMIPL"}}),
              "0");
}

TEST_F(Dialect, InstallationRoutines) {
    // pckLogParam: getUser stamps with what initParam set, the logged-on user before that.
    EXPECT_EQ(value("select zamo.pckLogParam.getUser from dual"), "ZAMO");
    exec("begin \n zamo.pckLogParam.initParam('QOL'); \nend; ");
    EXPECT_EQ(value("select zamo.pckLogParam.getUser u from dual"), "QOL");

    // activateLARGERB: a known segment switches, an unknown one is an error.
    exec("begin\nolva_util.activateLARGERB('LARGERB','ONLINE');\nend;");
    EXPECT_EQ(value("select STATUS from olva_util.OLVA_LARGERB where SEGMENT_NAME = 'LARGERB'"),
              "ONLINE");
    // An unknown segment, an unknown status and a call to a routine that does not exist each raise
    // a different ORA number.
    EXPECT_EQ(errorOf("begin\nolva_util.activateLARGERB('NIJE','ONLINE');\nend;"), 1534);
    EXPECT_EQ(errorOf("begin\nolva_util.activateLARGERB('LARGERB','NAROBE');\nend;"), 2000);
    EXPECT_EQ(errorOf("begin zamo.nije(1); end;"), 6550);

    // Blocks: several steps, assignments read by later ones, DML inside, select into.
    exec("create table T (A NUMBER, B VARCHAR2(10))");
    TOracleQuery q(session.get());
    // The block runs its steps in order. A is assigned 6, B reads it back as '6x', the insert uses
    // both, and select into writes the count 1 into N. "BEGIN:A" with no blank must still split
    // into the keyword and the bind.
    q.sql() << "BEGIN:A:=   2 * 3;"
            << ":B := :A || 'x';"
            << "insert into T values (:A, :B);"
            << "select count(*) into :N from T;"
            << "END;";
    // The variables are declared in lower case but used in the block in upper case; they still
    // match.
    q.DeclareVariable("a", otInteger);
    q.DeclareVariable("b", otString);
    q.DeclareVariable("n", otInteger);
    q.Execute();
    EXPECT_EQ(q.GetVariable("a").toLongLong(), 6);
    EXPECT_EQ(q.GetVariable("b").toString(), "6x");
    EXPECT_EQ(q.GetVariable("n").toLongLong(), 1);
    // assignedVariables reports each variable the block wrote to, by its upper-case name.
    EXPECT_EQ(q.assignedVariables(), (QStringList{"A", "B", "N"}));
    // A select into that finds no row raises an error instead of leaving the variable unset.
    EXPECT_EQ(errorOf("begin select A into :x from T where A = 0; end;"), 1403);
}

TEST_F(Dialect, ErrorsCarryOraclesNumbers) {
    exec("create table T (A NUMBER(5) primary key, B VARCHAR2(5))");
    exec("create table U (A NUMBER, C NUMBER)");
    struct Case {
        const char* sql;
        int code;
    };
    const Case cases[] = {
        {"select * from NIJE", 942},
        {"insert into NIJE values (1)", 942},
        {"select NIJE from T", 904},
        {"select t.nije from T t", 904},
        {"insert into T (NIJE) values (1)", 904},
        {"select nijefunkcija(1) from dual", 904},
        {"select A from T, U", 918},
        {"select * from T where A = :x", 1008},
        {"select * from T where", 936},
        {"select * from T T2 T3", 933},
        {"select A B C from T", 923},
        {"select (1 from dual", 907},
        {"select 'abc from dual", 1756},
        {"select 1 from dual where 1 = 1 +", 936},
        {"insert into T values (1)", 947},
        {"insert into T values (1, 'a', 2)", 913},
        {"insert into T (A, B) select A from U", 947},
        {"select 1/0 from dual", 1476},
        {"select to_number('x') from dual", 1722},
        {"select to_date('32.01.2024','DD.MM.YYYY') from dual", 1847},
        {"select to_date('01.13.2024','DD.MM.YYYY') from dual", 1843},
        {"select to_date('01.01.2024 25:00','DD.MM.YYYY HH24:MI') from dual", 1850},
        {"create table T (A NUMBER)", 955},
        {"create table V (A NUMBER, A NUMBER)", 957},
        {"create table V (A NUMBER primary key, B NUMBER primary key)", 2260},
        {"create table V (A FOO)", 902},
        {"create table V (A NUMBER references T(A))", 900},
        {"drop table NIJE", 942},
        {"drop sequence NIJE", 2289},
        {"frobnicate the database", 900},
        {"select * from T connect by prior A = B", 900},
        {"alter session set nls_date_format = 'DD.MM.YYYY'", 940},
        {"begin :x := ; end;", 936},
        {"begin null; end", 6550},
        {"select # from dual", 911},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf(c.sql), c.code) << lastError.toStdString();
        // Every message begins with the code zero-padded to five digits, so 942 must appear as
        // "ORA-00942".
        EXPECT_TRUE(
            lastError.startsWith(QStringLiteral("ORA-%1").arg(c.code, 5, 10, QLatin1Char('0'))))
            << lastError.toStdString();
    }
    EXPECT_EQ(errorOf("select * from T where A = :x"), 1008);
    EXPECT_EQ(lastError, "ORA-01008: not all variables bound");
    EXPECT_EQ(errorOf("select NIJE from T"), 904);
    EXPECT_EQ(lastError, "ORA-00904: \"NIJE\": invalid identifier");
    // The table is still usable after all of that.
    exec("insert into T values (1, 'a')");
    EXPECT_EQ(value("select B from T"), "a");
}

TEST_F(Dialect, GrantAndCommentChangeNothing) {
    exec("create table T (A NUMBER)");
    exec("grant select, insert on T to ZEZEZE");
    exec("grant select on T to public with grant option");
    exec("comment on table T is 'opis'");
    EXPECT_EQ(value("select count(*) from T"), "0");
}

TEST_F(Dialect, DdlDefaultsIndexesAndTruncate) {
    exec(
        "create table T (A NUMBER(5) constraint PK_T primary key, B VARCHAR2(10) default 'nov' not "
        "null,"
        " D DATE default sysdate, S CHAR(1) check (S in ('0', '1'))) tablespace USERS storage "
        "(initial 64k)");
    exec("insert into T (A) values (1)");
    EXPECT_EQ(value("select B, case when D is not null then 'D' end from T"), "nov|D");
    // The check constraint allows only '0' and '1' in S.
    EXPECT_EQ(errorOf("insert into T (A, S) values (2, '5')"), 2290);
    exec("create unique index T_B on T (upper(B))");
    // The unique index is on upper(B), so 'NOV' collides with the existing 'nov'.
    EXPECT_EQ(errorOf("insert into T (A, B) values (3, 'NOV')"), 1);
    exec("alter table T add (E NUMBER(3) default 7, F VARCHAR2(5))");
    exec("insert into T (A, B) values (4, 'drugi')");
    // The added column E takes its default 7 for the new row, and the unset F is NULL, which nvl
    // shows as '-'.
    EXPECT_EQ(value("select E, nvl(F, '-') from T where A = 4"), "7|-");
    exec("alter table T drop column F");
    EXPECT_EQ(errorOf("select F from T"), 904);
    exec("truncate table T");
    EXPECT_EQ(value("select count(*) from T"), "0");
    exec("drop index T_B");
    exec("drop table T cascade constraints");
    EXPECT_EQ(errorOf("select * from T"), 942);
}

TEST_F(Dialect, DdlCommitsTheOpenTransaction) {
    exec("create table T (A NUMBER)");
    exec("insert into T values (1)");
    // The create table commits the pending insert, so the rollback after it has nothing left to
    // undo.
    exec("create table U (A NUMBER)");
    session->Rollback();
    EXPECT_EQ(value("select count(*) from T"), "1");
}

TEST_F(Dialect, QueriesOfTheSystemsShapes) {
    exec(
        "create table HC (SIFRA055 NUMBER, CODE_055 VARCHAR2(10), STAT_055 CHAR(1), DATUMIPL "
        "DATE)");
    exec("create table PO (SIFRA055 NUMBER, SIFNA055 NUMBER, SIFRA061 NUMBER)");
    exec(
        "insert into HC values (1, 'HB', '1', to_date('05.01.2024 10:15:30','DD.MM.YYYY "
        "HH24:MI:SS'))");
    exec("insert into HC values (2, 'L', '0', null)");
    exec("insert into HC values (3, 'E', '1', null)");
    exec("insert into PO values (1, 2, 7)");
    exec("insert into PO values (3, null, 8)");
    // A union in a derived table with an alias, group by, a correlated sub-query, an alias
    // glued to a parenthesis and a blank after a qualifier's dot.
    EXPECT_EQ(rows("select hc.*,to_char(hc.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from HC hc\n"
                   "  where sifra055 in (select sifra055 from\n"
                   "      (select sifra055 from PO where sifra061=:grupa\n"
                   "       union\n"
                   "       select sifna055 from PO where sifra055 in\n"
                   "          (select sifra055 from PO where sifra061=:grupa)\n"
                   "      ) vsiHc  group by sifra055) order by stat_055 desc",
                   {{"GRUPA", otInteger, 7}}),
              (QStringList{"1|HB|1|05.01.2024 10:15:30|05.01.2024 10:15:30", "2|L|0||"}));
    // The alias "zadnja" is glued to the closing parenthesis with no blank between them.
    EXPECT_EQ(value("select max(sifra055)zadnja from HC"), "3");
    EXPECT_EQ(value("select hc. CODE_055 from HC hc where hc. SIFRA055 = 1"), "HB");
    // The correlated sub-query picks the highest SIFRA055 within each STAT_055: 3 ('E') for '1'
    // and 2 ('L') for '0'.
    EXPECT_EQ(rows("select code_055 from HC h where sifra055 = (select max(sifra055) from HC where "
                   "stat_055 = h.stat_055)"
                   " order by 1"),
              (QStringList{"E", "L"}));
    EXPECT_EQ(rows("select stat_055, count(*) n from HC group by stat_055 having count(*) > 1"),
              QStringList{"1|2"});
    EXPECT_EQ(rows("select distinct stat_055 from HC order by 1"), (QStringList{"0", "1"}));
    EXPECT_EQ(rows("select code_055 from HC where exists (select 1 from PO where PO.sifra055 = "
                   "HC.sifra055) order by 1"),
              (QStringList{"E", "HB"}));
    // minus removes the codes of rows 2 and 3, leaving only HB.
    EXPECT_EQ(rows("select code_055 from HC minus select code_055 from HC where sifra055 > 1"),
              QStringList{"HB"});
    // rownum inside a derived table limits the rows the outer count sees.
    EXPECT_EQ(rows("select count(*) from (select * from HC where rownum <= 2)"), QStringList{"2"});
    EXPECT_EQ(rows("select count(*) from (select * from HC where stat_055 = '1' and rownum < 2)"),
              QStringList{"1"});
    // rownum in the same query block as order by is refused here with 904.
    EXPECT_EQ(errorOf("select * from HC where rownum <= 2 order by 1"), 904);
}

// Mangled statements (tokens dropped, repeated or swapped) never crash the driver: each
// either runs or raises an ORA- error.
TEST_F(Dialect, MangledStatementsRaiseErrorsNeverCrash) {
    exec("create table T (A NUMBER(5) primary key, B VARCHAR2(20), D DATE)");
    exec("insert into T values (1, 'a', sysdate)");
    const QStringList seeds = {
        "select a, b || 'x', to_char(d, 'DD.MM.YYYY') from T t where t.a = 1 and b like 'a%' order "
        "by a desc",
        "insert into T (A, B, D) values (2, nvl(null, 'b'), to_date('01.01.2024','DD.MM.YYYY'))",
        "update T set B = substr(B, 1, 2) where A in (select A from T where A > 0)",
        "begin :x := zamo.getSequence('T'); end;",
        "select o.rowid, o.* from T o, T p where p.a(+) = o.a for update",
        "create or replace trigger BT before insert on T for each row begin :new.B := 'x'; end;",
    };
    // The fixed seed makes the same 400 mangled statements come on every run, so a failure can be
    // repeated.
    QRandomGenerator rng(20240105);
    int ran = 0, failed = 0;
    for (int round = 0; round < 400; ++round) {
        const QString seed = seeds[round % seeds.size()];
        std::vector<zep::sql::Token> toks;
        toks = zep::sql::tokenize(seed);
        toks.pop_back();  // End
        QStringList parts;
        // Each token keeps its original spelling through its start and end offsets. The parts are
        // rejoined with single blanks, so a mangled statement contains only whole tokens.
        for (const auto& t : toks) parts << seed.mid(t.pos, t.end - t.pos);
        // Between one and three edits are made per round. Each edit drops a token, repeats it, or
        // swaps it with another random position, which may be the same one.
        const int edits = 1 + static_cast<int>(rng.bounded(3));
        for (int e = 0; e < edits && !parts.isEmpty(); ++e) {
            const int i = static_cast<int>(rng.bounded(static_cast<quint32>(parts.size())));
            switch (rng.bounded(3)) {
                case 0:
                    parts.removeAt(i);
                    break;
                case 1:
                    parts.insert(i, parts[i]);
                    break;
                default:
                    parts.swapItemsAt(
                        i, static_cast<int>(rng.bounded(static_cast<quint32>(parts.size()))));
            }
        }
        const QString sql = parts.join(' ');
        try {
            TOracleQuery q(session.get());
            q.sql() << sql;
            // :x is declared only when it appears in the text, so the getSequence block can bind.
            // Any other mangled use of a bind is left for the driver to refuse.
            if (sql.contains(":x", Qt::CaseInsensitive)) q.DeclareVariable("x", otInteger);
            q.Execute();
            ++ran;
        } catch (const EOracleError& e) {
            ++failed;
            EXPECT_TRUE(e.message().startsWith("ORA-")) << sql.toStdString() << " -> " << e.what();
        }
        // The rollback discards the rows a mangled insert or update added, so each seed starts
        // from the same data. DDL such as the trigger has already committed itself.
        session->Rollback();
    }
    EXPECT_GT(failed, 0);
    // Each round adds exactly one to ran or to failed. A total above 399 means all 400 rounds
    // ended either in a run or in an ORA- error.
    EXPECT_GT(ran + failed, 399);

    // However deep or long, a statement is parsed without exhausting the stack.
    EXPECT_EQ(errorOf("select " + QString(100000, '(') + "1" + QString(100000, ')') + " from dual"),
              936);
    EXPECT_EQ(errorOf("select " + QStringList(100000, "1").join('+') + " from dual"), 936);
    EXPECT_EQ(errorOf("select 1 from dual where " + QString(100000, '-') + "1 = 1"), 936);
    EXPECT_EQ(errorOf("select 1 from dual where " + QStringList(50000, "not").join(' ') + " 1 = 1"),
              936);
    QString deepIf = "create trigger BTDEEP before insert on T for each row begin ";
    for (int i = 0; i < 50000; ++i) deepIf += "if 1 = 1 then ";
    // The 50000 nested ifs are never closed. The error must be reported as nesting too deep.
    EXPECT_NE(errorOf(deepIf), 0);
    EXPECT_TRUE(lastError.contains("nested too deeply")) << lastError.toStdString();
    // Long but shallow chains still evaluate: 1000 ones add up to 1000, and 300 joins of 'a' give
    // 300 characters.
    EXPECT_EQ(value("select " + QStringList(1000, "1").join('+') + " from dual"), "1000");
    EXPECT_EQ(value("select " + QStringList(300, "'a'").join("||") + " from dual"),
              QString(300, 'a'));
    // Precedence traced: 2 * 3 = 6 and 8 / 4 = 2, then 6 - 2 + 1 - 2 * 2 = 1.
    EXPECT_EQ(value("select 2 * 3 - 8 / 4 + 1 - 2 * (1 + 1) from dual"), "1");
    EXPECT_EQ(value("select " + QString(50, '(') + "2" + QString(50, ')') + " from dual"), "2");
}

}  // namespace
}  // namespace zep::test
