/*
 * Runs the appear-block switch. Act refreshes its box, lets any touching shot except the sniper
 * cursor and the bomb call Press, and while pressed watches stage play's appear-block timer. When
 * that timer is zero or below, Act clears pressed so a later shot can press again. DrawSprite
 * hands the pressed state and the glow fields to SwitchGlow.
 */
#include "game/objects/gimmicks/ApeearBlockSwitch.h"

#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/gimmicks/ApeearBlock.h"
#include "game/objects/gimmicks/GimmickHelpers.h"
#include "game/objects/gimmicks/SwitchGlow.h"

ApeearBlockSwitch::ApeearBlockSwitch() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    alwaysActive = 1;
}

void ApeearBlockSwitch::Act() {
    UpdateBox();
    GimmickHelpers::ForEachActiveShot([this](cPlayerBullet& shot) {
        if (shot.kind == cPlayerBullet::kSniperCursor || shot.kind == cPlayerBullet::kBomb) return;
        if (GimmickHelpers::ShotTouches(shot, *this)) Press();
    });
    if (!pressed) {
        // Holding frame at 0 while unpressed makes frame count only the time since the press.
        frame = 0;
        return;
    }
    if (frame == 1) {
        // On frame 1 after a press, param3 / 100 + 1 sparkles burst; param3 300 gives 4.
        for (int32_t i = 0; i < param3 / 100 + 1; ++i) ObjectHelpers::Effect(x, y, 12, 4, ShotHelpers::RandomAngle());
    }
    // Only the switch's own state resets here.
    if (stagePlay.appearBlockTimer <= 0) {
        GimmickHelpers::StopSound("SE/menucancel.wav");
        frame = 0;
        pressed = 0;
    }
}

void ApeearBlockSwitch::Press() {
    // This guard means extra hits during one press add nothing to the timer.
    if (pressed) return;
    stagePlay.appearBlockTimer += param3;
    glowRising = 1;
    ObjectHelpers::Sound("SE/titledecide.wav");
    pressed = 1;
    frame = 0;
    // Every object whose kind is the appear block's is set to dir 1 with a small effect.
    GimmickHelpers::ForEachOfKind(ApeearBlock::kKind, [](cEnemyObjectBase& block) {
        block.dir = 1;
        ObjectHelpers::Effect(block.x, block.y, 9, 1, 0);
    });
}

void ApeearBlockSwitch::DrawSprite() { SwitchGlow::Draw(*this, 0.0f, 46.0f, pressed != 0, glowAlpha, glowRising); }

void ApeearBlockSwitch::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.angle = at.p3; }
