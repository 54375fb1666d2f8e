#pragma once
// The demo installations of the embedded database: the source IZVOR and the target CILJ,
// each with the users ZAMO, ZEZEZE and OLVA_UTIL, the application tables with their row
// triggers, and demo rows (a full set in IZVOR; a smaller, partly different set in CILJ,
// so that a refresh from IZVOR finds new, changed and equal rows). Errors raise
// EOracleError naming the script, the line and the database's message.
#include <QList>
#include <QString>

namespace zep {

struct DemoAccount {
    QString user;
    QString password;
};

// The users of a demo installation and their passwords (upper case, so that a script's
// CONNECT line, which upper-cases its words, logs on with them).
QList<DemoAccount> demoAccounts();
// The password of a demo user; empty for a user that the demo does not have.
QString demoPassword(const QString& user);

// The scripts a demo alias is built from, by file name: "zamo.sql" (schema ZAMO),
// "zezeze.sql" (schema ZEZEZE), "izvor.sql" and "cilj.sql" (rows). Raises for an unknown name.
QString demoScript(const QString& name);

enum class DemoRows { Source, Target };

// Recreates one demo alias under root: removes the alias folder when it exists, creates
// the alias and its users, runs the schema scripts and the rows of the given kind.
void installDemoAlias(const QString& root, const QString& alias, DemoRows rows);
// Recreates IZVOR (source rows) and CILJ (target rows) under root.
void installDemo(const QString& root);

}  // namespace zep
