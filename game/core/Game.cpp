#include "game/core/Game.h"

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
    NewBoard();
    g_.host.ShowTargetColumns(v.TargetColumns);
    g_.host.ShowColumnCount(v.ColumnCount);
    g_.host.ShowScore(v.Score);
    ShowLevel();
    g_.PushBusy = false;
    g_.effects.Clear();
    g_.host.PaintBox1Paint();
    goldBlock_.CautionShown = goldBlock_.AlarmShown = false;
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

}  // namespace klunker
