// The connection dialog "Connect": its controls, what the person enters reaching the
// logon, "NEDOVOLJEN DOSTOP" keeping it open, "&Izhod", and the automatic logon 500 ms
// after it is shown.
#include "gui/connect_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/person.h"
#include "dbf/file_system.h"
#include "gui_fixture.h"

using namespace zep;

namespace {

// Each test gets a fresh RunState and Shell over the scripted person and the fixture's location.
// User ZAMO and server CILJ are preset so the dialog's activation has values to copy into its
// fields.
class ConnectDialogTest : public test::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        st = std::make_unique<RunState>(person, realFileSystem(), where());
        sh = std::make_unique<Shell>(*st);
        st->currUser = "ZAMO";
        st->currServer = "CILJ";
    }
    void TearDown() override {
        // The Shell is built from *st, so it is released first, in the reverse of construction
        // order, before the RunState it was given.
        sh.reset();
        st.reset();
        WindowTest::TearDown();
    }
    // Shows the dialog and lets its activation run.
    void showAndActivate(TfmConnectOn& d) {
        d.show();
        // The 20 ms wait lets the event loop deliver the show and run the dialog's activation,
        // while the 500 ms automatic-logon timer is still far from firing.
        QTest::qWait(20);
    }

    ScriptedPerson person;
    std::unique_ptr<RunState> st;
    std::unique_ptr<Shell> sh;
};

// Finds a caption through the sibling label whose buddy is w, since the edit fields carry no
// caption of their own. It returns an empty string when no label names w, so a missing buddy fails
// the comparison instead of crashing.
QString buddyText(QWidget* w) {
    for (QLabel* l : w->parentWidget()->findChildren<QLabel*>())
        if (l->buddy() == w) return l->text();
    return {};
}

}  // namespace

TEST_F(ConnectDialogTest, ControlsCarryTheirNamesAndCaptions) {
    ConnectionDialogModel model(*sh);
    TfmConnectOn d(model);
    EXPECT_EQ(d.windowTitle(), "Connect");
    auto* edUser = d.findChild<QLineEdit*>("edUser");
    auto* edPassword = d.findChild<QLineEdit*>("edPassword");
    auto* cbDatabases = d.findChild<QComboBox*>("cbDatabases");
    auto* cbShrani = d.findChild<QCheckBox*>("cbShraniNastavitev");
    auto* btConnect = d.findChild<QPushButton*>("btConnect");
    auto* btExit = d.findChild<QPushButton*>("btExit");
    ASSERT_TRUE(edUser && edPassword && cbDatabases && cbShrani && btConnect && btExit);
    EXPECT_EQ(buddyText(edUser), "Uporabnik:");
    EXPECT_EQ(buddyText(edPassword), "Geslo:");
    EXPECT_EQ(buddyText(cbDatabases), "Baza:");
    EXPECT_EQ(cbShrani->text(), "Shrani nastavitev");
    EXPECT_EQ(btConnect->text(), "&Prijava");
    EXPECT_EQ(btExit->text(), "&Izhod");
    EXPECT_TRUE(btConnect->isDefault());
    EXPECT_EQ(edPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(cbDatabases->isEditable()) << "only listed aliases can be chosen";
    // Before showing, the timer is already configured (500 ms, single shot) but not started.
    EXPECT_FALSE(d.tiAuto.isActive());
    EXPECT_EQ(d.tiAuto.interval(), 500);
    EXPECT_TRUE(d.tiAuto.isSingleShot());
}

TEST_F(ConnectDialogTest, ActivationFillsTheFieldsAndTheAliasList) {
    st->currPassword = "ZAMOPASS";
    ConnectionDialogModel model(*sh);
    TfmConnectOn d(model);
    showAndActivate(d);
    EXPECT_EQ(d.edUser->text(), "ZAMO");
    EXPECT_EQ(d.edPassword->text(), "ZAMOPASS");
    QStringList items;
    for (int i = 0; i < d.cbDatabases->count(); ++i) items << d.cbDatabases->itemText(i);
    EXPECT_EQ(items, QStringList({"CILJ", "IZVOR"}));
    // The preset server CILJ is preselected out of the two listed demo aliases.
    EXPECT_EQ(d.cbDatabases->currentText(), "CILJ");
    EXPECT_FALSE(d.tiAuto.isActive()) << "no automatic logon was requested";
    d.close();

    // A database that is not listed cannot be selected.
    st->currServer = "DRUGA";
    ConnectionDialogModel model2(*sh);
    TfmConnectOn d2(model2);
    showAndActivate(d2);
    // DRUGA is not in the list and the combo is not editable, so nothing matches and the index
    // stays at -1 instead of falling back to the first alias.
    EXPECT_EQ(d2.cbDatabases->currentIndex(), -1);
    d2.close();
}

TEST_F(ConnectDialogTest, PrijavaLogsOnWithWhatWasEnteredAndStaysOpenOnFailure) {
    ConnectionDialogModel model(*sh);
    TfmConnectOn d(model);
    showAndActivate(d);
    d.edUser->setText("ZAMO");
    d.edPassword->setText("NAPACNO");
    d.cbDatabases->setCurrentText("CILJ");
    d.btConnect->click();
    // A wrong password keeps the dialog open with lConnect false and the state disconnected, and
    // the refusal reaches the person as a single message text.
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.lConnect());
    EXPECT_FALSE(st->connected());
    EXPECT_TRUE(person.texts().contains("NEDOVOLJEN DOSTOP"));

    // The model receives what the person typed; with the right password it connects and
    // the dialog closes.
    d.edPassword->setText("ZAMOPASS");
    d.cbShraniNastavitev->setChecked(true);
    d.btConnect->click();
    // The model is read after the second click, so it holds what the widgets contained at the
    // moment Prijava was pressed.
    EXPECT_EQ(model.edUser, "ZAMO");
    EXPECT_EQ(model.edPassword, "ZAMOPASS");
    EXPECT_EQ(model.cbDatabases, "CILJ");
    EXPECT_TRUE(model.cbShraniNastavitev);
    EXPECT_TRUE(d.lConnect());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(st->connected());
    EXPECT_EQ(st->currUser, "ZAMO");
    EXPECT_EQ(st->currServer, "CILJ");
    // "Shrani nastavitev" wrote the settings; the password itself is never written there.
    EXPECT_TRUE(iniText().contains("CURR_USER=ZAMO"));
    EXPECT_TRUE(iniText().contains("CURR_SERVER=CILJ"));
    // The CURR_PASSWORD key is still present, holding a mask in place of the real password.
    EXPECT_TRUE(iniText().contains("CURR_PASSWORD=xxxxx"));
    EXPECT_FALSE(iniText().contains("ZAMOPASS"));
}

