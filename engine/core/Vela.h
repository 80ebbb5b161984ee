// The engine's application core: process life, settings fixed at boot, the main window and its
// message pump, fixed-rate frame pacing, orderly exit, error boxes, the zero-filled allocator and the
// (closed) HTML log.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CCriticalSection.h"

namespace Vela {

// Message box flags the engine passes (Win32's values).
constexpr uint32_t kMbOk = 0x00000000;
constexpr uint32_t kMbIconError = 0x00000010;

// Option bits of SetUseOption.
constexpr uint32_t kOptionInput = 1;
constexpr uint32_t kOptionSound = 2;
constexpr uint32_t kOptionMusic = 4;
constexpr uint32_t kOptionMedia = 8;
constexpr uint32_t kOptionCdda = 16;
constexpr uint32_t kOptionFiber = 32;

bool MessageLoop(bool force);
void SyncFrame();
void Exit();
void ChangeWindowStyle();
void RestoreCurrentDirectory();
void MessageBox(uint32_t flags, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

void* MemoryAlloc(uint32_t size);
void MemoryFree(void* p);

// Settings (GameBoot).
void SetApplicationName(const char* name);
void SetScreenInfo(int32_t width, int32_t height, bool windowed);
void SetFrameRate(uint32_t fps);
uint32_t GetFrameRate();
void SetUseOption(uint32_t bits);
uint32_t GetUseOption();
void EnableMouseCursor();
// The dormant switches of the log: its file name (null or empty: no log) and the console echo of its
// writes to standard error. Nothing in the game sets them.
void SetLogFile(const char* fileName);
const char* GetLogFile();
void SetConsoleEnable(bool on);
bool IsConsoleEnabled();

// Getters.
const char* GetApplicationName();
// The running program's instance, remembered as the run starts (ResetDefaults): the platform's handle
// for the program's own module, the same for the whole run; null before.
void* GetInstanceHandle();
void* GetWindowHandle();  // opaque main-window handle; null once the window is closing
void GetScreenInfo(int32_t* width, int32_t* height, bool* windowed);
bool IsWindowed();
bool IsActive();
float VirtualToRealX(float v);
float VirtualToRealY(float v);
int64_t GetPerformanceCounter();
int64_t GetPerformanceFrequency();
const char* GetExecutableFolder();

void AddPolygonCount(uint32_t n);
void AddPolygonCount3D(uint32_t n);
// Statistics of the last full second.
uint32_t GetFramesPerSecond();

// The core's global lock (log and allocator).
CCriticalSection& GlobalLock();

// The window procedure of the main window.
intptr_t WindowProc(void* hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam);
// The game's message hook: sees every message first; its result is ignored.
using MessageHook = bool (*)(uint32_t message, uintptr_t wParam, intptr_t lParam);
void SetMessageHook(MessageHook hook);

// The core's own steps of start-up and shutdown; the order that runs them with every other module's
// (Initialize, Start, End in engine/runtime/VelaRun.h) sits above the modules it starts.
// Logs the banner, registers the window class, creates and shows the main window, starts the 1 ms timer period and
// reads the counter frequency; false (after the failure box) when the window cannot be made.
bool OpenWindowAndClock();
// Marks the engine started and creates the device for the main window; false (after the failure
// box) when the device cannot be made.
bool StartDevice();
// Whether StartDevice ran since the last call; marks the engine stopped.
bool LeaveStarted();

// Start-up helpers of Run: the settings' defaults with the program's instance remembered, and the
// program folder made the current directory.
void ResetDefaults();
void SetExecutableFolderIfEmpty();

// Reads the counter frequency and starts the frame and second stamps from now (start-up does this;
// tests call it after installing a clock).
void ResetFramePacing();

// Records the order of the steps of a window/full-screen switch ("restyle", "reset") into `trace`
// (null stops recording); tests read it.
void SetSwitchTrace(std::vector<const char*>* trace);

}  // namespace Vela

// The HTML log. Only when a log file name is configured (Vela::SetLogFile, before the engine runs;
// this game configures none) does Vela::Run open it: an HTML page in Shift-JIS, each write flushed,
// echoed to standard error while the console switch is on. Texts may be given in UTF-8 or in
// Shift-JIS; UTF-8 is turned into Shift-JIS on the way out. Without an open log every call does
// nothing.
namespace VelaLog {
// A centred full-width row, white bold text on black.
void PrintTitle(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Bold coloured text.
void PrintBlue(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintRed(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintGreen(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintBold(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "<BR>" and a line end.
void NewLine();
bool IsOpen();
// Opens the log file (replacing it) and writes the HTML head titled with `title` (Shift-JIS); false
// when it cannot be opened. An open log is closed first.
bool Open(const char* fileName, const char* title, bool console);
// Writes the closing tags, flushes and closes; nothing when closed.
void Close();
}  // namespace VelaLog
