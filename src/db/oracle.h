#pragma once
// The four database components every transfer uses: TOracleSession (the connection),
// TOracleQuery (a statement without rows), TOracleDataSet (a statement whose rows are read
// one by one) and TLOBLocator (a CLOB handle). They keep the calling orders the program
// relies on and delegate to a zep::Driver (driver.h); by default the embedded one.
//
// Naming: operations keep their names (Execute, Commit, FieldByName, ...); a read-only
// property becomes a const method of the same name (Eof(), AsString(), IsNull());
// a read-write property becomes a getter and a setter in lower camel case
// (connected()/setConnected(), active()/setActive(), logonUsername()/setLogonUsername(),
// session()/setSession()); the SQL text list is sql(), a QStringList& the caller clears
// and appends to. The lines joined by "\n" are the statement.
//
// There is no auto-commit: changes become permanent only through Commit. A statement
// whose text did not change since the last Execute/open is not prepared again; only its
// variables are bound anew. Every failure raises EOracleError.
//
// Bind variables: declared by name (without the colon, any case) with a type code, then
// set; names are matched without regard to case. Setting a variable to a null QVariant
// binds SQL NULL whatever its type; so does an empty text. Values are converted to the
// declared type: 3 integer (qlonglong), 4 float (double), 5 string (QString), 12 date
// (QDateTime; a QDate, or a text "DD.MM.YYYY[ HH:MM:SS]", is accepted), 112 CLOB
// (bound with SetComplexVariable). A value that does not convert raises
// "ORA-01722: invalid number" or "ORA-01858: ..." naming the variable.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "db/driver.h"
#include "db/oracle_error.h"

// Bind-variable type codes.
constexpr int otInteger = 3;
constexpr int otFloat = 4;
constexpr int otString = 5;
constexpr int otDate = 12;
constexpr int otCLOB = 112;

class TOracleSession;
class TLOBLocator;

namespace zep {
// The embedded driver over the databases root (db/sqlite/sqlite_driver.h); the root is
// looked up at each logon (zep::databasesRoot()) unless given.
std::shared_ptr<Driver> makeEmbeddedDriver(const QString& root = QString());
}  // namespace zep

// The connection. One object serves the whole program; statements and result sets are
// bound to it and must not outlive it.
class TOracleSession {
  public:
    // A session on the embedded driver.
    TOracleSession();
    // A session on the given driver (a fault-injecting one in tests).
    explicit TOracleSession(std::shared_ptr<zep::Driver> driver);
    ~TOracleSession();
    TOracleSession(const TOracleSession&) = delete;
    TOracleSession& operator=(const TOracleSession&) = delete;

    QString logonUsername() const { return username_; }
    void setLogonUsername(const QString& v) { username_ = v; }
    QString logonPassword() const { return password_; }
    void setLogonPassword(const QString& v) { password_ = v; }
    QString logonDatabase() const { return database_; }
    void setLogonDatabase(const QString& v) { database_ = v; }

    // Setting true logs on with the three logon properties (a failed logon raises and
    // leaves the session disconnected); setting false rolls back what was not committed
    // and closes the connection. Setting the value it already has does nothing.
    bool connected() const { return connection_ != nullptr; }
    void setConnected(bool on);

    void Commit();
    void Rollback();

    // The open connection; raises "ORA-03114: not connected to ORACLE" when there is none.
    zep::Connection& connection();
    zep::Driver& driver() { return *driver_; }
    // Changes at every logon; statements prepared on an earlier connection prepare again.
    quint64 generation() const { return generation_; }

  private:
    std::shared_ptr<zep::Driver> driver_;
    std::unique_ptr<zep::Connection> connection_;
    QString username_, password_, database_;
    quint64 generation_ = 0;
};

namespace zep {
// For the life of the object, the session's queries may share one read of the database
// between its writes (Connection::shareReads): a transfer that looks up every record of a
// file holds one for its loop. Harmless on a session that is not connected.
class SharedReads {
  public:
    explicit SharedReads(TOracleSession& session);
    ~SharedReads();
    SharedReads(const SharedReads&) = delete;
    SharedReads& operator=(const SharedReads&) = delete;

  private:
    TOracleSession& session_;
};
}  // namespace zep

// A CLOB handle: created for a session with type code 112, bound to a statement variable
// with SetComplexVariable before Execute; the statement's "returning COL into :VAR" clause
// points it at the new CLOB, and Write then puts text into it. Writing before a statement
// filled it raises "ORA-22275: invalid LOB locator specified".
class TLOBLocator {
  public:
    TLOBLocator(TOracleSession* session, int typeCode);

    // Writes the first length characters of text into the CLOB from its start, replacing
    // what it held. A length beyond the text writes the whole text.
    void Write(const QString& text, int length);

    // Used by the statement that fills the handle.
    void setRef(const zep::LobRef& ref) { ref_ = ref; }
    const zep::LobRef& ref() const { return ref_; }
    TOracleSession* session() const { return session_; }

  private:
    TOracleSession* session_;
    zep::LobRef ref_;
};

