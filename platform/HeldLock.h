#pragma once

#include <QString>

namespace kobold::platform {

// An advisory lock that the kernel holds for this process until it is
// released or the process ends in any way (a kill included), so a lock left
// behind can never be mistaken for a living holder: flock(2) on a lock file
// that is opened without following a link and never deleted (deleting it
// would let two holders lock two different files of one name).
class HeldLock {
public:
    enum class State { Held, Busy, Failed };

    HeldLock() = default;
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // Takes the lock of `path` without waiting: Busy while another process
    // holds it, Failed with the reason (a link or a folder in its place, no
    // rights, a full disk) when it cannot be taken at all.
    State Take(const QString& path, QString& reason);
    bool held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

}  // namespace kobold::platform
