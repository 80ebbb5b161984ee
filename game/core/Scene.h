// Which scene the frame loop runs, and the way back to the title for the code below it. The title
// sits above stage play and the world map, yet both return to it (after a game over, on quitting, from
// the map's menu); the game's boot fills in `enterTitle` (InstallTitle, game/frontend).
#pragma once

#include <cstdint>

// The scene the frame loop runs: 0 title, 1 options, 2 key configuration, 3 world map, 5 stage
// play; any other value runs no scene.
extern int32_t sceneId;

namespace Scene {

// Loads the title's sprites and resets its state; null until the boot installs the title.
extern void (*enterTitle)();

// Calls `enterTitle` when there is one.
void EnterTitle();

}  // namespace Scene
