/*
 * A climbable chain piece that never falls, drawn as a 14 by 40 cell centred on its position.
 */
#include "game/objects/castle/HasigoChain.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

HasigoChain::HasigoChain() {
    kind = kKind;
    maxFall = 0.0f;
    climbable = 1;
}

void HasigoChain::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, 959.0f, 0.0f, 14.0f, 40.0f, x - 7.0f, y - 20.0f);
}
