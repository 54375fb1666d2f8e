#pragma once
// Binds the widgets of a page to the values of its page model by object name: a widget
// named like a value shows it, and what the person types or ticks goes back into it.
// Either side may change first; a value set to what it already holds notifies nobody,
// so the two never chase each other.
//
// What each kind of value drives: Text - the text of a line edit, label or push button;
// Check - the tick of a check box or a checkable menu action; Enabled - whether the
// widget (or action) can be used; Visible - whether it is shown; Title - the title of a
// group box; Lines - the lines of a plain text edit.
#include <QStringList>

#include "app/page_models.h"

class QObject;

namespace zep {

// Binds every value of `page` to the child of `root` with the value's name (widgets
// and actions). Values without a widget are left alone. Returns the names bound.
QStringList bindPage(QObject* root, PageModel& page);

// Binds one value to one widget or action; false when the kinds do not fit.
bool bindField(FieldBase& field, QObject* target);

}  // namespace zep
