#include "game/core/GameRandom.h"

#include <chrono>

namespace klunker {

void GameRandom::Seed(std::uint64_t seed) { state_ = seed; }

std::uint64_t GameRandom::SeedFromClock()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

// splitmix64: small, fast and well distributed; the upper half is used.
std::uint32_t GameRandom::Next32()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

std::uint64_t GameRandom::Next64()
{
    const std::uint64_t high = Next32();
    return high << 32 | Next32();
}

int GameRandom::R(int n)
{
    if (n < 1) return 0;
    // Multiply-shift maps 32 random bits onto 0..n-1 without a division.
    return static_cast<int>((static_cast<std::uint64_t>(Next32()) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace klunker
