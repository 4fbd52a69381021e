#include "game/core/GoldBlockWatch.h"

#include <vector>

#include "game/core/Scoring.h"

namespace klunker {

namespace {
constexpr int CautionText = 34;
constexpr int AlarmText = 35;
constexpr int AlarmMessageOffset = -20;
}  // namespace

void GoldBlockWatch::goldblocktimerTimer(GameContext& game)
{
    if (game.board.ReplayMode) return;
    const int best = FindBestGroup(game.board);
    FreeColumns = game.board.FreeColumnCount();
    game.Show(step::BestPick{best, GroupScore(best)});
    if (CautionShown && FreeColumns > 1) CautionShown = false;
    if (AlarmShown && FreeColumns != 0) AlarmShown = false;
    const step::Alert colour = Warn(game);
    game.Show(step::FreeColumns{FreeColumns, colour});
    BestGroupSize = best;
    LabelBestGroup(game);
    game.Show(step::Paint{});
}

// Every gold group once, in column-then-row order of its first cell; the
// first of equal groups wins.
int GoldBlockWatch::FindBestGroup(const Board& board)
{
    AnalysisCopy = board.grid();
    AnalysisCopy.ClearVisited();
    int best = 0;
    for (int c = 1; c <= AnalysisCopy.BoardColumns(); ++c)
        for (int r = 1; r <= BoardRows; ++r) {
            const int n = AnalysisCopy.FillUnvisited(c, r, StoneGold, [](Cell&, int, int) {});
            if (n > best) {
                best = n;
                BestGroupCell = {c, r};
            }
        }
    return best;
}

// The label colour, and a warning when the last free columns go.
step::Alert GoldBlockWatch::Warn(GameContext& game)
{
    if (FreeColumns >= 4) return step::Alert::None;
    if (FreeColumns >= 2) return step::Alert::Orange;
    const GameVariables& v = game.vars;
    // The warnings are of the clock's next push; a relaxed game has none.
    if (v.Relaxed) return step::Alert::Red;
    if (FreeColumns == 0 && !AlarmShown && v.ColumnCount < v.TargetColumns) {
        game.AddMessage(ekFadingMessage, AlarmText, AlarmMessageOffset);
        game.PlaySound(SoundAlarm);
        AlarmShown = true;  // the next push without an emptied column ends the game
    }
    if (FreeColumns == 1 && !CautionShown && v.TargetColumns - v.ColumnCount > 1) {
        game.AddMessage(ekFadingMessage, CautionText, AlarmMessageOffset);
        game.PlaySound(SoundCaution);
        CautionShown = true;
    }
    return step::Alert::Red;
}

void GoldBlockWatch::LabelBestGroup(GameContext& game)
{
    if (BestGroupSize == 0) return;
    AnalysisCopy = game.board.grid();
    std::vector<std::pair<int, int>> cells;
    AnalysisCopy.FillGroup(BestGroupCell.first, BestGroupCell.second, StoneGold,
                           [&](Cell&, int c, int r) { cells.emplace_back(c, r); });
    game.Show(step::LabelGroup{std::move(cells), BestGroupSize});
}

}  // namespace klunker
