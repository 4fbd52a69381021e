#pragma once

#include <QString>
#include <optional>
#include <string>

namespace kobold::platform {

// Windows-1252 bytes (script strings, package texts, highscore names) to
// Unicode, for showing them or using them as file names.
QString FromWindows1252(const std::string& bytes);

// Unicode to Windows-1252; the position (0-based) of the first character
// without a Windows-1252 code in `badAt` when there is one.
std::optional<std::string> ToWindows1252(const QString& text, qsizetype* badAt = nullptr);

// Text for a script: Windows-1252 bytes, "?" for a character without a code.
std::string ToScriptText(const QString& text);

// Windows-1252 bytes as UTF-8 for the console; CRs become line breaks.
std::string ConsoleText(const std::string& bytes);

}  // namespace kobold::platform
