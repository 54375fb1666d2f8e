// General tables when things go wrong: bad structure and table files, a missing
// referenced file, next-number statements that do not work, a database that fails at
// every point of a refresh, a disk that fails, and "Prekini".
#include "dbf/cp1250.h"
#include "general_fixture.h"

namespace zep::test {
namespace {

const std::string kDepartmentsHeader =
    "TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 VARCHAR2\r\nSTRUKTURA\r\n";

class GeneralFault : public GeneralTest {
  protected:
    // Every text the person was shown, joined, for "contains" checks.
    std::string shownText() { return person.texts().join("\n").toStdString(); }
    QStringList targetDepartments() {
        return rows("CILJ", "select * from KR031ORG order by CODE_031");
    }
};

// Structure files that cannot be transferred: a message that names the file and the
// line, nothing written, the run recorded as failed.
TEST_F(GeneralFault, BadStructureFilesAreReportedWithFileAndLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"width",
         kDepartmentsHeader + "CODE_031,,VARCHAR2,10,,,,\r\nDESC_031,U,VARCHAR2,šestdeset,,,,\r\n",
         "/zep/KR031ORG.str, vrstica 5: širina 'šestdeset' kolone DESC_031 ni celo število"},
        {"column",
         kDepartmentsHeader + "CODE_031,,VARCHAR2,10,,,,\r\nOPIS_031,U,VARCHAR2,60,,,,\r\n",
         "ZAMO.KR031ORG  polje: OPIS_031  NE OBSTAJA!\r\n(strukturna datoteka /zep/KR031ORG.str, "
         "vrstica 5)"},
        {"no STRUKTURA",
         "TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 VARCHAR2\r\nCODE_031,,VARCHAR2,10,,,,\r\n",
         "Strukturna datoteka /zep/KR031ORG.str nima vrstice \"STRUKTURA\""},
        {"key",
         "TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 "
         "VARCHAR2\r\nSTRUKTURA\r\nDESC_031,U,VARCHAR2,60,,,,\r\n",
         "/zep/KR031ORG.str, vrstica 2: ključ CODE_031 ni med kolonami strukture"},
    };
    connect("CILJ");
    st->pAutomatika = true;
    const QStringList before = targetDepartments();
    for (const Case& c : cases) {
        person.shown.clear();
        st->exitStatus = exitOk;
        fs.setContents("/zep/KR031ORG.str", utf8ToCp1250(c.text));
        TXBase maker(fs);
        ASSERT_TRUE(maker.DBFCreate(
            "/zep/KR031ORG.DBF", {"POPRAVI=C1", "CODE_031=C10", "DESC_031=C60", "OPIS_031=C60"}));
        {
            TXBase f(fs);
            f.setFilename("/zep/KR031ORG.DBF");
            f.Open();
            f.AppendBlank();
            f.PutFieldByName("POPRAVI", "*");
            f.PutFieldByName("CODE_031", "PED");
            f.PutFieldByName("DESC_031", "Pediatrija");
            f.Post();
            f.Close();
        }
        try {
            refresh("KR031ORG");
        } catch (const TransferError& e) {
            // A column the table lacks: the run goes on as far as the first row that needs it.
            EXPECT_STREQ(c.name, "column");
            EXPECT_TRUE(e.message.contains("/zep/KR031ORG.DBF, zapis 1: ORA-00904"))
                << e.message.toStdString();
        }
        EXPECT_NE(shownText().find(c.expected), std::string::npos) << c.name << ": " << shownText();
        EXPECT_NE(st->exitStatus, exitOk) << c.name;
        EXPECT_EQ(targetDepartments(), before) << c.name;
    }
}

