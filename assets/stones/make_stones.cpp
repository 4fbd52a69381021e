// Draws the twelve stone pictures: four colours, each full size and in the two
// shrinking stages of a removal, 40 x 40 on black. Each is written as its
// pixels (RGB32, as the game draws with them), so the game reads them at
// start without decoding anything.
//
//   make_stones OUTPUT_FOLDER

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "assets/stones/StoneArt.h"

using namespace klunker::assets;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stones OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int kind = 0; kind < StoneKinds; ++kind) {
        for (int stage = 0; stage < StoneStages; ++stage) {
            const QString name = QString::fromLatin1(StoneKindName(kind)) + (stage ? QString::number(stage) : QString());
            const QString file = out.filePath(name + QStringLiteral(".rgb32"));
            const QImage picture = DrawStonePicture(kind, stage, 1.0).convertToFormat(QImage::Format_RGB32);
            QFile pixels(file);
            const auto bytes = static_cast<qint64>(picture.sizeInBytes());
            if (picture.size() != QSize(StoneSide, StoneSide) || picture.bytesPerLine() != StoneSide * 4 ||
                !pixels.open(QIODevice::WriteOnly) ||
                pixels.write(reinterpret_cast<const char*>(picture.constBits()), bytes) != bytes || !pixels.flush()) {
                std::fprintf(stderr, "make_stones: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
