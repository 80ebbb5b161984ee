#include "tools/gamehost/FightPlayer.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tools/gamehost/Distance.h"
#include "tools/gamehost/HeroineMotion.h"
#include "tools/gamehost/PressedScript.h"

namespace gamehost {

namespace {

// How fast she slows on the arena's floor with no direction held (the walk, the run, the jump and the
// swing are tools/gamehost/HeroineMotion.h's).
constexpr float kGroundFriction = 0.3f;
// How far ahead of her the staff's blow is counted on.
constexpr float kBlowReach = 52.0f;  // within the blow's 60 pixels, with room for the forecast
// How close a harmful object may come: her hurt radius, its own, and room for the forecast.
constexpr float kHurtRadius = 9.0f;
constexpr float kThreatMargin = 10.0f;
// The boss's body hurts within this distance while it dashes; kept away from at all times.
constexpr float kBossTouch = 50.0f + 12.0f;
// Where she stands to strike: this far from the target, on her side of it.
constexpr float kStandOff = 78.0f;
// Where she waits while the boss may strike without warning.
constexpr float kKeepAway = 220.0f;
// How far from the walls she waits then.
constexpr float kCornerRoom = 160.0f;
// The hopping balls leave the floor this fast.
constexpr float kHopSpeed = 11.0f;
// Room kept around a foreseen strike's box.
constexpr float kForeseenMargin = 6.0f;

struct Body {
    float x, y, vx, vy;
    bool ground;
    int jumpCount, jumpLimit;
    bool jumpHeld, magicHeld;
    int lock, cast;
    bool faceRight;
};

// On the flat floor of an arena the jump grows from the frame it is pressed.
constexpr motion::Rules kRules{.groundFriction = kGroundFriction};

void StepBody(Body& b, uint16_t buttons, float floorY, float minX, float maxX) {
    motion::Steer(b, buttons, kRules);
    b.x += b.vx;
    b.y += b.vy;
    if (b.y >= floorY) {
        b.y = floorY;
        b.vy = 0.0f;
        b.ground = true;
        b.jumpCount = 0;
        b.jumpLimit = 0;
    } else {
        b.ground = false;
    }
    if (b.x < minX) {
        b.x = minX;
        b.vx = 0.0f;
    }
    if (b.x > maxX) {
        b.x = maxX;
        b.vx = 0.0f;
    }
}

// A plan's direction that steers toward where she would stand.
constexpr int kSeek = 2;

uint16_t Toward(int dir) { return dir == 1 ? kButtonRight : dir == -1 ? kButtonLeft : 0; }

}  // namespace

FightPlayer::FightPlayer(const cBossBase* boss, TargetFinder target)
    : boss_(boss),
      target_(std::move(target)),
      standOff_(kStandOff),
      bossTouch_(kBossTouch),
      hopSpeed_(kHopSpeed),
      blowReach_(kBlowReach) {
    if (boss_ != nullptr) {
        lastBossX_ = boss_->x;
        lastBossY_ = boss_->y;
    }
}

FightPlayer::TargetFinder FightPlayer::BossTarget(const cBossBase* boss) {
    return [boss](float* x, float* y) {
        *x = boss->x;
        *y = boss->y;
        return true;
    };
}

std::string FightPlayer::Script(uint64_t firstFrame) const { return PressedScript(pressed_, firstFrame); }

void FightPlayer::ReadThreats() {
    // A hit stop freezes the world: the motion of the frames before it goes on after it.
    const bool frozen = stagePlay.hitStopFrames > 0;
    threats_.clear();
    std::unordered_map<uint64_t, Track> seen;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || !o->active) continue;
        Track t{o->x, o->y, o->vx, o->vy, 0};
        float ay = 0.0f;
        auto it = tracks_.find(o->serial);
        if (it != tracks_.end() && frozen) {
            t = it->second;
            t.x = o->x;
            t.y = o->y;
        } else if (it != tracks_.end()) {
            const Track& p = it->second;
            t.vx = o->x - p.x;
            t.vy = o->y - p.y;
            t.seen = p.seen + 1;
            t.gravity = p.gravity;
            t.maxFall = p.maxFall;
            if (p.seen > 0) ay = std::clamp(t.vy - p.vy, -0.6f, 0.6f);
            // Jumps (teleports, wraps) are not motion.
            if (std::fabs(t.vx) > 40.0f || std::fabs(t.vy) > 40.0f) t.vx = t.vy = ay = 0.0f;
            if (ay > 0.05f) t.gravity = std::max(t.gravity, ay);
            t.maxFall = std::max(t.maxFall, t.vy);
        }
        seen[o->serial] = t;
        const float reach = reach_ ? reach_(*o) : 0.0f;
        if ((!o->harmful && reach <= 0.0f) || o->hp <= 0.0f) continue;
        float radius = kHurtRadius + static_cast<float>(o->hitRadius) + kThreatMargin;
        if (reach > 0.0f) {
            radius = reach;
        } else if (o->fixedBox) {
            radius = kHurtRadius + kThreatMargin +
                     0.5f * std::max(o->boxRight - o->boxLeft, o->boxBottom - o->boxTop);
        }
        // What falls is taken to bounce off the floor.
        const float ground = floorY_ > 0.0f ? floorY_ + 30.0f - static_cast<float>(o->halfHeight) : 0.0f;
        const bool fragile = o->killable && o->hp <= 1.0f;
        threats_.push_back({o->x, o->y, t.vx, t.vy, ay, radius, ground, t.gravity, t.maxFall, fragile, o});
    }
    tracks_ = std::move(seen);
    if (boss_ != nullptr && boss_->onGround) bossFloorY_ = boss_->y;
    if (wallRight_ <= 0.0f && floorY_ > 0.0f) FindWalls();
    if (boss_ != nullptr && wallRight_ > 0.0f) {
        // Where it turns at the walls, until it has touched them.
        const float width = static_cast<float>(mapBase.width);
        if (bossHigh_ <= 0.0f) {
            bossLow_ = wallLeft_ + static_cast<float>(boss_->halfWidth);
            bossHigh_ = wallRight_ - static_cast<float>(boss_->halfWidth);
        }
        if (boss_->hitWall && boss_->x > width / 2.0f) bossHigh_ = boss_->x;
        if (boss_->hitWall && boss_->x < width / 2.0f) bossLow_ = boss_->x;
    }
    if (boss_ != nullptr && !frozen) {
        const float lastVy = bossVy_;
        bossVx_ = boss_->x - lastBossX_;
        bossVy_ = boss_->y - lastBossY_;
        bossAy_ = std::clamp(bossVy_ - lastVy, -0.6f, 0.6f);
        if (std::fabs(bossVx_) > 40.0f || std::fabs(bossVy_) > 40.0f) bossVx_ = bossVy_ = bossAy_ = 0.0f;
        if (boss_->onGround && bossVy_ >= 0.0f) bossVy_ = bossAy_ = 0.0f;
        float known = 0.0f;
        if (bossSpeed_ && bossSpeed_(&known)) bossVx_ = known;
        lastBossX_ = boss_->x;
        lastBossY_ = boss_->y;
    }
    // The boss's body is kept away from while it hurts (always, when nothing says when), and while it
    // may let out shots, which start at its centre.
    if (BossBodyHurts()) {
        threats_.push_back(
            {boss_->x, boss_->y, bossVx_, bossVy_, bossAy_, bossTouch_, 0.0f, 0.0f, 0.0f, false});
    }
    // Where each harmful object will be: on as it moved, falling ones hopping back up off the floor
    // (at least as fast as the hopping balls leave it), the others turned back by it.
    paths_.assign(threats_.size(), {});
    for (size_t i = 0; i < threats_.size(); ++i) {
        const Threat& th = threats_[i];
        if (pathGuess_ && th.object != nullptr) {
            const float floorTop = floorY_ > 0.0f ? floorY_ + 30.0f : static_cast<float>(mapBase.height);
            const Surroundings around{floorTop, wallLeft_,
                                      wallRight_ > 0.0f ? wallRight_ : static_cast<float>(mapBase.width)};
            std::vector<std::pair<float, float>>& path = paths_[i];
            if (pathGuess_(*th.object, around, &path) && path.size() >= static_cast<size_t>(kHorizon))
                continue;
            path.clear();
        }
        float x = th.x, y = th.y, vy = th.vy;
        paths_[i].reserve(kHorizon);
        for (int t = 0; t < kHorizon; ++t) {
            x += th.vx;
            if (th.gravity > 0.0f) {
                // Until it has been seen falling, it may fall as fast as anything here does.
                const float cap = th.maxFall > 0.5f ? std::max(th.maxFall, th.vy) : motion::kMaxFall;
                vy = std::min(vy + th.gravity, cap);
            } else {
                vy += th.ay;
            }
            y += vy;
            if (th.ground > 0.0f && y > th.ground && vy > 0.0f) {
                y = th.ground;
                vy = th.gravity > 0.0f ? -std::max(vy, hopSpeed_) : -vy;
            }
            paths_[i].push_back({x, y});
        }
    }
    foreseen_.clear();
    if (foresee_) foresee_(&foreseen_);
    havePlace_ = false;
    if (place_ && wallRight_ > 0.0f) {
        const float floorTop = floorY_ > 0.0f ? floorY_ + 30.0f : static_cast<float>(mapBase.height);
        havePlace_ = place_({floorTop, wallLeft_, wallRight_}, &placeX_);
    }
    haveTarget_ = target_ && target_(&targetX_, &targetY_);
    if (frozen) return;
    if (haveTarget_ && hadTarget_) {
        targetVx_ = targetX_ - lastTargetX_;
        targetVy_ = targetY_ - lastTargetY_;
        if (std::fabs(targetVx_) > 40.0f || std::fabs(targetVy_) > 40.0f) targetVx_ = targetVy_ = 0.0f;
    } else {
        targetVx_ = targetVy_ = 0.0f;
    }
    hadTarget_ = haveTarget_;
    lastTargetX_ = targetX_;
    lastTargetY_ = targetY_;
}

