/*
 * Act takes the star when the heroine comes within kTouchDistance: it plays the sound, sets the
 * area's taken flag, throws fifteen effects and asks for removal. DrawSprite spins the star,
 * sparkles and pulses a halo.
 */
#include "game/objects/goals/SecretStar.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cAreaInfo.h"
#include "game/objects/ObjectHelpers.h"

using namespace ObjectHelpers;

SecretStar::SecretStar() {
    kind = kKind;
    halfWidth = 30;
    halfHeight = 30;
}

void SecretStar::Act() {
    if (!PlayerWithin(*this, kTouchDistance)) return;
    Sound("SE/secretmoon.wav");
    areaInfo.secretStarTaken = 1;
    for (int32_t i = 0; i < 14; ++i) Effect(x, y, 28, 0, 0);
    Effect(x, y, 10, 0, 0);
    remove = 1;
}

void SecretStar::DrawSprite() {
    // Its own turn runs at twice the drawing clock.
    if (++animFrame > 179) animFrame = 0;
    if (animFrame % 12 == 0) Effect(x, y, 28, 0, 0);
    // animFrame runs 0-179, so animFrame / 10 picks one of 18 cells, each 42 wide, starting at x
    // 130.
    QueueCell(SpriteSlots::kCommonObj, 130.0f + 42.0f * static_cast<float>(animFrame / 10), 338.0f, 42.0f,
              42.0f, x - 26.0f, y - 26.0f);

    glowAlpha += glowRising ? 2 : -2;
    // The bounds are tested after the step, so the alpha actually swings from 48 to 202. From 50
    // falling, it steps to 48, which is below 50 and turns it back up.
    if (glowAlpha < 50) glowRising = 1;
    if (glowAlpha > 200) glowRising = 0;
    // The alpha is masked to a byte and packed as the top byte above full white.
    const uint32_t alpha = static_cast<uint32_t>(glowAlpha) & 0xFFu;
    QueueCell(SpriteSlots::kAddEffectThird, 0.0f, 0.0f, 110.0f, 110.0f, x - 55.0f, y - 55.0f,
              (alpha << 24) | 0x00FFFFFFu);
}
