/*
 * Pays out the end of a level in small portions, driven by timer ticks. The game state decides
 * what a tick does: pay columns, count down while the bonus is shown, or nothing. CashInColumn
 * carries the position from tick to tick, so it must be reset before each new payout.
 */
#include "game/core/CashIn.h"

#include "game/core/Scoring.h"

namespace klunker {

namespace {
constexpr int BonusWaitTicks = 5;   // the prompt follows on the sixth tick
constexpr int BonusMessageOffset = -20;
}  // namespace

void CashIn::abkassiertimerTimer(GameContext& game)
{
    // The count advances only while the bonus is shown, since the state is tested first.
    if (game.vars.State == gsBonusShown && ++BonusWait > BonusWaitTicks) {
        game.vars.State = gsWaitNextLevel;
        game.ShowClickPrompt();
        BonusWait = 0;
    }
    if (game.vars.State == gsCashIn) PayColumns(game);
}

// Empty columns cost a tick each, full ones none; the last column and the
// time bonus share a tick.
void CashIn::PayColumns(GameContext& game)
{
    const int pay = game.vars.CurrentLevel * 100;
    bool paid = false;
    for (;;) {
        if (game.board.IsColumnEmpty(CashInColumn)) {
            game.PlaySound(SoundPoints);
            game.AddEffect({ekScorePopup, CashInColumn, 0, pay, {}, 1, PopupPlace::CashInLine});
            game.ChangeScore(pay);
            paid = true;
        }
        // Advances before the return, so the next tick resumes with the following column. If
        // columns 1 and 2 are full and 3 is empty, one tick passes all three and pays once.
        ++CashInColumn;
        if (CashInColumn > game.board.BoardColumns()) break;
        if (paid) return;
    }
    PayTimeBonus(game);
}

void CashIn::PayTimeBonus(GameContext& game)
{
    const double bonus = TimeBonus(game.vars.SavedTime, game.vars.CurrentLevel);
    if (bonus > 0) {
        Effect message{ekFadingMessage, 0, BonusMessageOffset, 0, GameMessage{TimeBonusText, {bonus}}, 1};
        game.AddEffect(std::move(message));
        // The score drops any fraction of the bonus, while the message receives the full value.
        game.ChangeScore(static_cast<int>(bonus));
        game.vars.State = gsBonusShown;
    } else {
        game.vars.State = gsWaitNextLevel;
        game.ShowClickPrompt();
    }
}

}  // namespace klunker
