#include "tools/gamehost/AsukaRematchTactics.h"

#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"

namespace gamehost {

void AsukaRematchTactics::See() {
    const cBossBase& boss = *boss_;
    if (boss.state != state_ || boss.pattern != pattern_ || boss.frame < frame_) atWall_ = false;
    state_ = boss.state;
    pattern_ = boss.pattern;
    frame_ = boss.frame;
    if (boss.hitWall != 0) atWall_ = true;
}

// Her dash is risky until she reaches a wall; so are the patterns that let out a wheel or a ball at her
// own place, which hurts at once within its wide reach, until they have let it out: the high jump (its
// second pair leaves her as she falls past the heroine's height), the balls of the second phase (frame
// 80), its pair of wheels (frame 60), the leap with the aimed wheel and the aimed volley of the last
// phase. Otherwise she stands or hops in place while her shots fly.
bool AsukaRematchTactics::Risky() const {
    const cBossBase& boss = *boss_;
    if (BodyHurts()) return boss.frame < 50 || !atWall_;
    const int32_t p = boss.state * 10 + boss.pattern;
    if (p == 51 || p == 53) return boss.frame <= 85;
    if (p == 52) return boss.frame <= 64;
    // The volley's pairs leave at frames 100 and 120, 200 and 220, 280 and 300.
    const int32_t f = boss.frame;
    if (p == 73) return (f >= 80 && f <= 140) || (f >= 180 && f <= 240) || f >= 260;
    return p == 32 || p == 71;
}

bool AsukaRematchTactics::BodyHurts() const {
    const cBossBase& boss = *boss_;
    return (boss.state == 3 && boss.pattern == 3) || (boss.state == 5 && boss.pattern == 4) ||
           (boss.state == 7 && boss.pattern == 2);
}

int AsukaRematchTactics::FramesToLeap() const {
    const cBossBase& boss = *boss_;
    const bool leap = (boss.state == 3 && boss.pattern == 2) || (boss.state == 7 && boss.pattern == 1);
    if (leap && boss.frame <= 20) return 20 - boss.frame;
    return -1;
}

int AsukaRematchTactics::FramesToCharge() const {
    if (BodyHurts() && boss_->frame < 50) return 50 - boss_->frame;
    return -1;
}

// She walks at the heroine in her idle pattern and runs in her dashes, and moves sideways otherwise only
// in the second phase's bouncing ball.
bool AsukaRematchTactics::Speed(float* vx) const {
    const cBossBase& boss = *boss_;
    if (boss.state != 3 && boss.state != 5 && boss.state != 7) return false;
    *vx = 0.0f;
    if (boss.pattern == 0 && boss.frame >= 30) *vx = boss.vx;
    if (BodyHurts() && boss.frame >= 50) *vx = boss.vx;
    if (boss.state == 5 && boss.pattern == 1 && (boss.frame < 100 || boss.onGround == 0)) *vx = boss.vx;
    return true;
}

bool AsukaRematchTactics::TakeHearts(uint16_t* buttons) const {
    if (boss_->state >= 3) return false;
    const cEnemyObjectBase* heart = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != ObjectKinds::kLifeItem || o->remove) continue;
        if (heart == nullptr || std::fabs(o->x - player.lastX) < std::fabs(heart->x - player.lastX))
            heart = o;
    }
    if (heart == nullptr) return false;
    *buttons = heart->x < player.lastX ? kButtonLeft : kButtonRight;
    return true;
}

void AsukaRematchTactics::Teach(FightPlayer& keys) const {
    // She leaps higher (18 and 16 up) than the first fight's dash (13).
    keys.SetLeap([this] { return FramesToLeap(); }, -16.0f, 0.3f);
    keys.SetCharge([this] { return FramesToCharge(); }, 6.0f);
    keys.SetOverride([this](uint16_t, uint16_t* b) { return TakeHearts(b); });
    keys.SetBossTurnsAtWalls(false);
    keys.SetBossSpeed([this](float* vx) { return Speed(vx); });
    // Her blow reaches her from farther off than the first fight's stand-off; her balls hop higher.
    keys.SetStandOff(100.0f);
    keys.SetBossTouch(72.0f);
    keys.SetHopSpeed(13.0f);
    keys.SetRisky([this] { return Risky(); });
    keys.SetBodyHurts([this] { return BodyHurts(); });
}

}  // namespace gamehost
