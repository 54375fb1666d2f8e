// odpriDBF and kreirajTabelo: what the person is shown, and the state the table
// object is left in.
#include "app/dbf_open.h"

#include <gtest/gtest.h>

#include "app/text.h"
#include "memory_file_system.h"

namespace {

// Each test gets a fresh failing file system, a person whose shown list collects every message,
// and a table bound to that file system. SetUp creates the two-field table KA007PAR in the save
// directory, so every test starts with that file on disk.
class DbfOpenTest : public ::testing::Test {
  protected:
    zep::test::FailingFileSystem fs;
    zep::ScriptedPerson person;
    // The table is built from fs, so fs must be declared above it: members are constructed in
    // declaration order.
    TXBase taDBF{fs};

    void SetUp() override {
        // kreirajTabelo does not make the directory, so it must exist first. The letter š in the
        // path makes every test handle a name outside plain ASCII.
        ASSERT_TRUE(fs.makeDirectory("C:\\prenos\\šifranti"));
        std::vector<tipDBFStruktura> fields = {{"SIFRA000", "N", 10, 0}, {"OPIS", "C", 40, 0}};
        // The last argument limits how many entries of the list become fields. In the create test,
        // four entries with 3 give FieldCount 3.
        ASSERT_TRUE(kreirajTabelo(person, taDBF,
                                  QString::fromUtf8("C:\\prenos\\šifranti\\KA007PAR"), fields, 2));
        // Creation must succeed without a message; anything shown here would be counted by the
        // later checks.
        ASSERT_TRUE(person.shown.empty());
    }
};

TEST_F(DbfOpenTest, OpensFromTheSaveDirectoryAndSetsTheSearchField) {
    // The trailing backslash is kept when the name is joined on, which gives the doubled backslash
    // in Filename below.
    QString dir = QString::fromUtf8("C:\\prenos\\šifranti\\");  // ends in a backslash
    ASSERT_TRUE(odpriDBF(person, dir, taDBF, "KA007PAR", "SIFRA000"));
    EXPECT_TRUE(taDBF.Active());
    EXPECT_EQ(taDBF.Filename(), "C:\\prenos\\šifranti\\\\KA007PAR.DBF");
    EXPECT_EQ(taDBF.SearchField(), "SIFRA000");
    EXPECT_TRUE(person.shown.empty());
    // Opening again closes first.
    ASSERT_TRUE(odpriDBF(person, dir, taDBF, "ka007par.dbf", ""));
    EXPECT_TRUE(taDBF.Active());
}

TEST_F(DbfOpenTest, TellsWhichTableOrFieldFailed) {
    QString dir = QString::fromUtf8("C:\\prenos\\šifranti");
    struct Case {
        const char* table;
        const char* field;
        const char* message;
    } cases[] = {
        {"KA999XYZ", "", "NE MOREM ODPRETI tabele: KA999XYZ"},
        {"KA007PAR", "NI_POLJA", "NE MOREM KREIRATI indeksa: KA007PAR (NI_POLJA)"},
    };
    // shown is cleared for each case, so each failure must show exactly one message. A missing
    // table is named alone; a missing search field is named in parentheses after its table.
    for (const Case& c : cases) {
        person.shown.clear();
        EXPECT_FALSE(odpriDBF(person, dir, taDBF, c.table, c.field)) << c.table;
        ASSERT_EQ(person.shown.size(), 1u) << c.table;
        EXPECT_EQ(person.shown[0].kind, "message");
        EXPECT_EQ(person.shown[0].text, c.message);
    }
    // A damaged file is refused the same way.
    fs.setContents("C:\\prenos\\šifranti\\KA001BAD.DBF", std::string(10, 'x'));
    person.shown.clear();
    EXPECT_FALSE(odpriDBF(person, dir, taDBF, "KA001BAD", ""));
    EXPECT_EQ(person.texts(), QStringList{"NE MOREM ODPRETI tabele: KA001BAD"});
    // With DebugErr on nothing is thrown, and the result still tells.
    taDBF.setDebugErr(true);
    person.shown.clear();
    EXPECT_FALSE(odpriDBF(person, dir, taDBF, "KA999XYZ", ""));
    EXPECT_EQ(person.texts(), QStringList{"NE MOREM ODPRETI tabele: KA999XYZ"});
}

TEST_F(DbfOpenTest, CreatesWithDefaultDecimalsAndLeavesTheObjectOnTheNewClosedFile) {
    // Both flags are set against their defaults, so the checks below show that kreirajTabelo
    // restores AutoUpDate on and DebugErr off.
    taDBF.setAutoUpDate(false);
    taDBF.setDebugErr(true);
    std::vector<tipDBFStruktura> fields = {
        {"CENA", "N", 12, 2}, {"POPRAVI", "C", 1, 0}, {"BESEDILO", "M", 10, 0}, {"NE", "C", 5, 0}};
    // Only three of the four entries are used, so NE is not created. CENA's two decimals are not
    // kept: it reads back with 0.
    ASSERT_TRUE(kreirajTabelo(person, taDBF, "C:\\prenos\\šifranti\\KA008NEW", fields, 3));
    EXPECT_FALSE(taDBF.Active());
    EXPECT_EQ(taDBF.Filename(), "C:\\prenos\\šifranti\\KA008NEW.DBF");
    EXPECT_TRUE(taDBF.AutoUpDate());
    EXPECT_FALSE(taDBF.DebugErr());
    // BESEDILO is a memo field, so a .DBT file is made beside the table.
    EXPECT_TRUE(fs.hasFile("C:\\prenos\\šifranti\\KA008NEW.DBT"));
    // The object is left closed but already pointing at the new file, so Open needs no
    // setFilename.
    taDBF.Open();
    ASSERT_EQ(taDBF.FieldCount(), 3);
    EXPECT_EQ(taDBF.GetFieldName(1), "CENA");
    EXPECT_EQ(taDBF.GetFieldDecimals(1), 0);
    EXPECT_EQ(taDBF.GetFieldSize(2), 1);
    EXPECT_EQ(taDBF.GetFieldType(3), xbfMemo);
}

TEST_F(DbfOpenTest, AFailedCreateIsShown) {
    std::vector<tipDBFStruktura> fields = {{"A", "C", 5, 0}};
    QString path = QString::fromUtf8("C:\\prenos\\šifranti\\KA009RO");
    struct Case {
        const char* what;
        bool readOnly;
        long long capacity;
        const char* directory;
    } cases[] = {
        {"read-only disk", true, -1, "C:\\prenos\\šifranti\\"},
        {"full disk", false, 0, "C:\\prenos\\šifranti\\"},
    };
    for (const Case& c : cases) {
        // The read-only case keeps capacity at -1, the value restored after the loop for a healthy
        // disk. The full-disk case sets it to 0.
        fs.readOnly = c.readOnly;
        fs.capacity = c.capacity;
        person.shown.clear();
        EXPECT_FALSE(kreirajTabelo(person, taDBF, path, fields, 1)) << c.what;
        // The text and the path are joined with no space between them.
        EXPECT_EQ(person.texts(),
                  QStringList{QString::fromUtf8("Neuspešno kreiranje tabele:") + path})
            << c.what;
    }
    fs.readOnly = false;
    fs.capacity = -1;
    person.shown.clear();
    // A directory that does not exist also fails, and exactly one message is shown.
    EXPECT_FALSE(kreirajTabelo(person, taDBF, "C:\\ni_mape\\KA009RO", fields, 1));
    EXPECT_EQ(person.shown.size(), 1u);
}

}  // namespace
