#pragma once
// The statements of a general refresh, built once per run from the table description:
// the insert, the update and the look-up by key, with the variables each declares. Pure
// text building, so the exact statement texts are tested without a database.
#include <QString>
#include <QStringList>
#include <vector>

#include "general/structure_file.h"

namespace zep {

struct VariableDecl {
    QString name;
    int type = 0;  // otInteger, otFloat, otString, otCLOB
};

// What each column of the description does in the refresh.
struct ColumnRole {
    bool key = false;         // one of the key parts
    bool automatic = false;   // the automatically numbered column
    bool updatable = false;   // "U" and neither key nor automatic
    bool translated = false;  // has a code column (mKolona)
    bool date = false;        // type DATE
    bool memo = false;        // type MEMO: carried through a CLOB handle
    int variableType = 0;     // the type of its variable (see variableTypeFor)
};

struct RefreshStatements {
    std::vector<ColumnRole> roles;  // one per column of the description

    QStringList insertSql;  // "insert into T", " (cols) ", " values(vals) " [, returning]
    std::vector<VariableDecl> insertVars;
    QStringList updateSql;  // "update T", " set ... ", "  where ..." [, returning]
    std::vector<VariableDecl> updateVars;
    QStringList lookupSql;  // "select * from T where K1=:K1 and ..."
    std::vector<VariableDecl> lookupVars;
    std::vector<int> keyColumns;   // index into aKolone of each key part, in key order
    std::vector<int> memoColumns;  // MEMO columns, in column order

    // Types that are none of the known ones; each is shown as "NAPAČEN TIP : " + type.
    QStringList wrongTypes;
};

// The variable type of a column type: a type that occurs in "CHAR,VARCHAR2" is text, in
// "INTEGER" a whole number, in "NUMBER" a floating-point number; DATE, and types that
// occur in "CLOB,BLOB", are text; MEMO is a CLOB. Any other type is text and sets
// `wrong`.
int variableTypeFor(const QString& type, bool* wrong = nullptr);

// Builds the statements. The description must have passed preveriZaPrenos (every key
// part is a column).
RefreshStatements sestaviStavke(const opisTabele& opis);

}  // namespace zep
