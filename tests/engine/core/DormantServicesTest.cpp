// The dormant services beside the curves: the HTML log and its console echo, the network layer's
// error texts, the main micro-thread, and the fiber table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Vela.h"
#include "engine/core/VelaFiber.h"
#include "engine/core/VelaMicroThread.h"
#include "engine/core/VelaNetwork.h"
#include "platform/win/TextCodec.h"
#include "tests/support/TempDir.h"

namespace {

// Reads in binary mode, so the Shift-JIS bytes and the "\n" line ends compare byte for byte with
// the expectations.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The log writes Shift-JIS, so UTF-8 literals are converted before they are searched for in the
// file.
std::string Sjis(const char* utf8) { return plat::text::Utf8ToSjis(utf8); }

class LogTest : public ::testing::Test {
  protected:
    // VelaLog is used through static calls, so every test closes it here; a failed assertion then
    // cannot leave the log open for the next test.
    void TearDown() override { VelaLog::Close(); }
    testsupport::TempDir dir;
};

TEST_F(LogTest, WritesAnHtmlPageInShiftJisAndClosesIt) {
    const std::string file = dir / "log.html";
    // The title is passed already converted. The third argument is the console echo, which is off
    // here and on in the echo test below.
    ASSERT_TRUE(VelaLog::Open(file.c_str(), Sjis("ぬりは").c_str(), false));
    EXPECT_TRUE(VelaLog::IsOpen());
    // Each write reaches the file at once.
    const std::string head = ReadFile(file);
    // The page must begin at offset 0, so nothing may be written before the HTML header.
    EXPECT_EQ(head.find("<HTML>\n<HEAD>\n"), 0u);
    EXPECT_NE(head.find("charset=Shift_JIS"), std::string::npos);
    EXPECT_NE(head.find("<TITLE>" + Sjis("ぬりは") + "</TITLE>"), std::string::npos);
    EXPECT_NE(head.find("font-size:12px"), std::string::npos);

    VelaLog::PrintTitle("%s", "アプリケーション開始");  // UTF-8 from the sources
    VelaLog::NewLine();
    VelaLog::PrintRed("%s [ %d ]", Sjis("失敗").c_str(), 7);  // Shift-JIS from data
    VelaLog::PrintBlue("blue");
    VelaLog::PrintGreen("Success!");
    VelaLog::PrintBold("bold");
    VelaLog::Print("a<b>&c");
    VelaLog::NewLine();
    VelaLog::Close();
    EXPECT_FALSE(VelaLog::IsOpen());
    const std::string log = ReadFile(file);
    EXPECT_NE(log.find("<FONT COLOR=\"#FFFFFF\"><B>" + Sjis("アプリケーション開始") + "</B>"), std::string::npos);
    // The title line is written on a black background, which is where its white font shows.
    EXPECT_NE(log.find("BGCOLOR=\"#000000\""), std::string::npos);
    EXPECT_NE(log.find("<FONT COLOR=\"#FF0000\"><B>" + Sjis("失敗") + " [ 7 ]</B></FONT>"), std::string::npos);
    EXPECT_NE(log.find("<FONT COLOR=\"#0000FF\"><B>blue</B></FONT>"), std::string::npos);
    EXPECT_NE(log.find("<FONT COLOR=\"#008000\"><B>Success!</B></FONT>"), std::string::npos);
    // Print escapes <, > and & in its text but not the markup it adds. PrintBold and Print share
    // one line until NewLine appends "<BR>\n".
    EXPECT_NE(log.find("<B>bold</B>a&lt;b&gt;&amp;c<BR>\n"), std::string::npos);
    // The closing tags are exactly 16 bytes (7 + 1 + 7 + 1), so Close must write them as the last
    // bytes of the file.
    EXPECT_EQ(log.substr(log.size() - 16), "</BODY>\n</HTML>\n");
    // Writes after the close go nowhere.
    VelaLog::Print("late");
    VelaLog::Close();
    // Comparing with the text read before the late Print shows that neither it nor the second
    // Close added a byte.
    EXPECT_EQ(ReadFile(file), log);
}

// Every print call and Close is a no-op without an open log. Open fails on an empty path and on a
// folder that does not exist.
TEST_F(LogTest, NothingIsWrittenWithoutALog) {
    VelaLog::Print("nowhere");
    VelaLog::PrintTitle("nowhere");
    VelaLog::NewLine();
    VelaLog::Close();
    EXPECT_FALSE(VelaLog::IsOpen());
    EXPECT_FALSE(VelaLog::Open("", "t", false));
    EXPECT_FALSE(VelaLog::Open((dir / "missing/folder/log.html").c_str(), "t", false));
    // Open creates no folders, and a failed open leaves no partial file behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(LogTest, TextsAreCutToTheirBufferAndEchoedToTheConsole) {
    const std::string file = dir / "log.html";
    // The true third argument turns on the echo to stderr, which CaptureStderr collects below.
    ASSERT_TRUE(VelaLog::Open(file.c_str(), "t", true));
    testing::internal::CaptureStderr();
    VelaLog::PrintTitle("%s", "開始");
    VelaLog::NewLine();
    VelaLog::Print("%s", std::string(5000, 'x').c_str());
    const std::string echoed = testing::internal::GetCapturedStderr();
    VelaLog::Close();
    // The echo wraps the title in the reverse-video escape and the reset escape, and NewLine adds
    // "\n". The echo keeps the UTF-8 it was given. The 5000-character text comes out as its first
    // 1023 characters.
    EXPECT_EQ(echoed, "\x1b[7m開始\x1b[0m\n" + std::string(1023, 'x'));
    // The file holds the same 1023-character cut. Because no NewLine followed it, it runs straight
    // into the closing body tag.
    EXPECT_NE(ReadFile(file).find(std::string(1023, 'x') + "</BODY>"), std::string::npos);
}

// GetErrorText returns UTF-8 texts, unlike GetLastErrorText below. Codes without an entry, such as
// 99999, get the same text as 11001 and 10110.
TEST(NetworkErrors, TextsOfTheTableAndTheFallback) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {10060, "接続要求がタイムアウトした"},
        {10061, "接続が拒否された"},
        {10054, "ネットワーク接続が相手によって破棄された"},
        {10093, "WinSockシステムが初期化されていない"},
        {11001, "ホストが見つからない"},
        {10110, "ホストが見つからない"},
        {99999, "ホストが見つからない"},
    };
    for (const Case& c : cases) EXPECT_STREQ(VelaNetwork::GetErrorText(c.code), c.text) << c.code;
    // Two neighbouring codes share one entry; only equality is checked, not the text.
    EXPECT_STREQ(VelaNetwork::GetErrorText(10052), VelaNetwork::GetErrorText(10053));
    // Every listed code has a text of its own, none the fallback's.
    for (int code : {10000, 10004, 10009, 10013, 10014, 10022, 10024, 10035, 10059, 10071, 10091, 10101, 10109,
                     10111, 10112, 11002, 11003, 11004}) {
        // Each code here must not fall to the fallback text, so an entry lost from the table shows
        // up as a failure.
        EXPECT_STRNE(VelaNetwork::GetErrorText(code), "ホストが見つからない") << code;
    }

    ASSERT_TRUE(VelaNetwork::Initialize());
    // Before any SetLastError, the last-error text is empty rather than the fallback.
    EXPECT_STREQ(VelaNetwork::GetLastErrorText(), "");
    VelaNetwork::SetLastError(10061);
    // The last-error text comes back in Shift-JIS, while GetErrorText for the same code is UTF-8.
    EXPECT_EQ(std::string(VelaNetwork::GetLastErrorText()), Sjis("接続が拒否された"));
    VelaNetwork::Uninitialize();
}

