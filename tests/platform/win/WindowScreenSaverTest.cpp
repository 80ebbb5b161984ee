// The screen saver and the monitor's power saving follow the window's activation: the active window is
// asked, and what its procedure refuses is held off until the focus goes; a headless run asks nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/win/SdlOnDemand.h"
#include "platform/win/Window.h"

namespace {

using plat::win::WindowHandle;

// What the test's window procedure answers itself (and so refuses), and what it was sent.
bool g_refuseScreenSave = false;
bool g_refuseMonitorPower = false;
// Cleared before each step, so back() is that step's last activation and the counts cover that
// step alone.
std::vector<std::pair<uint32_t, uintptr_t>> g_saverProcSeen;  // WM_ACTIVATEAPP and WM_SYSCOMMAND

// Answering 0 itself, without calling DefWindowProc, is what these tests treat as refusing; every
// other message, and each command not refused, goes on to the default procedure.
intptr_t SaverTestProc(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    using namespace plat::win;
    // Recorded before the refusal checks, so refused commands are counted too.
    if (message == WM_ACTIVATEAPP || message == WM_SYSCOMMAND) g_saverProcSeen.emplace_back(message, wParam);
    if (message == WM_SYSCOMMAND && wParam == SC_SCREENSAVE && g_refuseScreenSave) return 0;
    if (message == WM_SYSCOMMAND && wParam == SC_MONITORPOWER && g_refuseMonitorPower) return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Registered in SetUp and unregistered in TearDown, so each test starts from a fresh registration.
constexpr const char* kSaverClass = "screen saver test";

// True only while nothing holds the screen saver off.
bool ScreenSaverEnabled() { return NURIHA_SDL(SDL_IsScreenSaverEnabled)() == SDL_TRUE; }

// The event is zeroed first so that fields left unset read as 0; it reaches the procedure only
// when PumpAll runs.
void PushFocus(WindowHandle window, bool gained) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID =
        NURIHA_SDL(SDL_GetWindowID)(static_cast<SDL_Window*>(plat::win::GetNativeWindow(window)));
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    NURIHA_SDL(SDL_PushEvent)(&e);
}

// Takes and dispatches every message, the system's events among them.
void PumpAll() {
    // Loops until PeekMessage finds the queue empty.
    plat::win::Msg m;
    while (plat::win::PeekMessage(&m)) plat::win::DispatchMessage(m);
}

class WindowScreenSaverTest : public ::testing::Test {
  protected:
    // The offscreen driver is set before any window is made; the queue, hooks and globals are
    // reset so no earlier test's holds or messages carry over.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        plat::win::ResetMessageQueue();
        plat::win::Hooks() = plat::win::TestHooks{};
        g_refuseScreenSave = g_refuseMonitorPower = false;
        g_saverProcSeen.clear();
        ASSERT_TRUE(plat::win::RegisterClass(kSaverClass, &SaverTestProc));
    }
    // Pumps what the destroy left queued before the class goes away.
    void TearDown() override {
        if (window_) plat::win::DestroyWindow(window_);
        PumpAll();
        plat::win::UnregisterClass(kSaverClass);
        plat::win::Hooks() = plat::win::TestHooks{};
        plat::win::ResetMessageQueue();
    }
    // A window not yet shown, so that no activation has happened.
    WindowHandle Make() {
        window_ = plat::win::CreateWindow(kSaverClass, "saver", false, 64, 48);
        return window_;
    }
    size_t SysCommandsSeen(uintptr_t command) const {
        size_t n = 0;
        for (const auto& [message, wParam] : g_saverProcSeen)
            n += message == plat::win::WM_SYSCOMMAND && wParam == command;
        return n;
    }

    // Set to null by a test that destroys the window itself, so TearDown does not destroy it
    // twice.
    WindowHandle window_ = nullptr;
};

