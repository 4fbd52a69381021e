#pragma once

#include <string_view>

namespace klunker {

inline constexpr int LanguageGerman = 1;
inline constexpr int LanguageEnglish = 2;
inline constexpr int LanguageTextCount = 86;

// The language of every text; English until the setting "sprache" is read.
int CurrentLanguage();
void SetCurrentLanguage(int language);

// Text n (1..86) in the current language, as UTF-8; "" for numbers without a
// text and outside the table.
std::string_view LangText(int n);
std::string_view LangText(int n, int language);

}  // namespace klunker
