// TXBase on a failing disk: every write of an append run fails once in turn, the disk
// fills up, reads fail, the power goes. After each, the file must open again, hold
// every record that was reported written, and the error must name file and record.
#include <gtest/gtest.h>

#include <set>

#include "dbf/xbase.h"
#include "memory_file_system.h"

namespace {

using zep::test::FailingFileSystem;

struct RunResult {
    int appended = 0;        // AppendBlank calls that succeeded
    std::set<int> complete;  // rows whose every step succeeded
    std::vector<EXBaseException> errors;
};

// Appends rows 1..rows, each with a text and a memo, catching errors per row and going
// on with the next, as a transfer does.
RunResult appendRows(TXBase& t, int rows) {
    RunResult r;
    for (int k = 1; k <= rows; ++k) {
        try {
            t.AppendBlank();
            ++r.appended;
            t.PutFieldByName("A", "row " + std::to_string(k));
            t.UpdateMemoData(2, "memo " + std::to_string(k));
            t.Post();
            r.complete.insert(k);
        } catch (const EXBaseException& e) {
            r.errors.push_back(e);
        }
    }
    return r;
}

// Opens the file afresh and checks that it is whole: returns the rows found, in order.
std::vector<int> verify(FailingFileSystem& fs, const std::string& context) {
    TXBase r(fs);
    r.setFilename("T.DBF");
    std::vector<int> rows;
    try {
        r.Open();
    } catch (const EXBaseException& e) {
        ADD_FAILURE() << context << ": the file does not open again: " << e.what();
        return rows;
    }
    for (r.GotoBOF(); !r.Eof(); r.GotoNext()) {
        std::string a = r.GetFieldStr("A");
        std::string memo = r.GetMemoData(r.GetFieldInt("TXT"));
        if (a.empty()) {
            EXPECT_EQ(memo, "") << context << " record " << r.Recno();
            rows.push_back(0);
            continue;
        }
        int k = std::stoi(a.substr(4));
        // A memo, when there is one, belongs to the row of its record.
        if (!memo.empty()) {
            EXPECT_EQ(memo, "memo " + std::to_string(k)) << context << " record " << r.Recno();
        }
        rows.push_back(k);
    }
    return rows;
}

void createTable(FailingFileSystem& fs) {
    ASSERT_TRUE(TXBase(fs).DBFCreate("T.DBF", {"A=C10", "TXT=M"}));
}

TEST(XBaseFault, EveryWriteOfAnAppendRunFailingInTurnLeavesAConsistentFile) {
    // How many writes a clean run makes.
    int total = 0;
    {
        FailingFileSystem fs;
        createTable(fs);
        TXBase t(fs);
        t.setFilename("T.DBF");
        t.Open();
        fs.writes = 0;
        RunResult r = appendRows(t, 3);
        t.Close();
        total = fs.writes;
        ASSERT_TRUE(r.errors.empty());
        ASSERT_EQ(verify(fs, "clean run"), (std::vector<int>{1, 2, 3}));
    }
    ASSERT_GT(total, 10);
    for (int n = 1; n <= total; ++n) {
        std::string context = "write " + std::to_string(n) + " failing";
        FailingFileSystem fs;
        createTable(fs);
        TXBase t(fs);
        t.setFilename("T.DBF");
        t.Open();
        fs.writes = 0;
        fs.failWriteAt = n;
        RunResult r = appendRows(t, 3);
        bool closeFailed = false;
        try {
            t.Close();
        } catch (const EXBaseException& e) {
            closeFailed = true;
            EXPECT_EQ(e.code(), 54) << context;
            EXPECT_EQ(e.fileName(), "T.DBF") << context;
        }
        EXPECT_FALSE(t.Active()) << context;
        EXPECT_EQ(r.errors.size() + (closeFailed ? 1 : 0), 1u) << context;
        for (const EXBaseException& e : r.errors) {
            EXPECT_TRUE(e.code() == 54 || e.code() == 55) << context << ": " << e.what();
            EXPECT_TRUE(e.fileName() == "T.DBF" || e.fileName() == "T.DBT") << context;
            EXPECT_GE(e.number(), 1) << context << ": the record is named";
            EXPECT_NE(std::string(e.what()).find(" on File " + e.fileName()), std::string::npos)
                << context;
        }
        std::vector<int> rows = verify(fs, context);
        EXPECT_EQ(static_cast<int>(rows.size()), r.appended) << context;
        // Every row reported complete is there, each row at most once.
        std::set<int> seen;
        for (int k : rows) {
            if (k != 0) {
                EXPECT_TRUE(seen.insert(k).second) << context << ": row " << k << " twice";
            }
        }
        for (int k : r.complete) EXPECT_TRUE(seen.count(k)) << context << ": row " << k << " lost";
    }
}

TEST(XBaseFault, FullDiskStopsTheAppendWithTheRecordNamed) {
    FailingFileSystem fs;
    createTable(fs);
    TXBase t(fs);
    t.setFilename("T.DBF");
    t.Open();
    // Room for the header, about four records and a few memo blocks.
    fs.capacity =
        static_cast<long long>(fs.contents("T.DBF").size() + fs.contents("T.DBT").size()) + 4 * 21 +
        3 * 512 + 20;
    RunResult r = appendRows(t, 10);
    ASSERT_FALSE(r.errors.empty());
    const EXBaseException& first = r.errors.front();
    EXPECT_TRUE(first.code() == 54 || first.code() == 55) << first.what();
    EXPECT_GE(first.number(), 1);
    EXPECT_NO_THROW(t.Close());  // rewriting the header needs no new room
    std::vector<int> rows = verify(fs, "full disk");
    EXPECT_EQ(static_cast<int>(rows.size()), r.appended);
    for (int k : r.complete) EXPECT_NE(std::find(rows.begin(), rows.end(), k), rows.end()) << k;
}

TEST(XBaseFault, ACrashKeepsWhatWasClosed) {
    FailingFileSystem fs;
    createTable(fs);
    {
        TXBase t(fs);
        t.setFilename("T.DBF");
        t.Open();
        appendRows(t, 3);
        t.Close();  // synced here
        t.Open();
        appendRows(t, 2);
        fs.crash();  // the last two rows were never synced
        EXPECT_EQ(verify(fs, "after the crash"), (std::vector<int>{1, 2, 3}));
        fs.readOnly = true;  // the dead process writes nothing more
    }
    FailingFileSystem fresh;
    createTable(fresh);
    fresh.crash();  // a new table survives as an empty table
    EXPECT_EQ(verify(fresh, "new table"), std::vector<int>{});
}

TEST(XBaseFault, ReadFailuresNameTheRecordAndTheMemoFile) {
    FailingFileSystem fs;
    createTable(fs);
    TXBase t(fs);
    t.setFilename("T.DBF");
    t.Open();
    appendRows(t, 2);
    fs.reads = 0;
    fs.failReadAt = 1;
    try {
        t.GotoRecord(2);
        FAIL() << "read";
    } catch (const EXBaseException& e) {
        EXPECT_EQ(e.code(), 53);
        EXPECT_EQ(e.number(), 2);
        EXPECT_STREQ(e.what(),
                     "ERROR:53 *\rReadARecord     : READBUFFER  Record # 2\r on File T.DBF");
    }
    t.GotoRecord(2);
    long long block = t.GetFieldInt("TXT");
    fs.reads = 0;
    fs.failReadAt = 1;
    // An unreadable memo must not pass for an empty one.
    try {
        t.GetMemoData(block);
        FAIL() << "memo read";
    } catch (const EXBaseException& e) {
        EXPECT_EQ(e.code(), 16);
        EXPECT_EQ(e.fileName(), "T.DBT");
    }
    EXPECT_EQ(t.GetMemoData(block), "memo 2");
}

class PackFault : public ::testing::Test {
  protected:
    FailingFileSystem fs;
    TXBase t{fs};

