#pragma once
// Internal to platform/ui (includes Qt): the dotted focus frame of an element
// that has a form's own keyboard focus (FocusChain.h). It is drawn by the
// window's own style over the element, on a see-through widget of its own, so
// the surfaces (what a mouse user sees) never change; it takes no mouse.
#include <QPointer>
#include <QWidget>

namespace tresilva {

class TControl;

class FocusFrame {
public:
    FocusFrame() = default;
    ~FocusFrame();
    FocusFrame(const FocusFrame&) = delete;
    FocusFrame& operator=(const FocusFrame&) = delete;

    // Shows the frame over the control (inside a windowed control's client
    // area, around a windowless one); null hides it.
    void ShowOn(const TControl* control);
    // The widget drawing it, for tests (null while hidden or never shown).
    QWidget* Widget() const { return widget_.data(); }

private:
    QPointer<QWidget> widget_;
};

}  // namespace tresilva