// A main thread registered alone forms a ring of one: its next and previous links both point to
// kMainSlot.
TEST(MicroThreads, TheMainSlotIsItsOwnSuccessor) {
    ASSERT_TRUE(VelaMicroThread::Initialize());
    EXPECT_FALSE(VelaMicroThread::IsMainRegistered());
    VelaMicroThread::Terminate(-1);  // nothing registered: ignored
    VelaMicroThread::StartMain();
    ASSERT_TRUE(VelaMicroThread::IsMainRegistered());
    int next = 0, previous = 0;
    ASSERT_TRUE(VelaMicroThread::GetLinks(VelaMicroThread::kMainSlot, &next, &previous));
    EXPECT_EQ(next, VelaMicroThread::kMainSlot);
    EXPECT_EQ(previous, VelaMicroThread::kMainSlot);
    // The stamp read before Terminate(-1) must not be greater than the main slot's stamp
    // afterwards.
    const int64_t started = VelaMicroThread::GetStamp(-1);
    VelaMicroThread::Terminate(-1);
    EXPECT_GE(VelaMicroThread::GetStamp(VelaMicroThread::kMainSlot), started);
    // Terminating slots that were never registered, 5 and 40, changes nothing; slot 5 still has no
    // links.
    VelaMicroThread::Terminate(5);
    VelaMicroThread::Terminate(40);
    EXPECT_FALSE(VelaMicroThread::GetLinks(5, &next, &previous));
    // ExitAll unregisters the main thread as well, so Uninitialize starts from an empty table.
    VelaMicroThread::ExitAll();
    EXPECT_FALSE(VelaMicroThread::IsMainRegistered());
    VelaMicroThread::Uninitialize();
}

// The fiber table exists only between Initialize and Uninitialize; before and after, IsAllocated
// is false.
TEST(Fibers, TheTableLivesFromStartToEnd) {
    EXPECT_FALSE(VelaFiber::IsAllocated());
    ASSERT_TRUE(VelaFiber::Initialize());
    EXPECT_TRUE(VelaFiber::IsAllocated());
    VelaFiber::Uninitialize();
    EXPECT_FALSE(VelaFiber::IsAllocated());
}

}  // namespace
