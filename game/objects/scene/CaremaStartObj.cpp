#include "game/objects/scene/CaremaStartObj.h"

CaremaStartObj::CaremaStartObj() {
    kind = kKind;
    halfWidth = 40;
    halfHeight = 40;
}