uint16_t FightPlayer::PlanButtons(const Plan& plan, int t) const {
    uint16_t b = Toward(t < plan.switchAt ? plan.dirEarly : plan.dirLate);
    if (plan.jumpAt >= 0 && t >= plan.jumpAt && t < plan.jumpAt + plan.jumpHold) b |= kButtonJump;
    if (plan.swingAt >= 0) {
        b = 0;
        if (plan.turnDir != 0 && t == plan.swingAt - 1) b = Toward(plan.turnDir);
        if (t == plan.swingAt) b = kButtonMagic;
    }
    return b;
}

void FightPlayer::FindWalls() {
    // The solid chips at her body's height, nearest the middle on each side.
    const float width = static_cast<float>(mapBase.width);
    wallLeft_ = 0.0f;
    wallRight_ = width;
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (!c->solid || c->y < floorY_ - 40.0f || c->y > floorY_ + 10.0f) continue;
        if (c->x < width / 2.0f) wallLeft_ = std::max(wallLeft_, c->x + static_cast<float>(c->halfSize));
        if (c->x > width / 2.0f) wallRight_ = std::min(wallRight_, c->x - static_cast<float>(c->halfSize));
    }
}

bool FightPlayer::BossBodyHurts() const {
    if (boss_ == nullptr || boss_->hitRadius <= 0) return false;
    return !bodyHurts_ || bodyHurts_() || (risky_ && risky_());
}

