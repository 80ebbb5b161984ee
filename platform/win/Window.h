// The window class, the main window and the message queue, on SDL2. The engine's window procedure
// receives Win32-numbered messages translated from SDL's events; the queue hands out one message per
// peek, and WM_QUIT only once the queue is otherwise empty, as Win32 does.
//
// The screen saver and the monitor's power saving: whenever the window becomes the active one (it is
// shown, or it gains the focus), the layer sends it WM_SYSCOMMAND with SC_SCREENSAVE and then with
// SC_MONITORPOWER, as the system asks the active window before either starts. A window procedure that
// passes the command on to DefWindowProc lets it; one that answers it itself refuses it, and the
// screen saver is then held off (the desktop has one switch for both) until the window loses the
// focus or is destroyed. A headless run holds nothing off and asks nothing. SDL is told at its start
// not to hold the screen saver off itself, unless SDL_VIDEO_ALLOW_SCREENSAVER=0 in the environment
// asks it to, which the layer then leaves as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win/Messages.h"

namespace plat::win {

bool RegisterClass(const char* name, WndProc proc);
bool UnregisterClass(const char* name);

// Creates the main window with a client area of `width` x `height` (captions are Shift-JIS). It
// stays hidden until ShowWindow. Sends WM_CREATE.
WindowHandle CreateWindow(const char* className, const char* captionSjis, bool fullscreen, int width,
                          int height);
// Shows the window; the program becomes the active application (WM_ACTIVATEAPP is posted).
void ShowWindow(WindowHandle hwnd);
// Sends WM_DESTROY once and frees the window; later calls do nothing.
bool DestroyWindow(WindowHandle hwnd);
bool IsWindow(WindowHandle hwnd);
// Restyles the window between windowed (centred, `width` x `height`) and full screen (the desktop;
// the device scales its picture to fit).
void SetWindowMode(WindowHandle hwnd, bool fullscreen, int width, int height);
void SetWindowCaption(WindowHandle hwnd, const char* captionSjis);
// The SDL_Window* behind a window (null when the window has none).
void* GetNativeWindow(WindowHandle hwnd);
void ShowCursor(bool show);

intptr_t SendMessage(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam);
bool PostMessage(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PostQuitMessage(int exitCode);
// Takes at most one message (after turning pending system events into messages); false when none.
bool PeekMessage(Msg* out);
void TranslateMessage(const Msg& msg);
intptr_t DispatchMessage(const Msg& msg);
intptr_t DefWindowProc(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Drops queued messages and the pending quit (between runs of the core in one process).
void ResetMessageQueue();

// The frame driver of headless runs: the core reports each frame it starts; with NURIHA_FRAMES=N the
// platform closes the window as Alt+F4 would once N frames have run.
void NotifyFrameStarted();
uint64_t FramesStarted();
// Overrides NURIHA_FRAMES (0 = no limit); tests use it.
void SetFrameLimit(uint64_t frames);

// A function that writes the back buffer as PNG to a path; the device registers it and the platform
// calls it with NURIHA_SCREENSHOT's path when the window closes.
void SetScreenshotWriter(std::function<bool(const char* path)> writer);

// Listeners for the SDL events the window layer does not turn into messages (input devices);
// the argument is a const SDL_Event*.
void AddEventListener(std::function<void(const void* sdlEvent)> listener);

// Failure injection and counters for tests.
struct TestHooks {
    bool failRegisterClass = false;
    bool failCreateWindow = false;
    int windowsCreated = 0;
    // Focus events make and end the activation, and the screen saver follows, as with a display,
    // though the run is headless.
    bool focusAsOnDisplay = false;
    // Every change the layer asked of the screen saver, in order: true = held off, false = let run.
    std::vector<bool> screenSaverHolds;
};
TestHooks& Hooks();

}  // namespace plat::win
