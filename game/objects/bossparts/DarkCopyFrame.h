// What the four dark copies share: the rest phase that clears their touch and their magic, the arming
// of an attack phase with its magic, the way back to rest, the side the heroine is on, the defeat's
// sound and burst, the pose drawn in grey from a boss's sheet, and the stacked HP bar under one panel.
#pragma once

#include <cstdint>
#include <span>

class cEnemyObjectBase;

namespace DarkCopyFrame {

constexpr int32_t kRest = 0;

// Phase 0 of a copy: harmless and without magic every frame. True when `length` frames of rest are
// over; frame is then 0 and the caller draws the next phase.
bool Rest(cEnemyObjectBase& o, int32_t length);
// At frame 1 of an attack phase the copy carries `magicId` (the staff can knock it out).
void Arm(cEnemyObjectBase& o, int32_t magicId);
// Past frame `last` of an attack phase, back to rest with frame 0.
void EndAfter(cEnemyObjectBase& o, int32_t last);

bool PlayerLeft(const cEnemyObjectBase& o);
bool PlayerRight(const cEnemyObjectBase& o);
// 16-bit angle from the copy to the heroine's last position.
int32_t Aimed(const cEnemyObjectBase& o);
// An enemy shot of kind 400 from the copy's centre.
void Shot(const cEnemyObjectBase& o, int32_t pattern, float speed, int32_t angle);

// The frame of the killing hit: the boss-break sound, the copy's damage voice (none when null) and
// a burst.
void Defeat(const cEnemyObjectBase& o, const char* voice);

// One row of a copy's pose table: the look it draws, where the animation count wraps, the cell
// (count / divisor + add), the sheet cell (step x cell, v, sw, sh) and the quad's offset and size.
struct Pose {
    int32_t look;
    int32_t wrap;
    int32_t divisor;
    int32_t add;
    float step, v, sw, sh;
    float ox, oy, dw, dh;
};
// Draws the row of the copy's look from the sheet in `slot`, opaque grey; a look without a row draws
// nothing.
void DrawPose(cEnemyObjectBase& o, int32_t slot, std::span<const Pose> poses, int32_t grey);

// The copy's HP bar: `scale` pixels per point of coins (the bar) and of HP (the fill, kept within
// 0-800), moved down by `rowDown`, with the panel behind it when `panel` is set; the shine scrolls
// the copy's own counter.
struct Bar {
    int32_t scale;
    int32_t rowDown;
    bool panel;
};
void DrawBar(const cEnemyObjectBase& o, const Bar& bar, int32_t& shine);

}  // namespace DarkCopyFrame
