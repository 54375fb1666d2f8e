// Compares the database components on the embedded driver with the sqlite3 shell doing
// the same work on the same file:
//   inserts  - N rows, each committed on its own (as a refresh commits row by row);
//   look-ups - N queries of one row by its key.
// The components prepare each statement once and bind a variable per row; the shell gets
// one statement per line with the values written in, which is how a person drives it.
// Both run on the same SQLite file, in WAL mode with synchronous=FULL (the settings the
// driver gives every file), so both pay the same sync per commit.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "db/oracle.h"
#include "db/oracle_values.h"
#include "db/sqlite/admin.h"

namespace {

QString nameOf(int i) {
    return QStringLiteral("Naziv %1 čšž").arg(i);
}
double amountOf(int i) {
    return (i % 1000) + 0.25;
}
int keyAt(int k, int n) {
    return static_cast<int>((static_cast<long long>(k) * 7919) % n) + 1;
}

double runShell(const QString& sqlite3, const QString& dbFile, const QString& script,
                const QString& scriptPath) {
    QFile f(scriptPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    f.write(script.toUtf8());
    f.close();
    QProcess p;
    p.setStandardInputFile(scriptPath);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(sqlite3, {QStringLiteral("-batch"), dbFile});
    p.waitForFinished(-1);
    const double s = t.elapsed() / 1000.0;
    if (p.exitCode() != 0)
        std::fprintf(stderr, "sqlite3: %s\n", p.readAllStandardError().constData());
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    zep::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir tmp;
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir(root).mkpath(QStringLiteral("."));
    QDir(QDir(root).filePath(QStringLiteral("BENCH"))).removeRecursively();
    zep::createAlias(root, QStringLiteral("BENCH"));
    zep::createUser(root, QStringLiteral("BENCH"), QStringLiteral("ZAMO"), QStringLiteral("ZAMO"));
    const QString dbFile = QDir(root).filePath(QStringLiteral("BENCH/ZAMO.sqlite"));

    // Each side starts every phase on a closed file, so both read a checkpointed database
    // and neither pays for the other's write-ahead log.
    auto logon = [&](TOracleSession& s) {
        s.setLogonUsername(QStringLiteral("ZAMO"));
        s.setLogonPassword(QStringLiteral("ZAMO"));
        s.setLogonDatabase(QStringLiteral("BENCH"));
        s.setConnected(true);
    };
    {
        TOracleSession s(zep::makeEmbeddedDriver(root));
        logon(s);
        for (const char* table : {"BENCH", "BENCH2"}) {
            TOracleQuery ddl(&s);
            ddl.sql() << QStringLiteral(
                             "create table %1 (ID NUMBER(10) primary key, NAME VARCHAR2(40),"
                             " AMOUNT NUMBER(12,2))")
                             .arg(QLatin1String(table));
            ddl.Execute();
        }
    }

    double insertComponents = 0;
    {
        TOracleSession s(zep::makeEmbeddedDriver(root));
        logon(s);
        TOracleQuery ins(&s);
        ins.sql() << QStringLiteral(
            "insert into BENCH (ID, NAME, AMOUNT) values (:id, :name, :amount)");
        ins.DeclareVariable(QStringLiteral("id"), otInteger);
        ins.DeclareVariable(QStringLiteral("name"), otString);
        ins.DeclareVariable(QStringLiteral("amount"), otFloat);
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= n; ++i) {
            ins.SetVariable(QStringLiteral("id"), i);
            ins.SetVariable(QStringLiteral("name"), nameOf(i));
            ins.SetVariable(QStringLiteral("amount"), amountOf(i));
            ins.Execute();
            s.Commit();
        }
        insertComponents = t.elapsed() / 1000.0;
    }

    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    const QString pragmas = QStringLiteral("PRAGMA journal_mode=WAL;\nPRAGMA synchronous=FULL;\n");
    double insertShell = -1, lookupShell = -1;
    if (!sqlite3.isEmpty()) {
        QString script = pragmas;
        for (int i = 1; i <= n; ++i)
            script +=
                QStringLiteral("INSERT INTO BENCH2 (ID, NAME, AMOUNT) VALUES (%1, '%2', %3);\n")
                    .arg(i)
                    .arg(nameOf(i))
                    .arg(amountOf(i));
        insertShell =
            runShell(sqlite3, dbFile, script, QDir(root).filePath(QStringLiteral("inserts.sql")));
    }

    double lookupComponents = 0;
    {
        TOracleSession s(zep::makeEmbeddedDriver(root));
        logon(s);
        TOracleDataSet look(&s);
        look.sql() << QStringLiteral("select NAME, AMOUNT from BENCH where ID = :id");
        look.DeclareVariable(QStringLiteral("id"), otInteger);
        qlonglong check = 0;
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < n; ++k) {
            look.setActive(false);
            look.SetVariable(QStringLiteral("id"), keyAt(k, n));
            look.setActive(true);
            if (!look.Eof()) check += look.FieldByName(QStringLiteral("NAME")).AsString().size();
        }
        look.setActive(false);
        lookupComponents = t.elapsed() / 1000.0;
        if (check == 0) std::fprintf(stderr, "look-ups found nothing\n");
    }

    if (!sqlite3.isEmpty()) {
        QString script = pragmas;
        for (int k = 0; k < n; ++k)
            script +=
                QStringLiteral("SELECT NAME, AMOUNT FROM BENCH WHERE ID = %1;\n").arg(keyAt(k, n));
        lookupShell =
            runShell(sqlite3, dbFile, script, QDir(root).filePath(QStringLiteral("lookups.sql")));
    }

    std::printf("rows: %d   file: %s (WAL, synchronous=FULL on both sides)\n", n,
                qPrintable(dbFile));
    std::printf("%-34s %12s %12s %8s\n", "work", "components", "sqlite3", "ratio");
    auto line = [](const char* what, double ours, double theirs) {
        if (theirs > 0)
            std::printf("%-34s %11.2fs %11.2fs %8.2f\n", what, ours, theirs, ours / theirs);
        else
            std::printf("%-34s %11.2fs %12s %8s\n", what, ours, "-", "-");
    };
    line("inserts, commit after each", insertComponents, insertShell);
    line("look-ups by key (bound variable)", lookupComponents, lookupShell);
    return 0;
}
