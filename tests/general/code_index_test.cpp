// The code look-up index of a referenced table's file, and the preview model over a
// table file.
#include "general/code_index.h"

#include <gtest/gtest.h>

#include "dbf/xbase.h"
#include "general/dbf_preview.h"
#include "memory_file_system.h"

namespace {

class CodeIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TXBase maker(fs);
        ASSERT_TRUE(maker.DBFCreate("ORG.DBF", {"SIFRA031=C10", "CODE_031=C10", "OPIS=M10"}));
        file.setFilename("ORG.DBF");
        file.Open();
        for (const auto& [sifra, code] : std::vector<std::pair<const char*, const char*>>{
                 {"4", "LAB"}, {"1", "INT"}, {"7", "GIN"}, {"1", "DUPLIKAT"}, {"", "PRAZNO"}}) {
            file.AppendBlank();
            file.PutFieldByName("SIFRA031", sifra);
            file.PutFieldByName("CODE_031", code);
            file.Post();
        }
        file.GotoRecord(3);
        file.UpdateMemoData(3, "prva vrstica\r\ndruga");
        file.Post();
    }
    zep::test::MemoryFileSystem fs;
    TXBase file{fs};
};

TEST_F(CodeIndexTest, FindsEveryValueInAnyOrderAndTheFirstOfEqualOnes) {
    zep::CodeIndex index;
    index.build(file, 1);
    // Looked up in an order unlike the file's: a scan from the cursor would miss 4 and 1.
    EXPECT_EQ(index.find("7"), 3);
    EXPECT_EQ(index.find("4"), 1);
    EXPECT_EQ(index.find("1"), 2);
    EXPECT_EQ(index.find("1"), 2);
    EXPECT_EQ(index.find("9"), -1);
    EXPECT_EQ(index.find("4 "), -1);  // the value is compared exactly
    EXPECT_TRUE(file.Eof());
}

TEST_F(CodeIndexTest, PreviewShowsRecordsFieldsAndMemoText) {
    zep::DbfTableModel model(file);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "CODE_031");
    EXPECT_EQ(model.data(model.index(4, 1)).toString(), "PRAZNO");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "4");
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), "prva vrstica\r\ndruga");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "");
}

}  // namespace
