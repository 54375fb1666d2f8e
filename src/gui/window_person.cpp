/*
 * Serves the Person interface through widgets. Messages go through messageDlgPos with no position,
 * results go into a modal TfmResult, logons go through a modal TfmConnectOn, and file names come
 * from the platform's QFileDialog. Directories are handed to the chooser in native form, and the
 * chosen name comes back with backslashes; a cancelled chooser gives an empty string. owner_
 * parents these dialogs, and as a QPointer it reads as null once its widget is destroyed.
 */
#include "gui/window_person.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "dbf/file_system.h"
#include "gui/connect_dialog.h"
#include "gui/message_dialog.h"
#include "gui/result_window.h"

namespace zep {

namespace {

QString nativeDir(const QString& dir) {
    return QString::fromStdString(nativePath(dir.toStdString()));
}

// The program's paths use backslashes; a name chosen here joins them.
QString programPath(const QString& chosen) {
    QString p = chosen;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}

}  // namespace

QString qtFileFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // The condition stops at the last complete description and pattern pair, so an unpaired
    // trailing description is dropped: "A|*.a|B" gives "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Qt separates several patterns with spaces, so "*.dbf;*.dbt" becomes "*.dbf *.dbt".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

int WindowPerson::messageDlg(const QString& text, DlgType type, unsigned buttons, int helpContext) {
    // A position of -1, -1 leaves the placement of the dialog to messageDlgPos.
    return messageDlgPos(text, type, buttons, helpContext, -1, -1);
}

void WindowPerson::showMessage(const QString& text) {
    messageDlgPos(text, DlgType::Custom, mbOK, 0, -1, -1);
}

void WindowPerson::showResult(const QStringList& lines) {
    TfmResult window(owner_);
    window.loadLines(lines);
    window.exec();
}

QString WindowPerson::chooseOpenFile(const QString& caption, const QString& directory,
                                     const QString& filter) {
    const QString f =
        QFileDialog::getOpenFileName(owner_, caption, nativeDir(directory), qtFileFilter(filter));
    // An empty result means the chooser was cancelled and is passed on empty; otherwise the Qt
    // path gets backslashes.
    return f.isEmpty() ? QString() : programPath(f);
}

QString WindowPerson::chooseSaveFile(const QString& caption, const QString& directory,
                                     const QString& filter) {
    const QString f =
        QFileDialog::getSaveFileName(owner_, caption, nativeDir(directory), qtFileFilter(filter));
    return f.isEmpty() ? QString() : programPath(f);
}

void WindowPerson::processEvents() {
    QCoreApplication::processEvents();
}

bool WindowPerson::connectDialog(ConnectionDialogModel& model) {
    TfmConnectOn dialog(model, owner_);
    dialog.exec();
    // The answer comes from the model's lConnect, as set by the dialog, not from exec's return
    // value.
    return model.lConnect;
}

}  // namespace zep
