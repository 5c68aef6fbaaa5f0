/*
 * Keeps the list of rectangles shown since the last Clear. Each added area is merged into the
 * bounding box of any listed rectangle whose box wastes at most kShownAreaJoinWaste pixels, and
 * merging repeats until nothing more joins.
 */
#include "platform/ui/ShownAreas.h"

#include <algorithm>
#include <cstdint>

namespace tresilva {

namespace {

std::int64_t Area(const TRect& r) {
    return r.IsEmpty() ? 0 : static_cast<std::int64_t>(r.Width()) * r.Height();
}

TRect Bounds(const TRect& a, const TRect& b) {
    return Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom));
}

}  // namespace

TRect TShownAreas::Add(const TRect& area) {
    if (area.IsEmpty()) return area;
    TRect joined = area;
    // A join may bring the rectangle near others: look again until none joins.
    for (bool again = true; again;) {
        again = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            const TRect bounds = Bounds(*it, joined);
            // held counts the pixels the two cover, by inclusion and exclusion; 64x64 squares at x
            // 0 and x 164 give bounds 228x64 = 14592 against 8192 held, a waste of 6400, so they
            // stay apart.
            const std::int64_t held = Area(*it) + Area(joined) - Area(Intersect(*it, joined));
            if (Area(bounds) - held > kShownAreaJoinWaste) continue;
            joined = bounds;
            // erase invalidates the iterator, hence the break and a fresh scan with the grown
            // rectangle.
            rects_.erase(it);
            again = true;
            break;
        }
    }
    rects_.push_back(joined);
    return joined;
}

}  // namespace tresilva
