/*
 * Keeps three sets of images by stone code: the embedded ones, those for the current scale, and
 * those handed out, with or without symbols. A change of scale renews the second set and then the
 * third; switching symbols touches the third only.
 */
#include "game/ui/StonePictures.h"

#include <QResource>
#include <cstring>

#include "assets/Assets.h"
#include "assets/stones/StoneArt.h"
#include "game/ui/StoneSymbols.h"

namespace klunker {

namespace {
const char* const ColourNames[4] = {"stGold", "stRot", "stBlau", "stGrau"};

// A stone travels as its pixels, so the first window does not wait for
// twelve pictures to be decoded; null when the resource is not what it should be.
QImage StonePixels(const QString& name)
{
    constexpr int side = assets::StoneSide;
    const QResource pixels(QStringLiteral(":/stones/%1.rgb32").arg(name));
    // The copy below takes the bytes as they are, so compressed data or any other length is
    // refused.
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != side * side * 4)
        return {};
    QImage picture(side, side, QImage::Format_RGB32);
    // Rows of four-byte pixels need no padding in a QImage, so one copy covers the whole picture.
    std::memcpy(picture.bits(), pixels.data(), static_cast<std::size_t>(pixels.size()));
    return picture;
}
}  // namespace

QString StonePictures::Name(int code)
{
    if (code < 1 || code > 12) return {};
    // Code 7 gives stage 1 and colour index 2, so "stBlau1"; stage 0 adds no digit.
    const int stage = (code - 1) / 4;
    QString name = QString::fromLatin1(ColourNames[(code - 1) % 4]);
    return stage ? name + QString::number(stage) : name;
}

StonePictures::StonePictures()
{
    InitAssets();
    for (int code = 1; code <= 12; ++code) {
        designed_[code] = StonePixels(Name(code));
        if (designed_[code].isNull()) complete_ = false;
    }
    plain_ = designed_;
    pictures_ = plain_;
}

void StonePictures::setScale(double scale)
{
    if (scale == scale_) return;
    scale_ = scale;
    for (int code = 1; code <= 12; ++code) {
        // A picture that failed to load stays null at every scale instead of being drawn.
        if (scale == 1.0 || designed_[code].isNull()) {
            plain_[code] = designed_[code];
            continue;
        }
        plain_[code] = assets::DrawStonePicture((code - 1) % 4, (code - 1) / 4, scale);
        plain_[code].setDevicePixelRatio(scale);
    }
    setSymbols(symbols_);
}

void StonePictures::setSymbols(bool on)
{
    symbols_ = on;
    for (int code = 1; code <= 12; ++code) pictures_[code] = on ? WithSymbol(plain_[code], code) : plain_[code];
}

const QImage& StonePictures::Picture(int code) const
{
    return code >= 1 && code <= 12 ? pictures_[code] : none_;
}

}  // namespace klunker
