/*
 * Tests TBitmap: new pixels are white, reads outside the bitmap give CLR_INVALID and writes there
 * are dropped, and writes turn system colours into plain RGB and drop a stray top byte. Copies
 * keep their own pixels, the version number changes with every change and differs between bitmaps,
 * and the bitmap's own canvas follows its size. Each test builds its own bitmaps, so the tests
 * share no state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace tresilva {
namespace {

TEST(Bitmap, NewPixelsAreWhiteAndNegativeSizesCountAsZero) {
    TBitmap empty;
    EXPECT_TRUE(empty.Empty());
    TBitmap b(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Pixel(x, y), clWhite);
    b.SetPixel(1, 1, clRed);
    // Resizing discards the old content: the red pixel at (1,1) is white again.
    b.SetSize(4, 5);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
    // A negative width counts as zero, so the bitmap becomes empty and even (0,0) lies outside it.
    b.SetSize(-3, 7);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Pixel(0, 0), CLR_INVALID);
}

TEST(Bitmap, ReadsOutsideGiveInvalidAndWritesOutsideAreIgnored) {
    TBitmap b(4, 3);
    b.SetPixel(3, 2, clBlue);
    // The points include the extremes of int, so the bounds checks must hold there without
    // overflowing.
    const int points[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& p : points) {
        EXPECT_EQ(b.Pixel(p[0], p[1]), CLR_INVALID) << p[0] << "," << p[1];
        b.SetPixel(p[0], p[1], clBlack);
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), x == 3 && y == 2 ? clBlue : clWhite);
}

TEST(Bitmap, WritesResolveSystemColoursToPlainPixels) {
    TBitmap b(3, 1);
    b.SetPixel(0, 0, clBtnFace);
    // Writing CLR_INVALID stores black.
    b.SetPixel(1, 0, CLR_INVALID);
    b.SetPixel(2, 0, static_cast<TColor>(0x02123456));  // a stray top byte is not kept
    EXPECT_EQ(b.Pixel(0, 0), RGB(192, 192, 192));
    EXPECT_EQ(b.Pixel(1, 0), clBlack);
    EXPECT_EQ(b.Pixel(2, 0), 0x123456);
}

TEST(Bitmap, CopiesAreIndependent) {
    TBitmap a(2, 2);
    a.SetPixel(0, 0, clRed);
    TBitmap b(a);
    b.SetPixel(0, 0, clLime);
    TBitmap c;
    c = a;
    a.SetPixel(0, 0, clBlue);
    EXPECT_EQ(b.Pixel(0, 0), clLime);
    EXPECT_EQ(c.Pixel(0, 0), clRed);
    EXPECT_EQ(c.Width(), 2);
}

TEST(Bitmap, VersionChangesWithEveryChangeAndOnlyThen) {
    // A copy made from a bitmap is trusted while the version stays: a change
    // that kept it would leave that copy stale.
    struct Case {
        const char* what;
        void (*change)(TBitmap&);
    };
    // Each case makes one kind of change, including ones that leave the size or pixels as they
    // were.
    const Case cases[] = {
        {"a pixel", [](TBitmap& b) { b.SetPixel(1, 1, RGB(1, 2, 3)); }},
        {"a row written", [](TBitmap& b) { b.MutableRow(2)[0] = 0; }},
        {"the same size again", [](TBitmap& b) { b.SetSize(4, 3); }},
        {"another picture assigned", [](TBitmap& b) { b = TBitmap(4, 3); }},
        {"drawn on", [](TBitmap& b) { b.Canvas().FillRect(Rect(0, 0, 2, 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBitmap b(4, 3);
        const std::uint64_t before = b.Version();
        EXPECT_EQ(b.Version(), before);
        (void)b.Pixel(0, 0);
        (void)b.Row(0);
        EXPECT_EQ(b.Version(), before) << "a read is no change";
        c.change(b);
        EXPECT_NE(b.Version(), before);
    }
    // No two bitmaps share a number, even one made where another was.
    std::uint64_t gone = 0;
    {
        TBitmap first(2, 2);
        gone = first.Version();
    }
    // Created after first was destroyed, so it may reuse the same memory, yet it must get a new
    // number.
    TBitmap second(2, 2);
    EXPECT_NE(second.Version(), gone);
    const TBitmap copy(second);
    EXPECT_NE(copy.Version(), second.Version());
}

TEST(Bitmap, OwnCanvasCoversTheBitmapAfterResizing) {
    TBitmap b(2, 2);
    TCanvas& canvas = b.Canvas();
    EXPECT_EQ(canvas.Origin(), (TPoint{0, 0}));
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 2, 2));
    b.SetSize(5, 4);
    // SetSize keeps the same canvas object and widens its clip; assigning a smaller bitmap shrinks
    // the clip again.
    EXPECT_EQ(&b.Canvas(), &canvas);
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 5, 4));
    canvas.SetPixel(4, 3, clRed);
    EXPECT_EQ(b.Pixel(4, 3), clRed);
    TBitmap small(1, 1);
    b = small;
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 1, 1));
}

}  // namespace
}  // namespace tresilva
