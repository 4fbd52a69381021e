#pragma once

#include "platform/Text1252.h"

#include <string>

#include "installer/host/functions/HostUi.h"
#include "installer/script/MessageSink.h"

namespace kobold::kosp {

// Runs scripts for package authors on the console: message boxes become lines
// on standard output, questions are answered on standard input.
class ConsoleHost : public host::HostUi, public script::MessageSink {
public:
    void MessageBox(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void ErrorBox(const std::string& caption, const std::string& text) override;
    void NotAvailable(const std::string& function) override;
    void ShowMessage(const std::string& caption, const std::string& text) override;

    // An unattended run answers each question Yes, as the setup does.
    bool unattended = false;

private:
    bool reported_ = false;
};

using platform::ConsoleText;

}  // namespace kobold::kosp
