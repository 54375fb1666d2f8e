// Every SQL text the transfers issue runs on the demo installations as the program sends
// it - the same lines, blanks and case, with bind values of the declared types - and
// gives the rows or the effect the transfer relies on. The case ids (S-<part>-<n>)
// follow the list of statement texts kept beside the project's briefs.
//
// The demo is installed once per test into a temporary databases root; the tables of
// cases run in one test each, every case in its own transaction, rolled back, so the
// cases do not see each other's changes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

#include "db/demo/demo.h"
#include "db/oracle.h"
#include "dbf/cp1250.h"

// Failures show texts, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Printers for gtest failure output: a QString is shown as its UTF-8 text in quotes, and a
// QStringList as one quoted text per line, so a mismatched result reads row by row instead of as
// code units.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "{\n";
    for (const QString& s : l) *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}

namespace {

// One bind variable of a statement: the name without its colon, the type handed to DeclareVariable
// and the value handed to SetVariable. A null QVariant binds a NULL, which the check queries then
// show as an empty column.
struct Var {
    const char* name;
    int type;
    QVariant value;
};

// An invalid QVariant. It is used both for NULL bind values and as the empty starting value of
// output variables such as naslednji and xml__003.
QVariant null() { return QVariant(); }
// The arguments go day, month, year to match the DD.MM.YYYY texts of the cases. The time defaults
// to midnight, so a value built from a date alone reads back ending in " 00:00:00".
QDateTime at(int d, int m, int y, int hh = 0, int mi = 0, int ss = 0) {
    return QDateTime(QDate(y, m, d), QTime(hh, mi, ss));
}

// Shared fixture for every statement test: one temporary root with the demo installed, and two
// sessions logged on as ZAMO, izvor_ on alias IZVOR and cilj_ on CILJ, both kept for the whole
// suite. No test here calls Commit. TearDown rolls both sessions back, so what one test inserts or
// changes never reaches the next.
class SystemStatements : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root is heap-allocated and kept in a static because the suite's setup and teardown
        // are static. It has to outlive both sessions built on its path.
        root_ = new QTemporaryDir;
        ASSERT_TRUE(root_->isValid());
        // The demo is installed before either logon, because each session's driver is made from
        // this same root path and the aliases must already exist under it.
        zep::installDemo(root_->path());
        // release hands ownership of each session to a raw static pointer. TearDownTestSuite
        // deletes them.
        izvor_ = logon("IZVOR").release();
        cilj_ = logon("CILJ").release();
    }
    // The sessions are deleted before root_, whose destructor removes the directory their
    // databases live in. All three pointers are then reset to null.
    static void TearDownTestSuite() {
        delete izvor_;
        delete cilj_;
        delete root_;
        izvor_ = cilj_ = nullptr;
        root_ = nullptr;
    }
    // This runs after every test, including one that fails half-way. Rows a test inserted, changed
    // or deleted on either database are therefore undone before the next test opens.
    void TearDown() override {
        // Both sessions are rolled back even if a test used only one of them, since any test may
        // touch either.
        izvor_->Rollback();
        cilj_->Rollback();
    }

    // Builds a fresh connected session on the given alias, with the demo password of the user. The
    // default user ZAMO is the one the trigger test expects to see written into USER_IPL.
    static std::unique_ptr<TOracleSession> logon(const QString& alias,
                                                 const QString& user = "ZAMO") {
        // Each session gets its own embedded driver over the shared root.
        auto s = std::make_unique<TOracleSession>(zep::makeEmbeddedDriver(root_->path()));
        s->setLogonUsername(user);
        s->setLogonPassword(zep::demoPassword(user));
        s->setLogonDatabase(alias);
        // Connecting happens here, so a session handed back is already logged on.
        s->setConnected(true);
        return s;
    }
    // Every alias other than "CILJ" selects izvor_, IZVOR included.
    static TOracleSession& db(const QString& alias) {
        return alias == "CILJ" ? *cilj_ : *izvor_;
    }

    // The statement's lines as the program adds them to SQL: the text split at "\n".
    template <class S>
    static void prepare(S& st, const char* text, const std::vector<Var>& vars) {
        // Clearing the text and the variables first lets one data set or query be prepared again.
        // The installation test does this, preparing one query for several blocks in turn.
        st.sql().clear();
        st.DeleteVariables();
        // The split lines keep their leading and trailing blanks, so a text reaches the database
        // blank for blank. A text with no "\n" becomes a single line.
        st.sql() << QString::fromUtf8(text).split('\n');
        // All variables are declared before any value is set. Names keep the case the case table
        // writes them in, and the statements often use another case for the same name: "GRUPA" is
        // bound for ":grupa", and "sifrax03" for ":SIFRAX03". Binding therefore has to match names
        // regardless of case.
        for (const Var& v : vars) st.DeclareVariable(v.name, v.type);
        for (const Var& v : vars) st.SetVariable(v.name, v.value);
    }

    // Opens a result set and returns the listed columns of every row, "|" between them.
    static QStringList rows(TOracleSession& s, const char* text, const std::vector<Var>& vars,
                            const QString& columns) {
        // The data set lives only for this call. Opening it runs the query, and the loop reads
        // from the first row until Eof, giving one "|"-joined string per row in the order the
        // result delivers them.
        TOracleDataSet ds(&s);
        prepare(ds, text, vars);
        ds.setActive(true);
        QStringList out;
        // Columns are looked up by name with FieldByName. The cases spell the same column in
        // either case, for example NASLEDNJI and naslednji in the nextval test. A NULL value reads
        // as an empty text, so "a||b" has a NULL middle column.
        const QStringList cols = columns.split('|');
        for (; !ds.Eof(); ds.Next()) {
            QStringList row;
            // AsString renders a DATE as "DD.MM.YYYY HH:MM:SS" and a number without trailing
            // zeros. ODSTO031, a NUMBER(5,2), therefore shows a whole value as "95".
            for (const QString& c : cols) row << ds.FieldByName(c).AsString();
            out << row.join('|');
        }
        // The set is closed before the rows are returned. Closing does not end the transaction:
        // the change cases read their own uncommitted rows through this function right after
        // making them.
        ds.setActive(false);
        return out;
    }

    // Returns RowsProcessed, the number of rows the statement touched, which the change cases
    // compare with their changed field. A statement the database rejects throws EOracleError from
    // Execute instead, and the callers catch that.
    static qlonglong execute(TOracleSession& s, const char* text, const std::vector<Var>& vars) {
        TOracleQuery q(&s);
        prepare(q, text, vars);
        q.Execute();
        return q.RowsProcessed();
    }

    // Runs a PL/SQL block that assigns :naslednji. The block is opened as a data set, which
    // executes it, and the assigned value is read back from the variable, declared as an integer
    // with no value. The block may spell the name in upper case, as "BEGIN:NASLEDNJI:=" does.
    static qlonglong nextNumber(TOracleSession& s, const char* block) {
        TOracleDataSet ds(&s);
        prepare(ds, block, {{"naslednji", otInteger, null()}});
        ds.setActive(true);
        // A value that cannot be read as a number comes back as 0, which fails the "at least 1"
        // checks of the callers.
        const qlonglong n = ds.GetVariable("naslednji").toLongLong();
        ds.setActive(false);
        return n;
    }

    // Static so that the installed demo and the two logons are shared by every test of the suite.
    // They are set in SetUpTestSuite and freed in TearDownTestSuite.
    static QTemporaryDir* root_;
    static TOracleSession* izvor_;
    static TOracleSession* cilj_;
};

// Out-of-class definitions of the static members. They stay null until the suite sets them up and
// again after it is torn down.
QTemporaryDir* SystemStatements::root_ = nullptr;
TOracleSession* SystemStatements::izvor_ = nullptr;
TOracleSession* SystemStatements::cilj_ = nullptr;

// ------------------------------------------------------------------------------------
// Queries: the text, its variables, the columns the caller reads, and the rows.

struct QueryCase {
    // The label for SCOPED_TRACE. Cases that share an id carry a note in brackets to tell the
    // variants apart.
    const char* id;
    // "CILJ" runs the case on cilj_; any other value runs it on izvor_.
    const char* alias;
    // Sent exactly as written, blanks, case and "\n" line breaks included.
    const char* sql;
    // Each variable is declared with its type and then bound. An empty list sends the text with no
    // binds.
    std::vector<Var> vars;
    // Column names separated by "|". They need not follow the select list and may be a subset of
    // what "select *" returns.
    const char* columns;
    // The expected rows, each the listed columns' texts joined with "|" in the order of columns.
    // An empty list means the query must return no rows.
    QStringList expected;
    // For unordered cases both lists are sorted before comparing, so duplicate rows still have to
    // match in number.
    bool ordered;  // the statement orders its rows (else compared as a set)
};

// The expected answer of S-2.1-3 as one "|"-separated text, split when the case table is built.
// The names are in the alphabetical order that "order by table_name" gives, with I_XML_X03 first.
const char* const kAllZamoTables =
    "I_XML_X03|KA000HED|KA007PAR|KA010RES|KA011NHC|KA023GRP|KA055HC0|KA055LAB|KA060AK0|"
    "KA061GRP|KA062NHC|KA062NHH|KA116PAL|KA900REP|KA901RAT|KA902RPR|KG000SS0|KR031ORG|"
    "PO011HC0|PO023GRP|PO055SHC|PO061GRP|PO061SPG|PO065HC0|PO116NHC|PR107PAR|PR170DK0|"
    "PR207EXT|PR908CXR";

