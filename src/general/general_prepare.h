#pragma once
// The preparation of a general table: the rows of one table of the source installation
// (with the page's filter) are written into the table file its structure file names,
// one record per row, "*" in POPRAVI (not in detail mode, whose files have no such
// field). In replication mode only the rows changed since the table's last error-free
// refresh are taken. The file is emptied first and every record is posted at once, so a
// stopped run leaves a complete, shorter file.
#include "app/run_state.h"
#include "general/structure_file.h"

namespace zep {

struct PrepareCounts {
    long long vrstic = 0;  // rows written
    bool ran = false;      // the rows were read (the set-up passed)
};

// Prepares `opis` (read from `opis.datoteka`) on the general preparation page
// (tabPrSplosne): filter edSplosnoFilter, counter edPrStevec, detail mode cbDetail.
// A description that cannot be transferred is reported and nothing is written. A
// missing table file, a table file without a field of the structure, a filter the
// database rejects or a column the table lacks end the preparation with an error
// (TransferError, EXBaseException or EOracleError) that names it; the file is then
// closed and holds the rows written before.
PrepareCounts pripraviSplosnoTabelo(RunState& rs, const opisTabele& opis);

// obstajaKolona: with the column "#####" prepares the dictionary query on quDyn for
// owner and table and returns true; with any other column runs it and returns whether
// the column exists. When it does not and `show` is set, shows owner + "." + table +
// "  polje: " + column + "  NE OBSTAJA!".
bool obstajaKolona(RunState& rs, const QString& owner, const QString& table, const QString& column,
                   bool show);

}  // namespace zep
