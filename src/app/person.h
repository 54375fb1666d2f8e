#pragma once
// The person at the keyboard, as the core sees them: every question, notice, file
// choice and the result window go through this interface, never through widgets.
//
// Implementations: the window's (gui/), a scripted one for tests (ScriptedPerson
// below) and the unattended one used when no display exists (messages to standard
// error, questions answered with the dialog's default button).
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace zep {

class ConnectionDialogModel;

// Dialog types of the message dialog, numbered as the system numbers them.
enum class DlgType { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

// The message dialog's buttons, a bit set over ten positions in their left-to-right order.
enum DlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbHelp = 1u << 8,
    mbPopravi = 1u << 9,
};
constexpr unsigned mbYesNo = mbYes | mbNo;

// Results of the message dialog.
enum DlgResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 12,
};

// The button Enter chooses (OK, else Yes, else Retry) and the one Escape or closing
// the box chooses (Cancel, else No, else Ignore, else OK), as results; mrNone when the
// set has none of them.
int defaultResult(unsigned buttons);
int cancelResult(unsigned buttons);

class Person {
  public:
    virtual ~Person() = default;
    // The modal message dialog; returns the result number of the pressed button.
    virtual int messageDlg(const QString& text, DlgType type, unsigned buttons,
                           int helpContext = 0) = 0;
    // A plain message box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // The result window "Spremembe" showing these lines, modally.
    virtual void showResult(const QStringList& lines) = 0;
    // File choosers; an empty text means the person cancelled.
    virtual QString chooseOpenFile(const QString& caption, const QString& directory,
                                   const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& caption, const QString& directory,
                                   const QString& filter) = 0;
    // Lets the window repaint and the "Prekini" button be pressed during long loops.
    virtual void processEvents() = 0;
    // The connection dialog "Connect", shown modally over the given model: the window's
    // dialog calls model.FormActivate() when it is shown (and, when that answers true,
    // model.btConnectClick() 500 ms later), model.btConnectClick() for "&Prijava" (closing
    // when it answers true), and closes for "&Izhod". Returns model.lConnect.
    // This default makes only the automatic logon, with no one at the keyboard.
    virtual bool connectDialog(ConnectionDialogModel& model);
    // True when no one is at the keyboard: an error that would leave the window open
    // waiting for a person ends the run instead.
    virtual bool unattended() const { return false; }
};

// A person for tests: answers come from a queue (the dialog's default button when the
// queue is empty), and everything shown is recorded.
class ScriptedPerson : public Person {
  public:
    struct Shown {
        QString kind;  // "dialog", "message", "result", "open", "save"
        QString text;
        int type = -1;
        unsigned buttons = 0;
    };

    // What the person types into the connection dialog before pressing "&Prijava".
    struct Logon {
        QString user, password, database;
    };

    std::deque<int> answers;        // results for messageDlg, in order
    std::deque<QString> fileNames;  // answers for the file choosers, in order
    // Manual logons, in order: each shown connection dialog (after its automatic logon,
    // if any, failed) takes the next one and presses "&Prijava" until one succeeds or
    // the queue is empty, then "&Izhod".
    std::deque<Logon> logons;
    std::vector<Shown> shown;
    int eventsProcessed = 0;

    int messageDlg(const QString& text, DlgType type, unsigned buttons, int helpContext) override;
    void showMessage(const QString& text) override;
    void showResult(const QStringList& lines) override;
    QString chooseOpenFile(const QString& caption, const QString& directory,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& directory,
                           const QString& filter) override;
    void processEvents() override { ++eventsProcessed; }
    bool connectDialog(ConnectionDialogModel& model) override;

    // Every text shown, of any kind, in order.
    QStringList texts() const;
};

// The person of an unattended run: messages go to standard error, a question is
// answered with the dialog's default button, file choosers answer "cancelled".
class UnattendedPerson : public Person {
  public:
    int messageDlg(const QString& text, DlgType type, unsigned buttons, int helpContext) override;
    void showMessage(const QString& text) override;
    void showResult(const QStringList& lines) override;
    QString chooseOpenFile(const QString& caption, const QString& directory,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& directory,
                           const QString& filter) override;
    void processEvents() override {}
    bool unattended() const override { return true; }
};

}  // namespace zep
