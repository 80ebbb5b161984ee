// When a run's frames are unseen: only headless, and only when no screenshot is asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win/Headless.h"

namespace plat::win {
namespace {

// An environment variable set (or unset, for null) for the life of the object, restored after.
class EnvSetting {
  public:
    EnvSetting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvSetting() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(UnseenRun, OnlyAHeadlessRunWithoutAScreenshotIsUnseen) {
    struct Case {
        const char* videoDriver;
        const char* display;
        const char* wayland;
        const char* screenshot;
        bool unseen;
    };
    const Case cases[] = {
        {"offscreen", nullptr, nullptr, nullptr, true},
        {"dummy", ":0", nullptr, nullptr, true},
        {nullptr, nullptr, nullptr, nullptr, true},
        {"offscreen", nullptr, nullptr, "/tmp/last.png", false},
        {nullptr, nullptr, nullptr, "/tmp/last.png", false},
        {nullptr, ":0", nullptr, nullptr, false},
        {nullptr, nullptr, "wayland-0", nullptr, false},
        {"x11", nullptr, nullptr, nullptr, false},
        {"x11", ":0", nullptr, "/tmp/last.png", false},
        {"offscreen", nullptr, nullptr, "", true},  // an empty path asks for nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.videoDriver ? c.videoDriver : "-") + " " + (c.display ? c.display : "-") + " " +
                     (c.wayland ? c.wayland : "-") + " " + (c.screenshot ? c.screenshot : "-"));
        EnvSetting driver("SDL_VIDEODRIVER", c.videoDriver);
        EnvSetting display("DISPLAY", c.display);
        EnvSetting wayland("WAYLAND_DISPLAY", c.wayland);
        EnvSetting shot("NURIHA_SCREENSHOT", c.screenshot);
        EXPECT_EQ(FramesUnseen(), c.unseen);
    }
}

}  // namespace
}  // namespace plat::win
