// The pixel rules of the pictures, read through the program's own BMP reader:
// key whites, flag frames, a seamless marble, loops without a jump, and hands
// that point exactly at their hot spots.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "tests/assets/AssetBytes.h"

namespace tresilva::testing {
namespace {

// Decodes the asset through TBitmap::FromBmpBytes, the program's own reader, so every check below
// sees the pixels the program itself would draw.
TBitmap Load(const std::string& relative) { return TBitmap::FromBmpBytes(ReadAsset(relative)); }

// All three channels at 255, whatever their byte order. Comparisons are exact, so a channel at 254
// is not white.
constexpr TColor kWhite = 0xFFFFFF;

// Sums the absolute per-channel differences: 0 for equal colours, up to 765 for black against
// white. For example, (10,20,30) against (13,20,25) gives 3+0+5 = 8.
int Difference(TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// One colour-keyed picture with the size it must decode to; the size is asserted first, so a wrong
// file fails before any pixel rule.
struct Keyed {
    std::string path;
    int width, height;
};

// Drawn with their top-left white as the transparent colour, so that white must
// be the background and nothing else.
const Keyed kKeyed[] = {
    {"keys/key7.bmp", 30, 42},  {"keys/key8.bmp", 28, 42},  {"keys/key9.bmp", 28, 42},
    {"keys/key4.bmp", 30, 42},  {"keys/key5.bmp", 28, 42},  {"keys/key6.bmp", 27, 42},
    {"keys/key1.bmp", 28, 42},  {"keys/key2.bmp", 28, 42},  {"keys/key3.bmp", 28, 42},
    {"keys/key0.bmp", 30, 42},  {"keys/keypoint.bmp", 20, 42}, {"keys/erase.bmp", 33, 35},
    {"tools/hammer.bmp", 30, 30}, {"tools/question.bmp", 26, 30}, {"tools/ball.bmp", 26, 26},
};

// Sizes of the connected regions of exactly white pixels, and whether each
// touches the picture's border.
struct WhiteRegion {
    int size = 0;
    bool border = false;
};

// Iterative flood fill over 4-connected white pixels with an explicit stack, so a large background
// cannot exhaust the call stack. A pixel is marked seen when it is pushed, not when popped, so
// each pixel is counted once. Whites that touch only diagonally form separate regions. Regions
// come out in the row-major order of their first pixel.
std::vector<WhiteRegion> WhiteRegions(const TBitmap& bmp) {
    const int w = bmp.Width(), h = bmp.Height();
    // One flag per pixel at index y*w+x; widening to size_t before multiplying keeps the product
    // out of int.
    std::vector<bool> seen(static_cast<std::size_t>(w) * h);
    std::vector<WhiteRegion> regions;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (seen[static_cast<std::size_t>(sy) * w + sx] || bmp.Pixel(sx, sy) != kWhite) continue;
            WhiteRegion region;
            std::vector<std::pair<int, int>> stack{{sx, sy}};
            seen[static_cast<std::size_t>(sy) * w + sx] = true;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++region.size;
                // A region is border-touching if any of its pixels lies in the outer rows or
                // columns; in a 30x42 picture, x == 29 or y == 41 counts.
                region.border = region.border || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    // Neighbours outside the picture are skipped here, so the fill only queries
                    // pixels inside it.
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    const std::size_t i = static_cast<std::size_t>(ny[k]) * w + nx[k];
                    if (seen[i] || bmp.Pixel(nx[k], ny[k]) != kWhite) continue;
                    seen[i] = true;
                    stack.push_back({nx[k], ny[k]});
                }
            }
            regions.push_back(region);
        }
    return regions;
}