TEST_F(ConnectDialogTest, IzhodClosesWithoutLoggingOn) {
    ConnectionDialogModel model(*sh);
    TfmConnectOn d(model);
    showAndActivate(d);
    d.edPassword->setText("ZAMOPASS");
    d.btExit->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(st->connected());
    // Leaving with Izhod carries the typed password nowhere: currPassword stays empty because no
    // logon took place.
    EXPECT_TRUE(st->currPassword.isEmpty());
}

TEST_F(ConnectDialogTest, AutomaticLogonHappensHalfASecondAfterShowing) {
    st->currPassword = "ZAMOPASS";
    st->p_autoConnect = true;
    ConnectionDialogModel model(*sh);
    TfmConnectOn d(model);
    QElapsedTimer clock;
    clock.start();
    showAndActivate(d);
    // Right after showing, the timer runs because p_autoConnect is set and a password is known,
    // but the logon itself has not happened yet.
    EXPECT_TRUE(d.tiAuto.isActive());
    EXPECT_FALSE(st->connected());
    // Polls in 20 ms steps for at most about 2 s. The 450 ms lower bound leaves 50 ms of slack
    // against the 500 ms interval for timer granularity.
    for (int i = 0; i < 100 && d.isVisible(); ++i) QTest::qWait(20);
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(st->connected());

    // A failed automatic logon is tried once; the dialog then waits for the person.
    st->osOracle.setConnected(false);
    st->currPassword = "NAPACNO";
    ConnectionDialogModel model2(*sh);
    TfmConnectOn d2(model2);
    showAndActivate(d2);
    // 800 ms lets the timer fire and the failed logon finish. Exactly one refusal message then
    // shows that the timer was not restarted after the failure.
    QTest::qWait(800);
    EXPECT_TRUE(d2.isVisible());
    EXPECT_FALSE(d2.tiAuto.isActive());
    EXPECT_EQ(person.texts().count("NEDOVOLJEN DOSTOP"), 1);
    d2.close();
}
