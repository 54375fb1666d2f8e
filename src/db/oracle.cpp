/*
 * Implements the Oracle-style components over the Driver seam. TOracleSession owns one Connection
 * and a generation number that rises on every connect and disconnect. VariableStatement keeps
 * declared variables and a prepared Statement, and prepares again only when the SQL text or the
 * session's generation changes. Values are converted to each variable's declared type on
 * SetVariable, and again when a block or returning clause assigns them. TOracleQuery and
 * TOracleDataSet both go through run: the query executes and closes, while the data set steps
 * through rows on demand.
 */
#include "db/oracle.h"

#include <cmath>

#include "db/oracle_values.h"

// ---------------------------------------------------------------------------- EOracleError

namespace {
// Pads the code to five digits: code 1722 and text "x" give "ORA-01722: x".
QString oraMessage(int code, const QString& text) {
    return QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(text);
}
}  // namespace

EOracleError::EOracleError(int code, const QString& text)
    : std::runtime_error(oraMessage(code, text).toStdString()),
      code_(code),
      message_(oraMessage(code, text)) {}

// A message without an ORA code; code() is 0 and the text is kept exactly as given.
EOracleError::EOracleError(const QString& text)
    : std::runtime_error(text.toStdString()), code_(0), message_(text) {}

// Keeps the cause's code, so callers can still test the ORA number. For example, context "Demo"
// and a cause "ORA-00942: …" give "Demo: ORA-00942: …" with code 942.
EOracleError::EOracleError(const QString& context, const EOracleError& cause)
    : std::runtime_error((context + QStringLiteral(": ") + cause.message()).toStdString()),
      code_(cause.code()),
      message_(context + QStringLiteral(": ") + cause.message()) {}

// ---------------------------------------------------------------------------- TOracleSession

TOracleSession::TOracleSession() : driver_(zep::makeEmbeddedDriver()) {}

// The driver is shared, so several sessions may log on through one driver.
TOracleSession::TOracleSession(std::shared_ptr<zep::Driver> driver) : driver_(std::move(driver)) {}

// Disconnecting here rolls back whatever the session left uncommitted.
TOracleSession::~TOracleSession() {
    setConnected(false);
}

// Repeating the current state does nothing, so connecting twice keeps the same connection and
// transaction.
void TOracleSession::setConnected(bool on) {
    if (on == connected()) return;
    if (!on) {
        // Closing the connection rolls back what was not committed; statements bound to the
        // session notice the new generation and prepare again on the next connection.
        std::unique_ptr<zep::Connection> c = std::move(connection_);
        // The connection is moved out before the rollback, so the session holds no connection from
        // here on even when the rollback fails; c is destroyed on return.
        ++generation_;
        try {
            // A failing rollback is swallowed so that disconnecting, and therefore the destructor,
            // does not throw.
            c->rollback();
        } catch (const EOracleError&) {
        }
        return;
    }
    // When connect throws, connection_ stays empty and the generation does not change.
    connection_ = driver_->connect(username_, password_, database_);
    // Connecting also starts a new generation, so a statement prepared on an earlier connection is
    // prepared again on this one.
    ++generation_;
}

void TOracleSession::Commit() {
    connection().commit();
}

void TOracleSession::Rollback() {
    connection().rollback();
}

// Scoped switch: shared reads are turned on here and off in the destructor, each only when the
// session is connected at that moment.
zep::SharedReads::SharedReads(TOracleSession& session) : session_(session) {
    if (session_.connected()) session_.connection().shareReads(true);
}

zep::SharedReads::~SharedReads() {
    try {
        if (session_.connected()) session_.connection().shareReads(false);
    } catch (const EOracleError&) {
        // ending a read that holds no changes: nothing is lost when it fails
    }
}

// Raises ORA-03114 when there is no connection; Commit, Rollback, SharedReads and LOB writes all
// reach the connection through here.
zep::Connection& TOracleSession::connection() {
    if (!connection_) throw EOracleError(3114, QStringLiteral("not connected to ORACLE"));
    return *connection_;
}

// ---------------------------------------------------------------------------- TLOBLocator

TLOBLocator::TLOBLocator(TOracleSession* session, int typeCode) : session_(session) {
    // Only CLOB locators are supported; any other type code is rejected at construction.
    if (typeCode != otCLOB)
        throw EOracleError(
            QStringLiteral("TLOBLocator: type %1 is not supported (only 112, CLOB)").arg(typeCode));
}

