// Any bytes as an install script for `kosp check`: lines, tokens and tree as
// the installer makes them, then every warning the checker can find. Nothing
// may crash, loop or touch memory it does not own, whatever the tree holds.
#include <cstdint>
#include <string>

#include "installer/package/ScriptText.h"
#include "installer/script/ScriptProgram.h"
#include "tools/kosp/check/ScriptChecker.h"

using namespace kobold::script;

namespace {
struct Quiet : MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Quiet quiet;
    ScriptProgram program(quiet);
    if (!program.Parse(kobold::package::SplitScriptLines({reinterpret_cast<const char*>(data), size})).ok()) return 0;
    (void)kobold::kosp::CheckScript(*program.root(), program.tokens());
    return 0;
}
