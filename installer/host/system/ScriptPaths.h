#pragma once

#include <QString>
#include <string>

namespace kobold::host {

// A path as a script writes it (Windows-1252 bytes, "\" or "/" between
// folders) as a file name of this system: the place the run writes to,
// which in a preview lies under the preview's root (PreviewRoot.h).
QString LocalPath(const std::string& scriptPath);
// The same name as it will be on the system, preview or not: what a link
// or a record names.
QString NamedPath(const std::string& scriptPath);

// Makes the missing folders of `scriptPath` up to its last separator, one
// level at a time, top folder first; each new one's path as the script
// spelled it (up to and including the separator) goes to `making` before it
// is made (so a journal knows of it, whenever the run ends) and to `made`
// once it was.
template <typename Making, typename Made>
void CreateFolders(const std::string& scriptPath, Making making, Made made);

bool IsSeparator(char c);

}  // namespace kobold::host

#include <QDir>
#include <QFileInfo>

namespace kobold::host {

template <typename Making, typename Made>
void CreateFolders(const std::string& scriptPath, Making making, Made made)
{
    for (std::size_t i = 0; i < scriptPath.size(); ++i) {
        if (!IsSeparator(scriptPath[i])) continue;
        const std::string folder = scriptPath.substr(0, i + 1);
        const QString local = LocalPath(folder);
        if (QFileInfo(local).isDir()) continue;
        making(folder);
        if (QDir().mkdir(local)) made(folder);  // a failure shows at the write below it
    }
}

}  // namespace kobold::host