// The query cases, grouped by the part of the transfer that issues them. Several texts recur with
// other binds or another alias to show an edge: no match, an inactive header or value left out, a
// count of 0, an outer join giving an empty column, a NULL number, or a string bind against a
// numeric column (S-6.2-33). Some rely on demo rows that differ between the two aliases, such as
// the same code with other numbers.
const QueryCase kQueries[] = {
    // Start-up, run log, connection.
    {"S-1.1-1", "IZVOR", "select * from OLVA_UTIL.OLVA_INSTALATIONS order by userIndex", {},
     "user_Zamo|pass_Zamo|user_Faktur|pass_Faktur|instance", {"ZAMO|ZAMO|ZEZEZE|ZEZEZE|IZVOR"},
     true},
    {"S-1.3-1 (no runs yet)", "IZVOR", "select * from olva_util.olva_zep", {}, "vrstazep", {},
     false},
    {"S-1.3-1", "CILJ", "select * from olva_util.olva_zep", {}, "vrstazep|napakezep|izvajazep",
     {"SKS|N|3", "OBR|D|5", "ZAMO.KR031ORG|N|1", "SKS|N|2", "OBR|N|4"}, false},
    {"S-1.3-4", "CILJ",
     "select vrstazep,to_char(datumzep,'DD.MM.YYYY HH24:MI') datumzep  from olva_util.olva_zep "
     "vrs  where vrstaZep in (select vrstaZep from olva_util.olva_zep group by vrstazep)        "
     "and datumzep=(select max(datumzep) from olva_util.olva_zep where vrstazep=vrs.vrstaZep    "
     "        and napakezep='N')",
     {}, "vrstaZep|datumZep",
     {"SKS|05.03.2024 07:00", "OBR|05.03.2024 07:05", "ZAMO.KR031ORG|04.03.2024 07:02"}, false},
    {"S-1.4-1", "CILJ", "select * from OLVA_UTIL.OLVA_INSTALATIONS where userName='ZAMO'", {},
     "instance|user_Zamo|user_Faktur", {"CILJ|ZAMO|ZEZEZE"}, true},
    {"S-1.4-1 (no row)", "CILJ",
     "select * from OLVA_UTIL.OLVA_INSTALATIONS where userName='ZAMO_B'", {}, "instance", {},
     true},

    // Dictionary.
    {"S-2.1-1", "IZVOR",
     "select * from all_tab_columns where owner=:upor and table_name=:tabela\norder by column_id",
     {{"upor", otString, "ZAMO"}, {"tabela", otString, "KR031ORG"}},
     "column_name|data_type|data_precision|data_scale",
     {"SIFRA031|NUMBER|10|0", "CODE_031|VARCHAR2||", "DESC_031|VARCHAR2||",
      "KRAJ_031|VARCHAR2||", "DATOD031|DATE||", "LEZIS031|NUMBER|5|0", "ODSTO031|NUMBER|5|2",
      "STAT_031|CHAR||", "DATUMIPL|DATE||", "USER_IPL|VARCHAR2||"},
     true},
    {"S-2.1-1 (lengths)", "IZVOR",
     "select * from all_tab_columns where owner=:upor and table_name=:tabela\norder by column_id",
     {{"upor", otString, "ZEZEZE"}, {"tabela", otString, "KC012CEN"}},
     "column_name|data_type|data_length",
     {"CODE_012|VARCHAR2|10", "OPIS_012|VARCHAR2|80", "CENA_012|NUMBER|22", "DATOD012|DATE|7",
      "STAT_012|CHAR|1", "DATUMIPL|DATE|7", "USER_IPL|VARCHAR2|30"},
     true},
    {"S-2.1-1 (CLOB)", "IZVOR",
     "select * from all_tab_columns where owner=:upor and table_name=:tabela\norder by column_id",
     {{"upor", otString, "ZAMO"}, {"tabela", otString, "I_XML_X03"}}, "column_name|data_type",
     {"SIFRAX03|NUMBER", "TYPE_X03|VARCHAR2", "XML__003|CLOB", "STAT_X03|CHAR",
      "DATUMIPL|DATE", "USER_IPL|VARCHAR2"},
     true},
    {"S-2.1-2", "IZVOR", "select username from all_users\norder by userName", {}, "username",
     {"OLVA_UTIL", "ZAMO", "ZEZEZE"}, true},
    {"S-2.1-3", "IZVOR", "select table_name from all_tables where owner=:upor\norder by table_name",
     {{"upor", otString, "ZAMO"}}, "table_name", QString(kAllZamoTables).split('|'), true},
    {"S-2.1-3 (ZEZEZE)", "CILJ",
     "select table_name from all_tables where owner=:upor\norder by table_name",
     {{"upor", otString, "ZEZEZE"}}, "table_name", {"KC012CEN"}, true},
    {"S-2.1-4", "IZVOR",
     "select count(*) obstaja from dba_tab_columns where owner=:lastnik  and table_name=:tabela "
     "and column_name=:kolona",
     {{"lastnik", otString, "ZAMO"}, {"tabela", otString, "KR031ORG"}, {"kolona", otString, "CODE_031"}},
     "obstaja", {"1"}, true},
    {"S-2.1-4 (missing column)", "IZVOR",
     "select count(*) obstaja from dba_tab_columns where owner=:lastnik  and table_name=:tabela "
     "and column_name=:kolona",
     {{"lastnik", otString, "ZAMO"}, {"tabela", otString, "KR031ORG"}, {"kolona", otString, "CODE_999"}},
     "obstaja", {"0"}, true},
    {"S-2.1-5", "IZVOR",
     "select trigger_name from dba_triggers where table_owner='ZAMO' and table_name='KR031ORG'", {},
     "trigger_name", {"BTKR031ORG"}, true},
    {"S-2.1-5 (BT055SHC)", "IZVOR",
     "select trigger_name from dba_triggers where table_owner='ZAMO' and table_name='PO055SHC'", {},
     "trigger_name", {"BT055SHC"}, true},
    {"S-2.1-5 (ZEZEZE)", "CILJ",
     "select trigger_name from dba_triggers where table_owner='ZEZEZE' and table_name='KC012CEN'",
     {}, "trigger_name", {"BTKC012CEN"}, true},

    // General preparation (with the replication condition) and refresh look-ups.
    {"S-4.2-1", "IZVOR", "select * from ZAMO.KR031ORG ", {}, "CODE_031",
     {"INT", "KIR", "PED", "LAB", "RTG", "NEV", "GIN", "ORL", "OKU", "DER"}, false},
    {"S-4.2-1 (filter)", "IZVOR", "select * from ZAMO.KR031ORG \nwhere stat_031='1' order by code_031",
     {}, "CODE_031|DESC_031|ODSTO031|DATOD031",
     {"GIN|Ginekološka klinika|68.75|01.01.1995 00:00:00",
      "INT|Interna klinika|87.5|01.01.1995 00:00:00",
      "KIR|Kirurška klinika|91.25|01.01.1995 00:00:00",
      "LAB|Centralni laboratorij||01.01.1995 00:00:00",
      "NEV|Nevrološka klinika|95|01.09.2003 00:00:00",
      "OKU|Očesna klinika|77|01.01.1995 00:00:00",
      "ORL|Klinika za otorinolaringologijo|81.3|01.01.1995 00:00:00",
      "PED|Pediatrična klinika|72.4|01.03.1998 00:00:00",
      "RTG|Klinični inštitut za radiologijo||01.06.2001 00:00:00"},
     true},
    {"S-4.2-1 (own table, no owner)", "CILJ", "select * from KR031ORG ", {}, "CODE_031",
     {"INT", "KIR", "PED", "LAB", "RTG", "URG"}, false},
    {"S-1.3-5 (never refreshed)", "IZVOR",
     "select * from ZAMO.KR031ORG \n where  datumipl>= to_date('1.1.1900','DD.MM.YYYY HH24:MI')", {},
     "CODE_031", {"INT", "KIR", "PED", "LAB", "RTG", "NEV", "GIN", "ORL", "OKU", "DER"}, false},
    {"S-1.3-5 (since the last refresh)", "IZVOR",
     "select * from ZAMO.KR031ORG \nwhere stat_031='1' and  datumipl>= to_date('02.02.2024 10:12','DD.MM.YYYY HH24:MI')",
     {}, "CODE_031|DATUMIPL|USER_IPL",
     {"PED|02.02.2024 10:12:45|MKRAJNC", "RTG|20.02.2024 14:05:10|MKRAJNC"}, false},
    {"S-4.3-1", "CILJ", "select SIFRA060 SIFRA from ZAMO.KA060AK0  where CODE_060 =:KODA",
     {{"KODA", otString, "A400"}}, "SIFRA", {"304"}, true},
    {"S-4.3-1 (no code)", "CILJ", "select SIFRA060 SIFRA from ZAMO.KA060AK0  where CODE_060 =:KODA",
     {{"KODA", otString, "A300"}}, "SIFRA", {}, true},
    {"S-4.3-1 (service)", "IZVOR", "select SIFRA011 SIFRA from ZAMO.KA011NHC  where CODE_011 =:KODA",
     {{"KODA", otString, "S050"}}, "SIFRA", {"6"}, true},
    {"S-4.3-4", "IZVOR", "SELECT MAX(SIFRA031)+1 NASLEDNJI FROM ZAMO.KR031ORG", {}, "NASLEDNJI",
     {"11"}, true},
    {"S-4.3-7", "IZVOR", "select * from ZAMO.KR031ORG where CODE_031=:CODE_031",
     {{"CODE_031", otString, "PED"}}, "SIFRA031|DESC_031|LEZIS031", {"3|Pediatrična klinika|80"}, true},
    {"S-4.3-7 (two key parts)", "IZVOR",
     "select * from ZAMO.KG000SS0 where SIFRA000=:SIFRA000 and KLJUC000=:KLJUC000",
     {{"SIFRA000", otString, "Z02"}, {"KLJUC000", otString, "AB+"}}, "ID___000|OPIS_000",
     {"10|AB Rh pozitivna"}, true},
    {"S-4.3-7 (DATE key)", "IZVOR",
     "select * from ZEZEZE.KC012CEN where CODE_012=:CODE_012 and DATOD012=to_date(:DATOD012,'DD.MM.YYYY')",
     {{"CODE_012", otString, "C005"}, {"DATOD012", otString, "01.03.2024"}}, "OPIS_012|CENA_012",
     {"Ultrazvočna preiskava srca|62.35"}, true},

    // Common code tables.
    {"S-5.2-1", "IZVOR",
     "select * from zamo.ka000hed where (sifra000 like 'Z%' or sifra000 like 'P1%' or sifra000 like 'G34')\n"
     "   and type_000='S' and stat_000='1' order by sifra000",
     {}, "SIFRA000|DOL__000|DESC_000|PROD1000|PROD2000|PROD3000|PROD4000",
     {"G34|3|Občine|BIS|AMB|FAKT|STAT", "P10|1|Način plačila|BIS|FAKT||",
      "P11|3|Vrsta zavarovanja|BIS|FAKT||", "Z01|1|Spol|BIS|AMB||",
      "Z02|3|Krvna skupina|BIS|LAB|TRANSF|", "Z03|1|Zakonski stan|BIS|||"},
     true},
    {"S-5.2-1 (empty filter)", "IZVOR",
     "select * from zamo.ka000hed where (sifra000 like '')\n   and type_000='S' and stat_000='1' order by sifra000",
     {}, "SIFRA000", {}, true},
    {"S-5.2-2", "IZVOR",
     "select * from zamo.ka000hed where (sifra000 like '%')\n   and stat_000='1' order by sifra000", {},
     "SIFRA000", {"G34", "P10", "P11", "X01", "Z01", "Z02", "Z03"}, true},
    {"S-5.2-3", "IZVOR",
     "select * from zamo.kg000ss0 where sifra000 in \n"
     "   (select sifra000 from zamo.ka000hed where (sifra000 like 'Z01' or sifra000 like 'Z03') and "
     "type_000='S' and stat_000='1') \n"
     "   and stat_000='1' order by sifra000,kljuc000",
     {}, "SIFRA000|KLJUC000|OPIS_000|OPIS1000",
     {"Z01|M|Moški|moški spol", "Z01|N|Neznano|", "Z01|Z|Ženski|ženski spol", "Z03|L|Ločen/ločena|",
      "Z03|P|Poročen/poročena|", "Z03|S|Samski/samska|", "Z03|V|Vdovec/vdova|",
      "Z03|Z|Zunajzakonska skupnost|"},
     true},
    {"S-5.2-3 (inactive values and headers stay out)", "IZVOR",
     "select * from zamo.kg000ss0 where sifra000 in \n"
     "   (select sifra000 from zamo.ka000hed where (sifra000 like '%') and type_000='S' and stat_000='1') \n"
     "   and stat_000='1' order by sifra000,kljuc000",
     {}, "SIFRA000", QString("G34|G34|G34|G34|G34|G34|G34|G34|G34|G34|G34|G34|P10|P10|P10|P10|P11|P11|P11|"
                             "Z01|Z01|Z01|Z02|Z02|Z02|Z02|Z02|Z02|Z02|Z02|Z03|Z03|Z03|Z03|Z03").split('|'),
     true},
    {"S-5.2-4", "CILJ", "select * from zamo.ka000hed where sifra000=:s000 and stat_000='1'",
     {{"s000", otString, "Z02"}}, "dol__000|desc_000|prod1000|prod2000", {"3|Krvne skupine|BIS|LAB"},
     true},
    {"S-5.2-4 (inactive header)", "IZVOR",
     "select * from zamo.ka000hed where sifra000=:s000 and stat_000='1'", {{"s000", otString, "Z09"}},
     "desc_000", {}, true},
    {"S-5.2-7 (active before inactive)", "CILJ",
     "select * from zamo.kg000ss0 where sifra000=:s000 and rTrim(kljuc000)=:kljuc000 order by stat_000 desc",
     {{"s000", otString, "Z01"}, {"kljuc000", otString, "N"}}, "opis_000|opis1000|stat_000",
     {"Neznano||0"}, true},
    {"S-5.2-7", "CILJ",
     "select * from zamo.kg000ss0 where sifra000=:s000 and rTrim(kljuc000)=:kljuc000 order by stat_000 desc",
     {{"s000", otString, "Z03"}, {"kljuc000", otString, "L"}}, "kljuc000|opis_000", {"L|Ločen"}, true},

    // Print forms.
    {"S-5.3-1", "IZVOR",
     "select * from zamo.ka901rat where sifra900=:sifra900 and stat_901='1' order by sifra901",
     {{"sifra900", otInteger, 40}}, "ORDIN901|DESC_901|TYPE_901|LENG_901|COND_901",
     {"1|Ime in priimek|C|40|", "2|Datum rojstva|D|10|", "3|Številka izvida|N|12|",
      "4|Opomba|C|60|STATUS='Z'"},
     true},
    {"S-5.3-2", "IZVOR",
     "select * from zamo.ka902rpr where sifra900=:sifra900 and stat_902='1' order by sifra902",
     {{"sifra900", otInteger, 41}}, "DESC_902|INIT_902|LEFT_902",
     {"Naslov|NAPOTNICA|150", "Podpis|Žig in podpis zdravnika|120"}, true},
    {"S-5.3-3", "IZVOR", "select * from zamo.ka900rep where stat_900='1' order by sifra900", {},
     "SIFRA900|DESC_900",
     {"40|Laboratorijski izvid", "41|Napotnica", "42|Odpustno pismo", "43|Recept",
      "44|Delovni nalog za laboratorij"},
     true},
    {"S-5.3-3 (filter)", "IZVOR",
     "select * from zamo.ka900rep where sifra900 in (40,41) and stat_900='1' order by sifra900", {},
     "SIFRA900|CODE_900|PARAM900", {"40|LABIZV|format=A4;kopij=1", "41|NAPOT|format=A5"}, true},
    {"S-5.3-4", "CILJ", "select * from zamo.ka900rep where desc_900=:desc_900 and stat_900='1'",
     {{"desc_900", otString, "Napotnica"}}, "sifra900|left_900|top_900", {"141|12|15"}, true},
    {"S-5.3-5", "CILJ", "select max(sifra900)zadnja from zamo.ka900rep", {}, "zadnja", {"142"}, true},
    {"S-5.3-6", "IZVOR", "select max(sifra902)zadnja from zamo.ka902rpr", {}, "zadnja", {"8"}, true},
    {"S-5.3-8", "IZVOR",
     "select * from zamo.ka901rat where sifra900=:sifra900 and ordin901=:ordin901 and stat_901='1'",
     {{"sifra900", otInteger, 40}, {"ordin901", otInteger, 3}}, "SIFRA901|DESC_901|INFO901",
     {"3|Številka izvida|Enolična številka izvida"}, true},
    {"S-5.3-9", "CILJ",
     "select * from zamo.ka902rpr where sifra900=:sifra900 and desc_902=:desc_902 and stat_902='1'",
     {{"sifra900", otInteger, 140}, {"desc_902", otString, "Podpis"}}, "SIFRA902|INIT_902",
     {"702|Podpis: ________"}, true},

    // Parameters.
    {"S-5.4-1", "IZVOR",
     "select * from zamo.pr207ext where sifra107=:sifra107 and stat_207='1' order by sifra107",
     {{"sifra107", otInteger, 101}}, "SIFRA207|VAL1_207",
     {"201|Zaloška cesta 2, 1000 Ljubljana; tel. 01 522 50 50"}, true},
    {"S-5.4-2", "IZVOR",
     "select * from zamo.pr107par where sifra007=:sifra007 and stat_107='1'   order by sifra107",
     {{"sifra007", otInteger, 3}}, "SIFRA107|DEPEN107|USERDEF1|VAL1_107",
     {"104|0000||sl", "105|0100|JNOVAK|en"}, true},
    {"S-5.4-2 (default only, value filter)", "IZVOR",
     "select * from zamo.pr107par where sifra007=:sifra007 and stat_107='1'  and depen107='0000'  "
     "and val1_107 like 'D%'   order by sifra107",
     {{"sifra007", otInteger, 2}}, "SIFRA107|VAL1_107", {"103|D"}, true},
    {"S-5.4-3", "IZVOR", "select * from zamo.ka007par  where stat_007='1'  order by sifra007", {},
     "SIFRA007|CLASS007|ATTR_007",
     {"1|LAB|IZPIS_GLAVA", "2|LAB|ENOTE_SI", "3|SPL|JEZIK", "4|SPL|VALUTA", "5|BOL|ODPUST_URA"}, true},
    {"S-5.4-3 (value filter, unqualified pr107par)", "IZVOR",
     "select * from zamo.ka007par  where stat_007='1'  and sifra007 in (select sifra007 from pr107par "
     "where val1_107 like 'D%') order by sifra007",
     {}, "SIFRA007", {"2"}, true},
    {"S-5.4-3 (definition filter)", "IZVOR",
     "select * from zamo.ka007par  where class007='LAB' and stat_007='1'  order by sifra007", {},
     "SIFRA007|DESC_007", {"1|Glava laboratorijskega izvida", "2|Rezultati v enotah SI"}, true},
    {"S-5.4-4", "CILJ",
     "select count(*) vseh from zamo.ka007par where class007=:class007 and attr_007=:attr_007 and stat_007='1'",
     {{"class007", otString, "SPL"}, {"attr_007", otString, "JEZIK"}}, "vseh", {"1"}, true},
    {"S-5.4-4 (only inactive)", "CILJ",
     "select count(*) vseh from zamo.ka007par where class007=:class007 and attr_007=:attr_007 and stat_007='1'",
     {{"class007", otString, "LAB"}, {"attr_007", otString, "IZPIS_GLAVA"}}, "vseh", {"0"}, true},

    // Analyses.
    {"S-5.5-2", "IZVOR",
     "select cxr.*,hc.code_055 from zamo.pr908cxr cxr, zamo.ka055hc0 hc where  stat_908='1' and "
     "code_908 IS NOT NULL  and hc.sifra055=cxr.sifra055 order by sifra908",
     {}, "SIFRA908|SIFRD908|SIFRA055|SIFRAX03|CODE_908|CODE_055|DATE_908|FILTR908",
     {"1||14|1|POR|PORT|01.03.2023 00:00:00|tip='POR'", "2||15|2|AND|BMI|15.06.2023 00:00:00|",
      "3||16|3|BOD|RR|15.06.2023 00:00:00|tip in ('RR','PULZ')",
      "4|1|10|4|LIP|LIP|20.02.2024 08:00:00|"},
     true},
    {"S-5.5-2 (filter)", "IZVOR",
     "select cxr.*,hc.code_055 from zamo.pr908cxr cxr, zamo.ka055hc0 hc where code_908 in ('POR','AND') "
     "and stat_908='1' and code_908 IS NOT NULL  and hc.sifra055=cxr.sifra055 order by sifra908",
     {}, "CODE_908|DESC_908", {"POR|Porodniški podatki", "AND|Antropometrični podatki"}, true},
    {"S-5.5-3", "CILJ",
     "select sifra908,sifrax03 from zamo.pr908cxr where code_908=:code_908 and stat_908='1' ",
     {{"code_908", otString, "POR"}}, "sifra908|sifrax03", {"31|21"}, true},
    {"S-5.5-3 (new analysis)", "CILJ",
     "select sifra908,sifrax03 from zamo.pr908cxr where code_908=:code_908 and stat_908='1' ",
     {{"code_908", otString, "LIP"}}, "sifra908", {}, true},
    {"S-5.5-5", "IZVOR", "select sifra055 from zamo.ka055hc0 where code_055=:code_055",
     {{"code_055", otString, "RR"}}, "sifra055", {"16"}, true},
    {"S-5.5-5 (missing catalogue entry)", "CILJ",
     "select sifra055 from zamo.ka055hc0 where code_055=:code_055", {{"code_055", otString, "RR"}},
     "sifra055", {}, true},

    // Groups and activities: preparation.
    {"S-6.1-1", "IZVOR",
     "select grp.*,to_char(grp.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka061grp grp "
     "where code_061 is not null and instr('G01,G02,' ,code_061||',')>0",
     {}, "SIFRA061|CODE_061|TYPE_061|DATIPL",
     {"1|G01|L|15.01.2024 08:30:00", "2|G02|L|16.02.2024 11:11:11"}, false},
    {"S-6.1-2", "IZVOR",
     "select ak.*,to_char(ak.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,odd.code_031 from zamo.ka060ak0 ak,zamo.kr031org odd\n"
     "  where sifra060 in \n"
     "    ( select sifra060 from zamo.po061grp where sifra061=:grupa group by sifra060)\n"
     "   and odd.sifra031(+)=ak.sifra031   order by ak.stat_060 desc",
     {{"GRUPA", otInteger, 3}}, "CODE_060|CODE_031|TRAJ_060|DATIPL",
     {"A400|INT|30|01.03.2024 09:15:00", "A500|INT|15|01.03.2024 09:15:00",
      "A700||10|01.03.2024 09:15:00"},
     false},
    {"S-6.1-3", "IZVOR",
     "select code_060,to_char(datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,user_ipl from zamo.ka060ak0 where sifra060 in \n"
     "(select sifra060 from zamo.po061grp where sifra061=:grupa group by sifra060) ",
     {{"GRUPA", otInteger, 1}}, "code_060|datipl|user_ipl",
     {"A100|15.01.2024 08:30:00|ZAMO", "A200|15.01.2024 08:30:00|ZAMO"}, false},
    {"S-6.1-4", "IZVOR",
     "select po.ORDR_061, po.PERF_061, po. LABG_061,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,po.user_ipl,odd.code_031\n"
     "   from zamo.po061spg po,zamo.kr031org odd\n"
     "       where po.sifra061=:grupa and odd.sifra031=po.sifra031",
     {{"GRUPA", otInteger, 4}}, "ORDR_061|PERF_061|LABG_061|CODE_031|DATIPL",
     {"1|D||INT|15.01.2024 08:30:00", "2|N||KIR|15.01.2024 08:30:00"}, false},
    {"S-6.1-5", "IZVOR",
     "select po.ORDIN065, po.CARD_065,po.SIFRA055,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,po.user_ipl,hc.code_055\n"
     "   from zamo.po065hc0 po,zamo.ka055hc0 hc\n"
     "       where po.sifra061=:grupa and hc.sifra055=po.sifra055",
     {{"GRUPA", otInteger, 1}}, "ORDIN065|SIFRA055|CODE_055",
     {"1|5|KKS", "2|1|HB", "3|2|L", "4|3|E", "5|4|TRO"}, false},
    {"S-6.1-6", "IZVOR",
     "select hc.*,to_char(hc.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka055hc0 hc\n"
     "  where sifra055 in (select sifra055 from\n"
     "      (select sifra055 from zamo.po065hc0 where sifra061=:grupa\n"
     "       union\n"
     "       select sifna055 from zamo.po055shc where sifra055 in\n"
     "          (select sifra055 from zamo.po065hc0 where sifra061=:grupa)\n"
     "      ) vsiHc  group by sifra055) order by stat_055 desc",
     {{"GRUPA", otInteger, 2}}, "CODE_055", {"GLU", "HOL", "HDL", "LDL", "LIP", "KREA"}, false},
    {"S-6.1-7", "IZVOR",
     "select hc.*,to_char(hc.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,sto.code_011 from zamo.ka062nhc hc,zamo.ka011nhc sto\n"
     "where sifra060=:AKTIVNOST and sto.sifra011=hc.sifra011 order by stat_062 desc",
     {{"AKTIVNOST", otInteger, 3}}, "CODE_011|KOL1_062|DATIPL",
     {"S020|1|25.01.2024 09:10:00", "S021|1|25.01.2024 09:10:00", "S022|1|25.01.2024 09:10:00"}, false},
    {"S-6.1-8", "IZVOR",
     "select hc.*,to_char(hc.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka055hc0 hc where "
     "hc.sifra055=:sifra055 order by stat_055 desc",
     {{"SIFRA055", otInteger, 1}}, "CODE_055|DESC_055|INFO_055|COTXL055",
     {"HB|Hemoglobin|Koncentracija hemoglobina v polni krvi.\nOdvzem: venska kri (K3EDTA).|3"}, true},
    {"S-6.1-9", "IZVOR",
     "select lab.*,to_char(lab.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka055lab lab where sifra055=:sifra055",
     {{"SIFRA055", otInteger, 5 + 1}}, "REF__055|REFMI055|REFMA055|TOL__055|SIFRA069|INSTR|RED|DATIPL",
     {"3,6 - 6,1|3.6|6.1|0.2||1|1|18.01.2024 07:55:00"}, true},
    {"S-6.1-9 (HC without a lab row)", "IZVOR",
     "select lab.*,to_char(lab.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka055lab lab where sifra055=:sifra055",
     {{"SIFRA055", otInteger, 12}}, "REF__055", {}, true},
    {"S-6.1-10", "IZVOR",
     "select ka062nhh.*,to_char(ka062nhh.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,zamo.ka011nhc.code_011 from zamo.ka062nhh ,zamo.ka011nhc \n"
     "  where sifra055=:sifra055 and ka011nhc.sifra011=ka062nhh.sifra011 order by stat_062 desc",
     {{"SIFRA055", otInteger, 11}}, "CODE_011|KOL1_062|SIFRA062", {"S022|1.5|35"}, true},
    {"S-6.1-11", "IZVOR",
     "select sifra055 from zamo.ka055hc0 where code_055=:code_055 order by stat_055 desc",
     {{"CODE_055", otString, "KREA"}}, "sifra055", {"11"}, true},
    {"S-6.1-12", "IZVOR",
     "select to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,po.user_ipl, po.sifra055,po.ordin055,card_055,hc1.code_055 code_055,hc2.code_055  coden055\n"
     "from zamo.po055shc po, zamo.ka055hc0 hc1,zamo.ka055hc0 hc2\n"
     "where po.sifna055=:sifna055\n"
     "and hc1.sifra055=po.sifra055 and hc2.sifra055=po.sifna055",
     {{"SIFNA055", otInteger, 8}}, "CODE_055|CODEN055|SIFRA055|ORDIN055|CARD_055|DATIPL|USER_IPL",
     {"LIP|HDL|10|2|1|18.01.2024 07:55:00|ZAMO"}, true},

    // Groups and activities: refresh look-ups and existence queries.
    {"S-6.2-1", "CILJ", "select sifra061 from zamo.ka061grp where code_061=:code_061",
     {{"code_061", otString, "G03"}}, "sifra061", {"203"}, true},
    {"S-6.2-2", "CILJ", "select sifra060 from zamo.ka060ak0 where code_060=:code_060",
     {{"code_060", otString, "A100"}}, "sifra060", {"301"}, true},
    {"S-6.2-3", "IZVOR", "select sifra031 from zamo.kr031org where code_031=:code_031 and stat_031='1'",
     {{"code_031", otString, "DER"}}, "sifra031", {}, true},
    {"S-6.2-4", "IZVOR", "select sifra031 from zamo.kr031org where code_031=:code_031",
     {{"code_031", otString, "DER"}}, "sifra031", {"10"}, true},
    {"S-6.2-5", "CILJ", "select sifra055 from zamo.ka055hc0 where code_055=:code_055",
     {{"code_055", otString, "GLU"}}, "sifra055", {"506"}, true},
    {"S-6.2-6", "CILJ", "select sifra011 from zamo.ka011nhc where code_011=:code_011",
     {{"code_011", otString, "S070"}}, "sifra011", {"65"}, true},
    {"S-6.2-10", "CILJ",
     "select grp.*,to_char(grp.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka061grp grp where "
     "code_061=:code_061 order by stat_061 desc",
     {{"code_061", otString, "G03"}}, "SIFRA061|DESC_061|DATIPL|USER_IPL",
     {"203|Ambulanta interna|10.11.2023 12:00:00|ZAMO"}, true},
    {"S-6.2-13", "CILJ",
     "select ak.*,to_char(ak.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka060ak0 ak where "
     "code_060=:code_060 order by stat_060 desc",
     {{"code_060", otString, "A400"}}, "SIFRA060|SIFRA031|OPIS_060|DATIPL",
     {"304|101|Pregled|10.11.2023 12:00:00"}, true},
    {"S-6.2-16", "CILJ", "select * from zamo.po061grp where sifra061=:sifra061 and sifra060=:sifra060",
     {{"sifra061", otInteger, 201}, {"sifra060", otInteger, 301}}, "IDPO_061", {"401"}, true},
    {"S-6.2-18", "CILJ",
     "select po.*,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.po061spg po where "
     "sifra061=:sifra061 and sifra031=:sifra031",
     {{"sifra061", otInteger, 201}, {"sifra031", otInteger, 104}}, "IDPO_061|LABG_061|DATIPL",
     {"451|HEM|15.01.2024 08:30:00"}, true},
    {"S-6.2-21", "CILJ",
     "select hc.*,to_char(hc.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka055hc0 hc where "
     "code_055=:code_055 order by stat_055 desc",
     {{"code_055", otString, "GLU"}}, "SIFRA055|DESC_055|DATIPL",
     {"506|Glukoza (serum)|10.11.2023 12:00:00"}, true},
    {"S-6.2-24", "CILJ",
     "select po.*,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.po065hc0 po where "
     "sifra061=:sifra061 and sifra055=:sifra055",
     {{"sifra061", otInteger, 201}, {"sifra055", otInteger, 501}}, "IDPO_065|ORDIN065", {"401|2"}, true},
    {"S-6.2-27", "IZVOR",
     "select po.*,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.po055shc po where "
     "sifra055=:sifra055 and sifna055=:sifna055",
     {{"sifra055", otInteger, 5}, {"sifna055", otInteger, 4}}, "IDPO_055|ORDIN055", {"4|4"}, true},
    {"S-6.2-30", "CILJ",
     "select ka.*,to_char(ka.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka062nhc ka where "
     "ka.sifra060=:sifra060 and ka.sifra011=:sifra011",
     {{"sifra060", otInteger, 301}, {"sifra011", otInteger, 61}}, "SIFRA062|KOL1_062", {"451|1"}, true},
    {"S-6.2-33", "CILJ",
     "select ka.*,to_char(ka.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl  from zamo.ka055lab ka where ka.sifra055=:sifra055",
     {{"sifra055", otString, "501"}}, "REF__055|REFMI055|VRMAX055", {"115 - 165|115|250"}, true},
    {"S-6.2-36", "CILJ",
     "select ka.*,to_char(ka.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka062nhh ka where "
     "ka.sifra055=:sifra055 and ka.sifra011=:sifra011",
     {{"sifra055", otInteger, 501}, {"sifra011", otInteger, 62}}, "SIFRA062|KOL1_062|USER_IPL",
     {"481|1|ZAMO"}, true},
    {"S-6.2-40", "IZVOR", "select * from zamo.ka061grp where code_061=:KODA",
     {{"KODA", otString, "G04"}}, "SIFRA061|SIFRA038", {"4|3"}, true},
    {"S-6.2-42", "IZVOR",
     "select spg.rowid,spg.*,org.code_031 from zamo.po061spg spg,zamo.kr031org org  where sifra061=4 "
     "and org.sifra031=spg.sifra031 for update",
     {}, "code_031|ordr_061", {"INT|1", "KIR|2"}, false},
    {"S-6.2-43", "IZVOR",
     "select spg.rowid,spg.idpo_065,org.code_055 from zamo.po065hc0 spg,zamo.ka055hc0 org  where "
     "sifra061=1 and org.sifra055=spg.sifra055 for update",
     {}, "code_055", {"KKS", "HB", "L", "E", "TRO"}, false},

    // Groups 023.
    {"S-6.3-1", "IZVOR",
     "select grp.*,to_char(grp.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka023grp grp where "
     "code_023 is not null and instr(',L01,L02,' ,code_023||',')>0",
     {}, "SIFRA023|CODE_023|DESC_023|DATUMCRE|USER_CRE|DATIPL",
     {"1|L01|Hematološki profil|10.01.2024 08:00:00|ZAMO|12.02.2024 14:30:00",
      "2|L02|Biokemijski profil|10.01.2024 08:00:00|ZAMO|12.02.2024 14:30:00"},
     false},
    {"S-6.3-2", "IZVOR",
     "select hc.*,to_char(hc.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,to_char(hc.datumcre,'DD.MM.YYYY HH24:MI:SS') datumcre, "
     "kat.code_055,grp.code_023  from zamo.po011hc0 hc, zamo.ka055hc0 kat , zamo.ka023grp grp where hc.sifra023 in "
     "(select sifra023 from zamo.ka023grp where instr(',L01,L02,' ,code_023||',')>0 )        and "
     "kat.sifra055=hc.sifra055  and grp.sifra023=hc.sifra023",
     {}, "CODE_023|CODE_055|ORDIN011|CARD_011|DATUMCRE",
     {"L01|HB|1|1|10.01.2024 08:00:00", "L01|L|2|1|10.01.2024 08:00:00",
      "L01|E|3|1|10.01.2024 08:00:00", "L01|TRO|4|0|10.01.2024 08:00:00",
      "L02|GLU|1|1|10.01.2024 08:00:00", "L02|KREA|2|1|10.01.2024 08:00:00",
      "L02|CRP|3|1|10.01.2024 08:00:00"},
     false},
    {"S-6.3-3", "IZVOR",
     "select grp.*,to_char(grp.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl,to_char(grp.datumcre,'DD.MM.YYYY HH24:MI:SS') datumcre, "
     "hc.code_011, kat.code_023  from zamo.po023grp grp, zamo.ka011nhc hc, zamo.ka023grp kat  where grp.sifra023 in "
     "(select sifra023 from zamo.ka023grp where instr(',L01,L02,' ,code_023||',')>0 )        and "
     "hc.sifra011=grp.sifra011  and kat.sifra023=grp.sifra023 ",
     {}, "CODE_023|CODE_011|STAT_023|DATIPL",
     {"L01|S010|1|12.02.2024 14:30:00", "L02|S020|1|12.02.2024 14:30:00",
      "L02|S022|1|12.02.2024 14:30:00"},
     false},
    {"S-6.3-4", "CILJ",
     "select grp.*,to_char(grp.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl from zamo.ka023grp grp where code_023=:code_023",
     {{"code_023", otString, "L01"}}, "SIFRA023|DESC_023|DATIPL", {"71|Hematologija|11.01.2024 09:00:00"},
     true},
    {"S-6.3-7", "CILJ",
     "select po.*,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl  from zamo.po011hc0 po where "
     "po.sifra023=:sifra023 and po.sifra055=:SIFRA055",
     {{"sifra023", otInteger, 71}, {"SIFRA055", otInteger, 501}}, "IDPO_011|ORDIN011", {"81|1"}, true},
    {"S-6.3-10", "IZVOR",
     "select po.*,to_char(po.datumipl,'DD.MM.YYYY HH24:MI:SS') datipl  from zamo.po023grp po where "
     "po.sifra023=:sifra023 and po.sifra011=:SIFRA011",
     {{"sifra023", otInteger, 2}, {"SIFRA011", otInteger, 5}}, "IDPO_023|STAT_023", {"3|1"}, true},
    {"S-6.3-13", "IZVOR", "select sifra023 from zamo.ka023grp where code_023=:code_023",
     {{"code_023", otString, "L03"}}, "sifra023", {"3"}, true},

    // Pallets and services.
    {"S-6.4-1", "IZVOR",
     "select pal.*,odd.code_031 from zamo.ka116pal pal,zamo.kr031org odd\n"
     "  where instr('PAL01,PAL02,' ,code_116||',')>0\n"
     "   and odd.sifra031(+)=pal.sifra031 ",
     {}, "CODE_116|DESC_116|SERV_116|CODE_031",
     {"PAL01|Osnovni laboratorijski paket|D|LAB", "PAL02|Kardiološki pregled|D|INT"}, false},
    {"S-6.4-2", "IZVOR",
     "select pov.*,sto.code_011 from zamo.po116nhc pov,zamo.ka011nhc sto\n"
     "  where sifra116=:PALETA and \n"
     "       sto.sifra011(+)=pov.sifra011 ",
     {{"PALETA", otInteger, 1}}, "CODE_011", {"S001", "S010", "S020", "S021"}, false},
    {"S-6.4-3", "IZVOR",
     "select sto.*,art.code_010,dav.code_170 from zamo.ka011nhc sto,zamo.ka010res art,zamo.pr170dk0 dav\n"
     " where sifra011 in (select sifra011 from zamo.po116nhc where sifra116=:PALETA group by sifra011) \n"
     "      and art.sifra010(+)=sto.sifra010 and dav.sifra170(+)=sto.sifra170 ",
     {{"PALETA", otInteger, 2}}, "CODE_011|CODE_010|CODE_170|COEF_011|DATOD011",
     {"S050|ART03|DDV0|2.1|01.01.2020 00:00:00", "S060|ART04|DDV0|8.75|01.01.2020 00:00:00",
      "S070||DDV0|6|01.01.2020 00:00:00"},
     false},
    {"S-6.4-4", "IZVOR", "select sifra031 from zamo.kr031org where code_031=:code_031",
     {{"code_031", otString, "LAB"}}, "sifra031", {"4"}, true},
    {"S-6.4-5", "CILJ", "select * from zamo.ka116pal where code_116=:code_116",
     {{"code_116", otString, "PAL01"}}, "SIFRA116|SIFRA031", {"91|104"}, true},
    {"S-6.4-7", "IZVOR", "select sifra116 from zamo.ka116pal where code_116=:code_116",
     {{"code_116", otString, "PAL03"}}, "sifra116", {"3"}, true},
    {"S-6.4-8", "IZVOR", "select sifra011 from zamo.ka011nhc where code_011=:code_011",
     {{"code_011", otString, "S090"}}, "sifra011", {"10"}, true},
    {"S-6.4-9", "IZVOR", "select * from zamo.po116nhc where sifra116=:sifra116 and sifra011=:sifra011",
     {{"sifra116", otInteger, 4}, {"sifra011", otInteger, 10}}, "IDPO_116", {"13"}, true},
    {"S-6.4-11", "CILJ", "select sifra170 from zamo.pr170dk0 where code_170=:code_170",
     {{"code_170", otString, "DDV22"}}, "sifra170", {"43"}, true},
    {"S-6.4-12", "CILJ", "select sifra010 from zamo.ka010res where code_010=:code_010",
     {{"code_010", otString, "ART03"}}, "sifra010", {"53"}, true},
    {"S-6.4-13", "CILJ", "select * from zamo.ka011nhc where code_011=:code_011",
     {{"code_011", otString, "S020"}}, "SIFRA011|OPIS_011|COEF_011", {"63|Glukoza|0.4"}, true},
};

