#pragma once
// The values behind the main window's pages, one plain object per page, held under the
// names of the controls that show them (edPotSKS, cbSKSsamoPreverjanje, edInsGlSKS ...).
//
// The window binds the widget of the same object name to each value and listens for
// changes; the script runner, the transfers and the tests read and set the values
// directly, exactly as a person would type into the fields and tick the boxes. Counters
// are text fields: a counter that was never set stays empty.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace zep {

class PageModel;

// One value of a page. What the value means for its control is its kind: the text of
// an edit field or label, the tick of a check box, whether a button is enabled or a
// control visible, the title of a group box, or the lines of a memo.
class FieldBase {
  public:
    enum class Kind { Text, Check, Enabled, Visible, Title, Lines };
    using Listener = std::function<void(const FieldBase&)>;

    FieldBase(PageModel& page, const char* name, Kind kind);
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;
    virtual ~FieldBase() = default;

    const char* name() const { return name_; }
    Kind kind() const { return kind_; }
    PageModel& page() const { return page_; }

    // The value as a QVariant (QString, bool or QStringList by kind), for generic binding.
    virtual QVariant variant() const = 0;
    virtual void setVariant(const QVariant& v) = 0;

    // Called after every change of the value (not when it is set to what it was).
    void onChanged(Listener l) { listeners_.push_back(std::move(l)); }

  protected:
    void notify();

  private:
    PageModel& page_;
    const char* name_;
    Kind kind_;
    std::vector<Listener> listeners_;
};

template <class T>
class Field : public FieldBase {
  public:
    Field(PageModel& page, const char* name, Kind kind, T initial = T{})
        : FieldBase(page, name, kind), value_(std::move(initial)) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    void set(const T& v) {
        if (v == value_) return;
        value_ = v;
        notify();
    }
    Field& operator=(const T& v) {
        set(v);
        return *this;
    }

    QVariant variant() const override { return QVariant::fromValue(value_); }
    void setVariant(const QVariant& v) override { set(v.value<T>()); }

  private:
    T value_;
};

// An edit field (or a counter, which is a read-only edit field).
class TextField : public Field<QString> {
  public:
    TextField(PageModel& page, const char* name, QString initial = {})
        : Field<QString>(page, name, Kind::Text, std::move(initial)) {}
    using Field<QString>::operator=;
    bool isEmpty() const { return get().isEmpty(); }
};

class CheckField : public Field<bool> {
  public:
    CheckField(PageModel& page, const char* name, bool initial = false)
        : Field<bool>(page, name, Kind::Check, initial) {}
    using Field<bool>::operator=;
};

// A page: its object name (tabOsveziSKS ...) and its values in declaration order.
class PageModel {
  public:
    explicit PageModel(const char* name) : name_(name) {}
    PageModel(const PageModel&) = delete;
    PageModel& operator=(const PageModel&) = delete;
    virtual ~PageModel() = default;

    const char* name() const { return name_; }
    const std::vector<FieldBase*>& fields() const { return fields_; }
    // The first value of that control name (of that kind, when given); nullptr when none.
    FieldBase* field(const QString& name) const;
    FieldBase* field(const QString& name, FieldBase::Kind kind) const;
    // Called after a change of any value of the page.
    void onChanged(FieldBase::Listener l) { listeners_.push_back(std::move(l)); }

  private:
    friend class FieldBase;
    const char* name_;
    std::vector<FieldBase*> fields_;
    std::vector<FieldBase::Listener> listeners_;
};

using EnabledField = Field<bool>;
using LinesField = Field<QStringList>;

// ---- The pages ------------------------------------------------------------------

// Start page: only an image.
struct TabNullPage : PageModel {
    TabNullPage() : PageModel("TabNull") {}
};

