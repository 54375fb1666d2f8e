// The statement texts of a general refresh and the variables they declare.
#include "general/refresh_statements.h"

#include <gtest/gtest.h>

#include "db/oracle.h"

namespace {

// Parses a structure text with owner ZAMO, no schema rewriting and no dictionary, so no column is
// checked against a database. "T.str" only names the file in messages.
opisTabele read(const char* text) {
    opisTabele opis;
    razcleniStrukturo(structureLines(text), opis, StructureContext{"T.str", "ZAMO", {}, nullptr});
    return opis;
}

// Renders each declared variable as name:type, joined by one blank and kept in declaration order,
// so a whole variable list compares as a single string.
QString vars(const std::vector<zep::VariableDecl>& v) {
    QStringList out;
    for (const auto& d : v) out.append(d.name + ":" + QString::number(d.type));
    return out.join(' ');
}

// The key column CODE_031 is marked U but must stay out of the update's set list. SIFRA031 is the
// AUTO column and ODSTO031 has no U, so neither of them is updated either.
TEST(RefreshStatements, AutomaticKeyDateTranslatedAndUpdatableColumns) {
    const opisTabele opis = read(
        "TABELA=ZAMO.KR031ORG\r\n"
        "KLJUC=CODE_031 VARCHAR2\r\n"
        "AUTO=SIFRA031 begin :naslednji:=zamo.getSequence('KR031ORG'); end;\r\n"
        "STRUKTURA\r\n"
        "SIFRA031,,INTEGER,10,,,,\r\n"
        "CODE_031,U,VARCHAR2,10,,,,\r\n"  // a key column is never updated
        "DESC_031,U,VARCHAR2,60,,,,\r\n"
        "DATOD031,U,DATE,19,,,,\r\n"
        "ODSTO031,,NUMBER,6,2,,,\r\n"
        "SIFRA099,U,INTEGER,10,,,CODE_099,KR099XXX\r\n");
    const zep::RefreshStatements s = zep::sestaviStavke(opis);
    // Every column is inserted, the automatic one included. The DATE column goes through to_date
    // with a date and time format, so its value is bound as text.
    EXPECT_EQ(s.insertSql,
              (QStringList{
                  "insert into ZAMO.KR031ORG",
                  " (SIFRA031,CODE_031,DESC_031,DATOD031,ODSTO031,SIFRA099) ",
                  " values(:SIFRA031,:CODE_031,:DESC_031,to_date(:DATOD031,'DD.MM.YYYY "
                  "HH24:MI:SS'),:ODSTO031,:SIFRA099) ",
              }));
    EXPECT_EQ(vars(s.insertVars),
              "SIFRA031:3 CODE_031:5 DESC_031:5 DATOD031:5 ODSTO031:4 SIFRA099:3");
    // Only DESC_031, DATOD031 and SIFRA099 are set. CODE_031 goes into the where clause instead,
    // because it is the key.
    EXPECT_EQ(s.updateSql, (QStringList{
                               "update ZAMO.KR031ORG",
                               " set DESC_031=:DESC_031,DATOD031=to_date(:DATOD031,'DD.MM.YYYY "
                               "HH24:MI:SS'),SIFRA099=:SIFRA099 ",
                               "  where CODE_031=:CODE_031",
                           }));
    // The key variable comes first, then the set columns in structure order.
    EXPECT_EQ(vars(s.updateVars), "CODE_031:5 DESC_031:5 DATOD031:5 SIFRA099:3");
    EXPECT_EQ(s.lookupSql, QStringList{"select * from ZAMO.KR031ORG where CODE_031=:CODE_031"});
    EXPECT_EQ(vars(s.lookupVars), "CODE_031:5");
    // Roles are indexed by column position in STRUKTURA. Index 0 is SIFRA031, 1 is CODE_031, and 5
    // is SIFRA099, which names a translation column and table.
    EXPECT_TRUE(s.roles[0].automatic);
    EXPECT_FALSE(s.roles[1].updatable);
    EXPECT_TRUE(s.roles[1].key);
    EXPECT_TRUE(s.roles[5].translated && s.roles[5].updatable);
    EXPECT_TRUE(s.wrongTypes.isEmpty());
}

TEST(RefreshStatements, CompositeKeysMemoAndUnknownTypes) {
    const opisTabele opis = read(
        "TABELA=T\r\n"
        "KLJUC=A NUMBER,D DATE\r\n"
        "STRUKTURA\r\n"
        "A,,NUMBER,5,,,,\r\n"
        "D,,DATE,19,,,,\r\n"
        "M,U,MEMO,10,,,,\r\n"
        "X,U,NVARCHAR2,10,,,,\r\n"
        "Y,U,NVARCHAR2,10,,,,\r\n");
    const zep::RefreshStatements s = zep::sestaviStavke(opis);
    // The MEMO column gets empty_clob() instead of a bound value and is returned into :M, in both
    // the insert and the update.
    EXPECT_EQ(s.insertSql.join('|'),
              "insert into T| (A,D,M,X,Y) | values(:A,to_date(:D,'DD.MM.YYYY "
              "HH24:MI:SS'),empty_clob(),:X,:Y) "
              "| returning M into :M");
    EXPECT_EQ(s.updateSql.join('|'),
              "update T| set M=empty_clob(),X=:X,Y=:Y |  where A=:A and D=to_date(:D,'DD.MM.YYYY "
              "HH24:MI:SS')"
              "| returning M into :M");
    // Lookup compares the date key with a date-only format, while insert and update use the full
    // date and time format.
    EXPECT_EQ(s.lookupSql.join('|'), "select * from T where A=:A and D=to_date(:D,'DD.MM.YYYY')");
    EXPECT_EQ(vars(s.lookupVars), "A:3 D:5");  // keys: text for CHAR/DATE types, else whole numbers
    // M is the third column, so its zero-based position is 2.
    EXPECT_EQ(s.memoColumns, std::vector<int>{2});
    EXPECT_EQ(s.wrongTypes, QStringList{"NVARCHAR2"});  // shown once
}

TEST(RefreshStatements, NoKeyAndNoUpdatableColumns) {
    const zep::RefreshStatements s =
        zep::sestaviStavke(read("TABELA=T\r\nSTRUKTURA\r\nA,,CHAR,1,,,,\r\n"));
    // A structure without a memo column gets no returning clause, and one without a key gets no
    // key columns.
    EXPECT_EQ(s.insertSql.join('|'), "insert into T| (A) | values(:A) ");
    EXPECT_TRUE(s.keyColumns.empty());
    EXPECT_FALSE(s.roles[0].updatable);
}

// Types that are not known fall back to otString and raise the wrong flag. DATE, CLOB and BLOB are
// also bound as strings but are accepted, and only MEMO gives otCLOB.
TEST(RefreshStatements, VariableTypes) {
    struct Case {
        const char* type;
        int expected;
        bool wrong;
    } cases[] = {
        {"CHAR", otString, false},     {"VARCHAR2", otString, false}, {"INTEGER", otInteger, false},
        {"NUMBER", otFloat, false},    {"DATE", otString, false},     {"CLOB", otString, false},
        {"BLOB", otString, false},     {"MEMO", otCLOB, false},       {"LONG", otString, true},
        {"TIMESTAMP", otString, true}, {"", otString, true},
    };
    for (const Case& c : cases) {
        // Reset before each call, so a case never sees the flag left over from the previous type.
        bool wrong = false;
        EXPECT_EQ(zep::variableTypeFor(c.type, &wrong), c.expected) << c.type;
        EXPECT_EQ(wrong, c.wrong) << c.type;
    }
}

}  // namespace
