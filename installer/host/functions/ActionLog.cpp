/*
 * Turns host function calls into lines of a log file. Logs decides by family and name whether a
 * call belongs there, Call and Value write its arguments and result as text, and Line adds the
 * time and writes to the file that Open started. Logs, Call and Value are static and need no open
 * log.
 */
#include "installer/host/functions/ActionLog.h"

#include <QDateTime>
#include <set>
#include <string_view>

#include "installer/script/TokenKind.h"
#include "platform/Text1252.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
// The window and value functions that show something or read an answer
// the user gave; every system function is logged.
const std::set<std::string_view>& Shown()
{
    // Names here must match the declared function names exactly; a function outside the System
    // family that is not listed stays out of the log.
    static const std::set<std::string_view> names = {
        "messageBox", "askYesNo",   "showModal",            "showUnmodal",     "closeForm", "showFolderDialog",
        "isChecked",  "getCaption", "getListBoxCurrentItem", "setCancelButton", "exitSetup", "setLanguage"};
    return names;
}

std::string Quoted(const std::string& text)
{
    // Line breaks become the two characters \r or \n, so a text of several lines still takes one
    // log line. Quotes and backslashes stay as they are.
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\r' || c == '\n') quoted += c == '\r' ? "\\r" : "\\n";
        else quoted += c;
    }
    return quoted + "\"";
}
}  // namespace

bool ActionLog::Open(const QString& path, QString& why)
{
    file_.setFileName(path);
    // Truncate drops the content of an earlier log at this path; Unbuffered hands each line to the
    // system at once, not at close.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text | QIODevice::Unbuffered)) return true;
    why = path + QStringLiteral(": ") + file_.errorString();
    return false;
}

bool ActionLog::Logs(const HostFunctionDeclaration& function)
{
    return function.family == HostFamily::System || Shown().count(function.name) > 0;
}

std::string ActionLog::Call(const HostFunctionDeclaration& function, const HostArgs& args)
{
    std::string call = std::string(function.name) + "(";
    for (std::size_t k = 0; k < function.parameters.size(); ++k) {
        if (k) call += ", ";
        const int at = static_cast<int>(k);
        switch (function.parameters[k].type) {
        case tkInt: call += std::to_string(args.Int(at)); break;
        case tkBool: call += args.Bool(at) ? "true" : "false"; break;
        default: call += Quoted(args.Text(at));
        }
    }
    return call + ")";
}

std::string ActionLog::Value(const TVar& value)
{
    // Checked first, since for an array the type does not say that there are several values; an
    // array of size 3 gives "an array of 3".
    if (value.isArray) return "an array of " + std::to_string(value.size);
    switch (value.type) {
    case tkInt: return std::to_string(value.single.i);
    case tkBool: return value.single.b ? "true" : "false";
    default: return Quoted(value.single.s);
    }
}

void ActionLog::Line(const std::string& text)
{
    // Without an open file the line is dropped, so callers need not ask whether a log was wanted.
    if (!file_.isOpen()) return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                         platform::FromWindows1252(text) + QLatin1Char('\n');
    file_.write(line.toUtf8());
}

}  // namespace kobold::host
