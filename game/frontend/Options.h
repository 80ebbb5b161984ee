// The options screen, a sub-screen of the title: the music, sound-effect and voice volumes (steps of
// 5 between 0 and 100), the key configuration, texture smoothing and back. It edits the game data's
// settings, which the global save file keeps at the next save or at the close.
#pragma once

#include <cstdint>

// The selected item: 0 music, 1 sound effects, 2 voices, 3 key configuration, 4 smoothing, 5 back.
extern int32_t optionsCursor;

// One frame while the title's options flag is set (also dispatched as scene 1, which nothing sets).
void UpdateOptions();
// Queues the screen into the title's frame (sprite slot 2, "img/system/config.png").
void DrawOptions();
