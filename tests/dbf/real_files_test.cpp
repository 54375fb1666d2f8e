// Real table files written by other programs, from the shared test data (skipped when
// it is absent). They are opened through a view that refuses every write, so the
// shared files stay as they are even for a user who could write them.
#include <gtest/gtest.h>

#include <filesystem>

#include "dbf/xbase.h"

namespace {

class ReadOnlyView : public zep::FileSystem {
  public:
    std::unique_ptr<zep::File> open(const std::string& path, zep::OpenMode mode) override {
        if (mode != zep::OpenMode::Read) return nullptr;
        return real_.open(path, mode);
    }
    bool exists(const std::string& path) override { return real_.exists(path); }
    bool isDirectory(const std::string& path) override { return real_.isDirectory(path); }
    bool makeDirectory(const std::string&) override { return false; }
    bool remove(const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> list(const std::string& dir) override { return real_.list(dir); }

  private:
    zep::FileSystem& real_ = zep::realFileSystem();
};

class RealFiles : public ::testing::Test {
  protected:
    ReadOnlyView fs;
    TXBase t{fs};
    std::string dir = std::string(ZEP_SHARED_TESTDATA) + "/dbf/";

    void open(const std::string& name) {
        if (!std::filesystem::exists(dir + name)) GTEST_SKIP() << "no shared test data";
        t.setFilename(dir + name);
        t.Open();
        ASSERT_TRUE(t.Active());
        EXPECT_TRUE(t.ReadOnly());
    }
};

TEST_F(RealFiles, Dbase03WithoutMemo) {
    open("dbase_03.dbf");
    if (IsSkipped()) return;
    EXPECT_EQ(t.VersionNumber(), 0x03);
    EXPECT_EQ(t.RecordCount(), 14);
    ASSERT_EQ(t.FieldCount(), 31);
    EXPECT_EQ(t.GetFieldName(1), "POINT_ID");  // stored as "Point_ID"
    EXPECT_EQ(t.GetFieldName(31), "POINT_ID");
    EXPECT_EQ(t.GetFieldNumberFromName("point_id"), 1);  // the first of two wins
    EXPECT_EQ(t.GetFieldType(9), xbfDate);
    EXPECT_EQ(t.GetFieldSize(28), 16);
    EXPECT_EQ(t.GetFieldDecimals(28), 6);

    EXPECT_EQ(t.GetFieldStr("POINT_ID"), "0507121");
    EXPECT_EQ(t.GetFieldStr("shape"), "circular");
    EXPECT_EQ(t.GetFieldDat("DATE_VISIT"), "12.07.2005");
    EXPECT_DOUBLE_EQ(t.GetFieldNum("MAX_PDOP"), 5.2);
    EXPECT_DOUBLE_EQ(t.GetFieldNum("STD_DEV"), 0.897088);
    EXPECT_EQ(t.GetFieldInt("GPS_WEEK"), 1331);
    EXPECT_EQ(std::stoi(t.GetFieldByNumber(31)), 401);
    EXPECT_EQ(t.GetFieldStr("COMMENTS"), "");

    t.GotoEOF();
    EXPECT_EQ(t.GetFieldStr("POINT_ID"), "05071236");
    EXPECT_EQ(t.GetFieldStr("CONDITION"), "Plugged");
    EXPECT_DOUBLE_EQ(t.GetFieldNum("EASTING"), 2213046.199);
    EXPECT_EQ(t.GetFieldStr("STD_DEV"), "");
    t.setSearchField("POINT_ID");
    EXPECT_EQ(t.Seek("0507125", true), 4);

    // Writes are refused, and the file is left alone.
    t.PutFieldByName("TYPE", "XXX");
    EXPECT_THROW(t.Post(), EXBaseException);
    t.RefreshRecord();
    EXPECT_THROW(t.AppendBlank(), EXBaseException);
    EXPECT_NO_THROW(t.Close());
}

TEST_F(RealFiles, Dbase83WithMemo) {
    open("dbase_83.dbf");
    if (IsSkipped()) return;
    EXPECT_EQ(t.VersionNumber(), 0x83);
    EXPECT_EQ(t.RecordCount(), 67);
    EXPECT_EQ(t.FieldCount(), 15);
    EXPECT_EQ(t.GetFieldSize(1), 19);  // wider than this system writes, read all the same
    EXPECT_EQ(t.GetFieldStr("NAME"), "Assorted Petits Fours");
    std::string desc = t.GetMemoData(t.GetFieldInt("DESC"));
    EXPECT_EQ(
        desc.rfind(
            "Our Original assortment...a little taste of heaven for everyone.  Let us\r\nselect",
            0),
        0u);
    EXPECT_DOUBLE_EQ(t.GetFieldNum("WEIGHT"), 5.51);
    // Every memo of the file reads whole: no terminator or foreign bytes left in it.
    int memos = 0;
    for (t.GotoBOF(); !t.Eof(); t.GotoNext()) {
        std::string text = t.GetMemoData(t.GetFieldInt("DESC"));
        EXPECT_EQ(text.find('\x1A'), std::string::npos) << t.Recno();
        EXPECT_EQ(text.find('\0'), std::string::npos) << t.Recno();
        if (!text.empty()) ++memos;
    }
    EXPECT_GT(memos, 60);
    t.GotoEOF();
    EXPECT_EQ(t.GetFieldStr("CODE"), "BD02");
    EXPECT_EQ(
        t.GetMemoData(t.GetFieldInt("DESC")).rfind("This tin is filled with a tempting trio", 0),
        0u);
    EXPECT_EQ(t.GetFieldStr("ACTIVE"), "T");
}

}  // namespace
