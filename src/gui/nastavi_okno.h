#pragma once
// What the two structure-editor windows share: the dialog with its two pages
// ("Kreiranje strukture", "Pregled strukturne datoteke"), the owner and table boxes, the
// structure file with its button, the column grid, "Pripravi", "Shrani" and "Izhod",
// bound to the editor's page model (general/editor_model.h). The windows only show and
// forward; what happens is the editor's.
//
// Keyboard: Tab walks down each page; Enter presses the page's default button
// ("Pripravi" on the first page, "Shrani" on the second) and no other; Space toggles a
// "PR" or "UPD" cell of the grid as a click does.
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <memory>

#include "general/editor_model.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QGridLayout;

namespace zep {

// A combo box that says when it is entered, left, and about to open its list.
class EditorComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit EditorComboBox(QWidget* parent = nullptr);
    std::function<void()> entered, left;
    void showPopup() override;

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class StructureEditorWindow : public QDialog {
    Q_OBJECT
  public:
    // The window owns the editor; its widgets go before it does.
    StructureEditorWindow(std::unique_ptr<StructureEditor> editor, QWidget* parent);
    ~StructureEditorWindow() override;

    QTabWidget* pcStruktura = nullptr;
    EditorComboBox* cbUpor = nullptr;
    EditorComboBox* cbTabele = nullptr;
    QLineEdit* edStrFile = nullptr;
    QPushButton* sbStrFile = nullptr;
    QTableWidget* sgCol = nullptr;
    QPlainTextEdit* meStr = nullptr;
    QPushButton* btPripravi = nullptr;
    QPushButton* btShrani = nullptr;
    QPushButton* btIzhod = nullptr;   // first page
    QPushButton* btIzhod1 = nullptr;  // second page

  protected:
    void showEvent(QShowEvent* e) override;
    StructureEditor& editor() { return *editor_; }

    // Builds the controls; `extra` (may be null) goes between the file name and the
    // grid of the first page, and the grid shows its first `visibleColumns` columns.
    void build(QWidget* extra, int visibleColumns);
    // Binds the page model's values (after build()).
    void bind();
    // Binds a combo box to its text and list values; `entered`/`left` run the editor's
    // events.
    void bindCombo(EditorComboBox* box, TextField& text, LinesField& items);
    // Runs an event of the editor; an error (a failed dictionary query) is shown.
    void run(const std::function<void()>& event);
    // The first page's controls in the order Tab walks them (after build()).
    QList<QWidget*> kreiranjeOrder;

    QWidget* tsKreiranje = nullptr;
    QWidget* tsPregled = nullptr;

  private:
    void fillGrid();
    void showCell(int row, int col);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<StructureEditor> editor_;
    bool shown_ = false;
    bool fillingGrid_ = false;
};

}  // namespace zep
