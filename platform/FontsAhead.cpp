/*
 * Runs each library's font lookup on a new std::jthread, whose destructor waits for its end.
 */
#include "platform/FontsAhead.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>

namespace kobold::platform {

std::jthread ReadFontConfigurationAhead()
{
    return std::jthread([] { FcInit(); });
}

std::jthread ListFontsAhead()
{
    return std::jthread([] { QFontDatabase::families(); });
}

}  // namespace kobold::platform
