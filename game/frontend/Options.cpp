/*
 * Runs the options sub-screen from the shared optionsCursor and the volumes and smoothing flag in
 * gameData. UpdateOptions moves the cursor over six items, applies a left or right press to the
 * selected volume or to texture smoothing at once with an audible sample, opens the key
 * configuration, or closes the screen. Closing through Close applies all sound volumes; opening
 * the key configuration leaves by another path that does not. DrawOptions queues the panel, the
 * three volume readouts, the smoothing mark, the highlight bar and the sliding arrow.
 */
#include "game/frontend/Options.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaSound.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/frontend/ConfigSheet.h"
#include "game/frontend/cTitle.h"

int32_t optionsCursor = 0;

namespace {

constexpr int32_t kItemMusic = 0;
constexpr int32_t kItemEffects = 1;
constexpr int32_t kItemVoices = 2;
constexpr int32_t kItemKeyConfig = 3;
constexpr int32_t kItemSmoothing = 4;
constexpr int32_t kItemBack = 5;
// Frames that must pass before another sample voice plays; counted down at the top of every
// UpdateOptions.
constexpr int32_t kVoiceCooldownFrames = 20;
// The voices that speak the new voice volume.
const char* const kSampleVoices[3] = {"voice/ac_01.wav", "voice/ac_02.wav", "voice/ac_03.wav"};

// A volume one step of 5 down or up, kept within 0-100 (a value off the steps keeps its remainder).
void Step(int32_t& volume) {
    // 3 stays 3 on Left and 98 stays 98 on Right, while 97 goes to 92.
    if ((pressedButtons & kButtonLeft) && volume >= 5) volume -= 5;
    if ((pressedButtons & kButtonRight) && volume <= 95) volume += 5;
}

void SetVoiceVolume(const char* file, float volume) {
    // Every slot whose file name matches is set, by comparing the text, not the pointer.
    for (int32_t i = 0; i < kVoiceCount; ++i) {
        if (kVoiceFiles[i] != nullptr && std::string_view(kVoiceFiles[i]) == file)
            VelaSound::SetVolume(voiceHandles[i], volume, 0);
    }
}

void Volume(int32_t value, int32_t y) {
    // Clamped to 0-999 so each of the three digits is 0-9; 100 draws 1, 0, 0 at x 495, 511 and
    // 527.
    const int32_t v = std::clamp(value, 0, 999);
    const int32_t digits[3] = {v / 100, v / 10 % 10, v % 10};
    for (int32_t i = 0; i < 3; ++i)
        Quad(SpriteSlots::kConfig, 603 + 14 * digits[i], 62, 14, 23, 495 + 16 * i, y, 14, 23);
}

void Close() {
    ApplySoundVolumes();
    stageServices.playSe("SE/menucancel.wav");
    titleScreen.optionsOpen = 0;
    titleScreen.frameCounter = 0;
}

}  // namespace

void UpdateOptions() {
    auto& s = stageServices;
    if (player.voiceCooldown > 0) --player.voiceCooldown;

    bool wrappedUp = false;
    if (pressedButtons & kButtonDown) {
        if (++optionsCursor > kItemBack) optionsCursor = 0;
        s.playSe("SE/submenuopen.wav");
    }
    if (pressedButtons & kButtonUp) {
        if (--optionsCursor < 0) {
            optionsCursor = kItemBack;
            wrappedUp = true;
        }
        s.playSe("SE/submenuopen.wav");
    }

    // After Up wraps the cursor to Back, the item switch is skipped for the frame.
    if (!wrappedUp) {
        const bool sideways = (pressedButtons & (kButtonLeft | kButtonRight)) != 0;
        switch (optionsCursor) {
            case kItemMusic:
                if (!sideways) break;
                Step(gameData.bgmVolume);
                // Music changes only the playing stream's volume, when there is one, with no
                // sound.
                if (bgmStream != nullptr) bgmStream->SetVolume(static_cast<float>(gameData.bgmVolume));
                break;
            case kItemEffects:
                if (sideways) {
                    Step(gameData.seVolume);
                    // The submenu sound's handle takes the new volume first, so the sound that
                    // follows plays at it.
                    VelaSound::SetVolume(seHandles[kSeSubMenuOpen], static_cast<float>(gameData.seVolume), 0);
                    s.playSe("SE/submenuopen.wav");
                }
                break;
            case kItemVoices:
                if (sideways) {
                    Step(gameData.voiceVolume);
                    for (const char* v : kSampleVoices)
                        SetVoiceVolume(v, static_cast<float>(gameData.voiceVolume));
                    // One of the three samples is chosen at random, and at most one plays every 20
                    // frames.
                    if (player.voiceCooldown == 0) {
                        s.playVoice(kSampleVoices[GameRandom::Next() % 3]);
                        player.voiceCooldown = kVoiceCooldownFrames;
                    }
                }
                break;
            case kItemSmoothing:
                // Left turns smoothing off and Right turns it on; either plays the sound even when
                // the setting does not change.
                if (pressedButtons & kButtonLeft) {
                    gameData.textureSmoothing = 0;
                    Vela3D::SetFilterEnable(false);
                    s.playSe("SE/titledecide.wav");
                }
                if (pressedButtons & kButtonRight) {
                    gameData.textureSmoothing = 1;
                    Vela3D::SetFilterEnable(true);
                    s.playSe("SE/titledecide.wav");
                }
                break;
            default:
                break;
        }
    }

    // The key configuration opens without Close, so no cancel sound plays and the volumes are not
    // applied here.
    if ((pressedButtons & kButtonMagic) && optionsCursor == kItemKeyConfig) {
        titleScreen.optionsOpen = 0;
        titleScreen.keyConfigOpen = 1;
        titleScreen.frameCounter = 0;
        return;
    }
    // JUMP closes from any item.
    if (((pressedButtons & kButtonMagic) && optionsCursor == kItemBack) || (pressedButtons & kButtonJump))
        Close();
}

void DrawOptions() {
    constexpr ConfigSheet::Cell panel = ConfigSheet::kOptionsPanel;
    Quad(SpriteSlots::kConfig, panel.x, panel.y, panel.w, panel.h, ConfigSheet::kPanelLeft,
         ConfigSheet::kPanelTop, panel.w, panel.h);
    Volume(gameData.bgmVolume, 143);
    Volume(gameData.seVolume, 196);
    Volume(gameData.voiceVolume, 250);
    // The mark comes from y 0 of its cell when smoothing is on and from y 26 when off.
    if (gameData.textureSmoothing) {
        Quad(SpriteSlots::kConfig, 787, 0, 55, 26, 500, 355, 55, 26);
    } else {
        Quad(SpriteSlots::kConfig, 787, 26, 55, 26, 500, 355, 55, 26);
    }
    // Items 0-4 put the bar 54 apart from y 135, item 4 at 351; Back, or any cursor out of range,
    // puts it at 424.
    if (optionsCursor >= 0 && optionsCursor < kItemBack) {
        Quad(SpriteSlots::kConfig, 603, 0, 184, 38, 203, 135 + 54 * optionsCursor, 184, 38);
    } else {
        Quad(SpriteSlots::kConfig, 603, 0, 184, 38, 203, 424, 184, 38);
    }
    if (titleScreen.subScreenSlide < 20.0f) titleScreen.subScreenSlide += 2.0f;
    Quad(SpriteSlots::kConfig, 842, 0, 29, 57, static_cast<int32_t>(titleScreen.subScreenSlide), 69, 29, 57);
}
