// zep-db: the command-line tool of the embedded database. It creates database aliases
// and users, installs the demo installations IZVOR and CILJ, and runs SQL through the
// same database components the program uses, so what works here works in a transfer.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "db/demo/demo.h"
#include "db/oracle.h"
#include "db/oracle_values.h"
#include "db/sqlite/admin.h"
#include "sql_session.h"

namespace {

// Printed to standard output for help, and to standard error after every command-line error.
const char* const usage =
    "Usage:\n"
    "  zep-db create ALIAS\n"
    "      Creates the database alias ALIAS under the databases root, with the\n"
    "      utility schema OLVA_UTIL and its objects.\n"
    "  zep-db user ALIAS USER PASSWORD\n"
    "      Creates the user (schema) USER in ALIAS, or changes its password.\n"
    "  zep-db demo\n"
    "      Recreates the demo installations IZVOR (source) and CILJ (target), each with\n"
    "      the users ZAMO, ZEZEZE and OLVA_UTIL (password = user name), the application\n"
    "      tables and demo rows. Existing IZVOR and CILJ aliases are removed first.\n"
    "  zep-db sql ALIAS USER PASSWORD [FILE]\n"
    "      Logs on and runs the statements of FILE (UTF-8), or of standard input:\n"
    "      a statement ends with \";\" at the end of a line; a block (begin ... end;)\n"
    "      and a create trigger end with a line holding only \"/\". Before a statement,\n"
    "      bind lines set its variables (for that statement only):\n"
    "        :NAME=text  :NAME:int=12  :NAME:float=1.5\n"
    "        :NAME:date=DD.MM.YYYY HH:MM:SS  :NAME:null\n"
    "      A query prints its column names, its rows (TAB separated) and \"(N rows)\";\n"
    "      a block prints \":NAME=value\" for each variable it assigned, or \"OK\"; other\n"
    "      statements print \"OK\"; an error prints its message and the run goes on.\n"
    "      commit; and rollback; call the session's; the end of input commits.\n"
    "\n"
    "The databases root is the environment variable ZEP_BAZE when set, else the folder\n"
    "\"baze\" beside this program.\n"
    "\n"
    "Exit status: 0 when everything succeeded; 1 when a logon, a command or any\n"
    "statement (or bind line) failed - the other statements still ran and the end of\n"
    "input still committed what they changed; 2 for a wrong command line.\n";

// Writes the UTF-8 bytes through stdout, the same stream SqlSession is given, so tool messages and
// statement output share one buffer and keep their order.
void printOut(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fputc('\n', stdout);
}

void printErr(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fputc('\n', stderr);
}

// Status 2 is kept for command-line mistakes only.
int usageError(const QString& why) {
    printErr("zep-db: " + why);
    std::fputs(usage, stderr);
    return 2;
}

// An alias is a folder under the root and a user a file name, so only plain names pass:
// nothing that could point outside the root.
bool plainName(const QString& name) {
    // The first character cannot be '-', and a name holds 1 to 64 characters with no '.' or '/',
    // so "../ven" fails.
    static const QRegularExpression re("^[A-Za-z0-9_$#][A-Za-z0-9_$#-]{0,63}$");
    return re.match(name).hasMatch();
}

// An EOracleError gives its own message, such as the ORA-01017 logon text; any other exception
// gives what() read as UTF-8.
QString errorText(const std::exception& e) {
    if (auto* ora = dynamic_cast<const EOracleError*>(&e)) return ora->message();
    return QString::fromUtf8(e.what());
}

// Returns 1 for an unreadable file, a failed logon, any failed statement or bind line, or a failed
// final commit; otherwise 0.
int runSql(const QString& alias, const QString& user, const QString& password,
           const QString& file) {
    std::ifstream fileIn;
    if (!file.isEmpty()) {
        // Opened in binary mode, so CRLF input keeps its \r in each line for the session to deal
        // with.
        fileIn.open(QFile::encodeName(file).toStdString(), std::ios::binary);
        if (!fileIn) {
            printErr("zep-db: cannot open " + file);
            return 1;
        }
    }
    std::istream& in = file.isEmpty() ? std::cin : fileIn;

    TOracleSession session;
    session.setLogonUsername(user);
    session.setLogonPassword(password);
    session.setLogonDatabase(alias);
    try {
        // A failed logon goes to standard output and nothing is read from the input.
        session.setConnected(true);
    } catch (const std::exception& e) {
        printOut(errorText(e));
        return 1;
    }

    zep::SqlSession sql(session, stdout);
    std::string line;
    bool first = true;
    // Line by line, so that a statement typed by hand runs as soon as it is complete.
    while (std::getline(in, line)) {
        // Only the first line may begin with a UTF-8 byte order mark.
        if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        first = false;
        sql.feedLine(QString::fromUtf8(line.data(), qsizetype(line.size())));
    }
    // Handles what is still pending at end of input, such as a last statement without its
    // terminator.
    sql.finish();

    // The failures were counted while the statements ran; the commit below happens whatever that
    // count is, so what succeeded is kept.
    int status = sql.failures() > 0 ? 1 : 0;
    try {
        session.Commit();
        session.setConnected(false);
    } catch (const std::exception& e) {
        printOut(errorText(e));
        status = 1;
    }
    std::fflush(stdout);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    zep::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    // Drops the program path, leaving the command and its arguments.
    args.removeFirst();
    if (args.isEmpty()) return usageError("no command given");
    const QString command = args.takeFirst();
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(usage, stdout);
        return 0;
    }

    const QString root = zep::databasesRoot();
    try {
        if (command == "create") {
            if (args.size() != 1) return usageError("create takes ALIAS");
            if (!plainName(args[0])) return usageError("not a valid alias name: " + args[0]);
            // Makes the root folder when it is missing, before the alias is placed under it.
            QDir().mkpath(root);
            zep::createAlias(root, args[0]);
            printOut("Alias " + args[0] + " is ready in " + QDir(root).filePath(args[0]));
            return 0;
        }
        if (command == "user") {
            if (args.size() != 3) return usageError("user takes ALIAS USER PASSWORD");
            if (!plainName(args[0])) return usageError("not a valid alias name: " + args[0]);
            if (!plainName(args[1])) return usageError("not a valid user name: " + args[1]);
            zep::createUser(root, args[0], args[1], args[2]);
            printOut("User " + args[1].toUpper() + " is ready in " + args[0]);
            return 0;
        }
        if (command == "demo") {
            if (!args.isEmpty()) return usageError("demo takes no arguments");
            zep::installDemo(root);
            printOut("Demo installations IZVOR and CILJ are ready in " + root);
            // Lists each demo logon so a person can use them at once.
            for (const zep::DemoAccount& a : zep::demoAccounts())
                printOut("  user " + a.user + ", password " + a.password);
            return 0;
        }
        if (command == "sql") {
            if (args.size() != 3 && args.size() != 4)
                return usageError("sql takes ALIAS USER PASSWORD [FILE]");
            return runSql(args[0], args[1], args[2], args.size() == 4 ? args[3] : QString());
        }
    } catch (const std::exception& e) {
        printErr("zep-db " + command + ": " + errorText(e));
        return 1;
    }
    // Reached only when no command matched.
    return usageError("unknown command " + command);
}
