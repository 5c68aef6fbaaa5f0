// The form's own keyboard focus (Form.h, FocusChain.h): who has it, Tab and
// Shift+Tab, Space and Enter on the focused element, and its frame.
#include <QApplication>
#include <QWidget>

#include "platform/ui/Accessibility.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Form.h"
#include "platform/ui/HostWidget.h"

namespace tresilva {

namespace {

constexpr std::uint16_t kEnter = 13;
constexpr std::uint16_t kSpace = 32;

// A standard control's own Qt widget (a check box): it takes the system's focus
// itself and handles its keys; null for the elements the form draws.
QWidget* OwnFocusWidget(TControl& control) {
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    QWidget* w = windowed ? windowed->Widget() : nullptr;
    return w && !dynamic_cast<HostWidget*>(w) ? w : nullptr;
}

}  // namespace

void TForm::SetFocusChain(std::vector<TControl*> stops) {
    focusChain_.SetStops(std::move(stops));
    ShowFocusFrame();
}

void TForm::FocusControl(TControl* control) {
    if (!focusChain_.Focus(control)) return;
    ShowFocusFrame();
    if (QWidget* own = OwnFocusWidget(*control)) {
        own->setFocus(focusChain_.CuesShown() ? Qt::TabFocusReason : Qt::OtherFocusReason);
        return;  // Qt tells a reader
    }
    // The window keeps the system's focus, so the keys reach the form.
    if (QWidget* w = Widget(); w && QApplication::focusWidget() != w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
    NotifyAccessible(*control, TAccessibleChange::Focus);
}

void TForm::StepFocus(bool forward) {
    focusChain_.ShowCues();
    // A standard control may have taken the system's focus by a click.
    for (TControl* stop : focusChain_.Stops()) {
        if (QWidget* own = OwnFocusWidget(*stop); own && own->hasFocus()) focusChain_.Focus(stop);
    }
    if (TControl* next = focusChain_.Neighbour(forward)) FocusControl(next);
    else ShowFocusFrame();
}

// Every activation starts again at the first stop that can take the focus.
void TForm::FocusChainActivated() {
    if (TControl* first = focusChain_.First()) FocusControl(first);
}

bool TForm::PressFocused(std::uint16_t key, TShiftState shift) {
    TControl* focused = focusChain_.Current();
    if (shift != 0 || (key != kEnter && key != kSpace) || !focused || !focused->OnClick()) return false;
    if (!CanTakeFocus(*focused)) return false;
    pressedByKey_ = true;
    focused->Click();
    return true;
}

void TForm::ShowFocusFrame() {
    TControl* focused = focusChain_.Current();
    const bool framed = focused && focusChain_.CuesShown() && focused->OnClick() && CanTakeFocus(*focused);
    if (!framed && !focusFrame_) return;
    if (!focusFrame_) focusFrame_ = std::make_unique<FocusFrame>();
    focusFrame_->ShowOn(framed ? focused : nullptr);
}

bool TForm::PressCancel() {
    if (!cancelControl_ || !CanTakeFocus(*cancelControl_)) return false;
    cancelControl_->Click();
    return true;
}

QWidget* TForm::FocusFrameWidget() const {
    QWidget* frame = focusFrame_ ? focusFrame_->Widget() : nullptr;
    return frame && !frame->isHidden() ? frame : nullptr;
}

}  // namespace tresilva
