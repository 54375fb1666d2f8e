// General tables end to end on the two demo installations: prepared on IZVOR, refreshed
// on CILJ by the program's own script commands and page actions, then read back: the
// target's rows, the result files, the log file and the run-log table.
#include "general_fixture.h"

namespace zep::test {
namespace {

// Each command is a CRLF-ended line, run in order: the three tables are prepared while connected
// to IZVOR, then refreshed while connected to CILJ. KR031ORG comes first in each list, so
// departments are written before the pallets and notices that refer to them by code.
const char* kScript =
    "CONNECT ZAMO ZAMO IZVOR\r\n"
    "PREPARE KR031ORG,KA116PAL,KA123ABC\r\n"
    "CONNECT ZAMO ZAMO CILJ\r\n"
    "REFRESH KR031ORG,KA116PAL,KA123ABC\r\n";

// Adds helpers for loading the demo structures, running a script file and reading the summary log.
// Tests call the GeneralTest helpers directly for everything else.
class GeneralE2E : public GeneralTest {
  protected:
    // Writes the structure file for each of the three demo tables. The fault tests show these land
    // at /zep/<table>.str.
    void putDemo() {
        for (const char* t : {"KR031ORG", "KA116PAL", "KA123ABC"})
            putDemoStructure(QString::fromLatin1(t));
    }
    // Puts the script into the test file system and points the run parameter at it with a leading
    // '@'. It then runs it the way a command-line start would. The script outcome is read
    // afterwards from st->exitStatus and st->exitReasons.
    void runScript(const std::string& script) {
        fs.setContents("/zep/prenos.txt", script);
        st->declRunParam = true;
        st->runParamType = QStringLiteral("@/zep/prenos.txt");
        sh->IzvediSkripto();
    }
    // The summary log is appended by each refresh, not rewritten, so line indexes grow across runs
    // in the same test.
    QStringList logLines() { return fileLines("/log/OLVA_SYS.LOG"); }
};

// The rows of the three demo tables as the source and the target must agree on them:
// internal numbers replaced by the codes they stand for.
const char* kDepartments =
    "select CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031 from KR031ORG "
    "where CODE_031 <> 'URG' order by CODE_031";
// Joins to the departments so a pallet is compared by its department's code, not by SIFRA031.
// SIFRA031 need not match between source and target.
const char* kPallets =
    "select p.CODE_116, p.DESC_116, p.SERV_116, p.STAT_116, o.CODE_031 from KA116PAL p, KR031ORG o "
    "where p.SIFRA031 = o.SIFRA031 order by p.CODE_116";
// Same join for notices: BESED123 is compared as text and the department as its code.
const char* kNotices =
    "select a.CODE_123, a.NASLO123, a.DATUM123, a.BESED123, o.CODE_031, a.STAT_123 from KA123ABC "
    "a, KR031ORG o "
    "where a.SIFRA031 = o.SIFRA031 order by a.CODE_123";

// A full script run followed by checks on every output: target rows, numbering, result file, log
// and run-log table. A second identical run must find nothing to do.
TEST_F(GeneralE2E, ScriptPreparesOnSourceAndRefreshesTargetColumnByColumn) {
    putDemo();
    // Taken before the run so that existing departments can later be shown to keep their SIFRA031.
    const QStringList targetNumbersBefore =
        rows("CILJ", "select CODE_031, SIFRA031 from KR031ORG order by CODE_031");
    runScript(kScript);
    // On failure the joined exit reasons are printed, which is usually the only clue to what the
    // script rejected.
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join('\n').toStdString();

    // The emptiness assertion keeps the comparison meaningful, because two empty row lists would
    // also be equal.
    for (const char* q : {kDepartments, kPallets, kNotices}) {
        const QStringList source = rows("IZVOR", q);
        ASSERT_FALSE(source.isEmpty()) << q;
        EXPECT_EQ(rows("CILJ", q), source) << q;
    }
    // Departments the target had keep their numbers; new ones got numbers the target
    // did not hold.
    const QStringList after =
        rows("CILJ", "select CODE_031, SIFRA031 from KR031ORG order by CODE_031");
    // Each "code|number" row the target held before must still be present unchanged after the
    // refresh.
    for (const QString& row : targetNumbersBefore)
        EXPECT_TRUE(after.contains(row)) << row.toStdString();
    // The target held 6 departments and 5 are new (NEV, GIN, ORL, OKU, DER), giving 11 rows.
    // Eleven distinct numbers mean no new department reused an existing number.
    EXPECT_EQ(rows("CILJ", "select count(distinct SIFRA031), count(*) from KR031ORG"),
              QStringList{"11|11"});
    // None of the five new codes may hold a number of 106 or lower.
    EXPECT_EQ(rows("CILJ",
                   "select count(*) from KR031ORG where SIFRA031 <= 106 and CODE_031 in "
                   "('NEV','GIN','ORL','OKU','DER')"),
              QStringList{"0"});
    // Pallets: MAX( numbering continues above the table's highest number.
    EXPECT_EQ(rows("CILJ", "select CODE_116, SIFRA116 from KA116PAL order by CODE_116"),
              (QStringList{"PAL01|91", "PAL02|92", "PAL03|93", "PAL04|94"}));
    // Notices: new numbers from the sequence.
    EXPECT_EQ(rows("CILJ", "select CODE_123 from KA123ABC where SIFRA123 >= 500 order by CODE_123"),
              (QStringList{"OBV003", "OBV004"}));

    // Result file: what was new and what differed, column by column.
    const QStringList rez = fileLines("/zep/rezultati/KR031ORG.rez");
    // Asserted, not expected, so the indexing on the next line cannot run on an empty list.
    ASSERT_FALSE(rez.isEmpty());
    // The header line names the table with its owner, as in the structure's TABELA entry.
    EXPECT_EQ(rez[0], "TABELA :ZAMO.KR031ORG");
    for (const char* code : {"NEV", "GIN", "ORL", "OKU", "DER"})
        EXPECT_TRUE(rez.contains(QStringLiteral("NOVO:  CODE_031  ") + code)) << code;
    // A changed row gets a POPR line with its key. Each differing column then follows on its own
    // indented line with the old and new value.
    EXPECT_TRUE(rez.contains("POPR:  CODE_031  PED"));
    EXPECT_TRUE(rez.contains(QStringLiteral(
        "             DESC_031  staro:Pediatricna klinika  novo:Pediatrična klinika")));
    EXPECT_TRUE(rez.contains("             LEZIS031  staro:75  novo:80"));
    // Exactly two departments differ, matching UPD:2 in the log below.
    EXPECT_EQ(rez.filter("POPR:").size(), 2);

    // Log: one summary line per table; the run log has an error-free row for each.
    const QStringList log = logLines();
    // One line per refreshed table, in script order.
    ASSERT_EQ(log.size(), 3);
    // Counts of zero are left blank, not written as 0. That is why ERR: ends the line with no
    // number.
    EXPECT_EQ(log[0], "06.03.2024  REFRESH: ZAMO  ZAMO.KR031ORG  INS:5  UPD:2  ERR:");
    // PAL01 already existed on the target, so only PAL02 to PAL04 were inserted: 3 inserts, a
    // blank update count.
    EXPECT_EQ(log[1], "06.03.2024  REFRESH: ZAMO  ZAMO.KA116PAL  INS:3  UPD:  ERR:");
    EXPECT_EQ(log[2], "06.03.2024  REFRESH: ZAMO  ZAMO.KA123ABC  INS:2  UPD:1  ERR:");
    // The date filter drops run-log rows that were already in the table before this test. N marks
    // a run without errors.
    EXPECT_EQ(
        rows("CILJ",
             "select vrstazep, napakezep from olva_util.olva_zep where vrstazep like 'ZAMO.%' "
             "and datumzep > to_date('01.01.2025','DD.MM.YYYY') order by vrstazep"),
        (QStringList{"ZAMO.KA116PAL|N", "ZAMO.KA123ABC|N", "ZAMO.KR031ORG|N"}));

    // The same transfer again finds nothing new and nothing different.
    makeState();
    // Fresh program state on the same databases and files. The target now matches the source, so
    // every count should be blank.
    runScript(kScript);
    EXPECT_EQ(st->exitStatus, exitOk);
    const QStringList again = logLines();
    // The log keeps the first run's three lines, so there are 3 + 3 = 6 lines.
    ASSERT_EQ(again.size(), 6);
    EXPECT_EQ(again[3], "06.03.2024  REFRESH: ZAMO  ZAMO.KR031ORG  INS:  UPD:  ERR:");
    EXPECT_EQ(again[4], "06.03.2024  REFRESH: ZAMO  ZAMO.KA116PAL  INS:  UPD:  ERR:");
    EXPECT_EQ(again[5], "06.03.2024  REFRESH: ZAMO  ZAMO.KA123ABC  INS:  UPD:  ERR:");
    // The result file is rewritten on each refresh. With nothing new or different it holds only
    // the header.
    EXPECT_EQ(fileLines("/zep/rezultati/KA123ABC.rez"), QStringList{"TABELA :ZAMO.KA123ABC"});
}

// Checks the file PREPARE writes, including the counter, the preview button and the closing
// message.
TEST_F(GeneralE2E, PreparedFileHoldsTheSourceRowsAsText) {
    putDemo();
    connect("IZVOR");
    // The clause is applied to the source select, so only INT and LAB are written, in code order.
    prepare("KR031ORG", "where CODE_031 in ('INT','LAB') order by CODE_031");
    // The first field is the POPRAVI mark. Dates come out as DD.MM.YYYY HH:MM:SS, and NULL
    // columns, as in LAB's two empty fields, come out as empty fields.
    EXPECT_EQ(records("/zep/KR031ORG.DBF"),
              (QStringList{"*|1|INT|Interna klinika|Ljubljana|01.01.1995 00:00:00|120|87.5|1",
                           "*|4|LAB|Centralni laboratorij|Ljubljana|01.01.1995 00:00:00|||1"}));
    // The counter shows how many records were written, here 2.
    EXPECT_EQ(st->pages.tabPrSplosne.edPrStevec.get(), "2");
    // The preview button is enabled once a file has been prepared.
    EXPECT_TRUE(st->pages.tabPrSplosne.btDBFPregled.get());
    EXPECT_TRUE(person.texts().contains("PODATKI SO PRIPRAVLJENI"));
    // A notice with line breaks and non-ASCII letters in its text must come through unchanged.
    prepare("KA123ABC", "where CODE_123 = 'OBV003'");
    const QStringList notice = records("/zep/KA123ABC.DBF");
    ASSERT_EQ(notice.size(), 1);
    EXPECT_EQ(
        notice[0],
        "*|OBV003|Cepljenje zaposlenih|15.10.2023 00:00:00|Cepljenje proti gripi bo v sejni sobi "
        "pediatrične klinike.\nPrijave zbira glavna medicinska sestra.\nŽiga Čebašek, dr. "
        "med.|3|0");
    // An empty table gives a file with no records and the counter 0.
    prepare("KA116PAL", "where 1 = 0");
    // The file still exists but holds no records.
    EXPECT_TRUE(records("/zep/KA116PAL.DBF").isEmpty());
    EXPECT_EQ(st->pages.tabPrSplosne.edPrStevec.get(), "0");
}

// In check-only mode the counters for new and differing rows are filled and the target is left
// alone. A real run afterwards must produce an identical result file.
TEST_F(GeneralE2E, CheckOnlyLeavesTheTargetAndWritesTheSameResultFile) {
    putDemo();
    connect("IZVOR");
    // Unattended mode: later tests show no dialogs are shown and the run does not stop for
    // questions.
    st->pAutomatika = true;
    for (const char* t : {"KR031ORG", "KA123ABC"}) prepare(t);
    connect("CILJ");
    // Both refreshes write their counters to this one page, so each check reads the values left by
    // the latest refresh.
    auto& page = st->pages.tabOsSplosno;
    // The two counts are those expected from the check: new rows, and existing rows that differ.
    struct Case {
        const char* table;
        const char* rows;
        const char* novih;
        const char* razlicnih;
    } cases[] = {
        {"KR031ORG", "select * from KR031ORG order by CODE_031", "5", "2"},
        // after the departments, so that every notice's department is there
        {"KA123ABC", "select * from KA123ABC order by CODE_123", "2", "1"},
    };
    for (const Case& c : cases) {
        // Snapshot used to prove the check-only pass wrote nothing and the real pass did.
        const QStringList before = rows("CILJ", c.rows);
        page.cbSamoPregled = true;
        refresh(c.table);
        // Kept to compare against the result file of the real refresh that follows.
        const std::string checked = fs.contents(std::string("/zep/rezultati/") + c.table + ".rez");
        EXPECT_EQ(page.edOsSplNovih.get(), c.novih) << c.table;
        EXPECT_EQ(page.edOsSplPopr.get(), c.razlicnih) << c.table;
        // The insert, update and error fields stay empty in check-only mode.
        EXPECT_EQ(page.edOsSplInsert.get(), "") << c.table;
        EXPECT_EQ(page.edOsSplUpdate.get(), "") << c.table;
        EXPECT_EQ(page.edOsSplError.get(), "") << c.table;
        EXPECT_EQ(rows("CILJ", c.rows), before) << c.table;

        // The same refresh without check-only: new rows become inserts and differing rows become
        // updates.
        page.cbSamoPregled = false;
        refresh(c.table);
        // Checking and writing must report the same lines.
        EXPECT_EQ(fs.contents(std::string("/zep/rezultati/") + c.table + ".rez"), checked)
            << c.table;
        EXPECT_EQ(page.edOsSplInsert.get(), c.novih) << c.table;
        EXPECT_EQ(page.edOsSplUpdate.get(), c.razlicnih) << c.table;
        EXPECT_NE(rows("CILJ", c.rows), before) << c.table;
    }
}

// A record whose POPRAVI mark is blanked still appears in the counts and the result file, but is
// not written to the target.
TEST_F(GeneralE2E, RecordWithoutStarIsReportedButNotWritten) {
    putDemo();
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG");
    {
        // Edits the prepared file in place, then closes it before the refresh reads it.
        TXBase f(fs);
        f.setFilename("/zep/KR031ORG.DBF");
        f.Open();
        for (f.GotoBOF(); !f.Eof(); f.GotoNext()) {
            const std::string code = f.GetFieldByName("CODE_031");
            // NEV is one of the five new departments and PED one of the two changed ones.
            if (code == "NEV" || code == "PED") {
                f.PutFieldByName("POPRAVI", " ");
                f.Post();
            }
        }
        f.Close();
    }
    connect("CILJ");
    refresh("KR031ORG");
    auto& page = st->pages.tabOsSplosno;
    // 5 new are found but only 4 inserted, because NEV lacks its mark. Likewise 2 differ but only
    // 1 is updated, because PED lacks its mark.
    EXPECT_EQ(page.edOsSplNovih.get(), "5");
    EXPECT_EQ(page.edOsSplInsert.get(), "4");
    EXPECT_EQ(page.edOsSplPopr.get(), "2");
    EXPECT_EQ(page.edOsSplUpdate.get(), "1");
    EXPECT_EQ(rows("CILJ", "select count(*) from KR031ORG where CODE_031 = 'NEV'"),
              QStringList{"0"});
    // PED keeps the target's older description, which has no č.
    EXPECT_EQ(rows("CILJ", "select DESC_031 from KR031ORG where CODE_031 = 'PED'"),
              QStringList{"Pediatricna klinika"});
    const QStringList rez = fileLines("/zep/rezultati/KR031ORG.rez");
    EXPECT_TRUE(rez.contains("NOVO:  CODE_031  NEV"));
    EXPECT_TRUE(rez.contains("POPR:  CODE_031  PED"));
}

// A notice whose title is empty cannot go into the target (NOT NULL).
class FailingInsert : public GeneralE2E {
  protected:
    // Prepares departments and notices, then blanks OBV003's title in the notice file. It
    // refreshes the departments first so every notice's department exists, and clears the shown
    // messages so tests see only the notice refresh.
    void SetUp() override {
        GeneralE2E::SetUp();
        putDemo();
        connect("IZVOR");
        st->pAutomatika = true;
        prepare("KR031ORG");
        prepare("KA123ABC");
        TXBase f(fs);
        f.setFilename("/zep/KA123ABC.DBF");
        f.Open();
        for (f.GotoBOF(); !f.Eof(); f.GotoNext())
            if (f.GetFieldByName("CODE_123") == "OBV003") {
                f.PutFieldByName("NASLO123", "");
                f.Post();
            }
        f.Close();
        connect("CILJ");
        refresh("KR031ORG");
        person.shown.clear();
    }
};

// Interactive mode with a queued "No" answer to the question shown after the failing insert.
TEST_F(FailingInsert, InteractiveNoStopsTheRun) {
    st->pAutomatika = false;
    person.answers.push_back(mrNo);
    refresh("KA123ABC");
    const auto& page = st->pages.tabOsSplosno;
    // One error and no inserts: OBV004 comes after OBV003, and the run stopped before reaching it.
    EXPECT_EQ(page.edOsSplError.get(), "1");
    EXPECT_EQ(page.edOsSplInsert.get(), "");
    ASSERT_FALSE(person.shown.empty());
    const auto& q = person.shown[0];
    EXPECT_EQ(q.type, static_cast<int>(DlgType::Warning));
    EXPECT_EQ(q.buttons, static_cast<unsigned>(mbYes | mbNo));
    // The message starts with the key column and its value, then the database's ORA-01400 text. It
    // ends with the question whether to go on.
    EXPECT_TRUE(q.text.startsWith("NAPAKA \r\nCODE_123 (OBV003) \r\n\r\nORA-01400"))
        << q.text.toStdString();
    EXPECT_TRUE(q.text.endsWith("\r\n\r\nNADALJEVANJE?"));
    // The run ended after that record: the notice after it was not written.
    EXPECT_EQ(rows("CILJ", "select count(*) from KA123ABC where CODE_123 in ('OBV003','OBV004')"),
              QStringList{"0"});
    // The update counted here happened before the failing record. The run stopped, so no insert
    // follows.
    EXPECT_TRUE(logLines().last().endsWith("ZAMO.KA123ABC  INS:  UPD:1  ERR:1"));
    // D marks a run with errors; the error-free runs above show N.
    EXPECT_EQ(
        rows("CILJ", "select napakezep from olva_util.olva_zep where vrstazep = 'ZAMO.KA123ABC'"),
        QStringList{"D"});
}

// Unattended: the failing insert is counted but nothing is asked, and the remaining records are
// still processed.
TEST_F(FailingInsert, UnattendedRunNeitherAsksNorStops) {
    refresh("KA123ABC");
    for (const auto& s : person.shown) EXPECT_NE(s.kind, "dialog") << s.text.toStdString();
    EXPECT_EQ(st->pages.tabOsSplosno.edOsSplError.get(), "1");
    // The number fetched for the failed record went to the next new one.
    EXPECT_EQ(rows("CILJ", "select CODE_123, SIFRA123 from KA123ABC where SIFRA123 >= 500"),
              QStringList{"OBV004|500"});
    EXPECT_TRUE(logLines().last().endsWith("ZAMO.KA123ABC  INS:1  UPD:1  ERR:1"));
    // Errors during the transfer give their own exit status, distinct from exitOk.
    EXPECT_EQ(st->exitStatus, exitTransferErrors);
}

// REPLIKACIJA prepares only rows changed since the last error-free refresh recorded on the target.
// The refresh then writes them with the source's DATUMIPL and USER_IPL kept.
TEST_F(GeneralE2E, ReplicationCarriesStampsWithTriggersOffAndTakesOnlyChangedRows) {
    // PED changed on the source after the last error-free refresh (04.03.2024 07:02 in
    // CILJ's run log; a later refresh with errors does not count).
    exec("IZVOR",
         "alter trigger BTKR031ORG disable;\n"
         "update KR031ORG set DESC_031 = 'Pediatrična klinika Ljubljana', "
         "DATUMIPL = to_date('05.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), USER_IPL = 'MKRAJNC' "
         "where CODE_031 = 'PED';\n"
         "alter trigger BTKR031ORG enable;\n");
    // A later run-log row marked D. The filter must skip it and use the earlier error-free run.
    exec("CILJ",
         "insert into OLVA_UTIL.OLVA_ZEP (DATUMZEP, USER_ZEP, VRSTAZEP, NAPAKEZEP, IZVAJAZEP) "
         "values (to_date('06.03.2024 08:00','DD.MM.YYYY HH24:MI'), 'ZAMO', 'ZAMO.KR031ORG', 'D', "
         "1);\n");
    // The structure goes under /repl/; that directory is where this test then reads the prepared
    // file and the log.
    putStructure(
        "KR031ORG",
        "TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 VARCHAR2\r\n"
        "AUTO=SIFRA031 begin:naslednji:=   zamo.getSequence('KR031ORG');end;\r\nSTRUKTURA\r\n"
        "SIFRA031,,INTEGER,10,,,,\r\nCODE_031,,VARCHAR2,10,,,,\r\nDESC_031,U,VARCHAR2,60,,,,\r\n"
        "DATUMIPL,U,DATE,19,,,,\r\nUSER_IPL,U,VARCHAR2,30,,,,\r\n",
        "/repl/");
    // The log directory must exist before the run, since the log file is written there.
    fs.makeDirectory("/repl/log");
    // REPLIKACIJA runs while connected to CILJ, so it reads CILJ's run log before the source is
    // prepared.
    runScript(
        "CONNECT ZAMO ZAMO CILJ\r\nREPLIKACIJA\r\nCONNECT ZAMO ZAMO IZVOR\r\nPREPARE KR031ORG\r\n"
        "CONNECT ZAMO ZAMO CILJ\r\nREFRESH KR031ORG\r\n");
    EXPECT_EQ(st->exitStatus, exitOk) << st->exitReasons.join('\n').toStdString();
    // The filter is built from the time of the last error-free refresh, 04.03.2024 07:02.
    EXPECT_EQ(st->pages.tabPrSplosne.edSplosnoFilter.get(),
              " where  datumipl>= to_date('04.03.2024 07:02','DD.MM.YYYY HH24:MI')");
    const QStringList prepared = records("/repl/KR031ORG.DBF");
    // PED is the only department with a DATUMIPL at or after that time.
    ASSERT_EQ(prepared.size(), 1);
    EXPECT_TRUE(prepared[0].startsWith("*|3|PED|"));
    // The row written during the refresh keeps the source's stamps: no trigger fired.
    EXPECT_EQ(
        rows("CILJ", "select DESC_031, DATUMIPL, USER_IPL from KR031ORG where CODE_031 = 'PED'"),
        QStringList{"Pediatrična klinika Ljubljana|05.03.2024 10:00:00|MKRAJNC"});
    // The single summary line goes to the log under /repl/, not /log/.
    EXPECT_EQ(fileLines("/repl/log/OLVA_SYS.LOG").size(), 1);
    // The trigger is on again afterwards.
    exec("CILJ", "update KR031ORG set KRAJ_031 = 'Maribor' where CODE_031 = 'KIR';\n");
    // A later plain update got a DATUMIPL after 01.01.2025, so the trigger fired again.
    EXPECT_EQ(rows("CILJ",
                   "select count(*) from KR031ORG where CODE_031 = 'KIR' and DATUMIPL > "
                   "to_date('01.01.2025','DD.MM.YYYY')"),
              QStringList{"1"});
}

// Outside replication the target's trigger is not switched off, so it sets USER_IPL on the updated
// row.
TEST_F(GeneralE2E, OutsideReplicationTheTriggersStamp) {
    putStructure("KR031ORG",
                 "TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 VARCHAR2\r\nSTRUKTURA\r\n"
                 "CODE_031,,VARCHAR2,10,,,,\r\nDESC_031,U,VARCHAR2,60,,,,\r\nUSER_IPL,U,VARCHAR2,"
                 "30,,,,\r\n");
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG", "where CODE_031 = 'PED'");
    connect("CILJ");
    refresh("KR031ORG");
    // Only PED is selected, and it differs in DESC_031, so one update.
    EXPECT_EQ(st->pages.tabOsSplosno.edOsSplUpdate.get(), "1");
    // USER_IPL reads ZAMO after the trigger, and the description is the source's.
    EXPECT_EQ(rows("CILJ", "select DESC_031, USER_IPL from KR031ORG where CODE_031 = 'PED'"),
              QStringList{"Pediatrična klinika|ZAMO"});
}

// In interactive mode a refresh that wrote rows asks whether to show the result file. A refresh
// with nothing to do only announces the end.
TEST_F(GeneralE2E, InteractiveEndShowsTheResultFileOnRequest) {
    putDemo();
    connect("IZVOR");
    st->pAutomatika = true;
    // Prepared unattended so that only the refresh's own dialogs are recorded.
    prepare("KR031ORG");
    connect("CILJ");
    st->pAutomatika = false;
    person.shown.clear();
    // The "Yes" answers the PREGLED question, which then opens the result view.
    person.answers.push_back(mrYes);
    refresh("KR031ORG");
    // The first shown item is the confirmation and the second is the result file.
    ASSERT_GE(person.shown.size(), 2u);
    EXPECT_EQ(person.shown[0].text, "Konec osveževanja tabele ZAMO.KR031ORG.       PREGLED?\r\n");
    EXPECT_EQ(person.shown[0].type, static_cast<int>(DlgType::Confirmation));
    EXPECT_EQ(person.shown[1].kind, "result");
    EXPECT_TRUE(person.shown[1].text.contains("NOVO:  CODE_031  NEV"));
    // Nothing left to do: the plain notice.
    person.shown.clear();
    refresh("KR031ORG");
    ASSERT_EQ(person.shown.size(), 1u);
    EXPECT_EQ(person.shown[0].text, "Konec osveževanja ZAMO.KR031ORG");
    // After the run the start button is enabled again and the stop button disabled.
    EXPECT_TRUE(st->pages.tabOsSplosno.btOsSplosno.get());
    EXPECT_FALSE(st->pages.tabOsSplosno.btOsvPrekini.get());
    // The progress bar runs to the number of records in the file. 10 = 5 new + 2 changed + 3
    // equal.
    EXPECT_EQ(st->pages.tabOsSplosno.pbOsSplosnoMax.get(), 10);
    EXPECT_EQ(st->pages.tabOsSplosno.pbOsSplosno.get(), 10);
}

// With no structure file chosen, the refresh button only asks for one.
TEST_F(GeneralE2E, WithoutStructureFileTheRefreshAsksForOne) {
    tables->btOsSplosnoClick();
    EXPECT_EQ(person.texts(), QStringList{"Izberi strukturno datoteko"});
}

}  // namespace
}  // namespace zep::test

