// The intensity filter on a realised host with a fixture background.
#include "controls/freelib/IntensityFilter.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Properties.h"
#include "tests/controls/freelib/Hosts.h"
#include "tests/controls/freelib/Surfaces.h"

namespace tresilva {
namespace {

using test::DeltaGrid;
using test::Deltas;
using test::FixtureHost;
using test::Grey;
using test::SameGrid;
using test::Zeros;

TIntensityFilter& Filter(FixtureHost& host, int left, int top, int width, int height, int intensity, TQuality quality,
                         bool border) {
    auto& f = host.Add<TIntensityFilter>(left, top, width, height);
    f.SetIntensity(intensity);
    f.SetQuality(quality);
    f.SetBorder(border);
    return f;
}

TEST(IntensityFilter, WithoutBorderShiftsEveryPixel) {
    struct Case {
        TColor beneath;
        int intensity;
        TColor expected;
    };
    const Case cases[] = {
        {RGB(128, 128, 128), -30, RGB(98, 98, 98)},
        {RGB(20, 100, 255), -30, RGB(1, 70, 225)},
        {RGB(20, 100, 255), 0, RGB(20, 100, 255)},
    };
    // Each case paints a filter at (1, 1) of size 400 x 41 over a uniform 402 x 43 background, so
    // a one-pixel ring of untouched pixels surrounds the filter on every side; intensity 0 must
    // leave the colour exactly as it was.
    for (const Case& c : cases) {
        TBitmap background(402, 43);
        for (int y = 0; y < 43; ++y)
            for (int x = 0; x < 402; ++x) background.SetPixel(x, y, c.beneath);
        FixtureHost host(background);
        // Setting the border to false makes the whole rectangle take Intensity, with no mitred
        // sides.
        Filter(host, 1, 1, 400, 41, c.intensity, quHi, false);
        host.PaintAll();
        for (int y = 0; y < 43; ++y) {
            for (int x = 0; x < 402; ++x) {
                // The filter covers columns 1 to 400 and rows 1 to 41; the rest of the 402 x 43
                // surface must keep the background colour.
                const bool inside = x >= 1 && x <= 400 && y >= 1 && y <= 41;
                ASSERT_EQ(host.Surface().Pixel(x, y), inside ? c.expected : c.beneath) << x << ", " << y;
            }
        }
    }
}

TEST(IntensityFilter, BorderOfWidthFiveOn400By41) {
    FixtureHost host(Grey(400, 41));
    auto& f = Filter(host, 0, 0, 400, 41, -30, quHi, true);
    f.SetBorderWidth(5);
    f.SetBorderIntensity(40);
    host.PaintAll();
    // The mitred sides as trapezoids; those on the right and bottom lose
    // their outermost line, which lies one past the filter.
    DeltaGrid expected = Zeros(400, 41);
    // Values add up, so the top-left corner, which is on both the top and the left side, gets 80.
    // Coordinates outside the 400 x 41 grid are dropped, which is how column 400 and row 41 lose
    // their line.
    auto add = [&](int x, int y, int d) {
        if (x >= 0 && x < 400 && y >= 0 && y < 41) expected[y][x] += d;
    };
    // Worked for k = 0: top row 0 covers x 0 to 400 and left column 0 covers y 0 to 41, while
    // bottom row 36 covers x 5 to 395 and right column 395 covers y 5 to 36. At k = 5 the bottom
    // row is 41 and falls outside. Where a light side meets a dark one, +40 and -40 cancel to 0.
    for (int k = 0; k <= 5; ++k) {
        for (int x = k; x <= 400 - k; ++x) add(x, k, 40);              // top: row k
        for (int y = k; y <= 41 - k; ++y) add(k, y, 40);               // left: column k
        for (int x = 5 - k; x <= 395 + k; ++x) add(x, 36 + k, -40);    // bottom: row 36 + k
        for (int y = 5 - k; y <= 36 + k; ++y) add(395 + k, y, -40);    // right: column 395 + k
    }
    // Rows 6 to 35 and columns 6 to 394 lie inside all six lines (k = 0 to 5) of each side and
    // take Intensity alone.
    for (int y = 6; y <= 35; ++y)
        for (int x = 6; x <= 394; ++x) add(x, y, -30);
    const DeltaGrid actual = Deltas(host.Background(), host.Surface());
    EXPECT_TRUE(SameGrid(expected, actual));
    // The figures, on the painted surface: the sides' depths and the inner area.
    EXPECT_EQ(actual[3][200], 40);
    EXPECT_EQ(actual[5][200], 40);
    EXPECT_EQ(actual[6][200], -30);
    EXPECT_EQ(actual[35][200], -30);
    EXPECT_EQ(actual[36][200], -40);
    EXPECT_EQ(actual[20][5], 40);
    EXPECT_EQ(actual[20][394], -30);
    EXPECT_EQ(actual[20][395], -40);
}

// The filter sits at (3, 2), so Left + Top = 5. A board counted in host coordinates would leave
// (3, 2) unshaded, but the filter's own corner is shaded.
TEST(IntensityFilter, LowQualityCountsFromTheFiltersCorner) {
    // At an odd Left + Top the host's board would be the complement.
    FixtureHost host(Grey(12, 6));
    Filter(host, 3, 2, 8, 4, -10, quLow, false);
    host.PaintAll();
    DeltaGrid expected = Zeros(12, 6);
    // The coordinates x and y are relative to the filter; only cells with an even x + y get -10,
    // and the other half stay 0.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2 == 0) expected[2 + y][3 + x] = -10;
    EXPECT_TRUE(SameGrid(expected, Deltas(host.Background(), host.Surface())));
}

TEST(IntensityFilter, NarrowBorderedFilterStillShiftsColumnBorderWidthPlusOne) {
    // 8 wide with BorderWidth 5: the inner area is column 6 alone, rows 6 to
    // H - 6, because the loops run at least once. Only Intensity differs
    // between the two paints, so the difference is exactly that area.
    auto paint = [](int intensity) {
        FixtureHost host(Grey(8, 20));
        auto& f = Filter(host, 0, 0, 8, 20, intensity, quHi, true);
        f.SetBorderWidth(5);
        f.SetBorderIntensity(20);
        host.PaintAll();
        return host.Surface();
    };
    const TBitmap plain = paint(0), shifted = paint(-30);
    DeltaGrid expected = Zeros(8, 20);
    // The rows run from 6 to 20 - 6 = 14, in column 6 alone; Deltas(plain, shifted) cancels the
    // border, which is the same in both paints.
    for (int y = 6; y <= 14; ++y) expected[y][6] = -30;
    EXPECT_TRUE(SameGrid(expected, Deltas(plain, shifted)));
}

// A filter that counts its paints.
class CountingFilter : public TIntensityFilter {
public:
    using TIntensityFilter::TIntensityFilter;
    // The counter goes up on every call to Paint, whether it comes from the host or straight from
    // a setter.
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TIntensityFilter::Paint();
    }
};

// Each setter is called with the value it already holds. The count must rise by exactly one per
// call, and the empty pending area shows that the paint happened at once, with no invalidation
// left behind.
TEST(IntensityFilter, EverySetterRepaintsAtOnceEvenWithTheSameValue) {
    FixtureHost host(Grey(30, 30));
    auto& f = host.Add<CountingFilter>(2, 2, 20, 20);
    // Flushing the paint caused by adding the filter gives the counter and the pending area a
    // settled start.
    host.Update();
    const std::vector<std::function<void()>> writes = {
        [&] { f.SetIntensity(f.Intensity()); }, [&] { f.SetQuality(f.Quality()); },
        [&] { f.SetBorder(f.Border()); },       [&] { f.SetBorderWidth(f.BorderWidth()); },
        [&] { f.SetBorderIntensity(f.BorderIntensity()); }};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const int before = f.paints;
        writes[i]();
        EXPECT_EQ(f.paints, before + 1) << "setter " << i;
    }
    EXPECT_TRUE(host.PendingBounds().IsEmpty());
}

