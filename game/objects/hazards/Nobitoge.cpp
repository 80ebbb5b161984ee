/*
 * Move steps the phase in param3 through rest, extend and retract, changing halfWidth as the
 * spike's length at the Rhythm chosen by param4. Act tests her last point against HarmBox, built
 * from dir and that length. DrawSprite stretches and turns one cell to match. SetPosition goes
 * through Place.
 */
#include "game/objects/hazards/Nobitoge.h"

#include <algorithm>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ShotHelpers.h"

namespace {

struct Rhythm {
    int32_t clockMultiple;  // the rest restarts whenever the draw clock is a multiple of this
    int32_t restFrames;     // rest: extends once frame exceeds this
    int32_t step;           // pixels a frame while extending or retracting
    int32_t moveFrames;     // extending, retracting: changes phase once frame exceeds this
};
// With kSlow, a spike rests until frame passes 120, then grows 2 a frame, reaching 240 from 40
// after 100 frames, and holds until frame passes 180. kFast uses 60, 4 and 50, so it is full at
// the phase's end.
constexpr Rhythm kSlow = {440, 120, 2, 180};
constexpr Rhythm kFast = {160, 60, 4, 50};

}  // namespace

Nobitoge::Nobitoge() {
    kind = kKind;
    hp = 10.0f;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    fixedBox = 1;
    maxFall = 0.0f;
    alwaysActive = 1;
}

void Nobitoge::SetPosition(int32_t ix, int32_t iy) { Place(*this, ix, iy); }

void Nobitoge::Place(cEnemyObjectBase& o, int32_t ix, int32_t iy) {
    o.x = o.spawnX = static_cast<float>(ix);
    o.y = o.spawnY = static_cast<float>(iy);
    o.boxTop = o.y - static_cast<float>(o.halfHeight);
    o.boxLeft = o.x - static_cast<float>(o.halfWidth);
    o.boxRight = o.x + static_cast<float>(o.halfWidth);
    o.boxBottom = o.y + static_cast<float>(o.halfHeight);
}

void Nobitoge::Move() {
    const Rhythm& r = param4 == 1 ? kFast : kSlow;
    auto next = [this](int32_t phase) {
        param3 = phase;
        frame = 0;
    };
    switch (param3) {
        case 0:
            halfWidth = kShortest;
            halfHeight = 10;
            // Resetting frame whenever the shared clock is a multiple pulls every resting spike of
            // one speed back to the same start, so they extend together.
            if (r.clockMultiple != 0 && stagePlay.drawClock % r.clockMultiple == 0) frame = 0;
            if (frame > r.restFrames) next(1);
            break;
        case 1:
            // min and max clamp the last step, so the length lands exactly on kLongest or
            // kShortest.
            if (halfWidth < kLongest) halfWidth = std::min(halfWidth + r.step, kLongest);
            if (frame > r.moveFrames) next(2);
            break;
        case 2:
            if (halfWidth > kShortest) halfWidth = std::max(halfWidth - r.step, kShortest);
            if (frame > r.moveFrames) next(0);
            break;
        default:
            break;
    }
}

Nobitoge::Box Nobitoge::HarmBox() const {
    const float len = static_cast<float>(halfWidth);
    switch (dir) {
        // Along the growth axis, the box reaches len past the centre on the grown side and 20 on
        // the wall side, and it is 20 across. The sideways cases trim 8 from the grown end.
        case 2: return {x - 10.0f, y - 20.0f, x + 10.0f, y + len};
        case 8: return {x - 10.0f, y - len, x + 10.0f, y + 20.0f};
        case 6: return {x - 20.0f, y - 10.0f, x + len - 8.0f, y + 10.0f};
        case 4: return {x - len + 8.0f, y - 10.0f, x + 20.0f, y + 10.0f};
        default: return {x, y, x, y};  // no way to grow: harms nothing
    }
}

void Nobitoge::Act() {
    const Box b = HarmBox();
    // Left and right are strict, while top and bottom include their edges.
    if (b.left < player.lastX && player.lastX < b.right && b.top <= player.lastY && player.lastY <= b.bottom) {
        player.Damage(1);
    }
}

void Nobitoge::DrawSprite() {
    const float len = static_cast<float>(halfWidth);
    float left = x - 20.0f, top = y - 20.0f;
    int32_t turn = 0;
    switch (dir) {
        case 6: break;
        case 4: left = x + 20.0f - len; turn = 32768; break;
        case 2: left = x - len / 2.0f; top = y + len / 2.0f - 40.0f; turn = 16384; break;
        case 8: left = x - len / 2.0f; top = y - len / 2.0f; turn = -16384; break;
        default: return;
    }
    ShotHelpers::QueueTurned(SpriteSlots::kCommonEnemy, 664.0f - len, 70.0f, len, 40.0f, left, top, len,
                             40.0f, ShotHelpers::White(255), turn);
}

// Kinds 91-94 give dir 2, 4, 6 and 8; for example, kind 93 gives 2 * 2 + 2 = 6.
void Nobitoge::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.dir = 2 * (at.kind - kKind) + 2; }