namespace zep::test {
namespace {

// A hand-written structure may carry a CLOB as type MEMO: the new row gets an empty CLOB
// and the memo text is written through its locator; an update does the same.
TEST_F(GeneralE2E, MemoColumnsAreCarriedThroughTheClobLocator) {
    putDemoStructure("KR031ORG");
    // BESED123 is typed MEMO. SIFRA031 carries CODE_031 and KR031ORG in its last two fields, so it
    // is looked up by department code.
    const std::string memo =
        "TABELA=ZAMO.KA123ABC\r\nKLJUC=CODE_123 VARCHAR2\r\n"
        "AUTO=SIFRA123 select ZAMO.SEQ_KA123ABC.nextval naslednji from dual\r\nSTRUKTURA\r\n"
        "CODE_123,,VARCHAR2,10,,,,\r\nNASLO123,U,VARCHAR2,60,,,,\r\nBESED123,U,MEMO,10,,,,\r\n"
        "SIFRA031,U,INTEGER,10,,,CODE_031,KR031ORG\r\n";
    putStructure("KA123ABC", memo);
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG");
    prepare("KA123ABC");
    connect("CILJ");
    // Departments go first so every notice's department code resolves on the target.
    refresh("KR031ORG");
    refresh("KA123ABC");
    const auto& page = st->pages.tabOsSplosno;
    // Same counts as the script run: OBV003 and OBV004 inserted, one notice updated.
    EXPECT_EQ(page.edOsSplInsert.get(), "2");
    EXPECT_EQ(page.edOsSplUpdate.get(), "1");
    EXPECT_EQ(page.edOsSplError.get(), "");
    const char* q = "select CODE_123, BESED123 from KA123ABC order by CODE_123";
    // The CLOB text must match the source exactly.
    EXPECT_EQ(rows("CILJ", q), rows("IZVOR", q));
}

// Detail mode: an .mst structure, a table file named up to the first point of the file
// name, no POPRAVI, dates in a date field, long texts in memo fields.
TEST_F(GeneralE2E, DetailModePreparesMasterDetailFiles) {
    // The mst structure declares a DATE and a LONG column and has no KLJUC line.
    const std::string mst =
        "TABELA=ZAMO.KA123ABC\r\nSTRUKTURA\r\nCODE_123,U,VARCHAR2,10,,,,\r\nDATUM123,U,DATE,10,,,,"
        "\r\n"
        "BESED123,U,LONG,4000,,,,\r\n";
    // From this name the table file is KA123ABC.DBF, cut at the first point.
    fs.setContents("/zep/KA123ABC.OBVESTILA.mst", mst);
    TXBase maker(fs);
    // The file is created with no POPRAVI field: a character, a date and a memo field.
    ASSERT_TRUE(
        maker.DBFCreate("/zep/KA123ABC.DBF", {"CODE_123=C10", "DATUM123=D8", "BESED123=M10"}));
    connect("IZVOR");
    st->pAutomatika = true;
    auto& page = st->pages.tabPrSplosne;
    page.cbDetail = true;
    page.edSplFile = QStringLiteral("/zep/KA123ABC.OBVESTILA.mst");
    // The structure lines are loaded and parsed before preparing, as choosing the file on the page
    // would do.
    st->meDyn = structureLines(mst);
    tables->razcleniStrukturo(page.edSplFile);
    page.edSplosnoFilter =
        QStringLiteral("where CODE_123 in ('OBV001','OBV004') order by CODE_123");
    // The filter selects two notices in code order, so the counter should read 2.
    tables->btPrSplosnoClick();
    EXPECT_EQ(page.edPrStevec.get(), "2");
    TXBase f(fs);
    f.setFilename("/zep/KA123ABC.DBF");
    f.Open();
    EXPECT_EQ(f.GetFieldByName("CODE_123"), "OBV001");
    // The date field is read back as DD.MM.YYYY.
    EXPECT_EQ(f.GetFieldDat("DATUM123"), "04.03.2024");
    // The memo field holds the block number of the text. The bytes read from there are converted
    // from the ANSI code page before comparing.
    EXPECT_EQ(fromAnsi(f.GetMemoData(std::stoll(f.GetFieldByName("BESED123")))).left(22),
              "Ambulanta interne klin");
    f.GotoNext();
    EXPECT_EQ(f.GetFieldByName("CODE_123"), "OBV004");
    // OBV004 has no date, and its empty text leaves the memo field blank.
    EXPECT_EQ(f.GetFieldByName("DATUM123"), "");
    EXPECT_EQ(f.GetFieldByName("BESED123"), "");  // an empty text takes no memo block
    f.Close();
}

}  // namespace
}  // namespace zep::test

