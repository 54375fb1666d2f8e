/*
 * Shows the records of an open table file through a DbfTableModel in a grid whose cells cannot be
 * edited. A bottom bar holds four navigation buttons, a record label and "Izhod". Every move goes
 * through goTo, which clamps the row and keeps the current column. The grid's currentRowChanged
 * signal then calls updateNavigator, so the label and buttons follow mouse, keys and buttons
 * alike. Column widths and centring wait for the first show.
 */
#include "gui/dbf_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "general/dbf_preview.h"

TfmDBF::TfmDBF(TXBase& file, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmDBF"));
    setWindowTitle(QStringLiteral("Pregled in popravljanje DBF-tabel"));
    setModal(true);

    model_ = new zep::DbfTableModel(file, this);
    dbgDBF = new QTableView(this);
    dbgDBF->setObjectName(QStringLiteral("dbgDBF"));
    dbgDBF->setModel(model_);
    dbgDBF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDBF->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgDBF->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgDBF->setAlternatingRowColors(true);
    dbgDBF->verticalHeader()->setDefaultSectionSize(dbgDBF->fontMetrics().height() + 6);
    // Column widths from the header and the first records only: measuring every record
    // would read the whole file.
    dbgDBF->horizontalHeader()->setResizeContentsPrecision(50);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("paBottom"));
    dbnDBF = new QWidget(bar);
    dbnDBF->setObjectName(QStringLiteral("dbnDBF"));
    auto* nav = new QHBoxLayout(dbnDBF);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    // The order is first, prior, next, last. updateNavigator addresses the buttons by that index
    // in buttons_.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        void (TfmDBF::*go)();
    } moves[] = {
        {"btFirst", "|<", "Prvi zapis", &TfmDBF::first},
        {"btPrior", "<", "Prejšnji zapis", &TfmDBF::prior},
        {"btNext", ">", "Naslednji zapis", &TfmDBF::next},
        {"btLast", ">|", "Zadnji zapis", &TfmDBF::last},
    };
    int i = 0;
    for (const auto& m : moves) {
        auto* b = new QPushButton(QString::fromLatin1(m.caption), dbnDBF);
        b->setObjectName(QString::fromLatin1(m.name));
        b->setToolTip(QString::fromUtf8(m.tip));
        b->setAutoDefault(false);
        // Every button gets the width of the widest caption ">|" plus 24 px, so all four are
        // equal.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 24);
        connect(b, &QPushButton::clicked, this, m.go);
        nav->addWidget(b);
        buttons_[i++] = b;
    }
    position_ = new QLabel(bar);
    position_->setObjectName(QStringLiteral("laZapis"));
    btIzhod = new QPushButton(QStringLiteral("Izhod"), bar);
    btIzhod->setObjectName(QStringLiteral("btIzhod"));
    btIzhod->setAutoDefault(false);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    barLayout->addWidget(dbnDBF);
    barLayout->addSpacing(12);
    barLayout->addWidget(position_);
    barLayout->addStretch();
    barLayout->addWidget(btIzhod);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(dbgDBF, 1);
    layout->addWidget(bar);

    connect(btIzhod, &QPushButton::clicked, this, &QDialog::accept);
    connect(dbgDBF->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { updateNavigator(); });
    // Selects the first record when there is one. The explicit update covers an empty file: no row
    // change fires there, and the label reads "ni zapisov".
    if (model_->rowCount() > 0) goTo(0);
    updateNavigator();
    resize(760, 480);
}

void TfmDBF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    // Measured once the grid has its style and font, so that no text is cut.
    dbgDBF->resizeColumnsToContents();
    for (int c = 0; c < model_->columnCount(); ++c)
        if (dbgDBF->columnWidth(c) > 320) dbgDBF->setColumnWidth(c, 320);
    if (QScreen* s = screen()) {
        const QRect g = s->availableGeometry();
        // Centres the frame in the free screen area. For example, a width of 1920 and a frame of
        // 776 give x = (1920 - 776) / 2 = 572.
        move(g.x() + (g.width() - frameGeometry().width()) / 2,
             g.y() + (g.height() - frameGeometry().height()) / 2);
    }
}

int TfmDBF::currentRecord() const {
    const QModelIndex i = dbgDBF->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void TfmDBF::goTo(int row) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    // A move past either end lands on that end. Prior from record 1 asks for row -1 and gets 0;
    // next from the last record asks for row `rows` and gets rows - 1.
    row = std::clamp(row, 0, rows - 1);
    // Stays in the person's column. With no current cell the column is -1, so it falls back to 0.
    const int column = std::max(0, dbgDBF->currentIndex().column());
    const QModelIndex i = model_->index(row, column);
    dbgDBF->setCurrentIndex(i);
    dbgDBF->scrollTo(i);
}

void TfmDBF::first() {
    goTo(0);
}

void TfmDBF::prior() {
    // Record N is row N - 1, so the previous row is N - 2. From record 5 this goes to row 3, which
    // is record 4.
    goTo(currentRecord() - 2);
}

void TfmDBF::next() {
    goTo(currentRecord());
}

void TfmDBF::last() {
    goTo(model_->rowCount() - 1);
}

void TfmDBF::updateNavigator() {
    const int rows = model_->rowCount();
    const int at = currentRecord();
    // With at == 0 (no current record) all four buttons are off. At at == rows, next and last are
    // off; at at == 1, first and prior are off.
    buttons_[0]->setEnabled(at > 1);
    buttons_[1]->setEnabled(at > 1);
    buttons_[2]->setEnabled(at > 0 && at < rows);
    buttons_[3]->setEnabled(at > 0 && at < rows);
    position_->setText(rows == 0 ? QStringLiteral("ni zapisov")
                                 : QStringLiteral("zapis %1 od %2").arg(at).arg(rows));
}
