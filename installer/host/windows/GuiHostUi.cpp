#include "installer/host/windows/GuiHostUi.h"

#include "platform/MessageBox.h"
#include "platform/Text1252.h"

namespace kobold::host {

using platform::FromWindows1252;

void GuiHostUi::MessageBox(const std::string& text)
{
    platform::ShowMessage(nullptr, QStringLiteral("Messagebox"), FromWindows1252(text));
}

bool GuiHostUi::AskYesNo(const std::string& text)
{
    return platform::ShowMessage(nullptr, QStringLiteral("Frage"), FromWindows1252(text),
                                 platform::MessageIcon::Question, platform::MessageButtons::YesNo);
}

void GuiHostUi::ErrorBox(const std::string& caption, const std::string& text)
{
    platform::ShowMessage(nullptr, FromWindows1252(caption), FromWindows1252(text), platform::MessageIcon::Error);
}

bool GuiHostUi::AskCancel()
{
    return platform::ShowMessage(nullptr, QStringLiteral("Frage"), QStringLiteral("Installation wirklich abbrechen?"),
                                 platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo);
}

void GuiHostUi::NotAvailable(const std::string&)
{
    // Functions for windows, files and the system are carried out by their own
    // parts of the host; until then a call does nothing.
}

void GuiHostUi::ShowMessage(const std::string& caption, const std::string& text)
{
    platform::ShowMessage(nullptr, FromWindows1252(caption), FromWindows1252(text));
}

}  // namespace kobold::host
