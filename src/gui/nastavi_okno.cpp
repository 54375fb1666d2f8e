/*
 * Builds and drives the structure-editor dialog: a combo box that reports entering, leaving and
 * opening its list through callbacks, and a dialog whose two tab pages are bound both ways to the
 * editor's page model. Subclasses call the constructor, then build() to create the widgets, then
 * bind(), which needs every widget build() made. Model fields push changes into widgets through
 * onChanged callbacks, and widget signals write back into the same fields; fillingGrid_ and text
 * comparisons keep a change from echoing back. Editor events go through run(), which shows Oracle
 * and standard exceptions to the person instead of letting them leave a Qt slot.
 */
#include "gui/nastavi_okno.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "db/oracle_error.h"
#include "gui/binding.h"

namespace zep {

// ---- Combo box -----------------------------------------------------------------------

EditorComboBox::EditorComboBox(QWidget* parent) : QComboBox(parent) {
    // Editable so a name missing from the list can be typed; NoInsert keeps typed text out of the
    // list, whose items come only from the page model.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(12);
}

// entered runs before the base class opens the list, so items the editor refills during that call
// are already in the list when it appears.
void EditorComboBox::showPopup() {
    // A list opened with the mouse comes after the box was entered; one opened from the
    // keyboard (Alt+Down) as well. Either way the list is the current one.
    if (entered) entered();
    QComboBox::showPopup();
}

// Focus coming back from the box's own popup is not a new entry; showPopup has already reported
// that case.
void EditorComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    if (e->reason() != Qt::PopupFocusReason && entered) entered();
}

void EditorComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // Opening the box's own list does not leave the box.
    if (e->reason() != Qt::PopupFocusReason && left) left();
}

// ---- Window --------------------------------------------------------------------------

namespace {

// Every widget gets an object name so it can be told apart by name; the Latin-1 conversion suits
// the plain ASCII names passed here.
QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter presses the page's default button, never the one that has the focus.
    b->setAutoDefault(false);
    return b;
}

// True for the "PR" and "UPD" columns, which change by a click or Space rather than by typing;
// fillGrid, the cellClicked handler and eventFilter all decide on it.
bool toggles(int col) {
    return col == ColumnGrid::PR || col == ColumnGrid::UPD;
}

}  // namespace

// Only takes ownership of the editor; no widget exists until the subclass calls build() and then
// bind().
StructureEditorWindow::StructureEditorWindow(std::unique_ptr<StructureEditor> editor,
                                             QWidget* parent)
    : QDialog(parent), editor_(std::move(editor)) {}

// Needed because editor_ is a member and dies before the QDialog base destructor would delete the
// children, so without this the widgets would outlive the page model they are bound to.
StructureEditorWindow::~StructureEditorWindow() {
    // The widgets' bindings refer to the editor's page model: they go first.
    const QList<QWidget*> kids = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(kids);
}

