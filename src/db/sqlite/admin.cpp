/*
 * Administers the embedded databases: it finds the root directory, lists and creates aliases
 * (subdirectories of the root) and their users, and runs Oracle-dialect scripts through the
 * components. A user first gets a schema file with its bookkeeping, then a row in the alias's
 * catalogue holding a salted password hash and a numeric id. createAlias makes the directory, the
 * OLVA_UTIL user and any missing utility tables, running their DDL through runScript as that user.
 * splitScript cuts script text into statements and ':' directive lines with their line numbers,
 * and runScript executes them on one session, committing only after the last one.
 */
#include "db/sqlite/admin.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

#include "db/oracle.h"
#include "db/sqlite/store.h"

namespace zep {

using namespace sqlite;

// A non-empty ZEP_BAZE wins; otherwise the root is "baze" beside the executable. Without a
// QCoreApplication the executable's directory comes from the /proc/self/exe link, so this works
// before the application object exists.
QString databasesRoot() {
    const QByteArray env = qgetenv("ZEP_BAZE");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString exeDir;
    if (QCoreApplication::instance()) {
        exeDir = QCoreApplication::applicationDirPath();
    } else {
        exeDir = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    }
    return QDir(exeDir).filePath(QStringLiteral("baze"));
}

// Every subdirectory counts as an alias, sorted by name; a missing root gives an empty list rather
// than an error.
QStringList listAliases(const QString& root) {
    QDir dir(root);
    if (!dir.exists()) return {};
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Oracle's identifier rule: a letter, then up to 29 letters, digits, '_', '$' or '#', so 1 to 30
// characters. "OLVA_UTIL" passes; "9X" and any 31-character name do not.
bool validName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}$"));
    return re.match(name).hasMatch();
}

// Objects of the utility schema, in the Oracle dialect the driver runs.
const char* const kUtilityScript = R"(
create table OLVA_ZEP (
  DATUMZEP DATE,
  USER_ZEP VARCHAR2(30),
  VRSTAZEP VARCHAR2(60),
  NAPAKEZEP CHAR(1),
  IZVAJAZEP NUMBER(10));
create table OLVA_INSTALATIONS (
  USERNAME VARCHAR2(30),
  INSTANCE VARCHAR2(30),
  USER_ZAMO VARCHAR2(30),
  PASS_ZAMO VARCHAR2(30),
  USER_FAKTUR VARCHAR2(30),
  PASS_FAKTUR VARCHAR2(30),
  USERINDEX NUMBER(5));
create table OLVA_LARGERB (
  SEGMENT_NAME VARCHAR2(30) constraint PK_OLVA_LARGERB primary key,
  STATUS VARCHAR2(10) not null);
insert into OLVA_LARGERB (SEGMENT_NAME, STATUS) values ('LARGERB', 'OFFLINE');
)";

}  // namespace

