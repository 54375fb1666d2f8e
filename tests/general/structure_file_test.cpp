// Reading structure files: header keywords, key and automatic column, the column lines,
// the column checks, bad input, and the table-file layout a structure implies.
#include "general/structure_file.h"

#include <gtest/gtest.h>

#include <set>

// Defined in Qt's namespace so that gtest finds it through argument-dependent lookup and prints a
// failing QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A dictionary that knows a fixed set of "OWNER.TABLE.COLUMN" names and records what it
// was asked.
class FakeDictionary : public ColumnDictionary {
  public:
    // Full "OWNER.TABLE.COLUMN" names that exists reports as present.
    std::set<QString> known;
    // Set by prepare and read by exists, so exists only gives meaningful names after prepare has
    // been called.
    QString owner, table;
    // Every question in the order it was asked, repeats included.
    QStringList asked;
    void prepare(const QString& o, const QString& t) override {
        owner = o;
        table = t;
    }
    bool exists(const QString& column) override {
        asked.append(owner + "." + table + "." + column);
        return known.count(owner + "." + table + "." + column) > 0;
    }
};

QStringList lines(const char* text) {
    return structureLines(text);
}

TEST(StructureFile, ReadsTheEditorsExample) {
    FakeDictionary dict;
    dict.known = {"ZAMO.KR031ORG.CODE_031", "ZAMO.KR031ORG.STAT_031", "ZAMO.KR031ORG.SIFRA031"};
    StructureContext ctx{"D:\\zep\\KR031ORG.str", "ZAMO", {}, &dict};
    opisTabele opis;
    const int n = razcleniStrukturo(
        lines("TABELA=ZAMO.KR031ORG\r\n"
              "KLJUC=CODE_031 VARCHAR2\r\n"
              "AUTO=SIFRA031 begin:naslednji:=   zamo.getSequence('KR031ORG');end;\r\n"
              "STRUKTURA\r\n"
              "CODE_031,,VARCHAR2,10,,,,\r\n"
              "STAT_031,U,char,1,,,,\r\n"
              "SIFRA031,,NUMBER,10,2,,CODE_099,KR099XXX\r\n"),
        opis, ctx);
    // Three column lines were read. The AUTO statement below is upper-cased, while the blanks
    // inside it stay as written.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(opis.tabela, "ZAMO.KR031ORG");
    // The owner and the table name are split at the dot in TABELA.
    EXPECT_EQ(opis.lastnik, "ZAMO");
    EXPECT_EQ(opis.imeTabele, "KR031ORG");
    ASSERT_EQ(opis.aKljuc.size(), 1u);
    EXPECT_EQ(opis.aKljuc[0].imePolja, "CODE_031");
    EXPECT_EQ(opis.aKljuc[0].tipPolja, "VARCHAR2");
    EXPECT_EQ(opis.poljeAuto, "SIFRA031");
    EXPECT_EQ(opis.sekAuto, "BEGIN:NASLEDNJI:=   ZAMO.GETSEQUENCE('KR031ORG');END;");
    ASSERT_EQ(opis.aKolone.size(), 3u);
    const tipKolone& a = opis.aKolone[0];
    EXPECT_EQ(a.imePolja, "CODE_031");
    EXPECT_FALSE(a.update);
    EXPECT_EQ(a.dolzina, 10);
    EXPECT_EQ(a.decMest, 0);
    // pozOd is the start position of each column: CODE_031 starts at 1 with width 10, so STAT_031
    // starts at 11 and SIFRA031 at 11+1=12.
    EXPECT_EQ(a.pozOd, 1);
    EXPECT_EQ(opis.vrsticeKolon[0], 5);
    const tipKolone& b = opis.aKolone[1];
    EXPECT_TRUE(b.update);
    EXPECT_EQ(b.tipPolja, "CHAR");  // types are upper-cased
    EXPECT_EQ(b.pozOd, 11);
    const tipKolone& c = opis.aKolone[2];
    EXPECT_EQ(c.pozOd, 12);
    EXPECT_EQ(c.decMest, 2);
    EXPECT_EQ(c.mKolona, "CODE_099");
    EXPECT_EQ(c.mTabela, "KR099XXX");
    EXPECT_TRUE(preveriZaPrenos(opis, false).isEmpty());
}

