/*
 * The maid mid-boss keeps drifting toward the heroine's last x while dir runs its phases. After
 * resting, phase 1 sends ghost rabbits from beyond the right of the view, phase 2 fires aimed slow
 * shots and paired winds, and phase 3 releases a jumping rabbit. Act applies map contact, then the
 * defeat check.
 */
#include "game/objects/midbosses/ChuubosuMeido.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_slow.h"
#include "game/objects/bullets/EnemyBullet_wind.h"
#include "game/objects/casters/Tobiusa_red.h"
#include "game/objects/castle/GorstUsagi.h"

ChuubosuMeido::ChuubosuMeido() : ChuubosuBase(kKind, 45, 70, 90, 90, 6) {}

void ChuubosuMeido::Move() {
    // It speeds up by 0.02 per frame toward her side. Acceleration stops once speed passes 3.5, so
    // the top speed is about 3.52.
    if (x > player.lastX && vx > -3.5f) vx -= 0.02f;
    if (x < player.lastX && vx < 3.5f) vx += 0.02f;
    x += vx;
    // It rests until frame 131, then picks phase 1, 2 or 3.
    if (dir == 0 && frame > 130) {
        StartPhase(ObjectHelpers::Random() % 3 + 1);
        angle = 0;
    }
    if (dir == 1) {
        // Each rabbit appears 800 pixels right of the camera, at the heroine's last height. The
        // third spawns on frame 200, the same frame the phase ends.
        if (frame == 100 || frame == 150 || frame == 200) {
            objectManager.CreateObject(gameCamera.x + 800.0f, player.lastY, GorstUsagi::kKind, 0, -2.0f, 200,
                                       1);
        }
        if (frame >= 200) StartPhase(0);
    }
    if (dir == 2) {
        // Two slow shots, at frames 90 and 180, aimed from its centre but launched from 50 pixels
        // below it.
        if (frame == 90 || frame == 180) {
            angle = AimFrom(x, y);
            objectManager.CreateObject(x, y + 50.0f, EnemyBullet_slow::kKind, 0, 2.5f, angle, 0);
        }
        // Each pair sends one wind to each side at speed ±5, at separately chosen heights below
        // the centre.
        if (frame == 100 || frame == 150 || frame == 200) {
            const float low = static_cast<float>(ObjectHelpers::Random() % 70);
            objectManager.CreateObject(x, y + low, EnemyBullet_wind::kKind, 0, -5.0f, 0, 0);
            const float high = static_cast<float>(ObjectHelpers::Random() % 70);
            objectManager.CreateObject(x, y + high, EnemyBullet_wind::kKind, 0, 5.0f, 0, 0);
        }
        if (frame >= 220) StartPhase(0);
    }
    if (dir == 3) {
        if (frame == 30) ObjectHelpers::Effect(x, y, 10, 0, 0);
        if (frame == 60) {
            // One of two headings, half a turn apart, chosen with equal odds.
            const int32_t heading = ObjectHelpers::Random() % 2 == 0 ? 0 : 32768;
            objectManager.CreateObject(x, y, Tobiusa_red::kKind, 0, 1.0f, heading, 500);
        }
        if (frame >= 220) StartPhase(0);
    }
}

void ChuubosuMeido::Act() {
    // Map contact runs first, as CheckDefeat requires.
    HitMap();
    CheckDefeat();
}

void ChuubosuMeido::DrawSprite() {
    // animFrame 0 to 48 walks through seven cells of 7 counts on row 760. Counts 49 to 55 show a
    // single cell at (0, 840).
    if (animFrame >= 56) animFrame = 0;
    const bool walking = animFrame <= 48;
    const float u = walking ? 137.0f * static_cast<float>(animFrame / 7) : 0.0f;
    DrawBody(SpriteSlots::kShiroEnemy, u, walking ? 760.0f : 840.0f, 137.0f, 80.0f, 205.0f, 150.0f, 411.0f,
             240.0f);
}
