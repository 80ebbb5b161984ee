/*
 * Implements the shared behaviour of stage objects: Update counts the frame and picks normal
 * movement, stomp damage or falling away, then runs Die once hp is gone; Step ticks invincibility,
 * tests player shots and then Act; DrawFrame advances the animation count and blinks. The movement
 * helpers integrate vx, vy and angle, and CollideWithMap pushes the object out of chips, solid
 * objects and the map's bounds, setting hitWall, onGround and hitCeiling. HitShots, Damage and Die
 * share hp, invincibleFrames, lastHitKind and lastDamage: the knock-back speed HitShots sets at hp
 * 0 is the motion Die then continues.
 */
#include "game/core/cEnemyObjectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/core/FloatConvert.h"
#include "game/core/GameResources.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

namespace {

// Added to vy each frame while vy is below maxFall, by MoveFall, MoveHop and MoveFriction.
constexpr float kGravity = 0.3f;

// The cast folds any stored angle into one 16-bit turn, so 70000 reads as 4464.
float Sin(int32_t a) { return VelaMath::Sin(static_cast<uint16_t>(a)); }
float Cos(int32_t a) { return VelaMath::Cos(static_cast<uint16_t>(a)); }

// A stored angle may run past a turn (homing unwraps it, circling adds to it); sums wrap.
int32_t AddAngle(int32_t a, int32_t d) {
    // Adding as unsigned wraps modulo 2^32 instead of overflowing a signed int.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
}

int32_t RandomAngle() { return 2 * stageServices.random(); }

float DistanceSquared(float ax, float ay, float bx, float by) {
    const float dx = ax - bx;
    const float dy = ay - by;
    return dx * dx + dy * dy;
}

// Strictly within the distance d (d ≥ 0).
bool Closer(float ax, float ay, float bx, float by, float d) {
    // Squared distances avoid a square root; d 20 tests against 400.
    return DistanceSquared(ax, ay, bx, by) < d * d;
}

}  // namespace

void cEnemyObjectBase::UpdateBox() {
    // The box is centred on x, y: x 100 with halfWidth 20 gives left 80 and right 120.
    boxTop = y - static_cast<float>(halfHeight);
    boxLeft = x - static_cast<float>(halfWidth);
    boxRight = x + static_cast<float>(halfWidth);
    boxBottom = y + static_cast<float>(halfHeight);
}

void cEnemyObjectBase::SetPosition(int32_t ix, int32_t iy) {
    x = spawnX = static_cast<float>(ix);
    y = spawnY = static_cast<float>(iy);
    // A tall object placed at a cell centre stands on the cell's floor; the spawn point keeps the
    // unraised value, so a respawn raises it again from the same point.
    if (halfHeight >= 20) y -= static_cast<float>(halfHeight - 20);
    // The box follows the raised y: halfHeight 32 at y 200 gives y 188 and a box from 156 to 220,
    // the same bottom a 20-high object has.
    UpdateBox();
}

void cEnemyObjectBase::Update() {
    // An object that is not killable takes this branch whatever its hp holds.
    if (hp >= 1.0f || !killable) {
        ++frame;
        if (!stomped) {
            Move();
        } else if (hp > 1.0f) {
            Damage(1);
            stomped = 0;
        } else {
            if (frame > 100000) frame = 0;
            FallAway();
        }
    }
    // Once a killable object is out of hp the branch above is skipped, so only Die runs, frame
    // after frame, until it sets remove.
    if (hp <= 0.0f && killable) Die();
    // A fixedBox object keeps the box it was given, since shots test that box.
    if (!fixedBox) UpdateBox();
}

void cEnemyObjectBase::Move() {}

// vy can pass maxFall by less than one gravity step: from 7.9 it becomes 8.2.
void cEnemyObjectBase::MoveFall() {
    x += vx;
    if (vy < maxFall) vy += kGravity;
    y += vy;
}

// vx swings between -maxFall and +maxFall; each reversal resets frame, so the speed holds for
// param3 frames before it changes again.
void cEnemyObjectBase::MoveSwingX(float accel) {
    x += vx;
    if (dir == 0) {
        if (frame >= param3) {
            vx -= accel;
            if (vx <= -maxFall) {
                dir = 1;
                frame = 0;
            }
        }
    } else if (dir == 1) {
        if (frame >= param3) {
            vx += accel;
            if (vx >= maxFall) {
                dir = 0;
                frame = 0;
            }
        }
    }
}

