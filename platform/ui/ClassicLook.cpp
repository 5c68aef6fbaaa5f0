/*
 * Builds the classic palette and style and converts our 0x00BBGGRR bitmaps into Qt images. Each
 * conversion first clips its area to the bitmap. ConvertRows then swaps red and blue and sets the
 * padding byte to 255. CopyToQImage writes into a kept image instead of making a new one.
 */
#include "platform/ui/ClassicLook.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace tresilva {

QPalette ClassicPalette() {
    const QColor face(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor shadow(128, 128, 128);
    // Roles not set in the loop keep what Qt derives from the face colour.
    QPalette p(face);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, face);
        p.setColor(group, QPalette::Mid, shadow);
        p.setColor(group, QPalette::Dark, shadow);
        p.setColor(group, QPalette::Shadow, black);
        // Disabled edit fields turn grey: they take the face colour, and disabled text takes the
        // shadow colour.
        p.setColor(group, QPalette::Base, group == QPalette::Disabled ? face : white);
        p.setColor(group, QPalette::AlternateBase, face);
        p.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        const QColor text = group == QPalette::Disabled ? shadow : black;
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
    }
    return p;
}

// Null when Qt has no such style; ApplyClassicLook then sets only the palette.
QStyle* ClassicStyle() {
    static QStyle* const style = QStyleFactory::create("Windows");  // lives as long as the process
    return style;
}

void ApplyClassicLook(QWidget& widget) {
    if (QStyle* style = ClassicStyle()) widget.setStyle(style);
    widget.setPalette(ClassicPalette());
}

QImage ToQImage(const TBitmap& bitmap) { return ToQImage(bitmap, QRect(0, 0, bitmap.Width(), bitmap.Height())); }

namespace {

// Every frame of an animation passes here: one tight loop the compiler can
// vectorise (the rows never overlap), not a call per row for the line.
void ConvertRows(const TBitmap& bitmap, const QRect& from, QImage& image, const QPoint& to) {
    const int width = from.width();
    // bytesPerLine may exceed the width times four, so rows advance by the image's stride counted
    // in pixels, and writing starts at `to` within the image.
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* __restrict row = reinterpret_cast<QRgb*>(image.bits()) + to.y() * stride + to.x();
    for (int y = 0; y < from.height(); ++y, row += stride) {
        const std::uint32_t* __restrict source = bitmap.Row(from.top() + y) + from.left();
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = source[x];  // 0x00BBGGRR
            // Example: 0x00332211 (red 0x11, green 0x22, blue 0x33) becomes 0xFF112233.
            row[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
}

}  // namespace

QImage ToQImage(const TBitmap& bitmap, const QRect& area) {
    const QRect r = area.intersected(QRect(0, 0, bitmap.Width(), bitmap.Height()));
    // An area wholly outside the bitmap gives a null image.
    if (r.isEmpty()) return QImage();
    QImage image(r.size(), QImage::Format_RGB32);
    ConvertRows(bitmap, r, image, QPoint(0, 0));
    return image;
}

void CopyToQImage(const TBitmap& bitmap, const QRect& area, QImage& image) {
    const QRect r = area.intersected(QRect(0, 0, bitmap.Width(), bitmap.Height())).intersected(image.rect());
    // Converts only where the area, the bitmap and the image overlap. An image of any other format
    // gets nothing, since rows are written as 32-bit words.
    if (r.isEmpty() || image.format() != QImage::Format_RGB32) return;
    ConvertRows(bitmap, r, image, r.topLeft());
}

QImage MaskedImage(const TBitmap& bitmap, int left, int width, TColor transparent) {
    // Clamps the slice to the bitmap. With a bitmap width of 10, left 8 and width 5 give two
    // columns, and left 12 gives none.
    left = std::clamp(left, 0, bitmap.Width());
    width = std::clamp(width, 0, bitmap.Width() - left);
    QImage image(width, bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const TColor c = bitmap.Pixel(left + x, y);
            // Only an exact match with `transparent` is see-through; every other pixel is fully
            // opaque.
            image.setPixel(x, y, c == transparent ? qRgba(0, 0, 0, 0) : qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    return image;
}

}  // namespace tresilva
