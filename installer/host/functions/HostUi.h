#pragma once

#include <string>

namespace kobold::host {

// What the host functions need from the screen (or the console). Texts are
// Windows-1252 bytes.
class HostUi {
public:
    virtual ~HostUi() = default;
    // "Messagebox", OK, no icon.
    virtual void MessageBox(const std::string& text) = 0;
    // "Frage", question icon, Yes and No: true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A failure the host function reports itself, with an error icon.
    virtual void ErrorBox(const std::string& caption, const std::string& text) = 0;
    // A host function this host cannot carry out (yet); it returns no value.
    virtual void NotAvailable(const std::string& function) = 0;
    // "Installation wirklich abbrechen?", No by default: true for Yes.
    virtual bool AskCancel() { return false; }
};

}  // namespace kobold::host
