#pragma once
// The connection dialog "Connect": user, masked password, the database alias chosen from
// the list the database client knows, "Shrani nastavitev", "&Prijava" and "&Izhod". It is
// a view over the dialog's model in the core (ConnectionDialogModel): when first shown it
// lets the model fill the fields and, when an automatic logon is due, presses "&Prijava"
// by itself 500 ms later (timer tiAuto); "&Prijava" hands the fields to the model and
// closes the dialog when the logon succeeded.
#include <QDialog>
#include <QTimer>

#include "app/shell.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TfmConnectOn : public QDialog {
    Q_OBJECT
  public:
    explicit TfmConnectOn(zep::ConnectionDialogModel& model, QWidget* parent = nullptr);

    QLineEdit* edUser = nullptr;
    QLineEdit* edPassword = nullptr;
    QComboBox* cbDatabases = nullptr;
    QCheckBox* cbShraniNastavitev = nullptr;
    QPushButton* btConnect = nullptr;
    QPushButton* btExit = nullptr;
    QTimer tiAuto;
    // The last logon attempt succeeded.
    bool lConnect() const { return model_.lConnect; }

    // The dialog's activation (called once, when it is first shown).
    void FormActivate();
    // "&Prijava".
    void btConnectClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fromModel();
    void toModel();

    zep::ConnectionDialogModel& model_;
    bool activated_ = false;
};
