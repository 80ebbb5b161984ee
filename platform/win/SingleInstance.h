// The single-instance guard: an advisory lock on a file named after the application in
// $XDG_RUNTIME_DIR (or the temporary folder). The kernel drops it if the process dies.
#pragma once

#include <string>

namespace plat::win {

class SingleInstance {
public:
    SingleInstance() = default;
    ~SingleInstance() { Close(); }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Opens the lock file of `name`; false when it cannot be created.
    bool Create(const char* name);
    // Takes the lock without waiting; false when another instance holds it.
    bool TryAcquire();
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // The lock file's path for an application name.
    static std::string LockPath(const char* name);

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace plat::win
