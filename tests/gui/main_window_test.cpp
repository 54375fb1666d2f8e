// The main window: its menus and their captions, the menus that follow the connection,
// the captions of the start-up, the pages the menus show, closing, and an unattended run
// that ends the window by itself.
#include "gui/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "gui_fixture.h"

using namespace zep;

namespace {

class MainWindowTest : public test::WindowTest {
  protected:
    std::unique_ptr<TfmZEP> create(const QStringList& args = {}) {
        // The window keeps a pointer to person. The fixture owns person, and the test's window is
        // destroyed at the end of the test body, before the fixture.
        return std::make_unique<TfmZEP>(args, &person, where());
    }
    // Shows the window and waits until its start-up sequence has run.
    void start(TfmZEP& w) {
        w.show();
        // This polls up to 100 times, 10 ms apart with events processed, until p_prvicNaFormi is
        // cleared by the start-up sequence. The ASSERT fails if that takes about a second or more.
        for (int i = 0; i < 100 && w.runState().p_prvicNaFormi; ++i) QTest::qWait(10);
        ASSERT_FALSE(w.runState().p_prvicNaFormi);
    }
    QAction* action(TfmZEP& w, const char* name) {
        return w.findChild<QAction*>(QString::fromLatin1(name));
    }

    ScriptedPerson person;
};

QStringList captionsOf(QMenu* menu) {
    QStringList out;
    // Each entry is "objectName=text", so one comparison checks the names, the captions and their
    // order together.
    for (QAction* a : menu->actions()) out << a->objectName() + "=" + a->text();
    return out;
}

}  // namespace

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndNames) {
    auto w = create();
    QStringList top;
    for (QAction* a : w->menuBar()->actions()) top << a->objectName() + "=" + a->text();
    EXPECT_EQ(top,
              QStringList({"mmPrijavaNastavitev=Prijava/Nastavitev", "mmOsvezevanje=Osveževanje",
                           "mmPriprava=Priprava", "mmPomoc=Pomoč", "mmKonec=Konec"}));
    EXPECT_EQ(
        captionsOf(w->findChild<QMenu*>("mmPrijavaNastavitev")),
        QStringList({"mmPrijava=Prijava", "mmNastavitev=Nastavitev", "mmLargeRB=LargeRB ON"}));
    EXPECT_EQ(
        captionsOf(w->findChild<QMenu*>("mmOsvezevanje")),
        QStringList({"mmOsveziSplosne=Splošne tabele", "mmOsveziSKS=Skupni šifranti",
                     "mmOsveziObr=Obrazci", "mmOsveziParametri=Parametri",
                     "mmOsveziGrupe=Grupe,Aktivnosti", "mmOsveziPalete=Palete",
                     "mmAnalizemedpodatkovOsv=Analize med.podatkov", "mmGrupe023=Grupe 023"}));
    EXPECT_EQ(captionsOf(w->findChild<QMenu*>("mmPriprava")),
              QStringList({"mmPripraviSplosne=Splošne tabele",
                           "mmKreiranjeStrukture=Kreiranje strukture za splošne tabele",
                           "mmKreiranjeMasterDetail=Kreiranje Master/Detail strukture",
                           "mmPripraviSKS=Skupni šifranti", "mmPripraviObrazci=Obrazci",
                           "mmPripraviParametri=Parametri", "mmGrupeaktivnosti=Grupe,aktivnosti",
                           "mmPrPalete=Palete", "mmAnalizemedpodatkovPr=Analize med.podatkov",
                           "mmpriprGrupe0231=Grupe 023"}));
    EXPECT_TRUE(action(*w, "mmLargeRB")->isCheckable());
    EXPECT_FALSE(action(*w, "mmLargeRB")->isChecked());
    // Every page of the window exists under its name.
    for (PageModel* p : w->runState().pages.all())
        EXPECT_NE(w->page(QString::fromLatin1(p->name())), nullptr) << p->name();
}

