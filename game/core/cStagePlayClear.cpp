// The stage clear with its bonus roulette, and the three ways out of a stage: to the world map after
// a clear, to the title after quitting or a game over, and through a door into another area. Each is
// requested by a flag and carried out over a fixed number of frames, so the screen has time to wipe.
#include <algorithm>

#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"

namespace {

// clearState values.
enum ClearState : int32_t {
    kClearStart = 0,
    kClearLeave = 1,
    kClearIcons = 2,
    kClearRoulette = 3,
    kClearReward = 4,
    kClearPose = 5,
    kClearDone = 6
};

// rouletteState values.
enum RouletteState : int32_t { kSpinning = 0, kStopping = 1, kStopped = 2 };

constexpr int32_t kTrackStageClear = 22;
constexpr int32_t kTrackStageSelect = 21;
constexpr int32_t kPoseClear = 45;
constexpr int32_t kMagicInvincible = 25;

// Frames the exits wait for their wipe before they act.
constexpr int32_t kWorldMapExitFrame = 50;
constexpr int32_t kTitleExitAfter = 60;
constexpr int32_t kDoorExitAfter = 53;

// The strip: 14 cells of 66 pixels; a stop at 924 is cell 14, the wrap of cell 0.
constexpr int32_t kCellWidth = 66;
constexpr int32_t kStripEnd = 923;
constexpr int32_t kCellCount = 15;

// The bonus of each stopping cell, with one magic held and with two.
constexpr int32_t kBonusOneMagic[kCellCount] = {1, 2, 4, 6, 2, 3, 2, 7, 2, 4, 6, 3, 2, 7, 1};
constexpr int32_t kBonusTwoMagics[kCellCount] = {2, 8, 3, 4, 3, 7, 4, 2, 5, 6, 3, 4, 3, 7, 2};

// A quad placed in the map, drawn where the camera sees it.
void MapQuad(int32_t slot, float sx, float sy, float sw, float sh, float x, float y, float w, float h) {
    Quad(slot, sx, sy, sw, sh, x - gameCamera.x, y - gameCamera.y, w, h);
}

// A magic's large icon, shrunk to 66 pixels; an id outside the icon sheet shows the staff's.
void ClearIcon(int32_t magic, float x, float y) {
    const int32_t m = magic >= 0 && magic < 30 ? magic : 0;
    MapQuad(SpriteSlots::kMagicIcons, static_cast<float>(m % 10 * 86), static_cast<float>(m / 10 * 86), 86,
            86, x, y, 66, 66);
}

void PayBonus(int32_t bonus) {
    static constexpr int32_t kMoney[] = {0, 1, 10, 30, 50, 100};
    static constexpr int32_t kLives[] = {0, 0, 0, 0, 0, 0, 1, 3, 5};
    if (bonus >= 1 && bonus <= 5) {
        player.AddMoney(kMoney[bonus]);
        stageServices.playSe("SE/coin.wav");
    } else if (bonus >= 6 && bonus <= 8) {
        player.AddLives(kLives[bonus]);
        stageServices.playSe("SE/1UP.wav");
    }
}

// Its copy of the secret-star flag goes with it: left raised, the next stage's first restart at a
// checkpoint copied it back, and a shard never taken there was recorded at its clear.
void ClearCheckpoint() {
    gameData.checkpoint.set = 0;
    gameData.checkpoint.x = 0.0f;
    gameData.checkpoint.y = 0.0f;
    gameData.checkpoint.secretStarTaken = 0;
}

}  // namespace

