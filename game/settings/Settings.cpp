/*
 * Moves settings between the registry's texts and numbers. Read fetches a text and lets Interpret
 * judge it by its row; Store turns a value into text for WriteSetting. Bad stored text is not an
 * error, it reads as the row's fallback.
 */
#include "game/settings/Settings.h"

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

bool WriteSetting(const std::string& name, const std::string& text, std::string* reason)
{
    QString why;
    if (kobold::platform::Registry::WriteString(kobold::platform::RegistryRoot::CurrentUser, SettingsKey, name, text, &why))
        return true;
    // `reason` is touched only on failure, so a caller can start with it empty and test it
    // afterwards.
    if (reason) *reason = why.toStdString();
    return false;
}

std::uint32_t Interpret(const Setting& setting, const std::string& stored)
{
    if (setting.type == Setting::Switch) return stored == "1" ? 1 : (stored == "0" ? 0 : setting.fallback);
    // Ten digits hold any 32-bit number, and the 64-bit sum cannot overflow with them.
    if (stored.empty() || stored.size() > 10) return setting.fallback;
    std::uint64_t value = 0;
    for (const char c : stored) {
        if (c < '0' || c > '9') return setting.fallback;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // The range is tested before narrowing: a zoom of "400" is kept, "401" gives 100.
    return value >= setting.min && value <= setting.max ? static_cast<std::uint32_t>(value) : setting.fallback;
}

std::uint32_t Read(const Setting& setting) { return Interpret(setting, ReadSetting(setting.name)); }

bool Store(const Setting& setting, std::uint32_t value, std::string* reason)
{
    // Any nonzero value is stored as "1", the only text read as on.
    if (setting.type == Setting::Switch) value = value ? 1 : 0;
    return WriteSetting(setting.name, std::to_string(value), reason);
}

}  // namespace klunker
