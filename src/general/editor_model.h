#pragma once
// The two structure editors without their windows: the general editor TfmNastavi, which
// writes a .str structure file and the table's empty table file from the data
// dictionary, and the master/detail editor TfmNastMast, which does the same for .mst
// files. Each editor is a page model (the values of its controls, under the controls'
// names, and the column grid sgCol) and an object whose methods are the windows' events:
// showing the window, leaving the owner box, entering the table box, choosing a table,
// clicking a grid cell, "Pripravi", "Shrani", the file button and "Izhod".
//
// The editors read the dictionary through the run state's connection, ask the person
// for file names and show messages through it, and write through the run state's file
// system. Database errors of the dictionary queries are not caught here: they reach the
// window, which shows them. A save dialog that is cancelled writes nothing at all.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "app/page_models.h"
#include "app/run_state.h"
#include "dbf/xbase.h"
#include "general/structure_file.h"

namespace zep {

class SplosneTabele;

// The column grid sgCol: one row per column of the table, every cell a text the person
// may edit. The window shows a header row above the rows (kGlava).
class ColumnGrid {
  public:
    enum Column { PR, UPD, Kolona, Tip, Dol, Dec, Null, OdvKolona, OdvTabela, kStolpcev };
    using Row = std::array<QString, kStolpcev>;
    // "PR", "UPD", "Kolona", "Tip", "Dol", "Dec", "Null", "odv-kolona", "odv-tabela".
    static const QStringList& kGlava();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<Row>& rows() const { return rows_; }
    // Empty text outside the grid.
    QString cell(int row, int col) const;
    // Changing a cell outside the grid does nothing.
    void setCell(int row, int col, const QString& text);
    void setRows(std::vector<Row> rows);
    // The row of that column name (compared without regard to case), or -1.
    int findRow(const QString& column) const;

    // Called with (row, column) after a cell changed, and with (-1, -1) after the rows
    // were replaced.
    using Listener = std::function<void(int row, int col)>;
    void onChanged(Listener l) { listeners_.push_back(std::move(l)); }

  private:
    void notify(int row, int col);
    std::vector<Row> rows_;
    std::vector<Listener> listeners_;
};

// What both editor windows show. The page shown is tsKreiranje ("Kreiranje strukture")
// or tsPregled ("Pregled strukturne datoteke").
struct EditorPage : PageModel {
    explicit EditorPage(const char* windowName) : PageModel(windowName) {}

    Field<QString> pcStruktura{*this, "pcStruktura", FieldBase::Kind::Text, "tsKreiranje"};
    // The owner and table boxes: the text typed or chosen, and the list they offer.
    TextField cbUpor{*this, "cbUpor"};
    LinesField cbUporItems{*this, "cbUpor", FieldBase::Kind::Lines};
    TextField cbTabele{*this, "cbTabele"};
    LinesField cbTabeleItems{*this, "cbTabele", FieldBase::Kind::Lines};
    // The structure file opened or saved last.
    TextField edStrFile{*this, "edStrFile"};
    // The structure text built by "Pripravi" (or the file opened).
    LinesField meStr{*this, "meStr", FieldBase::Kind::Lines};
    // "Shrani" saves what "Pripravi" built; it can be used once "Pripravi" has run and
    // until the table, the grid, the key or the automatic column change again.
    EnabledField btShrani{*this, "btShrani", FieldBase::Kind::Enabled, false};
    // Set when the editor closes ("Izhod", or after a successful "Shrani").
    Field<bool> zapri{*this, "zapri", FieldBase::Kind::Check, false};
    ColumnGrid sgCol;
};

// The general editor TfmNastavi: also the key text, the automatic column and its
// next-number statement (shown under "Sekvenca" only when an automatic column is chosen).
struct NastaviPage : EditorPage {
    NastaviPage() : EditorPage("fmNastavi") {}
    LinesField meKljuc{*this, "meKljuc", FieldBase::Kind::Lines};
    TextField cbAuto{*this, "cbAuto"};
    LinesField cbAutoItems{*this, "cbAuto", FieldBase::Kind::Lines};
    LinesField meAuto{*this, "meAuto", FieldBase::Kind::Lines};
    Field<bool> meAutoVisible{*this, "meAuto", FieldBase::Kind::Visible, false};
    Field<bool> laSekvenca{*this, "laSekvenca", FieldBase::Kind::Visible, false};
};

// The master/detail editor TfmNastMast: its grid shows PR, UPD, Kolona, Tip and Dol; Dec
// and Null are kept in the rows without being shown.
struct NastMastPage : EditorPage {
    NastMastPage() : EditorPage("fmNastMast") {}
};

// One column as the column dictionary query gives it.
struct DictionaryColumn {
    QString name, type, nullable;
    QString precision, scale;  // empty when NULL
    int length = 0;
};

// The width the grid shows for a column: the precision, one more for a column with
// decimals; without a precision the length, or `datum` for a DATE column.
QString dolzinaVMrezi(const DictionaryColumn& c, int datum);

// What both editors do alike.
class StructureEditor {
  public:
    StructureEditor(RunState& rs, EditorPage& page);
    virtual ~StructureEditor() = default;
    StructureEditor(const StructureEditor&) = delete;
    StructureEditor& operator=(const StructureEditor&) = delete;

