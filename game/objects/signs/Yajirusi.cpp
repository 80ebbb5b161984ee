#include "game/objects/signs/Yajirusi.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

Yajirusi::Yajirusi() { kind = kKind; }

void Yajirusi::DrawSprite() {
    if (dir == 0) dir = 2;
    // The cell's column is counted in floats: p1 comes from the object file, and for a p1 near the int
    // range's ends the product overflowed.
    const float column = 65.0f * static_cast<float>(dir / 2) - 65.0f;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, column, 160.0f, 65.0f, 52.0f, x - 32.0f, y - 30.0f);
}
