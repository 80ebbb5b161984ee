#include "tools/gamehost/LateFightPlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tools/gamehost/Distance.h"
#include "tools/gamehost/GameKinds.h"

namespace gamehost {

namespace {
// Her walking and jumping as the player's frame runs them (plain staff, no magic worn).
constexpr float kWalk = 6.0f;  // her run; DASH held keeps her to a 3.5 walk (see RunFull)
constexpr float kGroundAccel = 0.4f;
constexpr float kAirAccel = 0.25f;
// Her speed across in the air when she jumped at a walk (a run's 6 when faster).
constexpr float kAirWalk = 4.2f;
constexpr float kFriction = 0.25f;
// Running: the pace gained a frame up to a quick walk, and the speed from which it grows faster.
constexpr float kRunStart = 0.3f;
constexpr float kRunQuick = 2.8f;
constexpr float kJumpSpeed = 6.0f;
constexpr float kJumpImpulse = 1.5f;
constexpr float kMaxRise = 8.0f;
constexpr int kJumpBoostFrames = 16;
constexpr float kHurtRadius = 9.0f;
// Frames a staff swing holds her still.
constexpr int kSwingFrames = 26;
// Frames after a swing in which she must still be able to stand, to start running from what comes.
constexpr int kSwingEscapeFrames = 14;
// Frames of running before a jump that the plans try: a run-up gives the speed to clear something
// wide, and waiting lets a growing thing shrink.
constexpr int kJumpDelays[] = {0, 4, 8, 12, 16, 22, 28, 34, 40};
// The delays from this index on are tried only when the look-ahead sees such a jump land.
constexpr int kShortDelays = 5;
constexpr int kJumpHang = 50;
// Enemy shots and what bosses release: kinds from here on.
constexpr int32_t kFirstShotKind = ObjectKindTable::kFirstShot;
// The shots the great swing sweeps away within its reach, from the frame its blow comes to the end
// of the blow, ahead of her at head height.
constexpr int32_t kSweptShot = ObjectKinds::kEnemyBullet;
constexpr int32_t kSweptSlowShot = ObjectKinds::kEnemyBulletLushaSlowBullet;
constexpr float kSweepReach = 92.0f;  // within the 100 pixels the blow sweeps, with room for the forecast
constexpr int kBlowDelay = 16;
constexpr int kBlowFrames = 15;
// The great swing's blow runs from this far behind her to this far ahead at head height.
constexpr float kBlowBehind = 9.0f;
constexpr float kBlowAhead = 81.0f;
// Frames the jump is held before a swing from the air.
constexpr int kAirSwingHold = 10;
// How far to either side of its column a bolt from the sky strikes: it zig-zags a little as it falls.
constexpr float kBoltReach = 45.0f;
// A plan that ends her this much lower than where she stood has fallen off a ledge (a ledge of the
// ladders lies two or three rows, 80 or more pixels, over the next).
constexpr float kFallDrop = 40.0f;
}  // namespace

void LateFightPlayer::ReadThreats() {
    threats_.clear();
    std::unordered_map<uint64_t, Seen> now;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        // Mid-bosses hurt by their own box, whatever their harmful flag says.
        const bool body = IsMidBoss(o->kind);
        const bool feared = std::find(feared_.begin(), feared_.end(), o->kind) != feared_.end();
        if ((o->harmful == 0 && !body && !feared) || o->remove != 0) continue;
        Threat t{};
        t.x = o->x;
        t.y = o->y;
        const auto before = last_.find(o->serial);
        const float half = (o->boxBottom - o->boxTop) * 0.5f;
        t.half = half;
        t.low = t.high = -1.0f;
        if (before != last_.end()) {
            const Seen& b = before->second;
            t.vx = o->x - b.x;
            t.vy = o->y - b.y;
            const float d = half - b.half;
            t.dHalf = d != 0.0f ? d : b.dHalf;
            t.low = b.dHalf < 0.0f && d > 0.0f ? b.half : b.low;
            t.high = b.dHalf > 0.0f && d < 0.0f ? b.half : b.high;
            // A jump across the map is a new object in an old one's place, not a speed.
            if (std::fabs(t.vx) > 40.0f || std::fabs(t.vy) > 40.0f) t.vx = t.vy = 0.0f;
            if (speedUps_ && b.moved && o->kind >= kFirstShotKind) {
                constexpr float kMaxSpeedUp = 0.5f;
                t.ax = std::clamp(t.vx - b.vx, -kMaxSpeedUp, kMaxSpeedUp);
                t.ay = std::clamp(t.vy - b.vy, -kMaxSpeedUp, kMaxSpeedUp);
            }
        } else if (o->kind >= kFirstShotKind) {
            // A shot seen for the first time: its speed along its angle.
            const double a = static_cast<double>(o->angle) * 2.0 * 3.14159265358979 / 65536.0;
            t.vx = static_cast<float>(std::cos(a)) * o->vx;
            t.vy = static_cast<float>(std::sin(a)) * o->vx;
        }
        t.radius = static_cast<float>(o->hitRadius);
        t.shot = o->kind == kSweptShot || o->kind == kSweptSlowShot;
        t.box = o->fixedBox != 0 || body;
        t.left = o->boxLeft;
        t.top = o->boxTop;
        t.right = o->boxRight;
        t.bottom = o->boxBottom;
        threats_.push_back(t);
        now[o->serial] = {o->x, o->y, half, t.dHalf, t.low, t.high, t.vx, t.vy, before != last_.end()};
    }
    last_.swap(now);
}

