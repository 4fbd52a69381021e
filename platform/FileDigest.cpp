/*
 * Computes 128-bit XXH3 digests of content held in memory, of a whole file, of a range of an open
 * file, or of bytes added piece by piece. The four ways share the Text function for the result, so
 * equal bytes give equal strings however they were read. Failures to read give no digest and not
 * one of the part read so far.
 */
#include "platform/FileDigest.h"

#include <QFile>
#include <array>
#include <cstdio>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <vector>
#include <xxhash.h>

#include <fcntl.h>
#include <unistd.h>

namespace kobold::platform {

namespace {
std::string Text(const XXH128_hash_t& hash)
{
    // 32 digits and the closing zero. Both halves are padded to 16 digits, the high one first:
    // high 1 and low 0x2a end in "...0001" and "...002a".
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

std::optional<std::string> FileRangeDigest(int fd, std::uint64_t offset, std::uint64_t length)
{
    if (fd < 0) return std::nullopt;
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    std::vector<char> chunk(1 << 20);
    bool ok = state && XXH3_128bits_reset(state.get()) == XXH_OK;
    while (ok && length > 0) {
        // Never asks for more than is left, so bytes behind the range stay out of the digest.
        const ssize_t got = ::pread(fd, chunk.data(), std::min<std::uint64_t>(chunk.size(), length), static_cast<off_t>(offset));
        if (got <= 0) {
            // An interrupted read is tried again. Any other error, or the file's end before
            // `length` bytes, ends the loop without a digest: 10 bytes asked and 6 there reads 6,
            // then 0, and fails.
            ok = got < 0 && errno == EINTR;
            continue;
        }
        XXH3_128bits_update(state.get(), chunk.data(), static_cast<std::size_t>(got));
        offset += static_cast<std::uint64_t>(got);
        length -= static_cast<std::uint64_t>(got);
    }
    if (!ok) return std::nullopt;
    return Text(XXH3_128bits_digest(state.get()));
}

ContentDigester::ContentDigester() : state_(XXH3_createState())
{
    if (!state_ || XXH3_128bits_reset(static_cast<XXH3_state_t*>(state_)) != XXH_OK) throw std::bad_alloc();
}

ContentDigester::~ContentDigester() { XXH3_freeState(static_cast<XXH3_state_t*>(state_)); }

void ContentDigester::Add(const char* data, std::size_t size) { XXH3_128bits_update(static_cast<XXH3_state_t*>(state_), data, size); }

// Taking the digest leaves the state as it is, so more bytes may be added afterwards.
std::string ContentDigester::Result() const { return Text(XXH3_128bits_digest(static_cast<const XXH3_state_t*>(state_))); }

}  // namespace kobold::platform
