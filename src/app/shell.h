#pragma once
// The main window's behaviour without its widgets: creation and the start-up sequence,
// the settings file, the directory check, the connection flow and its dialog, the
// auto-start timer with the script runner, the LargeRB switch and the menu actions that
// only show pages. The window (gui/) forwards its events here and shows what the page
// models and the window model (RunState::pages.window) hold; tests drive it directly.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "app/run_state.h"
#include "app/script.h"

class TFileInfo;

namespace zep {

class Shell;

// The values of the connection dialog "Connect" (TfmConnectOn) and its two actions.
class ConnectionDialogModel {
  public:
    explicit ConnectionDialogModel(Shell& shell) : shell_(shell) {}

    QString edUser;                   // "Uporabnik:"
    QString edPassword;               // "Geslo:" (shown masked)
    QStringList databases;            // the items of cbDatabases, sorted, no duplicates
    QString cbDatabases;              // the chosen alias; empty when none is chosen
    bool cbShraniNastavitev = false;  // "Shrani nastavitev"
    bool lConnect = false;            // the last logon attempt succeeded

    // The dialog is shown: fills the fields from the run state, reloads the alias list
    // and selects currServer when listed. True when the automatic logon is due: the
    // dialog then starts its 500 ms timer tiAuto, whose handler calls btConnectClick().
    bool FormActivate();
    // "&Prijava": logs on with the three fields. True when it connected (the dialog then
    // closes); on failure "NEDOVOLJEN DOSTOP" was shown and the dialog stays open.
    bool btConnectClick();

    Shell& shell() { return shell_; }

  private:
    Shell& shell_;
};

class Shell : public QObject {
    Q_OBJECT
  public:
    explicit Shell(RunState& state, QObject* parent = nullptr);

    RunState& state() { return st_; }

    // ---- Creation, start-up and end
    // Builds the run state: caption with the version text of `info`, settings, command
    // line (the program's arguments, without the program name).
    void FormCreate(const QStringList& arguments, const TFileInfo& info);
    // Every activation of the window; the first one runs the start-up sequence.
    void FormActivate();
    // The auto-start timer's handler: runs the script once, or once per installation,
    // then asks for the window to close.
    void tiAutoStartTimer();
    // The window closes.
    void FormClose();
    // The one-shot auto-start timer (500 ms), armed by the start-up sequence.
    QTimer tiAutoStart;

    // ---- Settings
    void PreberiNastavitev();
    // False when the settings file could not be written (the reason was shown).
    bool ShraniNastavitev();
    // "Shrani" of the settings page.
    void btNShraniClick();
    // The directory check of the settings page's save and log directories.
    bool PreveriDirektorije();
    bool PreveriDirektorij(const QString& dir);

    // ---- Connection
    // Menu "Prijava" and start-up: the connection dialog with the current login.
    void OdpriPrijavo();
    // The dialog's connect action on its three fields (see ConnectionDialogModel).
    bool btConnectClick(ConnectionDialogModel& dialog);
    // The dialog is shown; true when its automatic logon is due.
    bool connectDialogActivate(ConnectionDialogModel& dialog);
    // Decides the password for database/user from a given password or code; writes
    // `geslo` and pautoG.
    void connectGeslo(const QString& baza, const QString& upor, QString& geslo,
                      const QString& sGeslo);
    bool aliJeVecInstacijNaTrenutniInstanci(const QString& instanca);
    void NapolniMUuser();
    // Enables or disables the menus "Osveževanje" and "Priprava".
    void OmogociMenije(bool on);
    // The aliases the database client knows, sorted, without duplicates.
    QStringList databaseAliases() const;

    // ---- Script runner
    void IzvediSkripto();
    QString ZamenjajBazo(const QString& baza) const;
    // "LargeRB ON" of the menu (and the LARGERB command).
    void LargeRBClick();

    // ---- Menu actions that show a page
    void showPage(PageModel& page);
    void mmNastavitevClick() { showPage(st_.pages.tabNastavi); }
    void mmPomocClick() { showPage(st_.pages.tabHelp); }
    // A click on a top menu shows the start page.
    void showStartPage() { showPage(st_.pages.TabNull); }
    // The menu item of a refresh or preparation kind (Operations kinds, or kGeneral):
    // runs its binding's show action; an unbound kind says it is not available yet.
    void showRefresh(const QString& kind);
    void showPrepare(const QString& kind);
    // The start button of a refresh or preparation kind.
    void startRefresh(const QString& kind);
    void startPrepare(const QString& kind);

  signals:
    // The window must close (the unattended run ended, or the connection at start failed);
    // the program then ends with RunState::exitStatus.
    void closeRequested();

  private:
    void runScriptLine(const QString& line);
    void fillSettingsPage();
    void chooseAlias(ConnectionDialogModel& dialog, const QString& baza) const;
    PageModel* refreshPage(const QString& kind);
    PageModel* preparePage(const QString& kind);
    void ukazConnect(const RazclenjenaVrstica& r);
    void fillPagesForItem(const QString& kind, const QString& dir);
    void refreshItem(const QString& item, const QString& dir);
    void prepareItem(const QString& item, const QString& dir);
    void notAvailable(const QString& command, const QString& item);
    void setConnectedCaption();
    void requestClose();

    RunState& st_;
    // The directories as the settings file (or the settings page) has them, before the
    // replication switch and the command line changed them for this run: what the
    // settings page shows and what ShraniNastavitev writes back.
    QString nastSaveDir_, nastDirLog_;
    QString lastConnectError_;
    bool brokenLinesShown_ = false;
    bool largeRBOffAtEnd_ = false;
    bool closed_ = false;
};

}  // namespace zep
