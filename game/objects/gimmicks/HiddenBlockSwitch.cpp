/*
 * Runs the hidden-block switch, keeping its pressed state in param4. Act refreshes its box, lets
 * touching shots other than the sniper cursor and the bomb call Press, and clears param4 and frame
 * once the hidden-block timer is zero or below. Press adds param3 to that timer once per press,
 * bursts sparkles at once and sets every hidden block's dir to 1.
 */
#include "game/objects/gimmicks/HiddenBlockSwitch.h"

#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"
#include "game/objects/gimmicks/HiddenBlock.h"
#include "game/objects/gimmicks/SwitchGlow.h"

HiddenBlockSwitch::HiddenBlockSwitch() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    alwaysActive = 1;
}

void HiddenBlockSwitch::Act() {
    UpdateBox();
    GimmickHelpers::ForEachActiveShot([this](cPlayerBullet& shot) {
        if (shot.kind == cPlayerBullet::kSniperCursor || shot.kind == cPlayerBullet::kBomb) return;
        if (GimmickHelpers::ShotTouches(shot, *this)) Press();
    });
    // Frame stays 0 until pressed, so it counts only the time since the press.
    if (param4 == 0) frame = 0;
    if (stagePlay.hiddenBlockTimer <= 0) {
        // The cancel sound is stopped only if the switch was pressed; the reset also runs
        // harmlessly while unpressed.
        if (param4 == 1) GimmickHelpers::StopSound("SE/menucancel.wav");
        frame = 0;
        param4 = 0;
    }
}

void HiddenBlockSwitch::Press() {
    // This guard means hits during a running press add nothing to the timer.
    if (param4 != 0) return;
    stagePlay.hiddenBlockTimer += param3;
    frame = 0;
    param4 = 1;
    ObjectHelpers::Sound("SE/titledecide.wav");
    // param3 / 100 + 1 sparkles burst, so 250 gives 3.
    for (int32_t i = 0; i < param3 / 100 + 1; ++i) ObjectHelpers::Effect(x, y, 12, 4, ShotHelpers::RandomAngle());
    GimmickHelpers::ForEachOfKind(HiddenBlock::kKind, [](cEnemyObjectBase& block) {
        ObjectHelpers::Effect(block.x, block.y, 9, 1, 0);
        block.dir = 1;
    });
}

void HiddenBlockSwitch::DrawSprite() {
    SwitchGlow::Draw(*this, 92.0f, 138.0f, param4 != 0, glowAlpha, glowRising);
}

void HiddenBlockSwitch::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.angle = at.p3; }
