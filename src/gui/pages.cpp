/*
 * Builds the pages of a stacked main window. WindowPage lets each page take Enter for a default
 * button, and small helpers make the named labels, edits, counters, buttons and layouts the pages
 * are made of. buildWindowPages adds every page to the stack in a fixed order, so a page's index
 * in the stack is its place in that order. The widgets are only created and named here; nothing in
 * this code connects, fills or reads them.
 */
#include "gui/pages.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zep {

// ---- WindowPage --------------------------------------------------------------------

WindowPage::WindowPage(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
}

// Null leaves the page with no default, and Enter is then swallowed without a click. setDefault
// only draws the frame; the click comes from keyPressEvent.
void WindowPage::setDefaultButton(QPushButton* button) {
    default_ = button;
    // Drawn as the default; it is pressed by the page below, not by the button itself.
    if (button) button->setDefault(true);
}

// The keypad flag is masked off, so Enter on the numeric keypad counts like Return. Enter with
// Shift, Ctrl or Alt goes on to QWidget. Plain Enter is accepted even when the default is missing,
// disabled or hidden, so it never reaches the window around the page.
void WindowPage::keyPressEvent(QKeyEvent* event) {
    // Line edits, check boxes and buttons other than the default pass Enter on to their
    // page; a multi-line text keeps it for its new line and never gets here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier) {
        if (default_ && default_->isEnabled() && default_->isVisibleTo(this)) default_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// For captions with non-ASCII letters such as "Osveži"; the object names below are plain ASCII and
// go through Latin-1.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// The bold first line of a page.
QLabel* titleLabel(QWidget* parent, const QString& text, const char* objectName = nullptr) {
    auto* la = new QLabel(text, parent);
    if (objectName) la->setObjectName(name(objectName));
    QFont f = la->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    la->setFont(f);
    return la;
}

// An edit field. Read-only fields show values the program fills (file names, counters);
// they take the focus only from a click, so Tab walks over them.
QLineEdit* edit(QWidget* parent, const char* objectName, bool readOnly) {
    // Editable fields keep the default focus policy, so Tab visits them.
    auto* e = new QLineEdit(parent);
    e->setObjectName(name(objectName));
    e->setReadOnly(readOnly);
    if (readOnly) e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// A counter: a short read-only field, the number aligned right.
QLineEdit* counter(QWidget* parent, const char* objectName) {
    QLineEdit* e = edit(parent, objectName, true);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 11 + 12);
    return e;
}

QCheckBox* check(QWidget* parent, const QString& caption, const char* objectName) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name(objectName));
    return c;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* objectName) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name(objectName));
    // Not auto-default, so a focused button does not take Enter from the page; WindowPage presses
    // the default instead. The minimum width gives each caption 32 pixels of padding.
    b->setAutoDefault(false);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 32);
    return b;
}

// The button beside a file name that opens a file chooser.
QToolButton* fileButton(QWidget* parent, const char* objectName) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name(objectName));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Izberi strukturno datoteko"));
    // StrongFocus lets both Tab and a click reach the button.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy = nullptr) {
    auto* la = new QLabel(text, parent);
    // With a buddy, the label's mnemonic moves the focus to that field.
    if (buddy) la->setBuddy(buddy);
    return la;
}

QGroupBox* group(QWidget* parent, const QString& title, const char* objectName = nullptr) {
    auto* g = new QGroupBox(title, parent);
    if (objectName) g->setObjectName(name(objectName));
    return g;
}

// A row of buttons at the left, the rest of the row empty.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    for (QWidget* b : buttons) row->addWidget(b);
    // The stretch after the buttons keeps them at the left edge.
    row->addStretch();
    return row;
}

// A page with its vertical layout.
struct Page {
    WindowPage* w;
    QVBoxLayout* v;
    Page(QStackedWidget* stack, const char* objectName) {
        w = new WindowPage(objectName, stack);
        v = new QVBoxLayout(w);
        v->setContentsMargins(16, 12, 16, 12);
        v->setSpacing(8);
        stack->addWidget(w);
    }
    QLabel* title(const QString& text, const char* objectName = nullptr) {
        QLabel* la = titleLabel(w, text, objectName);
        v->addWidget(la);
        return la;
    }
    // The closing stretch keeps the content at the top when the page is taller than it.
    void end() { v->addStretch(1); }
};

