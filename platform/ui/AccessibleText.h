#pragma once
// What the accessibility bridge tells a reader of one control (platform-internal:
// includes Qt): its role, name, state and text, and the text interface every
// object of ours shares. AccessibleBridge.cpp makes the objects that use it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <QString>
#include <QVariant>
#include <string>

#include "platform/ui/Accessibility.h"

namespace tresilva {

class TControl;
class TForm;

namespace accessible {

QString Q(const std::string& text);
QAccessible::Role QtRole(TAccessibleRole role);
bool IsTextRole(TAccessibleRole role);
QString Describe(const TControl* control, QAccessible::Text t);
// The form whose own focus chain may hold the control.
const TForm* FormOf(const TControl* control);
// Whether the control's window is the active one: a reader follows only its focus.
bool InActiveWindow(const TControl& control);
QAccessible::State StateOf(const TControl* control, QAccessible::State state);
// The number a text shows ("1 234,5" is 1234.5), 0 when it shows none.
double NumberIn(const QString& text);

// A read-only text offers its number as a value too: a reader such as Orca
// speaks the focused object again when its value changes, and never a text
// changed by a key it echoes itself (Qt 6.4 cannot tell it otherwise: its name
// and description change events carry the object where the text should be).
inline bool HasValue(TAccessibleRole role) { return role == TAccessibleRole::ReadOnlyText; }

// What a reader reads of a control's text. Nothing in it can be edited or selected.
class ControlText : public QAccessibleTextInterface, public QAccessibleValueInterface {
public:
    virtual const TControl* TextControl() const = 0;
    virtual QRect TextArea() const = 0;

    QString Content() const { return Describe(TextControl(), QAccessible::Value); }

    QVariant currentValue() const override { return NumberIn(Content()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }
    // The value a reader was last told of.
    double toldValue = 0.0;

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = Content();
        if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
        if (startOffset < 0) startOffset = 0;
        if (startOffset >= endOffset) return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Content().size()); }
    QRect characterRect(int) const override { return TextArea(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run of no attributes over the whole text: a reader that splits the
    // text at the runs' ends must not lose its last character.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
        } else {
            *startOffset = 0;
            *endOffset = count;
        }
        return {};
    }

    // The text a reader was last told of, for the change event's old text.
    QString told;
};


}  // namespace accessible

}  // namespace tresilva