TEST_F(GeneralFault, TableFileThatDoesNotMatchTheStructure) {
    connect("IZVOR");
    st->pAutomatika = true;
    fs.setContents("/zep/KR031ORG.str",
                   kDepartmentsHeader +
                       "CODE_031,,VARCHAR2,10,,,,\r\nDESC_031,U,VARCHAR2,60,,,,\r\n"
                       "KRAJ_031,U,VARCHAR2,40,,,,\r\n");
    TXBase maker(fs);
    ASSERT_TRUE(
        maker.DBFCreate("/zep/KR031ORG.DBF", {"POPRAVI=C1", "CODE_031=C10", "DESC_031=C60"}));
    // Preparing into it would drop the column: refused before the file is emptied.
    try {
        prepare("KR031ORG");
        ADD_FAILURE() << "no error";
    } catch (const TransferError& e) {
        EXPECT_TRUE(e.message.contains("/zep/KR031ORG.DBF")) << e.message.toStdString();
        EXPECT_TRUE(e.message.contains("KRAJ_031 (vrstica 6)")) << e.message.toStdString();
    }
    // Refreshing from it would write empty values over the target's: refused as well.
    connect("CILJ");
    const QStringList before = targetDepartments();
    try {
        refresh("KR031ORG");
        ADD_FAILURE() << "no error";
    } catch (const TransferError& e) {
        EXPECT_TRUE(e.message.contains("se ne ujema s strukturno datoteko /zep/KR031ORG.str"))
            << e.message.toStdString();
        EXPECT_TRUE(e.message.contains("KRAJ_031 (vrstica 6)"));
    }
    EXPECT_EQ(targetDepartments(), before);
    EXPECT_TRUE(st->pages.tabOsSplosno.btOsSplosno.get());
}

TEST_F(GeneralFault, MissingReferencedFileEndsBeforeTheResultFile) {
    putDemoStructure("KA116PAL");
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KA116PAL");
    connect("CILJ");
    refresh("KA116PAL");
    EXPECT_NE(shownText().find("NE MOREM ODPRETI tabele: KR031ORG\r\n(strukturna datoteka "
                               "/zep/KA116PAL.str, vrstica 9)"),
              std::string::npos)
        << shownText();
    EXPECT_FALSE(fs.hasFile("/zep/rezultati/KA116PAL.rez"));
    EXPECT_NE(st->exitStatus, exitOk);
    EXPECT_EQ(rows("CILJ", "select count(*) from KA116PAL"), QStringList{"1"});
}

// Code look-ups find the referenced record wherever it lies: the pallets refer to
// departments in an order unlike the departments' file (LAB, then INT three times).
TEST_F(GeneralFault, CodeLookUpsFindRecordsBeforeTheLastOne) {
    for (const char* t : {"KR031ORG", "KA116PAL"}) putDemoStructure(t);
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG", "order by CODE_031 desc");
    prepare("KA116PAL", "order by CODE_116");
    connect("CILJ");
    refresh("KR031ORG");
    refresh("KA116PAL");
    EXPECT_EQ(st->pages.tabOsSplosno.edOsSplInsert.get(), "3");
    EXPECT_EQ(rows("CILJ",
                   "select p.CODE_116, o.CODE_031 from KA116PAL p, KR031ORG o where p.SIFRA031 = "
                   "o.SIFRA031 "
                   "order by p.CODE_116"),
              (QStringList{"PAL01|LAB", "PAL02|INT", "PAL03|INT", "PAL04|INT"}));
}

