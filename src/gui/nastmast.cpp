/*
 * Builds the master/detail structure editor over a new NastMastEditor, with no extra widget and
 * only the grid columns before Dec shown.
 */
#include "gui/nastmast.h"

TfmNastMast::TfmNastMast(zep::RunState& rs, zep::SplosneTabele& splosne, QWidget* parent)
    : zep::StructureEditorWindow(std::make_unique<zep::NastMastEditor>(rs, splosne), parent),
      nastMast(static_cast<zep::NastMastEditor&>(editor())) {
    setObjectName(QStringLiteral("fmNastMast"));
    setWindowTitle(QStringLiteral("Nastavi strukturo prenosa za Master/Detail"));
    build(nullptr, zep::ColumnGrid::Dec);
    bind();
    resize(560, 480);
}
