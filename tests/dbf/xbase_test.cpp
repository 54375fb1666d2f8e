// TXBase on an in-memory file system: layout byte for byte, the field-list grammar,
// the cursor, field values, dates, numbers, search, memo blocks, maintenance
// operations, error texts and the refusal of damaged files.
#include "dbf/xbase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "dbf/cp1250.h"
#include "memory_file_system.h"

namespace {

using zep::test::MemoryFileSystem;

// Each int is cast to one char, so tests can spell out the exact bytes of a file.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

// Low byte first: 129 gives bytes 129 and 0.
std::string le16(int v) {
    return bytes({v & 0xFF, (v >> 8) & 0xFF});
}
// Keeps the low four bytes of v, low byte first: le32(1) gives 1, 0, 0, 0.
std::string le32(long long v) {
    return bytes({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 24) & 0xFF)});
}

// A field descriptor as a writer lays it out.
std::string descriptor(const std::string& name, char type, int offset, int width, int decimals) {
    // The result is 32 bytes: an 11-byte zero-padded name, the type, a 4-byte offset within the
    // record, width, decimals, 6 zero bytes, 7 bytes of 0xFF and a final zero.
    std::string d = name;
    // resize also cuts a name longer than 11 characters.
    d.resize(11, '\0');
    d += type;
    d += le32(offset);
    d += static_cast<char>(width);
    d += static_cast<char>(decimals);
    d += std::string(6, '\0');
    d += std::string(7, '\xFF');
    d += '\0';
    return d;
}

// The fixture pairs an in-memory file system with a fixed clock, so the date stamped into headers
// is predictable. Messages the table reports instead of throwing are collected for the tests to
// check.
class XBaseTest : public ::testing::Test {
  protected:
    MemoryFileSystem fs;
    // This date appears in a header as the bytes 23, 7, 3, with the year kept as two digits.
    zep::FixedClock clock{2023, 7, 3};
    TXBase t{fs};
    std::vector<std::string> messages;

    void SetUp() override {
        t.setClock(clock);
        // Messages that are reported rather than thrown, such as those in DebugErr mode, land in
        // messages in order.
        t.setErrorHandler([this](const std::string& m) { messages.push_back(m); });
    }

    // The name defaults to T.DBF so tests can inspect fs.contents("T.DBF") directly.
    void createAndOpen(const std::vector<std::string>& fields, const std::string& name = "T.DBF") {
        ASSERT_TRUE(t.DBFCreate(name, fields));
        t.setFilename(name);
        t.Open();
        ASSERT_TRUE(t.Active());
    }

    // Append, puts, then Post, so each call writes one complete record.
    void appendValues(const std::vector<std::pair<std::string, std::string>>& values) {
        t.AppendBlank();
        for (const auto& [name, value] : values) t.PutFieldByName(name, value);
        t.Post();
    }

    // The raw bytes of field n of the current record, padding included.
    std::string raw(int n) {
        // The buffer is sized to the largest record; the call returns how many bytes it copied.
        char buf[TXBase::MaxRecordLength];
        int len = t.DBFReadRecordToBuffer(buf, sizeof buf);
        // Byte 0 is the deletion flag, so field 1 starts at 1 and each later field starts after
        // the widths before it. For C5, N6, N8,2, field 3 starts at 1+5+6 = 12.
        int pos = 1;
        for (int i = 1; i < n; ++i) pos += t.GetFieldSize(i);
        // Guards against slicing past the bytes actually copied.
        EXPECT_LE(pos + t.GetFieldSize(n), len);
        return std::string(buf + pos, static_cast<std::size_t>(t.GetFieldSize(n)));
    }
};

// ----- layout ---------------------------------------------------------------------

TEST_F(XBaseTest, WritesHeaderDescriptorsAndRecordsByteForByte) {
    // Widths 10, 5 and 8 give a record length of 1+10+5+8 = 24 and a header of 32 + 3·32 + 1 =
    // 129.
    createAndOpen({"SIFRA000=N10", "OPIS=C5", "DATUM=D"});
    t.AppendBlank();
    t.PutFieldByName("SIFRA000", 42);
    t.PutFieldByName("OPIS", "Abc");
    t.UpdFieldDat("DATUM", "3.7.2023");
    t.Post();
    t.Close();

    // The header holds version 3, the date bytes, a record count of 1, the header length, the
    // record length, then 20 zero bytes.
    std::string expected = bytes({0x03, 23, 7, 3}) + le32(1) + le16(32 * 3 + 33) +
                           le16(1 + 10 + 5 + 8) + std::string(20, '\0');
    expected += descriptor("SIFRA000", 'N', 0, 10, 0);
    expected += descriptor("OPIS", 'C', 10, 5, 0);
    expected += descriptor("DATUM", 'D', 15, 8, 0);
    // The descriptors end with 0x0D.
    expected += '\x0D';
    // The record is a blank flag, the number right-aligned, the text left-aligned and padded, and
    // the date as YYYYMMDD.
    expected += std::string(" ") + "        42" + "Abc  " + "20230703";  // no end-of-file byte
    EXPECT_EQ(fs.contents("T.DBF"), expected);
    // A table without a memo field gets no memo file.
    EXPECT_FALSE(fs.hasFile("T.DBT"));
}

TEST_F(XBaseTest, MemoFieldMakesVersion83AndAnEmptyMemoFile) {
    ASSERT_TRUE(t.DBFCreate("M.DBF", {"ID=N5", "TEXT=M"}));
    // A memo field changes the version byte from 3 to 0x83.
    EXPECT_EQ(static_cast<unsigned char>(fs.contents("M.DBF")[0]), 0x83);
    std::string memo = fs.contents("M.DBT");
    // The new memo file is one 512-byte block. Its first four bytes say the next free block is 1,
    // and all other bytes are zero.
    ASSERT_EQ(memo.size(), 512u);
    EXPECT_EQ(memo.substr(0, 4), le32(1));
    EXPECT_EQ(memo.find_first_not_of('\0', 4), std::string::npos);
}

