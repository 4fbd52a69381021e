/*
 * Paints a cut stone from a single base colour, and reduces an image area to its average colour.
 * PaintGem opens one painter, clips it to a rounded outline and hands it to the helpers for
 * facets, table and sparkle. Each paints over the one before, so their order matters, and the dark
 * rim comes last. The helpers count on a painter without a pen.
 */
#include "assets/stones/GemPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace klunker::assets {

namespace {

// Rounds to the nearest integer, then limits, since a factor above 1 may push a channel past 255.
int Clamp(double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); }

QColor Shade(const GemColour& c, double factor)
{
    return QColor(Clamp(c.r * factor), Clamp(c.g * factor), Clamp(c.b * factor));
}

// Mixes towards white: t = 0 keeps the colour, t = 1 gives white.
QColor Light(const GemColour& c, double t)
{
    // A channel of 40 with t = 0.38 becomes 40 + 215 * 0.38 = 121.7, rounded to 122.
    return QColor(Clamp(c.r + (255 - c.r) * t), Clamp(c.g + (255 - c.g) * t), Clamp(c.b + (255 - c.b) * t));
}

QPainterPath Cushion(const QRectF& r)
{
    QPainterPath path;
    const double radius = std::min(r.width(), r.height()) * 0.24;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void PaintFacets(QPainter& p, const QRectF& outer, const QRectF& table, const GemColour& base)
{
    // Both corner lists run clockwise from the top left, so facet i joins outer edge i to table
    // edge i, and j wraps to 0 for the left one. Light top and left against dark right and bottom
    // make the stone look raised. The square outer corners are cut by the caller's clip.
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
    const QPointF t[4] = {table.topLeft(), table.topRight(), table.bottomRight(), table.bottomLeft()};
    const QColor facet[4] = {Light(base, 0.38), Shade(base, 0.78), Shade(base, 0.50), Light(base, 0.16)};
    // top, right, bottom, left
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        QPolygonF poly{{o[i], o[j], t[j], t[i]}};
        p.setBrush(facet[i]);
        p.drawPolygon(poly);
    }
}

void PaintTable(QPainter& p, const QRectF& table, const GemColour& base)
{
    QLinearGradient body(table.topLeft(), table.bottomRight());
    body.setColorAt(0.0, Light(base, 0.30));
    body.setColorAt(0.55, Shade(base, 1.0));
    body.setColorAt(1.0, Shade(base, 0.80));
    const double radius = std::min(table.width(), table.height()) * 0.18;
    p.setBrush(body);
    p.drawRoundedRect(table, radius, radius);
}

void PaintSparkle(QPainter& p, const QRectF& outer, const QRectF& table)
{
    const QPointF centre(table.left() + table.width() * 0.28, table.top() + table.height() * 0.24);
    // The lower limits here and for the glint keep them visible on very small stones.
    const double size = std::max(1.5, outer.width() * 0.16);
    QRadialGradient glow(centre, size);
    glow.setColorAt(0.0, QColor(255, 255, 255, 235));
    glow.setColorAt(0.45, QColor(255, 255, 255, 110));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, size, size);
    // A thin glint along the upper edge catches the light.
    QPen glint(QColor(255, 255, 255, 150), std::max(0.8, outer.width() * 0.04));
    glint.setCapStyle(Qt::RoundCap);
    p.setPen(glint);
    p.drawLine(QPointF(outer.left() + outer.width() * 0.30, outer.top() + outer.height() * 0.07),
               QPointF(outer.right() - outer.width() * 0.30, outer.top() + outer.height() * 0.07));
    // Restores the state the other helpers expect.
    p.setPen(Qt::NoPen);
}

}  // namespace

void PaintGem(QImage& image, const QRectF& area, const GemColour& base)
{
    // Opens its own painter, so the caller must have none active on this image.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = Cushion(area);
    const double insetX = area.width() * 0.24;
    const double insetY = area.height() * 0.24;
    // The table keeps 52 % of each side: a stone 224 wide gets insets of 53.76 and a table of
    // 116.48.
    const QRectF table = area.adjusted(insetX, insetY, -insetX, -insetY);

    p.setPen(Qt::NoPen);
    p.setClipPath(outline);
    PaintFacets(p, area, table, base);
    PaintTable(p, table, base);
    PaintSparkle(p, area, table);

    // Still clipped: the rim stays inside the stone's area.
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the outline and the clip removes its outer half, so only half of this
    // width shows.
    p.setPen(QPen(Shade(base, 0.35), std::max(0.8, area.width() * 0.035)));
    p.drawPath(outline);
}

GemColour AverageColour(const QImage& image, const QRect& area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    // QRect's right and bottom are the last pixels inside, hence <=. The area must lie within the
    // image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    // An empty area gives black instead of a division by zero.
    if (n == 0) return {0, 0, 0};
    return {r / n, g / n, b / n};
}

}  // namespace klunker::assets
