#pragma once

#include <string>
#include <vector>

namespace klunker {

// The game's texts beyond the language table, by number.
enum MessageText : int {
    NoHintMessage = 1001,  // "no group to hint at"
    HintMessage = 1002,    // values: size, column, row, points, cost
    PausedMessage = 1004,   // the game paused
    ResumedMessage = 1005,  // and going on
    HintGrowsMessage = 1003,  // a plain group first; values: size, column, row, the gold group it grows to, cost
};

// A text the game shows or says, by its number: the window takes the words
// in its language when it shows them, so the game asks nobody for words and
// a message on the board follows a switch of the language.
struct GameMessage {
    int text = 0;                // the language table's number, a MessageText, or 0 for `literal`
    std::vector<double> values = {};  // what the text is filled with, in order
    std::string literal = {};         // said the same in every language (UTF-8)

    bool operator==(const GameMessage&) const = default;
};

// A message whose words are the same in every language.
inline GameMessage Literal(std::string words) { return GameMessage{0, {}, std::move(words)}; }

// The words of `message` from `pattern`, its text in the language of the
// moment: the best pick, the free columns and the time bonus are filled in
// (the points with `thousandsSeparator`), a literal is itself, any other
// text is the pattern as it stands.
std::string FillMessage(const GameMessage& message, const std::string& pattern, char thousandsSeparator);

// The language table's texts that are filled in.
inline constexpr int BestPickText = 29;     // values: size, points
inline constexpr int FreeColumnsText = 31;  // values: count
inline constexpr int TimeBonusText = 40;    // values: bonus

}  // namespace klunker
