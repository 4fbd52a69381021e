/*
 * Works on the path's text alone and asks nothing of the file system.
 */
#include "installer/package/PackageName.h"

namespace kobold::package {

std::string PackagePath(const std::string& programPath)
{
    const std::size_t slash = programPath.rfind('/');
    // Cut off first, so a dot in a folder is not taken for the name's: /opt/v1.2/setup gives
    // /opt/v1.2/setup.kosp.
    const std::string folder = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
    const std::size_t dot = name.find('.');
    name = dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
    return folder + name + "kosp";
}

}  // namespace kobold::package
