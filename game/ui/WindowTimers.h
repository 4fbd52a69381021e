#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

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
    // While a modal window of the game is open the player cannot play: no
    // column is pushed and the computer does not move; the advance resumes
    // with the time it had left. The animations go on.
    void Hold(bool held);
    bool held() const { return held_; }
    // Holds while a modal window blocks `window` (the main window): every
    // box and dialog of the game, whoever opens it.
    void WatchModalWindows(QWidget& window);

    // GameTimers
    void StartTimer1() override;
    void StopTimer1() override;
    void StartCompiTimer() override;
    void StopCompiTimer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool advanceOff_ = false;
    bool held_ = false;
    int timer1Left_ = -1;      // held: the advance's time left; -1 when it was not running
    bool compiWasOn_ = false;
};

}  // namespace klunker
