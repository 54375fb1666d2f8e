#pragma once
// The run state of the program: every field the main window holds and the operations
// share (directories, flags, the connection and its statements, the ten table-file
// objects, the message memo, the page models), with the routines they all call - the
// run log, the run-log table, the run timer, schema rewriting and the initialisation
// block. One object lives for the whole run; the window and every operation work on it.
//
// Seams: the person (questions and messages), the file system (log and settings files),
// the clock (now) and the database driver are passed in, so tests put scripted or
// failing ones there.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/operations.h"
#include "app/page_models.h"
#include "app/person.h"
#include "db/oracle.h"
#include "dbf/clock.h"
#include "dbf/xbase.h"

namespace zep {

class FileSystem;

// Exit status of an unattended run. The first failure decides it; 0 only when nothing
// failed.
enum ExitStatus : int {
    exitOk = 0,
    exitLineFailed = 1,      // a script line (SQL, LargeRB, an unavailable item) failed
    exitTransferErrors = 2,  // a transfer recorded errors
    exitConnectFailed = 3,   // no connection could be made
    exitScriptFailed = 4,    // the script could not be read, or an error stopped the run
};

// Where the program finds its files: the settings file and the working directory that
// holds the multi-installation marker file "vecInstalacij".
struct Locations {
    std::string iniPath;     // MONITOR.INI (see settingsPath())
    std::string workingDir;  // empty: the process's working directory
};

// MONITOR.INI beside the executable, or the file that the environment variable ZEP_INI
// names.
std::string settingsPath();

class RunState {
  public:
    // A null driver means the embedded database.
    RunState(Person& person, FileSystem& fs, Locations where, std::shared_ptr<Driver> driver = {},
             Clock& clock = realClock());
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // ---- Seams
    Person& person;
    FileSystem& fs;
    Locations where;
    Clock& clock;
    // The clock's local date and time.
    QDateTime now() const;

    // ---- Settings, login and directories
    QString currUser, currServer, currPassword;
    QString currSaveDir, currDirLog, currReplSaveDir, currReplDirLog;
    QString currOwner, currLargeRBName, currShrani;
    bool currSamoPreverjanje = false;
    bool currReplikacija = false;
    bool p_replikacija = false;

    // ---- Installation being processed
    bool currMoreInstall = false;
    QString currInstanceAs;
    QString currUserAsZamo = QStringLiteral("ZAMO");
    QString currPassAsZamo;
    QString currUserAsFaktur = QStringLiteral("ZEZEZE");
    QString currPassAsFaktur;

    // ---- Command line and script
    bool declRunParam = false;
    QString runParamType, runParamvalue1, runParamvalue2, runParamvalue3, runParamvalue4,
        runParamvalue5;
    QString p_sourceBase, p_destBase;
    QString currInclude;
    QString currTabela;
    QStringList p_sl;

    // ---- Flags
    bool pAutomatika = false;
    bool p_autoPrepare = false;
    bool p_autoConnect = false;
    bool pautoG = false;
    bool pKonec = false;
    bool p_zepShrani = false;
    QDateTime p_startniCas;
    bool p_prvicNaFormi = true;
    const QString p_nizMain = QStringLiteral("OSVEŽEVANJE TABEL");
    QString pOrgMainCaption = p_nizMain;
    const QString p_crlf = QStringLiteral("\r\n");

    // ---- Installation table (unattended multi-installation runs), 1-based in the
    // system's numbering, 0-based here; at most kMaxInstalacij rows.
    static constexpr int kMaxInstalacij = 200;
    std::vector<std::pair<QString, QString>> bUserZamo;    // user, password
    std::vector<std::pair<QString, QString>> bUserFaktur;  // user, password
    QStringList bInstance;
    int p_iMUStevecVseh = 0;

    // ---- Last successful refreshes (run-log table), at most kMaxRefr entries
    static constexpr int kMaxRefr = 200;
    struct ZadnjiRefresh {
        QString vrsta;
        QString datum;  // "DD.MM.YYYY HH24:MI"
    };
    std::vector<ZadnjiRefresh> p_aRefrZadnji;
    int p_refrZadnji = 0;

