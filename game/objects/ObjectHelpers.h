// Small pieces the stage objects of the items, doors and goals share: the player's distance, the
// entrance test of doors and the shop, the hanging-or-falling motion of the collectable items, and
// queuing a sheet cell at a map position.
#pragma once

#include <cstdint>

class cEnemyObjectBase;

namespace ObjectHelpers {

// The player's last position lies within `distance` (inclusive) of the object's centre.
bool PlayerWithin(const cEnemyObjectBase& o, float distance);

// UP was pressed this frame while the heroine stands on the ground right in front of the object:
// at most 20 pixels across from its centre, her box bottom on the object's box bottom (the same
// floor).
bool PlayerEntering(const cEnemyObjectBase& o);

// The motion of the coin, the extra life and the heart: dir 0 or 1 hangs still (1 becomes 0), dir 2
// falls, starting with vy = param3 on the first frame.
void MoveHangingItem(cEnemyObjectBase& o);

// Queues the sheet cell (sx, sy, w, h) of a sprite slot drawn at its own size with its top-left at
// the map point (mx, my), i.e. relative to the game camera.
void QueueCell(int32_t slot, float sx, float sy, float w, float h, float mx, float my,
               uint32_t color = 0xFFFFFFFF);
// The same, stretched to w x h at the map point.
void QueueCellScaled(int32_t slot, float sx, float sy, float sw, float sh, float mx, float my, float w,
                     float h);

// Effects, sounds and the shared random number, by the same routes stage play uses.
void Effect(float x, float y, int32_t kind, int32_t subKind, int32_t angle);
void Sound(const char* file);
void Voice(const char* file);
int32_t Random();

}  // namespace ObjectHelpers
