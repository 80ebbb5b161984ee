/*
 * Runs the rollable snowball. Move applies rolling friction, gravity up to maxFall and the speed,
 * turns spin by vx and drops a trail shot when it is fast. Act clips it against the map, refreshes
 * its box, and then MeetPlayer settles contact with her in order: standing on top, pushing from a
 * side, being kept out of the box, and being carried. Overlaps is the box test these steps share,
 * and her hit box is refreshed after she is moved so that later tests see her new place.
 */
#include "game/objects/snow/Yukidama.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ShotHelpers.h"

namespace {
constexpr float kRollFriction = 0.05f;
constexpr float kGravity = 0.3f;
constexpr float kTrailSpeed = 1.0f;
constexpr float kRideLimit = 3.5f;
constexpr float kRideBrake = 0.2002f;
constexpr float kRidePull = 0.2f;
constexpr float kPushLimit = 1.0f;
constexpr float kWallPushBack = 2.0f;
constexpr float kClearance = 6.0f;
}  // namespace

Yukidama::Yukidama() {
    kind = kKind;
    halfWidth = 36;
    halfHeight = 36;
}

void Yukidama::Move() {
    // Friction works only while vy is above -0.2, so a ball going up keeps its speed. Speeds
    // within 0.05 of 0 snap to 0: 0.03 less 0.05 would become -0.02.
    if (vy > -0.2f) {
        if (vx > 0.0f) {
            vx -= kRollFriction;
        } else if (vx < 0.0f) {
            vx += kRollFriction;
        }
        if (vx > -kRollFriction && vx < kRollFriction) vx = 0.0f;
    }
    if (vy < maxFall) vy += kGravity;
    x += vx;
    y += vy;
    // vx 2 turns spin by 800 a frame; a vx smaller than 0.00125 either way rounds to no turn.
    spin += static_cast<int32_t>(std::lround(vx * 400.0f));
    if (std::fabs(vx) > kTrailSpeed && frame % 3 == 0) objectManager.CreatePlayerBullet(x, y, kTrailShot, 0, 0, 0);
}

bool Yukidama::Overlaps() const {
    return player.hitRight > boxLeft && player.hitLeft < boxRight && player.hitBottom > boxTop &&
           player.hitTop < boxBottom;
}

void Yukidama::Act() {
    HitMap();
    UpdateBox();
    MeetPlayer();
}

void Yukidama::MeetPlayer() {
    const bool across = player.hitRight > boxLeft && player.hitLeft < boxRight;
    const float feet = player.lastY + static_cast<float>(player.halfHeight);
    // On top: she lands on it, and it rolls toward under her feet within its riding speed.
    if (across && boxTop <= player.hitBottom && player.hitBottom < boxBottom && feet <= boxTop) {
        player.y = boxTop - static_cast<float>(player.halfHeight);
        player.Land();
        // Above 3.5 the brake is 0.0002 more than the pull, so a ball at 4 with her ahead still
        // slows, to 3.9998.
        if (vx > kRideLimit) {
            vx -= kRideBrake;
        } else if (vx < -kRideLimit) {
            vx += kRideBrake;
        }
        if (player.x > x) {
            vx += kRidePull;
        } else if (player.x < x) {
            vx -= kRidePull;
        }
        return;
    }
    const bool walled = player.blockedX != 0;
    const bool fromLeft = player.x < x;
    // Pushing from one side.
    if (Overlaps() && ((fromLeft && player.vx >= 0.0f) || (!fromLeft && player.vx <= 0.0f))) {
        // A push faster than 1 is cut to a fifth: her 3 adds 0.6.
        if (player.vx > kPushLimit || player.vx < -kPushLimit) player.vx /= 5.0f;
        vx += player.vx;
        const bool towardHer = fromLeft ? vx < 0.0f : vx > 0.0f;
        // If the ball now moves toward her, she goes with it, unless she is against a wall.
        if (towardHer && !walled) player.x += vx;
        if (hitWall && !walled) {
            // A ball stuck on a wall puts her just outside it, the two half widths apart, and
            // throws her back at 2.
            const float side = static_cast<float>(halfWidth + player.halfWidth);
            player.x = fromLeft ? x - side : x + side;
            player.vx = fromLeft ? -kWallPushBack : kWallPushBack;
        }
    }
    // Never inside it: out past the nearer side.
    if (player.x >= boxLeft && player.x <= boxRight && !walled) {
        player.x = player.x < x ? boxLeft - kClearance : boxRight + kClearance;
    }
    stageServices.playerUpdateHitBox();
    // Carried along while they still overlap.
    if (Overlaps() && !walled) {
        // She is carried only while her speed does not oppose the ball's heading.
        if ((vx <= 0.0f && player.vx >= 0.0f) || (vx > 0.0f && player.vx <= 0.0f)) {
            player.x += vx;
            stageServices.playerUpdateHitBox();
        }
    }
}

void Yukidama::DrawSprite() {
    ShotHelpers::QueueTurned(SpriteSlots::kYukiEnemy, 0.0f, 126.0f, 70.0f, 70.0f, x - 35.0f, y - 35.0f, 70.0f,
                             70.0f, ShotHelpers::White(255), spin);
}

void Yukidama::Adjust(cEnemyObjectBase& o, KindPlacement& /*at*/) { o.dir = 1; }