TEST(AssetPixels, KeyPicturesAreWhiteOnlyInTheirBackground) {
    for (const Keyed& key : kKeyed) {
        SCOPED_TRACE(key.path);
        const TBitmap bmp = Load(key.path);
        ASSERT_EQ(bmp.Width(), key.width);
        ASSERT_EQ(bmp.Height(), key.height);
        // The top-left white is the transparent colour, so every white pixel
        // vanishes: white may only be the background around the glyph or a
        // counter inside it (as in 0, 4, 6, 8, 9), never a highlight.
        EXPECT_EQ(bmp.Pixel(0, 0), kWhite) << "top-left pixel";
        // An enclosed white region smaller than six pixels fails as a fleck; a counter inside a
        // digit is larger. Any region reaching the border is background and passes whatever its
        // size.
        for (const WhiteRegion& region : WhiteRegions(bmp))
            EXPECT_TRUE(region.border || region.size >= 6) << "a white fleck of " << region.size << " pixels in the glyph";
        // glyph counts the non-white pixels; light counts near-white glyph pixels that sit next to
        // white.
        int glyph = 0, light = 0;
        // Red and blue totals over the glyph pixels only, used by the warmth check below.
        long r = 0, b = 0;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x) {
                const TColor c = bmp.Pixel(x, y);
                if (c == kWhite) continue;
                ++glyph;
                r += GetRValue(c);
                b += GetBValue(c);
                // An edge pixel that is almost white would show as a light fringe on the pad.
                const bool edge = bmp.Pixel(x - 1, y) == kWhite || bmp.Pixel(x + 1, y) == kWhite ||
                                  bmp.Pixel(x, y - 1) == kWhite || bmp.Pixel(x, y + 1) == kWhite;
                // Almost white means every channel above 235; a pixel with any channel at 235 or
                // lower passes.
                if (edge && GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) > 235) ++light;
            }
        // More than 40 non-white pixels, so a blank or nearly blank picture fails.
        EXPECT_GT(glyph, 40) << "the picture shows something";
        EXPECT_EQ(light, 0) << "edge pixels blended toward white";
        // rfind at position 0 is a prefix test: only the keys/ pictures must be warm, and the
        // tools pictures skip the colour rule.
        if (key.path.rfind("keys/", 0) == 0) {
            // The red total must exceed twice the blue total; red 40000 passes against blue 19000
            // and fails against 21000.
            EXPECT_GT(r, b * 2) << "the glyph is golden: warm, red over blue";
        }
        // The background reaches every corner, so a key stands on its pad with no box.
        EXPECT_EQ(bmp.Pixel(bmp.Width() - 1, 0), kWhite);
        EXPECT_EQ(bmp.Pixel(0, bmp.Height() - 1), kWhite);
        EXPECT_EQ(bmp.Pixel(bmp.Width() - 1, bmp.Height() - 1), kWhite);
    }
}

// Each flag must decode to 16x11, so columns run 0..15 and rows 0..10.
TEST(AssetPixels, FlagsHaveAOnePixelBlackFrame) {
    for (const char* code : {"dem", "ats", "bef", "esp", "fim", "frf", "iep", "itl", "luf", "nlg", "pte", "eur", "usd",
                             "gbp", "jpy"}) {
        SCOPED_TRACE(code);
        const TBitmap bmp = Load(std::string("flags/") + code + ".bmp");
        ASSERT_EQ(bmp.Width(), 16);
        ASSERT_EQ(bmp.Height(), 11);
        int frame = 0;
        // The top and bottom rows, corners included; each exact clBlack match adds 1.
        for (int x = 0; x < 16; ++x) frame += (bmp.Pixel(x, 0) == clBlack) + (bmp.Pixel(x, 10) == clBlack);
        // Rows 1 to 9 only, so the corners counted above are not counted twice.
        for (int y = 1; y < 10; ++y) frame += (bmp.Pixel(0, y) == clBlack) + (bmp.Pixel(15, y) == clBlack);
        // Two full rows of 16 plus two side columns of 9 give 50, so every frame pixel must be
        // exactly clBlack.
        EXPECT_EQ(frame, 2 * 16 + 2 * 9);
    }
}

// A few colours that make a flag recognisable, at the pixel that must hold them.
struct FlagProbe {
    std::string code;
    int x, y;
    TColor colour;
};

