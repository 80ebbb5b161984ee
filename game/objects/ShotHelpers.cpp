/*
 * Shared enemy-shot helpers. Angles are 16-bit values wrapped by masking, colours are packed ARGB
 * words with clamped components, and every quad is shifted from map to screen by the game camera.
 * DrawBall combines spin, one centred quad and a fade. RiseColumn and DrawColumn share the
 * object's frame and halfHeight and an alpha the caller owns, so RiseColumn's growth is what
 * DrawColumn's quads show. Both column functions need to see frame 1 to reset their state.
 */
#include "game/objects/ShotHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/core/FloatConvert.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"

namespace ShotHelpers {

float Sin(int32_t angle) { return VelaMath::Sin(static_cast<uint16_t>(angle)); }

float Cos(int32_t angle) { return VelaMath::Cos(static_cast<uint16_t>(angle)); }

int32_t AddAngle(int32_t a, int32_t d) {
    // Adds as unsigned so overflow wraps instead of being undefined. For example, 65000 + 1000
    // gives 66000, which Wrap turns into 464.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
}

int32_t Wrap(int32_t angle) { return angle & 0xFFFF; }

int32_t RandomAngle() { return 2 * stageServices.random(); }

int32_t SpinStep(float vx, float factor) { return FloatConvert::ToInt(vx * factor); }

uint32_t Tinted(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    auto c = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    // Alpha goes in the top byte, then red, green and blue. For example, Tinted(300, 255, 0, -5)
    // clamps to 0xFFFF0000.
    return (c(alpha) << 24) | (c(red) << 16) | (c(green) << 8) | c(blue);
}

uint32_t White(int32_t alpha) { return Tinted(alpha, 255, 255, 255); }

void Fade(int32_t& alpha, int32_t frame, int32_t from, int32_t step) {
    // Before `from` nothing changes. For example, alpha 50 with step 20 goes 30, 10, 0 and then
    // stays at 0.
    if (frame >= from) alpha = std::max(alpha - step, 0);
}

void Clamp(int32_t& alpha, int32_t low, int32_t high) { alpha = std::clamp(alpha, low, high); }

void QueueTurned(int32_t slot, float sx, float sy, float sw, float sh, float left, float top, float w,
                 float h, uint32_t color, int32_t angle) {
    StageQuad q;
    q.slot = slot;
    q.src = {sx, sy, sw, sh};
    q.dst = {left - gameCamera.x, top - gameCamera.y, w, h};
    q.color = color;
    q.angle = Wrap(angle);
    stageServices.queueQuad(q);
}

void QueueCentred(int32_t slot, float sx, float sy, float sw, float sh, float cx, float cy, float w, float h,
                  uint32_t color, int32_t angle) {
    // Shifts the top-left back by half the drawn size, so a 40 x 40 quad centred at (100, 100)
    // starts at (80, 80).
    QueueTurned(slot, sx, sy, sw, sh, cx - w / 2.0f, cy - h / 2.0f, w, h, color, angle);
}

bool PlayerCloser(const cEnemyObjectBase& o, float distance) {
    const float dx = player.lastX - o.x;
    const float dy = player.lastY - o.y;
    // Uses strict <, unlike ObjectHelpers::PlayerWithin, which uses <=.
    return dx * dx + dy * dy < distance * distance;
}

}  // namespace ShotHelpers