float LateFightPlayer::HalfAfter(const Threat& t, int k) {
    if (t.dHalf == 0.0f) return t.half;
    // It turns back where it was seen to turn; where it was not seen to yet, a growing box is taken
    // to go on growing and a shrinking one to stop where it is, the worse of what may come.
    float h = t.half;
    float d = t.dHalf;
    for (int i = 0; i < k; ++i) {
        h += d;
        if (d > 0.0f && t.high >= 0.0f && h > t.high) d = -d;
        if (d < 0.0f && h < (t.low >= 0.0f ? t.low : t.half)) {
            if (t.low < 0.0f) return t.half;
            d = -d;
        }
    }
    return h;
}

void LateFightPlayer::ReadGround() {
    const void* first = objectManager.mapChips.empty() ? nullptr : objectManager.mapChips.front();
    const std::array<int32_t, 3> area{areaInfo.world, areaInfo.stage, areaInfo.area};
    if (first == chipsSeen_ && objectManager.mapChips.size() == chipCount_ && area == chipsArea_) return;
    chipsArea_ = area;
    chipsSeen_ = first;
    chipCount_ = objectManager.mapChips.size();
    tops_.assign(static_cast<size_t>(std::max(mapBase.width, 0) / 40 + 2), {});
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (c->solid == 0 && c->platform == 0) continue;
        const float hs = static_cast<float>(c->halfSize);
        const int from = std::max(0, static_cast<int>((c->x - hs) / 40.0f));
        const int to = std::min(static_cast<int>(tops_.size()) - 1, static_cast<int>((c->x + hs - 1.0f) / 40.0f));
        for (int col = from; col <= to; ++col) tops_[static_cast<size_t>(col)].push_back(c->y - hs);
    }
    for (std::vector<float>& col : tops_) std::sort(col.begin(), col.end());
}

float LateFightPlayer::Floor(float x, float y) const {
    constexpr float kHalfHeight = 30.0f;
    const float feet = y + kHalfHeight;
    float best = 1e9f;
    // Her box spans about 24 pixels: the columns under both of its edges.
    for (float edge : {x - 11.0f, x + 11.0f}) {
        const int col = static_cast<int>(edge / 40.0f);
        if (col < 0 || col >= static_cast<int>(tops_.size())) continue;
        for (float top : tops_[static_cast<size_t>(col)]) {
            if (top >= feet - 6.0f) {
                best = std::min(best, top - kHalfHeight);
                break;
            }
        }
    }
    return best;
}

