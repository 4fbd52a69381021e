#pragma once

namespace kobold::platform {

// SIGINT, SIGTERM and SIGHUP, while a program that can undo its work runs,
// mean "stop, and undo": the handler only notes the request, and the
// program looks for it where it can stop cleanly (StopRequested). A second
// signal ends the program at once.
void CatchStopSignals();
bool StopRequested();

}  // namespace kobold::platform
