/*
 * Builds a colour's shape as a path around a centre and paints it, either with a caller's painter
 * or onto a copy of a stone's picture.
 */
#include "game/ui/StoneSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace klunker {

namespace {
QPainterPath Star(QPointF centre, qreal radius)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.45 : radius;
        // Starts at the top, since y grows downwards, and turns 36 degrees a point, with the outer
        // and inner radius in turn.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Shape(int colour, QPointF centre, qreal size)
{
    const qreal r = size / 2;
    QPainterPath path;
    switch (colour) {
    case 1: return Star(centre, r * 1.1);
    case 2: path.addEllipse(centre, r * 0.8, r * 0.8); break;
    case 3:
        path.moveTo(centre + QPointF(0, -r));
        path.lineTo(centre + QPointF(r, r * 0.75));
        path.lineTo(centre + QPointF(-r, r * 0.75));
        path.closeSubpath();
        break;
    default: path.addRect(QRectF(centre - QPointF(r * 0.7, r * 0.7), QSizeF(r * 1.4, r * 1.4))); break;
    }
    return path;
}
}  // namespace

void DrawStoneSymbol(QPainter& painter, int colour, QPointF centre, qreal size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The edge is a ninth of the size but at least 1: size 14 gives about 1.56, size 6 gives 1.
    painter.setPen(QPen(Qt::white, std::max<qreal>(1.0, size / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(Shape(colour, centre, size));
    painter.restore();
}

QImage WithSymbol(const QImage& picture, int code)
{
    if (picture.isNull() || code < 1 || code > 12) return picture;
    // A deep copy, so the painting below leaves the caller's picture unmarked.
    QImage marked = picture.copy();
    const int stage = (code - 1) / 4;  // 0 whole, 1 and 2 shrinking
    QPainter painter(&marked);
    // Code 7 is stage 1, so colour 3 is drawn at size 10. The centre is in device-independent
    // units and holds at any pixel ratio.
    DrawStoneSymbol(painter, (code - 1) % 4 + 1, QPointF(19.5, 19.5), 14.0 - 4.0 * stage);
    return marked;
}

}  // namespace klunker
