#pragma once
// An auto-sizing raised label: it blinks by emptying and restoring its own
// caption, fits its size to its text in the steady phase when AutomaticSize is
// on, and draws by calling its own Paint at once (onto the parent's surface,
// nothing beneath redrawn).
#include <cstdint>
#include <string>

#include "controls/raisedlabel/RaisedLabel.h"

namespace tresilva {

class TSpecialLabel : public TRaisedLabel {
public:
    // The base's 65 x 17 with its auto-size on, silver text, steady, not blinking.
    explicit TSpecialLabel(TComponent* owner);
    ~TSpecialLabel() override;

    // The setters that draw (Blink, the raised settings, AutomaticSize) store
    // their value first; on a visible label without a parent the drawing then
    // fails with "Le contrôle '<Name>' n'a pas de fenêtre parente".

    // The timer interval; the timer takes it as an unsigned count (a negative
    // speed is a very long one, read back as given). No drawing.
    std::int32_t BlinkSpeed() const { return static_cast<std::int32_t>(BlinkTimer().Interval()); }
    void SetBlinkSpeed(std::int32_t milliseconds) { BlinkTimer().SetInterval(static_cast<std::uint32_t>(milliseconds)); }

    // In the steady phase, fit the label to its caption.
    bool AutomaticSize() const { return automaticSize_; }
    void SetAutomaticSize(bool value);

    // The saved caption: the last non-empty caption a paint has seen.
    const std::string& SavedCaption() const { return SavedText(); }

    // The drawing itself, also called directly by the setters and the tick.
    void Paint() override;

    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo();

protected:
    void ShowChange() override { Paint(); }
    // The base's re-fit, kept quiet while the constructor sets the font.
    void AdjustBounds() override;

private:
    bool automaticSize_ = true;
    bool constructing_ = true;
};

// Makes TSpecialLabel known to the layout reader by class name.
void RegisterSpecialLabel();

}  // namespace tresilva
