#include "game/core/DailyGame.h"

#include <cstdio>

namespace klunker {

// The date's digits mixed by a fixed 64-bit finaliser: nearby days give
// unrelated numbers, and the numbers never change between versions, so a
// day's game is the same for everybody.
std::uint64_t DailyNumber(int year, int month, int day)
{
    std::uint64_t x = static_cast<std::uint64_t>(year) * 10000u + static_cast<std::uint64_t>(month) * 100u +
                      static_cast<std::uint64_t>(day) + 0x4b6c756e6b657200ull;
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

std::string DailyKey(int year, int month, int day)
{
    char key[16];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return key;
}

}  // namespace klunker
