/*
 * Backs the structure editor. ColumnGrid holds rows of text cells and calls its listeners on every
 * real change. StructureEditor fills the user and table lists from the database dictionary, loads
 * a table's columns, toggles the transfer marks and checks the marked rows. It then turns them
 * into structure-file lines and table-file fields and saves both. povezi must run first: it turns
 * "Shrani" off on any change of user, table or grid. pokaziPripravljeno turns it back on, and
 * btShraniClick uses prAStr and prPoz as zgradiStolpce left them.
 */
#include "general/editor_model.h"

#include <algorithm>

#include "app/dbf_open.h"
#include "app/text.h"
#include "general/structure_file.h"
#include "general/transfer_support.h"

namespace zep {

// ---- Column grid ---------------------------------------------------------------------

const QStringList& ColumnGrid::kGlava() {
    // Built once on the first call; the returned reference stays valid for the whole run.
    static const QStringList glava{
        QStringLiteral("PR"),   QStringLiteral("UPD"),        QStringLiteral("Kolona"),
        QStringLiteral("Tip"),  QStringLiteral("Dol"),        QStringLiteral("Dec"),
        QStringLiteral("Null"), QStringLiteral("odv-kolona"), QStringLiteral("odv-tabela")};
    return glava;
}

QString ColumnGrid::cell(int row, int col) const {
    // Out-of-range coordinates give empty text instead of failing.
    if (row < 0 || row >= rowCount() || col < 0 || col >= kStolpcev) return {};
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void ColumnGrid::setCell(int row, int col, const QString& text) {
    // Writes outside the grid are dropped without notifying anyone.
    if (row < 0 || row >= rowCount() || col < 0 || col >= kStolpcev) return;
    QString& c = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // The window writes back what it was just given; that is no change.
    if (c == text) return;
    c = text;
    notify(row, col);
}

void ColumnGrid::setRows(std::vector<Row> rows) {
    rows_ = std::move(rows);
    // Row and column -1 tell listeners that the whole grid was replaced, not one cell.
    notify(-1, -1);
}

// Returns the first row whose column name matches without regard to case. An empty name never
// matches, even an empty cell.
int ColumnGrid::findRow(const QString& column) const {
    if (column.isEmpty()) return -1;
    for (int i = 0; i < rowCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)][Kolona].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ColumnGrid::notify(int row, int col) {
    // Iterates over a copy, so a listener that adds or removes listeners during the call cannot
    // invalidate the loop.
    auto own = listeners_;
    for (auto& l : own) l(row, col);
}

// ---- Both editors --------------------------------------------------------------------

namespace {

QString trimmed(const QString& s) {
    return trimBoth(s);
}

}  // namespace

// Returns the width shown for a dictionary column. A precision wins and gets one more place when
// scale is at least 1 (precision "10", scale "2" gives "11"; scale "" reads as 0, so precision "8"
// gives "8"). Otherwise DATE gives datum and any other type its data length.
QString dolzinaVMrezi(const DictionaryColumn& c, int datum) {
    if (!c.precision.isEmpty()) {
        const int p = c.precision.toInt();
        return QString::number(c.scale.toInt() >= 1 ? p + 1 : p);
    }
    if (c.type == QStringLiteral("DATE")) return QString::number(datum);
    return QString::number(c.length);
}

StructureEditor::StructureEditor(RunState& rs, EditorPage& page)
    : rs_(rs), page_(page), quUporabniki_(&rs.osOracle), quTabele_(&rs.osOracle) {}

void StructureEditor::povezi() {
    // "Shrani" saves exactly what "Pripravi" showed: once the table or the grid changes,
    // the structure text and the table file's fields are stale until "Pripravi" again.
    auto stale = [this](const FieldBase&) { page_.btShrani = false; };
    page_.cbUpor.onChanged(stale);
    page_.cbTabele.onChanged(stale);
    // Every cell change counts, including the marks toggled by sgColClick.
    page_.sgCol.onChanged([this](int, int) { page_.btShrani = false; });
}

// Joins with a backslash unless the directory already ends in one of the two separators. For
// example, "C:\izvoz" and "T.DBF" give "C:\izvoz\T.DBF"; an empty directory leaves the name alone.
QString StructureEditor::pot(const QString& dir, const QString& name) {
    if (dir.isEmpty()) return name;
    if (dir.endsWith(QLatin1Char('\\')) || dir.endsWith(QLatin1Char('/'))) return dir + name;
    return dir + QLatin1Char('\\') + name;
}

void StructureEditor::FormShow() {
    TOracleDataSet& q = quUporabniki_;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    q.sql() << QStringLiteral("select username from all_users")
            << QStringLiteral("order by userName");
    q.setActive(true);
    QStringList users;
    while (!q.Eof()) {
        users << q.FieldByName(QStringLiteral("username")).AsString();
        q.Next();
    }
    // The dataset is closed again once read, so it can be reused with new SQL.
    q.setActive(false);
    page_.cbUporItems = users;
}

void StructureEditor::cbUporExit() {
    page_.cbUpor = page_.cbUpor.get().toUpper();
}

void StructureEditor::cbTabeleEnter() {
    // Uses the table list already loaded while the owner has not changed since it was filled.
    if (trenUser == trenTabeleUser) return;
    TOracleDataSet& q = quTabele_;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    q.sql() << QStringLiteral("select table_name from all_tables where owner=:upor")
            << QStringLiteral("order by table_name");
    q.DeclareVariable(QStringLiteral("upor"), otString);
    q.SetVariable(QStringLiteral("upor"), trenUser);
    q.setActive(true);
    QStringList tables;
    while (!q.Eof()) {
        tables << q.FieldByName(QStringLiteral("table_name")).AsString();
        q.Next();
    }
    q.setActive(false);
    page_.cbTabeleItems = tables;
    // Recorded only after the list was filled, so the next entry for the same owner skips the
    // query.
    trenTabeleUser = trenUser;
}

void StructureEditor::cbTabeleExit() {
    page_.cbTabele = page_.cbTabele.get().toUpper();
    const QString table = trimmed(page_.cbTabele.get());
    // Columns are reloaded only for a table other than the one already shown, which keeps the
    // user's marks when focus merely passes through.
    if (!table.isEmpty() && table != prikazanaTabela_) izberiTabelo(table);
}

void StructureEditor::izberiTabelo(const QString& table) {
    const QString name = trimmed(table).toUpper();
    page_.cbTabele = name;
    const std::vector<DictionaryColumn> cols = preberiKolone(trenUser, name);
    // Set after the columns are read, so cbTabeleExit and tabelaZaPripravo compare against the
    // table whose columns were actually loaded.
    prikazanaTabela_ = name;
    privzeteVrednosti(name, cols);
}

std::vector<DictionaryColumn> StructureEditor::preberiKolone(const QString& owner,
                                                             const QString& table) {
    // Uses the run's shared column dataset rather than one of the editor's own, and leaves it
    // closed.
    TOracleDataSet& q = rs_.quCol;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    q.sql() << QStringLiteral(
                   "select * from all_tab_columns where owner=:upor and table_name=:tabela")
            << QStringLiteral("order by column_id");
    q.DeclareVariable(QStringLiteral("upor"), otString);
    q.DeclareVariable(QStringLiteral("tabela"), otString);
    q.SetVariable(QStringLiteral("upor"), owner);
    q.SetVariable(QStringLiteral("tabela"), table);
    q.setActive(true);
    std::vector<DictionaryColumn> cols;
    while (!q.Eof()) {
        DictionaryColumn c;
        c.name = q.FieldByName(QStringLiteral("column_name")).AsString();
        c.type = q.FieldByName(QStringLiteral("data_type")).AsString();
        c.length = static_cast<int>(q.FieldByName(QStringLiteral("data_length")).AsInteger());
        c.precision = q.FieldByName(QStringLiteral("data_precision")).AsString();
        c.scale = q.FieldByName(QStringLiteral("data_scale")).AsString();
        c.nullable = q.FieldByName(QStringLiteral("nullable")).AsString();
        cols.push_back(c);
        q.Next();
    }
    q.setActive(false);
    return cols;
}

void StructureEditor::sgColClick(int row, int col) {
    ColumnGrid& g = page_.sgCol;
    if (row < 0 || row >= g.rowCount()) return;
    const bool on = g.cell(row, col) == QStringLiteral("+");
    // Keeps the rule that UPD is marked only on a row marked PR: clearing PR also clears UPD, and
    // setting UPD also sets PR.
    if (col == ColumnGrid::PR) {
        if (on) {
            g.setCell(row, ColumnGrid::PR, QString());
            g.setCell(row, ColumnGrid::UPD, QString());
        } else {
            g.setCell(row, ColumnGrid::PR, QStringLiteral("+"));
        }
    } else if (col == ColumnGrid::UPD) {
        if (on) {
            g.setCell(row, ColumnGrid::UPD, QString());
        } else {
            g.setCell(row, ColumnGrid::UPD, QStringLiteral("+"));
            g.setCell(row, ColumnGrid::PR, QStringLiteral("+"));
        }
    }
}

// Collects every problem across all rows and shows them together. On any problem it returns false
// without touching prAStr, prPoz, lines or vrsticeOdv, so an earlier prepared state survives.
bool StructureEditor::zgradiStolpce(bool detail, QStringList& lines, std::vector<int>* vrsticeOdv) {
    const ColumnGrid& g = page_.sgCol;
    opisTabele opis;
    QStringList vrstice, problemi;
    std::vector<int> odv;
    for (int r = 0; r < g.rowCount(); ++r) {
        // Only rows marked for transfer are checked or written; unmarked rows may hold anything.
        if (trimmed(g.cell(r, ColumnGrid::PR)) != QStringLiteral("+")) continue;
        const QString ime = trimmed(g.cell(r, ColumnGrid::Kolona));
        const QString tip = trimmed(g.cell(r, ColumnGrid::Tip));
        const QString dol = trimmed(g.cell(r, ColumnGrid::Dol));
        // The master/detail editor keeps the scale in a hidden cell: it decides the type
        // and the field's width but is not written.
        const QString dec = trimmed(g.cell(r, ColumnGrid::Dec));
        // The detail layout has no dependent column or table, so those cells are ignored, not
        // checked.
        const QString odvKolona = detail ? QString() : trimmed(g.cell(r, ColumnGrid::OdvKolona));
        const QString odvTabela = detail ? QString() : trimmed(g.cell(r, ColumnGrid::OdvTabela));
        const QString kje = ime.isEmpty() ? QStringLiteral("Vrstica %1").arg(r + 1)
                                          : QStringLiteral("Kolona %1").arg(ime);
        // A nameless row is reported but still processed, so its other faults are listed in the
        // same message.
        if (ime.isEmpty()) problemi << kje + QStringLiteral(": kolona nima imena");
        // A comma inside an item would shift every item after it in the file.
        for (const QString& item : {ime, tip, dol, dec, odvKolona, odvTabela})
            if (item.contains(QLatin1Char(',')))
                problemi << kje + QStringLiteral(": \"%1\" ne sme vsebovati vejice").arg(item);
        bool ok = false;
        // Base 10 with ok-checking rejects texts such as "12a" or "" instead of reading them as 0.
        const int sirina = dol.toInt(&ok, 10);
        if (!ok) problemi << kje + QStringLiteral(": dolžina \"%1\" ni celo število").arg(dol);
        bool decOk = false;
        const int decimalke = dec.toInt(&decOk, 10);
        // Empty decimals are allowed and count as 0; only non-empty text that is not a number is a
        // problem.
        if (!dec.isEmpty() && !decOk)
            problemi << kje + QStringLiteral(": decimalke \"%1\" niso celo število").arg(dec);

        // NUMBER without decimals travels as a whole number.
        const QString zapisanTip =
            tip.compare(QStringLiteral("NUMBER"), Qt::CaseInsensitive) == 0 &&
                    (dec.isEmpty() || dec == QStringLiteral("0"))
                ? QStringLiteral("INTEGER")
                : tip;
        const QString upd = trimmed(g.cell(r, ColumnGrid::UPD)) == QStringLiteral("+")
                                ? QStringLiteral("U")
                                : QString();
        // Both layouts have eight comma-separated items. A master row CENA, UPD +, NUMBER, 10, 2
        // gives "CENA,U,NUMBER,10,2,,,", while the detail layout gives "CENA,U,NUMBER,10,,,,"
        // without the decimals.
        if (detail)
            vrstice << ime + QLatin1Char(',') + upd + QLatin1Char(',') + zapisanTip +
                           QLatin1Char(',') + dol + QStringLiteral(",,,,");
        else
            vrstice << ime + QLatin1Char(',') + upd + QLatin1Char(',') + zapisanTip +
                           QLatin1Char(',') + dol + QLatin1Char(',') + dec + QStringLiteral(",,") +
                           odvKolona + QLatin1Char(',') + odvTabela;

        tipKolone k;
        k.imePolja = ime;
        k.update = !upd.isEmpty();
        k.tipPolja = zapisanTip.toUpper();
        // An invalid width or decimal count enters the description as 0; the row is already
        // reported, so it is never saved.
        k.dolzina = ok ? sirina : 0;
        k.decMest = decOk ? decimalke : 0;
        k.mKolona = odvKolona;
        k.mTabela = odvTabela;
        opis.aKolone.push_back(k);
        // Stores grid row indices, not positions among the marked rows.
        if (!odvTabela.isEmpty()) odv.push_back(r);
    }
    if (opis.aKolone.empty())
        problemi << QStringLiteral("Nobena kolona ni označena za prenos (PR).");
    if (static_cast<int>(opis.aKolone.size()) > kMaxKolone)
        problemi
            << QStringLiteral(
                   "Za prenos je označenih %1 kolon, strukturna datoteka jih sprejme največ %2.")
                   .arg(opis.aKolone.size())
                   .arg(kMaxKolone);

    const std::vector<PoljeDBF> polja = postavitevTabele(opis, detail);
    // Starts at 1 for the deletion flag. Memo fields take 10 bytes and the others are clamped to
    // 1..255, so C 20 + N 10 + M gives 41. Checking this against the table's limit here catches a
    // record that table-file creation would refuse later.
    int dolzinaZapisa = 1;
    for (const PoljeDBF& p : polja)
        dolzinaZapisa += p.tip == 'M' ? 10 : std::clamp(p.dolzina, 1, 255);
    if (dolzinaZapisa > TXBase::MaxRecordLength)
        problemi << QStringLiteral(
                        "Zapis tabele bi bil dolg %1 znakov, tabela jih sprejme največ %2.")
                        .arg(dolzinaZapisa)
                        .arg(TXBase::MaxRecordLength);

    if (!problemi.isEmpty()) {
        rs_.person.showMessage(problemi.join(QStringLiteral("\r\n")));
        return false;
    }
    // Replaced only after every check passed; prPoz is the number of fields that kreirajTabelo
    // will use.
    prAStr.clear();
    for (const PoljeDBF& p : polja)
        prAStr.push_back({p.ime, std::string(1, p.tip), p.dolzina, p.decimalke});
    prPoz = static_cast<int>(prAStr.size());
    lines = vrstice;
    if (vrsticeOdv) *vrsticeOdv = odv;
    return true;
}

QString StructureEditor::tabelaZaPripravo() {
    // The same trimmed, upper-cased form is compared with prikazanaTabela_ as cbTabeleExit uses.
    const QString tabela = trimmed(page_.cbTabele.get()).toUpper();
    if (tabela.isEmpty()) {
        rs_.person.showMessage(QStringLiteral("Izberi tabelo"));
        return {};
    }
    // Otherwise the text would name one table and its lines describe another.
    if (tabela != prikazanaTabela_) izberiTabelo(tabela);
    return tabela;
}

void StructureEditor::pokaziPripravljeno(const QStringList& text) {
    page_.meStr = text;
    page_.pcStruktura = QStringLiteral("tsPregled");
    // "Shrani" is enabled only here, after the prepared text is in place.
    page_.btShrani = true;
}

void StructureEditor::btShraniClick() {
    if (!page_.btShrani.get()) return;
    predShranjevanjem();
    const QString ime = imeTabeleDatoteke();
    QString file = rs_.person.chooseSaveFile(QStringLiteral("Shrani strukturno datoteko"),
                                             pot(rs_.currSaveDir, ime), filter());
    // Cancelled: neither the structure file nor the table file is touched.
    if (file.isEmpty()) return;
    // An extension is added only when the part after direktorij(file) has no dot. For example, a
    // chosen name STR in a directory "a.b" still gets "." plus koncnica().
    if (!file.mid(direktorij(file).size()).contains(QLatin1Char('.')))
        file += QLatin1Char('.') + koncnica();
    rs_.currSaveDir = direktorij(file);

    const std::string bytes =
        toAnsi(page_.meStr.get().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The structure file is written first; when it fails, the table file is not attempted and the
    // editor stays open.
    if (!writeWholeFileAtomically(rs_.fs, file.toStdString(), bytes)) {
        rs_.person.showMessage(QStringLiteral("Napaka pri pisanju v: ") + file);
        return;
    }
    page_.edStrFile = file;
    // A table file that cannot be created was reported; the editor stays open so that
    // "Shrani" can be tried again.
    if (!kreirajTabelo(rs_.person, rs_.taDBF, pot(rs_.currSaveDir, ime), prAStr, prPoz)) return;
    // The editor closes only after both files were written.
    page_.zapri = true;
}

// Returns empty text on cancel or a read failure, leaving the shown text, rs_.meDyn and the save
// directory unchanged.
QString StructureEditor::naloziDatoteko() {
    const QString file =
        rs_.person.chooseOpenFile(QStringLiteral("Strukturna datoteka"), rs_.currSaveDir, filter());
    if (file.isEmpty()) return {};
    std::string bytes;
    if (!readWholeFile(rs_.fs, file.toStdString(), bytes)) {
        rs_.person.showMessage(QStringLiteral("Ne morem prebrati strukturne datoteke ") + file);
        return {};
    }
    const QStringList lines = structureLines(bytes);
    page_.meStr = lines;
    // The loaded lines go both to the editor and to the run's dynamic structure.
    rs_.meDyn = lines;
    rs_.currSaveDir = direktorij(file);
    page_.edStrFile = file;
    return file;
}

void StructureEditor::napolniIzOpisa(const opisTabele& opis) {
    page_.cbUpor = opis.lastnik;
    // Setting trenUser from the description makes the next table-list entry reload for that owner
    // unless its list is already cached.
    trenUser = opis.lastnik;
    page_.cbTabele = opis.imeTabele;
    prikazanaTabela_ = opis.imeTabele;
    std::vector<ColumnGrid::Row> rows;
    for (const tipKolone& k : opis.aKolone) {
        ColumnGrid::Row r;
        r[ColumnGrid::PR] = QStringLiteral("+");
        r[ColumnGrid::UPD] = k.update ? QStringLiteral("+") : QString();
        r[ColumnGrid::Kolona] = k.imePolja;
        r[ColumnGrid::Tip] = k.tipPolja;
        r[ColumnGrid::Dol] = QString::number(k.dolzina);
        // Decimals appear only for NUMBER columns, so zgradiStolpce later writes INTEGER or
        // another type without a scale.
        r[ColumnGrid::Dec] =
            k.tipPolja == QStringLiteral("NUMBER") ? QString::number(k.decMest) : QString();
        r[ColumnGrid::OdvKolona] = k.mKolona;
        r[ColumnGrid::OdvTabela] = k.mTabela;
        rows.push_back(r);
    }
    page_.sgCol.setRows(rows);
    // Fields prepared for an earlier table are cleared, so a save cannot create a table file from
    // them.
    prAStr.clear();
    prPoz = 0;
    prMastStr.clear();
}

}  // namespace zep
