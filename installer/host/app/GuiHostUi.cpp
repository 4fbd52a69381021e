/*
 * Turns the messages of host and script into message boxes or, when unattended is set, into
 * console lines through Say. Message texts arrive as Windows-1252 bytes and are converted to
 * QString here; fixed captions come from Said. Unattended errors go to standard error, other
 * messages and questions to standard output.
 */
#include "installer/host/app/GuiHostUi.h"

#include <cstdio>

#include "installer/host/functions/InstallerTexts.h"
#include "platform/MessageBox.h"
#include "platform/Text1252.h"

namespace kobold::host {

using platform::FromWindows1252;

namespace {
void Say(FILE* to, const QString& caption, const QString& text)
{
    // A lone carriage return would make a terminal overwrite the line, so it becomes a line feed.
    // replace changes its string in place, hence the copy of text.
    std::fprintf(to, "[%s] %s\n", caption.toLocal8Bit().constData(), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
    // Flushed at once, so that a line is not left in the buffer if the run breaks off.
    std::fflush(to);
}
}  // namespace

void GuiHostUi::MessageBox(const std::string& text)
{
    if (unattended) return Say(stdout, Said(InstallerText::MessageCaption), FromWindows1252(text));
    platform::ShowMessage(nullptr, Said(InstallerText::MessageCaption), FromWindows1252(text));
}

bool GuiHostUi::AskYesNo(const std::string& text)
{
    if (unattended) {
        Say(stdout, Said(InstallerText::QuestionCaption), FromWindows1252(text) + QStringLiteral(" (unattended: yes)"));
        return true;
    }
    return platform::ShowMessage(nullptr, Said(InstallerText::QuestionCaption), FromWindows1252(text),
                                 platform::MessageIcon::Question, platform::MessageButtons::YesNo);
}

void GuiHostUi::ErrorBox(const std::string& caption, const std::string& text)
{
    if (unattended) return Say(stderr, FromWindows1252(caption), FromWindows1252(text));
    platform::ShowMessage(nullptr, FromWindows1252(caption), FromWindows1252(text), platform::MessageIcon::Error);
}

bool GuiHostUi::AskCancel()
{
    // No question is put in an unattended run, and false lets it go on. In the box No is the
    // default, so a stray Enter does not cancel.
    if (unattended) return false;
    return platform::ShowMessage(nullptr, Said(InstallerText::QuestionCaption), Said(InstallerText::ReallyCancel),
                                 platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo);
}

void GuiHostUi::NotAvailable(const std::string&)
{
    // Functions for windows, files and the system are carried out by their own
    // parts of the host; until then a call does nothing.
}

void GuiHostUi::ShowMessage(const std::string& caption, const std::string& text)
{
    if (unattended) return Say(stdout, FromWindows1252(caption), FromWindows1252(text));
    // The platform:: is needed: inside this class the plain name finds this member function
    // instead.
    platform::ShowMessage(nullptr, FromWindows1252(caption), FromWindows1252(text));
}

}  // namespace kobold::host
