#include "platform/FileDigest.h"

#include <QFile>
#include <array>
#include <cstdio>
#include <memory>
#include <xxhash.h>

namespace kobold::platform {

namespace {
std::string Text(const XXH128_hash_t& hash)
{
    std::array<char, 33> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                  static_cast<unsigned long long>(hash.low64));
    return "xxh128:" + std::string(hex.data(), 32);
}
}  // namespace

std::string ContentDigest(std::string_view bytes) { return Text(XXH3_128bits(bytes.data(), bytes.size())); }

std::optional<std::string> FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK) return std::nullopt;
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        XXH3_128bits_update(state.get(), chunk.data(), static_cast<std::size_t>(got));
    }
    return Text(XXH3_128bits_digest(state.get()));
}

}  // namespace kobold::platform
