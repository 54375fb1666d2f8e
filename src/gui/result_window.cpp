/*
 * Builds the modal "Spremembe" dialog: a read-only, fixed-font text area that fills the window
 * above a bottom bar with a centred "Izhod" button that accepts the dialog. The text comes either
 * from a list of lines joined by newlines or from a file read whole, converted from ANSI text and
 * with CRLF line ends turned into LF.
 */
#include "gui/result_window.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/text.h"
#include "dbf/file_system.h"

TfmResult::TfmResult(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmResult"));
    setWindowTitle(QStringLiteral("Spremembe"));
    setModal(true);

    meResult = new QPlainTextEdit(this);
    meResult->setObjectName(QStringLiteral("meResult"));
    meResult->setReadOnly(true);
    // Result lines are columns of codes and values: they keep their line and their
    // alignment, and the person scrolls sideways instead.
    meResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    meResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meResult->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("paBottom"));
    btIzhod = new QPushButton(QStringLiteral("Izhod"), bar);
    btIzhod->setObjectName(QStringLiteral("btIzhod"));
    // With auto-default off, Izhod does not become the button that Enter presses merely because it
    // has the focus.
    btIzhod->setAutoDefault(false);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    barLayout->addStretch();
    barLayout->addWidget(btIzhod);
    barLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(meResult, 1);
    layout->addWidget(bar);

    connect(btIzhod, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 440);
}

void TfmResult::loadLines(const QStringList& lines) {
    meResult->setPlainText(lines.join(QLatin1Char('\n')));
}

bool TfmResult::loadFromFile(const QString& path) {
    std::string bytes;
    // A failed read returns before meResult is touched, so the text shown before stays as it was.
    if (!zep::readWholeFile(zep::realFileSystem(), path.toStdString(), bytes)) return false;
    QString text = zep::fromAnsi(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One trailing newline is dropped so the area ends on the last line rather than on an empty
    // one; "a\r\nb\r\n" shows as exactly two lines.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    meResult->setPlainText(text);
    return true;
}
