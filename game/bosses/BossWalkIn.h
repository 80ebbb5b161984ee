// The walk-in before a boss's first talk: once play is held, the heroine runs toward the boss a few
// pixels a frame from whichever side she stands, and the camera follows her.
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
