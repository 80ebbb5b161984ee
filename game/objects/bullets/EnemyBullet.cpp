/*
 * The general enemy shot, with dir picking one of 35 patterns that each pair a movement mode with
 * a look. Move runs the mode every frame. DrawSprite finds the look's row, sets the contact
 * radius, draws the picture and times the shot out. Most modes use param3 as the angle and vx as
 * the speed. Two modes are larger routines: the lightning zig-zag, and the crawler, which follows
 * the edges of map chips and solid objects with its heading in param4 and its hand in angle.
 */
#include "game/objects/bullets/EnemyBullet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/core/FloatConvert.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;
using ObjectHelpers::Effect;
using ObjectHelpers::Random;

namespace {

// Patterns 1-35: movement mode and look.
constexpr EnemyBullet::Behaviour kPatterns[EnemyBullet::kLastPattern + 1] = {
    {0, 0},                                                                                     // 0: none
    {0, 1},  {1, 1},  {2, 1},  {0, 2},  {0, 3},   {3, 4},  {4, 5},  {5, 6},  {0, 7},  {6, 1},   // 1-10
    {0, 8},  {5, 9},  {5, 2},  {8, 10}, {0, 11},  {6, 12}, {1, 2},  {0, 13}, {0, 14}, {5, 8},   // 11-20
    {0, 15}, {0, 17}, {0, 16}, {0, 18}, {2, 16},  {0, 19}, {9, 16}, {6, 16}, {0, 20}, {6, 21},  // 21-30
    {0, 22}, {0, 23}, {0, 24}, {0, 21}, {10, 16},                                               // 31-35
};

// On frame 1, Move uses this pattern to turn param4 from a lifetime into a heading.
constexpr int32_t kCrawlerPattern = 14;
// The accelerating mode adds vx per frame while below this cap, so the last step may overshoot it
// by less than vx.
constexpr float kMaxGrowingSpeed = 20.0f;
constexpr float kLightningSpeed = 30.0f;
// Lightning removes itself on exactly frame 250, or earlier when the map test reports ground.
constexpr int32_t kLightningEnd = 250;
// The homing mode is flagged for removal once past frame 600 and turns 200 per MoveHoming call.
constexpr int32_t kHomingEnd = 600;
constexpr int32_t kHomingTurn = 200;
// The homing-then-straight mode homes through frame 79 and flies straight from frame 80.
constexpr int32_t kHomingStraightFrom = 80;

// One surface the crawler meets: a chip or a solid object's box.
struct Surface {
    // Edges are in map coordinates, with top below bottom in value because y grows downward.
    float left, top, right, bottom;
};

// The side a crawler clings to.
enum class Side { kWest, kNorth, kEast, kSouth };

// The clinging side for a heading: hand 0 keeps the surface on its right, hand 1 on its left.
Side ClingSide(int32_t heading, bool hand0) {
    // For example, heading left with hand 0 clings to the north face, so the surface lies above
    // the shot.
    switch (heading) {
        case EnemyBullet::kHeadingLeft:
            return hand0 ? Side::kNorth : Side::kSouth;
        case EnemyBullet::kHeadingRight:
            return hand0 ? Side::kSouth : Side::kNorth;
        case EnemyBullet::kHeadingUp:
            return hand0 ? Side::kEast : Side::kWest;
        default:  // falling or down
            return hand0 ? Side::kWest : Side::kEast;
    }
}

// The heading after a frame: blocked turns toward the clinging side's far hand, a lost surface turns
// round the corner; heading 0 only turns when blocked.
int32_t Turn(int32_t heading, bool hand0, bool blocked, bool touching) {
    // Blocked is checked before touching. For example, heading down with hand 0 turns right on
    // meeting a floor and then clings to its south side, keeping the floor on its right.
    if (blocked) {
        switch (heading) {
            case EnemyBullet::kHeadingStart:
            case EnemyBullet::kHeadingDown:
                return hand0 ? EnemyBullet::kHeadingRight : EnemyBullet::kHeadingLeft;
            case EnemyBullet::kHeadingLeft:
                return hand0 ? EnemyBullet::kHeadingDown : EnemyBullet::kHeadingUp;
            case EnemyBullet::kHeadingRight:
                return hand0 ? EnemyBullet::kHeadingUp : EnemyBullet::kHeadingDown;
            case EnemyBullet::kHeadingUp:
                return hand0 ? EnemyBullet::kHeadingLeft : EnemyBullet::kHeadingRight;
            default:
                return heading;
        }
    }
    // While the clung surface stays in reach, the heading holds. Otherwise the shot has run off an
    // edge: heading right with hand 0, for example, turns down around the corner.
    if (touching) return heading;
    switch (heading) {
        case EnemyBullet::kHeadingDown:
            return hand0 ? EnemyBullet::kHeadingLeft : EnemyBullet::kHeadingRight;
        case EnemyBullet::kHeadingLeft:
            return hand0 ? EnemyBullet::kHeadingUp : EnemyBullet::kHeadingDown;
        case EnemyBullet::kHeadingRight:
            return hand0 ? EnemyBullet::kHeadingDown : EnemyBullet::kHeadingUp;
        case EnemyBullet::kHeadingUp:
            return hand0 ? EnemyBullet::kHeadingRight : EnemyBullet::kHeadingLeft;
        default:
            return heading;
    }
}

// Visits map chips first and then objects, handing each over as a Surface, with no early exit.
template <class Visit>
void ForEachSurface(const cEnemyObjectBase* self, Visit visit) {
    for (const cMapHitObjectBase* chip : objectManager.mapChips) {
        // Chips count only when solid or platform, each as a square of halfSize around its centre.
        if (!chip->solid && !chip->platform) continue;
        const float s = static_cast<float>(chip->halfSize);
        visit(Surface{chip->x - s, chip->y - s, chip->x + s, chip->y + s});
    }
    for (size_t i = 0; i < objectManager.objects.size(); ++i) {
        const cEnemyObjectBase* o = objectManager.objects[i];
        // Objects count when solid, and move-block switches count whether solid or not. The shot
        // itself is skipped.
        if (o == self || (!o->solid && o->kind != ObjectKinds::kMoveBlockSwitch)) continue;
        visit(Surface{o->boxLeft, o->boxTop, o->boxRight, o->boxBottom});
    }
}

}  // namespace

