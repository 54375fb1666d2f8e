#pragma once
// Turns a parsed Oracle-dialect statement into the SQLite statement(s) that do the same
// on the embedded database: names are qualified with the attached schema, Oracle's
// functions become the driver's own (functions.h), "||", "+", "-" and "/" keep Oracle's
// meaning for NULL, dates and numbers, "(+)" becomes LEFT JOIN, ORDER BY puts NULLs where
// Oracle does, and INSERT/UPDATE apply column defaults, enabled row triggers and the
// columns' types (NUMBER(p,s) rounding, VARCHAR2 length, DATE conversion).
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "db/sqlite/ast.h"

namespace zep::sqlite {

struct ColumnInfo {
    QString name;
    QString type;  // VARCHAR2, CHAR, NUMBER, FLOAT, DATE, CLOB, BLOB, RAW
    int length = -1;
    int precision = -1;
    int scale = -1;
    bool notNull = false;
    QString defaultText;  // Oracle expression, empty when none
};

struct TableInfo {
    QString owner;  // schema name, upper case
    QString db;     // SQLite database name ("main" or the schema)
    QString name;
    std::vector<ColumnInfo> columns;
    int indexOf(const QString& column) const;
};

// A trigger as the code generator uses it.
struct TriggerInfo {
    QString owner, name;
    std::shared_ptr<const sql::CreateTrigger> def;
};

// What the code generator needs to know about the connection and its schemas.
class Catalog {
  public:
    virtual ~Catalog() = default;
    // The logged-on user, upper case.
    virtual QString user() const = 0;
    // The SQLite database name of a schema ("" and the user's own: "main"); empty when
    // the alias has no such schema (or it is not attached).
    virtual QString dbFor(const QString& schema) const = 0;
    // The schema name of a SQLite database name.
    virtual QString ownerOf(const QString& db) const = 0;
    // The table's columns; nullptr when there is no such table.
    virtual const TableInfo* table(const QString& db, const QString& name) = 0;
    // The enabled row triggers of a table, in creation order.
    virtual std::vector<TriggerInfo> enabledTriggers(const QString& db, const QString& table) = 0;
};

// True for the names that the driver provides as dictionary views (and DUAL).
bool isDictionaryView(const QString& name);

struct Translated;

// One step of a PL/SQL block.
struct BlockStep {
    enum Kind { Assign, Call, Sql, SelectInto, Null, Commit, Rollback };
    Kind kind = Null;
    QString target;                   // Assign
    QStringList into;                 // SelectInto
    QString procedure;                // Call: INITPARAM or ACTIVATELARGERB
    QString procedureDb;              // Call: the schema's database
    std::shared_ptr<Translated> sql;  // the SELECT of Assign/Call arguments, or the DML
};

struct Translated {
    enum Kind { Query, Dml, Block, Ddl, Commit, Rollback, Noop };
    Kind kind = Noop;
    QString sql;          // Query, Dml: SQLite text
    QStringList params;   // params[i]: the bind name of ?(i+1)
    QStringList inputs;   // bind names read (each once, in order); for blocks: all steps
    QStringList outputs;  // bind names assigned (blocks, returning)
    bool isInsert = false, isUpdate = false, isDelete = false;
    // Returning clause: the first columns of the SQLite RETURNING list are rowid and then
    // one per returned expression; lobColumn[i] is the table column when expression i is
    // a plain column (so a CLOB variable can get a locator).
    QStringList returningInto;
    QStringList returningColumn;
    QString targetDb, targetTable, targetOwner;
    // for update queries: the table whose rowid the query selects
    QString rowidDb, rowidTable;
    std::vector<BlockStep> steps;
    std::shared_ptr<sql::Statement> ddl;
};

// Translates a statement. Raises EOracleError for what cannot be translated (unknown
// function, unknown table for INSERT/UPDATE/DELETE, ...).
Translated translate(const sql::Statement& st, Catalog& catalog);

// SQL text of an expression in a context without bind variables and tables (column
// CHECK constraints and index expressions refer to the columns by name).
QString translateColumnExpr(const sql::ExprP& e, Catalog& catalog);

// The SQLite declared type for a column, from which ColumnInfo is read back.
QString declaredType(const sql::ColumnDef& c);
ColumnInfo columnFromDeclared(const QString& name, const QString& declared, bool notNull);

QString quoteIdent(const QString& name);
QString quoteString(const QString& text);

}  // namespace zep::sqlite
