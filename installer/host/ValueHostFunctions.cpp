/*
 * Registers the script functions that need no package, window or file: message and question boxes,
 * text and number conversion, MD5, colours, ticks, random numbers, waiting and array sizes. The
 * handlers read their arguments by the names in the function table and return a result, or nullopt
 * where the function is declared void. The user interface and the random generator are captured by
 * reference, so both must outlive the set.
 */
#include <QThread>

#include "installer/host/HostFamilies.h"
#include "platform/Md5.h"

namespace kobold::host {

using namespace kobold::script;

namespace {

// Red is the lowest byte: rgb(255, 128, 0) gives 255 + 32768 = 33023. Out-of-range parts keep
// their low eight bits, so 256 counts as 0 and -1 as 255, and the sum cannot exceed 16777215.
std::int32_t Rgb(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return (r & 255) + (g & 255) * 256 + (b & 255) * 65536;
}
}  // namespace

void AddValueFunctions(HostFunctionSet& set, HostContext& context)
{
    HostUi& ui = context.ui;
    set.Add("messageBox", [&ui](TCInterpreterEx& in, VarList& f) -> Result {
        ui.MessageBox(TextArgument(in, f, "s1"));
        return std::nullopt;
    });
    set.Add("askYesNo", [&ui](TCInterpreterEx& in, VarList& f) -> Result {
        return BoolResult(ui.AskYesNo(TextArgument(in, f, "text")) ? 1 : 0);
    });
    set.Add("inttostr", [](TCInterpreterEx& in, VarList& f) -> Result {
        return TextResult(IntToStr(in.GetIntVar(f, "i1")));
    });
    set.Add("chr", [](TCInterpreterEx& in, VarList& f) -> Result { return TextResult(Chr(in.GetIntVar(f, "i1"))); });
    set.Add("MD5", [](TCInterpreterEx& in, VarList& f) -> Result {
        return TextResult(platform::Md5Hex(TextArgument(in, f, "text")));
    });
    set.Add("replace", [](TCInterpreterEx& in, VarList& f) -> Result {
        // Two strings, so that the arguments do not share storage; both live until ReplaceAll has
        // returned.
        std::string heldFind, heldWith;
        return TextResult(ReplaceAll(TextArgument(in, f, "s1"), TextArgumentRef(in, f, "s2", heldFind),
                                        TextArgumentRef(in, f, "s3", heldWith)));
    });
    set.Add("rgb", [](TCInterpreterEx& in, VarList& f) -> Result {
        return IntResult(Rgb(in.GetIntVar(f, "r"), in.GetIntVar(f, "g"), in.GetIntVar(f, "b")));
    });
    set.Add("gettickcount", [](TCInterpreterEx&, VarList&) -> Result { return IntResult(TickCount()); });
    LinearRandom& random = context.random;
    set.Add("random", [&random](TCInterpreterEx& in, VarList& f) -> Result {
        return IntResult(random.Next(in.GetIntVar(f, "i1")));
    });
    set.Add("sleep", [](TCInterpreterEx& in, VarList& f) -> Result {
        const std::int32_t wait = in.GetIntVar(f, "wait");
        // A negative wait would turn into a huge unsigned number. The sleep blocks the thread the
        // script runs on, so that thread handles no events meanwhile.
        if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
        return std::nullopt;
    });
    // The name is looked up among this call's arguments, then the globals.
    set.Add("setArraySize", [](TCInterpreterEx& in, VarList& f) -> Result {
        in.SetArraySize(f, TextArgument(in, f, "name"), in.GetIntVar(f, "arraysize"));
        return std::nullopt;
    });
}

}  // namespace kobold::host
