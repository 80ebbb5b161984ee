/*
 * Drives the extra route's final scene as a state machine split between Update and DrawFrame.
 * Update releases the three dark copies on its first call, then scans the object manager each
 * frame until none is left, earns the devil achievement and moves to kResultsShown. DrawFrame
 * takes over from there: it loads the results picture and locks play, then draws lives, misses and
 * play time each frame until MAGIC or JUMP. It then wipes, sends play to the title, unlocks and
 * saves through saveSlot. One block often sets the state the next block tests, so several states
 * pass in a single call.
 */
#include "game/bosses/Boss_Falilina.h"

#include <cstdio>

#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

// Her two voice entries: the heroine's line and her own (shared with the dark Hina's fight).
constexpr int32_t kVoiceEntries[2] = {87, 88};
constexpr const char* kOwnVoiceFiles[2] = {"voice/nr_serihu01.wav", "voice/f_action01.wav"};
constexpr int32_t kVictoryPose = 45;

void SaveGameSlot() { gameData.SaveSlot(); }

// Any kind from kDarkAsuka to kDarkHina inclusive counts as a copy, so the test relies on their
// numbering.
bool IsDarkCopy(int32_t kind) { return kind >= Boss_Falilina::kDarkAsuka && kind <= Boss_Falilina::kDarkHina; }

}  // namespace

void (*Boss_Falilina::saveSlot)() = &SaveGameSlot;

Boss_Falilina::Boss_Falilina() {
    hp = maxHp = 50.0f;
    halfWidth = 20;
    halfHeight = 30;
    hitRadius = 30;
    maxFall = 3.0f;
    phaseCount = phasesLeft = 4;
    turnAtWall = 1;
    animFrame = 0;
}

// Negative times show as 00:00:00. For example, 3725 seconds gives 01:02:05, and 360000 gives
// 100:00:00, since %02d only pads.
void Boss_Falilina::FormatPlayTime(int32_t seconds, char* out, size_t size) {
    if (seconds < 0) seconds = 0;
    std::snprintf(out, size, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

void Boss_Falilina::Update() {
    BeginUpdate();
    // The first update marks the heroine unhurt and passes through state 1 at once, so the copies
    // appear on that same frame.
    if (state == kRelease) {
        anim = 0;
        player.unhurt = 1;
        state = 1;
    }
    if (state == 1) {
        Release();
        state = kWaiting;
    } else if (state == kWaiting) {
        bool anyLeft = false;
        // In kWaiting the whole object list is walked every frame, and a copy counts for as long
        // as the manager holds it.
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (IsDarkCopy(o->kind)) anyLeft = true;
        }
        if (!anyLeft) {
            state = kResultsShown;
            // "Your strong heart overcame the devil" (entry 45, which the last entry needs) had nothing
            // to earn it: it is earned here, when the last of her dark copies has fallen. Her results
            // save it with the slot.
            achievementStates[kDevilAchievement] = kAchievementAchieved;
        }
    }
    prevState = state;
    y += vy;
}

void Boss_Falilina::Burst(float bx, float by) const {
    // Fourteen effect-28 sparks and one effect 10, all at one point.
    for (int32_t k = 0; k < 14; ++k) stageServices.spawnEffect(bx, by, 28, 0, 0);
    stageServices.spawnEffect(bx, by, 10, 0, 0);
}

void Boss_Falilina::Release() {
    // Copies appear at (x - 120, y - 250), (x, y - 50) and (x + 120, y - 150); the centre and
    // right ones get an extra effect 10 at her own y.
    Burst(x - 120.0f, y - 250.0f);
    objectManager.CreateObject(x - 120.0f, y - 250.0f, kDarkAsuka, 0, 0.0f, 0, 0);
    Burst(x, y - 50.0f);
    stageServices.spawnEffect(x, y, 10, 0, 0);
    objectManager.CreateObject(x, y - 50.0f, kDarkTubaki, 0, 0.0f, 0, 0);
    Burst(x + 120.0f, y - 150.0f);
    stageServices.spawnEffect(x + 120.0f, y, 10, 0, 0);
    objectManager.CreateObject(x + 120.0f, y - 150.0f, kDarkHina, 0, 0.0f, 0, 0);
}

void Boss_Falilina::Collide() {}

void Boss_Falilina::DrawFrame() {
    DrawEventImages();
    if (state == kResultsShown) {
        state = kResults;
        LoadEventImage(kResultsPicture);
        // Play stays locked while the results show; the lock is released in kLeave, before the
        // save.
        stagePlay.eventLock = 1;
        eventImages.show1 = 1;
        eventImages.fading1 = 1;
    }
    if (state == kResults) {
        player.anim = kVictoryPose;
        DrawEventImages();  // the picture fades in twice as fast
        DrawResults();
        // A press leads to kLeave's block below in this same call.
        if ((pressedButtons & (kButtonMagic | kButtonJump)) != 0) state = kLeave;
    }
    if (state == kLeave) {
        StartWipe(kWipeSecondPicture);
        stagePlay.exitTimer = 0;
        stagePlay.toTitle = 1;
        player.vy = 0.0f;
        player.anim = kVictoryPose;
        stagePlay.eventLock = 0;
        saveSlot();
        state = kGone;
    }
    if (anim != prevAnim) animFrame = 0;
    ++animFrame;
    prevAnim = anim;
}

void Boss_Falilina::DrawResults() const {
    char text[32];
    std::snprintf(text, sizeof text, "%d", player.lives);
    stageServices.queueText(0, text, kNumbersX, kLivesY, 0xFFFFFFFF);
    std::snprintf(text, sizeof text, "%d", gameData.slotMisses);
    stageServices.queueText(0, text, kNumbersX, kMissesY, 0xFFFFFFFF);
    // The time of the slot she plays; without a valid slot there is none to show.
    const int32_t slot = gameData.currentSlot;
    // A slot outside 0 to kSlotCount - 1 shows 00:00:00.
    const int32_t seconds = slot >= 0 && slot < cGameData::kSlotCount ? gameData.slotPlayTime[slot] : 0;
    FormatPlayTime(seconds, text, sizeof text);
    stageServices.queueText(0, text, kNumbersX, kTimeY, 0xFFFFFFFF);
}

void Boss_Falilina::LoadVoices() {
    for (int32_t i = 0; i < 2; ++i) {
        LoadVoice(kVoiceEntries[i], kOwnVoiceFiles[i]);
    }
    // Volumes are applied once both voices are loaded.
    ApplySoundVolumes();
}