// Checks run in order: the alias (12154), the user name after trimming and upper-casing (922,
// quoting the name as given), then an empty password (988). Calling it for an existing user keeps
// its USER_ID and CREATED and replaces only salt and hash, which resets the password.
void createUser(const QString& root, const QString& alias, const QString& userIn,
                const QString& password) {
    const QString aliasDir = findAliasDir(root, alias);
    if (aliasDir.isEmpty())
        throw EOracleError(
            12154, QStringLiteral("TNS:could not resolve the connect identifier specified"));
    const QString user = userIn.trimmed().toUpper();
    if (!validName(user))
        throw EOracleError(
            922, QStringLiteral("missing or invalid option: user name \"%1\"").arg(userIn));
    if (password.isEmpty())
        throw EOracleError(988, QStringLiteral("missing or invalid password(s)"));
    // The schema file first: a user in the catalogue always has one.
    sqlite3* schema = openDatabase(schemaPath(aliasDir, user), true);
    // The schema handle is closed on the failing path as well as the succeeding one; the error
    // itself is passed on unchanged.
    try {
        ensureBookkeeping(schema, QStringLiteral("main"));
    } catch (...) {
        sqlite3_close_v2(schema);
        throw;
    }
    sqlite3_close_v2(schema);

    sqlite3* cat = openDatabase(cataloguePath(aliasDir), true);
    try {
        execSql(
            cat,
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS USERS (USERNAME TEXT PRIMARY KEY, SALT TEXT NOT NULL,"
                " PASSWORD_HASH TEXT NOT NULL, USER_ID INTEGER NOT NULL, CREATED TEXT NOT NULL)"));
        // Each call draws a fresh random salt, written as up to 16 hex digits, so two users with
        // equal passwords get different hashes in the catalogue.
        const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
        sqlite3_stmt* st = nullptr;
        // USER_ID is one more than the largest so far (1 in an empty table); for a name already
        // present, DO UPDATE leaves the id and creation time as they were.
        const char* sql =
            "INSERT INTO USERS (USERNAME, SALT, PASSWORD_HASH, USER_ID, CREATED)"
            " VALUES (?1, ?2, ?3, (SELECT coalesce(max(USER_ID), 0) + 1 FROM USERS), ?4)"
            " ON CONFLICT (USERNAME) DO UPDATE SET SALT = excluded.SALT, PASSWORD_HASH = "
            "excluded.PASSWORD_HASH";
        if (sqlite3_prepare_v2(cat, sql, -1, &st, nullptr) != SQLITE_OK)
            throw EOracleError(604, QStringLiteral("error occurred at recursive SQL level 1: %1")
                                        .arg(QString::fromUtf8(sqlite3_errmsg(cat))));
        const QByteArray u = user.toUtf8(), s = salt.toUtf8(),
                         h = passwordHash(salt, password).toUtf8(),
                         c = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy each text, so the QByteArrays need not outlive the
        // step.
        sqlite3_bind_text(st, 1, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, h.constData(), static_cast<int>(h.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, c.constData(), static_cast<int>(c.size()), SQLITE_TRANSIENT);
        // The statement is finalized before rc is looked at, on success and failure alike; any
        // result other than SQLITE_DONE raises ORA-00604 with SQLite's message.
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw EOracleError(604, QStringLiteral("error occurred at recursive SQL level 1: %1")
                                        .arg(QString::fromUtf8(sqlite3_errmsg(cat))));
    } catch (...) {
        sqlite3_close_v2(cat);
        throw;
    }
    sqlite3_close_v2(cat);
}

QStringList listUsers(const QString& root, const QString& alias) {
    const QString aliasDir = findAliasDir(root, alias);
    if (aliasDir.isEmpty())
        throw EOracleError(
            12154, QStringLiteral("TNS:could not resolve the connect identifier specified"));
    QStringList out;
    for (const CatalogueUser& u : catalogueUsers(aliasDir)) out << u.name;
    return out;
}

// The alias name is validated as given, without upper-casing. Running this on an existing alias
// creates only what is missing, so it also completes an alias.
void createAlias(const QString& root, const QString& alias) {
    if (!validName(alias))
        throw EOracleError(
            12154,
            QStringLiteral(
                "TNS:could not resolve the connect identifier specified: invalid alias \"%1\"")
                .arg(alias));
    QString aliasDir = findAliasDir(root, alias);
    if (aliasDir.isEmpty()) {
        // A new alias directory is root/alias; mkpath also creates a missing root on the way.
        aliasDir = QDir(root).filePath(alias);
        if (!QDir().mkpath(aliasDir))
            throw EOracleError(
                1119, QStringLiteral("error in creating database file '%1'").arg(aliasDir));
    }
    // OLVA_UTIL is created, with its name as password, only when the catalogue lacks it; an
    // existing one keeps its password, which the logon below still uses.
    const bool hasUtility = listUsers(root, alias).contains(QStringLiteral("OLVA_UTIL"));
    if (!hasUtility)
        createUser(root, alias, QStringLiteral("OLVA_UTIL"), QStringLiteral("OLVA_UTIL"));
    // Create the utility objects that are missing (an existing alias is completed).
    sqlite3* util = openDatabase(schemaPath(aliasDir, QStringLiteral("OLVA_UTIL")), false);
    QStringList existing;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(util, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        existing << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close_v2(util);
    QString script;
    // Items come trimmed, so each begins with "create table" or "insert into" and the pattern
    // captures the table name. An item whose table already exists is skipped, so the OLVA_LARGERB
    // row is inserted only together with its table.
    for (const ScriptItem& item : splitScript(QString::fromUtf8(kUtilityScript))) {
        static const QRegularExpression tableName(
            QStringLiteral("^(?:create table|insert into) (\\w+)"));
        const QString name = tableName.match(item.text).captured(1);
        if (!name.isEmpty() && existing.contains(name)) continue;
        script += item.text + QStringLiteral(";\n");
    }
    if (script.isEmpty()) return;
    // Run as the utility user through the components, so the tables are exactly what the
    // driver itself creates from Oracle DDL (completing an alias needs the utility user's
    // default password).
    TOracleSession session(makeEmbeddedDriver(root));
    session.setLogonUsername(QStringLiteral("OLVA_UTIL"));
    session.setLogonPassword(QStringLiteral("OLVA_UTIL"));
    // The logon database is the directory's own name as findAliasDir returned it.
    session.setLogonDatabase(QFileInfo(aliasDir).fileName());
    session.setConnected(true);
    runScript(session, script, QStringLiteral("OLVA_UTIL objects"));
    session.setConnected(false);
}

std::vector<ScriptItem> splitScript(const QString& text) {
    std::vector<ScriptItem> out;
    QStringList lines = text.split(u'\n');
    QStringList current;
    int startLine = 0;
    bool slashTerminated = false;
    static const QRegularExpression blockStart(
        QStringLiteral("^\\s*(begin|declare|create\\s+(or\\s+replace\\s+)?(trigger|procedure|"
                       "function|package))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Both branches trim; only plain statements lose one trailing ';'. An item that trims to
    // nothing, such as a lone ';', is dropped.
    auto flush = [&](bool dropSemicolon) {
        QString t = current.join(u'\n');
        current.clear();
        if (dropSemicolon) {
            t = t.trimmed();
            if (t.endsWith(u';')) t.chop(1);
        } else {
            t = t.trimmed();
        }
        if (!t.isEmpty()) out.push_back(ScriptItem{ScriptItem::Statement, t, startLine});
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        // Blank lines, "--" and "rem" comments, ':' directives and stray '/' lines are recognized
        // only between statements; inside one they become part of its text.
        if (current.isEmpty()) {
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")) ||
                trimmed.startsWith(QLatin1String("rem "), Qt::CaseInsensitive) ||
                trimmed.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0)
                continue;
            if (trimmed.startsWith(u':')) {
                out.push_back(ScriptItem{ScriptItem::Directive, trimmed, i + 1});
                continue;
            }
            if (trimmed == QLatin1String("/")) continue;  // a stray terminator
            startLine = i + 1;
            // The statement's first line fixes its kind: a block runs until a line holding only
            // '/', anything else until a line ending in ';'.
            slashTerminated = blockStart.match(line).hasMatch();
        }
        if (slashTerminated) {
            if (trimmed == QLatin1String("/")) {
                flush(false);
                continue;
            }
            current << line;
            continue;
        }
        current << line;
        if (trimmed.endsWith(u';')) flush(true);
    }
    // Text left at the end without a terminator still becomes an item.
    if (!current.isEmpty()) flush(!slashTerminated);
    return out;
}

// One query is reused, with its text and variables reset for each item. A failing statement rolls
// back everything the script did so far and raises again, with "origin, line N: " before the
// cause's message and the cause's code kept. A directive raises without a rollback. Only a script
// that runs to its end is committed.
void runScript(TOracleSession& session, const QString& text, const QString& origin) {
    TOracleQuery q(&session);
    for (const ScriptItem& item : splitScript(text)) {
        if (item.kind == ScriptItem::Directive)
            throw EOracleError(QStringLiteral("%1, line %2: bind lines are not allowed here: %3")
                                   .arg(origin)
                                   .arg(item.line)
                                   .arg(item.text));
        q.sql().clear();
        q.DeleteVariables();
        q.sql() << item.text;
        try {
            q.Execute();
        } catch (const EOracleError& e) {
            session.Rollback();
            throw EOracleError(QStringLiteral("%1, line %2").arg(origin).arg(item.line), e);
        }
    }
    session.Commit();
}

// The file is read whole as UTF-8, and its path names the origin in error messages; a file that
// cannot be opened raises an error with code 0.
void runScriptFile(TOracleSession& session, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EOracleError(
            QStringLiteral("%1: cannot open the script file (%2)").arg(path, f.errorString()));
    runScript(session, QString::fromUtf8(f.readAll()), path);
}

}  // namespace zep
