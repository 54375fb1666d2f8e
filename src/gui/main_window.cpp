#include "gui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <algorithm>

#include "app/file_info.h"
#include "app/text.h"
#include "dbf/file_system.h"
#include "general/general_tables.h"
#include "gui/binding.h"
#include "gui/dbf_window.h"
#include "gui/nastavi.h"
#include "gui/nastmast.h"
#include "gui/pages.h"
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

// The settings files of the groups, pallets and groups 023 preparations in the save
// directory. The groups 023 list is kept in the file its page names, beside the others.
const QString kGrupeStr = QStringLiteral("xg_grupe.str");
const QString kPaleteStr = QStringLiteral("xp_palet.str");
const QString kGrupe023Str = QStringLiteral("xg_023.str");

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
    connectButtons();

    shell_.FormCreate(arguments, TFileInfo(QCoreApplication::applicationFilePath()));
}

TfmZEP::~TfmZEP() = default;

// ---- Menus -------------------------------------------------------------------------

void TfmZEP::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* prijava = addMenu(bar, "mmPrijavaNastavitev", QStringLiteral("Prijava/Nastavitev"));
    connect(addItem(prijava, "mmPrijava", QStringLiteral("Prijava")), &QAction::triggered, this,
            [this] { run([this] { shell_.OdpriPrijavo(); }); });
    connect(addItem(prijava, "mmNastavitev", QStringLiteral("Nastavitev")), &QAction::triggered,
            this, [this] { shell_.mmNastavitevClick(); });
    QAction* largeRB = addItem(prijava, "mmLargeRB", QStringLiteral("LargeRB ON"));
    largeRB->setCheckable(true);
    connect(largeRB, &QAction::triggered, this, [this, largeRB] {
        // The mark changes only when the switch succeeds; the action decides.
        largeRB->setChecked(state_.pages.window.mmLargeRB.get());
        run([this] { shell_.LargeRBClick(); });
    });

    struct Item {
        const char* name;
        const char* caption;
        const char* kind;  // "" for general tables
        const char* page;
    };
    // While a transfer runs, a menu item only shows its page: what it does besides (the
    // application's initialisation block, reloading a settings text) would run on the
    // statements and fields the transfer is using.
    auto pageOrRun = [this](const char* page, std::function<void()> action) {
        return [this, page, action = std::move(action)] {
            if (!busy_) return run(action);
            if (zep::PageModel* p = state_.pages.page(QString::fromLatin1(page)))
                state_.pages.show(*p);
        };
    };
    QMenu* osvezevanje = addMenu(bar, "mmOsvezevanje", QStringLiteral("Osveževanje"));
    const Item refresh[] = {
        {"mmOsveziSplosne", "Splošne tabele", "", "tabOsSplosno"},
        {"mmOsveziSKS", "Skupni šifranti", "SKS", "tabOsveziSKS"},
        {"mmOsveziObr", "Obrazci", "OBR", "tabOsveziOBR"},
        {"mmOsveziParametri", "Parametri", "PARAM", "tabOsveziParametri"},
        {"mmOsveziGrupe", "Grupe,Aktivnosti", "GRUPE", "tabOsveziGrupe"},
        {"mmOsveziPalete", "Palete", "PALETE", "tabOsvPal"},
        {"mmAnalizemedpodatkovOsv", "Analize med.podatkov", "ANALIZEHC", "tabOsveziAnaMedHC"},
        {"mmGrupe023", "Grupe 023", "GRUPE023", "TabOsvezi023"},
    };
    for (const Item& i : refresh) {
        const QString kind = QString::fromLatin1(i.kind);
        connect(addItem(osvezevanje, i.name, QString::fromUtf8(i.caption)), &QAction::triggered,
                this, pageOrRun(i.page, [this, kind] { shell_.showRefresh(kind); }));
    }

    QMenu* priprava = addMenu(bar, "mmPriprava", QStringLiteral("Priprava"));
    connect(addItem(priprava, "mmPripraviSplosne", QStringLiteral("Splošne tabele")),
            &QAction::triggered, this,
            pageOrRun("tabPrSplosne", [this] { shell_.showPrepare(QString()); }));
    const QString editor = QStringLiteral("Kreiranje strukture za splošne tabele");
    connect(addItem(priprava, "mmKreiranjeStrukture", editor), &QAction::triggered, this, [this] {
        run([this] {
            TfmNastavi w(state_, *splosne_, this);
            w.exec();
        });
    });
    const QString masterDetail = QStringLiteral("Kreiranje Master/Detail strukture");
    connect(addItem(priprava, "mmKreiranjeMasterDetail", masterDetail), &QAction::triggered, this,
            [this] {
                run([this] {
                    TfmNastMast w(state_, *splosne_, this);
                    w.exec();
                });
            });
    const Item prepare[] = {
        {"mmPripraviSKS", "Skupni šifranti", "SKS", "tabPripravaSKS"},
        {"mmPripraviObrazci", "Obrazci", "OBR", "tabPripravaObr"},
        {"mmPripraviParametri", "Parametri", "PARAM", "tabPripravaParametri"},
        {"mmGrupeaktivnosti", "Grupe,aktivnosti", "GRUPE", "tabPrGrupe"},
        {"mmPrPalete", "Palete", "PALETE", "tabPrPalete"},
        {"mmAnalizemedpodatkovPr", "Analize med.podatkov", "ANALIZEHC", "tabPrAnaMedHC"},
        {"mmpriprGrupe0231", "Grupe 023", "GRUPE023", "tabPripr023"},
    };
    for (const Item& i : prepare) {
        const QString kind = QString::fromLatin1(i.kind);
        connect(addItem(priprava, i.name, QString::fromUtf8(i.caption)), &QAction::triggered, this,
                pageOrRun(i.page, [this, kind] { showPrepare(kind); }));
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

// ---- Pages -------------------------------------------------------------------------

void TfmZEP::buildPages() {
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pcMain"));
    setCentralWidget(pages_);
    zep::buildWindowPages(pages_);
}

void TfmZEP::onClick(const char* button, std::function<void()> action, bool whileBusy) {
    auto* b = findChild<QAbstractButton*>(QString::fromLatin1(button));
    Q_ASSERT(b);
    connect(b, &QAbstractButton::clicked, this, [this, whileBusy, action = std::move(action)] {
        if (whileBusy)
            action();
        else
            run(action);
    });
}

void TfmZEP::run(const std::function<void()>& action) {
    // The window processes its events while a transfer runs, so a second click could
    // start another operation on the same statements, table files and table description
    // under the running one.
    if (busy_) {
        person_.showMessage(QStringLiteral(
            "Prenos še teče. Počakajte, da se konča, ali ga ustavite z gumbom Prekini."));
        return;
    }
    struct Busy {
        bool& flag;
        ~Busy() { flag = false; }
    } busy{busy_};
    busy_ = true;
    try {
        action();
    } catch (const std::exception& e) {
        person_.showMessage(QString::fromUtf8(e.what()));
    }
}

bool TfmZEP::loadSettingsText(zep::LinesField& text, const QString& name) {
    const std::string path = (state_.currSaveDir + u'\\' + name).toStdString();
    std::string bytes;
    if (!state_.fs.exists(path) || !zep::readWholeFile(state_.fs, path, bytes)) return false;
    QString t = zep::fromAnsi(bytes);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    text = lines;
    return true;
}

void TfmZEP::saveSettingsText(const zep::LinesField& text, const QString& name) {
    const QString path = state_.currSaveDir + u'\\' + name;
    QString t;
    for (const QString& line : text.get()) t += line + state_.p_crlf;
    if (!zep::writeWholeFileAtomically(state_.fs, path.toStdString(), zep::toAnsi(t)))
        person_.showMessage(QStringLiteral("Napaka pri pisanju v: ") + path);
}

void TfmZEP::showPrepare(const QString& kind) {
    auto& pg = state_.pages;
    // The groups' and pallets' settings come from their files in the save directory; the
    // groups keep what the page held when there is no file, the pallets start empty.
    if (kind == QStringLiteral("GRUPE")) {
        loadSettingsText(pg.tabPrGrupe.meGrupInit, kGrupeStr);
    } else if (kind == QStringLiteral("PALETE")) {
        if (!loadSettingsText(pg.tabPrPalete.mePalInit, kPaleteStr))
            pg.tabPrPalete.mePalInit = QStringList();
    } else if (kind == QStringLiteral("GRUPE023")) {
        loadSettingsText(pg.tabPripr023.meGrupInit023, kGrupe023Str);
    }
    shell_.showPrepare(kind);
}

void TfmZEP::connectButtons() {
    zep::RunState& st = state_;
    zep::Shell& sh = shell_;
    zep::SplosneTabele& spl = *splosne_;
    auto stop = [&st] { st.pKonec = true; };
    // The refreshes marked so prepare the session for the application's database code
    // before they start.
    auto initAndRefresh = [&st, &sh](const char* kind) {
        return [&st, &sh, kind] {
            st.InicializirajParametre();
            sh.startRefresh(QString::fromLatin1(kind));
        };
    };
    auto prepare = [&sh](const char* kind) {
        return [&sh, kind] { sh.startPrepare(QString::fromLatin1(kind)); };
    };

    // General tables.
    onClick("sbOsvGetStr", [&spl] { spl.sbOsvGetStrClick(); });
    onClick("btOsSplosno", [&spl] { spl.btOsSplosnoClick(); });
    onClick(
        "btOsvPrekini", [&spl] { spl.btOsvPrekiniClick(); }, true);
    onClick("spGetStr", [&spl] { spl.spGetStrClick(); });
    onClick("btPrSplosno", [&spl] { spl.btPrSplosnoClick(); });
    onClick(
        "btPrekini", [&spl] { spl.btPrekiniClick(); }, true);
    onClick("btDBFPregled", [&spl] { spl.btDBFPregledClick(); });
    spl.showPreview = [this](TXBase& file) {
        TfmDBF preview(file, this);
        preview.exec();
    };

    // Code tables, forms, parameters.
    onClick("btPripravaSKS", prepare("SKS"));
    onClick("btOsveziSKS", [&sh] { sh.startRefresh(QStringLiteral("SKS")); });
    onClick("btSKSPrekini", stop, true);
    onClick("btPripraviObr", prepare("OBR"));
    onClick("btOsveziOBR", initAndRefresh("OBR"));
    onClick("btPrekiniObr", stop, true);
    onClick("btPripravaPar", prepare("PARAM"));
    onClick("btOsveziParam", initAndRefresh("PARAM"));
    onClick("btParPrekini", stop, true);

    // Groups, pallets, analyses, groups 023.
    auto& pg = st.pages;
    onClick("btPrGrupe", prepare("GRUPE"));
    onClick("btShrGrupeInit",
            [this, &pg] { saveSettingsText(pg.tabPrGrupe.meGrupInit, kGrupeStr); });
    onClick("btOsveziGrupe", initAndRefresh("GRUPE"));
    onClick("btPrPal", prepare("PALETE"));
    onClick("btPrPalShr", [this, &pg] { saveSettingsText(pg.tabPrPalete.mePalInit, kPaleteStr); });
    onClick("btOsvPAL", initAndRefresh("PALETE"));
    onClick("btAHCPriprava", prepare("ANALIZEHC"));
    onClick("btAHCOsvezi", initAndRefresh("ANALIZEHC"));
    onClick("btAHCPrekini", stop, true);
    onClick("btPripravi023", prepare("GRUPE023"));
    onClick("btShrInit023",
            [this, &pg] { saveSettingsText(pg.tabPripr023.meGrupInit023, kGrupe023Str); });
    onClick("btOsvezi023", initAndRefresh("GRUPE023"));

    // Settings.
    onClick("btNShrani", [&sh] { sh.btNShraniClick(); });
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
        QWidget* p = page(name);
        if (!p) return;
        pages_->setCurrentWidget(p);
        // The keyboard starts at the page's first control, so that Tab walks down it and
        // Enter reaches its default button.
        for (QWidget* w = p->nextInFocusChain(); w && w != p; w = w->nextInFocusChain()) {
            if (p->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(p) &&
                (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        p->setFocus(Qt::OtherFocusReason);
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
    bindProgress();
}

void TfmZEP::bindProgress() {
    // Record N of the table file's record count, beside the refresh's counters.
    auto& page = state_.pages.tabOsSplosno;
    QPointer<QProgressBar> bar = findChild<QProgressBar*>(QStringLiteral("pbOsSplosno"));
    auto show = [bar, &page](const zep::FieldBase&) {
        if (!bar) return;
        const int max = page.pbOsSplosnoMax.get();
        bar->setRange(0, std::max(max, 1));
        bar->setValue(std::clamp(page.pbOsSplosno.get(), 0, std::max(max, 1)));
        bar->setFormat(max > 0 ? QStringLiteral("%v / %m") : QString());
    };
    page.pbOsSplosno.onChanged(show);
    page.pbOsSplosnoMax.onChanged(show);
    show(page.pbOsSplosno);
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
