// The general structure editor: defaults from the dictionary, the key text and the
// automatic column, "Pripravi" with the code translations' referenced tables, and the
// warning about referenced tables whose files do not exist yet.
#include <exception>

#include "app/text.h"
#include "general/editor_model.h"
#include "general/general_tables.h"
#include "general/structure_file.h"
#include "general/transfer_support.h"

namespace zep {

namespace {

const QString kPlus = QStringLiteral("+");

// The columns the installation stamps itself: not transferred unless replicating.
const QString kZigi = QStringLiteral("DATUMIPL,USER_IPL");

}  // namespace

NastaviEditor::NastaviEditor(RunState& rs, SplosneTabele& splosne)
    : StructureEditor(rs, page), splosne_(splosne) {
    povezi();
    auto stale = [this](const FieldBase&) { page.btShrani = false; };
    page.meKljuc.onChanged(stale);
    page.meAuto.onChanged(stale);
    // The statement and its label are there only for a chosen automatic column.
    page.cbAuto.onChanged([this](const FieldBase&) {
        page.btShrani = false;
        const bool shown = !trimBoth(page.cbAuto.get()).isEmpty();
        page.meAutoVisible = shown;
        page.laSekvenca = shown;
    });
}

void NastaviEditor::FormShow() {
    StructureEditor::FormShow();
    page.cbUpor = rs_.currOwner;
    if (!page.cbUpor.get().isEmpty()) cbUporExit();
}

void NastaviEditor::cbUporExit() {
    StructureEditor::cbUporExit();
    trenUser = page.cbUpor.get();
}

void NastaviEditor::cbAutoExit() {
    const QString avto = trimBoth(page.cbAuto.get());
    if (!occursIn(avto, page.meKljuc.get().join(QStringLiteral("\n")))) return;
    rs_.person.showMessage(
        QStringLiteral("Polje za automatsko številčenje ne sme biti v ključu !"));
    page.cbAuto = QString();
}

void NastaviEditor::privzeteVrednosti(const QString& table,
                                      const std::vector<DictionaryColumn>& cols) {
    // The number and status columns are named after the table's number: the three
    // characters from its first digit (KA007PAR: SIFRA007, STAT_007).
    QString stevilka, status;
    qsizetype d = 0;
    while (d < table.size() && !(table[d] >= QLatin1Char('0') && table[d] <= QLatin1Char('9'))) ++d;
    if (d < table.size() - 1) {
        stevilka = QStringLiteral("SIFRA") + table.mid(d, 3);
        status = QStringLiteral("STAT_") + table.mid(d, 3);
    }

    page.cbAuto = QString();
    QStringList imena;
    for (const DictionaryColumn& c : cols) imena << c.name;
    page.cbAutoItems = imena;

    const bool repl = rs_.currReplikacija;
    QString kljuc;
    std::vector<ColumnGrid::Row> rows;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const DictionaryColumn& c = cols[i];
        ColumnGrid::Row r;
        const bool zig = occursIn(c.name, kZigi) && !repl;
        r[ColumnGrid::PR] = zig ? QString() : kPlus;
        r[ColumnGrid::UPD] = zig ? QString() : kPlus;
        r[ColumnGrid::Kolona] = c.name;
        r[ColumnGrid::Tip] = c.type;
        r[ColumnGrid::Dol] = dolzinaVMrezi(c, 19);
        r[ColumnGrid::Dec] = c.scale;
        r[ColumnGrid::Null] = c.nullable;
        // The key is the first column unless the table has a code column; the last
        // code column wins.
        if (i == 0 || c.name.startsWith(QStringLiteral("CODE_")))
            kljuc = c.name + QLatin1Char(' ') + c.type;
        if (!stevilka.isEmpty() && c.name == stevilka) {
            if (c.type == QStringLiteral("NUMBER")) page.cbAuto = c.name;
            r[ColumnGrid::PR] = QString();
            r[ColumnGrid::UPD] = QString();
        }
        if (!status.isEmpty() && c.name == status) {
            r[ColumnGrid::PR] = kPlus;
            r[ColumnGrid::UPD] = repl ? kPlus : QString();
        }
        rows.push_back(r);
    }
    page.sgCol.setRows(rows);
    page.meKljuc = kljuc.isEmpty() ? QStringList() : QStringList{kljuc};
    // The next-number statement is always the table's own, so that an automatic column
    // chosen by hand later finds it ready.
    page.meAuto = QStringList{
        QStringLiteral("begin"), QStringLiteral(":naslednji:="),
        QStringLiteral("   zamo.getSequence('") + table.toUpper() + QStringLiteral("');"),
        QStringLiteral("end;")};
    // A table keyed by its number column gets its numbers from the source.
    if (occursIn(stevilka, kljuc)) page.cbAuto = QString();
    prAStr.clear();
    prPoz = 0;
    prMastStr.clear();
}

