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
    board.RecordInto(&recording);
}

void GameContext::AddEffect(Effect effect)
{
    if (effect.kind == ekFadingMessage) ports.view.Announce(effect.text);
    if (effect.kind == ekLevelComplete) ports.view.Announce(ports.view.LangText(LevelCompleteText));
    effects.Add(std::move(effect));
    steps.push_back(step::Frame{});
}

void GameContext::Flush()
{
    if (steps.empty()) return;
    StepList shown = std::move(steps);
    steps.clear();
    ports.view.Play(shown);
}

void GameContext::ClearEffects()
{
    Flush();
    effects.Clear();
}

void GameContext::RemoveStaticMessages()
{
    Flush();
    effects.RemoveStaticMessages();
}

void GameContext::AddMessage(int kind, int text, int offset)
{
    Effect message;
    message.kind = kind;
    message.y = offset;
    message.text = ports.view.LangText(text);
    AddEffect(std::move(message));
}

void GameContext::ChangeScore(int delta)
{
    vars.Score = std::max(0, vars.Score + delta);
    ports.displays.ShowScore(vars.Score);
}

void GameContext::ShowClickPrompt()
{
    AddMessage(ekStaticMessage, PromptFirstLine, -PromptOffset);
    AddMessage(ekStaticMessage, PromptSecondLine, PromptOffset);
    ports.view.Announce(ports.view.LangText(PromptFirstLine) + " " + ports.view.LangText(PromptSecondLine));
}

}  // namespace klunker
