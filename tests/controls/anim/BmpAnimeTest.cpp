// The bitmap animation: its first state, where it draws a frame, its timer
// and which setters repaint.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "controls/freelib/BmpAnime.h"
#include "controls/freelib/ImageCtrl.h"
#include "platform/data/StringList.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GuiApplication.h"
#include "platform/ui/Properties.h"
#include "tests/controls/anim/AnimeFixtures.h"

namespace tresilva {
// Defined in the namespace of TRect so that gtest's argument-dependent lookup finds it and prints
// a failing rectangle as its four edges.
void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
}  // namespace tresilva

namespace tresilva::test {
namespace {

// Timers start only where an application object exists.
class GuiEnvironment : public testing::Environment {
public:
    // Runs once, before the first test, so every animation built later can start its frame timer.
    void SetUp() override { EnsureGuiApplication(); }
};
// The call runs during static initialisation and gtest takes ownership of the environment; the
// variable exists only so that the call is made.
[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Prepare fills the surface with this colour, so any pixel still holding it after a paint was not
// touched by the control.
constexpr TColor kMarker = RGB(1, 2, 3);  // what the window showed before

// Processes events in slices of at most 5 ms until done holds or boundMs has passed, then returns
// done() once more so a condition met on the last slice still counts.
template <class F>
bool PumpUntil(F done, int boundMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < boundMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The predicate never holds, so this keeps the event loop running for the whole ms.
void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
}

// A realised animation whose surface holds the marker colour everywhere.
void Prepare(TBmpAnime& anime, int width, int height) {
    // The bounds are set before the surface is filled, so the marker covers exactly width x height
    // and later checks can tell drawn pixels from untouched ones.
    anime.SetBounds(0, 0, width, height);
    anime.Realise();
    TCanvas& c = anime.Surface().Canvas();
    c.Brush().Color = kMarker;
    c.Brush().Style = bsSolid;
    c.FillRect(Rect(0, 0, width, height));
}

// Keeps the order in which the class info lists its published properties, because the tests
// compare that order.
std::vector<std::string> PublishedNames(const TClassInfo& info) {
    std::vector<std::string> names;
    for (const TPropInfo& p : info.Published()) names.push_back(p.Name);
    return names;
}

// A fresh animation has no frames, yet its timer already runs at the 80 ms speed and is owned by
// the animation itself.
TEST(BmpAnimeTest, StartsRunningWithNoFrames) {
    TBmpAnime anime(nullptr);
    EXPECT_EQ(anime.Width(), 150);
    EXPECT_EQ(anime.Height(), 150);
    EXPECT_EQ(anime.BrushStyle(), bsClear);
    EXPECT_EQ(anime.ImageList().Count(), 0);
    EXPECT_EQ(anime.FrameIndex(), 0);
    EXPECT_FALSE(anime.AutoSize());
    EXPECT_FALSE(anime.Center());
    EXPECT_FALSE(anime.Stretch());
    EXPECT_EQ(anime.AnimationSpeed(), 80);
    EXPECT_TRUE(anime.Active());
    EXPECT_TRUE(anime.FrameTimer().Running());
    EXPECT_EQ(anime.FrameTimer().Owner(), &anime);
    EXPECT_NE(FindClass("TImageCtrl"), nullptr);  // the first animation made the frame class known
}

TEST(BmpAnimeTest, PublishesInStoredOrder) {
    EXPECT_EQ(PublishedNames(TBmpAnime::StaticClassInfo()),
              (std::vector<std::string>{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Active",
                                        "AnimationSpeed", "AutoSize", "Center", "ImageList", "Stretch", "Align",
                                        "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick",
                                        "OnDblClick"}));
    // The frame class adds only Caption and Bmp to the first six names.
    EXPECT_EQ(PublishedNames(TImageCtrl::StaticClassInfo()),
              (std::vector<std::string>{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Caption", "Bmp"}));

    TBmpAnime anime(nullptr);
    // Writing the property through the property system must reach the timer's interval.
    SetOrdProp(anime, "AnimationSpeed", 50);
    EXPECT_EQ(anime.FrameTimer().Interval(), 50u);
    // ImageList is read and written as a whole list of strings through its property info.
    const TPropInfo list = GetProperty(anime, "ImageList");
    list.SetStrings(anime, {"IMAGE1.BMP", "IMAGE2.BMP"});
    EXPECT_EQ(list.GetStrings(anime), (TStringVector{"IMAGE1.BMP", "IMAGE2.BMP"}));
}

// At 20 x 16 the outline covers columns 0 and 19 and rows 0 and 15, which leaves an 18 x 14 white
// interior; no marker pixel may survive.
TEST(BmpAnimeTest, NoFramesShowAWhiteRectangleWithABlackOutline) {
    TBmpAnime anime(nullptr);
    Prepare(anime, 20, 16);
    anime.Repaint();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool edge = x == 0 || y == 0 || x == 19 || y == 15;
            ASSERT_EQ(anime.Surface().Pixel(x, y), edge ? clBlack : clWhite) << x << ", " << y;
        }
    }
}

TEST(BmpAnimeTest, DrawsTheFrameIntoItsTargetRectangle) {
    struct Case {
        const char* what;
        int width, height, bw, bh;
        bool center, stretch;
        TRect target;
    };
    // Centring offsets are (width - bw) / 2 and (height - bh) / 2, truncated toward zero: 21 x 17
    // gives (15 / 2, 13 / 2) = (7, 6), and a 25 x 21 frame in 20 x 16 gives (-5 / 2, -5 / 2) =
    // (-2, -2).
    const Case cases[] = {
        {"top-left corner", 20, 16, 6, 4, false, false, Rect(0, 0, 6, 4)},
        {"centred", 20, 16, 6, 4, true, false, Rect(7, 6, 13, 10)},
        {"centred, odd differences", 21, 17, 6, 4, true, false, Rect(7, 6, 13, 10)},
        {"stretched", 20, 16, 6, 4, false, true, Rect(0, 0, 20, 16)},
        {"stretch wins over centre", 20, 16, 6, 4, true, true, Rect(0, 0, 20, 16)},
        {"centred, larger: -5 halves to -2", 20, 16, 25, 21, true, false, Rect(-2, -2, 23, 19)},
        {"centred, larger: -7 and -3 halve to -3 and -1", 20, 16, 27, 19, true, false, Rect(-3, -1, 24, 18)},
        {"corner, larger: cut by the edges", 20, 16, 25, 21, false, false, Rect(0, 0, 25, 21)},
        {"the main window's 61 x 43 into 46 x 33", 46, 33, 61, 43, false, true, Rect(0, 0, 46, 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBmpAnime anime(nullptr);
        const TBitmap image = Pattern(c.bw, c.bh);
        AddFrame(anime, "F", image);
        Prepare(anime, c.width, c.height);
        anime.SetCenter(c.center);
        anime.SetStretch(c.stretch);
        anime.Repaint();
        const TRect r = c.target;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const TColor got = anime.Surface().Pixel(x, y);
                // Nothing may be drawn outside the target rectangle, not even where a larger frame
                // is cut by the surface's edges.
                if (!r.Contains(x, y)) {
                    ASSERT_EQ(got, kMarker) << "outside the frame at " << x << ", " << y;
                } else if (r.Width() == c.bw && r.Height() == c.bh) {
                    ASSERT_EQ(got, image.Pixel(x - r.Left, y - r.Top)) << x << ", " << y;
                } else {
                    // Scaled pixels are checked only by their blue channel, which the test expects
                    // to be 200 everywhere in the frame.
                    ASSERT_EQ(GetBValue(got), 200) << "a frame pixel at " << x << ", " << y;
                }
            }
        }
        // Scaled or not, the frame's first pixel lands on the rectangle's corner.
        if (r.Left >= 0 && r.Top >= 0) {
            EXPECT_EQ(anime.Surface().Pixel(r.Left, r.Top), image.Pixel(0, 0));
        }
    }
}

// The frame as a stretch over the whole control draws it, made afresh.
TBitmap StretchedOver(const TBitmap& frame, int width, int height) {
    TBitmap expected(width, height);
    expected.Canvas().StretchDraw(Rect(0, 0, width, height), frame);
    return expected;
}

// Covers only the expected bitmap's size, and ASSERT_EQ stops at the first differing pixel.
void ExpectShows(TBmpAnime& anime, const TBitmap& expected) {
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            ASSERT_EQ(anime.Surface().Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
        }
    }
}

TEST(BmpAnimeTest, AStretchedFrameShowsWhatItHoldsNow) {
    // Each tick draws a stretched copy made once; every change below must show.
    TBmpAnime anime(nullptr);
    TImageCtrl& first = AddFrame(anime, "1", Pattern(61, 43, 100));
    AddFrame(anime, "2", Pattern(61, 43, 110));
    Prepare(anime, 46, 33);
    anime.SetStretch(true);
    ExpectShows(anime, StretchedOver(first.Bmp(), 46, 33));

    // A clipped paint shows the same pixels as a whole one.
    Prepare(anime, 46, 33);
    anime.InvalidateRect(Rect(10, 7, 30, 20));
    anime.Update();
    const TBitmap whole = StretchedOver(first.Bmp(), 46, 33);
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 46; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 7 && y < 20;
            ASSERT_EQ(anime.Surface().Pixel(x, y), inside ? whole.Pixel(x, y) : kMarker) << x << ", " << y;
        }
    }