    EditorPage& editorPage() { return page_; }
    RunState& runState() { return rs_; }

    // ---- Working state
    QString trenUser;                     // the current owner
    QString trenTabeleUser;               // the owner whose tables the table box lists
    std::vector<tipDBFStruktura> prAStr;  // fields of the table file, built by "Pripravi"
    int prPoz = 0;                        // their count
    QStringList prMastStr;                // referenced tables, remembered by "Pripravi"

    // ---- Events of the window
    // The window opens: the owner box lists all users.
    virtual void FormShow();
    // The owner box was left: its text in upper case.
    virtual void cbUporExit();
    // The table box was entered: the current owner's tables, when another owner's are
    // listed.
    void cbTabeleEnter();
    // The table box was left: its text in upper case; a table typed by hand that differs
    // from the one shown is chosen.
    void cbTabeleExit();
    // A table was chosen: the grid and the defaults.
    void izberiTabelo(const QString& table);
    // A click on a grid cell: "PR" and "UPD" toggle between "+" and blank; setting "UPD"
    // sets "PR", clearing "PR" clears "UPD".
    void sgColClick(int row, int col);
    // Builds the structure text and the table file's fields, shows the second page.
    virtual void btPripraviClick() = 0;
    // Saves the structure text to the file the person chooses, then creates the table
    // file and closes. A cancelled dialog writes nothing and leaves the editor open.
    void btShraniClick();
    // The button beside the file name: loads an existing structure file.
    virtual void sbStrFileClick() = 0;
    void btIzhodClick() { page_.zapri = true; }

    // The column dictionary of one table, in column order.
    std::vector<DictionaryColumn> preberiKolone(const QString& owner, const QString& table);

  protected:
    // The table's dictionary columns in grid rows, with the defaults of the editor.
    virtual void privzeteVrednosti(const QString& table,
                                   const std::vector<DictionaryColumn>& cols) = 0;
    // Before the save dialog (the general editor's referenced-table warning).
    virtual void predShranjevanjem() {}
    virtual QString filter() const = 0;
    virtual QString koncnica() const = 0;  // default extension, without the point
    // The table file's name (without folder and extension).
    virtual QString imeTabeleDatoteke() const = 0;

    // Builds, from the rows marked "PR", the column lines of the structure text and the
    // fields of the table file. False (with the reasons shown) when a row cannot be
    // written: a width that is not a whole number, an item holding ",", too many columns.
    bool zgradiStolpce(bool detail, QStringList& lines, std::vector<int>* vrsticeOdv);
    // The table "Pripravi" works on: the table box's text, chosen first when the grid
    // holds another table's columns (a name typed without leaving the box). Empty, with
    // "Izberi tabelo" shown, when the box is empty.
    QString tabelaZaPripravo();
    // Shows the built text on the second page and lets "Shrani" save it.
    void pokaziPripravljeno(const QStringList& text);
    // Reads a structure file chosen with `filter` into meStr and meDyn; the file name,
    // or empty when nothing was read.
    QString naloziDatoteko();
    // Fills owner, table and grid from a description read from a structure file.
    void napolniIzOpisa(const opisTabele& opis);
    // Joins folder and name with one backslash.
    static QString pot(const QString& dir, const QString& name);
    // Installs the listeners on the page; the derived editor calls it once its page
    // exists.
    void povezi();

    RunState& rs_;
    EditorPage& page_;
    TOracleDataSet quUporabniki_, quTabele_;
    QString prikazanaTabela_;  // the table whose columns the grid holds
};

// The general structure editor (.str).
class NastaviEditor : public StructureEditor {
  public:
    // `splosne` holds the table description that reading a structure file fills.
    NastaviEditor(RunState& rs, SplosneTabele& splosne);
    NastaviPage page;

    void FormShow() override;
    void cbUporExit() override;
    // The automatic column box was left: a column of the key is refused.
    void cbAutoExit();
    void btPripraviClick() override;
    void sbStrFileClick() override;

  protected:
    void privzeteVrednosti(const QString& table,
                           const std::vector<DictionaryColumn>& cols) override;
    void predShranjevanjem() override;
    QString filter() const override { return QStringLiteral("Strukture|*.str"); }
    QString koncnica() const override { return QStringLiteral("str"); }
    QString imeTabeleDatoteke() const override;

  private:
    SplosneTabele& splosne_;
};

// The master/detail structure editor (.mst).
class NastMastEditor : public StructureEditor {
  public:
    NastMastEditor(RunState& rs, SplosneTabele& splosne);
    NastMastPage page;

    void btPripraviClick() override;
    void sbStrFileClick() override;

  protected:
    void privzeteVrednosti(const QString& table,
                           const std::vector<DictionaryColumn>& cols) override;
    QString filter() const override { return QStringLiteral("Strukture Master/Detail|*.mst"); }
    QString koncnica() const override { return QStringLiteral("mst"); }
    QString imeTabeleDatoteke() const override;

  private:
    SplosneTabele& splosne_;
};

}  // namespace zep