// The locator must have been filled by collectOut from a returning clause; a locator left invalid,
// for example by an update that matched no row, raises ORA-22275.
void TLOBLocator::Write(const QString& text, int length) {
    if (!ref_.isValid()) throw EOracleError(22275, QStringLiteral("invalid LOB locator specified"));
    if (!session_) throw EOracleError(3114, QStringLiteral("not connected to ORACLE"));
    // A negative length writes empty text. Otherwise at most length characters are written:
    // "abcdef" with length 3 writes "abc".
    const QString part = length < 0 ? QString() : text.left(length);
    session_->connection().writeLob(ref_, part);
}

// ---------------------------------------------------------------------------- TOracleField

QString TOracleField::AsString() const {
    // NULL and every value type go through the same valueText rules that Statement::columnText
    // uses.
    return zep::valueText(value_);
}

qlonglong TOracleField::AsInteger() const {
    if (value_.isNull()) return 0;
    switch (value_.typeId()) {
        case QMetaType::LongLong:
            return value_.toLongLong();
        case QMetaType::Double:
            return static_cast<qlonglong>(std::llround(value_.toDouble()));
        case QMetaType::QString: {
            QVariant n;
            // Text is parsed as a number; text that does not parse raises ORA-01722 naming the
            // field and its text.
            if (!zep::parseNumber(value_.toString(), &n))
                throw EOracleError(1722, QStringLiteral("invalid number (field %1: \"%2\")")
                                             .arg(name_, value_.toString()));
            return n.typeId() == QMetaType::LongLong
                       ? n.toLongLong()
                       : static_cast<qlonglong>(std::llround(n.toDouble()));
        }
        // Any other type, such as a date, raises ORA-00932.
        default:
            throw EOracleError(
                932,
                QStringLiteral("inconsistent datatypes: expected NUMBER (field %1)").arg(name_));
    }
}

// NULL reads as 0.0; whole numbers and text are widened to double without rounding.
double TOracleField::AsFloat() const {
    if (value_.isNull()) return 0;
    switch (value_.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return value_.toDouble();
        case QMetaType::QString: {
            QVariant n;
            if (!zep::parseNumber(value_.toString(), &n))
                throw EOracleError(1722, QStringLiteral("invalid number (field %1: \"%2\")")
                                             .arg(name_, value_.toString()));
            return n.toDouble();
        }
        default:
            throw EOracleError(
                932,
                QStringLiteral("inconsistent datatypes: expected NUMBER (field %1)").arg(name_));
    }
}

// NULL gives an invalid QDateTime; text is parsed by parseDateText, and text that does not parse
// raises ORA-01861.
QDateTime TOracleField::AsDateTime() const {
    if (value_.isNull()) return QDateTime();
    if (value_.typeId() == QMetaType::QDateTime) return value_.toDateTime();
    if (value_.typeId() == QMetaType::QString) {
        const QDateTime dt = zep::parseDateText(value_.toString());
        if (dt.isValid()) return dt;
        throw EOracleError(1861,
                           QStringLiteral("literal does not match format string (field %1: \"%2\")")
                               .arg(name_, value_.toString()));
    }
    throw EOracleError(
        932, QStringLiteral("inconsistent datatypes: expected DATE (field %1)").arg(name_));
}

// ---------------------------------------------------------------------------- VariableStatement

