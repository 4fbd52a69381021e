#pragma once

#include "installer/host/functions/HostUi.h"
#include "installer/script/MessageSink.h"

namespace kobold::host {

// Host messages as real message boxes; in an unattended run, as lines on the
// console (a question is answered Yes: nobody is there to answer).
class GuiHostUi : public HostUi, public script::MessageSink {
public:
    bool unattended = false;

    void MessageBox(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void ErrorBox(const std::string& caption, const std::string& text) override;
    void NotAvailable(const std::string& function) override;
    bool AskCancel() override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
};

}  // namespace kobold::host
