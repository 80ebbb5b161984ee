#include "game/objects/castle/BeltConvear.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

BeltConvear::BeltConvear() {
    kind = kKind;
    hp = 100.0f;
    solid = 1;
}

int32_t BeltConvear::Period(float speed) {
    const float p = std::floor(10.0f - std::fabs(speed));
    // Fast (or unreadable) speeds turn at every frame.
    if (!(p >= 1.0f)) return 1;
    return static_cast<int32_t>(p);
}

void BeltConvear::Act() {
    if (!GimmickHelpers::StandingOnTop(*this)) return;
    player.onGround = 1;
    // Two touching pieces under her: only the first carries her this frame.
    if (player.beltCarried) return;
    if (!player.blockedX) {
        player.x += vx;
    } else if (player.blockedRight) {
        // Against a wall on her right: a belt running away from it creeps her along, one running into
        // it pushes her back.
        if (vx < 0.0f) {
            player.x += vx / 10.0f;
        } else {
            player.vx = -vx;
        }
    } else if (player.blockedLeft) {
        if (vx < 0.0f) {
            player.vx = -vx;
        } else {
            player.x += vx / 10.0f;
        }
    }
    stageServices.playerUpdateHitBox();
    player.beltCarried = 1;
}

void BeltConvear::DrawSprite() {
    const int32_t p = Period(vx);
    const int32_t cells = dir == kMiddle ? 6 : 4;
    if (animFrame >= cells * p) animFrame = 0;
    const float k = 40.0f * static_cast<float>(animFrame / p);
    float sx;
    float sy;
    if (vx < 0.0f) {
        sx = (dir == kMiddle ? 720.0f : 640.0f) + k;
    } else {
        sx = 480.0f + k;
    }
    sy = dir == kLeftEnd ? 110.0f : (dir == kMiddle ? 150.0f : 190.0f);
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, sx, sy, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}

void BeltConvear::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) { at.p1 = at.kind - kKind; }
