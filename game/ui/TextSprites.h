#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

namespace klunker {

// Texts drawn once into small transparent pictures and then only copied:
// most effect texts keep their size for many frames, and a copy is far
// cheaper than laying out and drawing the glyphs again.
class TextSprites {
public:
    // The text in white, when `shadowed` over a red copy one pixel right and
    // down; the picture's top-left is the text's top-left. Drawn with `ratio`
    // times the pixels, for a picture shown that much larger.
    const QImage& Sprite(const QString& text, const QFont& font, bool shadowed, qreal ratio = 1.0);

private:
    static constexpr int MaxKept = 128;
    QHash<QString, QImage> sprites_;
};

}  // namespace klunker
