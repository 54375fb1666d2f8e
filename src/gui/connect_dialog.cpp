/*
 * Builds the logon dialog in code as a thin view over ConnectionDialogModel: fromModel copies the
 * model's values into the widgets, toModel copies them back, and the model decides the logon. The
 * first show queues FormActivate, which lets the model refill its values and say whether an
 * automatic logon is due; if so, the single-shot tiAuto presses "&Prijava" 500 ms later. The
 * button and the timer share btConnectClick, which accepts the dialog only when the model's logon
 * succeeds.
 */
#include "gui/connect_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmConnectOn::TfmConnectOn(zep::ConnectionDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("fmConnectOn"));
    setWindowTitle(QStringLiteral("Connect"));
    setModal(true);

    edUser = new QLineEdit(this);
    edUser->setObjectName(QStringLiteral("edUser"));
    edPassword = new QLineEdit(this);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    // Masked with "*", whatever the style would use.
    edPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    cbDatabases = new QComboBox(this);
    cbDatabases->setObjectName(QStringLiteral("cbDatabases"));
    // Only a listed alias can be chosen.
    cbDatabases->setEditable(false);
    cbDatabases->setMinimumContentsLength(16);
    cbShraniNastavitev = new QCheckBox(QStringLiteral("Shrani nastavitev"), this);
    cbShraniNastavitev->setObjectName(QStringLiteral("cbShraniNastavitev"));
    btConnect = new QPushButton(QStringLiteral("&Prijava"), this);
    btConnect->setObjectName(QStringLiteral("btConnect"));
    btConnect->setDefault(true);
    btExit = new QPushButton(QStringLiteral("&Izhod"), this);
    btExit->setObjectName(QStringLiteral("btExit"));
    // With focus on "&Izhod" it must not become the default, or Enter there would close the dialog
    // instead of logging on.
    btExit->setAutoDefault(false);
    tiAuto.setObjectName(QStringLiteral("tiAuto"));
    tiAuto.setSingleShot(true);
    tiAuto.setInterval(500);

    auto* laUser = new QLabel(QStringLiteral("Uporabnik:"), this);
    auto* laPassword = new QLabel(QStringLiteral("Geslo:"), this);
    auto* laDatabase = new QLabel(QStringLiteral("Baza:"), this);
    laUser->setBuddy(edUser);
    laPassword->setBuddy(edPassword);
    laDatabase->setBuddy(cbDatabases);

    auto* grid = new QGridLayout;
    grid->addWidget(laUser, 0, 0);
    grid->addWidget(edUser, 0, 1);
    grid->addWidget(laPassword, 1, 0);
    grid->addWidget(edPassword, 1, 1);
    grid->addWidget(laDatabase, 2, 0);
    grid->addWidget(cbDatabases, 2, 1);
    grid->addWidget(cbShraniNastavitev, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btConnect);
    buttons->addWidget(btExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(btConnect, &QPushButton::clicked, this, &TfmConnectOn::btConnectClick);
    // "&Izhod" changes nothing: the connection keeps the state it had.
    connect(btExit, &QPushButton::clicked, this, &QDialog::reject);
    // The timer's shot goes through btConnectClick, the same toModel and accept steps as a press
    // of the button.
    connect(&tiAuto, &QTimer::timeout, this, [this] {
        tiAuto.stop();
        btConnectClick();
    });
    fromModel();
}

void TfmConnectOn::fromModel() {
    edUser->setText(model_.edUser);
    edPassword->setText(model_.edPassword);
    cbDatabases->clear();
    cbDatabases->addItems(model_.databases);
    // indexOf gives -1 when the saved alias is not in the list, for example aliases {A, B} and
    // saved C. That leaves nothing selected.
    cbDatabases->setCurrentIndex(model_.databases.indexOf(model_.cbDatabases));
    cbShraniNastavitev->setChecked(model_.cbShraniNastavitev);
}

void TfmConnectOn::toModel() {
    model_.edUser = edUser->text();
    model_.edPassword = edPassword->text();
    // No alias chosen: the logon goes to an empty database name.
    model_.cbDatabases = cbDatabases->currentIndex() >= 0 ? cbDatabases->currentText() : QString();
    model_.cbShraniNastavitev = cbShraniNastavitev->isChecked();
}

void TfmConnectOn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The activation fills the fields and may start the automatic logon. It runs once:
    // coming back from the "NEDOVOLJEN DOSTOP" box must neither undo what the person
    // typed nor try the same failed logon again and again.
    if (!activated_) {
        activated_ = true;
        // Queued, so FormActivate runs after the show event has finished and the dialog is on
        // screen.
        QMetaObject::invokeMethod(this, &TfmConnectOn::FormActivate, Qt::QueuedConnection);
    }
}

void TfmConnectOn::FormActivate() {
    // Also set here because FormActivate is public. A call before the first show then keeps
    // showEvent from queuing a second activation.
    activated_ = true;
    const bool automatic = model_.FormActivate();
    fromModel();
    if (automatic) tiAuto.start();
}

void TfmConnectOn::btConnectClick() {
    // A press during the 500 ms wait cancels the pending automatic press, so one click makes one
    // logon attempt.
    tiAuto.stop();
    toModel();
    // On failure the dialog stays open with what was typed, so the person can correct it and press
    // again.
    if (model_.btConnectClick()) accept();
}
