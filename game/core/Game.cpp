#include "game/core/Game.h"

#include "game/core/BoardGeometry.h"
#include "game/core/MoveSearch.h"
#include "game/core/Scoring.h"

namespace klunker {

namespace {
constexpr int SmallestGroup = 2;
constexpr int LevelText = 27;
constexpr int CleanUpText = 32;
constexpr int GameOverText = 36;
constexpr int DeathMatchText = 39;
constexpr int NewGameQuestion = 41;
constexpr int ExitQuestion = 43;
constexpr int AbortQuestion = 44;
constexpr int CleanUpOffset = -20;
// The hardware scan codes of Q, W and E, which bring the game back.
constexpr int ScanQ = 0x10, ScanW = 0x11, ScanE = 0x12;
// Said the same in both languages when a game is aborted.
const char* const AbortedText = "Spiel beendet!";
// The computer player makes one move each time it is switched on.
constexpr bool ComputerMoveSetting = false;
}  // namespace

Game::Game(const Edition& edition, GameHost& host, std::uint64_t seed)
    : g_(edition, host, seed), goldBlock_(edition), seed_(seed)
{
}

void Game::ShowStartScreen()
{
    g_.random.Seed(seed_);
    g_.board.ClearBoard();
    for (int c = 1; c <= g_.board.BoardColumns(); ++c) g_.board.GenerateColumn(c);
    g_.host.RebuildBoardImage();
    g_.PushBusy = false;
    g_.host.PaintBox1Paint();
}

void Game::SetPaused(bool paused)
{
    g_.Paused = paused;
    g_.host.PaintBox1Paint();
}

void Game::StartGame(bool deathMatch)
{
    g_.board.ReplayMode = false;
    if (g_.vars.State != gsIdle && !g_.host.AskQuestion(NewGameQuestion)) return;
    g_.host.ChooseBanner();
    g_.host.StopTimer1();
    Advance(true);  // a running game gets one last push, and may end with it
    GameVariables& v = g_.vars;
    v.Score = 0;
    v.ColumnCount = edition().StartColumns;
    v.TargetColumns = deathMatch ? DeathMatchTarget : edition().FirstTarget;
    v.CurrentLevel = 1;
    v.State = gsPlaying;
    v.DeathMatch = deathMatch;
    g_.host.ClearLastEntry();
    // A new recording only once the new game is sure to start (the last
    // push of the old one above still belongs to the old one).
    g_.recording.Clear();
    NewBoard();
    g_.recording.AddStart(edition().StartColumns);
    for (int c = 1; c <= edition().StartColumns; ++c) g_.recording.AddColumn(g_.board.ColumnStones(c));
    ShowFirstLevel();
    v.SavedTime = 0;
    g_.host.StartTimer1();  // the first push comes one full interval later
}

void Game::StartNextLevel()
{
    g_.host.StopTimer1();
    Advance(true);  // nothing happens in this state
    g_.effects.RemoveStaticMessages();
    GameVariables& v = g_.vars;
    ++v.CurrentLevel;
    v.State = gsPlaying;
    v.ColumnCount = edition().StartColumns;
    v.TargetColumns += TargetIncrease;
    NewBoard();
    g_.host.PaintBox1Paint();
    g_.host.ShowColumnCount(v.ColumnCount);
    g_.host.ShowTargetColumns(v.TargetColumns);
    ShowLevel();
    v.SavedTime = 0;
    g_.host.StartTimer1();
}

void Game::NewBoard()
{
    g_.board.ClearBoard();
    for (int c = 1; c <= edition().StartColumns; ++c) g_.board.GenerateColumn(c);
    g_.host.RebuildBoardImage();
}

// The displays, the level, a quiet board and no warnings: a game from its start.
void Game::ShowFirstLevel()
{
    ShowDisplays();
    ShowLevel();
    g_.PushBusy = false;
    g_.effects.Clear();
    g_.host.PaintBox1Paint();
    goldBlock_.CautionShown = goldBlock_.AlarmShown = false;
}

void Game::ShowDisplays()
{
    g_.host.ShowTargetColumns(g_.vars.TargetColumns);
    g_.host.ShowColumnCount(g_.vars.ColumnCount);
    g_.host.ShowScore(g_.vars.Score);
}

void Game::ShowLevel()
{
    const GameVariables& v = g_.vars;
    g_.host.ShowLevelLabel(v.DeathMatch ? g_.host.LangText(DeathMatchText)
                                        : g_.host.LangText(LevelText) + " " + std::to_string(v.CurrentLevel));
}

void Game::Abort()
{
    if (g_.vars.State == gsIdle || !g_.host.AskQuestion(AbortQuestion)) return;
    GameOver(AbortedText);  // Timer1 keeps running; it does nothing in gsIdle
}

void Game::GameOver(const std::string& text)
{
    g_.vars.State = gsIdle;
    g_.AddEffect({ekStaticMessage, 0, 0, 0, text, 1});
    g_.PlaySound(SoundGameOver);
    g_.host.OfferHighscore(g_.vars.Score, g_.vars.CurrentLevel);
}

bool Game::ConfirmExit() { return g_.vars.State == gsIdle || g_.host.AskQuestion(ExitQuestion); }

void Game::ManualAdvanceKey()
{
    if (g_.vars.State == gsIdle) return;
    g_.vars.SavedTime += AdvanceInterval;
    Advance(true);
}

// The level-complete test, then one push.
void Game::Advance(bool manual)
{
    GameVariables& v = g_.vars;
    if (v.State == gsPlaying && v.ColumnCount >= v.TargetColumns) {
        v.State = gsLevelComplete;
        g_.host.ChooseBanner();
        g_.AddEffect({ekLevelComplete, 0, 0, 0, {}, 1});
        g_.PlaySound(SoundLevelComplete);
    }
    if (v.State == gsPlaying && !g_.Paused) Push(manual);
}

void Game::Push(bool manual)
{
    GameVariables& v = g_.vars;
    if (manual) g_.ChangeScore(ManualAdvanceBonus);
    g_.PushBusy = true;
    g_.PlaySound(SoundPush);
    ++v.ColumnCount;
    g_.host.ShowColumnCount(v.ColumnCount);
    g_.board.PushColumn();
    g_.host.RebuildBoardImage();
    if (!g_.board.IsColumnEmpty(g_.board.OverflowColumn())) {
        GameOver(g_.host.LangText(GameOverText));
    } else if (v.ColumnCount == v.TargetColumns) {
        g_.PlaySound(SoundCleanUp);  // the next tick ends the level
        g_.AddMessage(ekFadingMessage, CleanUpText, CleanUpOffset);
    }
    // Clicks that came in during the push are taken now and ignored; a key w
    // runs a nested advance.
    g_.host.ProcessPendingMessages();
    g_.PushBusy = false;
    g_.board.RandomDrop();  // also after the push that ended the game
    g_.host.PaintBox1Paint();
}

void Game::PaintBox1MouseDown(int x, int y, int column, int row)
{
    if (g_.Paused || g_.PushBusy) return;
    if (g_.vars.State == gsWaitNextLevel) StartNextLevel();
    else if (g_.vars.State == gsPlaying) Move(x, y, column, row);
}

void Game::Move(int x, int y, int column, int row)
{
    Board& board = g_.board;
    if (!board.IsPlayable(column, row) || board.Stone(column, row) == StoneEmpty) {
        g_.PlaySound(SoundMissed);
        return;
    }
    const int b = board.CountGroup(column, row);
    if (b < SmallestGroup) return;
    g_.PlaySound(SoundMove);
    if (!board.ReplayMode) g_.recording.AddClick(x, y);
    if (board.Stone(column, row) == StoneGold) {
        const int points = GroupScore(b);
        g_.AddEffect({ekScorePopup, x, y, points, {}, 1});
        g_.PlaySound(SoundPoints);
        g_.ChangeScore(points);
    } else {
        g_.ChangeScore(-1);
    }
    board.RemoveGroup(column, row);
    g_.host.PaintBox1Paint();
}

void Game::sequenztimerTimer()
{
    if (!g_.Paused) g_.host.ComposeFrame(true);
}

const std::vector<Effect>& Game::FrameEffects()
{
    if (g_.effects.Sweep()) {
        g_.vars.State = gsCashIn;
        cashIn_.Begin();
    }
    return g_.effects.effects();
}

void Game::BossKey()
{
    if (!g_.Paused) SetPaused(true);
    g_.host.HideForBoss();
    g_.BossMode = true;
    bossKeys_ = {};
}

// Q, W, E in a row bring the game back, running again.
void Game::BossKeyDown(int scanCode)
{
    if (!g_.BossMode) return;
    const int code = scanCode & 0xFFFF;
    if (code == ScanE && bossKeys_[1] == ScanW && bossKeys_[0] == ScanQ) {
        g_.host.RestoreFromBoss();
        if (g_.Paused) SetPaused(false);
        g_.BossMode = false;
    }
    bossKeys_ = {bossKeys_[1], code};
}

void Game::compitimerTimer()
{
    if (g_.vars.State != gsPlaying || g_.Paused || g_.PushBusy || searching_) return;  // waits, still on
    g_.host.StopCompiTimer();
    searching_ = true;
    const BoardGrid searched = g_.board.grid();
    g_.host.RunSearch([searched] { return SearchComputerMove(searched).choice; },
                      [this, searched](const MoveChoice& choice) { PlayComputerMove(searched, choice); });
}

void Game::PlayComputerMove(const BoardGrid& searched, const MoveChoice& choice)
{
    searching_ = false;
    // The game went on while the search ran: the result is stale. The timer
    // stays on, so the next tick searches the board as it is now.
    if (g_.vars.State != gsPlaying || g_.Paused || g_.PushBusy || !g_.board.SameStones(searched)) {
        g_.host.StartCompiTimer();
        return;
    }
    g_.host.SetCaption(ComputerMoveCaption(choice));
    if (choice.playable)
        PaintBox1MouseDown(choice.column * CellWidth, choice.row * RowPitch, choice.column, choice.row);
    if (ComputerMoveSetting) g_.host.StartCompiTimer();
}

void Game::StartReplay()
{
    g_.host.StopTimer1();
    g_.host.ShowReplayPanel();
    g_.board.ReplayMode = true;
    GameVariables& v = g_.vars;
    v.Score = 0;
    v.ColumnCount = edition().StartColumns;
    v.TargetColumns = edition().FirstTarget;
    v.CurrentLevel = 1;
    v.State = gsPlaying;
    v.DeathMatch = false;
    g_.host.ClearLastEntry();
    g_.board.ClearBoard();
    g_.host.RebuildBoardImage();
    ShowFirstLevel();
    g_.board.ClearBoard();
    g_.host.RebuildBoardImage();
    g_.host.PaintBox1Paint();
    g_.recording.Rewind();
    ReplayStep();
}

void Game::ReplayColumn(int column, const ReplayEvent& event)
{
    for (int r = 1; r <= BoardRows && r <= int(event.payload.size()); ++r)
        g_.board.SetStone(column, r, event.payload[r - 1]);
}

void Game::ReplayStep()
{
    ReplayRecording& recording = g_.recording;
    const ReplayEvent* event = recording.Current();
    if (!event) return;
    if (event->kind == reClick && event->payload.size() == 2) {
        const int x = event->payload[0], y = event->payload[1];
        recording.Advance();
        const BoardHit hit = HitTest(edition(), x, y);
        PaintBox1MouseDown(x, y, hit.valid ? hit.column : 0, hit.valid ? hit.row : 0);
        return;
    }
    recording.Advance();
    if (event->kind == reColumn) {
        g_.board.PushColumn();
        ReplayColumn(1, *event);
    } else if (event->kind == reStart && !event->payload.empty()) {
        const int columns = event->payload[0];
        for (int c = 1; c <= columns && c <= g_.board.BoardColumns() && recording.Current(); ++c) {
            ReplayColumn(c, *recording.Current());
            recording.Advance();
        }
    }
    g_.host.RebuildBoardImage();
    g_.host.PaintBox1Paint();
}

FieldLoad Game::LoadField(const std::string& text)
{
    FieldLoad load = LoadFieldText(text, g_.board);
    if (load.complete) g_.host.RebuildBoardImage();
    return load;
}

}  // namespace klunker
