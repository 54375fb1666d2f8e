// Benchmarks of the general preparation and refresh against peer tools working on the
// same SQLite files (the embedded installation's files), in the same invocation and with
// the same journal and sync settings (WAL, synchronous=FULL, as the embedded driver opens
// every file).
//
//   bench_general run DIR ROWS
//       builds a source and a target installation under DIR with a general table of ROWS
//       rows and 10 columns (codes, Slovenian descriptions, decimals, dates), then times
//         preparation           vs ogr2ogr writing the table to a Windows-1250 DBF,
//                               and vs the sqlite3 shell selecting it to a CSV file;
//         refresh, empty target vs the sqlite3 shell running the same inserts, a commit
//                               after each;
//         refresh, same target  vs sqldiff comparing the two databases;
//       and reports the peak memory of the preparation and of the refresh.
//   bench_general translate DIR ROWS REFS
//       a table of ROWS rows whose four columns are translated through four referenced
//       tables of REFS records each; times a check-only refresh (every record looked up
//       and translated, nothing written).
//
// The preparation and the refreshes run in child processes of this program, so that
// each reports its own peak memory (VmHWM). Each side of a comparison runs REPEAT times
// (default 3), the two sides taking turns, and the best time of each counts: on a shared
// machine whose speed drifts from minute to minute, a single run of each says more about
// the neighbours than about the programs. Every run of a refresh into the empty target
// starts from the same empty files.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/person.h"
#include "app/run_state.h"
#include "db/oracle.h"
#include "db/oracle_values.h"
#include "db/sqlite/admin.h"
#include "dbf/xbase.h"
#include "general/general_tables.h"

