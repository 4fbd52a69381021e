// Windows land where their menu bar and left edge can be reached, on any screen.
#include <gtest/gtest.h>

#include "platform/ScreenPlace.h"

using namespace kobold::platform;

namespace {

TEST(ScreenPlace, AWindowIsCentredButNeverStartsOffTheScreen)
{
    const struct {
        const char* what;
        QSize window;
        QRect available;
        QPoint placed;
    } cases[] = {
        {"fits: centred", {562, 566}, {0, 0, 1280, 1024}, {359, 229}},
        {"premium on 800 x 600: from the left edge", {1018, 479}, {0, 0, 800, 600}, {0, 60}},
        {"taller than the screen: from the top", {562, 566}, {0, 0, 640, 400}, {39, 0}},
        {"a panel above the screen's area", {300, 900}, {0, 32, 1280, 768}, {490, 32}},
        {"a second screen to the right", {400, 300}, {1280, 0, 1024, 768}, {1592, 234}},
    };
    // Half the free space is added to the screen's own corner: (1280 - 562) / 2 = 359, and on the
    // second screen 1280 + (1024 - 400) / 2 = 1592. Where the window is larger the free space is
    // negative and the corner itself is taken, as with 32 below the panel.
    for (const auto& c : cases) EXPECT_EQ(CentredPlace(c.window, c.available), c.placed) << c.what;
}

TEST(ScreenPlace, AWindowPlacedByAScriptKeepsItsPlaceWhenItsCornerIsOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(PlaceOnScreen({100, 50}, screen), QPoint(100, 50));
    EXPECT_EQ(PlaceOnScreen({-200, -30}, screen), QPoint(0, 0));
    // The last pixel of an 800 x 600 screen is 799, 599, so that is the furthest a corner can go.
    EXPECT_EQ(PlaceOnScreen({5000, 4000}, screen), QPoint(799, 599));
}

}  // namespace
