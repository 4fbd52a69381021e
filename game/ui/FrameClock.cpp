/*
 * Makes a FrameClock that blocks its calling thread with QThread::msleep.
 */
#include "game/ui/FrameClock.h"

#include <QThread>

namespace klunker {

FrameClock SleepingClock()
{
    return [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
}

}  // namespace klunker
