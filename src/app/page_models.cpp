/*
 * Registers each value with its page as the value is constructed, so a page's list follows member
 * declaration order. A change goes first to the value's own listeners and then to the page's.
 * Values and pages are found by object name with linear scans, and the first match wins.
 */
#include "app/page_models.h"

namespace zep {

FieldBase::FieldBase(PageModel& page, const char* name, Kind kind)
    : page_(page), name_(name), kind_(kind) {
    // Registration happens in the base constructor, so fields_ points at members of the same page
    // object.
    page.fields_.push_back(this);
}

void FieldBase::notify() {
    // Copies, so that a listener may add listeners without invalidating the loop.
    auto own = listeners_;
    for (auto& l : own) l(*this);
    // The page's listeners also run on a copy, after the value's own listeners.
    auto pageListeners = page_.listeners_;
    for (auto& l : pageListeners) l(*this);
}

FieldBase* PageModel::field(const QString& name) const {
    for (FieldBase* f : fields_)
        if (name == QLatin1String(f->name())) return f;
    return nullptr;
}

// Values of other kinds are skipped rather than ending the search.
FieldBase* PageModel::field(const QString& name, FieldBase::Kind kind) const {
    for (FieldBase* f : fields_)
        if (f->kind() == kind && name == QLatin1String(f->name())) return f;
    return nullptr;
}

std::vector<PageModel*> Pages::all() {
    return {&TabNull,        &tabOsSplosno,         &tabPrSplosne,
            &tabPripravaSKS, &tabOsveziSKS,         &tabPripravaObr,
            &tabOsveziOBR,   &tabPripravaParametri, &tabOsveziParametri,
            &tabPrGrupe,     &tabOsveziGrupe,       &tabPrPalete,
            &tabOsvPal,      &tabPrAnaMedHC,        &tabOsveziAnaMedHC,
            &tabPripr023,    &TabOsvezi023,         &tabNastavi,
            &tabHelp};
}

// Only all() is searched, so the window's name fmZEP gives nullptr.
PageModel* Pages::page(const QString& name) {
    for (PageModel* p : all())
        if (name == QLatin1String(p->name())) return p;
    return nullptr;
}

}  // namespace zep