// The next-number statement: each mode that cannot give a number, and MAX( with a
// statement that returns a number the table already holds.
TEST_F(GeneralFault, NextNumberStatements) {
    const std::string body =
        "STRUKTURA\r\nCODE_116,,VARCHAR2,10,,,,\r\nDESC_116,U,VARCHAR2,60,,,,\r\n"
        "SIFRA031,U,INTEGER,10,,,,\r\n";
    connect("IZVOR");
    st->pAutomatika = true;
    putStructure("KA116PAL", "TABELA=ZAMO.KA116PAL\r\nKLJUC=CODE_116 VARCHAR2\r\n" + body);
    prepare("KA116PAL");  // PAL01..PAL04; CILJ holds PAL01 as 91
    connect("CILJ");
    struct Case {
        const char* autoLine;
        const char* message;  // empty: the run inserts PAL02..PAL04
        int inserted;
    } cases[] = {
        {"AUTO=SIFRA116 select 5 naslednji from dual",
         "Stavek za automatično številčenje mora vsebovati NEXTVAL,GETSEQUENCE ali MAX!", 0},
        {"AUTO=SIFRA116 select max(NIMA_116) naslednji from ZAMO.KA116PAL",
         "Napaka v stavku za automatično šifriranje\r\n\r\nORA-", 0},
        {"AUTO=SIFRA116 select 0 naslednji from dual where 'NEXTVAL' = 'NEXTVAL'",
         " AUTOMATSKO ŠTEVILČENJE NE DELA !\r\n\r\nSELECT 0", 0},
        {"AUTO=SIFRA116 select max(SIFRA116) naslednji from ZAMO.KA116PAL", "", 3},
    };
    for (const Case& c : cases) {
        exec("CILJ", "delete from KA116PAL where CODE_116 <> 'PAL01';\n");
        person.shown.clear();
        fs.setContents("/zep/KA116PAL.str",
                       std::string("TABELA=ZAMO.KA116PAL\r\nKLJUC=CODE_116 VARCHAR2\r\n") +
                           c.autoLine + "\r\n" + body);
        refresh("KA116PAL");
        if (*c.message) {
            EXPECT_NE(shownText().find(c.message), std::string::npos)
                << c.autoLine << ": " << shownText();
        }
        EXPECT_EQ(rows("CILJ", "select count(*) from KA116PAL"),
                  QStringList{QString::number(1 + c.inserted)})
            << c.autoLine;
        EXPECT_EQ(rows("CILJ", "select count(*) from KA116PAL where SIFRA116 < 1"),
                  QStringList{"0"})
            << c.autoLine;
    }
    EXPECT_EQ(rows("CILJ", "select SIFRA116 from KA116PAL order by SIFRA116"),
              (QStringList{"91", "92", "93", "94"}));
}

// The database fails once, at each point of a refresh in turn (every execute, then every
// commit). Afterwards every target row is either as before or as on the source, never
// half; the counters, the result file and the log say what happened.
TEST_F(GeneralFault, DatabaseFailureAtEveryPointOfARefresh) {
    putDemoStructure("KR031ORG");
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG");
    const std::string prepared = fs.contents("/zep/KR031ORG.DBF");
    const QStringList source =
        rows("IZVOR", "select CODE_031, DESC_031, LEZIS031 from KR031ORG order by CODE_031");
    const QString cilj = baze.path() + QStringLiteral("/CILJ");
    QTemporaryDir saved;
    copyTree(cilj, saved.path());
    const QStringList pristineTarget =
        rows("CILJ", "select CODE_031, DESC_031, LEZIS031 from KR031ORG order by CODE_031");

    for (auto call : {FaultInjectingDriver::Call::Execute, FaultInjectingDriver::Call::Commit}) {
        for (int n = 1;; ++n) {
            QDir(cilj).removeRecursively();
            copyTree(saved.path(), cilj);
            auto driver = std::make_shared<FaultInjectingDriver>(makeEmbeddedDriver());
            makeState(driver);
            st->pAutomatika = true;
            connect("CILJ");
            driver->resetCounts();
            driver->failAt(call, n, 1400, QStringLiteral("cannot insert NULL"));
            bool threw = false;
            try {
                refresh("KR031ORG");
            } catch (const std::exception&) {
                threw = true;
            }
            const bool fired = driver->count(call) >= n;
            const QStringList target =
                rows("CILJ", "select CODE_031, DESC_031, LEZIS031 from KR031ORG order by CODE_031");
            int written = 0;
            for (const QString& row : target) {
                const QString code = row.section('|', 0, 0);
                const bool asSource = source.contains(row);
                const bool asBefore = pristineTarget.contains(row);
                EXPECT_TRUE(asSource || asBefore || code == "URG")
                    << "n=" << n << " " << row.toStdString();
                if (asSource && !asBefore) ++written;
            }
            const auto& page = st->pages.tabOsSplosno;
            const int inserted = page.edOsSplInsert.get().toInt();
            const int updated = page.edOsSplUpdate.get().toInt();
            EXPECT_EQ(inserted + updated, written) << "n=" << n;
            if (fired && !threw) {
                // A failed insert or update: counted, and the other rows written.
                EXPECT_EQ(page.edOsSplError.get(), "1") << "n=" << n;
                EXPECT_EQ(written, 6) << "n=" << n;
            }
            if (fired) {
                const QStringList log = fileLines("/log/OLVA_SYS.LOG");
                if (log.isEmpty()) {
                    // It failed while the structure was read: nothing ran.
                    EXPECT_TRUE(threw) << "n=" << n;
                    EXPECT_EQ(written, 0) << "n=" << n;
                } else if (log.last().endsWith("ERR:")) {
                    // It failed after the rows: the final commit or the run-log row.
                    EXPECT_TRUE(threw) << "n=" << n;
                    EXPECT_EQ(written, 7) << "n=" << n;
                    EXPECT_NE(st->exitStatus, exitOk) << "n=" << n;
                } else {
                    EXPECT_TRUE(log.last().endsWith("ERR:1"))
                        << "n=" << n << " " << log.last().toStdString();
                    EXPECT_NE(st->exitStatus, exitOk) << "n=" << n;
                }
            }
            fs.remove("/log/OLVA_SYS.LOG");
            fs.setContents("/zep/KR031ORG.DBF", prepared);
            if (!fired) {
                EXPECT_EQ(written, 7);
                break;
            }
        }
    }
}

