/*
 * Paints effects onto a black image and judges them by the pixels that changed. Draw turns a list
 * of effects into a frame, and Drawn reduces a frame to the box around its coloured pixels, so
 * that places and sizes can be compared without depending on the exact form of the letters. The
 * group label is checked separately, by comparing parts of an image before and after LabelGroup.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "game/ui/BoardGeometry.h"
#include "game/ui/EffectPainter.h"

using namespace klunker;

namespace {

// The box of every pixel that is not black.
QRect Drawn(const QImage& image, QRgb only = 0)
{
    // Starts empty and grows by one pixel at a time, so an image without a match gives an empty
    // box. With a colour in only, the match is exact, and blended pixels at the edges of letters
    // do not count.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            if (pixel != 0 && (only == 0 || pixel == only)) box |= QRect(x, y, 1, 1);
        }
    return box;
}

QImage Draw(const std::vector<Effect>& effects, QRegion* painted = nullptr)
{
    QImage frame(979, 361, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter p(&frame);
    // The level-complete text is the table's 33; every other message is a literal here.
    const auto words = [](const GameMessage& m) {
        return m.text == 33 ? QStringLiteral("Spielstufe komplett!") : QString::fromStdString(m.literal);
    };
    const QRegion region = EffectPainter(PremiumEdition).DrawEffects(p, effects, words);
    if (painted) *painted = region;
    return frame;
}

TEST(EffectPainter, MessagesAreCentredShadowedAndOffset)
{
    QRegion painted;
    const QImage frame = Draw({{ekStaticMessage, 0, -20, 0, Literal("Spiel beendet!"), 18}}, &painted);
    const QRect white = Drawn(frame, 0xFFFFFF);
    const QRect red = Drawn(frame, 0xFF0000);
    ASSERT_FALSE(white.isEmpty());
    EXPECT_NEAR(white.center().x(), 979 / 2, 3) << "centred across";
    EXPECT_NEAR(white.center().y(), 361 / 2 - 20, 4) << "20 pixels above the middle";
    // White is painted over most of the red, so the shadow's box is compared at its right edge,
    // where it shows.
    EXPECT_GT(red.right(), white.right() - 1) << "the red shadow lies one pixel right and down";
    EXPECT_TRUE(painted.boundingRect().contains(Drawn(frame))) << "the painted area covers every pixel";

    const QImage small = Draw({{ekFadingMessage, 0, 0, 0, Literal("Aufpassen!"), 5}});
    const QImage full = Draw({{ekFadingMessage, 0, 0, 0, Literal("Aufpassen!"), 30}});
    // The type size triples, but the test asks only for more than double the height, which leaves
    // room for the rounding of small letters.
    EXPECT_LT(Drawn(small).height() * 2, Drawn(full).height()) << "grows from 5 to 15 points";
}

TEST(EffectPainter, ScoreNumbersCentreOnTheirPixelAndFramesSurroundTheCell)
{
    const QImage popup = Draw({{ekScorePopup, 300, 200, 1000, {}, 4}});
    const QRect number = Drawn(popup);
    EXPECT_NEAR(number.center().x(), 300, 3);
    EXPECT_NEAR(number.center().y(), 200, 6);
    // The cash-in names a column; the window puts its number on the cash-in line.
    const QRect paid = Drawn(Draw({{ekScorePopup, 7, 0, 700, {}, 4, PopupPlace::CashInLine}}));
    // The 7 is a column here and not a pixel: the number is expected around x = 210, and at the
    // line's own y of 305 although the effect says 0.
    EXPECT_NEAR(paid.center().x(), 7 * 30, 3);
    EXPECT_NEAR(paid.center().y(), 305, 6);

    const int a = 5, l = CellLeft(PremiumEdition, 10), t = CellTop(6);
    const QImage frame = Draw({{ekLandingFrame, 10, 6, 0, {}, a}});
    // With a = 5 the outer frame lies 15 pixels outside the 30 by 29 cell. The cell starts at 280,
    // 174, so the box runs from 265, 159 to 324, 217, both corners included.
    EXPECT_EQ(Drawn(frame), QRect(QPoint(l - 3 * a, t - 3 * a), QPoint(l + 29 + 3 * a, t + 28 + 3 * a)));
    // Points on the inner frames, at distances a and 2 * a; the box above proves nothing but the
    // outermost one.
    for (const QPoint corner : {QPoint(l - a, t - a), QPoint(l + 29 + a, t + 28 + a), QPoint(l - 2 * a, t - 2 * a)})
        EXPECT_EQ(frame.pixel(corner) & 0xFFFFFF, 0xFFFFFFu) << corner.x() << "," << corner.y();
    EXPECT_EQ(frame.pixel(l + 15, t + 14) & 0xFFFFFF, 0u) << "the stone itself is not covered";
}

// With symbols on the stones, the group's size goes to the stone's corner
// and leaves the middle, where the gold star is, as it was.
TEST(EffectPainter, TheGroupSizeLeavesTheSymbolReadable)
{
    const EffectPainter painter(PremiumEdition);
    const int l = CellLeft(PremiumEdition, 4), t = CellTop(7);
    QImage plain(979, 361, QImage::Format_RGB32);
    // One flat colour, so any pixel that differs afterwards belongs to the number.
    plain.fill(QColor(200, 160, 0));
    QImage centred = plain, cornered = plain;
    painter.LabelGroup(centred, {{4, 7}}, 13);
    // The last argument moves the number to the corner; the call above uses its default.
    painter.LabelGroup(cornered, {{4, 7}}, 13, true);
    const QRect middle(l + 10, t + 12, 10, 10);  // where the star is drawn
    EXPECT_NE(centred.copy(middle), plain.copy(middle)) << "without symbols the number sits in the middle";
    EXPECT_EQ(cornered.copy(middle), plain.copy(middle)) << "with them it keeps out of the star's way";
    EXPECT_NE(cornered.copy(l, t, 14, 14), plain.copy(l, t, 14, 14)) << "it is in the corner";
}

TEST(EffectPainter, LaterEffectsPaintOverEarlierOnes)
{
    const Effect under{ekStaticMessage, 0, 0, 0, Literal("MMMMMMMM"), 18};
    // Column 16, row 6 lies at the middle of the frame, where the message stands. The two have to
    // overlap, or both orders would give the same image.
    const Effect over{ekLandingFrame, 16, 6, 0, {}, 3};
    const QImage a = Draw({under, over});
    const QImage b = Draw({over, under});
    EXPECT_NE(a, b);
}

}  // namespace
