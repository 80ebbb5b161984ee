// The option modules the game never starts, started and stopped through whole runs with their bits
// set: media's table lives from the start to the end, DirectMusic's start fails and stops start-up
// without a box of its own, CD audio has nothing to stop; each starts and stops in its place among the
// other option modules, as the log shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaMedia.h"
#include "engine/core/VelaMusic.h"
#include "engine/runtime/VelaRun.h"
#include "platform/sound/SoundDevice.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Messages.h"
#include "platform/win/TextCodec.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace optionmodules {

// Boot and Main are plain function pointers handed to Vela::Run, so the fixture passes the bits
// and log path in, and reads the results out, through these globals.
std::string g_logFile;
uint32_t g_bits = 0;
bool g_started = false;
bool g_mediaTableInMain = false;
bool g_musicSlotsInMain = false;

// Runs before start-up: a 320x240 windowed screen, the option bits of the current case and the log
// path. Returning true lets the run go on.
bool Boot() {
    Vela::SetApplicationName("option modules");
    Vela::SetScreenInfo(320, 240, true);
    Vela::SetFrameRate(60);
    Vela::SetUseOption(g_bits);
    Vela::SetLogFile(g_logFile.c_str());
    return true;
}

// Records whether Start succeeded and whether the media table and music slots exist right after
// it. On a failed start it returns at once without a message loop.
void Main(int, char**) {
    g_started = Vela::Start();
    g_mediaTableInMain = VelaMedia::IsAllocated();
    g_musicSlotsInMain = VelaMusic::IsAllocated();
    if (!g_started) return;
    // The media and CD-audio messages reach the window procedure while the modules run.
    plat::win::PostMessage(Vela::GetWindowHandle(), plat::win::WM_USER + 2, 0, 0);
    plat::win::PostMessage(Vela::GetWindowHandle(), plat::win::MM_MCINOTIFY, 1, 1);
    // Runs frames until MessageLoop reports false.
    while (Vela::MessageLoop(false)) {
    }
}

class OptionModulesRun : public ::testing::Test {
  protected:
    // Sets an offscreen SDL video driver so no window appears, and a runtime dir inside the temp
    // folder. It switches sound to Manual output, saving the old mode, installs a virtual clock
    // and sends message boxes into boxes instead of showing them.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        soundMode = plat::sound::GetDefaultOutputMode();
        plat::sound::SetDefaultOutputMode(plat::sound::OutputMode::Manual);
        plat::win::SetClock(&clock);
        plat::win::SetMessageBoxSink(
            [this](const std::string&, const std::string& text) { boxes.push_back(text); });
        plat::win::SetFrameLimit(2);
    }
    // Undoes SetUp, restoring the saved sound mode so that later tests get the default output
    // again.
    void TearDown() override {
        plat::win::SetMessageBoxSink(nullptr);
        plat::win::SetClock(nullptr);
        plat::sound::SetDefaultOutputMode(soundMode);
    }
    // One whole run with the bits; the log it wrote.
    std::string Run(uint32_t bits) {
        // Resets every global so the results of an earlier case cannot satisfy this one.
        g_bits = bits;
        g_logFile = dir / "log.html";
        g_started = g_mediaTableInMain = g_musicSlotsInMain = false;
        boxes.clear();
        // argv must be writable and null-terminated, as main's argv is.
        char arg0[] = "nuriha";
        char* argv[] = {arg0, nullptr};
        // Run returns 0 even when start-up fails; every case expects it.
        EXPECT_EQ(Vela::Run(1, argv, {&Boot, &Main}), 0);
        std::ifstream in(g_logFile, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
    plat::sound::OutputMode soundMode = plat::sound::OutputMode::Device;
    std::vector<std::string> boxes;
};

// The strings are log lines in UTF-8; the log holds them in Shift-JIS.
TEST_F(OptionModulesRun, EachOptionStartsAndStopsInItsPlace) {
    const char* kMediaStart = "VelaMediaクラスの初期化";
    const char* kMediaEnd = "VelaMediaクラスの解放";
    const char* kSoundStart = "VelaSound::Initialize";
    const char* kSoundEnd = "VelaSoundクラスの解放";
    // The line begins with a full-width space, which must match exactly.
    const char* kNoLoader = "　エラー : DirectMusicLoaderの生成に失敗";
    const char* kAppStart = "アプリケーション開始";
    const char* kAppEnd = "アプリケーション終了";
    struct Case {
        const char* what;
        uint32_t bits;
        bool starts;
        bool mediaTable;  // while the game runs (or after a failed start)
        std::vector<const char*> inOrder;
        std::vector<const char*> absent;
    };
    // Each case gives the bits, whether Start succeeds, whether Main saw the media table, the
    // lines that must appear in order, and lines that must be absent.
    const Case cases[] = {
        {"media before sound, and after it at the end",
         Vela::kOptionMedia | Vela::kOptionSound,
         true,
         true,
         {kMediaStart, kSoundStart, kAppStart, kAppEnd, kSoundEnd, kMediaEnd},
         {kNoLoader}},
        {"DirectMusic after sound stops start-up",
         Vela::kOptionMusic | Vela::kOptionSound | Vela::kOptionInput,
         false,
         false,
         {kSoundStart, kNoLoader, kSoundEnd},
         {kAppStart, kMediaStart}},
        {"a start that failed after media still frees its table",
         Vela::kOptionMedia | Vela::kOptionMusic,
         false,
         true,
         {kMediaStart, kNoLoader, kMediaEnd},
         {kAppStart}},
        {"CD audio has nothing to start or stop",
         Vela::kOptionCdda,
         true,
         false,
         {kAppStart, kAppEnd},
         {kMediaStart, kNoLoader}},
    };
    for (const Case& c : cases) {
        const std::string log = Run(c.bits);
        EXPECT_EQ(g_started, c.starts) << c.what;
        EXPECT_EQ(g_mediaTableInMain, c.mediaTable) << c.what;
        // In no case does Main see music slots: where the music bit is set, start-up fails.
        EXPECT_FALSE(g_musicSlotsInMain) << c.what << ": a failed start keeps none of its slots";
        // After the run the media table is freed, including the case where start failed after
        // media had started.
        EXPECT_FALSE(VelaMedia::IsAllocated()) << c.what << ": the table outlived the run";
        EXPECT_FALSE(VelaMusic::IsAllocated()) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what << ": a failing option module shows no box of its own";
        // Each search starts at the previous match, so the listed lines must appear in order. A
        // missing line leaves last unchanged, so the lines after it are still checked.
        size_t last = 0;
        for (const char* line : c.inOrder) {
            const size_t at = log.find(plat::text::Utf8ToSjis(line), last);
            EXPECT_NE(at, std::string::npos) << c.what << ": " << line << " missing or out of order";
            if (at != std::string::npos) last = at;
        }
        for (const char* line : c.absent)
            EXPECT_EQ(log.find(plat::text::Utf8ToSjis(line)), std::string::npos) << c.what << ": " << line;
    }
}

}  // namespace optionmodules
