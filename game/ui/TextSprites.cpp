/*
 * Draws a text once into a transparent image and keeps it for later calls with the same font,
 * text, shadow and ratio. The returned reference points into that store, so a later call that
 * clears it leaves the reference invalid.
 */
#include "game/ui/TextSprites.h"

#include <QFontMetrics>
#include <QPainter>

namespace klunker {

namespace {
constexpr QColor Shadow(255, 0, 0);
}

const QImage& TextSprites::Sprite(const QString& text, const QFont& font, bool shadowed, qreal ratio)
{
    const QString key = font.key() + QLatin1Char(shadowed ? '1' : '0') + QString::number(ratio) + QLatin1Char('|') + text;
    const auto found = sprites_.constFind(key);
    if (found != sprites_.constEnd()) return *found;
    if (sprites_.size() >= MaxKept) sprites_.clear();  // growing pop-ups pass through many sizes

    const QFontMetrics metrics(font);
    const QSizeF size(std::max(1, metrics.horizontalAdvance(text) + 2), metrics.height() + 2);
    // The image has `ratio` times the pixels, while the painter below still works in unscaled
    // coordinates.
    QImage sprite((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    if (shadowed) {
        p.setPen(Shadow);
        p.drawText(1, 1 + metrics.ascent(), text);
    }
    p.setPen(Qt::white);
    p.drawText(0, metrics.ascent(), text);
    p.end();
    return *sprites_.insert(key, sprite);
}

}  // namespace klunker
