#pragma once

#include <cstdint>
#include <string>

namespace kobold::script {

// Token texts are 8-bit (Windows-1252) bytes of at most this many characters.
inline constexpr std::size_t MaxTokenText = 255;

struct TToken {
    std::string text;
    std::int32_t kind = 0;
    std::int32_t line = 0;
    std::int32_t column = 0;
};

}  // namespace kobold::script
