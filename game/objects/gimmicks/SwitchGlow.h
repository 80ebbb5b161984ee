// The pressed look the three block switches share: the switch cell with a white glow over it whose
// opacity pulses between about 80 and 255.
#pragma once

#include <cstdint>

class cEnemyObjectBase;

namespace SwitchGlow {

// Draws the switch cell (sx, 212), 46 x 46, and, while pressed, the glow cell (gx, 212) with the
// pulse advanced by one frame.
void Draw(const cEnemyObjectBase& o, float sx, float gx, bool pressed, int32_t& glowAlpha, uint8_t& glowRising);

}  // namespace SwitchGlow
