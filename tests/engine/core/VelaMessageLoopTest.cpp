// The message pump and the window procedure on a real (offscreen) window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFep.h"
#include "engine/core/VelaNetwork.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

// A message number in the user range that only these tests post, so every count of it comes from
// the test's own posts.
constexpr uint32_t kProbe = plat::win::WM_USER + 10;

std::vector<uint32_t> g_seen;
// Records every message the engine hands to the hook into g_seen, which Count reads; it returns
// false each time.
bool Hook(uint32_t message, uintptr_t, intptr_t) {
    g_seen.push_back(message);
    return false;
}

class MessageLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The offscreen SDL video driver lets a real window be created without a display.
        // XDG_RUNTIME_DIR is pointed at the test's temporary folder.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        plat::win::SetClock(&clock);
        plat::win::ResetMessageQueue();
        Vela::ResetDefaults();
        Vela::SetApplicationName("message loop test");
        Vela::SetScreenInfo(800, 600, true);
        Vela::SetFrameRate(60);
        // The 3D layer is initialized before Vela, and Start comes last; TearDown undoes these
        // steps in reverse.
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela::Initialize());
        ASSERT_TRUE(Vela::Start());
        // Cleared before the hook is installed so that start-up messages are not counted.
        g_seen.clear();
        Vela::SetMessageHook(&Hook);
        // Take the activation that showing the window posted.
        ASSERT_TRUE(Vela::MessageLoop(false));
        ASSERT_TRUE(Vela::IsActive());
        // Cleared again so that the activation message taken above is not counted in any test.
        g_seen.clear();
    }
    void TearDown() override {
        // The hook is removed first so that the messages End causes are not recorded.
        Vela::SetMessageHook(nullptr);
        Vela::End();
        Vela3D::Uninitialize();
        // The window class is registered under the application name; unregistering it lets the
        // next SetUp register it again.
        plat::win::UnregisterClass(Vela::GetApplicationName());
        plat::win::SetClock(nullptr);
    }
    size_t Count(uint32_t m) const {
        size_t n = 0;
        // Adds 1 for each recorded message equal to m.
        for (uint32_t s : g_seen) n += s == m;
        return n;
    }
    void* Window() const { return Vela::GetWindowHandle(); }

    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
};

// Each MessageLoop call takes one queued message, so after pass n exactly n probes have been seen.
TEST_F(MessageLoopTest, TakesOneMessagePerPass) {
    for (int i = 0; i < 3; ++i) plat::win::PostMessage(Window(), kProbe, 0, 0);
    for (size_t frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(Vela::MessageLoop(false));
        EXPECT_EQ(Count(kProbe), frame);
    }
}

TEST_F(MessageLoopTest, InactiveProgramSleepsAndRunsNoFrameUntilReactivated) {
    const uint64_t framesBefore = plat::win::FramesStarted();
    // This queue holds a deactivation (wparam 0), two probes, and a reactivation (wparam 1), all
    // consumed within the single MessageLoop call below.
    plat::win::PostMessage(Window(), plat::win::WM_ACTIVATEAPP, 0, 0);
    plat::win::PostMessage(Window(), kProbe, 0, 0);
    plat::win::PostMessage(Window(), kProbe, 0, 0);
    plat::win::PostMessage(Window(), plat::win::WM_ACTIVATEAPP, 1, 0);
    const int64_t before = clock.Now();
    EXPECT_TRUE(Vela::MessageLoop(false));
    // Three passes while inactive (the deactivation and both probes), 50 ms each, then one frame.
    EXPECT_EQ(Count(kProbe), 2u);
    // 150 ms in clock ticks; for example, a frequency of 1000000 gives 150000 ticks.
    EXPECT_GE(clock.Now() - before, 3 * 50 * clock.Frequency() / 1000);
    EXPECT_EQ(plat::win::FramesStarted(), framesBefore + 1);
}

TEST_F(MessageLoopTest, PendingQuitEndsTheLoopEvenWhileInactive) {
    // SendMessage delivers at once, so the program is already inactive when the quit is posted.
    plat::win::SendMessage(Window(), plat::win::WM_ACTIVATEAPP, 0, 0);
    ASSERT_FALSE(Vela::IsActive());
    plat::win::PostQuitMessage(0);
    // The pending quit ends the loop instead of the wait for reactivation that an inactive program
    // would otherwise do.
    EXPECT_FALSE(Vela::MessageLoop(false));
}

TEST_F(MessageLoopTest, CloseDestroysOnceAndPostsOneQuit) {
    plat::win::PostMessage(Window(), plat::win::WM_CLOSE, 0, 0);
    EXPECT_FALSE(Vela::MessageLoop(false));  // the window is closing: no frame
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Count(plat::win::WM_DESTROY), 1u);
    plat::win::Msg m;
    int quits = 0;
    while (plat::win::PeekMessage(&m)) quits += m.message == plat::win::WM_QUIT;
    EXPECT_EQ(quits, 1);
}