// General refresh.
struct TabOsSplosnoPage : PageModel {
    TabOsSplosnoPage() : PageModel("tabOsSplosno") {}
    TextField edOsvFile{*this, "edOsvFile"};
    Field<QString> gbOsvTabela{*this, "gbOsvTabela", FieldBase::Kind::Title, "XXXXXX"};
    TextField edOsvKljuc{*this, "edOsvKljuc"};
    TextField edOsvAuto{*this, "edOsvAuto"};
    TextField edOsSplStevec{*this, "edOsSplStevec"};
    TextField edOsSplInsert{*this, "edOsSplInsert"};
    TextField edOsSplUpdate{*this, "edOsSplUpdate"};
    TextField edOsSplError{*this, "edOsSplError"};
    TextField edOsSplNovih{*this, "edOsSplNovih"};
    TextField edOsSplPopr{*this, "edOsSplPopr"};
    CheckField cbSamoPregled{*this, "cbSamoPregled"};
    EnabledField btOsSplosno{*this, "btOsSplosno", FieldBase::Kind::Enabled, true};
    EnabledField btOsvPrekini{*this, "btOsvPrekini", FieldBase::Kind::Enabled, false};
    // How far a running refresh is: record pbOsSplosno of pbOsSplosnoMax (the table
    // file's record count), for a progress bar beside the counters.
    Field<int> pbOsSplosno{*this, "pbOsSplosno", FieldBase::Kind::Text, 0};
    Field<int> pbOsSplosnoMax{*this, "pbOsSplosnoMax", FieldBase::Kind::Text, 0};
};

// General preparation.
struct TabPrSplosnePage : PageModel {
    TabPrSplosnePage() : PageModel("tabPrSplosne") {}
    TextField laSplosne{*this, "laSplosne", "Priprava splošnih tabel:"};
    TextField edSplFile{*this, "edSplFile"};
    Field<QString> gbSplosni{*this, "gbSplosni", FieldBase::Kind::Title};
    TextField edKljuc{*this, "edKljuc"};
    TextField edAutoPolje{*this, "edAutoPolje"};
    TextField edPrStevec{*this, "edPrStevec"};
    TextField edSplosnoFilter{*this, "edSplosnoFilter"};
    CheckField cbDetail{*this, "cbDetail"};
    EnabledField btPrSplosno{*this, "btPrSplosno", FieldBase::Kind::Enabled, true};
    EnabledField btPrekini{*this, "btPrekini", FieldBase::Kind::Enabled, true};
    Field<bool> btDBFPregled{*this, "btDBFPregled", FieldBase::Kind::Visible, false};
};

// Common code tables: preparation and refresh.
struct TabPripravaSKSPage : PageModel {
    TabPripravaSKSPage() : PageModel("tabPripravaSKS") {}
    TextField edGlav{*this, "edGlav"};
    TextField edVred{*this, "edVred"};
    TextField edFilterSKS{*this, "edFilterSKS", "%"};
    EnabledField btPripravaSKS{*this, "btPripravaSKS", FieldBase::Kind::Enabled, true};
};

struct TabOsveziSKSPage : PageModel {
    TabOsveziSKSPage() : PageModel("tabOsveziSKS") {}
    TextField edPotSKS{*this, "edPotSKS"};
    TextField edStGlSKS{*this, "edStGlSKS"};
    TextField edInsGlSKS{*this, "edInsGlSKS"};
    TextField edUpdGlSKS{*this, "edUpdGlSKS"};
    TextField edErrGlSKS{*this, "edErrGlSKS"};
    TextField edStVrSKS{*this, "edStVrSKS"};
    TextField edInsVrSKS{*this, "edInsVrSKS"};
    TextField edUpdVrSKS{*this, "edUpdVrSKS"};
    TextField edErrVrSKS{*this, "edErrVrSKS"};
    CheckField cbSKSsamoPreverjanje{*this, "cbSKSsamoPreverjanje"};
    CheckField cbBrez{*this, "cbBrez"};
    EnabledField btOsveziSKS{*this, "btOsveziSKS", FieldBase::Kind::Enabled, true};
};

// Print forms: preparation and refresh.
struct TabPripravaObrPage : PageModel {
    TabPripravaObrPage() : PageModel("tabPripravaObr") {}
    TextField ed900PrObr{*this, "ed900PrObr"};
    TextField ed901PrObr{*this, "ed901PrObr"};
    TextField ed902PrObr{*this, "ed902PrObr"};
    TextField edFilterObr{*this, "edFilterObr", "%"};
    CheckField cbUpdate{*this, "cbUpdate"};
    EnabledField btPripraviObr{*this, "btPripraviObr", FieldBase::Kind::Enabled, true};
};

