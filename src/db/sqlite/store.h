#pragma once
// Files of the embedded database and the small helpers the driver and the admin API share.
//
// root/ALIAS/catalogue.sqlite  users: USERNAME, SALT, PASSWORD_HASH, USER_ID, CREATED
// root/ALIAS/USER.sqlite       one schema: its tables, indexes and the driver's own
//                              bookkeeping tables ZEP$TRIGGERS, ZEP$SEQUENCES,
//                              ZEP$TABLE_SEQUENCES and ZEP$DEFAULTS
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct sqlite3;

namespace zep::sqlite {

// The alias folder under root whose name matches alias without regard to case; empty
// when there is none.
QString findAliasDir(const QString& root, const QString& alias);
QString cataloguePath(const QString& aliasDir);
QString schemaPath(const QString& aliasDir, const QString& user);

// Salted hash of a password; passwords are compared without regard to case, as the
// system's scripts upper-case them.
QString passwordHash(const QString& salt, const QString& password);

// Sets the SQLite library up for this process before its first database opens.
void configureLibrary();
// Opens a SQLite file (creating it when create is set) with the pragmas every file of
// the embedded database uses. Raises EOracleError.
sqlite3* openDatabase(const QString& path, bool create);
// How many write transactions the connections this process opened have committed. A
// connection that keeps a read snapshot between queries compares it to see whether one
// of its neighbours changed something since.
quint64 commitsInProcess();

// Creates the driver's bookkeeping tables in the database db (a schema name or "main").
void ensureBookkeeping(sqlite3* handle, const QString& db);
// Runs SQL that returns no rows; raises EOracleError naming what failed.
void execSql(sqlite3* handle, const QString& sql);

// Users of the catalogue, sorted, with their numbers.
struct CatalogueUser {
    QString name;
    qint64 id = 0;
    QString created;
};
std::vector<CatalogueUser> catalogueUsers(const QString& aliasDir);

}  // namespace zep::sqlite
