#include "tools/gamehost/AsukaTactics.h"

#include <cmath>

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

bool AsukaTactics::Risky(const cBossBase& boss, int32_t kind, bool dashAtWall) {
    const bool phase = boss.state >= 3 && boss.state % 2 == 1;
    if (kind == kAsuka && boss.state == 5 && boss.pattern == 0 && boss.frame >= 50) return true;
    if (kind == kAsuka02) {
        if (BodyHurts(boss, kind)) return boss.frame < 50 || !dashAtWall;
        const int32_t p = boss.state * 10 + boss.pattern;
        if (p == 51 || p == 53) return boss.frame <= 85;
        if (p == 52) return boss.frame <= 64;
        // The volley's pairs leave at frames 100 and 120, 200 and 220, 280 and 300.
        const int32_t f = boss.frame;
        if (p == 73) return (f >= 80 && f <= 140) || (f >= 180 && f <= 240) || f >= 260;
        return p == 32 || p == 71;
    }
    return phase && boss.pattern != 0;
}

bool AsukaTactics::BodyHurts(const cBossBase& boss, int32_t kind) {
    if (kind == kAsuka) {
        if ((boss.state == 3 || boss.state == 5) && boss.pattern == 5) return true;
        return boss.state == 5 && boss.pattern == 0 && boss.frame >= 40;
    }
    if (kind == kAsuka02) {
        return (boss.state == 3 && boss.pattern == 3) || (boss.state == 5 && boss.pattern == 4) ||
               (boss.state == 7 && boss.pattern == 2);
    }
    return false;
}

int AsukaTactics::FramesToLeap(const cBossBase& boss, int32_t kind) {
    if (kind == kAsuka && (boss.state == 3 || boss.state == 5) && boss.pattern == 5) {
        if (boss.frame <= 130) return 130 - boss.frame;
        if (boss.state == 5 && boss.frame <= 250) return 250 - boss.frame;
    }
    // The rematch's high jump in the first phase and the leap before the ice in the last, at frame 20.
    const bool leap = (boss.state == 3 && boss.pattern == 2) || (boss.state == 7 && boss.pattern == 1);
    if (kind == kAsuka02 && leap && boss.frame <= 20) return 20 - boss.frame;
    return -1;
}

int AsukaTactics::FramesToCharge(const cBossBase& boss, int32_t kind) {
    if (kind == kAsuka && (boss.state == 3 || boss.state == 5) && boss.pattern == 5 && boss.frame < 50) {
        return 50 - boss.frame;
    }
    if (kind == kAsuka02 && BodyHurts(boss, kind) && boss.frame < 50) return 50 - boss.frame;
    return -1;
}

bool AsukaTactics::RematchSpeed(const cBossBase& boss, float* vx) {
    if (boss.state != 3 && boss.state != 5 && boss.state != 7) return false;
    *vx = 0.0f;
    if (boss.pattern == 0 && boss.frame >= 30) *vx = boss.vx;
    if (BodyHurts(boss, kAsuka02) && boss.frame >= 50) *vx = boss.vx;
    if (boss.state == 5 && boss.pattern == 1 && (boss.frame < 100 || boss.onGround == 0)) *vx = boss.vx;
    return true;
}

bool AsukaTactics::TakeHearts(const cBossBase& boss, uint16_t* buttons) {
    if (boss.state >= 3) return false;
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
