// The flying dog's pictures on the common enemy sheet: the plain dog flapping (four cells each way,
// used by the dog that swings sideways and by the castle's dog that swings up and down), and the
// magic-carrying dog with its sparkles and its glow.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cEnemyObjectBase;

namespace PatainuDraw {

constexpr int32_t kEnemySheet = SpriteSlots::kCommonEnemy;  // "img/commonenemy01.png"
constexpr int32_t kEffectSheet = SpriteSlots::kAddEffect;   // "img/addeffect.png"
constexpr float kFlapRow = 230.0f;
constexpr float kFlapWidth = 55.0f;
constexpr float kFlapHeight = 35.0f;
constexpr int32_t kSparkleEffect = 54;

// The flap's cell for the object's animFrame (wrapped to 0 past 35): 0-3 facing left, 4-7 facing
// right (vx ≥ 0).
int32_t FlapCell(cEnemyObjectBase& o);

// Queues the plain dog's cell with its top-left `left` pixels left of and 17 above the centre.
void DrawFlap(cEnemyObjectBase& o, float left);

// The glow's opacity at animation frame a (0-35): (4a − 86) up to frame 18, (58 − 4a) after, each
// taken as a remainder of 256 that is never negative.
int32_t GlowAlpha(int32_t a);

// The magic-carrying dog: its 55 x 48 cell, a sparkle every 18 frames and the glow behind it.
void DrawMagicDog(cEnemyObjectBase& o);

}  // namespace PatainuDraw
