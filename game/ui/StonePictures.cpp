#include "game/ui/StonePictures.h"

#include "assets/Assets.h"
#include "game/ui/StoneSymbols.h"

namespace klunker {

namespace {
const char* const ColourNames[4] = {"stGold", "stRot", "stBlau", "stGrau"};
}

QString StonePictures::Name(int code)
{
    if (code < 1 || code > 12) return {};
    const int stage = (code - 1) / 4;
    QString name = QString::fromLatin1(ColourNames[(code - 1) % 4]);
    return stage ? name + QString::number(stage) : name;
}

StonePictures::StonePictures()
{
    InitAssets();
    for (int code = 1; code <= 12; ++code) {
        QImage picture(QStringLiteral(":/stones/%1.png").arg(Name(code)));
        if (picture.isNull()) {
            complete_ = false;
            continue;
        }
        plain_[code] = picture.convertToFormat(QImage::Format_RGB32);
    }
    pictures_ = plain_;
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
