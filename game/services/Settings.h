#pragma once

#include <cstdint>
#include <string>

namespace klunker {

// The game's preferences: named text values under the current user's key
// "Software\Kobold-Software\Klunker\Daten". Each call opens and closes the key.
std::string ReadSetting(const std::string& name);       // "" when absent
bool WriteSetting(const std::string& name, const std::string& text);  // false when it could not be stored

// How the stored texts are understood.
bool SoundSetting(const std::string& stored);             // on unless exactly "0"
bool CoverSetting(const std::string& stored);             // on only when exactly "1"
// A colour 0x00BBGGRR as decimal text; anything that is not a whole number
// from 0 to 0xFFFFFF keeps `fallback`.
std::uint32_t ColourSetting(const std::string& stored, std::uint32_t fallback);

inline constexpr std::uint32_t DefaultCoverColour1 = 16711680;  // blue
inline constexpr std::uint32_t DefaultCoverColour2 = 65535;     // yellow

// The menu item "Sounds abspielen" was switched: stored at once.
bool StoreSoundSwitch(bool checked);

}  // namespace klunker
