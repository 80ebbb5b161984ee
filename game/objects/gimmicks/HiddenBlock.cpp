/*
 * Draws the hidden block and sets its solidity from dir: dir 1 makes it passable and drawn at
 * alpha 80, and any other value makes it solid and opaque.
 */
#include "game/objects/gimmicks/HiddenBlock.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

HiddenBlock::HiddenBlock() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    alwaysActive = 1;
}

// The state is also its solidity, settled as it is drawn.
void HiddenBlock::DrawSprite() {
    // A change of dir therefore takes effect on solidity only at the next draw.
    solid = dir == 1 ? 0 : 1;
    const uint32_t colour = dir == 1 ? ShotHelpers::White(80) : ShotHelpers::White(255);
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, 80.0f, 240.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f,
                             colour);
}

void HiddenBlock::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.angle = at.p3; }
