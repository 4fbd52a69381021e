#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Edition.h"

namespace klunker {

// What the command line asks for. Parsed before any window exists, so
// --help and --version work without a display.
struct CommandLine {
    bool exit = false;       // answered already (help, version or an error)
    int exitCode = 0;
    std::string output;      // for standard output
    std::string error;       // for standard error
    std::optional<std::uint64_t> seed;
};

CommandLine ParseCommandLine(const QStringList& arguments, const Edition& edition);

}  // namespace klunker
