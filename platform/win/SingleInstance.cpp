/*
 * Guards against a second running instance with a non-blocking flock on a file named per
 * application. Create must come before TryAcquire, and Close releases both the lock and the file.
 */
#include "platform/win/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace plat::win {

std::string SingleInstance::LockPath(const char* name) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || !*dir) dir = std::getenv("TMPDIR");
    if (!dir || !*dir) dir = "/tmp";
    // The name becomes one file name: anything that could leave the folder is replaced.
    std::string file;
    // A null name counts as empty; "a/b" becomes "a_b", giving "<dir>/a_b.lock".
    for (const char* p = name ? name : ""; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        file.push_back((c == '/' || c == '\\' || c < 32) ? '_' : static_cast<char>(c));
    }
    // "." and ".." would name folders, so they also become "_".
    if (file.empty() || file == "." || file == "..") file.assign(1, '_');
    std::string path(dir);
    path.append("/").append(file).append(".lock");
    return path;
}

bool SingleInstance::Create(const char* name) {
    Close();
    fd_ = ::open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

bool SingleInstance::TryAcquire() {
    if (fd_ < 0) return false;
    // A second call does not lock again; the result holds until Close.
    if (held_) return true;
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    return held_;
}

void SingleInstance::Close() {
    if (fd_ >= 0) {
        if (held_) ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    fd_ = -1;
    held_ = false;
}

}  // namespace plat::win