namespace zep {

VariableStatement::VariableStatement(TOracleSession* session) : session_(session) {}

VariableStatement::~VariableStatement() = default;

// Changing the session drops the prepared statement, because it belongs to the old session's
// connection.
void VariableStatement::setSession(TOracleSession* session) {
    if (session == session_) return;
    dropStatement();
    session_ = session;
}

// Marks the declarations as changed so that the next run clears the old bindings.
void VariableStatement::DeleteVariables() {
    vars_.clear();
    varsChanged_ = true;
}

// With A, B and C declared and set in that order by their declared strings, each call hits next_
// directly. After C, next_ equals the size, so the next A falls through to the scan below, which
// finds index 0 and puts next_ back at 1.
VariableStatement::Variable* VariableStatement::findVariable(const QString& name) {
    // A caller that sets its variables row after row, in the order it declared them and
    // by the names it declared them with, finds each at once: the name is the declared
    // one when it shares its characters (the variable keeps them alive).
    if (next_ < vars_.size()) {
        Variable& v = vars_[next_];
        if (sharesCharacters(v.name, name)) {
            ++next_;
            return &v;
        }
    }
    // A name with lower-case letters is searched again as an upper-case copy, since keys are
    // stored upper case.
    if (!isUpperName(name)) return findVariable(name.toUpper());
    const std::size_t h = nameHash(name);
    for (std::size_t i = 0; i < vars_.size(); ++i) {
        // The hash is compared first, so the full string comparison runs only for likely matches.
        if (vars_[i].hash == h && vars_[i].key == name) {
            // Points the cursor past the match, so the variable declared after it is tried first
            // on the next call.
            next_ = i + 1;
            return &vars_[i];
        }
    }
    return nullptr;
}

// Reuses the lookup; the only state it changes is the next_ cursor.
const VariableStatement::Variable* VariableStatement::findVariable(const QString& name) const {
    return const_cast<VariableStatement*>(this)->findVariable(name);
}

// Accepts only the five types convertTo handles. Redeclaring a name in any case replaces the whole
// old entry in its place, so the declaration order is kept.
void VariableStatement::DeclareVariable(const QString& name, int typeCode) {
    if (typeCode != otInteger && typeCode != otFloat && typeCode != otString &&
        typeCode != otDate && typeCode != otCLOB)
        throw EOracleError(QStringLiteral("Variable %1: unknown type %2").arg(name).arg(typeCode));
    Variable v;
    v.name = name;
    v.key = name.toUpper();
    v.hash = nameHash(v.key);
    v.type = typeCode;
    if (Variable* old = findVariable(v.key))
        *old = v;
    else
        vars_.push_back(v);
    varsChanged_ = true;
}

namespace {

// A set value converted to the variable's declared type; empty text is NULL for any type.
QVariant convertTo(const QString& name, int type, const QVariant& value) {
    // Conversion happens at set time, so a bad value raises in SetVariable rather than at execute;
    // empty text is NULL for every type.
    if (!value.isValid() || value.isNull()) return QVariant();
    // Text is read where it lies: every value of every row passes here.
    const QString* text = value.typeId() == QMetaType::QString
                              ? static_cast<const QString*>(value.constData())
                              : nullptr;
    const bool isText = text != nullptr;
    if (isText && text->isEmpty()) return QVariant();
    switch (type) {
        case otInteger:
        case otFloat: {
            if (isText) {
                QVariant n;
                if (!parseNumber(*text, &n))
                    throw EOracleError(
                        1722,
                        QStringLiteral("invalid number (variable %1: \"%2\")").arg(name, *text));
                // An integer variable rounds a parsed double with llround; a float variable always
                // stores a double.
                if (type == otInteger && n.typeId() == QMetaType::Double)
                    return QVariant(static_cast<qlonglong>(std::llround(n.toDouble())));
                return type == otFloat ? QVariant(n.toDouble()) : n;
            }
            // Dates are never converted to numbers, whether the variable is an integer or a float.
            if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
                throw EOracleError(
                    932,
                    QStringLiteral("inconsistent datatypes: expected NUMBER got DATE (variable %1)")
                        .arg(name));
            bool ok = false;
            if (type == otInteger) {
                if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
                    return QVariant(static_cast<qlonglong>(std::llround(value.toDouble())));
                const qlonglong v = value.toLongLong(&ok);
                if (!ok)
                    throw EOracleError(1722,
                                       QStringLiteral("invalid number (variable %1)").arg(name));
                return QVariant(v);
            }
            const double d = value.toDouble(&ok);
            if (!ok)
                throw EOracleError(1722, QStringLiteral("invalid number (variable %1)").arg(name));
            return QVariant(d);
        }
        case otDate: {
            // An invalid QDateTime is stored as NULL; a QDate becomes midnight of that day.
            if (value.typeId() == QMetaType::QDateTime)
                return value.toDateTime().isValid() ? value : QVariant();
            if (value.typeId() == QMetaType::QDate)
                return QVariant(QDateTime(value.toDate(), QTime(0, 0)));
            if (isText) {
                const QDateTime dt = parseDateText(*text);
                if (!dt.isValid())
                    throw EOracleError(
                        1858,
                        QStringLiteral("a non-numeric character was found where a numeric was "
                                       "expected (variable %1: \"%2\")")
                            .arg(name, *text));
                return QVariant(dt);
            }
            throw EOracleError(
                932,
                QStringLiteral("inconsistent datatypes: expected DATE (variable %1)").arg(name));
        }
        case otString:
        default: {
            // Text is kept as it is. Doubles and dates are formatted by numberText and dateText,
            // and any other type by QVariant::toString.
            if (isText) return value;
            switch (value.typeId()) {
                case QMetaType::Double:
                case QMetaType::Float:
                    return QVariant(numberText(value.toDouble()));
                case QMetaType::QDateTime:
                    return QVariant(dateText(value.toDateTime()));
                case QMetaType::QDate:
                    return QVariant(dateText(QDateTime(value.toDate(), QTime(0, 0))));
                default:
                    return QVariant(value.toString());
            }
        }
    }
}

}  // namespace

// Setting a plain value drops any LOB handle, so a CLOB variable set this way is bound as an
// ordinary value.
void VariableStatement::SetVariable(const QString& name, const QVariant& value) {
    Variable* v = findVariable(name);
    if (!v)
        throw EOracleError(QStringLiteral("Variable ") + name + QStringLiteral(" not declared"));
    v->value = convertTo(name, v->type, value);
    v->lob = nullptr;
}

// Stores the handle pointer. At run the variable is then bound as a locator output, and collectOut
// fills the handle.
void VariableStatement::SetComplexVariable(const QString& name, TLOBLocator* lob) {
    Variable* v = findVariable(name);
    if (!v)
        throw EOracleError(QStringLiteral("Variable ") + name + QStringLiteral(" not declared"));
    if (v->type != otCLOB)
        throw EOracleError(
            QStringLiteral("Variable %1 is not a CLOB variable (type 112)").arg(name));
    v->lob = lob;
}

// Before any run this is the set value; after a run it also reflects values assigned by a block or
// returning clause.
QVariant VariableStatement::GetVariable(const QString& name) const {
    const Variable* v = findVariable(name);
    if (!v)
        throw EOracleError(QStringLiteral("Variable ") + name + QStringLiteral(" not declared"));
    return v->value;
}

// Keeps the driver's order but drops names that are no longer declared; gives an empty list before
// the first run.
QStringList VariableStatement::assignedVariables() const {
    QStringList out;
    if (!stmt_) return out;
    for (const QString& n : stmt_->assignedVariables())
        if (findVariable(n)) out << n;
    return out;
}

// Clearing the texts as well ensures the next run prepares again.
void VariableStatement::dropStatement() {
    stmt_.reset();
    preparedText_.clear();
    preparedSql_.clear();
}

// Builds or reuses the prepared statement, binds every declared variable, executes it, then copies
// the outputs back into the variables.
zep::Statement& VariableStatement::run() {
    if (!session_) throw EOracleError(3114, QStringLiteral("not connected to ORACLE"));
    // A text list untouched since it was prepared still shares its data with the copy
    // taken then (any change to it detaches it): a statement run row after row is not
    // joined and compared each time.
    const bool untouched =
        stmt_ && sql_.constData() == preparedSql_.constData() && sql_.size() == preparedSql_.size();
    const QString text = untouched ? preparedText_ : sql_.join(QLatin1Char('\n'));
    // The statement is prepared again when there is none, when the joined text differs, or after a
    // reconnect has changed the session's generation.
    if (!stmt_ || (!untouched && text != preparedText_) ||
        preparedGeneration_ != session_->generation()) {
        // Prepared once per text: a statement re-executed with new variables is only re-bound.
        stmt_.reset();
        // Cleared first: if prepare throws, no old statement or text is left behind to be reused.
        preparedText_.clear();
        stmt_ = session_->connection().prepare(text);
        preparedText_ = text;
        preparedGeneration_ = session_->generation();
        varsChanged_ = true;
    }
    // Keeps a shared copy so the next run can recognise an unchanged list by its data pointer.
    preparedSql_ = sql_;
    // Every declared variable is bound again below; forget the old bindings only when the
    // declarations changed, so that a variable no longer declared is not bound.
    if (varsChanged_) stmt_->clearBindings();
    varsChanged_ = false;
    // Every declared variable is bound on each run, and assigned is reset so that only this
    // execution's assignments are flagged.
    for (Variable& v : vars_) {
        v.assigned = false;
        if (v.type == otCLOB && v.lob) {
            stmt_->bindLob(v.key);
        } else {
            stmt_->bind(v.key, v.value);
        }
    }
    stmt_->execute();
    collectOut();
    return *stmt_;
}

void VariableStatement::collectOut() {
    if (!stmt_) return;
    // A CLOB handle always takes what this execution returned into it, and an invalid
    // locator when it returned nothing (an update of no row), so that a Write never lands
    // in the row of an earlier execution.
    for (Variable& v : vars_)
        if (v.type == otCLOB && v.lob) v.lob->setRef(stmt_->outLob(v.key));
    // Only CLOB locators are collected from a select; assigned values come from blocks and
    // returning clauses.
    if (stmt_->isQuery()) return;  // a select assigns no variable
    for (const QString& n : stmt_->assignedVariables()) {
        Variable* v = findVariable(n);
        if (!v) continue;
        v->assigned = true;
        // A CLOB variable with a handle keeps its value; every other assigned value is converted
        // by the same rules as SetVariable.
        if (!(v->type == otCLOB && v->lob))
            v->value = convertTo(v->name, v->type, stmt_->outValue(n));
    }
}

}  // namespace zep

