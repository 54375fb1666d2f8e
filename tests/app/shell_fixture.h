#pragma once
// A run state and its controller over an in-memory file system, a scripted person, a
// fixed clock and the embedded database under a temporary databases root.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/file_info.h"
#include "app/shell.h"
#include "db/sqlite/admin.h"
#include "memory_file_system.h"

namespace zep::test {

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(baze.isValid());
        qputenv("ZEP_BAZE", baze.path().toUtf8());
        root = baze.path();
    }
    void TearDown() override {
        sh.reset();
        st.reset();
        qunsetenv("ZEP_BAZE");
    }

    // Builds the run state with this MONITOR.INI (none when empty) and runs FormCreate
    // with the arguments.
    void create(const std::string& ini = {}, const QStringList& args = {}) {
        if (!ini.empty()) fs.setContents("MONITOR.INI", ini);
        st = std::make_unique<RunState>(person, fs, Locations{"MONITOR.INI", ""}, nullptr, clock);
        sh = std::make_unique<Shell>(*st);
        sh->FormCreate(args, TFileInfo(QStringLiteral("olva_zep"), false));
    }

    // An alias with users whose password is their name.
    void alias(const QString& name, const QStringList& users) {
        createAlias(root, name);
        for (const QString& u : users) createUser(root, name, u, u);
    }

    // Runs SQL as a user (committed), for setting up schemas.
    void sqlAs(const QString& db, const QString& user, const QString& text,
               const QString& password = {}) {
        TOracleSession s;
        s.setLogonDatabase(db);
        s.setLogonUsername(user);
        s.setLogonPassword(password.isEmpty() ? user : password);
        s.setConnected(true);
        runScript(s, text, QStringLiteral("test setup"));
        s.Commit();
    }

    // The first value of a query as a user ("<none>" without rows).
    QString queryAs(const QString& db, const QString& user, const QString& sql,
                    const QString& password = {}) {
        TOracleSession s;
        s.setLogonDatabase(db);
        s.setLogonUsername(user);
        s.setLogonPassword(password.isEmpty() ? user : password);
        s.setConnected(true);
        TOracleDataSet q(&s);
        q.sql() << sql;
        q.setActive(true);
        return q.Eof() ? QStringLiteral("<none>") : q.Field(0).AsString();
    }

    QTemporaryDir baze;
    QString root;
    FailingFileSystem fs;  // no faults unless a test arms them
    ScriptedPerson person;
    FixedClock clock{2024, 3, 1, 12, 0, 0};
    std::unique_ptr<RunState> st;
    std::unique_ptr<Shell> sh;
};

}  // namespace zep::test
