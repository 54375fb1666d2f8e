// Table files cross over to an independent implementation and back: shapelib's
// dbfdump reads what zep-dbf and TXBase write, and zep-dbf reads what shapelib's
// dbfcreate/dbfadd write, Slovenian letters included (shapelib passes the
// Windows-1250 bytes through untouched).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "dbf/cp1250.h"
#include "dbf/xbase.h"
#include "run_tool.h"

namespace {

using zep::test::runTool;
using zep::test::TempDir;
using zep::test::ToolRun;

const std::string kTool = std::string(ZEP_BIN_DIR) + "/zep-dbf";

bool haveShapelib() {
    // Each test skips instead of failing when any of the three shapelib tools is missing from
    // /usr/bin.
    return std::filesystem::exists("/usr/bin/dbfdump") &&
           std::filesystem::exists("/usr/bin/dbfcreate") &&
           std::filesystem::exists("/usr/bin/dbfadd");
}

std::string trim(std::string s) {
    // An all-space value ends up empty: both finds return npos, and npos + 1 wraps to 0.
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// dbfdump -r -m: "Record: n" then "NAME: value" per field. Values come back as UTF-8.
std::vector<std::map<std::string, std::string>> shapelibRecords(const std::string& file) {
    ToolRun r = runTool({"/usr/bin/dbfdump", "-r", "-m", file});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::map<std::string, std::string>> records;
    // dbfdump prints the stored Windows-1250 bytes, which are converted here so they compare with
    // the UTF-8 literals in kRows.
    std::stringstream s(zep::cp1250ToUtf8(r.out));
    for (std::string line; std::getline(s, line);) {
        if (line.rfind("Record: ", 0) == 0) {
            records.emplace_back();
            continue;
        }
        std::size_t colon = line.find(": ");
        // Lines before the first "Record: " header, and lines without ": ", are skipped.
        if (colon == std::string::npos || records.empty()) continue;
        // Values are trimmed because fixed-width fields can come back with their padding.
        records.back()[line.substr(0, colon)] = trim(line.substr(colon + 2));
    }
    return records;
}

struct Row {
    const char* name;
    const char* amount;  // as written on the command line
    // AMOUNT is N10,2, so two decimals are always stored: "12.5" becomes "12.50" and "1000"
    // becomes "1000.00".
    const char* stored;  // as the field holds it
    const char* count;
};

const Row kRows[] = {
    {"Čaša čaja", "12.5", "12.50", "7"},
    {"ŠŽČ šžč", "-3.25", "-3.25", "0"},
    {"Žličke, škarje", "1000", "1000.00", "12345"},
    {"ČŠŽ", "0", "0.00", "-1"},
};

TEST(DbfInterop, ShapelibReadsWhatZepDbfWrites) {
    if (!haveShapelib()) GTEST_SKIP() << "shapelib tools not installed";
    TempDir dir;
    std::string file = dir.file("ZEP.DBF");
    ASSERT_EQ(
        runTool({kTool, "create", file, "NAME=C20", "AMOUNT=N10,2", "COUNT=N5", "DATUM=D", "OK=L"})
            .status,
        0);
    for (const Row& r : kRows) {
        // Dates are entered as day.month.year.
        ToolRun a = runTool({kTool, "append", file, std::string("NAME=") + r.name,
                             std::string("AMOUNT=") + r.amount, std::string("COUNT=") + r.count,
                             "DATUM=3.7.2023", "OK=T"});
        ASSERT_EQ(a.status, 0) << a.err;
    }
    ToolRun header = runTool({"/usr/bin/dbfdump", "-h", file});
    // Field widths and decimals from the create command must survive into the header shapelib
    // reads.
    EXPECT_NE(header.out.find("Type=C/String, Title=`NAME', Width=20, Decimals=0"),
              std::string::npos);
    EXPECT_NE(header.out.find("Title=`AMOUNT', Width=10, Decimals=2"), std::string::npos);
    EXPECT_NE(header.out.find("Type=D/"), std::string::npos);

    auto records = shapelibRecords(file);
    // One entry per record shows dbfdump saw all four appended rows.
    ASSERT_EQ(records.size(), std::size(kRows));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["NAME"], kRows[i].name) << i;
        EXPECT_EQ(records[i]["AMOUNT"], kRows[i].stored) << i;
        EXPECT_EQ(records[i]["COUNT"], kRows[i].count) << i;
        // shapelib shows the date field raw, as year, month, day: 3.7.2023 is 20230703.
        EXPECT_EQ(records[i]["DATUM"], "20230703") << i;
        EXPECT_EQ(records[i]["OK"], "T") << i;
    }
}

