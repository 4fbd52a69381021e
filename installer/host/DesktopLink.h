#pragma once

#include <QString>

namespace kobold::host {

// A shortcut as the desktops of this system know it: a Desktop Entry file at
// `link` that starts `target` (a program) or opens it (a document, a folder,
// an address). Written whole or not at all; false with the reason in `error`.
bool WriteDesktopLink(const QString& link, const QString& target, QString& error);

// `argument` quoted for an Exec line, and escaped as a desktop entry string.
QString ExecArgument(const QString& argument);

}  // namespace kobold::host
