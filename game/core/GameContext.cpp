/*
 * Queues what the player is to see and hear as steps and hands them to the window in batches.
 * Adding an effect, changing the score or announcing a text only appends to the list; Flush passes
 * it on to the view's Play. The two methods that take effects away flush first, so earlier steps
 * are played before the change, and then queue the new effect list.
 */
#include "game/core/GameContext.h"

#include <algorithm>

namespace klunker {

namespace {
constexpr int LevelCompleteText = 33;  // drawn by the window for the level-complete effect
}  // namespace

namespace {
constexpr int PromptOffset = 20;
constexpr int PromptFirstLine = 37;
constexpr int PromptSecondLine = 38;
}  // namespace

GameContext::GameContext(const Edition& edition, GamePorts ports, std::uint64_t seed)
    : random(seed), ports(ports), board(edition, random)
{
    vars.TargetColumns = edition.FirstTarget;
    // Done in the body because recording is declared after board, so it does not exist yet while
    // board is being constructed.
    board.RecordInto(&recording);
}

void GameContext::AddEffect(Effect effect)
{
    // Static messages are not announced here: ShowClickPrompt adds two of them and announces both
    // as one text.
    if (effect.kind == ekFadingMessage) Announce({effect.message});
    if (effect.kind == ekLevelComplete) Announce({GameMessage{LevelCompleteText}});
    effects.Add(std::move(effect));
    EffectsChanged();
    steps.push_back(step::Frame{});
}

void GameContext::EffectsChanged() { steps.push_back(step::Effects{effects.effects()}); }

void GameContext::Flush()
{
    if (steps.empty()) return;
    // The list is emptied before Play runs, so a step queued during it waits for the next Flush.
    StepList shown = std::move(steps);
    steps.clear();
    ports.view.Play(shown);
}

void GameContext::ClearEffects()
{
    Flush();
    const bool said = HasBoardMessage();
    effects.Clear();
    EffectsChanged();
    if (said) Announce({});
}

void GameContext::RemoveStaticMessages()
{
    Flush();
    const bool said = HasBoardMessage();
    effects.RemoveStaticMessages();
    EffectsChanged();
    // A fading or level-complete message may remain, and then the description must stay.
    if (said && !HasBoardMessage()) Announce({});
}

// A message on the board is what a screen reader has as the board's
// description; when the last one goes, the description goes too (an
// announcement of nothing).
bool GameContext::HasBoardMessage() const
{
    for (const Effect& e : effects.effects())
        if (e.kind == ekFadingMessage || e.kind == ekStaticMessage || e.kind == ekLevelComplete) return true;
    return false;
}

void GameContext::AddMessage(int kind, int text, int offset)
{
    Effect message;
    message.kind = kind;
    message.y = offset;
    message.message = GameMessage{text};
    AddEffect(std::move(message));
}

void GameContext::ChangeScore(int delta)
{
    // With a score of 60, a delta of -100 gives 0, not -40.
    vars.Score = std::max(0, vars.Score + delta);
    steps.push_back(step::Score{vars.Score});
}

void GameContext::ShowClickPrompt()
{
    AddMessage(ekStaticMessage, PromptFirstLine, -PromptOffset);
    AddMessage(ekStaticMessage, PromptSecondLine, PromptOffset);
    Announce({GameMessage{PromptFirstLine}, GameMessage{PromptSecondLine}});
}

}  // namespace klunker