// Row 0 holds the two labelled boxes and row 1 the structure file with its button. Below them
// comes the optional extra widget, then the grid, then the buttons.
void StructureEditorWindow::build(QWidget* extra, int visibleColumns) {
    pcStruktura = new QTabWidget(this);
    pcStruktura->setObjectName(QStringLiteral("pcStruktura"));

    // "Kreiranje strukture"
    tsKreiranje = new QWidget(pcStruktura);
    tsKreiranje->setObjectName(QStringLiteral("tsKreiranje"));
    cbUpor = new EditorComboBox(tsKreiranje);
    cbUpor->setObjectName(QStringLiteral("cbUpor"));
    cbTabele = new EditorComboBox(tsKreiranje);
    cbTabele->setObjectName(QStringLiteral("cbTabele"));
    QLabel* laUpor = label(QStringLiteral("Uporabnik:"), "laUpor", tsKreiranje);
    laUpor->setBuddy(cbUpor);
    QLabel* laTabele = label(QStringLiteral("Tabela:"), "laTabele", tsKreiranje);
    laTabele->setBuddy(cbTabele);
    edStrFile = new QLineEdit(tsKreiranje);
    edStrFile->setObjectName(QStringLiteral("edStrFile"));
    edStrFile->setReadOnly(true);
    edStrFile->setToolTip(QStringLiteral("Strukturna datoteka"));
    edStrFile->setPlaceholderText(QStringLiteral("Strukturna datoteka"));
    sbStrFile = button(QStringLiteral("..."), "sbStrFile", tsKreiranje);
    sbStrFile->setToolTip(QStringLiteral("Odpri strukturno datoteko"));
    sbStrFile->setMaximumWidth(32);

    // Stretch goes only to columns 1 and 3, so the two boxes share the spare width and the labels
    // keep their size.
    auto* top = new QGridLayout;
    top->addWidget(laUpor, 0, 0);
    top->addWidget(cbUpor, 0, 1);
    top->addWidget(laTabele, 0, 2);
    top->addWidget(cbTabele, 0, 3);
    auto* file = new QHBoxLayout;
    file->addWidget(edStrFile, 1);
    file->addWidget(sbStrFile);
    top->addLayout(file, 1, 0, 1, 4);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);

    // The grid starts with no rows; fillGrid() sets the row count from the model once bind() runs.
    sgCol = new QTableWidget(0, ColumnGrid::kStolpcev, tsKreiranje);
    sgCol->setObjectName(QStringLiteral("sgCol"));
    sgCol->setHorizontalHeaderLabels(ColumnGrid::kGlava());
    sgCol->verticalHeader()->setVisible(false);
    // Rows are six pixels taller than a line of the font so the cell text is not clipped.
    sgCol->verticalHeader()->setDefaultSectionSize(sgCol->fontMetrics().height() + 6);
    sgCol->setSelectionMode(QAbstractItemView::SingleSelection);
    sgCol->setTabKeyNavigation(false);  // Tab leaves the grid, down the page
    // One width per column, so the array must have ColumnGrid::kStolpcev entries. Every column
    // from index visibleColumns on is hidden: with visibleColumns = ColumnGrid::Dec, Dec and each
    // later column are hidden but stay in the model.
    const int widths[ColumnGrid::kStolpcev] = {34, 38, 96, 80, 46, 40, 40, 88, 88};
    for (int c = 0; c < ColumnGrid::kStolpcev; ++c) {
        sgCol->setColumnWidth(c, widths[c]);
        if (c >= visibleColumns) sgCol->setColumnHidden(c, true);
    }
    sgCol->horizontalHeader()->setStretchLastSection(true);
    // The filter catches Space on the toggle columns; see eventFilter.
    sgCol->installEventFilter(this);

    btPripravi = button(QStringLiteral("Pripravi"), "btPripravi", tsKreiranje);
    btIzhod = button(QStringLiteral("Izhod"), "btIzhod", tsKreiranje);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btPripravi);
    buttons->addWidget(btIzhod);

    auto* l1 = new QVBoxLayout(tsKreiranje);
    l1->addLayout(top);
    // A null extra adds nothing. Otherwise the widget is reparented to the first page so it is
    // deleted with it.
    if (extra) {
        extra->setParent(tsKreiranje);
        l1->addWidget(extra);
    }
    l1->addWidget(sgCol, 1);
    l1->addLayout(buttons);
    pcStruktura->addTab(tsKreiranje, QStringLiteral("Kreiranje strukture"));

    // "Pregled strukturne datoteke"
    tsPregled = new QWidget(pcStruktura);
    tsPregled->setObjectName(QStringLiteral("tsPregled"));
    meStr = new QPlainTextEdit(tsPregled);
    meStr->setObjectName(QStringLiteral("meStr"));
    // The text is what "Shrani" saves beside the table file built from the same grid;
    // edited by hand it would describe another file.
    meStr->setReadOnly(true);
    meStr->setTabChangesFocus(true);
    meStr->setLineWrapMode(QPlainTextEdit::NoWrap);
    meStr->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    btShrani = button(QStringLiteral("Shrani"), "btShrani", tsPregled);
    btIzhod1 = button(QStringLiteral("Izhod"), "btIzhod1", tsPregled);
    auto* buttons2 = new QHBoxLayout;
    buttons2->addStretch();
    buttons2->addWidget(btShrani);
    buttons2->addWidget(btIzhod1);
    auto* l2 = new QVBoxLayout(tsPregled);
    l2->addWidget(meStr, 1);
    l2->addLayout(buttons2);
    pcStruktura->addTab(tsPregled, QStringLiteral("Pregled strukturne datoteke"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcStruktura);

    // bind() reads this list to chain the Tab order, so it must be filled before bind() runs.
    kreiranjeOrder = {cbUpor, cbTabele, edStrFile, sbStrFile};
    // The first page is current after build, so its button starts as the default; bind() moves the
    // default whenever the tab changes.
    btPripravi->setDefault(true);
}