TEST(IntensityFilter, ConstructionValuesAndPublishedOrder) {
    // Built with no owner, only the defaults are read here.
    TIntensityFilter f(nullptr);
    EXPECT_EQ(f.Width(), 105);
    EXPECT_EQ(f.Height(), 105);
    EXPECT_EQ(f.Intensity(), -60);
    EXPECT_EQ(f.Quality(), quLow);
    EXPECT_FALSE(f.Border());
    EXPECT_EQ(f.BorderWidth(), 5);
    EXPECT_EQ(f.BorderIntensity(), 40);

    std::vector<std::string> names;
    const auto& published = TIntensityFilter::StaticClassInfo().Published();
    // Starting at the count of TGraphicControl's published entries compares only what the filter
    // adds after the inherited ones.
    for (std::size_t i = TGraphicControl::StaticClassInfo().Published().size(); i < published.size(); ++i)
        names.push_back(published[i].Name);
    const std::vector<std::string> expected = {"Align", "Intensity", "Quality", "Border", "BorderWidth",
                                               "BorderIntensity", "visible", "OnClick", "OnDblClick", "OnDragDrop",
                                               "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp"};
    EXPECT_EQ(names, expected);

    // These are writes by name through the property system: an enum by its name, and Border as
    // ordinal 1 for true.
    SetEnumProp(f, "Quality", "quHi");
    SetOrdProp(f, "Border", 1);
    SetOrdProp(f, "Intensity", -30);
    EXPECT_EQ(f.Quality(), quHi);
    EXPECT_TRUE(f.Border());
    EXPECT_EQ(f.Intensity(), -30);
}

}  // namespace
}  // namespace tresilva
