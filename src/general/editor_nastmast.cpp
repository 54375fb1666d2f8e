// The master/detail structure editor: like the general one, without key, automatic
// column and code translations; the table file has no POPRAVI field and takes DATE as a
// date field and long texts as memos.
#include "general/editor_model.h"
#include "general/general_tables.h"
#include "general/structure_file.h"
#include "general/transfer_support.h"

namespace zep {

NastMastEditor::NastMastEditor(RunState& rs, SplosneTabele& splosne)
    : StructureEditor(rs, page), splosne_(splosne) {
    povezi();
    // The current owner follows the box as it is typed; leaving the box only converts it
    // to upper case (which it then follows as well).
    page.cbUpor.onChanged([this](const FieldBase&) { trenUser = page.cbUpor.get(); });
}

void NastMastEditor::privzeteVrednosti(const QString& table,
                                       const std::vector<DictionaryColumn>& cols) {
    // The number column is named after characters 3 to 5 of the table name, whatever
    // they are.
    const QString stevilka = QStringLiteral("SIFRA") + table.mid(2, 3);
    std::vector<ColumnGrid::Row> rows;
    for (const DictionaryColumn& c : cols) {
        ColumnGrid::Row r;
        const bool brez = occursIn(c.name, QStringLiteral("DATUMIPL,USER_IPL")) ||
                          (c.type == QStringLiteral("NUMBER") && c.name == stevilka);
        r[ColumnGrid::PR] = brez ? QString() : QStringLiteral("+");
        r[ColumnGrid::UPD] = r[ColumnGrid::PR];
        r[ColumnGrid::Kolona] = c.name;
        r[ColumnGrid::Tip] = c.type;
        r[ColumnGrid::Dol] = dolzinaVMrezi(c, 10);
        r[ColumnGrid::Dec] = c.scale;
        r[ColumnGrid::Null] = c.nullable;
        rows.push_back(r);
    }
    page.sgCol.setRows(rows);
    prAStr.clear();
    prPoz = 0;
}

void NastMastEditor::btPripraviClick() {
    const QString tabela = tabelaZaPripravo();
    if (tabela.isEmpty()) return;
    QStringList text;
    text << QStringLiteral("TABELA=") +
                (trenUser.isEmpty() ? tabela : trenUser + QLatin1Char('.') + tabela);
    text << QStringLiteral("STRUKTURA");
    QStringList stolpci;
    if (!zgradiStolpce(true, stolpci, nullptr)) return;
    text += stolpci;
    // No automatic save here, also when replicating: a master/detail table is only
    // prepared, never refreshed.
    pokaziPripravljeno(text);
}

QString NastMastEditor::imeTabeleDatoteke() const {
    const QString t = trimBoth(page.cbTabele.get());
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    return dot < 0 ? t : t.left(dot);
}

void NastMastEditor::sbStrFileClick() {
    const QString file = naloziDatoteko();
    if (file.isEmpty()) return;
    splosne_.razcleniStrukturo(file);
    napolniIzOpisa(splosne_.opis());
}

}  // namespace zep
