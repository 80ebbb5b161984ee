// The flying dog's wing-beat cells on the common enemy sheet (55 x 35 in row 230, four a side), drawn
// for any dog that flies without its glow.
#pragma once

class cEnemyObjectBase;

namespace FlyingDogCells {

// Advances nothing but the cycle's wrap: animFrame restarts after 35; the dog faces right while
// vx >= 0. `left` is how far left of the centre the cell starts.
void Draw(cEnemyObjectBase& o, float left);

}  // namespace FlyingDogCells