// One column of the current row of a result set, as FieldByName gives it: a copy of the
// value, valid after the result set moves on.
class TOracleField {
  public:
    TOracleField(const QString& name, const QVariant& value) : name_(name), value_(value) {}
    QString FieldName() const { return name_; }
    // NULL reads as "". Numbers in plain decimal (no exponent, no trailing zeros, "."
    // before the fraction); a DATE as "DD.MM.YYYY HH:MM:SS".
    QString AsString() const;
    // NULL reads as 0; a fraction is rounded to the nearest whole number; text that is
    // not a number raises "ORA-01722: invalid number".
    qlonglong AsInteger() const;
    // NULL reads as 0.
    double AsFloat() const;
    // A DATE as it is; text in the form "DD.MM.YYYY[ HH:MM:SS]" is read as a date; NULL
    // reads as an invalid QDateTime.
    QDateTime AsDateTime() const;
    bool IsNull() const { return value_.isNull(); }
    // The raw value (see the value rules of driver.h).
    const QVariant& value() const { return value_; }

  private:
    QString name_;
    QVariant value_;
};

namespace zep {
// What TOracleQuery and TOracleDataSet share: the SQL text list, the variables and the
// prepared statement, reused while the text stays the same.
class VariableStatement {
  public:
    explicit VariableStatement(TOracleSession* session);
    virtual ~VariableStatement();
    VariableStatement(const VariableStatement&) = delete;
    VariableStatement& operator=(const VariableStatement&) = delete;

    TOracleSession* session() const { return session_; }
    void setSession(TOracleSession* session);
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }

    void DeleteVariables();
    // Declares (or declares again, with a new type) a variable; its value is NULL until set.
    void DeclareVariable(const QString& name, int typeCode);
    // A name that was not declared raises "Variable " + name + " not declared".
    void SetVariable(const QString& name, const QVariant& value);
    // Binds a CLOB handle to a variable declared with type 112.
    void SetComplexVariable(const QString& name, TLOBLocator* lob);
    // The variable's value: after a block or a returning clause, what it assigned (converted
    // to the declared type), else what was set. A name not declared raises as SetVariable.
    QVariant GetVariable(const QString& name) const;
    // Names of the declared variables that the last execution assigned, upper case.
    QStringList assignedVariables() const;

  protected:
    struct Variable {
        QString name;  // as declared
        QString key;   // upper case
        std::size_t hash = 0;
        int type = otString;
        QVariant value;
        TLOBLocator* lob = nullptr;
        bool assigned = false;
    };
    // Prepares when the text changed (or the connection is new), binds the variables,
    // and executes. Returns the driver's statement, positioned as after execute().
    zep::Statement& run();
    // Reads what the execution assigned into the variables and CLOB handles.
    void collectOut();
    zep::Statement* statement() const { return stmt_.get(); }
    void dropStatement();

  private:
    TOracleSession* session_;
    QStringList sql_;
    // The declared variables: a handful per statement, set row after row, so they lie
    // side by side and are told apart by a hash of the upper-case name first.
    std::vector<Variable> vars_;
    mutable std::size_t next_ = 0;  // the variable after the one found last
    // The variable of a name in any case; nullptr when none is declared.
    Variable* findVariable(const QString& name);
    const Variable* findVariable(const QString& name) const;
    std::unique_ptr<zep::Statement> stmt_;
    QString preparedText_;
    QStringList preparedSql_;  // sql_ as it was when preparedText_ was taken from it
    quint64 preparedGeneration_ = 0;
    bool varsChanged_ = true;  // declarations changed since the statement was last bound
};
}  // namespace zep

// A statement that returns no rows: DML, DDL, anonymous blocks.
class TOracleQuery : public zep::VariableStatement {
  public:
    explicit TOracleQuery(TOracleSession* session = nullptr);
    // Parses (when the text changed), binds and executes. Changes stay uncommitted.
    void Execute();
    // Resets the statement: text and variables.
    void Clear();
    // Rows changed by the last Execute.
    qlonglong RowsProcessed() const;
};

// A statement whose rows are read one at a time through a current row.
class TOracleDataSet : public zep::VariableStatement {
  public:
    explicit TOracleDataSet(TOracleSession* session = nullptr);

    // Setting true executes the SQL and stands on the first row (Eof() when there is none);
    // a block runs and its assigned variables are read with GetVariable. Setting false
    // closes the cursor; closing a closed result set does nothing.
    bool active() const { return active_; }
    void setActive(bool on);

    // True when there is no current row (also while closed).
    bool Eof() const { return eof_; }
    // Moves to the following row; after the last one Eof() becomes true.
    void Next();
    // The column of the current row by name, without regard to case; a name that is not
    // in the select list raises "ORA-00904: "NAME": invalid identifier". With no current
    // row (Eof) every field reads as NULL.
    TOracleField FieldByName(const QString& name) const;
    int FieldCount() const;
    QString FieldName(int i) const;
    TOracleField Field(int i) const;
    // Field(i).AsString(), read straight from the driver: a reader that compares every
    // column of every row as text builds no value on the way.
    QString FieldAsString(int i) const;
    // The same text in UTF-8, without building a QString: a view of the driver's buffer
    // or of scratch, valid until the data set moves or scratch is used again.
    std::string_view FieldAsUtf8(int i, std::string& scratch) const;
    // Deletes the current row (the query selects its rowid and ends in "for update"),
    // within the current transaction, and moves to the next row.
    void Delete();

    // Closes, then forgets text and variables.
    void Clear();

  private:
    bool active_ = false;
    bool eof_ = true;
};
