// The walk-in before a boss's first talk: once play is held, the heroine runs toward the boss a few
// pixels a frame from whichever side she stands, and the camera follows her.
//
// A boss walks her only once she has stood on the ground and its event lock holds play. Walked while
// play runs, she would go a walk's step further each frame than her own keys take her; and the talk
// that the walk ends in stops her update, so a talk begun while she jumps or falls would hold her in
// the air until it ends.
#pragma once

#include <cstdint>

namespace BossWalkIn {

constexpr float kStep = 3.0f;

// One frame of the walk: a step of kStep toward bossX (the rest of the way when she is nearer than
// that), running toward it. True when she now stands level with the boss (the step was short), so a
// boss out of reach above or below her still lets the talk begin.
bool Step(float bossX);

// The standing pose that faces the way the walk went (she faces the boss); read it before
// `cPlayer::Stop`, which clears her pose.
int32_t StandingPose();

}  // namespace BossWalkIn
