/*
 * Act presses the switch when she stands on it or one of the listed shot kinds touches it. From
 * then on, every frame it moves each map chip whose tile is kMovingTile by one step along dir. The
 * press happens only once, and DrawSprite hands its glow state to SwitchGlow to keep the pulse
 * going.
 */
#include "game/objects/gimmicks/MoveBlockSwitch.h"

#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"
#include "game/objects/gimmicks/SwitchGlow.h"

MoveBlockSwitch::MoveBlockSwitch() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    alwaysActive = 1;
}

// The frame count starts again with the press, so the press's sound plays on the frame after it
// however long the switch waited.
void MoveBlockSwitch::Press() {
    // A second press is ignored, so later hits do not reset frame again.
    if (pressed) return;
    // A zero half height is its flattened shape; UpdateBox at the start of the next Act uses it.
    halfHeight = 0;
    pressed = 1;
    frame = 0;
}

void MoveBlockSwitch::Act() {
    UpdateBox();
    if (GimmickHelpers::StandingOnTop(*this)) Press();
    GimmickHelpers::ForEachActiveShot([this](cPlayerBullet& shot) {
        const int32_t k = shot.kind;
        if ((k == cPlayerBullet::kStaff || k == cPlayerBullet::kFire || k == 2 || k == cPlayerBullet::kRock) &&
            GimmickHelpers::ShotTouches(shot, *this)) {
            Press();
        }
    });
    if (!pressed) return;
    if (frame == 1) ObjectHelpers::Sound("SE/magic_fire.wav");
    // vx is the distance per frame along angle dir, so every chip moves by the same dx and dy on
    // each frame.
    const float dx = ShotHelpers::Cos(dir) * vx;
    const float dy = ShotHelpers::Sin(dir) * vx;
    for (cMapHitObjectBase* chip : objectManager.mapChips) {
        if (chip->tile != kMovingTile) continue;
        chip->x += dx;
        chip->y += dy;
    }
}

void MoveBlockSwitch::DrawSprite() { SwitchGlow::Draw(*this, 184.0f, 230.0f, pressed != 0, glowAlpha, glowRising); }

void MoveBlockSwitch::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    // Only the kind made as kMoveBlockSwitch copies p3 into angle; kind 31 keeps its default.
    if (at.kind == ObjectKinds::kMoveBlockSwitch) o.angle = at.p3;
}
