/*
 * Looks up a value in the package tree and decodes its bytes as a picture, keeping an absent value
 * (none) apart from undecodable bytes (an exception).
 */
#include "installer/package/PackageBitmap.h"

namespace kobold::package {

std::optional<QImage> GetBitmap(const TXML& package, const TXMLNode* start, std::string_view path)
{
    const auto bytes = package.FindValue(start, path);
    if (!bytes) return std::nullopt;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "BMP"))
        throw PackageError("the value at " + std::string(path) + " is not a BMP picture");
    return image;
}

}  // namespace kobold::package
