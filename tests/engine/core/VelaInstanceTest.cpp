// The program's instance handle: the platform's handle for the running program, remembered as the run
// starts and the same through boot, start-up and the frames, and from one run to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "platform/win/Clock.h"
#include "platform/win/DynamicLibrary.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<void*> g_instancesSeen;

bool InstanceBoot() {
    g_instancesSeen.push_back(Vela::GetInstanceHandle());
    Vela::SetApplicationName("instance test");
    Vela::SetScreenInfo(160, 120, true);
    Vela::SetFrameRate(60);
    return true;
}

void InstanceMain(int, char**) {
    g_instancesSeen.push_back(Vela::GetInstanceHandle());
    if (!Vela::Start()) return;
    g_instancesSeen.push_back(Vela::GetInstanceHandle());
    while (Vela::MessageLoop(false)) g_instancesSeen.push_back(Vela::GetInstanceHandle());
}

class VelaInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        plat::win::SetClock(&clock);
        plat::win::SetFrameLimit(3);
        g_instancesSeen.clear();
    }
    void TearDown() override {
        plat::win::SetFrameLimit(0);
        plat::win::SetClock(nullptr);
    }
    int RunOnce() {
        char arg0[] = "nuriha";
        char* argv[] = {arg0, nullptr};
        return Vela::Run(1, argv, {&InstanceBoot, &InstanceMain});
    }

    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
};

TEST_F(VelaInstanceTest, TheProgramsOwnModuleFromBootToTheLastFrameAndFromRunToRun) {
    ASSERT_EQ(RunOnce(), 0);
    // Boot, the game's start, after the device, and each of the three frames.
    ASSERT_EQ(g_instancesSeen.size(), 6u);
    void* const instance = g_instancesSeen.front();
    ASSERT_NE(instance, nullptr);
    for (void* seen : g_instancesSeen) EXPECT_EQ(seen, instance);
    EXPECT_EQ(instance, plat::win::GetModuleHandle());
    // A handle the loader knows: names are looked up through it.
    EXPECT_NE(plat::win::GetProcAddress(instance, "malloc"), nullptr);
    g_instancesSeen.clear();
    ASSERT_EQ(RunOnce(), 0);
    ASSERT_FALSE(g_instancesSeen.empty());
    EXPECT_EQ(g_instancesSeen.front(), instance);
    EXPECT_EQ(Vela::GetInstanceHandle(), instance);
}

}  // namespace
