/*
 * Collects input lines into complete statements and runs each one as soon as it ends. A plain
 * statement ends with ";" at the end of a line, and a block or routine creation ends with a line
 * holding only "/"; the joined text then goes to runStatement. Bind lines read between statements
 * fill binds_, which declareBinds copies onto the reused query or data set. runStatement clears
 * binds_ after every statement, whether it succeeded or failed. runStatement sends commit and
 * rollback to the session, select and with to the data set, and blocks and everything else to the
 * query. An exception becomes a counted failure message, output is flushed after each statement,
 * and reading goes on.
 */
#include "sql_session.h"

#include <QDateTime>
#include <QRegularExpression>

#include "db/oracle.h"

namespace zep {

namespace {

// The leading word of a text in lower case: letters only, so "begin:x" gives "begin".
QString firstWord(const QString& text, int* end = nullptr) {
    // Leading blanks and opening parentheses are skipped, so "  (select 1" gives "select".
    int i = 0;
    while (i < text.size() && (text[i].isSpace() || text[i] == '(')) ++i;
    int start = i;
    while (i < text.size() && (text[i].isLetter() || text[i] == '_')) ++i;
    // *end is the index just past the word: for "  begin:x" it is 7.
    if (end) *end = i;
    return text.mid(start, i - start).toLower();
}

// True for the first line of a statement that ends with a line holding only "/":
// an anonymous block, or the creation of a trigger or a stored routine.
bool startsBlock(const QString& firstLine) {
    static const QRegularExpression create(
        "^\\s*create\\s+(or\\s+replace\\s+)?(trigger|procedure|function|package)\\b",
        QRegularExpression::CaseInsensitiveOption);
    // The regex also accepts "create or replace package body", because "\b" after "package"
    // matches before the space.
    const QString w = firstWord(firstLine);
    return w == "begin" || w == "declare" || create.match(firstLine).hasMatch();
}

bool isIdentStart(QChar c) { return c.isLetter() || c == '_'; }
// "$" and "#" may follow the first character but never start a name, the same rule the bind-line
// regex in bindLine uses.
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#'; }

// The bind variables a statement text uses, as written, each once, in order: ":NAME" or
// ": NAME" outside literals, quoted names and comments (":=" is an assignment).
QStringList scanVariables(const QString& text) {
    QStringList names;
    QStringList seen;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Text inside either kind of quote is skipped up to the next quote of the same kind; a
        // doubled quote just closes and reopens the literal, so nothing inside is scanned.
        if (c == '\'' || c == '"') {
            ++i;
            while (i < n && text[i] != c) ++i;
        } else if (c == '-' && i + 1 < n && text[i + 1] == '-') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(text[i] == '*' && text[i + 1] == '/')) ++i;
            // After the loop i rests on "*", and this step plus the for loop's ++i moves past the
            // closing "/".
            ++i;
        } else if (c == ':') {
            // Only spaces, not tabs or line ends, may stand between the colon and the name; ":="
            // is passed over because "=" cannot start a name.
            int j = i + 1;
            while (j < n && text[j] == ' ') ++j;
            if (j < n && isIdentStart(text[j])) {
                int k = j;
                while (k < n && isIdentChar(text[k])) ++k;
                const QString name = text.mid(j, k - j);
                // Repeats are compared in upper case and the first spelling is kept: ":Out ...
                // :OUT" gives just "Out".
                if (!seen.contains(name.toUpper())) {
                    seen << name.toUpper();
                    names << name;
                }
                // k is one past the name, so the loop's ++i resumes right after it.
                i = k - 1;
            }
        }
    }
    return names;
}

QString errorText(const std::exception& e) {
    // Database errors show their message(); any other exception shows what() decoded as UTF-8.
    if (auto* ora = dynamic_cast<const EOracleError*>(&e)) return ora->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// The query and the data set are created once on the given session and reused by every statement.
SqlSession::SqlSession(TOracleSession& session, std::FILE* out)
    : session_(session),
      out_(out),
      query_(std::make_unique<TOracleQuery>(&session)),
      dataSet_(std::make_unique<TOracleDataSet>(&session)) {}

SqlSession::~SqlSession() = default;

// No flush here; runStatement flushes once per statement.
void SqlSession::print(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out_);
    std::fputc('\n', out_);
}

void SqlSession::fail(const QString& message) {
    ++failures_;
    print(message);
}

