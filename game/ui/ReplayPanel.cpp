/*
 * Builds a hidden panel of three buttons, owned by `client` through Qt's parent chain; two of them
 * drive the game's replay.
 */
#include "game/ui/ReplayPanel.h"

#include <QPushButton>

#include "game/core/Game.h"

namespace klunker {

QWidget* MakeReplayPanel(QWidget* client, Game& game)
{
    constexpr QPoint ReplayPanelPlace{328, 200};
    auto* panel = new QWidget(client);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->move(ReplayPanelPlace);
    const auto button = [panel](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 4, 60, 25);
        return b;
    };
    // The panel is the connection's context, so the handler goes when it does; `game` is held by
    // reference and must outlive the panel.
    QObject::connect(button("Button1", "Anfang", 4), &QPushButton::clicked, panel, [&game] { game.StartReplay(); });
    button("Button2", "<", 68);  // no action
    // Steps as the button goes down, without waiting for its release.
    QObject::connect(button("Button3", ">", 132), &QPushButton::pressed, panel, [&game] { game.ReplayStep(); });
    panel->resize(196, 33);
    panel->setVisible(false);
    return panel;
}

}  // namespace klunker
