#include "game/core/Game.h"

#include "game/core/HintGroup.h"
#include "game/core/HintSearch.h"
#include "game/core/MoveSearch.h"
#include "game/core/Scoring.h"

namespace klunker {

namespace {
constexpr int SmallestGroup = 2;
constexpr int CleanUpText = 32;
constexpr int GameOverText = 36;
constexpr int NewGameQuestion = 41;
constexpr int ExitQuestion = 43;
constexpr int AbortQuestion = 44;
constexpr int LevelWord = 27;
constexpr int CleanUpOffset = -20;
// The hardware scan codes of Q, W and E, which bring the game back.
constexpr int ScanQ = 0x10, ScanW = 0x11, ScanE = 0x12;
// Said the same in both languages when a game is aborted.
constexpr const char* AbortedText = "Spiel beendet!";
}  // namespace

Game::Game(const Edition& edition, GamePorts ports, std::uint64_t seed)
    : g_(edition, ports, seed), goldBlock_(edition), seed_(seed)
{
}

void Game::ShowStartScreen()
{
    g_.random.Seed(seed_);
    g_.board.ClearBoard();
    for (int c = 1; c <= g_.board.BoardColumns(); ++c) g_.board.GenerateColumn(c);
    g_.RebuildPicture();
    g_.PushBusy = false;
    g_.Show(step::Paint{});
    ShowLevel();
    g_.Flush();
}

void Game::SetPaused(bool paused)
{
    if (paused != g_.Paused && g_.vars.State != gsIdle) g_.Announce({GameMessage{paused ? PausedMessage : ResumedMessage}});
    g_.Paused = paused;
    g_.Show(step::Pause{paused});
    g_.Show(step::Paint{});
    g_.Flush();
}

void Game::StartGame(bool deathMatch, std::optional<std::uint64_t> number)
{
    StartGame(GameOptions{deathMatch, number, false, {}});
}

void Game::StartGame(const GameOptions& options)
{
    const bool deathMatch = options.deathMatch;
    g_.board.ReplayMode = false;
    if (g_.vars.State != gsIdle && !Ask(NewGameQuestion)) return;
    g_.ports.view.ChooseBanner();
    g_.ports.timers.StopTimer1();
    Advance(true);  // a running game gets one last push, and may end with it
    EndEarly();     // and ends here if it did not
    GameVariables& v = g_.vars;
    v.Score = 0;
    v.ColumnCount = edition().StartColumns;
    v.TargetColumns = deathMatch ? DeathMatchTarget : edition().FirstTarget;
    v.CurrentLevel = 1;
    v.State = gsPlaying;
    v.DeathMatch = deathMatch;
    v.Relaxed = options.relaxed;
    hintsTaken_ = 0;
    levelsFinished_ = 0;
    bestPick_ = 0;
    dailyDate_ = options.dailyDate;
    counted_ = false;
    g_.ports.questions.ClearLastEntry();
    // A new recording only once the new game is sure to start (the last
    // push of the old one above still belongs to the old one).
    g_.recording.Clear();
    gameNumber_ = options.number ? *options.number : g_.random.Next64();
    g_.random.Seed(gameNumber_);
    NewBoard();
    g_.recording.AddStart(edition().StartColumns);
    for (int c = 1; c <= edition().StartColumns; ++c) g_.recording.AddColumn(g_.board.ColumnStones(c));
    ShowFirstLevel();
    v.SavedTime = 0;
    g_.ports.timers.StartTimer1();  // the first push comes one full interval later
    g_.Flush();
}

void Game::StartNextLevel()
{
    g_.ports.timers.StopTimer1();
    Advance(true);  // nothing happens in this state
    g_.RemoveStaticMessages();
    GameVariables& v = g_.vars;
    ++v.CurrentLevel;
    v.State = gsPlaying;
    v.ColumnCount = edition().StartColumns;
    v.TargetColumns += TargetIncrease;
    NewBoard();
    g_.Show(step::Paint{});
    g_.Show(step::ColumnCount{v.ColumnCount});
    g_.Show(step::TargetColumns{v.TargetColumns});
    ShowLevel();
    g_.Announce({GameMessage{LevelWord}, Literal(std::to_string(v.CurrentLevel))});
    v.SavedTime = 0;
    g_.Flush();  // the new level is on the screen before its clock starts
    g_.ports.timers.StartTimer1();
}

void Game::NewBoard()
{
    g_.board.ClearBoard();
    for (int c = 1; c <= edition().StartColumns; ++c) g_.board.GenerateColumn(c);
    g_.RebuildPicture();
}

// The displays, the level, a quiet board and no warnings: a game from its start.
void Game::ShowFirstLevel()
{
    ShowDisplays();
    ShowLevel();
    g_.PushBusy = false;
    g_.ClearEffects();
    g_.Show(step::Paint{});
    goldBlock_.CautionShown = goldBlock_.AlarmShown = false;
}

void Game::ShowDisplays()
{
    g_.Show(step::TargetColumns{g_.vars.TargetColumns});
    g_.Show(step::ColumnCount{g_.vars.ColumnCount});
    g_.Show(step::Score{g_.vars.Score});
}

void Game::ShowLevel()
{
    g_.Show(step::LevelLabel{g_.vars.DeathMatch, g_.vars.CurrentLevel});
}

void Game::Abort()
{
    if (g_.vars.State == gsIdle || !Ask(AbortQuestion)) return;
    GameOver(Literal(AbortedText));  // Timer1 keeps running; it does nothing in gsIdle
    g_.Flush();
}

// The window shows what happened before it asks.
bool Game::Ask(int question)
{
    g_.Flush();
    return g_.ports.questions.AskQuestion(question);
}

void Game::GameOver(GameMessage text)
{
    g_.vars.State = gsIdle;
    g_.Announce({text});  // what the board now says, for a screen reader too
    g_.AddEffect({ekStaticMessage, 0, 0, 0, std::move(text), 1});
    g_.PlaySound(SoundGameOver);
    g_.Flush();
    CountGame();
    g_.ports.questions.OfferHighscore(g_.vars.Score, g_.vars.CurrentLevel, g_.vars.Relaxed);
}

// A game ended before its time (a new start, the window closing) counts and
// offers its score to its hall of fame, as a game over does.
void Game::EndEarly()
{
    if (counted_ || g_.board.ReplayMode) return;
    CountGame();
    g_.ports.questions.OfferHighscore(g_.vars.Score, g_.vars.CurrentLevel, g_.vars.Relaxed);
}

// Once per game, and never for a replay.
void Game::CountGame()
{
    if (counted_ || g_.board.ReplayMode) return;
    counted_ = true;
    const GameVariables& v = g_.vars;
    GameResult result;
    result.mode = v.Relaxed ? PlayMode::Relaxed : v.DeathMatch ? PlayMode::DeathMatch : PlayMode::Levels;
    result.score = v.Score;
    result.levelsFinished = levelsFinished_;
    result.highestLevel = v.CurrentLevel;
    result.bestPick = bestPick_;
    result.daily = !dailyDate_.empty();
    result.date = dailyDate_;
    g_.ports.questions.RecordGame(result);
}

void Game::Leave()
{
    if (g_.vars.State != gsIdle) CountGame();
}

bool Game::ConfirmExit() { return EndBeforeClose(ExitQuestion); }
bool Game::MayClose() { return EndBeforeClose(AbortQuestion); }

// A running game is never lost by accident: asked first (No is the default),
// then ended as an abort ends it, its score offered.
bool Game::EndBeforeClose(int question)
{
    if (g_.vars.State == gsIdle || g_.board.ReplayMode) return true;
    if (!Ask(question)) return false;
    GameOver(Literal(AbortedText));
    return true;
}

void Game::ManualAdvanceKey()
{
    if (g_.vars.State == gsIdle) return;
    g_.vars.SavedTime += AdvanceInterval;
    Advance(true);
    g_.Flush();
}

void Game::Timer1Timer()
{
    Advance(false);
    g_.Flush();
}

void Game::abkassiertimerTimer()
{
    cashIn_.abkassiertimerTimer(g_);
    g_.Flush();
}

void Game::goldblocktimerTimer()
{
    goldBlock_.goldblocktimerTimer(g_);
    g_.Flush();
}

// The level-complete test, then one push.
void Game::Advance(bool manual)
{
    GameVariables& v = g_.vars;
    if (v.State == gsPlaying && v.ColumnCount >= v.TargetColumns) {
        v.State = gsLevelComplete;
        ++levelsFinished_;
        g_.ports.view.ChooseBanner();
        g_.AddEffect({ekLevelComplete, 0, 0, 0, {}, 1});
        g_.PlaySound(SoundLevelComplete);
    }
    // Relaxed: the clock's tick still ends a level, but pushes only the player.
    if (v.State == gsPlaying && !g_.Paused && (manual || !v.Relaxed)) Push(manual);
}

void Game::Push(bool manual)
{
    GameVariables& v = g_.vars;
    if (manual) g_.ChangeScore(ManualAdvanceBonus);
    g_.PushBusy = true;
    g_.PlaySound(SoundPush);
    ++v.ColumnCount;
    g_.Show(step::ColumnCount{v.ColumnCount});
    g_.board.PushColumn(g_.steps);
    g_.RebuildPicture();
    if (!g_.board.IsColumnEmpty(g_.board.OverflowColumn())) {
        GameOver(GameMessage{GameOverText});
    } else if (v.ColumnCount == v.TargetColumns) {
        g_.PlaySound(SoundCleanUp);  // the next tick ends the level
        g_.AddMessage(ekFadingMessage, CleanUpText, CleanUpOffset);
    }
    // The push is shown first; clicks that came in meanwhile are taken now
    // and ignored, a key w runs a nested advance.
    g_.Show(step::PendingInput{});
    g_.Flush();
    g_.PushBusy = false;
    Landed(g_.board.RandomDrop(g_.steps));  // also after the push that ended the game
    g_.Show(step::Paint{});
}

// A dropped stone landed: frames grow around it.
void Game::Landed(const std::optional<std::pair<int, int>>& cell)
{
    if (cell) g_.AddEffect({ekLandingFrame, cell->first, cell->second, 0, {}, 1});
}

void Game::Click(int column, int row, int x, int y)
{
    if (g_.Paused || g_.PushBusy) return;
    if (g_.vars.State == gsWaitNextLevel) StartNextLevel();
    else if (g_.vars.State == gsPlaying) Move(column, row, x, y);
    g_.Flush();
}

void Game::Move(int column, int row, int x, int y)
{
    Board& board = g_.board;
    if (!board.IsPlayable(column, row) || board.Stone(column, row) == StoneEmpty) {
        g_.PlaySound(SoundMissed);
        return;
    }
    const int b = board.CountGroup(column, row);
    if (b < SmallestGroup) return;
    g_.PlaySound(SoundMove);
    if (!board.ReplayMode) g_.recording.AddClick(x, y, column, row);
    if (board.Stone(column, row) == StoneGold) {
        const int points = GroupScore(b);
        g_.AddEffect({ekScorePopup, x, y, points, {}, 1});
        g_.PlaySound(SoundPoints);
        g_.ChangeScore(points);
        bestPick_ = std::max(bestPick_, points);
    } else {
        g_.ChangeScore(-1);
    }
    board.RemoveGroup(column, row, g_.steps);
    g_.Show(step::Paint{});
}

void Game::sequenztimerTimer()
{
    if (g_.Paused) return;
    const bool any = g_.effects.size() > 0;
    const bool levelEnds = g_.effects.Sweep();
    if (any) g_.EffectsChanged();
    if (levelEnds) {
        g_.vars.State = gsCashIn;
        cashIn_.Begin();
    }
    g_.Show(step::Frame{});
    AgeEffects();
}

void Game::AddEffect(Effect effect)
{
    g_.AddEffect(std::move(effect));
    g_.Flush();
}

void Game::AgeEffects()
{
    g_.Flush();
    if (g_.effects.size() == 0) return;
    const bool said = g_.HasBoardMessage();
    g_.effects.AgeAll();
    g_.EffectsChanged();
    if (said && !g_.HasBoardMessage()) g_.Announce({});
}

void Game::BossKey()
{
    if (!g_.Paused) SetPaused(true);
    g_.ports.view.HideForBoss();
    g_.BossMode = true;
    bossKeys_ = {};
}

// Q, W, E in a row bring the game back, running again.
void Game::BossKeyDown(int scanCode)
{
    if (!g_.BossMode) return;
    const int code = scanCode & 0xFFFF;
    if (code == ScanE && bossKeys_[1] == ScanW && bossKeys_[0] == ScanQ) {
        g_.ports.view.RestoreFromBoss();
        if (g_.Paused) SetPaused(false);
        g_.BossMode = false;
    }
    bossKeys_ = {bossKeys_[1], code};
}

void Game::compitimerTimer()
{
    if (g_.vars.State != gsPlaying || g_.Paused || g_.PushBusy || searching_) return;  // waits, still on
    g_.ports.timers.StopCompiTimer();
    searching_ = true;
    const BoardGrid searched = g_.board.grid();
    g_.ports.view.RunSearch([searched] { return SearchComputerMove(searched).choice; },
                            [this, searched](const MoveChoice& choice, int x, int y) { PlayComputerMove(searched, choice, x, y); });
}

void Game::PlayComputerMove(const BoardGrid& searched, const MoveChoice& choice, int x, int y)
{
    searching_ = false;
    // The game went on while the search ran: the result is stale. The timer
    // stays on, so the next tick searches the board as it is now.
    if (g_.vars.State != gsPlaying || g_.Paused || g_.PushBusy || !g_.board.SameStones(searched)) {
        g_.ports.timers.StartCompiTimer();
        return;
    }
    g_.ports.view.SetCaption(ComputerMoveCaption(choice));
    // One move each time the computer player is switched on.
    if (choice.playable) Click(choice.column, choice.row, x, y);
}

bool Game::RequestHint()
{
    if (g_.vars.State != gsPlaying || g_.Paused || g_.PushBusy || searching_ || g_.board.ReplayMode) return false;
    searching_ = true;
    const BoardGrid searched = g_.board.grid();
    // The hint's own search: the player's points, not the computer's aims.
    g_.ports.view.RunSearch(
        [searched] {
            const HintChoice hint = SearchHint(searched);
            return MoveChoice{hint.found, 0, hint.found, hint.column, hint.row};
        },
        [this, searched](const MoveChoice& choice, int, int) { ShowHint(searched, choice); });
    return true;
}

// The board went on while the search ran: the hint is stale and costs nothing.
void Game::ShowHint(const BoardGrid& searched, const MoveChoice& choice)
{
    searching_ = false;
    if (g_.vars.State != gsPlaying || g_.Paused || !g_.board.SameStones(searched)) return;
    const HintGroup hint = HintGroupOf(searched, choice);
    if (!hint.found) {  // said on the board too, where there is nothing to outline
        AddEffect({ekFadingMessage, 0, 0, 0, GameMessage{NoHintMessage}, 1});
        return;
    }
    // A plain group first says why: the gold it lets grow.
    const int grown = hint.points < 0 ? GoldGrownBy(searched, hint.column, hint.row) : 0;
    const double said = grown > 0 ? grown : hint.points;
    g_.Announce({GameMessage{grown > 0 ? HintGrowsMessage : HintMessage,
                             {static_cast<double>(hint.size), static_cast<double>(hint.column), static_cast<double>(hint.row),
                              said, static_cast<double>(HintCost)}}});
    ++hintsTaken_;
    for (const auto& [column, row] : hint.cells) g_.AddEffect({ekHintFrame, column, row, 0, {}, 1});
    g_.ChangeScore(-HintCost);
    g_.Flush();
}

void Game::StartReplay()
{
    g_.ports.timers.StopTimer1();
    g_.ports.view.ShowReplayPanel();
    g_.board.ReplayMode = true;
    GameVariables& v = g_.vars;
    v.Score = 0;
    v.ColumnCount = edition().StartColumns;
    v.TargetColumns = edition().FirstTarget;
    v.CurrentLevel = 1;
    v.State = gsPlaying;
    v.DeathMatch = false;
    g_.ports.questions.ClearLastEntry();
    g_.board.ClearBoard();
    g_.RebuildPicture();
    ShowFirstLevel();
    g_.board.ClearBoard();
    g_.RebuildPicture();
    g_.Show(step::Paint{});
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
        const ReplayEvent click = *event;
        recording.Advance();
        Click(click.column, click.row, click.payload[0], click.payload[1]);
        return;
    }
    recording.Advance();
    if (event->kind == reColumn) {
        g_.board.PushColumn(g_.steps);
        ReplayColumn(1, *event);
    } else if (event->kind == reStart && !event->payload.empty()) {
        const int columns = event->payload[0];
        for (int c = 1; c <= columns && c <= g_.board.BoardColumns() && recording.Current(); ++c) {
            ReplayColumn(c, *recording.Current());
            recording.Advance();
        }
    }
    g_.RebuildPicture();
    g_.Show(step::Paint{});
    g_.Flush();
}

FieldLoad Game::LoadField(const std::string& text)
{
    FieldLoad load = LoadFieldText(text, g_.board);
    if (load.complete) g_.RebuildPicture();
    g_.Flush();
    return load;
}

}  // namespace klunker