// Only y moves here; vx serves as the amplitude, so vy swings between -vx and +vx.
void cEnemyObjectBase::MoveSwingY(float accel) {
    // The spawn speed becomes the amplitude; frame restarts at 2 so this copy happens once.
    if (frame == 1) vy = vx;
    if (dir == 0) {
        if (frame >= param3) {
            vy -= accel;
            if (vy <= -vx) {
                dir = 1;
                frame = 2;
            }
        }
    } else if (dir == 1) {
        if (frame >= param3) {
            vy += accel;
            if (vy >= vx) {
                dir = 0;
                frame = 2;
            }
        }
    }
    y += vy;
}

void cEnemyObjectBase::MoveHop(float jumpSpeed) {
    // A vy of exactly 0, as landing leaves it, starts a hop; dir picks the sign of the horizontal
    // step, so vx acts as a magnitude.
    if (vy == 0.0f) {
        vy = -jumpSpeed;
    } else if (vy < maxFall) {
        vy += kGravity;
    }
    if (dir == 0) {
        x += vx;
    } else if (dir == 1) {
        x -= vx;
    }
    y += vy;
}

void cEnemyObjectBase::MoveWave() {
    x += vx;
    // The vertical step is scaled by |vx|, so the path keeps a fixed slope unless a class changes
    // angle.
    y += Sin(angle) * std::fabs(vx);
}

void cEnemyObjectBase::Straight() {
    // vx is the speed along angle; y grows downward, so a positive sine moves the object down.
    x += Cos(angle) * vx;
    y += Sin(angle) * vx;
}

void cEnemyObjectBase::MoveStraight() { Straight(); }

void cEnemyObjectBase::MoveCircle(int32_t turnStep) {
    Straight();
    // The angle grows every frame, so the turn rate and vx set the circle's size.
    angle = AddAngle(angle, turnStep);
}

void cEnemyObjectBase::MoveHoming(int32_t turnStep) {
    // param3 is overwritten with the target angle on every call.
    const int32_t target = VelaMath::Atan2(player.lastX - x, player.lastY - y);
    param3 = target;
    // The stored angle is unwrapped toward the target; equal angles turn by -s, so the course weaves.
    if (static_cast<int64_t>(angle) - target > 32768) {
        angle = AddAngle(angle, -65536);
    } else if (static_cast<int64_t>(target) - angle > 32768) {
        angle = AddAngle(angle, 65536);
    }
    angle = AddAngle(angle, target > angle ? turnStep : -turnStep);
    Straight();
}

void cEnemyObjectBase::MoveFriction() {
    // Friction acts only while vy is above -0.2; vx shrinks by 0.2 a frame and snaps to 0 within
    // ±0.2, so vx 1.0 stops after about five frames.
    if (vy > -0.2f) {
        if (vx > 0.0f) {
            vx -= 0.2f;
        } else if (vx < 0.0f) {
            vx += 0.2f;
        }
        if (vx >= -0.2f && vx <= 0.2f) vx = 0.0f;
    }
    if (vy < maxFall) vy += kGravity;
    x += vx;
    y += vy;
}

void cEnemyObjectBase::Die() {
    vy += 0.2f;
    ++dieFrame;
    // Cleared on every dying frame so the body neither hurts nor blocks.
    harmful = 0;
    solid = 0;
    if (dieFrame == 1) {
        PlaySe(kSeEnemyDead);
        const int32_t count = FloatConvert::ToInt(std::floor(coins));
        for (int32_t i = 0; i < count; ++i) {
            // For a random value whose remainder is 0-9, the speeds run from -2.0 to 1.6 in steps
            // of 0.4.
            const float speed = static_cast<float>(stageServices.random() % 10 - 5) * 0.4f;
            objectManager.CreateObject(x, y, ObjectKinds::kOkane, 2, speed, -4, 0);
        }
        if (!magicTaken) {
            for (int32_t i = 0; i < 4; ++i) stageServices.spawnEffect(x, y, 57, 6, RandomAngle());
        }
    }
    // Step skips HitShots once hp is gone, so lastHitKind still holds the kind of the killing
    // shot.
    if (lastHitKind == cPlayerBullet::kIce) {
        // Killed by the ice shot: the body turns into a frozen block.
        if (kind != ObjectKinds::kChangeIce) {
            PlaySe(kSeFreeze);
            objectManager.CreateObject(x, y, ObjectKinds::kChangeIce, 0, 0.0f, 0, 0);
            remove = 1;
        } else {
            // A frozen block killed by ice restarts its frame rather than making another block.
            frame = 0;
        }
    }
    if (dieFrame > 60) {
        remove = 1;
        for (int32_t i = 0; i < 5; ++i) stageServices.spawnEffect(x, y, 40, 9, RandomAngle());
    }
    x += vx;
    y += vy;
}