TEST_F(XBaseTest, NamesTableAndMemoFiles) {
    // Blank input gives WORK, and surrounding blanks are trimmed. A name without an extension gets
    // .DBF, while a given extension keeps its case. Dots and doubled backslashes in directories
    // are kept. The memo name drops everything from the first dot of the last path part and adds
    // .DBT, so ka.old.dbf gives ka.DBT.
    struct Case {
        const char* in;
        const char* dbf;
        const char* dbt;
    } cases[] = {
        {"", "WORK.DBF", "WORK.DBT"},
        {"   ", "WORK.DBF", "WORK.DBT"},
        {"KA007PAR", "KA007PAR.DBF", "KA007PAR.DBT"},
        {"  ka007par.dbf ", "ka007par.dbf", "ka007par.DBT"},
        {"C:\\save\\\\KA007PAR", "C:\\save\\\\KA007PAR.DBF", "C:\\save\\\\KA007PAR.DBT"},
        {".\\save.2023\\KA007PAR", ".\\save.2023\\KA007PAR.DBF", ".\\save.2023\\KA007PAR.DBT"},
        {"/tmp/x.y/ka.old.dbf", "/tmp/x.y/ka.old.dbf", "/tmp/x.y/ka.DBT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TXBase::StandardDBFName(c.in), c.dbf) << c.in;
        EXPECT_EQ(TXBase::MemoFileName(TXBase::StandardDBFName(c.in)), c.dbt) << c.in;
    }
}

// ----- field-list grammar -----------------------------------------------------------

TEST_F(XBaseTest, FieldListGrammarAndCorrections) {
    // Each case is the field one line must yield. N is capped at width 18, and decimals at width
    // minus 2: N10,9 gives 8 and N2,1 gives 0. A line without a type, with an unknown type or with
    // only a name falls back to a character field of the width shown. Names are upper-cased and
    // cut to 10 characters. C width is kept within 1..255. Decimals on non-N fields, negative
    // decimals and non-numeric decimals become 0. D is always 8 wide, L is 1 and M is 10.
    struct Case {
        const char* line;
        const char* name;
        char type;
        int width;
        int decimals;
    } cases[] = {
        {"NAME=N25,10", "NAME", 'N', 18, 10},
        {"NAME=N2,1", "NAME", 'N', 2, 0},
        {"NAME=N10,9", "NAME", 'N', 10, 8},
        {"KRATEK", "FIELD3", 'C', 8, 0},  // index 3 in this list
        {"X=C", "X", 'C', 10, 0},
        {"X=Q5", "X", 'C', 8, 0},
        {"X=5", "X", 'C', 5, 0},
        {" x = c 20 ", "X", 'C', 20, 0},
        {"x=n8,2", "X", 'N', 8, 2},
        {"X=N,2", "X", 'N', 10, 2},
        {"X=N10,-2", "X", 'N', 10, 0},
        {"X=N10,abc", "X", 'N', 10, 0},
        {"X=C10,3", "X", 'C', 10, 0},
        {"X=C300", "X", 'C', 255, 0},
        {"X=C0", "X", 'C', 1, 0},
        {"X=C-4", "X", 'C', 1, 0},
        {"DATUM=D20,3", "DATUM", 'D', 8, 0},
        {"B=L5", "B", 'L', 1, 0},
        {"OPIS=M", "OPIS", 'M', 10, 0},
        {"PREDOLGOIME1=C5", "PREDOLGOIM", 'C', 5, 0},
        {"SIFRA000=N10", "SIFRA000", 'N', 10, 0},
        {"POPRAVI=C1", "POPRAVI", 'C', 1, 0},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(c.line);
    createAndOpen(lines);
    // Every line yields exactly one field, in order, so case i is field i+1.
    ASSERT_EQ(t.FieldCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < t.FieldCount(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(t.GetFieldName(i + 1), c.name) << c.line;
        EXPECT_EQ(t.GetFieldTypeChar(i + 1), c.type) << c.line;
        EXPECT_EQ(t.GetFieldSize(i + 1), c.width) << c.line;
        EXPECT_EQ(t.GetFieldDecimals(i + 1), c.decimals) << c.line;
    }
}

// An empty first line is named after its index, 0, and becomes a 10-wide character field.
TEST_F(XBaseTest, EmptyFirstLineIsField0TenWide) {
    createAndOpen({"", "A=C1"});
    EXPECT_EQ(t.GetFieldName(1), "FIELD0");
    EXPECT_EQ(t.GetFieldType(1), xbfChar);
    EXPECT_EQ(t.GetFieldSize(1), 10);
}

// Lines past 128 are dropped, so the header is 32·128 + 33 = 4129 bytes.
TEST_F(XBaseTest, ListOf130LinesMakes128Fields) {
    std::vector<std::string> lines;
    for (int i = 0; i < 130; ++i) lines.push_back("F" + std::to_string(i) + "=C1");
    createAndOpen(lines);
    EXPECT_EQ(t.FieldCount(), 128);
    EXPECT_EQ(t.GetFieldName(128), "F127");
    EXPECT_EQ(t.HeaderLength(), 32 * 128 + 33);
}

TEST_F(XBaseTest, RecordLongerThan4800BytesIsNotCreated) {
    // The flag byte counts toward the limit.
    std::vector<std::string> lines(19, "X=C255");  // 1 + 19 * 255 = 4846
    // The over-long structure is refused before any file is written.
    EXPECT_FALSE(t.DBFCreate("BIG.DBF", lines));
    EXPECT_FALSE(fs.hasFile("BIG.DBF"));
    lines.pop_back();  // 4591 fits
    EXPECT_TRUE(t.DBFCreate("BIG.DBF", lines));
}

// The free form is NAME=Twidth,decimals. The fixed form pads the name to 10 and writes width and
// decimals as three digits each.
TEST_F(XBaseTest, ExtractStructFreeAndFixedFormAndCopyStruct) {
    createAndOpen({"SIFRA000=N10", "CENA=N12,2", "OPIS=C40", "DATUM=D", "DA=L", "BESEDILO=M"});
    std::vector<std::string> free, fixed;
    ASSERT_TRUE(t.DBFExtractStruct(free, false));
    ASSERT_TRUE(t.DBFExtractStruct(fixed, true));
    EXPECT_EQ(free, (std::vector<std::string>{"SIFRA000=N10,0", "CENA=N12,2", "OPIS=C40,0",
                                              "DATUM=D8,0", "DA=L1,0", "BESEDILO=M10,0"}));
    EXPECT_EQ(fixed[0], "SIFRA000  =N010,000");
    EXPECT_EQ(fixed[1], "CENA      =N012,002");

    appendValues({{"OPIS", "x"}});
    // Only the structure is copied: the record appended above is not. A memo field in it makes
    // KOPIJA.DBT too.
    ASSERT_TRUE(t.DBFCopyStruct("KOPIJA"));
    TXBase copy(fs);
    copy.setFilename("KOPIJA");
    copy.Open();
    std::vector<std::string> copied;
    ASSERT_TRUE(copy.DBFExtractStruct(copied, false));
    EXPECT_EQ(copied, free);
    EXPECT_EQ(copy.RecordCount(), 0);
    EXPECT_TRUE(fs.hasFile("KOPIJA.DBT"));
}

// ----- cursor -------------------------------------------------------------------

TEST_F(XBaseTest, EmptyTableIsAtBothEnds) {
    // With no records the cursor is at both ends at once, fields read empty, and GotoNext keeps it
    // at the end.
    createAndOpen({"A=C5"});
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.GetFieldStr("A"), "");
    t.GotoNext();
    EXPECT_TRUE(t.Eof());
}

TEST_F(XBaseTest, CursorMovesAndStopsPastTheLastRecord) {
    createAndOpen({"A=C5"});
    appendValues({{"A", "one"}});
    appendValues({{"A", "two"}});
    t.GotoBOF();
    EXPECT_EQ(t.Recno(), 1);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.GetFieldStr("A"), "one");
    t.GotoEOF();
    EXPECT_EQ(t.Recno(), 2);
    EXPECT_TRUE(t.LastRec());
    EXPECT_FALSE(t.Eof());
    t.GotoNext();
    // One past the last record, Recno is RecordCount+1 (3 here) and fields read empty.
    EXPECT_EQ(t.Recno(), 3);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.GetFieldStr("A"), "");
    t.GotoNext();  // error 3, silent: the cursor stays past the end
    EXPECT_EQ(t.Recno(), 3);
    // A record number beyond the end leaves the cursor where it was.
    t.GotoRecord(7);
    EXPECT_EQ(t.Recno(), 3);
    t.GotoRecord(1);
    // Stepping back from record 1 gives Recno 0 and Bof, with empty fields.
    t.GotoPrev();
    EXPECT_EQ(t.Recno(), 0);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.GetFieldStr("A"), "");
}