// ---------------------------------------------------------------------------- TOracleQuery

TOracleQuery::TOracleQuery(TOracleSession* session) : VariableStatement(session) {}

// A select is closed straight away, so a query only runs statements; rows are read through
// TOracleDataSet.
void TOracleQuery::Execute() {
    zep::Statement& st = run();
    if (st.isQuery()) st.close();
}

// Drops the text, the variables and the prepared statement, so the next Execute prepares from
// scratch.
void TOracleQuery::Clear() {
    sql().clear();
    DeleteVariables();
    dropStatement();
}

// Returns 0 before any statement has been prepared; otherwise the count from the last execute.
qlonglong TOracleQuery::RowsProcessed() const {
    return statement() ? statement()->rowsAffected() : 0;
}

// ---------------------------------------------------------------------------- TOracleDataSet

TOracleDataSet::TOracleDataSet(TOracleSession* session) : VariableStatement(session) {}

// Deactivating closes the cursor but keeps the prepared statement for the next activation.
void TOracleDataSet::setActive(bool on) {
    if (on == active_) return;
    if (!on) {
        if (statement()) statement()->close();
        active_ = false;
        eof_ = true;
        return;
    }
    // If run throws, active_ stays false.
    zep::Statement& st = run();
    active_ = true;
    try {
        // A statement that is not a query is active but immediately at its end. A failing first
        // step closes the cursor and leaves the data set inactive before rethrowing.
        eof_ = !(st.isQuery() && st.step());
    } catch (...) {
        active_ = false;
        eof_ = true;
        st.close();
        throw;
    }
}