// A "caption: field" line.
void formRow(QFormLayout* form, QWidget* parent, const QString& text, QWidget* field) {
    form->addRow(caption(parent, text, field), field);
}

// A "caption: filter  hint" line: the hint beside the filter says what may be typed there.
QLineEdit* filterRow(QFormLayout* form, QWidget* parent, const QString& text,
                     const char* objectName, const QString& hint) {
    QLineEdit* e = edit(parent, objectName, false);
    e->setToolTip(hint);
    e->setMinimumWidth(240);
    auto* la = new QLabel(hint, parent);
    la->setForegroundRole(QPalette::PlaceholderText);
    auto* row = new QHBoxLayout;
    row->addWidget(e, 1);
    row->addWidget(la);
    form->addRow(caption(parent, text, e), row);
    return e;
}

QFormLayout* newForm() {
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignLeft);
    // Fields grow to the form's width unless they have a fixed size, as counters do.
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return f;
}

// "Strukturna datoteka:" with the file name and its chooser button.
void structureFileRow(QWidget* parent, QVBoxLayout* v, const char* field, const char* chooser) {
    auto* row = new QHBoxLayout;
    QLineEdit* e = edit(parent, field, true);
    e->setMinimumWidth(360);
    row->addWidget(caption(parent, QStringLiteral("Strukturna datoteka:"), e));
    row->addWidget(e, 1);
    row->addWidget(fileButton(parent, chooser));
    v->addLayout(row);
}

// A box of counters, each "caption: field" in one column.
QGroupBox* counterBox(QWidget* parent, const QString& title,
                      std::initializer_list<std::pair<const char*, const char*>> counters) {
    QGroupBox* g = group(parent, title);
    QFormLayout* f = newForm();
    // Counters keep their fixed width instead of growing across the box.
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    g->setLayout(f);
    // The pair is taken by value; the first element is the caption, decoded as UTF-8 for "Števec",
    // and the second is the counter's object name.
    for (auto [text, field] : counters) formRow(f, g, utf8(text), counter(g, field));
    return g;
}

// A grid of counters: a heading row of column names, then one row per table.
struct GridRow {
    const char* caption;
    const char* fields[4];
};

// Row 0 holds the headings in columns 1 to 4, and each table adds a caption in column 0 and four
// counters. Stretch on column 5 keeps the counters packed at the left. Each GridRow has exactly
// four fields, so the loop always adds four counters per row.
QGridLayout* counterGrid(QWidget* parent, const QStringList& columns,
                         std::initializer_list<GridRow> rows) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (int c = 0; c < columns.size(); ++c) {
        auto* h = new QLabel(columns[c], parent);
        h->setAlignment(Qt::AlignCenter);
        grid->addWidget(h, 0, c + 1);
    }
    int r = 1;
    for (const GridRow& row : rows) {
        grid->addWidget(new QLabel(utf8(row.caption), parent), r, 0);
        for (int c = 0; c < 4; ++c) grid->addWidget(counter(parent, row.fields[c]), r, c + 1);
        ++r;
    }
    grid->setColumnStretch(5, 1);
    return grid;
}

// A settings text of the groups and pallets families: lines, both scroll bars.
QPlainTextEdit* settingsText(QWidget* parent, const char* objectName) {
    auto* me = new QPlainTextEdit(parent);
    me->setObjectName(name(objectName));
    // Lines are not wrapped, so columns in the text stay aligned; the fixed font and both scroll
    // bars serve the same purpose.
    me->setLineWrapMode(QPlainTextEdit::NoWrap);
    me->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    me->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    me->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab moves the focus on rather than inserting a tab character.
    me->setTabChangesFocus(true);
    return me;
}

// ---- The pages -----------------------------------------------------------------------