// One process for the whole table: the demo is installed once.
TEST_F(SystemStatements, EveryQueryTextReturnsTheRowsTheTransferReads) {
    // One test walks the whole table, so the demo is installed once for all queries. None of these
    // texts changes data, so the cases need no rollback between them.
    for (const QueryCase& c : kQueries) {
        // The id is attached to every failure raised inside this iteration, so each message names
        // its case.
        SCOPED_TRACE(c.id);
        // An EOracleError from one text becomes a failure carrying the message and the text, and
        // the loop carries on with the next case instead of ending the test.
        try {
            // The session is chosen by alias through db, and the binds are declared and set by
            // prepare inside rows.
            QStringList got = rows(db(c.alias), c.sql, c.vars, c.columns);
            QStringList want = c.expected;
            // Sorting both lists for unordered cases compares them as multisets. "S-5.2-3
            // (inactive values and headers stay out)" still has to return G34 twelve times.
            if (!c.ordered) {
                got.sort();
                want.sort();
            }
            // The text is streamed with the failure, so the statement can be seen exactly as sent,
            // blanks and line breaks included.
            EXPECT_EQ(got, want) << c.sql;
        } catch (const EOracleError& e) {
            // A rejected text is reported like a mismatch and does not stop the remaining cases.
            ADD_FAILURE() << e.message().toStdString() << "\n" << c.sql;
        }
    }
}