namespace {

// The two aliases: the source gets the filled tables and is what a preparation reads; the target
// is what a refresh writes into. Each becomes a directory under the root holding ZAMO.sqlite.
const QString kSource = QStringLiteral("BSRC");
const QString kTarget = QStringLiteral("BTGT");

// Eighteen words, several with non-ASCII letters, so the descriptions exercise the character
// conversion; words() takes its index modulo 18, so the count and that modulus must change
// together.
const char* const kWords[] = {"Ljubljana",  "Maribor",  "Celje",   "Kranj",     "Koper",
                              "Novo mesto", "čebula",   "šipek",   "žajbelj",   "Škofja",
                              "Črnomelj",   "Žalec",    "pregled", "preiskava", "analiza",
                              "posvet",     "terapija", "storitev"};

// Builds n words from kWords, picked by a fixed formula of i and the position k, so every run
// produces the same data. For i = 1, n = 3 the indices are 7, 15 and 5: "šipek posvet Novo mesto".
QString words(long long i, int n) {
    QString s;
    for (int k = 0; k < n; ++k) {
        if (k) s += QLatin1Char(' ');
        s += QString::fromUtf8(kWords[(i * (7 + k * 3) + k * 5) % 18]);
    }
    return s;
}

// CPU seconds (user and system) of this process so far.
double cpuSeconds() {
    // Seconds and microseconds are summed separately for user and system time, then combined.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Reads VmHWM, the peak resident set in kB, from a line such as "VmHWM:   12345 kB": the text
// after the colon, trimmed, up to the first space gives 12345. Returns -1 when the file cannot be
// read or has no such line.
long long peakKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Returns a connected session that the caller owns; callers here hold it in a unique_ptr. The ZAMO
// user is the one setupMain and setupTranslate create in each alias.
TOracleSession* logon(const QString& root, const QString& alias) {
    auto* s = new TOracleSession(zep::makeEmbeddedDriver(root));
    s->setLogonUsername(QStringLiteral("ZAMO"));
    s->setLogonPassword(QStringLiteral("ZAMO"));
    s->setLogonDatabase(alias);
    s->setConnected(true);
    return s;
}

void execute(TOracleSession& s, const QString& sql) {
    TOracleQuery q(&s);
    q.sql() << sql;
    q.Execute();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

// Creates the aliases (fresh) and the main table in both; fills the source.
void setupMain(const QString& root, long long rows) {
    // Each alias directory is deleted first so a rerun starts from new files; the source and the
    // target get the same empty table.
    for (const QString& alias : {kSource, kTarget}) {
        QDir(QDir(root).filePath(alias)).removeRecursively();
        zep::createAlias(root, alias);
        zep::createUser(root, alias, QStringLiteral("ZAMO"), QStringLiteral("ZAMO"));
        std::unique_ptr<TOracleSession> s(logon(root, alias));
        execute(*s, QStringLiteral(
                        "create table KA500BEN (SIFRA500 NUMBER(10) not null, CODE_500 "
                        "VARCHAR2(10) not null, "
                        "DESC_500 VARCHAR2(60), OPIS_500 VARCHAR2(80), CENA_500 NUMBER(12,2), "
                        "KOLI_500 NUMBER(10,3), DATOD500 DATE, DATDO500 DATE, STAT_500 CHAR(1), "
                        "ENOTA500 VARCHAR2(10))"));
        // The unique index is on CODE_500, the column the structure text names as its key.
        execute(*s, QStringLiteral("create unique index PK_KA500BEN on KA500BEN (CODE_500)"));
        s->Commit();
    }
    // Only the source is filled; the target keeps the empty table for the refresh to fill.
    std::unique_ptr<TOracleSession> s(logon(root, kSource));
    TOracleQuery ins(s.get());
    ins.sql() << QStringLiteral(
        "insert into KA500BEN (SIFRA500, CODE_500, DESC_500, OPIS_500, CENA_500, KOLI_500, "
        "DATOD500, DATDO500, "
        "STAT_500, ENOTA500) values (:a, :b, :c, :d, :e, :f, to_date(:g,'DD.MM.YYYY HH24:MI:SS'), "
        "to_date(:h,'DD.MM.YYYY HH24:MI:SS'), :i, :j)");
    // "a" is bound as an integer, "e" and "f" as floats; the rest are strings.
    for (const char* v : {"a", "f", "e"})
        ins.DeclareVariable(QString::fromLatin1(v), *v == 'a' ? otInteger : otFloat);
    for (const char* v : {"b", "c", "d", "g", "h", "i", "j"})
        ins.DeclareVariable(QString::fromLatin1(v), otString);
    // All rows go in as one transaction, committed once after the loop, so setting up does not pay
    // a sync per row.
    for (long long i = 1; i <= rows; ++i) {
        ins.SetVariable(QStringLiteral("a"), i);
        // The code is B and the number padded to eight digits, which fits VARCHAR2(10): row 42
        // gives B00000042.
        ins.SetVariable(QStringLiteral("b"), QStringLiteral("B%1").arg(i, 8, 10, QLatin1Char('0')));
        ins.SetVariable(QStringLiteral("c"), words(i, 3));
        // Every fifth row binds an empty QString for OPIS_500 instead of five words.
        ins.SetVariable(QStringLiteral("d"), i % 5 == 0 ? QString() : words(i + 11, 5));
        ins.SetVariable(QStringLiteral("e"), (i % 100000) / 4.0);
        ins.SetVariable(QStringLiteral("f"), (i % 7777) / 8.0);
        // Day 1 to 28 and month 1 to 12 give a valid date in every month; row 30 gives 03.07.1990
        // 00:00:00.
        ins.SetVariable(QStringLiteral("g"), QStringLiteral("%1.%2.%3 00:00:00")
                                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                                 .arg(1990 + i % 30));
        // Every third row binds an empty QString for the end date; the others share one fixed end
        // date.
        ins.SetVariable(QStringLiteral("h"),
                        i % 3 == 0 ? QString() : QStringLiteral("31.12.2030 23:59:59"));
        ins.SetVariable(QStringLiteral("i"),
                        i % 10 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        ins.SetVariable(QStringLiteral("j"), QStringLiteral("KOS"));
        ins.Execute();
    }
    s->Commit();
}

// Four referenced tables of `refs` records (the target numbers them differently) and a
// table of `rows` records that refers to them in a scattered order.
void setupTranslate(const QString& root, long long rows, long long refs) {
    // Both aliases get the four referenced tables and an empty KA600TRN, so a refresh has the
    // referenced records on both sides.
    for (const QString& alias : {kSource, kTarget}) {
        QDir(QDir(root).filePath(alias)).removeRecursively();
        zep::createAlias(root, alias);
        zep::createUser(root, alias, QStringLiteral("ZAMO"), QStringLiteral("ZAMO"));
        std::unique_ptr<TOracleSession> s(logon(root, alias));
        // The target numbers its referenced records 5,000,000 higher, so the two sides agree only
        // on the code: R1 is number 1 in the source and 5000001 in the target.
        const long long shift = alias == kTarget ? 5000000 : 0;
        for (int r = 1; r <= 4; ++r) {
            // The tables are KR501REF to KR504REF, with columns SIFRA50r and CODE_50r for r = 1 to
            // 4.
            const QString t = QStringLiteral("KR50%1REF").arg(r);
            execute(*s, QStringLiteral("create table %1 (SIFRA50%2 NUMBER(10) not null, CODE_50%2 "
                                       "VARCHAR2(10) not null)")
                            .arg(t)
                            .arg(r));
            execute(*s,
                    QStringLiteral("create unique index PK_%1 on %1 (CODE_50%2)").arg(t).arg(r));
            TOracleQuery ins(s.get());
            ins.sql() << QStringLiteral("insert into %1 (SIFRA50%2, CODE_50%2) values (:a, :b)")
                             .arg(t)
                             .arg(r);
            ins.DeclareVariable(QStringLiteral("a"), otInteger);
            ins.DeclareVariable(QStringLiteral("b"), otString);
            for (long long i = 1; i <= refs; ++i) {
                ins.SetVariable(QStringLiteral("a"), i + shift);
                ins.SetVariable(QStringLiteral("b"), QStringLiteral("R%1").arg(i));
                ins.Execute();
            }
        }
        execute(*s,
                QStringLiteral(
                    "create table KA600TRN (CODE_600 VARCHAR2(10) not null, DESC_600 VARCHAR2(60), "
                    "SIFRA501 NUMBER(10), SIFRA502 NUMBER(10), SIFRA503 NUMBER(10), SIFRA504 "
                    "NUMBER(10))"));
        execute(*s, QStringLiteral("create unique index PK_KA600TRN on KA600TRN (CODE_600)"));
        s->Commit();
    }
    // Only the source's KA600TRN gets rows; the target's stays empty.
    std::unique_ptr<TOracleSession> s(logon(root, kSource));
    TOracleQuery ins(s.get());
    ins.sql() << QStringLiteral(
        "insert into KA600TRN (CODE_600, DESC_600, SIFRA501, SIFRA502, SIFRA503, SIFRA504) values "
        "(:a, :b, :c, :d, :e, :f)");
    ins.DeclareVariable(QStringLiteral("a"), otString);
    ins.DeclareVariable(QStringLiteral("b"), otString);
    for (const char* v : {"c", "d", "e", "f"})
        ins.DeclareVariable(QString::fromLatin1(v), otInteger);
    // Each of the four columns multiplies the row number by its own prime, modulo refs, plus 1, so
    // the references are scattered over 1 to refs. With refs = 1000, row 1 refers to 920 in the
    // first table.
    const long long primes[] = {7919, 104729, 1299709, 15485863};
    for (long long i = 1; i <= rows; ++i) {
        // Codes T00000001 onward, eight padded digits.
        ins.SetVariable(QStringLiteral("a"), QStringLiteral("T%1").arg(i, 8, 10, QLatin1Char('0')));
        ins.SetVariable(QStringLiteral("b"), words(i, 3));
        for (int r = 0; r < 4; ++r)
            ins.SetVariable(QString(QLatin1Char(static_cast<char>('c' + r))),
                            (i * primes[r]) % refs + 1);
        ins.Execute();
    }
    s->Commit();
}

// Structure text for KA500BEN in CRLF lines: the table, its key column CODE_500 and one line per
// column, matching the columns setupMain creates.
const char* kMainStructure =
    "TABELA=ZAMO.KA500BEN\r\nKLJUC=CODE_500 VARCHAR2\r\nSTRUKTURA\r\n"
    "SIFRA500,,INTEGER,10,,,,\r\nCODE_500,,VARCHAR2,10,,,,\r\nDESC_500,U,VARCHAR2,60,,,,\r\n"
    "OPIS_500,U,VARCHAR2,80,,,,\r\nCENA_500,U,NUMBER,13,2,,,\r\nKOLI_500,U,NUMBER,11,3,,,\r\n"
    "DATOD500,U,DATE,19,,,,\r\nDATDO500,U,DATE,19,,,,\r\nSTAT_500,U,CHAR,1,,,,\r\nENOTA500,U,"
    "VARCHAR2,10,,,,\r\n";

// Structure text for KA600TRN; its four SIFRA columns also name a code column and a referenced
// table, KR501REF to KR504REF.
const char* kTranslateStructure =
    "TABELA=ZAMO.KA600TRN\r\nKLJUC=CODE_600 VARCHAR2\r\nSTRUKTURA\r\n"
    "CODE_600,,VARCHAR2,10,,,,\r\nDESC_600,U,VARCHAR2,60,,,,\r\n"
    "SIFRA501,U,INTEGER,10,,,CODE_501,KR501REF\r\nSIFRA502,U,INTEGER,10,,,CODE_502,KR502REF\r\n"
    "SIFRA503,U,INTEGER,10,,,CODE_503,KR503REF\r\nSIFRA504,U,INTEGER,10,,,CODE_504,KR504REF\r\n";

// Writes a structure file and its empty table file into the save directory.
void putStructure(const QString& dir, const QString& table, const char* text) {
    // The .str file and the .DBF go side by side in the save directory under the table's name. The
    // text is parsed into a table description, and that description's field layout gives the table
    // file's fields.
    writeFile(QDir(dir).filePath(table + QStringLiteral(".str")), QByteArray(text));
    opisTabele opis;
    razcleniStrukturo(structureLines(text), opis,
                      StructureContext{table, QStringLiteral("ZAMO"), {}, nullptr});
    std::vector<std::string> fields;
    for (const PoljeDBF& p : postavitevTabele(opis, false))
        fields.push_back(p.ime + "=" + p.tip + std::to_string(p.dolzina));
    TXBase maker;
    if (!maker.DBFCreate(QDir(dir).filePath(table + QStringLiteral(".DBF")).toStdString(), fields))
        qFatal("cannot create the table file of %s", qPrintable(table));
}

// A child process: one preparation or refresh through the page operations, as a script
// line would run it. Prints "seconds peakKB" and the page's counters.
int child(const QString& what, const QString& root, const QString& dir, const QString& table,
          bool checkOnly) {
    // Builds the program's run state with an unattended person, MONITOR.INI in the save directory
    // and the embedded driver on the same root as the setup. The save and log directories need a
    // trailing slash.
    zep::UnattendedPerson person;
    zep::RunState st(person, zep::realFileSystem(),
                     zep::Locations{(dir + QStringLiteral("/MONITOR.INI")).toStdString(), ""},
                     zep::makeEmbeddedDriver(root));
    auto tables = zep::registerGeneralTables(st);
    st.pAutomatika = true;
    st.currSaveDir = dir + QLatin1Char('/');
    st.currDirLog = dir + QLatin1Char('/');
    st.osOracle.setLogonUsername(QStringLiteral("ZAMO"));
    st.osOracle.setLogonPassword(QStringLiteral("ZAMO"));
    // A preparation reads from the source alias; a refresh writes into the target.
    st.osOracle.setLogonDatabase(what == QStringLiteral("prepare") ? kSource : kTarget);
    st.osOracle.setConnected(true);
    st.currUser = QStringLiteral("ZAMO");
    const QString file = dir + QLatin1Char('/') + table + QStringLiteral(".str");
    QElapsedTimer t;
    // The structure file is read into meDyn and parsed before the timer starts, so only the
    // preparation itself is timed.
    if (what == QStringLiteral("prepare")) {
        auto& page = st.pages.tabPrSplosne;
        page.edSplFile = file;
        std::string bytes;
        zep::readWholeFile(st.fs, file.toStdString(), bytes);
        st.meDyn = structureLines(bytes);
        tables->razcleniStrukturo(file);
        t.start();
        const double cpu0 = cpuSeconds();
        tables->btPrSplosnoClick();
        // The first three space-separated fields, CPU seconds, wall seconds and peak kB, are what
        // runChild and best() read by position, so their order must stay.
        std::printf("%.3f %.3f %lld %s\n", cpuSeconds() - cpu0, t.elapsed() / 1000.0, peakKb(),
                    qPrintable(page.edPrStevec.get()));
    } else {
        // The check-only flag comes from a trailing "check" argument; the structure is read before
        // the timer starts.
        auto& page = st.pages.tabOsSplosno;
        page.edOsvFile = file;
        page.cbSamoPregled = checkOnly;
        tables->preberiStrukturo();
        t.start();
        const double cpu0 = cpuSeconds();
        tables->btOsSplosnoClick();
        std::printf("%.3f %.3f %lld zapisov=%s novih=%s razlicnih=%s dodanih=%s napak=%s\n",
                    cpuSeconds() - cpu0, t.elapsed() / 1000.0, peakKb(),
                    qPrintable(page.edOsSplStevec.get()), qPrintable(page.edOsSplNovih.get()),
                    qPrintable(page.edOsSplPopr.get()), qPrintable(page.edOsSplInsert.get()),
                    qPrintable(page.edOsSplError.get()));
    }
    // The run state's exit status becomes the child's exit code, which runChild reports when it is
    // not 0.
    return st.exitStatus;
}

// A pair of -1 times marks a result not yet measured, which best() replaces outright; out holds a
// child's output line and stays empty for peer tools.
struct Timed {
    double cpu = -1;  // user + system seconds of the work
    double wall = -1;
    QString out;
};

// The better of two runs of the same work: the least CPU time, the most memory.
Timed best(const Timed& a, const Timed& b) {
    if (a.cpu < 0) return b;
    Timed r = a.cpu <= b.cpu ? a : b;
    r.wall = std::min(a.wall, b.wall);
    const double peakA = a.out.section(QLatin1Char(' '), 2, 2).toDouble();
    const double peakB = b.out.section(QLatin1Char(' '), 2, 2).toDouble();
    if (!r.out.isEmpty()) {
        QStringList parts = r.out.split(QLatin1Char(' '));
        if (parts.size() > 2) parts[2] = QString::number(std::max(peakA, peakB), 'f', 0);
        r.out = parts.join(QLatin1Char(' '));
    }
    return r;
}

// The REPEAT environment variable; unset, zero, negative or not a number gives 3.
int repeats() {
    const int n = qEnvironmentVariableIntValue("REPEAT");
    return n > 0 ? n : 3;
}

// Copies a database file over another, its journal files removed.
void restoreDatabase(const QString& from, const QString& to) {
    // QFile::copy does not overwrite an existing file, so the old database must go first; its -wal
    // and -shm files go too, so SQLite does not pair the copied file with a log from the previous
    // run.
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(to + QLatin1String(suffix));
    if (!QFile::copy(from, to)) qFatal("cannot copy %s", qPrintable(from));
}

// Wraps in single quotes for bash and writes each quote inside as '\'': it's becomes 'it'\''s'.
QString shellQuote(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

// Runs a peer tool under the shell's "time", which gives the CPU seconds of the tool
// itself (on a busy machine the wall time says more about the neighbours).
Timed runProcess(const QString& program, const QStringList& args, const QString& stdinFile = {},
                 const QString& stdoutFile = {}) {
    // Every word is quoted, and stdin and stdout default to /dev/null so the tool neither waits
    // for input nor writes into this program's output.
    QString command = shellQuote(program);
    for (const QString& a : args) command += QLatin1Char(' ') + shellQuote(a);
    command += QStringLiteral(" <") +
               shellQuote(stdinFile.isEmpty() ? QStringLiteral("/dev/null") : stdinFile);
    command += QStringLiteral(" >") +
               shellQuote(stdoutFile.isEmpty() ? QStringLiteral("/dev/null") : stdoutFile);
    QProcess p;
    QElapsedTimer t;
    t.start();
    // TIMEFORMAT makes bash's time write only user and system seconds, with three decimals, as the
    // last line of stderr; the parentheses put the redirections inside what is timed.
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"),
             QStringLiteral("TIMEFORMAT='%3U %3S'; time (") + command + QStringLiteral(")")});
    p.waitForFinished(-1);
    Timed r;
    // The wall time also covers starting bash, unlike the CPU time below.
    r.wall = t.elapsed() / 1000.0;
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
    // Even when the tool writes its own errors, time's line comes last, so the last line is
    // parsed.
    const QStringList cpu = lines.last().split(QLatin1Char(' '));
    r.cpu = cpu.value(0).toDouble() + cpu.value(1).toDouble();
    if (p.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), qPrintable(lines.join('\n')));
    return r;
}

// Runs a child of this program; it reports the CPU and wall seconds of the work alone.
Timed runChild(const QStringList& args) {
    // Runs this same program in child mode; child() prints the line parsed here.
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(-1);
    Timed r;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // Fields 0 and 1 are the CPU and wall seconds as child() prints them.
    r.cpu = r.out.section(QLatin1Char(' '), 0, 0).toDouble();
    r.wall = r.out.section(QLatin1Char(' '), 1, 1).toDouble();
    const QByteArray err = p.readAllStandardError();
    if (p.exitCode() != 0)
        std::fprintf(stderr, "child %s failed: %s\n", qPrintable(args.join(' ')), err.constData());
    return r;
}

// A ratio of 0 stands for a peer time that is not positive.
void line(const char* what, const Timed& ours, const char* peer, const Timed& theirs) {
    std::printf(
        "  %-42s cpu %7.2fs wall %7.2fs | %-28s cpu %7.2fs wall %7.2fs | ratio cpu %.2f wall "
        "%.2f\n",
        what, ours.cpu, ours.wall, peer, theirs.cpu, theirs.wall,
        theirs.cpu > 0 ? ours.cpu / theirs.cpu : 0.0,
        theirs.wall > 0 ? ours.wall / theirs.wall : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    zep::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // Child mode: prepare or refresh ROOT SAVE TABLE, optionally followed by "check".
    if (a.size() >= 5 && (a[1] == QStringLiteral("prepare") || a[1] == QStringLiteral("refresh")))
        return child(a[1], a[2], a[3], a[4], a.size() > 5 && a[5] == QStringLiteral("check"));

    if (a.size() >= 4 && a[1] == QStringLiteral("run")) {
        const QString dir = a[2];
        const long long rows = a[3].toLongLong();
        // root holds the databases of the two aliases; save holds the structure and table files.
        const QString root = dir + QStringLiteral("/baze"), save = dir + QStringLiteral("/zep");
        // Everything under DIR is deleted first.
        QDir(dir).removeRecursively();
        QDir().mkpath(root);
        QDir().mkpath(save);
        QElapsedTimer t;
        t.start();
        setupMain(root, rows);
        std::printf("general table KA500BEN: %lld rows, 10 columns; set up in %.1fs under %s\n",
                    rows, t.elapsed() / 1000.0, qPrintable(dir));
        putStructure(save, QStringLiteral("KA500BEN"), kMainStructure);
        const QString src = root + QStringLiteral("/BSRC/ZAMO.sqlite"),
                      tgt = root + QStringLiteral("/BTGT/ZAMO.sqlite");
        const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
        const QString sqldiff = QStandardPaths::findExecutable(QStringLiteral("sqldiff"));

        // The empty target as set up, for every run into it.
        const QString emptyTarget = dir + QStringLiteral("/empty-target.sqlite");
        // Taken before any refresh, so that every empty-target run starts from the same file.
        QFile::copy(tgt, emptyTarget);
        // The shell's inserts: the source's rows as INSERT statements, one transaction
        // each.
        writeFile(dir + QStringLiteral("/inserts.sql"),
                  "PRAGMA journal_mode=WAL;\nPRAGMA synchronous=FULL;\n");
        {
            QProcess dump;
            dump.setStandardOutputFile(dir + QStringLiteral("/inserts.sql"), QIODevice::Append);
            dump.start(sqlite3, {src, QStringLiteral(".mode insert KA500BEN"),
                                 QStringLiteral("select * from KA500BEN")});
            dump.waitForFinished(-1);
        }
        QDir().mkpath(dir + QStringLiteral("/ogr"));

        Timed prep, ogr, csv, empty, shell, same, diff;
        // The preparation and both peers take turns within each repeat, so a slow minute on the
        // machine falls on all three.
        for (int r = 0; r < repeats(); ++r) {
            prep =
                best(prep,
                     runChild({QStringLiteral("prepare"), root, save, QStringLiteral("KA500BEN")}));
            // The output directory is emptied before each run, so ogr2ogr writes a new file each
            // time.
            QDir(dir + QStringLiteral("/ogr")).removeRecursively();
            QDir().mkpath(dir + QStringLiteral("/ogr"));
            // ogr2ogr writes the table as a DBF through its ESRI Shapefile driver, with the CP1250
            // encoding option.
            ogr = best(ogr,
                       runProcess(ogr2ogr, {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"),
                                            dir + QStringLiteral("/ogr/KA500BEN.dbf"), src,
                                            QStringLiteral("KA500BEN"), QStringLiteral("-lco"),
                                            QStringLiteral("ENCODING=CP1250")}));
            csv = best(csv, runProcess(sqlite3,
                                       {QStringLiteral("-csv"), src,
                                        QStringLiteral("select * from KA500BEN")},
                                       {}, dir + QStringLiteral("/KA500BEN.csv")));
        }
        // Before each run the target and the shell's copy are both reset to the empty target.
        for (int r = 0; r < repeats(); ++r) {
            restoreDatabase(emptyTarget, tgt);
            empty =
                best(empty,
                     runChild({QStringLiteral("refresh"), root, save, QStringLiteral("KA500BEN")}));
            // The shell works on its own copy, so its inserts never reach the target the refresh
            // uses.
            restoreDatabase(emptyTarget, dir + QStringLiteral("/shell.sqlite"));
            shell = best(
                shell, runProcess(sqlite3,
                                  {QStringLiteral("-batch"), dir + QStringLiteral("/shell.sqlite")},
                                  dir + QStringLiteral("/inserts.sql"), QProcess::nullDevice()));
        }
        // Must follow the empty-target loop: the target then already holds the source's rows, so
        // these refreshes find the same data, and sqldiff compares the same two files.
        for (int r = 0; r < repeats(); ++r) {
            same =
                best(same,
                     runChild({QStringLiteral("refresh"), root, save, QStringLiteral("KA500BEN")}));
            diff = best(
                diff, runProcess(sqldiff,
                                 {QStringLiteral("--table"), QStringLiteral("KA500BEN"), src, tgt},
                                 {}, dir + QStringLiteral("/sqldiff.txt")));
        }

        std::printf(
            "  results: prepare %s | refresh empty %s | refresh same %s | sqldiff output %lld "
            "bytes\n",
            qPrintable(prep.out), qPrintable(empty.out), qPrintable(same.out),
            QFileInfo(dir + QStringLiteral("/sqldiff.txt")).size());
        // The same best preparation is set against both peers.
        line("preparation (DB -> DBF)", prep, "ogr2ogr -> CP1250 DBF", ogr);
        line("preparation (DB -> DBF)", prep, "sqlite3 -> CSV", csv);
        line("refresh into empty target (commit per row)", empty, "sqlite3 inserts, commit each",
             shell);
        line("refresh into identical target", same, "sqldiff", diff);
        // RESULT lines give one key and value each, in a fixed form a script can read.
        auto result = [](const char* key, double v) { std::printf("RESULT %s %.3f\n", key, v); };
        result("prep_cpu", prep.cpu);
        result("ogr_cpu", ogr.cpu);
        result("csv_cpu", csv.cpu);
        result("empty_cpu", empty.cpu);
        result("shell_cpu", shell.cpu);
        result("same_cpu", same.cpu);
        result("sqldiff_cpu", diff.cpu);
        result("prep_wall", prep.wall);
        result("ogr_wall", ogr.wall);
        result("csv_wall", csv.wall);
        result("empty_wall", empty.wall);
        result("shell_wall", shell.wall);
        result("same_wall", same.wall);
        result("sqldiff_wall", diff.wall);
        // The peak kB is field 2 of each child's output line.
        result("prep_peak_kb", prep.out.section(QLatin1Char(' '), 2, 2).toDouble());
        result("empty_peak_kb", empty.out.section(QLatin1Char(' '), 2, 2).toDouble());
        result("same_peak_kb", same.out.section(QLatin1Char(' '), 2, 2).toDouble());
        std::printf(
            "  peak memory: preparation %s kB, refresh (empty target) %s kB, refresh (same) %s "
            "kB\n",
            qPrintable(prep.out.section(QLatin1Char(' '), 2, 2)),
            qPrintable(empty.out.section(QLatin1Char(' '), 2, 2)),
            qPrintable(same.out.section(QLatin1Char(' '), 2, 2)));
        return 0;
    }

    // Builds the referenced tables and KA600TRN, then prepares each of them once without timing;
    // only the check-only refresh is timed.
    if (a.size() >= 5 && a[1] == QStringLiteral("translate")) {
        const QString dir = a[2];
        const long long rows = a[3].toLongLong(), refs = a[4].toLongLong();
        const QString root = dir + QStringLiteral("/baze"), save = dir + QStringLiteral("/zep");
        QDir(dir).removeRecursively();
        QDir().mkpath(root);
        QDir().mkpath(save);
        setupTranslate(root, rows, refs);
        for (int r = 1; r <= 4; ++r) {
            const QString t = QStringLiteral("KR50%1REF").arg(r);
            // The structure text has one key column and no translated columns.
            const QByteArray text =
                QStringLiteral(
                    "TABELA=ZAMO.%1\r\nKLJUC=CODE_50%2 VARCHAR2\r\nSTRUKTURA\r\n"
                    "SIFRA50%2,,INTEGER,10,,,,\r\nCODE_50%2,,VARCHAR2,10,,,,\r\n")
                    .arg(t)
                    .arg(r)
                    .toLatin1();
            // The QByteArray keeps the Latin-1 text alive while putStructure reads it.
            putStructure(save, t, text.constData());
            runChild({QStringLiteral("prepare"), root, save, t});
        }
        putStructure(save, QStringLiteral("KA600TRN"), kTranslateStructure);
        runChild({QStringLiteral("prepare"), root, save, QStringLiteral("KA600TRN")});
        Timed check;
        // A check-only refresh writes nothing, so every repeat finds the same target.
        for (int r = 0; r < repeats(); ++r)
            check = best(check, runChild({QStringLiteral("refresh"), root, save,
                                          QStringLiteral("KA600TRN"), QStringLiteral("check")}));
        std::printf(
            "translated refresh (check only): %lld records, 4 translated columns, %lld records per "
            "referenced "
            "file: cpu %.2fs wall %.2fs  (%s)\n",
            rows, refs, check.cpu, check.wall, qPrintable(check.out));
        std::printf(
            "RESULT translate_cpu %.3f\nRESULT translate_wall %.3f\nRESULT translate_peak_kb %s\n",
            check.cpu, check.wall, qPrintable(check.out.section(QLatin1Char(' '), 2, 2)));
        return 0;
    }

    // Any other arguments print the usage and exit with status 2.
    std::fprintf(stderr,
                 "usage: bench_general run DIR ROWS | translate DIR ROWS REFS\n"
                 "       (see bench/general/run.sh)\n");
    return 2;
}
