/*
 * Implements the dialog defaults and the two persons that need no one at the keyboard.
 * ScriptedPerson answers from its queues and records each text it shows in shown. UnattendedPerson
 * prints to standard error and answers with the default button, or with an empty file name meaning
 * cancelled. Both persons drive ConnectionDialogModel through the automatic logon first, and only
 * the scripted one then tries its queued manual logons.
 */
#include "app/person.h"

#include <cstdio>

namespace zep {

// The buttons are checked in Enter's order, so mbYesNo gives mrYes and mbOK|mbCancel gives mrOk.
int defaultResult(unsigned buttons) {
    if (buttons & mbOK) return mrOk;
    if (buttons & mbYes) return mrYes;
    if (buttons & mbRetry) return mrRetry;
    return mrNone;
}

// For mbYesNo this gives mrNo; for mbOK alone it gives mrOk, since closing an OK-only box counts
// as OK.
int cancelResult(unsigned buttons) {
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbIgnore) return mrIgnore;
    if (buttons & mbOK) return mrOk;
    return mrNone;
}

int ScriptedPerson::messageDlg(const QString& text, DlgType type, unsigned buttons, int) {
    shown.push_back({"dialog", text, static_cast<int>(type), buttons});
    // When the queue is empty, an unqueued mbYesNo question is answered mrYes. The helpContext
    // argument is ignored.
    if (answers.empty()) return defaultResult(buttons);
    int a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedPerson::showMessage(const QString& text) {
    shown.push_back({"message", text});
}

void ScriptedPerson::showResult(const QStringList& lines) {
    shown.push_back({"result", lines.join("\n")});
}

QString ScriptedPerson::chooseOpenFile(const QString& caption, const QString&, const QString&) {
    shown.push_back({"open", caption});
    // The caption is recorded first; an empty queue answers with empty text, which callers take as
    // cancelled.
    if (fileNames.empty()) return {};
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

QString ScriptedPerson::chooseSaveFile(const QString& caption, const QString&, const QString&) {
    shown.push_back({"save", caption});
    if (fileNames.empty()) return {};
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

QStringList ScriptedPerson::texts() const {
    QStringList out;
    for (const auto& s : shown) out << s.text;
    return out;
}

// Nothing is recorded here; the text goes to standard error as UTF-8.
int UnattendedPerson::messageDlg(const QString& text, DlgType, unsigned buttons, int) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return defaultResult(buttons);
}

void UnattendedPerson::showMessage(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

void UnattendedPerson::showResult(const QStringList&) {}

QString UnattendedPerson::chooseOpenFile(const QString&, const QString&, const QString&) {
    return {};
}

QString UnattendedPerson::chooseSaveFile(const QString&, const QString&, const QString&) {
    return {};
}

}  // namespace zep

#include "app/shell.h"

namespace zep {

// btConnectClick runs only when FormActivate asks for the automatic logon, and the result is
// whatever lConnect ended up as.
bool Person::connectDialog(ConnectionDialogModel& model) {
    // No one types: only the automatic logon that the dialog's timer would make.
    if (model.FormActivate()) model.btConnectClick();
    return model.lConnect;
}

bool ScriptedPerson::connectDialog(ConnectionDialogModel& model) {
    // The dialog is recorded as user@alias with type -1.
    shown.push_back({"connect", model.edUser + u'@' + model.cbDatabases});
    // Because of short-circuiting, btConnectClick is pressed only when FormActivate answered true.
    if (model.FormActivate() && model.btConnectClick()) return true;
    while (!logons.empty()) {
        Logon l = logons.front();
        logons.pop_front();
        model.edUser = l.user;
        model.edPassword = l.password;
        // Only a listed alias can be chosen.
        model.cbDatabases.clear();
        // When no alias matches, cbDatabases stays cleared and the click is still tried.
        for (const QString& a : model.databases)
            if (a.compare(l.database, Qt::CaseInsensitive) == 0) model.cbDatabases = a;
        if (model.btConnectClick()) return true;
    }
    // An empty queue stands for pressing "&Izhod"; lConnect then keeps whatever the last click
    // left in it.
    return model.lConnect;
}

}  // namespace zep
