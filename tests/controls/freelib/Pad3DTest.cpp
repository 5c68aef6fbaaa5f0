// The 3D pad on a realised host with a fixture background.
#include "controls/freelib/Pad3D.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/freelib/ShadingTypes.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Properties.h"
#include "tests/controls/freelib/Hosts.h"
#include "tests/controls/freelib/KeypadPad.h"
#include "tests/controls/freelib/Surfaces.h"

namespace tresilva {
namespace {

using test::DeltaGrid;
using test::Deltas;
using test::FixtureHost;
using test::KeypadPad;
using test::KeypadPadDeltas;
using test::Placed;
using test::Grey;
using test::SameGrid;
using test::Zeros;

// KeypadPad places the pad at (3, 5). The pad-relative grid from KeypadPadDeltas is shifted into
// the 140 x 225 host, and zeros fill the rest.
TEST(Pad3D, KeypadPadPixelByPixel) {
    FixtureHost host(Grey(140, 225));
    KeypadPad(host, 3, 5);
    host.PaintAll();
    const DeltaGrid actual = Deltas(host.Background(), host.Surface());
    EXPECT_TRUE(SameGrid(Placed(KeypadPadDeltas(), 140, 225, 3, 5), actual));
    // The figures on the painted surface, at the pad's corners (3, 5) and
    // (126, 215): the diagonals twice lighter and twice darker, the two other
    // corners lighter then darker.
    EXPECT_EQ(actual[5 + 0][3 + 0], 80);
    EXPECT_EQ(actual[5 + 1][3 + 1], 80);
    EXPECT_EQ(actual[5 + 210][3 + 123], -80);
    EXPECT_EQ(actual[5 + 209][3 + 122], -80);
    EXPECT_EQ(actual[5 + 0][3 + 123], 0);
    EXPECT_EQ(actual[5 + 210][3 + 0], 0);
}

TEST(Pad3D, LowQualityCheckerboardIsAnchoredAtThePadsCorner) {
    // At an odd Left + Top, the pad's own (x + y) decides, not the host's:
    // the two boards are then each other's complement.
    FixtureHost host(Grey(140, 225));
    // Left + Top = 3 + 4 = 7 is odd, so the pad's own parity and the host's are opposite.
    KeypadPad(host, 3, 4, quLow);
    host.PaintAll();
    DeltaGrid pad = KeypadPadDeltas();
    // Cells whose pad-relative x + y is odd are skipped in low quality and keep a delta of 0.
    for (std::size_t y = 0; y < pad.size(); ++y)
        for (std::size_t x = 0; x < pad[y].size(); ++x)
            if ((x + y) % 2 != 0) pad[y][x] = 0;
    EXPECT_TRUE(SameGrid(Placed(pad, 140, 225, 3, 4), Deltas(host.Background(), host.Surface())));
    // Repainting an odd part of it (as a key flash does) keeps the same board.
    const TBitmap whole = host.Surface();
    // The rectangle starts at (20, 31), an odd sum. If the board were counted from the repainted
    // area, the phase would flip, and the surface would no longer equal the full paint.
    host.PaintArea(Rect(20, 31, 57, 222));
    EXPECT_TRUE(test::SamePixels(whole, host.Surface()));
}

TEST(Pad3D, ShadowWidthZeroPutsTheBorderOnAllFourEdges) {
    FixtureHost host(Grey(12, 10));
    auto& pad = host.Add<TPad3D>(1, 1, 10, 8);
    pad.SetShadowWidth(0);
    pad.SetBorderWidth(0);
    pad.SetBorderIntensity(10);
    pad.SetBorderQuality(quHi);
    pad.SetShadowQuality(quHi);
    host.PaintAll();
    // The grid covers the pad's 10 x 8. The top-left corner takes +10 from both the top and the
    // left sides, the bottom-right takes -10 twice, and the two other corners cancel to 0.
    const DeltaGrid inner = {
        {20, 10, 10, 10, 10, 10, 10, 10, 10, 0},
        {10, 0, 0, 0, 0, 0, 0, 0, 0, -10},
        {10, 0, 0, 0, 0, 0, 0, 0, 0, -10},
        {10, 0, 0, 0, 0, 0, 0, 0, 0, -10},
        {10, 0, 0, 0, 0, 0, 0, 0, 0, -10},
        {10, 0, 0, 0, 0, 0, 0, 0, 0, -10},
        {10, 0, 0, 0, 0, 0, 0, 0, 0, -10},
        {0, -10, -10, -10, -10, -10, -10, -10, -10, -20},
    };
    EXPECT_TRUE(SameGrid(Placed(inner, 12, 10, 1, 1), Deltas(host.Background(), host.Surface())));
}

TEST(Pad3D, ShadowPositionsPlaceFaceBorderAndShadow) {
    // A 7 x 6 pad, shadow 1 / 20, border 0 / 10: the face is 6 x 5 at the
    // corner away from the shadow; a border side on the pad's right or
    // bottom edge lies one past it and is skipped.
    struct Case {
        TShadowPos position;
        DeltaGrid expected;
    };
    // With ShadowIntensity 20, each shadow pixel shifts by -20; the test below shows that a
    // negative intensity lightens instead.
    const int s = -20;
    // For shBottomRight, the face is columns 0 to 5 and rows 0 to 4, with its right border in
    // column 5 and its bottom border in row 4. The shadow column 6 starts at row 1 and the shadow
    // row 5 starts at column 1, so (6, 0) and (0, 5) stay 0. For shTopLeft, no -10 appears,
    // because the right and bottom sides fall past the pad.
    const Case cases[] = {
        {shBottomRight,
         {{20, 10, 10, 10, 10, 0, 0},
          {10, 0, 0, 0, 0, -10, s},
          {10, 0, 0, 0, 0, -10, s},
          {10, 0, 0, 0, 0, -10, s},
          {0, -10, -10, -10, -10, -20, s},
          {0, s, s, s, s, s, s}}},
        {shTopLeft,
         {{s, s, s, s, s, s, s},
          {s, s, s, s, s, s, s},
          {s, s, 20, 10, 10, 10, 10},
          {s, s, 10, 0, 0, 0, 0},
          {s, s, 10, 0, 0, 0, 0},
          {s, s, 10, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        FixtureHost host(Grey(7, 6));
        auto& pad = host.Add<TPad3D>(0, 0, 7, 6);
        pad.SetShadowWidth(1);
        pad.SetShadowIntensity(20);
        pad.SetBorderWidth(0);
        pad.SetBorderIntensity(10);
        pad.SetBorderQuality(quHi);
        pad.SetShadowQuality(quHi);
        pad.SetShadowPosition(c.position);
        host.PaintAll();
        // kShadowPosNames names the failing case by its enum value.
        EXPECT_TRUE(SameGrid(c.expected, Deltas(host.Background(), host.Surface()))) << kShadowPosNames[c.position];
    }
}

TEST(Pad3D, NegativeIntensitiesSinkTheBorderAndLightenTheShadow) {
    FixtureHost host(Grey(4, 4));
    auto& pad = host.Add<TPad3D>(0, 0, 4, 4);
    pad.SetShadowWidth(1);
    pad.SetShadowIntensity(-20);
    pad.SetBorderWidth(0);
    pad.SetBorderIntensity(-10);
    pad.SetBorderQuality(quHi);
    pad.SetShadowQuality(quHi);
    host.PaintAll();
    // The 3 x 3 face has its top-left side at -10 (-20 in the corner) and its right and bottom
    // sides at +10. The shadow is at +20 and, as above, skips its first cell.
    const DeltaGrid expected = {{-20, -10, 0, 0}, {-10, 0, 10, 20}, {0, 10, 20, 20}, {0, 20, 20, 20}};
    EXPECT_TRUE(SameGrid(expected, Deltas(host.Background(), host.Surface())));
}

TEST(Pad3D, FacePictureIsTiledFromTheFaceOrigin) {
    TBitmap tile(3, 2);
    // Every tile pixel has its own colour, so any shift in the tiling shows.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) tile.SetPixel(x, y, RGB(100 + 10 * x, 100 + 10 * y, 100));
    TPicture picture;
    picture.SetBitmap(tile);
    FixtureHost host(Grey(20, 20));
    auto& pad = host.Add<TPad3D>(2, 2, 12, 10);
    pad.SetShadowWidth(2);
    pad.SetShadowPosition(shTopLeft);  // face origin (3, 3)
    pad.SetBorderIntensity(0);
    pad.SetShadowIntensity(0);
    pad.SetPicture(picture);
    host.PaintAll();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The face is tiled over 10 x 8 from (3, 3): the copies past the pad are cut.
            const bool face = x >= 3 && y >= 3;
            // The offsets (x - 3) % 3 and (y - 3) % 2 count the tile from the face origin. Outside
            // the face, the border and shadow intensities of 0 leave the grey 128.
            const TColor expected = face ? tile.Pixel((x - 3) % 3, (y - 3) % 2) : RGB(128, 128, 128);
            EXPECT_EQ(host.Surface().Pixel(2 + x, 2 + y), expected) << x << ", " << y;
        }
    }
}

TEST(Pad3D, PictureBackgroundSizesThePadAtItsNextPaint) {
    struct Case {
        int pictureWidth, pictureHeight, width, height;
    };
    // Worked: a 100 x 60 picture plus ShadowWidth 4 gives 104 x 64, and an empty picture gives 4 x
    // 4.
    for (const Case& c : {Case{100, 60, 104, 64}, Case{0, 0, 4, 4}}) {
        FixtureHost host(Grey(150, 100));
        auto& pad = host.Add<TPad3D>(0, 0, 30, 30);
        TPicture picture;
        picture.SetBitmap(TBitmap(c.pictureWidth, c.pictureHeight));
        pad.SetPicture(picture);
        pad.SetShadowWidth(4);
        pad.SetBackground(bgPicture);  // repaints at once: the paint sizes the pad
        EXPECT_EQ(pad.Width(), c.width);
        EXPECT_EQ(pad.Height(), c.height);
        // Flushing the invalidation left by the resize must not change the size again.
        host.Update();  // the size change asked for a later repaint; nothing re-enters
        EXPECT_EQ(pad.Width(), c.width);
    }
}

TEST(Pad3D, ShadowWiderThanThePadDrawsNoFaceAndFailsNothing) {
    TBitmap tile(2, 2);
    TPicture picture;
    picture.SetBitmap(tile);  // white tile
    FixtureHost host(Grey(40, 40));
    auto& pad = host.Add<TPad3D>(5, 5, 20, 10);
    pad.SetPicture(picture);
    // The shadow is 30 wide, more than the pad's 20 x 10. The white tile would show only if a face
    // were tiled, since every other pixel comes from the grey background.
    for (TShadowPos position : {shTopLeft, shTopRight, shBottomLeft, shBottomRight}) {
        pad.SetShadowPosition(position);
        EXPECT_NO_THROW(pad.SetShadowWidth(30));
        EXPECT_NO_THROW(host.PaintAll());
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_NE(host.Surface().Pixel(x, y), clWhite) << "a face was tiled";
    }
}

// A pad that counts its paints.
class CountingPad : public TPad3D {
public:
    using TPad3D::TPad3D;
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TPad3D::Paint();
    }
};

TEST(Pad3D, SettersRepaintAtOnceExceptAlignmentWhichOnlyInvalidatesOnAChange) {
    FixtureHost host(Grey(60, 40));
    auto& pad = host.Add<CountingPad>(5, 5, 40, 30);
    // Flushing the paint from adding the pad gives a settled count and an empty pending area.
    host.Update();
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"Caption", [&] { pad.SetCaption(pad.Caption()); }},
        {"Picture", [&] { pad.SetPicture(pad.Picture()); }},
        {"ShadowIntensity", [&] { pad.SetShadowIntensity(pad.ShadowIntensity()); }},
        {"ShadowQuality", [&] { pad.SetShadowQuality(pad.ShadowQuality()); }},
        {"ShadowPosition", [&] { pad.SetShadowPosition(pad.ShadowPosition()); }},
        {"ShadowWidth", [&] { pad.SetShadowWidth(pad.ShadowWidth()); }},
        {"BorderQuality", [&] { pad.SetBorderQuality(pad.BorderQuality()); }},
        {"BorderWidth", [&] { pad.SetBorderWidth(pad.BorderWidth()); }},
        {"BorderIntensity", [&] { pad.SetBorderIntensity(pad.BorderIntensity()); }},
        {"Background", [&] { pad.SetBackground(pad.Background()); }},
    };
    for (const auto& [name, write] : writes) {
        const int before = pad.paints;
        write();
        EXPECT_EQ(pad.paints, before + 1) << name << " with its own value repaints at once";
        EXPECT_TRUE(host.PendingBounds().IsEmpty()) << name;
    }
    const int before = pad.paints;
    // taCenter is the default, as ConstructionValues shows, so this write changes nothing and must
    // neither paint nor invalidate.
    pad.SetAlignment(taCenter);  // the value it has
    EXPECT_EQ(pad.paints, before);
    EXPECT_TRUE(host.PendingBounds().IsEmpty());
    pad.SetAlignment(taLeftJustify);
    EXPECT_EQ(pad.paints, before);
    // A real change is not painted at once; it leaves exactly the pad's bounds pending for the
    // next Update.
    EXPECT_EQ(host.PendingBounds(), pad.BoundsRect());
    EXPECT_EQ(pad.Alignment(), taLeftJustify);
}

