// The raised label: its first state, the three passes with their rectangles,
// colours, flags and text, the blink phases and which setters repaint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "controls/magiclab/MagicLabel.h"
#include "platform/Errors.h"
#include "platform/ui/Properties.h"
#include "tests/TestRows.h"
#include "tests/controls/magiclab/LabelFixtures.h"

namespace tresilva::test {
namespace {

// The environment is registered once for the whole binary, and gtest takes ownership of it.
// [[maybe_unused]] keeps the global that is never read.
[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GuiEnvironment);

using Label = Recording<TMagicLabel>;
using Passes = std::vector<Pass>;

constexpr unsigned kLeft = 0x50;  // DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK

// A label on a white host, painted once with its caption.
struct Placed {
    // host is declared before label, so it is built first; label's initialiser needs it, and
    // reordering these members would bind label to an unbuilt host.
    Host host{120, 40};
    Label& label;
    explicit Placed(const std::string& caption, int width = 95, int height = 20)
        : label(host.Add<Label>(5, 5, width, height)) {
        label.SetCaption(caption);
        // The constructor paints once and then discards the recorded passes, so each test sees
        // only what it does afterwards.
        host.Update();
        label.Take();
    }
};

TEST(MagicLabelTest, StartsSteadySilverAnd95By20) {
    // An unchanged measurement count shows that construction measures no text.
    const std::uint64_t measured = TextMeasurements();
    TMagicLabel label(nullptr);
    EXPECT_EQ(TextMeasurements(), measured);  // its size is fixed: nothing to fit
    EXPECT_EQ(label.Width(), 95);
    EXPECT_EQ(label.Height(), 20);
    EXPECT_FALSE(label.AutoSize());
    EXPECT_FALSE(label.Transparent());
    EXPECT_TRUE(label.ShowAccelChar());
    EXPECT_EQ(label.Font().Color(), clSilver);
    EXPECT_FALSE(label.BlinkState());
    EXPECT_EQ(label.DisplayText(), "");
    EXPECT_FALSE(label.Blink());
    EXPECT_EQ(label.BlinkSpeed(), 50);
    EXPECT_EQ(label.BlinkTimer().Owner(), &label);
    EXPECT_TRUE(label.BlinkTransparent());
    EXPECT_EQ(label.BlinkColor(), 0x0000FF);
    EXPECT_EQ(label.BlinkTopColor(), 0xFFFFFF);
    EXPECT_EQ(label.BlinkBottomColor(), 0x808080);
    EXPECT_TRUE(label.RaisedTop());
    EXPECT_TRUE(label.RaisedBottom());
    EXPECT_EQ(label.RaisedTopColor(), 0xFFFFFF);
    EXPECT_EQ(label.RaisedBottomColor(), 0x808080);
    EXPECT_EQ(label.RaisedTopDistance(), 1);
    EXPECT_EQ(label.RaisedBottomDistance(), 1);
}

TEST(MagicLabelTest, PublishesInStoredOrderWithoutAutoSize) {
    std::vector<std::string> names;
    for (const TPropInfo& p : TMagicLabel::StaticClassInfo().Published()) names.push_back(p.Name);
    // The names are listed from index 0, including inherited ones, and AutoSize is absent from
    // them.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Left", "Top", "Width", "Height", "Cursor", "Hint", "Blink", "BlinkSpeed", "BlinkColor",
                         "BlinkTopColor", "BlinkBottomColor", "BlinkTransparent", "RaisedTop", "RaisedBottom",
                         "RaisedTopColor", "RaisedBottomColor", "RaisedTopDistance", "RaisedBottomDistance", "Align",
                         "Alignment", "Caption", "Color", "DragCursor", "DragMode", "Enabled", "FocusControl", "Font",
                         "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowAccelChar", "ShowHint",
                         "Transparent", "Visible", "WordWrap", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                         "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp"}));
    TMagicLabel label(nullptr);
    SetOrdProp(label, "BlinkSpeed", 70000);  // a 16-bit count
    // Worked: 70000 stored as a 16-bit count wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(label.BlinkSpeed(), 70000 - 65536);
}

