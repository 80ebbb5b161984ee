// What the casting enemies share: the window around the view inside which they cast, the walking
// half of a wizard's frame with its turn into the cast, the angle to the heroine, shots made through
// the factory, and the two sheets' drawing (wizards, jumping rabbits).
#pragma once

#include <cstdint>

class cEnemyObjectBase;

namespace CasterFrame {

constexpr int32_t kWalking = 0;
constexpr int32_t kCasting = 1;

// camera x − 250 ≤ x < camera x + 1050 and camera y − 200 ≤ y < camera y + 800.
bool InWindow(const cEnemyObjectBase& o);
// The narrower window of some jumping rabbits' shots: camera x − 200 ≤ x < camera x + 1000.
bool InShotWindow(const cEnemyObjectBase& o);

// A wizard walking (state 0): falls and walks unless `still`, pose 0, and past `walkTime` frames
// turns to casting with frame 0. True when the cast runs in this call.
bool WizardWalk(cEnemyObjectBase& o, int32_t walkTime, bool still = false);
// A jumping rabbit flying (state 0) along its object file's direction, pose 0; past 240 frames it
// turns to casting (pose 1) with frame 0.
void FlyStraight(cEnemyObjectBase& o);
// Past `endAfter` frames of casting, back to walking.
void EndCast(cEnemyObjectBase& o, int32_t endAfter, int32_t restartFrame = 0);

// The charge effect (kind 9) at the caster.
void Charge(const cEnemyObjectBase& o);
// 16-bit angle from the caster to the heroine's last position.
int32_t AngleToPlayer(const cEnemyObjectBase& o);
// An enemy shot of kind 400 at (x, y): pattern, speed, direction, p4.
void Shot(float x, float y, int32_t pattern, float speed, int32_t angle, int32_t p4);

// Wizards face right while vx > 0; jumping rabbits while cos(angle) > 0.
bool WizardFacesRight(const cEnemyObjectBase& o);
bool FlyerFacesRight(const cEnemyObjectBase& o);

// The wizard's cell of its row (51 x 80 in slot 14), by pose; the jumping rabbit's (45 x 48 in slot 15).
void DrawWizard(cEnemyObjectBase& o, float rowTop);
void DrawFlyer(cEnemyObjectBase& o, float rowTop);

// A wizard's make-up: hit radius 17, 15 x 30, pose 1 until its first walk, the enemy flags, the magic.
void MakeWizard(cEnemyObjectBase& o, int32_t kind, int32_t magic);
// A jumping rabbit's: 25 x 14, the enemy flags, the magic.
void MakeFlyer(cEnemyObjectBase& o, int32_t kind, int32_t magic);

}  // namespace CasterFrame
