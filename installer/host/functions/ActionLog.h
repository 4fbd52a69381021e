#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/script/HostArgs.h"

namespace kobold::host {

// The log an author asks for with --log FILE: one line for each thing the
// run did to the system or asked of the user (files, folders, links,
// settings, the record, windows shown, answers taken), with its time and its
// result, written at once so that a run that dies leaves its lines.
class ActionLog {
public:
    // Starts a new log; false with the reason when FILE cannot be written.
    bool Open(const QString& path, QString& why);
    bool isOpen() const { return file_.isOpen(); }

    // Whether a call of this function goes into the log (pure values do not).
    static bool Logs(const HostFunctionDeclaration& function);
    // name("text", 3, true) with the call's arguments as the script gave them.
    static std::string Call(const HostFunctionDeclaration& function, const script::HostArgs& args);
    // What the call gave back, for the line's end.
    static std::string Value(const script::TVar& value);

    // One line: the time, then `text` (Windows-1252, as the script's texts are).
    void Line(const std::string& text);

private:
    QFile file_;
};

}  // namespace kobold::host