struct TabOsveziOBRPage : PageModel {
    TabOsveziOBRPage() : PageModel("tabOsveziOBR") {}
    TextField edPotOBR{*this, "edPotOBR"};
    TextField edIns900{*this, "edIns900"};
    TextField edUp900{*this, "edUp900"};
    TextField edErr900{*this, "edErr900"};
    TextField edSt900{*this, "edSt900"};
    TextField edIns901{*this, "edIns901"};
    TextField edUp901{*this, "edUp901"};
    TextField edErr901{*this, "edErr901"};
    TextField edSt901{*this, "edSt901"};
    TextField edIns902{*this, "edIns902"};
    TextField edUp902{*this, "edUp902"};
    TextField edErr902{*this, "edErr902"};
    TextField edSt902{*this, "edSt902"};
    CheckField cbOBRsamoPreverjanje{*this, "cbOBRsamoPreverjanje"};
    EnabledField btOsveziOBR{*this, "btOsveziOBR", FieldBase::Kind::Enabled, true};
};

// Parameters: preparation and refresh.
struct TabPripravaParametriPage : PageModel {
    TabPripravaParametriPage() : PageModel("tabPripravaParametri") {}
    TextField ed007PrPar{*this, "ed007PrPar"};
    TextField ed107PrPar{*this, "ed107PrPar"};
    TextField ed207PrPar{*this, "ed207PrPar"};
    TextField edFilterPar{*this, "edFilterPar", "%"};
    TextField edFIlter107{*this, "edFIlter107", "%"};
    CheckField cbSamoDef{*this, "cbSamoDef"};
    EnabledField btPripravaPar{*this, "btPripravaPar", FieldBase::Kind::Enabled, true};
};

struct TabOsveziParametriPage : PageModel {
    TabOsveziParametriPage() : PageModel("tabOsveziParametri") {}
    TextField edIns007{*this, "edIns007"};
    TextField edErr007{*this, "edErr007"};
    TextField edSt007{*this, "edSt007"};
    TextField edIns107{*this, "edIns107"};
    TextField edErr107{*this, "edErr107"};
    TextField edSt107{*this, "edSt107"};
    TextField edIns207{*this, "edIns207"};
    TextField edErr207{*this, "edErr207"};
    TextField edSt207{*this, "edSt207"};
    CheckField cbOsveziParametri{*this, "cbOsveziParametri"};
    EnabledField btOsveziParam{*this, "btOsveziParam", FieldBase::Kind::Enabled, true};
};

// Groups and activities: preparation and refresh (a counter grid of edit fields).
struct TabPrGrupePage : PageModel {
    TabPrGrupePage() : PageModel("tabPrGrupe") {}
    LinesField meGrupInit{*this, "meGrupInit", FieldBase::Kind::Lines};
    EnabledField btPrGrupe{*this, "btPrGrupe", FieldBase::Kind::Enabled, true};
};

