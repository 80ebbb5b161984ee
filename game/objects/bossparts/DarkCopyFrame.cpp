/*
 * Implements the helpers the dark copies share: phase bookkeeping on frame and dir, aiming and
 * shots through CasterFrame, the defeat effects, and drawing through queued quads. DrawPose and
 * DrawBar read the copy's look, animFrame, coins and hp but do not advance animFrame. The only
 * state DrawBar changes is the caller's shine counter.
 */
#include "game/objects/bossparts/DarkCopyFrame.h"

#include <algorithm>
#include <cmath>

#include "game/core/FloatConvert.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/casters/CasterFrame.h"

namespace DarkCopyFrame {

namespace {

constexpr int32_t kShineStrip = 521;
constexpr int32_t kFillLimit = 800;

// Queues one quad from the boss-system sheet at a fixed screen position that the camera does not
// move.
void Screen(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh) {
    StageQuad q;
    q.slot = SpriteSlots::kBossSystem;
    q.src = {sx, sy, sw, sh};
    q.dst = {dx, dy, dw, dh};
    stageServices.queueQuad(q);
}

}  // namespace

bool Rest(cEnemyObjectBase& o, int32_t length) {
    o.carriesMagic = 0;
    o.harmful = 0;
    if (o.frame < length) return false;
    o.frame = 0;
    return true;
}

void Arm(cEnemyObjectBase& o, int32_t magicId) {
    // Only frame 1 sets the magic, so it is armed once per phase and stays until Rest clears it.
    if (o.frame != 1) return;
    o.carriesMagic = 1;
    o.magicId = magicId;
}

void EndAfter(cEnemyObjectBase& o, int32_t last) {
    // With last 270, the phase runs through frame 270 and returns to rest when frame is 271.
    if (o.frame <= last) return;
    o.dir = kRest;
    o.frame = 0;
}

// The comparisons are strict: when her x equals the copy's, both PlayerLeft and PlayerRight are
// false.
bool PlayerLeft(const cEnemyObjectBase& o) { return player.lastX < o.x; }

bool PlayerRight(const cEnemyObjectBase& o) { return player.lastX > o.x; }

int32_t Aimed(const cEnemyObjectBase& o) { return CasterFrame::AngleToPlayer(o); }

void Shot(const cEnemyObjectBase& o, int32_t pattern, float speed, int32_t angle) {
    CasterFrame::Shot(o.x, o.y, pattern, speed, angle, 0);
}

void Defeat(const cEnemyObjectBase& o, const char* voice) {
    ObjectHelpers::Sound("SE/bossbrake.wav");
    if (voice != nullptr) ObjectHelpers::Voice(voice);
    ObjectHelpers::Effect(o.x, o.y, 10, 0, 3000);
}

void DrawPose(cEnemyObjectBase& o, int32_t slot, std::span<const Pose> poses, int32_t grey) {
    const auto row = std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return p.look == o.look; });
    if (row == poses.end()) return;
    // Example with Asuka's look 9 row (wrap 16, divisor 4, add 4): animFrame 0-15 gives cells 4-7,
    // which is source x 128-224 at step 32.
    if (o.animFrame >= row->wrap) o.animFrame = 0;
    const int32_t cell = o.animFrame / row->divisor + row->add;
    StageQuad q;
    q.slot = slot;
    q.src = {row->step * static_cast<float>(cell), row->v, row->sw, row->sh};
    q.dst = {o.x - gameCamera.x - row->ox, o.y - gameCamera.y - row->oy, row->dw, row->dh};
    q.color = ShotHelpers::Tinted(255, grey, grey, grey);
    stageServices.queueQuad(q);
}

void DrawBar(const cEnemyObjectBase& o, const Bar& bar, int32_t& shine) {
    // Example: coins 50 at scale 4 gives a 200-pixel bar that ends at x 787, with a 4-pixel cap on
    // either side.
    const int32_t width = bar.scale * FloatConvert::ToInt(std::floor(o.coins));
    // Overkill leaves HP below 0 while the copy dies: the fill stays empty rather than turning over.
    const int64_t points = int64_t{bar.scale} * FloatConvert::ToInt(o.hp);
    const int32_t fill = static_cast<int32_t>(std::clamp<int64_t>(points, 0, kFillLimit));
    const float down = static_cast<float>(bar.rowDown);
    const float w = static_cast<float>(width);
    const float f = static_cast<float>(fill);
    if (bar.panel) Screen(0.0f, 0.0f, 269.0f, 72.0f, 532.0f, 2.0f, 269.0f, 72.0f);
    Screen(269.0f, 16.0f, 4.0f, 20.0f, 783.0f - w, 50.0f + down, 4.0f, 20.0f);
    Screen(273.0f, 16.0f, 16.0f, 20.0f, 787.0f - w, 50.0f + down, w, 20.0f);
    Screen(289.0f, 16.0f, 4.0f, 20.0f, 787.0f, 50.0f + down, 4.0f, 20.0f);
    if (++shine >= kShineStrip) shine = 0;
    const float s = static_cast<float>(shine);
    Screen(269.0f + s, 0.0f, f, 16.0f, 787.0f - f, 52.0f + down, f, 16.0f);
    // Example: shine 400 and fill 200 pass the 521-pixel strip by 79. This second quad draws those
    // 79 pixels from the strip's start at screen x 708-787, over the end of the first quad.
    if (shine + fill > kShineStrip) {
        const float rest = s + f - static_cast<float>(kShineStrip);
        Screen(269.0f, 0.0f, rest, 16.0f, 1308.0f - s - f, 52.0f + down, rest, 16.0f);
    }
}

}  // namespace DarkCopyFrame
