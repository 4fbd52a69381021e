#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kobold::platform {

// A digest of content that tells whether a file changed since it was
// written: "xxh128:" and 32 hex digits. Fast enough to take of every file an
// installation writes (not meant to stand against an attacker).
std::string ContentDigest(std::string_view bytes);
// The digest of a file's contents, read in chunks; none when it cannot be read.
std::optional<std::string> FileDigest(const QString& path);
// The digest of `length` bytes of the open file `fd` from `offset`, read
// with pread (not mapped, so the pages do not count for this process; the
// file's position is not moved, so another thread may read it meanwhile).
std::optional<std::string> FileRangeDigest(int fd, std::uint64_t offset, std::uint64_t length);

// The same digest taken of bytes as they come, for a writer that streams.
class ContentDigester {
public:
    ContentDigester();
    ~ContentDigester();
    ContentDigester(const ContentDigester&) = delete;
    ContentDigester& operator=(const ContentDigester&) = delete;
    void Add(const char* data, std::size_t size);
    std::string Result() const;

private:
    void* state_;  // the hash's state, which its library allocates
};

}  // namespace kobold::platform
