#include "platform/StopSignals.h"

#include <csignal>

namespace kobold::platform {

namespace {
volatile std::sig_atomic_t stopRequested = 0;

// The first signal asks; a second one, should the program not come to a
// stop, ends it as the signal always did.
void NoteStop(int signal)
{
    if (stopRequested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stopRequested = 1;
}
}  // namespace

void CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // a wait for an answer on the console is cut short, not resumed
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool StopRequested() { return stopRequested != 0; }

}  // namespace kobold::platform