// ------------------------------------------------------------------------------------
// Changes: the statement, its variables, the rows it must change, and a query that shows
// the change (the same transaction sees it; the fixture rolls it back).

struct ChangeCase {
    // The label for SCOPED_TRACE, with a bracketed note where a variant shows something
    // particular.
    const char* id;
    // Selects the session through db: "CILJ" is cilj_; anything else is izvor_.
    const char* alias;
    // The insert or update exactly as the program sends it, blanks and line breaks included.
    const char* sql;
    // The binds, which may be listed in another order and case than they appear in the text.
    std::vector<Var> vars;
    // The RowsProcessed the change must report. Every case in the table expects exactly one row.
    qlonglong changed;
    // Run without binds, in the same session and right after the change, so it sees the
    // uncommitted result.
    const char* checkSql;
    // The columns to read from the check query's rows, separated by "|".
    const char* columns;
    // The expected check rows, always compared as a sorted list. An empty text between bars is a
    // column that reads back as empty.
    QStringList expected;
};

// The change cases. Most insert or update rows on keys the demo target holds, and the check query
// reads back only the columns the case is about. Values the database supplies (getSequence
// numbers, sysdate, pckLogParam.getUser) are checked only through the row's other columns, by
// non-null tests, or by key ranges: S-6.2-11 finds its new row as the G02 row whose sifra061 is
// not one of the demo's 201 and 203. Texts keep the program's oddities, such as ": SIFRA031" or
// numbers bound as text.
const ChangeCase kChanges[] = {
    {"S-1.2-2", "IZVOR", "update zamo.kr031org set desc_031='Interna klinika' where code_031='INT'", {}, 1,
     "select desc_031 from zamo.kr031org where code_031='INT'", "desc_031", {"Interna klinika"}},
    {"S-1.3-3", "IZVOR",
     "insert into olva_util.olva_zep\n(datumzep,user_zep,vrstazep,napakezep,izvajazep)\nvalues\n"
     "(:datumzep,:user_zep,:vrstazep,:napakezep,:izvajazep)",
     {{"datumzep", otDate, at(12, 3, 2024, 10, 15)}, {"user_zep", otString, "ZAMO"},
      {"vrstazep", otString, "ZAMO.KR031ORG"}, {"napakezep", otString, "N"}, {"izvajazep", otInteger, 7}},
     1, "select * from olva_util.olva_zep", "datumzep|user_zep|vrstazep|napakezep|izvajazep",
     {"12.03.2024 10:15:00|ZAMO|ZAMO.KR031ORG|N|7"}},

    // General refresh: insert and update built from a structure.
    {"S-4.3-5", "IZVOR",
     "insert into ZAMO.KR031ORG\n (SIFRA031,CODE_031,DESC_031,KRAJ_031,DATOD031,LEZIS031,ODSTO031,STAT_031) \n"
     " values(:SIFRA031,:CODE_031,:DESC_031,:KRAJ_031,to_date(:DATOD031,'DD.MM.YYYY HH24:MI:SS'),:LEZIS031,:ODSTO031,:STAT_031) ",
     {{"SIFRA031", otInteger, 50}, {"CODE_031", otString, "URO"}, {"DESC_031", otString, "Urološka klinika"},
      {"KRAJ_031", otString, ""}, {"DATOD031", otString, "01.04.2024 00:00:00"}, {"LEZIS031", otInteger, 12},
      {"ODSTO031", otFloat, 66.5}, {"STAT_031", otString, "1"}},
     1, "select * from ZAMO.KR031ORG where SIFRA031=50",
     "CODE_031|DESC_031|KRAJ_031|DATOD031|LEZIS031|ODSTO031|USER_IPL",
     {"URO|Urološka klinika||01.04.2024 00:00:00|12|66.5|ZAMO"}},
    {"S-4.3-6", "IZVOR",
     "update ZAMO.KR031ORG\n set DESC_031=:DESC_031,STAT_031=:STAT_031,DATOD031=to_date(:DATOD031,'DD.MM.YYYY HH24:MI:SS'),ODSTO031=:ODSTO031 \n"
     "  where CODE_031=:CODE_031",
     {{"DESC_031", otString, "Pediatrična klinika Ljubljana"}, {"STAT_031", otString, "1"},
      {"DATOD031", otString, "15.03.1998 12:30:00"}, {"ODSTO031", otFloat, null()}, {"CODE_031", otString, "PED"}},
     1, "select * from ZAMO.KR031ORG where CODE_031='PED'", "DESC_031|DATOD031|ODSTO031|USER_IPL",
     {"Pediatrična klinika Ljubljana|15.03.1998 12:30:00||ZAMO"}},

    // Common code tables.
    {"S-5.2-5", "CILJ",
     "update zamo.ka000hed set dol__000=:dol__000,\n desc_000=:desc_000,prod1000=:prod1000,prod2000=:prod2000,\n"
     " prod3000=:prod3000,prod4000=:prod4000,user_ipl=zamo.pckLogParam.getUser,datumipl=sysdate \n where sifra000=:sifra000",
     {{"sifra000", otString, "Z02"}, {"dol__000", otInteger, 3}, {"desc_000", otString, "Krvna skupina"},
      {"prod1000", otString, "BIS"}, {"prod2000", otString, "LAB"}, {"prod3000", otString, "TRANSF"},
      {"prod4000", otString, ""}},
     1, "select * from zamo.ka000hed where sifra000='Z02'", "desc_000|prod3000|prod4000",
     {"Krvna skupina|TRANSF|"}},
    {"S-5.2-6", "CILJ",
     "insert into zamo.ka000hed (sifra000,dol__000,desc_000,type_000,prod1000,prod2000,\n"
     " prod3000,prod4000,stat_000,datumipl,user_ipl)\n"
     " values (:sifra000,:dol__000,:desc_000,'S',:prod1000,:prod2000,:prod3000,:prod4000,'1',sysdate,zamo.pckLogParam.getUser) ",
     {{"sifra000", otString, "G34"}, {"dol__000", otInteger, 3}, {"desc_000", otString, "Občine"},
      {"prod1000", otString, "BIS"}, {"prod2000", otString, "AMB"}, {"prod3000", otString, "FAKT"},
      {"prod4000", otString, "STAT"}},
     1, "select * from zamo.ka000hed where sifra000='G34'", "dol__000|desc_000|type_000|stat_000|prod4000",
     {"3|Občine|S|1|STAT"}},
    {"S-5.2-8", "CILJ",
     "insert into zamo.kg000ss0 (sifra000,kljuc000,opis_000,opis1000,stat_000,id___000,datumipl,user_ipl) \n"
     " values(:sifra000,:kljuc000,:opis_000,:opis1000,'1',:id___000,sysdate,zamo.pckLogParam.getUser) ",
     {{"sifra000", otString, "Z02"}, {"kljuc000", otString, "B+"}, {"opis_000", otString, "B Rh pozitivna"},
      {"opis1000", otString, "B Rh+"}, {"id___000", otInteger, 1100}},
     1, "select * from zamo.kg000ss0 where id___000=1100", "sifra000|kljuc000|opis_000|opis1000|stat_000",
     {"Z02|B+|B Rh pozitivna|B Rh+|1"}},
    {"S-5.2-9", "CILJ",
     "update zamo.kg000ss0 set opis_000=:opis_000,opis1000=:opis1000,stat_000='1' \n"
     "  where sifra000=:sifra000 and kljuc000=:kljuc000",
     {{"sifra000", otString, "Z01"}, {"kljuc000", otString, "N"}, {"opis_000", otString, "Neznano"},
      {"opis1000", otString, ""}},
     1, "select * from zamo.kg000ss0 where sifra000='Z01' and kljuc000='N'", "stat_000|opis1000", {"1|"}},
    {"S-5.2-9 (changed value)", "CILJ",
     "update zamo.kg000ss0 set opis_000=:opis_000,opis1000=:opis1000,stat_000='1' \n"
     "  where sifra000=:sifra000 and kljuc000=:kljuc000",
     {{"sifra000", otString, "Z03"}, {"kljuc000", otString, "L"}, {"opis_000", otString, "Ločen/ločena"},
      {"opis1000", otString, ""}},
     1, "select * from zamo.kg000ss0 where sifra000='Z03' and kljuc000='L'", "opis_000", {"Ločen/ločena"}},

    // Print forms.
    {"S-5.3-10", "CILJ",
     "insert into zamo.ka900rep (sifra900,desc_900,left_900,top_900,relx_900,rely_900,stat_900,SIFRAX03,CODE_900,CLASS900,NAME_900,ACTIV900,NAME2900,PARAM900) \n"
     " values(:sifra900,:desc_900,:left_900,:top_900,:relx_900,:rely_900,'1',:SIFRAX03,:CODE_900,:CLASS900,:NAME_900,:ACTIV900,:NAME2900,:PARAM900) ",
     {{"sifra900", otInteger, 143}, {"desc_900", otString, "Odpustno pismo"}, {"left_900", otInteger, 15},
      {"top_900", otInteger, 20}, {"relx_900", otInteger, 0}, {"rely_900", otInteger, 0},
      {"sifrax03", otInteger, null()}, {"code_900", otString, "ODPUST"}, {"class900", otString, "TfrmOdpust"},
      {"name_900", otString, "odpustnica"}, {"activ900", otString, "D"}, {"name2900", otString, ""},
      {"param900", otString, "format=A4;glava=D"}},
     1, "select * from zamo.ka900rep where sifra900=143", "desc_900|left_900|sifrax03|name2900|param900|stat_900",
     {"Odpustno pismo|15|||format=A4;glava=D|1"}},
    {"S-5.3-11", "CILJ",
     "insert into zamo.ka901rat (sifra900,sifra901,desc_901,type_901,axisx901,axisy901,\n"
     "leng_901,pict_901,font_901,cond_901,ordin901,stat_901,deflt901,info901,ratid901) \n"
     "values (:sifra900,:sifra901,:desc_901,:type_901,:axisx901,:axisy901,\n"
     ":leng_901,:pict_901,:font_901,:cond_901,:ordin901,'1',:deflt901,:info901,:ratid901) ",
     {{"sifra900", otInteger, 140}, {"sifra901", otInteger, 600}, {"desc_901", otString, "Številka izvida"},
      {"type_901", otString, "N"}, {"axisx901", otInteger, 10}, {"axisy901", otInteger, 50},
      {"leng_901", otInteger, 12}, {"pict_901", otString, "999999999999"}, {"font_901", otString, "Arial,10,B"},
      {"cond_901", otString, ""}, {"ordin901", otInteger, 3}, {"deflt901", otString, ""},
      {"info901", otString, "Enolična številka izvida"}, {"ratid901", otString, "STIZV"}},
     1, "select * from zamo.ka901rat where sifra900=140 and ordin901=3", "sifra901|desc_901|font_901|cond_901",
     {"600|Številka izvida|Arial,10,B|"}},
    {"S-5.3-12", "CILJ",
     "insert into zamo.ka902rpr (sifra902,sifra900,desc_902,init_902,left_902,top__902,\n"
     "  relx_902,rely_902,stat_902,datumipl,user_ipl) \n"
     "   values(:sifra902,:sifra900,:desc_902,:init_902,:left_902,:top__902,\n"
     "    :relx_902,:rely_902,'1',sysdate,'QOL') ",
     {{"sifra902", otInteger, 704}, {"sifra900", otInteger, 140}, {"desc_902", otString, "Noga"},
      {"init_902", otString, "Univerzitetni klinični center Ljubljana, Zaloška cesta 2"},
      {"left_902", otInteger, 10}, {"top__902", otInteger, 285}, {"relx_902", otInteger, 0}, {"rely_902", otInteger, 0}},
     1, "select * from zamo.ka902rpr where sifra902=704", "desc_902|init_902|top__902|stat_902",
     {"Noga|Univerzitetni klinični center Ljubljana, Zaloška cesta 2|285|1"}},
    {"S-5.3-13", "CILJ",
     "update zamo.ka900rep set left_900=:left_900,\n top_900=:top_900,relx_900=:relx_900,rely_900=:rely_900,\n"
     " SIFRAX03=:SIFRAX03,CODE_900=:CODE_900,CLASS900=:CLASS900,NAME_900=:NAME_900,ACTIV900=:ACTIV900,NAME2900=:NAME2900,PARAM900=:PARAM900\n"
     " where sifra900=:sifra900",
     {{"sifra900", otInteger, 141}, {"left_900", otInteger, 10}, {"top_900", otInteger, 15},
      {"relx_900", otInteger, 0}, {"rely_900", otInteger, 0}, {"sifrax03", otInteger, null()},
      {"code_900", otString, "NAPOT"}, {"class900", otString, "TfrmNapotnica"}, {"name_900", otString, "napotnica"},
      {"activ900", otString, "D"}, {"name2900", otString, "napotnica_kopija"}, {"param900", otString, "format=A5"}},
     1, "select * from zamo.ka900rep where sifra900=141", "left_900|name2900", {"10|napotnica_kopija"}},
    {"S-5.3-14", "CILJ",
     "update zamo.ka901rat set type_901=:type_901,axisx901=:axisx901,axisy901=:axisy901,\n"
     " leng_901=:leng_901,pict_901=:pict_901,font_901=:font_901,cond_901=:cond_901,\n"
     " deflt901=:deflt901,info901=:info901,desc_901=:desc_901 ,ratid901=:ratid901\n"
     " where sifra900=:sifra900 and  sifra901=:sifra901",
     {{"sifra900", otInteger, 140}, {"sifra901", otInteger, 502}, {"type_901", otString, "D"},
      {"axisx901", otInteger, 120}, {"axisy901", otInteger, 30}, {"leng_901", otInteger, 10},
      {"pict_901", otString, "dd.mm.yyyy"}, {"font_901", otString, "Arial,10"}, {"cond_901", otString, ""},
      {"deflt901", otString, ""}, {"info901", otString, ""}, {"desc_901", otString, "Datum rojstva"},
      {"ratid901", otString, "DATROJ"}},
     1, "select * from zamo.ka901rat where sifra901=502", "font_901|desc_901", {"Arial,10|Datum rojstva"}},
    {"S-5.3-15", "CILJ",
     "update zamo.ka902rpr set init_902=:init_902,left_902=:left_902,\n"
     " top__902=:top__902,relx_902=:relx_902,rely_902=:rely_902 \n"
     " where sifra900=:sifra900 and sifra902=:sifra902",
     {{"sifra900", otInteger, 140}, {"sifra902", otInteger, 702},
      {"init_902", otString, "Odgovorni zdravnik: ________________"}, {"left_902", otInteger, 10},
      {"top__902", otInteger, 270}, {"relx_902", otInteger, 0}, {"rely_902", otInteger, 0}},
     1, "select * from zamo.ka902rpr where sifra902=702", "init_902", {"Odgovorni zdravnik: ________________"}},

    // Parameters (triggers on, as outside the refresh).
    {"S-5.4-6", "CILJ",
     "insert into zamo.ka007par (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007,USER_IPL,DATUMIPL) \n"
     " values(:SIFRA007,:APP__007,:CLASS007,:ATTR_007,:DESC_007,:DEPEN007,:PCODE007,:DESCL007, '1','QOL',sysdate) ",
     {{"sifra007", otInteger, 20}, {"class007", otString, "LAB"}, {"app__007", otString, "BIS"},
      {"attr_007", otString, "ENOTE_SI"}, {"desc_007", otString, "Rezultati v enotah SI"},
      {"depen007", otString, "0000"}, {"pcode007", otString, "LAB02"}, {"descl007", otString, ""}},
     1, "select * from zamo.ka007par where sifra007=20", "class007|attr_007|stat_007|descl007",
     {"LAB|ENOTE_SI|1|"}},
    {"S-5.4-7", "CILJ",
     "insert into zamo.pr107par (SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31,\n"
     "USERDEF1, VAL1_107, TIP__X31, SIFRA107, DATUMIPL, USER_IPL, STAT_107) \n"
     "values (:SIFRA007,:APP__007,:CLASS007,:ATTR_007,:DEPEN107,:WKSID107,:SIFRAX31,\n"
     ":USERDEF1,:VAL1_107,:TIP__X31,:SIFRA107,sysdate,'QOL','1') ",
     {{"sifra007", otInteger, 11}, {"sifrax31", otInteger, null()}, {"sifra107", otInteger, 120},
      {"app__007", otString, "BIS"}, {"class007", otString, "SPL"}, {"attr_007", otString, "JEZIK"},
      {"depen107", otString, "0100"}, {"wksid107", otString, ""}, {"userdef1", otString, "JNOVAK"},
      {"val1_107", otString, "en"}, {"tip__x31", otString, "C"}},
     1, "select * from zamo.pr107par where sifra107=120", "sifra007|depen107|userdef1|val1_107|sifrax31|stat_107",
     {"11|0100|JNOVAK|en||1"}},
    {"S-5.4-8 (value's number bound as text)", "CILJ",
     "insert into zamo.pr207ext (SIFRA207, VAL1_207, SIFRA107, STAT_207,USER_IPL,DATUMIPL)\n"
     "   values(:SIFRA207,:VAL1_207,:SIFRA107,'1','QOL',sysdate)",
     {{"sifra207", otInteger, 220}, {"val1_207", otString, "Simbol: €; decimalna vejica"},
      {"sifra107", otString, "112"}},
     1, "select * from zamo.pr207ext where sifra207=220", "sifra107|val1_207|stat_207",
     {"112|Simbol: €; decimalna vejica|1"}},

    // Analyses: the rows (the CLOB has a test of its own).
    {"S-5.5-6", "CILJ",
     "insert into zamo.pr908cxr (SIFRA908,SIFRA055,SIFRAX03,DESC_908,TYPE_908,FILTR908,DATE_908,STAT_908,DATUMIPL,USER_IPL,CODE_908)  "
     "values(:SIFRA908,:SIFRA055,:SIFRAX03,:DESC_908,:TYPE_908,:FILTR908,:DATE_908,'1',:DATUMIPL,:USER_IPL,:CODE_908) ",
     {{"sifra908", otInteger, 40}, {"sifra055", otInteger, 515}, {"sifrax03", otInteger, 30},
      {"desc_908", otString, "Antropometrični podatki"}, {"type_908", otString, "XML"}, {"filtr908", otString, ""},
      {"user_ipl", otString, "ZAMO"}, {"code_908", otString, "AND"}, {"date_908", otDate, at(15, 6, 2023)},
      {"datumipl", otDate, at(1, 3, 2024, 10)}},
     1, "select * from zamo.pr908cxr where sifra908=40", "sifra055|sifrax03|date_908|filtr908|stat_908|code_908",
     {"515|30|15.06.2023 00:00:00||1|AND"}},
    {"S-5.5-7", "CILJ",
     "update zamo.pr908cxr set DESC_908=:DESC_908,TYPE_908=:TYPE_908,FILTR908=:FILTR908,DATE_908=:DATE_908,"
     "DATUMIPL=:DATUMIPL,USER_IPL=:USER_IPL     where sifra908=:sifra908",
     {{"sifra908", otInteger, 31}, {"desc_908", otString, "Porodniški podatki"}, {"type_908", otString, "XML"},
      {"filtr908", otString, "tip='POR'"}, {"user_ipl", otString, "ZAMO"}, {"date_908", otDate, at(1, 3, 2023)},
      {"datumipl", otDate, at(1, 3, 2024, 10)}},
     1, "select * from zamo.pr908cxr where sifra908=31", "desc_908|filtr908|date_908",
     {"Porodniški podatki|tip='POR'|01.03.2023 00:00:00"}},

    // Groups and activities: inserts and updates (the DBF date text goes into to_date).
    {"S-6.2-11", "CILJ",
     "insert into zamo.ka061grp\n (SIFRA061, DESC_061, LEVEL231, CODE_061, EMPTY061, DATUMIPL, USER_IPL,\n"
     "  TYPE_061, STAT_061,SIFRA038)\n  values\n"
     " (zamo.getSequence('KA061GRP'),:DESC_061,:LEVEL231,:CODE_061,:EMPTY061,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,\n"
     "  :TYPE_061,:STAT_061,:SIFRA038)",
     {{"DESC_061", otString, "Klinična biokemija"}, {"LEVEL231", otString, "1"}, {"CODE_061", otString, "G02"},
      {"EMPTY061", otString, "N"}, {"DATUMIPL", otString, "16.02.2024 11:11:11"}, {"USER_IPL", otString, "ZAMO"},
      {"TYPE_061", otString, "L"}, {"STAT_061", otString, "1"}, {"SIFRA038", otInteger, null()}},
     1, "select * from zamo.ka061grp where code_061='G02' and sifra061 not in (201,203) and sifra061>0",
     "DESC_061|TYPE_061|SIFRA038", {"Klinična biokemija|L|"}},
    {"S-6.2-12", "CILJ",
     "update zamo.ka061grp set \n DESC_061=:DESC_061, LEVEL231=:LEVEL231, CODE_061=:CODE_061, EMPTY061=:EMPTY061,\n"
     "  DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL,TYPE_061=:TYPE_061, STAT_061=:STAT_061,SIFRA038=:SIFRA038 \n"
     " WHERE SIFRA061=:SIFRA061",
     {{"DESC_061", otString, "Internistična ambulanta"}, {"LEVEL231", otString, "2"}, {"CODE_061", otString, "G03"},
      {"EMPTY061", otString, "N"}, {"DATUMIPL", otString, "01.03.2024 00:00:00"}, {"USER_IPL", otString, "ZAMO"},
      {"TYPE_061", otString, "A"}, {"STAT_061", otString, "1"}, {"SIFRA038", otInteger, 7},
      {"SIFRA061", otInteger, 203}},
     1, "select * from zamo.ka061grp where sifra061=203", "DESC_061|SIFRA038", {"Internistična ambulanta|7"}},
    {"S-6.2-14", "CILJ",
     "insert into zamo.ka060ak0\n (SIFRA060, TIP__060, SIFR1061, OPIS_060, TIPIZ060, DOD__060, IZVID060,\n"
     "  TRAJ_060, SOCT_060, CASE_060, CODE_060, SSIF_NE4, DATUMIPL, USER_IPL,\n"
     "  PREV_060, SIFRA031, EXSTC060, STAT_060,TR_TP060, TR_PA060, TRTPR060,\n"
     "  TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060)\n  values\n"
     " (zamo.getSequence('KA060AK0'),:TIP__060,:SIFR1061,:OPIS_060,:TIPIZ060,:DOD__060,:IZVID060,\n"
     "  :TRAJ_060,:SOCT_060,:CASE_060,:CODE_060,:SSIF_NE4, to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,\n"
     "  :PREV_060,:SIFRA031,:EXSTC060,:STAT_060,:TR_TP060, :TR_PA060, :TRTPR060,\n"
     "  :TRTEX060,:TRTAD060,:TEZ__060,:TTER_060,:INFO_060,:SIFR2060)",
     {{"TIP__060", otString, "A"}, {"SIFR1061", otString, ""}, {"OPIS_060", otString, "Hemogram"},
      {"TIPIZ060", otString, "I"}, {"DOD__060", otString, "N"}, {"IZVID060", otString, "D"},
      {"TRAJ_060", otInteger, 10}, {"SOCT_060", otString, ""}, {"CASE_060", otString, ""},
      {"CODE_060", otString, "A200"}, {"SSIF_NE4", otString, ""}, {"DATUMIPL", otString, "15.01.2024 08:30:00"},
      {"USER_IPL", otString, "ZAMO"}, {"PREV_060", otString, "N"}, {"SIFRA031", otInteger, 104},
      {"EXSTC060", otString, ""}, {"STAT_060", otString, "1"}, {"TR_TP060", otInteger, 0},
      {"TR_PA060", otInteger, 0}, {"TRTPR060", otInteger, null()}, {"TRTEX060", otInteger, null()},
      {"TRTAD060", otInteger, null()}, {"TEZ__060", otInteger, 1}, {"TTER_060", otString, ""},
      {"INFO_060", otString, ""}, {"SIFR2060", otString, ""}},
     1, "select * from zamo.ka060ak0 where code_060='A200'", "OPIS_060|SIFRA031|TRAJ_060|TRTPR060",
     {"Hemogram|104|10|"}},
    {"S-6.2-15", "CILJ",
     "update zamo.ka060ak0 set \n"
     " TIP__060=:TIP__060, SIFR1061=:SIFR1061, OPIS_060=:OPIS_060, TIPIZ060=:TIPIZ060,DOD__060=:DOD__060, IZVID060=:IZVID060,\n"
     " TRAJ_060=:TRAJ_060, SOCT_060=:SOCT_060, CASE_060=:CASE_060, SSIF_NE4=:SSIF_NE4,DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL,\n"
     " PREV_060=:PREV_060, SIFRA031=:SIFRA031, EXSTC060=:EXSTC060, STAT_060=:STAT_060,TR_TP060=:TR_TP060, TR_PA060=:TR_PA060, TRTPR060=:TRTPR060,\n"
     " TRTEX060=:TRTEX060, TRTAD060=:TRTAD060, TEZ__060=:TEZ__060, TTER_060=:TTER_060, INFO_060=:INFO_060, SIFR2060=:SIFR2060\n"
     " WHERE SIFRA060=:SIFRA060 ",
     {{"TIP__060", otString, "A"}, {"SIFR1061", otString, ""}, {"OPIS_060", otString, "Pregled internista"},
      {"TIPIZ060", otString, "I"}, {"DOD__060", otString, "N"}, {"IZVID060", otString, "D"},
      {"TRAJ_060", otInteger, 30}, {"SOCT_060", otString, ""}, {"CASE_060", otString, ""},
      {"SSIF_NE4", otString, ""}, {"DATUMIPL", otString, "01.03.2024 09:15:00"}, {"USER_IPL", otString, "ZAMO"},
      {"PREV_060", otString, "N"}, {"SIFRA031", otInteger, 101}, {"EXSTC060", otString, ""},
      {"STAT_060", otString, "1"}, {"TR_TP060", otInteger, 0}, {"TR_PA060", otInteger, 0},
      {"TRTPR060", otInteger, null()}, {"TRTEX060", otInteger, null()}, {"TRTAD060", otInteger, null()},
      {"TEZ__060", otInteger, 1}, {"TTER_060", otString, ""}, {"INFO_060", otString, ""},
      {"SIFR2060", otString, ""}, {"SIFRA060", otInteger, 304}},
     1, "select * from zamo.ka060ak0 where sifra060=304", "OPIS_060|TRAJ_060", {"Pregled internista|30"}},
    {"S-6.2-17", "CILJ",
     "insert into zamo.po061grp\n (SIFRA061, SIFRA060, DATUMIPL, USER_IPL,IDPO_061)\n  values\n"
     " (:SIFRA061,:SIFRA060,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,zamo.getSequence('PO061GRP'))",
     {{"SIFRA061", otInteger, 203}, {"SIFRA060", otInteger, 304}, {"DATUMIPL", otString, "01.03.2024 09:15:00"},
      {"USER_IPL", otString, "ZAMO"}},
     1, "select count(*) n from zamo.po061grp where sifra061=203 and sifra060=304 and idpo_061>=1", "n", {"1"}},
    {"S-6.2-19", "CILJ",
     "insert into zamo.po061spg\n (SIFRA061, SIFRA031, ORDR_061, PERF_061,LABG_061,IDPO_061,DATUMIPL,USER_IPL)\n  values\n"
     " (:SIFRA061,:SIFRA031,:ORDR_061,:PERF_061,:LABG_061,zamo.getSequence('PO061SPG'),to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL)",
     {{"SIFRA061", otInteger, 203}, {"SIFRA031", otInteger, 101}, {"ORDR_061", otString, "1"},
      {"PERF_061", otString, "D"}, {"LABG_061", otString, ""}, {"DATUMIPL", otString, "15.01.2024 08:30:00"},
      {"USER_IPL", otString, "ZAMO"}},
     1, "select * from zamo.po061spg where sifra061=203", "SIFRA031|ORDR_061|PERF_061|LABG_061", {"101|1|D|"}},
    {"S-6.2-20", "CILJ",
     "update zamo.po061spg set\n"
     "ORDR_061=:ORDR_061, PERF_061=:PERF_061,LABG_061=:LABG_061,DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),USER_IPL=:USER_IPL\n"
     "  WHERE idpo_061=:IDPO_061",
     {{"ORDR_061", otString, "2"}, {"PERF_061", otString, "N"}, {"LABG_061", otString, "HEM"},
      {"DATUMIPL", otString, "01.03.2024 10:00:00"}, {"USER_IPL", otString, "ZAMO"}, {"IDPO_061", otInteger, 451}},
     1, "select * from zamo.po061spg where idpo_061=451", "ORDR_061|PERF_061", {"2|N"}},
    {"S-6.2-22", "CILJ",
     "insert into zamo.ka055hc0\n (SIFRA055, KONC_055, STRU_055, DATUMIPL, USER_IPL, SIFRA000, TYPE_055,\n"
     "  VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055,\n  COTXD055, COTXL055)\n  values\n"
     " (zamo.getSequence('KA055HC0'),:KONC_055,:STRU_055,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,:SIFRA000,:TYPE_055,\n"
     "  :VALID055, :DESC_055, :STAT_055, :CODE_055, :INFO_055, :CRIT_055, :COTX_055,\n  :COTXD055, :COTXL055)",
     {{"KONC_055", otString, "µmol/L"}, {"STRU_055", otString, "BIO"}, {"DATUMIPL", otString, "22.02.2024 13:40:12"},
      {"USER_IPL", otString, "ZAMO"}, {"SIFRA000", otString, "Z05"}, {"TYPE_055", otString, "N"},
      {"VALID055", otString, "D"}, {"DESC_055", otString, "Kreatinin"}, {"STAT_055", otString, "1"},
      {"CODE_055", otString, "KREA"}, {"INFO_055", otString, "Kreatinin v serumu\r\n(encimska metoda)."},
      {"CRIT_055", otString, ""}, {"COTX_055", otString, ""}, {"COTXD055", otString, ""}, {"COTXL055", otInteger, 0}},
     1, "select * from zamo.ka055hc0 where code_055='KREA'", "KONC_055|INFO_055|COTXL055",
     {"µmol/L|Kreatinin v serumu\r\n(encimska metoda).|0"}},
    {"S-6.2-23", "CILJ",
     "update zamo.ka055hc0 set \n"
     " KONC_055=:KONC_055, STRU_055=:STRU_055, DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL, SIFRA000=:SIFRA000, TYPE_055=:TYPE_055,\n"
     "  VALID055=:VALID055, DESC_055=:DESC_055, STAT_055=:STAT_055, CODE_055=:CODE_055, INFO_055=:INFO_055, CRIT_055=:CRIT_055, COTX_055=:COTX_055,\n"
     "  COTXD055=:COTXD055, COTXL055=:COTXL055 \n  WHERE SIFRA055=:SIFRA055",
     {{"KONC_055", otString, "mmol/L"}, {"STRU_055", otString, "BIO"}, {"DATUMIPL", otString, "22.02.2024 13:40:12"},
      {"USER_IPL", otString, "ZAMO"}, {"SIFRA000", otString, "Z05"}, {"TYPE_055", otString, "N"},
      {"VALID055", otString, "D"}, {"DESC_055", otString, "Glukoza"}, {"STAT_055", otString, "1"},
      {"CODE_055", otString, "GLU"}, {"INFO_055", otString, "Glukoza na tešče v serumu."},
      {"CRIT_055", otString, "<2,5 ali >25"}, {"COTX_055", otString, ""}, {"COTXD055", otString, ""},
      {"COTXL055", otInteger, 1}, {"SIFRA055", otInteger, 506}},
     1, "select * from zamo.ka055hc0 where sifra055=506", "DESC_055|CRIT_055", {"Glukoza|<2,5 ali >25"}},
    {"S-6.2-25", "CILJ",
     "insert into zamo.po065hc0\n (SIFRA055, DATUMIPL, USER_IPL, SIFRA061, ORDIN065, CARD_065, IDPO_065)\n  values\n"
     " (:SIFRA055,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,:SIFRA061,:ORDIN065,:CARD_065,zamo.getSequence('PO065HC0'))",
     {{"SIFRA055", otInteger, 502}, {"DATUMIPL", otString, "18.01.2024 07:55:00"}, {"USER_IPL", otString, "ZAMO"},
      {"SIFRA061", otInteger, 201}, {"ORDIN065", otString, "3"}, {"CARD_065", otString, "1"}},
     1, "select * from zamo.po065hc0 where sifra061=201 and sifra055=502", "ORDIN065|CARD_065", {"3|1"}},
    {"S-6.2-26", "CILJ",
     "update zamo.po065hc0 set \n"
     " DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL,ORDIN065=:ORDIN065, CARD_065=:CARD_065 \n"
     " WHERE IDPO_065=:IDPO_065 ",
     {{"DATUMIPL", otString, "18.01.2024 07:55:00"}, {"USER_IPL", otString, "ZAMO"}, {"ORDIN065", otString, "1"},
      {"CARD_065", otString, "0"}, {"IDPO_065", otInteger, 401}},
     1, "select * from zamo.po065hc0 where idpo_065=401", "ORDIN065|CARD_065", {"1|0"}},
    {"S-6.2-28", "CILJ",
     "insert into zamo.po055shc\n (SIFNA055,SIFRA055, DATUMIPL, USER_IPL, ORDIN055, CARD_055, IDPO_055)\n  values\n"
     " (:SIFNA055,:SIFRA055,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,:ORDIN055,:CARD_055,zamo.getSequence('PO055SHC'))",
     {{"SIFNA055", otInteger, 501}, {"SIFRA055", otInteger, 505}, {"DATUMIPL", otString, "18.01.2024 07:55:00"},
      {"USER_IPL", otString, "ZAMO"}, {"ORDIN055", otString, "1"}, {"CARD_055", otString, "1"}},
     1, "select * from zamo.po055shc where sifra055=505 and sifna055=501", "ORDIN055|CARD_055", {"1|1"}},
    {"S-6.2-29", "IZVOR",
     "update zamo.po055shc set \n"
     " DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL, ORDIN055=:ORDIN055, CARD_055=:CARD_055\n"
     "  WHERE IDPO_055=:IDPO_055",
     {{"DATUMIPL", otString, "18.01.2024 07:55:00"}, {"USER_IPL", otString, "ZAMO"}, {"ORDIN055", otString, "5"},
      {"CARD_055", otString, "0"}, {"IDPO_055", otInteger, 4}},
     1, "select * from zamo.po055shc where idpo_055=4", "ORDIN055|CARD_055", {"5|0"}},
    {"S-6.2-31", "CILJ",
     "insert into zamo.ka062nhc\n (SIFRA060,SIFRA011, KOL1_062, STAT_062,DATUMIPL, USER_IPL, SIFRA062,OBV__110,DAY__231,TYPE_231,TYPES231)\n  values\n"
     " (:SIFRA060,:SIFRA011,:KOL1_062,:STAT_062,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL,zamo.getSequence('KA062NHC'),:OBV__110,:DAY__231,:TYPE_231,:TYPES231)",
     {{"SIFRA060", otInteger, 304}, {"SIFRA011", otInteger, 65}, {"KOL1_062", otInteger, 1},
      {"STAT_062", otString, "1"}, {"DATUMIPL", otString, "25.01.2024 09:10:00"}, {"USER_IPL", otString, "ZAMO"},
      {"OBV__110", otString, "D"}, {"DAY__231", otString, ""}, {"TYPE_231", otString, "R"}, {"TYPES231", otString, ""}},
     1, "select * from zamo.ka062nhc where sifra060=304 and sifra011=65", "KOL1_062|TYPE_231", {"1|R"}},
    {"S-6.2-32", "CILJ",
     "update zamo.ka062nhc set \n"
     " KOL1_062=:KOL1_062, STAT_062=:STAT_062,DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),USER_IPL=:USER_IPL,OBV__110=:OBV__110,DAY__231=:DAY__231,TYPE_231=:TYPE_231,TYPES231=:TYPES231\n"
     "  WHERE SIFRA062=:SIFRA062",
     {{"KOL1_062", otInteger, 2}, {"STAT_062", otString, "1"}, {"DATUMIPL", otString, "25.01.2024 09:10:00"},
      {"USER_IPL", otString, "ZAMO"}, {"OBV__110", otString, "D"}, {"DAY__231", otString, ""},
      {"TYPE_231", otString, "R"}, {"TYPES231", otString, ""}, {"SIFRA062", otInteger, 451}},
     1, "select * from zamo.ka062nhc where sifra062=451", "KOL1_062", {"2"}},
    {"S-6.2-34", "CILJ",
     "insert into zamo.ka055lab (\n"
     "IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055,OPOZ_055, PREV_055, STIZP055, STDEC055, SIFRA055, RESUL055, SIFRA, INSTR, INSTRU,LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP,RMIMO055,RMAMO055,RMIZE055,RMAZE055,SIFRA069,DATUMIPL,USER_IPL)\n"
     "  values (\n"
     ":IZVID055, :SSIF_GP1, :REF__055, :REFMI055, :REFMA055, :VRMIN055, :VRMAX055, :VRED_055, :TOL__055,:OPOZ_055, :PREV_055, :STIZP055, :STDEC055, :SIFRA055, :RESUL055, :SIFRA, :INSTR, :INSTRU,:LAB, :ULAB, :TIP_IZPIS, :SK_IZPIS, :RSIFRA, :PIKE, :RED, :VKLOP,:RMIMO055,:RMAMO055,:RMIZE055,:RMAZE055,:SIFRA069,to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),:USER_IPL)",
     {{"IZVID055", otString, "D"}, {"SSIF_GP1", otString, "BIO"}, {"REF__055", otString, "< 5,0"},
      {"REFMI055", otFloat, null()}, {"REFMA055", otFloat, 5.0}, {"VRMIN055", otFloat, 0.5}, {"VRMAX055", otFloat, 20.0},
      {"VRED_055", otString, ""}, {"TOL__055", otFloat, 0.3}, {"OPOZ_055", otFloat, null()}, {"PREV_055", otString, "D"},
      {"STIZP055", otString, "N"}, {"STDEC055", otInteger, 1}, {"SIFRA055", otFloat, 507.0},
      {"RESUL055", otString, "Holesterol"}, {"SIFRA", otFloat, 1.0}, {"INSTR", otFloat, 1.0}, {"INSTRU", otFloat, 2.0},
      {"LAB", otFloat, 1.0}, {"ULAB", otFloat, 1.0}, {"TIP_IZPIS", otFloat, 1.0}, {"SK_IZPIS", otFloat, 1.0},
      {"RSIFRA", otString, ""}, {"PIKE", otFloat, 1.0}, {"RED", otFloat, 1.0}, {"VKLOP", otFloat, 1.0},
      {"RMIMO055", otFloat, null()}, {"RMAMO055", otFloat, null()}, {"RMIZE055", otFloat, null()},
      {"RMAZE055", otFloat, null()}, {"SIFRA069", otInteger, null()}, {"DATUMIPL", otString, "18.01.2024 07:55:00"},
      {"USER_IPL", otString, "ZAMO"}},
     1, "select * from zamo.ka055lab where sifra055=507", "REF__055|REFMA055|TOL__055|STDEC055|INSTR|SIFRA069",
     {"< 5,0|5|0.3|1|1|"}},
    {"S-6.2-35", "CILJ",
     "update zamo.ka055lab set \n"
     "IZVID055=:IZVID055, SSIF_GP1=:SSIF_GP1, REF__055=:REF__055, REFMI055=:REFMI055, REFMA055=:REFMA055, VRMIN055=:VRMIN055, VRMAX055=:VRMAX055, VRED_055=:VRED_055, TOL__055=:TOL__055,OPOZ_055=:OPOZ_055, PREV_055=:PREV_055, STIZP055=:STIZP055, STDEC055=:STDEC055, RESUL055=:RESUL055, SIFRA=:SIFRA, INSTR=:INSTR, INSTRU=:INSTRU,LAB=:LAB, ULAB=:ULAB, TIP_IZPIS=:TIP_IZPIS, SK_IZPIS=:SK_IZPIS, RSIFRA=:RSIFRA, PIKE=:PIKE, RED=:RED, VKLOP=:VKLOP,RMIMO055=:RMIMO055,RMAMO055=:RMAMO055,RMIZE055=:RMIZE055,RMAZE055=:RMAZE055,SIFRA069=:SIFRA069,DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'),USER_IPL=:USER_IPL\n"
     " where SIFRA055=:SIFRA055 ",
     {{"IZVID055", otString, "D"}, {"SSIF_GP1", otString, "HEM"}, {"REF__055", otString, "120 - 160"},
      {"REFMI055", otFloat, 120.0}, {"REFMA055", otFloat, 160.0}, {"VRMIN055", otFloat, 20.0}, {"VRMAX055", otFloat, 250.0},
      {"VRED_055", otString, ""}, {"TOL__055", otFloat, 5.0}, {"OPOZ_055", otFloat, 70.0}, {"PREV_055", otString, "D"},
      {"STIZP055", otString, "N"}, {"STDEC055", otInteger, 0}, {"SIFRA055", otFloat, 501.0},
      {"RESUL055", otString, "Hemoglobin"}, {"SIFRA", otFloat, 1.0}, {"INSTR", otFloat, 1.0}, {"INSTRU", otFloat, 2.0},
      {"LAB", otFloat, 1.0}, {"ULAB", otFloat, 1.0}, {"TIP_IZPIS", otFloat, 1.0}, {"SK_IZPIS", otFloat, 1.0},
      {"RSIFRA", otString, ""}, {"PIKE", otFloat, 1.0}, {"RED", otFloat, 1.0}, {"VKLOP", otFloat, 1.0},
      {"RMIMO055", otFloat, null()}, {"RMAMO055", otFloat, null()}, {"RMIZE055", otFloat, null()},
      {"RMAZE055", otFloat, null()}, {"SIFRA069", otInteger, null()}, {"DATUMIPL", otString, "18.01.2024 07:55:00"},
      {"USER_IPL", otString, "ZAMO"}},
     1, "select * from zamo.ka055lab where sifra055=501", "REF__055|REFMI055", {"120 - 160|120"}},
    {"S-6.2-37", "CILJ",
     "insert into zamo.ka062NHH\n(SIFRA055, SIFRA011, SIFRA062, KOL1_062, STAT_062, DATUMIPL, USER_IPL)\n  values \n"
     "(:SIFRA055, :SIFRA011, zamo.getSequence('KA062NHH'), :KOL1_062, :STAT_062, to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), :USER_IPL)",
     {{"SIFRA055", otInteger, 506}, {"SIFRA011", otInteger, 63}, {"KOL1_062", otFloat, 1.5},
      {"STAT_062", otString, "1"}, {"DATUMIPL", otString, "25.01.2024 09:10:00"}, {"USER_IPL", otString, "ZAMO"}},
     1, "select * from zamo.ka062nhh where sifra055=506", "SIFRA011|KOL1_062", {"63|1.5"}},
    {"S-6.2-38", "CILJ",
     "update zamo.ka062NHH set \n"
     "KOL1_062=:KOL1_062, STAT_062=:STAT_062, DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL \n"
     "  where SIFRA062=:SIFRA062 ",
     {{"KOL1_062", otFloat, 2.25}, {"STAT_062", otString, "1"}, {"DATUMIPL", otString, "25.01.2024 09:10:00"},
      {"USER_IPL", otString, "MKRAJNC"}, {"SIFRA062", otInteger, 481}},
     1, "select * from zamo.ka062nhh where sifra062=481", "KOL1_062", {"2.25"}},

    // Groups 023.
    {"S-6.3-5", "CILJ",
     "insert into zamo.ka023grp\n (SIFRA023, DESC_023, CODE_023, STAT_023, TYPE_023,DATUMCRE,USER_CRE)\n  values\n"
     " (zamo.getSequence('KA023GRP'),:DESC_023,:CODE_023,:STAT_023, :TYPE_023,sysdate,zamo.pckLogParam.getUser)",
     {{"DESC_023", otString, "Biokemijski profil"}, {"CODE_023", otString, "L02"}, {"STAT_023", otString, "1"},
      {"TYPE_023", otString, "LAB"}},
     1, "select * from zamo.ka023grp where code_023='L02' and user_cre is not null and datumcre is not null",
     "DESC_023|TYPE_023", {"Biokemijski profil|LAB"}},
    {"S-6.3-6", "CILJ",
     "update zamo.ka023grp set \n  DESC_023=:DESC_023, TYPE_023=:TYPE_023, STAT_023=:STAT_023,\n"
     "  DATUMIPL=sysdate, USER_IPL=zamo.pckLogParam.getUser \n WHERE SIFRA023=:SIFRA023",
     {{"DESC_023", otString, "Hematološki profil"}, {"TYPE_023", otString, "LAB"}, {"STAT_023", otString, "1"},
      {"SIFRA023", otInteger, 71}},
     1,
     "select * from zamo.ka023grp where sifra023=71 and datumipl>to_date('11.01.2024 09:00:00','DD.MM.YYYY HH24:MI:SS')",
     "DESC_023", {"Hematološki profil"}},
    {"S-6.3-8", "CILJ",
     "insert into zamo.po011hc0\n (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE,USER_CRE)\n  values\n"
     " (zamo.getSequence('PO011HC0'),:SIFRA023,:SIFRA055,:ORDIN011,:CARD_011,:INF__011,:STAT_011,sysdate,zamo.pckLogParam.getUser)",
     {{"SIFRA023", otInteger, 71}, {"SIFRA055", otInteger, 502}, {"ORDIN011", otInteger, 2},
      {"CARD_011", otInteger, 1}, {"INF__011", otString, ""}, {"STAT_011", otString, "1"}},
     1, "select * from zamo.po011hc0 where sifra023=71 and sifra055=502", "ORDIN011|CARD_011|STAT_011", {"2|1|1"}},
    {"S-6.3-9", "CILJ",
     "update zamo.po011hc0 set \n  ORDIN011=:ORDIN011, CARD_011=:CARD_011,INF__011=:INF__011,STAT_011=:STAT_011\n"
     " WHERE IDPO_011=:IDPO_011",
     {{"ORDIN011", otInteger, 1}, {"CARD_011", otInteger, 0}, {"INF__011", otString, "g/L"},
      {"STAT_011", otString, "1"}, {"IDPO_011", otInteger, 81}},
     1, "select * from zamo.po011hc0 where idpo_011=81", "CARD_011|INF__011", {"0|g/L"}},
    {"S-6.3-11", "CILJ",
     "insert into zamo.po023grp\n (IDPO_023, SIFRA023, SIFRA011, STAT_023, DATUMCRE,USER_CRE)\n  values\n"
     " (zamo.getSequence('PO023GRP'),:SIFRA023,:SIFRA011,:STAT_023,sysdate,:USER_CRE)",
     {{"SIFRA023", otInteger, 71}, {"SIFRA011", otInteger, 62}, {"STAT_023", otString, "1"},
      {"USER_CRE", otString, "MKRAJNC"}},
     1, "select * from zamo.po023grp where sifra023=71", "SIFRA011|USER_CRE", {"62|MKRAJNC"}},
    {"S-6.3-12", "IZVOR",
     "update zamo.po023grp set \n  STAT_023=:STAT_023\n WHERE IDPO_023=:IDPO_023",
     {{"STAT_023", otString, "0"}, {"IDPO_023", otInteger, 4}}, 1,
     "select * from zamo.po023grp where idpo_023=4", "STAT_023", {"0"}},

    // Pallets and services.
    {"S-6.4-6 (\": SIFRA031\")", "CILJ",
     "insert into zamo.ka116pal\n (SIFRA116, DATUMIPL, USER_IPL, CODE_116, DESC_116, SERV_116, STAT_116, SIFRA031)\n  values\n"
     " (zamo.getSequence('KA116PAL'),sysdate,'QOL',:CODE_116,:DESC_116,:SERV_116,:STAT_116,: SIFRA031)",
     {{"CODE_116", otString, "PAL02"}, {"DESC_116", otString, "Kardiološki pregled"}, {"SERV_116", otString, "D"},
      {"STAT_116", otString, "1"}, {"SIFRA031", otInteger, 101}},
     1, "select * from zamo.ka116pal where code_116='PAL02'", "DESC_116|SIFRA031", {"Kardiološki pregled|101"}},
    {"S-6.4-10 (numbers bound as text)", "CILJ",
     "insert into zamo.po116nhc\n (SIFRA116, SIFRA011, IDPO_116)\n  values\n (:SIFRA116,:SIFRA011,zamo.getSequence('PO116NHC'))",
     {{"SIFRA116", otString, "91"}, {"SIFRA011", otString, "62"}}, 1,
     "select * from zamo.po116nhc where sifra116=91 order by sifra011", "SIFRA011", {"61", "62"}},
    {"S-6.4-14", "CILJ",
     "insert into zamo.ka011nhc\n (SIFRA011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081,\n"
     "  SSIF_P11, SSIF_Z07, CODE_011, SIFRA170, SSIF_Z17, COEF_011, SIFRA013,\n"
     "  KONTO011, DATUMIPL, USER_IPL, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67,\n"
     "  DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011)\n  values\n"
     " (zamo.getSequence('KA011NHC'),:TYPE_011,:OPIS_011,:SSIF_K05,:KOL__011,:SSIF_P23,:SIFRA081,\n"
     "  :SSIF_P11, :SSIF_Z07,:CODE_011,:SIFRA170,:SSIF_Z17,:COEF_011,:SIFRA013,\n"
     "  :KONTO011,sysdate,'QOL',:DATOD011,:DATDO011,:SSIF_Z68,:SSIF_Z67,\n"
     "  :DODOP011,:DEJOB011,:SIFRA010,:STAT_011,:DECL_011,:SSIF_P20,:INFO_011 )",
     {{"TYPE_011", otString, "P"}, {"OPIS_011", otString, "Zdravniško potrdilo za voznike"}, {"SSIF_K05", otString, "K05"},
      {"KOL__011", otInteger, 1}, {"SSIF_P23", otString, ""}, {"SIFRA081", otString, ""}, {"SSIF_P11", otString, "P11"},
      {"SSIF_Z07", otString, ""}, {"CODE_011", otString, "S090"}, {"SIFRA170", otInteger, 43},
      {"SSIF_Z17", otString, ""}, {"COEF_011", otString, "4.5"}, {"SIFRA013", otString, ""},
      {"KONTO011", otString, "760400"}, {"DATOD011", otDate, at(1, 7, 2022)}, {"DATDO011", otDate, null()},
      {"SSIF_Z68", otString, ""}, {"SSIF_Z67", otString, ""}, {"DODOP011", otString, "N"}, {"DEJOB011", otString, "D"},
      {"SIFRA010", otInteger, null()}, {"STAT_011", otString, "1"}, {"DECL_011", otString, ""},
      {"SSIF_P20", otString, ""}, {"INFO_011", otString, ""}},
     1, "select * from zamo.ka011nhc where code_011='S090'", "OPIS_011|COEF_011|DATOD011|DATDO011|SIFRA010|SIFRA170",
     {"Zdravniško potrdilo za voznike|4.5|01.07.2022 00:00:00|||43"}},
};