TEST_F(XBaseTest, AppendKeepsTheFileConsistentAfterEveryRecord) {
    createAndOpen({"A=C3"});
    for (int i = 1; i <= 3; ++i) {
        t.AppendBlank();
        t.PutFieldByName("A", std::to_string(i));
        t.Post();
        // Without closing, another reader sees every record appended so far.
        TXBase reader(fs);
        reader.setFilename("T.DBF");
        reader.Open();
        // The count stored in the file must already be i after the i-th Post, with no Close in
        // between.
        EXPECT_EQ(reader.RecordCount(), i);
        reader.GotoEOF();
        EXPECT_EQ(reader.GetFieldStr("A"), std::to_string(i));
    }
}

// Reading forwards takes records a block at a time; what this table writes and what
// RefreshRecord rereads must still come from the file as it is now.
TEST_F(XBaseTest, ReadingForwardsSeesEveryWrite) {
    createAndOpen({"A=C6"});
    for (int i = 1; i <= 5; ++i) appendValues({{"A", "r" + std::to_string(i)}});
    t.GotoBOF();
    // Moving forward reads the following records ahead into a block. The post to record 4 must
    // replace its copy in that block.
    t.GotoNext();  // records 2.. read ahead
    t.GotoRecord(4);
    t.PutFieldByName("A", "novo4");
    t.Post();
    t.GotoRecord(2);
    t.GotoNext();
    t.GotoNext();
    // Record 4 is reached by stepping forward, so it comes through the read-ahead path.
    EXPECT_EQ(t.GetFieldStr("A"), "novo4");
    t.AppendBlank();
    t.PutFieldByName("A", "r6");
    t.Post();
    t.GotoRecord(4);
    t.GotoNext();
    t.GotoNext();
    // A record appended after the read-ahead must also appear when stepping forward.
    EXPECT_EQ(t.GetFieldStr("A"), "r6");

    // Another writer changes a record this table has read ahead.
    t.GotoBOF();
    t.GotoNext();
    TXBase writer(fs);
    writer.setFilename("T.DBF");
    writer.Open();
    writer.GotoRecord(3);
    writer.PutFieldByName("A", "tuje3");
    writer.Post();
    writer.Close();
    // Record 3 was read ahead before writer changed it, so RefreshRecord is what must reread it
    // from the file.
    t.GotoNext();
    t.RefreshRecord();
    EXPECT_EQ(t.GetFieldStr("A"), "tuje3");
}

TEST_F(XBaseTest, AppendPostsTheValuesPutIntoThePreviousRecord) {
    createAndOpen({"A=C3"});
    t.AppendBlank();
    t.PutFieldByName("A", "x");
    // AppendBlank first posts the pending change of the current record, so "x" reaches record 1
    // without a Post.
    t.AppendBlank();  // no Post in between
    t.GotoRecord(1);
    EXPECT_EQ(t.GetFieldStr("A"), "x");
}

TEST_F(XBaseTest, DeletionFlagAndEvents) {
    createAndOpen({"A=C3"});
    std::vector<long long> appended;
    // OnAppended fires after each append with the cursor on the new record, so it sees 1 and then
    // 2.
    t.OnAppended = [&](TXBase& x) { appended.push_back(x.Recno()); };
    appendValues({{"A", "a"}});
    appendValues({{"A", "b"}});
    EXPECT_EQ(appended, (std::vector<long long>{1, 2}));

    t.GotoRecord(1);
    // Setting the flag marks the record modified. It is written when the cursor leaves, and the
    // move to 2 and back rereads it from the file.
    t.setDeleted(true);
    EXPECT_TRUE(t.Modified());
    t.GotoRecord(2);
    t.GotoRecord(1);
    EXPECT_TRUE(t.Deleted());

    // Clearing allow in OnDeleting vetoes the change, so the flag stays set.
    t.OnDeleting = [](TXBase&, bool& allow) { allow = false; };
    t.setDeleted(false);
    EXPECT_TRUE(t.Deleted());

    // A vetoed move keeps the cursor on record 1.
    t.OnChanging = [](TXBase&, bool& allow) { allow = false; };
    t.GotoRecord(2);
    EXPECT_EQ(t.Recno(), 1);
    EXPECT_EQ(t.Seek("b", true), -1);  // a refused move ends the search instead of looping
}

TEST_F(XBaseTest, AutoUpDateOffDropsUnpostedChanges) {
    createAndOpen({"A=C3"});
    appendValues({{"A", "a"}});
    // With AutoUpDate off, leaving a record discards its unposted puts, so record 1 still reads
    // "a".
    t.setAutoUpDate(false);
    t.PutFieldByName("A", "zzz");
    t.GotoRecord(1);
    EXPECT_EQ(t.GetFieldStr("A"), "a");
}

TEST_F(XBaseTest, FilenameCannotChangeWhileOpen) {
    createAndOpen({"A=C3"});
    // setFilename is ignored while the table is open. After Close it applies and adds .DBF.
    t.setFilename("OTHER");
    EXPECT_EQ(t.Filename(), "T.DBF");
    t.Close();
    t.setFilename("OTHER");
    EXPECT_EQ(t.Filename(), "OTHER.DBF");
}

// ----- field values ----------------------------------------------------------------

