#include "game/frontend/Options.h"

// The options screen runs inside the title; the scene id 1 is dispatched but never set.
void UpdateOptions() {}