void cStagePlay::UpdateStageClear() {
    if (!stageClear) return;
    auto& s = stageServices;
    switch (clearState) {
        case kClearStart:
            s.stopPlayerShots();
            s.stopAllEffects();
            DestroyAllEnemies();
            magicsAtClear = (player.magic != 0 ? 1 : 0) + (player.stockMagic != 0 ? 1 : 0);
            chosenBonus = 0;
            clearState = kClearLeave;
            clearTimer = 0;
            PlayBgm(kTrackStageClear, &bgmId);
            break;
        case kClearLeave:
            ++clearTimer;
            UpdateClearPlayer();
            if (clearTimer > 90) {
                clearTimer = 0;
                if (magicsAtClear == 0) {
                    clearState = kClearPose;
                    break;
                }
                clearState = kClearIcons;
                const int32_t worn = player.magic;
                clearMagic[0] = player.magic;
                clearMagic[1] = player.stockMagic;
                player.magic = player.stockMagic = 0;
                for (int i = 0; i < 2; ++i) {
                    clearIconX[i] = player.lastX - 30.0f;
                    clearIconY[i] = player.lastY;
                }
                // Out of the small form and the ball, her body is back to its normal size.
                float shift = 0.0f;
                if (worn == cPlayer::kMagicSmall) shift = -20.0f;
                if (worn == cPlayer::kMagicRolling) shift = 8.0f;
                if (shift != 0.0f) {
                    player.y += shift;
                    player.lastY += shift;
                    s.playerUpdateHitBox();
                }
            }
            break;
        case kClearIcons:
            if (++clearTimer >= 30) {
                clearState = kClearRoulette;
                clearTimer = 0;
                rouletteX = static_cast<int32_t>(player.lastX - 40.0f);
                rouletteY = static_cast<int32_t>(clearIconY[0] - 30.0f);
                s.spawnEffect(static_cast<float>(rouletteX + 30), static_cast<float>(rouletteY + 30), 10, 0,
                              0);
            }
            break;
        case kClearRoulette:
            UpdateBonusRoulette();
            clearTimer = 0;
            break;
        case kClearReward:
            if (++clearTimer >= 30) {
                clearTimer = 0;
                clearState = kClearPose;
                PayBonus(chosenBonus);
            }
            break;
        case kClearPose:
            if (clearTimer == 0) player.animFrame = 0;
            player.anim = kPoseClear;
            if (++clearTimer > 89) {
                player.voiceCooldown = 0;
                s.playVoice("voice/kuria_b.wav");
                player.voiceCooldown = 60;
                clearState = kClearDone;
                StartWipe(kWipeStripes);
                worldMap.clearBanner = 120;
                if (areaInfo.secretStarTaken) {
                    // Stage numbers come from stage data; a pair outside the table records nothing.
                    const int32_t index = cGameData::StageIndex(areaInfo.world, areaInfo.stage);
                    if (index >= 0) gameData.moonShard[index] = 1;
                }
                gameData.SaveSlot();
                worldMap.OpenPathsOnClear();
            }
            break;
        case kClearDone:
            ++clearTimer;
            toWorldMap = 1;
            break;
        default:
            break;
    }
}

void cStagePlay::UpdateClearPlayer() {
    if (riseCounter < 210) ++riseCounter;
    if (riseCounter < 70) {
        player.vy += 0.2f;
        player.y += player.vy;
        if (player.vx < 2.0f) player.vx += 0.05f;
        player.x += player.vx;
        player.anim = player.onGround ? cPlayer::kPoseWalkRight : cPlayer::kPoseFallRight;
        stageServices.playerUpdateHitBox();
    } else {
        if (magicsAtClear == 0) player.animFrame = 0;
        player.anim = cPlayer::kPoseStandRight;
    }
}

void cStagePlay::UpdateBonusRoulette() {
    switch (rouletteState) {
        case kSpinning:
            roulettePosition += magicsAtClear == 1 ? 22 : 11;
            if (roulettePosition > kStripEnd) roulettePosition = 0;
            if (pressedButtons & kButtonMagic) {
                rouletteState = kStopping;
                player.animFrame = 0;
            }
            break;
        case kStopping:
            // It creeps on to the next cell's edge, never past the strip's end (924 is a cell edge).
            if (roulettePosition % 2 != 0) ++roulettePosition;
            if (roulettePosition % kCellWidth == 0) {
                stageServices.spawnEffect(static_cast<float>(rouletteX + 30),
                                          static_cast<float>(rouletteY + 30), 31, 0, 0);
                rouletteState = kStopped;
                const int32_t cell = std::clamp(roulettePosition / kCellWidth, 0, kCellCount - 1);
                chosenBonus = magicsAtClear == 1 ? kBonusOneMagic[cell] : kBonusTwoMagics[cell];
            } else {
                roulettePosition += 2;
            }
            break;
        case kStopped:
            clearState = kClearReward;
            break;
        default:
            break;
    }
}

