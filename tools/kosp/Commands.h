#pragma once

#include <QString>
#include <ostream>

#include "installer/host/functions/HostFamilies.h"

namespace kobold::kosp {

// Each returns the exit code; messages go to standard output and error.
int Build(const QString& manifest, const QString& output);
// The installer copied beside `package` (DIR/NAME.kosp) as DIR/NAME.
int PlaceSetup(const QString& package);
int List(const QString& package);
// 0 clean, CheckErrors when the installer would stop, CheckWarnings for
// pitfalls only (with `strict` they count as errors).
inline constexpr int CheckErrors = 1, CheckWarnings = 2;
int Check(const QString& source, bool strict);
// kosp run: 0, 1 after a run-time error, RunCancelled, AnotherRunAlive when another run of
// the same script is changing the system, or the script's own code.
inline constexpr int AnotherRunAlive = 3;
// Stopped by Ctrl+C (or SIGTERM, SIGHUP): the run is undone.
inline constexpr int RunCancelled = 2;
int Run(const QString& source, const host::RunOptions& options = {});

}  // namespace kobold::kosp
