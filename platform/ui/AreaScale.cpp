/*
 * Scales a bitmap up by a fractional ratio into a device-pixel image, mixing at most a 2x2 block
 * of surface pixels for each device pixel. Taps works out, once per column and once per row, which
 * surface pixel a device pixel starts on and how much of the device pixel that first surface pixel
 * covers. AreaScaled multiplies the column and row weights to mix the four neighbours.
 */
#include "platform/ui/AreaScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tresilva {

namespace {

// The surface pixels under one device pixel along one axis: at a ratio of at
// least 1 a device pixel spans at most two of them.
struct Tap {
    int first;
    int weight;  // of `first`, out of 256; the next pixel has the rest
};

// Device pixel from+i spans [a, b) in surface pixels. At ratio 1.5 and origin 0, pixel 1 spans
// 0.667 to 1.333, so first is 0 with weight 128 (half its width). Pixel 0 spans 0 to 0.667 and
// pixel 2 spans 1.333 to 2; each lies wholly inside one surface pixel and gets weight 256.
std::vector<Tap> Taps(int from, int count, qreal origin, qreal ratio, int size) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const qreal a = std::clamp((from + i - origin) / ratio, 0.0, static_cast<qreal>(size));
        const qreal b = std::clamp((from + i + 1 - origin) / ratio, 0.0, static_cast<qreal>(size));
        int first = std::min(static_cast<int>(std::floor(a)), size - 1);
        int weight = 256;
        if (b - a > 1e-9 && first + 1 < size && b > first + 1) {
            weight = static_cast<int>(std::lround((first + 1 - a) / (b - a) * 256));
        }
        // A span clamped to nothing lies beyond the surface and takes the edge pixel on its side.
        if (b - a <= 1e-9) first = std::min(static_cast<int>(std::floor(b)), size - 1);
        taps[static_cast<std::size_t>(i)] = Tap{first, weight};
    }
    return taps;
}

// One channel of a 0x00BBGGRR word.
inline int Channel(std::uint32_t word, int shift) { return static_cast<int>((word >> shift) & 0xFFu); }

}  // namespace

QImage AreaScaled(const TBitmap& surface, const QRect& device, qreal ratio, QPointF origin) {
    if (surface.Empty() || device.isEmpty() || ratio < 1) return QImage();
    const std::vector<Tap> columns = Taps(device.left(), device.width(), origin.x(), ratio, surface.Width());
    const std::vector<Tap> rows = Taps(device.top(), device.height(), origin.y(), ratio, surface.Height());
    const int lastColumn = surface.Width() - 1, lastRow = surface.Height() - 1;
    QImage image(device.size(), QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        const Tap row = rows[static_cast<std::size_t>(y)];
        const std::uint32_t* upper = surface.Row(row.first);
        const std::uint32_t* lower = surface.Row(std::min(row.first + 1, lastRow));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < device.width(); ++x) {
            const Tap column = columns[static_cast<std::size_t>(x)];
            // With a full weight the second pixel counts for nothing; the min only keeps its index
            // inside the surface.
            const int left = column.first, right = std::min(column.first + 1, lastColumn);
            const int w00 = column.weight * row.weight, w01 = (256 - column.weight) * row.weight;
            const int w10 = column.weight * (256 - row.weight), w11 = (256 - column.weight) * (256 - row.weight);
            int rgb[3];
            for (int c = 0; c < 3; ++c) {
                const int shift = 8 * c;  // red, green, blue
                const int sum = w00 * Channel(upper[left], shift) + w01 * Channel(upper[right], shift) +
                                w10 * Channel(lower[left], shift) + w11 * Channel(lower[right], shift);
                // The four weights always sum to 65536, so adding 32768 and shifting by 16 rounds
                // the mix to the nearest value from 0 to 255.
                rgb[c] = (sum + 32768) >> 16;
            }
            out[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
    return image;
}

}  // namespace tresilva
