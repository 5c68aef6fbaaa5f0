#pragma once
// What a window shows between two of its paints, as the rectangles Qt is asked
// to repaint and send to the screen. Each rectangle is a request of its own
// (repainted under its own clip and put on the screen on its own), so areas
// that lie close together go as one; but one rectangle around everything
// repaints and sends every unchanged pixel between the figures of a digit.
// Qt-free.
#include <vector>

#include "platform/gfx/Geometry.h"

namespace tresilva {

// Pixels a joined rectangle may hold beyond its parts: a rectangle request
// costs about as much as copying this many pixels more.
constexpr int kShownAreaJoinWaste = 4096;

class TShownAreas {
public:
    // Adds an area; returns the rectangle that now holds it (the area itself,
    // or a join of it with areas added before).
    TRect Add(const TRect& area);
    const std::vector<TRect>& Rects() const { return rects_; }
    void Clear() { rects_.clear(); }

private:
    std::vector<TRect> rects_;
};

}  // namespace tresilva