// EOracleError is caught before std::exception, so its own message is shown rather than what().
// Any other exception type still leaves the call.
void StructureEditorWindow::run(const std::function<void()>& event) {
    Person& person = editor_->runState().person;
    try {
        event();
    } catch (const EOracleError& e) {
        person.showMessage(e.message());
    } catch (const std::exception& e) {
        person.showMessage(QString::fromUtf8(e.what()));
    }
}

// Keeps the box and its two model fields in step both ways. The QPointer guard stops a field
// callback that fires after the box is gone from touching it. The text callback only sets the box
// when the text differs, which breaks the loop with editTextChanged writing the same text back.
void StructureEditorWindow::bindCombo(EditorComboBox* box, TextField& text, LinesField& items) {
    auto showItems = [box, &text](const QStringList& list) {
        // Refilling the list would clear the text that was typed.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(list);
        box->setEditText(text.get());
    };
    showItems(items.get());
    box->setEditText(text.get());
    QPointer<EditorComboBox> guard(box);
    items.onChanged([guard, showItems](const FieldBase& f) {
        if (guard) showItems(f.variant().toStringList());
    });
    text.onChanged([guard](const FieldBase& f) {
        if (guard && guard->currentText() != f.variant().toString())
            guard->setEditText(f.variant().toString());
    });
    // Connected last, so the initial fill above writes nothing back into the model. The lambda
    // keeps a reference to the field, which lives in the editor's page, and the editor outlives
    // the box.
    connect(box, &QComboBox::editTextChanged, this, [&text](const QString& t) { text = t; });
}

