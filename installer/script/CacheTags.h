#pragma once

#include <cstdint>

namespace kobold::script {

// A name node or call node keeps what evaluation found for it, tagged with
// the generation of the table it came from; a tag that no longer matches
// means "look again". 0 is no tag, 1 marks a number literal's value.
constexpr std::uint32_t NoCacheTag = 0;
constexpr std::uint32_t NumberCached = 1;

// A tag never handed out before (from 2 on, and never 0 or 1 after a
// wrap-around), so two interpreters never share one.
std::uint32_t NewCacheTag();

}  // namespace kobold::script
