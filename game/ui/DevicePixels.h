#pragma once

#include <QImage>
#include <QRect>

namespace klunker {

// The play area's pictures are kept in the pixels they are shown with: a
// picture shown z times as large has z times the pixels and z as its device
// pixel ratio, and is painted in the designed coordinates. Only the parts
// copied out of a picture are counted in its own pixels.

// A black picture of a designed size at a ratio.
QImage NewPicture(QSize designed, qreal ratio);
// The same with its pixels not set: only for a picture drawn whole at once.
QImage NewUnsetPicture(QSize designed, qreal ratio);
// A designed rectangle of `picture`, in that picture's pixels.
QRectF PixelsOf(const QImage& picture, const QRect& designed);
// A copy of a designed part of `picture`, at its ratio.
QImage PartOf(const QImage& picture, const QRect& designed);

}  // namespace klunker
