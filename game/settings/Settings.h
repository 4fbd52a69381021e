#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace klunker {

// The game's preferences: named text values under the current user's key
// "Software\Kobold-Software\Klunker\Daten". Each call opens and closes the key.
std::string ReadSetting(const std::string& name);       // "" when absent
// False when it could not be stored (the stored values then stay as they
// were); `reason` gets the file and the system's reason, in UTF-8.
bool WriteSetting(const std::string& name, const std::string& text, std::string* reason = nullptr);

// One setting: its stored name, its type and the value it has when nothing
// (or nothing it understands) is stored. Reading and writing both go by the
// row, so a setting's name and meaning are written once.
struct Setting {
    enum Type {
        Switch,  // "1" or "0"; any other text is the fallback
        Number,  // a decimal whole number from `min` to `max`, else the fallback
    };
    const char* name;
    Type type;
    std::uint32_t fallback;
    std::uint32_t min = 0;
    std::uint32_t max = 0;
};

// Every setting, once; the named rows below are found in it by name, so a
// setting added here is read, stored and tested with the others.
inline constexpr std::array AllSettings{
    Setting{"sound", Setting::Switch, 1},
    Setting{"higruabdeck", Setting::Switch, 0},
    // Colours 0x00BBGGRR; blue and yellow at first.
    Setting{"higrufarbe1", Setting::Number, 16711680, 0, 0xFFFFFF},
    Setting{"higrufarbe2", Setting::Number, 65535, 0, 0xFFFFFF},
    // 1 German, 2 English; 0 until the player has chosen.
    Setting{"sprache", Setting::Number, 0, 1, 2},
    Setting{"symbole", Setting::Switch, 0},
    // The main window's zoom in percent, as the player left it; 100 is the designed size.
    Setting{"vergroesserung", Setting::Number, 100, 40, 400},
};

constexpr const Setting& SettingNamed(std::string_view name)
{
    for (const Setting& setting : AllSettings)
        if (name == setting.name) return setting;
    throw std::invalid_argument("no such setting");  // at compile time: not a constant
}

inline constexpr const Setting& SoundOnSetting = SettingNamed("sound");
inline constexpr const Setting& CoverOnSetting = SettingNamed("higruabdeck");
inline constexpr const Setting& CoverColour1Setting = SettingNamed("higrufarbe1");
inline constexpr const Setting& CoverColour2Setting = SettingNamed("higrufarbe2");
inline constexpr const Setting& LanguageSetting = SettingNamed("sprache");
inline constexpr const Setting& SymbolsSetting = SettingNamed("symbole");
inline constexpr const Setting& ZoomSetting = SettingNamed("vergroesserung");

// How a stored text reads, by the row's type.
std::uint32_t Interpret(const Setting& setting, const std::string& stored);
std::uint32_t Read(const Setting& setting);
// A switch stores "1" or "0", a number its decimal text; false, with the
// reason, when it could not be stored.
bool Store(const Setting& setting, std::uint32_t value, std::string* reason = nullptr);

}  // namespace klunker
