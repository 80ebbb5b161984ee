#include "platform/win/Process.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace plat::win {

std::string GetExecutableFolder() {
    std::vector<char> buf(PATH_MAX + 1);
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    std::string path(buf.data(), static_cast<size_t>(n));
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool SetCurrentDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string GetCurrentDirectory() {
    std::vector<char> buf(PATH_MAX + 1);
    if (!::getcwd(buf.data(), buf.size())) return ".";
    return buf.data();
}

namespace {

std::vector<int> ListOf(const cpu_set_t& set) {
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    }
    return cpus;
}

cpu_set_t SetOf(const int* cpus, size_t count) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (size_t i = 0; i < count; ++i) {
        if (cpus[i] >= 0 && cpus[i] < CPU_SETSIZE) CPU_SET(cpus[i], &set);
    }
    return set;
}

// Once pinned, the main thread's own affinity no longer tells what the process was started with, and
// a program may start (Vela::Run in a test) more than once in a process; so the set is read once,
// on the first use or as the program loads, whichever comes first: both are on the main thread
// before any pin.
const std::vector<int>& Starting() {
    static const std::vector<int> cpus = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        return sched_getaffinity(0, sizeof set, &set) == 0 ? ListOf(set) : std::vector<int>{};
    }();
    return cpus;
}
[[maybe_unused]] const bool kStartingReadAtLoad = !Starting().empty();

}  // namespace

const std::vector<int>& StartingProcessors() { return Starting(); }

bool PinThreadToFirstProcessor() {
    const std::vector<int>& starting = Starting();
    if (starting.empty()) return false;
    // The workers were once widened to every configured processor, which undid `taskset` and failed
    // inside a cpuset; threads started from here on (by the program or by the music library, which
    // links none of its code) get the set the process started with through the default attributes.
    const cpu_set_t all = SetOf(starting.data(), starting.size());
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) == 0) {
        if (pthread_attr_setaffinity_np(&defaults, sizeof all, &all) == 0) pthread_setattr_default_np(&defaults);
        pthread_attr_destroy(&defaults);
    }
    return SetThreadProcessors(starting.data(), 1);
}

bool SetThreadProcessors(const int* cpus, size_t count) {
    const cpu_set_t set = SetOf(cpus, count);
    return CPU_COUNT(&set) > 0 && sched_setaffinity(0, sizeof set, &set) == 0;
}

std::vector<int> ThreadProcessors(int tid) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(static_cast<pid_t>(tid), sizeof set, &set) != 0) return {};
    return ListOf(set);
}

}  // namespace plat::win
