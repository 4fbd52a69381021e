// On a real X server: every animation frame is on the screen, as another
// program sees it, before the wait that follows it.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "tests/game/ui/RecordingForm.h"
#include "tests/support/ScreenGrab.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Compares the real screen with the paint box's own surface at each wait of an animation. The form
// calls onWait, which runs CheckScreen; differences are collected and not asserted there, so the
// animation runs to its end and the test can name the first wait that went wrong.
class FramesOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test needs an X server";
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.StartPlaying();
        QTest::qWait(200);
        // Set last, so that waits while the game starts are not counted in checked.
        form.onWait = [this] { CheckScreen(); };
    }

    void CheckScreen()
    {
        const QRect area(form.PaintBox1()->mapToGlobal(QPoint(0, 0)), form.PaintBox1()->size());
        const QImage screen = GrabScreen(area);
        // The tests compare this count, since an animation that never waited would leave no
        // mismatches either.
        ++checked;
        const QString difference = FirstDifference(screen, form.PaintBox1()->Surface());
        if (difference != QStringLiteral("same"))
            mismatches.push_back(QStringLiteral("wait %1: %2").arg(form.waits.size()).arg(difference).toStdString());
    }

    RecordingForm form{PremiumEdition, 11};
    int checked = 0;
    std::vector<std::string> mismatches;
};

TEST_F(FramesOnScreen, RemovalStages)
{
    const auto [column, row] = FindGroupWithStonesAbove(form.board());
    ASSERT_NE(column, 0);
    form.ClickCell(column, row);
    EXPECT_EQ(checked, 3);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}

TEST_F(FramesOnScreen, PushSlideAndDropIn)
{
    for (int r = 1; r <= BoardRows; ++r) form.board().SetStone(6, r, StoneEmpty);
    // SetStone changes the board but not its picture. Rebuilding and painting bring the surface
    // and the screen up to date before the animation starts.
    form.presenter().RebuildBoardImage();
    form.presenter().PaintBox1Paint();
    QTest::keyClick(&form, Qt::Key_W);
    EXPECT_GE(checked, 43);
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}

TEST_F(FramesOnScreen, FallAndBounce)
{
    for (int r = 1; r <= BoardRows; ++r) form.board().SetStone(9, r, StoneEmpty);
    form.presenter().RebuildBoardImage();
    form.presenter().PaintBox1Paint();
    StepList steps;
    // DropStone changes the board and writes the moves into steps; nothing is shown until Play
    // runs them.
    ASSERT_TRUE(form.board().DropStone(9, StoneGold, steps));
    form.Play(steps);
    EXPECT_EQ(checked, 20);
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}

}  // namespace
