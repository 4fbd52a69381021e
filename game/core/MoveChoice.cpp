/*
 * Builds the caption for a search result; found is tested first, since stonesLeft defaults to 0.
 */
#include "game/core/MoveChoice.h"

namespace klunker {

std::string ComputerMoveCaption(const MoveChoice& choice)
{
    if (!choice.found) return "Nix gscheites gfunde";
    return "Es gibt Z\xC3\xBCge f\xC3\xBCr Minsteine " + std::to_string(choice.stonesLeft);
}

}  // namespace klunker
