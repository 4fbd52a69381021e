/*
 * Chooses the language at the start, switches it later and supplies the matching locales. The
 * stored setting comes first, then the player's answer; the system's language only decides while
 * there is neither. SetCurrentLanguage makes a choice take effect, Store makes it last.
 */
#include "game/settings/LanguageStart.h"

#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"

namespace klunker {

int StartLanguage(const std::function<int()>& askLanguage, std::string* reason)
{
    int language = static_cast<int>(Read(LanguageSetting));
    if (language == 0) {
        const int answer = askLanguage();
        // No answer (Esc): this run speaks the provisional language, the next start asks again.
        if (answer != LanguageGerman && answer != LanguageEnglish) {
            SetCurrentLanguage(ProvisionalLanguage());
            return CurrentLanguage();
        }
        language = answer;
        // A failed store does not undo the choice: the language holds for this run, and `reason`
        // tells why it was not kept.
        Store(LanguageSetting, static_cast<std::uint32_t>(language), reason);
    }
    SetCurrentLanguage(language);
    return language;
}

int ProvisionalLanguage(const QLocale& system)
{
    // Zero is the setting's fallback and lies outside its range of 1 to 2, so it can only mean
    // that no valid language is stored.
    if (const std::uint32_t stored = Read(LanguageSetting)) return static_cast<int>(stored);
    return system.language() == QLocale::English ? LanguageEnglish : LanguageGerman;
}

QLocale LanguageLocale()
{
    return CurrentLanguage() == LanguageEnglish ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                : QLocale(QLocale::German, QLocale::Germany);
}

QLocale PlayersLocale()
{
    const QLocale system = QLocale::system();
    const QLocale language = LanguageLocale();
    // Only the language is compared: a US English system keeps its own date forms in an English
    // game.
    return system.language() == language.language() ? system : language;
}

bool SwitchLanguage(int language, std::string* reason)
{
    SetCurrentLanguage(language);
    // Stores the value as SetCurrentLanguage settled it, so only 1 or 2 is written.
    return Store(LanguageSetting, static_cast<std::uint32_t>(CurrentLanguage()), reason);
}

}  // namespace klunker
