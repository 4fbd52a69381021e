/*
 * Checks the stone pictures by their pixels and not against stored images: one test measures the
 * box around everything that is not black, the other averages the colours of the four largest
 * pictures.
 */
#include <gtest/gtest.h>

#include "game/ui/StonePictures.h"

using namespace klunker;

namespace {

QRect NonBlackBounds(const QImage& image)
{
    // The box starts as a null rectangle, which an all-black picture returns unchanged; the mask
    // below drops the alpha byte, so opaque black counts as background.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(StonePictures, TwelvePicturesFillTheirAreasOnBlack)
{
    const StonePictures pictures;
    ASSERT_TRUE(pictures.Complete());
    const QRect areas[3] = {QRect(QPoint(5, 3), QPoint(34, 36)), QRect(QPoint(9, 7), QPoint(30, 32)),
                            QRect(QPoint(13, 12), QPoint(26, 27))};
    for (int code = 1; code <= 12; ++code) {
        const QImage& picture = pictures.Picture(code);
        ASSERT_EQ(picture.size(), QSize(40, 40)) << code;
        // Integer division puts four codes on each area: code 4 gives 3 / 4 = 0, code 5 gives 1,
        // code 12 gives 2.
        EXPECT_EQ(NonBlackBounds(picture), areas[(code - 1) / 4]) << StonePictures::Name(code).toStdString();
    }
    EXPECT_TRUE(pictures.Picture(0).isNull());
    EXPECT_TRUE(pictures.Picture(13).isNull());
    EXPECT_TRUE(pictures.Picture(-1).isNull());
}

TEST(StonePictures, FullStonesHaveTheirAverageColours)
{
    const StonePictures pictures;
    const int wanted[4][3] = {{187, 182, 50}, {158, 50, 50}, {50, 50, 157}, {123, 123, 123}};
    for (int code = 1; code <= 4; ++code) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        // The largest area above, corners included: 30 by 34 pixels, so n ends at 1020.
        for (int y = 3; y <= 36; ++y)
            for (int x = 5; x <= 34; ++x, ++n) {
                const QRgb p = pictures.Picture(code).pixel(x, y);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(sum[ch] / n, wanted[code - 1][ch], 10) << StonePictures::Name(code).toStdString() << " channel " << ch;
    }
}

}  // namespace
