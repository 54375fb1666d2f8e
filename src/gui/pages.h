#pragma once
// The pages of the main window, one per operation, built with their controls under the
// control names that the page models use (edOsvFile, btOsSplosno, ...), so that
// zep::bindPage ties them to the models. The pages only show: the main window connects
// their buttons to the operations.
//
// Keyboard: Tab walks down each page in reading order (read-only fields and counters
// are skipped); Enter presses the page's default button - its start button - whatever
// control has the focus, unless that control takes Enter itself (a multi-line text).
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QStackedWidget;

namespace zep {

class WindowPage : public QWidget {
    Q_OBJECT
  public:
    explicit WindowPage(const char* name, QWidget* parent = nullptr);

    // The button Enter presses; none on the start and help pages.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return default_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPointer<QPushButton> default_;
};

// Adds every page to `stack` in the order of the menus: TabNull, tabOsSplosno,
// tabPrSplosne, the pages of the special transfers, tabNastavi, tabHelp.
void buildWindowPages(QStackedWidget* stack);

// The start page's picture: a source installation, a table file and a target
// installation joined by arrows, drawn in code.
QPixmap startImage(const QSize& size);

// The three texts of the help page.
QString helpKlicniParametri();
QString helpPripravaPodatkov();
QString helpOsvezevanje();

}  // namespace zep
