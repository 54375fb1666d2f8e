#include "gui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/file_info.h"
#include "dbf/file_system.h"
#include "general/general_tables.h"
#include "gui/binding.h"
#include "gui/nastavi.h"
#include "gui/nastmast.h"
#include "gui/window_person.h"

namespace {

// The window's own person when the caller brings none.
zep::Person& personFor(zep::Person* given, std::unique_ptr<zep::Person>& own) {
    if (given) return *given;
    own = std::make_unique<zep::WindowPerson>();
    return *own;
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

TfmZEP::TfmZEP(const QStringList& arguments, zep::Person* person, zep::Locations where,
               std::shared_ptr<zep::Driver> driver, QWidget* parent)
    : QMainWindow(parent),
      person_(personFor(person, ownPerson_)),
      state_(person_, zep::realFileSystem(), std::move(where), std::move(driver)),
      shell_(state_) {
    setObjectName(QStringLiteral("fmZEP"));
    if (ownPerson_) static_cast<zep::WindowPerson&>(*ownPerson_).setOwner(this);
    resize(780, 540);
    buildMenus();
    buildPages();
    bindWindow();
    connect(&shell_, &zep::Shell::closeRequested, this, &QWidget::close);
    // The transfers bind their operations to the kind words of REFRESH and PREPARE and
    // to the pages' buttons; what is not bound yet reports that it is not available.
    splosne_ = zep::registerGeneralTables(state_);

    shell_.FormCreate(arguments, TFileInfo(QCoreApplication::applicationFilePath()));
}

TfmZEP::~TfmZEP() = default;

// ---- Menus -------------------------------------------------------------------------

void TfmZEP::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* prijava = addMenu(bar, "mmPrijavaNastavitev", QStringLiteral("Prijava/Nastavitev"));
    connect(addItem(prijava, "mmPrijava", QStringLiteral("Prijava")), &QAction::triggered, this,
            [this] { shell_.OdpriPrijavo(); });
    connect(addItem(prijava, "mmNastavitev", QStringLiteral("Nastavitev")), &QAction::triggered,
            this, [this] { shell_.mmNastavitevClick(); });
    QAction* largeRB = addItem(prijava, "mmLargeRB", QStringLiteral("LargeRB ON"));
    largeRB->setCheckable(true);
    connect(largeRB, &QAction::triggered, this, [this, largeRB] {
        // The mark changes only when the switch succeeds; the action decides.
        largeRB->setChecked(state_.pages.window.mmLargeRB.get());
        shell_.LargeRBClick();
    });

    struct Item {
        const char* name;
        const char* caption;
        const char* kind;  // "" for general tables
    };
    QMenu* osvezevanje = addMenu(bar, "mmOsvezevanje", QStringLiteral("Osveževanje"));
    const Item refresh[] = {
        {"mmOsveziSplosne", "Splošne tabele", ""},
        {"mmOsveziSKS", "Skupni šifranti", "SKS"},
        {"mmOsveziObr", "Obrazci", "OBR"},
        {"mmOsveziParametri", "Parametri", "PARAM"},
        {"mmOsveziGrupe", "Grupe,Aktivnosti", "GRUPE"},
        {"mmOsveziPalete", "Palete", "PALETE"},
        {"mmAnalizemedpodatkovOsv", "Analize med.podatkov", "ANALIZEHC"},
        {"mmGrupe023", "Grupe 023", "GRUPE023"},
    };
    for (const Item& i : refresh) {
        const QString kind = QString::fromLatin1(i.kind);
        connect(addItem(osvezevanje, i.name, QString::fromUtf8(i.caption)), &QAction::triggered,
                this, [this, kind] { shell_.showRefresh(kind); });
    }

    QMenu* priprava = addMenu(bar, "mmPriprava", QStringLiteral("Priprava"));
    connect(addItem(priprava, "mmPripraviSplosne", QStringLiteral("Splošne tabele")),
            &QAction::triggered, this, [this] { shell_.showPrepare(QString()); });
    const QString editor = QStringLiteral("Kreiranje strukture za splošne tabele");
    connect(addItem(priprava, "mmKreiranjeStrukture", editor), &QAction::triggered, this, [this] {
        TfmNastavi w(state_, *splosne_, this);
        w.exec();
    });
    const QString masterDetail = QStringLiteral("Kreiranje Master/Detail strukture");
    connect(addItem(priprava, "mmKreiranjeMasterDetail", masterDetail), &QAction::triggered, this,
            [this] {
                TfmNastMast w(state_, *splosne_, this);
                w.exec();
            });
    const Item prepare[] = {
        {"mmPripraviSKS", "Skupni šifranti", "SKS"},
        {"mmPripraviObrazci", "Obrazci", "OBR"},
        {"mmPripraviParametri", "Parametri", "PARAM"},
        {"mmGrupeaktivnosti", "Grupe,aktivnosti", "GRUPE"},
        {"mmPrPalete", "Palete", "PALETE"},
        {"mmAnalizemedpodatkovPr", "Analize med.podatkov", "ANALIZEHC"},
        {"mmpriprGrupe0231", "Grupe 023", "GRUPE023"},
    };
    for (const Item& i : prepare) {
        const QString kind = QString::fromLatin1(i.kind);
        connect(addItem(priprava, i.name, QString::fromUtf8(i.caption)), &QAction::triggered, this,
                [this, kind] { shell_.showPrepare(kind); });
    }

    // A click on one of the first three menus shows the start page before the items open.
    for (QMenu* m : {prijava, osvezevanje, priprava})
        connect(m, &QMenu::aboutToShow, this, [this] { shell_.showStartPage(); });

    QAction* pomoc = bar->addAction(QStringLiteral("Pomoč"));
    pomoc->setObjectName(QStringLiteral("mmPomoc"));
    connect(pomoc, &QAction::triggered, this, [this] { shell_.mmPomocClick(); });
    QAction* konec = bar->addAction(QStringLiteral("Konec"));
    konec->setObjectName(QStringLiteral("mmKonec"));
    connect(konec, &QAction::triggered, this, &QWidget::close);
}

void TfmZEP::notAvailableYet(const QString& what) {
    person_.showMessage(what +
                        QStringLiteral(": ta operacija v tej različici programa še ni na voljo."));
}

// ---- Pages -------------------------------------------------------------------------

QWidget* TfmZEP::addPage(const char* name, const QString& title) {
    auto* w = new QWidget(pages_);
    w->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(w);
    if (!title.isEmpty()) {
        auto* la = new QLabel(title, w);
        QFont f = la->font();
        f.setBold(true);
        la->setFont(f);
        layout->addWidget(la);
    }
    layout->addStretch();
    pages_->addWidget(w);
    return w;
}

QWidget* TfmZEP::buildSettingsPage() {
    auto* w = new QWidget(pages_);
    w->setObjectName(QStringLiteral("tabNastavi"));
    auto edit = [w](const char* name) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto* title = new QLabel(QStringLiteral("Nastavitve:"), w);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Pot za datoteke:"), edit("edNPot"));
    form->addRow(QStringLiteral("Pot za Log datoteko"), edit("edNPotLog"));
    auto* samo = new QCheckBox(QStringLiteral("Samo preverjanje:"), w);
    samo->setObjectName(QStringLiteral("cbNSamoPreverjanje"));
    // The caption stands before the box, as with the fields above.
    samo->setLayoutDirection(Qt::RightToLeft);
    auto* samoRow = new QHBoxLayout;
    samoRow->addWidget(samo);
    samoRow->addStretch();
    form->addRow(samoRow);

    auto* repl = new QGroupBox(QStringLiteral("Replikacija"), w);
    repl->setObjectName(QStringLiteral("gbReplikacija"));
    auto* replForm = new QFormLayout(repl);
    auto* edNReplPot = new QLineEdit(repl);
    edNReplPot->setObjectName(QStringLiteral("edNReplPot"));
    auto* edNReplPotLog = new QLineEdit(repl);
    edNReplPotLog->setObjectName(QStringLiteral("edNReplPotLog"));
    replForm->addRow(QStringLiteral("Pot za datoteke:"), edNReplPot);
    replForm->addRow(QStringLiteral("Pot za Log datoteko:"), edNReplPotLog);

    auto* form2 = new QFormLayout;
    form2->addRow(QStringLiteral("Lastnik tabel:"), edit("edOwner"));
    auto* cbRepl = new QCheckBox(QStringLiteral("Replikacija"), w);
    cbRepl->setObjectName(QStringLiteral("cbReplikacija"));
    form2->addRow(cbRepl);

    auto* shrani = new QPushButton(QStringLiteral("Shrani"), w);
    shrani->setObjectName(QStringLiteral("btNShrani"));
    connect(shrani, &QPushButton::clicked, this, [this] { shell_.btNShraniClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(shrani);

    auto* layout = new QVBoxLayout(w);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(repl);
    layout->addLayout(form2);
    layout->addLayout(buttons);
    layout->addStretch();
    pages_->addWidget(w);
    return w;
}

QWidget* TfmZEP::buildHelpPage() {
    auto* w = new QWidget(pages_);
    w->setObjectName(QStringLiteral("tabHelp"));
    auto* tabs = new QTabWidget(w);
    tabs->setObjectName(QStringLiteral("pcHelp"));
    const std::pair<const char*, const char*> areas[] = {
        {"meKlicniParametri", "Klicni parametri"},
        {"mePripravaPodatkov", "Priprava podatkov"},
        {"meOsvezevanje", "Osveževanje"},
    };
    for (auto [name, caption] : areas) {
        auto* me = new QPlainTextEdit(tabs);
        me->setObjectName(QString::fromLatin1(name));
        me->setReadOnly(true);
        tabs->addTab(me, QString::fromUtf8(caption));
    }
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(tabs);
    pages_->addWidget(w);
    return w;
}

void TfmZEP::buildPages() {
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pcMain"));
    setCentralWidget(pages_);
    addPage("TabNull");
    addPage("tabOsSplosno", QStringLiteral("Osveževanje splošnih tabel:"));
    QWidget* pr = addPage("tabPrSplosne");
    auto* laSplosne = new QLabel(pr);
    laSplosne->setObjectName(QStringLiteral("laSplosne"));
    QFont f = laSplosne->font();
    f.setBold(true);
    laSplosne->setFont(f);
    static_cast<QVBoxLayout*>(pr->layout())->insertWidget(0, laSplosne);
    addPage("tabPripravaSKS", QStringLiteral("Priprava sistemskih skupnih šifrantov "));
    addPage("tabOsveziSKS", QStringLiteral("Osveževanje skupnih šifrantov :"));
    addPage("tabPripravaObr", QStringLiteral("Priprava izpisnih obrazcev"));
    addPage("tabOsveziOBR", QStringLiteral("Osveževanje obrazcev"));
    addPage("tabPripravaParametri", QStringLiteral("Priprava parametrov"));
    addPage("tabOsveziParametri", QStringLiteral("Osveževanje parametrov"));
    addPage("tabPrGrupe", QStringLiteral("NASTAVITVE so v datoteki : XG_GRUPE.STR"));
    addPage("tabOsveziGrupe", QStringLiteral("Grupe,Aktivnosti"));
    addPage("tabPrPalete", QStringLiteral("NASTAVITVE so v datoteki : XP_.PALET.STR"));
    addPage("tabOsvPal", QStringLiteral("Palete"));
    addPage("tabPrAnaMedHC", QStringLiteral("Priprava analiz medicinskih podatkov"));
    addPage("tabOsveziAnaMedHC", QStringLiteral("Osveževanje analiz medicinskih podatkov"));
    addPage("tabPripr023", QStringLiteral("NASTAVITVE so v datoteki : XG_023.STR"));
    addPage("TabOsvezi023", QStringLiteral("Grupe 023"));
    buildSettingsPage();
    buildHelpPage();
}

QWidget* TfmZEP::page(const QString& name) const {
    for (int i = 0; i < pages_->count(); ++i)
        if (pages_->widget(i)->objectName() == name) return pages_->widget(i);
    return nullptr;
}

QWidget* TfmZEP::currentPage() const {
    return pages_->currentWidget();
}

// ---- Binding -----------------------------------------------------------------------

void TfmZEP::bindWindow() {
    auto& win = state_.pages.window;
    win.caption.onChanged(
        [this](const zep::FieldBase& f) { setWindowTitle(f.variant().toString()); });
    setWindowTitle(win.caption.get());
    auto showPage = [this](const QString& name) {
        if (QWidget* p = page(name)) pages_->setCurrentWidget(p);
    };
    win.currentPage.onChanged(
        [showPage](const zep::FieldBase& f) { showPage(f.variant().toString()); });
    showPage(win.currentPage.get());
    zep::bindField(win.mmOsvezevanje,
                   findChild<QMenu*>(QStringLiteral("mmOsvezevanje"))->menuAction());
    zep::bindField(win.mmPriprava, findChild<QMenu*>(QStringLiteral("mmPriprava"))->menuAction());
    zep::bindField(win.mmLargeRB, findChild<QAction*>(QStringLiteral("mmLargeRB")));
    for (zep::PageModel* p : state_.pages.all())
        if (QWidget* w = page(QString::fromLatin1(p->name()))) zep::bindPage(w, *p);
}

// ---- Activation and closing --------------------------------------------------------

bool TfmZEP::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activationQueued_) {
        // After the event: the start-up sequence opens modal dialogs of its own.
        activationQueued_ = true;
        QMetaObject::invokeMethod(this, &TfmZEP::activated, Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

void TfmZEP::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        if (QScreen* s = screen()) {
            const QRect g = s->availableGeometry();
            move(g.x() + (g.width() - frameGeometry().width()) / 2,
                 g.y() + (g.height() - frameGeometry().height()) / 2);
        }
        // A platform without window activation (no window manager, offscreen) still
        // gets its start-up sequence.
        if (!activationQueued_) {
            activationQueued_ = true;
            QMetaObject::invokeMethod(this, &TfmZEP::activated, Qt::QueuedConnection);
        }
    }
}

void TfmZEP::activated() {
    activationQueued_ = false;
    // Every activation refills the settings page from the run state - except while the
    // page is on screen after the start-up, where it would undo what the person is
    // typing whenever a message box or another program took the focus for a moment.
    if (!state_.p_prvicNaFormi && currentPage() == page(QStringLiteral("tabNastavi"))) return;
    shell_.FormActivate();
}

void TfmZEP::closeEvent(QCloseEvent* e) {
    // A transfer that is running (it processes window events between its rows) stops
    // before its next row instead of going on in a window nobody sees.
    state_.pKonec = true;
    shell_.FormClose();
    e->accept();
    emit closed();
}
