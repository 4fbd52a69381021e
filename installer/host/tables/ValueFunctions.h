#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kobold::host {

// The run time's linear congruential generator: seed 0 at start, never seeded
// from the clock, so every run draws the same numbers.
class LinearRandom {
public:
    std::int32_t Next(std::int32_t range);

private:
    std::uint32_t seed_ = 0;
};

// Every occurrence of `find` replaced by `with`, searching again from the start
// after each replacement. When `with` contains `find` that would never end, so
// such input gets one pass from left to right; any input stops after
// MaxReplacements.
std::string ReplaceAll(std::string text, const std::string& find, const std::string& with);
inline constexpr int MaxReplacements = 10000;

// The system's millisecond counter, wrapping in 32 bits.
std::int32_t TickCount();

std::string IntToStr(std::int32_t value);
// The whole number `text` spells in decimal: spaces (blanks and tabs) around
// it and one sign allowed; `fallback` for anything else or a number outside
// 32 bits.
std::int32_t StrToInt(std::string_view text, std::int32_t fallback);
std::string Chr(std::int32_t code);

}  // namespace kobold::host
