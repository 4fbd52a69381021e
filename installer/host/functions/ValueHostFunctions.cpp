#include <QThread>
#include <algorithm>
#include <chrono>

#include "installer/host/functions/HostFamilies.h"
#include "installer/host/functions/InstallerTexts.h"
#include "installer/script/RuntimeError.h"
#include "platform/Md5.h"

namespace kobold::host {

using namespace kobold::script;

namespace {

std::int32_t Rgb(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return (r & 255) + (g & 255) * 256 + (b & 255) * 65536;
}
}  // namespace

void AddValueFunctions(HostFunctionSet& set, HostContext& context)
{
    HostUi& ui = context.ui;
    set.Add("messageBox", [&ui](const HostArgs& a) -> Result {
        ui.MessageBox(a.Text(0));
        return std::nullopt;
    });
    set.Add("askYesNo", [&ui](const HostArgs& a) -> Result {
        return BoolResult(ui.AskYesNo(a.Text(0)) ? 1 : 0);
    });
    set.Add("inttostr", [](const HostArgs& a) -> Result {
        return TextResult(IntToStr(a.Int(0)));
    });
    set.Add("chr", [](const HostArgs& a) -> Result { return TextResult(Chr(a.Int(0))); });
    set.Add("MD5", [](const HostArgs& a) -> Result {
        return TextResult(platform::Md5Hex(a.Text(0)));
    });
    set.Add("replace", [](const HostArgs& a) -> Result {
        return TextResult(ReplaceAll(a.Text(0), a.TextRef(1), a.TextRef(2)));
    });
    set.Add("rgb", [](const HostArgs& a) -> Result {
        return IntResult(Rgb(a.Int(0), a.Int(1), a.Int(2)));
    });
    set.Add("gettickcount", [](const HostArgs&) -> Result { return IntResult(TickCount()); });
    LinearRandom& random = context.random;
    set.Add("random", [&random](const HostArgs& a) -> Result {
        return IntResult(random.Next(a.Int(0)));
    });
    // The windows go on painting (and Cancel can be pressed) while it waits.
    set.Add("sleep", [&context](const HostArgs& a) -> Result {
        const std::int32_t wait = a.Int(0);
        if (wait <= 0) return std::nullopt;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            if (context.keepAlive) context.keepAlive();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            QThread::msleep(static_cast<unsigned long>(std::clamp<long long>(left, 1, 20)));
        }
        return std::nullopt;
    });
    set.Add("isUnattended", [&context](const HostArgs&) -> Result { return BoolResult(context.options.unattended ? 1 : 0); });
    set.Add("getOption", [&context](const HostArgs& a) -> Result {
        const auto given = context.options.values.find(a.Text(0));
        return TextResult(given != context.options.values.end() ? given->second : a.Text(1));
    });
    // The run ends like after a run-time error, but as the script wanted: with its code, nothing undone.
    set.Add("exitSetup", [&context](const HostArgs& a) -> Result {
        context.exitCode = a.Int(0);
        script::Raise("exitSetup(" + std::to_string(a.Int(0)) + ")");
    });
    set.Add("setLanguage", [](const HostArgs& a) -> Result {
        const std::int32_t language = a.Int(0);
        if (language == 1 || language == 2) SetInstallerLanguage(static_cast<InstallerLanguage>(language));
        return std::nullopt;
    });
    set.Add("length", [](const HostArgs& a) -> Result { return IntResult(static_cast<std::int32_t>(a.TextRef(0).size())); });
    set.Add("strToInt", [](const HostArgs& a) -> Result { return IntResult(StrToInt(a.TextRef(0), a.Int(1))); });
    set.Add("substring", [](const HostArgs& a) -> Result {
        const std::string& text = a.TextRef(0);
        const std::int64_t size = static_cast<std::int64_t>(text.size());
        // The characters from start to start + count that lie inside the text.
        const std::int64_t from = a.Int(1), to = from + std::max<std::int64_t>(a.Int(2), 0);
        const std::int64_t start = std::clamp<std::int64_t>(from, 0, size);
        const std::int64_t end = std::clamp<std::int64_t>(to, start, size);
        return TextResult(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    });
    // The name is looked up among this call's arguments, then the globals.
    set.Add("setArraySize", [](const HostArgs& a) -> Result {
        TCInterpreterEx& in = a.interpreter();
        VarList& f = a.frame();
        in.SetArraySize(f, a.Text(0), a.Int(1));
        return std::nullopt;
    });
}

}  // namespace kobold::host
