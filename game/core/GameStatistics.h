#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace klunker {

// How a game was played: levels against the clock, the death match, or
// levels in relaxed mode (columns come only when the player pushes).
enum class PlayMode { Levels, DeathMatch, Relaxed };
inline constexpr PlayMode AllPlayModes[] = {PlayMode::Levels, PlayMode::DeathMatch, PlayMode::Relaxed};
// The word the statistics file keeps for a mode.
const char* PlayModeKey(PlayMode mode);

// One game, as it counts: told once when it ends (over, aborted, left for
// a new game or at exit).
struct GameResult {
    PlayMode mode = PlayMode::Levels;
    int score = 0;
    int levelsFinished = 0;
    int highestLevel = 1;
    int bestPick = 0;      // the most points one removed group brought
    bool daily = false;    // the game of the day
    std::string date;      // its day, "YYYY-MM-DD", for the daily table
};

struct ModeStatistics {
    std::int64_t games = 0;
    std::int64_t levelsFinished = 0;
    std::int64_t totalScore = 0;
    int bestScore = 0;
    int highestLevel = 0;
    int bestPick = 0;
    // The average score, rounded; 0 before the first game.
    std::int64_t averageScore() const { return games ? (totalScore + games / 2) / games : 0; }
    bool operator==(const ModeStatistics&) const = default;
};

// The player's statistics of every edition and mode, and the daily table:
// the score of each day's game of the day, per edition. Kept as text, one
// line per edition and mode and per counted day.
class GameStatistics {
public:
    // Counts a finished game of `edition`. A game of the day counts for the
    // daily table only when it is the first of its day to end; true then.
    bool Add(const std::string& edition, const GameResult& result);
    const ModeStatistics& Of(const std::string& edition, PlayMode mode) const;
    // The counted score of a day's game, if that day's game was played.
    std::optional<int> DailyScore(const std::string& edition, const std::string& date) const;
    // Forgets the edition's statistics; its daily table stays.
    void Reset(const std::string& edition);

    std::string Text() const;
    // The lines that read; `dropped` tells how many did not.
    static GameStatistics Parse(std::string_view text, int* dropped = nullptr);

    bool operator==(const GameStatistics&) const = default;

private:
    std::map<std::pair<std::string, PlayMode>, ModeStatistics> modes_;
    std::map<std::pair<std::string, std::string>, int> daily_;
};

}  // namespace klunker
