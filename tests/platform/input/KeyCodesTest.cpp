#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/input/KeyCodes.h"

namespace plat::input {
namespace {

TEST(KeyCodes, KeysTheKeyMapStoresKeepTheirNumbers) {
    const std::pair<int, int> cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},
        {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_Z, 44},
        {SDL_SCANCODE_X, 45},
        {SDL_SCANCODE_C, 46},
        {SDL_SCANCODE_V, 47},
        {SDL_SCANCODE_B, 48},
        {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_DOWN, 208},
        {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205},
        {SDL_SCANCODE_KP_ENTER, 156},
        {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_MEDIASELECT, 237},
        // No DirectInput code, or not a scancode at all.
        {SDL_SCANCODE_UNKNOWN, 0},
        {SDL_SCANCODE_F24, 0},
        {-1, 0},
        {SDL_NUM_SCANCODES, 0},
    };
    for (auto [scancode, code] : cases)
        EXPECT_EQ(KeyCodeFromScancode(scancode), code) << "scancode " << scancode;
}

// Two physical keys giving one code would make them indistinguishable in the key map; only keys
// that are the same key on different layouts may share one.
TEST(KeyCodes, DistinctKeysGetDistinctCodes) {
    const std::set<std::set<int>> aliases = {
        {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_NONUSHASH},
        {SDL_SCANCODE_AUDIOMUTE, SDL_SCANCODE_MUTE},
    };
    std::map<int, std::set<int>> byCode;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        if (int code = KeyCodeFromScancode(s)) byCode[code].insert(s);
    EXPECT_GT(byCode.size(), 130u);
    for (auto& [code, scancodes] : byCode) {
        if (scancodes.size() > 1) {
            EXPECT_TRUE(aliases.count(scancodes)) << "code " << code << " is shared";
        }
    }
}

}  // namespace
}  // namespace plat::input