namespace zep::test {
namespace {

// A key with a DATE part (prices valid from a day): the row is found and updated.
TEST_F(GeneralE2E, DateKeysFindAndUpdateTheirRows) {
    // The same price table on both databases, keyed by code and valid-from date.
    for (const char* alias : {"IZVOR", "CILJ"})
        exec(alias,
             "create table KA125CEN (CODE_125 VARCHAR2(10) not null, DATOD125 DATE not null, "
             "CENA_125 NUMBER(10,2));\n");
    exec("IZVOR",
         "insert into KA125CEN values ('P1', to_date('01.01.2024','DD.MM.YYYY'), 12.5);\n"
         "insert into KA125CEN values ('P1', to_date('01.03.2024','DD.MM.YYYY'), 13.75);\n"
         "insert into KA125CEN values ('P2', to_date('01.01.2024','DD.MM.YYYY'), 7);\n");
    // The target has P1 for January equal to the source and P1 for March at 13, not 13.75. P2 is
    // missing.
    exec("CILJ",
         "insert into KA125CEN values ('P1', to_date('01.01.2024','DD.MM.YYYY'), 12.5);\n"
         "insert into KA125CEN values ('P1', to_date('01.03.2024','DD.MM.YYYY'), 13);\n");
    putStructure(
        "KA125CEN",
        "TABELA=ZAMO.KA125CEN\r\nKLJUC=CODE_125 VARCHAR2,DATOD125 DATE\r\nSTRUKTURA\r\n"
        "CODE_125,,VARCHAR2,10,,,,\r\nDATOD125,,DATE,19,,,,\r\nCENA_125,U,NUMBER,11,2,,,\r\n");
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KA125CEN");
    connect("CILJ");
    refresh("KA125CEN");
    const auto& page = st->pages.tabOsSplosno;
    // 1 new (P2), 1 updated (P1 March), and P1 January unchanged.
    EXPECT_EQ(page.edOsSplNovih.get(), "1");
    EXPECT_EQ(page.edOsSplInsert.get(), "1");
    EXPECT_EQ(page.edOsSplUpdate.get(), "1");
    EXPECT_EQ(page.edOsSplError.get(), "");
    const char* q = "select CODE_125, DATOD125, CENA_125 from KA125CEN order by CODE_125, DATOD125";
    EXPECT_EQ(rows("CILJ", q), rows("IZVOR", q));
    // The POPR line lists each key part with its value, the date in full format.
    EXPECT_TRUE(fileLines("/zep/rezultati/KA125CEN.rez")
                    .contains("POPR:  CODE_125  P1 DATOD125  01.03.2024 00:00:00"));
}

}  // namespace
}  // namespace zep::test

