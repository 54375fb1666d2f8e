/*
 * Builds the structure editor window for general tables: it creates its own NastaviEditor, hands
 * it to the shared StructureEditorWindow base and keeps a typed reference to it. It then adds a
 * first-page panel with the key text and the automatic numbering group, passes that panel to
 * build(), and binds the widgets to the editor's page.
 */
#include "gui/nastavi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfmNastavi::TfmNastavi(zep::RunState& rs, zep::SplosneTabele& splosne, QWidget* parent)
    : zep::StructureEditorWindow(std::make_unique<zep::NastaviEditor>(rs, splosne), parent),
      nastavi(static_cast<zep::NastaviEditor&>(editor())) {
    setObjectName(QStringLiteral("fmNastavi"));
    setWindowTitle(QStringLiteral("Nastavi strukturo prenosa"));

    auto* extra = new QWidget(this);
    extra->setObjectName(QStringLiteral("pnKljucAuto"));
    auto* laKljuc = new QLabel(QStringLiteral("Ključ:   (polje tip)"), extra);
    laKljuc->setObjectName(QStringLiteral("laKljuc"));
    meKljuc = new QPlainTextEdit(extra);
    meKljuc->setObjectName(QStringLiteral("meKljuc"));
    meKljuc->setTabChangesFocus(true);
    meKljuc->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Four text lines plus 10 pixels, so with a 16-pixel font the box is 74 pixels tall.
    meKljuc->setFixedHeight(meKljuc->fontMetrics().height() * 4 + 10);
    laKljuc->setBuddy(meKljuc);
    auto* kljuc = new QVBoxLayout;
    kljuc->addWidget(laKljuc);
    kljuc->addWidget(meKljuc);
    kljuc->addStretch();

    gbAuto = new QGroupBox(QStringLiteral("Auto številčenje :"), extra);
    gbAuto->setObjectName(QStringLiteral("gbAuto"));
    cbAuto = new zep::EditorComboBox(gbAuto);
    cbAuto->setObjectName(QStringLiteral("cbAuto"));
    auto* laAuto = new QLabel(QStringLiteral("Polje:"), gbAuto);
    laAuto->setObjectName(QStringLiteral("laAuto"));
    laAuto->setBuddy(cbAuto);
    auto* laSekvenca = new QLabel(QStringLiteral("Sekvenca"), gbAuto);
    laSekvenca->setObjectName(QStringLiteral("laSekvenca"));
    meAuto = new QPlainTextEdit(gbAuto);
    meAuto->setObjectName(QStringLiteral("meAuto"));
    meAuto->setTabChangesFocus(true);
    meAuto->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Five text lines plus 12 pixels, one line taller than the key text.
    meAuto->setFixedHeight(meAuto->fontMetrics().height() * 5 + 12);
    laSekvenca->setBuddy(meAuto);
    auto* auto_ = new QGridLayout(gbAuto);
    auto_->addWidget(laAuto, 0, 0);
    auto_->addWidget(cbAuto, 0, 1);
    auto_->addWidget(laSekvenca, 1, 0, Qt::AlignTop);
    auto_->addWidget(meAuto, 1, 1);
    auto_->setColumnStretch(1, 1);

    auto* row = new QHBoxLayout(extra);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(kljuc, 1);
    row->addWidget(gbAuto, 1);

    build(extra, zep::ColumnGrid::kStolpcev);
    kreiranjeOrder << meKljuc << cbAuto << meAuto;
    // bind() runs only after build() and kreiranjeOrder have received the widgets.
    bind();
    bindCombo(cbAuto, nastavi.page.cbAuto, nastavi.page.cbAutoItems);
    // When the combo's `left` handler fires, it runs cbAutoExit through the window's run() rather
    // than calling it directly.
    cbAuto->left = [this] { run([this] { nastavi.cbAutoExit(); }); };
    resize(720, 560);
}
