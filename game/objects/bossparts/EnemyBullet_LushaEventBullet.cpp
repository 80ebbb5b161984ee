/*
 * A story shot that flies straight and acts on param4. With 0 it reacts to the player's nearness,
 * and with 1 it becomes harmful with radius 30. DrawSprite spins it, fades it from frame 580 and
 * removes it at frame 600.
 */
#include "game/objects/bossparts/EnemyBullet_LushaEventBullet.h"

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

namespace {
constexpr float kReach = 35.0f;
}  // namespace

EnemyBullet_LushaEventBullet::EnemyBullet_LushaEventBullet() {
    kind = kKind;
    hp = 10.0f;
    hitRadius = 30;
    halfWidth = 40;
    halfHeight = 40;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_LushaEventBullet::Move() { MoveStraight(); }

void EnemyBullet_LushaEventBullet::Act() {
    if (param4 == 0) {
        // The story's touch: replayed every frame she stays near, and it is not used up.
        if (!ObjectHelpers::PlayerWithin(*this, kReach)) return;
        ObjectHelpers::Sound("SE/yamihina_tukinoyamai.wav");
        // This is refilled to 10 on each frame she is within 35 pixels, and the music stop and the
        // sound repeat on each such frame.
        player.invincibleFrames = 10;
        stageServices.stopMusic();
    } else if (param4 == 1) {
        harmful = 1;
        hitRadius = 30;
    }
}

void EnemyBullet_LushaEventBullet::DrawSprite() {
    // On frames 0 and 1, alpha and spin are reset before the spin steps back 500 units a frame.
    if (frame <= 1) {
        alpha = 250;
        spin = 0;
    }
    spin = Wrap(spin - 500);
    QueueCentred(SpriteSlots::kGenzanSpr, 80, 98, 81, 81, x, y, 81, 81, White(alpha), spin);
    Fade(alpha, frame, 580, 20);
    if (frame >= 600) remove = 1;
}
