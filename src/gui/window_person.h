#pragma once
// The person at the keyboard, reached through windows: questions and notices in the
// message dialog, the result window "Spremembe", the connection dialog, the file
// choosers of the platform.
// File names come back in the program's own form (backslashes), as the rest of the
// program builds its paths.
#include <QPointer>

#include "app/person.h"

class QWidget;

namespace zep {

class WindowPerson : public Person {
  public:
    // `owner` (may be null) parents the file choosers and the result window.
    explicit WindowPerson(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    int messageDlg(const QString& text, DlgType type, unsigned buttons,
                   int helpContext = 0) override;
    void showMessage(const QString& text) override;
    void showResult(const QStringList& lines) override;
    QString chooseOpenFile(const QString& caption, const QString& directory,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& directory,
                           const QString& filter) override;
    void processEvents() override;
    // The dialog "Connect" (TfmConnectOn), modally; true when it logged on.
    bool connectDialog(ConnectionDialogModel& model) override;

  private:
    QPointer<QWidget> owner_;
};

// A filter in the form "Strukture|*.str|Vse|*.*" becomes "Strukture (*.str);;Vse (*.*)";
// a filter without "|" is passed on as it is.
QString qtFileFilter(const QString& filter);

}  // namespace zep
