// Pieces the enemy shots share: angle arithmetic on the 16-bit circle, the opacity fades, the colours
// built from an alpha and a tint, and queuing one sheet cell turned about its centre at a map position.
#pragma once

#include <cstdint>

class cEnemyObjectBase;

namespace ShotHelpers {

float Sin(int32_t angle);
float Cos(int32_t angle);
// A sum of angles that wraps instead of overflowing; the result may lie outside 0-65535.
int32_t AddAngle(int32_t a, int32_t d);
// An angle brought into 0-65535.
int32_t Wrap(int32_t angle);
// Twice the shared random number: a random direction.
int32_t RandomAngle();
// A float speed turned into a whole-number angle step (NaN and huge values are cut safely).
int32_t SpinStep(float vx, float factor);

// White at an opacity, and a colour at an opacity; every component is kept within 0-255.
uint32_t White(int32_t alpha);
uint32_t Tinted(int32_t alpha, int32_t red, int32_t green, int32_t blue);
// From frame `from` on, alpha falls by `step` a frame and stops at 0.
void Fade(int32_t& alpha, int32_t frame, int32_t from, int32_t step);
// alpha kept within low-high.
void Clamp(int32_t& alpha, int32_t low, int32_t high);

// Queues the sheet cell (sx, sy, sw, sh) of a sprite slot stretched to w x h with its top-left at the
// map point (left, top), turned by a 16-bit angle about its centre.
void QueueTurned(int32_t slot, float sx, float sy, float sw, float sh, float left, float top, float w,
                 float h, uint32_t color, int32_t angle);
// The same, centred on the map point (cx, cy).
void QueueCentred(int32_t slot, float sx, float sy, float sw, float sh, float cx, float cy, float w, float h,
                  uint32_t color, int32_t angle);

// The player's last position lies strictly closer than `distance` to the object's centre.
bool PlayerCloser(const cEnemyObjectBase& o, float distance);

}  // namespace ShotHelpers

namespace ShotHelpers {

// The bouncing and reflecting balls' drawing: spin by vx x 300, one quad of the cell turned by it,
// the fade by 20 from `fadeFrom` and removal at `removeAt`.
void DrawBall(cEnemyObjectBase& o, int32_t& alpha, int32_t slot, float sx, float sy, float sw, float sh,
              float size, int32_t fadeFrom, int32_t removeAt);

// The pillar (upright, `beam` false) and the beam (on its side): gathering for 80 frames, then the
// column grows and hurts, the camera shakes once, and it fades and goes.
void RiseColumn(cEnemyObjectBase& o, int32_t& alpha, bool beam);
void DrawColumn(cEnemyObjectBase& o, int32_t& alpha, bool beam);

}  // namespace ShotHelpers
