#include "tools/gamehost/DarkHinaTactics.h"

#include <algorithm>
#include <cmath>

#include "game/bosses/Boss_Hina02.h"
#include "game/core/MagicCasts.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/bossparts/EnemyBullet_HinaChainMake.h"
#include "game/objects/bossparts/EnemyBullet_Hinahasira.h"
#include "tools/gamehost/ArenaItems.h"
#include "tools/gamehost/Distance.h"

namespace gamehost {

namespace darkhina {
namespace {

// A jump is taken only when it buys real room: in the air she cannot cast, and Hina's angels and
// volleys fill the air.
constexpr float kJumpCost = 40.0f;
// Plans are played out to where a full jump lands.
constexpr int kFullJumpFrames = 56;

// A bolt of the thunder at `x`, `y`: cast from beside it, wherever it floats.
LateFightPlayer::Aim Bolt(float x, float y) {
    LateFightPlayer::Aim aim;
    aim.attack = true;
    aim.x = x;
    aim.y = y;
    aim.ahead = kThunderBoltAhead;
    aim.still = kThunderBoltHold;
    return aim;
}

}  // namespace
}  // namespace darkhina

void DarkHinaTactics::SetUp(LateFightPlayer& keys) {
    keys.KeepMagic(magic::kThunder);
    keys.RunFull(true);
    keys.WeighPassing(true);
    keys.Fear(EnemyBullet_HinaChainMake::kKind);
    keys.JumpCost(darkhina::kJumpCost);
    keys.LookAhead(darkhina::kFullJumpFrames);
}

LateFightPlayer::Aim DarkHinaTactics::Aim() {
    SeeShots();
    LateFightPlayer::Aim aim;
    const bool fighting = boss_->state >= Boss_Hina02::kFill && boss_->state <= Boss_Hina02::kPhase4;
    if (!fighting) return aim;
    float itemX = 0.0f;
    if (kThunderItems.ToTake(&itemX)) {
        aim.move = true;
        aim.goX = itemX;
        return aim;
    }
    return SpellAim(darkhina::Bolt(boss_->x, boss_->y));
}

void DarkHinaTactics::SeeShots() {
    shots_.clear();
    std::unordered_map<uint64_t, std::pair<float, float>> now;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->harmful == 0 || o->remove != 0) continue;
        Shot s{o->x, o->y, 0.0f, 0.0f, static_cast<float>(o->hitRadius)};
        const auto before = seen_.find(o->serial);
        if (before != seen_.end()) {
            s.vx = o->x - before->second.first;
            s.vy = o->y - before->second.second;
        } else if (o->kind == ObjectKinds::kEnemyBullet) {
            // Born this frame: its speed along its angle.
            const double a = static_cast<double>(o->angle) * 2.0 * 3.14159265358979 / 65536.0;
            s.vx = static_cast<float>(std::cos(a)) * o->vx;
            s.vy = static_cast<float>(std::sin(a)) * o->vx;
        }
        // A jump across the map is a new object in an old one's place, not a speed.
        if (std::fabs(s.vx) > 40.0f || std::fabs(s.vy) > 40.0f) s.vx = s.vy = 0.0f;
        shots_.push_back(s);
        now[o->serial] = {o->x, o->y};
    }
    seen_.swap(now);
}

int DarkHinaTactics::FloorLeap() const {
    if (player.onGround == 0) return -1;
    // Her height over the floor in each frame of a full jump held to its height, as her frame runs it.
    constexpr int kAirFrames = 70;
    static const std::vector<float> rise = [] {
        std::vector<float> h;
        float vy = cPlayer::kJumpSpeed;
        float up = 0.0f;
        for (int t = 0; t < kAirFrames; ++t) {
            if (t > 0 && t <= cPlayer::kJumpHoldFrames) vy = std::max(vy - cPlayer::kJumpImpulse, -cPlayer::kMaxRise);
            vy = std::min(vy + (std::fabs(vy) > cPlayer::kGravityThreshold ? cPlayer::kGravity : cPlayer::kApexGravity),
                          9.0f);
            up -= vy;
            if (up <= 0.0f && t > 2) break;
            h.push_back(up);
        }
        return h;
    }();
    constexpr float kHurtRadius = 9.0f;
    constexpr float kMargin = 3.0f;
    constexpr int kHorizon = 60;
    const float x = player.lastX;
    const float floorY = player.lastY;
    // The first frame (1-based) something meets her, jumping at frame `leap` (-1: standing), or 0.
    auto firstHit = [&](int leap, int frames) {
        for (int k = 1; k <= frames; ++k) {
            const int air = leap < 0 || k <= leap ? -1 : k - leap - 1;
            const float y = air >= 0 && air < static_cast<int>(rise.size()) ? floorY - rise[static_cast<size_t>(air)] : floorY;
            const float fk = static_cast<float>(k);
            for (const Shot& s : shots_) {
                const float dx = x - (s.x + s.vx * fk);
                const float dy = y - (s.y + s.vy * fk);
                const float reach = kHurtRadius + s.radius + kMargin;
                if (dx * dx + dy * dy < reach * reach) return k;
            }
        }
        return 0;
    };
    const int standing = firstHit(-1, kHorizon);
    if (standing == 0) return -1;
    const int air = static_cast<int>(rise.size());
    for (int leap = standing - 1; leap >= 0; --leap) {
        if (firstHit(leap, leap + air + 1) == 0) return leap;
    }
    return -1;
}

