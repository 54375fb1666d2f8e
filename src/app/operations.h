#pragma once
// The bindings from the kind words of REFRESH and PREPARE lines (SKS, OBR, PARAM, GRUPE,
// GRUPE023, PALETE, ANALIZEHC) to the operations that carry them out, filled once at
// start by the code of each transfer family. The script runner and the window reach the
// transfers only through these bindings.
//
// An operation is what the page's menu item and start button do together: `show` shows
// the page as its menu item does (it may be empty when showing needs nothing beyond
// switching to `page`), `start` presses the start button. The runner fills the page's
// fields before it calls them. A general table (any other word) goes through the
// bindings of the kind Operations::kGeneral:
//   REFRESH: start reads the structure named in tabOsSplosno.edOsvFile (currTabela is
//            set) and runs the refresh with the table's triggers switched off and on;
//   PREPARE: start reads the structure from the lines in meDyn (the runner loaded the
//            file named in tabPrSplosne.edSplFile and set edSplosnoFilter) and runs the
//            preparation.
#include <QString>
#include <functional>
#include <map>

namespace zep {

struct Operation {
    QString page;                 // the page it runs on; empty: the kind's usual page
    std::function<void()> show;   // the menu item's action beyond showing the page
    std::function<void()> start;  // the start button
    bool isBound() const { return static_cast<bool>(start); }
};

class Operations {
  public:
    static constexpr const char* kGeneral = "";

    void bindRefresh(const QString& kind, Operation op) { refresh_[kind] = std::move(op); }
    void bindPrepare(const QString& kind, Operation op) { prepare_[kind] = std::move(op); }
    // nullptr when nothing is bound to that kind yet.
    const Operation* refresh(const QString& kind) const { return find(refresh_, kind); }
    const Operation* prepare(const QString& kind) const { return find(prepare_, kind); }

    // The kind a REFRESH or PREPARE list item names: one of the kind words (exact,
    // case-sensitive), else kGeneral.
    static QString refreshKind(const QString& item);
    static QString prepareKind(const QString& item);

  private:
    static const Operation* find(const std::map<QString, Operation>& m, const QString& k) {
        auto it = m.find(k);
        return it == m.end() || !it->second.isBound() ? nullptr : &it->second;
    }
    std::map<QString, Operation> refresh_;
    std::map<QString, Operation> prepare_;
};

}  // namespace zep
