/*
 * Makes a font from a height in pixels and shrinks it until a text fits.
 */
#include "widgets/DesignFont.h"

#include <QFontMetrics>

namespace kobold::widgets {

namespace {
constexpr int SmallestPixelSize = 6;
}

QFont DesignFont(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont FittingFont(QFont font, const QString& text, int width)
{
    // A font sized in points reports a pixel size of -1, so it comes back unchanged.
    while (font.pixelSize() > SmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}  // namespace kobold::widgets
