#include "game/objects/bossparts/Koumori.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/casters/CasterFrame.h"

namespace {
constexpr int32_t kAimFrames = 2;
constexpr float kAcceleration = 0.1f;
constexpr int32_t kCycle = 36;  // four wing beats of nine counts
}  // namespace

Koumori::Koumori() {
    kind = kKind;
    hitRadius = 20;
    halfWidth = 20;
    halfHeight = 14;
    harmful = 1;
    bounceTop = 1;
    killable = 1;
    stompable = 1;
    alwaysActive = 1;
    maxFall = 0.0f;
}

void Koumori::Move() {
    if (frame <= kAimFrames) angle = CasterFrame::AngleToPlayer(*this);
    // One step a frame: the last one may pass the top speed by less than a step.
    if (speed < vx) speed += kAcceleration;
    x += ShotHelpers::Cos(angle) * speed;
    y += ShotHelpers::Sin(angle) * speed;
}

void Koumori::DrawSprite() {
    // The wings beat twice as fast as the shared count.
    ++animFrame;
    if (animFrame >= kCycle) animFrame = 0;
    const bool left = ShotHelpers::Cos(angle) * speed < 0.0f;
    const float u = (left ? 560.0f : 732.0f) + 43.0f * static_cast<float>(animFrame / 9);
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, u, 0.0f, 43.0f, 33.0f, x - 21.0f, y - 16.0f);
}
