/*
 * Checks the ice block against the player's shots each Act, and on a hit turns it into a body
 * knocked away from the heroine that falls. Act runs TestShots before the break handling, so a hit
 * in the same frame sets hp to 0 and is acted on at once. Move then calls Die and adds extra fall
 * every frame while hp stays at or below zero.
 */
#include "game/objects/field/ChangeIce.h"

#include <algorithm>

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"

namespace {

// Compares squared distances, so no square root is needed and a shot exactly at the reach still
// counts.
bool Within(const cPlayerBullet& b, const cEnemyObjectBase& o, float d) {
    const float dx = b.x - o.x;
    const float dy = b.y - o.y;
    return dx * dx + dy * dy <= d * d;
}

}  // namespace

ChangeIce::ChangeIce() {
    kind = kKind;
    solid = 1;
    immuneShotKind = cPlayerBullet::kIce;
}

void ChangeIce::Move() {
    // solid is set again every Move, and Act clears it every frame while hp is at or below zero.
    solid = 1;
    if (hp <= 0.0f) {
        // Broken: it falls out as any dead enemy does, a little faster.
        Die();
        vy += 0.1f;
    }
}

void ChangeIce::TestShots() {
    for (cPlayerBullet* shot : objectManager.playerBullets) {
        if (!shot->active || shot->kind == cPlayerBullet::kIce) continue;
        const float reach = shot->kind == cPlayerBullet::kFire ? kFireBreakDistance : kBreakDistance;
        if (!Within(*shot, *this, reach)) continue;
        hp = 0.0f;
        // Every active shot in reach counts, so two shots in the same frame each lose a hit.
        if (shot->kind == cPlayerBullet::kBroom) stagePlay.hitStopFrames += 5;
        --shot->hitsLeft;
        lastHitKind = shot->kind;
        // The shake amount is the shot's damage and its length three times that, capped at 8:
        // damage 2 gives 6, damage 4 gives 8.
        stageServices.cameraShake(static_cast<float>(shot->damage), std::min(3 * shot->damage, 8));
    }
}

void ChangeIce::Act() {
    if (frame > kLifetime) remove = 1;
    TestShots();
    if (hp <= 0.0f) {
        // Runs on every Act while hp is at or below zero; frame is reset each time, so the
        // kLifetime removal only applies to unbroken blocks.
        frame = 0;
        stomped = 0;
        harmful = 0;
        solid = 0;
        turnAtWalls = 0;
        carriesMagic = 0;
        const float speed = 7.0f + static_cast<float>(lastDamage);
        // It is thrown away from the heroine: with her to its left it gets plus speed, and
        // lastDamage 3 gives a speed of 10.
        vx = player.lastX <= x ? speed : -speed;
        // A sword hit while she moves upward faster than 3 launches it upward at 12 instead of 3.
        vy = (lastHitKind == cPlayerBullet::kSword && player.vy < -3.0f) ? -12.0f : -3.0f;
        ObjectHelpers::Sound("SE/stump.wav");
    }
    halfWidth = 20;
    halfHeight = 20;
    UpdateBox();
}

void ChangeIce::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, 320.0f, 110.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
