// Whole runs through Vela::Run with the dormant switches: the log configured at boot is written from
// start to end and closed; a run without one writes nothing; the network layer starts and stops once;
// the fiber option brings the fiber table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Vela.h"
#include "engine/core/VelaFiber.h"
#include "engine/core/VelaMicroThread.h"
#include "engine/core/VelaNetwork.h"
#include "engine/runtime/VelaRun.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "platform/win/TextCodec.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

// Vela::Run takes plain function pointers, so the tests pass their settings in these globals
// before Run and read the findings from them after it.
std::string g_logFile;
uint32_t g_options = 0;
// These three are sampled inside GameMain while the run is live; after Run the log is closed and
// the fiber table is freed.
bool g_fiberInMain = false;
bool g_mainRegistered = false;
bool g_logOpenInMain = false;

bool GameBoot() {
    Vela::SetApplicationName("dormant run");
    Vela::SetScreenInfo(320, 240, true);
    Vela::SetFrameRate(60);
    Vela::SetUseOption(g_options);
    // When g_logFile has been cleared, an empty name is passed, and the second test expects no log
    // file from it.
    Vela::SetLogFile(g_logFile.c_str());
    return true;
}

void GameMain(int, char**) {
    // If Start fails, GameMain returns at once and Run still finishes.
    if (!Vela::Start()) return;
    g_fiberInMain = VelaFiber::IsAllocated();
    g_mainRegistered = VelaMicroThread::IsMainRegistered();
    g_logOpenInMain = VelaLog::IsOpen();
    // The frame limit of 2 set in SetUp makes the platform send Alt+F4 once two frames have
    // started; the close that follows is what ends this loop.
    while (Vela::MessageLoop(false)) {
    }
}

class DormantRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The offscreen driver needs no display. XDG_RUNTIME_DIR points into the temporary folder,
        // which the second test scans.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        plat::win::SetClock(&clock);
        // Message boxes are swallowed, so a run never waits for a person to answer one.
        plat::win::SetMessageBoxSink([](const std::string&, const std::string&) {});
        // SetFrameLimit also clears the injected-close flag, so each test gets its own Alt+F4.
        plat::win::SetFrameLimit(2);
        // The globals outlive each test, so every test starts from no log and no options.
        g_logFile.clear();
        g_options = 0;
    }
    // The clock and the sink are detached before `clock` is destroyed with the fixture.
    void TearDown() override {
        plat::win::SetMessageBoxSink(nullptr);
        plat::win::SetClock(nullptr);
    }
    void Run() {
        char arg0[] = "nuriha";
        char* argv[] = {arg0, nullptr};
        EXPECT_EQ(Vela::Run(1, argv, {&GameBoot, &GameMain}), 0);
    }
    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
};

TEST_F(DormantRunTest, AConfiguredLogIsWrittenWholeAndTheNetworkStartsAndStopsOnce) {
    g_logFile = dir / "log.html";
    // The counters are process-wide, so each is compared with its value before this run.
    const int starts = VelaNetwork::StartCount(), stops = VelaNetwork::StopCount();
    Run();
    EXPECT_TRUE(g_logOpenInMain);
    EXPECT_FALSE(VelaLog::IsOpen());
    EXPECT_TRUE(g_mainRegistered);
    EXPECT_EQ(VelaNetwork::StartCount(), starts + 1);
    EXPECT_EQ(VelaNetwork::StopCount(), stops + 1);
    std::ifstream in(g_logFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string log = s.str();
    EXPECT_NE(log.find("<TITLE>dormant run</TITLE>"), std::string::npos);
    EXPECT_NE(log.find("Library Version"), std::string::npos);
    // The log is written in Shift-JIS, so each searched phrase is converted before find.
    const size_t start = log.find(plat::text::Utf8ToSjis("アプリケーション開始"));
    const size_t main = log.find(plat::text::Utf8ToSjis("VelaMicroThread::メインマイクロスレッドの起動"));
    const size_t end = log.find(plat::text::Utf8ToSjis("アプリケーション終了"));
    const size_t exitAll = log.find(plat::text::Utf8ToSjis("VelaMicroThread::全マイクロスレッドの終了"));
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(main, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    ASSERT_NE(exitAll, std::string::npos);
    // The start entry precedes the main micro thread's entry, and the end entry precedes the
    // shutdown of all micro threads, so the log stays open until after they end.
    EXPECT_LT(start, main);
    EXPECT_LT(end, exitAll);
    // "</BODY>\n</HTML>\n" is 7 + 1 + 7 + 1 = 16 bytes, so the file ends with its closing tags.
    EXPECT_EQ(log.substr(log.size() - 16), "</BODY>\n</HTML>\n");
}

TEST_F(DormantRunTest, ARunWithoutALogNameWritesNone) {
    Run();
    EXPECT_FALSE(g_logOpenInMain);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".html") << entry.path();
    // Without kOptionFiber, no fiber table exists during the run.
    EXPECT_FALSE(g_fiberInMain);
}

TEST_F(DormantRunTest, TheFiberOptionBringsTheFiberTableForTheRun) {
    g_options = Vela::kOptionFiber;
    Run();
    EXPECT_TRUE(g_fiberInMain);
    // The table exists only for the run; Run frees it before returning.
    EXPECT_FALSE(VelaFiber::IsAllocated());
}

}  // namespace
