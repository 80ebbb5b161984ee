/*
 * An enemy that alternates between a hopping phase and a summoning phase. While hopping it falls,
 * jumps each time it lands, turns back after a wall hit and drops two rabbits per landing. After
 * kJumps landings it stays level, summons three rabbits at frame 60 and returns to hopping at
 * frame 100. Act runs its own map contact, which sets the onGround, hitWall and hitCeiling flags
 * that Move reads, then the defeat check. DrawSprite loops eight cells of seven frames each.
 */
#include "game/objects/ChuubosuUsagi3.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/VelaMath.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"

namespace {

// The boss's horizontal speed is passed on, so each rabbit sets off in the boss's direction.
void Rabbit(float x, float y, int32_t kind, float speed) {
    objectManager.CreateObject(x, y, kind, 0, speed, 9, 0);
}

}  // namespace

// With turnAtWalls set, a side hit against an object reverses vx.
ChuubosuUsagi3::ChuubosuUsagi3() : ChuubosuBase(kKind, 65, 120, 150, 150, 8) { turnAtWalls = 1; }

void ChuubosuUsagi3::Move() {
    if (summoning == 0) {
        MoveFall();
        if (frame == 100) ObjectHelpers::Effect(x, y, 35, 0, 0);
        if (onGround) {
            ObjectHelpers::Sound("SE/ball.wav");
            // Each landing counts one jump, launches it upward at 14 and restarts the frame count.
            ++jumpCount;
            vy = -14.0f;
            frame = 0;
            ObjectHelpers::Sound("SE/puni.wav");
            // Reversing vx after a wall hit makes this jump head away from the wall.
            if (hitWall) vx = -vx;
            // The two rabbits are of kinds 1-9 and 1-10.
            Rabbit(x, y, ObjectHelpers::Random() % 9 + 1, vx);
            Rabbit(x, y, ObjectHelpers::Random() % 10 + 1, vx);
        }
        // After kJumps landings it stops rising and switches to summoning, with the jump count
        // cleared for the next hopping phase.
        if (jumpCount >= kJumps) {
            summoning = 1;
            vy = 0.0f;
            frame = 0;
            jumpCount = 0;
        }
        return;
    }
    if (frame == 60) {
        ObjectHelpers::Sound("SE/puni.wav");
        // The spread of speeds is vx, vx+1 and vx-1; with vx 3 that gives 3, 4 and 2.
        for (float d : {0.0f, 1.0f, -1.0f}) Rabbit(x, y, ObjectHelpers::Random() % 9 + 1, vx + d);
    }
    if (frame >= 100) {
        frame = 0;
        summoning = 0;
    }
}

void ChuubosuUsagi3::Act() {
    HitMap();
    CheckDefeat();
}

// The base map contact without the sides of map chips: a chip it overlaps either lands it or, struck
// from below, stops its rise; solid objects, the map's bounds and the scrolling view's edges act as
// for any object.
void ChuubosuUsagi3::HitMap() {
    hitWall = 0;
    onGround = 0;
    hitCeiling = 0;
    const float hw = static_cast<float>(halfWidth);
    const float hh = static_cast<float>(halfHeight);
    const float v = std::fabs(vx);
    const float slope = VelaMath::Sin(static_cast<uint16_t>(angle)) * vx;

    for (const cMapHitObjectBase* chip : objectManager.mapChips) {
        if (!chip->solid && !chip->platform) continue;
        const float s = static_cast<float>(chip->halfSize);
        const float cl = chip->x - s, cr = chip->x + s, ct = chip->y - s, cb = chip->y + s;
        const float left = x - hw, right = x + hw, top = y - hh, bottom = y + hh;
        if (!(left < cr && cl < right && top < cb && ct < bottom)) continue;
        // It lands when it is not rising and the chip's top lies no more than vy+4 above its
        // bottom. With bottom 200 and vy 6, any chip top at 190 or lower lands it, and its bottom
        // is snapped to that top.
        if (vy >= 0.0f && ct >= bottom - vy - 4.0f) {
            y = ct - hh;
            vy = 0.0f;
            onGround = 1;
            continue;
        }
        // Platforms only land it from above; only solid chips stop a rise.
        if (!chip->solid) continue;
        // The overlap counts as a side hit, with no push, in four cases: it lies within speed+2 of
        // either chip edge, it is falling with a slope of 0 or more, or its top, less vy, is at
        // most 9 above the chip's bottom.
        const bool side = right - v - 2.0f <= cl || cr <= left + v + 2.0f || (vy >= 0.0f && slope >= 0.0f) ||
                          top - vy <= cb - 9.0f;
        if (side) continue;  // it passes through the side of a wall of chips
        hitCeiling = 1;
        // A ceiling hit places it just under the chip and sets vy to 0.1, so it starts falling.
        vy = 0.1f;
        y = cb + hh;
    }

    auto& objects = objectManager.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        const cEnemyObjectBase* other = objects[i];
        if (other == this) continue;
        // Only solid objects and objects of kind 95 are tested.
        if (!other->solid && other->kind != 95) continue;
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
            // A side hit pushes it out only when its box spans the other's top or bottom edge. It
            // is then placed 2 pixels clear on the side it moved from, and the stored box is kept
            // in step with x.
            const bool spans = (top <= other->boxTop && other->boxTop <= bottom) ||
                               (top < other->boxBottom && other->boxBottom <= bottom);
            if (!spans) continue;
            hitWall = 1;
            if (vx > 0.0f) {
                x = other->boxLeft - hw - 2.0f;
            } else if (vx < 0.0f) {
                x = other->boxRight + hw + 2.0f;
            }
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
    // It bounces 20 pixels short of the map's right edge. Past 40 pixels beyond the left edge, it
    // is placed so that its left side sits at -39.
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
        // In auto-scroll it turns back when it moves out past either edge of the 800-pixel view.
        if ((x > gameCamera.x + 800.0f && vx > 0.0f) || (x < gameCamera.x && vx < 0.0f)) vx = -vx;
    }
    // It is removed once its bottom is 200 below the map.
    if (y + hh >= mapH + 200.0f) remove = 1;
    UpdateBox();
}

void ChuubosuUsagi3::DrawSprite() {
    // 56 is 8 cells of 7 frames each. animFrame 20 gives cell 2, source x 192. The sprite's source
    // row depends on direction: 388 when vx is 0 or more, 288 when vx is negative.
    if (animFrame >= 56) animFrame = 0;
    DrawBody(13, 96.0f * static_cast<float>(animFrame / 7), vx >= 0.0f ? 388.0f : 288.0f, 96.0f, 100.0f,
             144.0f, 150.0f, 288.0f, 300.0f);
}
