// zep-dbf as a user runs it: create, append, dump and struct, UTF-8 on the command
// line and Windows-1250 in the file, and errors that leave the file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "dbf/cp1250.h"
#include "dbf/xbase.h"
#include "run_tool.h"

namespace {

using zep::test::runTool;
using zep::test::TempDir;
using zep::test::ToolRun;

// ZEP_BIN_DIR comes from the build; it names the folder of the built tools.
const std::string kTool = std::string(ZEP_BIN_DIR) + "/zep-dbf";

// The arguments are taken by value so the tool path can go in front as argv[0]. Each run works in
// the TempDir, so bare names such as t refer to files in it.
ToolRun tool(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), kTool);
    return runTool(args, dir.path());
}

// Fields are given as NAME=type and length, with decimals after a comma. Appends accept lower-case
// field names, the name T.DBF, dates as D.M.YYYY or YYYYMMDD, and no values at all, which adds a
// blank record.
TEST(ZepDbf, CreateAppendDumpAndStruct) {
    TempDir dir;
    ASSERT_EQ(
        tool(dir, {"create", "t", "NAME=C10", "AMOUNT=N10,2", "DATUM=D", "OK=L", "OPIS=M"}).status,
        0);
    ASSERT_EQ(tool(dir, {"append", "t", "NAME=Čaša", "AMOUNT=12.5", "DATUM=3.7.2023", "OK=T",
                         "OPIS=prva vrstica\r\nČŠŽ čšž"})
                  .status,
              0);
    ASSERT_EQ(tool(dir, {"append", "T.DBF", "name=  ŽŠČ", "amount=-3", "datum=20240229"}).status,
              0);
    ASSERT_EQ(tool(dir, {"append", "t"}).status, 0);

    // The file holds Windows-1250: one byte per letter.
    std::string file = zep::test::readFile(dir.file("t.DBF"));
    // Čaša as four single bytes, then six padding spaces that fill NAME's ten characters.
    EXPECT_NE(file.find("\xC8"
                        "a\x9A"
                        "a      "),
              std::string::npos);

    ToolRun dump = tool(dir, {"dump", "t"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The first column is the deletion mark. Numbers show their two decimals, dates read YYYYMMDD,
    // leading spaces of a value stay, and the memo's CRLF is escaped as text.
    EXPECT_EQ(dump.out,
              "NAME\tAMOUNT\tDATUM\tOK\tOPIS\n"
              " \tČaša\t12.50\t20230703\tT\tprva vrstica\\r\\nČŠŽ čšž\n"
              " \t  ŽŠČ\t-3.00\t20240229\t\t\n"
              " \t\t\t\t\t\n");
    EXPECT_EQ(dump.err, "");

    ToolRun st = tool(dir, {"struct", "t.dbf"});
    ASSERT_EQ(st.status, 0);
    // struct prints the length and decimals of every field, including those the type implies: D is
    // 8, L 1, M 10.
    EXPECT_EQ(st.out, "NAME=C10,0\nAMOUNT=N10,2\nDATUM=D8,0\nOK=L1,0\nOPIS=M10,0\n");
}

// Builds the file through TXBase so the first record can be marked deleted. Dump shows it with *,
// and the memo's \x8D byte comes out as \r like a real CR.
TEST(ZepDbf, DumpMarksDeletedRecordsAndShowsMemoBreaks) {
    TempDir dir;
    TXBase t;
    ASSERT_TRUE(t.DBFCreate(dir.file("d"), {"A=C3", "T=M"}));
    t.setFilename(dir.file("d"));
    t.Open();
    for (const char* v : {"one", "two"}) {
        t.AppendBlank();
        t.PutFieldByName("A", v);
        t.UpdateMemoData(2, std::string("x\r\ny\x8Dz"));
        t.Post();
    }
    t.GotoRecord(1);
    t.setDeleted(true);
    t.Close();
    ToolRun dump = tool(dir, {"dump", "d"});
    ASSERT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out, "A\tT\n*\tone\tx\\r\\ny\\rz\n \ttwo\tx\\r\\ny\\rz\n");
}

// Every bad value must be refused before anything is written; the file's bytes are compared
// afterwards with a copy taken before the cases.
TEST(ZepDbf, MistakesAreReportedAndLeaveTheFileAsItWas) {
    TempDir dir;
    ASSERT_EQ(tool(dir, {"create", "t", "NAME=C4", "N=N6,2", "D=D", "L=L"}).status, 0);
    ASSERT_EQ(tool(dir, {"append", "t", "NAME=ab"}).status, 0);
    std::string before = zep::test::readFile(dir.file("t.DBF"));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"append", "t", "NOPE=1"}, 1, "zep-dbf: t.DBF has no field NOPE\n"},
        {{"append", "t", "NAME=abcde"}, 1, "zep-dbf: value of NAME is longer than 4 characters\n"},
        {{"append", "t", "NAME"}, 1, "zep-dbf: expected NAME=value, got \"NAME\"\n"},
        {{"append", "t", "N=12.345"},
         1,
         "zep-dbf: value of N (\"12.345\") has more than 2 decimals\n"},
        {{"append", "t", "N=1234.5"},
         1,
         "zep-dbf: value of N (\"1234.5\") does not fit in 6 characters\n"},
        {{"append", "t", "N=12a"}, 1, "zep-dbf: value of N (\"12a\") is not a number\n"},
        {{"append", "t", "D=tomorrow"}, 1, "zep-dbf: value of D (\"tomorrow\") is not a date\n"},
        {{"append", "t", "L=yes"}, 1, "zep-dbf: value of L is longer than 1 characters\n"},
        {{"dump", "missing"},
         1,
         "zep-dbf: ERROR:60 * DBF FILE NOT EXISTING ; OPEN impossible   on File missing.DBF\n"},
        {{"append", "missing", "A=1"},
         1,
         "zep-dbf: ERROR:60 * DBF FILE NOT EXISTING ; OPEN impossible   on File missing.DBF\n"},
    };
    for (const Case& c : cases) {
        ToolRun r = tool(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args[2];
        EXPECT_EQ(r.err, c.message) << c.args[2];
        // The error message is the only output; standard output stays empty.
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(zep::test::readFile(dir.file("t.DBF")), before);

    // Wrong command lines exit 2 with the usage text on standard error.
    for (std::vector<std::string> bad : {std::vector<std::string>{},
                                         {"dump"},
                                         {"frobnicate", "t"},
                                         {"dump", "t", "x"},
                                         {"create", "t"}}) {
        ToolRun r = tool(dir, bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
    ToolRun help = tool(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("zep-dbf dump FILE"), std::string::npos);

    // A damaged file is refused with the file named.
    std::filesystem::resize_file(dir.file("t.DBF"), 20);
    ToolRun damaged = tool(dir, {"dump", "t"});
    EXPECT_EQ(damaged.status, 1);
    // The message is the dbf library's own, with the file name at its end.
    EXPECT_EQ(damaged.err,
              "zep-dbf: ERROR:51 * FillHeaderInfo  : HEADER Read Fail   # 32  on File t.DBF\n");
}

// Skipped when the shared test data is absent. Otherwise that file must dump to a header line and
// 67 records.
TEST(ZepDbf, DumpsRealFilesOfOtherPrograms) {
    std::string data = std::string(ZEP_SHARED_TESTDATA) + "/dbf";
    if (!std::filesystem::exists(data + "/dbase_83.dbf")) GTEST_SKIP() << "no shared test data";
    TempDir dir;
    ToolRun r = tool(dir, {"dump", data + "/dbase_83.dbf"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::stringstream s(r.out);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(lines[0],
              "ID\tCATCOUNT\tAGRPCOUNT\tPGRPCOUNT\tORDER\tCODE\tNAME\tTHUMBNAIL\tIMAGE\tPRICE\tCOST"
              "\tDESC\t"
              "WEIGHT\tTAXABLE\tACTIVE");
    // rfind at position 0 returning 0 checks that the line starts with the text; the memo's CRLF
    // shows escaped within the line.
    EXPECT_EQ(lines[1].rfind(
                  " \t87\t2\t0\t0\t87\t1\tAssorted Petits Fours\tgraphics/00000001/t_1.jpg\t"
                  "graphics/00000001/1.jpg\t0.00\t0.00\tOur Original assortment...a little taste "
                  "of heaven for everyone.  Let us\\r\\nselect a special",
                  0),
              0u);
    // The last nine characters hold the final three fields.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 9), "\t5.51\tT\tT");
    EXPECT_EQ(lines[67].rfind(" \t94\t2\t0\t0\t94\tBD02\tTrio of Biscotti\t", 0), 0u);
    EXPECT_EQ(lines[67].substr(lines[67].size() - 9), "\t0.00\tF\tT");
}

}  // namespace