// Where on her floor the gap of `s` lies (its middle, clipped to the hall), or false when the gap
// misses her floor. The ring's sixty shots leave a gap of 6536 of angle.
bool DarkHinaTactics::SpiralGap(const Spiral& s, float* x) {
    constexpr float kHalfGap = 3268.0f;
    constexpr float kTurn = 65536.0f;
    const float depth = player.lastY - s.y;
    float lo = 1e9f;
    float hi = -1e9f;
    for (float a : {static_cast<float>(s.gap) - kHalfGap + 600.0f, static_cast<float>(s.gap) + kHalfGap - 600.0f}) {
        const double r = static_cast<double>(a) * 2.0 * 3.14159265358979 / kTurn;
        const double down = std::sin(r);
        const float at = down > 0.05 ? s.x + depth * static_cast<float>(std::cos(r) / down) : (std::cos(r) > 0 ? 1e4f : -1e4f);
        lo = std::min(lo, at);
        hi = std::max(hi, at);
    }
    lo = std::max(lo, 60.0f);
    hi = std::min(hi, 1220.0f);
    if (lo > hi) return false;
    *x = 0.5f * (lo + hi);
    return true;
}

LateFightPlayer::Aim DarkHinaTactics::SpellAim(const LateFightPlayer::Aim& bolt) {
    const Boss_Hina02& boss = *boss_;
    std::vector<Spiral>& spirals = spirals_;
    if (boss.CurrentMove() == Boss_Hina02::Move::kSpiral) {
        if (boss.frame > 150 && boss.frame % 86 == 0) {
            spirals.push_back({boss.frame, boss.x, boss.y - 250.0f, boss.aimAngle - 2268});
        }
    } else {
        spirals.clear();
    }
    // The oldest spiral whose ring has not yet passed her: where its gap meets her floor.
    for (const Spiral& s : spirals) {
        const float t = static_cast<float>(boss.frame - s.castAt);
        const float reach = 0.015f * t * (t + 1.0f);
        if (reach > Hypot(player.lastX - s.x, player.lastY - s.y) + 40.0f) continue;
        float gapX = 0.0f;
        if (!SpiralGap(s, &gapX)) break;
        LateFightPlayer::Aim aim;
        aim.move = true;
        aim.goX = gapX;
        return aim;
    }
    // Her pillars strike the 30 pixels to either side of where they stand from their frame 81 to 95,
    // at any height: out of that column before then.
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != EnemyBullet_Hinahasira::kKind || o->remove != 0 || o->frame < 30 || o->frame > 96) continue;
        if (std::fabs(player.lastX - o->x) < 80.0f) {
            LateFightPlayer::Aim aim;
            aim.move = true;
            const bool left = player.lastX < o->x ? o->x - 100.0f > 40.0f : o->x + 100.0f > 1240.0f;
            aim.goX = o->x + (left ? -100.0f : 100.0f);
            return aim;
        }
    }
    constexpr int32_t kFacingLeft = 9;
    constexpr float kLaserSpeed = 16.0f;
    using Move = Boss_Hina02::Move;
    const Move move = boss.CurrentMove();
    const int32_t frame = boss.frame;
    const bool p1 = boss.FightPhase() == 1;
    // The side behind her: +1 right of her when she faces left.
    const float back = boss.anim == kFacingLeft ? 1.0f : -1.0f;
    const bool behind = (player.lastX - boss.x) * back > 10.0f;
    LateFightPlayer::Aim aim = bolt;
    if (move == Move::kLaser || move == Move::kLaserAgain) {
        const int32_t fleeEnd = p1 ? 90 : 100;
        const int32_t first = p1 ? 135 : 120;
        const int32_t last = p1 ? 170 : 180;
        if (frame < fleeEnd) {
            // Close on her as she flees, to get behind her when she stops.
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = boss.x;
            return aim;
        }
        aim.side = static_cast<int>(back);
        if (!behind && player.onGround != 0 && frame <= last) {
            // When the stream's first shot comes to her.
            const float gap = std::fabs(boss.x - back * 40.0f - player.lastX) - 30.0f;
            const float arrives = static_cast<float>(first) + std::max(gap, 0.0f) / kLaserSpeed;
            aim.leapIn = std::max(0, static_cast<int>(arrives) - 6 - frame);
        }
        return aim;
    }
    if (move == Move::kDarkShots) {
        // Close on her while she flees; then behind her, just beyond the shots' birthplace 100
        // pixels behind her (they go forward from there), casting from there; unless she cannot
        // get past it before the first is born (frame 146): then well before her, where the low
        // shots come slowly enough to be jumped.
        if (frame < 90) {
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = boss.x;
        } else if ((player.lastX - boss.x) * back > 40.0f || frame < 128) {
            aim.x = boss.x + back * 55.0f;  // she casts from 130-220 pixels behind her
            aim.side = static_cast<int>(back);
        } else {
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = boss.x - back * 300.0f;
            aim.leapIn = FloorLeap();
        }
        return aim;
    }
    if (move == Move::kSpear || move == Move::kTwinSpears) {
        // Her spears come down on the place she took at frame 100 (phase 2: 150 pixels to either
        // side of it) and burst into shots along the floor both ways: away from there by then.
        if (frame >= 95) {
            const float spread = p1 ? 0.0f : 150.0f;
            float safe = boss.strikeX + (player.lastX < boss.strikeX ? -1.0f : 1.0f) * (spread + 180.0f);
            if (frame < 100) safe = player.lastX + (player.lastX < boss.x ? -1.0f : 1.0f) * 180.0f;
            if (spread > 0.0f && std::fabs(player.lastX - boss.strikeX) < 60.0f) safe = boss.strikeX;
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = std::clamp(safe, 60.0f, 1220.0f);
        }
        return aim;
    }
    if ((move == Move::kChainMakers && frame >= 150 && frame < 200) || (move == Move::kVolleys && frame >= 110 && frame < 200)) {
        // Shots aimed at her from above (the chain makers at frame 170, the volleys of frames
        // 120-170): she keeps running one way, so that each comes down where she was.
        aim = LateFightPlayer::Aim{};
        aim.move = true;
        aim.goX = player.lastX + (player.lastX < 640.0f ? 400.0f : -400.0f);
        if (frame >= 160) aim.goX = player.lastX + (player.vx >= 0.0f ? 300.0f : -300.0f);
        aim.goX = std::clamp(aim.goX, 60.0f, 1220.0f);
        return aim;
    }
    if (move == Move::kChain && frame >= 100) {
        // Her chain maker (frame 150) hunts her, laying shots where it passes that stay 130 frames:
        // its first run comes along the floor from her. The heroine waits close to her, runs at
        // the maker and leaps it, landing past her where no chain lies; then keeps away from it.
        const float side = player.lastX < boss.x ? -1.0f : 1.0f;
        const cEnemyObjectBase* maker = nullptr;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == EnemyBullet_HinaChainMake::kKind && o->remove == 0) maker = o;
        }
        aim = LateFightPlayer::Aim{};
        aim.move = true;
        if (frame < 150) {
            aim.goX = std::clamp(boss.x + side * 170.0f, 60.0f, 1220.0f);
            return aim;
        }
        if (maker == nullptr) return aim;
        const bool coming = (maker->x - player.lastX) * (boss.x - player.lastX) > 0.0f;
        if (coming && player.onGround != 0) {
            aim.goX = boss.x - side * 200.0f;
            aim.leapIn = std::fabs(maker->x - player.lastX) < 95.0f ? 0 : 1;
            return aim;
        }
        const float away = player.lastX < maker->x ? -1.0f : 1.0f;
        aim.goX = player.lastX + away * 300.0f;
        if (aim.goX < 100.0f || aim.goX > 1180.0f) aim.goX = maker->x - away * 300.0f;
        aim.goX = std::clamp(aim.goX, 100.0f, 1180.0f);
        return aim;
    }
    if (move == Move::kDoubleShots || move == Move::kFivePairs) {
        // Phase 1's waves (speeds 3, 7, 15 from frames 70, 110, 160) reach a place 656 pixels off
        // as two, the last two together; phase 3's (speed 4 every 40 frames, then 15) come apart.
        const float off = p1 ? 656.0f : 300.0f;
        aim = LateFightPlayer::Aim{};
        aim.move = true;
        aim.goX = boss.x < 640.0f ? boss.x + off : boss.x - off;
        // Phase 3's waves come too many to dodge one by one: a jump timed over them. Phase 1's are
        // dodged as they come (the timed jump there lost more plays than it saved).
        if (!p1) aim.leapIn = FloorLeap();
        return aim;
    }
    // Phase 4's pauses between spells: what is left of them running along her floor, leapt in time.
    if (boss.FightPhase() == 4 && (move == Move::kIdle || move == Move::kNone)) aim.leapIn = FloorLeap();
    return aim;
}

}  // namespace gamehost
