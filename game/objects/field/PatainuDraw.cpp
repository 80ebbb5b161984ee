/*
 * Draws the flapping dog in two ways. FlapCell and DrawFlap pick one of eight cells by animFrame
 * and facing. DrawMagicDog draws its own row, spawns a sparkle and lays a 250-pixel glow whose
 * alpha comes from GlowAlpha. Each wraps an animFrame above 35 back to 0 itself.
 */
#include "game/objects/field/PatainuDraw.h"

#include "game/core/cEnemyObjectBase.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

namespace PatainuDraw {

namespace {

constexpr int32_t kLastFrame = 35;
constexpr int32_t kFramesPerCell = 9;

// Wraps into 0 to 255 even for negative input: -86 gives 170.
int32_t Mod256(int32_t v) { return ((v % 256) + 256) % 256; }

}  // namespace

int32_t FlapCell(cEnemyObjectBase& o) {
    if (o.animFrame > kLastFrame) o.animFrame = 0;
    const int32_t cell = o.animFrame < 0 ? 0 : o.animFrame / kFramesPerCell;
    // animFrame 0 to 35 gives cells 0 to 3, shifted by 4 when moving right or standing still.
    return o.vx >= 0.0f ? cell + 4 : cell;
}

void DrawFlap(cEnemyObjectBase& o, float left) {
    const int32_t cell = FlapCell(o);
    ObjectHelpers::QueueCell(kEnemySheet, kFlapWidth * static_cast<float>(cell), kFlapRow, kFlapWidth,
                             kFlapHeight, o.x - left, o.y - 17.0f);
}

// Over one cycle the alpha rises from 170 at a 0 to 242 at a 18, then falls from 238 at a 19 to
// 174 at a 35.
int32_t GlowAlpha(int32_t a) { return a <= 18 ? Mod256(4 * a - 86) : Mod256(58 - 4 * a); }

void DrawMagicDog(cEnemyObjectBase& o) {
    if (o.animFrame > kLastFrame) o.animFrame = 0;
    const int32_t a = o.animFrame;
    const float cell = static_cast<float>(a < 0 ? 0 : a / kFramesPerCell);
    const float sx = (o.vx >= 0.0f ? 868.0f : 648.0f) + cell * kFlapWidth;
    ObjectHelpers::QueueCell(kEnemySheet, sx, 270.0f, kFlapWidth, 48.0f, o.x - 27.0f, o.y - 24.0f);
    // With animFrame 0 to 35, the sparkle appears at frames 3 and 21, twice each cycle.
    if (a % 18 == 3) ObjectHelpers::Effect(o.x, o.y + 30.0f, kSparkleEffect, 0, 0);
    ShotHelpers::QueueTurned(kEffectSheet, 550.0f, 191.0f, 100.0f, 100.0f, o.x - 125.0f, o.y - 100.0f, 250.0f,
                             250.0f, ShotHelpers::White(GlowAlpha(a)), 0);
}

}  // namespace PatainuDraw
