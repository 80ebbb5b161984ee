// The process's life through Vela::Run, with the game's hooks played by the test: the start-up
// failure table (each failure's text, an orderly end, exit code 0) and a normal run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/VelaNetwork.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

// Boot and main are plain function pointers, so what they observe is kept in globals that SetUp
// resets.
bool g_bootResult = true;
bool g_windowAtBoot = true;
int g_mainCalls = 0;
int g_frames = 0;
bool g_windowInMain = false;

constexpr const char* kName = "run test";

// Records whether a window already exists when boot runs, and sets the name used for the instance
// lock and the window class.
bool RunTestBoot() {
    g_windowAtBoot = Vela::GetWindowHandle() != nullptr;
    Vela::SetApplicationName(kName);
    Vela::SetScreenInfo(320, 240, true);
    Vela::SetFrameRate(60);
    // When g_bootResult is false, Run takes its boot-failure path.
    return g_bootResult;
}

void RunTestMain(int, char**) {
    ++g_mainCalls;
    g_windowInMain = Vela::GetWindowHandle() != nullptr;
    // If Start fails, main returns without entering the loop.
    if (!Vela::Start()) return;
    while (Vela::MessageLoop(false)) ++g_frames;
}

class RunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        plat::win::SetClock(&clock);
        plat::win::SetMessageBoxSink(
            [this](const std::string& c, const std::string& t) { boxes.push_back(c + ": " + t); });
        // Hooks are reset to defaults so that failure flags from an earlier test do not carry
        // over.
        plat::win::Hooks() = plat::win::TestHooks{};
        // With a limit of five frames the message loop ends by itself, so a normal run stops after
        // exactly five frames.
        plat::win::SetFrameLimit(5);
        g_bootResult = true;
        g_mainCalls = g_frames = 0;
    }
    void TearDown() override {
        plat::win::SetMessageBoxSink(nullptr);
        plat::win::SetClock(nullptr);
        plat::win::Hooks() = plat::win::TestHooks{};
    }
    int Run() {
        char arg0[] = "nuriha";
        char* argv[] = {arg0, nullptr};
        // argv is null-terminated, as it is for a real main.
        return Vela::Run(1, argv, {&RunTestBoot, &RunTestMain});
    }

    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
    std::vector<std::string> boxes;
};

TEST_F(RunTest, NormalRunBootsBeforeTheWindowRunsTheGameAndEndsInOrder) {
    const int stops = VelaNetwork::StopCount();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(g_windowAtBoot);
    EXPECT_EQ(g_mainCalls, 1);
    EXPECT_TRUE(g_windowInMain);
    EXPECT_EQ(g_frames, 5);  // NURIHA_FRAMES-style limit: exactly the frames asked for
    EXPECT_EQ(plat::win::Hooks().windowsCreated, 1);
    EXPECT_EQ(VelaNetwork::StopCount(), stops + 1);
    // The lock is released: a later run may start.
    plat::win::SingleInstance again;
    ASSERT_TRUE(again.Create(kName));
    EXPECT_TRUE(again.TryAcquire());
}

TEST_F(RunTest, FailureTable) {
    struct Case {
        const char* what;
        bool bootFails, holdLock, failClass, failWindow;
        std::vector<std::string> texts;
        bool gameRuns;
    };
    // The class and window failures give the same two boxes in the same order. None of the cases
    // reaches the game's main.
    const Case cases[] = {
        {"boot", true, false, false, false, {"ERROR: ユーザー初期化に失敗"}, false},
        {"second instance", false, true, false, false, {"ERROR: ２重起動は許可されてません"}, false},
        {"class",
         false,
         false,
         true,
         false,
         {"ERROR: ウィンドウ生成に失敗", "ERROR: DirectXの初期化に失敗"},
         false},
        {"window",
         false,
         false,
         false,
         true,
         {"ERROR: ウィンドウ生成に失敗", "ERROR: DirectXの初期化に失敗"},
         false},
    };
    for (const Case& c : cases) {
        boxes.clear();
        g_mainCalls = 0;
        g_bootResult = !c.bootFails;
        plat::win::Hooks() = plat::win::TestHooks{};
        plat::win::Hooks().failRegisterClass = c.failClass;
        plat::win::Hooks().failCreateWindow = c.failWindow;
        // The lock is taken only when holdLock is set; the object goes out of scope at the end of
        // each pass.
        plat::win::SingleInstance other;
        if (c.holdLock) {
            ASSERT_TRUE(other.Create(kName));
            ASSERT_TRUE(other.TryAcquire());
        }
        // Run returns exit code 0 even on every failure.
        EXPECT_EQ(Run(), 0) << c.what;
        EXPECT_EQ(boxes, c.texts) << c.what;
        EXPECT_EQ(g_mainCalls, c.gameRuns ? 1 : 0) << c.what;
        // Even the window case creates no window, because its creation is made to fail.
        EXPECT_EQ(plat::win::Hooks().windowsCreated, 0) << c.what;
        // Every failure ends in order: the name is free again for the next run.
        plat::win::Hooks() = plat::win::TestHooks{};
        // Registering a class under the name succeeds only if the failed run left none registered.
        EXPECT_TRUE(plat::win::RegisterClass(kName, &Vela::WindowProc)) << c.what;
        plat::win::UnregisterClass(kName);
    }
}

}  // namespace
