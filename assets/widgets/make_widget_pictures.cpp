// Draws the widgets' pictures: the seven-segment digit strip (176 x 22: a
// blank and the digits 0-9, 16 x 22 each), the 100 x 100 texture tile and the
// link cursor.
//
//   make_widget_pictures OUTPUT_FOLDER      (writes widgets/... and cursors/...)

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr QColor StripKey(0, 0, 160);  // the lower-left pixel: shown as the display's own blue

// Segments a..g as hexagons in a 16 x 22 cell.
QPolygonF Segment(char s)
{
    const double l = 3, r = 13, t = 2, m = 11, b = 20, w = 1.6;
    auto horizontal = [&](double y) {
        return QPolygonF({{l + 1, y}, {l + 1 + w, y - w}, {r - 1 - w, y - w}, {r - 1, y}, {r - 1 - w, y + w}, {l + 1 + w, y + w}});
    };
    auto vertical = [&](double x, double y0, double y1) {
        return QPolygonF({{x, y0 + 1}, {x + w, y0 + 1 + w}, {x + w, y1 - 1 - w}, {x, y1 - 1}, {x - w, y1 - 1 - w}, {x - w, y0 + 1 + w}});
    };
    switch (s) {
    case 'a': return horizontal(t + w);
    case 'b': return vertical(r - w, t + w, m);
    case 'c': return vertical(r - w, m, b - w);
    case 'd': return horizontal(b - w);
    case 'e': return vertical(l + w, m, b - w);
    case 'f': return vertical(l + w, t + w, m);
    default: return horizontal(m);
    }
}

QImage DigitStrip()
{
    static const char* const lit[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    QImage strip(176, 22, QImage::Format_RGB32);
    strip.fill(StripKey);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int glyph = 1; glyph <= 10; ++glyph) {
        p.save();
        p.translate(16 * glyph, 0);
        const QString on = QString::fromLatin1(lit[glyph - 1]);
        for (const char s : QByteArray("abcdefg")) {
            const bool isLit = on.contains(QLatin1Char(s));
            // Unlit segments stay faintly visible, lit ones glow orange-red.
            p.setBrush(isLit ? QColor(255, 90, 40) : QColor(40, 20, 120));
            p.drawPolygon(Segment(s));
            if (isLit) {
                p.setBrush(QColor(255, 200, 150, 140));
                p.drawPolygon(Segment(s).boundingRect().adjusted(1.2, 1.2, -1.2, -1.2).toRect());
            }
        }
        p.restore();
    }
    // Each glyph's lower-left pixel keeps the key colour, so it is see-through.
    for (int glyph = 0; glyph <= 10; ++glyph) strip.setPixelColor(16 * glyph, 21, StripKey);
    return strip;
}

// A seamless stone-like texture: the period is 99 pixels, because tiles
// overlap by one pixel (the 100th column and row lie under the next tile).
QImage Texture()
{
    constexpr int Period = 99;
    QImage tile(100, 100, QImage::Format_RGB32);
    auto wave = [](double x, double y, int fx, int fy, double phase) {
        return std::sin(2 * M_PI * (fx * x + fy * y) / Period + phase);
    };
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double v = 0.5 * wave(x, y, 1, 2, 0.3) + 0.35 * wave(x, y, 3, -1, 1.7) + 0.25 * wave(x, y, -4, 5, 2.9) +
                             0.15 * wave(x, y, 7, 6, 0.8) + 0.1 * wave(x, y, -11, 9, 4.1);
            const double grain = 0.06 * wave(x, y, 23, -17, 0.0) + 0.05 * wave(x, y, 31, 29, 1.0);
            const double k = 0.5 + 0.28 * v + grain;  // 0..1
            tile.setPixelColor(x, y, QColor(std::clamp(int(150 + 70 * k), 0, 255), std::clamp(int(120 + 60 * k), 0, 255),
                                            std::clamp(int(80 + 45 * k), 0, 255)));
        }
    return tile;
}

// A pointing hand, hot spot at the tip of the finger (9, 1).
QImage LinkCursor()
{
    QImage cursor(32, 32, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    QPainter p(&cursor);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(9, 1);
    hand.cubicTo(11, 1, 12, 2, 12, 4);
    hand.lineTo(12, 12);
    hand.cubicTo(13, 10, 16, 10, 16, 13);
    hand.cubicTo(17, 11, 20, 11, 20, 14);
    hand.cubicTo(21, 12, 24, 13, 24, 15);
    hand.lineTo(24, 22);
    hand.cubicTo(24, 26, 22, 29, 19, 30);
    hand.lineTo(11, 30);
    hand.cubicTo(8, 28, 5, 23, 3, 18);
    hand.cubicTo(2, 16, 4, 14, 6, 16);
    hand.lineTo(6, 17);
    hand.lineTo(6, 4);
    hand.cubicTo(6, 2, 7, 1, 9, 1);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.drawLine(QPointF(12, 12), QPointF(12, 20));
    p.drawLine(QPointF(16, 13), QPointF(16, 20));
    p.drawLine(QPointF(20, 14), QPointF(20, 20));
    return cursor;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_widget_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("widgets"));
    out.mkpath(QStringLiteral("cursors"));
    const bool written = DigitStrip().save(out.filePath(QStringLiteral("widgets/digits.png"))) &&
                         Texture().save(out.filePath(QStringLiteral("widgets/texture.png"))) &&
                         LinkCursor().save(out.filePath(QStringLiteral("cursors/link.png")));
    if (!written) {
        std::fprintf(stderr, "make_widget_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