void cEnemyObjectBase::FallAway() {
    // Cleared every frame; frame keeps counting in Update, so the object is removed after 80
    // frames.
    bounceTop = 0;
    carriesMagic = 0;
    harmful = 0;
    solid = 0;
    if (vy < 6.0f) vy += 0.1f;
    y += vy;
    if (frame > 80) remove = 1;
}

void cEnemyObjectBase::Pattern() {}

void cEnemyObjectBase::Step() {
    // Counts down before the early return, so it also runs for dead and stomped objects.
    if (invincibleFrames > 0) --invincibleFrames;
    if ((hp < 1.0f && killable) || stomped) return;
    if (killable || carriesMagic) HitShots();
    Act();
}

void cEnemyObjectBase::Act() {}

void cEnemyObjectBase::HitMap() { CollideWithMap(ChipSides::kStop); }

void cEnemyObjectBase::CollideWithMap(ChipSides chipSides) {
    // The flags are reset on each call so they describe this frame only.
    hitWall = 0;
    onGround = 0;
    hitCeiling = 0;
    const float hw = static_cast<float>(halfWidth);
    const float hh = static_cast<float>(halfHeight);
    const float v = std::fabs(vx);
    const float slope = Sin(angle) * vx;

    auto& chips = objectManager.mapChips;
    for (size_t i = 0; i < chips.size(); ++i) {
        const cMapHitObjectBase* chip = chips[i];
        if (!chip->solid && !chip->platform) continue;
        const float s = static_cast<float>(chip->halfSize);
        const float cl = chip->x - s, cr = chip->x + s, ct = chip->y - s, cb = chip->y + s;
        const float left = x - hw, right = x + hw, top = y - hh, bottom = y + hh;
        // Strict comparisons: boxes that only touch at an edge do not collide.
        if (!(left < cr && cl < right && top < cb && ct < bottom)) continue;

        // Lands when the bottom was at most 4 pixels into the chip before this frame's fall: vy 3,
        // bottom 105, chip top 100 gives 100 ≥ 98, and y becomes the chip top minus halfHeight.
        if (vy >= 0.0f && ct >= bottom - vy - 4.0f) {
            y = ct - hh;
            vy = 0.0f;
            onGround = 1;
            continue;
        }
        if (!chip->solid) continue;  // a top-only chip takes part in landing only

        // A side contact when the object was already past a chip side before this frame's step
        // (2-pixel margin), when it falls with a non-negative slope, or when its top was at least
        // 9 pixels above the chip bottom; otherwise it hit the chip from below.
        const bool side = right - v - 2.0f <= cl || cr <= left + v + 2.0f || (vy >= 0.0f && slope >= 0.0f) ||
                          top - vy <= cb - 9.0f;
        if (side) {
            if (chipSides == ChipSides::kPassThrough) continue;
            // A chip whose top and bottom both lie outside the object's vertical extent is ignored
            // here.
            const bool spans = (top < ct && ct < bottom) || (top < cb && cb < bottom);
            if (!spans) continue;
            hitWall = 1;
            if (cl < right + vx || cr > left - vx) {
                x += chip->x > x ? -4.0f : 4.0f;
                if (!turnAtWalls) {
                    if (vx > 0.0f) {
                        x = cl - hw;
                    } else if (vx < 0.0f) {
                        x = cr + hw;
                    }
                }
            } else {
                if (vx > 0.0f) {
                    x = cl - hw;
                    if (!turnAtWalls) x -= vx;
                } else if (vx < 0.0f) {
                    x = cr + hw;
                    if (!turnAtWalls) x += vx;
                }
            }
            if (turnAtWalls) vx = -vx;
        } else {
            hitCeiling = 1;
            vy = 0.1f;
            y = cb + hh;
        }
    }

    auto& objects = objectManager.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        const cEnemyObjectBase* other = objects[i];
        // An object does not collide with its own box of the last frame.
        if (other == this) continue;
        // Objects of kind kRyuusa are collided with even when not solid.
        if (!other->solid && other->kind != ObjectKinds::kRyuusa) continue;
        const float left = x - hw, right = x + hw, top = y - hh, bottom = y + hh;
        if (!(left < other->boxRight && other->boxLeft < right && top < other->boxBottom &&
              other->boxTop < bottom)) {
            continue;
        }
        if (vy >= 0.0f && other->boxTop >= bottom - vy - 4.0f) {
            y = other->boxTop - hh;
            vy = 0.0f;
            onGround = 1;
            if (slope > 0.0f) y -= vx + 4.0f;
            continue;
        }
        const bool side = right - v <= other->boxLeft || other->boxRight <= left + v ||
                          (vy >= 0.0f && slope >= 0.0f) || top <= other->boxBottom - 5.0f;
        if (side) {
            const bool spans = (top <= other->boxTop && other->boxTop <= bottom) ||
                               (top < other->boxBottom && other->boxBottom <= bottom);
            if (!spans) continue;
            hitWall = 1;
            if (vx > 0.0f) {
                x = other->boxLeft - hw - 2.0f;
            } else if (vx < 0.0f) {
                x = other->boxRight + hw + 2.0f;
            }
            // The box is updated at once, so objects that collide after this one in the frame see
            // the pushed position.
            boxLeft = x - hw;
            boxRight = x + hw;
            if (turnAtWalls) vx = -vx;
        } else {
            hitCeiling = 1;
            vy = 0.1f;
            y = other->boxBottom + hh;
        }
    }

    const float mapW = static_cast<float>(mapBase.width);
    const float mapH = static_cast<float>(mapBase.height);
    // The right limit lies 20 pixels inside the map; the left lets the box reach 40 pixels past 0,
    // so halfWidth 20 is clamped to x -19.
    if (x + hw >= mapW - 20.0f) {
        x = mapW - hw - 20.0f;
        vx = -vx;
        hitWall = 1;
    }
    if (x - hw < -40.0f) {
        x = hw - 39.0f;
        vx = -vx;
        hitWall = 1;
    }
    if (gameCamera.mode == cGameCamera::kAutoScroll) {
        // During auto-scroll, an object heading out of the 800-pixel band past the camera's x is
        // sent back.
        if ((x > gameCamera.x + 800.0f && vx > 0.0f) || (x < gameCamera.x && vx < 0.0f)) vx = -vx;
    }
    if (y + hh >= mapH + 200.0f) remove = 1;
    UpdateBox();
}

