// The main window at any size: one factor for the whole designed client area,
// clicks mapped through it, the first window inside the screen.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "assets/stones/StoneArt.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"
#include "game/ui/BoardGeometry.h"
#include "game/ui/ClientZoom.h"
#include "tests/game/ui/RecordingForm.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Two windows of one board, one of them at `factor`, both shown.
void ShowPair(RecordingForm& design, RecordingForm& zoomed, qreal factor)
{
    zoomed.ShowAtZoom(factor);
    for (RecordingForm* form : {&design, &zoomed}) {
        form->show();
        QCoreApplication::processEvents();
    }
}

TEST(ClientZoom, TheFirstWindowIsTheRememberedZoomAsFarAsTheScreenTakesIt)
{
    const QSize premium(1018, 431);
    const struct {
        QSize available;
        qreal remembered, factor;
    } cases[] = {
        {{1920, 1152}, 0, 1.0},       // nothing remembered: the design, where it fits
        {{1920, 1152}, 1.5, 1.5},     // the zoom the player left
        {{1920, 1152}, 3.0, 1920 / 1018.0},  // more than the screen takes
        {{784, 552}, 1.0, 784 / 1018.0},     // a small screen: scaled down, across
        {{1266, 400}, 1.0, (400 - 25) / 431.0},  // a low one: scaled down, by its height
        {{200, 100}, 1.0, 0.4},       // never below a usable size
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ClientZoom::InitialFactor(premium, 25, c.available, c.remembered), c.factor, 1e-9)
            << c.available.width() << "x" << c.available.height() << " " << c.remembered;
    EXPECT_EQ(ClientZoom::WindowSize(premium, 25, 1.5), QSize(1527, 672));
    EXPECT_DOUBLE_EQ(ClientZoom::FittingFactor(premium, 25, QSize(2036, 1000)), 2.0) << "letterboxed: the smaller way fits";
}

// A click on a cell of the window at 1.5 times its design plays the cell a
// click at the design size plays; the picture is the same board.
TEST(ClientZoom, AClickAtOneAndAHalfHitsTheSameCell)
{
    WriteSetting("sprache", "1");
    RecordingForm design(StandardEdition, 11), zoomed(StandardEdition, 11);
    ShowPair(design, zoomed, 1.5);
    design.StartPlaying();
    zoomed.StartPlaying();
    EXPECT_DOUBLE_EQ(zoomed.zoom(), 1.5);
    EXPECT_EQ(zoomed.PaintBox1()->size(), design.PaintBox1()->size() * 1.5);
    EXPECT_EQ(zoomed.PaintBox1()->designSize(), design.PaintBox1()->size());
    const auto [column, row] = CellOfAPair(zoomed.board());
    ASSERT_GT(column, 0);
    const QPoint middle(CellLeft(StandardEdition, column) + 15, CellTop(row) + 14);
    QTest::mouseClick(zoomed.PaintBox1(), Qt::LeftButton, Qt::NoModifier, middle * 1.5);
    design.ClickCell(column, row);
    EXPECT_FALSE(zoomed.sounds.empty()) << "the group was played";
    EXPECT_EQ(zoomed.sounds, design.sounds);
    EXPECT_EQ(zoomed.game().vars().Score, design.game().vars().Score);
    for (int c = 1; c <= StandardEdition.BoardColumns; ++c)
        for (int r = 1; r <= BoardRows; ++r) ASSERT_EQ(zoomed.board().Stone(c, r), design.board().Stone(c, r));
}

// At twice the size the board has twice the pixels, and a stone's middle is
// the stone drawn anew at that size, not a stretched copy of the small one;
// a window zoomed after it was shown draws its board again the same way.
TEST(ClientZoom, AZoomedBoardIsDrawnAtItsOwnPixels)
{
    WriteSetting("sprache", "1");
    RecordingForm early(StandardEdition, 5), late(StandardEdition, 5);
    ShowPair(late, early, 2.0);
    late.ShowAtZoom(2.0);
    QCoreApplication::processEvents();
    for (RecordingForm* form : {&early, &late}) {
        const QImage& board = form->presenter().BoardImage();
        ASSERT_EQ(board.size(), form->PaintBox1()->designSize() * 2);
        EXPECT_DOUBLE_EQ(board.devicePixelRatio(), 2.0);
        const int column = 3, row = BoardRows;  // drawn last of its column: nothing lies over its middle
        const int code = form->board().Stone(column, row);
        ASSERT_TRUE(code >= 1 && code <= 4);
        const QImage stone = assets::DrawStonePicture(code - 1, 0, 2.0);
        const QRect middle(8, 8, 14, 16);  // of the drawn part, in design pixels
        for (int y = middle.top() * 2; y <= middle.bottom() * 2; ++y)
            for (int x = middle.left() * 2; x <= middle.right() * 2; ++x)
                ASSERT_EQ(board.pixel(CellLeft(StandardEdition, column) * 2 + x, CellTop(row) * 2 + y),
                          stone.pixel(StonePictureX * 2 + x, StonePictureY * 2 + y))
                    << x << "," << y << (form == &late ? " zoomed late" : " zoomed early");
    }
}

// Below the design size the whole board is shown, scaled down: nothing of it
// is cut off at the play area's edges.
TEST(ClientZoom, ASmallerBoardShowsAllOfIt)
{
    WriteSetting("sprache", "1");
    RecordingForm form(PremiumEdition, 5), design(PremiumEdition, 5);
    ShowPair(design, form, 0.75);
    design.presenter().ComposeFrame();
    form.presenter().ComposeFrame();
    const QImage shown = form.PaintBox1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = design.PaintBox1()->Surface()
                                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), (QSizeF(form.PaintBox1()->designSize()) * 0.75).toSize());
    int far = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48) ++far;
        }
    EXPECT_LT(far, shown.width() * shown.height() / 50) << "the shown board is the whole picture, scaled";
}

// The first window of the program fits the screen's free area with its frame.
TEST(ClientZoom, TheFirstWindowFitsTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Edition* edition : {&StandardEdition, &PremiumEdition}) {
        WriteSetting("vergroesserung", "400");  // a player who left it at the largest
        RecordingForm form(*edition, 3);
        form.FitFirstWindow();
        EXPECT_LE(form.width(), available.width()) << edition->ProgramName;
        EXPECT_LE(form.height(), available.height()) << edition->ProgramName;
        EXPECT_TRUE(available.contains(form.geometry())) << edition->ProgramName;
    }
    WriteSetting("vergroesserung", "");
}

// Both editions at four zooms, for a look.
TEST(ClientZoom, RendersAtFourZooms)
{
    const QString folder = QStringLiteral(WINDOW_RENDERS_DIR);
    QDir().mkpath(folder);
    WriteSetting("sprache", "2");
    for (const Edition* edition : {&StandardEdition, &PremiumEdition})
        for (const qreal factor : {0.75, 1.0, 1.5, 2.0}) {
            RecordingForm form(*edition, 3);
            form.ShowAtZoom(factor);
            form.show();
            QCoreApplication::processEvents();
            form.StartPlaying();
            form.game().goldblocktimerTimer();
            form.presenter().ComposeFrame();
            EXPECT_EQ(form.client()->width(), qRound(edition->Look.ClientWidth * factor));
            const QString name = QStringLiteral("%1/%2-zoom-%3.png").arg(folder, QString::fromLatin1(edition->ProgramName)).arg(qRound(factor * 100));
            EXPECT_TRUE(form.grab().save(name));
        }
    WriteSetting("sprache", "1");
}

}  // namespace
