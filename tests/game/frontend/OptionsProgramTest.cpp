// The options and the key configuration from the title through the program's own frame, keys from an
// input script: the music volume lowered twice, all ten actions bound to new keys, a game started
// with the new keys; then the same script through the real program, whose close writes the volume to
// "globalsave.dat" beside the new codes in "KeyMap.ini".
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"
#include "game/frontend/cTitle.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// W S A D J K L ; O P for UP, DOWN, LEFT, RIGHT, MAGIC, JUMP, DASH, CHANGEF, REMOVE, MENU.
constexpr uint8_t kNewKeys[10] = {0x11, 0x1F, 0x1E, 0x20, 0x24, 0x25, 0x26, 0x27, 0x18, 0x19};
constexpr uint8_t kOptionsUp = 200, kOptionsDown = 208, kOptionsLeft = 203, kOptionsZ = 44;

struct OptionsScript {
    std::string text = "0\n";
    int frame = 45;  // the title's fade-in is over
    // A key down for two frames, then two frames with none.
    void Tap(uint8_t code) {
        text += std::to_string(frame) + " " + std::to_string(code) + "\n" + std::to_string(frame + 2) + "\n";
        frame += 4;
    }
};

std::map<std::string, std::string> ReadIni(const fs::path& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

TEST(OptionsProgram, VolumeAndKeysFromTheTitleIntoAGame) {
    testsupport::TempFolder dir;
    ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
    OptionsScript s;
    s.Tap(kOptionsUp);  // the options item
    s.Tap(kOptionsZ);
    const int optionsFrame = s.frame;
    s.Tap(kOptionsLeft);
    s.Tap(kOptionsLeft);
    for (int i = 0; i < 3; ++i) s.Tap(kOptionsDown);  // the key configuration item
    s.Tap(kOptionsZ);
    const int keyConfigFrame = s.frame;
    s.Tap(kOptionsZ);  // assign
    for (uint8_t k : kNewKeys) s.Tap(k);
    const int assignedFrame = s.frame;
    s.Tap(kNewKeys[5]);  // the new JUMP leaves for the title
    s.Tap(kNewKeys[1]);  // the new DOWN: from the options item to start
    s.Tap(kNewKeys[4]);  // the new MAGIC starts
    const int startFrame = s.frame;
    const int lastFrame = startFrame + 160;
    const std::string scriptPath = dir / "input.txt";
    std::ofstream(scriptPath) << s.text;

    int32_t volume = 0;  // the music volume a first run starts with
    {
        testsupport::InProcessProgram program;
        ASSERT_NO_FATAL_FAILURE(program.Start(dir.Path(), scriptPath));
        volume = gameData.bgmVolume;
        int frame = 0;
        auto until = [&](int to) {
            for (; frame < to; ++frame) {
                ASSERT_TRUE(Vela::MessageLoop(false));
                GameFrame();
            }
        };
        ASSERT_NO_FATAL_FAILURE(until(optionsFrame));
        EXPECT_EQ(titleScreen.optionsOpen, 1);
        ASSERT_NO_FATAL_FAILURE(until(keyConfigFrame));
        EXPECT_EQ(gameData.bgmVolume, volume - 10);
        EXPECT_EQ(titleScreen.keyConfigOpen, 1);
        ASSERT_NO_FATAL_FAILURE(until(assignedFrame));
        EXPECT_EQ(keyConfig.assigning, 0);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(keyCodes[i], kNewKeys[i]) << i;
        ASSERT_NO_FATAL_FAILURE(until(startFrame + 100));
        ASSERT_EQ(sceneId, 5) << "the new MAGIC started a game";
        // The old RIGHT moves her no more; the new one does.
        plat::input::ClearScript();
        std::array<uint8_t, 256> keys{};
        keys[205] = 1;
        plat::input::SetScriptedKeys(keys);
        const float x = player.x;
        ASSERT_NO_FATAL_FAILURE(until(frame + 30));
        EXPECT_EQ(player.x, x);
        keys[205] = 0;
        keys[kNewKeys[3]] = 1;
        plat::input::SetScriptedKeys(keys);
        ASSERT_NO_FATAL_FAILURE(until(frame + 30));
        EXPECT_GT(player.x, x + 40.0f);
        program.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }

    // The real program over the same script: its close keeps the volume, the assignment the keys.
    ASSERT_TRUE(testsupport::PlaceProgram(dir.Path().string())) << "the build has the program";
    const auto run =
        testsupport::RunProgram((dir.Path() / "nuriha").string(), {},
                                testsupport::HeadlessEnv(dir.Path().string(), "home_program",
                                                         {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                                          {"NURIHA_FRAMES", std::to_string(lastFrame)},
                                                          {"NURIHA_INPUT", scriptPath}}));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const fs::path saves = dir.Path() / "home_program" / "mokutari" / "pokatema";
    const auto ini = ReadIni(saves / "KeyMap.ini");
    const char* const names[10] = {"KEY_UP",   "KEY_DOWN", "KEY_LEFT",    "KEY_RIGHT",  "KEY_MAGIC",
                                   "KEY_JUMP", "KEY_DASH", "KEY_CHANGEF", "KEY_REMOVE", "KEY_MENU"};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(ini.count(names[i])) << names[i];
        EXPECT_EQ(ini.at(names[i]), std::to_string(kNewKeys[i])) << names[i];
    }
    std::ifstream global(saves / "globalsave.dat");
    std::string volumes;
    ASSERT_TRUE(std::getline(global, volumes));
    EXPECT_EQ(volumes.substr(0, volumes.find(' ')), std::to_string(volume - 10)) << volumes;
}

}  // namespace