// Each probe reloads its flag and compares one pixel exactly, so a shifted stripe or a blended
// colour fails.
TEST(AssetPixels, FlagsShowTheirOwnColours) {
    const FlagProbe probes[] = {
        {"frf", 2, 5, RGB(0, 35, 149)},    {"frf", 7, 5, clWhite},          {"frf", 13, 5, RGB(237, 41, 57)},
        {"dem", 7, 2, clBlack},            {"dem", 7, 5, RGB(221, 0, 0)},   {"dem", 7, 8, RGB(255, 206, 0)},
        {"itl", 2, 5, RGB(0, 146, 70)},    {"iep", 13, 5, RGB(255, 136, 62)}, {"bef", 7, 5, RGB(253, 218, 36)},
        {"nlg", 7, 2, RGB(174, 28, 40)},   {"nlg", 7, 8, RGB(33, 70, 139)}, {"luf", 7, 8, RGB(0, 161, 222)},
        {"ats", 7, 5, clWhite},            {"fim", 6, 5, RGB(0, 47, 108)},  {"fim", 2, 2, clWhite},
        {"jpy", 1, 1, clWhite},            {"jpy", 8, 5, RGB(188, 0, 45)},  {"eur", 7, 5, RGB(0, 51, 153)},
        {"gbp", 7, 5, RGB(200, 16, 46)},   {"usd", 10, 1, RGB(178, 34, 52)}, {"usd", 10, 2, clWhite},
    };
    for (const FlagProbe& p : probes) {
        SCOPED_TRACE(p.code + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(Load("flags/" + p.code + ".bmp").Pixel(p.x, p.y), p.colour);
    }
}

TEST(AssetPixels, MarbleTilesWithoutASeam) {
    const TBitmap tile = Load("marble.bmp");
    ASSERT_EQ(tile.Width(), 128);
    ASSERT_EQ(tile.Height(), 128);
    // Across the wrap the step between neighbours is no larger than inside the tile.
    long inside = 0, across = 0;
    for (int i = 0; i < 128; ++i) {
        // across pairs the last column with the first and the last row with the first, the pixels
        // that meet when tiles are laid side by side. inside pairs columns 63 and 64 and rows 63
        // and 64, an ordinary step through the middle.
        across += Difference(tile.Pixel(127, i), tile.Pixel(0, i)) + Difference(tile.Pixel(i, 127), tile.Pixel(i, 0));
        inside += Difference(tile.Pixel(63, i), tile.Pixel(64, i)) + Difference(tile.Pixel(i, 63), tile.Pixel(i, 64));
    }
    // The wrap may exceed the inner total by half, plus 128 of slack; inside 2000 allows across up
    // to 3128.
    EXPECT_LE(across, inside * 3 / 2 + 128);
    // Light grey: bright and nearly without colour.
    long sum = 0;
    int maxChroma = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const TColor c = tile.Pixel(x, y);
            sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
            // Chroma is the spread between the largest and the smallest channel; a pure grey has
            // 0, and any pixel reaching 20 fails.
            const int hi = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
            const int lo = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
            maxChroma = std::max(maxChroma, hi - lo);
        }
    // Integer division of the channel total by 3×128×128 gives the mean channel value, which must
    // exceed 180.
    EXPECT_GT(sum / (3 * 128 * 128), 180);
    EXPECT_LT(maxChroma, 20);
}

struct Animation {
    std::string stem;
    int frames, width, height;
};

TEST(AssetPixels, AnimationsLoopWithoutAJump) {
    const Animation animations[] = {
        {"frames/euro/EURO", 6, 61, 43},
        {"frames/floppy/IMAGE", 36, 50, 40},
        {"frames/globe/IMAGE", 12, 39, 42},
    };
    for (const Animation& a : animations) {
        SCOPED_TRACE(a.stem);
        std::vector<TBitmap> frames;
        // Frames are numbered from 1 and appended to the stem with an upper-case .BMP, e.g.
        // frames/euro/EURO1.BMP to EURO6.BMP.
        for (int i = 1; i <= a.frames; ++i) frames.push_back(Load(a.stem + std::to_string(i) + ".BMP"));
        // Total Difference over every pixel of two frames, taken over the declared size.
        auto change = [&](const TBitmap& p, const TBitmap& q) {
            long d = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) d += Difference(p.Pixel(x, y), q.Pixel(x, y));
            return d;
        };
        // smallest starts at -1, meaning not yet set, because a real change is never negative; the
        // first pair replaces it.
        long largest = 0, smallest = -1;
        for (int i = 0; i + 1 < a.frames; ++i) {
            const long d = change(frames[i], frames[i + 1]);
            ASSERT_EQ(frames[i].Width(), a.width);
            ASSERT_EQ(frames[i].Height(), a.height);
            largest = std::max(largest, d);
            smallest = smallest < 0 ? d : std::min(smallest, d);
        }
        // A zero step would mean two consecutive frames are identical.
        EXPECT_GT(smallest, 0) << "every frame moves";
        const long wrap = change(frames.back(), frames.front());
        EXPECT_GT(wrap, 0);
        // The step from the last frame back to the first may be at most a quarter larger than the
        // biggest step between neighbours; largest 8000 allows a wrap of up to 10000.
        EXPECT_LE(wrap, largest * 5 / 4) << "the last frame does not lead into the first";
    }
}

