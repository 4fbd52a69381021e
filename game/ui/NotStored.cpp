/*
 * Shows an error box with its caption from the language table; the body is the game's own text
 * with the caller's reason, read as UTF-8, below it.
 */
#include "game/ui/NotStored.h"

#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "platform/MessageBox.h"

namespace klunker {

void TellNotStored(QWidget* owner, const std::string& reason)
{
    constexpr int ErrorCaptionText = 2;
    namespace platform = kobold::platform;
    platform::ShowMessage(owner, LangQString(ErrorCaptionText),
                          GameTextOf(GameText::SettingNotSaved) + QLatin1Char('\n') + QString::fromStdString(reason),
                          platform::MessageIcon::Error);
}

}  // namespace klunker
