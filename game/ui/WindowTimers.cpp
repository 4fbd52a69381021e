/*
 * Runs the game from five timers and pauses the advance and the computer player while a modal
 * window blocks the main window. Connect comes first and only once, as it sets the intervals and
 * binds the ticks. During a hold, the game's start and stop calls change the remembered state that
 * the end of the hold restores.
 */
#include "game/ui/WindowTimers.h"

#include <QEvent>
#include <algorithm>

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
        // The game is captured by reference and must outlive the ticks.
        connect(&t.timer, &QTimer::timeout, this, [&game, tick = t.tick, &timer = t.timer, interval = t.interval] {
            if (timer.interval() != interval) timer.setInterval(interval);  // after a hold: the full interval again
            (game.*tick)();
        });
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
    off ? Timer1.stop() : Timer1.start(AdvanceInterval);
}

void WindowTimers::SetComputerOff(bool off) { off ? compitimer.stop() : compitimer.start(); }

void WindowTimers::Hold(bool held)
{
    // A second hold would find both timers stopped and save that, so neither would resume.
    if (held == held_) return;
    held_ = held;
    if (held) {
        // With 400 ms left the advance restarts at 400. An overdue tick counts as 0, because -1 is
        // kept for a timer that was not running.
        timer1Left_ = Timer1.isActive() ? std::max(0, Timer1.remainingTime()) : -1;
        compiWasOn_ = compitimer.isActive();
        Timer1.stop();
        compitimer.stop();
        return;
    }
    if (timer1Left_ >= 0 && !advanceOff_) Timer1.start(timer1Left_);
    if (compiWasOn_) compitimer.start();
}

void WindowTimers::WatchModalWindows(QWidget& window) { window.installEventFilter(this); }

bool WindowTimers::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked) Hold(true);
    else if (event->type() == QEvent::WindowUnblocked) Hold(false);
    // False passes the event on to the window, which still needs it.
    return false;
}

// Started or stopped while held: done when the hold ends.
void WindowTimers::StartTimer1()
{
    if (held_) timer1Left_ = AdvanceInterval;
    else if (!advanceOff_) Timer1.start(AdvanceInterval);
}
void WindowTimers::StopTimer1()
{
    // Clearing the saved time as well keeps the end of a hold from restarting the advance.
    Timer1.stop();
    timer1Left_ = -1;
}
void WindowTimers::StartCompiTimer()
{
    if (held_) compiWasOn_ = true;
    else compitimer.start();
}
void WindowTimers::StopCompiTimer()
{
    compitimer.stop();
    compiWasOn_ = false;
}

}  // namespace klunker
