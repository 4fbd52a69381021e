#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/Board.h"
#include "game/core/GameHost.h"
#include <optional>

namespace klunker::test {

// The game's four ports in one fake that logs what it is asked and shown, as
// text in order; each step of a list the game hands over is one line.
struct FakeHost : GameView, GameTimers, GameQuestions {
    GamePorts ports() { return {*this, *this, *this}; }

    std::vector<std::string> calls;
    std::vector<int> waits;
    std::vector<std::vector<std::string>> shownBoards;  // board rows at each removal stage
    int played = 0;                                     // step lists handed over
    std::vector<StepList> lists;                        // each list as it was handed over

    // GameView: each step is a line of `calls`, but the effects and the pause
    // it only keeps; the display bar's steps read as the bar was told them.
    void Play(const StepList& steps) override;
    // Runs `pending` once, as the window's loop would run what came in meanwhile.
    void ProcessPendingMessages();
    void Announced(const step::Announce& said);
    // The texts of the language table the game's messages name, in German.
    static std::string LangText(int n);
    // The words of a message, as the window would fill them in German.
    static std::string Words(const GameMessage& message);
    void ChooseBanner() override { calls.push_back("ChooseBanner"); }
    void SetCaption(const std::string& text) override { caption = text; }
    // Searches at once, unless a test holds the result back to change the game first.
    // The pixel is the window's: column x 30, row x 29, as the play area clicks a cell.
    void RunSearch(std::function<MoveChoice()> search, SearchDone done) override
    {
        const auto answer = [search, done] {
            const MoveChoice choice = search();
            done(choice, choice.column * 30, choice.row * 29);
        };
        if (holdSearch) heldSearch = answer;
        else answer();
    }
    void ShowReplayPanel() override { calls.push_back("ShowReplayPanel"); }
    std::vector<std::string> announced;  // the board's messages as a screen reader is told them
    void HideForBoss() override { calls.push_back("HideForBoss"); }
    void RestoreFromBoss() override { calls.push_back("RestoreFromBoss"); }
    // GameTimers
    void StartTimer1() override { calls.push_back("StartTimer1"); }
    void StopTimer1() override { calls.push_back("StopTimer1"); }
    void StartCompiTimer() override { calls.push_back("StartCompiTimer"); }
    void StopCompiTimer() override { calls.push_back("StopCompiTimer"); }
    // GameQuestions
    bool AskQuestion(int text) override;
    void OfferHighscore(int points, int level, bool relaxed) override
    {
        calls.push_back("OfferHighscore " + std::to_string(points) + " " + std::to_string(level) + (relaxed ? " relaxed" : ""));
    }
    void ClearLastEntry() override { calls.push_back("ClearLastEntry"); }
    void RecordGame(const GameResult& result) override { recorded.push_back(result); }
    std::vector<GameResult> recorded;

    std::string caption;
    bool holdSearch = false;
    std::function<void()> heldSearch;
    std::function<void()> pending;
    std::vector<bool> answers;  // given to the questions in order; No when none is left
    std::string bestPick, freeColumns;
    step::Alert freeColumnsColour = step::Alert::None;
    std::vector<Effect> shownEffects;  // as the last Effects step carried them
    bool shownPaused = false;
    std::vector<std::pair<int, int>> labelledCells;
    int labelledSize = 0;
};

// A step as the fake logs it: "Stage", "Wait 70", "Sound 2", "PushSlide 3" ...
std::string StepText(const BoardStep& shown);

// A board written as text rows, top row first, one character a column from
// column 1: g gold, r red, b blue, x grey, . empty; digits give other codes
// (so "5" is a gold stone in its first highlight stage). Fewer than ten rows
// sit at the bottom of the board.
struct BoardFixture {
    explicit BoardFixture(const Edition& edition = StandardEdition, std::uint64_t seed = 1);

    void Load(const std::vector<std::string>& rows);
    std::vector<std::string> Rows() const;  // ten rows, overflow column included

    // The board's operations, their steps handed to the fake window.
    void RemoveGroup(int column, int row);
    void PushColumn();
    std::optional<std::pair<int, int>> DropStone(int column, int colour);
    std::optional<std::pair<int, int>> RandomDrop();

    FakeHost host;
    GameRandom random;
    Board board;
    ReplayRecording recording;  // what the board's pushes record
};

char StoneChar(int stone);
// The ten rows of a board as text, overflow column included.
std::vector<std::string> RowsOf(const BoardGrid& board);

}  // namespace klunker::test
