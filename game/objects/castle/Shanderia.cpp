/*
 * A fixed, solid platform that does not fall. Act rebuilds its collision box each frame from its
 * position and half sizes, 178 by 76 pixels, and the drawing stretches an 89 by 77 cell to double
 * size.
 */
#include "game/objects/castle/Shanderia.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

Shanderia::Shanderia() {
    kind = kKind;
    halfWidth = 89;
    halfHeight = 38;
    maxFall = 0.0f;
    solid = 1;
    fixedBox = 1;
}

void Shanderia::Act() {
    boxLeft = x - static_cast<float>(halfWidth);
    boxRight = x + static_cast<float>(halfWidth);
    boxTop = y - static_cast<float>(halfHeight);
    boxBottom = y + static_cast<float>(halfHeight);
}

void Shanderia::DrawSprite() {
    ObjectHelpers::QueueCellScaled(SpriteSlots::kShiroEnemy, 782.0f, 439.0f, 89.0f, 77.0f, x - 89.0f,
                                   y - 77.0f, 178.0f, 154.0f);
}
