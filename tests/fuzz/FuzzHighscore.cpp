// Any bytes as highscore.dat: read the records, check their digests, write
// the table back. The round trip of a table that was read must be exact.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/halloffame/HighscoreTable.h"

using namespace klunker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto table = HighscoreTable::Parse(bytes.substr(0, std::min<std::size_t>(size, HighscoreTable::ReadSize)));
    if (!table) return 0;
    (void)table->Verify();
    const std::string written = table->Serialise();
    if (written.size() != static_cast<std::size_t>(HighscoreTable::FileSize)) std::abort();
    const auto again = HighscoreTable::Parse(std::string_view(written).substr(0, HighscoreTable::ReadSize));
    if (!again || again->Serialise() != written) std::abort();
    table->Seal();
    if (!table->Verify()) std::abort();
    return 0;
}
