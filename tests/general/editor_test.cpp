// The structure editors on the demo installation: defaults from the dictionary, the
// structure text of "Pripravi", "Shrani" with its dialog and warnings, the files it
// writes (read back by the structure reader and the table-file layer), opening a
// structure file, and a cancelled save dialog that writes nothing.
#include <map>

#include "editor_fixture.h"
#include "general/general_prepare.h"

namespace zep::test {
namespace {

using G = ColumnGrid;

// The general editor's grid for KA123ABC: the number column SIFRA123 numbers
// automatically and is not transferred, the stamps of the last change stay out, the
// status column is transferred but not updated.
const QStringList kKa123abcGrid{
    "||SIFRA123|NUMBER|10|0|N||", "+|+|CODE_123|VARCHAR2|10||N||", "+|+|NASLO123|VARCHAR2|60||N||",
    "+|+|DATUM123|DATE|19||Y||",  "+|+|BESED123|CLOB|4000||Y||",   "+|+|SIFRA031|NUMBER|10|0|Y||",
    "+||STAT_123|CHAR|1||Y||",    "||DATUMIPL|DATE|19||Y||",       "||USER_IPL|VARCHAR2|30||Y||",
};

// Each test drives NastaviEditor (the general editor) or NastMastEditor (the master/detail editor)
// as a person would: choose an owner and a table, edit cells of the ColumnGrid, press
// btPripraviClick to build the structure text in meStr and the field list in prAStr, then press
// btShraniClick to write the structure file and the table file through the save dialog. The
// EditorPerson answers each dialog with the next queued file name; with none queued the dialog
// counts as cancelled. Results are read from the page's values, the messages and dialogs the
// person recorded, and the written files read back with readStructure and dbfFields. The order
// matters: Shrani writes only what the latest Pripravi produced on an unchanged grid.
TEST_F(EditorTest, GeneralEditorDefaultsForTheDemoTable) {
    auto e = nastavi("ka123abc");
    NastaviPage& p = e->page;
    EXPECT_EQ(p.cbUpor.get(), "ZAMO");
    EXPECT_EQ(e->trenUser, "ZAMO");
    EXPECT_EQ(p.cbTabele.get(), "KA123ABC");
    // Each row reads PR|UPD|Kolona|type|Dol|decimals|Null|OdvKolona|OdvTabela, so the first row
    // has both marks empty and the third has both set.
    EXPECT_EQ(gridRows(p.sgCol), kKa123abcGrid);
    EXPECT_EQ(p.meKljuc.get(), QStringList{"CODE_123 VARCHAR2"});
    EXPECT_EQ(p.cbAuto.get(), "SIFRA123");
    EXPECT_EQ(p.cbAutoItems.get(),
              (QStringList{"SIFRA123", "CODE_123", "NASLO123", "DATUM123", "BESED123", "SIFRA031",
                           "STAT_123", "DATUMIPL", "USER_IPL"}));
    EXPECT_EQ(p.meAuto.get(),
              (QStringList{"begin", ":naslednji:=", "   zamo.getSequence('KA123ABC');", "end;"}));
    EXPECT_TRUE(p.meAutoVisible.get());
    EXPECT_TRUE(p.laSekvenca.get());
    // Saving is off until Pripravi has produced a structure.
    EXPECT_FALSE(p.btShrani.get());
    EXPECT_EQ(p.pcStruktura.get(), "tsKreiranje");
}

TEST_F(EditorTest, PripraviBuildsTheStructureTextAndTheTableFields) {
    auto e = nastavi("KA123ABC");
    NastaviPage& p = e->page;
    const int r = p.sgCol.findRow("SIFRA031");
    p.sgCol.setCell(r, G::OdvKolona, "CODE_031");
    p.sgCol.setCell(r, G::OdvTabela, "KR031ORG");
    e->btPripraviClick();

    // SIFRA123 is left out because its PR cell is empty. The key column CODE_123 has no U, and
    // NUMBER(10,0) SIFRA031 becomes INTEGER. The two referenced cells set above fill the last two
    // comma fields of its line.
    EXPECT_EQ(p.meStr.get(),
              (QStringList{"TABELA=ZAMO.KA123ABC", "KLJUC=CODE_123 VARCHAR2",
                           "AUTO=SIFRA123 begin:naslednji:=   zamo.getSequence('KA123ABC');end;",
                           "STRUKTURA", "CODE_123,,VARCHAR2,10,,,,", "NASLO123,U,VARCHAR2,60,,,,",
                           "DATUM123,U,DATE,19,,,,", "BESED123,U,CLOB,4000,,,,",
                           "SIFRA031,U,INTEGER,10,0,,CODE_031,KR031ORG", "STAT_123,,CHAR,1,,,,"}));
    // The key column is transferred and never updated.
    EXPECT_EQ(p.sgCol.rows()[1][G::UPD], "");
    EXPECT_EQ(p.pcStruktura.get(), "tsPregled");
    EXPECT_TRUE(p.btShrani.get());

    QStringList fields;
    for (const tipDBFStruktura& f : e->prAStr)
        fields << QStringLiteral("%1 %2 %3")
                      .arg(QString::fromStdString(f.polje), QString::fromStdString(f.tip))
                      .arg(f.dolzina);
    // The general editor puts a POPRAVI C 1 field first. Each transferred column follows in grid
    // order: DATE becomes C 19, CLOB becomes the memo M 10, and the INTEGER SIFRA031 becomes C 10.
    EXPECT_EQ(fields, (QStringList{"POPRAVI C 1", "CODE_123 C 10", "NASLO123 C 60", "DATUM123 C 19",
                                   "BESED123 M 10", "SIFRA031 C 10", "STAT_123 C 1"}));
    // 7 here is also the number of entries in prAStr.
    EXPECT_EQ(e->prPoz, 7);
    // The referenced table's file is not in the save directory yet.
    EXPECT_EQ(person.messages(), QStringList{"Pripravi tabelo KR031ORG s poljem CODE_031"});
    // The referenced table is remembered by name for the warning that Shrani gives.
    EXPECT_EQ(e->prMastStr, QStringList{"KR031ORG"});
}

TEST_F(EditorTest, DecimalsWidenTheFieldAndNumbersWithoutThemBecomeIntegers) {
    auto e = nastavi("KR031ORG");
    e->btPripraviClick();
    const QStringList text = e->page.meStr.get();
    // The header as the example file of the departments has it.
    EXPECT_EQ(text.mid(0, 4),
              (QStringList{"TABELA=ZAMO.KR031ORG", "KLJUC=CODE_031 VARCHAR2",
                           "AUTO=SIFRA031 begin:naslednji:=   zamo.getSequence('KR031ORG');end;",
                           "STRUKTURA"}));
    // SIFRA031 and LEZIS031 are numbers without decimals, so both turn into INTEGER with decimals
    // 0 and keep their widths.
    EXPECT_TRUE(text.contains("LEZIS031,U,INTEGER,5,0,,,"));
    EXPECT_TRUE(text.contains("ODSTO031,U,NUMBER,6,2,,,"));
    EXPECT_TRUE(text.contains("STAT_031,,CHAR,1,,,,"));
    std::map<std::string, int> widths;
    for (const tipDBFStruktura& f : e->prAStr) widths[f.polje] = f.dolzina;
    // Traced: the structure says ODSTO031,...,NUMBER,6,2, so the width is 6 and the field is 6 + 1
    // = 7.
    EXPECT_EQ(widths["ODSTO031"], 7);  // NUMBER(5,2): "Dol" 6, and one more for the decimals
    EXPECT_EQ(widths["LEZIS031"], 5);
}

TEST_F(EditorTest, TablesWithoutAnAutomaticColumn) {
    // Keyed by its number column (no code column, number column first).
    auto par = nastavi("KA007PAR");
    // KA007PAR has no code column, so the number column becomes the key and no AUTO column is
    // offered.
    EXPECT_EQ(par->page.meKljuc.get(), QStringList{"SIFRA007 NUMBER"});
    EXPECT_EQ(par->page.cbAuto.get(), "");
    EXPECT_FALSE(par->page.meAutoVisible.get());
    EXPECT_EQ(par->page.sgCol.rows()[0][G::PR], "");
    par->btPripraviClick();
    EXPECT_EQ(par->page.meStr.get().mid(0, 3),
              (QStringList{"TABELA=ZAMO.KA007PAR", "KLJUC=SIFRA007 NUMBER", "STRUKTURA"}));
    // With no AUTO line, the first column line follows STRUKTURA at index 3, and the key column
    // has no U.
    EXPECT_EQ(par->page.meStr.get()[3], "SIFRA007,,INTEGER,10,0,,,");

    // No digit in the name: no number column, no status-column rule.
    auto opo = nastavi("OPOMBE");
    EXPECT_EQ(opo->page.cbAuto.get(), "");
    EXPECT_EQ(opo->page.meKljuc.get(), QStringList{"CODE_OPO VARCHAR2"});
    // OPOMBE gets no automatic column and no STAT rule. ID__ is marked for transfer and update
    // like any other column. NUMBER(10,2) ZNESEK shows Dol 11 with 2 decimals.
    EXPECT_EQ(gridRows(opo->page.sgCol),
              (QStringList{"+|+|ID__|NUMBER|6|0|N||", "+|+|CODE_OPO|VARCHAR2|8||Y||",
                           "+|+|TEKST|VARCHAR2|300||Y||", "+|+|DOLGO|CLOB|4000||Y||",
                           "+|+|ZNESEK|NUMBER|11|2|Y||", "||DATUM|DATE|19||Y||",
                           "||DATUMIPL|DATE|19||Y||", "||USER_IPL|VARCHAR2|30||Y||"}));
    // DATUM starts unmarked as well: it occurs in "DATUMIPL,USER_IPL".
    opo->btPripraviClick();
    // The first column line, for NUMBER(6) ID__, carries U and becomes INTEGER 6,0.
    EXPECT_EQ(opo->page.meStr.get().mid(0, 4),
              (QStringList{"TABELA=ZAMO.OPOMBE", "KLJUC=CODE_OPO VARCHAR2", "STRUKTURA",
                           "ID__,U,INTEGER,6,0,,,"}));
}

// Each case sets PR and UPD on one row, clicks a column and checks both marks. Clicking PR toggles
// transfer, and turning it off also clears UPD. Clicking UPD toggles update, and turning it on
// also sets PR. Any PR value other than "+" counts as unmarked. Clicks on other columns change
// nothing.
TEST_F(EditorTest, GridToggles) {
    struct Case {
        const char* pr;
        const char* upd;
        int col;
        const char* prAfter;
        const char* updAfter;
    } cases[] = {
        {"+", "+", G::PR, "", ""},  {"+", "", G::PR, "", ""},        {"", "", G::PR, "+", ""},
        {"", "", G::UPD, "+", "+"}, {"+", "+", G::UPD, "+", ""},     {"+", "", G::UPD, "+", "+"},
        {"x", "", G::PR, "+", ""},  {"+", "+", G::Kolona, "+", "+"}, {"", "", G::Null, "", ""},
    };
    auto e = nastavi("KA123ABC");
    for (const Case& c : cases) {
        // Row 2 is NASLO123, which is confirmed after the loop.
        e->page.sgCol.setCell(2, G::PR, c.pr);
        e->page.sgCol.setCell(2, G::UPD, c.upd);
        e->sgColClick(2, c.col);
        EXPECT_EQ(e->page.sgCol.cell(2, G::PR), c.prAfter)
            << c.pr << "/" << c.upd << " col " << c.col;
        EXPECT_EQ(e->page.sgCol.cell(2, G::UPD), c.updAfter)
            << c.pr << "/" << c.upd << " col " << c.col;
    }
    // No click may change the column name itself.
    EXPECT_EQ(e->page.sgCol.cell(2, G::Kolona), "NASLO123");
    e->sgColClick(99, G::PR);  // past the last row: nothing
    // These calls have no assertion; they pass as long as clicks on rows outside the grid return
    // without fault.
    e->sgColClick(-1, G::PR);
}

TEST_F(EditorTest, AutomaticColumnIsRefusedInTheKeyAndShowsItsStatement) {
    auto e = nastavi("KA123ABC");
    NastaviPage& p = e->page;
    // Blanks count as no automatic column, so the statement box and the sequence label hide.
    p.cbAuto = "   ";
    EXPECT_FALSE(p.meAutoVisible.get());
    EXPECT_FALSE(p.laSekvenca.get());
    // Leaving the box blank raises no message.
    e->cbAutoExit();
    EXPECT_TRUE(person.messages().isEmpty());
    // CODE_123 is the key column; a value in the box shows the statement at once, before the check
    // made on leaving.
    p.cbAuto = "CODE_123";
    EXPECT_TRUE(p.meAutoVisible.get());
    e->cbAutoExit();
    EXPECT_EQ(person.messages(),
              QStringList{"Polje za automatsko številčenje ne sme biti v ključu !"});
    // The refused column is cleared from the box rather than kept.
    EXPECT_EQ(p.cbAuto.get(), "");
    EXPECT_FALSE(p.meAutoVisible.get());
    // Without an automatic column the structure has no AUTO line.
    e->btPripraviClick();
    // Index 2 is STRUKTURA because only the TABELA and KLJUC lines come before it.
    EXPECT_EQ(p.meStr.get()[2], "STRUKTURA");
}

TEST_F(EditorTest, ShraniWritesAStructureAndATableFileThatReadBack) {
    // The departments first: their table file is then there for the code translation.
    auto org = nastavi("KR031ORG");
    org->btPripraviClick();
    person.fileNames.push_back("/zep/KR031ORG.str");
    org->btShraniClick();
    // zapri turns true only after a successful save.
    ASSERT_TRUE(org->page.zapri.get());

    auto e = nastavi("KA123ABC");
    const int r = e->page.sgCol.findRow("SIFRA031");
    e->page.sgCol.setCell(r, G::OdvKolona, "CODE_031");
    e->page.sgCol.setCell(r, G::OdvTabela, "KR031ORG");
    e->btPripraviClick();
    // The dialog returns no extension, and the editor adds ".str" (see edStrFile below).
    person.fileNames.push_back("/drugje/KA123ABC");  // the dialog adds the extension
    e->btShraniClick();
    EXPECT_TRUE(person.messages().isEmpty()) << person.messages().join("\n").toStdString();

    ASSERT_EQ(person.saves.size(), 2u);
    // The second save dialog opens at the current save directory joined with the table name.
    EXPECT_EQ(person.saves[1].directory, "/zep/KA123ABC");
    EXPECT_EQ(person.saves[1].filter, "Strukture|*.str");
    // The save directory follows the directory of the chosen file, with a trailing slash.
    EXPECT_EQ(st->currSaveDir, "/drugje/");
    EXPECT_EQ(e->page.edStrFile.get(), "/drugje/KA123ABC.str");
    EXPECT_TRUE(e->page.zapri.get());

    // CR LF lines in Windows-1250, exactly the text shown.
    const std::string bytes = fs.contents("/drugje/KA123ABC.str");
    // Every line ends in CR LF, the last one included, and the text is converted with toAnsi.
    EXPECT_EQ(bytes, toAnsi(e->page.meStr.get().join("\r\n") + "\r\n"));
    const opisTabele opis = readStructure("/drugje/KA123ABC.str");
    EXPECT_EQ(opis.tabela, "ZAMO.KA123ABC");
    ASSERT_EQ(opis.aKljuc.size(), 1u);
    EXPECT_EQ(opis.aKljuc[0].imePolja, "CODE_123");
    EXPECT_EQ(opis.aKljuc[0].tipPolja, "VARCHAR2");
    EXPECT_EQ(opis.poljeAuto, "SIFRA123");
    // The reader returns the AUTO statement upper-cased.
    EXPECT_EQ(opis.sekAuto, "BEGIN:NASLEDNJI:=   ZAMO.GETSEQUENCE('KA123ABC');END;");
    QStringList cols;
    for (const tipKolone& k : opis.aKolone)
        cols << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(k.imePolja, k.update ? "U" : "-", k.tipPolja)
                    .arg(k.dolzina)
                    .arg(k.decMest)
                    .arg(k.mKolona.isEmpty() ? "-" : k.mKolona,
                         k.mTabela.isEmpty() ? "-" : k.mTabela);
    // Empty decimals read back as 0, and only the columns written with U have update set.
    EXPECT_EQ(cols, (QStringList{"CODE_123 - VARCHAR2 10 0 - -", "NASLO123 U VARCHAR2 60 0 - -",
                                 "DATUM123 U DATE 19 0 - -", "BESED123 U CLOB 4000 0 - -",
                                 "SIFRA031 U INTEGER 10 0 CODE_031 KR031ORG",
                                 "STAT_123 - CHAR 1 0 - -"}));

    // The table file, in the directory chosen, follows the type mapping.
    QStringList expected;
    // postavitevTabele(opis, false) gives the layout the written file must match. The literal list
    // below pins that layout as well.
    for (const PoljeDBF& f : postavitevTabele(opis, false))
        expected << QStringLiteral("%1 %2 %3")
                        .arg(fromAnsi(f.ime))
                        .arg(QLatin1Char(f.tip))
                        .arg(f.dolzina);
    EXPECT_EQ(dbfFields(fs, "/drugje/KA123ABC.DBF"), expected);
    EXPECT_EQ(expected,
              (QStringList{"POPRAVI C 1", "CODE_123 C 10", "NASLO123 C 60", "DATUM123 C 19",
                           "BESED123 M 10", "SIFRA031 C 10", "STAT_123 C 1"}));
    // The memo field BESED123 needs a memo file beside the table file.
    EXPECT_TRUE(fs.hasFile("/drugje/KA123ABC.DBT"));
}

TEST_F(EditorTest, TheSavedStructurePreparesTheTable) {
    auto e = nastavi("KR031ORG");
    e->btPripraviClick();
    person.fileNames.push_back("/zep/KR031ORG.str");
    e->btShraniClick();
    // The table file is written next to the chosen structure file.
    ASSERT_TRUE(fs.hasFile("/zep/KR031ORG.DBF"));

    auto& page = st->pages.tabPrSplosne;
    page.edSplFile = "/zep/KR031ORG.str";
    st->meDyn = structureLines(fs.contents("/zep/KR031ORG.str"));
    // The structure reader is SplosneTabele's own, fed from meDyn. Here it returns 7.
    ASSERT_EQ(splosne->razcleniStrukturo(page.edSplFile), 7);
    st->pAutomatika = true;
    // With pAutomatika set, preparing fills the table file, and the counter on the page must match
    // the records written.
    splosne->btPrSplosnoClick();
    EXPECT_EQ(page.edPrStevec.get(), "10");
    TXBase f(fs);
    f.setFilename("/zep/KR031ORG.DBF");
    f.Open();
    EXPECT_EQ(f.RecordCount(), 10);
    f.Close();
}

TEST_F(EditorTest, MissingReferencedTablesAreNamedBeforeSaving) {
    auto e = nastavi("KA123ABC");
    ColumnGrid& g = e->page.sgCol;
    g.setCell(g.findRow("SIFRA031"), G::OdvKolona, "CODE_031");
    g.setCell(g.findRow("SIFRA031"), G::OdvTabela, "KR031ORG");
    g.setCell(g.findRow("NASLO123"), G::OdvKolona, "CODE_000");
    g.setCell(g.findRow("NASLO123"), G::OdvTabela, "KG000SS0");
    e->btPripraviClick();
    // Clearing drops the messages Pripravi showed, so only the messages from Shrani are counted.
    person.shown.clear();
    person.fileNames.push_back("/zep/KA123ABC.str");
    e->btShraniClick();
    // Each table whose file is absent from the save directory is listed, every name followed by a
    // blank line.
    EXPECT_EQ(person.messages(),
              QStringList{"OPOZORILO :\r\n\r\nPotrebno je kreirati Master/Detail tabele :\r\n\r\n"
                          "KG000SS0\r\n\r\nKR031ORG\r\n\r\n"});
    // The warning does not stop the save.
    EXPECT_TRUE(fs.hasFile("/zep/KA123ABC.str"));
    EXPECT_TRUE(fs.hasFile("/zep/KA123ABC.DBF"));
}

TEST_F(EditorTest, MoreThanFourTranslatedColumnsAreReported) {
    auto e = nastavi("KA123ABC");
    ColumnGrid& g = e->page.sgCol;
    // Five columns get the same reference, which is one more than the limit of four.
    for (const char* c : {"CODE_123", "NASLO123", "DATUM123", "BESED123", "SIFRA031"}) {
        g.setCell(g.findRow(c), G::OdvKolona, "CODE_031");
        g.setCell(g.findRow(c), G::OdvTabela, "KR031ORG");
    }
    e->btPripraviClick();
    EXPECT_EQ(person.messages().count("PREVEČ MASTER/DETAIL polj (>4)"), 1);
    // The five references to one table are stored as a single name.
    EXPECT_EQ(e->prMastStr, QStringList{"KR031ORG"});
}

TEST_F(EditorTest, CancelledSaveDialogWritesNothing) {
    // A prepared table file of that name must survive.
    TXBase old(fs);
    // A table file with one record stands where Shrani would write, to prove that a cancelled save
    // leaves it untouched.
    ASSERT_TRUE(old.DBFCreate("/zep/KA123ABC.DBF", {"POPRAVI=C1", "CODE_123=C10"}));
    old.setFilename("/zep/KA123ABC.DBF");
    old.Open();
    old.AppendBlank();
    old.PutFieldByName("CODE_123", "OBV001");
    old.Post();
    old.Close();
    const std::string before = fs.contents("/zep/KA123ABC.DBF");
    const std::vector<std::string> listing = fs.list("/zep");

    auto e = nastavi("KA123ABC");
    e->btPripraviClick();
    // No file name is queued, so the dialog counts as cancelled.
    e->btShraniClick();  // the person cancels: no file name
    ASSERT_EQ(person.saves.size(), 1u);
    EXPECT_EQ(fs.list("/zep"), listing);
    EXPECT_EQ(fs.contents("/zep/KA123ABC.DBF"), before);
    EXPECT_FALSE(e->page.zapri.get());
    // The save directory and the file box keep their old values.
    EXPECT_EQ(st->currSaveDir, "/zep/");
    EXPECT_EQ(e->page.edStrFile.get(), "");

    // Same for the master/detail editor.
    auto m = nastMast("KA123ABC");
    m->btPripraviClick();
    m->btShraniClick();
    EXPECT_EQ(fs.list("/zep"), listing);
    EXPECT_EQ(fs.contents("/zep/KA123ABC.DBF"), before);
    EXPECT_FALSE(m->page.zapri.get());
}

TEST_F(EditorTest, AStructureThatCannotBeWrittenCreatesNoTable) {
    auto e = nastavi("KA123ABC");
    e->btPripraviClick();
    // Every write fails while readOnly is set.
    fs.readOnly = true;
    person.fileNames.push_back("/zep/KA123ABC.str");
    e->btShraniClick();
    EXPECT_EQ(person.messages(), QStringList{"Napaka pri pisanju v: /zep/KA123ABC.str"});
    EXPECT_FALSE(fs.hasFile("/zep/KA123ABC.str"));
    // The table file is not created once the structure file could not be written.
    EXPECT_FALSE(fs.hasFile("/zep/KA123ABC.DBF"));
    EXPECT_FALSE(e->page.zapri.get());
    // Once the disk can be written, "Shrani" works.
    fs.readOnly = false;
    // Retrying needs a fresh file name, because the previous one was used up by the failed
    // attempt.
    person.fileNames.push_back("/zep/KA123ABC.str");
    e->btShraniClick();
    EXPECT_TRUE(fs.hasFile("/zep/KA123ABC.DBF"));
    EXPECT_TRUE(e->page.zapri.get());
}

TEST_F(EditorTest, OpeningASavedFileShowsTheSameGrid) {
    auto e = nastavi("KA123ABC");
    ColumnGrid& g = e->page.sgCol;
    g.setCell(g.findRow("SIFRA031"), G::OdvKolona, "CODE_031");
    g.setCell(g.findRow("SIFRA031"), G::OdvTabela, "KR031ORG");
    e->btPripraviClick();
    const QStringList text = e->page.meStr.get();
    person.fileNames.push_back("/zep/KA123ABC.str");
    e->btShraniClick();

    // Set beforehand, so the test shows that opening a .str file clears cbDetail.
    st->pages.tabPrSplosne.cbDetail = true;
    // The open dialog starts in the current save directory, and opening resets it to the file's
    // directory.
    st->currSaveDir = "/drugje/";
    auto o = nastavi("");
    person.fileNames.push_back("/zep/KA123ABC.str");
    o->sbStrFileClick();
    EXPECT_EQ(person.opens.back().filter, "Strukture|*.str");
    EXPECT_EQ(person.opens.back().directory, "/drugje/");
    NastaviPage& p = o->page;
    EXPECT_EQ(p.cbUpor.get(), "ZAMO");
    EXPECT_EQ(p.cbTabele.get(), "KA123ABC");
    EXPECT_EQ(p.edStrFile.get(), "/zep/KA123ABC.str");
    EXPECT_EQ(p.meStr.get(), text);
    // The opened lines also go to the run state's meDyn, where SplosneTabele reads structures
    // from.
    EXPECT_EQ(st->meDyn, text);
    EXPECT_EQ(st->currSaveDir, "/zep/");
    EXPECT_FALSE(st->pages.tabPrSplosne.cbDetail.get());
    EXPECT_EQ(p.meKljuc.get(), QStringList{"CODE_123 VARCHAR2"});
    EXPECT_EQ(p.cbAuto.get(), "SIFRA123");
    EXPECT_TRUE(p.meAutoVisible.get());
    // The rows transferred, as the structure wrote them.
    EXPECT_EQ(
        gridRows(p.sgCol),
        (QStringList{"+||CODE_123|VARCHAR2|10||||", "+|+|NASLO123|VARCHAR2|60||||",
                     "+|+|DATUM123|DATE|19||||", "+|+|BESED123|CLOB|4000||||",
                     "+|+|SIFRA031|INTEGER|10|||CODE_031|KR031ORG", "+||STAT_123|CHAR|1||||"}));
    // Opening a file does not enable saving; only Pripravi does.
    EXPECT_FALSE(p.btShrani.get());

    // Prepared and saved again, it describes the same table in the same table file.
    o->btPripraviClick();
    person.fileNames.push_back("/drugje/KA123ABC.str");
    o->btShraniClick();
    // The same structure saved twice must describe the same table, column for column.
    const opisTabele a = readStructure("/zep/KA123ABC.str");
    const opisTabele b = readStructure("/drugje/KA123ABC.str");
    EXPECT_EQ(a.tabela, b.tabela);
    EXPECT_EQ(a.sekAuto, b.sekAuto);
    ASSERT_EQ(a.aKolone.size(), b.aKolone.size());
    for (std::size_t i = 0; i < a.aKolone.size(); ++i) {
        EXPECT_EQ(a.aKolone[i].imePolja, b.aKolone[i].imePolja);
        EXPECT_EQ(a.aKolone[i].update, b.aKolone[i].update);
        EXPECT_EQ(a.aKolone[i].tipPolja, b.aKolone[i].tipPolja);
        EXPECT_EQ(a.aKolone[i].dolzina, b.aKolone[i].dolzina);
        EXPECT_EQ(a.aKolone[i].mTabela, b.aKolone[i].mTabela);
    }
    EXPECT_EQ(dbfFields(fs, "/zep/KA123ABC.DBF"), dbfFields(fs, "/drugje/KA123ABC.DBF"));

    // A master/detail file opened here ticks "Detail tabela".
    fs.setContents("/zep/KA123ABC.MsT",
                   "TABELA=ZAMO.KA123ABC\r\nSTRUKTURA\r\nCODE_123,,VARCHAR2,10,,,,\r\n");
    person.fileNames.push_back("/zep/KA123ABC.MsT");
    o->sbStrFileClick();
    // An .MsT file opened in the general editor sets cbDetail.
    EXPECT_TRUE(st->pages.tabPrSplosne.cbDetail.get());
    EXPECT_EQ(gridRows(p.sgCol), QStringList{"+||CODE_123|VARCHAR2|10||||"});
    EXPECT_EQ(p.meKljuc.get(), QStringList());
    EXPECT_EQ(p.cbAuto.get(), "");
}

TEST_F(EditorTest, OpeningAFileWithAMissingColumnShowsItAll) {
    fs.setContents("/zep/KR031ORG.str",
                   "TABELA=ZAMO.KR031ORG\r\nKLJUC=CODE_031 VARCHAR2\r\nSTRUKTURA\r\n"
                   "CODE_031,,VARCHAR2,10,,,,\r\nNI_TAKE,U,VARCHAR2,5,,,,\r\n");
    auto o = nastavi("");
    person.fileNames.push_back("/zep/KR031ORG.str");
    o->sbStrFileClick();
    // The unknown column NI_TAKE is named in one message, and it still gets a grid row.
    EXPECT_EQ(person.messages().size(), 1);
    EXPECT_TRUE(
        person.messages().value(0).startsWith("ZAMO.KR031ORG  polje: NI_TAKE  NE OBSTAJA!"));
    EXPECT_EQ(o->page.sgCol.rowCount(), 2);
}

TEST_F(EditorTest, RowsThatCannotBeWrittenStopPripravi) {
    auto e = nastavi("KA123ABC");
    ColumnGrid& g = e->page.sgCol;
    // Both faults are collected and shown in a single message, one line each, joined by CR LF.
    g.setCell(g.findRow("NASLO123"), G::Dol, "šestdeset");
    g.setCell(g.findRow("DATUM123"), G::OdvTabela, "KR031ORG,X");
    e->btPripraviClick();
    EXPECT_EQ(person.messages(),
              QStringList{"Kolona NASLO123: dolžina \"šestdeset\" ni celo število\r\n"
                          "Kolona DATUM123: \"KR031ORG,X\" ne sme vsebovati vejice"});
    // A failed Pripravi stays on the first page, with no text and saving off.
    EXPECT_EQ(e->page.pcStruktura.get(), "tsKreiranje");
    EXPECT_FALSE(e->page.btShrani.get());
    EXPECT_TRUE(e->page.meStr.get().isEmpty());

    // Nothing to transfer, or no table at all.
    person.shown.clear();
    // With no column marked and no key, there is nothing left to transfer.
    for (int r = 0; r < g.rowCount(); ++r) g.setCell(r, G::PR, "");
    e->page.meKljuc = QStringList();
    e->btPripraviClick();
    EXPECT_EQ(person.messages(), QStringList{"Nobena kolona ni označena za prenos (PR)."});
    auto n = nastavi("");
    n->btPripraviClick();
    // An editor with no table chosen refuses before checking the grid.
    EXPECT_EQ(person.messages().last(), "Izberi tabelo");
}

TEST_F(EditorTest, ShraniSavesOnlyWhatPripraviShowed) {
    auto e = nastavi("KA123ABC");
    // With saving off, Shrani opens no dialog.
    e->btShraniClick();  // before "Pripravi": nothing to save
    EXPECT_TRUE(person.saves.empty());
    e->btPripraviClick();
    EXPECT_TRUE(e->page.btShrani.get());
    // Any grid click after Pripravi turns saving off again.
    e->sgColClick(2, G::PR);  // the grid changed after "Pripravi"
    EXPECT_FALSE(e->page.btShrani.get());
    e->btShraniClick();
    EXPECT_TRUE(person.saves.empty());
    e->btPripraviClick();
    // Changing the automatic column also turns saving off.
    e->page.cbAuto = "SIFRA031";
    EXPECT_FALSE(e->page.btShrani.get());
}

TEST_F(EditorTest, ReplicationTransfersTheStampsAndSavesAtOnce) {
    // Replication marks the stamp columns for transfer and update, and STAT_123 for update too.
    st->currReplikacija = true;
    auto e = nastavi("KA123ABC");
    EXPECT_EQ(gridRows(e->page.sgCol).mid(6),
              (QStringList{"+|+|STAT_123|CHAR|1||Y||", "+|+|DATUMIPL|DATE|19||Y||",
                           "+|+|USER_IPL|VARCHAR2|30||Y||"}));
    // The file name is queued before Pripravi, because with replication Pripravi opens the save
    // dialog itself.
    person.fileNames.push_back("/zep/KA123ABC.str");
    e->btPripraviClick();
    ASSERT_EQ(person.saves.size(), 1u);
    EXPECT_TRUE(fs.hasFile("/zep/KA123ABC.str"));
    EXPECT_TRUE(e->page.zapri.get());
    // The stamp columns follow the seven usual fields of the table file.
    EXPECT_EQ(dbfFields(fs, "/zep/KA123ABC.DBF").mid(7),
              (QStringList{"DATUMIPL C 19", "USER_IPL C 30"}));
}

TEST_F(EditorTest, OwnersAndTablesComeFromTheDictionary) {
    auto e = std::make_unique<NastaviEditor>(*st, *splosne);
    e->FormShow();
    const QStringList users = e->page.cbUporItems.get();
    // The owners list comes back sorted.
    EXPECT_TRUE(users.contains("ZAMO") && users.contains("ZEZEZE") && users.contains("OLVA_UTIL"));
    QStringList sorted = users;
    sorted.sort();
    EXPECT_EQ(users, sorted);
    EXPECT_EQ(e->page.cbUpor.get(), "ZAMO");
    e->cbTabeleEnter();
    const QStringList tables = e->page.cbTabeleItems.get();
    EXPECT_TRUE(tables.contains("KA123ABC") && tables.contains("KR031ORG"));
    // KC012CEN belongs to ZEZEZE, not ZAMO, so it is not offered here.
    EXPECT_FALSE(tables.contains("KC012CEN"));

    e->page.cbUpor = "zezeze";
    EXPECT_EQ(e->trenUser, "ZAMO");  // the general editor takes the owner on leaving the box
    e->cbUporExit();
    // Leaving the box upper-cases the owner, and the table list then follows it.
    EXPECT_EQ(e->page.cbUpor.get(), "ZEZEZE");
    e->cbTabeleEnter();
    EXPECT_EQ(e->page.cbTabeleItems.get(), QStringList{"KC012CEN"});
    e->page.cbTabele = "kc012cen";
    e->cbTabeleExit();  // a table typed by hand is chosen on leaving the box
    EXPECT_EQ(e->page.cbTabele.get(), "KC012CEN");
    EXPECT_GT(e->page.sgCol.rowCount(), 0);
    EXPECT_EQ(e->page.meKljuc.get(), QStringList{"CODE_012 VARCHAR2"});

    // The master/detail editor presets no owner and follows the box as it is typed.
    auto m = std::make_unique<NastMastEditor>(*st, *splosne);
    m->FormShow();
    EXPECT_EQ(m->page.cbUpor.get(), "");
    EXPECT_EQ(m->page.cbUporItems.get(), users);
    m->page.cbUpor = "zeze";
    // In this editor trenUser follows each typed value as typed, and upper-cases it only on
    // leaving the box.
    EXPECT_EQ(m->trenUser, "zeze");
    m->page.cbUpor = "zezeze";
    m->cbUporExit();
    EXPECT_EQ(m->trenUser, "ZEZEZE");
}

TEST_F(EditorTest, MasterDetailEditorDefaultsAndStructure) {
    st->currReplikacija = true;  // changes nothing here, and saves nothing at once
    auto m = nastMast("KA123ABC");
    // Unlike the general editor, DATE shows width 10 and STAT_123 is marked for both transfer and
    // update.
    EXPECT_EQ(gridRows(m->page.sgCol),
              (QStringList{"||SIFRA123|NUMBER|10|0|N||", "+|+|CODE_123|VARCHAR2|10||N||",
                           "+|+|NASLO123|VARCHAR2|60||N||", "+|+|DATUM123|DATE|10||Y||",
                           "+|+|BESED123|CLOB|4000||Y||", "+|+|SIFRA031|NUMBER|10|0|Y||",
                           "+|+|STAT_123|CHAR|1||Y||", "||DATUMIPL|DATE|10||Y||",
                           "||USER_IPL|VARCHAR2|30||Y||"}));
    m->btPripraviClick();
    // The master/detail structure has no KLJUC or AUTO line. Every transferred column carries U,
    // and SIFRA031 is written as INTEGER with empty decimals.
    EXPECT_EQ(m->page.meStr.get(),
              (QStringList{"TABELA=ZAMO.KA123ABC", "STRUKTURA", "CODE_123,U,VARCHAR2,10,,,,",
                           "NASLO123,U,VARCHAR2,60,,,,", "DATUM123,U,DATE,10,,,,",
                           "BESED123,U,CLOB,4000,,,,", "SIFRA031,U,INTEGER,10,,,,",
                           "STAT_123,U,CHAR,1,,,,"}));
    // Replication opens no save dialog in this editor.
    EXPECT_TRUE(person.saves.empty());
    EXPECT_EQ(m->page.pcStruktura.get(), "tsPregled");

    person.fileNames.push_back("/zep/KA123ABC.mst");
    m->btShraniClick();
    // The filter and the extension are those of master/detail files.
    EXPECT_EQ(person.saves[0].filter, "Strukture Master/Detail|*.mst");
    EXPECT_TRUE(m->page.zapri.get());
    // No POPRAVI; DATE is a date field; a CLOB is a character field cut to 255.
    EXPECT_EQ(dbfFields(fs, "/zep/KA123ABC.DBF"),
              (QStringList{"CODE_123 C 10", "NASLO123 C 60", "DATUM123 D 8", "BESED123 C 255",
                           "SIFRA031 C 10", "STAT_123 C 1"}));
    EXPECT_EQ(fs.contents("/zep/KA123ABC.mst"), toAnsi(m->page.meStr.get().join("\r\n") + "\r\n"));
}

TEST_F(EditorTest, PripraviChoosesATableTypedWithoutLeavingTheBox) {
    auto e = nastavi("KA123ABC");
    e->page.cbTabele = "kr031org";  // Enter pressed in the box: it was never left
    // Pripravi takes the typed table even though cbTabeleExit never ran, and reloads the grid for
    // it.
    e->btPripraviClick();
    EXPECT_EQ(e->page.meStr.get()[0], "TABELA=ZAMO.KR031ORG");
    EXPECT_EQ(e->page.meStr.get()[4], "CODE_031,,VARCHAR2,10,,,,");
    // The reloaded grid starts with KR031ORG's number column.
    EXPECT_EQ(e->page.sgCol.cell(0, G::Kolona), "SIFRA031");

    auto m = nastMast("KA123ABC");
    m->page.cbTabele = "KR031ORG";
    m->btPripraviClick();
    EXPECT_EQ(m->page.meStr.get().mid(0, 3),
              (QStringList{"TABELA=ZAMO.KR031ORG", "STRUKTURA", "CODE_031,U,VARCHAR2,10,,,,"}));
}

TEST_F(EditorTest, MasterDetailLongTextsAndDecimals) {
    auto m = nastMast("OPOMBE");
    // "SIFRA" and characters 3 to 5 of the name: no such column here. DATUM occurs in
    // "DATUMIPL,USER_IPL" and starts unmarked; marked by hand it becomes a date field.
    EXPECT_EQ(m->page.sgCol.cell(0, G::PR), "+");
    // Row 5 is DATUM.
    EXPECT_EQ(m->page.sgCol.cell(5, G::PR), "");
    // Clicking UPD sets both marks, so DATUM is transferred as a date field.
    m->sgColClick(5, G::UPD);
    m->btPripraviClick();
    EXPECT_TRUE(m->page.meStr.get().contains("TEKST,U,VARCHAR2,300,,,,"));
    EXPECT_TRUE(m->page.meStr.get().contains("ZNESEK,U,NUMBER,11,,,,"));
    QStringList fields;
    for (const tipDBFStruktura& f : m->prAStr)
        fields << QStringLiteral("%1 %2 %3")
                      .arg(QString::fromStdString(f.polje), QString::fromStdString(f.tip))
                      .arg(f.dolzina);
    // Here VARCHAR2(300) TEKST becomes a memo and CLOB DOLGO becomes C 255. Traced: NUMBER(10,2)
    // ZNESEK has Dol 11 in the structure and field width 11 + 1 = 12.
    EXPECT_EQ(fields, (QStringList{"ID__ C 6", "CODE_OPO C 8", "TEKST M 10", "DOLGO C 255",
                                   "ZNESEK C 12", "DATUM D 8"}));
}

TEST_F(EditorTest, MasterDetailOpensItsFileWithoutTouchingDetailMode) {
    auto m = nastMast("KA123ABC");
    m->btPripraviClick();
    person.fileNames.push_back("/zep/KA123ABC.mst");
    m->btShraniClick();

    st->pages.tabPrSplosne.cbDetail = false;
    auto o = std::make_unique<NastMastEditor>(*st, *splosne);
    o->FormShow();
    person.fileNames.push_back("/zep/KA123ABC.mst");
    o->sbStrFileClick();
    EXPECT_EQ(person.opens.back().filter, "Strukture Master/Detail|*.mst");
    // Opening an .mst file leaves cbDetail as it was.
    EXPECT_FALSE(st->pages.tabPrSplosne.cbDetail.get());
    // The owner is taken from the file's TABELA line, since this editor presets none.
    EXPECT_EQ(o->trenUser, "ZAMO");
    EXPECT_EQ(gridRows(o->page.sgCol).first(), "+|+|CODE_123|VARCHAR2|10||||");
    o->btPripraviClick();
    // Preparing the reopened file must give the same text and the same prPoz as the editor that
    // wrote it.
    EXPECT_EQ(o->page.meStr.get(), m->page.meStr.get());
    EXPECT_EQ(o->prPoz, m->prPoz);
}

}  // namespace
}  // namespace zep::test
