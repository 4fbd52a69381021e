#pragma once

#include <QObject>
#include <QTimer>

#include "game/core/GameHost.h"

namespace klunker {

class Game;

// The window's timers, named as the game knows them: each tick goes to its
// handler of the game, and the game switches the advance and the computer
// player through its port.
class WindowTimers : public QObject, public GameTimers {
public:
    QTimer Timer1;
    QTimer sequenztimer;
    QTimer abkassiertimer;
    QTimer goldblocktimer;
    QTimer compitimer;  // off until its hidden menu item switches it on

    // Every tick to its handler of `game`.
    void Connect(Game& game);
    // The four that run from the first showing on; the computer player waits for its item.
    void StartAll();
    void StopAll();
    // The hidden "Vorschub aus" keeps the advance off while it carries its check mark.
    void SetAdvanceOff(bool off);
    // The hidden "Compitimer aus": the computer player runs only without the check mark.
    void SetComputerOff(bool off);

    // GameTimers
    void StartTimer1() override;
    void StopTimer1() override;
    void StartCompiTimer() override;
    void StopCompiTimer() override;

private:
    bool advanceOff_ = false;
};

}  // namespace klunker