// Each change in its own transaction, rolled back before the next.
TEST_F(SystemStatements, EveryChangeTextChangesTheRowsTheTransferWrites) {
    // The changes go through a loop like the queries', but each one is undone before the next,
    // since several cases touch the same rows. S-5.2-5 updates header Z02, and S-5.2-8 inserts a
    // value under it.
    for (const ChangeCase& c : kChanges) {
        // Every failure inside this iteration is tagged with the case id.
        SCOPED_TRACE(c.id);
        // One session serves both the change and its check, because an uncommitted change is
        // visible only to the session that made it.
        TOracleSession& s = db(c.alias);
        try {
            // A wrong count is reported, but the check still runs and shows what the statement did
            // to the row.
            EXPECT_EQ(execute(s, c.sql, c.vars), c.changed) << c.sql;
            // The check query takes no binds; its keys are written into its text.
            QStringList got = rows(s, c.checkSql, {}, c.columns);
            QStringList want = c.expected;
            // Both lists are always sorted, so check queries without an order by still compare
            // reliably, as with the two rows of S-6.4-10.
            got.sort();
            want.sort();
            EXPECT_EQ(got, want) << c.sql;
        } catch (const EOracleError& e) {
            // An error from either the change or the check is reported with the change's text and
            // does not stop the loop.
            ADD_FAILURE() << e.message().toStdString() << "\n" << c.sql;
        }
        // The rollback sits outside the try, so it runs after an error too and the next case
        // starts from the demo's rows. S-6.4-10 relies on this: it expects only the demo's 61
        // beside its own 62.
        s.Rollback();
    }
}

