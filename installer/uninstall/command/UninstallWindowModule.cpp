#include "installer/uninstall/command/UninstallWindowModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

// The module's bytes, put into this program by UninstallWindowBytes.cpp.
extern "C" const unsigned char kosp_uninstall_window_start[];
extern "C" const unsigned char kosp_uninstall_window_end[];

namespace kobold::uninstall {

namespace {

// The module in an anonymous memory file: nothing is written to disk, and no
// other file can stand in for it.
int ModuleFile(QString& why)
{
    const int fd = memfd_create("kosp-uninstall-window", MFD_CLOEXEC);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    const unsigned char* at = kosp_uninstall_window_start;
    while (at < kosp_uninstall_window_end) {
        const ssize_t written = write(fd, at, static_cast<std::size_t>(kosp_uninstall_window_end - at));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            close(fd);
            return -1;
        }
        at += written;
    }
    return fd;
}

}  // namespace

std::optional<int> ShowUninstallWindow(const UninstallWindowCall& call, QString& why)
{
    const int fd = ModuleFile(why);
    if (fd < 0) return std::nullopt;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);  // stays loaded until the program ends
    close(fd);  // the loaded module keeps its own mapping
    if (!module) {
        why = QString::fromLocal8Bit(dlerror());
        return std::nullopt;
    }
    const auto entry = reinterpret_cast<UninstallWindowEntry>(dlsym(module, UninstallWindowEntryName));
    if (!entry) {
        why = QString::fromLocal8Bit(dlerror());
        return std::nullopt;
    }
    return entry(call);
}

}  // namespace kobold::uninstall
