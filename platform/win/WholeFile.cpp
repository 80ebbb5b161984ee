/*
 * Reads small files whole under a byte limit and refuses folders, FIFOs and other non-regular
 * files without blocking on them. OpenRegularFile opens and classifies a path. ReadBounded reads
 * through it under WholeFileDescriptor, which closes the descriptor on every return. The two
 * public readers differ only in whether an overlong file is refused or cut. Every refusal clears
 * the output, and DescribeWholeFileResult turns a result and errno into text.
 */
#include "platform/win/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat::win {
namespace {

// Owns one descriptor; a negative value means none and is never closed.
class WholeFileDescriptor {
  public:
    explicit WholeFileDescriptor(int fd) : fd_(fd) {}
    ~WholeFileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    WholeFileDescriptor(const WholeFileDescriptor&) = delete;
    WholeFileDescriptor& operator=(const WholeFileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Clears the contents and stores err only if the caller asked for it, then returns `result`
// unchanged so a caller can refuse in one line.
WholeFileResult RefuseWholeFile(WholeFileResult result, int err, std::string* contents, int* error) {
    contents->clear();
    if (error) *error = err;
    return result;
}

}  // namespace

int OpenRegularFile(const std::string& path, WholeFileResult* result, int* error, unsigned long long* size) {
    // Closes any descriptor already opened so that no failure path leaks it; each out pointer may
    // be null.
    auto refuse = [&](WholeFileResult why, int err, int fd) {
        if (fd >= 0) ::close(fd);
        if (result) *result = why;
        if (error) *error = err;
        return -1;
    };
    // O_NONBLOCK: opening a FIFO for reading waits for a writer, and none may ever come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        // Only a missing file is told apart; permission and other errors read as kError, with
        // errno kept.
        return refuse(err == ENOENT ? WholeFileResult::kMissing : WholeFileResult::kError, err, -1);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(WholeFileResult::kError, errno, fd);
    if (S_ISDIR(st.st_mode)) return refuse(WholeFileResult::kFolder, 0, fd);
    if (!S_ISREG(st.st_mode)) return refuse(WholeFileResult::kNotRegular, 0, fd);
    if (result) *result = WholeFileResult::kRead;
    if (error) *error = 0;
    // The size from fstat is only a hint; a non-positive size reads as 0.
    if (size) *size = st.st_size > 0 ? static_cast<unsigned long long>(st.st_size) : 0;
    return fd;
}

namespace {

// Reads at most `limit` + 1 bytes of the regular file at `path`. A file past `limit` is refused, or,
// with `keepHead`, cut to its first `limit` bytes.
WholeFileResult ReadBounded(const std::string& path, size_t limit, std::string* contents, int* error,
                            bool keepHead) {
    contents->clear();
    if (error) *error = 0;
    WholeFileResult opened = WholeFileResult::kRead;
    int openError = 0;
    unsigned long long size = 0;
    WholeFileDescriptor fd(OpenRegularFile(path, &opened, &openError, &size));
    if (fd.get() < 0) return RefuseWholeFile(opened, openError, contents, error);
    if (size > limit && !keepHead) return RefuseWholeFile(WholeFileResult::kTooLong, 0, contents, error);
    // The size is only a hint: the file may grow while it is read, so the reading stops one byte past
    // the limit whatever the size said.
    contents->reserve(static_cast<size_t>(size < limit ? size : limit + 1));
    char block[65536];
    for (;;) {
        // Never zero, since the loop returns as soon as the contents pass the limit. With limit 10
        // and a file grown to 15 bytes, reading stops at 11 bytes and yields kTooLong.
        const size_t room = limit + 1 - contents->size();
        const ssize_t n = ::read(fd.get(), block, room < sizeof block ? room : sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            return RefuseWholeFile(WholeFileResult::kError, errno, contents, error);
        }
        if (n == 0) break;
        contents->append(block, static_cast<size_t>(n));
        if (contents->size() > limit) {
            if (!keepHead) return RefuseWholeFile(WholeFileResult::kTooLong, 0, contents, error);
            contents->resize(limit);
            // The head comes back with kTooLong and error left at 0, so a caller can tell a cut
            // read from a whole one.
            return WholeFileResult::kTooLong;
        }
    }
    return WholeFileResult::kRead;
}

}  // namespace

WholeFileResult ReadWholeFile(const std::string& path, size_t limit, std::string* contents, int* error) {
    return ReadBounded(path, limit, contents, error, false);
}

WholeFileResult ReadFileHead(const std::string& path, size_t limit, std::string* contents, int* error) {
    return ReadBounded(path, limit, contents, error, true);
}

std::string DescribeWholeFileResult(WholeFileResult result, size_t limit, int error) {
    switch (result) {
        case WholeFileResult::kRead:
            return "read";
        case WholeFileResult::kFolder:
            return "a folder stands in its place";
        case WholeFileResult::kNotRegular:
            return "not a regular file";
        case WholeFileResult::kTooLong:
            return "longer than " + std::to_string(limit) + " bytes";
        case WholeFileResult::kMissing:
        case WholeFileResult::kError:
            break;
    }
    // kMissing and kError take the errno text; with no errno recorded, EIO's text is used.
    return std::strerror(error != 0 ? error : EIO);
}

}  // namespace plat::win
