#pragma once

#include <cstdint>

namespace klunker {

// The game's one pseudo-random generator. Every random decision of the game
// draws from it, in a fixed order, so a seed reproduces a whole game.
class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    static std::uint64_t SeedFromClock();

    // Uniform integer in 0 .. n-1; 0 when n < 1.
    int R(int n);
    // 64 random bits: the number of a new game.
    std::uint64_t Next64();

private:
    std::uint32_t Next32();
    std::uint64_t state_ = 0;
};

}  // namespace klunker
