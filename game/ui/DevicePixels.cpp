/*
 * Makes and cuts pictures measured in designed pixels while they hold ratio times as many real
 * ones.
 */
#include "game/ui/DevicePixels.h"

namespace klunker {

// The pixels are uninitialised, so the caller must fill them all.
QImage NewUnsetPicture(QSize designed, qreal ratio)
{
    QImage picture((QSizeF(designed) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage NewPicture(QSize designed, qreal ratio)
{
    QImage picture = NewUnsetPicture(designed, ratio);
    picture.fill(Qt::black);
    return picture;
}

QRectF PixelsOf(const QImage& picture, const QRect& designed)
{
    const qreal r = picture.devicePixelRatio();
    return QRectF(designed.x() * r, designed.y() * r, designed.width() * r, designed.height() * r);
}

QImage PartOf(const QImage& picture, const QRect& designed)
{
    // Widens to whole pixels: at ratio 1.5, 7.5 to 52.5 becomes 7 to 53.
    QImage part = picture.copy(PixelsOf(picture, designed).toAlignedRect());
    part.setDevicePixelRatio(picture.devicePixelRatio());
    return part;
}

}  // namespace klunker