EnemyBullet::Behaviour EnemyBullet::Of(int32_t pattern) {
    // Pattern 0 and any pattern out of range give straight movement with look 0. No look row
    // matches 0, so such a shot is never drawn or timed out.
    if (pattern < 1 || pattern > kLastPattern) return {kStraight, 0};
    return kPatterns[pattern];
}

EnemyBullet::EnemyBullet() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    harmful = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet::Move() {
    // Mode and look are read from dir every frame, so changing dir in flight switches both at
    // once.
    const Behaviour b = Of(dir);
    aux = b.mode;
    look = b.look;
    const int32_t a = param3;
    switch (aux) {
        case kStraight:
            x += Cos(a) * vx;
            y += Sin(a) * vx;
            break;
        case kAccelerating:
            // One step a frame: a speed of 0 or less would never reach the limit.
            if (speed < kMaxGrowingSpeed) speed += vx;
            x += Cos(a) * speed;
            y += Sin(a) * speed;
            break;
        case kWaveAcross:
            x += vx;
            // angle is a running phase advanced by param3 each frame. The sideways wave moves up
            // to |vx| a frame, so vx -4 goes 4 left and up to 4 up or down.
            angle = AddAngle(angle, a);
            y += Sin(angle) * std::fabs(vx);
            break;
        case kWaveDown:
            y += vx;
            angle = AddAngle(angle, a);
            x += Cos(angle) * std::fabs(vx);
            break;
        case kHoming:
            // Removal is flagged, but this frame's homing step still runs.
            if (frame > kHomingEnd) remove = 1;
            MoveHoming(kHomingTurn);
            break;
        case kHomingThenStraight:
            if (frame < kHomingStraightFrom) {
                MoveHoming(kHomingTurn);
            } else {
                MoveStraight();
            }
            break;
        case kDrop:
            // vy is zeroed on frame 1. From frame 40 it grows 0.04 a frame with no limit, while x
            // keeps moving by vx.
            if (frame == 1) vy = 0.0f;
            if (frame >= 40) vy += 0.04f;
            x += vx;
            y += vy;
            break;
        case kSinking: {
            if (frame == 1) vy = 0.0f;
            // t is the vertical part of the angled speed plus the built-up vy, and vy grows 0.1
            // only while t is under 6. At angle 0, t is just vy, so the fall settles at about 6 a
            // frame.
            const float t = Sin(a) * vx + vy;
            if (t < 6.0f) vy += 0.1f;
            x += Cos(a) * vx;
            y += t;
            break;
        }
        case kCrawler:
            Pattern();
            break;
        case kLightning:
            Lightning();
            break;
        default:
            break;
    }
    // This runs after the mode step, so on frame 1 Pattern still finds the lifetime in param4.
    // That matches no heading, so the shot does not move that frame. The lifetime kept in speed is
    // what DrawPulse reads, since look 10 is the crawler's look, and a speed of 0 there means 330
    // frames.
    if (dir == kCrawlerPattern && frame == 1) {
        // The crawler starts by falling; p4 was its lifetime.
        speed = static_cast<float>(param4);
        param4 = kHeadingStart;
    }
}