void cStagePlay::DrawStageClear() {
    if (!stageClear) return;
    if (clearState == kClearLeave) {
        Quad(SpriteSlots::kAddEffect, 0, 832, 64, 129, 0, 200, 800, 129, 0x5AFFFFFF);
        if (clearTimer < 30) {
            bannerX[0] = std::min(bannerX[0] + 20.0f, 220.0f);
            bannerX[1] = std::max(bannerX[1] - 20.0f, 260.0f);
        } else if (clearTimer > 70) {
            bannerX[0] = std::min(bannerX[0] + 20.0f, 900.0f);
            bannerX[1] = std::max(bannerX[1] - 20.0f, -400.0f);
        }
        Quad(SpriteSlots::kStageClear, 163, 66, 287, 74, bannerX[0], 120, 287, 74);
        Quad(SpriteSlots::kStageClear, 450, 66, 287, 74, bannerX[1], 220, 287, 74);
    } else if (clearState == kClearIcons) {
        clearIconX[0] += 3.0f;
        clearIconY[0] -= 5.0f;
        clearIconX[1] -= 3.0f;
        clearIconY[1] -= 5.0f;
        ClearIcon(clearMagic[1], clearIconX[0], clearIconY[0]);
        ClearIcon(clearMagic[0], clearIconX[1], clearIconY[1]);
        // The stage draw runs before the frame's clear step, and that step leaves this state in the
        // frame its timer reaches 30; the burst stays tied to that timer all the same.
        if (clearTimer == 30) {
            for (int i = 0; i < 2; ++i) stageServices.spawnEffect(clearIconX[i], clearIconY[i], 1, 0, 0);
        }
    } else if (clearState >= kClearRoulette) {
        DrawBonusRoulette();
    }
}

void cStagePlay::DrawBonusRoulette() {
    const float x = static_cast<float>(rouletteX);
    const float y = static_cast<float>(rouletteY);
    const float position = static_cast<float>(roulettePosition);
    if (magicsAtClear == 1) {
        MapQuad(SpriteSlots::kStageClear, position, 0, 66, 66, x + 8, y + 27, 66, 66);
        MapQuad(SpriteSlots::kStageClear, 0, 66, 82, 95, x, y, 82, 95);
    } else if (magicsAtClear == 2) {
        MapQuad(SpriteSlots::kStageClear, position, 161, 66, 66, x + 8, y + 27, 66, 66);
        MapQuad(SpriteSlots::kStageClear, 82, 66, 82, 95, x, y, 82, 95);
    }
}

void cStagePlay::ExitToWorldMap() {
    if (++exitTimer != kWorldMapExitFrame) return;
    ClearCheckpoint();
    areaInfo.secretStarTaken = 0;
    pauseFrames = pauseCursor = 0;
    stageServices.clearStageObjects();
    PlayBgm(kTrackStageSelect, &bgmId);
    resumeBgmId = bgmId;
    worldMap.Enter();
    gameCamera.x = gameCamera.y = 0.0f;
    sceneId = 3;
    player.magic = 0;
}

void cStagePlay::ExitToTitle() {
    if (++exitTimer <= kTitleExitAfter) return;
    ClearCheckpoint();
    pauseFrames = 0;
    player.ResetForStage();
    pauseCursor = 0;
    stageServices.clearStageObjects();
    ReleaseStageSprites();
    worldMap.ReleaseSprites();
    Scene::EnterTitle();
    // The title starts its own music; only a player that exists can be deleted, and the pointer
    // must not outlive it.
    if (bgmStream != nullptr && (bgmId != 0 || !bgmStream->IsPlaying())) {
        delete bgmStream;
        bgmStream = nullptr;
    }
    player.magic = 0;
    sceneId = 0;
    resumeBgmId = bgmId = 0;
}

void cStagePlay::EnterDoor() {
    if (++doorTimer <= kDoorExitAfter) return;
    auto& s = stageServices;
    player.Stop();
    if (player.magic == kMagicInvincible) player.magic = 0;
    pauseOpen = quitConfirm = 0;
    pauseCursor = confirmCursor = pauseFrames = 0;
    s.clearStageObjects();
    s.cameraReset();
    slowFrames = 0;
    areaInfo.area = areaInfo.targetArea;
    s.loadArea();
    s.placePlayer(areaInfo.targetX, areaInfo.targetY);
    // An auto-scrolling area would otherwise judge her first frame by the corner the previous area
    // left: she would be crushed or dropped out of a view she is not in.
    s.cameraSettle();
    enterDoor = 0;
    StartWipe(kWipeFadeIn);
}
