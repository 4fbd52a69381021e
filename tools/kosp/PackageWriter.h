#pragma once

#include <QString>

#include "tools/kosp/Manifest.h"

namespace kobold::kosp {

// Writes `root` as a package file, streaming file values from the disk, and
// replaces `path` only when everything was written. Throws std::runtime_error.
void WritePackage(const BuildNode& root, const QString& path);

}  // namespace kobold::kosp
