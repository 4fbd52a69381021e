/*
 * Draws tags from one process-wide atomic counter, so calls from several threads may overlap.
 */
#include "installer/script/CacheTags.h"

#include <atomic>

namespace kobold::script {

std::uint32_t NewCacheTag()
{
    static std::atomic<std::uint32_t> next{2};
    std::uint32_t tag = next++;
    if (tag < 2) tag = next++ + 2;
    return tag;
}

}  // namespace kobold::script
