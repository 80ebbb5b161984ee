#include "game/objects/goals/ChuukanPoint.h"

#include <algorithm>

#include "game/core/SpriteSlots.h"
#include "game/core/cGameData.h"
#include "game/objects/ObjectHelpers.h"

using namespace ObjectHelpers;

ChuukanPoint::ChuukanPoint() {
    kind = kKind;
    halfWidth = 25;
    halfHeight = 26;
    look = 0;  // not yet touched
}

void ChuukanPoint::Act() {
    if (look != 0 || !PlayerWithin(*this, kTouchDistance)) return;
    // Coming back to the checkpoint already recorded (after a miss) saves it again, quietly.
    const cGameData::Checkpoint& saved = gameData.checkpoint;
    if (saved.x != x && saved.y != y) {
        Effect(x, y - 80.0f, 46, 0, 0);
        Sound("SE/secretmoon.wav");
        Voice("voice/nr_checkpoint.wav");
    }
    gameData.SetCheckpoint(x, y - kRestartAbove);
    look = 1;
    animFrame = 0;
}

void ChuukanPoint::DrawSprite() {
    float cellX = 0.0f;
    if (look != 0) {
        // A short flip that ends on the fifth cell.
        animFrame = std::min(animFrame, 32);
        cellX = 65.0f * static_cast<float>(animFrame / 8 + 1);
    }
    QueueCell(SpriteSlots::kCommonObj, cellX, 286.0f, 65.0f, 53.0f, x - 33.0f, y - 26.0f);
}
