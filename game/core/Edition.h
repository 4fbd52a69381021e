#pragma once

// Everything that differs between the two editions of the game, in one place.
// Both programs are built from the same sources; each picks its edition at start.

namespace klunker {

struct Edition {
    const char* ProgramName;
    bool Premium;
    int BoardColumns;  // playable columns
    int BoardShiftX;   // pixels the cell grid is shifted left in the play area
    int StartColumns;  // columns filled at the start of a game or level
    int FirstTarget;   // columns to reach in the first level

    constexpr int OverflowColumn() const { return BoardColumns + 1; }
    // Random drops never land in column 1 or in the last two columns.
    constexpr int LastDropColumn() const { return BoardColumns - 2; }
};

inline constexpr int BoardRows = 10;
inline constexpr int MaxBoardColumns = 32;

inline constexpr Edition PremiumEdition{"klunker-premium", true, 32, 20, 20, 34};
inline constexpr Edition StandardEdition{"klunker", false, 16, 0, 2, 18};

}  // namespace klunker
