/*
 * Builds a package by handing the tree from ReadManifest to WritePackage; warnings print only once
 * the package is written, so a failed build shows just its error.
 */
#include <iostream>

#include "tools/kosp/Commands.h"
#include "tools/kosp/Manifest.h"
#include "tools/kosp/PackageWriter.h"

namespace kobold::kosp {

int Build(const QString& manifest, const QString& output)
{
    try {
        std::vector<std::string> warnings;
        WritePackage(ReadManifest(manifest, &warnings), output);
        for (const std::string& warning : warnings) std::cerr << warning << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "kosp: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace kobold::kosp