// Does nothing when inactive or already at the end, so a loop that calls it past the last row is
// harmless.
void TOracleDataSet::Next() {
    if (!active_ || eof_) return;
    eof_ = !statement()->step();
}

// Returns 0 unless the data set is an active query; the Field accessors use this count as their
// range check.
int TOracleDataSet::FieldCount() const {
    return active_ && statement() && statement()->isQuery() ? statement()->columnCount() : 0;
}

QString TOracleDataSet::FieldName(int i) const {
    return statement() ? statement()->columnName(i) : QString();
}

// At the end, the field keeps its name but reads as NULL.
TOracleField TOracleDataSet::Field(int i) const {
    if (!active_ || !statement() || i < 0 || i >= FieldCount())
        throw EOracleError(QStringLiteral("Field index %1 out of range").arg(i));
    return TOracleField(statement()->columnName(i),
                        eof_ ? QVariant() : statement()->columnValue(i));
}

QString TOracleDataSet::FieldAsString(int i) const {
    if (!active_ || !statement() || i < 0 || i >= FieldCount())
        throw EOracleError(QStringLiteral("Field index %1 out of range").arg(i));
    return eof_ ? QString() : statement()->columnText(i);
}

// At the end, returns an empty view; otherwise the view stays valid only until the next step or
// until scratch is reused.
std::string_view TOracleDataSet::FieldAsUtf8(int i, std::string& scratch) const {
    if (!active_ || !statement() || i < 0 || i >= FieldCount())
        throw EOracleError(QStringLiteral("Field index %1 out of range").arg(i));
    return eof_ ? std::string_view() : statement()->columnUtf8(i, scratch);
}

// The first column matching in any case wins. An inactive data set has no columns, so every name
// raises ORA-00904.
TOracleField TOracleDataSet::FieldByName(const QString& name) const {
    const int n = FieldCount();
    for (int i = 0; i < n; ++i) {
        const QString col = statement()->columnName(i);
        if (col.compare(name, Qt::CaseInsensitive) == 0)
            return TOracleField(col, eof_ ? QVariant() : statement()->columnValue(i));
    }
    throw EOracleError(904, QStringLiteral("\"%1\": invalid identifier").arg(name.toUpper()));
}

// Requires a current row. After deleting, the data set moves on to the next row, so a loop that
// deletes does not also call Next.
void TOracleDataSet::Delete() {
    if (!active_ || eof_) throw EOracleError(1002, QStringLiteral("fetch out of sequence"));
    statement()->deleteCurrentRow();
    Next();
}

// Closes the cursor before dropping the text, variables and statement.
void TOracleDataSet::Clear() {
    setActive(false);
    sql().clear();
    DeleteVariables();
    dropStatement();
}