// The masks of a cursor file: opaque where the AND bit is clear.
struct Mask {
    // Indexed [y][x], with y counted from the top once ReadMask has flipped the rows.
    bool opaque[32][32];
    bool white[32][32];
    bool inverted[32][32];
};

// Reads a 32x32 monochrome cursor file. First come a 22-byte cursor header and directory entry, a
// 40-byte bitmap info header and an 8-byte two-colour palette. Then the XOR mask (32 rows of 4
// bytes, 128) and the AND mask. Together that is 326 bytes, the size the caller asserts.
Mask ReadMask(const std::vector<std::uint8_t>& b) {
    Mask m{};
    const std::size_t xorAt = 22 + 40 + 8, andAt = xorAt + 128;
    for (int row = 0; row < 32; ++row) {
        const int y = 31 - row;  // bottom-up
        for (int x = 0; x < 32; ++x) {
            // Four bytes per row, most significant bit leftmost; x = 10 reads byte row*4+1 under
            // mask 0x20.
            const std::size_t byte = static_cast<std::size_t>(row) * 4 + x / 8;
            const int bit = 0x80 >> (x % 8);
            const bool andBit = (b[andAt + byte] & bit) != 0, xorBit = (b[xorAt + byte] & bit) != 0;
            m.opaque[y][x] = !andBit;
            m.white[y][x] = !andBit && xorBit;
            // Both bits set makes the screen under the pixel invert rather than show a colour.
            m.inverted[y][x] = andBit && xorBit;
        }
    }
    return m;
}

TEST(AssetPixels, HandsPointExactlyAtTheirHotSpots) {
    struct Hand {
        std::string path;
        int hotX, hotY, dx, dy;  // the direction the finger points
    };
    const Hand hands[] = {
        {"cursors/tophand.cur", 11, 3, 0, -1},
        {"cursors/righthand.cur", 29, 11, 1, 0},
        {"cursors/lefthand.cur", 1, 11, -1, 0},
    };
    for (const Hand& h : hands) {
        SCOPED_TRACE(h.path);
        const std::vector<std::uint8_t> b = ReadAsset(h.path);
        ASSERT_EQ(b.size(), 326u);
        const Mask m = ReadMask(b);
        EXPECT_TRUE(m.opaque[h.hotY][h.hotX]) << "the hot spot is on the hand";
        EXPECT_FALSE(m.white[h.hotY][h.hotX]) << "the fingertip is outlined";
        // For tophand, (dx,dy) = (0,-1) with the hot spot at y = 3: an opaque pixel at y = 2 gives
        // (2-3)*-1 = 1 > 0 and counts as beyond.
        int whites = 0, blacks = 0, beyond = 0, inverted = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                inverted += m.inverted[y][x];
                if (!m.opaque[y][x]) continue;
                m.white[y][x] ? ++whites : ++blacks;
                // Nothing of the hand lies further along the pointing direction.
                if ((x - h.hotX) * h.dx + (y - h.hotY) * h.dy > 0) ++beyond;
            }
        EXPECT_EQ(beyond, 0);
        EXPECT_EQ(inverted, 0) << "no screen-inverting pixels";
        EXPECT_GT(whites, 150) << "a white hand";
        EXPECT_GT(blacks, 60) << "with a black outline";
        // The outline closes the hand: no white pixel touches a transparent one.
        int open = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (!m.white[y][x]) continue;
                const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k)
                    if (nx[k] < 0 || nx[k] > 31 || ny[k] < 0 || ny[k] > 31 || !m.opaque[ny[k]][nx[k]]) ++open;
            }
        EXPECT_EQ(open, 0);
    }
}

}  // namespace
}  // namespace tresilva::testing
