#include "app/dbf_open.h"

#include <algorithm>
#include <exception>

#include "app/text.h"

namespace {

// Closing posts the last record of the previous use; if that fails the person must
// hear of it, even though the new table can still be opened.
void closeQuietly(zep::Person& person, TXBase& taDBF) {
    if (!taDBF.Active()) return;
    try {
        taDBF.Close();
    } catch (const std::exception& e) {
        person.showMessage(QString::fromUtf8(e.what()));
    }
}

}  // namespace

bool odpriDBF(zep::Person& person, const QString& currSaveDir, TXBase& taDBF,
              const QString& tableName, const QString& searchField) {
    closeQuietly(person, taDBF);
    try {
        taDBF.setFilename((currSaveDir + "\\" + tableName).toStdString());
        taDBF.Open();
    } catch (const std::exception&) {
    }
    if (!taDBF.Active()) {  // with DebugErr on a failed open throws nothing
        person.showMessage("NE MOREM ODPRETI tabele: " + tableName);
        return false;
    }
    if (!searchField.isEmpty() && !taDBF.setSearchField(zep::toAnsi(searchField))) {
        person.showMessage("NE MOREM KREIRATI indeksa: " + tableName + " (" + searchField + ")");
        return false;
    }
    return true;
}

bool kreirajTabelo(zep::Person& person, TXBase& taDBF, const QString& path,
                   const std::vector<tipDBFStruktura>& fields, int count) {
    bool ok = false;
    try {
        closeQuietly(person, taDBF);
        taDBF.resetToDefaults();
        taDBF.setFilename(path.toStdString());
        std::vector<std::string> lines;
        int n = std::clamp(count, 0, static_cast<int>(fields.size()));
        for (int i = 0; i < n; ++i) {
            const tipDBFStruktura& f = fields[static_cast<std::size_t>(i)];
            lines.push_back(f.polje + "=" + f.tip + std::to_string(f.dolzina));
        }
        // A create that fails without an exception (a full or read-only disk) is a
        // failure all the same.
        ok = taDBF.DBFCreate(path.toStdString(), lines);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) person.showMessage("Neuspešno kreiranje tabele:" + path);
    return ok;
}