int LateFightPlayer::FirstHit(const Plan& plan, int horizon, float margin, float* endX, float* minClear,
                              float* endY) const {
    float x = player.lastX;
    float y = player.lastY;
    float vx = player.vx;
    float vy = player.vy;
    bool ground = player.onGround != 0;
    bool rising = jumping_ && !ground;
    int boost = 0;
    // The frames of push a jump has: her own count for the jump rising now, a fresh jump's otherwise.
    int boosts = kJumpBoostFrames;
    if (exactJumps_) {
        boosts = player.jumpHoldFrames + 1;
        if (rising) boost = std::clamp(player.jumpCount, 0, player.jumpLimit + 1);
        if (rising) boosts = player.jumpLimit + 1;
    }
    const float bottom = static_cast<float>(mapBase.height);
    const bool scrolling = gameCamera.mode == cGameCamera::kAutoScroll;
    const float viewLeft = gameCamera.x;
    // How far the view's left edge comes on a frame: nothing while it stands.
    const bool viewMoves = scrolling && gameCamera.stopped == 0 && stagePlay.eventLock == 0;
    const float viewStep =
        viewMoves ? static_cast<float>(std::cos(gameCamera.scrollAngle * 2.0 * 3.14159265358979 / 65536.0)) *
                        gameCamera.scrollSpeed
                  : 0.0f;
    const float right = static_cast<float>(mapBase.width) - 20.0f;
    float clear = 1e9f;
    int hit = horizon + 1;
    path_.clear();
    // Her speed across in the air is held under a quick walk's unless she left the ground faster.
    float airMax = ground ? kAirWalk : std::max(player.airMaxVx, -player.airMinVx);
    for (int t = 0; t < horizon; ++t) {
        const bool hold = t >= plan.delay && t < plan.delay + plan.hold;
        if (hold && t == plan.delay && ground && (t > 0 || !jumpHeld_)) {
            vy = -kJumpSpeed;
            ground = false;
            rising = true;
            boost = 0;
            airMax = std::fabs(vx) > kAirWalk ? kWalk : kAirWalk;
            if (exactJumps_ && !exactLandings_) {
                vy = std::max(vy - kJumpImpulse, -kMaxRise);
                ++boost;
            }
        } else if (hold && rising && boost < boosts) {
            vy = std::max(vy - kJumpImpulse, -kMaxRise);
            ++boost;
        }
        if (!hold) rising = false;
        const int dir = plan.run == 0 || t < plan.run ? plan.dir : 0;
        const float target = kWalk * static_cast<float>(dir);
        if (dir != 0) {
            float a = ground ? kGroundAccel : kAirAccel;
            if (runs_ && ground) {
                // Her running pace: slower off the mark, and a turn brakes her twice as hard.
                const float u = static_cast<float>(dir) * vx;
                a = u < 0.0f ? 2.0f * kRunStart : (u > kRunQuick ? kGroundAccel : kRunStart);
            }
            vx = vx < target ? std::min(vx + a, target) : std::max(vx - a, target);
            if (exactLandings_ && !ground && static_cast<float>(dir) * vx >= airMax) {
                vx -= static_cast<float>(dir) * kAirAccel;
            }
        } else if (ground) {
            vx = vx > 0.0f ? std::max(vx - kFriction, 0.0f) : std::min(vx + kFriction, 0.0f);
        }
        if (!ground) vy = std::min(vy + (std::fabs(vy) > 0.5f ? 0.5f : 0.2f), 9.0f);
        x = std::clamp(x + vx, 20.0f, right);
        if (scrolling) {
            // The view's edges push her along; only a moving edge can crush her against a wall.
            const float edge = viewLeft + viewStep * static_cast<float>(t + 1);
            x = std::clamp(x, edge + 16.0f, edge + 784.0f);
        }
        const float floorY = Floor(x, y);
        if (ground && floorY > y + 8.0f) ground = false;  // walked off a ledge
        const float before = y;
        y += vy;
        // A surface takes her only where her feet of the frame before, less this frame's fall, were
        // not under its top: a jump that peaks a few pixels short of a ledge falls back past it.
        const bool takes = !exactLandings_ || before - vy <= floorY + 0.01f;
        if (!ground && vy > 0.0f && y >= floorY && takes) {
            y = floorY;
            vy = 0.0f;
            ground = true;
        }
        path_.push_back(x);
        // Fallen out of the map, or left behind by a scrolling view: lost, as much as a hit.
        if (y > bottom && hit > horizon) hit = t + 1;
        if (viewStep > 0.0f && x < viewLeft + viewStep * static_cast<float>(t + 1) + 30.0f && hit > horizon) {
            hit = t + 1;
        }
        for (const Threat& th : threats_) {
            const float k = static_cast<float>(t + 1);
            float c;
            if (th.box) {
                const float sx = th.vx * k + 0.5f * th.ax * k * k;
                const float sy = th.vy * k + 0.5f * th.ay * k * k;
                const float grow = HalfAfter(th, t + 1) - th.half;
                c = std::max({th.left + sx - (x + 12.0f), (x - 12.0f) - (th.right + sx), th.top + sy - grow - y,
                              y - (th.bottom + sy + grow)});
            } else {
                const float dx = x - (th.x + th.vx * k + 0.5f * th.ax * k * k);
                const float dy = y - (th.y + th.vy * k + 0.5f * th.ay * k * k);
                c = std::sqrt(dx * dx + dy * dy) - (kHurtRadius + th.radius);
            }
            clear = std::min(clear, c);
            if (c < margin && hit > horizon) hit = t + 1;
        }
        for (const Foreseen& f : foreseen_) {
            if (t + 1 < f.from || t + 1 > f.to) continue;
            const float c = std::max({f.left - x, x - f.right, f.top - y, y - f.bottom});
            clear = std::min(clear, c);
            if (c < margin && hit > horizon) hit = t + 1;
        }
    }
    if (endX != nullptr) *endX = x;
    if (endY != nullptr) *endY = y;
    if (minClear != nullptr) *minClear = clear;
    return hit;
}