// Key values, one case per row: the value of KLJUC= and the key parts it yields
// ("name/TYPE", an empty name written as "/TYPE"), and whether a part is reported missing.
TEST(StructureFile, KeyValues) {
    struct Case {
        const char* value;
        QStringList parts;
        bool missing;
    } cases[] = {
        {"A NUMBER,B CHAR", {"A/NUMBER", "B/CHAR"}, false},
        {"A NUMBER,", {"A/NUMBER", "/"}, true},  // trailing comma: an empty entry
        {"A number", {"A/NUMBER"}, false},
        {"  A   NUMBER  ,  B  char ", {"A/NUMBER", "B/CHAR"}, false},  // blanks after a comma
        {",", {"/"}, true},
        {"A", {"/A"}, true},  // no blank: no name
    };
    for (const Case& c : cases) {
        FakeDictionary dict;
        dict.known = {"ZAMO.T1.A", "ZAMO.T1.B"};
        StructureContext ctx{"T1.str", "ZAMO", {}, &dict};
        opisTabele opis;
        std::vector<MissingColumn> missing;
        // Every case has the single column A, and the dictionary knows only A and B of ZAMO.T1.
        const int n = razcleniStrukturo(lines((std::string("TABELA=T1\r\nKLJUC=") + c.value +
                                               "\r\nSTRUKTURA\r\nA,,NUMBER,5,,,,\r\n")
                                                  .c_str()),
                                        opis, ctx, &missing);
        QStringList got;
        for (const tipKljuc& k : opis.aKljuc) got.append(k.imePolja + "/" + k.tipPolja);
        EXPECT_EQ(got, c.parts) << c.value;
        // A key part whose name the dictionary does not know, such as an empty name, makes the
        // result -1 and is reported in missing.
        EXPECT_EQ(n == -1, c.missing) << c.value;
        EXPECT_EQ(!missing.empty(), c.missing) << c.value;
        if (!missing.empty()) {
            EXPECT_EQ(missing[0].line, 2) << c.value;
        }
    }
}

TEST(StructureFile, HeaderRules) {
    // An unknown keyword after AUTO clears the automatic column, and so does a line
    // without "=".
    for (const char* clearing : {"OPOMBA=x", "kar tako"}) {
        opisTabele opis;
        razcleniStrukturo(
            lines((std::string("TABELA=ZAMO.T\r\nAUTO=SIFRA000 select x from dual\r\n") + clearing +
                   "\r\nSTRUKTURA\r\nA,,CHAR,1,,,,\r\n")
                      .c_str()),
            opis, StructureContext{"T.str", "ZAMO", {}, nullptr});
        // Both the column name and the statement of AUTO are cleared.
        EXPECT_TRUE(opis.poljeAuto.isEmpty()) << clearing;
        EXPECT_TRUE(opis.sekAuto.isEmpty()) << clearing;
    }
    // A TABELA without owner belongs to the logged-in user; checks use that owner.
    FakeDictionary dict;
    opisTabele opis;
    razcleniStrukturo(lines("TABELA=KA007PAR\r\nSTRUKTURA\r\nA,,CHAR,1,,,,\r\n"), opis,
                      StructureContext{"x.str", "ZAMO_A", {}, &dict});
    EXPECT_EQ(opis.tabela, "KA007PAR");
    EXPECT_EQ(dict.owner, "ZAMO_A");
    EXPECT_EQ(dict.table, "KA007PAR");
    // The dictionary was prepared with the logged-in user as owner and asked about the single
    // column A.
    EXPECT_EQ(dict.asked, QStringList{"ZAMO_A.KA007PAR.A"});
    // Header values pass through the schema rewriting with a blank in front.
    QStringList seen;
    StructureContext rewrite{"x.str", "U",
                             [&](const QString& v) {
                                 seen.append(v);
                                 return QString(v).replace("ZAMO.", "ZAMO_B.");
                             },
                             nullptr};
    razcleniStrukturo(lines("TABELA=ZAMO.KA007PAR\r\nAUTO=SIFRA007 begin "
                            ":naslednji:=zamo.getSequence('KA007PAR'); end;\r\nSTRUKTURA\r\n"),
                      opis, rewrite);
    // The rewriting callback receives the header value with its leading blank, which is the text
    // after "=".
    EXPECT_EQ(seen.value(0), " ZAMO.KA007PAR");
    EXPECT_EQ(opis.tabela, "ZAMO_B.KA007PAR");
    // The owner is taken from the rewritten table name, not from the file.
    EXPECT_EQ(opis.lastnik, "ZAMO_B");
    // the statement is upper-cased after rewriting, so a lower-case schema stays as written
    EXPECT_EQ(opis.sekAuto, "BEGIN :NASLEDNJI:=ZAMO.GETSEQUENCE('KA007PAR'); END;");
    // The automatic statement keeps at most 100 characters of the value.
    const std::string longAuto =
        "TABELA=T\r\nAUTO=ID " + std::string(150, 'x') + "\r\nSTRUKTURA\r\n";
    razcleniStrukturo(lines(longAuto.c_str()), opis, StructureContext{"x.str", "U", {}, nullptr});
    // The value is "ID " plus 150 x, 153 characters in all. The first 100 are kept, and dropping
    // "ID " leaves 97.
    EXPECT_EQ(opis.sekAuto.size(), 97);  // 100 characters after "=" less "ID "
}