TEST_F(XBaseTest, FieldNamesAreFoundByTheLookupRules) {
    // Only the part before the first blank is compared, so "POPRAVI X" and "popravi  " match while
    // " POPRAVI" does not. A prefix or an empty name gives 0, and the other cases fix which letter
    // cases are accepted.
    createAndOpen({"POPRAVI=C1", "SIFRA000=N10"});
    struct Case {
        const char* name;
        int number;
    } cases[] = {
        {"POPRAVI", 1},   {"popravi", 1},  {"poPRAVI", 1}, {"Popravi", 0}, {"POPRAVI X", 1},
        {"popravi  ", 1}, {" POPRAVI", 0}, {"POP", 0},     {"", 0},        {"sifra000", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(t.GetFieldNumberFromName(c.name), c.number) << c.name;
}

TEST_F(XBaseTest, PutPadsCutsAndChecksTheDecimalPoint) {
    createAndOpen({"C=C5", "N=N6", "ND=N8,2", "D=D", "L=L"});
    // With DebugErr on, the decimal-point error is collected instead of thrown.
    t.setDebugErr(true);
    // Text is padded and cut on the right. Numbers are padded on the left and keep their rightmost
    // characters, so 1234567 in N6 gives 234567. In N8,2 the point must stand at 8-2-1 = index 5:
    // "12.50" fits, while "12.5" and the empty value are stored anyway and report one error each.
    // L keeps only the first character, and D takes the text as given.
    struct Case {
        const char* field;
        const char* value;
        const char* stored;
        bool pointError;
    } cases[] = {
        {"C", "abc", "abc  ", false},        {"C", "abcdefg", "abcde", false},
        {"N", "42", "    42", false},        {"N", "1234567", "234567", false},
        {"ND", "12.50", "   12.50", false},  {"ND", "12.5", "    12.5", true},
        {"ND", "", "        ", true},        {"L", "TRUE", "T", false},
        {"D", "2023070", "2023070 ", false}, {"C", "\xE8\x9A\x9E", "\xE8\x9A\x9E  ", false},
    };
    // One blank record to put values into.
    appendValues({});
    for (const Case& c : cases) {
        messages.clear();
        t.PutFieldByName(c.field, c.value);
        EXPECT_EQ(raw(t.GetFieldNumberFromName(c.field)), c.stored) << c.field << "=" << c.value;
        EXPECT_EQ(messages.size(), c.pointError ? 1u : 0u) << c.field << "=" << c.value;
    }
    messages.clear();
    t.PutFieldByName("ND", "12.5");
    ASSERT_EQ(messages.size(), 1u);
    // The error names field 3, which is ND's position.
    EXPECT_EQ(messages[0],
              "ERROR:21 *\rDECIMAL POINT OUT OF GOOD POSITION  field # 3\r on File T.DBF");
}

// Unknown names and numbers read as empty, with unknown type, blank type char and width 0. Puts to
// them neither modify the record nor report anything.
TEST_F(XBaseTest, UnknownFieldsReadEmptyAndStoreNothingSilently) {
    createAndOpen({"A=C3"});
    appendValues({{"A", "abc"}});
    EXPECT_EQ(t.GetFieldStr("NOPE"), "");
    EXPECT_EQ(t.GetFieldByNumber(9), "");
    EXPECT_EQ(t.GetFieldName(0), "");
    EXPECT_EQ(t.GetFieldType(2), xbfUnknown);
    EXPECT_EQ(t.GetFieldTypeChar(2), ' ');
    EXPECT_EQ(t.GetFieldSize(2), 0);
    t.PutFieldByName("NOPE", "x");
    t.PutFieldByNumber(2, "x");
    EXPECT_FALSE(t.Modified());
    EXPECT_TRUE(messages.empty());
}

TEST_F(XBaseTest, ReadingTrimsTrailingBlanksAndControlCharacters) {
    createAndOpen({"A=C6", "B=C30"});
    appendValues({{"A", std::string(" ab\0\t ", 6)}});
    // Trailing blanks and control bytes are trimmed, while a leading blank is kept.
    EXPECT_EQ(t.GetFieldStr("A"), " ab");
    // Long fields: blanks are skipped eight at a time, whatever stands before them.
    for (const std::string& value :
         {std::string("x"), std::string(8, 'y'), std::string(16, 'z') + "\t",
          std::string("a\t") + std::string(9, ' ') + "b", std::string(30, 'w'), std::string(),
          std::string("c") + std::string(10, '\0')}) {
        appendValues({{"B", value}});
        std::string expected = value;
        // The expected text drops trailing bytes at or below 0x20. The reader must follow this
        // rule for every length, whatever precedes the blanks.
        while (!expected.empty() && static_cast<unsigned char>(expected.back()) <= 0x20)
            expected.pop_back();
        EXPECT_EQ(t.GetFieldStr("B"), expected) << value.size();
    }
}

TEST_F(XBaseTest, NumbersAreWrittenInFixedPoint) {
    createAndOpen({"N2=N10,2", "N0=N8", "C=C12", "N18=N18"});
    // UpdFieldNum uses the field's own decimals; 2D and 5D use two and five even in a character
    // field. Rounding is half away from zero, and negative zero is written unsigned. Values that
    // do not fit, NaN and infinity are written as zero.
    struct Case {
        const char* field;
        int form;  // 0 UpdFieldNum, 2 UpdFieldNum2D, 5 UpdFieldNum5D
        double value;
        const char* text;
    } cases[] = {
        {"N2", 0, 12.5, "12.50"},
        {"N2", 0, -3.14159, "-3.14"},
        {"N2", 0, 0.125, "0.13"},   // half away from zero
        {"N2", 0, -0.001, "0.00"},  // no "-0.00"
        {"N2", 0, 1e18, "0.00"},
        {"N2", 0, std::numeric_limits<double>::quiet_NaN(), "0.00"},
        {"N2", 0, std::numeric_limits<double>::infinity(), "0.00"},
        {"N0", 0, 2.5, "3"},
        {"N0", 0, 1234567.4, "1234567"},
        {"C", 5, 1.5, "1.50000"},
        {"C", 5, 1e300, "0.00000"},
        {"C", 2, 1234567.891, "1234567.89"},
        {"C", 2, 0.995, "0.99"},  // 0.99499999999999999556 in binary
        {"N18", 2, 123456789012345.0, "123456789012345.00"},
    };
    appendValues({});
    for (const Case& c : cases) {
        if (c.form == 0) t.UpdFieldNum(c.field, c.value);
        if (c.form == 2) t.UpdFieldNum2D(c.field, c.value);
        if (c.form == 5) t.UpdFieldNum5D(c.field, c.value);
        std::string got = t.GetFieldStr(c.field);
        // Leading blanks are stripped so only the number text is compared.
        got.erase(0, got.find_first_not_of(' '));
        EXPECT_EQ(got, c.text) << c.field << " " << c.value;
    }
}

TEST_F(XBaseTest, IntegersAndNumbersAreReadBack) {
    createAndOpen({"A=C20", "I=N10", "B=N10"});
    appendValues({});
    // The 17-digit value comes back as its first 16 digits, even though the field is 20 wide.
    t.UpdFieldInt("A", 12345678901234567LL);
    EXPECT_EQ(t.GetFieldStr("A"), "1234567890123456");
    t.UpdFieldInt("I", -42);
    EXPECT_EQ(t.GetFieldStr("I"), "       -42");
    EXPECT_EQ(t.GetFieldInt("I"), -42);
    // GetFieldInt takes only blanks, a sign and digits, so "12.5" and "1e3" give 0 while
    // GetFieldNum reads them. A comma is not read as a decimal point. 9999999999 is beyond 32 bits
    // and still reads whole.
    struct Case {
        const char* text;
        long long asInt;
        double asNum;
    } cases[] = {
        {"42", 42, 42},    {"  -7", -7, -7}, {"+5", 5, 5},
        {"12.5", 0, 12.5}, {"12,5", 0, 0},   {"abc", 0, 0},
        {"", 0, 0},        {"1e3", 0, 1000}, {"9999999999", 9999999999LL, 9999999999.0},
    };
    for (const Case& c : cases) {
        t.PutFieldByName("B", c.text);
        EXPECT_EQ(t.GetFieldInt("B"), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(t.GetFieldNum("B"), c.asNum) << c.text;
    }
}

TEST_F(XBaseTest, DatesFollowTheShortDateFormat) {
    createAndOpen({"D=D"});
    appendValues({});
    // Day, month and year are read in the order of the short format, accepting '.' or '/' between
    // them and ignoring a time after the date. Oversized parts clamp, so 32.13.12345 gives
    // 9999-12-31; zero day and month become 1, and an empty part counts as 1. Text with no date
    // stores nothing.
    struct Case {
        const char* format;
        char separator;
        const char* text;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"DD.MM.YYYY", '.', "3.7.2023", "20230703", "03.07.2023"},
        {"DD.MM.YYYY", '.', "03.07.2023 12:34:56", "20230703", "03.07.2023"},
        {"DD.MM.YYYY", '.', "  3/7/2023", "20230703", "03.07.2023"},
        {"DD.MM.YYYY", '.', "32.13.12345", "99991231", "31.12.9999"},
        {"DD.MM.YYYY", '.', "0.0.0", "00000101", "01.01.0000"},
        {"DD.MM.YYYY", '.', "3..2023", "20230103", "03.01.2023"},
        {"DD.MM.YYYY", '.', "", "", ""},
        {"DD.MM.YYYY", '.', "--.--", "", ""},
        {"MM/DD/YYYY", '/', "7/3/2023", "20230703", "07/03/2023"},
        {"yyyy-mm-dd", '-', "2023-07-03", "20230703", "2023-07-03"},
        {"DD.MM.YYYY", ',', "3.7.2023", "20230703", "03/07/2023"},
        {"X", '.', "3.7.2023", "20230703", "03.07.2023"},
    };
    // Display follows the format's order with the separator set, except that ',' shows as '/'. An
    // unknown format falls back to day, month, year.
    for (const Case& c : cases) {
        t.setShortDateFormat(c.format);
        t.setDateSeparator(c.separator);
        t.UpdFieldDat("D", c.text);
        EXPECT_EQ(t.GetFieldStr("D"), c.stored) << c.format << " " << c.text;
        EXPECT_EQ(t.GetFieldDat("D"), c.shown) << c.format << " " << c.text;
    }
}

TEST_F(XBaseTest, PadLeftAndPadRight) {
    // PadLeft keeps the rightmost characters when cutting, PadRight the leftmost; width 0 gives an
    // empty string.
    EXPECT_EQ(TXBase::PadLeft("ab", 4), "  ab");
    EXPECT_EQ(TXBase::PadLeft("abcdef", 4), "cdef");
    EXPECT_EQ(TXBase::PadRight("ab", 4), "ab  ");
    EXPECT_EQ(TXBase::PadRight("abcdef", 4), "abcd");
    EXPECT_EQ(TXBase::PadLeft("ab", 0), "");
}

// ----- search -----------------------------------------------------------------

TEST_F(XBaseTest, SeekGoesForwardFromTheCursor) {
    createAndOpen({"KEY=C5", "N=N3"});
    for (const char* k : {"A", "B", "A", "C"}) appendValues({{"KEY", k}});
    t.Close();
    t.Open();
    ASSERT_TRUE(t.setSearchField("KEY"));
    // Seek starts comparing at the cursor's record. A hit leaves the cursor there, which is why
    // repeating the key finds the same record.
    EXPECT_EQ(t.Seek("A", false), 1);  // right after opening: record 1 is compared first
    EXPECT_EQ(t.Seek("A", false), 1);  // the same key again: the same record
    t.GotoRecord(2);
    EXPECT_EQ(t.Seek("A", false), 3);
    t.GotoRecord(4);
    // A miss leaves the cursor past the end, and later seeks from there fail too.
    EXPECT_EQ(t.Seek("B", false), -1);  // only before the cursor
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.Seek("A", false), -1);  // still past the end
    EXPECT_EQ(t.Seek("B", true), 2);
    // An exact match compares the stored text without its padding, with case: "B" matches, while
    // "a" and "A " do not.
    EXPECT_EQ(t.Seek("a", true), -1);  // exact, with case
    EXPECT_EQ(t.Seek("A ", true), -1);
    EXPECT_FALSE(t.setSearchField("NOPE"));
}

// ----- memo -------------------------------------------------------------------

TEST_F(XBaseTest, MemoBlocksFollowTheTextLength) {
    createAndOpen({"ID=N3", "TXT=M"});
    struct Case {
        std::size_t length;
        int block;  // where it starts; the memos follow one another
    } cases[] = {{510, 1}, {0, 2}, {511, 3}, {1, 5}, {1022, 6}, {1023, 8}};
    for (const Case& c : cases) {
        appendValues({});
        std::string text(c.length, 'x');
        if (!text.empty()) text[text.size() - 1] = 'y';
        t.UpdateMemoData(2, text);
        t.Post();
        // The field holds the starting block, right-aligned in 10 characters.
        EXPECT_EQ(t.GetFieldInt("TXT"), c.block) << c.length;
        EXPECT_EQ(t.GetFieldStr("TXT"), TXBase::PadLeft(std::to_string(c.block), 10)) << c.length;
    }
    // The last memo, 1023 bytes from block 8, ends in block 10, so the next free block is 11.
    EXPECT_EQ(fs.contents("T.DBT").substr(0, 4), le32(11));
    t.Close();
    t.Open();
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        if (!text.empty()) text[text.size() - 1] = 'y';
        // After reopening, each memo reads back exactly, including the empty one.
        EXPECT_EQ(t.GetMemoData(t.GetFieldInt("TXT")), text) << c.length;
        t.GotoNext();
    }
}