void EnemyBullet::Lightning() {
    if (frame <= 1) {
        // Frame-1 setup: angle 16384, the spawn column remembered in spawnX, and 3 hp.
        angle = 16384;
        spawnX = x;
        hp = 3.0f;
    }
    vy = kLightningSpeed;
    if (frame % 2 == 0) {
        // Zig-zag down around the spawn column; at the column itself the second draw wins.
        if (x <= spawnX) angle = 9384 + Random() % 7000;
        if (x >= spawnX) angle = 16384 + Random() % 7000;
    }
    x += Cos(angle) * kLightningSpeed;
    y += Sin(angle) * kLightningSpeed;
    HitMap();
    // The shot ends with a blast effect either way.
    if (frame == kLightningEnd || onGround) {
        Effect(x, y, 16, 0, 0);
        remove = 1;
    }
}

void EnemyBullet::Pattern() {
    const float mapW = static_cast<float>(mapBase.width);
    const float mapH = static_cast<float>(mapBase.height);
    // The shot is flagged for removal 40 beyond the left or top edge, or within 20 of the right or
    // bottom edge. The rest of this frame's step still runs.
    if (x <= -40.0f || x + 20.0f >= mapW || y <= -40.0f || y + 20.0f >= mapH) remove = 1;

    // The heading is read once, so the step, both scans and Turn all work from the heading held at
    // the start of the frame.
    const int32_t heading = param4;
    switch (heading) {
        case kHeadingStart:
        case kHeadingDown:
            y += vx;
            break;
        case kHeadingLeft:
            x -= vx;
            break;
        case kHeadingRight:
            x += vx;
            break;
        case kHeadingUp:
            y -= vx;
            break;
        default:
            break;
    }
    UpdateBox();
    // angle is used as the hand here, not as a direction.
    if (angle != 0 && angle != 1) return;  // no hand: it only runs straight on
    const bool hand0 = angle == 0;
    const float r = static_cast<float>(hitRadius);

    // Blocked: the leading edge crossed a surface's near face in this step; set back flush.
    bool blocked = false;
    // A surface blocks only if the leading edge was at or before its near face one step ago, so a
    // shot already deep inside a box is not pushed out. For example, moving down 4 with the bottom
    // edge at 102 against a top at 100 sets y back to 100 - r.
    ForEachSurface(this, [&](const Surface& s) {
        // Edges are recomputed for each surface, so a set-back against one surface is seen when
        // the next is tested.
        const float l = x - r, t = y - r, rt = x + r, b = y + r;
        const bool across = l < s.right && s.left < rt;
        const bool along = t < s.bottom && s.top < b;
        switch (heading) {
            case kHeadingStart:
            case kHeadingDown:
                if (across && b > s.top && b - vx <= s.top) {
                    y = s.top - r;
                    blocked = true;
                }
                break;
            case kHeadingLeft:
                if (along && l < s.right && l + vx >= s.right) {
                    x = s.right + r;
                    blocked = true;
                }
                break;
            case kHeadingRight:
                if (along && rt > s.left && rt - vx <= s.left) {
                    x = s.left - r;
                    blocked = true;
                }
                break;
            case kHeadingUp:
                if (across && t < s.bottom && t + vx >= s.bottom) {
                    y = s.bottom + r;
                    blocked = true;
                }
                break;
            default:
                break;
        }
    });

    // Touching: a surface within one step of the clinging side.
    bool touching = false;
    const Side side = ClingSide(heading, hand0);
    // The scan reaches one step plus one pixel beyond the clinging face, so vx 3 looks 4 pixels
    // out.
    const float reach = std::fabs(vx) + 1.0f;
    // These edges are taken after any set-back above, so a blocked shot sits flush before touching
    // is tested.
    const float l = x - r, t = y - r, rt = x + r, b = y + r;
    ForEachSurface(this, [&](const Surface& s) {
        const bool across = l < s.right && s.left < rt;
        const bool along = t < s.bottom && s.top < b;
        switch (side) {
            case Side::kWest:
                touching |= along && s.left < l && l - reach < s.right;
                break;
            case Side::kEast:
                touching |= along && s.left < rt + reach && rt < s.right;
                break;
            case Side::kNorth:
                touching |= across && s.top < t && t - reach < s.bottom;
                break;
            case Side::kSouth:
                touching |= across && s.top < b + reach && b < s.bottom;
                break;
        }
    });

    // The new heading takes effect in the next frame's step, and UpdateBox covers any set-back
    // made this frame.
    param4 = Turn(heading, hand0, blocked, touching);
    UpdateBox();
}