void NastaviEditor::btPripraviClick() {
    const QString tabela = tabelaZaPripravo();
    if (tabela.isEmpty()) return;
    ColumnGrid& g = page.sgCol;
    // The key's columns are transferred and never updated.
    QStringList kljuc;
    for (const QString& line : page.meKljuc.get()) {
        if (trimBoth(line).isEmpty()) continue;
        kljuc << line;
        const QString t = trimBoth(line);
        const int r = g.findRow(t.left(t.indexOf(QLatin1Char(' '))));
        if (r < 0) continue;
        g.setCell(r, ColumnGrid::PR, kPlus);
        g.setCell(r, ColumnGrid::UPD, QString());
    }

    QStringList text;
    text << QStringLiteral("TABELA=") +
                (trenUser.isEmpty() ? tabela : trenUser + QLatin1Char('.') + tabela);
    if (!kljuc.isEmpty()) text << QStringLiteral("KLJUC=") + kljuc.join(QLatin1Char(','));
    const QString avto = trimBoth(page.cbAuto.get());
    if (!avto.isEmpty())
        text << QStringLiteral("AUTO=") + avto + QLatin1Char(' ') +
                    page.meAuto.get().join(QString());
    text << QStringLiteral("STRUKTURA");

    QStringList stolpci;
    std::vector<int> odv;
    if (!zgradiStolpce(false, stolpci, &odv)) return;
    text += stolpci;

    // Every translated column needs its referenced table's file, with the code column,
    // in the save directory.
    prMastStr.clear();
    for (int r : odv) {
        const QString odvTabela = trimBoth(g.cell(r, ColumnGrid::OdvTabela));
        const QString odvKolona = trimBoth(g.cell(r, ColumnGrid::OdvKolona));
        bool ok = false;
        TXBase t(rs_.fs);
        try {
            t.setFilename(pot(rs_.currSaveDir, odvTabela).toStdString());
            t.Open();
            ok = t.Active() &&
                 (odvKolona.isEmpty() || t.GetFieldNumberFromName(toAnsi(odvKolona.toUpper())) > 0);
            t.Close();
        } catch (const std::exception&) {
        }
        if (!ok)
            rs_.person.showMessage(QStringLiteral("Pripravi tabelo ") + odvTabela +
                                   QStringLiteral(" s poljem ") + odvKolona);
        if (!prMastStr.contains(odvTabela, Qt::CaseInsensitive)) prMastStr << odvTabela;
    }
    if (odv.size() > 4) rs_.person.showMessage(QStringLiteral("PREVEČ MASTER/DETAIL polj (>4)"));

    pokaziPripravljeno(text);
    if (rs_.currReplikacija) btShraniClick();
}

void NastaviEditor::predShranjevanjem() {
    QStringList manjka;
    for (const QString& t : prMastStr)
        if (!rs_.fs.exists(pot(rs_.currSaveDir, t + QStringLiteral(".dbf")).toStdString()))
            manjka << t;
    if (manjka.isEmpty()) return;
    QString msg =
        QStringLiteral("OPOZORILO :\r\n\r\nPotrebno je kreirati Master/Detail tabele :\r\n\r\n");
    for (const QString& t : manjka) msg += t + QStringLiteral("\r\n\r\n");
    rs_.person.showMessage(msg);
}

QString NastaviEditor::imeTabeleDatoteke() const {
    return trimBoth(page.cbTabele.get());
}

void NastaviEditor::sbStrFileClick() {
    const QString file = naloziDatoteko();
    if (file.isEmpty()) return;
    splosne_.razcleniStrukturo(file);
    const opisTabele& opis = splosne_.opis();
    // Every column read is shown, also when the dictionary lacks some of them (those
    // were named in messages already).
    napolniIzOpisa(opis);
    QStringList kljuc;
    for (const tipKljuc& k : opis.aKljuc) kljuc << k.imePolja + QLatin1Char(' ') + k.tipPolja;
    page.meKljuc = kljuc;
    QStringList imena;
    for (const tipKolone& k : opis.aKolone) imena << k.imePolja;
    page.cbAutoItems = imena;
    page.cbAuto = opis.poljeAuto;
    page.meAuto = opis.sekAuto.isEmpty() ? QStringList() : QStringList{opis.sekAuto};
    rs_.pages.tabPrSplosne.cbDetail = file.contains(QStringLiteral(".MST"), Qt::CaseInsensitive);
    page.btShrani = false;
}

}  // namespace zep