// Links each widget to its page-model field and each button to an editor event. Most editor calls
// go through run(); the Izhod buttons and grid clicks call the editor directly.
void StructureEditorWindow::bind() {
    EditorPage& p = editor_->editorPage();
    bindPage(this, p);
    bindCombo(cbUpor, p.cbUpor, p.cbUporItems);
    bindCombo(cbTabele, p.cbTabele, p.cbTabeleItems);
    // The owner box reports only leaving; the table box reports entering and leaving, and choosing
    // an item from its list selects that table.
    cbUpor->left = [this] { run([this] { editor_->cbUporExit(); }); };
    cbTabele->entered = [this] { run([this] { editor_->cbTabeleEnter(); }); };
    cbTabele->left = [this] { run([this] { editor_->cbTabeleExit(); }); };
    connect(cbTabele, &QComboBox::activated, this, [this](int index) {
        // The item text is read when the signal arrives and captured by value, so the editor gets
        // the chosen table even if the list changes during the call.
        const QString table = cbTabele->itemText(index);
        run([this, table] { editor_->izberiTabelo(table); });
    });

    // The page shown follows the model, and the person's choice of tab goes back.
    auto showPage = [this](const QString& name) {
        // Any name other than "tsPregled" shows the first page. The check before setCurrentWidget
        // avoids a needless currentChanged.
        QWidget* w = name == QStringLiteral("tsPregled") ? tsPregled : tsKreiranje;
        if (pcStruktura->currentWidget() != w) pcStruktura->setCurrentWidget(w);
    };
    showPage(p.pcStruktura.get());
    p.pcStruktura.onChanged([showPage](const FieldBase& f) { showPage(f.variant().toString()); });
    connect(pcStruktura, &QTabWidget::currentChanged, this, [this, &p](int index) {
        QWidget* w = pcStruktura->widget(index);
        // Each page's own button takes Enter.
        btPripravi->setDefault(w == tsKreiranje);
        btShrani->setDefault(w == tsPregled);
        // Writing the object name back is how a tab chosen by the person reaches the model. The
        // model's onChanged then calls showPage, which finds that page already current and stops
        // there.
        if (w) p.pcStruktura = w->objectName();
    });

    fillGrid();
    // A negative row means the whole grid changed and is rebuilt; otherwise only that one cell is
    // refreshed.
    p.sgCol.onChanged([this](int row, int col) {
        if (row < 0)
            fillGrid();
        else
            showCell(row, col);
    });
    connect(sgCol, &QTableWidget::itemChanged, this, [this, &p](QTableWidgetItem* item) {
        // Changes made by fillGrid or showCell set fillingGrid_, so only the person's edits are
        // written into the model.
        if (!fillingGrid_) p.sgCol.setCell(item->row(), item->column(), item->text());
    });
    connect(sgCol, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (toggles(col)) editor_->sgColClick(row, col);
    });

    // Setting zapri to true closes the dialog with accept(); false does nothing.
    p.zapri.onChanged([this](const FieldBase& f) {
        if (f.variant().toBool()) accept();
    });

    connect(btPripravi, &QPushButton::clicked, this,
            [this] { run([this] { editor_->btPripraviClick(); }); });
    connect(btShrani, &QPushButton::clicked, this,
            [this] { run([this] { editor_->btShraniClick(); }); });
    connect(sbStrFile, &QPushButton::clicked, this,
            [this] { run([this] { editor_->sbStrFileClick(); }); });
    connect(btIzhod, &QPushButton::clicked, this, [this] { editor_->btIzhodClick(); });
    connect(btIzhod1, &QPushButton::clicked, this, [this] { editor_->btIzhodClick(); });

    // Tab down each page.
    QList<QWidget*> order = kreiranjeOrder;
    order << sgCol << btPripravi << btIzhod;
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    // The second page walks from the text to Shrani to its Izhod.
    setTabOrder(meStr, btShrani);
    setTabOrder(btShrani, btIzhod1);
}

// Rebuilds every item from the model. "PR", "UPD" and "Null" cells get no editable flag, so only
// click or Space changes them, and the toggle columns are centred.
void StructureEditorWindow::fillGrid() {
    const ColumnGrid& g = editor_->editorPage().sgCol;
    fillingGrid_ = true;
    sgCol->setRowCount(g.rowCount());
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < ColumnGrid::kStolpcev; ++c) {
            auto* item = new QTableWidgetItem(g.cell(r, c));
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            // "PR" and "UPD" change by a click, "Null" is only shown.
            if (!toggles(c) && c != ColumnGrid::Null) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (toggles(c)) item->setTextAlignment(Qt::AlignCenter);
            sgCol->setItem(r, c, item);
        }
    fillingGrid_ = false;
}

// A cell outside the current rows has no item and is skipped. Equal text is skipped too, which
// avoids an itemChanged that fillingGrid_ would only have to ignore.
void StructureEditorWindow::showCell(int row, int col) {
    QTableWidgetItem* item = sgCol->item(row, col);
    if (!item) return;
    const QString text = editor_->editorPage().sgCol.cell(row, col);
    if (item->text() == text) return;
    fillingGrid_ = true;
    item->setText(text);
    fillingGrid_ = false;
}

bool StructureEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgCol && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && toggles(sgCol->currentColumn())) {
        // "PR" and "UPD" have no cell editor, so Space reaches the grid only there.
        editor_->sgColClick(sgCol->currentRow(), sgCol->currentColumn());
        // Returning true stops the grid's own handling of Space, which would otherwise move or
        // change the selection.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void StructureEditorWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // shown_ makes the editor's FormShow run only on the first show, not each time the window is
    // shown again.
    if (shown_) return;
    shown_ = true;
    // After the window is on screen: the dictionary query may take a moment or fail.
    QMetaObject::invokeMethod(
        this, [this] { run([this] { editor_->FormShow(); }); }, Qt::QueuedConnection);
}

}  // namespace zep
