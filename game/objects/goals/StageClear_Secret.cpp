/*
 * Reuses the goal's Act and DrawSprite; only the band, flag and cells change.
 */
#include "game/objects/goals/StageClear_Secret.h"

StageClear_Secret::StageClear_Secret() {
    kind = kKind;
    bandEnd = 50.0f;
    secret = 1;
    poleCellX = 534.0f;
    gateCellX = 104.0f;
}
