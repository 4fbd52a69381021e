// Draws the two flags of the language dialog, 60 x 37 each.
//
//   make_flags OUTPUT_FOLDER

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int Width = 60, Height = 37;

QImage German()
{
    QImage flag(Width, Height, QImage::Format_RGB32);
    QPainter p(&flag);
    p.fillRect(0, 0, Width, 12, QColor(0, 0, 0));
    p.fillRect(0, 12, Width, 13, QColor(221, 0, 0));
    p.fillRect(0, 25, Width, 12, QColor(255, 206, 0));
    return flag;
}

// The union flag: blue field, white and red diagonals (the red ones offset),
// the white-bordered red cross on top.
QImage English()
{
    QImage flag(Width, Height, QImage::Format_RGB32);
    flag.fill(QColor(1, 33, 105));
    QPainter p(&flag);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor white(255, 255, 255), red(200, 16, 46);
    const double unit = Height / 30.0;  // the flag is drawn on a 60 x 30 grid, stretched to 37
    p.setPen(QPen(white, 6 * unit));
    p.drawLine(QPointF(0, 0), QPointF(Width, Height));
    p.drawLine(QPointF(0, Height), QPointF(Width, 0));
    // Red saltire: thinner and set off the centre line, clockwise.
    p.save();
    p.setClipRect(QRectF(0, 0, Width / 2.0, Height / 2.0));
    p.setPen(QPen(red, 2 * unit));
    p.drawLine(QPointF(-1, 0 + unit), QPointF(Width, Height + unit));
    p.restore();
    p.save();
    p.setClipRect(QRectF(Width / 2.0, Height / 2.0, Width / 2.0, Height / 2.0));
    p.setPen(QPen(red, 2 * unit));
    p.drawLine(QPointF(0, 0 - unit), QPointF(Width + 1, Height - unit));
    p.restore();
    p.save();
    p.setClipRect(QRectF(Width / 2.0, 0, Width / 2.0, Height / 2.0));
    p.setPen(QPen(red, 2 * unit));
    p.drawLine(QPointF(0, Height + unit), QPointF(Width + 1, 0 + unit));
    p.restore();
    p.save();
    p.setClipRect(QRectF(0, Height / 2.0, Width / 2.0, Height / 2.0));
    p.setPen(QPen(red, 2 * unit));
    p.drawLine(QPointF(-1, Height - unit), QPointF(Width, 0 - unit));
    p.restore();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(Width / 2.0 - 5 * unit, 0, 10 * unit, Height), white);
    p.fillRect(QRectF(0, Height / 2.0 - 5 * unit, Width, 10 * unit), white);
    p.fillRect(QRectF(Width / 2.0 - 3 * unit, 0, 6 * unit, Height), red);
    p.fillRect(QRectF(0, Height / 2.0 - 3 * unit, Width, 6 * unit), red);
    return flag;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_flags OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!German().save(out.filePath(QStringLiteral("flag_de.png"))) ||
        !English().save(out.filePath(QStringLiteral("flag_en.png")))) {
        std::fprintf(stderr, "make_flags: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
