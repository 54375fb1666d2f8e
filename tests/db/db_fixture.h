#pragma once
// A small embedded installation for the database tests: a temporary databases root with
// the alias TEST, the users ZAMO and ZEZEZE (passwords as the names) beside OLVA_UTIL,
// and helpers that run a statement or read a query's rows as text.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "db/oracle.h"
#include "db/sqlite/admin.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace zep::test {

struct Bind {
    QString name;
    int type;
    QVariant value;
};

class DbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        zep::createAlias(root.path(), "TEST");
        zep::createUser(root.path(), "TEST", "ZAMO", "ZAMO");
        zep::createUser(root.path(), "TEST", "ZEZEZE", "ZEZEZE");
        session = logon("ZAMO");
    }

    std::unique_ptr<TOracleSession> logon(const QString& user, const QString& password = QString(),
                                          std::shared_ptr<zep::Driver> driver = nullptr) {
        auto s = std::make_unique<TOracleSession>(driver ? driver
                                                         : zep::makeEmbeddedDriver(root.path()));
        s->setLogonUsername(user);
        s->setLogonPassword(password.isEmpty() ? user : password);
        s->setLogonDatabase("TEST");
        s->setConnected(true);
        return s;
    }

    // Runs one statement on the session (no commit).
    static void exec(TOracleSession& s, const QString& sql, const std::vector<Bind>& binds = {}) {
        TOracleQuery q(&s);
        q.sql() << sql;
        for (const Bind& b : binds) {
            q.DeclareVariable(b.name, b.type);
            q.SetVariable(b.name, b.value);
        }
        q.Execute();
    }
    void exec(const QString& sql, const std::vector<Bind>& binds = {}) {
        exec(*session, sql, binds);
    }

    // The rows of a query, each value as AsString gives it, joined by "|".
    static QStringList rows(TOracleSession& s, const QString& sql,
                            const std::vector<Bind>& binds = {}) {
        TOracleDataSet d(&s);
        d.sql() << sql;
        for (const Bind& b : binds) {
            d.DeclareVariable(b.name, b.type);
            d.SetVariable(b.name, b.value);
        }
        d.setActive(true);
        QStringList out;
        while (!d.Eof()) {
            QStringList row;
            for (int i = 0; i < d.FieldCount(); ++i) row << d.Field(i).AsString();
            out << row.join('|');
            d.Next();
        }
        d.setActive(false);
        return out;
    }
    QStringList rows(const QString& sql, const std::vector<Bind>& binds = {}) {
        return rows(*session, sql, binds);
    }
    QString value(const QString& sql, const std::vector<Bind>& binds = {}) {
        const QStringList r = rows(sql, binds);
        return r.isEmpty() ? QStringLiteral("<no row>") : r.first();
    }

    // The Oracle error number a statement raises; 0 when it runs.
    int errorOf(const QString& sql, const std::vector<Bind>& binds = {}) {
        try {
            exec(sql, binds);
        } catch (const EOracleError& e) {
            lastError = e.message();
            return e.code();
        }
        return 0;
    }

    QTemporaryDir root;
    std::unique_ptr<TOracleSession> session;
    QString lastError;
};

}  // namespace zep::test