void EnemyBullet::Flicker() {
    // From frame 1, alpha runs 230, 210, 190, 170, 150. The next step would give 130, which snaps
    // back to 250, and the cycle repeats.
    if (frame == 1) alpha = 250;
    alpha -= 20;
    if (alpha < 150) alpha = 250;
}

void EnemyBullet::Expire(int32_t lifetime) {
    // A lifetime of 0 or less flags removal on the first call.
    if (frame >= lifetime) remove = 1;
}

// A look's contact radius, set before its picture, and its lifetime: p4, when the row lets it and it
// is not 0, stands for the lifetime.
struct EnemyBullet::LookRow {
    int32_t look;
    int32_t radius;  // or kKeep
    int32_t life;    // 0: no lifetime, or one of the look's own
    bool lifeFromParam4;
    // Pointer to the picture member, or null for the closing row.
    void (EnemyBullet::*draw)();
};

namespace {
using Self = EnemyBullet;
constexpr int32_t kKeep = -1;    // a radius the row leaves to the look's rule
constexpr int32_t kNoLook = -1;  // ends the rows
}  // namespace

// clang-format off
const EnemyBullet::LookRow EnemyBullet::kLooks[] = {
    // look   radius life  p4     picture
    {1,       10,    440,  false, &Self::DrawFlame},
    {2,       10,    40,   true,  &Self::DrawSpinner},
    {3,       27,    540,  false, &Self::DrawCharge},
    {4,       10,    440,  false, &Self::DrawArrow},
    {5,       15,    0,    false, &Self::DrawTrail},
    {6,       30,    340,  false, &Self::DrawRock},
    {7,       kKeep, 440,  false, &Self::DrawMeteor},
    {8,       25,    340,  false, &Self::DrawWheel},
    {9,       5,     440,  false, &Self::DrawPellet},
    {10,      12,    0,    false, &Self::DrawPulse},
    {11,      15,    640,  false, &Self::DrawOrb},
    {12,      30,    540,  false, &Self::DrawBigFlame},
    {13,      kKeep, 390,  false, &Self::DrawBlock},
    {14,      20,    15,   false, &Self::DrawBlast},
    {15,      63,    600,  false, &Self::DrawBigWheel},
    {16,      20,    520,  true,  &Self::DrawStar},
    {17,      30,    600,  false, &Self::DrawFlyer},
    {18,      20,    600,  true,  &Self::DrawBeam},
    {19,      14,    130,  false, &Self::DrawNeedle},
    {20,      kKeep, 540,  false, &Self::DrawMeteor},
    {21,      90,    540,  true,  &Self::DrawVortex},
    {22,      14,    130,  false, &Self::DrawFadeIn},
    {23,      20,    130,  false, &Self::DrawFadeIn},
    {24,      15,    630,  false, &Self::DrawBolt},
    {kNoLook, kKeep, 0,    false, nullptr},  // no look: never drawn, never timed out
};
// clang-format on

