/*
 * Serves an open table file to a Qt view, with records as rows and fields as columns, by moving
 * the file's single cursor to the requested row before each read. Both data and headerData may
 * reposition that shared cursor, so any cell or header request can change Recno() for other users
 * of the same object. A read failure is returned as the cell's text instead of escaping into Qt.
 */
#include "general/dbf_preview.h"

#include <climits>
#include <cstdlib>

#include "app/text.h"
#include "dbf/xbase.h"

namespace zep {

DbfTableModel::DbfTableModel(TXBase& file, QObject* parent)
    : QAbstractTableModel(parent), file_(file) {}

int DbfTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !file_.Active()) return 0;
    // Qt counts rows in int, so records beyond INT_MAX are not offered.
    return static_cast<int>(std::min<long long>(file_.RecordCount(), INT_MAX));
}

int DbfTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !file_.Active()) return 0;
    return file_.FieldCount();
}

QVariant DbfTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !file_.Active() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    try {
        const long long record = index.row() + 1;
        // Cells of one row share the current record, so only the first cell of a row moves the
        // cursor and reads the record.
        if (file_.Recno() != record) file_.GotoRecord(record);
        const int field = index.column() + 1;
        std::string text = file_.GetFieldByNumber(field);
        if (file_.GetFieldType(field) == xbfMemo) {
            // A memo field stores its block number. A blank field becomes block 0, for which
            // GetMemoData returns empty text.
            const long long block = text.empty() ? 0 : std::atoll(text.c_str());
            text = file_.GetMemoData(block);
        }
        return fromAnsi(text);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QVariant DbfTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !file_.Active()) return {};
    if (orientation == Qt::Horizontal) return fromAnsi(file_.GetFieldName(section + 1));
    try {
        const long long record = section + 1;
        if (file_.Recno() != record) file_.GotoRecord(record);
        return file_.Deleted() ? QStringLiteral("*%1").arg(record) : QString::number(record);
    } catch (const std::exception&) {
        return QString::number(section + 1);
    }
}

}  // namespace zep
