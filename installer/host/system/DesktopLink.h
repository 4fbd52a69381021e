#pragma once

#include <QString>

namespace kobold::host {

// A shortcut as the desktops of this system know it: a Desktop Entry file at
// `link` that starts `target` (a program) or opens it (a document, a folder,
// an address). Written whole or not at all; false with the reason in `error`.
//
// A program may bring a template for its entries: a desktop entry file named
// like the program with ".desktop" beside it (`klunker.desktop` beside
// `klunker`). Its GenericName, Comment, Categories, Keywords and Icon, with
// their translations (`Comment[de]=`), go into the link; the link's Name is
// the link file's name, as the script gave it. A picture named like the
// program (`klunker.png`) beside it is the icon before the template's.
bool WriteDesktopLink(const QString& link, const QString& target, QString& error);

// `argument` quoted for an Exec line, and escaped as a desktop entry string.
QString ExecArgument(const QString& argument);

}  // namespace kobold::host
