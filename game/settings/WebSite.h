#pragma once

#include <QString>

namespace klunker {

// The maker's web site, a setting of the build.
QString WebSiteAddress();

}  // namespace klunker