int LateFightPlayer::SweepHit(bool right, int horizon) const {
    const float x = player.lastX;
    const float y = player.lastY;
    const float side = right ? 1.0f : -1.0f;
    int hit = horizon + 1;
    for (const Threat& th : threats_) {
        for (int t = 0; t < horizon && t + 1 < hit; ++t) {
            const float k = static_cast<float>(t + 1);
            const float tx = th.x + th.vx * k + 0.5f * th.ax * k * k;
            const float ty = th.y + th.vy * k + 0.5f * th.ay * k * k;
            const int age = t - kBlowDelay;
            if (th.shot && age >= 0 && age < kBlowFrames) {
                const float bx = x - side * 9.0f + side * 9.0f * static_cast<float>(std::min(age + 1, 10));
                const float by = y - 20.0f + 7.0f * static_cast<float>(std::max(0, age - 9));
                if (Hypot(tx - bx, ty - by) < kSweepReach) break;  // swept away
            }
            float c;
            if (th.box) {
                const float sx = tx - th.x;
                const float sy = ty - th.y;
                c = std::max({th.left + sx - (x + 12.0f), (x - 12.0f) - (th.right + sx), th.top + sy - y,
                              y - (th.bottom + sy)});
            } else {
                c = Hypot(x - tx, y - ty) - (kHurtRadius + th.radius);
            }
            if (c < 2.0f) hit = t + 1;
        }
    }
    for (const Foreseen& f : foreseen_) {
        if (f.from >= hit) continue;
        if (f.left < x && x < f.right && f.top < y && y < f.bottom) hit = std::max(1, f.from);
    }
    return hit;
}

bool LateFightPlayer::SwingSweeps(bool right, int horizon) const { return SweepHit(right, horizon) > horizon; }

uint16_t LateFightPlayer::Record(uint16_t b) {
    foreseen_.clear();
    jumpHeld_ = (b & kButtonJump) != 0;
    magicHeld_ = (b & kButtonMagic) != 0;
    changeHeld_ = (b & kButtonChangeF) != 0;
    pressed_.push_back(b);
    return b;
}

