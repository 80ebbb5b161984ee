// The engine viewer with the engine's log switched on: a complete HTML log of the run, holding the
// sheet's creation, and its writes echoed to standard error with --console.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <sstream>

#include "platform/win/TextCodec.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

class EngineViewLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
        std::filesystem::create_directories(dir.Path() / "run");
    }
    // Besides the runtime folder, XDG_DATA_HOME points at a "share" folder inside the temporary
    // folder.
    testsupport::RunResult View(const std::vector<std::string>& args) {
        return testsupport::RunProgram("engineview", args,
                                       {{"XDG_RUNTIME_DIR", dir / "run"},
                                        {"XDG_DATA_HOME", dir / "share"},
                                        {"NURIHA_VIRTUAL_CLOCK", "1"}},
                                       dir.Path().string());
    }
    // The whole file is read as raw bytes; a file that cannot be opened gives an empty string.
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    testsupport::TempFolder dir;
};

TEST_F(EngineViewLogTest, TheLogHoldsTheSheetsCreationFromHeadToClose) {
    const testsupport::RunResult r = View({"--log", "log.html", "--frames", "1", "sheet", "sheet/panorama.png"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string log = Read("log.html");
    // The log must begin at its very first byte with the HTML tag.
    EXPECT_EQ(log.find("<HTML>"), 0u);
    EXPECT_NE(log.find("<TITLE>engineview</TITLE>"), std::string::npos);
    const size_t title = log.find("CSheet::CreateFromFile");
    // The log is written in Shift-JIS, so the expected line, which has a full-width space, is
    // converted before it is searched for.
    const size_t last = log.find(plat::text::Utf8ToSjis("　SheetNo.11 : ( 768,  512) - ( 232,  188)"));
    ASSERT_NE(title, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    EXPECT_LT(title, last);
    // "Success!" is searched for only after the last sheet line, so it must close the creation.
    EXPECT_NE(log.find("Success!", last), std::string::npos);
    EXPECT_EQ(log.find("SheetNo.12"), std::string::npos);
    // The last 16 bytes are the closing tags, so the log was finished, not cut off.
    EXPECT_EQ(log.substr(log.size() - 16), "</BODY>\n</HTML>\n");
    // Nothing is echoed without the console.
    EXPECT_EQ(r.output.find("SheetNo"), std::string::npos);
}

TEST_F(EngineViewLogTest, TheConsoleEchoesTheLog) {
    const testsupport::RunResult r =
        View({"--log", "log.html", "--console", "--frames", "1", "lag", "lag/demo.lag", "Title"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("CSheet::CreateFromLAG"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("SheetNo.00"), std::string::npos);
    EXPECT_NE(Read("log.html").find("CSheet::CreateFromLAG"), std::string::npos);
    // A log that cannot be written is said so; the run goes on.
    const testsupport::RunResult bad = View({"--log", "no/such/folder/log.html", "--frames", "1", "sheet", "sheet/panorama.png"});
    EXPECT_EQ(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("cannot write the log"), std::string::npos) << bad.output;
}

}  // namespace
