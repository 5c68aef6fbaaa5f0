/*
 * Shared behaviour of the raised labels. The constructor ties a stopped 50 ms timer to BlinkTick.
 * Each raised setter stores its value and calls the subclass's ShowChange. PaintRaised, called
 * from a subclass's Paint, picks the phase's colours, re-fits the label, fits the text to the
 * passes' width and draws shadow, highlight and text through DrawTextPass and DrawPass.
 * blinkState_ is the shared phase: BlinkTick flips it, while SetBlink and every read of Blink set
 * it back to steady.
 */
#include "controls/raisedlabel/RaisedLabel.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextFit.h"

namespace tresilva {

TRaisedLabel::TRaisedLabel(TComponent* owner) : TCustomLabel(owner) {
    // The own fields have their first values already (see the header).
    timer_ = new TTimer(this);
    timer_->SetInterval(50);
    timer_->SetEnabled(false);
    // The tick calls ShowChange, which a subclass supplies; the timer stays disabled until
    // SetBlink turns it on.
    timer_->SetOnTimer([this](TObject* sender) { BlinkTick(sender); });
}

TRaisedLabel::~TRaisedLabel() = default;

bool TRaisedLabel::Blink() {
    // Property reads go through this getter too, so they also clear the phase.
    blinkState_ = false;
    return timer_->Enabled();
}

void TRaisedLabel::SetBlink(bool value) {
    timer_->SetEnabled(value);
    blinkState_ = false;
    ShowChange();
}

void TRaisedLabel::SetRaisedTop(bool value) {
    raisedTop_ = value;
    ShowChange();
}

void TRaisedLabel::SetRaisedBottom(bool value) {
    raisedBottom_ = value;
    ShowChange();
}

void TRaisedLabel::SetRaisedTopColor(TColor value) {
    raisedTopColor_ = value;
    ShowChange();
}

void TRaisedLabel::SetRaisedBottomColor(TColor value) {
    raisedBottomColor_ = value;
    ShowChange();
}

void TRaisedLabel::SetRaisedTopDistance(std::int32_t value) {
    raisedTopDistance_ = value;
    ShowChange();
}

void TRaisedLabel::SetRaisedBottomDistance(std::int32_t value) {
    raisedBottomDistance_ = value;
    ShowChange();
}

void TRaisedLabel::BlinkTick(TObject*) {
    blinkState_ = !blinkState_;
    ShowChange();
}

void TRaisedLabel::PaintRaised(const std::string& text) {
    const TColor textColor = blinkState_ ? blinkColor_ : Font().Color();
    const TColor topColor = blinkState_ ? blinkTopColor_ : raisedTopColor_;
    const TColor bottomColor = blinkState_ ? blinkBottomColor_ : raisedBottomColor_;
    TCanvas& canvas = Canvas();
    if (!Transparent()) {
        canvas.Brush().Color = Color();
        canvas.Brush().Style = bsSolid;
        canvas.FillRect(Rect(0, 0, Width(), Height()));
    }
    canvas.Font().Assign(Font());
    canvas.Brush().Style = bsClear;
    // The canvas font must already be assigned, because AdjustToText measures with it; w and h are
    // read afterwards so the passes use the new size.
    AdjustToText(text);
    const int w = Width();
    const int h = Height();
    // A side that is not raised takes no room; with both on at 1 on a 60 x 17 label, the passes
    // are (2,2,60,17), (0,0,58,15) and (1,1,59,16).
    const int t = raisedTop_ ? raisedTopDistance_ : 0;
    const int b = raisedBottom_ ? raisedBottomDistance_ : 0;
    const unsigned flags = AlignmentFlag(Alignment()) | DT_EXPANDTABS | DT_WORDBREAK;
    // A word too wide for the passes is drawn smaller, or cut with a mark, never
    // cut silently; the smaller text stays centred on the line the full one takes.
    const int fullLine = canvas.TextHeight(text);
    // The callback sets each trial height on the canvas and returns the DT_CALCRECT width within
    // the passes' width.
    const TTextFit fit = FitText(DrawTextBuffer(text), Font().Height(), w - t - b, [&](const std::string& s, int height) {
        canvas.Font().SetHeight(height);
        TRect measured = Rect(0, 0, w - t - b, h - t - b);
        canvas.DrawText(s, measured, flags | DT_CALCRECT | (ShowAccelChar() ? 0u : DT_NOPREFIX));
        return measured.Width();
    });
    canvas.Font().SetHeight(fit.height);
    // Centres a smaller fit on the full line: a full line of 16 and a fitted one of 12 give down =
    // 2.
    const int down = fit.height == Font().Height() ? 0 : (fullLine - canvas.TextHeight(fit.text)) / 2;
    // Shadow, highlight, then the text on top.
    if (raisedBottom_) DrawTextPass(fit.text, Rect(t + b, t + b + down, w, h), bottomColor, flags);
    if (raisedTop_) DrawTextPass(fit.text, Rect(0, down, w - t - b, h - t - b), topColor, flags);
    DrawTextPass(fit.text, Rect(t, t + down, w - b, h - b), textColor, flags);
}

void TRaisedLabel::DrawTextPass(const std::string& text, const TRect& rect, TColor color, unsigned flags) {
    const std::string buffer = DrawTextBuffer(text);
    if (!ShowAccelChar()) flags |= DT_NOPREFIX;
    DrawPass(buffer, rect, Enabled() ? color : clGrayText, flags);
}

void TRaisedLabel::DrawPass(const std::string& text, const TRect& rect, TColor color, unsigned flags) {
    TCanvas& canvas = Canvas();
    canvas.Font().SetColor(color);
    // DrawText takes the rectangle by reference, so a copy is passed.
    TRect r = rect;
    canvas.DrawText(text, r, flags);
}

void TRaisedLabel::AdjustToText(const std::string& text) {
    // While a layout is read, with auto-size off, or when aligned, the label keeps its size.
    if (HasState(csReading) || !AutoSize() || Align() != alNone) return;
    const int t = raisedTop_ ? raisedTopDistance_ : 0;
    const int b = raisedBottom_ ? raisedBottomDistance_ : 0;
    TCanvas& canvas = Canvas();
    // One-line extent plus both distances, ignoring word wrap: text 40 x 13 with distances 1 and 1
    // gives 42 x 15.
    SetHeight(canvas.TextHeight(text) + t + b);
    SetWidth(canvas.TextWidth(text) + t + b);
}

}  // namespace tresilva