    // The frame's own pixels change.
    first.Bmp().Canvas().Brush().Color = RGB(9, 8, 7);
    first.Bmp().Canvas().FillRect(Rect(0, 0, 20, 20));
    anime.Repaint();
    ExpectShows(anime, StretchedOver(first.Bmp(), 46, 33));
    // (60, 42) is the bottom-right pixel of the 61 x 43 frame.
    first.Bmp().SetPixel(60, 42, RGB(1, 1, 1));
    anime.Repaint();
    ExpectShows(anime, StretchedOver(first.Bmp(), 46, 33));

    // A new picture of the same size, then another size of the control.
    first.SetBmp(Pattern(61, 43, 120));
    anime.Repaint();
    ExpectShows(anime, StretchedOver(first.Bmp(), 46, 33));
    // A new control size of 30 x 20 needs a stretch to that size, not the earlier 46 x 33 one.
    Prepare(anime, 30, 20);
    anime.Repaint();
    ExpectShows(anime, StretchedOver(first.Bmp(), 30, 20));

    // The next frame, then a new frame list in the same places.
    anime.NextFrame(nullptr);
    ExpectShows(anime, StretchedOver(Pattern(61, 43, 110), 30, 20));
    // The new frames take the same places, 0 and 1, as the old ones, so the expected picture
    // follows whichever index is current after the repaint.
    anime.ImageList().Clear();
    AddFrame(anime, "a", Pattern(61, 43, 130));
    AddFrame(anime, "b", Pattern(61, 43, 140));
    anime.Repaint();
    ExpectShows(anime, StretchedOver(Pattern(61, 43, anime.FrameIndex() == 0 ? 130 : 140), 30, 20));
}

// With AutoSize on, the bounds follow the frame being shown: 6 x 4, then 9 x 7, then 6 x 4 again
// after the two frames wrap.
TEST(BmpAnimeTest, AutoSizeFollowsTheFrameShown) {
    TBmpAnime anime(nullptr);
    AddFrame(anime, "small", Pattern(6, 4));
    AddFrame(anime, "large", Pattern(9, 7));
    Prepare(anime, 20, 16);
    anime.SetAutoSize(true);
    EXPECT_EQ(anime.BoundsRect(), Rect(0, 0, 6, 4));
    anime.NextFrame(nullptr);
    EXPECT_EQ(anime.BoundsRect(), Rect(0, 0, 9, 7));
    anime.NextFrame(nullptr);
    EXPECT_EQ(anime.BoundsRect(), Rect(0, 0, 6, 4));
}

TEST(BmpAnimeTest, AnIndexPastTheEndShowsTheFirstFrame) {
    TBmpAnime anime(nullptr);
    const TBitmap first = Pattern(4, 4, 100);
    AddFrame(anime, "1", first);
    AddFrame(anime, "2", Pattern(4, 4, 110));
    AddFrame(anime, "3", Pattern(4, 4, 120));
    Prepare(anime, 4, 4);
    // Two ticks leave index 2; deleting indexes 2 and 1 leaves one frame, so the stored index
    // points past the end.
    anime.NextFrame(nullptr);
    anime.NextFrame(nullptr);
    ASSERT_EQ(anime.FrameIndex(), 2);
    anime.ImageList().Delete(2);
    anime.ImageList().Delete(1);
    // The repaint resets the index to 0 and draws the first frame; the corner pixel (3, 3) shows
    // that it is the right image.
    anime.Repaint();
    EXPECT_EQ(anime.FrameIndex(), 0);
    EXPECT_EQ(anime.Surface().Pixel(3, 3), first.Pixel(3, 3));
}

TEST(BmpAnimeTest, EachTickShowsTheNextFrameAndWrapsAround) {
    struct Case {
        int frames;
        std::vector<int> indexes;  // after each tick
    };
    // No frames and a single frame both stay at 0, and three frames run 1, 2, 0, 1, wrapping after
    // the last.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {0, 0, 0}}, Case{3, {1, 2, 0, 1}}}) {
        SCOPED_TRACE(c.frames);
        CountingAnime anime;
        for (int i = 0; i < c.frames; ++i) AddFrame(anime, "F", Pattern(3, 3, 10 * i));
        Prepare(anime, 3, 3);
        for (std::size_t t = 0; t < c.indexes.size(); ++t) {
            const int paints = anime.paints;
            anime.NextFrame(nullptr);
            EXPECT_EQ(anime.FrameIndex(), c.indexes[t]);
            // Each tick paints exactly once, even when the index cannot move.
            EXPECT_EQ(anime.paints, paints + 1);  // repainted, changed or not
            if (c.frames > 0) {
                // Frame i was made with tag 10 * i, and the test expects that tag as the blue of
                // its first pixel.
                EXPECT_EQ(GetBValue(anime.Surface().Pixel(0, 0)), 10 * c.indexes[t]);
            }
        }
    }
}

