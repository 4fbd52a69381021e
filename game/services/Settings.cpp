/*
 * Reads and writes the preferences as text under one registry key and turns the stored texts into
 * values. Reading and interpreting are separate steps: an absent value arrives as "", which means
 * sound on, cover off and the caller's fallback colour.
 */
#include "game/services/Settings.h"

#include "platform/Registry.h"

namespace klunker {

namespace {
const std::string SettingsKey = "Software\\Kobold-Software\\Klunker\\Daten";
}

std::string ReadSetting(const std::string& name)
{
    using kobold::platform::Registry;
    using kobold::platform::RegistryRoot;
    Registry::CreateKey(RegistryRoot::CurrentUser, SettingsKey);  // the first read makes the key
    std::string value;
    if (!Registry::ReadString(RegistryRoot::CurrentUser, SettingsKey, name, value)) return {};
    return value;
}

bool WriteSetting(const std::string& name, const std::string& text)
{
    return kobold::platform::Registry::WriteString(kobold::platform::RegistryRoot::CurrentUser, SettingsKey, name, text);
}

bool SoundSetting(const std::string& stored) { return stored != "0"; }

bool CoverSetting(const std::string& stored) { return stored == "1"; }

std::uint32_t ColourSetting(const std::string& stored, std::uint32_t fallback)
{
    // Eight digits are enough for 16777215, the largest colour, and 99999999 still fits 32 bits,
    // so the sum below cannot overflow.
    if (stored.empty() || stored.size() > 8) return fallback;
    std::uint32_t value = 0;
    for (const char c : stored) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value <= 0xFFFFFFu ? value : fallback;
}

bool StoreSoundSwitch(bool checked) { return WriteSetting("sound", checked ? "1" : "0"); }

}  // namespace klunker
