/*
 * Hops with MoveFall until kJumps hops are counted, then stands summoning the rows of its wave
 * table for kWaveEnd frames and starts over. Both classes share this code. They differ only in the
 * values passed to the protected constructor, which set hit points, magic, timing and the wave
 * table that wave_ views. frame is zeroed at each hop and at each switch of summoning.
 */
#include "game/objects/midbosses/ChuubosuUsagi.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/FloatConvert.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"

namespace {

using Summon = ChuubosuUsagi::Summon;

// Each row fires once, on its frame; rows with signOnly false launch at vx + dvx, so at vx = -3
// the row with dvx 1.0 goes at -2.
constexpr Summon kWave[] = {
    {120, true, ObjectKinds::kNormalUsagi, 0.0f, false, 9},
    {125, true, ObjectKinds::kKuroUsagi, -1.0f, false, 9},
    {130, true, ObjectKinds::kPinkUsagi, 1.0f, false, 0},
    {135, true, ObjectKinds::kKiUsagi, 0.5f, false, 0},
};
constexpr Summon kWave2[] = {
    {120, true, ObjectKinds::kNormalUsagi, 0.0f, false, 9},
    {125, false, ObjectKinds::kKuroUsagi, -1.0f, false, 9},
    {130, true, ObjectKinds::kPinkUsagi, 1.0f, false, 0},
    {135, false, ObjectKinds::kKiUsagi, 0.5f, false, 0},
    {140, true, ObjectKinds::kAoUsagi, 1.0f, false, 0},
    {145, false, ObjectKinds::kMidoriUsagi, 0.0f, true, 0},
};
constexpr int32_t kWaveEnd = 200;

}  // namespace

ChuubosuUsagi::ChuubosuUsagi() : ChuubosuUsagi(kKind, 40, 1, 120, 140, kWave) {}

ChuubosuUsagi::ChuubosuUsagi(int32_t kindNumber, int32_t hitPoints, int32_t magic, int32_t effectFrame,
                             int32_t jumpFrame, std::span<const Summon> wave)
    : ChuubosuBase(kindNumber, hitPoints, 40, 60, 50, magic),
      effectFrame_(effectFrame),
      jumpFrame_(jumpFrame),
      wave_(wave) {}

ChuubosuUsagi2::ChuubosuUsagi2() : ChuubosuUsagi(kKind, 35, 8, 100, 120, kWave2) {}

void ChuubosuUsagi::Move() {
    if (summoning == 0) {
        MoveFall();
        // effectFrame_ comes before jumpFrame_ in both sets of values, so the effect shows before
        // each hop.
        if (frame == effectFrame_) ObjectHelpers::Effect(x, y, 35, 0, 0);
        if (frame >= jumpFrame_) {
            ObjectHelpers::Sound("SE/ball.wav");
            vy = -12.0f;
            ++jumpCount;
            frame = 0;
        }
        // The last hop is called off in the frame it starts.
        if (jumpCount >= kJumps) {
            summoning = 1;
            vy = 0.0f;
            frame = 0;
            jumpCount = 0;
        }
        return;
    }
    childCount = 0;
    // The count is redone on every summoning frame, and the cap is checked before the frame's
    // rows, so at 19 one more is still made.
    for (const cEnemyObjectBase* o : objectManager.objects) childCount += o->kind == param3 && o->dir == dir;
    if (childCount < kChildCap) {
        for (const Summon& s : wave_) {
            if (frame != s.frame) continue;
            if (s.sound) ObjectHelpers::Sound("SE/puni.wav");
            const float p2 = s.signOnly ? (vx >= 0.0f ? 1.0f : -1.0f) : vx + s.dvx;
            objectManager.CreateObject(x, y, s.kind, 0, p2, s.p3, 0);
        }
    }
    if (frame >= kWaveEnd) {
        frame = 0;
        summoning = 0;
    }
}

void ChuubosuUsagi::Act() {
    HitMap();
    CheckDefeat();
}

void ChuubosuUsagi::DrawSprite() {
    // Faster walking shortens the frame period: |vx| 0 gives 9, 3 gives 6, and 8 counts as 6,
    // giving 3.
    int32_t n = std::abs(std::clamp(FloatConvert::ToInt(vx), -8, 8));
    if (n >= 8) n = 6;
    const int32_t period = 9 - n;
    if (animFrame >= 5 * period) animFrame = 0;
    const int32_t col = animFrame / period + (vx >= 0.0f ? 6 : 0);
    DrawBody(SpriteSlots::kUsagi, 41.0f * static_cast<float>(col), 0.0f, 41.0f, 32.0f, 61.0f, 48.0f, 123.0f,
             96.0f);
}
