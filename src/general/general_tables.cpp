/*
 * Connects the general preparation and refresh pages to the table description. A structure file is
 * read whole into the run state's meDyn lines and parsed into opis_, with column checks against
 * the data dictionary only while connected. Its table, key and automatic column are then copied
 * onto the page. The start buttons refuse to run while unusable_ is set, reset the stop flag
 * pKonec, and hand opis_ to the preparation or the refresh; the refresh runs between switching the
 * table's triggers off and back on. registerGeneralTables binds the same steps to the PREPARE and
 * REFRESH operations.
 */
#include "general/general_tables.h"

#include "app/text.h"
#include "dbf/xbase.h"
#include "general/general_prepare.h"
#include "general/general_refresh.h"
#include "general/transfer_support.h"

namespace zep {

namespace {

// The column checks of a structure read, on the run state's dictionary query.
class DictionaryOnRunState : public ColumnDictionary {
  public:
    explicit DictionaryOnRunState(RunState& rs) : rs_(rs) {}
    // Remembers owner and table for every later exists call, which checks single columns of that
    // table.
    void prepare(const QString& owner, const QString& table) override {
        owner_ = owner;
        table_ = table;
        obstajaKolona(rs_, owner, table, QStringLiteral("#####"), false);
    }
    bool exists(const QString& column) override {
        return obstajaKolona(rs_, owner_, table_, column, false);
    }

