// The screen-change effect's state, drawn last in every stage draw and in the front end's scenes.
#pragma once

#include <cstdint>

extern int32_t wipeMode;  // 0 fade in, 1 fade out, 5 stripes, 6 the staff-roll exit
extern int32_t wipeCounter;
extern int32_t wipeAlpha;  // 0-255
extern float wipeOffsetX;
extern float wipeOffsetY;

// Starts a wipe of this mode from its beginning.
void StartWipe(int32_t mode);
