/*
 * Keeps the numbered texts in both languages and the language now in use, one variable shared by
 * the whole program.
 */
#include "game/settings/LanguageTable.h"

#include <array>

namespace klunker {

namespace {

struct TextPair {
    const char* german;
    const char* english;
};

constexpr std::array<TextPair, LanguageTextCount> Texts = {{
#include "game/settings/LanguageTexts.inc"
}};

int currentLanguage = LanguageEnglish;

}  // namespace

int CurrentLanguage() { return currentLanguage; }

// Anything but German becomes English, so the variable holds no third value.
void SetCurrentLanguage(int language) { currentLanguage = language == LanguageGerman ? LanguageGerman : LanguageEnglish; }

std::string_view LangText(int n, int language)
{
    // Texts count from 1, the array from 0: text 86 is row 85.
    if (n < 1 || n > LanguageTextCount) return {};
    const TextPair& pair = Texts[static_cast<std::size_t>(n - 1)];
    return language == LanguageGerman ? pair.german : pair.english;
}

std::string_view LangText(int n) { return LangText(n, currentLanguage); }

}  // namespace klunker
