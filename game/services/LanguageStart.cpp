#include "game/services/LanguageStart.h"

#include "game/services/LanguageTable.h"
#include "game/services/Settings.h"

namespace klunker {

int StartLanguage(const std::function<int()>& askLanguage)
{
    const std::string stored = ReadSetting("sprache");
    int language = stored == "1" ? LanguageGerman : (stored == "2" ? LanguageEnglish : 0);
    if (language == 0) {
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
    return WriteSetting("sprache", std::to_string(CurrentLanguage()));
}

const std::array<LanguageCaption, 27>& ApplyLanguageTexts()
{
    static const std::array<LanguageCaption, 27> captions = {{
        {"Datei1", 5},           {"NeuesSpiel1", 6},       {"NeuesSpielDeathMatch1", 7},
        {"Pause1", 8},           {"Spielabbrechen1", 9},   {"BossTaste1", 10},
        {"Beenden1", 11},        {"Ansicht1", 12},         {"Highscore1", 13},
        {"Extras1", 14},         {"Hintergrund1", 15},     {"Abdecken1", 16},
        {"Farbe1", 17},          {"Farbe21", 18},          {"Farbentauschen1", 19},
        {"Soundsabspielen1", 20}, {"Hilfe1", 21},          {"Hilfe2", 22},
        {"ProduktkataloganzeigenPDF1", 23}, {"Webseiteaufrufen1", 24}, {"Bestellassistent1", 25},
        {"ber1", 26},            {"levellabel", 27},       {"Label1", 28},
        {"Label6", 30},          {"Label2", 66},           {"Sprache1", 70},
    }};
    return captions;
}

}  // namespace klunker
