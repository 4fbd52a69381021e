/*
 * Answers a script's messages and questions on the console: errors and the notice about windows go
 * to standard error, the rest to standard output, with the texts passed through ConsoleText first.
 */
#include "tools/kosp/ConsoleHost.h"

#include <iostream>

#include "platform/Text1252.h"

namespace kobold::kosp {

void ConsoleHost::MessageBox(const std::string& text)
{
    std::cout << "[Messagebox] " << ConsoleText(text) << std::endl;
}

bool ConsoleHost::AskYesNo(const std::string& text)
{
    if (unattended) {
        std::cout << "[Frage] " << ConsoleText(text) << " (unattended: yes)" << std::endl;
        return true;
    }
    // Flushed without a line end, so the prompt shows before getline starts to wait.
    std::cout << "[Frage] " << ConsoleText(text) << " (y/n) " << std::flush;
    std::string answer;
    // End of input counts as No, like an empty line; only the first character decides, so "yes"
    // and "ja" are both Yes.
    if (!std::getline(std::cin, answer)) return false;
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y' || answer[0] == 'j' || answer[0] == 'J');
}

void ConsoleHost::ErrorBox(const std::string& caption, const std::string& text)
{
    std::cerr << "[" << ConsoleText(caption) << "] " << ConsoleText(text) << std::endl;
}

void ConsoleHost::NotAvailable(const std::string& function)
{
    // Only the windows are left out here: said once, at the first of them.
    if (reported_) return;
    reported_ = true;
    std::cerr << "kosp: this script builds windows (" << function
              << " is the first); windows need the installer, so here they do nothing" << std::endl;
}

void ConsoleHost::ShowMessage(const std::string& caption, const std::string& text)
{
    std::cout << "[" << ConsoleText(caption) << "] " << ConsoleText(text) << std::endl;
}

}  // namespace kobold::kosp
