#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/Board.h"
#include "game/core/GameHost.h"

namespace klunker::test {

// Records what the board and the game ask of their window.
struct FakeHost : GameHost {
    const Board* board = nullptr;
    std::vector<std::string> calls;
    std::vector<int> waits;
    std::vector<std::vector<std::string>> shownBoards;  // board rows at each ShowBoard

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

    void PaintBox1Paint() override { calls.push_back("PaintBox1Paint"); }
    // Runs `pending` once, as the window's loop would run what came in meanwhile.
    void ProcessPendingMessages() override;
    bool AskQuestion(int text) override;
    void ShowScore(int score) override { calls.push_back("Score " + std::to_string(score)); }
    void ShowColumnCount(int n) override { calls.push_back("ColumnCount " + std::to_string(n)); }
    void ShowTargetColumns(int n) override { calls.push_back("TargetColumns " + std::to_string(n)); }
    void ShowLevelLabel(const std::string& text) override { calls.push_back("Level " + text); }

    void ComposeFrame(bool advanceAges) override
    {
        if (onFrame) onFrame(advanceAges);
    }
    std::string LangText(int n) override;
    void ShowBestPick(const std::string& text) override { bestPick = text; }
    void ShowFreeColumns(const std::string& text, Alert colour) override
    {
        freeColumns = text;
        freeColumnsColour = colour;
    }
    void LabelBestGroup(const std::vector<std::pair<int, int>>& cells, int size) override
    {
        labelledCells = cells;
        labelledSize = size;
    }
    void StartTimer1() override { calls.push_back("StartTimer1"); }
    void StopTimer1() override { calls.push_back("StopTimer1"); }
    void ChooseBanner() override { calls.push_back("ChooseBanner"); }
    void OfferHighscore(int points, int level) override
    {
        calls.push_back("OfferHighscore " + std::to_string(points) + " " + std::to_string(level));
    }
    void ClearLastEntry() override { calls.push_back("ClearLastEntry"); }
    void SetCaption(const std::string& text) override { caption = text; }
    void StartCompiTimer() override { calls.push_back("StartCompiTimer"); }
    void StopCompiTimer() override { calls.push_back("StopCompiTimer"); }
    // Searches at once, unless a test holds the result back to change the game first.
    void RunSearch(std::function<MoveChoice()> search, std::function<void(const MoveChoice&)> done) override
    {
        if (holdSearch) heldSearch = [search, done] { done(search()); };
        else done(search());
    }
    void ShowReplayPanel() override { calls.push_back("ShowReplayPanel"); }
    void HideForBoss() override { calls.push_back("HideForBoss"); }
    void RestoreFromBoss() override { calls.push_back("RestoreFromBoss"); }

    std::string caption;
    bool holdSearch = false;
    std::function<void()> heldSearch;
    std::function<void()> pending;
    std::function<void(bool advanceAges)> onFrame;  // what the window does with a frame
    std::vector<bool> answers;  // given to the questions in order; No when none is left
    std::string bestPick, freeColumns;
    Alert freeColumnsColour = Alert::None;
    std::vector<std::pair<int, int>> labelledCells;
    int labelledSize = 0;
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
    ReplayRecording recording;  // what the board's pushes record
};

char StoneChar(int stone);
// The ten rows of a board as text, overflow column included.
std::vector<std::string> RowsOf(const BoardGrid& board);

}  // namespace klunker::test