void startPage(QStackedWidget* stack) {
    Page p(stack, "TabNull");
    auto* im = new QLabel(p.w);
    im->setObjectName(QStringLiteral("imStart"));
    // Equal stretches above and below the image centre it in the page's height.
    im->setAlignment(Qt::AlignCenter);
    im->setPixmap(startImage(QSize(560, 330)));
    p.v->addStretch(1);
    p.v->addWidget(im);
    p.v->addStretch(1);
}

void generalRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsSplosno");
    p.title(utf8("Osveževanje splošnih tabel:"));
    structureFileRow(p.w, p.v, "edOsvFile", "sbOsvGetStr");

    QGroupBox* g = group(p.w, QStringLiteral("XXXXXX"), "gbOsvTabela");
    auto* grid = new QGridLayout(g);
    QLineEdit* kljuc = edit(g, "edOsvKljuc", true);
    QLineEdit* avto = edit(g, "edOsvAuto", true);
    grid->addWidget(caption(g, utf8("Ključ:"), kljuc), 0, 0);
    grid->addWidget(kljuc, 0, 1, 1, 3);
    grid->addWidget(caption(g, QStringLiteral("Auto polje"), avto), 1, 0);
    grid->addWidget(avto, 1, 1, 1, 3);
    // Read, inserted, updated and failed on the left; beside them what was found new
    // and what was found different.
    const std::pair<const char*, const char*> left[] = {{"Zapisov:", "edOsSplStevec"},
                                                        {"Dodanih:", "edOsSplInsert"},
                                                        {"Popravljenih :", "edOsSplUpdate"},
                                                        {"Napak:", "edOsSplError"}};
    const std::pair<const char*, const char*> right[] = {{"Novih:", "edOsSplNovih"},
                                                         {"Različnih:", "edOsSplPopr"}};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = counter(g, left[i].second);
        grid->addWidget(caption(g, utf8(left[i].first), e), i + 2, 0);
        grid->addWidget(e, i + 2, 1);
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit* e = counter(g, right[i].second);
        grid->addWidget(caption(g, utf8(right[i].first), e), i + 3, 2);
        grid->addWidget(e, i + 3, 3, Qt::AlignLeft);
    }
    auto* bar = new QProgressBar(g);
    bar->setObjectName(QStringLiteral("pbOsSplosno"));
    // Range 0 to 1 at value 0 shows an empty bar; the empty format keeps the bar from drawing a
    // percentage.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setFormat(QString());
    grid->addWidget(bar, 6, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    p.v->addWidget(g);

    p.v->addWidget(check(p.w, QStringLiteral("Samo preverjanje"), "cbSamoPregled"));
    QPushButton* osvezi = button(p.w, utf8("Osveži"), "btOsSplosno");
    QPushButton* prekini = button(p.w, QStringLiteral("Prekini"), "btOsvPrekini");
    // Prekini starts disabled, so only Osveži can be pressed at first.
    prekini->setEnabled(false);
    p.v->addLayout(buttonRow({osvezi, prekini}));
    p.w->setDefaultButton(osvezi);
    p.end();
}

void generalPreparePage(QStackedWidget* stack) {
    Page p(stack, "tabPrSplosne");
    p.title(utf8("Priprava splošnih tabel:"), "laSplosne");
    structureFileRow(p.w, p.v, "edSplFile", "spGetStr");

    QGroupBox* g = group(p.w, QString(), "gbSplosni");
    QFormLayout* f = newForm();
    g->setLayout(f);
    formRow(f, g, utf8("Ključ:"), edit(g, "edKljuc", true));
    formRow(f, g, QStringLiteral("Auto polje"), edit(g, "edAutoPolje", true));
    QLineEdit* stevec = counter(g, "edPrStevec");
    formRow(f, g, QStringLiteral("Zapisov:"), stevec);
    p.v->addWidget(g);

    QFormLayout* ff = newForm();
    filterRow(ff, p.w, QStringLiteral("Filter:"), "edSplosnoFilter",
              QStringLiteral("WHERE ....    ORDER BY  ...."));
    p.v->addLayout(ff);
    p.v->addWidget(check(p.w, QStringLiteral("Detail tabela"), "cbDetail"));
    QPushButton* priprava = button(p.w, QStringLiteral("Priprava"), "btPrSplosno");
    QPushButton* prekini = button(p.w, QStringLiteral("Prekini"), "btPrekini");
    QPushButton* pregled = button(p.w, QStringLiteral("Pregled DBF"), "btDBFPregled");
    // The DBF button is part of the row but hidden.
    pregled->setVisible(false);
    p.v->addLayout(buttonRow({priprava, prekini, pregled}));
    p.w->setDefaultButton(priprava);
    p.end();
}