void EnemyBullet::DrawSprite() {
    const LookRow* row = kLooks;
    while (row->look != kNoLook && row->look != look) ++row;
    // The radius is set before the picture is drawn, so pictures such as DrawMeteor can replace
    // it.
    if (row->radius != kKeep) hitRadius = row->radius;
    if (row->draw != nullptr) (this->*row->draw)();
    // param4 replaces the row's lifetime only for rows marked so and only when non-zero. For
    // example, look 16 with param4 300 expires at 300, and with param4 0 at 520.
    if (row->life != 0) Expire(row->lifeFromParam4 && param4 != 0 ? param4 : row->life);
    // spin is wrapped after the picture has added its step, so it stays on the circle.
    spin = Wrap(spin);
}

void EnemyBullet::DrawFlame() {
    Flicker();
    QueueTurned(SpriteSlots::kParticle, 0, 0, 52, 47, x - 24.0f, y - 23.0f, 52, 47, White(alpha), angle);
    if (frame % 6 == 0) Effect(x, y, 45, 1, RandomAngle());
}

void EnemyBullet::DrawSpinner() {
    // animFrame is only wrapped here, not advanced. Across 0 to 44, the size grows from 36 to 80,
    // and with param4 0 alpha falls from 230 to 10.
    if (animFrame > 44) animFrame = 0;
    spin += 1200;
    const float size = static_cast<float>(36 + animFrame);
    alpha = param4 == 0 ? 230 - 5 * animFrame : 230;
    // The source x moves 36 per nine counts, so animFrame 20 reads cell 2 at x 268.
    QueueCentred(SpriteSlots::kAddEffect, static_cast<float>(196 + 36 * (animFrame / 9)), 20, 36, 36, x, y,
                 size, size, White(alpha), spin);
}

void EnemyBullet::DrawCharge() {
    ++animFrame;
    // Twelve counts give three cells of four, at x 110, 158 and 206, drawn at double size and
    // turned by param3.
    if (animFrame > 11) animFrame = 0;
    alpha = 215;
    QueueTurned(SpriteSlots::kAddEffect, static_cast<float>(110 + 48 * (animFrame / 4)), 67, 48, 31,
                x - 24.0f, y - 15.0f, 96, 62, White(alpha), param3);
    // No effects are made while the pause menu is open.
    if (!stagePlay.pauseOpen && animFrame % 3 == 0) Effect(x, y, 17, 1, RandomAngle());
}

// It tips toward the ground as it falls, but not while play stands still.
void EnemyBullet::DrawArrow() {
    // The arrow starts pointing along its travel: 0 for positive vx, 32768 otherwise.
    if (frame == 1) spin = vx > 0.0f ? 0 : 32768;
    if (frame >= 40 && stagePlay.eventLock == 0 && !stagePlay.shopOpen && !stagePlay.pauseOpen) {
        // A vx of exactly 0 passes both tests, so the two changes cancel and it does not turn.
        if (vx >= 0.0f) spin += 100;
        if (vx <= 0.0f) spin -= 100;
    }
    Effect(x, y, 36, 1, RandomAngle());
    alpha = 230;
    QueueTurned(SpriteSlots::kAddEffect, 444, 0, 84, 23, x - 42.0f, y - 11.0f, 84, 23, White(alpha), spin);
}

