/*
 * Turns a message number and its values into words, choosing by number which filler of Scoring.h
 * the pattern goes through.
 */
#include "game/core/GameMessage.h"

#include "game/core/Scoring.h"

namespace klunker {

namespace {
double ValueAt(const GameMessage& message, std::size_t index)
{
    // A value the message does not carry counts as 0, so a short list is never read past its end.
    return index < message.values.size() ? message.values[index] : 0.0;
}
}  // namespace

std::string FillMessage(const GameMessage& message, const std::string& pattern, char thousandsSeparator)
{
    switch (message.text) {
    case 0: return message.literal;
    case BestPickText: {
        // The values travel as doubles; whole numbers are cast back here.
        const int size = static_cast<int>(ValueAt(message, 0));
        return FillBestPick(pattern, static_cast<unsigned>(size),
                            FormatPoints(static_cast<int>(ValueAt(message, 1)), thousandsSeparator));
    }
    case FreeColumnsText: return FillUnsigned(pattern, static_cast<unsigned>(ValueAt(message, 0)));
    case TimeBonusText: return FillTimeBonus(pattern, ValueAt(message, 0));
    default: return pattern;
    }
}

}  // namespace klunker
