// The password store: scrambling round trips and lengths, the store in MONITOR.INI and
// the built-in passwords.
#include "app/kript.h"

#include <gtest/gtest.h>

#include <random>

#include "app/ini_file.h"
#include "memory_file_system.h"

namespace {

TEST(TKript, ScrambleRoundTripsAndLengths) {
    struct Case {
        const char* alias;
        const char* user;
        const char* password;
        const char* back;
    };
    const Case cases[] = {
        {"IZVOR", "ZAMO", "geslo", "GESLO"},
        {"CILJ", "OLVA_UTIL", "Tajno123", "TAJNO123"},
        // Longer than 15 characters: cut to 15 and upper-cased.
        {"IZVOR", "ZAMO", "abcdefghijklmnopqrst", "ABCDEFGHIJKLMNO"},
        // Trailing blanks are lost.
        {"IZVOR", "ZEZEZE", "AB  ", "AB"},
        {"PROD.SITE-1", "ZAMO_B", "X", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        const QString alias = QString::fromUtf8(c.alias), user = QString::fromUtf8(c.user);
        const QString s = TKript::kriptiraj(alias, user, QString::fromUtf8(c.password));
        EXPECT_EQ(s.size(), 15);
        EXPECT_NE(s.left(5), QString::fromUtf8(c.back).left(5));
        EXPECT_EQ(TKript::deKriptiraj(alias, user, s), QString::fromUtf8(c.back));
        // The working key is upper-cased: the case of alias and user does not matter.
        EXPECT_EQ(TKript::kriptiraj(alias.toLower(), user.toLower(), QString::fromUtf8(c.password)),
                  s);
        // Another user's key does not give the password back.
        EXPECT_NE(TKript::deKriptiraj(alias, user + u'X', s), QString::fromUtf8(c.back));
    }
    EXPECT_EQ(TKript::kriptiraj(QStringLiteral("A"), QStringLiteral("ZAMO"), QString()), QString());
}

TEST(TKript, ScrambledPasswordsArePrintableAndSurviveTheStore) {
    // Passwords of letters, digits, blanks and the punctuation below "A" for users and aliases of
    // letters, digits and "_": every scrambled form is printable ASCII and comes back
    // through MONITOR.INI unchanged, blanks and quotes at its ends included.
    std::mt19937 rng(7);
    const QString pwChars = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !\"#$%&'()*+,-./:;<=>?@");
    const QString idChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    auto pick = [&](const QString& from, int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += from[static_cast<qsizetype>(rng() % from.size())];
        return s;
    };
    zep::test::MemoryFileSystem fs;
    TKript store(fs, "MONITOR.INI");
    for (int i = 0; i < 300; ++i) {
        const QString alias = pick(idChars, 1 + static_cast<int>(rng() % 12));
        const QString user = pick(idChars, 2 + static_cast<int>(rng() % 12));
        const QString pw = pick(pwChars, 1 + static_cast<int>(rng() % 15));
        const QString s = TKript::kriptiraj(alias, user, pw);
        for (QChar c : s)
            ASSERT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << pw.toStdString();
        ASSERT_TRUE(store.shraniGeslo(alias, user, QString(), pw));
        QString expected = pw.toUpper();
        while (expected.endsWith(u' ')) expected.chop(1);
        ASSERT_EQ(store.vzemiGeslo(alias, user), expected)
            << alias.toStdString() << " " << user.toStdString() << " [" << pw.toStdString() << "]";
    }
}

TEST(TKript, StoreRules) {
    zep::test::MemoryFileSystem fs;
    fs.setContents("MONITOR.INI", "[ZEP]\r\nCURR_USER=ZAMO\r\n");
    TKript store(fs, "MONITOR.INI");
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZAMO")), QString());

    ASSERT_TRUE(store.shraniGeslo(QStringLiteral("izvor"), QStringLiteral("zamo"), QString(),
                                  QStringLiteral("tajno")));
    // The section is written with the alias upper-cased and read without regard to case.
    zep::IniFile ini(fs, "MONITOR.INI");
    EXPECT_TRUE(ini.contains(QStringLiteral("BAZA_IZVOR"), QStringLiteral("zamo")));
    EXPECT_EQ(ini.value(QStringLiteral("ZEP"), QStringLiteral("CURR_USER")),
              QStringLiteral("ZAMO"));
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("izvor"), QStringLiteral("ZAMO")),
              QStringLiteral("TAJNO"));

    // "*" leaves the stored password as it is.
    ASSERT_TRUE(store.shraniGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZAMO"), QString(),
                                  QStringLiteral("*")));
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZAMO")),
              QStringLiteral("TAJNO"));

    // An empty password empties the value; an empty user falls back to uporTren, then "*****".
    ASSERT_TRUE(
        store.shraniGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZAMO"), QString(), QString()));
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZAMO")), QString());
    ASSERT_TRUE(store.shraniGeslo(QStringLiteral("IZVOR"), QString(), QStringLiteral("REZERVA"),
                                  QStringLiteral("x")));
    ASSERT_TRUE(
        store.shraniGeslo(QStringLiteral("IZVOR"), QString(), QString(), QStringLiteral("x")));
    zep::IniFile again(fs, "MONITOR.INI");
    EXPECT_TRUE(again.contains(QStringLiteral("BAZA_IZVOR"), QStringLiteral("REZERVA")));
    EXPECT_TRUE(again.contains(QStringLiteral("BAZA_IZVOR"), QStringLiteral("*****")));
}

TEST(TKript, StoredValueOfWrongLengthIsRejectedWithAReason) {
    zep::test::MemoryFileSystem fs;
    fs.setContents("MONITOR.INI",
                   "[BAZA_IZVOR]\r\nZAMO=tooshort\r\nZEZEZE=" + std::string(40, 'Q') + "\r\n");
    TKript store(fs, "MONITOR.INI");
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZAMO")), QString());
    EXPECT_TRUE(store.problem().contains(QStringLiteral("ZAMO")));
    EXPECT_TRUE(store.problem().contains(QStringLiteral("15")));
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("IZVOR"), QStringLiteral("ZEZEZE")), QString());
    EXPECT_FALSE(store.problem().isEmpty());
    EXPECT_EQ(store.vzemiGeslo(QStringLiteral("IZVOR"), QStringLiteral("NOBODY")), QString());
    EXPECT_TRUE(store.problem().isEmpty());
}

TEST(TKript, BuiltInPasswords) {
    const int lengths[] = {7, 7, 8, 8};
    for (int i = 0; i < 4; ++i) {
        const QString p = TKript::vgrajenoGeslo(QString::number(i + 1));
        ASSERT_EQ(p.size(), lengths[i]);
        // Upper-case letters followed by digits.
        qsizetype k = 0;
        while (k < p.size() && p[k] >= u'A' && p[k] <= u'Z') ++k;
        ASSERT_GT(k, 0);
        ASSERT_LT(k, p.size());
        for (qsizetype j = k; j < p.size(); ++j) EXPECT_TRUE(p[j].isDigit()) << p.toStdString();
    }
    EXPECT_EQ(TKript::vgrajenoGeslo(QStringLiteral("5")), QString());
    EXPECT_EQ(TKript::vgrajenoGeslo(QStringLiteral("12")), QString());
    EXPECT_EQ(TKript::vgrajenoGeslo(QString()), QString());
}

}  // namespace