TEST(StructureFile, ColumnLines) {
    opisTabele opis;
    const int n = razcleniStrukturo(lines("TABELA=T\r\nSTRUKTURA\r\n"
                                          " Naziv ,u, varchar2 , 40 ,,,,\r\n"  // "u" is not "U"
                                          "KOLICINA,U,NUMBER,11,2\r\n"         // a shortened line
                                          "\r\n"  // ends the column part
                                          "ODVEC,,CHAR,1,,,,\r\n"),
                                    opis, StructureContext{"T.str", "U", {}, nullptr});
    // The empty line ends the column part, so ODVEC is never read and two columns remain.
    ASSERT_EQ(n, 2);
    // Names, types and widths are trimmed of blanks, and only types are upper-cased.
    EXPECT_EQ(opis.aKolone[0].imePolja, "Naziv");  // names keep their case
    EXPECT_FALSE(opis.aKolone[0].update);
    EXPECT_EQ(opis.aKolone[0].tipPolja, "VARCHAR2");
    EXPECT_EQ(opis.aKolone[1].dolzina, 11);
    EXPECT_EQ(opis.aKolone[1].decMest, 2);
    EXPECT_TRUE(opis.aKolone[1].update);
    // The lookup by name ignores case and gives the column's zero-based index.
    EXPECT_EQ(opis.kolona("naziv"), 0);
}

TEST(StructureFile, MissingColumnsAreAllReportedWithTheirLines) {
    FakeDictionary dict;
    dict.known = {"ZAMO.T.A"};
    opisTabele opis;
    std::vector<MissingColumn> missing;
    const int n = razcleniStrukturo(
        lines("TABELA=ZAMO.T\r\nKLJUC=K NUMBER\r\nAUTO=ID select 1 naslednji from dual\r\n"
              "STRUKTURA\r\nA,,CHAR,1,,,,\r\nB,,CHAR,1,,,,\r\n"),
        opis, StructureContext{"T.str", "ZAMO", {}, &dict}, &missing);
    EXPECT_EQ(n, -1);
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[0].line, 2);
    EXPECT_EQ(missing[1].line, 3);
    EXPECT_EQ(missing[2].line, 6);
    // The message has two blanks before "polje:" and two before "NE OBSTAJA!".
    EXPECT_EQ(missing[2].message(), "ZAMO.T  polje: B  NE OBSTAJA!");
    EXPECT_EQ(opis.aKolone.size(), 2u);  // reading goes on
}

// Input that cannot be a structure: each gives a message that names the file and the line.
TEST(StructureFile, BadInputNamesFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    } cases[] = {
        {"TABELA=T\r\nSTRUKTURA\r\nA,,CHAR,1,,,,\r\nB,,CHAR,deset,,,,\r\n",
         "T.str, vrstica 4: širina 'deset'"},
        {"TABELA=T\r\nSTRUKTURA\r\nB,,NUMBER,10,x,,,\r\n", "T.str, vrstica 3: decimalna mesta 'x'"},
        {"TABELA=T\r\nSTRUKTURA\r\nB,,CHAR,-3,,,,\r\n", "vrstica 3"},
        {"TABELA=T\r\nSTRUKTURA\r\nB\r\n", "vrstica 3: širina ''"},
        {"TABELA=T\r\nKLJUC=A X,B X,C X,D X,E X,F X,G X\r\nSTRUKTURA\r\n",
         "vrstica 2: ključ ima več kot 6"},
    };
    // Each case must throw StructureError. Returning normally counts as a failure: a non-numeric
    // or negative width, non-numeric decimals, a line with the name alone, or a key of seven
    // parts.
    for (const Case& c : cases) {
        opisTabele opis;
        try {
            razcleniStrukturo(lines(c.text), opis, StructureContext{"T.str", "U", {}, nullptr});
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const StructureError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.expected))) << e.text.toStdString();
        }
    }
    std::string many = "TABELA=T\r\nSTRUKTURA\r\n";
    for (int i = 0; i < 102; ++i) many += "K" + std::to_string(i) + ",,CHAR,1,,,,\r\n";
    opisTabele opis;
    // The 102nd column line throws, and the 101 columns read before it stay in opis.
    EXPECT_THROW(
        razcleniStrukturo(lines(many.c_str()), opis, StructureContext{"T.str", "U", {}, nullptr}),
        StructureError);
    EXPECT_EQ(opis.aKolone.size(), 101u);
}

