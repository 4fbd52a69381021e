/*
 * Turns a game message into text by one of two routes: a few kinds take the game's own texts, the
 * rest take a pattern from the language table and have it filled in.
 */
#include "game/ui/MessageWords.h"

#include "game/settings/GameTexts.h"
#include "game/settings/LanguageTable.h"

namespace klunker {

namespace {
// Between the thousands of a number: "17.280" in German, "17,280" in English.
char ThousandsSeparator() { return CurrentLanguage() == LanguageEnglish ? ',' : '.'; }

int Whole(const GameMessage& message, std::size_t index)
{
    // A value the message does not carry reads as 0, so a short list is never read past its end.
    return index < message.values.size() ? static_cast<int>(message.values[index]) : 0;
}
}  // namespace

QString WordsOf(const GameMessage& message)
{
    switch (message.text) {
    case NoHintMessage: return GameTextOf(GameText::NoHint);
    case PausedMessage: return GameTextOf(GameText::Paused);
    case ResumedMessage: return GameTextOf(GameText::Resumed);
    case HintGrowsMessage:
        // Each arg() replaces the lowest-numbered marker left, so the calls must keep the order of
        // the values.
        return GameTextOf(GameText::HintGrows)
            .arg(Whole(message, 0))
            .arg(Whole(message, 1))
            .arg(Whole(message, 2))
            .arg(Whole(message, 3))
            .arg(Whole(message, 4));
    case HintMessage:
        return GameTextOf(GameText::HintSaid)
            .arg(Whole(message, 0))
            .arg(Whole(message, 1))
            .arg(Whole(message, 2))
            .arg(Whole(message, 3))
            .arg(Whole(message, 4));
    default: {
        // Zero and negative numbers skip the table and give an empty pattern.
        const std::string pattern = message.text > 0 ? std::string(LangText(message.text)) : std::string();
        return QString::fromStdString(FillMessage(message, pattern, ThousandsSeparator()));
    }
    }
}

}  // namespace klunker
