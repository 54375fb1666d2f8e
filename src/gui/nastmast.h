#pragma once
// The structure editor for master/detail tables, "Nastavi strukturo prenosa za
// Master/Detail": the window over NastMastEditor (general/editor_model.h). Its grid
// shows "PR", "UPD", "Kolona", "Tip" and "Dol"; the scale and the nullable flag stay in
// the rows without being shown.
#include "gui/nastavi_okno.h"

class TfmNastMast : public zep::StructureEditorWindow {
    Q_OBJECT
  public:
    TfmNastMast(zep::RunState& rs, zep::SplosneTabele& splosne, QWidget* parent = nullptr);

    zep::NastMastEditor& nastMast;
};
