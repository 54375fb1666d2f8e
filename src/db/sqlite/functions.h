#pragma once
// The SQL functions the translated statements call: Oracle's built-in functions with
// Oracle's rules for NULL, empty text, numbers and dates (zep_to_char, zep_substr, ...),
// the operators that differ from SQLite's (zep_concat, zep_arith), the column
// rules of INSERT and UPDATE (zep_text, zep_number, zep_date) and the installation's own
// routines (zep_getsequence, zep_getuser, zep_nextval). A failing function raises its
// "ORA-nnnnn: ..." text as the statement's error.
#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3;

namespace zep::sqlite {

// What the session-bound functions need from their connection. Methods raise EOracleError.
class FunctionHost {
  public:
    virtual ~FunctionHost() = default;
    // zamo.pckLogParam.getUser: the user to stamp rows with.
    virtual QString stampUser() = 0;
    // zamo.getSequence(table) in the schema whose SQLite database is db.
    virtual qint64 getSequence(const QString& db, const QString& table) = 0;
    virtual qint64 nextval(const QString& db, const QString& sequence) = 0;
    virtual qint64 currval(const QString& db, const QString& sequence) = 0;
};

void registerFunctions(sqlite3* db, FunctionHost* host);

// Oracle's date format models, shared with tests: to_char and to_date.
QString formatDate(const QDateTime& dt, const QString& format);
QDateTime parseDate(const QString& text, const QString& format);      // raises EOracleError
QString formatNumber(const QVariant& number, const QString& format);  // raises EOracleError

}  // namespace zep::sqlite