  private:
    RunState& rs_;
    QString owner_, table_;
};

// Joins the key part names in key order with ", "; a description without key parts gives an empty
// text.
QString keyNames(const opisTabele& opis) {
    QStringList names;
    for (const tipKljuc& k : opis.aKljuc) names << k.imePolja;
    return names.join(QStringLiteral(", "));
}

}  // namespace

SplosneTabele::SplosneTabele(RunState& rs) : rs_(rs) {}

int SplosneTabele::razcleniStrukturo(const QString& fileName) {
    DictionaryOnRunState dictionary(rs_);
    StructureContext ctx;
    ctx.fileName = fileName;
    ctx.loggedInUser = rs_.currUser;
    ctx.substitute = [this](const QString& v) { return rs_.zamenjave(v, QStringLiteral("SQL")); };
    // Without a connection no dictionary is passed, so the parse runs without any column checks.
    ctx.dictionary = rs_.connected() ? &dictionary : nullptr;
    std::vector<MissingColumn> missing;
    int n = -1;
    // Cleared before each parse, so a description left unusable by an earlier read becomes usable
    // again once a parse ends without a StructureError.
    unusable_ = false;
    try {
        n = ::razcleniStrukturo(rs_.meDyn, opis_, ctx, &missing);
    } catch (const StructureError& e) {
        unusable_ = true;
        rs_.person.showMessage(e.text);
        return -1;
    }
    // Each missing column is shown as its own message with the file name and structure line; the
    // count from the parse is returned unchanged.
    for (const MissingColumn& m : missing)
        rs_.person.showMessage(
            m.message() +
            QStringLiteral("\r\n(strukturna datoteka %1, vrstica %2)").arg(fileName).arg(m.line));
    return n;
}

bool SplosneTabele::preberiStrukturo() {
    TabOsSplosnoPage& page = rs_.pages.tabOsSplosno;
    const QString file = page.edOsvFile;
    std::string bytes;
    if (!readWholeFile(rs_.fs, file.toUtf8().toStdString(), bytes)) {
        opis_.clear();
        unusable_ = true;
        rs_.person.showMessage(QStringLiteral("Ne morem prebrati strukturne datoteke ") + file);
        return false;
    }
    rs_.meDyn = structureLines(bytes);
    // The parse result is not checked here: the page is filled and true is returned even after an
    // unreadable line, and unusable_ then stops the Osveži button.
    razcleniStrukturo(file);
    page.gbOsvTabela = opis_.tabela;
    page.edOsvKljuc = keyNames(opis_);
    page.edOsvAuto = QStringLiteral(" ") + opis_.poljeAuto + QStringLiteral(",  ") + opis_.sekAuto;
    // The table name prefers imeTabele and falls back to tabela when that is empty; the trigger
    // switching uses this name.
    rs_.currTabela = opis_.imeTabele.isEmpty() ? opis_.tabela : opis_.imeTabele;
    page.btOsSplosno = true;
    return true;
}

void SplosneTabele::sbOsvGetStrClick() {
    const QString file = rs_.person.chooseOpenFile(
        QStringLiteral("Strukturna datoteka"), rs_.currSaveDir, QStringLiteral("Strukture|*.str"));
    // An empty name means the dialog was cancelled; the page and the description stay as they
    // were.
    if (file.isEmpty()) return;
    TabOsSplosnoPage& page = rs_.pages.tabOsSplosno;
    rs_.currSaveDir = direktorij(file);
    page.edOsvFile = file;
    // The key, the automatic column and all counters of the previous run are cleared first, so a
    // failed read leaves them empty.
    for (TextField* f :
         {&page.edOsvKljuc, &page.edOsvAuto, &page.edOsSplStevec, &page.edOsSplNovih,
          &page.edOsSplPopr, &page.edOsSplInsert, &page.edOsSplUpdate, &page.edOsSplError})
        *f = QString();
    preberiStrukturo();
}

void SplosneTabele::btOsSplosnoClick() {
    TabOsSplosnoPage& page = rs_.pages.tabOsSplosno;
    if (page.edOsvFile.isEmpty()) {
        rs_.person.showMessage(QStringLiteral("Izberi strukturno datoteko"));
        return;
    }
    if (unusable_) {
        rs_.noteFailure(exitTransferErrors,
                        QStringLiteral("REFRESH: strukturne datoteke %1 ni mogoče prebrati")
                            .arg(page.edOsvFile.get()));
        return;
    }
    // Cleared so that a Prekini pressed during an earlier run does not stop this one before its
    // first record.
    rs_.pKonec = false;
    PreklopiProzilce(rs_, rs_.currUser, rs_.currTabela, QStringLiteral("DISABLE"));
    try {
        osveziSplosnoTabelo(rs_, opis_);
    } catch (...) {
        // The triggers go back on however the refresh ended; its own error is the one
        // that is reported.
        try {
            PreklopiProzilce(rs_, rs_.currUser, rs_.currTabela, QStringLiteral("ENABLE"));
        } catch (...) {
        }
        throw;
    }
    PreklopiProzilce(rs_, rs_.currUser, rs_.currTabela, QStringLiteral("ENABLE"));
}

void SplosneTabele::spGetStrClick() {
    TabPrSplosnePage& page = rs_.pages.tabPrSplosne;
    const bool detail = page.cbDetail;
    const QString file =
        rs_.person.chooseOpenFile(QStringLiteral("Strukturna datoteka"), rs_.currSaveDir,
                                  detail ? QStringLiteral("Strukture (*.mst)|*.mst")
                                         : QStringLiteral("Strukture (*.str)|*.str"));
    if (file.isEmpty()) return;
    std::string bytes;
    if (!readWholeFile(rs_.fs, file.toUtf8().toStdString(), bytes)) {
        rs_.person.showMessage(QStringLiteral("Ne morem prebrati strukturne datoteke ") + file);
        return;
    }
    // The file is stored in meDyn, the save directory and the page only after it was read, so a
    // failed read leaves everything on the previous file.
    rs_.meDyn = structureLines(bytes);
    rs_.currSaveDir = direktorij(file);
    page.edSplFile = file;
    razcleniStrukturo(file);
    page.gbSplosni = opis_.tabela;
    page.edKljuc = keyNames(opis_);
    page.edAutoPolje = opis_.poljeAuto;
    page.btPrSplosno = true;
    page.edSplosnoFilter = QString();
    page.edPrStevec = QString();
}

void SplosneTabele::btPrSplosnoClick() {
    TabPrSplosnePage& page = rs_.pages.tabPrSplosne;
    // pKonec is reset before the empty-file check, so even a click that does nothing clears a
    // pending stop.
    rs_.pKonec = false;
    if (page.edSplFile.isEmpty()) return;
    page.edPrStevec = QString();
    if (unusable_) {
        rs_.noteFailure(exitTransferErrors,
                        QStringLiteral("PREPARE: strukturne datoteke %1 ni mogoče prebrati")
                            .arg(page.edSplFile.get()));
        return;
    }
    pripraviSplosnoTabelo(rs_, opis_);
    page.btDBFPregled = true;
}

void SplosneTabele::btDBFPregledClick() {
    TXBase& f = rs_.taDBF;
    // A file that is still open is closed first, so Open always starts a new opening.
    if (f.Active()) f.Close();
    f.Open();
    // The guard closes the file on every way out, including an exception from showPreview; errors
    // from Close are swallowed because an exception leaving a destructor would terminate the
    // program.
    struct Closer {
        TXBase& f;
        ~Closer() {
            try {
                if (f.Active()) f.Close();
            } catch (...) {
            }
        }
    } closer{f};
    if (showPreview) showPreview(f);
}

std::shared_ptr<SplosneTabele> registerGeneralTables(RunState& rs) {
    auto tables = std::make_shared<SplosneTabele>(rs);
    // The lambdas hold the run state by raw pointer, so rs must outlive the bindings; the captured
    // shared pointer keeps tables alive as long as any binding exists.
    RunState* state = &rs;
    Operation refresh;
    refresh.page = QStringLiteral("tabOsSplosno");
    refresh.show = [state] { state->InicializirajParametre(); };
    refresh.start = [tables] {
        // An unreadable structure file was shown; the button then records the failure.
        tables->preberiStrukturo();
        tables->btOsSplosnoClick();
    };
    rs.operations.bindRefresh(QString::fromLatin1(Operations::kGeneral), refresh);

    Operation prepare;
    prepare.page = QStringLiteral("tabPrSplosne");
    prepare.show = [state] {
        state->pages.tabPrSplosne.laSplosne = QStringLiteral("Priprava splošnih tabel");
    };
    prepare.start = [tables, state] {
        TabPrSplosnePage& page = state->pages.tabPrSplosne;
        // Parses the lines meDyn currently holds, under the name in edSplFile, without reading the
        // file again. It then fills the page as spGetStrClick does before starting the
        // preparation.
        tables->razcleniStrukturo(page.edSplFile);
        page.gbSplosni = tables->opis().tabela;
        page.edKljuc = keyNames(tables->opis());
        page.edAutoPolje = tables->opis().poljeAuto;
        page.btPrSplosno = true;
        tables->btPrSplosnoClick();
    };
    rs.operations.bindPrepare(QString::fromLatin1(Operations::kGeneral), prepare);
    return tables;
}

}  // namespace zep
