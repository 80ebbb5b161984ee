#include "game/frontend/KeyConfig.h"

// The key configuration runs inside the title; the scene id 2 is dispatched but never set.
void UpdateKeyConfig() {}
