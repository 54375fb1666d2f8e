#pragma once
// Structure files of general tables (.str, and .mst for master/detail tables): the
// table description opisTabele they are read into, the reader razcleniStrukturo, and
// the layout of the table file that carries the table's rows.
//
// A structure file is Windows-1250 text with CR LF lines: header lines
// "TABELA=", "KLJUC=", "AUTO=", then a line holding "STRUKTURA", then one line of
// eight comma-separated items per transferred column. The reader is pure: the column
// check against the data dictionary and the schema rewriting of a multi-installation
// database come in through StructureContext, so it runs in tests without a database.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/opis_tabele.h"

// The description of one general table, read from its structure file.
struct opisTabele {
    QString tabela;                  // the TABELA value as written (owner.table or table)
    QString poljeAuto;               // automatic column, empty when none
    QString sekAuto;                 // next-number statement, upper case
    std::vector<tipKljuc> aKljuc;    // at most kMaxKljuc
    std::vector<tipKolone> aKolone;  // at most kMaxKolone
    std::vector<int> vrsticeKolon;   // the structure file's line (1-based) of each column
    // Where the description came from and what the column checks were run against.
    QString datoteka;           // the structure file's name
    QString lastnik;            // owner of the table (the logged-in user when TABELA has none)
    QString imeTabele;          // table name without owner
    int vrsticaKljuc = 0;       // line of the KLJUC entry, 0 when none
    int vrsticaAuto = 0;        // line of the AUTO entry, 0 when none
    bool imaStrukturo = false;  // a "STRUKTURA" line was found

    void clear() { *this = opisTabele(); }
    // The index of the column named `name` (compared without regard to case), or -1.
    int kolona(const QString& name) const;
};

// The data dictionary as the column check sees it: obstajaKolona's "#####" mode
// (prepare for one owner and table) and its test of one column.
class ColumnDictionary {
  public:
    virtual ~ColumnDictionary() = default;
    virtual void prepare(const QString& owner, const QString& table) = 0;
    virtual bool exists(const QString& column) = 0;
};

struct StructureContext {
    QString fileName;      // named in every message
    QString loggedInUser;  // owner of a TABELA value without one
    // Schema rewriting of a header value (zamenjave with "SQL"); identity when empty.
    std::function<QString(const QString&)> substitute;
    // Column checks; none when null (every column counts as present).
    ColumnDictionary* dictionary = nullptr;
};

// A column that the dictionary does not know, with the line that names it.
struct MissingColumn {
    int line = 0;
    QString owner, table, column;
    // owner + "." + table + "  polje: " + column + "  NE OBSTAJA!"
    QString message() const;
};

// A structure file that cannot be read as one: names the file and the line.
class StructureError : public std::runtime_error {
  public:
    StructureError(const QString& file, int line, const QString& what);
    QString file;
    int line;
    QString text;  // the whole message
};

// Reads the lines of a structure file into `opis` (cleared first). Returns the number
// of columns, or -1 when a named column (key, automatic or transferred) is missing from
// the dictionary; every missing column is appended to `missing` when given, and
// reading goes on. Throws StructureError for a width or decimals that are not whole
// numbers, and for more key parts or columns than a description holds; `opis` then
// holds what was read before that line.
int razcleniStrukturo(const QStringList& lines, opisTabele& opis, const StructureContext& ctx,
                      std::vector<MissingColumn>* missing = nullptr);

// Splits a structure file's bytes (Windows-1250, CR LF or LF lines) into lines.
QStringList structureLines(const std::string& bytes);

// Problems that make a description unusable for a transfer, each naming the file and
// line: no "STRUKTURA" line or no columns, a key part that is not one of the columns, a
// translated column without its referenced table, more than four translated columns.
// Empty when the description can be transferred.
QStringList preveriZaPrenos(const opisTabele& opis, bool detail);

// Substring tests of the kind the type rules use ("a type that occurs in
// "CHAR,VARCHAR2""); an empty needle never occurs.
bool occursIn(const QString& needle, const QString& haystack);

// One field of a table file, as the table-file layer's field list takes it.
struct PoljeDBF {
    std::string ime;  // Windows-1250
    char tip = 'C';   // C, N, D, L or M
    int dolzina = 0;
    int decimalke = 0;
};

// The layout of the table file that a structure implies: POPRAVI C 1 first (not in
// detail mode), then one field per column, named like the column, by the type mapping
// of the structure editors (NUMBER/INTEGER C of the width, plus 1 with decimals; DATE
// C 19, D 8 in detail mode; LONG, CLOB, BLOB memo; other types C of the width, at most
// 255).
std::vector<PoljeDBF> postavitevTabele(const opisTabele& opis, bool detail);
