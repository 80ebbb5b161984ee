/*
 * Sets only the kind, 999 hp, a 20 hit radius and killable.
 */
#include "game/objects/scene/StaffRoll02.h"

StaffRoll02::StaffRoll02() {
    kind = kKind;
    hp = 999.0f;
    hitRadius = 20;
    killable = 1;
}
