#pragma once
// Internal to platform/ui (includes Qt): a surface shown at a fractional scale.
// Each device pixel takes the surface's colours in proportion to the area of
// each surface pixel it covers, so every stroke keeps its weight (a one-pixel
// line at 1.5 is one full device pixel and a half-tone one, wherever it lies)
// and nothing is blurred beyond the one device pixel where two surface pixels
// meet. Nearest neighbour at such a factor makes some strokes a device pixel
// wider than others.
#include <QImage>
#include <QPointF>
#include <QRect>

#include "platform/gfx/Bitmap.h"

namespace tresilva {

// The device pixels `device` of a surface shown `ratio` times larger (ratio
// >= 1) with its top-left corner at device position `origin`. Device pixels
// beyond the surface repeat its edge.
QImage AreaScaled(const TBitmap& surface, const QRect& device, qreal ratio, QPointF origin);

}  // namespace tresilva
