// The route player on the snowball she rolls (the snow woods): pushed to a ledge it stops there, and
// standing on it she is kept on its top as it rolls under her feet, which her look-ahead does not
// foresee (it is neither solid nor harmful to it). Once on it, she jumps off toward where she is going
// with the jump held through its rise.
#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/snow/Yukidama.h"
#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

namespace {

// The jump off it is held this long (a full jump).
constexpr int kSnowballJumpFrames = 16;
// Her feet this near its top count as standing on it.
constexpr float kOnTop = 6.0f;

}  // namespace

uint16_t RoutePlayer::OffTheSnowball() {
    const uint16_t toward = targetX_ >= player.lastX ? kButtonRight : kButtonLeft;
    if (snowballJump_ > 0) {
        --snowballJump_;
        return static_cast<uint16_t>(toward | kButtonJump);
    }
    const float feet = player.lastY + static_cast<float>(player.halfHeight);
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || o->kind != Yukidama::kKind) continue;
        const bool across =
            std::fabs(o->x - player.lastX) < static_cast<float>(o->halfWidth + player.halfWidth);
        if (!across || std::fabs(feet - o->boxTop) > kOnTop || player.vy < 0.0f) continue;
        // A press is a frame held after one let go.
        if ((last_ & kButtonJump) != 0) return toward;
        snowballJump_ = kSnowballJumpFrames - 1;
        return static_cast<uint16_t>(toward | kButtonJump);
    }
    return 0;
}

}  // namespace gamehost
