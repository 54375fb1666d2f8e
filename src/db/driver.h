#pragma once
// The driver seam beneath the database components. TOracleSession, TOracleQuery,
// TOracleDataSet and TLOBLocator keep the calling orders the program relies on and
// delegate the work to a Driver: log on, prepare, bind by name, execute, step through
// rows, read columns, commit, roll back, write a CLOB. The embedded driver
// (db/sqlite) runs Oracle-dialect SQL on SQLite; FaultInjectingDriver (fault_driver.h)
// wraps any driver and fails a chosen call, for tests of the transfers' error paths.
//
// Values cross the seam as QVariant:
//   a null QVariant (QVariant() or any null value) - SQL NULL;
//   qlonglong - a whole number; double - a number with a fraction;
//   QString - text; QDateTime - a DATE (no time zone, whole seconds).
// Every failure is raised as EOracleError ("ORA-nnnnn: text"); nothing returns error codes.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "db/oracle_error.h"
#include "db/oracle_values.h"

namespace zep {

// Whether a bind variable's name is upper case already. Names come upper case from the
// components row after row: for those the check is a plain scan of ASCII, and the name is
// used as it is, not copied.
inline bool isUpperName(const QString& name) {
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z') return false;
        if (u >= 0x80) return name.isUpper();
    }
    return true;
}

// Whether two names share their characters: then they are the same name, as long as one
// of them is kept (the characters cannot be freed and reused meanwhile). A caller that
// passes the same strings row after row is recognised without reading them.
inline bool sharesCharacters(const QString& a, const QString& b) {
    return a.size() == b.size() && a.constData() == b.constData();
}

// A cheap hash for the short upper-case names of bind variables, found row after row
// (Qt's seeded string hash costs more than the rest of a bind).
inline std::size_t nameHash(const QString& name) {
    std::size_t h = 1469598103934665603ull;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

// Where a CLOB lives: the driver fills it when a "returning COL into :VAR" clause
// names a CLOB variable, and Connection::writeLob writes through it. Opaque to callers.
struct LobRef {
    QString object;  // the driver's name of the table (schema and table)
    QString column;  // the CLOB column
    qint64 row = 0;  // the driver's row identity
    bool isValid() const { return !object.isEmpty() && !column.isEmpty(); }
};

// One prepared statement of a connection. It is prepared once and may be executed many
// times with new bindings; a query steps through its rows one at a time and never holds
// them all. Bindings persist between executions until bound again.
class Statement {
  public:
    virtual ~Statement() = default;

    // The statement's text as given to Connection::prepare.
    virtual QString text() const = 0;
    // Names of the bind variables the text uses, upper case, without the colon, each
    // once, in order of first appearance.
    virtual QStringList variableNames() const = 0;
    // True for a statement that returns rows (a select); false for DML, DDL and blocks.
    virtual bool isQuery() const = 0;

    // Binds a value (see the value rules above) to a variable; the name is matched
    // without regard to case and without the colon. A name the text does not use is
    // ignored. An empty QString binds NULL, as Oracle treats empty text.
    virtual void bind(const QString& name, const QVariant& value) = 0;
    // Binds a CLOB variable that a "returning COL into :NAME" clause fills with a
    // locator (read it with outLob after execute).
    virtual void bindLob(const QString& name) = 0;
    // Forgets all bindings.
    virtual void clearBindings() = 0;

    // Runs the statement with the current bindings. A query then stands before its first
    // row (call step); any other statement has done its work. A variable the text uses
    // that was never bound raises ORA-01008. Changes stay uncommitted until
    // Connection::commit, except that DDL commits, as in Oracle.
    virtual void execute() = 0;
    // Moves a query to its next row; false when there is none (then the cursor is closed).
    virtual bool step() = 0;
    // Closes the cursor of a query; harmless when it is closed.
    virtual void close() = 0;

    // Columns of a query (after execute). Names are upper case for unquoted names, as
    // Oracle gives them. Values follow the value rules above.
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    virtual QVariant columnValue(int i) const = 0;
    // The column as text, as TOracleField::AsString reads its value (valueText); a
    // driver may give it without building the value.
    virtual QString columnText(int i) const { return valueText(columnValue(i)); }
    // The same text in UTF-8, for a reader that compares bytes: a view of the driver's
    // own buffer or of scratch, valid until the query moves or scratch is used again.
    virtual std::string_view columnUtf8(int i, std::string& scratch) const {
        scratch = columnText(i).toStdString();
        return scratch;
    }

    // After execute of a block or a statement with a returning clause: the variables it
    // assigned (upper case, in order of assignment) and their values; a null QVariant
    // for a name it did not assign.
    virtual QStringList assignedVariables() const = 0;
    virtual QVariant outValue(const QString& name) const = 0;
    // The CLOB locator a returning clause put into a variable bound with bindLob; an
    // invalid LobRef when it put none.
    virtual LobRef outLob(const QString& name) const = 0;

    // Rows inserted, updated or deleted by the last execute of a DML statement.
    virtual qint64 rowsAffected() const = 0;
    // Deletes the row the query stands on. The query must select the rowid of one table
    // (as "select rowid, ... from T ... for update" does); part of the current transaction.
    virtual void deleteCurrentRow() = 0;
};

// One logged-on connection. Not thread-safe: one thread uses it at a time.
class Connection {
  public:
    virtual ~Connection() = default;
    // The user the connection is logged on as, upper case.
    virtual QString user() const = 0;
    // Parses a statement. Errors in the text may be raised here or at execute.
    virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;
    // Makes the current transaction permanent; harmless when nothing changed.
    virtual void commit() = 0;
    // Undoes everything since the last commit.
    virtual void rollback() = 0;
    // While on, queries may share one read of the database between the connection's
    // writes, for a run of many look-ups (see the embedded driver); off gives each query
    // its own read again. A driver whose reads cost nothing to start ignores it.
    virtual void shareReads(bool on) { (void)on; }
    // Replaces the CLOB's content with text.
    virtual void writeLob(const LobRef& lob, const QString& text) = 0;
};

// Logs on. Implementations are cheap to hold and may serve many connections.
class Driver {
  public:
    virtual ~Driver() = default;
    // Opens a connection for user and password on database (the connect string or alias).
    // A wrong user or password raises "ORA-01017: invalid username/password; logon denied".
    virtual std::unique_ptr<Connection> connect(const QString& user, const QString& password,
                                                const QString& database) = 0;
};

}  // namespace zep
