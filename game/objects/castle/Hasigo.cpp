/*
 * A ladder piece that never falls and is marked climbable, drawn as one 40-pixel map-chip cell
 * centred on it.
 */
#include "game/objects/castle/Hasigo.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

Hasigo::Hasigo() {
    kind = kKind;
    halfWidth = 7;
    halfHeight = 20;
    maxFall = 0.0f;
    climbable = 1;
}

void Hasigo::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, 360.0f, 0.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