// ------------------------------------------------------------------------------------
// Texts whose effect is more than rows: next numbers, the run-log date, blocks of the
// installation, triggers switched off and on, CLOB writes, deleting through a result set.

// Every next-number text gives a whole number of at least 1 that its table does not hold.
TEST_F(SystemStatements, NextNumberBlocksGiveNumbersTheTableDoesNotHold) {
    // Each entry pairs a block that yields a next number with a probe that counts the rows holding
    // that number in the table's key column.
    struct Seq {
        const char* id;
        const char* alias;
        const char* block;
        const char* probe;  // counts rows that hold :n
    };
    // Block spellings are kept as the program sends them: lower case with blanks, or S-4.3-2's
    // upper case with no blank after BEGIN and three blanks after ":=". The same KA007PAR block
    // runs on both aliases.
    const Seq seqs[] = {
        {"S-2.1-6", "IZVOR", "begin :naslednji:=zamo.getSequence('KA007PAR'); end;",
         "select count(*) n from zamo.ka007par where sifra007=:n"},
        {"S-4.3-2", "IZVOR", "BEGIN:NASLEDNJI:=   ZAMO.GETSEQUENCE('KR031ORG');END;",
         "select count(*) n from zamo.kr031org where sifra031=:n"},
        {"S-5.2-10", "CILJ", "begin :naslednji:=zamo.getSequence('KG000SS0'); end;",
         "select count(*) n from zamo.kg000ss0 where id___000=:n"},
        {"S-5.3-7", "CILJ", "begin :naslednji:=zamo.getSequence('KA901RAT'); end;",
         "select count(*) n from zamo.ka901rat where sifra901=:n"},
        {"S-5.4-5 a", "CILJ", "begin :naslednji:=zamo.getSequence('KA007PAR'); end;",
         "select count(*) n from zamo.ka007par where sifra007=:n"},
        {"S-5.4-5 b", "CILJ", "begin :naslednji:=zamo.getSequence('PR107PAR'); end;",
         "select count(*) n from zamo.pr107par where sifra107=:n"},
        {"S-5.4-5 c", "CILJ", "begin :naslednji:=zamo.getSequence('PR207EXT'); end;",
         "select count(*) n from zamo.pr207ext where sifra207=:n"},
        {"S-5.5-4 a", "IZVOR", "begin :naslednji:=zamo.getSequence('PR908CXR'); end;",
         "select count(*) n from zamo.pr908cxr where sifra908=:n"},
        {"S-5.5-4 b", "IZVOR", "begin :naslednji:=zamo.getSequence('I_XML_X03'); end;",
         "select count(*) n from zamo.i_xml_x03 where sifrax03=:n"},
    };
    // The numbers from each block are checked on the session of its alias, the same session the
    // probe counts through.
    for (const Seq& s : seqs) {
        SCOPED_TRACE(s.id);
        TOracleSession& session = db(s.alias);
        // Two calls in a row on one session. The second must differ from the first even though no
        // row was inserted with the first number.
        const qlonglong a = nextNumber(session, s.block);
        const qlonglong b = nextNumber(session, s.block);
        // Only a lower bound is fixed; the size of the step between a and b is left open.
        EXPECT_GE(a, 1);
        EXPECT_NE(a, b) << "two calls gave the same number";
        // Each number is bound to the probe as :n. The result "0" means no row holds it, so an
        // insert using the number would not repeat that key.
        for (qlonglong n : {a, b})
            EXPECT_EQ(rows(session, s.probe, {{"n", otInteger, n}}, "n"), QStringList{"0"});
    }
    // The structure editor's form: four lines joined without a separator, upper-cased.
    const QString editor = QString("begin") + ":naslednji:=" + "   zamo.getSequence('KA007PAR');" + "end;";
    // The four pieces join into "begin:naslednji:=   zamo.getSequence('KA007PAR');end;". toUpper
    // turns it into the same shape as S-4.3-2, and only the lower bound is checked. The bind name
    // comes out upper-cased while nextNumber declares it in lower case.
    EXPECT_GE(nextNumber(*izvor_, editor.toUpper().toUtf8().constData()), 1);
}