    // Rows 1..5, rows 2 and 4 deleted.
    void SetUp() override {
        createTable(fs);
        t.setFilename("T.DBF");
        t.Open();
        appendRows(t, 5);
        for (int n : {2, 4}) {
            t.GotoRecord(n);
            t.setDeleted(true);
        }
        t.Post();
    }

    std::vector<std::string> live() {
        TXBase r(fs);
        r.setFilename("T.DBF");
        r.Open();
        std::vector<std::string> out;
        for (r.GotoBOF(); !r.Eof(); r.GotoNext()) {
            if (!r.Deleted())
                out.push_back(r.GetFieldStr("A") + "/" + r.GetMemoData(r.GetFieldInt("TXT")));
        }
        return out;
    }
};

TEST_F(PackFault, AReadFailureLosesAndDoublesNoRecord) {
    fs.reads = 0;
    fs.failReadAt = 4;  // records 1-3 read and moved, then record 4 fails
    try {
        t.DBFPack(0);
        FAIL() << "pack";
    } catch (const EXBaseException& e) {
        EXPECT_EQ(e.code(), 54);
        EXPECT_EQ(e.number(), 3);  // records examined
    }
    t.Close();
    EXPECT_EQ(live(), (std::vector<std::string>{"row 1/memo 1", "row 3/memo 3", "row 5/memo 5"}));
}

TEST_F(PackFault, AWriteFailureLosesAndDoublesNoRecord) {
    fs.writes = 0;
    fs.failWriteAt = 1;  // moving record 3 down fails
    EXPECT_THROW(t.DBFPack(0), EXBaseException);
    t.Close();
    EXPECT_EQ(live(), (std::vector<std::string>{"row 1/memo 1", "row 3/memo 3", "row 5/memo 5"}));
    // A second pack on a healthy disk finishes the job.
    t.Open();
    EXPECT_EQ(t.DBFPack(0), 5);
    EXPECT_EQ(t.RecordCount(), 3);
    t.Close();
    EXPECT_EQ(live(), (std::vector<std::string>{"row 1/memo 1", "row 3/memo 3", "row 5/memo 5"}));
}

TEST(XBaseFault, CreateAndCopyReportAFullOrReadOnlyDisk) {
    FailingFileSystem fs;
    fs.readOnly = true;
    EXPECT_FALSE(TXBase(fs).DBFCreate("T.DBF", {"A=C10"}));
    fs.readOnly = false;
    fs.capacity = 40;
    EXPECT_FALSE(TXBase(fs).DBFCreate("T.DBF", {"A=C10"}));

    FailingFileSystem disk;
    createTable(disk);
    TXBase t(disk);
    t.setFilename("T.DBF");
    t.Open();
    appendRows(t, 3);
    t.Post();
    std::string before = disk.contents("T.DBF");
    disk.capacity = static_cast<long long>(before.size() + disk.contents("T.DBT").size()) +
                    t.HeaderLength() + 21 + 15;
    try {
        t.DBFCopyFile("KOPIJA", 0, false);
        FAIL() << "copied";
    } catch (const EXBaseException& e) {
        EXPECT_EQ(e.code(), 54);
        EXPECT_EQ(e.fileName(), "KOPIJA.DBF");
        EXPECT_EQ(e.number(), 2);
    }
    EXPECT_EQ(disk.contents("T.DBF"), before);
}

}  // namespace
