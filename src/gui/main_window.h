#pragma once
// The main window TfmZEP: menus, one page shown at a time, the caption. It owns the run
// state and the shell (the window's behaviour without widgets, app/shell.h), forwards
// its events there - creation, activation, the menus, closing - and shows what the
// window model and the page models hold.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/run_state.h"
#include "app/shell.h"

class QAction;
class QMenu;
class QStackedWidget;

namespace zep {
class Driver;
class SplosneTabele;
}  // namespace zep

class TfmZEP : public QMainWindow {
    Q_OBJECT
  public:
    // `arguments` are the command-line arguments without the program name. A null person
    // means the window's own (dialogs and file choosers); `where` says where the settings
    // file and the marker file lie; a null driver means the embedded database.
    explicit TfmZEP(const QStringList& arguments, zep::Person* person = nullptr,
                    zep::Locations where = {zep::settingsPath(), {}},
                    std::shared_ptr<zep::Driver> driver = {}, QWidget* parent = nullptr);
    ~TfmZEP() override;

    zep::RunState& runState() { return state_; }
    zep::Shell& shell() { return shell_; }
    zep::Person& person() { return person_; }
    // The general preparation and refresh pages' operations.
    zep::SplosneTabele& splosneTabele() { return *splosne_; }

    // The page widget of that object name (TabNull, tabOsSplosno, ... tabHelp).
    QWidget* page(const QString& name) const;
    // The page shown now.
    QWidget* currentPage() const;

  signals:
    // The window closed; the program ends with runState().exitStatus.
    void closed();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildPages();
    void connectButtons();
    // A menu item of the "Priprava" menu: the settings texts of the groups, pallets and
    // groups 023 pages are loaded, then the page is shown.
    void showPrepare(const QString& kind);
    // Connects the clicks of the button of that object name to `action`, which runs
    // through run() unless it may run while a transfer runs ("Prekini").
    void onClick(const char* button, std::function<void()> action, bool whileBusy = false);
    // Runs a menu or button action. What the action does not handle itself (a file or
    // database error that ends an operation) is shown to the person, and the window
    // goes on. While an action runs (a transfer processes the window's events between
    // its rows) another one is refused with a message.
    void run(const std::function<void()>& action);
    // The settings texts of the groups and pallets pages: loaded from and saved to a
    // file of the save directory (currSaveDir + "\" + name).
    bool loadSettingsText(zep::LinesField& text, const QString& name);
    void saveSettingsText(const zep::LinesField& text, const QString& name);
    void bindWindow();
    void bindProgress();
    void activated();

    std::unique_ptr<zep::Person> ownPerson_;
    zep::Person& person_;
    zep::RunState state_;
    zep::Shell shell_;
    std::shared_ptr<zep::SplosneTabele> splosne_;
    QStackedWidget* pages_ = nullptr;
    bool activationQueued_ = false;
    bool shownOnce_ = false;
    bool busy_ = false;
};