TEST(DbfInterop, ShapelibReadsATableWithMemoWrittenByTXBase) {
    if (!haveShapelib()) GTEST_SKIP() << "shapelib tools not installed";
    TempDir dir;
    TXBase t;
    ASSERT_TRUE(
        t.DBFCreate(dir.file("M"), {"SIFRA000=N10", "OPIS=C40", "BESEDILO=M", "CENA=N12,3"}));
    t.setFilename(dir.file("M"));
    t.Open();
    for (int i = 1; i <= 300; ++i) {
        t.AppendBlank();
        t.UpdFieldInt("SIFRA000", i * 1000);
        t.PutFieldByName("OPIS", zep::utf8ToCp1250("Številka " + std::to_string(i) + " čšž"));
        t.UpdateMemoData(3, std::string(static_cast<std::size_t>(i), 'm'));
        t.UpdFieldNum("CENA", i / 8.0);
        t.Post();
    }
    t.Close();
    auto records = shapelibRecords(dir.file("M.DBF"));
    ASSERT_EQ(records.size(), 300u);
    // Samples every 37th record: 1, 38, ..., 297.
    for (int i = 1; i <= 300; i += 37) {
        auto& r = records[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(r["SIFRA000"], std::to_string(i * 1000));
        EXPECT_EQ(r["OPIS"], "Številka " + std::to_string(i) + " čšž");
        EXPECT_EQ(r["BESEDILO"], std::to_string(i))
            << "memo i starts at block i: each fits one block";
        char cena[32];
        // i / 8.0 is exact in binary with at most three decimals, so %.3f matches the stored N12,3
        // text: i = 38 gives 4.750.
        std::snprintf(cena, sizeof cena, "%.3f", i / 8.0);
        EXPECT_EQ(r["CENA"], cena);
    }
}

TEST(DbfInterop, ZepDbfReadsWhatShapelibWrites) {
    if (!haveShapelib()) GTEST_SKIP() << "shapelib tools not installed";
    TempDir dir;
    std::string file = dir.file("shp.dbf");
    ASSERT_EQ(runTool({"/usr/bin/dbfcreate", file, "-s", "NAME", "20", "-n", "AMOUNT", "10", "2",
                       "-n", "COUNT", "5", "0"})
                  .status,
              0);
    std::string expected = "NAME\tAMOUNT\tCOUNT\n";
    for (const Row& r : kRows) {
        ToolRun a =
            runTool({"/usr/bin/dbfadd", file, zep::utf8ToCp1250(r.name), r.amount, r.count});
        ASSERT_EQ(a.status, 0) << a.err;
        // The dump starts each row with a space and a tab before the values, and gives names back
        // in UTF-8 with AMOUNT at two decimals.
        expected += std::string(" \t") + r.name + "\t" + r.stored + "\t" + r.count + "\n";
    }
    ToolRun dump = runTool({kTool, "dump", file});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, expected);
    ToolRun st = runTool({kTool, "struct", file});
    // The -s field is given decimals 0, which struct prints explicitly.
    EXPECT_EQ(st.out, "NAME=C20,0\nAMOUNT=N10,2\nCOUNT=N5,0\n");

    // And the engine reads the values as the program uses them.
    TXBase t;
    t.setFilename(file);
    t.Open();
    ASSERT_EQ(t.RecordCount(), static_cast<long long>(std::size(kRows)));
    // Record 3 is the third row of kRows, so numbering starts at 1.
    t.GotoRecord(3);
    // The field name matches regardless of case; GetFieldStr returns the stored Windows-1250 bytes
    // without the padding to 20.
    EXPECT_EQ(t.GetFieldStr("name"), zep::utf8ToCp1250("Žličke, škarje"));
    EXPECT_DOUBLE_EQ(t.GetFieldNum("AMOUNT"), 1000.0);
    EXPECT_EQ(t.GetFieldInt("COUNT"), 12345);
    t.setSearchField("NAME");
    // Seek finds the second row and returns its record number, 2.
    EXPECT_EQ(t.Seek(zep::utf8ToCp1250("ŠŽČ šžč"), true), 2);
}

}  // namespace