TEST_F(GeneralFault, ResultFileThatCannotBeWritten) {
    putDemoStructure("KR031ORG");
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG");
    connect("CILJ");
    // Its directory cannot be made (a file stands where it should be): nothing runs.
    fs.setContents("/nima", "");
    st->currSaveDir = QStringLiteral("/nima/");
    refresh("KR031ORG");
    EXPECT_NE(shownText().find("Napaka pri pisanju v: /nima/rezultati\\KR031ORG.rez"),
              std::string::npos)
        << shownText();
    EXPECT_NE(st->exitStatus, exitOk);
    EXPECT_EQ(rows("CILJ", "select count(*) from KR031ORG"), QStringList{"6"});

    // Its write fails: the rows written stay, the log says so, the run ends in an error.
    st->currSaveDir = QStringLiteral("/zep/");
    fs.writes = 0;
    fs.failWriteAt = 1;
    try {
        refresh("KR031ORG");
        ADD_FAILURE() << "no error";
    } catch (const TransferError& e) {
        EXPECT_TRUE(e.message.contains("Napaka pri pisanju v: /zep/rezultati\\KR031ORG.rez"))
            << e.message.toStdString();
    }
    fs.failWriteAt = 0;
    EXPECT_EQ(rows("CILJ", "select count(*) from KR031ORG"), QStringList{"11"});
    EXPECT_TRUE(fileLines("/log/OLVA_SYS.LOG").last().endsWith("INS:5  UPD:2  ERR:"));
}

TEST_F(GeneralFault, FullDiskDuringPreparationLeavesAReadableShorterFile) {
    putDemoStructure("KR031ORG");
    connect("IZVOR");
    st->pAutomatika = true;
    const long long emptySize = static_cast<long long>(fs.contents("/zep/KR031ORG.DBF").size() +
                                                       fs.contents("/zep/KR031ORG.str").size());
    const long long recordLen = 1 + 10 + 10 + 60 + 40 + 19 + 5 + 7 + 1;
    fs.capacity = emptySize + 3 * recordLen + 10;
    EXPECT_THROW(prepare("KR031ORG"), EXBaseException);
    fs.capacity = -1;
    EXPECT_EQ(records("/zep/KR031ORG.DBF").size(), 3);
}

