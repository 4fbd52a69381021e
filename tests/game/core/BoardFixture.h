#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Board.h"

namespace klunker::test {

// Records what the board asks of its window.
struct FakeHost : BoardHost {
    const Board* board = nullptr;
    std::vector<std::string> calls;
    std::vector<int> waits;
    std::vector<std::vector<std::string>> shownBoards;  // board rows at each ShowBoard
    std::vector<std::array<int, BoardRows>> generated;

    void ShowBoard() override;
    void Wait(int ms) override { waits.push_back(ms); calls.push_back("Wait " + std::to_string(ms)); }
    void BoardSettled() override { calls.push_back("BoardSettled"); }
    void RebuildBoardImage() override { calls.push_back("RebuildBoardImage"); }
    void PushSlideAnimation(int f) override { calls.push_back("PushSlide " + std::to_string(f)); }
    void PushDropInAnimation() override { calls.push_back("PushDropIn"); }
    void FallAnimation(int c, int r, int colour) override;
    void BounceAnimation(int c, int r) override;
    void StoneLanded(int c, int r) override;
    void PlayGameSound(int n) override { calls.push_back("Sound " + std::to_string(n)); }
    void ColumnGenerated(const std::array<int, BoardRows>& stones) override { generated.push_back(stones); }
};

// A board written as text rows, top row first, one character a column from
// column 1: g gold, r red, b blue, x grey, . empty; digits give other codes
// (so "5" is a gold stone in its first highlight stage). Fewer than ten rows
// sit at the bottom of the board.
struct BoardFixture {
    explicit BoardFixture(const Edition& edition = StandardEdition, std::uint64_t seed = 1);

    void Load(const std::vector<std::string>& rows);
    std::vector<std::string> Rows() const;  // ten rows, overflow column included

    FakeHost host;
    GameRandom random;
    Board board;
};

char StoneChar(int stone);

}  // namespace klunker::test
