#include "game/bosses/BossWalkIn.h"

#include <cmath>

#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"

namespace BossWalkIn {

// The walk-in once ran only to the right: a heroine who landed right of the boss beyond its approach
// distance was walked away from it with play held for good. She now walks toward it from either side,
// as the talk event's walk-up does.
bool Step(float bossX) {
    const float dx = bossX - player.lastX;
    const float step = std::fabs(dx) < kStep ? std::fabs(dx) : kStep;
    const float move = dx >= 0.0f ? step : -step;
    player.anim = dx >= 0.0f ? cPlayer::kPoseRunRight : cPlayer::kPoseRunLeft;
    player.x += move;
    player.lastX += move;
    stageServices.cameraUpdate();
    return step < kStep;
}

int32_t StandingPose() {
    return player.anim == cPlayer::kPoseRunLeft ? cPlayer::kPoseStandLeft : cPlayer::kPoseStandRight;
}

}  // namespace BossWalkIn
