#pragma once

#include <QString>

#include "game/settings/LanguageTable.h"

namespace klunker {

// Text n of the language table in the current language, for the windows.
inline QString LangQString(int n) { return QString::fromUtf8(LangText(n)); }

}  // namespace klunker
