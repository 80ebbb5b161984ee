#include "game/core/SlotQuad.h"

// The sprite slots join with the sprite module; until then there is nothing to queue on.
void DrawSlotQuad(int32_t, const SpriteRect&, const SpriteRect&, uint32_t) {}
