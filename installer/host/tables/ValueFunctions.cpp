/*
 * Supplies the text, number, clock and pseudo-random helpers of the host. LinearRandom is the one
 * piece that carries state, a 32-bit seed, from call to call; TickCount reads the monotonic clock,
 * and the others work on their arguments alone. Text that cannot be converted comes back as the
 * caller's fallback instead of an exception.
 */
#include "installer/host/tables/ValueFunctions.h"

#include <cstdint>

#include <time.h>

namespace kobold::host {

// Takes the high half of seed times range, which scales the draw into 0 to range - 1. The seeds 1
// and 134775814 make the first two calls of Next(100) return 0 and 3.
std::int32_t LinearRandom::Next(std::int32_t range)
{
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>((std::uint64_t{seed_} * static_cast<std::uint32_t>(range)) >> 32));
}

std::string ReplaceAll(std::string text, const std::string& find, const std::string& with)
{
    if (find.empty()) return text;
    if (with.find(find) != std::string::npos) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size())
            out.append(text, from, at - from).append(with);
        return out.append(text, from, std::string::npos);
    }
    if (find.size() == 1 && with.size() == 1) {
        // One character for another: no replacement can make a new match, so
        // one pass in place finds what searching from the start each time would.
        std::size_t at = text.find(find[0]);
        for (int n = 0; n < MaxReplacements && at != std::string::npos; ++n, at = text.find(find[0], at + 1))
            text[at] = with[0];
        return text;
    }
    // Searching from the start also catches matches that a replacement creates: removing "ab" from
    // "aabb" leaves "ab", which goes next.
    for (int n = 0; n < MaxReplacements; ++n) {
        const std::size_t at = text.find(find);
        if (at == std::string::npos) break;
        text.replace(at, find.size(), with);
    }
    return text;
}

std::int32_t TickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so 2147483648 ms reads as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

std::string Chr(std::int32_t code) { return std::string(1, static_cast<char>(static_cast<std::uint32_t>(code) & 0xFFu)); }

std::int32_t StrToInt(std::string_view text, std::int32_t fallback)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return fallback;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + (c - '0');
        // Lets 2147483648 through for a negative sign, and stops long digit strings before they
        // overflow 64 bits.
        if (value > std::int64_t{INT32_MAX} + 1) return fallback;
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(value);
}

}  // namespace kobold::host
