#include "tools/gamehost/AsukaTactics.h"

#include <cmath>

#include "game/bosses/cStandardBoss.h"
#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/items/MagicGet.h"
#include "tools/gamehost/Distance.h"

namespace gamehost {

namespace {

// The fight player's own stand-off and the rematch's wider stand-off (Teach).
constexpr float kStandOff = 78.0f;
constexpr float kRematchStandOff = 100.0f;
// Where she stands to cast the thunder or lob the rock: about where both come down at her height.
constexpr float kCastStandOff = 125.0f;
// The thunder's bolt starts this far ahead of her and this far above, falling about this fast a frame
// as it zig-zags down its column; the rock leaves her this fast up and sideways and falls back.
constexpr float kBoltAhead = 120.0f;
constexpr float kBoltHeight = 800.0f;
constexpr float kBoltFall = 27.0f;
constexpr float kRockRise = 9.0f;
constexpr float kRockSide = 3.0f;
constexpr float kRockGravity = 0.4f;
// How near Asuka's centre a bolt or a rock must pass to strike (her 30 and the shot's 20, with room for
// the zig-zag and the forecast).
constexpr float kStrikeReach = 34.0f;
// Frames a cast holds her in place (the thunder's and the rock's casts, which stop her).
constexpr int kThunderHold = 13;
constexpr int kRockHold = 20;

}  // namespace

void AsukaTactics::Teach(FightPlayer& keys) {
    const cBossBase* boss = boss_;
    const int32_t kind = kind_;
    // The rematch leaps higher (18 and 16 up) than the first fight's dash (13).
    const float leapSpeed = kind == kAsuka02 ? -16.0f : -13.0f;
    keys.SetLeap([boss, kind] { return FramesToLeap(*boss, kind); }, leapSpeed, 0.3f);
    keys.SetCharge([boss, kind] { return FramesToCharge(*boss, kind); }, 6.0f);
    keys.SetOverride([boss](uint16_t, uint16_t* b) { return TakeHearts(*boss, b); });
    if (kind == kAsuka || kind == kAsuka02) {
        // Her own tactic for the knocked-out magics; the hearts still come first.
        keys_ = &keys;
        keys.SetOverride([this](uint16_t last, uint16_t* b) { return Act(last, b); });
        keys.SetWaitingPlace(
            [this](const FightPlayer::Surroundings& around, float* x) { return CastingPlace(around, x); });
    }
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
    standOff_ = kind == kAsuka02 ? kRematchStandOff : kStandOff;
}

void AsukaTactics::See() {
    const cBossBase& boss = *boss_;
    if (boss.state != state_ || boss.pattern != pattern_ || boss.frame < frame_) atWall_ = false;
    state_ = boss.state;
    pattern_ = boss.pattern;
    frame_ = boss.frame;
    if (boss.hitWall != 0) atWall_ = true;
    bossVx_ = seen_ ? boss.x - lastBossX_ : 0.0f;
    if (std::fabs(bossVx_) > 40.0f) bossVx_ = 0.0f;
    lastBossX_ = boss.x;
    seen_ = true;
    if (keys_ == nullptr) return;
    // With a magic worth keeping in either hand she keeps it, swings no staff and stands off at its
    // reach; otherwise she fights with the staff as taught, throwing away what she picks up.
    int32_t kept = Worth(player.stockMagic) ? player.stockMagic : 0;
    if (Worth(player.magic)) kept = player.magic;
    keys_->SetKeptMagic(kept);
    const bool casting = kept != 0 && player.magic == kept;
    keys_->SetSwings(!casting);
    keys_->SetStandOff(casting ? kCastStandOff : standOff_);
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
    // In the first fight she stands and readies her spell volley, her fan and her aimed shots a while
    // before the first shot leaves her: the staff may knock out the magic she carries meanwhile.
    if (kind == kAsuka) {
        const FirstMove move = MoveOfFirst(boss);
        const int32_t f = boss.frame;
        if (move == FirstMove::kSpellVolley && f < 110) return false;
        if (move == FirstMove::kFanShot && f < 70) return false;
        if (move == FirstMove::kAimedShots && f < (FightPhaseOf(boss) == 1 ? 150 : 120)) return false;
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

bool AsukaTactics::Worth(int32_t magic) { return magic == magic::kThunder || magic == magic::kRock; }

bool AsukaTactics::CastStrikes(int32_t magic, bool faceRight, float x, float y, float vx) {
    const float side = faceRight ? 1.0f : -1.0f;
    if (magic == magic::kThunder) {
        const float boltX = player.lastX + side * kBoltAhead;
        float boltY = player.lastY - kBoltHeight;
        for (int t = 1; t <= 60; ++t) {
            boltY += kBoltFall;
            if (boltY < y - kStrikeReach) continue;
            if (boltY > y + kStrikeReach) return false;
            if (std::fabs(x + vx * static_cast<float>(t) - boltX) < kStrikeReach) return true;
        }
        return false;
    }
    if (magic == magic::kRock) {
        float rx = player.lastX, ry = player.lastY - 5.0f;
        const float rvx = player.vx + side * kRockSide;
        float rvy = -kRockRise;
        for (int t = 1; t <= 80; ++t) {
            rx += rvx;
            ry += rvy;
            rvy += kRockGravity;
            if (Hypot(rx - (x + vx * static_cast<float>(t)), ry - y) < kStrikeReach) return true;
            if (ry > y + 60.0f) return false;
        }
    }
    return false;
}

bool AsukaTactics::CastingPlace(const FightPlayer::Surroundings& around, float* x) const {
    const cBossBase& boss = *boss_;
    // With the staff, or while her body may hurt, she waits well away as the player would; so she does
    // in the rematch, whose balls and wheels reach wide.
    if (kind_ != kAsuka || !Worth(player.magic) || BodyHurts(boss, kind_) || boss.onGround == 0) return false;
    const float side = player.lastX < boss.x ? -1.0f : 1.0f;
    const float room = 30.0f;
    *x = boss.x + side * kCastStandOff;
    if (*x < around.wallLeft + room || *x > around.wallRight - room) *x = boss.x - side * kCastStandOff;
    return true;
}

bool AsukaTactics::Act(uint16_t last, uint16_t* buttons) {
    const cBossBase& boss = *boss_;
    if (TakeHearts(boss, buttons)) return true;
    // Nothing of her own while she is held, casting or still blinking from a hurt (a cast begun then
    // may hang in its pose).
    if (keys_ == nullptr || FightPhaseOf(boss) == 0 || player.actionLock || player.castFrames > 0 || player.hurt)
        return false;
    const int32_t held = player.magic;
    if (Worth(held)) {
        if (!player.onGround || boss.onGround == 0) return false;
        const bool right = player.FacingRight();
        const int hold = held == magic::kThunder ? kThunderHold : kRockHold;
        if ((last & kButtonMagic) == 0 && CastStrikes(held, right, boss.x, boss.y, bossVx_) &&
            keys_->StandingIsSafe(hold)) {
            *buttons = kButtonMagic;
            return true;
        }
        // Turned the other way it would strike: she turns first.
        if (CastStrikes(held, !right, boss.x, boss.y, bossVx_) && keys_->WalkingIsSafe(right ? -1 : 1) &&
            keys_->StandingIsSafe(hold)) {
            *buttons = right ? kButtonLeft : kButtonRight;
            return true;
        }
        return false;
    }
    // The kept magic pushed into stock by another orb (thrown away since): swapped back in.
    if (held == magic::kNone && Worth(player.stockMagic)) {
        if ((last & kButtonChangeF) != 0) return false;
        *buttons = kButtonChangeF;
        return true;
    }
    if (Worth(player.stockMagic)) return false;
    // An orb worth taking: walked to while the way is clear.
    const cEnemyObjectBase* orb = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != MagicGet::kKind || o->remove || !Worth(o->dir)) continue;
        if (orb == nullptr || std::fabs(o->x - player.lastX) < std::fabs(orb->x - player.lastX)) orb = o;
    }
    if (orb == nullptr || std::fabs(orb->x - player.lastX) < 2.0f) return false;
    // Not while Asuka may strike, nor beside her as the rematch's lobs are about to leave her.
    if (Risky(boss, kind_, atWall_)) return false;
    if (MoveOfRematch(boss) == RematchMove::kLobbedShots && boss.frame >= 40 && std::fabs(orb->x - boss.x) < 150.0f)
        return false;
    const int dir = orb->x > player.lastX ? 1 : -1;
    if (!keys_->WalkingIsSafe(dir)) return false;
    *buttons = dir > 0 ? kButtonRight : kButtonLeft;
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
