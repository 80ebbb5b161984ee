#include "platform/win/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat::win {
namespace {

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

WholeFileResult RefuseWholeFile(WholeFileResult result, int err, std::string* contents, int* error) {
    contents->clear();
    if (error) *error = err;
    return result;
}

}  // namespace

WholeFileResult ReadWholeFile(const std::string& path, size_t limit, std::string* contents, int* error) {
    contents->clear();
    if (error) *error = 0;
    // O_NONBLOCK: opening a FIFO for reading waits for a writer, and none may ever come.
    WholeFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        const int err = errno;
        const bool missing = err == ENOENT;
        return RefuseWholeFile(missing ? WholeFileResult::kMissing : WholeFileResult::kError, err, contents,
                               error);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return RefuseWholeFile(WholeFileResult::kError, errno, contents, error);
    if (S_ISDIR(st.st_mode)) return RefuseWholeFile(WholeFileResult::kFolder, 0, contents, error);
    if (!S_ISREG(st.st_mode)) return RefuseWholeFile(WholeFileResult::kNotRegular, 0, contents, error);
    if (st.st_size > 0 && static_cast<unsigned long long>(st.st_size) > limit) {
        return RefuseWholeFile(WholeFileResult::kTooLong, 0, contents, error);
    }
    // The size is only a hint: the file may grow while it is read, so the reading stops one byte past
    // the limit whatever the size said.
    contents->reserve(static_cast<size_t>(st.st_size));
    char block[65536];
    for (;;) {
        const size_t room = limit + 1 - contents->size();
        const ssize_t n = ::read(fd.get(), block, room < sizeof block ? room : sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            return RefuseWholeFile(WholeFileResult::kError, errno, contents, error);
        }
        if (n == 0) break;
        contents->append(block, static_cast<size_t>(n));
        if (contents->size() > limit) return RefuseWholeFile(WholeFileResult::kTooLong, 0, contents, error);
    }
    return WholeFileResult::kRead;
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
    return std::strerror(error != 0 ? error : EIO);
}

}  // namespace plat::win