TEST(MagicLabelTest, ThePassesLieAroundTheText) {
    struct Case {
        const char* what;
        bool top, bottom;
        int t, b, width, height;
        Passes expected;
    };
    const std::string s = "Euro";
    // Worked rule with t and b on a 95 x 20 label: the text rectangle is (t, t, 95 - b, 20 - b),
    // the shadow is that rectangle shifted by +b, and the highlight by -t. For t = b = 1 this
    // gives text (1, 1, 94, 19), shadow (2, 2, 95, 20) and highlight (0, 0, 93, 18). A side whose
    // pass is off adds no inset.
    const Case cases[] = {
        {"both, one pixel", true, true, 1, 1, 95, 20,
         {{Rect(2, 2, 95, 20), clGray, kLeft, s}, {Rect(0, 0, 93, 18), clWhite, kLeft, s},
          {Rect(1, 1, 94, 19), clSilver, kLeft, s}}},
        {"both distances 0: the passes coincide", true, true, 0, 0, 95, 20,
         {{Rect(0, 0, 95, 20), clGray, kLeft, s}, {Rect(0, 0, 95, 20), clWhite, kLeft, s},
          {Rect(0, 0, 95, 20), clSilver, kLeft, s}}},
        {"negative distances are not corrected", true, true, -2, -3, 95, 20,
         {{Rect(-5, -5, 95, 20), clGray, kLeft, s}, {Rect(0, 0, 100, 25), clWhite, kLeft, s},
          {Rect(-2, -2, 98, 23), clSilver, kLeft, s}}},
        {"only the shadow, 100 x 20", false, true, 1, 1, 100, 20,
         {{Rect(1, 1, 100, 20), clGray, kLeft, s}, {Rect(0, 0, 99, 19), clSilver, kLeft, s}}},
        {"only the highlight, two pixels", true, false, 2, 1, 95, 20,
         {{Rect(0, 0, 93, 18), clWhite, kLeft, s}, {Rect(2, 2, 95, 20), clSilver, kLeft, s}}},
        {"neither", false, false, 4, 4, 95, 20, {{Rect(0, 0, 95, 20), clSilver, kLeft, s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Placed p(s, c.width, c.height);
        p.label.SetRaisedTop(c.top);
        p.label.SetRaisedBottom(c.bottom);
        p.label.SetRaisedTopDistance(c.t);
        p.label.SetRaisedBottomDistance(c.b);
        // This drops the passes from the setters' own repaints, so only the explicit Repaint is
        // compared.
        p.label.Take();
        p.label.Repaint();
        EXPECT_EQ(p.label.Take(), c.expected);
    }
}

TEST(MagicLabelTest, FlagsFollowTheAlignmentAndTheAcceleratorSetting) {
    struct Case {
        TAlignment alignment;
        bool accel;
        unsigned flags;
    };
    // The flags are 0x50 for left, 0x52 for right and 0x51 for centre, and each gains 0x800 when
    // ShowAccelChar is off. All passes share the same flags.
    for (const Case& c : {Case{taLeftJustify, true, 0x50}, Case{taRightJustify, true, 0x52},
                          Case{taCenter, true, 0x51}, Case{taLeftJustify, false, 0x850},
                          Case{taRightJustify, false, 0x852}, Case{taCenter, false, 0x851}}) {
        SCOPED_TRACE(c.flags);
        Placed p("A&B");
        p.label.SetAlignment(c.alignment);
        p.label.SetShowAccelChar(c.accel);
        p.label.Repaint();
        const Passes passes = p.label.Take();
        ASSERT_EQ(passes.size(), 3u);
        for (const Pass& pass : passes) EXPECT_EQ(pass.flags, c.flags);
    }
}

TEST(MagicLabelTest, AtMost255CharactersAreDrawn) {
    struct Case {
        std::string caption, drawn;
    };
    std::string accents;
    for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";  // é, two bytes each
    // The cut counts characters: 300 two-byte characters become their first 510 bytes.
    for (const Case& c : {Case{std::string(255, 'x'), std::string(255, 'x')},
                          Case{std::string(300, 'x'), std::string(255, 'x')},
                          Case{accents, accents.substr(0, 510)}}) {
        Placed p(c.caption, 4000);  // wide enough for 255 characters: nothing for the fit rule to do
        p.label.Repaint();
        for (const Pass& pass : p.label.Take()) EXPECT_EQ(pass.text, c.drawn);
        EXPECT_EQ(p.label.DisplayText(), c.caption);  // only the drawing is cut
    }
}

TEST(MagicLabelTest, ADisabledLabelDrawsEveryPassInGrayText) {
    Placed p("12");
    p.label.SetEnabled(false);
    p.label.Repaint();
    Passes passes = p.label.Take();
    ASSERT_EQ(passes.size(), 3u);
    // All three passes use the same colour, not their raised colours.
    for (const Pass& pass : passes) EXPECT_EQ(pass.color, static_cast<TColor>(0x80000011));
    // Blinking goes on, and the text still vanishes in the blink phase.
    p.label.BlinkTick(nullptr);
    passes = p.label.Take();
    ASSERT_EQ(passes.size(), 3u);
    for (const Pass& pass : passes) {
        EXPECT_EQ(pass.color, clGrayText);
        EXPECT_EQ(pass.text, "");
    }
}

TEST(MagicLabelTest, TheBlinkPhaseVanishesOrSwitchesColours) {
    struct Case {
        const char* what;
        bool transparent, top;
        Passes blink;
    };
    // The "vanishing" case keeps the rectangles and draws empty text. With BlinkTransparent off,
    // the caption shows in the blink colours, and the text pass uses BlinkColor, left at its
    // default. With RaisedTop off, the rectangles follow the rule from ThePassesLieAroundTheText
    // with t unused.
    const Case cases[] = {
        {"vanishing", true, true,
         {{Rect(2, 2, 95, 20), clBlue, kLeft, ""}, {Rect(0, 0, 93, 18), clYellow, kLeft, ""},
          {Rect(1, 1, 94, 19), clRed, kLeft, ""}}},
        {"blink colours", false, true,
         {{Rect(2, 2, 95, 20), clBlue, kLeft, "7"}, {Rect(0, 0, 93, 18), clYellow, kLeft, "7"},
          {Rect(1, 1, 94, 19), clRed, kLeft, "7"}}},
        {"blink colours, no highlight pass", false, false,
         {{Rect(1, 1, 95, 20), clBlue, kLeft, "7"}, {Rect(0, 0, 94, 19), clRed, kLeft, "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Placed p("7");
        p.label.SetBlinkTransparent(c.transparent);
        p.label.SetBlinkTopColor(clYellow);
        p.label.SetBlinkBottomColor(clBlue);
        p.label.SetRaisedTop(c.top);
        // SetRaisedTop repaints at once, so this Take holds the steady passes; the three blink
        // setters before it do not paint.
        const Passes steady = p.label.Take();
        p.label.BlinkTick(nullptr);
        EXPECT_TRUE(p.label.BlinkState());
        EXPECT_EQ(p.label.Take(), c.blink);
        p.label.BlinkTick(nullptr);
        EXPECT_FALSE(p.label.BlinkState());
        EXPECT_EQ(p.label.Take(), steady);
    }
}

TEST(MagicLabelTest, ACaptionChangedInTheBlinkPhaseShowsAtTheNextSteadyPaint) {
    Placed p("old");
    p.label.SetBlinkTransparent(false);
    p.label.BlinkTick(nullptr);
    p.label.Take();
    p.label.SetCaption("new");
    p.label.Repaint();
    // The caption written in the blink phase does not replace the text being drawn until the phase
    // turns steady.
    for (const Pass& pass : p.label.Take()) EXPECT_EQ(pass.text, "old");
    p.label.BlinkTick(nullptr);
    for (const Pass& pass : p.label.Take()) EXPECT_EQ(pass.text, "new");
}

TEST(MagicLabelTest, BlinkWrittenOrReadReturnsToTheSteadyPhase) {
    Placed p("9");
    p.label.BlinkTick(nullptr);
    ASSERT_EQ(p.label.Take().back().text, "");
    // Writing false repaints at once in the steady phase, as the three passes taken just after
    // show.
    p.label.SetBlink(false);  // the steady text is back at once
    EXPECT_FALSE(p.label.BlinkState());
    Passes passes = p.label.Take();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes.back(), (Pass{Rect(1, 1, 94, 19), clSilver, kLeft, "9"}));

    p.label.BlinkTick(nullptr);
    p.label.Take();
    const int paints = p.label.paints;
    // Even a read of Blink resets the phase, yet it draws nothing.
    EXPECT_FALSE(p.label.Blink());  // a read: steady again, without repainting
    EXPECT_FALSE(p.label.BlinkState());
    EXPECT_EQ(p.label.paints, paints);
}

TEST(MagicLabelTest, AnEmptyCaptionKeepsTheTextShownLast) {
    Placed p("12");
    p.label.SetCaption("");
    p.label.Repaint();
    // An empty caption leaves the last text drawn in place.
    for (const Pass& pass : p.label.Take()) EXPECT_EQ(pass.text, "12");
}

TEST(MagicLabelTest, AnEmptyCaptionAtFirstDrawsNoTextOverTheFilledBackground) {
    Host host(120, 40);
    Label& label = host.Add<Label>(5, 5, 95, 20);
    label.SetColor(clNavy);
    label.Repaint();
    for (const Pass& pass : label.Take()) EXPECT_EQ(pass.text, "");
    // Before any caption has been set, the passes draw no text, and the fill covers all 95 * 20
    // pixels with Color; Transparent then shows the white host through.
    EXPECT_EQ(CountPixels(host.Surface(), label.BoundsRect(), clNavy), 95 * 20);
    label.SetTransparent(true);
    host.Update();
    EXPECT_EQ(CountPixels(host.Surface(), label.BoundsRect(), clWhite), 95 * 20);
}

TEST(MagicLabelTest, TheTextPassComesLast) {
    // With both distances 0 only the text colour shows; with 1 the shadow and
    // highlight show around it.
    for (int distance : {0, 1}) {
        SCOPED_TRACE(distance);
        Host host(120, 40);
        Label& label = host.Add<Label>(5, 5, 110, 30);
        label.Font().SetName("Arial");
        label.Font().SetHeight(24);
        label.Font().SetStyle(fsBold);
        label.Font().SetColor(clRed);
        label.SetCaption("HEH");
        label.SetRaisedTopColor(clLime);
        label.SetRaisedBottomColor(clBlue);
        label.SetRaisedTopDistance(distance);
        label.SetRaisedBottomDistance(distance);
        host.Update();
        const TRect area = label.BoundsRect();
        EXPECT_GT(CountPixels(host.Surface(), area, clRed), 20);
        // At distance 0 all passes coincide, so the last one, the red text, hides the lime
        // highlight and the blue shadow completely.
        if (distance == 0) {
            EXPECT_EQ(CountPixels(host.Surface(), area, clBlue), 0);
            EXPECT_EQ(CountPixels(host.Surface(), area, clLime), 0);
        } else {
            EXPECT_GT(CountPixels(host.Surface(), area, clBlue), 0);
            EXPECT_GT(CountPixels(host.Surface(), area, clLime), 0);
        }
    }
}

TEST(MagicLabelTest, WhichSettersRepaint) {
    struct Case {
        const char* what;
        std::function<void(TMagicLabel&)> write;
        bool repaints;
    };
    // The raised setters and SetBlink(false) repaint even with the value already held. The four
    // blink-look setters and BlinkSpeed do not repaint in the steady phase.
    const Case cases[] = {
        {"RaisedTop unchanged", [](TMagicLabel& l) { l.SetRaisedTop(true); }, true},
        {"RaisedBottom unchanged", [](TMagicLabel& l) { l.SetRaisedBottom(true); }, true},
        {"RaisedTopColor unchanged", [](TMagicLabel& l) { l.SetRaisedTopColor(clWhite); }, true},
        {"RaisedBottomColor", [](TMagicLabel& l) { l.SetRaisedBottomColor(clBlack); }, true},
        {"RaisedTopDistance unchanged", [](TMagicLabel& l) { l.SetRaisedTopDistance(1); }, true},
        {"RaisedBottomDistance", [](TMagicLabel& l) { l.SetRaisedBottomDistance(3); }, true},
        {"Blink off, unchanged", [](TMagicLabel& l) { l.SetBlink(false); }, true},
        {"BlinkSpeed", [](TMagicLabel& l) { l.SetBlinkSpeed(80); }, false},
        {"BlinkColor", [](TMagicLabel& l) { l.SetBlinkColor(clBlue); }, false},
        {"BlinkTopColor", [](TMagicLabel& l) { l.SetBlinkTopColor(clBlue); }, false},
        {"BlinkBottomColor", [](TMagicLabel& l) { l.SetBlinkBottomColor(clBlue); }, false},
        {"BlinkTransparent", [](TMagicLabel& l) { l.SetBlinkTransparent(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Placed p("5");
        const int paints = p.label.paints;
        c.write(p.label);
        EXPECT_EQ(p.label.paints, paints + (c.repaints ? 1 : 0));
    }
}

TEST(MagicLabelTest, TheTimerFlipsThePhase) {
    Placed p("3");
    p.label.SetBlinkSpeed(5);
    p.label.SetBlink(true);
    // At speed 5, each phase must appear within the 5000 ms pump.
    EXPECT_TRUE(PumpUntil([&] { return p.label.BlinkState(); }, 5000));
    EXPECT_TRUE(PumpUntil([&] { return !p.label.BlinkState(); }, 5000));
    // Blinking is turned off again before the fixture's host is destroyed.
    p.label.SetBlink(false);
}

TEST(MagicLabelTest, BlinkSpeedZeroGivesNoTicks) {
    Placed p("3");
    p.label.SetBlinkSpeed(0);
    p.label.SetBlink(true);
    const int paints = p.label.paints;
    // With BlinkSpeed 0, Blink stays on, but in 60 ms of pumping no tick comes: no paint and no
    // phase change.
    Pump(60);
    EXPECT_EQ(p.label.paints, paints);
    EXPECT_FALSE(p.label.BlinkState());
    EXPECT_TRUE(p.label.Blink());
}

TEST(MagicLabelTest, AnInvisibleLabelDrawsNothingUnlessDesigned) {
    Placed p("8");
    p.label.SetVisible(false);
    p.label.Take();
    // While invisible, Paint records no pass; the csDesigning state brings back all three.
    p.label.Paint();
    EXPECT_TRUE(p.label.Take().empty());
    p.label.IncludeState(csDesigning);
    p.label.Paint();
    EXPECT_EQ(p.label.Take().size(), 3u);
}

TEST(MagicLabelTest, WithTheBaseAutoSizeOnItFitsItsOneLineText) {
    struct Case {
        const char* what;
        std::function<void(TMagicLabel&)> setUp;
        bool fits;
    };
    const Case cases[] = {
        {"auto-size on", [](TMagicLabel&) {}, true},
        {"aligned", [](TMagicLabel& l) { l.SetAlign(alBottom); }, false},
        {"being read", [](TMagicLabel& l) { l.IncludeState(csReading); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host(300, 60);
        Label& label = host.Add<Label>(5, 5, 95, 20);
        label.SetCaption("Autres logiciels");
        label.SetRaisedTopDistance(2);
        label.SetRaisedBottomDistance(3);
        label.SetAutoSize(true);
        c.setUp(label);
        label.SetBounds(5, 5, 95, 20);
        label.Repaint();
        TBitmap scratch(1, 1);
        scratch.Canvas().Font().Assign(label.Font());
        const int w = scratch.Canvas().TextWidth("Autres logiciels") + 5;
        // Worked: the + 5 in width and height is RaisedTopDistance 2 + RaisedBottomDistance 3.
        const int h = scratch.Canvas().TextHeight("Autres logiciels") + 5;
        if (c.fits) {
            EXPECT_EQ(label.BoundsRect(), Bounds(5, 5, w, h));
        } else {
            // Being aligned or being read blocks the fit, so the width stays at something other
            // than the fitted one.
            EXPECT_NE(label.Width(), w);
        }
    }
}

// A label that notes the font height of each pass it draws.
class HeightRecording : public TMagicLabel {
public:
    using TMagicLabel::TMagicLabel;
    struct Drawn {
        std::string text;
        TRect rect;
        int height;
    };
    std::vector<Drawn> drawn;

protected:
    void DrawPass(const std::string& text, const TRect& rect, TColor color, unsigned flags) override {
        // The font height is read when each pass is drawn, so a per-pass size change would show.
        drawn.push_back({text, rect, Canvas().Font().Height()});
        TMagicLabel::DrawPass(text, rect, color, flags);
    }
};

struct FitRow {
    const char* name;
    std::string caption;
    bool raised;  // the about window's look (three passes) rather than the display's
    // Unchanged means drawn as given, Smaller means the same text at a smaller height, and Cut
    // means the mark followed by the end of the caption at height 8.
    enum { Unchanged, Smaller, Cut } drawn;
};
using test::PrintTo;

class MagicLabelFitTest : public testing::TestWithParam<FitRow> {};

// The display (226 x 35, Arial of character height 27, right-aligned): a word too wide is drawn
// smaller, at the largest size that fits, else its end behind "…" at 8 pixels;
// every pass draws the same; what fits is drawn as ever.
TEST_P(MagicLabelFitTest, AWordTooWideIsDrawnSmallerOrMarkedCut) {
    const FitRow& row = GetParam();
    Host host(240, 40);
    auto& label = host.Add<HeightRecording>(0, 0, 226, 35);
    label.Font().SetName("Arial");
    label.Font().SetHeight(-27);  // as the layout gives it: a character height
    label.SetAlignment(taRightJustify);
    label.SetRaisedTop(row.raised);
    label.SetRaisedBottom(row.raised);
    label.SetRaisedTopDistance(10);  // far apart, so the passes' width differs from the label's
    label.SetRaisedBottomDistance(10);
    label.SetCaption(row.caption);
    label.drawn.clear();
    label.Repaint();
    ASSERT_EQ(label.drawn.size(), row.raised ? 3u : 1u);
    // Worked: 226 - 10 - 10 = 206 when both passes are on, matching the text rectangle (10, 10,
    // 216, 25).
    const int inner = row.raised ? 206 : 226;
    for (const auto& d : label.drawn) EXPECT_EQ(d.text, label.drawn.back().text);
    for (const auto& d : label.drawn) EXPECT_EQ(d.height, label.drawn.back().height);
    const auto& text = label.drawn.back();
    EXPECT_EQ(label.DisplayText(), row.caption) << "the label's own text stays whole";
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(label.Font());
    auto width = [&](const std::string& t, int height) {
        scratch.Canvas().Font().SetHeight(height);
        TRect r = Rect(0, 0, inner, 35);
        // DT_CALCRECT sets r to the wrapped size within the inner width instead of drawing.
        scratch.Canvas().DrawText(t, r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_RIGHT);
        return r.Width();
    };
    auto line = [&](int height) {
        scratch.Canvas().Font().SetHeight(height);
        return scratch.Canvas().TextHeight(row.caption);
    };
    // A smaller text stays centred on the line the full size takes (twice the
    // middle of each line, so that no half pixel is lost).
    const int base = row.raised ? 10 : 0;
    // Doubling the top and adding the line height compares line middles without halving; a gap of
    // at most 1 allows for rounding.
    EXPECT_LE(std::abs((2 * text.rect.Top + line(text.height)) - (2 * base + line(-27))), 1);
    switch (row.drawn) {
    case FitRow::Unchanged:
        EXPECT_EQ(text.text, row.caption);
        EXPECT_EQ(text.height, -27);
        EXPECT_EQ(text.rect, row.raised ? Rect(10, 10, 216, 25) : Rect(0, 0, 226, 35));
        break;
    case FitRow::Smaller:
        EXPECT_EQ(text.text, row.caption);
        EXPECT_GT(text.height, -27) << "a smaller character height, given as the layout gives it";
        EXPECT_LE(text.height, -8);
        EXPECT_LE(width(row.caption, text.height), inner) << "it fits";
        // Subtracting one from the negative height asks for the next larger size, which must no
        // longer fit.
        EXPECT_GT(width(row.caption, text.height - 1), inner) << "at the largest size that fits";
        break;
    case FitRow::Cut:
        EXPECT_EQ(text.height, -8);
        // rfind with position 0 only matches at the start; the mark is 3 bytes, which substr(3)
        // skips below.
        ASSERT_EQ(text.text.rfind("\xE2\x80\xA6", 0), 0u) << text.text;
        EXPECT_TRUE(row.caption.ends_with(text.text.substr(3))) << "the end of the figure";
        EXPECT_LE(width(text.text, 8), inner);
        // Worked: the shown tail holds text.size() - 3 caption bytes, so taking size() -
        // text.size() + 2 onward adds one more digit behind the mark.
        EXPECT_GT(width("\xE2\x80\xA6" + row.caption.substr(row.caption.size() - text.text.size() + 2), 8), inner)
            << "one more character would not fit";
        break;
    }
}

// RowName gives each instance the row's name field as its test name.
INSTANTIATE_TEST_SUITE_P(
    Rows, MagicLabelFitTest,
    testing::Values(FitRow{"SevenDigitsFit", "1234567", false, FitRow::Unchanged},
                    FitRow{"WrappedWordsThatFitStayAsTheyAre", "un deux trois quatre cinq six sept huit neuf dix onze",
                           false, FitRow::Unchanged},
                    FitRow{"SixteenDigitsDrawnSmaller", "1000000000000000", false, FitRow::Smaller},
                    FitRow{"RaisedPassesAlike", "1000000000000000", true, FitRow::Smaller},
                    FitRow{"SixtyDigitsCutBehindTheMark", "1" + std::string(59, '0'), false, FitRow::Cut}),
    test::RowName());

}  // namespace
}  // namespace tresilva::test