float FightPlayer::Simulate(const Plan& plan, float* endCost, bool* blowLands) const {
    const float minX = wallLeft_ + 14.0f;
    const float maxX = (wallRight_ > 0.0f ? wallRight_ : static_cast<float>(mapBase.width)) - 14.0f;
    Body b{player.lastX,
           player.lastY,
           player.vx,
           player.vy,
           player.onGround != 0,
           player.jumpCount,
           player.jumpLimit,
           (last_ & kButtonJump) != 0,
           (last_ & kButtonMagic) != 0,
           player.actionLock ? std::max(1, player.magicTimer) : 0,
           player.castFrames,
           player.FacingRight()};
    const float floorY = floorY_ > 0.0f ? floorY_ : player.lastY;
    const bool risky = risky_ && risky_();
    // Where she would stand: at the staff's reach from the target, or well away while the boss may
    // strike.
    float want = player.lastX;
    if (haveTarget_) {
        const float standOff = risky ? kKeepAway : standOff_;
        float side = player.lastX < targetX_ ? -1.0f : 1.0f;
        if (const int chosen = side_ ? side_() : 0; chosen != 0) side = chosen > 0 ? 1.0f : -1.0f;
        // A running boss is best waited for behind it, not fled from ahead of it.
        if (risky && targetVx_ > 0.5f) side = -1.0f;
        if (risky && targetVx_ < -0.5f) side = 1.0f;
        want = targetX_ + side * standOff;
        if (want < minX || want > maxX) want = targetX_ - side * standOff;
        // Not into a corner where a boss that turns at the walls comes back at her.
        if (risky) want = std::clamp(want, minX + kCornerRoom, maxX - kCornerRoom);
        want = std::clamp(want, minX, maxX);
    }
    if (risky && havePlace_) want = std::clamp(placeX_, minX, maxX);
    float danger = 0.0f;
    float cost = 0.0f;
    bool lands = false;
    bool swingFaceRight = b.faceRight;
    float swingX = b.x, swingY = b.y;
    // The boss's speeds to be safe from: as it moves; and for a swing, which holds her still, also
    // stopping at once.
    const float bossSpeeds[2] = {bossVx_, plan.swingAt >= 0 ? 0.0f : bossVx_};
    const bool bossLast = BossBodyHurts();
    std::vector<uint8_t> felled(threats_.size(), 0);
    const int leapAt = framesToLeap_ ? framesToLeap_() : -1;
    const int chargeAt = framesToCharge_ ? framesToCharge_() : -1;
    float chargeFromX = player.lastX;
    const Push push = pushStart_ ? pushStart_() : Push{};
    for (int t = 0; t < kHorizon; ++t) {
        uint16_t buttons = PlanButtons(plan, t);
        const int dir = t < plan.switchAt ? plan.dirEarly : plan.dirLate;
        if (dir == kSeek && plan.swingAt < 0) {
            // Toward where she would stand, letting go in time to stop there.
            const float gap = want - b.x;
            const float stopping = b.vx * b.vx / (2.0f * kGroundFriction) + 4.0f;
            if (gap > stopping) buttons |= kButtonRight;
            if (gap < -stopping) buttons |= kButtonLeft;
        }
        const float beforeX = b.x, beforeY = b.y;
        StepBody(b, buttons, floorY, minX, maxX);
        if (push && push(beforeX, beforeY, &b.vx, &b.vy)) cost += pushCost_;
        if (t == 0) firstOfPlan_ = buttons;
        if (plan.swingAt == t) {
            swingFaceRight = b.faceRight;
            swingX = b.x;
            swingY = b.y;
        }
        const float ft = static_cast<float>(t + 1);
        if (t + 1 <= chargeAt) chargeFromX = b.x;
        // Nearer frames weigh more: they cannot be mended by the next frame's choice.
        const float weight = static_cast<float>(kHorizon - t);
        // The blow knocks out what it meets that one hit fells.
        const int blowAge = t - plan.swingAt - motion::kBlowDelay;
        if (plan.swingAt >= 0 && blowAge >= 0 && blowAge < motion::kBlowFrames) {
            const float side = swingFaceRight ? 1.0f : -1.0f;
            const float bx =
                swingX - side * 9.0f + side * 9.0f * static_cast<float>(std::min(blowAge + 1, 10));
            const float by = swingY - 20.0f + 7.0f * static_cast<float>(std::max(0, blowAge - 9));
            for (size_t i = 0; i < threats_.size(); ++i) {
                const float clears =
                    clears_ && threats_[i].object != nullptr ? clears_(*threats_[i].object) : 0.0f;
                if ((!threats_[i].fragile && clears <= 0.0f) || felled[i]) continue;
                // The sweep takes what it reaches only after the frame's own hits on her.
                if (!threats_[i].fragile && blowAge < 1) continue;
                const auto& p = paths_[i][static_cast<size_t>(t)];
                float reach = 30.0f + threats_[i].radius - kHurtRadius - kThreatMargin - 4.0f;
                if (clears > 0.0f) reach = std::max(reach, clears - kThreatMargin);
                if (Hypot(p.first - bx, p.second - by) < reach) felled[i] = 1;
            }
        }
        for (size_t i = 0; i < threats_.size(); ++i) {
            const Threat& th = threats_[i];
            const bool isBoss = bossLast && i + 1 == threats_.size();
            if (!isBoss && felled[i]) continue;
            for (int k = 0; k < (isBoss ? 2 : 1); ++k) {
                const float vx = isBoss ? bossSpeeds[k] : th.vx;
                float tx = th.x + vx * ft;
                if (isBoss && chargeAt >= 0 && t + 1 > chargeAt) {
                    // It runs toward where she is when it starts.
                    const float run = static_cast<float>(t + 1 - chargeAt);
                    const float from = th.x + vx * static_cast<float>(chargeAt);
                    tx = from + (from < chargeFromX ? chargeSpeed_ : -chargeSpeed_) * run;
                }
                if (isBoss && bossTurns_) {
                    // It turns at the walls.
                    if (tx > bossHigh_) tx = 2.0f * bossHigh_ - tx;
                    if (tx < bossLow_) tx = 2.0f * bossLow_ - tx;
                } else if (isBoss) {
                    tx = std::clamp(tx, bossLow_, bossHigh_);
                }
                float ty = th.y + th.vy * ft + 0.5f * th.ay * ft * ft;
                if (!isBoss) {
                    tx = paths_[i][static_cast<size_t>(t)].first;
                    ty = paths_[i][static_cast<size_t>(t)].second;
                }
                if (isBoss && leapAt >= 0 && t + 1 > leapAt) {
                    const float up = static_cast<float>(t + 1 - leapAt);
                    ty = th.y + leapSpeed_ * up + 0.5f * leapGravity_ * up * up;
                }
                // It lands where it last stood.
                if (isBoss && bossFloorY_ > 0.0f) ty = std::min(ty, bossFloorY_);
                const float d = Hypot(tx - b.x, ty - b.y);
                if (d < th.radius) danger += weight * (th.radius - d);
            }
        }
        // Strikes foreseen: how deep inside the box (with room for the forecast) her centre would be.
        for (const Foreseen& f : foreseen_) {
            if (t + 1 < f.from || t + 1 > f.to) continue;
            const float depth =
                std::min({b.x - f.left, f.right - b.x, b.y - f.top, f.bottom - b.y}) + kForeseenMargin;
            if (depth > 0.0f) danger += weight * depth;
        }
        if (haveTarget_ && t >= kHorizon / 2) {
            cost += std::fabs(b.x - want) + 0.3f * std::fabs(b.y - floorY);
        }
    }
    // A plan that ends in the air is played on with the keys let go until she lands: a long jump must
    // not come down on a strike foreseen after the horizon.
    for (int t = kHorizon; landingChecked_ && !b.ground && t < kHorizon + kLandingLimit; ++t) {
        const float beforeX = b.x, beforeY = b.y;
        StepBody(b, 0, floorY, minX, maxX);
        if (push && push(beforeX, beforeY, &b.vx, &b.vy)) cost += pushCost_;
        // The harmful things go on as they were going at the horizon's end.
        for (size_t i = 0; i < paths_.size(); ++i) {
            if (felled[i] || paths_[i].size() < 2) continue;
            const auto& last = paths_[i][static_cast<size_t>(kHorizon - 1)];
            const auto& before = paths_[i][static_cast<size_t>(kHorizon - 2)];
            const float k = static_cast<float>(t - kHorizon + 1);
            const float d = Hypot(last.first + (last.first - before.first) * k - b.x,
                                  last.second + (last.second - before.second) * k - b.y);
            if (d < threats_[i].radius) danger += threats_[i].radius - d;
        }
        for (const Foreseen& f : foreseen_) {
            if (t + 1 < f.from || t + 1 > f.to) continue;
            const float depth =
                std::min({b.x - f.left, f.right - b.x, b.y - f.top, f.bottom - b.y}) + kForeseenMargin;
            if (depth > 0.0f) danger += depth;
        }
    }
    // A jump is taken only when it is needed; one under way is held as planned.
    if (plan.jumpAt >= 0 && player.onGround) cost += 150.0f;
    if (plan.swingAt >= 0 && haveTarget_) {
        // The blow sweeps from just behind her to about 80 pixels ahead at her head's height, then drops.
        const float s = swingFaceRight ? 1.0f : -1.0f;
        for (int a = 0; a < motion::kBlowFrames && !lands; ++a) {
            const float ft = static_cast<float>(plan.swingAt + motion::kBlowDelay + a + 1);
            const float bx = swingX - s * 9.0f + s * 9.0f * static_cast<float>(std::min(a + 1, 10));
            const float by = swingY - 20.0f + 7.0f * static_cast<float>(std::max(0, a - 9));
            const float tx = targetX_ + targetVx_ * ft;
            const float ty = targetY_ + targetVy_ * ft;
            lands = (tx - bx) * (tx - bx) + (ty - by) * (ty - by) < blowReach_ * blowReach_;
        }
    }
    *endCost = cost;
    *blowLands = lands;
    return danger;
}

