/*
 * Holds the state shared by a run: the person, the file system, the connection, ten table files,
 * the clock and the exit status. It also holds the database steps common to the transfers.
 * preveriOlvaZep decides whether the table olva_util.olva_zep is usable by setting p_zepShrani,
 * and shranivOLVAZEP and PreberiZadnjeOsvezitve return at once while it is false. Durations are
 * seconds from uraStart to uraKonec. DajVLog appends the meDyn lines to the log file.
 */
#include "app/run_state.h"

#include <QCoreApplication>
#include <stdexcept>

#include "app/script.h"
#include "app/text.h"
#include "dbf/file_system.h"

namespace zep {

// ZEP_INI wins when it is set and non-empty. Without an application object, the plain name is
// resolved against the working directory.
std::string settingsPath() {
    const QByteArray env = qgetenv("ZEP_INI");
    if (!env.isEmpty()) return env.toStdString();
    if (QCoreApplication::instance())
        return (QCoreApplication::applicationDirPath() + QStringLiteral("/MONITOR.INI"))
            .toStdString();
    return "MONITOR.INI";
}

// When no driver is given, the embedded one is made. Every table file gets the same clock that
// now() reads.
RunState::RunState(Person& p, FileSystem& f, Locations w, std::shared_ptr<Driver> driver, Clock& c)
    : person(p),
      fs(f),
      where(std::move(w)),
      clock(c),
      osOracle(driver ? std::move(driver) : makeEmbeddedDriver()),
      taDBF(f),
      taDBF1(f),
      taDBF2(f),
      taDBF3(f),
      taDBF4(f),
      taDBF5(f),
      taDBF6(f),
      taDBF7(f),
      taDBF8(f),
      taDBF9(f) {
    for (TXBase* t :
         {&taDBF, &taDBF1, &taDBF2, &taDBF3, &taDBF4, &taDBF5, &taDBF6, &taDBF7, &taDBF8, &taDBF9})
        t->setClock(c);
}

QDateTime RunState::now() const {
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    const std::tm t = clock.now();
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                     QTime(t.tm_hour, t.tm_min, t.tm_sec));
}

RunState::~RunState() = default;

void RunState::noteFailure(ExitStatus status, const QString& reason) {
    // Only the first failure sets the status, while every reason is appended. The exit status
    // therefore names the earliest cause.
    if (exitStatus == exitOk) exitStatus = status;
    exitReasons << reason;
}

QString RunState::zamenjave(const QString& niz, const QString&) const {
    return zamenjajSheme(niz, currUserAsZamo, currUserAsFaktur);
}

void RunState::InicializirajParametre() {
    if (!connected()) return;
    try {
        quDyn1.setActive(false);
        quDyn1.sql().clear();
        quDyn1.DeleteVariables();
        quDyn1.sql() << QStringLiteral("begin ")
                     << QStringLiteral(" zamo.pckLogParam.initParam('QOL'); ")
                     << QStringLiteral("end; ");
        // The lines are joined with newlines so zamenjave rewrites the whole block in one pass,
        // then split back into lines.
        const QString rewritten = zamenjave(quDyn1.sql().join(u'\n'));
        quDyn1.sql() = rewritten.split(u'\n');
        quDyn1.setActive(true);
        // Opening the query runs the block once, and it is closed straight away.
        quDyn1.setActive(false);
    } catch (const std::exception&) {
        // The installation may lack the package; the refreshes then stamp rows without
        // a user, which is what the installation itself would do.
        try {
            quDyn1.setActive(false);
        } catch (const std::exception&) {
        }
    }
}

QString RunState::logFileName() const {
    // With currMoreInstall each owner gets its own ZEP_<owner>.LOG. currDirLog is joined with no
    // separator added.
    if (currMoreInstall)
        return currDirLog + QStringLiteral("ZEP_") + currUserAsZamo + QStringLiteral(".LOG");
    return currDirLog + QStringLiteral("OLVA_SYS.LOG");
}

void RunState::DajVLog() {
    const QString name = logFileName();
    const std::string path = name.toStdString();
    // A missing file is created first. A failed create throws instead of being reported through
    // the person.
    if (!fs.exists(path)) {
        if (!fs.open(path, OpenMode::Create))
            throw std::runtime_error(
                QStringLiteral("Ne morem ustvariti datoteke dnevnika: %1").arg(name).toStdString());
    }
    QString text;
    // Each line ends with p_crlf before the text is converted by toAnsi.
    for (const QString& l : meDyn) text += l + p_crlf;
    const std::string bytes = toAnsi(text);
    bool ok = false;
    if (auto f = fs.open(path, OpenMode::Append)) {
        // Appending means writing at the current size. Empty text counts as written, but sync must
        // still succeed.
        const long long size = f->size();
        ok = size >= 0 && (bytes.empty() || f->writeAt(static_cast<std::uint64_t>(size),
                                                       bytes.data(), bytes.size()));
        ok = ok && f->sync();
    }
    // A write failure is reported and recorded as exitLineFailed without throwing, so the run
    // continues.
    if (!ok) {
        person.showMessage(QStringLiteral("Napaka pri pisanju v: ") + name);
        noteFailure(exitLineFailed, QStringLiteral("Napaka pri pisanju v: ") + name);
    }
}

