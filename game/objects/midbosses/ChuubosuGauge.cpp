/*
 * Draws the mid-boss gauge in screen space from one sheet: a fixed panel, a bar made of two caps
 * and a stretched middle, and a fill whose source window slides along the shine strip. Width and
 * fill are also stored in stagePlay, and the shine offset lives there too, so it carries over
 * between draws.
 */
#include "game/objects/midbosses/ChuubosuGauge.h"

#include <algorithm>

#include "game/core/StageServices.h"
#include "game/core/cStagePlay.h"

namespace {

using ChuubosuGauge::kBarRight;
using ChuubosuGauge::kShineStrip;
using ChuubosuGauge::kSlot;

void Screen(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh) {
    StageQuad q;
    q.slot = kSlot;
    q.src = {sx, sy, sw, sh};
    q.dst = {dx, dy, dw, dh};
    stageServices.queueQuad(q);
}

}  // namespace

void DrawChuubosuGauge(int32_t hp, int32_t maxHp) {
    // Three pixels per hit point. For example, maxHp 60 gives a 180-pixel bar; hp below 0 counts
    // as 0.
    const int32_t w = 3 * maxHp;
    const int32_t f = 3 * std::max(hp, 0);
    stagePlay.midBossGaugeWidth = w;
    stagePlay.midBossGaugeFill = f;
    const float right = static_cast<float>(kBarRight);
    Screen(0.0f, 0.0f, 269.0f, 72.0f, 532.0f, 2.0f, 269.0f, 72.0f);
    // Left cap, stretched middle and right cap. The bar's right end stays at kBarRight, so a
    // larger maxHp makes it grow to the left.
    Screen(269.0f, 16.0f, 4.0f, 20.0f, right - 4.0f - static_cast<float>(w), 50.0f, 4.0f, 20.0f);
    Screen(273.0f, 16.0f, 16.0f, 20.0f, right - static_cast<float>(w), 50.0f, static_cast<float>(w), 20.0f);
    Screen(289.0f, 16.0f, 4.0f, 20.0f, right, 50.0f, 4.0f, 20.0f);

    // The offset moves one pixel per call and wraps to 0 at 521.
    if (++stagePlay.midBossGaugeShine >= kShineStrip) stagePlay.midBossGaugeShine = 0;
    const int32_t s = stagePlay.midBossGaugeShine;
    const float ff = static_cast<float>(f);
    Screen(static_cast<float>(269 + s), 0.0f, ff, 16.0f, right - ff, 52.0f, ff, 16.0f);
    // The window runs past the strip's end: the rest is drawn again from the strip's start.
    if (s + f > kShineStrip) {
        const float rest = static_cast<float>(s + f - kShineStrip);
        // For example, s 500 and f 60 give rest 39: sheet x 269 to 307 drawn at screen x 748.
        Screen(269.0f, 0.0f, rest, 16.0f, static_cast<float>(kBarRight + kShineStrip - s - f), 52.0f, rest,
               16.0f);
    }
}
