#include "game/core/GameContext.h"

#include <algorithm>

namespace klunker {

namespace {
constexpr int PromptOffset = 20;
constexpr int PromptFirstLine = 37;
constexpr int PromptSecondLine = 38;
}  // namespace

GameContext::GameContext(const Edition& edition, GameHost& host, std::uint64_t seed)
    : random(seed), host(host), board(edition, random, host)
{
    vars.TargetColumns = edition.FirstTarget;
    board.RecordInto(&recording);
}

void GameContext::AddEffect(Effect effect)
{
    effects.Add(std::move(effect));
    host.ComposeFrame(false);
}

void GameContext::AddMessage(int kind, int text, int offset)
{
    Effect message;
    message.kind = kind;
    message.y = offset;
    message.text = host.LangText(text);
    AddEffect(std::move(message));
}

void GameContext::ChangeScore(int delta)
{
    vars.Score = std::max(0, vars.Score + delta);
    host.ShowScore(vars.Score);
}

void GameContext::ShowClickPrompt()
{
    AddMessage(ekStaticMessage, PromptFirstLine, -PromptOffset);
    AddMessage(ekStaticMessage, PromptSecondLine, PromptOffset);
}

}  // namespace klunker
