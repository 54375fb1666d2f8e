// The script language without a database: the line parser, the tag filter, the lists of
// REFRESH and PREPARE, the word replacement of schema names and reading script files.
#include "app/script.h"

#include <gtest/gtest.h>

#include <random>

#include "app/operations.h"
#include "memory_file_system.h"

namespace {

struct ParseCase {
    const char* line;
    const char* ukaz;
    const char* s1;
    const char* s2;
    const char* s3;
};

TEST(RazcleniVrstico, SplitsCommandAndSlots) {
    const ParseCase cases[] = {
        {"CONNECT zamo geslo izvor", "CONNECT", "ZAMO", "GESLO", "IZVOR"},
        // Two blanks after the command word shift the words: the user slot stays empty.
        {"connect  zamo geslo izvor", "CONNECT", "", "ZAMO", "GESLO"},
        // Blanks between later words are skipped.
        {"CONNECT zamo   geslo    izvor", "CONNECT", "ZAMO", "GESLO", "IZVOR"},
        {"CONNECT a b c d e", "CONNECT", "A", "B", "C"},
        {"CONNECT zamo", "CONNECT", "ZAMO", "", ""},
        {"LARGERB off", "LARGERB", "OFF", "", ""},
        // The list and statement commands keep the rest of the line as written.
        {"refresh sks, obr d:\\x\\", "REFRESH", "sks, obr d:\\x\\", "", ""},
        {"PREPARE KA000HED \"where a = 'B c'\"", "PREPARE", "KA000HED \"where a = 'B c'\"", "", ""},
        {"SQL   \"insert into t values ('a  b')\"  ", "SQL", "\"insert into t values ('a  b')\"",
         "", ""},
        // A fragment of "PREPARE,REFRESH,SQL" is treated like those commands.
        {"RE some Text", "RE", "some Text", "", ""},
        {"REPLIKACIJA", "REPLIKACIJA", "", "", ""},
        // A leading blank or an empty line gives an empty command word.
        {" CONNECT zamo", "", "CONNECT", "ZAMO", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const RazclenjenaVrstica r = RazcleniVrstico(QString::fromUtf8(c.line));
        EXPECT_EQ(r.ukaz, QString::fromUtf8(c.ukaz));
        EXPECT_EQ(r.uporabnik, QString::fromUtf8(c.s1));
        EXPECT_EQ(r.geslo, QString::fromUtf8(c.s2));
        EXPECT_EQ(r.baza, QString::fromUtf8(c.s3));
    }
}

TEST(RazcleniVrstico, LongLinesAreCutNotFatal) {
    const QString longList = QString(10000, u'x');
    RazclenjenaVrstica r = RazcleniVrstico(QStringLiteral("REFRESH ") + longList);
    EXPECT_EQ(r.ukaz, QStringLiteral("REFRESH"));
    EXPECT_EQ(r.uporabnik.size(), 500);

    r = RazcleniVrstico(QStringLiteral("CONNECT ") + QString(10000, u'y') + QStringLiteral(" b c"));
    EXPECT_EQ(r.ukaz, QStringLiteral("CONNECT"));
    EXPECT_LE(r.uporabnik.size(), 500);
    EXPECT_TRUE(r.geslo.isEmpty());

    // A 10,000-character command word is still just a word that matches no command.
    r = RazcleniVrstico(QString(10000, u'z'));
    EXPECT_EQ(r.ukaz.size(), 10000);
}

struct TagCase {
    const char* line;
    const char* include;
    const char* ukaz;
    const char* s1;
    const char* s2;
};

TEST(UkazVrstice, CommentsAndTagFilter) {
    const TagCase cases[] = {
        {"#CONNECT zamo x izvor", "ALL", "KOMENTAR", "", ""},
        {"# comment", "", "KOMENTAR", "", ""},
        {"CONNECT zamo x izvor", "", "CONNECT", "ZAMO", "X"},
        // A selected tag runs the line with word-form arguments: list and directory
        // upper-cased, in slots 1 and 2.
        {"/T1_REFRESH sks d:\\zep\\", "T1,T2", "REFRESH", "SKS", "D:\\ZEP\\"},
        {"/T2_sql \"x\"", "T1,T2", "SQL", "\"X\"", ""},
        {"/T1_REFRESH SKS", "XT1Y", "REFRESH", "SKS", ""},
        {"/T3_REFRESH SKS", "T1,T2", "KOMENTAR", "", ""},
        // Tagged lines never run with the include list "ALL" or an empty one.
        {"/T1_REFRESH SKS", "", "KOMENTAR", "", ""},
        {"/T1_REFRESH SKS", "ALL", "/T1_REFRESH", "SKS", ""},
        // An empty tag is in no list.
        {"/_REFRESH SKS", "ANY", "KOMENTAR", "", ""},
        // Ten characters of tag still count; an underscore at position 13 or later
        // makes the tag XXX.
        {"/ABCDEFGHIJ_REFRESH SKS", "ABCDEFGHIJ", "REFRESH", "SKS", ""},
        {"/ABCDEFGHIJK_REFRESH SKS", "ABCDEFGHIJK", "KOMENTAR", "", ""},
        {"/ABCDEFGHIJK_REFRESH SKS", "XXX", "REFRESH", "SKS", ""},
        // No underscore at all: tag XXX, and the command keeps its "/".
        {"/REFRESH SKS", "XXX", "/REFRESH", "SKS", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " | " + c.include);
        RazclenjenaVrstica r;
        EXPECT_EQ(ukazVrstice(QString::fromUtf8(c.line), QString::fromUtf8(c.include), r),
                  QString::fromUtf8(c.ukaz));
        EXPECT_EQ(r.uporabnik, QString::fromUtf8(c.s1));
        EXPECT_EQ(r.geslo, QString::fromUtf8(c.s2));
    }
}

TEST(RazcleniSeznam, RefreshLists) {
    struct Case {
        const char* list;
        QStringList items;
    };
    const Case cases[] = {
        {"SKS, OBR ,KA000HED", {"SKS", "OBR", "KA000HED"}},
        {"SKS,", {"SKS"}},
        {"", {""}},  // REFRESH without a list: a general table with an empty name
        {"A B", {"A B"}},
        {"sks", {"sks"}},
        {"A,,B", {"A", "", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(razcleniSeznam(QString::fromUtf8(c.list), false), c.items);
    }
    // Kind words are exact and case-sensitive.
    EXPECT_EQ(zep::Operations::refreshKind(QStringLiteral("SKS")), QStringLiteral("SKS"));
    EXPECT_EQ(zep::Operations::refreshKind(QStringLiteral("sks")), QString());
    EXPECT_EQ(zep::Operations::refreshKind(QStringLiteral("GRUPE023")), QStringLiteral("GRUPE023"));
    EXPECT_EQ(zep::Operations::prepareKind(QStringLiteral("GRUPE023")), QString());
    EXPECT_EQ(zep::Operations::prepareKind(QStringLiteral("ANALIZEHC")), QString());
    EXPECT_EQ(zep::Operations::prepareKind(QStringLiteral("PALETE")), QStringLiteral("PALETE"));
}

TEST(RazcleniSeznam, RestAfterAnItemKeepsOnly100Characters) {
    const QString second = QString(60, u'B');
    const QString third = QString(60, u'C');
    const QStringList items = razcleniSeznam(QStringLiteral("A,") + second + u',' + third, false);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], QStringLiteral("A"));
    EXPECT_EQ(items[1], second);
    // 100 characters after "A,": 60 B, the comma and 39 C; the rest is lost.
    EXPECT_EQ(items[2], QString(39, u'C'));
}

TEST(RazcleniSeznam, PrepareWithFilterIsOneItem) {
    EXPECT_EQ(razcleniSeznam(QStringLiteral("KA000HED \"where a=1\""), true),
              QStringList{QStringLiteral("KA000HED \"where a=1\"")});
    EXPECT_EQ(razcleniSeznam(QStringLiteral("A,B \"x\""), true),
              QStringList{QStringLiteral("A,B \"x\"")});
    EXPECT_EQ(razcleniSeznam(QStringLiteral("A, B"), true),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    struct Case {
        const char* item;
        const char* tabela;
        const char* filter;
    };
    const Case cases[] = {
        {"KA000HED \"where a = 1 \" ignored", "KA000HED", "where a = 1"},
        {"A,B \"x\"", "A,B", "x"},
        {"T \"no closing quote", "T", ""},
        {"KA000HED", "KA000HED", ""},
    };
    for (const auto& c : cases) {
        QString t, f;
        razcleniFilter(QString::fromUtf8(c.item), t, f);
        EXPECT_EQ(t, QString::fromUtf8(c.tabela)) << c.item;
        EXPECT_EQ(f, QString::fromUtf8(c.filter)) << c.item;
    }
}

TEST(ZamenjajBesedo, ReplacesOnlyAfterSeparators) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"select * from zamo.ka007par", "select * from ZAMO_B.ka007par"},
        {"zamo.ka007par", "zamo.ka007par"},                  // at the very start
        {"select XZAMO.KA007PAR", "select XZAMO.KA007PAR"},  // after a letter
        {"f(zamo.a,zamo.b)=zamo.c", "f(ZAMO_B.a,ZAMO_B.b)=ZAMO_B.c"},
        {"a*zamo.b<zamo.c>zamo.d.zamo.e", "a*ZAMO_B.b<ZAMO_B.c>ZAMO_B.d.ZAMO_B.e"},
        {" zamo.zamo.x", " ZAMO_B.zamo.x"},  // right after an earlier match
        {"no schema here", "no schema here"},
        // A sharp s grows when upper-cased; positions stay those of the text itself.
        {"\xc3\x9f\xc3\x9f zamo.t ZAMO.", "\xc3\x9f\xc3\x9f ZAMO_B.t ZAMO_B."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZamenjajBesedo(QString::fromUtf8(c.in), QStringLiteral("zamo."),
                                 QStringLiteral("ZAMO_B.")),
                  QString::fromUtf8(c.out))
            << c.in;

    EXPECT_EQ(zamenjajSheme(QStringLiteral("select * from zamo.a, zezeze.b where x=ZAMO.c"),
                            QStringLiteral("ZAMO_A"), QStringLiteral("ZEZEZE_A")),
              QStringLiteral("select * from ZAMO_A.a, ZEZEZE_A.b where x=ZAMO_A.c"));
    // With one installation the names stay (only their case may change).
    const QString sql = QStringLiteral("begin zamo.pckLogParam.initParam('QOL'); end;");
    EXPECT_EQ(zamenjajSheme(sql, QStringLiteral("ZAMO"), QStringLiteral("ZEZEZE")).toUpper(),
              sql.toUpper());
}

TEST(PreberiSkripto, EncodingsAndLineEnds) {
    zep::test::MemoryFileSystem fs;
    QStringList lines;
    // Windows-1250 without a byte-order mark: "Š" is 0x8A.
    fs.setContents("a.txt", std::string("CONNECT \x8A\r\nSQL \"x\"\r\n"));
    ASSERT_TRUE(preberiSkripto(fs, "a.txt", lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("CONNECT Š"), QStringLiteral("SQL \"x\"")}));