// Only its trail is seen.
void EnemyBullet::DrawTrail() {
    if (frame % 2 == 0) Effect(x, y, 14, 0, angle);
}

void EnemyBullet::DrawRock() {
    spin += 1200;
    QueueTurned(SpriteSlots::kParticle, 48, 0, 48, 47, x - 24.0f, y - 23.0f, 48, 47, White(255), spin);
}

// Look 7 is the meteor, big when it falls straight down or p3 is 1; look 20 a small one.
void EnemyBullet::DrawMeteor() {
    // Only look 7 can be big. The radius set here replaces the row's kKeep: 15 for look 20, 30
    // normal, 60 big.
    const bool big = look == 7 && (angle == 16384 || param3 == 1);
    hitRadius = look == 20 ? 15 : (big ? 60 : 30);
    if (frame >= 0 && frame <= 2) {
        // Each channel is drawn from 140 to 229 on frames 0 to 2, for a non-negative Random(), and
        // then stays fixed.
        tintRed = 140 + Random() % 90;
        tintGreen = 140 + Random() % 90;
        tintBlue = 140 + Random() % 90;
    }
    spin += 900;
    const float size = look == 20 ? 35.0f : (big ? 210.0f : 70.0f);
    QueueCentred(SpriteSlots::kAddEffect, 390, 23, 70, 70, x, y, size, size,
                 Tinted(240, tintRed, tintGreen, tintBlue), spin);
}

void EnemyBullet::DrawWheel() {
    spin += SpinStep(vx, 300.0f);
    QueueCentred(SpriteSlots::kAsukaBall, 0, 0, 52, 52, x, y, 52, 52, White(alpha), spin);
    if (frame % 6 == 0) Effect(x, y, 45, 3, 0);
    Fade(alpha, frame, 320, 20);
}

void EnemyBullet::DrawPellet() {
    spin += SpinStep(vx, 300.0f);
    QueueCentred(SpriteSlots::kAsukaBall, 94, 0, 21, 21, x, y, 21, 21, White(alpha), spin);
    Fade(alpha, frame, 420, 20);
}

void EnemyBullet::DrawPulse() {
    ++animFrame;
    if (animFrame > 20) animFrame = 0;
    spin += 2000;
    // The size cycles from 10 to 70 over 21 counts, while the colour stays a fixed tint.
    const float size = static_cast<float>(3 * animFrame + 10);
    QueueCentred(SpriteSlots::kAddEffect, 260, 56, 130, 130, x, y, size, size, Tinted(255, 200, 255, 40),
                 spin);
    // The lifetime came from the object file through a float: beyond the int range a plain cast is
    // undefined (and gave a shot that vanished at once).
    Expire(speed == 0.0f ? 330 : FloatConvert::ToInt(speed));
}

void EnemyBullet::DrawOrb() {
    QueueCentred(SpriteSlots::kParticle, 81, 72, 40, 40, x, y, 40, 40, White(255), angle);
}

void EnemyBullet::DrawBigFlame() {
    Flicker();
    QueueTurned(SpriteSlots::kParticle, 0, 0, 52, 47, x - 52.0f, y - 47.0f, 104, 94, White(alpha), angle);
    if (frame % 6 == 0) Effect(x, y, 45, 3, 0);
}

void EnemyBullet::DrawBlock() {
    if (frame == 1) alpha = tintRed = tintGreen = tintBlue = 255;
    QueueTurned(SpriteSlots::kAddEffect, 650, 191, 77, 80, x - 39.0f, y - 40.0f, 77, 80,
                Tinted(alpha, tintRed, tintGreen, tintBlue), 0);
    Fade(alpha, frame, 370, 10);
}

