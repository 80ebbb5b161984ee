/*
 * Draws a block switch and, while it is pressed, steps a glow pulse whose state lives in the
 * caller, so the pulse advances once per Draw call.
 */
#include "game/objects/gimmicks/SwitchGlow.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

namespace SwitchGlow {

void Draw(const cEnemyObjectBase& o, float sx, float gx, bool pressed, int32_t& glowAlpha, uint8_t& glowRising) {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, sx, 212.0f, 46.0f, 46.0f, o.x - 23.0f, o.y - 23.0f);
    if (!pressed) return;
    // Alpha moves 5 a call: starting from 100 it falls to 80, rises to 255, then falls again.
    if (glowRising) {
        glowAlpha += 5;
        if (glowAlpha > 254) glowRising = 0;
    } else {
        glowAlpha -= 5;
        if (glowAlpha < 81) glowRising = 1;
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, gx, 212.0f, 46.0f, 46.0f, o.x - 23.0f, o.y - 23.0f,
                             ShotHelpers::White(glowAlpha));
}

}  // namespace SwitchGlow