TEST_F(XBaseTest, MemoTextKeepsLettersAndReadsSoftBreaksAsCarriageReturns) {
    createAndOpen({"TXT=M"});
    appendValues({});
    // The byte 0x8D before a line feed must come back as a carriage return, while the converted
    // letters come back unchanged.
    std::string text = zep::utf8ToCp1250("Čaša\r\nžličk") + "\x8D\n" + zep::utf8ToCp1250("ŠŽ");
    t.UpdateMemoData(1, text);
    t.Post();
    std::string expected = zep::utf8ToCp1250("Čaša\r\nžličk") + "\r\n" + zep::utf8ToCp1250("ŠŽ");
    EXPECT_EQ(t.GetMemoData(t.GetFieldInt("TXT")), expected);
    // Block 0 and a block beyond the file both read as empty text.
    EXPECT_EQ(t.GetMemoData(0), "");
    EXPECT_EQ(t.GetMemoData(99), "");  // past the end of the memo file
}

TEST_F(XBaseTest, MemoNeverOverwritesTextThatAStaleHeaderForgot) {
    createAndOpen({"TXT=M"});
    appendValues({});
    t.UpdateMemoData(1, "first");
    t.Post();
    t.Close();
    std::string memo = fs.contents("T.DBT");
    // Setting next-free back to 1 points at the block holding "first". The new memo must still
    // land after the existing text.
    memo.replace(0, 4, le32(1));  // another writer left NextBlock behind
    fs.setContents("T.DBT", memo);
    t.Open();
    t.AppendBlank();
    t.UpdateMemoData(1, "second");
    t.Post();
    t.GotoRecord(1);
    EXPECT_EQ(t.GetMemoData(t.GetFieldInt("TXT")), "first");
    t.GotoRecord(2);
    EXPECT_EQ(t.GetMemoData(t.GetFieldInt("TXT")), "second");
}

