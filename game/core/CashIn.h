#pragma once

#include "game/core/GameContext.h"

namespace klunker {

// The end of a level: every empty column pays CurrentLevel x 100, one column
// a tick, then the time bonus; after a short wait the prompt for the next level.
class CashIn {
public:
    void Begin() { CashInColumn = 1; }
    // One tick of the 300 ms timer, in every state.
    void abkassiertimerTimer(GameContext& game);

    int CashInColumn = 1;  // the next column to examine
    int BonusWait = 0;     // ticks counted while the time bonus is shown

private:
    void PayColumns(GameContext& game);
    void PayTimeBonus(GameContext& game);
};

}  // namespace klunker