void cEnemyObjectBase::TurnAtLedge() {
    // Exact equality works because landing sets y to the top minus halfHeight; a grounded object
    // with no chip or solid object under its leading bottom corner turns around.
    atLedge = onGround;
    const float cornerX = vx < 0.0f ? x - static_cast<float>(halfWidth) : x + static_cast<float>(halfWidth);
    const float cornerY = y + static_cast<float>(halfHeight);
    for (const cMapHitObjectBase* chip : objectManager.mapChips) {
        if (!chip->solid && !chip->platform) continue;
        const float s = static_cast<float>(chip->halfSize);
        if (chip->y - s == cornerY && chip->x - s <= cornerX && cornerX <= chip->x + s) atLedge = 0;
    }
    for (const cEnemyObjectBase* other : objectManager.objects) {
        if (other == this || !other->solid) continue;
        if (other->boxTop == cornerY && other->boxLeft <= cornerX && cornerX <= other->boxRight) atLedge = 0;
    }
    if (atLedge) vx = -vx;
}

void cEnemyObjectBase::Damage(int32_t amount) {
    // hp may go below zero; every accepted hit gives 15 frames of invincibility, and a stomp adds
    // no hit stop.
    if (invincibleFrames > 0) return;
    lastDamage = amount;
    hp -= static_cast<float>(amount);
    if (!stomped) stagePlay.hitStopFrames += 1;
    for (int32_t i = 0; i < 4; ++i) stageServices.spawnEffect(x, y, 12, 4, RandomAngle());
    for (int32_t i = 0; i < 6; ++i) stageServices.spawnEffect(x, y, 13, 3, RandomAngle());
    invincibleFrames = 15;
}

