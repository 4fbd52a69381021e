/*
 * Paints a panel in layers whose order matters: window colour, repeated tile, frame, then the
 * centred caption on top. Render builds the picture anew from the fields for each paint, and the
 * setters just store a value and ask for a redraw, the caption's through the event loop, the
 * others at once.
 */
#include "widgets/TTexturpanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace kobold::widgets {

TTexturpanel::TTexturpanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTexturpanel::setTexturbild(const QImage& picture)
{
    // A deep copy, so the panel doesn't depend on the caller's pixel buffer.
    tile_ = picture.copy();
    repaint();
}

void TTexturpanel::setRand(bool on)
{
    rand_ = on;
    repaint();
}

void TTexturpanel::setRanddicke(int pixels)
{
    // Values outside 1 to 30 fall back to 1 rather than to the nearest limit: 31 gives 1, 30
    // stays.
    randdicke_ = pixels < 1 || pixels > 30 ? 1 : pixels;
    repaint();
}

void TTexturpanel::setRandFarbe(const QColor& colour)
{
    randFarbe_ = colour;
    repaint();
}

void TTexturpanel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

QImage TTexturpanel::Render(qreal scale) const
{
    QImage work(size() * scale, QImage::Format_RGB32);
    work.setDevicePixelRatio(scale);
    // Stays visible where there is no tile or the tile is transparent.
    work.fill(palette().color(QPalette::Window));
    QPainter p(&work);
    if (tile_.width() > 0 && tile_.height() > 0) {
        // Tiles overlap by one pixel: each tile's last column and row lie under
        // the next one. (A tile of one pixel still moves on by one.)
        const int stepX = std::max(1, tile_.width() - 1), stepY = std::max(1, tile_.height() - 1);
        for (int y = 0; y <= height(); y += stepY)
            for (int x = 0; x <= width(); x += stepX) p.drawImage(x, y, tile_);
    }
    if (rand_) {
        // A frame of Randdicke pixels just inside the panel's edge.
        const int d = randdicke_;
        p.fillRect(QRect(0, 0, width(), d), randFarbe_);
        p.fillRect(QRect(0, height() - d, width(), d), randFarbe_);
        p.fillRect(QRect(0, 0, d, height()), randFarbe_);
        p.fillRect(QRect(width() - d, 0, d, height()), randFarbe_);
    }
    if (!caption_.isEmpty()) {
        const QFontMetrics metrics(font());
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const int x = width() / 2 - metrics.horizontalAdvance(caption_) / 2;
        const int y = height() / 2 - metrics.height() / 2;
        // drawText takes the baseline, so the ascent is added to the top of the centred line.
        p.drawText(QPoint(x, y + metrics.ascent()), caption_);
    }
    return work;
}

void TTexturpanel::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Render(devicePixelRatioF()));
}

}  // namespace kobold::widgets
