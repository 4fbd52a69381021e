// What a screen reader learns of the painted widgets, through Qt's
// accessibility interfaces (the same the desktop's reader is served from).
#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

#include "widgets/TKoButton.h"
#include "widgets/TKoSiebenSeg2.h"
#include "widgets/TLabel90.h"

using namespace kobold::widgets;

namespace {

TEST(WidgetAccessibility, AButtonIsANamedPushButtonThatPressesWithItsKeys)
{
    // The window sits on the stack and is the parent of both buttons, so it deletes them when the
    // test ends.
    QWidget window;
    auto* close = new TKoButton(&window);
    close->setCaption(QStringLiteral("&Schlie\u00dfen"));
    close->setDefault(true);
    close->setCancel(true);
    auto* other = new TKoButton(&window);
    other->setObjectName(QStringLiteral("KoButton2"));  // no caption set: its name shows, as drawn
    int clicks = 0;
    QObject::connect(close, &TKoButton::OnClick, [&] { ++clicks; });
    window.show();

    // Qt owns the interface and keeps it in its own cache, so the test does not delete it. The
    // ASSERT checks end the test before a null pointer would be used.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(close);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Schlie\u00dfen"));
    EXPECT_TRUE(button->state().defaultButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(other)->text(QAccessible::Name), QStringLiteral("KoButton2"));
    QAccessibleActionInterface* actions = button->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(actions->actionNames().contains(press));
    // The lists compare in order: Space first, then Return, which goes with setDefault(true), then
    // Escape, which goes with setCancel(true).
    EXPECT_EQ(actions->keyBindingsForAction(press),
              (QStringList{QStringLiteral("Space"), QStringLiteral("Return"), QStringLiteral("Escape")}));
    // No event loop runs between this call and the check, so the click has to arrive before
    // doAction() returns.
    actions->doAction(press);
    EXPECT_EQ(clicks, 1);
    // The same actions pointer is used again after disabling, so the enabled state has to be
    // looked up at the time of the press.
    close->setEnabled(false);
    actions->doAction(press);
    EXPECT_EQ(clicks, 1) << "a disabled button does not press";
}

TEST(WidgetAccessibility, ADisplaySaysWhatItCountsAndTellsEveryNewNumber)
{
    TKoSiebenSeg2 score;
    score.setAccessibleName(QStringLiteral("Score"));
    score.setWert(120);
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(&score);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StaticText);
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("Score: 120")) << "named with its number, as readers read names";
    EXPECT_EQ(display->text(QAccessible::Value), QStringLiteral("120"));
    ASSERT_NE(display->valueInterface(), nullptr);
    EXPECT_EQ(display->valueInterface()->currentValue().toInt(), 120);

    // The interface was fetched while the value was 120, so 125 can come only from asking the
    // widget again.
    score.setWert(125);
    EXPECT_EQ(display->valueInterface()->currentValue().toInt(), 125) << "read anew, never cached";
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("Score: 125"));
}

TEST(WidgetAccessibility, TheCaptionBarIsALabelNamedByItsText)
{
    TLabel90 bar;
    // The leading blank leaves a gap at the edge when drawn; the name is expected without it.
    bar.setCaption(QStringLiteral(" Bestenliste"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("Bestenliste"));
}

}  // namespace
