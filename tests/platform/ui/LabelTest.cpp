// The label's re-fit to its caption, and its painting.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Label.h"
#include "tests/platform/ui/Probes.h"

namespace tresilva::test {
namespace {

// What DrawText measures for a text in a font, from a rectangle.
TRect Measure(const TFont& font, const std::string& text, unsigned flags, TRect from = Rect(0, 0, 65, 17)) {
    // A 1 x 1 bitmap is enough because with DT_CALCRECT the rectangle is what comes back. `from`
    // is returned with its right and bottom set to the text's extent. Its default 65 x 17 matches
    // the label's starting size, so with word breaking the text is measured at the label's own
    // width.
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(font);
    scratch.Canvas().DrawText(text, from, flags | DT_CALCRECT);
    return from;
}

class LabelTest : public testing::Test {
protected:
    // The label has the host as both owner and parent, at left 50, top 20, 65 wide and 17 high.
    // The tests below depend on these numbers: right edge 115 and a painted area of x 50..114, y
    // 20..36.
    LabelTest() : host(200, 100, clSilver), label(&host) {
        label.SetParent(&host);
        label.SetBounds(50, 20, 65, 17);
    }
    Host host;
    TLabel label;
};

TEST_F(LabelTest, StartsOpaqueAutoSizedLeftJustified) {
    // A label with no owner shows the defaults, and its starting size is the same 65 x 17 that
    // Measure uses by default.
    TLabel fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 65);
    EXPECT_EQ(fresh.Height(), 17);
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_TRUE(fresh.ShowAccelChar());
    EXPECT_FALSE(fresh.Transparent());
    EXPECT_FALSE(fresh.WordWrap());
    EXPECT_EQ(fresh.Alignment(), taLeftJustify);
}

TEST_F(LabelTest, ACaptionChangeReFitsKeepingTopAndLeft) {
    label.SetCaption("Convertisseur\teuro");
    const TRect m = Measure(label.Font(), "Convertisseur\teuro", DT_EXPANDTABS);
    // Bounds takes left, top, width and height. The measure starts at (0, 0), so m.Right and
    // m.Bottom are the fitted width and height, and the re-fit keeps left 50 and top 20.
    EXPECT_EQ(label.BoundsRect(), Bounds(50, 20, m.Right, m.Bottom));
    EXPECT_GT(label.Width(), Measure(label.Font(), "Convertisseur euro", 0).Right);  // the tab was expanded
}

TEST_F(LabelTest, ARightJustifiedLabelKeepsItsRightEdge) {
    label.SetAlignment(taRightJustify);
    label.SetCaption("1 234,56789");
    const TRect m = Measure(label.Font(), "1 234,56789", DT_EXPANDTABS);
    // With right justification the re-fit moves Left and keeps the right edge at 115. For example,
    // a fitted width of 80 would give Left 35.
    EXPECT_EQ(label.Left() + label.Width(), 50 + 65);
    EXPECT_EQ(label.Width(), m.Right);
    EXPECT_EQ(label.Top(), 20);
}

TEST_F(LabelTest, EmptyCaptionOrALoneAmpersandMeasureAsOneSpace) {
    const TRect space = Measure(label.Font(), " ", DT_EXPANDTABS);
    struct Case {
        const char* caption;
        bool accel;
        const char* measured;
    };
    // A lone "&" with accelerator characters shown is a prefix with nothing after it, so it is
    // measured as a space, just like "". With ShowAccelChar off it is a literal character,
    // measured with DT_NOPREFIX. "&&" is measured as it stands.
    const Case cases[] = {{"x", true, "x"}, {"", true, " "}, {"&", true, " "}, {"&", false, "&"}, {"&&", true, "&&"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        label.SetShowAccelChar(c.accel);
        // Setting a different text first makes the next SetCaption a real change, so each case
        // re-fits even when the previous case left the same caption.
        label.SetCaption("placeholder");
        label.SetCaption(c.caption);
        const TRect m = Measure(label.Font(), c.measured, DT_EXPANDTABS | (c.accel ? 0u : DT_NOPREFIX));
        EXPECT_EQ(label.Width(), m.Right);
        EXPECT_EQ(label.Height(), m.Bottom);
    }
    // The loop ended on "&&", so "" here is a change again and brings the width back to one space.
    label.SetCaption("");
    EXPECT_EQ(label.Width(), space.Right);
}

TEST_F(LabelTest, TheSameTextDoesNothing) {
    label.SetCaption("Taux");
    host.Realise();
    host.Update();
    // The label is sized by hand after it was fitted and drawn. Setting the same caption
    // afterwards must keep the hand-set width and queue no bounds change on the host.
    label.SetBounds(50, 20, 99, 30);  // sized by hand since
    host.Update();
    label.SetCaption("Taux");
    EXPECT_EQ(label.Width(), 99);
    EXPECT_TRUE(host.PendingBounds().IsEmpty());
}

TEST_F(LabelTest, NoReFitWithoutAutoSizeOrWhileBeingRead) {
    label.SetAutoSize(false);
    label.SetCaption("Une longue phrase");
    EXPECT_EQ(label.Width(), 65);
    label.SetAutoSize(true);  // going on re-fits at once
    EXPECT_EQ(label.Width(), Measure(label.Font(), "Une longue phrase", DT_EXPANDTABS).Right);

    // While csReading is set, neither a caption change nor a font change re-fits. The width stays
    // that of the longer phrase in the default font.
    label.IncludeState(csReading);
    label.SetCaption("Court");
    label.Font().SetHeight(30);
    EXPECT_EQ(label.Width(), Measure(TFont(), "Une longue phrase", DT_EXPANDTABS).Right);
    label.ExcludeState(csReading);
}

TEST_F(LabelTest, AFontChangeReFits) {
    label.SetCaption("Euro");
    const int before = label.Height();
    label.Font().SetHeight(24);
    EXPECT_GT(label.Height(), before);
    EXPECT_EQ(label.Height(), Measure(label.Font(), "Euro", DT_EXPANDTABS).Bottom);
}

TEST_F(LabelTest, AColourChangeReFitsWithoutMeasuringAgain) {
    label.SetCaption("Couleur seule, taille inchang\xC3\xA9" "e");
    const TRect fitted = label.BoundsRect();
    // TextMeasurements counts text measurements. A colour leaves the extent alone, so two colour
    // changes cost none, while a style change costs exactly one.
    const std::uint64_t before = TextMeasurements();
    label.Font().SetColor(clMaroon);
    label.Font().SetColor(clNavy);
    EXPECT_EQ(TextMeasurements(), before);
    EXPECT_EQ(label.BoundsRect(), fitted);
    label.Font().SetStyle(fsBold);  // a style can change the size: measured
    EXPECT_EQ(TextMeasurements(), before + 1);
}

TEST_F(LabelTest, WordWrapBreaksAtTheLabelsWidth) {
    // AutoSize is off while the width is set to 40 and word wrap is turned on. Turning AutoSize on
    // then re-fits with 40 as the wrapping width.
    label.SetAutoSize(false);
    label.SetBounds(50, 20, 40, 17);
    label.SetCaption("un deux trois quatre");
    label.SetWordWrap(true);
    label.SetAutoSize(true);
    const TRect m = Measure(label.Font(), "un deux trois quatre", DT_EXPANDTABS | DT_WORDBREAK, Rect(0, 0, 40, 17));
    EXPECT_EQ(label.Height(), m.Bottom);
    EXPECT_GT(label.Height(), Measure(label.Font(), "un", 0).Bottom);  // more than one line
    // A word cannot be broken, so the width may pass 40, but by no more than the longest word,
    // "quatre".
    EXPECT_LE(label.Width(), 40 + Measure(label.Font(), "quatre", 0).Right);
}

TEST_F(LabelTest, PaintsItsColourUnlessTransparent) {
    label.SetAutoSize(false);
    label.SetColor(clNavy);
    label.SetCaption("");  // nothing but the background
    host.Realise();
    host.Update();
    // Pixel (51, 21) is just inside the label's top-left corner at (50, 20). With an empty caption
    // only the background is there: navy when opaque, and the host's silver once the label is
    // transparent.
    EXPECT_EQ(host.Surface().Pixel(51, 21), clNavy);
    label.SetTransparent(true);
    host.Update();
    EXPECT_EQ(host.Surface().Pixel(51, 21), clSilver);
}

TEST_F(LabelTest, TheCaptionIsDrawnInTheFontColour) {
    label.SetAutoSize(false);
    label.SetColor(clWhite);
    label.Font().SetColor(clBlack);
    label.Font().SetHeight(14);
    label.SetCaption("MMMM");
    host.Realise();
    host.Update();
    int dark = 0;
    // Counts the non-white pixels over the label's 65 x 17 area. More than 10 shows that black
    // glyphs were drawn on the white background.
    for (int y = 20; y < 37; ++y)
        for (int x = 50; x < 115; ++x) dark += host.Surface().Pixel(x, y) != clWhite;
    EXPECT_GT(dark, 10);
}

}  // namespace
}  // namespace tresilva::test
