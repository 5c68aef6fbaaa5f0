/*
 * Translates a control's own accessible description into what Qt asks of an accessible object: its
 * role, its texts by kind, its state flags and a number read from its text. FormOf and
 * InActiveWindow let StateOf report focus only where a reader can follow it.
 */
#include "platform/ui/AccessibleText.h"

#include <QWidget>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace tresilva::accessible {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Any role without a Qt counterpart, None included, falls to NoRole. A read-only text is reported
// as editable text, and StateOf adds the readOnly flag to it.
QAccessible::Role QtRole(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::Window: return QAccessible::Window;
        case TAccessibleRole::Pane: return QAccessible::Pane;
        case TAccessibleRole::StaticText: return QAccessible::StaticText;
        case TAccessibleRole::Image: return QAccessible::Graphic;
        case TAccessibleRole::PushButton: return QAccessible::Button;
        case TAccessibleRole::ReadOnlyText: return QAccessible::EditableText;
        case TAccessibleRole::None: break;
    }
    return QAccessible::NoRole;
}

bool IsTextRole(TAccessibleRole role) {
    return role == TAccessibleRole::StaticText || role == TAccessibleRole::ReadOnlyText;
}

// Only text roles give a value, so a button's caption is its name and not its value too; the help
// text is the control's hint.
QString Describe(const TControl* control, QAccessible::Text t) {
    if (!control) return {};
    const TAccessibleInfo info = control->Accessible();
    switch (t) {
        case QAccessible::Name: return Q(info.name);
        case QAccessible::Description: return Q(info.description);
        case QAccessible::Value: return IsTextRole(info.role) ? Q(info.text) : QString();
        case QAccessible::Help: return Q(control->Hint());
        default: return {};
    }
}

const TForm* FormOf(const TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    return dynamic_cast<const TForm*>(control);
}

bool InActiveWindow(const TControl& control) {
    const TForm* form = FormOf(&control);
    QWidget* w = form ? form->Widget() : nullptr;
    return w && w->isActiveWindow();
}

// Focus flags are set only for controls in their form's focus chain. Invisible and disabled keep
// any flag Qt had already set, while selectable and selected are replaced.
QAccessible::State StateOf(const TControl* control, QAccessible::State state) {
    if (!control) {
        state.invalid = true;
        return state;
    }
    if (const TForm* form = FormOf(control); form && form->InFocusChain(control)) {
        state.focusable = true;
        state.focused = form->FocusedControl() == control && InActiveWindow(*control);
    }
    const TAccessibleInfo info = control->Accessible();
    state.invisible = state.invisible || !info.visible;
    state.disabled = state.disabled || !info.enabled;
    if (info.role == TAccessibleRole::ReadOnlyText) state.readOnly = true;
    state.selectable = info.selectable;
    state.selected = info.selected;
    return state;
}

// Keeps digits and minus signs and turns either decimal mark into a point: "-12.5 kg" becomes
// "-12.5". A text with no digits does not parse and gives 0.
double NumberIn(const QString& text) {
    QString plain;
    for (const QChar c : text) {
        if (c.isDigit() || c == u'-') plain.append(c);
        else if (c == u',' || c == u'.') plain.append(u'.');
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace tresilva::accessible
