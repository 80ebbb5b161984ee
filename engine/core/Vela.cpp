/*
 * Keeps the process-wide state in one Core reached through C(), which the boot-time setters fill
 * before start-up. OpenWindowAndClock creates the window and reads the clock, and StartDevice then
 * creates the device. Each MessageLoop call handles at most one pending message per pass; while
 * the application is active, or the call forces it, it paces a frame with SyncFrame, refreshes the
 * input and returns true. WindowProc keeps Core's active flag and window handle current and
 * forwards input and media notifications to their modules. Exit posts a close, the closing window
 * posts the quit, and MessageLoop then returns false.
 */
#include "engine/core/Vela.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaCDDA.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaFep.h"
#include "engine/core/VelaInput.h"
#include "engine/core/VelaMedia.h"
#include "engine/core/VelaSound.h"
#include "platform/input/Input.h"
#include "platform/win/Clock.h"
#include "platform/win/DynamicLibrary.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/TextCodec.h"
#include "platform/win/Window.h"

namespace Vela {

namespace {

// Serves as the default application name and is logged when the window opens.
constexpr const char* kBanner = "Vela for \"DirectX 9.0c\"";
// Room for any application name; longer names are cut, never overflow.
constexpr size_t kAppNameCapacity = 256;

// Every field has a default initialiser, so the state is defined before any setter or
// ResetDefaults runs.
struct Core {
    char appName[kAppNameCapacity] = {};
    int32_t screenWidth = 640;
    int32_t screenHeight = 480;
    bool windowed = false;
    int32_t virtualWidth = 640;
    int32_t virtualHeight = 480;
    // The factors VirtualToRealX/Y multiply by; SetScreenInfo and ResetDefaults set both back to
    // 1.
    float toRealX = 1.0f;
    float toRealY = 1.0f;
    // 0 turns frame pacing off; SyncFrame then only yields.
    uint32_t frameRate = 0;
    uint32_t options = 0;
    bool cursorVisible = false;
    bool active = false;
    bool started = false;
    void* instance = nullptr;
    plat::win::WindowHandle window = nullptr;
    std::string exeFolder;
    std::string logFile;  // empty: no log
    bool console = false;
    // Nonzero before the clock is read, so SyncFrame's divisions by it are defined from the start.
    int64_t frequency = 1;
    int64_t lastFrame = 0;
    int64_t lastSecond = 0;
    uint32_t framesThisSecond = 0;
    // These two totals pile up over the current second, and SyncFrame divides them by the frames
    // of that second.
    uint32_t polygonsThisSecond = 0;
    uint32_t polygons3DThisSecond = 0;
    uint32_t framesPerSecond = 0;
    uint32_t polygonsPerFrame = 0;
    uint32_t polygons3DPerFrame = 0;
    // Set only when WM_CREATE hid the cursor, so WM_CLOSE shows it again exactly once.
    bool cursorHidden = false;
    MessageHook hook = nullptr;
    std::vector<const char*>* switchTrace = nullptr;
};

// A function-local static, built on the first call and shared by every function here.
Core& C() {
    static Core c;
    return c;
}

// The "%s" format copies at most 255 characters plus the terminator; a null name becomes empty.
void CopyName(const char* name) {
    std::snprintf(C().appName, sizeof C().appName, "%s", name ? name : "");
}

std::string Sjis(const char* utf8) { return plat::text::Utf8ToSjis(utf8); }

void ErrorBox(const char* utf8Text) { MessageBox(kMbIconError, "ERROR", "%s", Sjis(utf8Text).c_str()); }

void Trace(const char* step) {
    if (C().switchTrace) C().switchTrace->push_back(step);
}

// Flips the mode, then runs the window restyle and the device reset in the order the new mode
// needs; each step is recorded through Trace while a trace is set.
void ToggleFullScreen() {
    Core& c = C();
    if (c.windowed) {
        // Into full screen: the window takes its full-screen shape before the device is reset to it.
        c.windowed = false;
        Trace("restyle");
        ChangeWindowStyle();
        Trace("reset");
        Vela3D::ResetDevice(true);
    } else {
        // Back to a window: the device leaves full screen before the window is given its frame again.
        c.windowed = true;
        Trace("reset");
        Vela3D::ResetDevice(true);
        Trace("restyle");
        ChangeWindowStyle();
    }
}

bool CreateMainWindow() {
    Core& c = C();
    // Window managers draw the frame; the client area is the screen size in both modes.
    c.window = plat::win::CreateWindow(c.appName, c.appName, !c.windowed, c.screenWidth, c.screenHeight);
    if (!c.window) return false;
    plat::win::ShowWindow(c.window);
    return true;
}

}  // namespace

// One static lock, shared by the allocator and the log.
CCriticalSection& GlobalLock() {
    static CCriticalSection lock;
    return lock;
}

void SetApplicationName(const char* name) { CopyName(name); }
const char* GetApplicationName() { return C().appName; }

// The virtual size is made equal to the screen size, so the virtual-to-real factors are 1.
void SetScreenInfo(int32_t width, int32_t height, bool windowed) {
    Core& c = C();
    c.screenWidth = width;
    c.screenHeight = height;
    c.windowed = windowed;
    c.virtualWidth = width;
    c.virtualHeight = height;
    c.toRealX = 1.0f;
    c.toRealY = 1.0f;
}

void SetFrameRate(uint32_t fps) { C().frameRate = fps; }
uint32_t GetFrameRate() { return C().frameRate; }
void SetUseOption(uint32_t bits) { C().options = bits; }
uint32_t GetUseOption() { return C().options; }
void EnableMouseCursor() { C().cursorVisible = true; }
void SetLogFile(const char* fileName) { C().logFile = fileName ? fileName : ""; }
const char* GetLogFile() { return C().logFile.c_str(); }
void SetConsoleEnable(bool on) { C().console = on; }
bool IsConsoleEnabled() { return C().console; }

void* GetInstanceHandle() { return C().instance; }
void* GetWindowHandle() { return C().window; }

void GetScreenInfo(int32_t* width, int32_t* height, bool* windowed) {
    if (width) *width = C().screenWidth;
    if (height) *height = C().screenHeight;
    if (windowed) *windowed = C().windowed;
}

bool IsWindowed() { return C().windowed; }
bool IsActive() { return C().active; }
float VirtualToRealX(float v) { return v * C().toRealX; }
float VirtualToRealY(float v) { return v * C().toRealY; }
int64_t GetPerformanceCounter() { return plat::win::QueryPerformanceCounter(); }
int64_t GetPerformanceFrequency() { return C().frequency; }
const char* GetExecutableFolder() { return C().exeFolder.c_str(); }
// Only the first call reads the program folder and makes it the current directory; later calls
// change nothing.
void SetExecutableFolderIfEmpty() {
    if (C().exeFolder.empty()) {
        C().exeFolder = plat::win::GetExecutableFolder();
        plat::win::SetCurrentDirectory(C().exeFolder);
    }
}

void AddPolygonCount(uint32_t n) { C().polygonsThisSecond += n; }
void AddPolygonCount3D(uint32_t n) { C().polygons3DThisSecond += n; }
uint32_t GetFramesPerSecond() { return C().framesPerSecond; }

void SetMessageHook(MessageHook hook) { C().hook = hook; }
void SetSwitchTrace(std::vector<const char*>* trace) { C().switchTrace = trace; }

// Frame rate, options, cursor choice, folder, hook and frame counters are kept; only the settings
// listed here go back to their defaults.
void ResetDefaults() {
    Core& c = C();
    CopyName(kBanner);
    c.instance = plat::win::GetModuleHandle();
    c.screenWidth = 640;
    c.screenHeight = 480;
    c.windowed = false;
    c.virtualWidth = 640;
    c.virtualHeight = 480;
    c.toRealX = c.toRealY = 1.0f;
    c.active = false;
    c.window = nullptr;
    c.logFile.clear();
    c.console = false;
}

// A size of 0 asks for 1 byte, so a zero-size request still gets its own block; the lock orders
// this with MemoryFree and the log.
void* MemoryAlloc(uint32_t size) {
    CCriticalSectionLock lock(GlobalLock());
    // Zero-filled; calloc skips the filling for blocks that come fresh (and so zeroed) from the system,
    // such as the large buffers files are read and unpacked into.
    return std::calloc(size ? size : 1, 1);
}

void MemoryFree(void* p) {
    CCriticalSectionLock lock(GlobalLock());
    std::free(p);
}

// While a device exists, its dialog-box mode is on only for as long as the box is shown; without a
// device the box is shown directly.
void MessageBox(uint32_t flags, const char* caption, const char* format, ...) {
    // Bounded: a longer text is cut at the buffer's end.
    char text[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    plat::gpu::Device* device = Vela3D::GetDevice();
    if (device) device->SetDialogBoxMode(true);
    plat::win::ShowMessageBox(C().window, caption, text, flags);
    if (device) device->SetDialogBoxMode(false);
}

void RestoreCurrentDirectory() {
    if (!C().exeFolder.empty()) plat::win::SetCurrentDirectory(C().exeFolder);
}

bool OpenWindowAndClock() {
    Core& c = C();
    VelaLog::PrintBlue("Library Version");
    VelaLog::Print("%s", kBanner);
    // With ||, the window is not created when registering the class fails; both failures show the
    // same box.
    if (!plat::win::RegisterClass(c.appName, &WindowProc) || !CreateMainWindow()) {
        ErrorBox("ウィンドウ生成に失敗");
        return false;
    }
    // A 1 ms timer period lets the SleepMs calls in SyncFrame wake close to the requested time.
    plat::win::TimeBeginPeriod(1);
    c.frequency = plat::win::QueryPerformanceFrequency();
    return true;
}

bool StartDevice() {
    Core& c = C();
    // Set before the device starts, so LeaveStarted reports true even after a failed start.
    c.started = true;
    if (!Vela3D::Start(c.window, c.windowed)) {
        ErrorBox("３Ｄシステムの起動に失敗");
        return false;
    }
    return true;
}

bool LeaveStarted() {
    const bool was = C().started;
    C().started = false;
    return was;
}

void ResetFramePacing() {
    Core& c = C();
    c.frequency = plat::win::QueryPerformanceFrequency();
    c.lastFrame = c.lastSecond = plat::win::QueryPerformanceCounter();
    c.framesThisSecond = c.polygonsThisSecond = c.polygons3DThisSecond = 0;
}

// Worked example: frequency 10,000,000 and frameRate 60 give a period of 166,666 counts; with
// 66,666 elapsed, ms = 100,000 × 1000 / 10,000,000 = 10, so it sleeps 9 ms and spins the rest.
void SyncFrame() {
    Core& c = C();
    int64_t now = plat::win::QueryPerformanceCounter();
    // The stamp taken before any wait is what the once-a-second statistics measure against.
    const int64_t secondStart = now;
    int64_t elapsed = now - c.lastFrame;
    if (c.frameRate == 0) {
        plat::win::SleepMs(0);
    } else {
        const int64_t period = static_cast<int64_t>(static_cast<uint64_t>(c.frequency) / c.frameRate);
        if (elapsed < period) {
            const int64_t ms = (period - elapsed) * 1000 / c.frequency;
            // Sleep all but the last millisecond; two or less are spun entirely.
            if (ms > 2) plat::win::SleepMs(static_cast<uint32_t>(ms - 1));
            now = plat::win::QueryPerformanceCounter();
            while (now - c.lastFrame < period) now = plat::win::QueryPerformanceCounter();
        }
    }
    // The next period counts from the end of this wait: a late frame is not made up.
    c.lastFrame = plat::win::QueryPerformanceCounter();
    ++c.framesThisSecond;
    const int64_t interval = secondStart - c.lastSecond;
    // framesThisSecond was just incremented and is at least 1, so the per-frame divisions are
    // defined; e.g. 60 frames over 1.2 seconds of counts gives 60 / 1.2 + 0.5, rounded down to 50
    // fps.
    if (interval >= c.frequency) {
        c.framesPerSecond = static_cast<uint32_t>(
            static_cast<double>(c.framesThisSecond) * static_cast<double>(c.frequency) / interval + 0.5);
        c.polygonsPerFrame = c.polygonsThisSecond / c.framesThisSecond;
        c.polygons3DPerFrame = c.polygons3DThisSecond / c.framesThisSecond;
        c.framesThisSecond = c.polygonsThisSecond = c.polygons3DThisSecond = 0;
        // The next second counts from here, after the statistics have been taken.
        c.lastSecond = plat::win::QueryPerformanceCounter();
    }
}

// Loops until a frame may run (true) or the quit message arrives or the window is gone (false);
// each pass handles at most one message.
bool MessageLoop(bool force) {
    Core& c = C();
    for (;;) {
        plat::win::Msg msg;
        if (plat::win::PeekMessage(&msg)) {
            if (msg.message == plat::win::WM_QUIT) {
                c.active = true;
                return false;
            }
            plat::win::TranslateMessage(msg);
            plat::win::DispatchMessage(msg);
        }
        if (force || c.active) {
            // WM_CLOSE clears the handle, so a forced frame never runs after the window is gone.
            if (!c.window) return false;
            SyncFrame();
            // Scripted input (NURIHA_INPUT) sets this frame's keys before the devices are read.
            plat::input::OnFrame(plat::win::FramesStarted());
            VelaInput::Refresh();
            VelaInput::UpdatePadState();
            plat::win::NotifyFrameStarted();
            return true;
        }
        // Inactive: look at one message every 50 ms and run no frame.
        plat::win::SleepMs(50);
    }
}

// Only posts the close, so the window shuts when the message is processed; the log lines are
// written at once.
void Exit() {
    if (C().window) plat::win::PostMessage(C().window, plat::win::WM_CLOSE, 0, 0);
    VelaLog::NewLine();
    VelaLog::PrintTitle("%s", Sjis("アプリケーション終了").c_str());
}

void ChangeWindowStyle() {
    Core& c = C();
    plat::win::SetWindowMode(c.window, !c.windowed, c.screenWidth, c.screenHeight);
}

// The hook sees each message first and its result is dropped; apart from WM_CLOSE and the
// suppressed screen-saver and monitor-power commands, every message then gets default processing.
intptr_t WindowProc(void* hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    using namespace plat::win;
    Core& c = C();
    if (c.hook) c.hook(message, wParam, lParam);
    switch (message) {
        case WM_CREATE:
            // EnableMouseCursor must run before the window is created, or the cursor is already
            // hidden.
            if (!c.cursorVisible) {
                plat::win::ShowCursor(false);
                c.cursorHidden = true;
            }
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            break;
        case WM_CLOSE:
            if (c.cursorHidden) {
                plat::win::ShowCursor(true);
                c.cursorHidden = false;
            }
            c.window = nullptr;
            // Destroying the window sends WM_DESTROY once, which posts the one quit; the window is
            // not destroyed a second time by default processing.
            DestroyWindow(hwnd);
            return 0;
        case WM_ACTIVATEAPP:
            // MessageLoop runs frames only while this is true, unless forced.
            c.active = wParam != 0;
            break;
        case WM_CHAR:
            VelaFep::OnChar(static_cast<uint8_t>(wParam));
            break;
        case WM_SYSKEYDOWN:
            // Alt+Enter switches between window and full screen, and Alt+F4 goes through Exit;
            // both then also get default processing.
            if (wParam == VK_RETURN) ToggleFullScreen();
            if (wParam == VK_F4) Exit();
            break;
        case WM_SYSCOMMAND:
            // Returning 0 keeps the screen saver and monitor power-off from starting.
            if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) return 0;
            break;
        case WM_LBUTTONDBLCLK:
            VelaInput::SetDoubleClick(0);
            break;
        case WM_RBUTTONDBLCLK:
            VelaInput::SetDoubleClick(1);
            break;
        case WM_MBUTTONDBLCLK:
            VelaInput::SetDoubleClick(2);
            break;
        case WM_MOUSEWHEEL:
            // The signed high word of wParam; e.g. 0xFF88 in the high word reads as -120.
            VelaInput::SetMouseWheel(static_cast<int16_t>((wParam >> 16) & 0xFFFF));
            break;
        case MM_MCINOTIFY:
            VelaCDDA::OnNotify(wParam, lParam);
            break;
        case WM_USER + 2:
            VelaMedia::OnNotify();
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace Vela
