// When a run's frames are unseen: only headless, only when no screenshot is asked for, and not when
// every frame is asked to be drawn.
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

TEST(UnseenRun, AHeadlessRunIsUnseenUnlessEveryFrameIsAskedFor) {
    struct Case {
        const char* videoDriver;
        const char* display;
        const char* wayland;
        const char* screenshot;
        const char* drawEvery;
        bool unseen;
    };
    const Case cases[] = {
        {"offscreen", nullptr, nullptr, nullptr, nullptr, true},
        {"dummy", ":0", nullptr, nullptr, nullptr, true},
        {nullptr, nullptr, nullptr, nullptr, nullptr, true},
        {"offscreen", nullptr, nullptr, "/tmp/last.png", nullptr, true},  // it reads the last frame alone
        {nullptr, nullptr, nullptr, "/tmp/last.png", nullptr, true},
        {nullptr, ":0", nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "wayland-0", nullptr, nullptr, false},
        {"x11", nullptr, nullptr, nullptr, nullptr, false},
        {"x11", ":0", nullptr, "/tmp/last.png", nullptr, false},
        {"offscreen", nullptr, nullptr, "", nullptr, true},
        {"offscreen", nullptr, nullptr, "/tmp/last.png", "1", false},
        {"offscreen", nullptr, nullptr, nullptr, "1", false},
        {"offscreen", nullptr, nullptr, nullptr, "0", true},
    };
    auto text = [](const char* s) { return std::string(s ? s : "-"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.videoDriver) + " " + text(c.display) + " " + text(c.wayland) + " " +
                     text(c.screenshot) + " " + text(c.drawEvery));
        EnvSetting driver("SDL_VIDEODRIVER", c.videoDriver);
        EnvSetting display("DISPLAY", c.display);
        EnvSetting wayland("WAYLAND_DISPLAY", c.wayland);
        EnvSetting shot("NURIHA_SCREENSHOT", c.screenshot);
        EnvSetting every("NURIHA_DRAW_EVERY_FRAME", c.drawEvery);
        EXPECT_EQ(FramesUnseen(), c.unseen);
    }
}

}  // namespace
}  // namespace plat::win