TEST_F(MessageLoopTest, AltF4ClosesTheProgram) {
    plat::win::PostMessage(Window(), plat::win::WM_SYSKEYDOWN, plat::win::VK_F4, 0);
    EXPECT_TRUE(Vela::MessageLoop(false));   // the key is taken; the close is queued
    EXPECT_FALSE(Vela::MessageLoop(false));  // the close forgets the window
    EXPECT_FALSE(Vela::MessageLoop(false));  // and the quit follows
}

TEST_F(MessageLoopTest, AltEnterRestylesBeforeResetIntoFullScreenAndAfterResetBack) {
    std::vector<const char*> trace;
    // The engine appends a step name for each restyle and device reset, which shows the order of
    // the switch.
    Vela::SetSwitchTrace(&trace);
    plat::win::SendMessage(Window(), plat::win::WM_SYSKEYDOWN, plat::win::VK_RETURN, 0);
    EXPECT_FALSE(Vela::IsWindowed());
    // Going to full screen restyles the window and then resets the device; coming back does the
    // reverse.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_STREQ(trace[0], "restyle");
    EXPECT_STREQ(trace[1], "reset");
    trace.clear();
    plat::win::SendMessage(Window(), plat::win::WM_SYSKEYDOWN, plat::win::VK_RETURN, 0);
    EXPECT_TRUE(Vela::IsWindowed());
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_STREQ(trace[0], "reset");
    EXPECT_STREQ(trace[1], "restyle");
    Vela::SetSwitchTrace(nullptr);
}

TEST_F(MessageLoopTest, EndTwiceDoesItsWorkOnce) {
    // The network stop count shows whether End did its work: two calls must add exactly one stop.
    const int stops = VelaNetwork::StopCount();
    Vela::End();
    Vela::End();
    EXPECT_EQ(VelaNetwork::StopCount(), stops + 1);
}

TEST_F(MessageLoopTest, TypedCharactersFillTheTextBufferShiftJisAware) {
    auto type = [&](std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) plat::win::SendMessage(Window(), plat::win::WM_CHAR, b, 0);
    };
    type({'a', 0x82, 0xA0, 'b'});  // "a", a double-byte character, "b"
    // The literal is split so that the escape \xA0 is not read together with the following b as
    // one hex escape.
    EXPECT_EQ(std::string(VelaFep::GetText()), std::string("a\x82\xA0"
                                                           "b"));
    type({8, 8});  // backspace removes "b", then both bytes of the double-byte character
    EXPECT_EQ(std::string(VelaFep::GetText()), "a");
    type({13, 7});  // carriage return and other control characters are not stored
    EXPECT_EQ(std::string(VelaFep::GetText()), "a");
    // 3000 characters is more than the buffer holds; the length stops at kCapacity.
    for (int i = 0; i < 3000; ++i) type({'x'});
    EXPECT_EQ(VelaFep::GetLength(), VelaFep::kCapacity);
}

TEST(VelaCore, MessageTextIsBoundedTo1024Bytes) {
    std::string caption, text;
    plat::win::SetMessageBoxSink([&](const std::string& c, const std::string& t) {
        caption = c;
        text = t;
    });
    std::string longText(5000, 'x');
    // The 5000 x's of %s alone overflow the bound, so the 42 never appears. The text is cut to
    // 1023 bytes, leaving room for a terminator within 1024.
    Vela::MessageBox(Vela::kMbIconError, "ERROR", "%s%d", longText.c_str(), 42);
    plat::win::SetMessageBoxSink(nullptr);
    EXPECT_EQ(caption, "ERROR");
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(text, std::string(1023, 'x'));
}

TEST(VelaCore, ApplicationNameCopyIsBounded) {
    std::string longName(10000, 'n');
    Vela::SetApplicationName(longName.c_str());
    const std::string stored = Vela::GetApplicationName();
    // More than 63 bytes are kept but not all 10000, and what is kept is a prefix of the name.
    EXPECT_GT(stored.size(), 63u);
    EXPECT_LT(stored.size(), longName.size());
    EXPECT_EQ(stored, longName.substr(0, stored.size()));
}

TEST(VelaCore, MemoryAllocIsZeroFilled) {
    auto* p = static_cast<unsigned char*>(Vela::MemoryAlloc(4096));
    ASSERT_NE(p, nullptr);
    // ASSERT stops at the first nonzero byte and reports its index.
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
    Vela::MemoryFree(p);
}

}  // namespace
