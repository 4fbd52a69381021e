#pragma once

#include <utility>

#include "game/core/GameContext.h"

namespace klunker {

// Ten times a second: the biggest gold group (labelled on the board), the
// free columns with their label colour, and the two free-column warnings.
class GoldBlockWatch {
public:
    explicit GoldBlockWatch(const Edition& edition) : AnalysisCopy(edition) {}

    void goldblocktimerTimer(GameContext& game);

    // Set, no warning shows until the flags are cleared by a new game.
    bool CautionShown = true;
    bool AlarmShown = true;
    int BestGroupSize = 0;
    std::pair<int, int> BestGroupCell{0, 0};
    int FreeColumns = 0;

private:
    int FindBestGroup(const Board& board);
    step::Alert Warn(GameContext& game);
    void LabelBestGroup(GameContext& game);

    BoardGrid AnalysisCopy;
};

}  // namespace klunker