struct TabOsveziGrupePage : PageModel {
    TabOsveziGrupePage() : PageModel("tabOsveziGrupe") {}
    // Rows GRUPE, AKTIVNOSTI, PO061GRP, HC-ji, PO061SPG, PO065HC0, PO055SHC, KA062NHC,
    // KA055LAB, KA062NHH; columns vseh, novih, popravljenih, napak.
    TextField edGrupeVseh{*this, "edGrupeVseh"}, edGrupeNovih{*this, "edGrupeNovih"},
        edGrupePopr{*this, "edGrupePopr"}, edGrupeNap{*this, "edGrupeNap"};
    TextField edAktVseh{*this, "edAktVseh"}, edAktNovih{*this, "edAktNovih"},
        edAktPopr{*this, "edAktPopr"}, edAktNap{*this, "edAktNap"};
    TextField ed061Vseh{*this, "ed061Vseh"}, ed061Novih{*this, "ed061Novih"},
        ed061Popr{*this, "ed061Popr"}, ed061Nap{*this, "ed061Nap"};
    TextField ed055KVseh{*this, "ed055KVseh"}, ed055KNovih{*this, "ed055KNovih"},
        ed055KPopr{*this, "ed055KPopr"}, ed055KNap{*this, "ed055KNap"};
    TextField ed061SVseh{*this, "ed061SVseh"}, ed061SNovih{*this, "ed061SNovih"},
        ed061SPopr{*this, "ed061SPopr"}, ed061SNap{*this, "ed061SNap"};
    TextField ed065Vseh{*this, "ed065Vseh"}, ed065Novih{*this, "ed065Novih"},
        ed065Popr{*this, "ed065Popr"}, ed065Nap{*this, "ed065Nap"};
    TextField ed055SVseh{*this, "ed055SVseh"}, ed055SNovih{*this, "ed055SNovih"},
        ed055SPopr{*this, "ed055SPopr"}, ed055SNap{*this, "ed055SNap"};
    TextField ed062Vseh{*this, "ed062Vseh"}, ed062Novih{*this, "ed062Novih"},
        ed062Popr{*this, "ed062Popr"}, ed062Nap{*this, "ed062Nap"};
    TextField edLabVseh{*this, "edLabVseh"}, edLabNovih{*this, "edLabNovih"},
        edLabPopr{*this, "edLabPopr"}, edLabNap{*this, "edLabNap"};
    TextField edNhhVseh{*this, "edNhhVseh"}, edNhhNovih{*this, "edNhhNovih"},
        edNhhPopr{*this, "edNhhPopr"}, edNhhNap{*this, "edNhhNap"};
    EnabledField btOsveziGrupe{*this, "btOsveziGrupe", FieldBase::Kind::Enabled, true};
};

// Pallets and services: preparation and refresh.
struct TabPrPaletePage : PageModel {
    TabPrPaletePage() : PageModel("tabPrPalete") {}
    LinesField mePalInit{*this, "mePalInit", FieldBase::Kind::Lines};
    EnabledField btPrPal{*this, "btPrPal", FieldBase::Kind::Enabled, true};
};

struct TabOsvPalPage : PageModel {
    TabOsvPalPage() : PageModel("tabOsvPal") {}
    // Rows PALETE, PO116NHC, STORITVE; columns vseh, novih, popravljenih, napak.
    TextField edPalVseh{*this, "edPalVseh"}, edPalN{*this, "edPalN"}, edPalPopr{*this, "edPalPopr"},
        edPalNap{*this, "edPalNap"};
    TextField ed116Vseh{*this, "ed116Vseh"}, ed116N{*this, "ed116N"}, ed116Popr{*this, "ed116Popr"},
        ed116Nap{*this, "ed116Nap"};
    TextField ed011Vseh{*this, "ed011Vseh"}, ed011N{*this, "ed011N"}, ed011Popr{*this, "ed011Popr"},
        ed011Nap{*this, "ed011Nap"};
    EnabledField btOsvPAL{*this, "btOsvPAL", FieldBase::Kind::Enabled, true};
};

// Medical-data analyses: preparation and refresh.
struct TabPrAnaMedHCPage : PageModel {
    TabPrAnaMedHCPage() : PageModel("tabPrAnaMedHC") {}
    TextField edAHCFilter{*this, "edAHCFilter", "%"};
    TextField edAHC908{*this, "edAHC908"};
    TextField edAHCXML{*this, "edAHCXML"};
    CheckField cbAHCUpdate{*this, "cbAHCUpdate", true};
    EnabledField btAHCPriprava{*this, "btAHCPriprava", FieldBase::Kind::Enabled, true};
};

struct TabOsveziAnaMedHCPage : PageModel {
    TabOsveziAnaMedHCPage() : PageModel("tabOsveziAnaMedHC") {}
    TextField ed908Novih{*this, "ed908Novih"}, ed908Vseh{*this, "ed908Vseh"},
        ed908Nap{*this, "ed908Nap"}, ed908Popr{*this, "ed908Popr"};
    TextField edXMLNovih{*this, "edXMLNovih"}, edXMLVseh{*this, "edXMLVseh"},
        edXMLNap{*this, "edXMLNap"}, edXMLPopr{*this, "edXMLPopr"};
    CheckField cbAHCTest{*this, "cbAHCTest"};
    EnabledField btAHCOsvezi{*this, "btAHCOsvezi", FieldBase::Kind::Enabled, true};
};

