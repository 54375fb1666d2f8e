/*
 * Connects named fields of a page model to the widgets and actions of a form. bindPage finds each
 * field's object by name, and bindField picks the connection from the field's kind and the
 * object's type: model changes reach the object while it lives, and line edits, check boxes and
 * plain text edits also write back into the field. Each binding shows the model's current value at
 * once. Write-back connections hold the field by reference, so the field must outlive the widget.
 */
#include "gui/binding.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace zep {

namespace {

QStringList linesOf(const QString& text) {
    // An empty text gives no lines, not the one empty line split would give.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

// Listeners outlive nothing: the widget may go before the model, so each listener
// holds a guarded pointer and does nothing once the widget is gone.
template <class W, class F>
void onModel(FieldBase& field, W* w, F apply) {
    QPointer<W> guard(w);
    field.onChanged([guard, apply](const FieldBase& f) {
        if (guard) apply(guard.data(), f.variant());
    });
    // Applied once now, so the object shows the current value before any change.
    apply(w, field.variant());
}

bool bindText(FieldBase& field, QObject* target) {
    if (auto* e = qobject_cast<QLineEdit*>(target)) {
        onModel(field, e, [](QLineEdit* w, const QVariant& v) {
            // Setting only on a difference keeps the cursor in place and stops the edit's own
            // change, echoed by the model, from setting the text again.
            if (w->text() != v.toString()) w->setText(v.toString());
        });
        // With the edit as context the connection ends when the edit is destroyed.
        QObject::connect(e, &QLineEdit::textChanged, e,
                         [&field](const QString& t) { field.setVariant(t); });
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(target)) {
        onModel(field, l, [](QLabel* w, const QVariant& v) { w->setText(v.toString()); });
        return true;
    }
    if (auto* b = qobject_cast<QPushButton*>(target)) {
        onModel(field, b, [](QPushButton* w, const QVariant& v) { w->setText(v.toString()); });
        return true;
    }
    return false;
}

bool bindCheck(FieldBase& field, QObject* target) {
    if (auto* c = qobject_cast<QCheckBox*>(target)) {
        onModel(field, c, [](QCheckBox* w, const QVariant& v) {
            if (w->isChecked() != v.toBool()) w->setChecked(v.toBool());
        });
        QObject::connect(c, &QCheckBox::toggled, c, [&field](bool on) { field.setVariant(on); });
        return true;
    }
    if (auto* a = qobject_cast<QAction*>(target)) {
        // setChecked has no effect on an action that is not checkable.
        a->setCheckable(true);
        onModel(field, a, [](QAction* w, const QVariant& v) {
            if (w->isChecked() != v.toBool()) w->setChecked(v.toBool());
        });
        // The mark of a menu item follows the model only: the action behind the item
        // decides when it changes (after a successful switch).
        return true;
    }
    return false;
}

}  // namespace

bool bindField(FieldBase& field, QObject* target) {
    // A null target, or one whose type does not fit the field's kind, is not bound.
    if (!target) return false;
    switch (field.kind()) {
        case FieldBase::Kind::Text:
            return bindText(field, target);
        case FieldBase::Kind::Check:
            return bindCheck(field, target);
        case FieldBase::Kind::Enabled:
            if (auto* w = qobject_cast<QWidget*>(target)) {
                onModel(field, w, [](QWidget* x, const QVariant& v) { x->setEnabled(v.toBool()); });
                return true;
            }
            if (auto* a = qobject_cast<QAction*>(target)) {
                onModel(field, a, [](QAction* x, const QVariant& v) { x->setEnabled(v.toBool()); });
                return true;
            }
            return false;
        case FieldBase::Kind::Visible:
            if (auto* w = qobject_cast<QWidget*>(target)) {
                // Shown or hidden explicitly, so a page that is not on screen yet still
                // knows which of its controls to show.
                onModel(field, w, [](QWidget* x, const QVariant& v) { x->setVisible(v.toBool()); });
                return true;
            }
            if (auto* a = qobject_cast<QAction*>(target)) {
                onModel(field, a, [](QAction* x, const QVariant& v) { x->setVisible(v.toBool()); });
                return true;
            }
            return false;
        case FieldBase::Kind::Title:
            if (auto* g = qobject_cast<QGroupBox*>(target)) {
                onModel(field, g,
                        [](QGroupBox* x, const QVariant& v) { x->setTitle(v.toString()); });
                return true;
            }
            return false;
        case FieldBase::Kind::Lines:
            if (auto* e = qobject_cast<QPlainTextEdit*>(target)) {
                onModel(field, e, [](QPlainTextEdit* x, const QVariant& v) {
                    // One list entry per line; an empty edit gives an empty list.
                    const QString text = v.toStringList().join(QLatin1Char('\n'));
                    if (x->toPlainText() != text) x->setPlainText(text);
                });
                QObject::connect(e, &QPlainTextEdit::textChanged, e,
                                 [&field, e] { field.setVariant(linesOf(e->toPlainText())); });
                return true;
            }
            return false;
    }
    return false;
}

QStringList bindPage(QObject* root, PageModel& page) {
    QStringList bound;
    for (FieldBase* f : page.fields()) {
        const QString name = QString::fromLatin1(f->name());
        // The root is tried first, then findChild searches all descendants and takes the first of
        // that name. Fields without a fitting object are left out of the returned list.
        QObject* target = root->objectName() == name ? root : root->findChild<QObject*>(name);
        if (target && bindField(*f, target)) bound << name;
    }
    return bound;
}

}  // namespace zep
