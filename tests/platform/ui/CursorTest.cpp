// The screen's cursor table and the pointer shown over controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/Cursors.h"
#include "platform/ui/QtCursors.h"
#include "tests/platform/ui/Probes.h"

namespace tresilva::test {
namespace {

// Builds a 32 by 32 cursor with 4-byte rows; row y's first byte is 0xFF >> (y + 1), so row 0 gives
// 0x7F and clears only pixel 0, and row 7 gives 0x00 and clears eight pixels: a wedge one pixel
// wider on each of eight rows.
TCursorHandle Arrowhead(int hotX, int hotY) {
    auto image = std::make_unique<TCursorImage>();
    image->AndMask.fill(0xFF);  // transparent everywhere...
    for (int y = 0; y < 8; ++y) image->AndMask[static_cast<std::size_t>(y * 4)] = static_cast<std::uint8_t>(0xFF >> (y + 1));
    image->XorMask[0] = 0x80;  // ...but a black wedge with one white pixel
    image->HotSpotX = hotX;
    image->HotSpotY = hotY;
    return image;
}

TEST(CursorTest, TheTableStoresReplacesAndRemovesByNumber) {
    TScreen screen;
    screen.SetCursor(-1018, Arrowhead(11, 3));
    ASSERT_TRUE(screen.HasCursor(-1018));
    EXPECT_EQ(screen.Cursor(-1018)->HotSpotX, 11);
    // Row 0's first byte is 0x7F, so the top bit for pixel (0, 0) is clear: opaque.
    EXPECT_FALSE(screen.Cursor(-1018)->AndBit(0, 0));
    EXPECT_TRUE(screen.Cursor(-1018)->XorBit(0, 0));
    EXPECT_TRUE(screen.Cursor(-1018)->AndBit(31, 31));
    EXPECT_FALSE(screen.Cursor(-1018)->AndBit(32, 0));  // outside the image: nothing

    screen.SetCursor(-1018, Arrowhead(29, 11));  // the old one is destroyed first
    EXPECT_EQ(screen.Cursor(-1018)->HotSpotX, 29);
    // Passing an empty handle to SetCursor is also how a caller removes an entry.
    screen.SetCursor(-1018, nullptr);  // an empty handle leaves no entry
    EXPECT_FALSE(screen.HasCursor(-1018));
    // A number never stored returns a null handle, not an error.
    EXPECT_EQ(screen.Cursor(5), nullptr);
}

TEST(CursorTest, ThePictureForWaylandHasTheImagesColoursAndHotSpot) {
    const TCursorHandle image = Arrowhead(29, 11);
    // Each pixel's colour comes from its two mask bits: AND 0 with XOR 1 gives opaque white at (0,
    // 0), AND 0 with XOR 0 gives opaque black at (0, 1), and AND 1 gives full transparency.
    const QCursor cursor = QtPictureCursor(*image);
    EXPECT_EQ(cursor.hotSpot(), QPoint(29, 11));
    const QImage picture = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));  // never empty: an empty one shows no pointer at all
    EXPECT_EQ(picture.pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(picture.pixel(0, 1), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(31, 31)), 0);
}

TEST(CursorTest, NumbersGiveTheirShapesAndUnknownOnesTheArrow) {
    Screen().SetCursor(-1019, Arrowhead(29, 11));
    const QCursor hand = QtCursorFor(-1019);
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(29, 11));
    EXPECT_EQ(hand.bitmap().size(), QSize(32, 32));
    // Pixel (0, 0) is opaque white, (0, 1) opaque black, (31, 31) transparent.
    const QImage bits = hand.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    const QImage mask = hand.mask().toImage().convertToFormat(QImage::Format_Mono);
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 0);  // color1: opaque
    EXPECT_EQ(qGray(bits.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(bits.pixel(0, 1)), 0);
    EXPECT_EQ(qGray(mask.pixel(31, 31)), 255);

    // A number missing from the table, including one just removed, falls back to the arrow.
    EXPECT_EQ(QtCursorFor(-5000).shape(), Qt::ArrowCursor);
    EXPECT_EQ(QtCursorFor(crDefault).shape(), Qt::ArrowCursor);
    EXPECT_EQ(QtCursorFor(crHandPoint).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(QtCursorFor(crIBeam).shape(), Qt::IBeamCursor);
    Screen().SetCursor(-1019, nullptr);
    EXPECT_EQ(QtCursorFor(-1019).shape(), Qt::ArrowCursor);

    TCursor n = 0;
    // Name lookup ignores case but needs the whole name; CursorName gives back the mixed-case
    // form.
    EXPECT_TRUE(CursorFromName("CRHANDPOINT", n));
    EXPECT_EQ(n, crHandPoint);
    EXPECT_FALSE(CursorFromName("crHand", n));
    EXPECT_EQ(CursorName(crSizeAll), "crSizeAll");
}

// The window's cursor is crCross; key uses the stored bitmap, and plain, left at crDefault, takes
// the window's cross when the pointer is over it.
TEST(CursorTest, AControlShowsItsCursorUnderThePointer) {
    Screen().SetCursor(-1018, Arrowhead(11, 3));
    Host host(40, 20, clWhite);
    host.SetCursor(crCross);
    FillControl key(&host, Bounds(10, 5, 10, 10), clRed);
    key.SetCursor(-1018);
    FillControl plain(&host, Bounds(25, 5, 10, 10), clRed);  // crDefault: the window's own
    host.Realise();
    QWidget* w = host.Widget();
    ASSERT_NE(w, nullptr);
    auto move = [&](int x, int y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    move(12, 7);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w->cursor().hotSpot(), QPoint(11, 3));
    move(27, 7);
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
    key.Hide();  // a hidden control shows nothing, its pointer neither
    move(12, 7);
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
    // Screen() is shared by every test, so the entry is removed here to keep -1018 from carrying
    // into later tests.
    Screen().SetCursor(-1018, nullptr);
}

}  // namespace
}  // namespace tresilva::test
