/*
 * An always-active figure that drifts left half a pixel each frame.
 */
#include "game/objects/scene/StaffRoll03.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

namespace {}

StaffRoll03::StaffRoll03() {
    kind = kKind;
    hitRadius = 20;
    alwaysActive = 1;
}

void StaffRoll03::Move() { x -= 0.5f; }

void StaffRoll03::DrawSprite() {
    // Frames 0-35 step through six cells at six frames each, so cellX runs from 870 to 1090.
    if (animFrame > 35) animFrame = 0;
    const float cellX = 870.0f + 44.0f * static_cast<float>(animFrame / 6);
    ObjectHelpers::QueueCell(SpriteSlots::kStaffRoll, cellX, 264.0f, 44.0f, 66.0f, x - 22.0f, y - 45.0f);
}
