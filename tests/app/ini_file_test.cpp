// MONITOR.INI as a Windows-style file: case-insensitive sections and keys, values with
// backslashes, broken lines, keys written in order and in place, atomic rewriting.
#include "app/ini_file.h"

#include <gtest/gtest.h>

#include <random>

#include "memory_file_system.h"

namespace {

using zep::IniFile;

TEST(IniFile, ReadsWindowsStyleFile) {
    IniFile ini;
    ini.parse(
        "; comment\r\n"
        "[zep]\r\n"
        "curr_save_dir = d:\\tavorka\\zep\\ \r\n"
        "CURR_USER=zamo\r\n"
        "EMPTY=\r\n"
        "broken line without equals\r\n"
        "=no key\r\n"
        "[PL/SQL]\n"
        "CURR_LARGERB=bigrb\n"
        "[Monitor\r\n"
        "[MONITOR]\r\n"
        "CURR_SHRANI=\"URJ0\"\r\n"
        "  [ BAZA_X ]  \r\n"
        "ZAMO=a=b\r\n");
    // The trailing blank is trimmed from the value, while its backslashes stay; section and key
    // names match regardless of case.
    EXPECT_EQ(ini.value("ZEP", "CURR_SAVE_DIR"), QStringLiteral("d:\\tavorka\\zep\\"));
    EXPECT_EQ(ini.value("Zep", "curr_user"), QStringLiteral("zamo"));
    // A key present with an empty value is empty, not the default.
    EXPECT_EQ(ini.value("ZEP", "EMPTY", "def"), QString());
    EXPECT_EQ(ini.value("ZEP", "MISSING", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.value("NOSECTION", "X", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.value("pl/sql", "CURR_LARGERB"), QStringLiteral("bigrb"));
    // Surrounding double quotes are removed from a value.
    EXPECT_EQ(ini.value("MONITOR", "CURR_SHRANI"), QStringLiteral("URJ0"));
    // Only the first '=' splits a line, and the blanks and brackets around a section name are
    // ignored.
    EXPECT_EQ(ini.value("BAZA_X", "ZAMO"), QStringLiteral("a=b"));
    // The line without '=', the line with an empty key and the unclosed "[Monitor" make the three
    // broken lines.
    EXPECT_EQ(ini.brokenLines(), 3);
}

TEST(IniFile, WritesKeysInOrderAndKeepsTheRest) {
    zep::test::MemoryFileSystem fs;
    fs.setContents(
        "m.ini", "; mine\r\n[ZEP]\r\ncurr_user=old\r\nOTHER=1\r\n\r\n[BAZA_IZVOR]\r\nZAMO=xyz\r\n");
    IniFile ini(fs, "m.ini");
    ASSERT_TRUE(ini.setValue("ZEP", "CURR_USER", "ZAMO"));
    ASSERT_TRUE(ini.setValue("ZEP", "CURR_SERVER", "IZVOR"));
    ASSERT_TRUE(ini.setValue("ZEP", "CURR_SAVE_DIR", "c:\\a b\\"));
    ASSERT_TRUE(ini.setValue("NEW", "K", " blanks at ends "));
    ASSERT_TRUE(ini.save());
    // An existing key keeps its place and its spelling, and only its value changes. New keys
    // follow the section's last key, before its blank line, and a new section goes at the end. A
    // value with blanks at its ends is quoted.
    EXPECT_EQ(fs.contents("m.ini"),
              "; mine\r\n[ZEP]\r\ncurr_user=ZAMO\r\nOTHER=1\r\nCURR_SERVER=IZVOR\r\n"
              "CURR_SAVE_DIR=c:\\a b\\\r\n\r\n[BAZA_IZVOR]\r\nZAMO=xyz\r\n[NEW]\r\n"
              "K=\" blanks at ends \"\r\n");
    IniFile back(fs, "m.ini");
    EXPECT_EQ(back.value("NEW", "K"), QStringLiteral(" blanks at ends "));
    // A value containing a line break is refused, since it would break the file's line structure.
    EXPECT_FALSE(ini.setValue("ZEP", "X", "line\r\nbreak"));
}

TEST(IniFile, TextIsWindows1250) {
    zep::test::MemoryFileSystem fs;
    IniFile ini(fs, "w.ini");
    ASSERT_TRUE(ini.setValue("ZEP", "CURR_OWNER", QStringLiteral("ŠČŽ")));
    ASSERT_TRUE(ini.save());
    // Each letter is stored as one Windows-1250 byte, and the file reads back to the same letters.
    EXPECT_EQ(fs.contents("w.ini"), "[ZEP]\r\nCURR_OWNER=\x8A\xC8\x8E\r\n");
    EXPECT_EQ(IniFile(fs, "w.ini").value("ZEP", "CURR_OWNER"), QStringLiteral("ŠČŽ"));
}

TEST(IniFile, FailedSaveLeavesTheOldFile) {
    zep::test::FailingFileSystem fs;
    const std::string old = "[ZEP]\r\nCURR_USER=OLD\r\n";
    fs.setContents("m.ini", old);
    {
        IniFile ini(fs, "m.ini");
        ini.setValue("ZEP", "CURR_USER", "NEW");
        fs.writes = 0;
        // Resetting the counter and failing the first write makes the save fail before anything
        // replaces m.ini.
        fs.failWriteAt = 1;
        EXPECT_FALSE(ini.save());
        fs.failWriteAt = 0;
        EXPECT_EQ(fs.contents("m.ini"), old);
    }
    {
        // A full disk: only part of the new file fits.
        IniFile ini(fs, "m.ini");
        ini.setValue("ZEP", "CURR_SAVE_DIR", QString(200, u'x'));
        // Room for only 50 bytes more than the old file cannot hold the 200-character value, so
        // the write runs out of space.
        fs.capacity = static_cast<long long>(old.size()) + 50;
        EXPECT_FALSE(ini.save());
        fs.capacity = -1;
        EXPECT_EQ(fs.contents("m.ini"), old);
    }
    {
        // A crash after the save keeps the new file whole.
        IniFile ini(fs, "m.ini");
        ini.setValue("ZEP", "CURR_USER", "NEW");
        ASSERT_TRUE(ini.save());
        // After a successful save, a simulated crash still shows the new content, so the save was
        // complete before it returned.
        fs.crash();
        EXPECT_EQ(fs.contents("m.ini"), "[ZEP]\r\nCURR_USER=NEW\r\n");
        // The old content is restored for the read-only case that follows.
        fs.setContents("m.ini", old);
    }
    fs.readOnly = true;
    IniFile ini(fs, "m.ini");
    ini.setValue("ZEP", "CURR_USER", "NEW");
    EXPECT_FALSE(ini.save());
    EXPECT_EQ(fs.contents("m.ini"), old);
}

TEST(IniFile, MissingFileGivesDefaults) {
    zep::test::MemoryFileSystem fs;
    IniFile ini(fs, "none.ini");
    EXPECT_EQ(ini.value("ZEP", "CURR_SAVE_DIR", "d:\\tavorka\\zep\\"),
              QStringLiteral("d:\\tavorka\\zep\\"));
    EXPECT_EQ(ini.brokenLines(), 0);
}

}  // namespace

namespace {

// Whatever bytes a settings file holds, reading never fails and a key written
// afterwards reads back.
TEST(IniFile, RandomBytesThenWrite) {
    // A fixed seed makes every run of the 2000 cases the same, and a failing case prints its
    // bytes.
    std::mt19937 rng(5);
    const std::string alphabet = "[]=;# \r\n\t\"\\abcZEP/\x8A\xE8\x01";
    for (int i = 0; i < 2000; ++i) {
        std::string bytes;
        const int n = static_cast<int>(rng() % 400);
        for (int k = 0; k < n; ++k) bytes += alphabet[rng() % alphabet.size()];
        zep::IniFile ini;
        ini.parse(bytes);
        ASSERT_TRUE(ini.setValue("ZEP", "CURR_USER", " v\\al=ue "));
        zep::IniFile back;
        back.parse(ini.serialize());
        ASSERT_EQ(back.value("zep", "curr_user"), QStringLiteral(" v\\al=ue ")) << bytes;
    }
}

}  // namespace
