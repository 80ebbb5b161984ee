#include "platform/win/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace plat::win {

namespace {

std::atomic<int64_t> g_writeFault{-1};
std::atomic<uint32_t> g_tempCounter{0};

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Opens a fresh temporary file beside `path`; the name is unique within this process and the
// exclusive create keeps two processes from sharing one.
int OpenTemp(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_tempCounter++);
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view data) {
    int64_t fault = g_writeFault.exchange(-1);
    if (fault >= 0 && static_cast<uint64_t>(fault) < data.size()) {
        data = data.substr(0, static_cast<size_t>(fault));
        if (!WriteAll(fd, data)) return false;
        errno = ENOSPC;
        return false;
    }
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename is done; this only hastens its way to the disk
    ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* why) {
    // The step that failed and the system's reason, for the one line that tells a person why.
    auto fail = [&](const char* step) {
        if (why) *why = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    if (path.empty()) {
        if (why) *why = "no file name";
        return false;
    }
    std::string tempPath;
    int fd = OpenTemp(path, tempPath);
    if (fd < 0) return fail("cannot create a temporary file beside it");
    const char* step = nullptr;
    if (!WriteAll(fd, contents)) {
        step = "cannot write";
    } else if (::fsync(fd) != 0) {
        step = "cannot flush to the disk";
    }
    const int savedErrno = errno;
    if (::close(fd) != 0 && !step) step = "cannot close";
    if (step) errno = savedErrno;
    if (!step && ::rename(tempPath.c_str(), path.c_str()) != 0) step = "cannot replace the old file";
    if (step) {
        const int failedErrno = errno;
        ::unlink(tempPath.c_str());
        errno = failedErrno;
        return fail(step);
    }
    SyncFolder(FolderOf(path));
    return true;
}

void SetWriteFaultForTesting(int64_t bytes) { g_writeFault = bytes < 0 ? -1 : bytes; }

}  // namespace plat::win
