#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kobold::package {

// A file mapped read-only into memory: its bytes are read from the disk only
// when touched, so a large package costs address space, not heap.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps `path`; false with a reason in `error` when it cannot.
    bool Open(const std::string& path, std::string& error);
    void Close();

    std::string_view Bytes() const { return {data_, size_}; }
    // The file as it was opened, whatever its name leads to since: read it
    // with explicit offsets (pread, copy_file_range), never by its name.
    int descriptor() const { return fd_; }
    // False when the file was cut short since it was mapped: a read of its
    // lost pages would end the program with a bus error.
    bool Whole() const;

private:
    int fd_ = -1;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace kobold::package
