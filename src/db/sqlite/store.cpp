/*
 * Provides the embedded driver's file layer: it finds an alias directory under the databases root
 * and the catalogue and per-user schema files inside it, hashes passwords, opens SQLite
 * connections with fixed settings, creates the bookkeeping tables in a named database of a
 * connection, and reads the catalogue's user list. SQLite failures from statement text come out of
 * execSql as EOracleError, and a failed open throws ORA-01157 directly. Each connection
 * openDatabase returns carries a commit hook that feeds one process-wide counter, read by
 * commitsInProcess.
 */
#include "db/sqlite/store.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>

#include "db/oracle_error.h"

namespace zep::sqlite {

// An exact-case match wins over a case-insensitive one, so with directories "Prod" and "PROD" the
// alias "PROD" picks "PROD". An empty alias, a missing root or no match gives an empty string.
QString findAliasDir(const QString& root, const QString& alias) {
    if (alias.isEmpty()) return QString();
    QDir dir(root);
    if (!dir.exists()) return QString();
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e == alias) return dir.filePath(e);
    for (const QString& e : entries)
        if (e.compare(alias, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return QString();
}

QString cataloguePath(const QString& aliasDir) {
    return QDir(aliasDir).filePath(QStringLiteral("catalogue.sqlite"));
}

QString schemaPath(const QString& aliasDir, const QString& user) {
    // The user name is upper-cased, so "scott" and "SCOTT" both map to SCOTT.sqlite.
    return QDir(aliasDir).filePath(user.toUpper() + QStringLiteral(".sqlite"));
}

QString passwordHash(const QString& salt, const QString& password) {
    // The password is upper-cased before hashing, so passwords match regardless of case. The
    // result is the SHA-256 of "salt:PASSWORD" as 64 lowercase hex characters.
    const QByteArray data = (salt + u':' + password.toUpper()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

void execSql(sqlite3* handle, const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(err);
        // A message such as "ORA-01400: cannot insert NULL" keeps its code: mid(4, 5) yields 1400,
        // and mid(11) drops the "ORA-01400: " prefix. If the five characters are not a number, the
        // message falls through to the generic cases below.
        if (msg.startsWith(QLatin1String("ORA-"))) {
            bool ok = false;
            const int code = msg.mid(4, 5).toInt(&ok);
            if (ok) throw EOracleError(code, msg.mid(11));
        }
        // This branch is reached only once the busy timeout has run out. Any other failure becomes
        // ORA-00604 carrying the SQLite text.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            throw EOracleError(
                54, QStringLiteral(
                        "resource busy and acquire with NOWAIT specified or timeout expired"));
        throw EOracleError(604,
                           QStringLiteral("error occurred at recursive SQL level 1: %1").arg(msg));
    }
}

namespace {
// Every hooked connection in the process adds to this one counter. Relaxed ordering keeps each
// increment atomic without ordering any other memory.
std::atomic<quint64> commits{0};
// SQLite runs this inside each commit, and a nonzero return would turn that commit into a
// rollback.
int countCommit(void*) {
    commits.fetch_add(1, std::memory_order_relaxed);
    return 0;  // the commit goes on
}
}  // namespace

quint64 commitsInProcess() {
    return commits.load(std::memory_order_relaxed);
}

// Every open calls this first so the setting is made before SQLite starts. The static initialiser
// makes the configuration call happen once per process.
void configureLibrary() {
    // No memory statistics: nothing reads them, and keeping them takes a process-wide
    // lock on every allocation. The setting counts only before the library starts (a
    // library already started keeps its own, and the call is refused harmlessly).
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

sqlite3* openDatabase(const QString& path, bool create) {
    configureLibrary();
    sqlite3* db = nullptr;
    const int flags =
        SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int rc =
        sqlite3_open_v2(QDir::toNativeSeparators(path).toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite can hand back a handle even when the open fails, and that handle has to be
        // closed.
        sqlite3_close_v2(db);
        throw EOracleError(1157,
                           QStringLiteral("cannot identify/lock data file %1 - %2").arg(path, msg));
    }
    sqlite3_extended_result_codes(db, 1);
    // A double-quoted name is always a name: without this SQLite takes an unknown column
    // "X" for the text 'X' instead of reporting it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // A locked file is retried for up to ten seconds before the busy error turns into ORA-00054.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_commit_hook(db, countCommit, nullptr);
    try {
        // WAL: readers never block the writer and a commit appends to one file. FULL makes
        // every commit durable, so a row committed by a refresh survives a power cut too.
        execSql(db, QStringLiteral(
                        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;"
                        " PRAGMA case_sensitive_like=ON; PRAGMA recursive_triggers=OFF;"));
    } catch (...) {
        // The handle is closed before rethrowing so a failed setup leaks no connection.
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

void ensureBookkeeping(sqlite3* handle, const QString& db) {
    // db must name a database on this handle, either "main" or an attached schema. IF NOT EXISTS
    // makes repeated calls harmless.
    const QString q = u'"' + db + u'"';
    execSql(
        handle,
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS %1.\"ZEP$TRIGGERS\" (OWNER TEXT NOT NULL, TRIGGER_NAME "
            "TEXT NOT NULL,"
            " TABLE_NAME TEXT NOT NULL, STATUS TEXT NOT NULL, TRIGGER_TYPE TEXT, TRIGGERING_EVENT "
            "TEXT,"
            " BODY TEXT NOT NULL, PRIMARY KEY (OWNER, TRIGGER_NAME));"
            "CREATE TABLE IF NOT EXISTS %1.\"ZEP$SEQUENCES\" (SEQUENCE_NAME TEXT PRIMARY KEY,"
            " NEXT_VALUE INTEGER NOT NULL, INCREMENT_BY INTEGER NOT NULL, MIN_VALUE INTEGER,"
            " MAX_VALUE INTEGER, CYCLE_FLAG TEXT NOT NULL DEFAULT 'N');"
            "CREATE TABLE IF NOT EXISTS %1.\"ZEP$TABLE_SEQUENCES\" (TABLE_NAME TEXT PRIMARY KEY,"
            " NEXT_VALUE INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS %1.\"ZEP$DEFAULTS\" (TABLE_NAME TEXT NOT NULL, COLUMN_NAME "
            "TEXT NOT NULL,"
            " DEFAULT_TEXT TEXT NOT NULL, PRIMARY KEY (TABLE_NAME, COLUMN_NAME));")
            .arg(q));
}

std::vector<CatalogueUser> catalogueUsers(const QString& aliasDir) {
    std::vector<CatalogueUser> out;
    const QString path = cataloguePath(aliasDir);
    // A missing catalogue gives an empty list, not an error.
    if (!QFileInfo::exists(path)) return out;
    configureLibrary();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QDir::toNativeSeparators(path).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw EOracleError(1157, QStringLiteral("cannot identify/lock data file %1").arg(path));
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* st = nullptr;
    // A failed prepare is not reported and leaves the list empty. Finalizing the resulting null
    // statement does nothing.
    if (sqlite3_prepare_v2(db, "SELECT USERNAME, USER_ID, CREATED FROM USERS ORDER BY USERNAME", -1,
                           &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            CatalogueUser u;
            u.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            u.id = sqlite3_column_int64(st, 1);
            u.created =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            out.push_back(u);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return out;
}

}  // namespace zep::sqlite