TEST_F(XBaseTest, MemoHeaderPointingFarPastTheEndIsNotFollowed) {
    createAndOpen({"TXT=M"});
    appendValues({});
    t.Close();
    std::string memo = fs.contents("T.DBT");
    memo.replace(0, 4, le32(0xFFFFFFF0LL));  // damaged: about two terabytes on
    fs.setContents("T.DBT", memo);
    t.Open();
    t.UpdateMemoData(1, "text");
    t.Post();
    // The far value is not followed: the memo takes block 1, the file grows by only 4+2 bytes, and
    // next-free becomes 2.
    EXPECT_EQ(t.GetFieldInt("TXT"), 1);
    EXPECT_EQ(t.GetMemoData(1), "text");
    EXPECT_EQ(fs.contents("T.DBT").size(), 512u + 6u);
    EXPECT_EQ(fs.contents("T.DBT").substr(0, 4), le32(2));
}

// ----- header date --------------------------------------------------------------

TEST_F(XBaseTest, LastUpdatedIsStampedOnlyAfterAWrite) {
    createAndOpen({"A=C3"});
    appendValues({{"A", "a"}});
    t.Close();
    // Header bytes 1 to 3 hold the last-update year, month and day.
    auto date = [&] { return fs.contents("T.DBF").substr(1, 3); };
    EXPECT_EQ(date(), bytes({23, 7, 3}));

    clock.set(2124, 12, 31);
    t.Open();
    t.GotoNext();
    // Moving and reading alone leave the old date.
    t.GetFieldStr("A");
    t.Close();
    EXPECT_EQ(date(), bytes({23, 7, 3}));  // only read

    t.Open();
    // The unposted put is written on Close, and that write stamps the new date.
    t.PutFieldByName("A", "b");
    t.Close();
    EXPECT_EQ(date(), bytes({24, 12, 31}));  // two-digit year of 2124
}

// ----- maintenance ------------------------------------------------------------

class MaintenanceTest : public XBaseTest {
  protected:
    // Five records "r1".."r5" with memos "memo 1".."memo 5"; records 2 and 4 deleted.
    void SetUp() override {
        XBaseTest::SetUp();
        createAndOpen({"A=C3", "TXT=M"});
        for (int i = 1; i <= 5; ++i) {
            appendValues({{"A", "r" + std::to_string(i)}});
            t.UpdateMemoData(2, "memo " + std::to_string(i));
            // The flag is set before Post, so it is written with the record.
            if (i % 2 == 0) t.setDeleted(true);
            t.Post();
        }
    }

    // Each record is rendered as an optional "*" for deleted, its text, "/", and its memo.
    std::vector<std::string> walk(TXBase& x) {
        std::vector<std::string> out;
        for (x.GotoBOF(); !x.Eof(); x.GotoNext()) {
            out.push_back((x.Deleted() ? "*" : "") + x.GetFieldStr("A") + "/" +
                          x.GetMemoData(x.GetFieldInt("TXT")));
        }
        return out;
    }
};

TEST_F(MaintenanceTest, CopyFileLeavesOutDeletedRecordsAndTakesTheMemosAlong) {
    // A count of 0 copies every live record, and false leaves deleted records out.
    ASSERT_TRUE(t.DBFCopyFile("C", 0, false));
    std::string src = fs.contents("T.DBF");
    std::string copy = fs.contents("C.DBF");
    int h = t.HeaderLength(), r = t.RecordLength();
    ASSERT_EQ(copy.size(), static_cast<std::size_t>(h + 3 * r));
    // Bytes 4 to 7 hold the record count: 3 live records.
    EXPECT_EQ(copy.substr(4, 4), le32(3));
    // From offset 8 onward, the header, descriptors included, equals the source's.
    EXPECT_EQ(copy.substr(8, h - 8), src.substr(8, h - 8));
    for (int k : {0, 1, 2}) {
        int from = (k * 2);  // records 1, 3, 5
        EXPECT_EQ(copy.substr(h + k * r, r), src.substr(h + from * r, r));
    }
    TXBase c(fs);
    c.setFilename("C.DBF");
    c.Open();
    EXPECT_EQ(walk(c), (std::vector<std::string>{"r1/memo 1", "r3/memo 3", "r5/memo 5"}));
    c.Close();

    // A count of 2 stops after two copied records.
    ASSERT_TRUE(t.DBFCopyFile("C2", 2, false));
    c.setFilename("C2");
    c.Open();
    EXPECT_EQ(walk(c), (std::vector<std::string>{"r1/memo 1", "r3/memo 3"}));
    c.Close();

    // true copies deleted records too, keeping their flags.
    ASSERT_TRUE(t.DBFCopyFile("C3", 0, true));
    c.setFilename("C3");
    c.Open();
    EXPECT_EQ(c.RecordCount(), 5);
    EXPECT_EQ(walk(c)[1], "*r2/memo 2");
    c.Close();

    // The name is compared without case, and the source stays byte-identical.
    EXPECT_FALSE(t.DBFCopyFile("t.dbf", 0, true));  // never over itself
    EXPECT_EQ(fs.contents("T.DBF"), src);
}