void SqlSession::feedLine(const QString& rawLine) {
    // Every line is counted, skipped ones included, so "Line N" in bind errors matches the input.
    ++lineNo_;
    QString line = rawLine;
    // Removes the carriage return that CRLF input leaves.
    if (line.endsWith('\r')) line.chop(1);
    // Comments, bind lines and the block test are checked only on a statement's first line; later
    // lines go into pending_ unchanged.
    if (pending_.isEmpty()) {
        const QString t = line.trimmed();
        // A lone "/" outside a statement (a habit from other tools) runs nothing.
        if (t.isEmpty() || t.startsWith("--") || t == "/") return;
        if (t.compare("rem", Qt::CaseInsensitive) == 0 ||
            t.startsWith("rem ", Qt::CaseInsensitive))
            return;
        if (t.startsWith(':')) {
            bindLine(t);
            return;
        }
        // The block decision is made once per statement, from its first line.
        inBlock_ = startsBlock(line);
    }
    if (inBlock_) {
        // Inside a block ";" ends nothing; only a trimmed "/" line runs it, and the "/" is not
        // kept in the text.
        if (line.trimmed() == "/") {
            const QString text = pending_.join('\n');
            pending_.clear();
            runStatement(text, true);
        } else {
            pending_ << line;
        }
        return;
    }
    pending_ << line;
    // Trailing whitespace is dropped before the ";" test: "select 1 from dual;  " ends the
    // statement, and its last line becomes "select 1 from dual".
    QString end = line;
    while (!end.isEmpty() && end.back().isSpace()) end.chop(1);
    if (end.endsWith(';')) {
        pending_.last() = end.chopped(1);
        const QString text = pending_.join('\n');
        pending_.clear();
        runStatement(text, false);
    }
}

void SqlSession::finish() {
    if (pending_.isEmpty()) return;
    const QString text = pending_.join('\n');
    // inBlock_ still holds the decision for the unfinished statement, so an unterminated block
    // runs as a block; a second call finds pending_ empty and does nothing.
    const bool block = inBlock_;
    pending_.clear();
    runStatement(text, block);
}

void SqlSession::bindLine(const QString& line) {
    // ":NAME=value" | ":NAME:int=..." | ":NAME:float=..." | ":NAME:date=..." | ":NAME:null"
    static const QRegularExpression form(
        "^:\\s*([A-Za-z_][A-Za-z0-9_$#]*)\\s*(?::\\s*([A-Za-z]+)\\s*)?(=(.*))?$",
        QRegularExpression::DotMatchesEverythingOption);
    // The value after "=" is kept untrimmed for text binds: ":A= x " binds " x ".
    const QRegularExpressionMatch m = form.match(line);
    const QString where = "Line " + QString::number(lineNo_) + ": ";
    if (!m.hasMatch()) {
        fail(where + "not a bind line (:NAME=value, :NAME:int=, :NAME:float=, :NAME:date=, "
                     ":NAME:null): " + line);
        return;
    }
    const QString name = m.captured(1);
    const QString type = m.captured(2).toLower();
    // capturedStart(3) tells ":A=" (an empty text value) apart from ":A", which has no "=" at all.
    const bool hasValue = m.capturedStart(3) >= 0;
    const QString value = m.captured(4);
    Bind b;
    b.written = name;
    if (type.isEmpty()) {
        if (!hasValue) {
            fail(where + "a bind line needs \"=\" and a value: " + line);
            return;
        }
        b.type = otString;
        b.value = value;
    } else if (type == "null") {
        if (hasValue) {
            fail(where + ":NAME:null takes no value: " + line);
            return;
        }
        b.type = otString;
        b.value = QVariant();
    } else if (type == "int" || type == "float" || type == "date") {
        if (!hasValue) {
            fail(where + "a bind line needs \"=\" and a value: " + line);
            return;
        }
        const QString v = value.trimmed();
        bool ok = true;
        if (type == "int") {
            b.type = otInteger;
            // An empty int, float or date value leaves b.value a null QVariant, so ":N:int=" binds
            // null with the integer type.
            if (!v.isEmpty()) b.value = v.toLongLong(&ok);
        } else if (type == "float") {
            b.type = otFloat;
            QString dot = v;
            // A decimal comma is accepted: "1,5" gives 1.5.
            dot.replace(',', '.');
            if (!v.isEmpty()) b.value = dot.toDouble(&ok);
        } else {
            b.type = otDate;
            if (!v.isEmpty()) {
                QDateTime dt = QDateTime::fromString(v, "dd.MM.yyyy HH:mm:ss");
                // When the date-and-time form fails, the date-only form is tried at midnight:
                // "03.07.2023" gives 03.07.2023 00:00:00.
                if (!dt.isValid()) dt = QDateTime(QDate::fromString(v, "dd.MM.yyyy"), QTime(0, 0));
                ok = dt.isValid();
                b.value = dt;
            }
        }
        if (!ok) {
            fail(where + "\"" + v + "\" is not a valid " + type + " value for :" + name);
            return;
        }
    } else {
        fail(where + "unknown bind type \"" + m.captured(2) + "\" (int, float, date, null): " + line);
        return;
    }
    // Keys are upper case, so ":a=1" followed by ":A=2" keeps only the second, written as "A".
    binds_[name.toUpper()] = b;
}