TEST_F(GeneralFault, PrekiniStopsARefreshAndAPreparationAfterHundredRecords) {
    exec("IZVOR",
         "create table KA124TST (SIFRA124 NUMBER(10) not null, CODE_124 VARCHAR2(10) not null, "
         "constraint PK_KA124TST primary key (SIFRA124));\n");
    exec("CILJ",
         "create table KA124TST (SIFRA124 NUMBER(10) not null, CODE_124 VARCHAR2(10) not null, "
         "constraint PK_KA124TST primary key (SIFRA124));\n");
    QString inserts;
    for (int i = 1; i <= 250; ++i)
        inserts += QStringLiteral("insert into KA124TST (SIFRA124, CODE_124) values (%1, 'K%1');\n")
                       .arg(i);
    exec("IZVOR", inserts);
    putStructure("KA124TST",
                 "TABELA=ZAMO.KA124TST\r\nKLJUC=SIFRA124 NUMBER\r\nSTRUKTURA\r\n"
                 "SIFRA124,,INTEGER,10,,,,\r\nCODE_124,U,VARCHAR2,10,,,,\r\n");
    connect("IZVOR");
    st->pAutomatika = true;
    person.flag = &st->pKonec;
    person.eventsProcessed = 0;
    person.stopAfter = 2;  // once after opening the rows, then after the 100th row
    prepare("KA124TST");
    EXPECT_EQ(records("/zep/KA124TST.DBF").size(), 100);
    EXPECT_EQ(st->pages.tabPrSplosne.edPrStevec.get(), "100");

    person.stopAfter = 0;
    prepare("KA124TST");  // a new run clears the stop request
    EXPECT_EQ(records("/zep/KA124TST.DBF").size(), 250);

    connect("CILJ");
    person.eventsProcessed = 0;
    person.stopAfter = 1;
    refresh("KA124TST");
    EXPECT_EQ(st->pages.tabOsSplosno.edOsSplStevec.get(), "100");
    EXPECT_EQ(st->pages.tabOsSplosno.edOsSplInsert.get(), "100");
    EXPECT_EQ(rows("CILJ", "select count(*) from KA124TST"), QStringList{"100"});
    EXPECT_TRUE(fileLines("/log/OLVA_SYS.LOG").last().endsWith("INS:100  UPD:  ERR:"));
}

TEST_F(GeneralFault, BadNumberInTheFileEndsTheRunWithItsPlace) {
    putDemoStructure("KR031ORG");
    connect("IZVOR");
    st->pAutomatika = true;
    prepare("KR031ORG", "order by CODE_031");
    {
        TXBase f(fs);
        f.setFilename("/zep/KR031ORG.DBF");
        f.Open();
        f.GotoRecord(3);
        f.PutFieldByName("LEZIS031", "osem");
        f.Post();
        f.Close();
    }
    connect("CILJ");
    try {
        refresh("KR031ORG");
        ADD_FAILURE() << "no error";
    } catch (const TransferError& e) {
        EXPECT_TRUE(e.message.contains(
            "/zep/KR031ORG.DBF, zapis 3, kolona LEZIS031: 'osem' ni celo število"))
            << e.message.toStdString();
    }
    // Two records before it were written and logged; the run counts as failed.
    EXPECT_TRUE(fileLines("/log/OLVA_SYS.LOG").last().endsWith("ERR:1"));
    EXPECT_EQ(rows("CILJ",
                   "select napakezep from olva_util.olva_zep where vrstazep = 'ZAMO.KR031ORG' and "
                   "datumzep > to_date('01.01.2025','DD.MM.YYYY')"),
              QStringList{"D"});
    EXPECT_TRUE(st->pages.tabOsSplosno.btOsSplosno.get());
}

}  // namespace
}  // namespace zep::test
