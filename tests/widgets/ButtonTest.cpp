/*
 * Drives a TKoButton with mouse, Space, dialog keys and an accelerator, and checks its state
 * getters, the number of OnClick signals and single pixels of a fresh picture. Tests that need
 * clicks, focus or dialog keys build a Dialog first, which shows the button in an active window.
 * QTest delivers its events before it returns, so the state between press and release can be read
 * directly. The pixel positions depend on the button's size, 120 x 22 unless a test resizes it.
 */
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "widgets/TKoButton.h"

using kobold::widgets::TKoButton;

namespace {

// A dialog with one button, shown and active, counting clicks.
struct Dialog {
    Dialog()
    {
        window.resize(300, 120);
        button = new TKoButton(&window);
        button->setObjectName(QStringLiteral("KoButton1"));
        button->move(40, 40);
        // Replaces the marker caption, which the first Render() would turn into the object name;
        // that text could cover the face pixel read at (60, 12).
        button->setCaption(QString());
        QObject::connect(button, &TKoButton::OnClick, [this] { ++clicks; });
        // Activation comes from the window system with a delay. Waiting for it lets the focus and
        // key tests start with an active window.
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    // The window owns the button. QDialog cannot be copied, so neither can this struct, and the
    // "this" held by the click handler stays valid.
    QDialog window;
    TKoButton* button;
    int clicks = 0;
};

// Draws the button anew on each call, so calls before and after an event show how the look
// changed.
QColor At(TKoButton* b, int x, int y) { return b->Render().pixelColor(x, y); }

TEST(TKoButton, CaptionMarkerBecomesTheName)
{
    TKoButton button;
    button.setObjectName(QStringLiteral("KoButton7"));
    EXPECT_EQ(button.Caption(), TKoButton::CaptionMarker);
    EXPECT_EQ(button.size(), QSize(120, 22));
    // The picture is dropped; the call is made for its side effect, since drawing is what replaces
    // the marker with the object name.
    button.Render();
    EXPECT_EQ(button.Caption(), QStringLiteral("KoButton7"));
}

TEST(TKoButton, BevelledLookPressedByMouseAndBySpace)
{
    Dialog d;
    TKoButton* b = d.button;
    EXPECT_EQ(At(b, 2, 2), QColor(Qt::white)) << "raised: the top bevel";
    EXPECT_EQ(At(b, 0, 0), QColor(Qt::black)) << "the frame";
    EXPECT_EQ(At(b, 60, 12), QColor(255, 0, 0)) << "the face";
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(b->Pressed());
    EXPECT_EQ(At(b, 2, 2), QColor(255, 0, 0)) << "pressed: the face moves up and left";
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(d.clicks, 1);
    EXPECT_EQ(At(b, 2, 2), QColor(Qt::white));

    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_TRUE(b->SpaceHeld());
    EXPECT_EQ(At(b, 2, 2), QColor(255, 0, 0)) << "Space held shows the pressed look";
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_EQ(d.clicks, 2);
}

TEST(TKoButton, CapsuleLookLightEdgeMovesDownWhilePressed)
{
    Dialog d;
    TKoButton* b = d.button;
    b->resize(120, 30);
    b->setNewStyle(true);
    b->setColor(QColor(0, 255, 0));
    // Reads the middle column, far from the rounded ends. With a height of 30, rows 3 and 26 lie
    // near the top and the bottom edge.
    const auto brightness = [&](int y) { return At(b, 60, y).lightness(); };
    EXPECT_GT(brightness(3), brightness(26)) << "light at the top";
    EXPECT_EQ(At(b, 0, 0).alpha(), 0) << "the corners let the parent show";
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    EXPECT_LT(brightness(3), brightness(26)) << "pressed: light at the bottom";
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    EXPECT_EQ(d.clicks, 1);

    b->setFocus();
    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_TRUE(b->SpaceHeld());
    EXPECT_FALSE(b->PressedLook()) << "the capsule does not show Space";
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_EQ(d.clicks, 2);
}

TEST(TKoButton, CapsuleEndsAreSmoothAtEveryScale)
{
    TKoButton b;
    b.resize(120, 30);
    b.setNewStyle(true);
    for (const qreal scale : {1.0, 2.0}) {
        const QImage image = b.Render(scale);
        // Along the rounded left end, the edge pixels are partly covered.
        int partial = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < static_cast<int>(8 * scale); ++x) {
                // A hard edge would have only alpha 0 or 255 and leave the count at 0. At scale 1
                // the picture is 30 rows high, so at least 15 partly covered pixels are needed.
                const int alpha = image.pixelColor(x, y).alpha();
                if (alpha > 0 && alpha < 255) ++partial;
            }
        EXPECT_GE(partial, image.height() / 2) << "scale " << scale;
    }
}

TEST(TKoButton, DisabledFaceIsSilverAndDoesNotClick)
{
    Dialog d;
    TKoButton* b = d.button;
    b->setEnabled(false);
    EXPECT_EQ(At(b, 60, 12), QColor(192, 192, 192));
    b->setNewStyle(true);
    EXPECT_EQ(At(b, 60, 11), QColor(192, 192, 192));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(60, 11));
    EXPECT_EQ(d.clicks, 0);
}

TEST(TKoButton, DialogKeysDefaultAndCancel)
{
    Dialog d;
    TKoButton* b = d.button;
    b->setDefault(true);
    bool pressedDuringKey = false;
    // The press is already over when keyClick() returns, so the state has to be caught inside the
    // OnMouseDown handler.
    QObject::connect(b, &TKoButton::OnMouseDown, [&] { pressedDuringKey = b->Pressed(); });
    // The key goes to the dialog, not to the button, so the click shows that the dialog's keys
    // reach it.
    QTest::keyClick(&d.window, Qt::Key_Return);
    EXPECT_EQ(d.clicks, 1) << "Enter clicks the default button";
    EXPECT_TRUE(pressedDuringKey) << "with a short press";
    EXPECT_FALSE(b->Pressed());

    b->setDefault(false);
    QTest::keyClick(&d.window, Qt::Key_Return);
    EXPECT_EQ(d.clicks, 1);
    b->setCancel(true);
    QTest::keyClick(&d.window, Qt::Key_Escape);
    EXPECT_EQ(d.clicks, 2) << "Escape clicks the cancel button";
    QTest::keyClick(&d.window, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(d.clicks, 2) << "Ctrl+Escape is not taken";
}

TEST(TKoButton, PressLeaveReleaseIsNoClick)
{
    Dialog d;
    TKoButton* b = d.button;
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Built by hand to say that the left button is still held during the move. The point (200, 80)
    // lies outside the 120 x 22 button, and so does the later release.
    QMouseEvent away(QEvent::MouseMove, QPointF(200, 80), b->mapToGlobal(QPointF(200, 80)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b, &away);
    EXPECT_FALSE(b->Pressed()) << "drawn released as soon as the mouse leaves";
    EXPECT_EQ(At(b, 2, 2), QColor(Qt::white));
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));
    EXPECT_EQ(d.clicks, 0);
}

TEST(TKoButton, AcceleratorAndFocusOutline)
{
    Dialog d;
    TKoButton* b = d.button;
    b->setCaption(QStringLiteral("&Ok"));
    QTest::keyClick(&d.window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(d.clicks, 1);
    // The button may hold the focus already; without dropping it first, both samples could show
    // the outline and be equal.
    b->clearFocus();
    const QColor unfocused = At(b, 5, 3);
    b->setFocus();
    EXPECT_TRUE(b->Focused());
    EXPECT_NE(At(b, 5, 3), unfocused) << "the dotted focus outline inverts the pixels";
}

}  // namespace