namespace ShotHelpers {

void DrawBall(cEnemyObjectBase& o, int32_t& alpha, int32_t slot, float sx, float sy, float sw, float sh,
              float size, int32_t fadeFrom, int32_t removeAt) {
    // vx 0.5 gives a step of 150 angle units a frame; a negative vx turns the spin the other way.
    o.spin = Wrap(AddAngle(o.spin, SpinStep(o.vx, 300.0f)));
    QueueCentred(slot, sx, sy, sw, sh, o.x, o.y, size, size, White(alpha), o.spin);
    // The fade comes after queuing, so the first fading frame is still drawn at the old alpha.
    Fade(alpha, o.frame, fadeFrom, 20);
    // This only flags removal; this frame's quad is already queued.
    if (o.frame >= removeAt) o.remove = 1;
}

void RiseColumn(cEnemyObjectBase& o, int32_t& alpha, bool beam) {
    if (o.frame == 1) {
        // On frame 1 the column starts with no height and a half width of 80.
        o.halfHeight = 0;
        o.halfWidth = 80;
    }
    // Frames up to 80 only gather. From 81 on, halfHeight grows 200 a frame up to 1200 for the
    // beam or 800 for the pillar, giving 200, 400, 600 and 800 on frames 81-84.
    if (o.frame > 80) {
        alpha += 100;
        o.halfHeight = std::min(o.halfHeight + 200, beam ? 1200 : 800);
        if (!beam && o.frame == 81) stageServices.playSe("SE/darkhasira.wav");
        // run pushes the particles 80 further each frame: 0 on frame 81, 400 on frame 86.
        const float run = 80.0f * static_cast<float>(o.frame - 81);
        for (int32_t i = 0; i < 4; ++i) {
            if (beam) {
                float px = o.x - 60.0f + static_cast<float>(stageServices.random() % 120);
                // angle 32768 moves the beam's particles toward smaller x; any other angle moves
                // them toward larger x.
                px += o.angle == 32768 ? -run : run;
                const float py = o.y - 50.0f + static_cast<float>(stageServices.random() % 100);
                stageServices.spawnEffect(px, py, 26, 0, 0);
            } else {
                const float py = o.y + static_cast<float>(stageServices.random() % 100) + run;
                const float px = o.x - 60.0f + static_cast<float>(stageServices.random() % 120);
                stageServices.spawnEffect(px, py, 26, 0, 0);
            }
        }
        // The beam hurts within 60 of its row and the pillar within 30 of its line. Damage(1) is
        // called on every frame from 81 on while the column lasts.
        const bool inColumn =
            beam ? std::fabs(o.y - player.lastY) <= 60.0f : std::fabs(o.x - player.lastX) <= 30.0f;
        if (inColumn) player.Damage(1);
    }
    if (o.frame == 83) stageServices.cameraShake(4.0f, 5);
    if (o.frame > 90) alpha -= 50;
    if (o.frame > 95) o.remove = 1;
    // Keeps the running sum from the +100 steps within 0-255.
    Clamp(alpha, 0, 255);
}

void DrawColumn(cEnemyObjectBase& o, int32_t& alpha, bool beam) {
    // alpha is reset on frame 1, so the caller's earlier value does not matter; RiseColumn raises
    // it from frame 81.
    if (o.frame == 1) alpha = 0;
    // The beam takes its effects' direction from param3; the pillar uses 16384.
    const int32_t along = beam ? o.param3 : 16384;
    // Every third frame spawns one effect at the centre and one up to 40 either side in x.
    if (o.frame % 3 == 0) {
        stageServices.spawnEffect(o.x, o.y, 58, 8, along);
        stageServices.spawnEffect(o.x - 40.0f + static_cast<float>(stageServices.random() % 80), o.y, 20, 8,
                                  along);
    }
    const float h = static_cast<float>(o.halfHeight);
    for (int32_t i = 0; i < 2; ++i) {
        if (beam) {
            // The side-on quad is turned by 16384 about its centre. param3 0 places it half the
            // height toward larger x, and any other value toward smaller x.
            const float left = o.param3 == 0 ? o.x + h / 2.0f : o.x - h / 2.0f;
            QueueTurned(SpriteSlots::kGenzanSpr, 0, 72, 80, 200, left, o.y - h / 2.0f, 140, h, White(alpha),
                        16384);
        } else {
            // The pillar's cell is stretched from y down to y + halfHeight, 80 wide and centred on
            // x.
            QueueTurned(SpriteSlots::kGenzanSpr, 0, 72, 80, 200, o.x - 40.0f, o.y, 80, h, White(alpha), 0);
        }
    }
}

}  // namespace ShotHelpers
