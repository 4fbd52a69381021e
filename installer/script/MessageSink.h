#pragma once

#include <string>

namespace kobold::script {

// Where the script language's messages go: a message box in the installer, a
// console line in the package tool, a recorder in tests. Texts are 8-bit
// (Windows-1252) bytes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
};

}  // namespace kobold::script