TEST_F(MaintenanceTest, PackMovesLiveRecordsDownAndKeepsTheirMemos) {
    std::size_t size = fs.contents("T.DBF").size();
    clock.set(2024, 2, 29);
    // The result is the number of records examined (5), and 3 remain. The cursor is left at 0.
    EXPECT_EQ(t.DBFPack(0), 5);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.Recno(), 0);
    EXPECT_EQ(fs.contents("T.DBF").size(), size);  // not shortened
    // The header takes the pack date and the new count of 3.
    EXPECT_EQ(fs.contents("T.DBF").substr(1, 7), bytes({24, 2, 29}) + le32(3));
    EXPECT_EQ(walk(t), (std::vector<std::string>{"r1/memo 1", "r3/memo 3", "r5/memo 5"}));
}

TEST_F(MaintenanceTest, ZapLeavesOnlyTheHeaderAndAnEmptyMemoFile) {
    int h = t.HeaderLength();
    // Zap with 0 cuts the file back to its header and resets the memo file to one empty header
    // block.
    ASSERT_TRUE(t.DBFZap(0));
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof());
    t.Close();
    std::string file = fs.contents("T.DBF");
    EXPECT_EQ(file.size(), static_cast<std::size_t>(h));
    EXPECT_EQ(file.substr(4, 4), le32(0));
    EXPECT_EQ(fs.contents("T.DBT"), le32(1) + std::string(508, '\0'));

    t.Open();
    appendValues({{"A", "new"}});
    t.UpdateMemoData(2, "fresh");
    t.Post();
    // After a zap, memos start again at block 1.
    EXPECT_EQ(t.GetFieldInt("TXT"), 1);
    EXPECT_EQ(walk(t), (std::vector<std::string>{"new/fresh"}));
}

TEST_F(MaintenanceTest, ZapKeepsRoomForRecordsWhenAsked) {
    int h = t.HeaderLength(), r = t.RecordLength();
    ASSERT_TRUE(t.DBFZap(2));
    t.Close();
    // Zap with 2 leaves room for two records after the header.
    EXPECT_EQ(fs.contents("T.DBF").size(), static_cast<std::size_t>(h + 2 * r));
}

TEST_F(MaintenanceTest, ReadRecordToBufferCopiesAtMostTheRecord) {
    t.GotoRecord(2);
    char buf[64] = {};
    // At most the given size is copied: 3 bytes give the flag '*' and "r2". A negative size copies
    // nothing.
    EXPECT_EQ(t.DBFReadRecordToBuffer(buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "*r2");
    EXPECT_EQ(t.DBFReadRecordToBuffer(buf, 64), t.RecordLength());
    EXPECT_EQ(t.DBFReadRecordToBuffer(buf, -1), 0);
}

// ----- errors -----------------------------------------------------------------

TEST_F(XBaseTest, ErrorsFromFiftyUpThrowWithTheirTextAndFile) {
    // The doubled backslash is kept in the error's file name.
    t.setFilename("C:\\save\\\\MISSING");
    try {
        t.Open();
        FAIL() << "no exception";
    } catch (const EXBaseException& e) {
        // Codes from 50 up throw, and the text has the form "ERROR:<code> *\r<text>\r on File
        // <name>".
        EXPECT_EQ(e.code(), 60);
        EXPECT_EQ(e.fileName(), "C:\\save\\\\MISSING.DBF");
        EXPECT_STREQ(e.what(),
                     "ERROR:60 *\rDBF FILE NOT EXISTING ; OPEN impossible \r on File "
                     "C:\\save\\\\MISSING.DBF");
    }
    // Each operation here needs an open file, so each must throw 50 while the table is closed.
    struct Op {
        const char* name;
        std::function<void()> run;
    } ops[] = {
        {"GotoRecord", [&] { t.GotoRecord(1); }},
        {"RefreshRecord", [&] { t.RefreshRecord(); }},
        {"AppendBlank", [&] { t.AppendBlank(); }},
        {"Seek", [&] { t.Seek("x", true); }},
        {"DBFPack", [&] { t.DBFPack(0); }},
        {"DBFZap", [&] { t.DBFZap(0); }},
        {"DBFCopyFile", [&] { t.DBFCopyFile("X", 0, false); }},
        {"DBFCopyStruct", [&] { t.DBFCopyStruct("X"); }},
    };
    for (const Op& op : ops) {
        try {
            op.run();
            ADD_FAILURE() << op.name << " did not throw";
        } catch (const EXBaseException& e) {
            EXPECT_EQ(e.code(), 50) << op.name;
            EXPECT_STREQ(e.what(),
                         "ERROR:50 *\rDBase3 FILE NOT OPEN \r on File C:\\save\\\\MISSING.DBF")
                << op.name;
        }
    }
    // A second Close is error 20, below 50, so it does not throw.
    EXPECT_NO_THROW(t.Close());  // 20: silent
}

TEST_F(XBaseTest, DebugErrShowsEveryMessageAndGoesOn) {
    createAndOpen({"A=C3"});
    // With DebugErr each error goes to the handler in order and the call returns. An unknown name
    // gives two messages, 10 and 13. Even code 50 is reported rather than thrown.
    t.setDebugErr(true);
    t.GetFieldName(99);
    t.GetFieldStr("NOPE");
    t.Open();
    t.Close();
    t.Close();
    EXPECT_NO_THROW(t.GotoRecord(1));
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "ERROR:6 *\rGetFieldName    : Bad FIELD number   # 99\r on File T.DBF",
                  "ERROR:10 *\rInformation for Debugging ! Field not found \r on File T.DBF",
                  "ERROR:13 *\rGetFieldByName  : FIELD NOT Found \r on File T.DBF",
                  "ERROR:0 *\rDBF FILE ALREADY OPEN ! \r on File T.DBF",
                  "ERROR:20 *\rDBF FILE CLOSED : New Close Impossible ! \r on File T.DBF",
                  "ERROR:50 *\rDBase3 FILE NOT OPEN \r on File T.DBF",
              }));
}

