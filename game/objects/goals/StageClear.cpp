/*
 * The goal's clear check and picture, shared with the secret goal through the bandEnd, secret and
 * cell fields the subclass sets. Act tests the heroine's last position against a box right of the
 * pole. On entry it flags the clear, stops her and records plain or secret progress at the stage's
 * index.
 */
#include "game/objects/goals/StageClear.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"

StageClear::StageClear() {
    kind = kKind;
    halfWidth = 80;
    halfHeight = 320;
    alwaysActive = 1;
}

void StageClear::Act() {
    if (!(player.lastX > x + 40.0f && player.lastX < x + bandEnd && player.lastY > y &&
          player.lastY < y + 320.0f)) {
        return;
    }
    stagePlay.stageClear = 1;
    player.Stop();
    // The world and stage come from the stage list's records; one that lies outside the progress
    // arrays records nothing.
    const int32_t index = cGameData::StageIndex(areaInfo.world, areaInfo.stage);
    if (index >= 0) {
        if (secret) {
            gameData.secretCleared[index] = 1;
        } else {
            gameData.stageCleared[index] = 1;
        }
    }
    // This is set even when the index is out of range, so the exit taken never depends on whether
    // progress was recorded.
    stagePlay.secretExit = secret;
}

void StageClear::DrawSprite() {
    if (dir == 0) dir = 2;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, poleCellX, 0.0f, 22.0f, 282.0f, x, y + 38.0f);
    ObjectHelpers::QueueCell(SpriteSlots::kFrontObj, gateCellX, 0.0f, 104.0f, 360.0f, x, y - 40.0f);
}
