#include "tools/gamehost/AsukaTactics.h"

#include <cmath>

#include "game/bosses/cStandardBoss.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"

namespace gamehost {

void AsukaTactics::Teach(FightPlayer& keys) {
    const cBossBase* boss = boss_;
    const int32_t kind = kind_;
    // The rematch leaps higher (18 and 16 up) than the first fight's dash (13).
    const float leapSpeed = kind == kAsuka02 ? -16.0f : -13.0f;
    keys.SetLeap([boss, kind] { return FramesToLeap(*boss, kind); }, leapSpeed, 0.3f);
    keys.SetCharge([boss, kind] { return FramesToCharge(*boss, kind); }, 6.0f);
    keys.SetOverride([boss](uint16_t, uint16_t* b) { return TakeHearts(*boss, b); });
    if (kind == kAsuka02) {
        keys.SetBossTurnsAtWalls(false);
        keys.SetBossSpeed([boss](float* vx) { return RematchSpeed(*boss, vx); });
        // Her blow reaches her from farther off than the first fight's stand-off; her balls hop higher.
        keys.SetStandOff(100.0f);
        keys.SetBossTouch(72.0f);
        keys.SetHopSpeed(13.0f);
    }
    keys.SetRisky([this] { return Risky(*boss_, kind_, atWall_); });
    keys.SetBodyHurts([boss, kind] { return BodyHurts(*boss, kind); });
}

void AsukaTactics::See() {
    const cBossBase& boss = *boss_;
    if (boss.state != state_ || boss.pattern != pattern_ || boss.frame < frame_) atWall_ = false;
    state_ = boss.state;
    pattern_ = boss.pattern;
    frame_ = boss.frame;
    if (boss.hitWall != 0) atWall_ = true;
}

namespace {

using FirstMove = Boss_Asuka::Move;
using RematchMove = Boss_Asuka02::Move;

// The move under way, by the boss's own names; kNone for another boss.
FirstMove MoveOfFirst(const cBossBase& boss) {
    const auto* asuka = dynamic_cast<const Boss_Asuka*>(&boss);
    return asuka != nullptr ? asuka->CurrentMove() : FirstMove::kNone;
}

RematchMove MoveOfRematch(const cBossBase& boss) {
    const auto* asuka = dynamic_cast<const Boss_Asuka02*>(&boss);
    return asuka != nullptr ? asuka->CurrentMove() : RematchMove::kNone;
}

int32_t FightPhaseOf(const cBossBase& boss) {
    const auto* standard = dynamic_cast<const cStandardBoss*>(&boss);
    return standard != nullptr ? standard->FightPhase() : 0;
}

}  // namespace

bool AsukaTactics::Risky(const cBossBase& boss, int32_t kind, bool dashAtWall) {
    if (kind == kAsuka && FightPhaseOf(boss) == 2 && MoveOfFirst(boss) == FirstMove::kIdle && boss.frame >= 50)
        return true;
    if (kind == kAsuka02) {
        if (BodyHurts(boss, kind)) return boss.frame < 50 || !dashAtWall;
        const RematchMove move = MoveOfRematch(boss);
        if (move == RematchMove::kBouncingBall || move == RematchMove::kJumpingBall) return boss.frame <= 85;
        if (move == RematchMove::kRingAndPair) return boss.frame <= 64;
        // The volley's pairs leave at frames 100 and 120, 200 and 220, 280 and 300.
        const int32_t f = boss.frame;
        if (move == RematchMove::kAimedVolley) return (f >= 80 && f <= 140) || (f >= 180 && f <= 240) || f >= 260;
        return move == RematchMove::kHighJump || move == RematchMove::kLeapAndIce;
    }
    // Any other pattern than the idle walk of a phase.
    return FightPhaseOf(boss) > 0 && boss.pattern != cStandardBoss::kIdlePattern;
}

bool AsukaTactics::BodyHurts(const cBossBase& boss, int32_t kind) {
    if (kind == kAsuka) {
        const FirstMove move = MoveOfFirst(boss);
        if (move == FirstMove::kChargeDash) return true;
        return FightPhaseOf(boss) == 2 && move == FirstMove::kIdle && boss.frame >= 40;
    }
    if (kind == kAsuka02) return MoveOfRematch(boss) == RematchMove::kChargeDash;
    return false;
}

int AsukaTactics::FramesToLeap(const cBossBase& boss, int32_t kind) {
    if (kind == kAsuka && MoveOfFirst(boss) == FirstMove::kChargeDash) {
        if (boss.frame <= 130) return 130 - boss.frame;
        if (FightPhaseOf(boss) == 2 && boss.frame <= 250) return 250 - boss.frame;
    }
    // The rematch's high jump in the first phase and the leap before the ice in the last, at frame 20.
    const RematchMove move = kind == kAsuka02 ? MoveOfRematch(boss) : RematchMove::kNone;
    if ((move == RematchMove::kHighJump || move == RematchMove::kLeapAndIce) && boss.frame <= 20)
        return 20 - boss.frame;
    return -1;
}

int AsukaTactics::FramesToCharge(const cBossBase& boss, int32_t kind) {
    if (kind == kAsuka && MoveOfFirst(boss) == FirstMove::kChargeDash && boss.frame < 50) return 50 - boss.frame;
    if (kind == kAsuka02 && BodyHurts(boss, kind) && boss.frame < 50) return 50 - boss.frame;
    return -1;
}

bool AsukaTactics::RematchSpeed(const cBossBase& boss, float* vx) {
    if (FightPhaseOf(boss) == 0) return false;
    *vx = 0.0f;
    const RematchMove move = MoveOfRematch(boss);
    if (move == RematchMove::kIdle && boss.frame >= 30) *vx = boss.vx;
    if (move == RematchMove::kChargeDash && boss.frame >= 50) *vx = boss.vx;
    if (move == RematchMove::kBouncingBall && (boss.frame < 100 || boss.onGround == 0)) *vx = boss.vx;
    return true;
}

bool AsukaTactics::TakeHearts(const cBossBase& boss, uint16_t* buttons) {
    if (boss.state > cStandardBoss::kFirstFill) return false;
    const cEnemyObjectBase* heart = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != ObjectKinds::kLifeItem || o->remove) continue;
        if (heart == nullptr || std::fabs(o->x - player.lastX) < std::fabs(heart->x - player.lastX)) heart = o;
    }
    if (heart == nullptr) return false;
    *buttons = heart->x < player.lastX ? kButtonLeft : kButtonRight;
    return true;
}

}  // namespace gamehost
