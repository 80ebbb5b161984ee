/*
 * An arrow sign drawn from slot 22, where dir picks the 65-pixel cell and dir 0 is treated as 2.
 * For example, dir 4 gives source x 65.
 */
#include "game/objects/Yajirusi.h"

#include "game/objects/ObjectHelpers.h"

Yajirusi::Yajirusi() { kind = kKind; }

void Yajirusi::DrawSprite() {
    if (dir == 0) dir = 2;
    ObjectHelpers::QueueCell(22, static_cast<float>(65 * (dir / 2) - 65), 160.0f, 65.0f, 52.0f, x - 32.0f,
                             y - 30.0f);
}
