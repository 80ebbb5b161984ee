#include "game/objects/hazards/Ryuusa.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"

Ryuusa::Ryuusa() {
    kind = kKind;
    hp = 10.0f;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    maxFall = 0.0f;
}

void Ryuusa::Act() {
    if (param3 != 0) return;
    if (!(player.hitLeft < boxRight && boxLeft < player.hitRight && player.hitTop < boxBottom &&
          boxTop < player.hitBottom)) {
        return;
    }
    if (player.vy > 5.0f) player.vy = 0.0f;
    if (player.vy > vx + 2.0f) player.vy = vx + 1.0f;
    if (player.vy < -4.0f) player.vy = -3.0f;
    player.jumpLimit = 0;
    player.jumpCount = 0;
    player.inAir = 0;
    player.onGround = 1;
}

// The pit's animation runs on stage play's draw clock, which drawing a pit keeps below 32: every
// reader of the clock (the extending spikes' rhythm among them) sees that wrap.
void Ryuusa::DrawSprite() {
    if (stagePlay.drawClock > 31) stagePlay.drawClock = 0;
    const float cx = static_cast<float>(stagePlay.drawClock / 8) * 40.0f + 352.0f;
    ObjectHelpers::QueueCell(SpriteSlots::kFrontObj, cx, dir == 1 ? 432.0f : 472.0f, 40.0f, 40.0f, x - 20.0f,
                             y - 20.0f);
}
