#include "platform/win/Window.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/Headless.h"
#include "platform/win/SdlOnDemand.h"
#include "platform/win/TextCodec.h"

namespace plat::win {

namespace {

struct Window {
    std::string className;
    WndProc proc = nullptr;
    SDL_Window* sdl = nullptr;
    uint32_t sdlId = 0;
    bool fullscreen = false;
    bool destroyed = false;
};

struct State {
    std::map<std::string, WndProc> classes;
    std::vector<std::unique_ptr<Window>> windows;  // kept until exit so stale handles stay safe
    std::deque<Msg> queue;
    bool quitPosted = false;
    int quitCode = 0;
    bool videoStarted = false;
    uint64_t framesStarted = 0;
    uint64_t frameLimit = 0;
    bool frameLimitSet = false;
    bool closeInjected = false;
    std::function<bool(const char*)> screenshotWriter;
    std::vector<std::function<void(const void*)>> listeners;
    Window* activeWindow = nullptr;  // the window last made active, while the activation follows the focus
    bool screenSaverHeld = false;
    bool screenSaverLeftAlone = false;  // the person had SDL hold it off from the start
    uint64_t commandsLetThrough = 0;    // screen-saver commands that reached default processing
    TestHooks hooks;
};

State& S() {
    static State s;
    return s;
}

Window* AsWindow(WindowHandle h) {
    for (auto& w : S().windows)
        if (w.get() == h && !w->destroyed) return w.get();
    return nullptr;
}

Window* MainWindow() {
    for (auto& w : S().windows)
        if (!w->destroyed) return w.get();
    return nullptr;
}

// The window an SDL window event names; the main window when it names none of ours.
Window* EventWindow(uint32_t sdlId) {
    for (auto& w : S().windows)
        if (!w->destroyed && w->sdlId == sdlId) return w.get();
    return MainWindow();
}

bool StartVideo() {
    if (S().videoStarted) return true;
    PrepareVideoDrivers();
    // SDL would hold the screen saver off from here to the exit, a game left in the background
    // included; the window's activation decides instead. The environment's setting still wins.
    NURIHA_SDL(SDL_SetHint)(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", NURIHA_SDL(SDL_GetError)());
        return false;
    }
    S().videoStarted = true;
    S().screenSaverLeftAlone = !NURIHA_SDL(SDL_IsScreenSaverEnabled)();
    return true;
}

// Whether the focus makes and ends the activation: it does with a display; a headless run stays
// active, as nothing there can take the focus away.
bool FollowsFocus() { return !IsHeadless() || S().hooks.focusAsOnDisplay; }

void HoldScreenSaver(bool hold) {
    State& s = S();
    if (s.screenSaverLeftAlone || hold == s.screenSaverHeld) return;
    s.screenSaverHeld = hold;
    s.hooks.screenSaverHolds.push_back(hold);
    if (hold)
        NURIHA_SDL(SDL_DisableScreenSaver)();
    else
        NURIHA_SDL(SDL_EnableScreenSaver)();
}

// SC_MONITORPOWER's parameter for a monitor about to be switched off.
constexpr intptr_t kMonitorOff = 2;

// Asks the window's procedure about a screen-saver command; true when it answered the command itself
// instead of passing it to default processing, which would let it happen.
bool Refuses(Window* w, uintptr_t command, intptr_t lParam) {
    const uint64_t before = S().commandsLetThrough;
    SendMessage(w, WM_SYSCOMMAND, command, lParam);
    return S().commandsLetThrough == before;
}

// The window becomes the active one, or stops being it. Only the active window is asked about the
// screen saver, so an inactive program lets it run; the question is put at once, before the
// activation message is taken from the queue.
void Activate(Window* w, bool active) {
    PostMessage(w, WM_ACTIVATEAPP, active ? 1 : 0, 0);
    if (!FollowsFocus()) return;
    State& s = S();
    if (!active) {
        if (w != s.activeWindow) return;
        s.activeWindow = nullptr;
        HoldScreenSaver(false);
        return;
    }
    s.activeWindow = w;
    const bool screenSaverRefused = Refuses(w, SC_SCREENSAVE, 0);
    const bool powerOffRefused = Refuses(w, SC_MONITORPOWER, kMonitorOff);
    HoldScreenSaver(screenSaverRefused || powerOffRefused);
}

uint64_t FrameLimit() {
    State& s = S();
    if (!s.frameLimitSet) {
        s.frameLimit = EnvFrames();
        s.frameLimitSet = true;
    }
    return s.frameLimit;
}

bool AltHeld(const SDL_Keysym& k) { return (k.mod & KMOD_ALT) != 0; }

// Turns one SDL event into the messages the window procedure expects.
void Translate(const SDL_Event& e) {
    Window* w = MainWindow();
    for (auto& l : S().listeners) l(&e);
    if (!w) return;
    auto post = [&](uint32_t m, uintptr_t wp, intptr_t lp) { PostMessage(w, m, wp, lp); };
    switch (e.type) {
        case SDL_QUIT:
            post(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    post(WM_CLOSE, 0, 0);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    post(WM_MOVE, 0,
                         static_cast<intptr_t>((e.window.data1 & 0xFFFF) | ((e.window.data2 & 0xFFFF) << 16)));
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (FollowsFocus()) Activate(EventWindow(e.window.windowID), true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (FollowsFocus()) Activate(EventWindow(e.window.windowID), false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (AltHeld(e.key.keysym) && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    post(WM_SYSKEYDOWN, VK_RETURN, 0);
                else if (e.key.keysym.sym == SDLK_F4)
                    post(WM_SYSKEYDOWN, VK_F4, 0);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                post(WM_CHAR, 13, 0);
            } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                post(WM_CHAR, 8, 0);
            }
            break;
        case SDL_TEXTINPUT: {
            std::string sjis = text::Utf8ToSjis(e.text.text);
            for (unsigned char c : sjis) post(WM_CHAR, c, 0);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int32_t delta = e.wheel.y * WHEEL_DELTA;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            post(WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16, 0);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.clicks == 2) {
                if (e.button.button == SDL_BUTTON_LEFT) post(WM_LBUTTONDBLCLK, 0, 0);
                if (e.button.button == SDL_BUTTON_RIGHT) post(WM_RBUTTONDBLCLK, 0, 0);
                if (e.button.button == SDL_BUTTON_MIDDLE) post(WM_MBUTTONDBLCLK, 0, 0);
            }
            break;
        default:
            break;
    }
}

void PumpSystemEvents() {
    if (!S().videoStarted) return;
    SDL_Event e;
    while (NURIHA_SDL(SDL_PollEvent)(&e)) Translate(e);
}

// The headless frame limit: once N frames have run, Alt+F4 is delivered to the window, whose close
// then comes through the queue before another frame can start.
void CheckFrameLimit() {
    State& s = S();
    uint64_t limit = FrameLimit();
    if (limit == 0 || s.closeInjected || s.framesStarted < limit) return;
    if (Window* w = MainWindow()) {
        s.closeInjected = true;
        SendMessage(w, WM_SYSKEYDOWN, VK_F4, 0);
    }
}

}  // namespace

bool RegisterClass(const char* name, WndProc proc) {
    if (S().hooks.failRegisterClass || !name || !proc) return false;
    if (S().classes.count(name)) return false;
    S().classes[name] = proc;
    return true;
}

bool UnregisterClass(const char* name) { return name && S().classes.erase(name) > 0; }

WindowHandle CreateWindow(const char* className, const char* captionSjis, bool fullscreen, int width,
                          int height) {
    State& s = S();
    auto it = s.classes.find(className ? className : "");
    if (it == s.classes.end() || s.hooks.failCreateWindow) return nullptr;
    if (!StartVideo()) return nullptr;
    std::string caption = text::SjisToUtf8(captionSjis ? captionSjis : "");
    uint32_t flags = SDL_WINDOW_HIDDEN | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* sdl = NURIHA_SDL(SDL_CreateWindow)(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    if (!sdl) {
        std::fprintf(stderr, "SDL window: %s\n", NURIHA_SDL(SDL_GetError)());
        return nullptr;
    }
    auto w = std::make_unique<Window>();
    w->className = it->first;
    w->proc = it->second;
    w->sdl = sdl;
    w->sdlId = NURIHA_SDL(SDL_GetWindowID)(sdl);
    w->fullscreen = fullscreen;
    Window* raw = w.get();
    s.windows.push_back(std::move(w));
    ++s.hooks.windowsCreated;
    SendMessage(raw, WM_CREATE, 0, 0);
    return raw;
}

void ShowWindow(WindowHandle hwnd) {
    Window* w = AsWindow(hwnd);
    if (!w) return;
    NURIHA_SDL(SDL_ShowWindow)(w->sdl);
    // Showing the window makes the program the active application.
    Activate(w, true);
}

bool DestroyWindow(WindowHandle hwnd) {
    Window* w = AsWindow(hwnd);
    if (!w) return false;
    State& s = S();
    // The window's last picture is the run's last frame: write it before the device can go away.
    std::string shot = EnvScreenshotPath();
    if (!shot.empty() && s.screenshotWriter) {
        if (!s.screenshotWriter(shot.c_str())) std::fprintf(stderr, "could not write %s\n", shot.c_str());
    }
    SendMessage(w, WM_DESTROY, 0, 0);
    w->destroyed = true;
    if (w->sdl) NURIHA_SDL(SDL_DestroyWindow)(w->sdl);
    w->sdl = nullptr;
    // The active window going away leaves none to hold the screen saver off.
    if (w == s.activeWindow) {
        s.activeWindow = nullptr;
        HoldScreenSaver(false);
    }
    return true;
}

bool IsWindow(WindowHandle hwnd) { return AsWindow(hwnd) != nullptr; }

void SetWindowMode(WindowHandle hwnd, bool fullscreen, int width, int height) {
    Window* w = AsWindow(hwnd);
    if (!w) return;
    w->fullscreen = fullscreen;
    if (fullscreen) {
        NURIHA_SDL(SDL_SetWindowFullscreen)(w->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        NURIHA_SDL(SDL_SetWindowFullscreen)(w->sdl, 0);
        NURIHA_SDL(SDL_SetWindowSize)(w->sdl, width, height);
        NURIHA_SDL(SDL_SetWindowPosition)(w->sdl, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SetWindowCaption(WindowHandle hwnd, const char* captionSjis) {
    if (Window* w = AsWindow(hwnd)) NURIHA_SDL(SDL_SetWindowTitle)(w->sdl, text::SjisToUtf8(captionSjis).c_str());
}

void* GetNativeWindow(WindowHandle hwnd) {
    Window* w = AsWindow(hwnd);
    return w ? w->sdl : nullptr;
}

void ShowCursor(bool show) {
    if (S().videoStarted) NURIHA_SDL(SDL_ShowCursor)(show ? SDL_ENABLE : SDL_DISABLE);
}

intptr_t SendMessage(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    Window* w = AsWindow(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(w, message, wParam, lParam);
}

bool PostMessage(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (hwnd && !AsWindow(hwnd)) return false;
    S().queue.push_back(Msg{hwnd, message, wParam, lParam});
    return true;
}

void PostQuitMessage(int exitCode) {
    S().quitPosted = true;
    S().quitCode = exitCode;
}

bool PeekMessage(Msg* out) {
    State& s = S();
    CheckFrameLimit();
    PumpSystemEvents();
    while (!s.queue.empty()) {
        Msg m = s.queue.front();
        s.queue.pop_front();
        // Messages for a window that has gone are dropped, as the system drops them.
        if (m.hwnd && !AsWindow(m.hwnd)) continue;
        *out = m;
        return true;
    }
    if (s.quitPosted) {
        s.quitPosted = false;
        *out = Msg{nullptr, WM_QUIT, static_cast<uintptr_t>(s.quitCode), 0};
        return true;
    }
    return false;
}

void TranslateMessage(const Msg&) {}

intptr_t DispatchMessage(const Msg& msg) {
    if (!msg.hwnd) return 0;
    return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

intptr_t DefWindowProc(WindowHandle hwnd, uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == WM_CLOSE) DestroyWindow(hwnd);
    // Default processing lets the screen saver or the monitor's power saving start.
    if (message == WM_SYSCOMMAND && (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER))
        ++S().commandsLetThrough;
    return 0;
}

void ResetMessageQueue() {
    State& s = S();
    s.queue.clear();
    s.quitPosted = false;
    s.quitCode = 0;
    s.framesStarted = 0;
    s.closeInjected = false;
}

void NotifyFrameStarted() { ++S().framesStarted; }
uint64_t FramesStarted() { return S().framesStarted; }

void SetFrameLimit(uint64_t frames) {
    S().frameLimit = frames;
    S().frameLimitSet = true;
    S().closeInjected = false;
}

void SetScreenshotWriter(std::function<bool(const char*)> writer) { S().screenshotWriter = std::move(writer); }

void AddEventListener(std::function<void(const void*)> listener) { S().listeners.push_back(std::move(listener)); }

TestHooks& Hooks() { return S().hooks; }

}  // namespace plat::win
