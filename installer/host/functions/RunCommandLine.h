#pragma once

#include <QString>
#include <QStringList>

#include "installer/host/functions/HostFamilies.h"

namespace kobold::host {

// The options a run of a script takes, the setup's and `kosp run`'s alike:
// --unattended, --set KEY=VALUE (any number), --log FILE and, for a preview,
// --root DIR.
struct RunCommandLine {
    RunOptions options;
    QString previewRoot;         // --root
    QStringList rest;            // the arguments that are no option
    QString error;               // what was wrong; empty when all was read
};

// Reads `args` (without the program's name); --root is taken only where
// `withRoot` allows it.
RunCommandLine ReadRunCommandLine(const QStringList& args, bool withRoot);

}  // namespace kobold::host