uint16_t LateFightPlayer::Buttons(const Aim& aim) {
    ++frame_;
    if (player.hurt != 0 && lastInvincible_ == 0) ++hurts_;
    lastInvincible_ = player.hurt;
    if (player.onGround != 0) {
        jumping_ = false;
        standY_ = player.lastY;
    }
    ReadThreats();
    ReadGround();

    // Talks go on with MAGIC, each a new press.
    // Talks, results and the clear's roulette go on with MAGIC, each a new press; while play is frozen
    // otherwise MAGIC does nothing.
    if (stagePlay.talkMode != 0 || stagePlay.eventLock != 0 || stagePlay.stageClear != 0) {
        return Record(magicHeld_ ? 0 : kButtonMagic);
    }
    if (stagePlay.miss != 0) return Record(0);
    // The kept magic pushed into her stock by another taken: swapped back, each swap a new press.
    if (keepMagic_ != 0 && player.magic != keepMagic_ && player.stockMagic == keepMagic_ &&
        player.magicActive == 0 && player.actionLock == 0) {
        return Record(changeHeld_ ? 0 : kButtonChangeF);
    }
    // A magic she was not told to keep is dropped, so that MAGIC stays the staff.
    if (player.magic != 0 && player.magic != keepMagic_ && player.magicActive == 0) {
        return Record(frame_ % 2 == 0 ? kButtonRemove : 0);
    }

    const bool shielded = player.invincibleFrames > 20;
    const bool airborne = player.onGround == 0;
    if (leapHold_ > 0) {
        --leapHold_;
        return Record(kButtonJump);
    }
    if (aim.leapIn == 0 && !airborne && !jumpHeld_ && player.actionLock == 0) {
        leapHold_ = kJumpBoostFrames + 2;
        jumping_ = true;
        return Record(kButtonJump);
    }
    float desired = player.lastX;
    if (aim.attack && aim.ahead > 0.0f) {
        const bool leftOf = aim.side != 0 ? aim.side < 0 : player.lastX < aim.x;
        desired = aim.x + (leftOf ? -aim.ahead : aim.ahead);
    } else if (aim.attack) {
        const float side = player.lastX < aim.x ? -1.0f : 1.0f;
        desired = aim.box ? (side < 0.0f ? aim.left - 30.0f : aim.right + 30.0f) : aim.x + side * 38.0f;
    } else if (aim.move) {
        desired = aim.goX;
    }

    // A swing from a jump under a target that floats above her reach: the jump held, then MAGIC near
    // the top, where the staff's arc passes the target.
    if (airSwing_ > 0) {
        if (--airSwing_ == 0) return Record(kButtonMagic);
        const float dx = aim.x - player.lastX;
        uint16_t b = kButtonJump;
        if (std::fabs(dx) > 6.0f) b |= dx > 0.0f ? kButtonRight : kButtonLeft;
        return Record(b);
    }
    if (airSwings_ && aim.attack && aim.ahead <= 0.0f && player.onGround != 0 && !jumpHeld_ &&
        player.magicActive == 0 && player.actionLock == 0) {
        const float dx = aim.x - player.lastX;
        const float ey = aim.y - (player.lastY - 20.0f);
        if (std::fabs(dx) < airSwingSpan_ && ey < -50.0f && ey > -150.0f &&
            (shielded || FirstHit({0, kAirSwingHold}, 40, 4.0f, nullptr, nullptr) > 40)) {
            airSwing_ = kAirSwingHold;
            jumping_ = true;
            return Record(static_cast<uint16_t>(kButtonJump | (dx > 0.0f ? kButtonRight : kButtonLeft)));
        }
    }

    // The swing, when she is in reach, facing the target, and standing still is safe for its length.
    if (aim.attack && player.magicActive == 0 && player.actionLock == 0 && !magicHeld_) {
        const float dx = aim.x - player.lastX;
        const float reachX = player.lastX + (dx > 0.0f ? 24.0f : -24.0f);
        const float ex = aim.x - reachX;
        const float ey = aim.y - (player.lastY - 20.0f);
        bool inReach = std::sqrt(ex * ex + ey * ey) < 58.0f;
        if (greatReach_ > 0.0f && player.magic == magic::kGreatSwing) {
            const float side = dx > 0.0f ? 1.0f : -1.0f;
            const float from = player.lastX - side * kBlowBehind;
            const float to = player.lastX + side * kBlowAhead;
            const float nx = std::clamp(aim.x, std::min(from, to), std::max(from, to));
            inReach = Hypot(aim.x - nx, aim.y - (player.lastY - 20.0f)) < greatReach_;
        }
        if (aim.box) {
            const float cx = std::clamp(reachX, aim.left, aim.right);
            const float cy = std::clamp(player.lastY - 20.0f, aim.top, aim.bottom);
            const float bx = reachX - cx;
            const float by = player.lastY - 20.0f - cy;
            inReach = std::sqrt(bx * bx + by * by) < 28.0f;
        }
        if (aim.ahead > 0.0f) {
            // The bolt comes down `ahead` before her, wherever the target floats.
            const float boltX = player.lastX + (dx > 0.0f ? aim.ahead : -aim.ahead);
            const float width = aim.box ? 0.5f * (aim.right - aim.left) : 0.0f;
            // Cast from the ground only: a cast in the air holds her falling wherever she falls.
            inReach = !airborne && std::fabs(dx) > 0.5f * aim.ahead && std::fabs(aim.x - boltX) < width + kBoltReach;
            if (aim.side != 0 && (dx > 0.0f) != (aim.side < 0)) inReach = false;
        }
        const bool facing = player.FacingRight() == (dx > 0.0f);
        // Safe to stand for the swing and a little after, so that she still has time to get away.
        const int still = (aim.ahead > 0.0f ? aim.still : kSwingFrames) + kSwingEscapeFrames;
        const bool sweeps = sweepShots_ && player.magic == magic::kGreatSwing && player.onGround != 0 &&
                            SwingSweeps(dx > 0.0f, still);
        if (inReach && (shielded || sweeps || FirstHit({0, 0}, still, 2.0f, nullptr, nullptr) > still)) {
            if (facing) return Record(kButtonMagic);
            // Turning in the air is left to the plans: a bare direction there steers her.
            if (!airborne) return Record(dx > 0.0f ? kButtonRight : kButtonLeft);
        }
    }

    // Shots coming at her, swept away by a swing where the blow meets them first.
    if (sweepShots_ && player.magic == magic::kGreatSwing && player.onGround != 0 && player.magicActive == 0 &&
        player.actionLock == 0 && !magicHeld_ && !shielded) {
        constexpr int kStill = kSwingFrames + kSwingEscapeFrames;
        if (FirstHit({0, 0}, kStill, 2.0f, nullptr, nullptr) <= kStill) {
            const bool right = player.FacingRight();
            if (SwingSweeps(right, kStill)) return Record(kButtonMagic);
            if (SwingSweeps(!right, kStill)) return Record(right ? kButtonLeft : kButtonRight);
        }
    }

    const int holds[3] = {0, 5, kJumpBoostFrames + 2};
    const bool canJump = (!airborne && !jumpHeld_) || (airborne && jumping_);
    Plan best{0, 0};
    double bestScore = -1e18;
    int bestHit = 0;
    // Runs that stop short: only when asked for, and only without a jump unless landings are exact.
    constexpr int kRuns[] = {0, 3, 6, 10, 16};
    const int runs = stopShort_ ? static_cast<int>(std::size(kRuns)) : 1;
    for (int dir = -1; dir <= 1; ++dir) {
        for (int i = 0; i < 3 * static_cast<int>(std::size(kJumpDelays)) * runs; ++i) {
            const int run = kRuns[i / (3 * static_cast<int>(std::size(kJumpDelays)))];
            const int h = holds[i % 3];
            const int delay = kJumpDelays[(i / 3) % static_cast<int>(std::size(kJumpDelays))];
            // With exact landings a jump may let the direction go too, to come down on a narrow ledge
            // rather than run on past it.
            if (run > 0 && (dir == 0 || (h > 0 && !exactLandings_))) continue;
            if (h > 0 && !canJump && delay == 0) continue;
            // A leap to come: no jump of her own before it.
            if (h > 0 && aim.leapIn > 0 && !airborne) continue;
            if (h > 0 && aim.noJump && !airborne) continue;
            if (delay > 0 && (h == 0 || airborne)) continue;
            if ((i / 3) % static_cast<int>(std::size(kJumpDelays)) >= kShortDelays && delay + kJumpHang > horizon_) {
                continue;
            }
            float endX = 0.0f;
            float endY = 0.0f;
            float clear = 0.0f;
            const Plan plan{dir, h, delay, run};
            const int hit = shielded ? horizon_ + 1 : FirstHit(plan, horizon_, 2.0f, &endX, &clear, &endY);
            if (shielded) FirstHit(plan, horizon_, 2.0f, &endX, &clear, &endY);
            double score = static_cast<double>(hit) * 1000.0;
            if (weighPassing_) {
                float nearest = std::fabs(endX - desired);
                for (float x : path_) nearest = std::min(nearest, std::fabs(x - desired));
                score -= nearest + 0.25f * std::fabs(endX - desired);
            } else {
                score -= std::fabs(endX - desired);
            }
            // Climbing: a ledge's height is worth more than its width.
            if (aim.climb) score -= 2.0 * std::fabs(endY - aim.goY);
            score += std::min(clear, 40.0f) * 0.5f;
            if (h > 0 && !airborne) score -= jumpCost_;
            if (endY > standY_ + kFallDrop) score -= fallCost_;
            if (score > bestScore) {
                bestScore = score;
                bestHit = hit;
                best = plan;
            }
        }
    }
    // A swing that sweeps away what comes keeps her unhurt longer than the best way out: she swings.
    if (sweepShots_ && player.magic == magic::kGreatSwing && player.onGround != 0 && player.magicActive == 0 &&
        player.actionLock == 0 && !magicHeld_ && !shielded && bestHit <= horizon_ &&
        SweepHit(player.FacingRight(), horizon_) > bestHit) {
        return Record(kButtonMagic);
    }
    uint16_t b = 0;
    // RunFull lets DASH go only to run; Runs also plays her runs out at her running pace.
    const uint16_t dash = runFull_ || runs_ ? 0 : kButtonDash;
    if (best.dir < 0) b |= kButtonLeft | dash;
    if (best.dir > 0) b |= kButtonRight | dash;
    if (best.hold > 0 && best.delay == 0) {
        b |= kButtonJump;
        if (!airborne) jumping_ = true;
    } else {
        jumping_ = false;
    }
    return Record(b);
}

}  // namespace gamehost
