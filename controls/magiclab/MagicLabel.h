#pragma once
// The blinking raised label. It draws the caption as its last steady paint
// saw it (an empty caption keeps the text shown), vanishes in the blink phase
// when BlinkTransparent, and shows a change through its host's repaint.
#include <cstdint>
#include <string>

#include "controls/raisedlabel/RaisedLabel.h"

namespace tresilva {

class TMagicLabel : public TRaisedLabel {
public:
    // 95 x 20, silver text, steady, not blinking (50 ms when it does).
    explicit TMagicLabel(TComponent* owner);
    ~TMagicLabel() override;

    std::uint16_t BlinkSpeed() const { return static_cast<std::uint16_t>(BlinkTimer().Interval()); }
    void SetBlinkSpeed(std::uint16_t milliseconds) { BlinkTimer().SetInterval(milliseconds); }

    // What the passes draw: the caption as the last steady paint saw it.
    const std::string& DisplayText() const { return SavedText(); }

    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo();

protected:
    void Paint() override;
    void ShowChange() override { Repaint(); }
    // Never with an empty display text; the base's auto-size is off in this
    // class itself.
    void AdjustToText(const std::string& text) override;
};

// Makes TMagicLabel known to the layout reader by class name.
void RegisterMagicLabel();

}  // namespace tresilva
