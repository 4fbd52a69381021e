#pragma once

#include <string>

namespace klunker {

// What the computer move search decided: the fewest stones any explored
// sequence leaves, and the first move of the winning sequence when it can be
// played on the board as it is.
struct MoveChoice {
    bool found = false;    // some sequence removes stones
    int stonesLeft = 0;    // stones the winning sequence leaves
    bool playable = false; // its first move needs no gap closed beforehand
    int column = 0;
    int row = 0;
};

// The main window's caption after a search (German in both languages).
std::string ComputerMoveCaption(const MoveChoice& choice);

}  // namespace klunker
