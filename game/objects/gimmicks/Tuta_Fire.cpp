/*
 * Give does the work for both the ivy and the sword obstacle. Each Act restores hp, latches
 * lastHitKind when a matching shot comes within reach, then burns with effects until the object is
 * removed. DrawSprite picks one of three cells by param3.
 */
#include "game/objects/gimmicks/Tuta_Fire.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

Tuta_Fire::Tuta_Fire() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 100.0f;
    solid = 1;
    immuneShotKind = cPlayerBullet::kFire;
    maxFall = 0.0f;
    look = 0;
}

void Tuta_Fire::Give(const Weakness& w) {
    hp = 100.0f;  // it never dies of damage
    GimmickHelpers::ForEachActiveShot([&](cPlayerBullet& shot) {
        if (shot.kind == w.shotKind && GimmickHelpers::ShotWithin(shot, *this, w.reach, false)) {
            // lastHitKind stays set after the shot leaves, so the burning continues on its own.
            lastHitKind = w.shotKind;
        }
    });
    if (lastHitKind != w.shotKind) return;
    if (dir != kBurning) {
        frame = 0;
        dir = kBurning;
    }
    // frame was cleared when it caught, so effects come at frame 0 and then at every multiple of
    // every: 0, 2, 4 and so on for the ivy.
    if (frame % w.every == 0) {
        ObjectHelpers::Effect(x + 5.0f, y, w.effectKind, w.effectSubKind, ShotHelpers::RandomAngle());
    }
    // lastFrame 50 removes it when frame reaches 51.
    if (frame > w.lastFrame) remove = 1;
}

void Tuta_Fire::Act() { Give({cPlayerBullet::kFire, 60.0f, 33, 1, 2, 50}); }

void Tuta_Fire::DrawSprite() {
    float cx;
    switch (param3) {
        case 0: cx = 400.0f; break;
        case 1: cx = 440.0f; break;
        case 2: cx = 360.0f; break;
        default: return;  // a picture it does not have
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, cx, 110.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
