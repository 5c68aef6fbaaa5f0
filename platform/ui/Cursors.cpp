/*
 * Maps cursor numbers to and from their names, reads single bits of a cursor image's masks, and
 * keeps the screen's table of loaded cursor images. Both name lookups scan one table. TScreen owns
 * its images in a map keyed by cursor number and counts each change.
 */
#include "platform/ui/Cursors.h"

#include <algorithm>
#include <map>

#include "platform/data/AsciiCase.h"

namespace tresilva {

namespace {

struct Named {
    const char* name;
    TCursor number;
};

// Both lookups scan this table linearly.
constexpr Named kNames[] = {
    {"crDefault", crDefault},     {"crNone", crNone},         {"crArrow", crArrow},         {"crCross", crCross},
    {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},
    {"crSizeWE", crSizeWE},       {"crUpArrow", crUpArrow},   {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},     {"crVSplit", crVSplit},       {"crMultiDrag", crMultiDrag},
    {"crSQLWait", crSQLWait},     {"crNo", crNo},             {"crAppStart", crAppStart},   {"crHelp", crHelp},
    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
};


// Masks are stored row by row, with Size/8 bytes per row and the leftmost pixel in the high bit.
// For example, with a Size of 32, pixel (9,1) is byte 1*4+1 = 5 with mask 0x40. Points outside the
// square read as false.
bool Bit(const std::array<std::uint8_t, TCursorImage::Size * TCursorImage::Size / 8>& mask, int x, int y) {
    if (x < 0 || y < 0 || x >= TCursorImage::Size || y >= TCursorImage::Size) return false;
    const std::uint8_t byte = mask[static_cast<std::size_t>(y * (TCursorImage::Size / 8) + x / 8)];
    return (byte & (0x80u >> (x % 8))) != 0;
}

}  // namespace

bool CursorFromName(std::string_view name, TCursor& out) {
    for (const Named& n : kNames) {
        if (SameText(n.name, name)) {
            out = n.number;
            return true;
        }
    }
    return false;
}

std::string CursorName(TCursor cursor) {
    for (const Named& n : kNames) {
        if (n.number == cursor) return n.name;
    }
    // An unknown number yields an empty string.
    return {};
}

bool TCursorImage::AndBit(int x, int y) const { return Bit(AndMask, x, y); }
bool TCursorImage::XorBit(int x, int y) const { return Bit(XorMask, x, y); }

struct TScreen::Table {
    std::map<TCursor, TCursorHandle> entries;
};

TScreen::TScreen() : table_(std::make_unique<Table>()) {}
TScreen::~TScreen() = default;

const TCursorImage* TScreen::Cursor(TCursor number) const {
    const auto it = table_->entries.find(number);
    return it == table_->entries.end() ? nullptr : it->second.get();
}

void TScreen::SetCursor(TCursor number, TCursorHandle handle) {
    // The old cursor is destroyed before the new one is stored.
    table_->entries.erase(number);
    // A null handle leaves the number without an image, so Cursor then returns null.
    if (handle) table_->entries.emplace(number, std::move(handle));
    // Incremented on every call, removals included, so any change can be detected by comparing
    // counts.
    ++generation_;
}

TScreen& Screen() {
    // The single screen is created on first call.
    static TScreen screen;
    return screen;
}

}  // namespace tresilva