TEST_F(WindowScreenSaverTest, WhatTheActiveWindowRefusesIsHeldOffOnlyWhileItHasTheFocus) {
    struct Answer {
        const char* what;
        bool refuseScreenSave, refuseMonitorPower;
        // True when either command is refused.
        bool heldWhileActive;  // the desktop has one switch for both
    };
    const Answer answers[] = {
        {"refuses both", true, true, true},
        {"refuses the screen saver", true, false, true},
        {"refuses the monitor's power-off", false, true, true},
        {"lets both", false, false, false},
    };
    struct Step {
        const char* what;
        bool focusGained;
    };
    // Gaining the focus again checks that a hold released on the loss is taken once more.
    const Step steps[] = {{"gained", true}, {"lost", false}, {"gained again", true}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        // Fresh hooks per answer make screenSaverHolds start empty; focusAsOnDisplay must be set
        // again after the reset.
        plat::win::Hooks() = plat::win::TestHooks{};
        plat::win::Hooks().focusAsOnDisplay = true;
        g_refuseScreenSave = a.refuseScreenSave;
        g_refuseMonitorPower = a.refuseMonitorPower;
        ASSERT_NE(Make(), nullptr);
        ASSERT_TRUE(ScreenSaverEnabled()) << "held off before any activation";
        std::vector<bool> wantHolds;
        bool held = false;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            g_saverProcSeen.clear();
            PushFocus(window_, s.focusGained);
            PumpAll();
            // The activation reaches the procedure either way; only the active window is asked.
            ASSERT_FALSE(g_saverProcSeen.empty());
            EXPECT_EQ(g_saverProcSeen.back(),
                      std::make_pair(plat::win::WM_ACTIVATEAPP, static_cast<uintptr_t>(s.focusGained)));
            EXPECT_EQ(SysCommandsSeen(plat::win::SC_SCREENSAVE), s.focusGained ? 1u : 0u);
            EXPECT_EQ(SysCommandsSeen(plat::win::SC_MONITORPOWER), s.focusGained ? 1u : 0u);
            // For "refuses the screen saver" the steps give true, false, true, so wantHolds ends
            // as {true, false, true}; for "lets both" nothing changes and it stays empty.
            const bool holdNow = s.focusGained && a.heldWhileActive;
            EXPECT_EQ(ScreenSaverEnabled(), !holdNow);
            // Only changes are expected in screenSaverHolds, never a repeat of the current state.
            if (holdNow != held) wantHolds.push_back(holdNow);
            held = holdNow;
            EXPECT_EQ(plat::win::Hooks().screenSaverHolds, wantHolds);
        }
        // A window that goes away while active holds nothing off any more.
        ASSERT_TRUE(plat::win::DestroyWindow(window_));
        // Cleared so the next answer's Make and TearDown see no window.
        window_ = nullptr;
        EXPECT_TRUE(ScreenSaverEnabled());
        PumpAll();
    }
}

TEST_F(WindowScreenSaverTest, ShowingTheWindowAsksAsTheActivationDoes) {
    plat::win::Hooks().focusAsOnDisplay = true;
    g_refuseScreenSave = true;
    ASSERT_NE(Make(), nullptr);
    // The checks follow ShowWindow at once, without PumpAll, so the asking and the hold happen
    // while the window is shown.
    plat::win::ShowWindow(window_);
    EXPECT_FALSE(ScreenSaverEnabled());
    EXPECT_EQ(SysCommandsSeen(plat::win::SC_SCREENSAVE), 1u);
    PushFocus(window_, false);
    PumpAll();
    EXPECT_TRUE(ScreenSaverEnabled());
    // One hold when shown, one release when the focus goes.
    EXPECT_EQ(plat::win::Hooks().screenSaverHolds, (std::vector<bool>{true, false}));
}

TEST_F(WindowScreenSaverTest, AHeadlessRunAsksNothingAndHoldsNothingOff) {
    // Both refused, so any asking at all would show up as a hold.
    g_refuseScreenSave = g_refuseMonitorPower = true;
    ASSERT_NE(Make(), nullptr);
    // SDL's own start holds nothing off either.
    EXPECT_TRUE(ScreenSaverEnabled());
    plat::win::ShowWindow(window_);
    // Both directions, so neither a gain nor a loss asks or holds anything.
    for (bool gained : {false, true}) {
        PushFocus(window_, gained);
        PumpAll();
        EXPECT_TRUE(ScreenSaverEnabled());
    }
    EXPECT_EQ(SysCommandsSeen(plat::win::SC_SCREENSAVE), 0u);
    EXPECT_EQ(SysCommandsSeen(plat::win::SC_MONITORPOWER), 0u);
    EXPECT_TRUE(plat::win::Hooks().screenSaverHolds.empty());
}

}  // namespace
