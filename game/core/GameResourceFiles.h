// The files the game's resource tables are filled from: the fixed sprite slots that start-up and the
// stage load, the three fonts, every sound-effect and voice entry, and the event pictures. Plain data,
// so the demo data builder makes the files from the same tables the game loads them by.
#pragma once

#include <cstdint>

constexpr int32_t kSpriteCount = 140;
constexpr int32_t kFontCount = 3;
constexpr int32_t kSeCount = 65;
constexpr int32_t kVoiceCount = 116;

// One sprite slot loaded from a file: the slot id, the image and the quad capacity of its sprite.
struct SpriteFile {
    int32_t slot;
    const char* file;
    int32_t capacity;
};

// The slots start-up loads for every scene, in loading order (the wipe, the effects, the shop and the
// heroine).
extern const SpriteFile kCommonSprites[4];
// The common stage sprites, in the order LoadStageSprites loads them.
extern const SpriteFile kStageSprites[29];

// The font table: "font.lfd", "font_stage.lfd", "font_shop.lfd".
extern const char* const kFontFiles[kFontCount];

// Sound-effect entries by index (four files fill two entries each).
extern const char* const kSeFiles[kSeCount];
// Voice entries by index; null for the entries start-up leaves empty (21 and 87-115, which the
// bosses fill, and 43, which nothing fills).
extern const char* const kVoiceFiles[kVoiceCount];

// The event picture `id` (0-30) as the first (`second` false, sprite slot 65) or the second picture
// (slot 66); null for an id that loads nothing there.
const char* EventImageFile(int32_t id, bool second);
