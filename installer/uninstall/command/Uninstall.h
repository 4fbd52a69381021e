#pragma once

#include <QString>
#include <ostream>

namespace kobold::uninstall {

// Removes what the uninstall record lists (or only says what it would);
// what it did and what it left go to `out`. A journal of a run that never
// ended is undone instead. The exit code: 0, or 1 when something was left.
int Uninstall(const QString& record, bool dryRun, std::ostream& out, std::ostream& err);
// The program named "uninstall": the record "uninstall.dat" beside it, asked
// and answered in message boxes when there is a display.
int UninstallBeside(int argc, char** argv);

}  // namespace kobold::uninstall
