// Draws the twelve stone pictures: four colours, each full size and in the two
// shrinking stages of a removal, 40 x 40 on black.
//
//   make_stones OUTPUT_FOLDER

#include <QDir>
#include <QImage>
#include <cstdio>

#include "assets/stones/GemPainter.h"

using klunker::assets::AverageColour;
using klunker::assets::GemColour;
using klunker::assets::PaintGem;

namespace {

struct StoneKind {
    const char* name;
    GemColour average;  // the average the full stone must show
};

const StoneKind Kinds[4] = {
    {"stGold", {187, 182, 50}},
    {"stRot", {158, 50, 50}},
    {"stBlau", {50, 50, 157}},
    {"stGrau", {123, 123, 123}},
};

// Full stone and the two highlight stages, as x, y, width, height.
const QRect FullStone(5, 3, 30, 34);
const QRect Stages[3] = {FullStone, QRect(9, 7, 22, 26), QRect(13, 12, 14, 16)};

QImage Draw(const QRect& area, const GemColour& base)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    PaintGem(image, QRectF(area), base);
    return image;
}

// Finds the body colour whose full stone averages to the wanted colour.
GemColour FitBase(const GemColour& wanted)
{
    GemColour base = wanted;
    for (int i = 0; i < 60; ++i) {
        const GemColour got = AverageColour(Draw(FullStone, base), FullStone);
        base.r += (wanted.r - got.r) * 0.8;
        base.g += (wanted.g - got.g) * 0.8;
        base.b += (wanted.b - got.b) * 0.8;
    }
    return base;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stones OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const StoneKind& kind : Kinds) {
        const GemColour base = FitBase(kind.average);
        for (int stage = 0; stage < 3; ++stage) {
            const QString name = QString::fromLatin1(kind.name) + (stage ? QString::number(stage) : QString());
            const QString file = out.filePath(name + QStringLiteral(".png"));
            if (!Draw(Stages[stage], base).save(file, "PNG")) {
                std::fprintf(stderr, "make_stones: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