template <class S>
void SqlSession::declareBinds(S& statement, const QString& text, bool declareUnbound) {
    // The reused statement still holds the previous statement's variables, so they are removed
    // first.
    statement.DeleteVariables();
    // Every bind line is declared, whether or not the text uses it.
    for (const auto& [key, b] : binds_) {
        statement.DeclareVariable(b.written, b.type);
        statement.SetVariable(b.written, b.value);
    }
    // A block's output variables need no bind line: they are declared as text, empty.
    if (declareUnbound) {
        // Names already bound keep their bind-line type and value; the rest are declared as empty
        // text, in the spelling the text used.
        for (const QString& name : scanVariables(text))
            if (!binds_.count(name.toUpper())) statement.DeclareVariable(name, otString);
    }
}

void SqlSession::runStatement(const QString& text, bool block) {
    const QString word = firstWord(text);
    // Commit and rollback are matched on the whole trimmed text, so "commit work" goes to
    // runOther.
    const QString trimmed = text.trimmed();
    try {
        if (trimmed.compare("commit", Qt::CaseInsensitive) == 0) {
            session_.Commit();
            print("OK");
        } else if (trimmed.compare("rollback", Qt::CaseInsensitive) == 0) {
            session_.Rollback();
            print("OK");
        } else if (word == "select" || word == "with") {
            runQuery(text);
        } else if (block && (word == "begin" || word == "declare")) {
            runBlock(text);
        } else {
            // A trigger body's ":new.COL" is no bind variable, so DDL gets only what the
            // bind lines declared.
            runOther(text);
        }
    } catch (const std::exception& e) {
        fail(errorText(e));
    }
    // Binds apply only to the next statement, even when it fails.
    binds_.clear();
    std::fflush(out_);
}

void SqlSession::runQuery(const QString& text) {
    TOracleDataSet& ds = *dataSet_;
    // Closes any earlier result set before its SQL is replaced.
    ds.setActive(false);
    ds.sql().clear();
    ds.sql() << text.split('\n');
    declareBinds(ds, text, false);
    try {
        ds.setActive(true);
        QStringList names;
        for (int i = 0; i < ds.FieldCount(); ++i) names << ds.FieldName(i);
        print(names.join('\t'));
        qlonglong rows = 0;
        QStringList values;
        while (!ds.Eof()) {
            values.clear();
            for (int i = 0; i < ds.FieldCount(); ++i) values << ds.Field(i).AsString();
            print(values.join('\t'));
            ++rows;
            ds.Next();
        }
        print("(" + QString::number(rows) + " rows)");
    } catch (...) {
        try {
            ds.setActive(false);
        } catch (...) {
        }
        throw;
    }
    ds.setActive(false);
}

void SqlSession::runBlock(const QString& text) {
    TOracleQuery& q = *query_;
    q.sql().clear();
    q.sql() << text.split('\n');
    declareBinds(q, text, true);
    q.Execute();
    const QStringList assigned = q.assignedVariables();
    if (assigned.isEmpty()) {
        print("OK");
        return;
    }
    // Names as the text wrote them, values as a result set would show them.
    const QStringList written = scanVariables(text);
    // Each reported name is matched case-insensitively against the names the text wrote, and the
    // printed name takes the text's spelling.
    for (const QString& upper : assigned) {
        QString shown = upper;
        for (const QString& w : written)
            if (w.compare(upper, Qt::CaseInsensitive) == 0) shown = w;
        // Wrapping the variable in a TOracleField prints its value the way a query column is
        // printed.
        print(":" + shown + "=" + TOracleField(upper, q.GetVariable(upper)).AsString());
    }
}

void SqlSession::runOther(const QString& text) {
    TOracleQuery& q = *query_;
    q.sql().clear();
    q.sql() << text.split('\n');
    declareBinds(q, text, false);
    // The statement runs with only the bind-line variables declared, because declareBinds is
    // called with false.
    q.Execute();
    print("OK");
}

}  // namespace zep
