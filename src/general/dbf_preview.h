#pragma once
// The model behind the DBF preview window ("Pregled in popravljanje DBF-tabel"): the
// records of an open table file as rows, its fields as columns, read-only. Records are
// read when the view asks for them (the one current record of the table-file object),
// never all at once, so a file of any size opens at once.
#include <QAbstractTableModel>

class TXBase;

namespace zep {

class DbfTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The file must stay open while the model is used.
    explicit DbfTableModel(TXBase& file, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The field's text (a memo field's memo text), Windows-1250 decoded; the deleted
    // mark "*" as the vertical header of a deleted record.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    TXBase& file_;
};

}  // namespace zep