void codeTablePreparePage(QStackedWidget* stack) {
    Page p(stack, "tabPripravaSKS");
    p.title(utf8("Priprava sistemskih skupnih šifrantov "));
    QFormLayout* f = newForm();
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    formRow(f, p.w, utf8("Glav šifrantov: "), counter(p.w, "edGlav"));
    formRow(f, p.w, QStringLiteral("Vrednosti:"), counter(p.w, "edVred"));
    filterRow(f, p.w, QStringLiteral("Filter:"), "edFilterSKS",
              QStringLiteral("primer:    Z%,P1%,G34"));
    p.v->addLayout(f);
    QPushButton* start = button(p.w, QStringLiteral("PripravaSKS"), "btPripravaSKS");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void codeTableRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsveziSKS");
    p.title(utf8("Osveževanje skupnih šifrantov :"));
    QFormLayout* f = newForm();
    formRow(f, p.w, QStringLiteral("Pot:"), edit(p.w, "edPotSKS", true));
    p.v->addLayout(f);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(counterBox(p.w, utf8("Glave šifrantov"),
                                {{"Števec: ", "edStGlSKS"},
                                 {"Novih:", "edInsGlSKS"},
                                 {"Popravkov", "edUpdGlSKS"},
                                 {"Napak:", "edErrGlSKS"}}));
    boxes->addWidget(counterBox(p.w, QStringLiteral("Vrednosti"),
                                {{"Števec: ", "edStVrSKS"},
                                 {"Novih:", "edInsVrSKS"},
                                 {"Popravkov", "edUpdVrSKS"},
                                 {"Napak:", "edErrVrSKS"}}));
    boxes->addStretch();
    p.v->addLayout(boxes);
    p.v->addWidget(check(p.w, QStringLiteral("samo pregled"), "cbSKSsamoPreverjanje"));
    p.v->addWidget(check(p.w, utf8("brez sporočil"), "cbBrez"));
    QPushButton* start = button(p.w, utf8("Osveži"), "btOsveziSKS");
    p.v->addLayout(buttonRow({start, button(p.w, QStringLiteral("Prekini"), "btSKSPrekini")}));
    p.w->setDefaultButton(start);
    p.end();
}

// "Obrazcev:" with the three counters of a preparation side by side.
void threeCounters(Page& p, const QString& text, const char* a, const char* b, const char* c) {
    auto* row = new QHBoxLayout;
    QLineEdit* first = counter(p.w, a);
    auto* la = caption(p.w, text, first);
    // The caption is at least as wide as "Filter (007):", the widest caption on the parameters
    // page, so the counters start level with the filter fields in the form below.
    la->setMinimumWidth(la->fontMetrics().horizontalAdvance(QStringLiteral("Filter (007):")) + 8);
    row->addWidget(la);
    row->addWidget(first);
    row->addWidget(counter(p.w, b));
    row->addWidget(counter(p.w, c));
    row->addStretch();
    p.v->addLayout(row);
}

