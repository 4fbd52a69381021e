#pragma once

#include <QString>
#include <string_view>

#include "installer/package/TXML.h"

namespace kobold::host {

// Writes a package value as the file `target`: under a temporary name beside
// it, renamed into place only when every byte is on the disk, so a full disk
// or a broken write leaves no half file behind. The bytes go straight from
// the package file to the new one (copy_file_range) where the system can;
// otherwise in chunks whose pages are given back at once, so even a value of
// hundreds of megabytes costs little memory. False with the reason in `error`.
bool WritePackageValue(const package::TXML& package, std::string_view value, const QString& target, QString& error);

// The temporary file WritePackageValue writes `target` under: a name of its
// own beside it, known before it is made, so a journal can name it first and
// an undo after a kill finds and removes it.
QString TemporaryFor(const QString& target);

}  // namespace kobold::host