// Groups 023: preparation and refresh.
struct TabPripr023Page : PageModel {
    TabPripr023Page() : PageModel("tabPripr023") {}
    LinesField meGrupInit023{*this, "meGrupInit023", FieldBase::Kind::Lines};
    EnabledField btPripravi023{*this, "btPripravi023", FieldBase::Kind::Enabled, true};
};

struct TabOsvezi023Page : PageModel {
    TabOsvezi023Page() : PageModel("TabOsvezi023") {}
    // Rows KA023GRO, PO011HC0, PO023GRP; columns vseh, novih, popravljenih, napak.
    TextField ed023Vseh{*this, "ed023Vseh"}, ed023Novih{*this, "ed023Novih"},
        ed023Popr{*this, "ed023Popr"}, ed023Nap{*this, "ed023Nap"};
    TextField edPo011Vseh{*this, "edPo011Vseh"}, edPo011Novih{*this, "edPo011Novih"},
        edPo011Popr{*this, "edPo011Popr"}, edPo011Nap{*this, "edPo011Nap"};
    TextField edPo023Vseh{*this, "edPo023Vseh"}, edPo023Novih{*this, "edPo023Novih"},
        edPo023Popr{*this, "edPo023Popr"}, edPo023Nap{*this, "edPo023Nap"};
    EnabledField btOsvezi023{*this, "btOsvezi023", FieldBase::Kind::Enabled, true};
};

// Settings ("Nastavitev").
struct TabNastaviPage : PageModel {
    TabNastaviPage() : PageModel("tabNastavi") {}
    TextField edNPot{*this, "edNPot"};
    TextField edNPotLog{*this, "edNPotLog"};
    CheckField cbNSamoPreverjanje{*this, "cbNSamoPreverjanje"};
    TextField edNReplPot{*this, "edNReplPot"};
    TextField edNReplPotLog{*this, "edNReplPotLog"};
    TextField edOwner{*this, "edOwner"};
    CheckField cbReplikacija{*this, "cbReplikacija"};
};

// Help: three scrolling text areas without text.
struct TabHelpPage : PageModel {
    TabHelpPage() : PageModel("tabHelp") {}
};

// The window itself: its caption, the page shown, the menus that follow the connection,
// the LargeRB check mark.
struct MainWindowModel : PageModel {
    MainWindowModel() : PageModel("fmZEP") {}
    Field<QString> caption{*this, "caption", FieldBase::Kind::Text, "OSVEŽEVANJE TABEL"};
    Field<QString> currentPage{*this, "currentPage", FieldBase::Kind::Text, "TabNull"};
    EnabledField mmOsvezevanje{*this, "mmOsvezevanje", FieldBase::Kind::Enabled, false};
    EnabledField mmPriprava{*this, "mmPriprava", FieldBase::Kind::Enabled, false};
    CheckField mmLargeRB{*this, "mmLargeRB"};
};

// Every page of the window, in the order of the menus.
struct Pages {
    MainWindowModel window;
    TabNullPage TabNull;
    TabOsSplosnoPage tabOsSplosno;
    TabPrSplosnePage tabPrSplosne;
    TabPripravaSKSPage tabPripravaSKS;
    TabOsveziSKSPage tabOsveziSKS;
    TabPripravaObrPage tabPripravaObr;
    TabOsveziOBRPage tabOsveziOBR;
    TabPripravaParametriPage tabPripravaParametri;
    TabOsveziParametriPage tabOsveziParametri;
    TabPrGrupePage tabPrGrupe;
    TabOsveziGrupePage tabOsveziGrupe;
    TabPrPaletePage tabPrPalete;
    TabOsvPalPage tabOsvPal;
    TabPrAnaMedHCPage tabPrAnaMedHC;
    TabOsveziAnaMedHCPage tabOsveziAnaMedHC;
    TabPripr023Page tabPripr023;
    TabOsvezi023Page TabOsvezi023;
    TabNastaviPage tabNastavi;
    TabHelpPage tabHelp;

    // The pages (not the window) in the order above.
    std::vector<PageModel*> all();
    // The page of that object name; nullptr when none.
    PageModel* page(const QString& name);
    // Shows that page: the one shown before is hidden, nothing else changes.
    void show(const PageModel& p) { window.currentPage = QString::fromLatin1(p.name()); }
};

}  // namespace zep