    // ---- Text buffers of the window
    QStringList meDyn;   // message memo: lines for the log, structure file lines
    QStringList mePopr;  // change list of the general refresh
    QStringList meMU;    // lines of the multi-installation marker file

    // ---- Database: the connection and its long-lived statements
    TOracleSession osOracle;
    TOracleDataSet quDyn{&osOracle}, quDyn1{&osOracle}, quDyn2{&osOracle}, quDyn3{&osOracle},
        quDyn4{&osOracle}, quDyn5{&osOracle}, quDyn6{&osOracle}, quDyn7{&osOracle},
        quDyn8{&osOracle}, quDyn9{&osOracle}, quDyn10{&osOracle}, quDyn11{&osOracle};
    TOracleDataSet quSeq{&osOracle}, quSeq1{&osOracle}, quSeq2{&osOracle}, quSeq3{&osOracle},
        quSeq4{&osOracle};
    TOracleDataSet quCol{&osOracle}, quTmp{&osOracle}, quOLVA_ZEP{&osOracle};
    TOracleQuery quInsert{&osOracle}, quInsert1{&osOracle}, quInsert2{&osOracle};
    TOracleQuery quUpdate{&osOracle}, quUpdate1{&osOracle}, quUpdate2{&osOracle};
    TOracleQuery quTemporary{&osOracle}, quSQL{&osOracle}, quUpdateOlva_zep{&osOracle};

    // ---- Table-file objects shared by all transfers (closed between operations), on
    // the run's file system and clock
    TXBase taDBF, taDBF1, taDBF2, taDBF3, taDBF4, taDBF5, taDBF6, taDBF7, taDBF8, taDBF9;

    // ---- Pages and the bindings of the transfers
    Pages pages;
    Operations operations;

    // ---- Outcome of an unattended run
    int exitStatus = exitOk;
    QStringList exitReasons;  // why the run failed, in order; for standard error
    // Records a failure: the first one sets the exit status, every reason is kept. A
    // transfer that marks its run-log row "D" records exitTransferErrors here.
    void noteFailure(ExitStatus status, const QString& reason);

    // ---- Shared routines

    // A database connection exists.
    bool connected() const { return osOracle.connected(); }

    // Schema rewriting for the current installation: "ZAMO." and "ZEZEZE." become the
    // installation's users (nothing changes with one installation). `tip` is "SQL".
    QString zamenjave(const QString& niz, const QString& tip = QStringLiteral("SQL")) const;
    // Runs the application's initialisation block (zamo.pckLogParam.initParam('QOL'))
    // when connected; errors are ignored.
    void InicializirajParametre();

    // The log file: currDirLog + "OLVA_SYS.LOG", or + "ZEP_" + currUserAsZamo + ".LOG"
    // when the database hosts several installations.
    QString logFileName() const;
    // Appends the lines of meDyn to the log file, each ended by CR LF, in Windows-1250.
    // A missing file is created first; when it cannot be created this throws
    // std::runtime_error naming the file. A failed append shows
    // "Napaka pri pisanju v: " + file name and the caller goes on.
    void DajVLog();
    // Inserts one row into olva_util.olva_zep (kind, "N"/"D", the run time from
    // uraStart) when the table is available; errors are not caught here.
    void shranivOLVAZEP(const QString& vrsta, const QString& napaka);
    // The run timer.
    void uraStart();
    int uraKonec() const;
    // An information box, shown only when pAutomatika is clear.
    void infoMessage(const QString& text);
    // Tests whether the run-log table can be read, setting p_zepShrani.
    void preveriOlvaZep();
    // Loads the last error-free refresh of each kind from the run-log table (appending
    // to what an earlier load found).
    void PreberiZadnjeOsvezitve();
    // The date and time of the last successful refresh of `vrsta`, or "1.1.1900".
    QString najdizadnjiRefresh(const QString& vrsta) const;
};

// Seconds of the time-of-day part of end - start (whole days are dropped).
int sekundeMed(const QDateTime& start, const QDateTime& end);

// Summary-line helpers for the refreshes: the first line begins with the date and
// "  REFRESH: ", continuation lines with 21 blanks.
QString logPrefix(const QDateTime& when);
QString logContinuation();

}  // namespace zep
