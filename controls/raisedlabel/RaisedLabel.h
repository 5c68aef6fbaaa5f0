#pragma once
// A raised label: its text drawn three times, a shadow copy down and right, a
// highlight copy up and left, then the text itself on top; it can blink on a
// timer, switching to a second set of colours or vanishing.
//
// What both label units share. They differ in how a change shows (through the
// host, or by calling their own Paint at once), in which text they draw and in
// how the blink phase treats the caption; each says so in its Paint.
#include <cstdint>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"

namespace tresilva {

class TRaisedLabel : public TCustomLabel {
public:
    ~TRaisedLabel() override;

    // Whether the timer runs; reading it also returns the label to its steady
    // phase (without drawing).
    bool Blink();
    // Starts or stops the timer, returns to the steady phase, shows the change.
    void SetBlink(bool value);

    // The blink colours and BlinkTransparent only store: seen at the next paint.
    bool BlinkTransparent() const { return blinkTransparent_; }
    void SetBlinkTransparent(bool value) { blinkTransparent_ = value; }
    TColor BlinkColor() const { return blinkColor_; }
    void SetBlinkColor(TColor value) { blinkColor_ = value; }
    TColor BlinkTopColor() const { return blinkTopColor_; }
    void SetBlinkTopColor(TColor value) { blinkTopColor_ = value; }
    TColor BlinkBottomColor() const { return blinkBottomColor_; }
    void SetBlinkBottomColor(TColor value) { blinkBottomColor_ = value; }

    // The raised settings store, then show the change at once, without comparing.
    bool RaisedTop() const { return raisedTop_; }
    void SetRaisedTop(bool value);
    bool RaisedBottom() const { return raisedBottom_; }
    void SetRaisedBottom(bool value);
    TColor RaisedTopColor() const { return raisedTopColor_; }
    void SetRaisedTopColor(TColor value);
    TColor RaisedBottomColor() const { return raisedBottomColor_; }
    void SetRaisedBottomColor(TColor value);
    std::int32_t RaisedTopDistance() const { return raisedTopDistance_; }
    void SetRaisedTopDistance(std::int32_t value);
    std::int32_t RaisedBottomDistance() const { return raisedBottomDistance_; }
    void SetRaisedBottomDistance(std::int32_t value);

    // The timer's tick: flips the phase and shows it at once.
    void BlinkTick(TObject* sender);

    // The phase: false steady, true blink.
    bool BlinkState() const { return blinkState_; }
    TTimer& BlinkTimer() { return *timer_; }
    const TTimer& BlinkTimer() const { return *timer_; }

protected:
    // Owns a timer of 50 ms, stopped; steady, raised both ways by one pixel.
    explicit TRaisedLabel(TComponent* owner);

    // How a setting or a tick shows: a repaint through the host, or Paint at once.
    virtual void ShowChange() = 0;

    // The last caption a steady paint kept, for a label that draws it in place
    // of a caption it empties or that is empty.
    const std::string& SavedText() const { return text_; }
    void SetSavedText(const std::string& text) { text_ = text; }

    // Fills the background unless transparent, fits the label to `text`
    // (AdjustToText), then draws `text` three times in the phase's colours. A
    // word too wide for the passes is drawn by the fit rule (FitText: smaller,
    // then cut behind "…"), the same in all three; a text that fits as ever.
    void PaintRaised(const std::string& text);
    // Draws `text` once: at most 255 characters, DT_NOPREFIX added without
    // ShowAccelChar, clGrayText in place of `color` when disabled.
    void DrawTextPass(const std::string& text, const TRect& rect, TColor color, unsigned flags);
    // The drawing of one pass, as DrawTextPass settled it.
    virtual void DrawPass(const std::string& text, const TRect& rect, TColor color, unsigned flags);
    // With the base's auto-size on, fits the label to the one-line extent of
    // `text` plus both distances.
    virtual void AdjustToText(const std::string& text);

private:
    // In declaration order, with their values after construction.
    TTimer* timer_ = nullptr;  // owned as a component
    std::string text_;
    bool blinkState_ = false;
    bool blinkTransparent_ = true;
    TColor blinkColor_ = clRed;
    TColor blinkTopColor_ = clWhite;
    TColor blinkBottomColor_ = clGray;
    bool raisedTop_ = true;
    bool raisedBottom_ = true;
    TColor raisedTopColor_ = clWhite;
    TColor raisedBottomColor_ = clGray;
    std::int32_t raisedTopDistance_ = 1;
    std::int32_t raisedBottomDistance_ = 1;
};

}  // namespace tresilva
