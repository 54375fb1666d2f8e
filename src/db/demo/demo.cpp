#include "db/demo/demo.h"

#include <QDir>

#include "db/demo/demo_scripts.h"
#include "db/oracle.h"
#include "db/sqlite/admin.h"

namespace zep {

QList<DemoAccount> demoAccounts() {
    return {{"ZAMO", "ZAMO"}, {"ZEZEZE", "ZEZEZE"}, {"OLVA_UTIL", "OLVA_UTIL"}};
}

QString demoPassword(const QString& user) {
    for (const DemoAccount& a : demoAccounts())
        if (a.user.compare(user, Qt::CaseInsensitive) == 0) return a.password;
    return QString();
}

QString demoScript(const QString& name) {
    const char* text = demoScriptText(name.toUtf8().constData());
    if (!text) throw EOracleError("Demo script " + name + " does not exist");
    return QString::fromUtf8(text);
}

namespace {

// Runs one embedded script as the given user of the alias; the script commits at its end.
void runAs(const QString& root, const QString& alias, const QString& user,
           const QString& script) {
    TOracleSession session(makeEmbeddedDriver(root));
    session.setLogonUsername(user);
    session.setLogonPassword(demoPassword(user));
    session.setLogonDatabase(alias);
    session.setConnected(true);
    runScript(session, demoScript(script), script);
    session.setConnected(false);
}

}  // namespace

void installDemoAlias(const QString& root, const QString& alias, DemoRows rows) {
    // Recreating starts from nothing, so a second run gives the same installation as the
    // first instead of failing on tables that already exist.
    QDir folder(QDir(root).filePath(alias));
    if (folder.exists() && !folder.removeRecursively())
        throw EOracleError("Cannot remove the old demo alias " + folder.path());
    createAlias(root, alias);
    for (const DemoAccount& a : demoAccounts()) createUser(root, alias, a.user, a.password);
    // ZEZEZE first: ZAMO's script grants to ZEZEZE, and the rows reach ZEZEZE.KC012CEN.
    runAs(root, alias, "ZEZEZE", "zezeze.sql");
    runAs(root, alias, "ZAMO", "zamo.sql");
    runAs(root, alias, "ZAMO", rows == DemoRows::Source ? "izvor.sql" : "cilj.sql");
}

void installDemo(const QString& root) {
    QDir().mkpath(root);
    installDemoAlias(root, "IZVOR", DemoRows::Source);
    installDemoAlias(root, "CILJ", DemoRows::Target);
}

}  // namespace zep
