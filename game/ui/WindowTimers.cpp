#include "game/ui/WindowTimers.h"

#include "game/core/Game.h"

namespace klunker {

void WindowTimers::Connect(Game& game)
{
    const struct {
        QTimer& timer;
        int interval;
        void (Game::*tick)();
    } timers[] = {
        {Timer1, AdvanceInterval, &Game::Timer1Timer},
        {sequenztimer, 30, &Game::sequenztimerTimer},
        {abkassiertimer, 300, &Game::abkassiertimerTimer},
        {goldblocktimer, 100, &Game::goldblocktimerTimer},
        {compitimer, 30, &Game::compitimerTimer},
    };
    for (const auto& t : timers) {
        t.timer.setInterval(t.interval);
        t.timer.setTimerType(Qt::PreciseTimer);
        connect(&t.timer, &QTimer::timeout, this, [&game, tick = t.tick] { (game.*tick)(); });
    }
}

void WindowTimers::StartAll()
{
    for (QTimer* timer : {&Timer1, &sequenztimer, &abkassiertimer, &goldblocktimer}) timer->start();
}

void WindowTimers::StopAll()
{
    for (QTimer* timer : {&Timer1, &sequenztimer, &abkassiertimer, &goldblocktimer, &compitimer}) timer->stop();
}

void WindowTimers::SetAdvanceOff(bool off)
{
    advanceOff_ = off;
    off ? Timer1.stop() : Timer1.start();
}

void WindowTimers::SetComputerOff(bool off) { off ? compitimer.stop() : compitimer.start(); }

void WindowTimers::StartTimer1()
{
    if (!advanceOff_) Timer1.start();
}
void WindowTimers::StopTimer1() { Timer1.stop(); }
void WindowTimers::StartCompiTimer() { compitimer.start(); }
void WindowTimers::StopCompiTimer() { compitimer.stop(); }

}  // namespace klunker
