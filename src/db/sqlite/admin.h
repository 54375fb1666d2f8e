#pragma once
// Administration of the embedded database, for the zep-db tool, the demo and the tests.
//
// The databases root holds one folder per database alias. An alias folder holds one
// SQLite file per user (schema), named after the user in upper case with ".sqlite", and
// the catalogue "catalogue.sqlite" of users and passwords. A new alias has the utility
// schema OLVA_UTIL with the run-log table OLVA_ZEP, the installation register
// OLVA_INSTALATIONS and the procedure activateLARGERB; the per-user routines
// getSequence and pckLogParam exist in every schema. Errors raise EOracleError.
#include <QString>
#include <QStringList>
#include <vector>

class TOracleSession;

namespace zep {

// The environment variable ZEP_BAZE when set and not empty, else the folder "baze"
// beside the running executable.
QString databasesRoot();
// Folder names under root, sorted; empty when root does not exist.
QStringList listAliases(const QString& root);
// Creates the alias folder with its catalogue and the utility schema OLVA_UTIL (password
// "OLVA_UTIL" unless the caller changes it with createUser). An existing alias is kept
// and completed.
void createAlias(const QString& root, const QString& alias);
// Creates user (schema) in alias with password, or changes the password of an existing
// user. The alias must exist. User names are upper-cased.
void createUser(const QString& root, const QString& alias, const QString& user,
                const QString& password);
// Users of alias, sorted.
QStringList listUsers(const QString& root, const QString& alias);

// One item of an Oracle-dialect script.
struct ScriptItem {
    enum Kind {
        Statement,  // a statement; text without the ending ";" (a block keeps "end;")
        Directive,  // a line starting with ":" outside a statement, as written
    };
    Kind kind = Statement;
    QString text;
    int line = 0;  // first line, 1-based
};
// Splits a script: a statement ends with ";" at the end of a line (trailing blanks
// ignored); a block ("begin"/"declare" ...) or a "create [or replace] trigger|procedure|
// function|package" ends with a line holding only "/". Lines outside statements that are
// empty or start with "--" or "rem " are skipped; ones starting with ":" are directives.
// An unterminated last statement is returned as it stands.
std::vector<ScriptItem> splitScript(const QString& text);
// Runs every statement of a script file (UTF-8) on the session with TOracleQuery, then
// commits. The first failing statement raises an EOracleError whose message names the
// file, the line and the database's error. Directives are not allowed here.
void runScriptFile(TOracleSession& session, const QString& path);
void runScript(TOracleSession& session, const QString& text, const QString& origin);

}  // namespace zep