uint16_t FightPlayer::Fight() {
    std::vector<Plan> plans;
    const int jumps[][2] = {{-1, 0},
                            {0, motion::kJumpHoldFrames},
                            {0, 5},
                            {6, motion::kJumpHoldFrames},
                            {14, motion::kJumpHoldFrames},
                            {24, motion::kJumpHoldFrames}};
    for (int early = -1; early <= kSeek; ++early) {
        for (int late = -1; late <= kSeek; ++late) {
            for (const auto& j : jumps) plans.push_back({early, late, j[0], j[1], -1, 0});
        }
    }
    const bool risky = risky_ && risky_();
    if (swings_ && haveTarget_ && player.castFrames == 0 && !risky) {
        plans.push_back({0, 0, -1, 0, 0, 0});
        plans.push_back({0, 0, -1, 0, 1, targetX_ > player.lastX ? 1 : -1});
        // A swing that sweeps shots away may face either way.
        if (clears_) plans.push_back({0, 0, -1, 0, 1, targetX_ > player.lastX ? -1 : 1});
    }
    // The swings weighed while the boss may strike come last: only a way out where the rest find none.
    const size_t sweepsFrom = plans.size();
    if (sweepsWhileRisky_ && risky && player.castFrames == 0 && !player.actionLock) {
        plans.push_back({0, 0, -1, 0, 0, 0});
        plans.push_back({0, 0, -1, 0, 1, 1});
        plans.push_back({0, 0, -1, 0, 1, -1});
    }
    firstButtons_.clear();
    float bestDanger = 0.0f;
    float bestScore = 0.0f;
    const Plan* best = nullptr;
    for (const Plan& plan : plans) {
        float cost = 0.0f;
        bool lands = false;
        const float danger = Simulate(plan, &cost, &lands);
        firstButtons_.push_back(firstOfPlan_);
        if (static_cast<size_t>(&plan - plans.data()) >= sweepsFrom) {
            if (best != nullptr && bestDanger <= 0.0f) continue;
            if (best == nullptr || danger < bestDanger) {
                bestDanger = danger;
                bestScore = -cost;
                best = &plan;
            }
            continue;
        }
        // A swing is begun only where it lands and is safe.
        if (plan.swingAt >= 0 && !clears_ && (!lands || danger > 0.0f)) continue;
        // One that only sweeps is a way out of harm, not taken where no harm comes (it holds her still).
        if (plan.swingAt >= 0 && !lands && danger <= 0.0f) continue;
        float score = -cost;
        if (lands) score += 1.0e6f;
        if (plan.swingAt >= 0 && !lands) score -= 1.0e5f;
        if (best == nullptr || danger < bestDanger || (danger == bestDanger && score > bestScore)) {
            bestDanger = danger;
            bestScore = score;
            best = &plan;
        }
    }
    return firstButtons_[static_cast<size_t>(best - plans.data())];
}

