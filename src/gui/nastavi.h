#pragma once
// The structure editor for general tables, "Nastavi strukturo prenosa": the window over
// NastaviEditor (general/editor_model.h). Besides what both editors show, its first page
// holds the key text meKljuc ("Ključ:   (polje tip)") and, under "Auto številčenje :",
// the automatic column cbAuto ("Polje:") with its next-number statement meAuto
// ("Sekvenca"), shown only when an automatic column is chosen.
#include "gui/nastavi_okno.h"

class QGroupBox;

class TfmNastavi : public zep::StructureEditorWindow {
    Q_OBJECT
  public:
    TfmNastavi(zep::RunState& rs, zep::SplosneTabele& splosne, QWidget* parent = nullptr);

    zep::NastaviEditor& nastavi;
    QPlainTextEdit* meKljuc = nullptr;
    QGroupBox* gbAuto = nullptr;
    zep::EditorComboBox* cbAuto = nullptr;
    QPlainTextEdit* meAuto = nullptr;
};
