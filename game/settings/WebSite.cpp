/*
 * Returns the address that the build sets in KLUNKER_WEBSITE.
 */
#include "game/settings/WebSite.h"

namespace klunker {

QString WebSiteAddress() { return QStringLiteral(KLUNKER_WEBSITE); }

}  // namespace klunker
