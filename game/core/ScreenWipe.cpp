/*
 * Holds the wipe's state; StartWipe rewinds the counter, offsets and alpha before setting the
 * mode.
 */
#include "game/core/ScreenWipe.h"

int32_t wipeMode = 0;
int32_t wipeCounter = 0;
int32_t wipeAlpha = 255;
float wipeOffsetX = 0.0f;
float wipeOffsetY = 0.0f;

void StartWipe(int32_t mode) {
    wipeOffsetX = 0.0f;
    wipeOffsetY = 0.0f;
    wipeCounter = 0;
    wipeAlpha = 255;
    wipeMode = mode;
}
