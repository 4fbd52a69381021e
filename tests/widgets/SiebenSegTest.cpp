/*
 * Checks the size of TKoSiebenSeg2 and compares its pictures with cells cut from the same digit
 * strip. A cell is 16 x 22 pixels; glyph 0 fills unused leading positions and digit d is glyph d +
 * 1. ExpectCells goes through the positions from the left and builds each wanted cell with
 * ExpectedCell, which holds while the positions do not overlap.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "widgets/TKoSiebenSeg2.h"

using kobold::widgets::TKoSiebenSeg2;

namespace {

const QColor Blue(0, 0, 160);

QImage Strip()
{
    klunker::InitAssets();
    // Comparing QImages also compares their format, so the strip is brought to the RGB32 used for
    // the expected cells.
    return QImage(QStringLiteral(":/widgets/digits.png")).convertToFormat(QImage::Format_RGB32);
}

// What position i (1-based) should show: glyph k of the strip over blue.
QImage ExpectedCell(const QImage& strip, int k)
{
    QImage cell = strip.copy(16 * k, 0, 16, 22);
    // Each glyph's bottom left pixel gives its transparent colour. It is read before the loop,
    // which paints over that very pixel.
    const QRgb key = cell.pixel(0, 21);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 16; ++x)
            if (cell.pixel(x, y) == key) cell.setPixelColor(x, y, Blue);
    return cell;
}

void ExpectCells(const QImage& shown, const QImage& strip, std::vector<int> glyphs, const char* what)
{
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const QImage cell = shown.copy(static_cast<int>(i) * 16, 0, 16, 22);
        // A negative entry stands for a position where no glyph is drawn.
        if (glyphs[i] < 0) {
            QImage blue(16, 22, QImage::Format_RGB32);
            blue.fill(Blue);
            EXPECT_EQ(cell, blue) << what << " position " << i + 1 << " is background only";
        } else {
            EXPECT_EQ(cell, ExpectedCell(strip, glyphs[i])) << what << " position " << i + 1;
        }
    }
}

TEST(TKoSiebenSeg2, SizeFromTheStripAndPositions)
{
    TKoSiebenSeg2 display;
    EXPECT_EQ(display.size(), QSize(120, 22)) << "a new display";
    display.setZiffernBitmap(Strip());
    EXPECT_EQ(display.size(), QSize(64, 23)) << "4 positions of 16, strip height + 1";
    display.setStellen(8);
    EXPECT_EQ(display.size(), QSize(128, 23));
    display.setStellen(3);
    display.setOverlap(2);
    // Three positions have two joints, each 2 pixels narrower.
    EXPECT_EQ(display.size(), QSize(44, 23)) << "48 - 2 x 2";
    display.setStellen(1);
    display.setOverlap(0);
    EXPECT_EQ(display.size(), QSize(20, 23)) << "at least 20 wide";
}

TEST(TKoSiebenSeg2, ValuesAreRightAlignedAndCutToThePositions)
{
    const QImage strip = Strip();
    TKoSiebenSeg2 display;
    display.setZiffernBitmap(strip);
    display.setStellen(3);
    display.setWert(7);
    // 7 is glyph 8, behind two unused positions.
    ExpectCells(display.Render(), strip, {0, 0, 8}, "7");
    display.setWert(12345);
    ExpectCells(display.Render(), strip, {2, 3, 4}, "12345 shows its first three digits");
    display.setWert(0);
    ExpectCells(display.Render(), strip, {0, 0, 1}, "0");
    display.setWert(-5);
    // Right-aligned, -5 leaves one unused position; drawing then stops at the minus, so the 5 is
    // not shown either.
    ExpectCells(display.Render(), strip, {0, -1, -1}, "the minus sign ends the drawing");
    EXPECT_EQ(display.Render().pixelColor(0, 22), Blue) << "the extra bottom row is background";
}

TEST(TKoSiebenSeg2, AnEmptyStripShowsOnlyBlue)
{
    TKoSiebenSeg2 display;
    display.setZiffernBitmap(QImage());
    // Without a strip both sides fall back to 20, although a new display starts at 120 x 22.
    EXPECT_EQ(display.size(), QSize(20, 20));
    display.setWert(42);
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Blue);
    EXPECT_EQ(display.Render(), blue);
}

}  // namespace
