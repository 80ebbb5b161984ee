// Where the real program's threads run. Its main thread is pinned to the first processor it may use,
// so the harness gives each program a test starts a processor of its own: two started side by side run
// on different ones. A program started on a set of processors (as `taskset` starts it) keeps every
// thread inside that set, its main thread on the set's first processor and the render workers on the
// whole set, read from each thread's affinity while it runs.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/Process.h"
#include "tests/support/ProcessorClaim.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Cpus = std::vector<int>;

std::string Text(const Cpus& cpus) {
    std::ostringstream out;
    for (size_t i = 0; i < cpus.size(); ++i) out << (i ? "," : "") << cpus[i];
    return "{" + out.str() + "}";
}

bool Inside(const Cpus& cpus, const Cpus& set) {
    const std::set<int> of(set.begin(), set.end());
    for (int cpu : cpus) {
        if (!of.contains(cpu)) return false;
    }
    return !cpus.empty();
}

// Each live thread of `pid` with the processors it may run on (threads that end meanwhile left out).
std::map<int, Cpus> ThreadsOf(pid_t pid) {
    std::map<int, Cpus> threads;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        const int tid = std::stoi(e.path().filename().string());
        Cpus cpus = plat::win::ThreadProcessors(tid);
        if (!cpus.empty()) threads[tid] = std::move(cpus);
    }
    return threads;
}

// True once `pid` runs `program` (the child has left the test's image for the program's).
bool Runs(pid_t pid, const fs::path& program) {
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec) == program;
}

// Polls `ready` every few milliseconds for up to a minute (a loaded machine, a sanitised build).
template <typename Ready>
bool Within(Ready ready) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

// The program in a folder of its own over the demo data, headless, running until it is killed.
class ProgramProcessors : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::PlaceProgram(dir_.Path().string())) << "the build has the program";
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_.Path()));
        program_ = fs::canonical(dir_.Path() / "nuriha");
    }
    // A run with saves and lock of its own (`home`), drawing every frame on `renderThreads` threads.
    std::unique_ptr<testsupport::StartedProgram> Start(const std::string& home, int renderThreads,
                                                       const Cpus& processors = {}) {
        fs::create_directories(dir_.Path() / home / "run");
        std::map<std::string, std::string> env =
            testsupport::HeadlessEnv(dir_.Path().string(), home,
                                     {{"XDG_RUNTIME_DIR", (dir_.Path() / home / "run").string()},
                                      {"NURIHA_VIRTUAL_CLOCK", "1"},
                                      {"NURIHA_FRAMES", "100000000"},
                                      {"NURIHA_DRAW_EVERY_FRAME", "1"},
                                      {"NURIHA_RENDER_THREADS", std::to_string(renderThreads)}});
        return std::make_unique<testsupport::StartedProgram>(program_.string(), std::vector<std::string>{},
                                                             env, "", processors);
    }

    testsupport::TempFolder dir_;
    fs::path program_;
};

TEST_F(ProgramProcessors, TwoProgramsStartedSideBySideRunTheirMainThreadsOnDifferentProcessors) {
    const Cpus& allowed = plat::win::StartingProcessors();
    if (allowed.size() < 2) GTEST_SKIP() << "the test may use one processor: " << Text(allowed);
    // Each has render workers, which must stay on its one processor too.
    const auto first = Start("first", 3);
    const auto second = Start("second", 3);
    ASSERT_GT(first->Pid(), 0);
    ASSERT_GT(second->Pid(), 0);
    for (const auto* run : {first.get(), second.get()}) {
        ASSERT_TRUE(Within([&] { return Runs(run->Pid(), program_) && ThreadsOf(run->Pid()).size() >= 3; }))
            << "the program started its render workers";
    }
    Cpus mains;
    for (const auto* run : {first.get(), second.get()}) {
        const std::map<int, Cpus> threads = ThreadsOf(run->Pid());
        ASSERT_TRUE(threads.contains(run->Pid()));
        const Cpus main = threads.at(run->Pid());
        ASSERT_EQ(main.size(), 1u) << "the main thread is pinned: " << Text(main);
        EXPECT_TRUE(Inside(main, allowed)) << Text(main) << " of " << Text(allowed);
        for (const auto& [tid, cpus] : threads) EXPECT_EQ(cpus, main) << "thread " << tid;
        mains.push_back(main.front());
    }
    EXPECT_NE(mains[0], mains[1]) << "both main threads run on processor " << mains[0];
}

TEST_F(ProgramProcessors, AProgramStartedOnASetKeepsEveryThreadInsideIt) {
    const Cpus& allowed = plat::win::StartingProcessors();
    if (allowed.size() < 2) GTEST_SKIP() << "the test may use one processor: " << Text(allowed);
    // The last two processors the test may use: where there are more, the set leaves out the first, on
    // which a program that pins to processor 0 or widens to every processor would be seen.
    const Cpus set(allowed.end() - 2, allowed.end());
    const auto run = Start("home", 3, set);
    ASSERT_GT(run->Pid(), 0);
    ASSERT_TRUE(Within([&] { return Runs(run->Pid(), program_); }));
    // The workers start with the first frame drawn; they widen to the whole set, not to the processor
    // their pinned main thread started them from. A thread seen outside the set ends the wait.
    std::map<int, Cpus> threads;
    bool widened = false;
    Within([&] {
        threads = ThreadsOf(run->Pid());
        for (const auto& [tid, cpus] : threads) {
            if (!Inside(cpus, set)) return true;
            if (tid != run->Pid() && cpus == set) widened = true;
        }
        return widened;
    });
    for (const auto& [tid, cpus] : threads) {
        EXPECT_TRUE(Inside(cpus, set)) << "thread " << tid << " runs on " << Text(cpus) << " outside "
                                       << Text(set);
    }
    EXPECT_TRUE(widened) << "no worker runs on the whole set " << Text(set);
    ASSERT_TRUE(threads.contains(run->Pid()));
    EXPECT_EQ(threads.at(run->Pid()), Cpus{set.front()}) << "the main thread on the set's first processor";
    run->Kill();
}

// Claims held at once by one test take different processors while there are enough, even when other
// test processes hold every processor and the claims must share.
TEST(ProcessorClaims, ClaimsHeldAtOnceTakeDifferentProcessorsOfTheTestsSet) {
    const Cpus& allowed = plat::win::StartingProcessors();
    ASSERT_FALSE(allowed.empty());
    std::vector<std::unique_ptr<testsupport::ProcessorClaim>> claims;
    Cpus taken;
    for (size_t i = 0; i < allowed.size(); ++i) {
        claims.push_back(std::make_unique<testsupport::ProcessorClaim>());
        taken.push_back(claims.back()->Processor());
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, allowed);
    // Released, a processor is claimed again.
    const int freed = claims.front()->Processor();
    claims.front().reset();
    const testsupport::ProcessorClaim again;
    EXPECT_EQ(again.Processor(), freed);
}

}  // namespace