namespace zep::test {
namespace {

// The pages' file buttons: a structure file chosen in a file chooser is read and shown;
// "Pregled DBF" shows the file just prepared and closes it afterwards.
TEST_F(GeneralE2E, FileButtonsReadTheChosenStructureAndThePreviewShowsTheFile) {
    putDemoStructure("KR031ORG");
    connect("IZVOR");
    // Set to another directory to show that choosing a file moves it.
    st->currSaveDir = QStringLiteral("/drugje/");
    // The queued name answers the next file chooser.
    person.fileNames.push_back(QStringLiteral("/zep/KR031ORG.str"));
    tables->sbOsvGetStrClick();
    const auto& osv = st->pages.tabOsSplosno;
    ASSERT_FALSE(person.shown.empty());
    EXPECT_EQ(person.shown.back().kind, "open");
    // The save directory follows the chosen file's directory.
    EXPECT_EQ(st->currSaveDir, "/zep/");
    EXPECT_EQ(osv.edOsvFile.get(), "/zep/KR031ORG.str");
    EXPECT_EQ(osv.gbOsvTabela.get(), "ZAMO.KR031ORG");
    EXPECT_EQ(osv.edOsvKljuc.get(), "CODE_031");
    // The next-number statement is shown upper-cased, with its column and leading spaces.
    EXPECT_EQ(osv.edOsvAuto.get(),
              " SIFRA031,  BEGIN:NASLEDNJI:=   ZAMO.GETSEQUENCE('KR031ORG');END;");
    EXPECT_EQ(st->currTabela, "KR031ORG");

    auto& pr = st->pages.tabPrSplosne;
    // Loading a structure must clear this filter and disable the preview until a new preparation.
    pr.edSplosnoFilter = QStringLiteral("where 1 = 0");
    person.fileNames.push_back(QStringLiteral("/zep/KR031ORG.str"));
    tables->spGetStrClick();
    EXPECT_EQ(pr.gbSplosni.get(), "ZAMO.KR031ORG");
    EXPECT_EQ(pr.edSplosnoFilter.get(), "");
    EXPECT_FALSE(pr.btDBFPregled.get());
    st->pAutomatika = true;
    tables->btPrSplosnoClick();
    EXPECT_TRUE(pr.btDBFPregled.get());
    long long shownRecords = -1;
    // Replaces the preview window to capture what it receives: the record count, or -2 if the file
    // is not open.
    tables->showPreview = [&](TXBase& f) { shownRecords = f.Active() ? f.RecordCount() : -2; };
    tables->btDBFPregledClick();
    // All 10 source departments were prepared.
    EXPECT_EQ(shownRecords, 10);
    // The preview closes the file afterwards.
    EXPECT_FALSE(st->taDBF.Active());
    // A cancelled chooser changes nothing.
    tables->spGetStrClick();
    EXPECT_EQ(pr.edSplFile.get(), "/zep/KR031ORG.str");
}

}  // namespace
}  // namespace zep::test
