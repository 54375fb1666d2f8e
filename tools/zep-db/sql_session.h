#pragma once
// The "zep-db sql" session: reads statements line by line and runs each one through the
// database components as soon as it is complete, the way a person checks a database by
// hand.
//
// Input: a statement ends with ";" at the end of a line; a block ("begin"/"declare" ...)
// or a "create [or replace] trigger|procedure|function|package" ends with a line holding
// only "/". Outside a statement, empty lines and lines starting with "--" or "rem " are
// skipped, and a line starting with ":" binds a variable of the next statement only:
// ":NAME=text", ":NAME:int=123", ":NAME:float=1.5", ":NAME:date=DD.MM.YYYY HH:MM:SS",
// ":NAME:null". "commit;" and "rollback;" call the session's Commit and Rollback.
//
// Output (UTF-8): a query prints its column names, then each row, values as AsString
// gives them, TAB separated, then "(N rows)"; a block prints ":NAME=value" for each
// variable it assigned, or "OK"; any other statement prints "OK". An error prints the
// exception's message and the run goes on with the next statement.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <map>
#include <memory>

class TOracleSession;
class TOracleQuery;
class TOracleDataSet;

namespace zep {

class SqlSession {
public:
    SqlSession(TOracleSession& session, std::FILE* out);
    ~SqlSession();
    SqlSession(const SqlSession&) = delete;
    SqlSession& operator=(const SqlSession&) = delete;

    // Takes one input line (without its line end).
    void feedLine(const QString& line);
    // Runs a statement left unterminated at the end of input, as it stands.
    void finish();

    // Statements and bind lines that failed so far.
    int failures() const { return failures_; }

private:
    struct Bind {
        int type = 0;
        QVariant value;
        QString written;  // the name as the bind line wrote it
    };

    void bindLine(const QString& line);
    void runStatement(const QString& text, bool block);
    void runQuery(const QString& text);
    void runBlock(const QString& text);
    void runOther(const QString& text);
    template <class S>
    void declareBinds(S& statement, const QString& text, bool declareUnbound);
    void print(const QString& text);
    void fail(const QString& message);

    TOracleSession& session_;
    std::FILE* out_;
    // Kept for the whole session, so that a statement repeated with new bind values is not
    // prepared again.
    std::unique_ptr<TOracleQuery> query_;
    std::unique_ptr<TOracleDataSet> dataSet_;
    QStringList pending_;  // lines of the statement being read
    bool inBlock_ = false;
    int lineNo_ = 0;
    std::map<QString, Bind> binds_;  // key: upper-case name; for the next statement only
    int failures_ = 0;
};

}  // namespace zep
