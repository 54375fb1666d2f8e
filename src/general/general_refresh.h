#pragma once
// The refresh of a general table: every record of the table file prepared on the source
// installation is looked up in the target table by its key; a row that is not there is
// inserted (with a new number for the automatic column), a row whose updatable columns
// differ is updated. Columns that hold other tables' internal numbers are translated
// through those tables' codes on the way. Every change is committed at once, so a
// stopped or failed run keeps what it wrote; what was found goes to the result file
// "rezultati\<table>.rez", the counts to the page, the log file and the run-log table.
//
// The refresh works on the run state's objects (quDyn look-up, quDyn1 next number,
// quInsert, quUpdate, quSeq1..4 code look-ups, taDBF table file, taDBF1..4 referenced
// files), asks the person on the run state, and shows its counters and progress on the
// general refresh page (tabOsSplosno).
#include <QString>
#include <stdexcept>

#include "app/run_state.h"
#include "general/structure_file.h"

namespace zep {

// An error that ends a transfer: a table file that does not match its structure, a
// value that is not a number, a look-up the database rejects. The message names the
// file, the record and the column where known.
class TransferError : public std::runtime_error {
  public:
    explicit TransferError(const QString& message);
    QString message;
};

// What a refresh counted.
struct RefreshCounts {
    long long zapisov = 0;       // records read
    long long novih = 0;         // not in the table
    long long razlicnih = 0;     // differing in an updatable column
    long long dodanih = 0;       // inserted
    long long popravljenih = 0;  // updated
    long long napak = 0;         // failed inserts and updates
    bool ran = false;            // the run got past its set-up
};

// Runs the refresh of `opis` (read from the structure file `opis.datoteka`). Messages
// that end the set-up (a referenced file that cannot be opened, a bad next-number
// statement) are shown and the refresh returns with ran == false. An error that ends the
// run in the middle (see TransferError; database errors of a look-up) is raised after
// the run was closed properly: the rows written stay committed, the table file and the
// result file are closed, the log line and run-log row are written with the error
// counted. Check-only mode is the page's "Samo preverjanje" box.
RefreshCounts osveziSplosnoTabelo(RunState& rs, const opisTabele& opis);

// Switches the table's triggers off ("DISABLE") or on ("ENABLE"), only in replication
// mode (p_replikacija or currReplikacija). When the trigger query cannot be run its SQL
// is shown and nothing is switched; a failing "alter trigger" is raised.
void PreklopiProzilce(RunState& rs, const QString& owner, const QString& table,
                      const QString& action);

}  // namespace zep
