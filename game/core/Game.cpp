#include "game/core/Game.h"

namespace klunker {

namespace {
constexpr int SmallestGroup = 2;
}

Game::Game(const Edition& edition, GameHost& host, std::uint64_t seed)
    : seed_(seed), random_(seed), host_(host), board_(edition, random_, host)
{
}

void Game::ShowStartScreen()
{
    random_.Seed(seed_);
    board_.ClearBoard();
    for (int c = 1; c <= board_.BoardColumns(); ++c) board_.GenerateColumn(c);
    host_.RebuildBoardImage();
    pushBusy_ = false;
    host_.PaintBox1Paint();
}

void Game::SetPaused(bool paused)
{
    paused_ = paused;
    host_.PaintBox1Paint();
}

void Game::PaintBox1MouseDown(int column, int row)
{
    if (paused_ || pushBusy_) return;
    if (!board_.IsPlayable(column, row) || board_.Stone(column, row) == StoneEmpty) return;
    if (board_.CountGroup(column, row) >= SmallestGroup) board_.RemoveGroup(column, row);
}

void Game::Advance()
{
    if (paused_) return;
    pushBusy_ = true;
    board_.PushColumn();
    host_.RebuildBoardImage();
    // Clicks that came in during the push are taken now and ignored.
    host_.ProcessPendingMessages();
    pushBusy_ = false;
    board_.RandomDrop();
    host_.PaintBox1Paint();
}

}  // namespace klunker
