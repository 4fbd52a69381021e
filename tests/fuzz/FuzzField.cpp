// Any bytes as the field file, for both editions: the load stops at the first
// bad line; a complete load written back reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/FieldFile.h"

using namespace klunker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Edition* edition : {&StandardEdition, &PremiumEdition}) {
        BoardGrid board(*edition);
        board.SetStone(edition->OverflowColumn(), 10, StoneRed);
        const FieldLoad load = LoadFieldText(text, board);
        if (board.Stone(edition->OverflowColumn(), 10) != StoneRed) std::abort();  // never outside the playable columns
        if (!load.complete) continue;
        BoardGrid copy(*edition);
        copy.SetStone(edition->OverflowColumn(), 10, StoneRed);
        if (!LoadFieldText(FieldText(board), copy).complete || !copy.SameStones(board)) std::abort();
    }
    return 0;
}
