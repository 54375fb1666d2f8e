#pragma once
// The general preparation and refresh pages as the window and the script runner use
// them: choosing and reading a structure file, the start and stop buttons, the DBF
// preview, and the bindings of PREPARE and REFRESH for general table names.
//
// The description read last (opisTabele) lives here; the preparation and the refresh
// both work from it.
#include <QString>
#include <functional>
#include <memory>

#include "app/run_state.h"
#include "general/structure_file.h"

namespace zep {

class SplosneTabele {
  public:
    explicit SplosneTabele(RunState& rs);

    // ---- Reading structure files
    // Reads the structure from the lines in meDyn (named `fileName` in messages) into the
    // description, with the column checks against the data dictionary when connected.
    // Every missing column is shown (owner.table  polje: X  NE OBSTAJA!, with the file
    // and line); a line that cannot be read is shown and leaves the description marked
    // unusable. Returns the number of columns, or -1 (a column is missing, or the file
    // could not be read).
    int razcleniStrukturo(const QString& fileName);
    // Loads edOsvFile of the general refresh page into meDyn and reads it; shows the
    // table, key and automatic column on the page, sets currTabela and enables "Osveži".
    // False when the file cannot be read (the reason was shown).
    bool preberiStrukturo();
    const opisTabele& opis() const { return opis_; }
    // The last read found a line that cannot be read, or the file could not be loaded.
    bool unusable() const { return unusable_; }

    // ---- General refresh page (tabOsSplosno)
    // The file button: a structure file chosen in the save directory.
    void sbOsvGetStrClick();
    // "Osveži": "Izberi strukturno datoteko" without a structure file; otherwise the
    // refresh with the table's triggers switched off before and on again after (also
    // when the refresh ends with an error).
    void btOsSplosnoClick();
    // "Prekini": the running refresh stops before its next record.
    void btOsvPrekiniClick() { rs_.pKonec = true; }

    // ---- General preparation page (tabPrSplosne)
    // The file button: a .str (or, with "Detail tabela", .mst) file in the save directory.
    void spGetStrClick();
    // "Priprava": nothing without a structure file; otherwise the preparation, then the
    // "Pregled DBF" button is shown.
    void btPrSplosnoClick();
    void btPrekiniClick() { rs_.pKonec = true; }
    // "Pregled DBF": opens the file just prepared in taDBF, shows it with `showPreview`
    // (the window's preview, modal) and closes it again.
    void btDBFPregledClick();
    std::function<void(TXBase&)> showPreview;

  private:
    RunState& rs_;
    opisTabele opis_;
    bool unusable_ = true;
};

// Creates the general-table operations for the run state and binds them to PREPARE and
// REFRESH of general table names (Operations::kGeneral). The bindings keep the object
// alive; the window gets it from here for its buttons.
std::shared_ptr<SplosneTabele> registerGeneralTables(RunState& rs);

}  // namespace zep