TEST(StructureFile, DescriptionsThatCannotBeTransferred) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"TABELA=T\r\nKLJUC=A CHAR\r\n", "nima vrstice \"STRUKTURA\""},
        {"TABELA=T\r\nSTRUKTURA\r\n\r\nA,,CHAR,1,,,,\r\n", "ne navaja nobene kolone"},
        {"STRUKTURA\r\nA,,CHAR,1,,,,\r\n", "nima vrstice \"TABELA=\""},
        {"TABELA=T\r\nKLJUC=B CHAR\r\nSTRUKTURA\r\nA,,CHAR,1,,,,\r\n",
         "vrstica 2: ključ B ni med kolonami"},
        {"TABELA=T\r\nKLJUC=A NUMBER\r\nAUTO=A select 1 naslednji from "
         "dual\r\nSTRUKTURA\r\nA,,NUMBER,5,,,,\r\n",
         "vrstica 3: Polje za automatsko"},
        {"TABELA=T\r\nKLJUC=A CHAR,\r\nSTRUKTURA\r\nA,,CHAR,1,,,,\r\n", "vrstica 2: del ključa"},
        {"TABELA=T\r\nSTRUKTURA\r\nA,,CHAR,1,,,CODE_1,\r\n",
         "vrstica 3: kolona A ima odvisno kolono CODE_1"},
        {"TABELA=T\r\nSTRUKTURA\r\nA,,CHAR,1,,,C,X\r\nB,,CHAR,1,,,C,X\r\nC,,CHAR,1,,,C,X\r\n"
         "D,,CHAR,1,,,C,X\r\nE,,CHAR,1,,,C,X\r\n",
         "vrstica 7: več kot 4 kolone s prevajanjem"},
    };
    // These texts parse without throwing. Their problems come only from preveriZaPrenos, which
    // names the line where it can.
    for (const Case& c : cases) {
        opisTabele opis;
        razcleniStrukturo(lines(c.text), opis, StructureContext{"T.str", "U", {}, nullptr});
        const QStringList problems = preveriZaPrenos(opis, false);
        ASSERT_FALSE(problems.isEmpty()) << c.text;
        EXPECT_TRUE(problems.join("|").contains(QString::fromUtf8(c.expected)))
            << problems.join("|").toStdString();
        // Every problem list mentions the structure file's name.
        EXPECT_TRUE(problems.join("|").contains("T.str"));
    }
}

TEST(StructureFile, TableFileLayout) {
    opisTabele opis;
    razcleniStrukturo(lines("TABELA=T\r\nSTRUKTURA\r\n"
                            "ID,,INTEGER,10,,,,\r\n"
                            "CENA,,NUMBER,11,2,,,\r\n"
                            "DATUM,,DATE,19,,,,\r\n"
                            "OPIS,,CLOB,4000,,,,\r\n"
                            "BESEDILO,,LONG,0,,,,\r\n"
                            "NAZIV,,VARCHAR2,300,,,,\r\n"
                            "OPOMBA,,MEMO,10,,,,\r\n"),
                      opis, StructureContext{"T.str", "U", {}, nullptr});
    auto text = [](const std::vector<PoljeDBF>& fields) {
        std::string s;
        for (const PoljeDBF& p : fields) s += p.ime + "=" + p.tip + std::to_string(p.dolzina) + " ";
        return s;
    };
    // With false, the table file starts with the field POPRAVI=C1. Every column after it is
    // character data except OPIS, BESEDILO and OPOMBA, which are memos. The NUMBER of width 11
    // with 2 decimals gets 12 characters, and VARCHAR2 300 is cut to 255.
    EXPECT_EQ(text(postavitevTabele(opis, false)),
              "POPRAVI=C1 ID=C10 CENA=C12 DATUM=C19 OPIS=M10 BESEDILO=M10 NAZIV=C255 OPOMBA=M10 ");
    // With true there is no POPRAVI, DATE becomes D8, CLOB becomes C255, and a VARCHAR2 longer
    // than 255 becomes a memo.
    EXPECT_EQ(text(postavitevTabele(opis, true)),
              "ID=C10 CENA=C12 DATUM=D8 OPIS=C255 BESEDILO=M10 NAZIV=M10 OPOMBA=M10 ");
}

}  // namespace