// Update first flushes the paint left pending by Prepare, so the count then measures only what the
// setter itself causes.
TEST(BmpAnimeTest, WhichSettersRepaint) {
    struct Case {
        const char* what;
        void (*write)(TBmpAnime&);
        bool repaints;
    };
    const Case cases[] = {
        {"AutoSize unchanged", [](TBmpAnime& a) { a.SetAutoSize(false); }, true},
        {"Stretch unchanged", [](TBmpAnime& a) { a.SetStretch(false); }, true},
        {"Center unchanged", [](TBmpAnime& a) { a.SetCenter(false); }, false},
        {"Center changed", [](TBmpAnime& a) { a.SetCenter(true); }, true},
        {"ImageList", [](TBmpAnime& a) { a.SetImageList(TStringList()); }, true},
        {"Active", [](TBmpAnime& a) { a.SetActive(true); }, false},
        {"Active off", [](TBmpAnime& a) { a.SetActive(false); }, false},
        {"AnimationSpeed", [](TBmpAnime& a) { a.SetAnimationSpeed(40); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingAnime anime;
        Prepare(anime, 5, 5);
        anime.Update();
        const int paints = anime.paints;
        c.write(anime);
        EXPECT_EQ(anime.paints, paints + (c.repaints ? 1 : 0));
    }
}

TEST(BmpAnimeTest, ActiveSendsTheAnimationBackToItsFirstFrame) {
    CountingAnime anime;
    for (int i = 0; i < 3; ++i) AddFrame(anime, "F", Pattern(2, 2));
    Prepare(anime, 2, 2);
    anime.NextFrame(nullptr);
    anime.NextFrame(nullptr);
    const int paints = anime.paints;
    // Reading Active puts the frame index back to 0 and does not paint.
    EXPECT_TRUE(anime.Active());  // a read goes back too, without repainting
    EXPECT_EQ(anime.FrameIndex(), 0);
    EXPECT_EQ(anime.paints, paints);
    anime.NextFrame(nullptr);
    // Turning the animation off also resets the index and stops the timer.
    anime.SetActive(false);
    EXPECT_EQ(anime.FrameIndex(), 0);
    EXPECT_FALSE(anime.FrameTimer().Running());
    EXPECT_FALSE(anime.Active());
}

TEST(BmpAnimeTest, TheTimerDrivesTheFrames) {
    CountingAnime anime;
    for (int i = 0; i < 3; ++i) AddFrame(anime, "F", Pattern(2, 2));
    Prepare(anime, 2, 2);
    // A 5 ms interval; the test waits up to five seconds for index 2 and then for the wrap back to
    // 0.
    anime.SetAnimationSpeed(5);
    EXPECT_TRUE(PumpUntil([&] { return anime.FrameIndex() == 2; }, 5000));
    EXPECT_TRUE(PumpUntil([&] { return anime.FrameIndex() == 0; }, 5000));
}

TEST(BmpAnimeTest, SpeedZeroOrNegativeGivesNoTicks) {
    for (int speed : {0, -1}) {
        SCOPED_TRACE(speed);
        CountingAnime anime;
        for (int i = 0; i < 3; ++i) AddFrame(anime, "F", Pattern(2, 2));
        Prepare(anime, 2, 2);
        anime.Update();
        // Zero or a negative speed gives no tick during 60 ms of event processing, and so no frame
        // change and no paint.
        anime.SetAnimationSpeed(speed);
        const int paints = anime.paints;
        Pump(60);
        EXPECT_EQ(anime.FrameIndex(), 0);
        EXPECT_EQ(anime.paints, paints);
        EXPECT_EQ(anime.AnimationSpeed(), speed);  // read back as given
        // The interval is the speed cast to uint32, so -1 reads back as 4294967295.
        EXPECT_EQ(anime.FrameTimer().Interval(), static_cast<std::uint32_t>(speed));
        EXPECT_TRUE(anime.Active());
    }
}

}  // namespace
}  // namespace tresilva::test
