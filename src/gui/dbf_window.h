#pragma once
// The DBF preview window "Pregled in popravljanje DBF-tabel": the records of the table
// file just prepared, read-only, in the grid dbgDBF that fills the window; a bottom bar
// with the record navigator dbnDBF (first, previous, next, last record) and "Izhod"
// (btIzhod) at the right. The grid reads a record only when it shows it, so a file of
// any size opens at once.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class TXBase;

namespace zep {
class DbfTableModel;
}

class TfmDBF : public QDialog {
    Q_OBJECT
  public:
    // The file must be open and stay open while the window is shown.
    explicit TfmDBF(TXBase& file, QWidget* parent = nullptr);

    QTableView* dbgDBF = nullptr;
    QWidget* dbnDBF = nullptr;
    QPushButton* btIzhod = nullptr;

    // The navigator's buttons: first, previous, next, last record.
    void first();
    void prior();
    void next();
    void last();
    // The record the grid stands on, from 1; 0 when the file has no records.
    int currentRecord() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void goTo(int row);
    void updateNavigator();

    zep::DbfTableModel* model_ = nullptr;
    QLabel* position_ = nullptr;
    QPushButton* buttons_[4] = {};
    bool centred_ = false;
};
