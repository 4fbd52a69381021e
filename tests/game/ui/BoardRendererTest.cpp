/*
 * Renders boards into images and compares them with the stone pictures they should be made of.
 * BoardRenderer takes its layout from the edition and its pixels from StonePictures, so the
 * expected image can be put together here from the same pictures and the cell geometry. Stones are
 * drawn 33 pixels high in rows 29 apart, which makes the order of drawing visible.
 */
#include <gtest/gtest.h>

#include "game/ui/BoardGeometry.h"
#include "game/ui/BoardRenderer.h"
#include "tests/game/core/BoardFixture.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Expected play area: black, then the stone rectangles as pasted pictures.
QRgb PictureAt(const StonePictures& pictures, int code, int x, int y)
{
    // The stone is only a part of its picture; the offsets lead to the stone's top left pixel.
    return pictures.Picture(code).pixel(StonePictureX + x, StonePictureY + y);
}

TEST(BoardRenderer, StonesLandOnTheirCellsAndUpperStonesOverlapLowerOnes)
{
    const StonePictures pictures;
    for (const Edition* edition : {&PremiumEdition, &StandardEdition}) {
        const BoardRenderer renderer(*edition, pictures);
        // The first and last columns show a wrong left edge or column width soonest.
        for (const int column : {1, edition->BoardColumns}) {
            BoardFixture f(*edition);
            f.board.SetStone(column, 9, StoneRed);
            f.board.SetStone(column, 10, StoneBlue);
            f.board.SetStone(edition->OverflowColumn(), 10, StoneGold);  // never drawn
            QImage image(edition->Look.PaintBoxWidth, edition->Look.PaintBoxHeight, QImage::Format_RGB32);
            // White, so that a pixel the rebuild fails to paint differs from the expected black.
            image.fill(Qt::white);
            renderer.RebuildBoardImage(image, f.board);

            const int left = CellLeft(*edition, column);
            const QString where = QStringLiteral("%1 column %2").arg(QLatin1String(edition->ProgramName)).arg(column);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    QRgb expected = qRgb(0, 0, 0);
                    if (x >= left && x < left + 30) {
                        const int dy9 = y - CellTop(9), dy10 = y - CellTop(10);
                        if (dy9 >= 0 && dy9 < 33)
                            expected = PictureAt(pictures, StoneRed, x - left, dy9);  // drawn last, on top
                        else if (dy10 >= 0 && dy10 < 33)
                            expected = PictureAt(pictures, StoneBlue, x - left, dy10);
                    }
                    // The mask drops the alpha byte, which carries no meaning in an RGB32 image.
                    ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF)
                        << where.toStdString() << " pixel " << x << "," << y;
                }
            // The red stone's last four rows cover the blue stone's top.
            EXPECT_EQ(image.pixel(left + 15, CellTop(10) + 1), PictureAt(pictures, StoneRed, 15, 30));
        }
    }
}

TEST(BoardRenderer, DrawStoneIgnoresCodesOutsideTheTwelvePictures)
{
    const StonePictures pictures;
    const BoardRenderer renderer(StandardEdition, pictures);
    QImage image(523, 361, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QImage before = image;
    // 0 and 13 lie just outside the valid codes 1 to 12; these calls must leave the image
    // untouched.
    for (const int code : {0, 13, -1, 1000}) renderer.DrawStone(image, code, 3, 3);
    EXPECT_EQ(image, before);
    renderer.DrawStone(image, 12, 3, 3);
    EXPECT_NE(image, before);
    EXPECT_EQ(image.pixel(CellLeft(StandardEdition, 3) + 15, CellTop(3) + 16), PictureAt(pictures, 12, 15, 16));
}

}  // namespace
