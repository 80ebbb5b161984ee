/*
 * Runs the snow monster as two states on dir. At rest Move waits for frame over 140 with her last
 * x within 300, then restarts frame and attacks by p4 through CasterFrame::Shot until a frame
 * limit sets the rest again. DrawSprite takes the row by her side and the cell by state.
 */
#include "game/objects/snow/YukiKaijuu.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

namespace {
constexpr int32_t kOrbShot = 4;
constexpr int32_t kWaveShot = 17;
}  // namespace

YukiKaijuu::YukiKaijuu() {
    kind = kKind;
    maxFall = 0.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
    carriesMagic = 1;
    magicId = kIceMagic;
}

void YukiKaijuu::Move() {
    if (dir == 0) {
        if (frame > 140 && std::fabs(player.lastX - x) < 300.0f) {
            dir = 1;
            frame = 0;
        }
        return;
    }
    if (dir != 1) return;
    if (param4 == 0) {
        if (frame >= 35 && frame <= 115 && frame % 5 == 0) {
            // Each shot's side is chosen from her last x when it is fired, so a series turns if
            // she crosses over it.
            CasterFrame::Shot(x, y, kWaveShot, player.lastX < x ? -3.0f : 3.0f, 800, 800);
        }
        if (frame > 240) dir = 0;
    } else if (param4 == 1) {
        // The aim is taken once, on frame 20, and every orb of frames 35-95 keeps it.
        if (frame == 20) angle = CasterFrame::AngleToPlayer(*this);
        if (frame >= 35 && frame <= 95 && frame % 5 == 0) CasterFrame::Shot(x, y, kOrbShot, 3.0f, angle, 800);
        if (frame > 230) dir = 0;
    }
}

void YukiKaijuu::DrawSprite() {
    const float row = player.lastX < x ? 82.0f : 116.0f;
    float sx;
    if (dir == 1) {
        // Attacking, animFrame is held at 17, so the second cell stays (17 / 9 = 1); resting, it
        // wraps to 0, and the two cells take 9 frames each.
        if (animFrame > 17) animFrame = 17;
        sx = 214.0f + 35.0f * static_cast<float>(animFrame / 9);
    } else {
        if (animFrame > 17) animFrame = 0;
        sx = 144.0f + 35.0f * static_cast<float>(animFrame / 9);
    }
    ObjectHelpers::QueueCellScaled(SpriteSlots::kYukiEnemy, sx, row, 35.0f, 34.0f, x - 17.0f, y - 17.0f,
                                   35.0f, 35.0f);
}
