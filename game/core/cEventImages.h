// The two full-screen event pictures of story moments, each fading in and out on its own: picture 1
// in sprite slot 65, picture 2 in slot 66. Owners choose a picture by id, switch it on or off through
// `show1`/`show2` and call DrawEventImages every frame, which steps the fades and queues the visible
// pictures.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cEventImages {
  public:
    int32_t alpha1 = 0;  // 0-255
    int32_t alpha2 = 0;
    int32_t unused = 0;  // always 0
    uint8_t show1 = 0;   // 1 fades in, 0 fades out
    uint8_t show2 = 0;
    uint8_t spare = 0;
    uint8_t fading1 = 0;  // the alpha still changes (the talk window waits on it)
    uint8_t fading2 = 0;
};

extern cEventImages eventImages;

constexpr int32_t kEventImageSlot1 = SpriteSlots::kEventImage1;
constexpr int32_t kEventImageSlot2 = SpriteSlots::kEventImage2;

// Loads picture `id` (0-30) into slot 65 or 66 with room for 300 quads; an id without a picture there
// leaves the slot as it was.
void LoadEventImage(int32_t id);
void LoadEventImage2(int32_t id);
// Steps both fades (4 a frame, 54 while CHANGEF is held) and queues each picture whose alpha is
// above 0 over the whole screen.
void DrawEventImages();
// Releases slots 65, 66 and 67 and clears every field.
void ReleaseEventImages();