TEST_F(MainWindowTest, MenusFollowTheLogonAndTheCaptionShowsTheDatabase) {
    auto w = create();
    EXPECT_EQ(w->windowTitle(), "OSVEŽEVANJE TABEL");
    EXPECT_FALSE(action(*w, "mmOsvezevanje")->isEnabled()) << "before a logon";
    EXPECT_FALSE(action(*w, "mmPriprava")->isEnabled());
    EXPECT_TRUE(action(*w, "mmPrijavaNastavitev")->isEnabled());

    // Queued logons are taken one by one by the logon prompts, the first at start-up.
    person.logons.push_back({"ZAMO", "ZAMOPASS", "CILJ"});
    start(*w);
    EXPECT_TRUE(w->runState().connected());
    EXPECT_TRUE(action(*w, "mmOsvezevanje")->isEnabled());
    EXPECT_TRUE(action(*w, "mmPriprava")->isEnabled());
    const QString caption = w->windowTitle();
    EXPECT_TRUE(caption.startsWith("OSVEŽEVANJE TABEL     Ver.")) << caption.toStdString();
    // After a logon, the caption ends with the database alias.
    EXPECT_TRUE(caption.endsWith(")        CILJ")) << caption.toStdString();
    EXPECT_EQ(w->currentPage(), w->page("TabNull"));

    // A failed logon from the menu disables them again.
    person.logons.push_back({"ZAMO", "NAPACNO", "CILJ"});
    // Unlike a failed logon at start-up (764), a failed logon from the menu only disconnects and
    // disables the menus. The window stays open and is closed here by the test.
    action(*w, "mmPrijava")->trigger();
    EXPECT_FALSE(w->runState().connected());
    EXPECT_FALSE(action(*w, "mmOsvezevanje")->isEnabled());
    EXPECT_FALSE(action(*w, "mmPriprava")->isEnabled());
    w->close();
}