void cEnemyObjectBase::HitShots() {
    lastHitKind = 0;
    if (magicTaken && hp >= 1.0f) magicTaken = 0;

    auto& shots = objectManager.playerBullets;
    // A reference, so the scan position is kept in objectManager while the loop runs.
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < shots.size(); ++i) {
        cPlayerBullet* shot = shots[i];
        if (shot->active && shot->kind == cPlayerBullet::kStaff &&
            Closer(shot->x, shot->y, x, y, static_cast<float>(hitRadius + 60))) {
            if (carriesMagic && magicId >= 1) {
                // The staff knocks the magic out of it.
                magicTaken = 1;
                stageServices.cameraShake(3.0f, 5);
                stagePlay.hitStopFrames += 9;
                PlaySe(kSeTuepoko);
                stageServices.spawnEffect(x, y, 10, 0, 0);
                objectManager.CreateObject(x, y, ObjectKinds::kMagicGet, magicId,
                                           player.anim == 18 ? 2.0f : -2.0f, 600, 0);
                carriesMagic = 0;
            }
            Damage(1);
        }
        // A fire shot within 20 pixels is used up by the hit.
        if (shot->active && shot->kind == cPlayerBullet::kFire && Closer(shot->x, shot->y, x, y, 20.0f)) {
            shot->active = 0;
            Damage(shot->damage);
        }
        if (!shot->active || shot->damage <= 0 || !killable) continue;
        if (immuneShotKind != 0 && immuneShotKind == shot->kind) continue;
        const float r = static_cast<float>(shot->radius);
        bool hit;
        // A fixedBox object tests the shot's square of half side r against its box; others test
        // circles, reach r plus hitRadius.
        if (fixedBox) {
            hit = shot->x - r <= boxRight && boxLeft <= shot->x + r && shot->y - r <= boxBottom &&
                  boxTop <= shot->y + r;
        } else {
            const float reach = r + static_cast<float>(hitRadius);
            hit = DistanceSquared(shot->x, shot->y, x, y) <= reach * reach;
        }
        if (!hit || invincibleFrames >= 1) continue;
        if (shot->kind == cPlayerBullet::kBroom) stagePlay.hitStopFrames += 5;
        --shot->hitsLeft;
        lastHitKind = shot->kind;
        Damage(shot->damage);
        // The shake lasts three frames per point of damage, at most 8: damage 2 gives 6, damage 3
        // gives 8.
        stageServices.cameraShake(static_cast<float>(shot->damage), std::min(3 * shot->damage, 8));
    }

    if (hp <= 0.0f) {
        // Knocked away from the player.
        frame = 0;
        stomped = 0;
        harmful = 0;
        solid = 0;
        turnAtWalls = 0;
        carriesMagic = 0;
        // Speed away from the player grows with the last damage: damage 2 with the player on the
        // left gives vx 9.
        vx = player.lastX <= x ? static_cast<float>(lastDamage + 7) : static_cast<float>(-7 - lastDamage);
        // A sword hit while the player rises faster than 3 throws the object high.
        vy = (lastHitKind == cPlayerBullet::kSword && player.vy < -3.0f) ? -12.0f : -3.0f;
        PlaySe(kSeStump);
    }
}

void cEnemyObjectBase::DrawFrame() {
    // With divisor 3 the animation counts only when slowFrames is a multiple of 3, one frame in
    // three.
    const bool slowSkip = stagePlay.slowFrames > 0 &&
                          // A divisor of 0 or less would divide by zero; every frame then counts.
                          stagePlay.slowDivisor > 0 && stagePlay.slowFrames % stagePlay.slowDivisor != 0;
    if (!(stagePlay.timeStopFrames > 0 || slowSkip || stagePlay.pauseOpen || animFrame >= 10000 ||
          stagePlay.hitStopFrames > 0)) {
        ++animFrame;
    }
    // While animFrame is frozen, its value decides the blink for every frame of the freeze.
    if (invincibleFrames > 0 && animFrame % 3 == 0) return;  // the blink
    DrawSprite();
}

void cEnemyObjectBase::DrawSprite() {}

void cEnemyObjectBase::MoveFallOnly() { MoveFall(); }

void cEnemyObjectBase::HitMapOnly() { HitMap(); }

void cEnemyObjectBase::HitMapTurnAtLedge() {
    HitMap();
    TurnAtLedge();
}

void cEnemyObjectBase::EmptyVirtual() {}

uint64_t cEnemyObjectBase::NextSerial() {
    // Shared by all objects; the first serial handed out is 1.
    static uint64_t next = 0;
    return ++next;
}
