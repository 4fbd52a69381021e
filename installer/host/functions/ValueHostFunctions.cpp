#include <QThread>
#include <algorithm>
#include <chrono>

#include "installer/host/functions/HostFamilies.h"
#include "installer/host/functions/InstallerTexts.h"
#include "installer/host/tables/ValueRows.h"
#include "installer/script/RuntimeError.h"
#include "platform/Md5.h"

namespace kobold::host {

using namespace kobold::script;

void fn::messageBox::Run(HostContext& context, const std::string& s1) { context.ui.MessageBox(s1); }

bool fn::askYesNo::Run(HostContext& context, const std::string& text) { return context.ui.AskYesNo(text); }

std::string fn::inttostr::Run(HostContext&, std::int32_t i1) { return IntToStr(i1); }

std::string fn::chr::Run(HostContext&, std::int32_t i1) { return Chr(i1); }

std::string fn::MD5::Run(HostContext&, const std::string& text) { return platform::Md5Hex(text); }

std::string fn::replace::Run(HostContext&, const std::string& s1, const std::string& s2, const std::string& s3)
{
    return ReplaceAll(s1, s2, s3);
}

std::int32_t fn::rgb::Run(HostContext&, std::int32_t r, std::int32_t g, std::int32_t b)
{
    return (r & 255) + (g & 255) * 256 + (b & 255) * 65536;
}

std::int32_t fn::gettickcount::Run(HostContext&) { return TickCount(); }

std::int32_t fn::random::Run(HostContext& context, std::int32_t i1) { return context.random.Next(i1); }

// The windows go on painting (and Cancel can be pressed) while it waits.
void fn::sleep::Run(HostContext& context, std::int32_t wait)
{
    if (wait <= 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        if (context.keepAlive) context.keepAlive();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        QThread::msleep(static_cast<unsigned long>(std::clamp<long long>(left, 1, 20)));
    }
}

bool fn::isUnattended::Run(HostContext& context) { return context.options.unattended; }

std::string fn::getOption::Run(HostContext& context, const std::string& key, const std::string& fallback)
{
    const auto given = context.options.values.find(key);
    return given != context.options.values.end() ? given->second : fallback;
}

// The run ends like after a run-time error, but as the script wanted: with its code, nothing undone.
void fn::exitSetup::Run(HostContext& context, std::int32_t code)
{
    context.exitCode = code;
    Raise("exitSetup(" + std::to_string(code) + ")");
}

std::int32_t fn::getUserLanguage::Run(HostContext&) { return static_cast<std::int32_t>(UserLanguage()); }

void fn::setLanguage::Run(HostContext&, std::int32_t language)
{
    if (language == 1 || language == 2) SetInstallerLanguage(static_cast<InstallerLanguage>(language));
}

std::int32_t fn::length::Run(HostContext&, const std::string& s) { return static_cast<std::int32_t>(s.size()); }

std::int32_t fn::strToInt::Run(HostContext&, const std::string& text, std::int32_t fallback) { return StrToInt(text, fallback); }

// The characters from start to start + count that lie inside the text.
std::string fn::substring::Run(HostContext&, const std::string& s, std::int32_t start, std::int32_t count)
{
    const std::int64_t size = static_cast<std::int64_t>(s.size());
    const std::int64_t from = std::clamp<std::int64_t>(start, 0, size);
    const std::int64_t to = std::clamp<std::int64_t>(std::int64_t{start} + std::max<std::int64_t>(count, 0), from, size);
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// The name is looked up among this call's arguments, then the globals; it is
// read first, since the array resized may be the argument that holds it.
void fn::setArraySize::Run(HostContext&, CallScope scope, const std::string& name, std::int32_t arraysize)
{
    scope.interpreter.SetArraySize(scope.frame, std::string(name), arraysize);
}

void AddValueFunctions(HostFunctionSet& set, HostContext& context) { set.Bind<ValueFamily>(context); }

}  // namespace kobold::host
