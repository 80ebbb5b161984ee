#include "game/objects/gimmicks/KakusiBlock.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

KakusiBlock::KakusiBlock() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    vx = 0.0f;
    dir = 0;
}

void KakusiBlock::Act() {
    UpdateBox();
    if (dir != 0) return;
    boxBottom += kReachBelow;
    if (boxLeft <= player.lastX && player.lastX <= boxRight && player.vy <= 0.0f && player.hitTop <= boxBottom &&
        boxBottom - kBand <= player.hitTop) {
        dir = 1;
        ObjectHelpers::Effect(x, y, 9, 0, 0);
        // BumpHead takes her new centre less 1: from the deeper box's bottom her head (30 above her
        // centre) ends one pixel under the block.
        player.BumpHead(boxBottom);
        solid = 1;
    }
}

void KakusiBlock::DrawSprite() {
    if (dir == 0) return;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 240.0f, 80.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