float FightPlayer::LeastDanger(int firstDir, int switchAt) const {
    const int jumps[][2] = {
        {-1, 0}, {switchAt, motion::kJumpHoldFrames}, {switchAt + 8, motion::kJumpHoldFrames}};
    float least = -1.0f;
    for (int late = -1; late <= kSeek; ++late) {
        for (const auto& j : jumps) {
            Plan plan{firstDir, late, j[0], j[1], -1, 0};
            plan.switchAt = switchAt;
            float cost = 0.0f;
            bool lands = false;
            const float danger = Simulate(plan, &cost, &lands);
            if (least < 0.0f || danger < least) least = danger;
        }
    }
    return least;
}

bool FightPlayer::StandingIsSafe(int hold) const { return LeastDanger(0, hold) <= 0.0f; }

bool FightPlayer::WalkingIsSafe(int dir) const { return LeastDanger(dir, kSwitchAt) <= 0.0f; }

uint16_t FightPlayer::Buttons() {
    ++frame_;
    ReadThreats();
    if (player.onGround && !player.hurt) floorY_ = std::max(floorY_, player.lastY);
    uint16_t b = 0;
    if (stagePlay.talkMode || stagePlay.stageClear || stagePlay.eventLock) {
        // Talks and the clear: MAGIC on every other frame, so that each is a new press.
        b = (last_ & kButtonMagic) != 0 ? 0 : kButtonMagic;
    } else if (player.magic != 0 && player.magic != keptMagic_ && player.castFrames == 0 &&
               (last_ & kButtonRemove) == 0) {
        // A magic knocked out of the boss and taken: thrown away again, the staff is what she fights with.
        b = kButtonRemove;
    } else if (!override_ || !override_(last_, &b)) {
        b = Fight();
    }
    last_ = b;
    pressed_.push_back(b);
    return b;
}

}  // namespace gamehost
