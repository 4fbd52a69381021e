/*
 * Settles the language at the start, from the stored "sprache" text or by asking, and keeps the
 * language in use and the stored one together.
 */
#include "game/services/LanguageStart.h"

#include "game/services/LanguageTable.h"
#include "game/services/Settings.h"

namespace klunker {

int StartLanguage(const std::function<int()>& askLanguage)
{
    const std::string stored = ReadSetting("sprache");
    int language = stored == "1" ? LanguageGerman : (stored == "2" ? LanguageEnglish : 0);
    if (language == 0) {
        // Any answer but LanguageEnglish counts as German, so the game never goes on without a
        // language.
        language = askLanguage() == LanguageEnglish ? LanguageEnglish : LanguageGerman;
        WriteSetting("sprache", std::to_string(language));
    }
    SetCurrentLanguage(language);
    return language;
}

int ProvisionalLanguage(const QLocale& system)
{
    const std::string stored = ReadSetting("sprache");
    if (stored == "1" || stored == "2") return stored == "1" ? LanguageGerman : LanguageEnglish;
    return system.language() == QLocale::English ? LanguageEnglish : LanguageGerman;
}

bool SwitchLanguage(int language)
{
    SetCurrentLanguage(language);
    // Stores what CurrentLanguage() reports after the switch, not the argument.
    return WriteSetting("sprache", std::to_string(CurrentLanguage()));
}

}  // namespace klunker