// ----- damaged files -----------------------------------------------------------

TEST_F(XBaseTest, DamagedFilesAreRefusedOnOpen) {
    // Builds a 32-byte header from version, record count, header length and record length.
    auto header = [](int version, long long records, int headerLen, int recordLen) {
        return bytes({version, 23, 7, 3}) + le32(records) + le16(headerLen) + le16(recordLen) +
               std::string(20, '\0');
    };
    // A header of 65 is 32 + one 32-byte descriptor + the terminator; a record of 4 is the flag +
    // 3.
    std::string good = header(3, 1, 65, 4) + descriptor("A", 'C', 0, 3, 0) + "\x0D" + " abc";
    std::string many;
    for (int i = 0; i < 129; ++i) many += descriptor("F" + std::to_string(i), 'C', i, 1, 0);
    // Header and length faults give 51. Descriptor faults give 52 with the field number: 2 for the
    // cut-off B and for B at 1+2+2 = 5 > 4. Short data gives 53 with the first record the file
    // cannot hold: 3 whole records then a partial fourth gives 4.
    struct Case {
        const char* what;
        std::string file;
        int code;
        long long number;
    } cases[] = {
        {"empty file", "", 51, 32},
        {"short header", good.substr(0, 20), 51, 32},
        {"header length below 32", header(3, 0, 20, 4), 51, 32},
        {"record length 0", header(3, 0, 65, 0), 51, 32},
        {"record longer than 4800",
         header(3, 0, 65, 4801) + descriptor("A", 'C', 0, 255, 0) + "\x0D", 51, 32},
        {"129 fields", header(3, 0, 32 * 129 + 33, 130) + many + "\x0D", 51, 32},
        {"descriptor cut off", header(3, 0, 32 * 3 + 33, 4) + descriptor("A", 'C', 0, 3, 0) + "B",
         52, 2},
        {"field past the record",
         header(3, 0, 97, 4) + descriptor("A", 'C', 0, 2, 0) + descriptor("B", 'C', 2, 2, 0) +
             "\x0D",
         52, 2},
        {"records past the end",
         header(3, 5, 65, 4) + descriptor("A", 'C', 0, 3, 0) + "\x0D" + " abc abc abc a", 53, 4},
        {"header past the end", header(3, 1, 65, 4) + descriptor("A", 'C', 0, 3, 0), 53, 1},
    };
    for (const Case& c : cases) {
        fs.setContents("BAD.DBF", c.file);
        TXBase x(fs);
        x.setFilename("bad");
        try {
            x.Open();
            ADD_FAILURE() << c.what << ": opened";
        } catch (const EXBaseException& e) {
            EXPECT_EQ(e.code(), c.code) << c.what;
            EXPECT_EQ(e.number(), c.number) << c.what;
            EXPECT_EQ(e.fileName(), "bad.DBF") << c.what;
            EXPECT_NE(std::string(e.what()).find(" on File bad.DBF"), std::string::npos) << c.what;
        }
        // A refused file leaves the object closed.
        EXPECT_FALSE(x.Active()) << c.what;
    }
    // The same file, whole, opens.
    fs.setContents("BAD.DBF", good);
    TXBase x(fs);
    x.setFilename("bad");
    x.Open();
    EXPECT_EQ(x.GetFieldStr("A"), "abc");
}

TEST_F(XBaseTest, MissingMemoFileIsNamedWhenOpening) {
    ASSERT_TRUE(t.DBFCreate("M.DBF", {"TXT=M"}));
    // Without its memo file the table fails with 60, naming the .DBT, and stays closed.
    fs.remove("M.DBT");
    t.setFilename("M.DBF");
    try {
        t.Open();
        FAIL() << "opened";
    } catch (const EXBaseException& e) {
        EXPECT_EQ(e.code(), 60);
        EXPECT_EQ(e.fileName(), "M.DBT");
    }
    EXPECT_FALSE(t.Active());
}

TEST_F(XBaseTest, ReadsFilesOfOtherWriters) {
    // Lower-case names, a padded header (terminator before HeaderLen), an end-of-file
    // byte and a record longer than its fields: all accepted.
    std::string file = bytes({3, 99, 1, 1}) + le32(2) + le16(32 + 64 + 1 + 31) + le16(10) +
                       std::string(20, '\0') + descriptor("name", 'C', 0, 5, 0) +
                       descriptor("qty", 'N', 5, 3, 0) + "\x0D" + std::string(31, '\0') +
                       " Ana    7 " + "*Bor   12 " + "\x1A";
    // A header length of 128 leaves 31 padding bytes after the terminator. A record length of 10
    // is one more than 1+5+3.
    fs.setContents("OTHER.DBF", file);
    t.setFilename("other.dbf");
    t.Open();
    EXPECT_EQ(t.FieldCount(), 2);
    // Lower-case names are reported in upper case and found in either case.
    EXPECT_EQ(t.GetFieldName(1), "NAME");
    EXPECT_EQ(t.GetFieldStr("name"), "Ana");
    EXPECT_EQ(t.GetFieldInt("QTY"), 7);
    t.GotoNext();
    // Record 2's '*' flag reads as deleted.
    EXPECT_TRUE(t.Deleted());
    EXPECT_EQ(t.GetFieldInt("qty"), 12);
}

TEST_F(XBaseTest, ReadOnlyFilesAreReadAndRefuseWrites) {
    zep::test::FailingFileSystem ro;
    TXBase w(ro);
    ASSERT_TRUE(w.DBFCreate("R.DBF", {"A=C3"}));
    w.setFilename("R.DBF");
    w.Open();
    w.AppendBlank();
    w.PutFieldByName("A", "abc");
    // Close writes the unposted put before readOnly is turned on.
    w.Close();
    ro.readOnly = true;
    TXBase r(ro);
    r.setFilename("R.DBF");
    r.Open();
    EXPECT_TRUE(r.ReadOnly());
    EXPECT_EQ(r.GetFieldStr("A"), "abc");
    r.PutFieldByName("A", "xyz");
    // The refused Post leaves the record modified.
    EXPECT_THROW(r.Post(), EXBaseException);
    EXPECT_TRUE(r.Modified());  // not written, so still modified
    // Rereading first means the append's error comes from the append itself, not from posting a
    // pending change.
    r.RefreshRecord();
    try {
        r.AppendBlank();
        FAIL() << "appended";
    } catch (const EXBaseException& e) {
        EXPECT_EQ(e.code(), 55);
        // Number 2 is the record the append would have created.
        EXPECT_EQ(e.number(), 2);
    }
    EXPECT_EQ(r.RecordCount(), 1);
    EXPECT_NO_THROW(r.Close());
}

}  // namespace
