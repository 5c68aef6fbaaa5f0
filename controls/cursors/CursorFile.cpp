/*
 * Decodes the bytes of a cursor file into a 32 x 32 monochrome cursor image with its hot spot. The
 * directory entries are walked in order, and entries of another size or colour depth are skipped.
 * The first entry that fits is returned. A directory or image that is cut short or inconsistent
 * gives nullptr at once, even if later entries might fit. The rows are turned top-down, and the
 * XOR mask is rebuilt so that a set bit means a light colour.
 */
#include "controls/cursors/CursorFile.h"

#include <cstddef>

#include "platform/gfx/LittleEndian.h"

namespace tresilva {

namespace {

constexpr int kSize = TCursorImage::Size;
constexpr std::size_t kRowBytes = kSize / 8;  // 32 bits: already a whole 4-byte row
// 4 bytes a row times 32 rows: 128 bytes for each mask.
constexpr std::size_t kMaskBytes = kRowBytes * kSize;

}  // namespace

TCursorHandle DecodeCursorFile(std::span<const std::uint8_t> bytes) {
    const TLittleEndianBytes in(bytes);
    // The directory: reserved 0, type 2 (cursor), at least one image.
    if (!in.Has(0, 6) || in.U16(0) != 0 || in.U16(2) != 2 || in.U16(4) == 0) return nullptr;
    const std::size_t count = in.U16(4);
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are 16 bytes each and follow the 6-byte directory, so the second entry starts at
        // 22.
        const std::size_t entry = 6 + i * 16;
        if (!in.Has(entry, 16)) return nullptr;
        // Bytes 0 and 1 hold the width and height; an entry of any other size is passed over, not
        // rejected.
        if (in.U8(entry) != kSize || in.U8(entry + 1) != kSize) continue;
        const int hotX = static_cast<int>(in.U16(entry + 4));
        const int hotY = static_cast<int>(in.U16(entry + 6));
        const std::size_t size = in.U32(entry + 8);
        const std::size_t offset = in.U32(entry + 12);
        // The image must lie wholly in the bytes, and the hot spot must fall within 0..31 on both
        // axes.
        if (!in.Has(offset, size) || hotX >= kSize || hotY >= kSize) return nullptr;

        // The image: an information header whose height counts both masks.
        const std::size_t header = offset;
        if (size < 40 || in.U32(header) < 40 || !in.Has(header, in.U32(header))) return nullptr;
        const std::size_t headerSize = in.U32(header);
        // Width 32, height 64 (XOR plus AND mask), one plane, 1 bit a pixel, no compression.
        if (in.U32(header + 4) != kSize || in.U32(header + 8) != 2 * kSize || in.U16(header + 12) != 1 ||
            in.U16(header + 14) != 1 || in.U32(header + 16) != 0) {
            continue;  // not a monochrome 32 x 32 image
        }
        // A colour count of 0 means the full 2 colours of a 1-bit image.
        const std::size_t colours = in.U32(header + 32) == 0 ? 2 : in.U32(header + 32);
        if (colours != 2) return nullptr;
        const std::size_t palette = header + headerSize;
        // Palette entries take 4 bytes, so with a 40-byte header the XOR mask starts 48 bytes into
        // the image.
        const std::size_t xorBits = palette + 4 * colours;
        const std::size_t andBits = xorBits + kMaskBytes;
        // Both masks (256 bytes) must end inside the entry's declared size.
        if (andBits + kMaskBytes > offset + size || !in.Has(xorBits, 2 * kMaskBytes)) return nullptr;

        // An XOR bit is set where its palette colour is light (white).
        bool light[2];
        for (std::size_t c = 0; c < 2; ++c) {
            const std::size_t at = palette + 4 * c;
            // The first three palette bytes are summed against 384: white (765) is light, black
            // (0) is not.
            light[c] = in.U8(at) + in.U8(at + 1) + in.U8(at + 2) >= 3 * 128;
        }
        auto image = std::make_unique<TCursorImage>();
        image->HotSpotX = hotX;
        image->HotSpotY = hotY;
        for (int y = 0; y < kSize; ++y) {
            // Rows are stored bottom-up.
            const std::size_t row = static_cast<std::size_t>(kSize - 1 - y) * kRowBytes;
            for (std::size_t b = 0; b < kRowBytes; ++b) {
                const std::size_t at = static_cast<std::size_t>(y) * kRowBytes + b;
                image->AndMask[at] = static_cast<std::uint8_t>(in.U8(andBits + row + b));
                std::uint8_t x = 0;
                const std::uint32_t stored = in.U8(xorBits + row + b);
                // Each stored bit picks a palette index, and the output bit is set only when that
                // colour is light. A palette with white at index 0 therefore inverts the stored
                // bits.
                for (int bit = 7; bit >= 0; --bit) {
                    if (light[(stored >> bit) & 1u]) x = static_cast<std::uint8_t>(x | (1u << bit));
                }
                image->XorMask[at] = x;
            }
        }
        return image;
    }
    return nullptr;
}

}  // namespace tresilva