    fs.setContents("b.txt", std::string("\xEF\xBB\xBF"
                                        "CONNECT \xC5\xA0\nREPLIKACIJA"));
    ASSERT_TRUE(preberiSkripto(fs, "b.txt", lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("CONNECT Š"), QStringLiteral("REPLIKACIJA")}));

    const QString text = QStringLiteral("SQL \"č\"\r\nX");
    std::string utf16("\xFF\xFE", 2);
    for (QChar c : text) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    fs.setContents("c.txt", utf16);
    ASSERT_TRUE(preberiSkripto(fs, "c.txt", lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SQL \"č\""), QStringLiteral("X")}));

    fs.setContents("empty.txt", "");
    ASSERT_TRUE(preberiSkripto(fs, "empty.txt", lines));
    EXPECT_TRUE(lines.isEmpty());

    EXPECT_FALSE(preberiSkripto(fs, "missing.txt", lines));
}

}  // namespace

namespace {

// Random lines, control characters and all: the parser and the filter never fail and
// keep their limits.
TEST(ScriptRobustness, RandomLines) {
    std::mt19937 rng(11);
    const QString alphabet = QStringLiteral("ab /_#,\"'\t\r\x01SQLREFHPAC");
    for (int i = 0; i < 3000; ++i) {
        QString line;
        const int n = static_cast<int>(rng() % 700);
        for (int k = 0; k < n; ++k)
            line += alphabet[static_cast<qsizetype>(rng() % alphabet.size())];
        RazclenjenaVrstica r;
        const QString ukaz = ukazVrstice(line, i % 2 ? QStringLiteral("ab") : QString(), r);
        ASSERT_LE(r.uporabnik.size(), 500);
        ASSERT_LE(r.geslo.size(), 500);
        const QStringList items = razcleniSeznam(r.uporabnik, i % 3 == 0);
        ASSERT_FALSE(items.isEmpty());
        (void)ukaz;
    }
}

}  // namespace