void formPreparePage(QStackedWidget* stack) {
    Page p(stack, "tabPripravaObr");
    p.title(QStringLiteral("Priprava izpisnih obrazcev"));
    threeCounters(p, QStringLiteral("Obrazcev:"), "ed900PrObr", "ed901PrObr", "ed902PrObr");
    QFormLayout* f = newForm();
    filterRow(f, p.w, QStringLiteral("Filter:"), "edFilterObr",
              QStringLiteral("40,41,42,43,44    ali % za VSE"));
    p.v->addLayout(f);
    p.v->addWidget(check(p.w, QStringLiteral("tudi update"), "cbUpdate"));
    QPushButton* start = button(p.w, QStringLiteral("Priprava"), "btPripraviObr");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void formRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsveziOBR");
    p.title(utf8("Osveževanje obrazcev"));
    QFormLayout* f = newForm();
    formRow(f, p.w, QStringLiteral("Pot:"), edit(p.w, "edPotOBR", true));
    p.v->addLayout(f);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(counterBox(p.w, QStringLiteral("tabela 900"),
                                {{"Novih:", "edIns900"},
                                 {"Popravljenih:", "edUp900"},
                                 {"Napak:", "edErr900"},
                                 {"Števec:", "edSt900"}}));
    boxes->addWidget(counterBox(p.w, QStringLiteral("tabela 901"),
                                {{"Novih:", "edIns901"},
                                 {"Popravljenih:", "edUp901"},
                                 {"Napak:", "edErr901"},
                                 {"Števec:", "edSt901"}}));
    boxes->addWidget(counterBox(p.w, QStringLiteral("tabela 902"),
                                {{"Novih:", "edIns902"},
                                 {"Popravljenih:", "edUp902"},
                                 {"Napak:", "edErr902"},
                                 {"Števec:", "edSt902"}}));
    boxes->addStretch();
    p.v->addLayout(boxes);
    p.v->addWidget(check(p.w, QStringLiteral("samo preveri"), "cbOBRsamoPreverjanje"));
    QPushButton* start = button(p.w, utf8("Osveži"), "btOsveziOBR");
    p.v->addLayout(buttonRow({start, button(p.w, QStringLiteral("Prekini"), "btPrekiniObr")}));
    p.w->setDefaultButton(start);
    p.end();
}

void parametersPreparePage(QStackedWidget* stack) {
    Page p(stack, "tabPripravaParametri");
    // The 007 filter row carries a hint; the 107 filter is a plain editable field with none.
    p.title(QStringLiteral("Priprava parametrov"));
    threeCounters(p, QStringLiteral("Obrazcev:"), "ed007PrPar", "ed107PrPar", "ed207PrPar");
    QFormLayout* f = newForm();
    filterRow(f, p.w, QStringLiteral("Filter (007):"), "edFilterPar",
              QStringLiteral("% za VSE, ali  pa cel WHERE pogoj "));
    formRow(f, p.w, QStringLiteral("Filter(107):"), edit(p.w, "edFIlter107", false));
    p.v->addLayout(f);
    p.v->addWidget(check(p.w, QStringLiteral("Samo default podatki iz PR107PAR"), "cbSamoDef"));
    QPushButton* start = button(p.w, QStringLiteral("Priprava"), "btPripravaPar");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void parametersRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsveziParametri");
    p.title(utf8("Osveževanje parametrov"));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(
        counterBox(p.w, QStringLiteral("KA007PAR"),
                   {{"Novih:", "edIns007"}, {"Napak:", "edErr007"}, {"Števec:", "edSt007"}}));
    boxes->addWidget(
        counterBox(p.w, QStringLiteral("PR107PAR"),
                   {{"Novih:", "edIns107"}, {"Napak:", "edErr107"}, {"Števec:", "edSt107"}}));
    boxes->addWidget(
        counterBox(p.w, QStringLiteral("PR207EXT"),
                   {{"Novih:", "edIns207"}, {"Napak:", "edErr207"}, {"Števec:", "edSt207"}}));
    boxes->addStretch();
    p.v->addLayout(boxes);
    p.v->addWidget(check(p.w, QStringLiteral("samo preveri"), "cbOsveziParametri"));
    QPushButton* start = button(p.w, utf8("Osveži"), "btOsveziParam");
    p.v->addLayout(buttonRow({start, button(p.w, QStringLiteral("Prekini"), "btParPrekini")}));
    p.w->setDefaultButton(start);
    p.end();
}

