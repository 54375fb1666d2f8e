#pragma once
// The pieces of the script language that need no database: reading a script file,
// splitting a line into its command word and argument slots, the tag filter of tagged
// lines, splitting the lists of REFRESH and PREPARE, and the word replacement that
// rewrites schema names for the installation being processed.
#include <QString>
#include <QStringList>
#include <string>

namespace zep {
class FileSystem;
}

// One parsed script line: the command word and three argument slots, which CONNECT uses
// as user, password and database and REFRESH, PREPARE and SQL as list (or statement)
// and directory.
struct RazclenjenaVrstica {
    QString ukaz;
    QString uporabnik;
    QString geslo;
    QString baza;
};

// Splits one line. The command word is upper-cased; for the list and statement commands
// (any command word found inside "PREPARE,REFRESH,SQL") slot 1 is the rest of the line
// as written, trimmed; for every other command the arguments are up to three
// upper-cased words. Only the first 500 characters after the command word count.
RazclenjenaVrstica RazcleniVrstico(const QString& vrstica);

// The command a script line runs with the include list `include`: "KOMENTAR" for a
// comment ("#...") or for a tagged line ("/tag_COMMAND ...") whose tag is not selected,
// else the parsed command word (for a tagged line, without "/", tag and "_"). The
// slots of a line that runs are returned in `razclenjena`.
QString ukazVrstice(const QString& vrstica, const QString& include,
                    RazclenjenaVrstica& razclenjena);

// The tag of a tagged line: the text between "/" and the first "_" when that "_" is at
// position 2 to 12, else "XXX".
QString oznakaVrstice(const QString& vrstica);

// The items of a REFRESH or PREPARE list, in order: split at ",", each item trimmed; the
// rest after an item keeps only its first 100 characters. A PREPARE list that holds a
// double quote is one item (a table name and its filter).
QStringList razcleniSeznam(const QString& seznam, bool priprava);

// A PREPARE item with a filter: the table name before the first double quote and the
// text up to the next double quote (at most 500 characters after the first). Without a
// quote the item is the table name and the filter is empty.
void razcleniFilter(const QString& postavka, QString& tabela, QString& filter);

// Reads a script file into lines: UTF-8 or UTF-16 when it begins with a byte-order mark,
// otherwise Windows-1250. False when the file cannot be read.
bool preberiSkripto(zep::FileSystem& fs, const std::string& path, QStringList& vrstice);

// Word replacement: every case-insensitive occurrence of `beseda` in `niz` that follows
// one of the characters "*. (=,<>" is replaced by `zamenjava`; an occurrence at the very
// start, right after an earlier match or after any other character stays as it is.
QString ZamenjajBesedo(const QString& niz, const QString& beseda, const QString& zamenjava);

// Schema rewriting: "ZAMO." becomes userAsZamo + "." and then "ZEZEZE." becomes
// userAsFaktur + ".", each through ZamenjajBesedo.
QString zamenjajSheme(const QString& niz, const QString& userAsZamo, const QString& userAsFaktur);

// Text trimmed of every character up to and including the blank at both ends, as the
// script language trims (tabs and other control characters count as blanks).
QString obrezi(const QString& s);
