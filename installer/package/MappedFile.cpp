/*
 * Maps a regular file read-only and keeps its descriptor open beside the mapping, so that its
 * present size can be compared with the mapped one.
 */
#include "installer/package/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kobold::package {

MappedFile::~MappedFile() { Close(); }

bool MappedFile::Open(const std::string& path, std::string& error)
{
    // Reusing the object drops the earlier mapping first, which ends views obtained from Bytes().
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "is a folder" : std::strerror(errno);
        ::close(fd);
        return false;
    }
    size_ = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file opens successfully with no mapping and an
    // empty view.
    if (size_ > 0) {
        void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            error = std::strerror(errno);
            ::close(fd);
            size_ = 0;
            return false;
        }
        data_ = static_cast<const char*>(data);
        mapped_ = true;
    }
    fd_ = fd;  // kept to see whether the file is cut short later
    return true;
}

bool MappedFile::Whole() const
{
    // Without a mapping there are no pages to lose.
    if (!mapped_ || fd_ < 0) return true;
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && static_cast<std::size_t>(info.st_size) >= size_;
}

void MappedFile::Close()
{
    // Unmapping needs the original size_, so the fields are reset afterwards; a second Close()
    // then does nothing.
    if (mapped_) ::munmap(const_cast<char*>(data_), size_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

}  // namespace kobold::package