TEST_F(SystemStatements, NextvalQueryCountsUpFromTheSequenceStart) {
    // The text runs on cilj_ only; IZVOR's sequence is not touched.
    const char* text = "SELECT ZAMO.SEQ_KR031ORG.NEXTVAL NASLEDNJI FROM DUAL";  // S-4.3-3
    // Each select draws one value from the sequence. If no row came back, value(0) would give an
    // empty text read as 0, and the lower bound would fail.
    const qlonglong a = rows(*cilj_, text, {}, "NASLEDNJI").value(0).toLongLong();
    // Read under the lower-case column name, which shows the field lookup ignores case.
    const qlonglong b = rows(*cilj_, text, {}, "naslednji").value(0).toLongLong();
    EXPECT_GE(a, 1000);
    // The second NEXTVAL is the next step of the same sequence, with nothing else drawing from it
    // in between, so b is exactly a + 1.
    EXPECT_EQ(b, a + 1);
}

TEST_F(SystemStatements, RunLogDateIsTheDatabaseTimeWithoutSeconds) {
    // S-1.3-2
    TOracleDataSet ds(izvor_);
    // The text keeps the two trailing blanks the program sends, and has no binds.
    prepare(ds,
            "select to_date(to_char(sysdate,'DD.MM.YYYY HH24:MI'),'DD.MM.YYYY HH24:MI') datum from dual  ",
            {});
    // The client clock is read just before the query runs.
    const QDateTime before = QDateTime::currentDateTime();
    ds.setActive(true);
    // A select from dual must give one row; stopping here avoids reading a field of an empty
    // result.
    ASSERT_FALSE(ds.Eof());
    // The column is read as a date and time, not as text, so the seconds can be checked directly.
    const QDateTime datum = ds.FieldByName("datum").AsDateTime();
    ds.setActive(false);
    // to_char down to minutes and back through to_date drops the seconds: a query at hh:mm:47
    // returns hh:mm:00.
    EXPECT_EQ(datum.time().second(), 0);
    // The gap to the client clock may be up to 120 seconds either way: up to 59 from the dropped
    // seconds, the rest for any difference between client and database clocks. A client reading of
    // hh:mm:47 against hh:mm:00 gives 47.
    EXPECT_LE(std::abs(datum.secsTo(before)), 120) << datum.toString().toStdString();
}

TEST_F(SystemStatements, InstallationRoutinesRun) {
    // S-1.4-2: the initialisation block, opened and closed as a result set.
    {
        // The data set lives only inside this block, before the query below is prepared on the
        // same session.
        TOracleDataSet ds(izvor_);
        prepare(ds, "begin \n zamo.pckLogParam.initParam('QOL'); \nend; ", {});
        // Opening the initialisation block as a result set must run it without an error. Nothing
        // is read from it.
        EXPECT_NO_THROW(ds.setActive(true));
        ds.setActive(false);
    }
    // S-1.2-1: the large rollback segment on and off; an unknown segment is an error.
    TOracleQuery q(izvor_);
    // The same query object is prepared anew for each state, ONLINE first and then OFFLINE.
    for (const char* state : {"ONLINE", "OFFLINE"}) {
        // The state goes inside the quotes, giving three lines: "begin",
        // "olva_util.activateLARGERB('LARGERB','ONLINE');" and "end;".
        const QString block = QString("begin\nolva_util.activateLARGERB('LARGERB','") + state + "');\nend;";
        prepare(q, block.toUtf8().constData(), {});
        // The state is streamed with a failure, so the message shows which switch went wrong.
        EXPECT_NO_THROW(q.Execute()) << state;
    }
    // A segment name the routine does not know must make the block fail.
    prepare(q, "begin\nolva_util.activateLARGERB('NI_TAKEGA','ONLINE');\nend;", {});
    // A try with ADD_FAILURE is used instead of EXPECT_THROW, so the message of the error can also
    // be checked to start with "ORA-".
    try {
        q.Execute();
        ADD_FAILURE() << "an unknown segment switched without an error";
    } catch (const EOracleError& e) {
        EXPECT_TRUE(e.message().startsWith("ORA-")) << e.message().toStdString();
    }
    // The stamping function gives a user once the session is initialised (S-5.2-6, S-6.3-5).
    execute(*izvor_,
            "insert into zamo.ka000hed (sifra000,dol__000,desc_000,type_000,prod1000,prod2000,\n"
            " prod3000,prod4000,stat_000,datumipl,user_ipl)\n"
            " values (:sifra000,:dol__000,:desc_000,'S',:prod1000,:prod2000,:prod3000,:prod4000,'1',sysdate,zamo.pckLogParam.getUser) ",
            {{"sifra000", otString, "Z20"}, {"dol__000", otInteger, 1}, {"desc_000", otString, "Preizkus"},
             {"prod1000", otString, ""}, {"prod2000", otString, ""}, {"prod3000", otString, ""},
             {"prod4000", otString, ""}});
    // The insert runs after the initialisation block on the same session, the state in which the
    // stamped column must come out non-empty. TearDown removes row Z20 again.
    const QStringList stamped =
        rows(*izvor_, "select user_ipl from zamo.ka000hed where sifra000='Z20'", {}, "user_ipl");
    // Exactly one Z20 row must exist before its stamp is read.
    ASSERT_EQ(stamped.size(), 1);
    EXPECT_FALSE(stamped[0].isEmpty());
}

