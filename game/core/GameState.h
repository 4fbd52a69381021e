#pragma once

namespace klunker {

// Where the game is; other code compares it with these numbers.
enum GameState : int {
    gsPlaying = 1,        // clicks remove groups, Timer1 pushes columns
    gsLevelComplete = 2,  // the level-complete message runs
    gsCashIn = 3,         // empty columns are paid, then the time bonus
    gsWaitNextLevel = 4,  // a click on the play area starts the next level
    gsIdle = 5,           // no game: start screen, after game over or abort
    gsBonusShown = 6,     // the time bonus is shown; a short wait before the prompt
};

inline constexpr int DeathMatchTarget = 888;
inline constexpr int TargetIncrease = 4;      // more columns per level
inline constexpr int AdvanceInterval = 7000;  // Timer1, in ms
inline constexpr int ManualAdvanceBonus = 100;

// The numbers of a running game.
struct GameVariables {
    GameState State = gsIdle;
    int Score = 0;
    int ColumnCount = 2;  // columns of this level so far: the start columns plus every push
    int TargetColumns = 0;
    int CurrentLevel = 1;
    int SavedTime = 0;  // advance interval skipped by hand in this level, in ms
    bool DeathMatch = false;
    bool Relaxed = false;  // columns come only when the player pushes
};

}  // namespace klunker
