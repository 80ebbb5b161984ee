#include "tests/support/ProcessorClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/win/Process.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

// The processors this process's live claims hold, so that claims of one test held at once differ
// even when every processor is held elsewhere and they are shared.
std::mutex heldLock;
std::multiset<int> held;

int OpenFile(const fs::path& path) { return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644); }

// The round-robin count kept in `fd` (0 when the file is new or unreadable).
unsigned long ReadCount(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? std::strtoul(text, nullptr, 10) : 0;
}

// A count left unwritten only makes the next claim start where this one did.
void WriteCount(int fd, unsigned long count) {
    const std::string text = std::to_string(count) + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

ProcessorClaim::ProcessorClaim() {
    const std::vector<int>& allowed = plat::win::StartingProcessors();
    if (allowed.empty()) return;
    const size_t n = allowed.size();
    std::error_code ec;
    const fs::path folder = NURIHA_PROCESSOR_CLAIMS_DIR;
    fs::create_directories(folder, ec);
    // The count is read and moved on under its own lock, so claims made at once start apart.
    const int next = OpenFile(folder / "next");
    if (next >= 0) ::flock(next, LOCK_EX);
    const unsigned long count = next >= 0 ? ReadCount(next) : 0;
    std::lock_guard<std::mutex> guard(heldLock);
    size_t taken = n;
    for (size_t i = 0; i < n && taken == n; ++i) {
        const int cpu = allowed[(count + i) % n];
        if (held.contains(cpu)) continue;
        const int lock = OpenFile(folder / ("cpu-" + std::to_string(cpu) + ".lock"));
        if (lock < 0) continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            cpu_ = cpu;
            lock_ = lock;
            taken = i;
        } else {
            ::close(lock);
        }
    }
    if (taken == n) {
        // Every processor is held: share the next one round-robin, one this process holds none of
        // when there is such.
        taken = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!held.contains(allowed[(count + i) % n])) {
                taken = i;
                break;
            }
        }
        cpu_ = allowed[(count + taken) % n];
    }
    held.insert(cpu_);
    if (next >= 0) {
        WriteCount(next, count + taken + 1);
        ::close(next);  // drops its lock
    }
}

ProcessorClaim::~ProcessorClaim() {
    if (cpu_ < 0) return;
    {
        std::lock_guard<std::mutex> guard(heldLock);
        held.erase(held.find(cpu_));
    }
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace testsupport