// S-5.2-7 and S-5.2-9 with a value key that ends in blanks on the target: the look-up
// trims the column and finds the row, the update compares it untrimmed and changes nothing.
TEST_F(SystemStatements, ValueKeyWithTrailingBlanksIsFoundButNotUpdated) {
    // Header Z03 gets a value whose key is "V" followed by two blanks. The look-up and update
    // below are the program's S-5.2-7 and S-5.2-9 texts, unchanged.
    execute(*cilj_,
            "insert into zamo.kg000ss0 (sifra000,kljuc000,opis_000,opis1000,stat_000,id___000,datumipl,user_ipl) \n"
            " values(:sifra000,:kljuc000,:opis_000,:opis1000,'1',:id___000,sysdate,zamo.pckLogParam.getUser) ",
            {{"sifra000", otString, "Z03"}, {"kljuc000", otString, "V  "}, {"opis_000", otString, "Vdovec"},
             {"opis1000", otString, ""}, {"id___000", otInteger, 1200}});
    // rTrim on the column makes the stored "V  " equal to the bound "V", and the key comes back
    // with its blanks intact in the "kljuc000|opis_000" row.
    EXPECT_EQ(rows(*cilj_,
                   "select * from zamo.kg000ss0 where sifra000=:s000 and rTrim(kljuc000)=:kljuc000 order by stat_000 desc",
                   {{"s000", otString, "Z03"}, {"kljuc000", otString, "V"}}, "kljuc000|opis_000"),
              QStringList{"V  |Vdovec"});
    // The update compares kljuc000 as stored, "V  " against "V", finds no row and reports 0
    // processed. A target value with such a key is found but never refreshed.
    EXPECT_EQ(execute(*cilj_,
                      "update zamo.kg000ss0 set opis_000=:opis_000,opis1000=:opis1000,stat_000='1' \n"
                      "  where sifra000=:sifra000 and kljuc000=:kljuc000",
                      {{"sifra000", otString, "Z03"}, {"kljuc000", otString, "V"},
                       {"opis_000", otString, "Vdovec/vdova"}, {"opis1000", otString, ""}}),
              0);
}

// S-4.3-8, S-5.4-9, S-6.2-7: the trigger texts really stop and restart the stamping.
TEST_F(SystemStatements, TriggerTextsSwitchTheStampingOffAndOn) {
    // One trigger: the texts that switch it off and on, an insert carrying an old stamp in
    // DATUMIPL and USER_IPL, and a probe reading those two columns of the inserted row.
    struct Switch {
        const char* id;
        const char* off;
        const char* on;
        const char* insert;  // gives the row an old stamp
        const char* probe;
    };
    // Trigger names appear with and without the ZAMO. prefix and in either case, as the refreshes
    // send them. Every case runs on izvor_ and uses key 77.
    const Switch cases[] = {
        {"S-4.3-8", "alter trigger BTKR031ORG DISABLE", "alter trigger BTKR031ORG ENABLE",
         "insert into ZAMO.KR031ORG (SIFRA031,CODE_031,DATUMIPL,USER_IPL) values "
         "(77,'T77',to_date('01.01.2020','DD.MM.YYYY'),'STARI')",
         "select DATUMIPL, USER_IPL from ZAMO.KR031ORG where SIFRA031=77"},
        {"S-5.4-9", "ALTER TRIGGER BTKA007PAR DISABLE", "ALTER TRIGGER BTKA007PAR ENABLE",
         "insert into zamo.ka007par (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007,USER_IPL,DATUMIPL) \n"
         " values(77,'BIS','T','T77','Preizkus','0000',NULL,NULL, '1','STARI',to_date('01.01.2020','DD.MM.YYYY')) ",
         "select DATUMIPL, USER_IPL from zamo.ka007par where sifra007=77"},
        {"S-6.2-7", "ALTER TRIGGER ZAMO.BTKA061GRP DISABLE", "ALTER TRIGGER ZAMO.BTKA061GRP ENABLE",
         "insert into zamo.ka061grp (SIFRA061, CODE_061, DATUMIPL, USER_IPL) values "
         "(77,'T77',to_date('01.01.2020','DD.MM.YYYY'),'STARI')",
         "select DATUMIPL, USER_IPL from zamo.ka061grp where sifra061=77"},
        {"S-6.2-7 (BT055SHC)", "ALTER TRIGGER ZAMO.BT055SHC DISABLE", "ALTER TRIGGER ZAMO.BT055SHC ENABLE",
         "insert into zamo.po055shc (IDPO_055, SIFRA055, SIFNA055, DATUMIPL, USER_IPL) values "
         "(77,1,2,to_date('01.01.2020','DD.MM.YYYY'),'STARI')",
         "select DATUMIPL, USER_IPL from zamo.po055shc where idpo_055=77"},
    };
    // Each case runs off, insert, check, undo, then on, insert, check, undo, so the trigger ends
    // each case enabled.
    for (const Switch& c : cases) {
        SCOPED_TRACE(c.id);
        // With the trigger off, the inserted stamp has to survive unchanged.
        execute(*izvor_, c.off, {});
        execute(*izvor_, c.insert, {});
        // Both columns read back exactly as inserted, the date with a zero time.
        EXPECT_EQ(rows(*izvor_, c.probe, {}, "DATUMIPL|USER_IPL"),
                  QStringList{"01.01.2020 00:00:00|STARI"});
        // The row is undone before the ENABLE text, so the second insert, which reuses key 77,
        // finds no earlier row and the probe returns exactly one.
        izvor_->Rollback();
        execute(*izvor_, c.on, {});
        // The same insert as before, now with the trigger on.
        execute(*izvor_, c.insert, {});
        const QStringList stamped = rows(*izvor_, c.probe, {}, "DATUMIPL|USER_IPL");
        // Exactly one row with key 77 must exist before its stamp is compared.
        ASSERT_EQ(stamped.size(), 1);
        // With the trigger on, the probe must not show the old date and must end in "|ZAMO", the
        // user the session logged on as, so the trigger replaced both columns.
        EXPECT_FALSE(stamped[0].startsWith("01.01.2020")) << "the trigger did not stamp the row";
        EXPECT_TRUE(stamped[0].endsWith("|ZAMO")) << stamped[0].toStdString();
        // Undone again, leaving key 77 free for the next case and the table as the demo had it.
        izvor_->Rollback();
    }
    // Every trigger the parameters and groups refreshes name exists under that name.
    for (const char* t : {"BTKA007PAR", "BTPR107PAR", "BTPR207EXT"}) {
        SCOPED_TRACE(t);
        // EXPECT_NO_THROW lets the test go on, so ENABLE is sent whatever DISABLE did.
        EXPECT_NO_THROW(execute(*cilj_, (QString("ALTER TRIGGER ") + t + " DISABLE").toUtf8().constData(), {}));
        EXPECT_NO_THROW(execute(*cilj_, (QString("ALTER TRIGGER ") + t + " ENABLE").toUtf8().constData(), {}));
    }
    // The groups refresh's triggers, switched with the ZAMO. prefix as that refresh sends them.
    for (const char* t : {"BTKA061GRP", "BTKA060AK0", "BTPO061SPG", "BTKA055HC0", "BTPO065HC0",
                          "BT055SHC", "BTKA062NHC", "BTKA055LAB", "BTKA062NHH"}) {
        SCOPED_TRACE(t);
        // A name unknown under ZAMO. makes either text throw and is reported under the traced
        // name.
        EXPECT_NO_THROW(execute(*cilj_, (QString("ALTER TRIGGER ZAMO.") + t + " DISABLE").toUtf8().constData(), {}));
        EXPECT_NO_THROW(execute(*cilj_, (QString("ALTER TRIGGER ZAMO.") + t + " ENABLE").toUtf8().constData(), {}));
    }
}

// The DBF date text of the groups files (day, month and year run together, the time only
// when it is not midnight) goes into to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS') as it stands.
TEST_F(SystemStatements, GroupsDateTextGoesIntoToDateAsItStands) {
    // The program's S-6.2-26 text, which turns the bound text into DATUMIPL with to_date and a
    // fixed format.
    const char* update =  // S-6.2-26
        "update zamo.po065hc0 set \n"
        " DATUMIPL=to_date(:DATUMIPL,'DD.MM.YYYY HH24:MI:SS'), USER_IPL=:USER_IPL,ORDIN065=:ORDIN065, CARD_065=:CARD_065 \n"
        " WHERE IDPO_065=:IDPO_065 ";
    // With the trigger off, DATUMIPL keeps what to_date made of the bound text instead of a stamp,
    // and the expected values rely on that.
    execute(*izvor_, "ALTER TRIGGER ZAMO.BTPO065HC0 DISABLE", {});
    // Pairs of the text bound to :DATUMIPL and the value it must store: day, month and year run
    // together with a time; the same without a time, read as midnight; and the dotted form the
    // format names. The first two show that to_date accepts the run-together text as it stands.
    const std::pair<const char*, const char*> texts[] = {
        {"18012024 07:55:00", "18.01.2024 07:55:00"},
        {"18012024", "18.01.2024 00:00:00"},
        {"18.01.2024 07:55:00", "18.01.2024 07:55:00"},
    };
    // Every round updates the same row, IDPO_065 = 1, and must change exactly that one row.
    for (const auto& [text, stored] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(execute(*izvor_, update,
                          {{"DATUMIPL", otString, text}, {"USER_IPL", otString, "ZAMO"},
                           {"ORDIN065", otString, "1"}, {"CARD_065", otString, "1"},
                           {"IDPO_065", otInteger, 1}}),
                  1);
        // The read that follows each update shows only the value that round wrote, in the
        // "DD.MM.YYYY HH:MM:SS" form.
        EXPECT_EQ(rows(*izvor_, "select datumipl from zamo.po065hc0 where idpo_065=1", {}, "datumipl"),
                  QStringList{stored});
    }
    // The rollback comes before the ENABLE text, as in the trigger test. The ENABLE leaves the
    // trigger on for the tests after this one.
    izvor_->Rollback();
    execute(*izvor_, "ALTER TRIGGER ZAMO.BTPO065HC0 ENABLE", {});
}

// S-5.5-8, S-5.5-9: an XML definition goes into a new, empty CLOB through a locator;
// S-5.5-1 reads it back whole.
TEST_F(SystemStatements, XmlDefinitionIsWrittenThroughTheLocatorAndReadBackWhole) {
    // An XML header and an opening element, then rule lines and a closing element, all built as
    // one QString.
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<analiza koda=\"LIP\" naziv=\"Lipidni profil\">\n";
    // 120 rule lines of about 75 characters each make the text well over 8000 characters.
    for (int i = 0; i < 120; ++i)
        xml += QString("  <pravilo zap=\"%1\">Če je vrednost izven območja, obvesti zdravnika.</pravilo>\n").arg(i);
    xml += "</analiza>";
    // The test stops here if the built text ever falls to 8000 characters or fewer.
    ASSERT_GT(xml.size(), 8000);

    TOracleQuery insert(cilj_);
    // The insert stores an empty CLOB and returns its locator into :XML__003, which is declared as
    // a CLOB with no value. The other binds use lower-case names for upper-case placeholders.
    prepare(insert,
            "insert into zamo.i_xml_x03 ( SIFRAX03, TYPE_X03, XML__003, STAT_X03,DATUMIPL, USER_IPL) values "
            "(:SIFRAX03,:TYPE_X03,empty_clob(),'1'    ,:DATUMIPL,:USER_IPL) returning XML__003 into :XML__003",
            {{"sifrax03", otInteger, 40}, {"type_x03", otString, "ANALIZA"}, {"user_ipl", otString, "ZAMO"},
             {"datumipl", otDate, at(4, 3, 2024, 12, 30, 45)}, {"xml__003", otCLOB, null()}});
    // The locator object is bound as the complex variable before Execute, so that Execute fills it
    // with the new row's CLOB.
    TLOBLocator lob(cilj_, otCLOB);
    insert.SetComplexVariable("xml__003", &lob);
    insert.Execute();
    // Written after Execute, through the locator, inside the open transaction. The length passed
    // is the QString size of the text.
    lob.Write(xml, int(xml.size()));

    // The preparation's read text, trailing blank included. It also requires stat_x03='1', which
    // the insert sets.
    const char* read = "select * from zamo.i_xml_x03 where sifrax03=:sifrax03 and stat_x03='1' ";  // S-5.5-1
    // The column is read whole through AsString and must equal the written text character for
    // character.
    EXPECT_EQ(rows(*cilj_, read, {{"sifrax03", otInteger, 40}}, "XML__003"), QStringList{xml});

    TOracleQuery update(cilj_);
    // The update first replaces the CLOB with an empty one and returns that locator. The shorter
    // text written next is then the whole content, with nothing left from the row's earlier
    // definition.
    prepare(update,
            "update zamo.i_xml_x03 set TYPE_X03=:TYPE_X03, XML__003=empty_clob(),DATUMIPL=:DATUMIPL, "
            "USER_IPL=:USER_IPL    where sifrax03=:sifrax03  returning XML__003 INTO :XML__003 ",
            {{"sifrax03", otInteger, 21}, {"type_x03", otString, "ANALIZA"}, {"user_ipl", otString, "ZAMO"},
             {"datumipl", otDate, at(1, 3, 2024, 10)}, {"xml__003", otCLOB, null()}});
    TLOBLocator lob2(cilj_, otCLOB);
    update.SetComplexVariable("xml__003", &lob2);
    // Execute has to run before Write, since the locator only refers to the emptied CLOB once the
    // returning clause has filled it.
    update.Execute();
    const QString shorter = "<analiza koda=\"POR\" naziv=\"Porodniški podatki\"/>";
    lob2.Write(shorter, int(shorter.size()));
    // Reading TYPE_X03 as well checks that the same update changed the row's plain columns.
    EXPECT_EQ(rows(*cilj_, read, {{"sifrax03", otInteger, 21}}, "XML__003|TYPE_X03"),
              QStringList{shorter + "|ANALIZA"});

    // The demo's own long definition, as the preparation reads it.
    const QStringList demo = rows(*izvor_, read, {{"sifrax03", otInteger, 4}}, "XML__003");
    ASSERT_EQ(demo.size(), 1);
    // It must exceed 1000 characters and contain rule 12 as written, accented letters included,
    // for example "Če".
    EXPECT_GT(demo[0].size(), 1000);
    EXPECT_TRUE(demo[0].contains("<pravilo zap=\"12\">Če je vrednost")) << demo[0].toStdString();
}

// S-6.2-41: the clean-up pass reads the rows with their rowid "for update" and may delete
// the current one; the deletion stays in the transaction.
TEST_F(SystemStatements, CleanUpQueryDeletesTheCurrentRow) {
    // The program's clean-up query for group 1: the rowid plus codes, locking the rows with for
    // update.
    TOracleDataSet ds(izvor_);
    prepare(ds,
            "select grp.rowid,grp.idpo_061,akt.code_060 from zamo.po061grp grp,zamo.ka060ak0 akt  where "
            "sifra061=1 and akt.sifra060=grp.sifra060 for update",
            {});
    // Opening the set runs the query and takes the locks within the session's open transaction.
    ds.setActive(true);
    QStringList seen;
    // Delete leaves the data set on the following row, so the loop calls Next only when nothing
    // was deleted. A Delete that stayed on the row would keep returning A200.
    while (!ds.Eof()) {
        const QString code = ds.FieldByName("code_060").AsString();
        seen << code;
        // Only the A200 row is deleted; the other row is stepped over.
        if (code == "A200")
            ds.Delete();
        else
            ds.Next();
    }
    ds.setActive(false);
    // Sorted because the query has no order by.
    seen.sort();
    // Each row is seen exactly once, the deleted one included.
    EXPECT_EQ(seen, (QStringList{"A100", "A200"}));
    const char* left = "select count(*) n from zamo.po061grp where sifra061=1";
    // The deletion is visible in the same transaction: one of group 1's two rows is left.
    EXPECT_EQ(rows(*izvor_, left, {}, "n"), QStringList{"1"});
    izvor_->Rollback();
    // After the rollback both rows are back, so the Delete was never committed.
    EXPECT_EQ(rows(*izvor_, left, {}, "n"), QStringList{"2"});
}

// The demo's texts travel through table files in Windows-1250; a character the code page
// lacks would arrive as "?" and make equal rows look changed, so the demo has none.
TEST(DemoScripts, EveryTextFitsTheTableFilesCodePage) {
    // A plain test with no fixture and no database. Each of the four demo scripts is converted to
    // the code page and back.
    for (const char* name : {"zamo.sql", "zezeze.sql", "izvor.sql", "cilj.sql"}) {
        SCOPED_TRACE(name);
        const std::string utf8 = zep::demoScript(name).toStdString();
        // The round trip equals the script only when every character has a place in the code page.
        // Letters such as č, š and ž in the demo rows have to come back unchanged.
        EXPECT_EQ(zep::cp1250ToUtf8(zep::utf8ToCp1250(utf8)), utf8);
    }
}

}  // namespace
