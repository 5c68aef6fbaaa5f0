/*
 * Wraps a QLineEdit as a TEdit. The control's text, colour, length limit and read-only flag are
 * pushed into the widget, and typing in the widget is pulled back through SetText. Both directions
 * meet in TextChanged, where fromWidget_ and a QSignalBlocker keep one change from bouncing
 * between the two. OnChange fires for each text change except while the component is being read.
 */
#include "platform/ui/Edit.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Properties.h"

namespace tresilva {

namespace {

// Sets the Base role, the field background of a line edit, for active and inactive states alike so
// the colour does not change with focus.
void SetBase(QWidget& widget, TColor color) {
    QPalette p = widget.palette();
    const TColor c = ColorToRGB(color);
    p.setColor(QPalette::Active, QPalette::Base, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    p.setColor(QPalette::Inactive, QPalette::Base, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    widget.setPalette(p);
}

}  // namespace

TEdit::TEdit(TComponent* owner) : TStdControl(owner) {
    SetTabStop(true);
    // The edit keeps its own colour instead of taking the parent's.
    SetParentColor(false);
    SetColor(clWindow);
}

void TEdit::SetMaxLength(int value) {
    // Negative values clamp to 0. A value of 0 means no limit and is passed to Qt as 32767.
    maxLength_ = value < 0 ? 0 : value;
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TEdit::SetReadOnly(bool value) {
    readOnly_ = value;
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) edit->setReadOnly(value);
}

void TEdit::SelectAll() {
    Realise();
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) edit->selectAll();
}

QWidget* TEdit::CreateWidget(QWidget* parentWidget) {
    auto* edit = new QLineEdit(parentWidget);
    PrepareWidget(*edit);
    SetBase(*edit, Color());
    edit->setText(QString::fromStdString(Text()));
    // Settings stored before the widget existed are applied now; 0 again becomes 32767.
    edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    edit->setReadOnly(readOnly_);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) {
        CallGuarded([&] {
            // Marks the change as coming from the widget, so TextChanged does not write the same
            // text back. The Reset guard clears the flag when the lambda ends, even on an
            // exception.
            fromWidget_ = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{fromWidget_};
            SetText(text.toStdString());
        });
    });
    return edit;
}

void TEdit::TextChanged() {
    TStdControl::TextChanged();
    if (!fromWidget_) {
        if (auto* edit = qobject_cast<QLineEdit*>(Widget())) {
            // Blocks textChanged so that this programmatic setText does not loop back into
            // SetText.
            const QSignalBlocker block(edit);
            edit->setText(QString::fromStdString(Text()));
        }
    }
    // While csReading is set the handler is skipped, so loading stored properties fires no
    // OnChange.
    if (onChange_ && !HasState(csReading)) onChange_(this);
}

void TEdit::ColorChanged() {
    TStdControl::ColorChanged();
    // The base hook only invalidates, so the widget's palette must also be given the new colour
    // here.
    if (QWidget* w = Widget()) SetBase(*w, Color());
}

const TClassInfo& TEdit::StaticClassInfo() {
    static const TClassInfo info = [] {
        using C = TEdit;
        TClassInfo c("TEdit", &TStdControl::StaticClassInfo(), MakeFactory<TEdit>());
        c.InheritAll();
        // Inherit and Publish calls are interleaved so the property names run in alphabetical
        // order.
        for (const char* name : {"Color", "DragCursor", "DragMode", "Enabled", "Font"}) c.Inherit(name);
        c.Publish(IntegerProperty("MaxLength", &C::MaxLength, &C::SetMaxLength));
        for (const char* name : {"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"}) c.Inherit(name);
        c.Publish(BooleanProperty("ReadOnly", &C::ReadOnly, &C::SetReadOnly));
        for (const char* name : {"ShowHint", "TabOrder", "TabStop", "Text", "Visible"}) c.Inherit(name);
        c.Publish(EventProperty("OnChange", &C::OnChange, &C::SetOnChange));
        for (const char* name : {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag"}) c.Inherit(name);
        return c;
    }();
    return info;
}

}  // namespace tresilva
