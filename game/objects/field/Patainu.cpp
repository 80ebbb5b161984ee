/*
 * Moves the flying dog in one of three patterns chosen by param4, and lets patterns 2 and 3 drop
 * an iron ball on a timer kept in spin. Adjust reads the placement to set the swing's top speed
 * and, for p4 1, the carried magic. DrawSprite uses the glowing drawing only for p4 1.
 */
#include "game/objects/field/Patainu.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"
#include "game/objects/field/MiniTekkyuu.h"
#include "game/objects/field/PatainuDraw.h"

namespace {

constexpr int32_t kCounterWrap = 14000;
constexpr int32_t kDropEffect = 9;

}  // namespace

Patainu::Patainu() { FieldEnemySheet::MakeEnemy(*this, kKind, 18); }

void Patainu::Move() {
    switch (param4) {
        case 0:
        case 1:
            MoveSwingX(0.1f);
            break;
        case 2:
            // On the first count the flight angle is taken from param3; any param4 outside 0 to 3
            // does not move the dog here.
            if (frame == 1) angle = param3;
            MoveStraight();
            Drop();
            break;
        case 3:
            MoveSwingX(0.1f);
            Drop();
            break;
        default:
            break;
    }
}

void Patainu::Drop() {
    // spin wraps at 14000, a multiple of 140, so the drops stay evenly spaced across the wrap: a
    // ball falls at counts 140, 280 and so on.
    if (++spin > kCounterWrap) spin -= kCounterWrap;
    if (spin % kDropEvery != 0) return;
    ObjectHelpers::Effect(x, y, kDropEffect, 0, 0);
    ObjectHelpers::Sound("SE/puni.wav");
    // Its speed is zero: the ball simply falls from the dog.
    objectManager.CreateObject(x, y, MiniTekkyuu::kKind, 0, 0.0f, 0, 0);
}

void Patainu::DrawSprite() {
    if (param4 == 1) {
        PatainuDraw::DrawMagicDog(*this);
    } else {
        PatainuDraw::DrawFlap(*this, 27.0f);
    }
}

void Patainu::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    o.maxFall = at.p2;
    if (at.p4 == 1) {
        o.carriesMagic = 1;
        o.magicId = 9;
    }
}
