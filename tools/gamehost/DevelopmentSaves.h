// Save files for trying the route player on a later stage without walking the stages before it. They
// are written by the game's own save code, as the program writes them, but they are a development aid
// only: a kept segment of a route starts from the saves the segment before it ended with, never from
// these.
#pragma once

#include <cstdint>

namespace gamehost {

// Writes, into the save folder the program uses now (call it after the program started and before its
// first frame, so that the title reads them), the slot and global files of a game that has cleared
// every stage of the world map up to `world`-`stage` (every stage of the worlds before it and the
// stages of its world numbered up to it) with its moon shard (but the moon tower's, which its clear by
// the moon arrival's talk never records), standing on the world map on the last of them, as after its
// clear. What a played game gathers besides (coins, misses, talks seen, play time) is
// not made up.
void WriteClearedSaves(int32_t world, int32_t stage);

// As above, the saves of the way into world 8: worlds 1-6 cleared with their shards and the moon arrival,
// world 7's stages up to 7-6 cleared, 7-7 cleared through its secret goal only (which opens world 8's
// door in the world-select hall; 7-8 is left alone), and world 8's stages up to `stage` cleared with
// their shards. With `stage` 0 she stands on the world-7 map on 7-7, as after its secret goal; else on
// the world-8 map on that stage.
void WriteWorldEightSaves(int32_t stage);

// The saves the moon arrival leaves: every stage of worlds 1-6 cleared with its moon shard (the moon
// tower's own clear, by the arrival's talk, records no shard), and the map on world 7 at its first
// cell, with none of its stages cleared.
void WriteMoonArrivalSaves();

// The saves of a game about to enter `world`-`stage` from the world map: the stage before it in its
// world cleared; for a world's first stage, the last of the world before (for world 7, the moon
// arrival's saves).
void WriteSavesBefore(int32_t world, int32_t stage);

}  // namespace gamehost