void RunState::shranivOLVAZEP(const QString& vrsta, const QString& napaka) {
    if (!p_zepShrani) return;
    quDyn1.setActive(false);
    quDyn1.sql().clear();
    quDyn1.DeleteVariables();
    // The time comes from the server and is cut to the minute by the to_char/to_date round trip.
    quDyn1.sql() << QStringLiteral(
        "select to_date(to_char(sysdate,'DD.MM.YYYY HH24:MI'),'DD.MM.YYYY HH24:MI') datum from "
        "dual  ");
    quDyn1.setActive(true);
    const QDateTime datum = quDyn1.FieldByName(QStringLiteral("datum")).AsDateTime();
    quDyn1.setActive(false);

    quUpdateOlva_zep.sql().clear();
    quUpdateOlva_zep.DeleteVariables();
    quUpdateOlva_zep.sql() << QStringLiteral("insert into olva_util.olva_zep")
                           << QStringLiteral("(datumzep,user_zep,vrstazep,napakezep,izvajazep)")
                           << QStringLiteral("values")
                           << QStringLiteral(
                                  "(:datumzep,:user_zep,:vrstazep,:napakezep,:izvajazep)");
    quUpdateOlva_zep.DeclareVariable(QStringLiteral("datumzep"), otDate);
    quUpdateOlva_zep.DeclareVariable(QStringLiteral("user_zep"), otString);
    quUpdateOlva_zep.DeclareVariable(QStringLiteral("vrstazep"), otString);
    quUpdateOlva_zep.DeclareVariable(QStringLiteral("napakezep"), otString);
    quUpdateOlva_zep.DeclareVariable(QStringLiteral("izvajazep"), otInteger);
    quUpdateOlva_zep.SetVariable(QStringLiteral("datumzep"), datum);
    quUpdateOlva_zep.SetVariable(QStringLiteral("user_zep"), currUser);
    quUpdateOlva_zep.SetVariable(QStringLiteral("vrstazep"), vrsta);
    quUpdateOlva_zep.SetVariable(QStringLiteral("napakezep"), napaka);
    // This is the number of seconds since uraStart, which must have run first.
    quUpdateOlva_zep.SetVariable(QStringLiteral("izvajazep"), qlonglong(uraKonec()));
    quUpdateOlva_zep.Execute();
    // The commit makes the row lasting even when the transfer's own work is not committed yet.
    osOracle.Commit();
}

int sekundeMed(const QDateTime& start, const QDateTime& end) {
    constexpr qint64 dan = 24LL * 3600 * 1000;
    if (!start.isValid() || !end.isValid()) return 0;
    // The result is reduced modulo one day, so a backward span counts forward. For example, start
    // 10:00:00 and end 09:59:59 give -1000 ms, then 86399000 ms, then 86399 s. A 25-hour run gives
    // 3600 s, and an invalid time gives 0.
    qint64 ms = start.msecsTo(end) % dan;
    if (ms < 0) ms += dan;
    return static_cast<int>(ms / 1000);
}

void RunState::uraStart() {
    p_startniCas = now();
}

int RunState::uraKonec() const {
    return sekundeMed(p_startniCas, now());
}

void RunState::infoMessage(const QString& text) {
    // Automatic runs skip informational dialogs.
    if (pAutomatika) return;
    person.messageDlg(text, DlgType::Information, mbOK);
}

void RunState::preveriOlvaZep() {
    // The only test is whether a select on the table can be opened. Any exception turns saving and
    // reading of refresh times off.
    try {
        quOLVA_ZEP.setActive(false);
        quOLVA_ZEP.sql().clear();
        quOLVA_ZEP.DeleteVariables();
        quOLVA_ZEP.sql() << QStringLiteral("select * from olva_util.olva_zep");
        quOLVA_ZEP.setActive(true);
        p_zepShrani = true;
        quOLVA_ZEP.setActive(false);
    } catch (const std::exception&) {
        p_zepShrani = false;
        try {
            quOLVA_ZEP.setActive(false);
        } catch (const std::exception&) {
        }
    }
}

void RunState::PreberiZadnjeOsvezitve() {
    if (!p_zepShrani) return;
    quDyn1.setActive(false);
    quDyn1.sql().clear();
    quDyn1.DeleteVariables();
    // For each kind, this picks the row with the latest datumzep among its rows with napakezep
    // 'N', formatted to the minute.
    quDyn1.sql() << QStringLiteral(
        "select vrstazep,to_char(datumzep,'DD.MM.YYYY HH24:MI') datumzep  from "
        "olva_util.olva_zep vrs  where vrstaZep in (select vrstaZep from olva_util.olva_zep "
        "group by vrstazep)        and datumzep=(select max(datumzep) from olva_util.olva_zep "
        "where vrstazep=vrs.vrstaZep            and napakezep='N')");
    quDyn1.setActive(true);
    while (!quDyn1.Eof()) {
        // At most kMaxRefr rows are kept, yet the cursor is still read to the end.
        if (p_refrZadnji < kMaxRefr) {
            p_aRefrZadnji.push_back({quDyn1.FieldByName(QStringLiteral("vrstaZep")).AsString(),
                                     quDyn1.FieldByName(QStringLiteral("datumZep")).AsString()});
            ++p_refrZadnji;
        }
        quDyn1.Next();
    }
    quDyn1.setActive(false);
}

QString RunState::najdizadnjiRefresh(const QString& vrsta) const {
    // Only the first p_refrZadnji entries are searched; a kind not found gives 1.1.1900.
    for (int i = 0; i < p_refrZadnji && i < static_cast<int>(p_aRefrZadnji.size()); ++i)
        if (p_aRefrZadnji[static_cast<std::size_t>(i)].vrsta == vrsta)
            return p_aRefrZadnji[static_cast<std::size_t>(i)].datum;
    return QStringLiteral("1.1.1900");
}

QString logPrefix(const QDateTime& when) {
    // The prefix is 10 date characters plus "  REFRESH: " (11), which makes 21. That is why
    // logContinuation is 21 spaces.
    return when.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  REFRESH: ");
}

QString logContinuation() {
    return QString(21, u' ');
}

}  // namespace zep
