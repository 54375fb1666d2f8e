/*
 * Drives the main window over the shared RunState: start-up, settings, login, unattended scripts
 * and starting operations. FormCreate reads the settings and the command line; the first
 * FormActivate checks directories, takes the login from a script's first CONNECT, connects,
 * detects several installations, loads the installation table and arms a 500 ms single-shot timer.
 * The timer runs IzvediSkripto once, or once per installation, and runScriptLine dispatches each
 * line to a connection, LargeRB, SQL, REFRESH/PREPARE items or replication. Failures go to
 * RunState::noteFailure, and unattended runs end through requestClose. ConnectionDialogModel
 * forwards its events here.
 */
#include "app/shell.h"

#include <QLocale>
#include <stdexcept>

#include "app/file_info.h"
#include "app/ini_file.h"
#include "app/kript.h"
#include "app/text.h"
#include "db/sqlite/admin.h"
#include "dbf/file_system.h"

namespace zep {

namespace {

// Raised to end an unattended run that cannot go on (its connection failed); the reason
// is already on the run state.
struct RunStopped {};

QString dn(bool b) {
    return b ? QStringLiteral("D") : QStringLiteral("N");
}

}  // namespace

// ---- Connection dialog model --------------------------------------------------------

bool ConnectionDialogModel::FormActivate() {
    // The dialog's events are handled by the shell, which reads and fills the run state the dialog
    // shows.
    return shell_.connectDialogActivate(*this);
}

bool ConnectionDialogModel::btConnectClick() {
    return shell_.btConnectClick(*this);
}

// ---- Shell ------------------------------------------------------------------------

Shell::Shell(RunState& state, QObject* parent) : QObject(parent), st_(state) {
    // The timer fires from the event loop, so a script starts only after FormActivate has
    // returned; FormActivate starts it only when there are command-line arguments.
    tiAutoStart.setSingleShot(true);
    tiAutoStart.setInterval(500);
    connect(&tiAutoStart, &QTimer::timeout, this, &Shell::tiAutoStartTimer);
}

void Shell::requestClose() {
    closed_ = true;
    emit closeRequested();
}

void Shell::showPage(PageModel& page) {
    st_.pages.show(page);
}

// ---- Creation, start-up, end

void Shell::FormCreate(const QStringList& arguments, const TFileInfo& info) {
    st_.p_prvicNaFormi = true;
    st_.pages.window.caption = st_.p_nizMain;
    st_.p_sl.clear();
    st_.p_replikacija = false;
    st_.p_autoPrepare = false;
    st_.p_zepShrani = false;

    const QDateTime datum = info.FileDate();
    // A file date that is not valid leaves the parentheses in the caption empty.
    const QString datumText = datum.isValid()
                                  ? QLocale::system().toString(datum.date(), QLocale::ShortFormat)
                                  : QString();
    st_.pOrgMainCaption =
        st_.p_nizMain + QStringLiteral("     Ver.%1 (%2) ").arg(info.FsFileVersion, datumText);

    st_.currReplikacija = false;
    st_.currInclude.clear();
    st_.currTabela.clear();
    // The default schema names mean schema rewriting changes nothing until an installation is
    // chosen.
    st_.currUserAsZamo = QStringLiteral("ZAMO");
    st_.currUserAsFaktur = QStringLiteral("ZEZEZE");

    // The settings are read before the command line, so directories given on the command line
    // replace the settings' ones.
    PreberiNastavitev();
    showStartPage();

    // At most six arguments are used: the type, then values 1 to 5. With five arguments value 4
    // becomes both the save and the log directory; a sixth sets the log directory on its own.
    const QStringList args = arguments.mid(0, 6);
    st_.declRunParam = !args.isEmpty();
    st_.runParamType = args.value(0);
    st_.runParamvalue1 = args.value(1);
    st_.runParamvalue2 = args.value(2);
    st_.runParamvalue3 = args.value(3);
    st_.runParamvalue4 = args.value(4);
    st_.runParamvalue5 = args.value(5);
    if (args.size() >= 5) {
        st_.currSaveDir = st_.runParamvalue4;
        st_.currDirLog = st_.runParamvalue4;
    }
    if (args.size() >= 6) st_.currDirLog = st_.runParamvalue5;
    st_.pAutomatika = false;
}

void Shell::fillSettingsPage() {
    // The page shows the settings' own directories, not the current ones that the replication
    // switch or the command line may have replaced.
    auto& p = st_.pages.tabNastavi;
    p.edNPotLog = nastDirLog_;
    p.edNPot = nastSaveDir_;
    p.edNReplPotLog = st_.currReplDirLog;
    p.edNReplPot = st_.currReplSaveDir;
    p.edOwner = st_.currOwner;
}

void Shell::FormActivate() {
    fillSettingsPage();
    // Everything below runs only on the first activation.
    if (!st_.p_prvicNaFormi) return;
    st_.p_prvicNaFormi = false;
    try {
        // The directories this run works in: the settings', or the command line's.
        if (!(PreveriDirektorij(st_.currSaveDir) && PreveriDirektorij(st_.currDirLog)))
            showPage(st_.pages.tabNastavi);

        const QString& arg1 = st_.runParamType;
        // "@MU_" also takes the '@' branch below, so the script file name then begins with "MU_";
        // mid(1, 50) keeps at most 50 characters of the name.
        if (arg1.startsWith(QStringLiteral("@MU_"))) {
            st_.currMoreInstall = true;
            st_.p_autoConnect = true;
        }
        if (arg1.startsWith(u'@')) {
            st_.pAutomatika = true;
            st_.p_sl.clear();
            const QString file = arg1.mid(1, 50);
            // An unreadable or empty script throws; the catch below records it as
            // exitScriptFailed.
            if (!preberiSkripto(st_.fs, file.toStdString(), st_.p_sl))
                throw std::runtime_error(
                    QStringLiteral("Ne morem prebrati skripte %1").arg(file).toStdString());
            if (st_.p_sl.isEmpty())
                throw std::runtime_error(
                    QStringLiteral("Skripta %1 je prazna").arg(file).toStdString());
            const RazclenjenaVrstica r = RazcleniVrstico(st_.p_sl.first());
            if (r.ukaz == QStringLiteral("CONNECT")) {
                // The placeholders of the database are known from the command line
                // already, so the first logon reaches the database the script means.
                if (st_.runParamvalue1 != QStringLiteral("NULL"))
                    st_.p_sourceBase = st_.runParamvalue1;
                if (st_.runParamvalue2 != QStringLiteral("NULL"))
                    st_.p_destBase = st_.runParamvalue2;
                st_.currUser = r.uporabnik.toUpper();
                st_.currPassword = r.geslo;
                st_.currServer = ZamenjajBazo(r.baza).toUpper();
                st_.p_autoConnect = true;
                // connectGeslo may replace the password with a saved or built-in one and sets
                // pautoG, which OdpriPrijavo turns into p_autoConnect.
                connectGeslo(st_.currServer, st_.currUser, st_.currPassword, r.geslo);
            }
        }

        OdpriPrijavo();

        // Without a connection the reason is the driver's error when there is one; otherwise, when
        // no automatic logon was asked for, the message says why none took place. The window
        // closes in both attended and unattended runs.
        if (!st_.connected()) {
            QString why = lastConnectError_;
            if (why.isEmpty() && !st_.p_autoConnect)
                why = arg1.startsWith(u'@')
                          ? QStringLiteral("prva vrstica skripte ni CONNECT, prijave ni bilo")
                          : QStringLiteral(
                                "ukaz iz ukazne vrstice se ne prijavi sam, "
                                "prijave ni bilo");
            st_.noteFailure(
                exitConnectFailed,
                QStringLiteral("Povezava z bazo %1 kot %2 ni uspela%3")
                    .arg(
                        st_.currServer.isEmpty() ? QStringLiteral("(brez imena)") : st_.currServer,
                        st_.currUser.isEmpty() ? QStringLiteral("(brez uporabnika)") : st_.currUser,
                        why.isEmpty() ? QString() : ": " + why));
            requestClose();
            return;
        }

        // The marker file decides for the connected server and overrides the "@MU_" setting above
        // in both directions.
        if (aliJeVecInstacijNaTrenutniInstanci(st_.currServer)) {
            st_.pages.window.caption = st_.p_nizMain + QStringLiteral("  ") + st_.currUser + u'@' +
                                       st_.currServer + QStringLiteral("  (MULTIUSER) ");
            st_.currMoreInstall = true;
        } else {
            st_.currMoreInstall = false;
        }

        // Starting the timer before the table below is loaded is fine, because the single-shot
        // timer cannot fire until this method returns to the event loop.
        if (st_.declRunParam) tiAutoStart.start();

        st_.InicializirajParametre();

        // Any command-line argument reloads the installation table. Every row is counted, but only
        // the first kMaxInstalacij are kept: with 250 rows, 200 are kept, and the message and
        // exitLineFailed are recorded.
        if (!arg1.isEmpty()) {
            st_.p_iMUStevecVseh = 0;
            st_.bUserZamo.clear();
            st_.bUserFaktur.clear();
            st_.bInstance.clear();
            if (st_.currMoreInstall) {
                auto& q = st_.quDyn1;
                q.setActive(false);
                q.sql().clear();
                q.DeleteVariables();
                q.sql() << QStringLiteral(
                    "select * from OLVA_UTIL.OLVA_INSTALATIONS order by userIndex");
                q.setActive(true);
                int vseh = 0;
                while (!q.Eof()) {
                    ++vseh;
                    // p_iMUStevecVseh stays equal to the sizes of the three tables that
                    // tiAutoStartTimer indexes.
                    if (st_.p_iMUStevecVseh < RunState::kMaxInstalacij) {
                        st_.bUserZamo.emplace_back(
                            q.FieldByName(QStringLiteral("user_Zamo")).AsString(),
                            q.FieldByName(QStringLiteral("pass_Zamo")).AsString());
                        st_.bUserFaktur.emplace_back(
                            q.FieldByName(QStringLiteral("user_Faktur")).AsString(),
                            q.FieldByName(QStringLiteral("pass_Faktur")).AsString());
                        st_.bInstance << q.FieldByName(QStringLiteral("instance")).AsString();
                        ++st_.p_iMUStevecVseh;
                    }
                    q.Next();
                }
                q.setActive(false);
                if (vseh > RunState::kMaxInstalacij) {
                    const QString msg =
                        QStringLiteral(
                            "OLVA_UTIL.OLVA_INSTALATIONS ima %1 namestitev; obdelam "
                            "le prvih %2.")
                            .arg(vseh)
                            .arg(RunState::kMaxInstalacij);
                    st_.person.showMessage(msg);
                    st_.noteFailure(exitLineFailed, msg);
                }
            }
        } else {
            // With no argument the run is interactive: the installation is resolved for the
            // logged-in user, and the script flags are cleared.
            NapolniMUuser();
            st_.p_autoConnect = true;
            st_.p_sl.clear();
            st_.pautoG = false;
            st_.pAutomatika = false;
        }
    } catch (const std::exception& e) {
        // Stopping the timer keeps a script from starting after a failed start-up.
        tiAutoStart.stop();
        const QString msg = QString::fromUtf8(e.what());
        st_.person.showMessage(msg);
        st_.noteFailure(exitScriptFailed, msg);
        // Someone at the keyboard can read the error and go on; with no one there the
        // run ends here.
        if (st_.person.unattended()) requestClose();
    }
}

void Shell::tiAutoStartTimer() {
    tiAutoStart.stop();
    // The login is saved so it can be restored, because each installation and each CONNECT line
    // replaces it.
    const QString user = st_.currUser, server = st_.currServer, password = st_.currPassword;
    try {
        if (st_.currMoreInstall) {
            for (int i = 0; i < st_.p_iMUStevecVseh; ++i) {
                const auto k = static_cast<std::size_t>(i);
                st_.currInstanceAs = st_.bInstance.value(i);
                st_.currUserAsZamo = st_.bUserZamo[k].first;
                st_.currPassAsZamo = st_.bUserZamo[k].second;
                st_.currUserAsFaktur = st_.bUserFaktur[k].first;
                st_.currPassAsFaktur = st_.bUserFaktur[k].second;
                // Each installation runs the whole script again, against its own instance, with
                // its own schema users and passwords.
                st_.currServer = st_.currInstanceAs;
                IzvediSkripto();
            }
        } else {
            IzvediSkripto();
        }
    } catch (const RunStopped&) {
        requestClose();
        return;
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        st_.person.showMessage(msg);
        st_.noteFailure(exitScriptFailed, msg);
        if (st_.person.unattended()) requestClose();
        return;
    }
    st_.currUser = user;
    st_.currServer = server;
    st_.currPassword = password;
    // After a script that ran to its end the window closes whether or not someone is present.
    requestClose();
}

void Shell::FormClose() {
    tiAutoStart.stop();
    st_.p_sl.clear();
}

// ---- Settings

void Shell::PreberiNastavitev() {
    IniFile ini(st_.fs, st_.where.iniPath);
    const QString zep = QStringLiteral("ZEP");
    st_.currUser = ini.value(zep, QStringLiteral("CURR_USER"));
    st_.currServer = ini.value(zep, QStringLiteral("CURR_SERVER")).toUpper();
    st_.currSaveDir =
        ini.value(zep, QStringLiteral("CURR_SAVE_DIR"), QStringLiteral("d:\\tavorka\\zep\\"));
    st_.currDirLog =
        ini.value(zep, QStringLiteral("CURR_DIR_LOG"), QStringLiteral("d:\\tavorka\\"));
    st_.currReplSaveDir =
        ini.value(zep, QStringLiteral("CURR_REPL_SAVE_DIR"), QStringLiteral("d:\\tavorka\\repl\\"));
    st_.currReplDirLog = ini.value(zep, QStringLiteral("CURR_REPL_DIR_LOG"),
                                   QStringLiteral("d:\\tavorka\\repl\\log\\"));
    st_.currOwner = ini.value(zep, QStringLiteral("CURR_OWNER"));
    // Any value other than exactly "N" turns replication on.
    st_.currReplikacija = ini.value(zep, QStringLiteral("CURR_REPLIKACIJA"), QStringLiteral("N")) !=
                          QStringLiteral("N");
    st_.currLargeRBName = ini.value(QStringLiteral("PL/SQL"), QStringLiteral("CURR_LARGERB"),
                                    QStringLiteral("LARGERB"))
                              .toUpper();
    st_.currSamoPreverjanje = ini.value(zep, QStringLiteral("CURR_SAMO_PREVERJANJE"),
                                        QStringLiteral("N")) != QStringLiteral("N");
    st_.currShrani =
        ini.value(QStringLiteral("MONITOR"), QStringLiteral("CURR_SHRANI"), QStringLiteral("N"));

    // The message is shown once per shell, although the settings are read again after every save.
    if (ini.brokenLines() > 0 && !brokenLinesShown_) {
        brokenLinesShown_ = true;
        st_.person.showMessage(
            QStringLiteral("Datoteka nastavitev %1 ima %2 neveljavnih vrstic; prezrl sem jih.")
                .arg(QString::fromStdString(st_.where.iniPath))
                .arg(ini.brokenLines()));
    }

    // These keep the settings' directories before the replication swap below, so ShraniNastavitev
    // writes back the settings rather than the run's directories.
    nastSaveDir_ = st_.currSaveDir;
    nastDirLog_ = st_.currDirLog;
    auto& pg = st_.pages;
    pg.tabOsveziSKS.edPotSKS = st_.currSaveDir;
    pg.tabOsveziOBR.edPotOBR = st_.currSaveDir;
    pg.tabNastavi.edNPot = st_.currSaveDir;

    pg.tabOsSplosno.cbSamoPregled = st_.currSamoPreverjanje;
    pg.tabNastavi.cbNSamoPreverjanje = st_.currSamoPreverjanje;
    pg.tabOsveziSKS.cbSKSsamoPreverjanje = st_.currSamoPreverjanje;
    pg.tabOsveziOBR.cbOBRsamoPreverjanje = st_.currSamoPreverjanje;
    pg.tabNastavi.cbReplikacija = st_.currReplikacija;

    if (st_.currReplikacija) {
        st_.currSaveDir = st_.currReplSaveDir;
        st_.currDirLog = st_.currReplDirLog;
    }
    // Only in this saving mode is the password taken from the encrypted store; a problem is shown,
    // and the password is whatever vzemiGeslo returned.
    if (st_.currShrani == QStringLiteral("URJ0")) {
        TKript kript(st_.fs, st_.where.iniPath);
        st_.currPassword = kript.vzemiGeslo(st_.currServer, st_.currUser);
        if (!kript.problem().isEmpty()) st_.person.showMessage(kript.problem());
    }
}

bool Shell::ShraniNastavitev() {
    IniFile ini(st_.fs, st_.where.iniPath);
    const QString zep = QStringLiteral("ZEP");
    // The directories are written as the settings have them: what the replication
    // switch or the command line put in their place lives only for this run.
    const std::pair<const char*, QString> keys[] = {
        {"CURR_USER", st_.currUser},
        {"CURR_SERVER", st_.currServer},
        {"CURR_PASSWORD", QStringLiteral("xxxxx")},
        {"CURR_SAVE_DIR", nastSaveDir_},
        {"CURR_DIR_LOG", nastDirLog_},
        {"CURR_REPL_SAVE_DIR", st_.currReplSaveDir},
        {"CURR_REPL_DIR_LOG", st_.currReplDirLog},
        {"CURR_OWNER", st_.currOwner},
        {"CURR_SAMO_PREVERJANJE", dn(st_.currSamoPreverjanje)},
        {"CURR_REPLIKACIJA", dn(st_.currReplikacija)},
    };
    bool ok = true;
    for (const auto& [key, value] : keys)
        ok = ini.setValue(zep, QString::fromLatin1(key), value) && ok;
    // The file is not saved when any key failed.
    ok = ok && ini.save();
    if (!ok)
        st_.person.showMessage(QStringLiteral("Ne morem zapisati nastavitev v %1")
                                   .arg(QString::fromStdString(st_.where.iniPath)));
    return ok;
}

void Shell::btNShraniClick() {
    // The page's directories must exist, or be created, before anything is taken from the page.
    if (!PreveriDirektorije()) return;
    auto& p = st_.pages.tabNastavi;
    st_.currSaveDir = nastSaveDir_ = p.edNPot.get();
    st_.currDirLog = nastDirLog_ = p.edNPotLog.get();
    st_.currReplSaveDir = p.edNReplPot.get();
    st_.currReplDirLog = p.edNReplPotLog.get();
    st_.currSamoPreverjanje = p.cbNSamoPreverjanje.get();
    st_.currReplikacija = p.cbReplikacija.get();
    st_.currOwner = p.edOwner.get();
    ShraniNastavitev();
    // Reading the settings back applies the replication swap and the derived page fields again.
    PreberiNastavitev();
    showStartPage();
}

bool Shell::PreveriDirektorije() {
    return PreveriDirektorij(st_.pages.tabNastavi.edNPot.get()) &&
           PreveriDirektorij(st_.pages.tabNastavi.edNPotLog.get());
}

bool Shell::PreveriDirektorij(const QString& dir) {
    for (;;) {
        // The loop checks again after each creation, so a directory that is still missing leads to
        // the question once more.
        if (!dir.isEmpty() && st_.fs.isDirectory(dir.toStdString())) return true;
        const int odg = st_.person.messageDlg(
            QStringLiteral("Direktorij ") + dir + QStringLiteral(" ne obstaja!       Generiraj ?"),
            DlgType::Warning, mbYes | mbNo);
        if (odg != mrYes) return false;
        // An empty text names no directory that could be made; asking again would only
        // repeat the question.
        if (dir.isEmpty()) {
            st_.person.showMessage(QStringLiteral("Direktorija ") + dir +
                                   QStringLiteral(" NE MOREM KREIRATI!"));
            return false;
        }
        // Each prefix that ends at a backslash, and finally the whole text, is made when missing:
        // "d:\a\b" tries "d:\", "d:\a\" and "d:\a\b". Only backslashes split the path.
        for (qsizetype i = 0; i < dir.size(); ++i) {
            if (dir[i] != u'\\' && i != dir.size() - 1) continue;
            const QString part = dir.left(i + 1);
            const std::string p = part.toStdString();
            if (!st_.fs.isDirectory(p) && !st_.fs.makeDirectory(p)) {
                st_.person.showMessage(QStringLiteral("Direktorija ") + part +
                                       QStringLiteral(" NE MOREM KREIRATI!"));
                return false;
            }
        }
    }
}

// ---- Connection

QStringList Shell::databaseAliases() const {
    QStringList a = listAliases(databasesRoot());
    a.sort();
    a.removeDuplicates();
    return a;
}

void Shell::chooseAlias(ConnectionDialogModel& dialog, const QString& baza) const {
    dialog.cbDatabases.clear();
    for (const QString& a : dialog.databases)
        if (a.compare(baza, Qt::CaseInsensitive) == 0) {
            dialog.cbDatabases = a;
            break;
        }
}

bool Shell::connectDialogActivate(ConnectionDialogModel& dialog) {
    dialog.lConnect = false;
    dialog.edUser = st_.currUser;
    dialog.edPassword = st_.currPassword;
    dialog.databases = databaseAliases();
    chooseAlias(dialog, st_.currServer);
    st_.person.processEvents();
    // True only when a password is filled in and automatic logon is requested.
    return !dialog.edPassword.isEmpty() && st_.p_autoConnect;
}

bool Shell::btConnectClick(ConnectionDialogModel& dialog) {
    dialog.lConnect = false;
    auto& s = st_.osOracle;
    // Disconnecting first means the new logon values are the ones the connection uses.
    s.setConnected(false);
    s.setLogonUsername(dialog.edUser);
    s.setLogonPassword(dialog.edPassword);
    s.setLogonDatabase(dialog.cbDatabases);
    try {
        // Throws when the logon fails; the driver's text is kept in lastConnectError_ for the exit
        // reason.
        s.setConnected(true);
        dialog.lConnect = true;
        lastConnectError_.clear();
        st_.currPassword = dialog.edPassword;
        st_.currServer = dialog.cbDatabases;
        st_.currUser = dialog.edUser;
        // The settings are saved after the new user and server have been stored, so the new login
        // is the one written.
        if (dialog.cbShraniNastavitev) {
            ShraniNastavitev();
            TKript(st_.fs, st_.where.iniPath)
                .shraniGeslo(dialog.cbDatabases, dialog.edUser, dialog.edPassword,
                             QStringLiteral("*"));
        }
    } catch (const std::exception& e) {
        lastConnectError_ = QString::fromUtf8(e.what());
        st_.person.showMessage(QStringLiteral("NEDOVOLJEN DOSTOP"));
    }
    if (!dialog.lConnect) return false;
    st_.currUser = dialog.edUser;
    st_.currServer = dialog.cbDatabases;
    // p_zepShrani is tested again after each successful connection.
    st_.preveriOlvaZep();
    return true;
}

void Shell::OdpriPrijavo() {
    ConnectionDialogModel dialog(*this);
    // For a single installation the pautoG request from connectGeslo is used once and cleared; a
    // multi-installation run keeps the p_autoConnect it set earlier.
    if (!st_.currMoreInstall) {
        st_.p_autoConnect = st_.pautoG;
        st_.pautoG = false;
    }
    dialog.edUser = st_.currUser;
    dialog.edPassword = st_.currPassword;
    st_.person.connectDialog(dialog);
    OmogociMenije(st_.connected());
    st_.pages.window.caption = st_.pOrgMainCaption + QString(7, u' ') + st_.currServer.toUpper();
}

void Shell::connectGeslo(const QString& baza, const QString& upor, QString& geslo,
                         const QString& sGeslo) {
    // The password is chosen in this order: a script password of two or more characters, then the
    // saved one, then a built-in one for a single character from "1" to "4". Otherwise automatic
    // logon is off and the password stays as it was.
    if (sGeslo.size() >= 2) {
        geslo = sGeslo;
        st_.pautoG = true;
        return;
    }
    st_.pautoG = true;
    TKript kript(st_.fs, st_.where.iniPath);
    const QString shranjeno = kript.vzemiGeslo(baza, upor);
    if (!kript.problem().isEmpty()) st_.person.showMessage(kript.problem());
    if (!shranjeno.isEmpty()) {
        geslo = shranjeno;
        return;
    }
    // Here sGeslo has fewer than two characters, so the substring test accepts exactly one of the
    // digits 1 to 4.
    if (sGeslo.isEmpty() || !QStringLiteral("1234").contains(sGeslo)) {
        st_.pautoG = false;
        return;
    }
    geslo = TKript::vgrajenoGeslo(sGeslo);
}

bool Shell::aliJeVecInstacijNaTrenutniInstanci(const QString& instanca) {
    const QString kljuc = instanca.toUpper() + u'=';
    std::string path = st_.where.workingDir;
    // An empty working directory leaves a relative file name.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += "vecInstalacij";
    if (!st_.fs.exists(path)) return false;
    std::string bytes;
    if (!readWholeFile(st_.fs, path, bytes)) return false;
    QString text = fromAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Lines split only at LF once CR LF is folded; the lines are also kept in meMU.
    st_.meMU = text.split(u'\n');
    for (const QString& line : st_.meMU) {
        const QString u = line.toUpper();
        // The first line that begins with "INSTANCE=" decides: "PROD=true" makes "prod" a
        // multi-installation server.
        if (u.startsWith(kljuc)) return u.contains(QStringLiteral("TRUE"));
    }
    return false;
}

void Shell::NapolniMUuser() {
    // The defaults stand for a single installation and for a user with no row in the table;
    // passwords are not loaded here.
    st_.currInstanceAs = st_.currServer;
    st_.currUserAsZamo = QStringLiteral("ZAMO");
    st_.currUserAsFaktur = QStringLiteral("ZEZEZE");
    if (!st_.currMoreInstall) return;
    auto& q = st_.quDyn1;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    // The user name is bound, not spliced into the text, so no name can change the query.
    q.sql() << QStringLiteral("select * from OLVA_UTIL.OLVA_INSTALATIONS where userName=:upor");
    q.DeclareVariable(QStringLiteral("upor"), otString);
    q.SetVariable(QStringLiteral("upor"), st_.currUser);
    q.setActive(true);
    if (!q.Eof()) {
        st_.currInstanceAs = q.FieldByName(QStringLiteral("instance")).AsString();
        st_.currUserAsZamo = q.FieldByName(QStringLiteral("user_Zamo")).AsString();
        st_.currUserAsFaktur = q.FieldByName(QStringLiteral("user_Faktur")).AsString();
    }
    q.setActive(false);
}

void Shell::OmogociMenije(bool on) {
    st_.pages.window.mmOsvezevanje = on;
    st_.pages.window.mmPriprava = on;
}

// ---- Script runner

QString Shell::ZamenjajBazo(const QString& baza) const {
    // "XXXXXS" means the source database and any other name beginning with "XXXXX" the
    // destination; the test is case-sensitive.
    if (baza.left(5) != QStringLiteral("XXXXX")) return baza;
    return baza == QStringLiteral("XXXXXS") ? st_.p_sourceBase : st_.p_destBase;
}

void Shell::IzvediSkripto() {
    largeRBOffAtEnd_ = false;
    st_.p_replikacija = false;
    st_.p_sl.clear();
    // Nothing runs unless there is a connection or command-line arguments, and never without a
    // type.
    if (!(st_.connected() || st_.declRunParam) || st_.runParamType.isEmpty()) return;

    if (st_.runParamType.startsWith(u'@')) {
        // The script is read again on every call, that is, once per installation.
        const QString file = st_.runParamType.mid(1, 50);
        if (!preberiSkripto(st_.fs, file.toStdString(), st_.p_sl))
            throw std::runtime_error(
                QStringLiteral("Ne morem prebrati skripte %1").arg(file).toStdString());
        // The placeholders are set before any line runs, so that CONNECT lines resolve them
        // through ZamenjajBazo.
        if (st_.runParamvalue1 != QStringLiteral("NULL")) st_.p_sourceBase = st_.runParamvalue1;
        if (st_.runParamvalue2 != QStringLiteral("NULL")) st_.p_destBase = st_.runParamvalue2;
        st_.currInclude = st_.runParamvalue3;
    } else {
        // Without a script the type and the first three values, joined by blanks, form one line.
        st_.p_sl << st_.runParamType + u' ' + st_.runParamvalue1 + u' ' + st_.runParamvalue2 +
                        u' ' + st_.runParamvalue3;
    }

    // A copy: a line's operation may not change the list under the loop.
    const QStringList lines = st_.p_sl;
    for (const QString& line : lines) runScriptLine(line);

    // A LARGERB line other than OFF puts LargeRB online for the script and leaves this flag set,
    // so the end of the script sets the mark and puts it offline again. This is skipped when an
    // exception ends the script.
    if (largeRBOffAtEnd_) {
        st_.pages.window.mmLargeRB = true;
        LargeRBClick();
    }
}

void Shell::runScriptLine(const QString& line) {
    // Set for every line, so information boxes stay silent; comments and unknown commands do
    // nothing.
    st_.pAutomatika = true;
    RazclenjenaVrstica r;
    const QString ukaz = ukazVrstice(line, st_.currInclude, r);

    if (ukaz == QStringLiteral("CONNECT")) {
        ukazConnect(r);
    } else if (ukaz == QStringLiteral("LARGERB")) {
        if (r.uporabnik == QStringLiteral("OFF")) {
            st_.pages.window.mmLargeRB = true;
            largeRBOffAtEnd_ = false;
        } else {
            st_.pages.window.mmLargeRB = false;
            largeRBOffAtEnd_ = true;
        }
        LargeRBClick();
    } else if (ukaz == QStringLiteral("REFRESH")) {
        for (const QString& item : razcleniSeznam(r.uporabnik, false)) refreshItem(item, r.geslo);
    } else if (ukaz == QStringLiteral("PREPARE")) {
        st_.p_autoPrepare = true;
        for (const QString& item : razcleniSeznam(r.uporabnik, true)) prepareItem(item, r.geslo);
        st_.p_autoPrepare = true;
    } else if (ukaz == QStringLiteral("SQL")) {
        const QString& s = r.uporabnik;
        // One character is dropped at each end of the slot: "update t set a=1" between quotes
        // gives the bare statement, and a slot shorter than two characters gives an empty
        // statement.
        const QString stavek = s.size() >= 2 ? s.mid(1, s.size() - 2) : QString();
        auto& q = st_.quTemporary;
        q.sql().clear();
        q.DeleteVariables();
        q.sql() << stavek;
        try {
            q.Execute();
            // Made permanent at once, so that no later rollback of a transfer and no
            // end of the connection can take a script's change back.
            st_.osOracle.Commit();
        } catch (const std::exception& e) {
            st_.person.showMessage(QStringLiteral("NAPAKA pri izvajanju: ") + stavek);
            st_.noteFailure(exitLineFailed, QStringLiteral("NAPAKA pri izvajanju: ") + stavek +
                                                QStringLiteral(" - ") +
                                                QString::fromUtf8(e.what()));
        }
    } else if (ukaz == QStringLiteral("REPLIKACIJA")) {
        // The replication directories stay in force for the rest of the run, and the last
        // refreshes are loaded again and appended.
        st_.p_replikacija = true;
        st_.currSaveDir = st_.currReplSaveDir;
        st_.currDirLog = st_.currReplDirLog;
        st_.PreberiZadnjeOsvezitve();
    }
}

void Shell::ukazConnect(const RazclenjenaVrstica& r) {
    const QString baza = ZamenjajBazo(r.baza);
    connectGeslo(baza, r.uporabnik, st_.currPassword, r.geslo);
    if (!r.uporabnik.isEmpty()) st_.currUser = r.uporabnik;
    if (!baza.isEmpty()) st_.currServer = baza;
    // For several installations the server is the installation's instance, and the users ZAMO and
    // ZEZEZE become the installation's users and passwords, replacing whatever connectGeslo chose.
    if (st_.currMoreInstall) {
        st_.currServer = st_.currInstanceAs;
        if (st_.currUser == QStringLiteral("ZAMO")) {
            st_.currUser = st_.currUserAsZamo;
            st_.currPassword = st_.currPassAsZamo;
        } else if (st_.currUser == QStringLiteral("ZEZEZE")) {
            st_.currUser = st_.currUserAsFaktur;
            st_.currPassword = st_.currPassAsFaktur;
        }
    }
    ConnectionDialogModel dialog(*this);
    dialog.edUser = st_.currUser;
    dialog.edPassword = st_.currPassword;
    dialog.databases = databaseAliases();
    chooseAlias(dialog, st_.currServer);
    // A direct logon comes first; the dialog is offered only when it fails.
    btConnectClick(dialog);
    if (!st_.connected()) st_.person.connectDialog(dialog);
    OmogociMenije(st_.connected());
    QString caption = st_.pOrgMainCaption + QString(7, u' ') + st_.currUser.toUpper() + u'@' +
                      st_.currServer.toUpper();
    if (aliJeVecInstacijNaTrenutniInstanci(st_.currServer))
        caption += QStringLiteral("  (MULTIUSER) ");
    st_.pages.window.caption = caption;

    if (!st_.connected()) {
        st_.noteFailure(
            exitConnectFailed,
            QStringLiteral("CONNECT %1@%2 ni uspel%3")
                .arg(st_.currUser, st_.currServer,
                     lastConnectError_.isEmpty() ? QString() : ": " + lastConnectError_));
        // Unattended, the exception ends the script in tiAutoStartTimer; with someone present, the
        // script goes on with its next line.
        if (st_.person.unattended()) throw RunStopped{};
    }
}

void Shell::LargeRBClick() {
    auto& mark = st_.pages.window.mmLargeRB;
    // A set mark puts LargeRB offline and a clear one puts it online; the mark flips only on
    // success, so a failed call leaves it as it was.
    const QString stanje = mark.get() ? QStringLiteral("OFFLINE") : QStringLiteral("ONLINE");
    auto& q = st_.quTemporary;
    q.sql().clear();
    q.DeleteVariables();
    // The LargeRB name from the settings is placed directly in the block's text.
    q.sql() << QStringLiteral("begin")
            << QStringLiteral("olva_util.activateLARGERB('") + st_.currLargeRBName +
                   QStringLiteral("','") + stanje + QStringLiteral("');")
            << QStringLiteral("end;");
    try {
        q.Execute();
        mark = !mark.get();
        if (!st_.declRunParam) st_.person.showMessage(QStringLiteral("LARGE RB is ") + stanje);
    } catch (const std::exception& e) {
        st_.person.showMessage(QStringLiteral("ERROR ON PUTING LARGE RB ") + stanje);
        st_.noteFailure(exitLineFailed, QStringLiteral("ERROR ON PUTING LARGE RB ") + stanje +
                                            QStringLiteral(" - ") + QString::fromUtf8(e.what()));
    }
}

// ---- Operations

PageModel* Shell::refreshPage(const QString& kind) {
    auto& p = st_.pages;
    if (kind == QStringLiteral("SKS")) return &p.tabOsveziSKS;
    if (kind == QStringLiteral("OBR")) return &p.tabOsveziOBR;
    if (kind == QStringLiteral("PARAM")) return &p.tabOsveziParametri;
    if (kind == QStringLiteral("GRUPE")) return &p.tabOsveziGrupe;
    if (kind == QStringLiteral("GRUPE023")) return &p.TabOsvezi023;
    if (kind == QStringLiteral("PALETE")) return &p.tabOsvPal;
    if (kind == QStringLiteral("ANALIZEHC")) return &p.tabOsveziAnaMedHC;
    // Any kind not listed falls back to the general page.
    return &p.tabOsSplosno;
}

PageModel* Shell::preparePage(const QString& kind) {
    auto& p = st_.pages;
    if (kind == QStringLiteral("SKS")) return &p.tabPripravaSKS;
    if (kind == QStringLiteral("OBR")) return &p.tabPripravaObr;
    if (kind == QStringLiteral("PARAM")) return &p.tabPripravaParametri;
    if (kind == QStringLiteral("GRUPE")) return &p.tabPrGrupe;
    if (kind == QStringLiteral("GRUPE023")) return &p.tabPripr023;
    if (kind == QStringLiteral("PALETE")) return &p.tabPrPalete;
    if (kind == QStringLiteral("ANALIZEHC")) return &p.tabPrAnaMedHC;
    return &p.tabPrSplosne;
}

void Shell::notAvailable(const QString& command, const QString& item) {
    const QString msg =
        QStringLiteral("%1 %2: ta operacija v tej različici programa še ni na voljo.")
            .arg(command, item.isEmpty() ? QStringLiteral("\"\"") : item);
    st_.person.showMessage(msg);
    st_.noteFailure(exitLineFailed, msg);
}

void Shell::showRefresh(const QString& kind) {
    // The menu items of the general tables, code tables and print forms prepare the
    // session for the application's database code first.
    if (kind == QString(Operations::kGeneral) || kind == QStringLiteral("SKS") ||
        kind == QStringLiteral("OBR"))
        st_.InicializirajParametre();
    const Operation* op = st_.operations.refresh(kind);
    // The operation's own page is preferred; otherwise the fixed page of the kind is shown, and
    // the operation's show hook runs after it.
    PageModel* page = op && !op->page.isEmpty() ? st_.pages.page(op->page) : nullptr;
    showPage(page ? *page : *refreshPage(kind));
    if (op && op->show) op->show();
}

void Shell::showPrepare(const QString& kind) {
    const Operation* op = st_.operations.prepare(kind);
    PageModel* page = op && !op->page.isEmpty() ? st_.pages.page(op->page) : nullptr;
    showPage(page ? *page : *preparePage(kind));
    if (kind == QString(Operations::kGeneral))
        st_.pages.tabPrSplosne.laSplosne = QStringLiteral("Priprava splošnih tabel");
    if (op && op->show) op->show();
}

void Shell::startRefresh(const QString& kind) {
    const Operation* op = st_.operations.refresh(kind);
    // A kind with no bound operation is recorded as exitLineFailed instead of being started.
    if (!op) return notAvailable(QStringLiteral("REFRESH"), kind);
    op->start();
}

void Shell::startPrepare(const QString& kind) {
    const Operation* op = st_.operations.prepare(kind);
    if (!op) return notAvailable(QStringLiteral("PREPARE"), kind);
    op->start();
}

// A PREPARE or REFRESH item fills the pages of its kind as a user would before starting:
// the directory of the code-table and form pages, their check-only boxes, and automatic
// mode for the special families.
void Shell::fillPagesForItem(const QString& kind, const QString& dir) {
    auto& p = st_.pages;
    if (kind == QStringLiteral("SKS")) {
        if (!dir.isEmpty()) p.tabOsveziSKS.edPotSKS = dir;
        p.tabOsveziSKS.cbSKSsamoPreverjanje = false;
    } else if (kind == QStringLiteral("OBR")) {
        if (!dir.isEmpty()) p.tabOsveziOBR.edPotOBR = dir;
        p.tabOsveziOBR.cbOBRsamoPreverjanje = false;
    } else if (kind == QStringLiteral("PARAM")) {
        // PARAM items clear the check-only box of the form page.
        p.tabOsveziOBR.cbOBRsamoPreverjanje = false;
    } else if (kind != QString(Operations::kGeneral)) {
        if (!dir.isEmpty()) p.tabOsveziOBR.edPotOBR = dir;
        // Other non-general kinds take the directory on the form page and run in automatic mode.
        st_.pAutomatika = true;
    }
}

void Shell::refreshItem(const QString& item, const QString& dir) {
    const QString kind = Operations::refreshKind(item);
    if (!st_.operations.refresh(kind)) return notAvailable(QStringLiteral("REFRESH"), item);
    auto& p = st_.pages;
    fillPagesForItem(kind, dir);
    showRefresh(kind);
    if (kind == QString(Operations::kGeneral)) {
        st_.currTabela = item;
        // A general item names a table: directory "d:\z\" and item "ART" give "d:\z\ART.str", and
        // an empty directory falls back to currSaveDir. The directory is prepended as given, so it
        // must end with a separator.
        p.tabOsSplosno.edOsvFile =
            (dir.isEmpty() ? st_.currSaveDir : dir) + item + QStringLiteral(".str");
        p.tabNastavi.cbNSamoPreverjanje = false;
    }
    startRefresh(kind);
}

void Shell::prepareItem(const QString& item, const QString& dir) {
    const QString kind = Operations::prepareKind(item);
    if (!st_.operations.prepare(kind)) return notAvailable(QStringLiteral("PREPARE"), item);
    auto& p = st_.pages;
    fillPagesForItem(kind, dir);
    if (kind != QString(Operations::kGeneral)) {
        showPrepare(kind);
        startPrepare(kind);
        return;
    }

    auto& pr = p.tabPrSplosne;
    pr.edSplosnoFilter = QString();
    QString tabela, filter;
    // Trace: ART "x>1" fills the filter with "x>1" and uses "ART" for the structure file name.
    razcleniFilter(item, tabela, filter);
    pr.edSplosnoFilter = filter;
    showPrepare(kind);
    pr.edSplFile = (dir.isEmpty() ? st_.currSaveDir : dir) + tabela + QStringLiteral(".str");
    const QString file = pr.edSplFile.get();
    std::string bytes;
    // The exception leaves the script run and is caught in tiAutoStartTimer, ending the remaining
    // lines and installations as exitScriptFailed.
    if (!readWholeFile(st_.fs, file.toStdString(), bytes))
        throw std::runtime_error(
            QStringLiteral("Ne morem prebrati strukturne datoteke %1").arg(file).toStdString());
    QString text = fromAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // The structure file's lines go to meDyn for the general preparation to read.
    st_.meDyn = lines;
    // The directory part of the structure file; paths of this platform may use "/".
    const qsizetype cut = std::max(file.lastIndexOf(u'\\'), file.lastIndexOf(u'/'));
    // currSaveDir becomes the structure file's directory and stays so for later lines; a name with
    // no separator leaves it empty.
    st_.currSaveDir = cut >= 0 ? file.left(cut + 1) : QString();
    startPrepare(kind);
}

}  // namespace zep
