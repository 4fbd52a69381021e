#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

namespace klunker::assets {

// A cut stone seen from above: a cushion-shaped outline, four bevel facets lit
// from the top left, a bright table in the middle and a small sparkle.
// `base` is the stone's body colour in floating point (components may leave
// 0..255 a little; they are clamped where painted).
struct GemColour {
    double r, g, b;
};

void PaintGem(QImage& image, const QRectF& area, const GemColour& base);

// Average colour of `area` (whole pixels) of `image`.
GemColour AverageColour(const QImage& image, const QRect& area);

}  // namespace klunker::assets
