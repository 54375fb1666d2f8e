// The checks and comparisons the refresh applies to every field of a table file.
#include "general/transfer_support.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

TEST(FieldChecks, WholeAndFractionalNumbersAreReadAsTheRefreshExpects) {
    const struct {
        const char* text;
        bool whole;    // wholeNumber accepts it
        bool number;   // floatNumber accepts it
        double value;  // what floatNumber reads
    } cases[] = {
        {"42", true, true, 42},
        {"  -17 ", true, true, -17},
        {"+8", true, true, 8},
        {"1000.50", false, true, 1000.5},
        {"1000,50", false, true, 1000.5},
        {"-.5", false, true, -0.5},
        {"7.", false, true, 7},
        {"1.5e3", false, true, 1500},
        {"2E-2", false, true, 0.02},
        {"1e999", false, false, 0},
        {"1.2.3", false, false, 0},
        {"1,2.3", false, false, 0},
        {"1.5,", false, false, 0},
        {"+-5", false, false, 0},
        {"5-", false, false, 0},
        {"-", false, false, 0},
        {".", false, false, 0},
        {"", false, false, 0},
        {"12a", false, false, 0},
        {"inf", false, false, 0},
        {"0x1A", false, false, 0},
        {"9223372036854775807", true, true, 9223372036854775807.0},
        {"9223372036854775808", false, true, 9223372036854775808.0},
    };
    for (const auto& c : cases) {
        long long whole = 0;
        double value = 0;
        EXPECT_EQ(zep::wholeNumber(std::string_view(c.text), whole), c.whole) << c.text;
        EXPECT_EQ(zep::floatNumber(std::string_view(c.text), value), c.number) << c.text;
        EXPECT_EQ(zep::isFloatNumber(c.text), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    // 64 characters and more are never a number, however plain.
    EXPECT_TRUE(zep::isFloatNumber(std::string(63, '1')));
    EXPECT_FALSE(zep::isFloatNumber(std::string(64, '1')));
    double v = 0;
    EXPECT_FALSE(zep::floatNumber(std::string_view(std::string(64, '1')), v));
}

// The refresh compares the database's text (UTF-8) with a table file's bytes
// (Windows-1250) without converting either; it must agree with the comparison of the
// decoded text.
TEST(FieldChecks, DatabaseTextIsComparedWithFileBytesCharacterForCharacter) {
    const struct {
        const char* utf8;
        std::string cp1250;
        bool same;
    } cases[] = {
        {"Čebela žaba",
         "\xC8"
         "ebela \x9E"
         "aba",
         true},
        {"Čebela",
         "\xC8"
         "ebelo",
         false},
        {"ČŠŽ čšž Ćć Đđ", "\xC8\x8A\x8E \xE8\x9A\x9E \xC6\xE6 \xD0\xF0", true},
        {"€ – „x“", "\x80 \x96 \x84x\x93", true},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"abcd", "abc", false},
        {"", "", true},
        {"a", "", false},
        {"Ž", "Z", false},
        {"\xC1\x81", "A", false},      // an overlong A is not an A
        {"\xE2\x82", "\x80", false},   // cut short
        {"\xED\xA0\x80", "?", false},  // a surrogate is no character
        {"日本", "??", false},
    };
    for (const auto& c : cases) {
        const std::string_view utf8(c.utf8);
        EXPECT_EQ(zep::sameText(utf8, c.cp1250), c.same) << c.utf8;
        if (QString::fromUtf8(c.utf8).toUtf8() == QByteArray(c.utf8)) {  // valid UTF-8 only
            EXPECT_EQ(zep::sameText(QString::fromUtf8(c.utf8), c.cp1250), c.same) << c.utf8;
        }
    }
}

}  // namespace
