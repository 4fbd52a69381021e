#pragma once

#include <QString>

namespace kobold::platform {

// The shell's "open": a program file is started (parameters split like a
// shell, in `folder`); a document or an address goes to the desktop's opener.
// False when nothing could be started.
bool ShellOpen(const QString& target, const QString& parameters = {}, const QString& folder = {});

}  // namespace kobold::platform
