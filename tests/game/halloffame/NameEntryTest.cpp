// The name entry opens on its own when a game ends, maybe while the player
// still presses keys for the board: those never confirm it.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/halloffame/TformName.h"

using namespace klunker;

namespace {

void Press(QWidget* to, Qt::Key key, bool autoRepeat = false, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &press);
}

TEST(NameEntry, AReturnMeantForTheBoardDoesNotConfirmIt)
{
    TformName form;
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    bool stillOpenAfterHastyKeys = false, closedByTyping = false;
    QTimer::singleShot(80, &form, [&] {
        Press(edit, Qt::Key_Return);                // 80 ms after it opened, meant for a stone
        Press(edit, Qt::Key_Return, true);          // and held
        Press(edit, Qt::Key_Escape);
        stillOpenAfterHastyKeys = form.isVisible();
        Press(edit, Qt::Key_X, false, QStringLiteral("x"));  // the player types: now Return is theirs
        Press(edit, Qt::Key_Return);
        closedByTyping = !form.isVisible();
        if (form.isVisible()) form.reject();
    });
    form.AskName();
    EXPECT_TRUE(stillOpenAfterHastyKeys);
    EXPECT_TRUE(closedByTyping);

    // Later, a Return alone confirms, as ever.
    QTimer::singleShot(600, &form, [&] { Press(edit, Qt::Key_Return); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &form, [&] { form.reject(); });
    guard.start(5000);
    form.AskName();
    EXPECT_TRUE(guard.isActive()) << "the late Return closed it";
}

}  // namespace