TEST(Pad3D, ImmediateRepaintNeverShadesItsOwnOutput) {
    // A patterned background makes any shading stacked on earlier output visible.
    FixtureHost host(test::Pattern(140, 225));
    auto& pad = KeypadPad(host, 3, 5);
    host.PaintAll();
    const TBitmap first = host.Surface();
    // Two immediate repaints in a row must leave the surface equal to the first full paint. If a
    // repaint shaded its own output rather than the background, the two would compound and differ.
    pad.SetBorderIntensity(40);
    pad.SetBorderIntensity(40);
    EXPECT_TRUE(test::SamePixels(first, host.Surface()));
}

// ---------------------------------------------------------------- caption

// The rows of the host where the caption changed a pixel (the caption pads
// below shade nothing, so any change is text).
std::vector<int> TextRows(const FixtureHost& host) {
    // The inner loop breaks at the first changed pixel, so each row appears once, in ascending
    // order.
    std::vector<int> rows;
    for (int y = 0; y < host.Height(); ++y)
        for (int x = 0; x < host.Width(); ++x)
            if (host.Surface().Pixel(x, y) != host.Background().Pixel(x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// The leftmost column where the caption changed a pixel, or -1.
int FirstTextColumn(const FixtureHost& host) {
    // The scan is column by column, so the first difference found is in the leftmost changed
    // column.
    for (int x = 0; x < host.Width(); ++x)
        for (int y = 0; y < host.Height(); ++y)
            if (host.Surface().Pixel(x, y) != host.Background().Pixel(x, y)) return x;
    return -1;
}

// A pad with no border or shadow effect, a red caption of `height` pixels.
TPad3D& CaptionPad(FixtureHost& host, int width, int height, int fontHeight) {
    auto& pad = host.Add<TPad3D>(0, 0, width, height);
    // With both intensities at 0, the border and shadow change nothing, and every changed pixel is
    // text.
    pad.SetBorderIntensity(0);
    pad.SetShadowIntensity(0);
    pad.Font().SetName("Arial");
    pad.Font().SetHeight(fontHeight);
    pad.Font().SetColor(clRed);
    return pad;
}

int MeasuredHeight(const TFont& font, const std::string& text) {
    // A 1 x 1 scratch bitmap with the same font gives the text height TH used in the layout
    // arithmetic.
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(font);
    return scratch.Canvas().TextHeight(text);
}

// A pad that records where its caption goes.
class RecordingPad : public TPad3D {
public:
    using TPad3D::TPad3D;
    // These fields keep the rectangle and flags of the last DrawCaption call before the base class
    // draws.
    TRect rect;
    unsigned flags = 0;

protected:
    void DrawCaption(TRect r, unsigned f) override {
        rect = r;
        flags = f;
        TPad3D::DrawCaption(r, f);
    }
};

TEST(Pad3D, CaptionRectangleAndFlagsByShadowPositionAndAlignment) {
    // C = (H - SW - TH) / 2 centres one line on the face; 13-pixel text on a
    // 48-pixel pad with shadow 2 would give 16 (rows 16 to 28).
    struct Case {
        TShadowPos position;
        TAlignment alignment;
        int left, top, right;  // with c standing for C: top is SW + C or C
        bool shadowAbove;
        unsigned flags;
    };
    // Worked: with h = 48, sw = 2 and th = 13, (48 - 2 - 13) / 2 = 33 / 2 = 16 in integer
    // division, so the text takes rows 16 to 28 plus the top offset.
    const int w = 200, h = 48, sw = 2;
    // A shadow on the right gives right = w - sw, one on the left gives left = sw, and one above
    // adds sw to the top. The flags are 0x50, plus 1 for taCenter or 2 for taRightJustify.
    const Case cases[] = {
        {shBottomRight, taCenter, 0, 0, w - sw, false, 0x51},
        {shBottomLeft, taLeftJustify, sw, 0, w, false, 0x50},
        {shTopLeft, taRightJustify, sw, sw, w, true, 0x52},
        {shTopRight, taCenter, 0, sw, w - sw, true, 0x51},
    };
    for (const Case& c : cases) {
        FixtureHost host(Grey(w, h));
        auto& pad = host.Add<RecordingPad>(0, 0, w, h);
        pad.Font().SetName("Arial");
        pad.Font().SetHeight(11);
        pad.SetShadowWidth(sw);
        pad.SetShadowPosition(c.position);
        pad.SetAlignment(c.alignment);
        pad.SetCaption("Words");
        const int th = MeasuredHeight(pad.Font(), "Words");
        // This repeats the control's centring formula with the height measured for this font.
        const int cOffset = (h - sw - th) / 2;
        const int top = c.top + cOffset;
        EXPECT_EQ(pad.rect, Rect(c.left, top, c.right, top + th)) << kShadowPosNames[c.position];
        EXPECT_EQ(pad.flags, c.flags) << kShadowPosNames[c.position];
    }
}

TEST(Pad3D, CaptionKeepsToOneLine) {
    FixtureHost host(Grey(200, 48));
    auto& pad = CaptionPad(host, 200, 48, 12);
    pad.SetShadowWidth(2);
    pad.SetCaption("Wrapped words here and more words that do not fit on one line of the pad at all");
    const int th = MeasuredHeight(pad.Font(), pad.Caption());
    const int c = (48 - 2 - th) / 2;
    // Every changed row must lie in [c, c + th), the band of a single line, so no wrapped second
    // line is drawn.
    const std::vector<int> rows = TextRows(host);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), c);
    EXPECT_LT(rows.back(), c + th) << "only the first line shows";
}

TEST(Pad3D, CaptionAlignmentAndTheShadowSide) {
    // Left-justified text starts at the text rectangle's left: SW for a
    // shadow on the left, 0 for one on the right.
    struct Case {
        TShadowPos position;
        int left;
    };
    // With shadow 6 on the left, the text rectangle starts at column 6; on the right, it starts at
    // 0.
    for (const Case& c : {Case{shBottomRight, 0}, Case{shBottomLeft, 6}}) {
        FixtureHost host(Grey(120, 40));
        auto& pad = CaptionPad(host, 120, 40, 16);
        pad.SetShadowWidth(6);
        pad.SetShadowPosition(c.position);
        pad.SetAlignment(taLeftJustify);
        pad.SetCaption("|||");
        const int first = FirstTextColumn(host);
        EXPECT_GE(first, c.left);
        // The margin of 4 allows for the space before the bar glyph's ink.
        EXPECT_LT(first, c.left + 4) << kShadowPosNames[c.position];
    }
}

TEST(Pad3D, CaptionIsCutAtItsFirst255Characters) {
    // 254 no-break spaces (two bytes each) then "X": the X is the 255th
    // character and shows; one more space pushes it past the cut.
    const std::string nbsp = "\xC2\xA0";
    struct Case {
        int spaces;
        bool shows;
    };
    // Worked: 254 spaces take 508 bytes, so "X" is the 255th character. With 255 spaces, it is the
    // 256th and is cut. The 1600-pixel width rules out the text simply running off the pad.
    for (const Case& c : {Case{254, true}, Case{255, false}}) {
        std::string caption;
        for (int i = 0; i < c.spaces; ++i) caption += nbsp;
        caption += "X";
        FixtureHost host(Grey(1600, 30));
        auto& pad = CaptionPad(host, 1600, 30, 12);
        pad.SetShadowWidth(0);
        pad.SetAlignment(taLeftJustify);
        pad.SetCaption(caption);
        // No-break spaces leave no ink, so a changed row means the X was drawn.
        EXPECT_EQ(!TextRows(host).empty(), c.shows) << c.spaces << " spaces";
    }
    // A zero character ends the caption there.
    FixtureHost host(Grey(200, 30));
    auto& pad = CaptionPad(host, 200, 30, 12);
    // The explicit length of 2 keeps the zero byte inside the string, where a literal alone would
    // end at it.
    pad.SetCaption(std::string("\0X", 2));
    EXPECT_TRUE(TextRows(host).empty());
}

// ---------------------------------------------------------------- class

TEST(Pad3D, ConstructionValues) {
    TPad3D pad(nullptr);
    EXPECT_EQ(pad.Width(), 200);
    EXPECT_EQ(pad.Height(), 50);
    EXPECT_EQ(pad.Alignment(), taCenter);
    EXPECT_EQ(pad.ShadowIntensity(), 60);
    EXPECT_EQ(pad.ShadowQuality(), quLow);
    EXPECT_EQ(pad.ShadowPosition(), shBottomRight);
    EXPECT_EQ(pad.ShadowWidth(), 4);
    EXPECT_EQ(pad.BorderQuality(), quLow);
    EXPECT_EQ(pad.BorderWidth(), 3);
    EXPECT_EQ(pad.BorderIntensity(), 40);
    EXPECT_EQ(pad.Picture().Width(), 0);
    EXPECT_EQ(pad.Background(), bgMosaic);
    EXPECT_EQ(pad.Caption(), "");
}

// The published names after the inherited bounds, in stored order.
std::vector<std::string> OwnPublished(const TClassInfo& info) {
    // Only the names after the TGraphicControl entries are taken, which relies on inherited
    // entries coming first.
    std::vector<std::string> names;
    const std::size_t inherited = TGraphicControl::StaticClassInfo().Published().size();
    for (std::size_t i = inherited; i < info.Published().size(); ++i) names.push_back(info.Published()[i].Name);
    return names;
}

TEST(Pad3D, PublishedPropertiesInStoredOrderAndByName) {
    const std::vector<std::string> expected = {
        "Align", "Alignment", "Font", "Caption", "Picture", "ShadowIntensity", "ShadowQuality", "ShadowPosition",
        "ShadowWidth", "BorderQuality", "BorderWidth", "BorderIntensity", "Background", "visible", "DragCursor",
        "DragMode", "Enabled", "ParentShowHint", "PopupMenu", "ShowHint", "OnClick", "OnDblClick", "OnDragDrop",
        "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp"};
    EXPECT_EQ(OwnPublished(TPad3D::StaticClassInfo()), expected);

    TPad3D pad(nullptr);
    // Enum properties are set by their names, BorderWidth as an ordinal and Caption as a string,
    // and each is read back through the getters or the property system.
    SetEnumProp(pad, "ShadowPosition", "shTopLeft");
    SetEnumProp(pad, "ShadowQuality", "quHi");
    SetEnumProp(pad, "Background", "bgPicture");
    SetEnumProp(pad, "Alignment", "taRightJustify");
    SetOrdProp(pad, "BorderWidth", 1);
    SetStrProp(pad, "Caption", "abc");
    EXPECT_EQ(pad.ShadowPosition(), shTopLeft);
    EXPECT_EQ(pad.ShadowQuality(), quHi);
    EXPECT_EQ(pad.Background(), bgPicture);
    EXPECT_EQ(pad.Alignment(), taRightJustify);
    EXPECT_EQ(GetOrdProp(pad, "BorderWidth"), 1);
    EXPECT_EQ(GetStrProp(pad, "Caption"), "abc");
}

TEST(ShadingTypes, OrdinalsAndNames) {
    // The ordinals follow the listed order, so quLow is 1, shBottomRight is 3 and bgPicture is 1.
    EXPECT_EQ(QualityType().Values, (std::vector<std::string>{"quHi", "quLow"}));
    EXPECT_EQ(ShadowPosType().Values,
              (std::vector<std::string>{"shTopLeft", "shTopRight", "shBottomLeft", "shBottomRight"}));
    EXPECT_EQ(BackgroundType().Values, (std::vector<std::string>{"bgMosaic", "bgPicture"}));
    EXPECT_EQ(static_cast<int>(quLow), 1);
    EXPECT_EQ(static_cast<int>(shBottomRight), 3);
    EXPECT_EQ(static_cast<int>(bgPicture), 1);
}

}  // namespace
}  // namespace tresilva