void EnemyBullet::DrawBlast() {
    // The blast grows 8 a frame from 20 and dims 14 a frame from 240. Its row ends it at frame 15,
    // drawn at size 140 with alpha 240 - 210 = 30.
    const float size = static_cast<float>(8 * frame + 20);
    QueueCentred(SpriteSlots::kAddEffect, 597, 61, 130, 130, x, y, size, size,
                 Tinted(240 - 14 * frame, tintRed, tintGreen, tintBlue), angle);
    // It moves itself once more: twice the speed.
    x += Cos(angle) * vx;
    y += Sin(angle) * vx;
}

void EnemyBullet::DrawBigWheel() {
    spin += SpinStep(vx, 300.0f);
    QueueCentred(SpriteSlots::kAsukaBall, 52, 0, 42, 42, x, y, 126, 126, White(alpha), spin);
    Fade(alpha, frame, 580, 20);
}

void EnemyBullet::DrawStar() {
    spin += 800;
    QueueCentred(SpriteSlots::kParticle, 161, 79, 48, 48, x, y, 48, 48, White(alpha), spin);
    // p4 comes from the object file: the fade's start is computed wide so that a lifetime near the int
    // range's low end does not wrap round to a fade that never comes.
    const int64_t fadeFrom = param4 == 0 ? 500 : int64_t{param4} - 20;
    // param4 300 starts the fade at 280, while param4 0 starts it at 500, twenty frames before the
    // row's 520.
    Fade(alpha, frame, static_cast<int32_t>(std::max<int64_t>(fadeFrom, INT32_MIN)), 20);
}

void EnemyBullet::DrawFlyer() {
    ++animFrame;
    if (animFrame > 3) animFrame = 0;
    if (frame == 1) alpha = 240;
    spin += SpinStep(vx, 300.0f);
    // The source row is picked by whether the motion along angle is rightward. animFrame runs 0 to
    // 3, giving two cells of two counts.
    const float v = Cos(angle) * vx > 0.0f ? 116.0f : 51.0f;
    QueueTurned(SpriteSlots::kParticle, static_cast<float>(209 + 103 * (animFrame / 2)), v, 103, 65,
                x - 51.0f, y - 32.0f, 103, 65, White(alpha), 0);
    Fade(alpha, frame, 580, 20);
}

void EnemyBullet::DrawBeam() {
    QueueTurned(SpriteSlots::kGenzanSpr, 288, 0, 198, 62, x - 99.0f, y - 31.0f, 198, 62, White(255), angle);
}

void EnemyBullet::DrawNeedle() {
    if (frame == 1) alpha = 250;
    QueueTurned(SpriteSlots::kParticle, 163, 127, 41, 26, x - 21.0f, y - 13.0f, 41, 26, White(alpha), angle);
    Fade(alpha, frame, 120, 20);
}

void EnemyBullet::DrawVortex() {
    spin += 4300;
    alpha = 240;
    QueueCentred(SpriteSlots::kAddEffect, 64, 855, 109, 109, x, y, 218, 218, White(alpha), spin);
}

// Looks 22 and 23 fade in over ten frames and out after 120.
void EnemyBullet::DrawFadeIn() {
    if (frame == 1) alpha = 10;
    // Alpha starts at 10 and climbs 24 a frame over frames 2 to 10, reaching 226.
    if (frame >= 2 && frame <= 10) alpha += 24;
    if (look == 22) {
        QueueTurned(SpriteSlots::kAddEffect, 550, 291, 41, 26, x - 21.0f, y - 13.0f, 41, 26, White(alpha),
                    angle);
    } else {
        QueueCentred(SpriteSlots::kGenzanSpr, 161, 72, 113, 113, x, y, 113, 113, White(alpha), angle);
    }
    Fade(alpha, frame, 120, 20);
}

void EnemyBullet::DrawBolt() {
    if (frame == 1) alpha = 250;
    QueueTurned(SpriteSlots::kGenzanSpr, 80, 185, 109, 43, x - 55.0f, y - 21.0f, 109, 43, White(alpha),
                angle);
    Fade(alpha, frame, 620, 20);
}

// Placement only sets the object active.
void EnemyBullet::Adjust(cEnemyObjectBase& o, KindPlacement& /*at*/) { o.active = 1; }
