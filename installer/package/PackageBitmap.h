#pragma once

#include <QImage>
#include <optional>
#include <string_view>

#include "installer/package/TXML.h"

namespace kobold::package {

// The value at `path` decoded as a BMP picture (file header included). None
// when the path names nothing; throws PackageError when the bytes are no BMP.
std::optional<QImage> GetBitmap(const TXML& package, const TXMLNode* start, std::string_view path);

}  // namespace kobold::package
