/*
 * Adds up finished games per edition and mode, keeps one score per edition and day, and turns both
 * tables into text and back. Add feeds the tables, while Of and DailyScore read them without
 * creating entries. Text writes one line of space-separated words per entry, and Parse accepts a
 * line only if its word count and every word fit, counting the others as dropped.
 */
#include "game/core/GameStatistics.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace klunker {

namespace {
// Of returns a reference, so the answer for a mode without games needs an object that outlives the
// call.
const ModeStatistics NoGames{};
constexpr std::string_view Heading = "# klunker statistics 1";

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // find gives npos for the last word of a line; the min turns that into the line's end.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12x" stops early and fails, "-5" is read but refused as
    // negative, and a value too large for Number sets the error.
    return error == std::errc() && end == word.data() + word.size() && value >= 0;
}

std::optional<PlayMode> ModeOf(std::string_view key)
{
    for (PlayMode mode : AllPlayModes)
        if (key == PlayModeKey(mode)) return mode;
    return std::nullopt;
}

bool IsDate(std::string_view s)
{
    // The length is tested first, so the fixed positions below exist.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool IsEdition(std::string_view s)
{
    // These characters include no space, so an edition stays a single word in its line.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}
}  // namespace

const char* PlayModeKey(PlayMode mode)
{
    switch (mode) {
    case PlayMode::DeathMatch: return "deathmatch";
    case PlayMode::Relaxed: return "relaxed";
    default: return "levels";
    }
}

bool GameStatistics::Add(const std::string& edition, const GameResult& result)
{
    // The first game of an edition and mode creates its entry with all counts at 0.
    ModeStatistics& s = modes_[{edition, result.mode}];
    ++s.games;
    s.levelsFinished += std::max(0, result.levelsFinished);
    s.totalScore += std::max(0, result.score);
    s.bestScore = std::max(s.bestScore, result.score);
    s.highestLevel = std::max(s.highestLevel, result.highestLevel);
    s.bestPick = std::max(s.bestPick, result.bestPick);
    if (!result.daily || !IsDate(result.date)) return false;
    // emplace leaves an existing entry alone, so a second game of the same day changes nothing
    // here and returns false, though it has already counted in the mode's totals above.
    return daily_.emplace(std::pair{edition, result.date}, std::max(0, result.score)).second;
}

const ModeStatistics& GameStatistics::Of(const std::string& edition, PlayMode mode) const
{
    const auto found = modes_.find({edition, mode});
    return found == modes_.end() ? NoGames : found->second;
}

std::optional<int> GameStatistics::DailyScore(const std::string& edition, const std::string& date) const
{
    const auto found = daily_.find({edition, date});
    if (found == daily_.end()) return std::nullopt;
    return found->second;
}

void GameStatistics::Reset(const std::string& edition)
{
    std::erase_if(modes_, [&](const auto& entry) { return entry.first.first == edition; });
}

std::string GameStatistics::Text() const
{
    std::ostringstream out;
    out << Heading << '\n';
    // Parse reads these numbers by position, so the order here and its w[3] to w[8] must change
    // together.
    for (const auto& [key, s] : modes_)
        out << "mode " << key.first << ' ' << PlayModeKey(key.second) << ' ' << s.games << ' ' << s.levelsFinished << ' '
            << s.totalScore << ' ' << s.bestScore << ' ' << s.highestLevel << ' ' << s.bestPick << '\n';
    for (const auto& [key, score] : daily_) out << "daily " << key.first << ' ' << key.second << ' ' << score << '\n';
    return out.str();
}

GameStatistics GameStatistics::Parse(std::string_view text, int* dropped)
{
    GameStatistics stats;
    int bad = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without a line break ends at the end of the text; at then passes the size
        // and the loop stops.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Accepts text whose lines end in CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // This also skips the heading that Text writes, so it does not count as dropped.
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> w = Words(line);
        ModeStatistics s;
        int score = 0;
        // A mode line has nine words: the tag, the edition, the mode and six numbers. The count is
        // checked before w[2] is touched.
        const std::optional<PlayMode> mode = w.size() == 9 && w[0] == "mode" ? ModeOf(w[2]) : std::nullopt;
        if (mode && IsEdition(w[1]) && ReadNumber(w[3], s.games) && ReadNumber(w[4], s.levelsFinished) &&
            ReadNumber(w[5], s.totalScore) && ReadNumber(w[6], s.bestScore) && ReadNumber(w[7], s.highestLevel) &&
            ReadNumber(w[8], s.bestPick)) {
            // Stored only once all six numbers have been read, so a bad line leaves no half-filled
            // entry. A later line with the same key replaces the earlier one.
            stats.modes_[{std::string(w[1]), *mode}] = s;
        } else if (w.size() == 4 && w[0] == "daily" && IsEdition(w[1]) && IsDate(w[2]) && ReadNumber(w[3], score)) {
            stats.daily_[{std::string(w[1]), std::string(w[2])}] = score;
        } else {
            ++bad;
        }
    }
    if (dropped) *dropped = bad;
    return stats;
}

}  // namespace klunker