// A preparation page of the groups and pallets families: the settings text, where it is
// kept, "Pripravi" and "Shrani inicializacijo".
void settingsTextPage(QStackedWidget* stack, const char* page, const char* memo,
                      const QString& where, const char* start, const char* save) {
    // There is no title and no end(): the settings text has stretch 1 and takes the page's height,
    // with the file note and buttons under it.
    Page p(stack, page);
    p.v->addWidget(settingsText(p.w, memo), 1);
    p.v->addWidget(new QLabel(where, p.w));
    QPushButton* b = button(p.w, QStringLiteral("Pripravi"), start);
    p.v->addLayout(buttonRow({b, button(p.w, QStringLiteral("Shrani inicializacijo"), save)}));
    p.w->setDefaultButton(b);
}

// Four headings, one for each of GridRow's four counters.
const QStringList kGridColumns = {QStringLiteral("vseh"), QStringLiteral("novih"),
                                  QStringLiteral("popravljenih"), QStringLiteral("napak")};

void groupsRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsveziGrupe");
    p.title(utf8("Osveževanje grup in aktivnosti"));
    p.v->addLayout(
        counterGrid(p.w, kGridColumns,
                    {{"GRUPE", {"edGrupeVseh", "edGrupeNovih", "edGrupePopr", "edGrupeNap"}},
                     {"AKTIVNOSTI", {"edAktVseh", "edAktNovih", "edAktPopr", "edAktNap"}},
                     {"PO061GRP", {"ed061Vseh", "ed061Novih", "ed061Popr", "ed061Nap"}},
                     {"HC-ji", {"ed055KVseh", "ed055KNovih", "ed055KPopr", "ed055KNap"}},
                     {"PO061SPG", {"ed061SVseh", "ed061SNovih", "ed061SPopr", "ed061SNap"}},
                     {"PO065HC0", {"ed065Vseh", "ed065Novih", "ed065Popr", "ed065Nap"}},
                     {"PO055SHC", {"ed055SVseh", "ed055SNovih", "ed055SPopr", "ed055SNap"}},
                     {"KA062NHC", {"ed062Vseh", "ed062Novih", "ed062Popr", "ed062Nap"}},
                     {"KA055LAB", {"edLabVseh", "edLabNovih", "edLabPopr", "edLabNap"}},
                     {"KA062NHH", {"edNhhVseh", "edNhhNovih", "edNhhPopr", "edNhhNap"}}}));
    QPushButton* start = button(p.w, utf8("Osveži"), "btOsveziGrupe");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void palletsRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsvPal");
    p.title(utf8("Osveževanje palet in storitev"));
    // One heading over the four columns; each column of counters starts where its word
    // starts in the heading.
    const QString heading = QStringLiteral("vseh              novih     popravljenih      napak");
    auto* head = new QLabel(heading, p.w);
    head->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics fm(head->font());
    int starts[4];
    {
        int from = 0;
        for (int i = 0; i < 4; ++i) {
            while (from < heading.size() && heading[from] == u' ') ++from;
            starts[i] = fm.horizontalAdvance(heading.left(from));
            while (from < heading.size() && heading[from] != u' ') ++from;
        }
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // The heading and the counter lines share grid column 1, so their offsets are measured from
    // the same left edge.
    grid->addWidget(head, 0, 1);
    const GridRow rows[] = {{"PALETE", {"edPalVseh", "edPalN", "edPalPopr", "edPalNap"}},
                            {"PO116NHC", {"ed116Vseh", "ed116N", "ed116Popr", "ed116Nap"}},
                            {"STORITVE", {"ed011Vseh", "ed011N", "ed011Popr", "ed011Nap"}}};
    int r = 1;
    for (const GridRow& row : rows) {
        grid->addWidget(new QLabel(utf8(row.caption), p.w), r, 0);
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        int x = 0;
        for (int c = 0; c < 4; ++c) {
            QLineEdit* e = counter(p.w, row.fields[c]);
            // Each of the first three counters shrinks to its column's span minus 6 pixels, so it
            // ends before the next word of the heading begins; the last keeps the width counter()
            // gave it. x is the right edge reached so far, and the spacing before each counter
            // moves it to its column's start.
            if (c < 3) e->setFixedWidth(std::min(e->width(), starts[c + 1] - starts[c] - 6));
            line->addSpacing(starts[c] - x);
            line->addWidget(e);
            x = starts[c] + e->width();
        }
        line->addStretch();
        grid->addLayout(line, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    p.v->addLayout(grid);
    QPushButton* start = button(p.w, utf8("Osveži"), "btOsvPAL");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void analysesPreparePage(QStackedWidget* stack) {
    Page p(stack, "tabPrAnaMedHC");
    p.title(QStringLiteral("Priprava analiz medicinskih podatkov"));
    QFormLayout* f = newForm();
    filterRow(f, p.w, QStringLiteral("Filter:"), "edAHCFilter",
              QStringLiteral("'POR','AND','BOD'    ali % za VSE"));
    p.v->addLayout(f);
    QFormLayout* c = newForm();
    c->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    formRow(c, p.w, QStringLiteral("PR908CXR : "), counter(p.w, "edAHC908"));
    formRow(c, p.w, QStringLiteral("I_XML_X03 :"), counter(p.w, "edAHCXML"));
    p.v->addLayout(c);
    QCheckBox* update = check(p.w, QStringLiteral("tudi update"), "cbAHCUpdate");
    // "tudi update" starts checked on this page only.
    update->setChecked(true);
    p.v->addWidget(update);
    QPushButton* start = button(p.w, QStringLiteral("Priprava"), "btAHCPriprava");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void analysesRefreshPage(QStackedWidget* stack) {
    Page p(stack, "tabOsveziAnaMedHC");
    p.title(utf8("Osveževanje analiz medicinskih podatkov"));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(counterBox(p.w, QStringLiteral("PR908CXR"),
                                {{"Novih:", "ed908Novih"},
                                 {"Števec:", "ed908Vseh"},
                                 {"Napak:", "ed908Nap"},
                                 {"Popr : ", "ed908Popr"}}));
    boxes->addWidget(counterBox(p.w, QStringLiteral("I_XML_X03"),
                                {{"Novih:", "edXMLNovih"},
                                 {"Števec:", "edXMLVseh"},
                                 {"Napak:", "edXMLNap"},
                                 {"Popr : ", "edXMLPopr"}}));
    boxes->addStretch();
    p.v->addLayout(boxes);
    p.v->addWidget(check(p.w, QStringLiteral("samo preveri"), "cbAHCTest"));
    QPushButton* start = button(p.w, utf8("Osveži"), "btAHCOsvezi");
    p.v->addLayout(buttonRow({start, button(p.w, QStringLiteral("Prekini"), "btAHCPrekini")}));
    p.w->setDefaultButton(start);
    p.end();
}

void groups023RefreshPage(QStackedWidget* stack) {
    Page p(stack, "TabOsvezi023");
    p.title(utf8("Osveževanje grup 023"));
    p.v->addLayout(
        counterGrid(p.w, kGridColumns,
                    {{"KA023GRO", {"ed023Vseh", "ed023Novih", "ed023Popr", "ed023Nap"}},
                     {"PO011HC0", {"edPo011Vseh", "edPo011Novih", "edPo011Popr", "edPo011Nap"}},
                     {"PO023GRP", {"edPo023Vseh", "edPo023Novih", "edPo023Popr", "edPo023Nap"}}}));
    QPushButton* start = button(p.w, utf8("Osveži"), "btOsvezi023");
    p.v->addLayout(buttonRow({start}));
    p.w->setDefaultButton(start);
    p.end();
}

void settingsPage(QStackedWidget* stack) {
    Page p(stack, "tabNastavi");
    p.title(QStringLiteral("Nastavitve:"));
    QFormLayout* form = newForm();
    formRow(form, p.w, QStringLiteral("Pot za datoteke:"), edit(p.w, "edNPot", false));
    formRow(form, p.w, QStringLiteral("Pot za Log datoteko"), edit(p.w, "edNPotLog", false));
    QCheckBox* samo = check(p.w, QStringLiteral("Samo preverjanje:"), "cbNSamoPreverjanje");
    // The caption stands before the box, as with the fields above.
    samo->setLayoutDirection(Qt::RightToLeft);
    auto* samoRow = new QHBoxLayout;
    samoRow->addWidget(samo);
    samoRow->addStretch();
    // The row spans the whole form, so the caption lines up with the captions of the other rows
    // rather than with their fields.
    form->addRow(samoRow);
    p.v->addLayout(form);

    QGroupBox* repl = group(p.w, QStringLiteral("Replikacija"), "gbReplikacija");
    QFormLayout* replForm = newForm();
    repl->setLayout(replForm);
    formRow(replForm, repl, QStringLiteral("Pot za datoteke:"), edit(repl, "edNReplPot", false));
    formRow(replForm, repl, QStringLiteral("Pot za Log datoteko:"),
            edit(repl, "edNReplPotLog", false));
    p.v->addWidget(repl);

    QFormLayout* form2 = newForm();
    formRow(form2, p.w, QStringLiteral("Lastnik tabel:"), edit(p.w, "edOwner", false));
    form2->addRow(check(p.w, QStringLiteral("Replikacija"), "cbReplikacija"));
    p.v->addLayout(form2);

    QPushButton* shrani = button(p.w, QStringLiteral("Shrani"), "btNShrani");
    p.v->addLayout(buttonRow({shrani}));
    p.w->setDefaultButton(shrani);
    p.end();
}

void helpPage(QStackedWidget* stack) {
    Page p(stack, "tabHelp");
    auto* tabs = new QTabWidget(p.w);
    tabs->setObjectName(QStringLiteral("pcHelp"));
    // Each help text gets its own read-only tab, named and captioned from this table.
    const struct {
        const char* name;
        const char* caption;
        QString text;
    } areas[] = {
        {"meKlicniParametri", "Klicni parametri", helpKlicniParametri()},
        {"mePripravaPodatkov", "Priprava podatkov", helpPripravaPodatkov()},
        {"meOsvezevanje", "Osveževanje", helpOsvezevanje()},
    };
    for (const auto& a : areas) {
        auto* me = new QPlainTextEdit(tabs);
        me->setObjectName(name(a.name));
        me->setReadOnly(true);
        // The lists and the example script are laid out in columns.
        me->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        me->setPlainText(a.text);
        tabs->addTab(me, utf8(a.caption));
    }
    p.v->addWidget(tabs, 1);
}

}  // namespace

// The order below is each page's index in the stack: TabNull is 0, tabOsSplosno 1, tabNastavi 17
// and tabHelp 18, for 19 pages in all. Inserting a page moves every index after it.
void buildWindowPages(QStackedWidget* stack) {
    startPage(stack);
    generalRefreshPage(stack);
    generalPreparePage(stack);
    codeTablePreparePage(stack);
    codeTableRefreshPage(stack);
    formPreparePage(stack);
    formRefreshPage(stack);
    parametersPreparePage(stack);
    parametersRefreshPage(stack);
    // The groups, pallets and 023 preparation pages share one layout and differ only in their
    // names and the note about where the settings are kept.
    settingsTextPage(stack, "tabPrGrupe", "meGrupInit",
                     QStringLiteral("NASTAVITVE so v datoteki : XG_GRUPE.STR"), "btPrGrupe",
                     "btShrGrupeInit");
    groupsRefreshPage(stack);
    settingsTextPage(stack, "tabPrPalete", "mePalInit",
                     QStringLiteral("NASTAVITVE so v datoteki : XP_.PALET.STR"), "btPrPal",
                     "btPrPalShr");
    palletsRefreshPage(stack);
    analysesPreparePage(stack);
    analysesRefreshPage(stack);
    settingsTextPage(stack, "tabPripr023", "meGrupInit023",
                     QStringLiteral("NASTAVITVE so v datoteki : XG_023.STR"), "btPripravi023",
                     "btShrInit023");
    groups023RefreshPage(stack);
    settingsPage(stack);
    helpPage(stack);
}

}  // namespace zep