TEST_F(MainWindowTest, MultiInstallationDatabaseShowsMultiuserInTheCaption) {
    QFile marker(tmp.filePath("vecInstalacij"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    // The marker file sits in the temporary folder with one ALIAS=TRUE/FALSE line per alias.
    // CILJ=TRUE gives the MULTIUSER caption and sets currMoreInstall.
    marker.write("IZVOR=FALSE\r\nCILJ=TRUE\r\n");
    marker.close();
    auto w = create();
    person.logons.push_back({"ZAMO", "ZAMOPASS", "CILJ"});
    start(*w);
    EXPECT_EQ(w->windowTitle(), "OSVEŽEVANJE TABEL  ZAMO@CILJ  (MULTIUSER) ");
    EXPECT_TRUE(w->runState().currMoreInstall);
    w->close();
}

TEST_F(MainWindowTest, MenuItemsShowTheirPagesAndKonecCloses) {
    auto w = create();
    person.logons.push_back({"ZAMO", "ZAMOPASS", "CILJ"});
    start(*w);
    action(*w, "mmNastavitev")->trigger();
    EXPECT_EQ(w->currentPage(), w->page("tabNastavi"));
    // The settings page shows the directories of the settings file.
    EXPECT_EQ(w->page("tabNastavi")->findChild<QLineEdit*>("edNPot")->text(), saveDir);
    EXPECT_EQ(w->page("tabNastavi")->findChild<QLineEdit*>("edNPotLog")->text(), logDir);
    // Opening a menu shows the start page first.
    emit w->findChild<QMenu*>("mmOsvezevanje")->aboutToShow();
    EXPECT_EQ(w->currentPage(), w->page("TabNull"));
    action(*w, "mmPomoc")->trigger();
    EXPECT_EQ(w->currentPage(), w->page("tabHelp"));
    action(*w, "mmPripraviSplosne")->trigger();
    EXPECT_EQ(w->currentPage(), w->page("tabPrSplosne"));

    QSignalSpy closed(w.get(), &TfmZEP::closed);
    action(*w, "mmKonec")->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, SettingsPageShraniWritesTheSettingsFile) {
    auto w = create();
    person.logons.push_back({"ZAMO", "ZAMOPASS", "CILJ"});
    start(*w);
    action(*w, "mmNastavitev")->trigger();
    QWidget* page = w->page("tabNastavi");
    auto* owner = page->findChild<QLineEdit*>("edOwner");
    owner->setText("ZAMO");
    // A directory that does not exist yet: the person answers "&Da" and it is made.
    const QString fresh = tmp.filePath("novo") + "/";
    page->findChild<QLineEdit*>("edNPot")->setText(fresh);
    person.answers.push_back(mrYes);
    page->findChild<QPushButton*>("btNShrani")->click();
    EXPECT_TRUE(QDir(fresh).exists());
    EXPECT_TRUE(iniText().contains("CURR_OWNER=ZAMO"));
    EXPECT_TRUE(iniText().contains("CURR_SAVE_DIR=" + fresh));
    EXPECT_EQ(w->runState().currSaveDir, fresh);
    EXPECT_EQ(w->currentPage(), w->page("TabNull"));
    w->close();
}

TEST_F(MainWindowTest, FailedLogonAtStartClosesTheWindow) {
    auto w = create();
    QSignalSpy closed(w.get(), &TfmZEP::closed);
    // With no logon queued, the start-up logon fails. closed is emitted once and exitStatus is
    // exitConnectFailed.
    start(*w);  // nobody logs on
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(w->runState().exitStatus, exitConnectFailed);
}

TEST_F(MainWindowTest, CommandLineRunEndsTheWindowByItself) {
    // A script whose first line logs on: no one needs to type.
    QFile script(tmp.filePath("run.txt"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("CONNECT ZAMO ZAMOPASS CILJ\r\nSQL \"create table t_okno (a number)\"\r\n");
    script.close();
    // An argument beginning with "@" names the script file the window runs unattended.
    auto w = create({"@" + script.fileName()});
    QSignalSpy closed(w.get(), &TfmZEP::closed);
    start(*w);
    EXPECT_TRUE(w->runState().connected());
    EXPECT_EQ(closed.count(), 0) << "the script waits for the auto-start timer";
    EXPECT_TRUE(w->shell().tiAutoStart.isActive());
    // wait() runs the event loop for up to three seconds until the script has ended and the window
    // has closed itself.
    EXPECT_TRUE(closed.wait(3000));
    EXPECT_EQ(w->runState().exitStatus, exitOk)
        << w->runState().exitReasons.join("; ").toStdString();
    EXPECT_FALSE(w->isVisible());

    // A separate session checks that the script's statement ran on CILJ: the new table exists and
    // holds no rows.
    TOracleSession s;
    s.setLogonDatabase("CILJ");
    s.setLogonUsername("ZAMO");
    s.setLogonPassword("ZAMOPASS");
    s.setConnected(true);
    TOracleDataSet q(&s);
    q.sql() << "select count(*) from t_okno";
    q.setActive(true);
    EXPECT_EQ(q.Field(0).AsString(), "0");
}

TEST_F(MainWindowTest, ClosingTheWindowStopsARunningTransfer) {
    auto w = create();
    person.logons.push_back({"ZAMO", "ZAMOPASS", "CILJ"});
    start(*w);
    // A transfer as they all run: row by row, window events between the rows, the stop
    // flag tested before the next row.
    RunState& st = w->runState();
    int rows = 0;
    // The bound operation clears pKonec itself, then counts rows until pKonec is set or 20000 rows
    // are reached. qWait(1) lets the window's events run between rows.
    st.operations.bindRefresh("SKS", {QString(), {}, [&] {
                                          st.pKonec = false;
                                          while (!st.pKonec && rows < 20000) {
                                              ++rows;
                                              QTest::qWait(1);
                                          }
                                      }});
    // The close fires 100 ms in, from within the loop's event processing. Closing must set pKonec,
    // or the loop would run to 20000 and startRefresh would return only then.
    QTimer::singleShot(100, w.get(), [&] { w->close(); });
    w->shell().startRefresh("SKS");
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 20000) << "the transfer went on after the window closed";
    EXPECT_FALSE(w->isVisible());
}
