// The files the game's resource tables are filled from: the fixed sprite slots that start-up and the
// stage load, the three fonts, every sound-effect and voice entry, and the event pictures. Plain data,
// so the demo data builder makes the files from the same tables the game loads them by.
#pragma once

#include <cstdint>

constexpr int32_t kSpriteCount = 140;
constexpr int32_t kFontCount = 3;
constexpr int32_t kSeCount = 65;
constexpr int32_t kVoiceCount = 116;

// When a slot's image becomes pixels: while it loads, or when the slot is first drawn (the file is
// read and checked at load, its sizes known at once; only the decode waits). A picture becomes texture
// memory on its first write, which is most of what loading costs, so sheets that only a menu or a
// scene's moment draws (the shop, the pause menu's explanations, the game over) wait for it; sheets
// drawn in play load at once, as a decode in a play frame would be felt. The stage objects' own sheets
// (kForStage) wait as well, and a stage's start decodes those its objects draw from (StageSheets.h),
// so that a stage of one world does not pay for every world's enemies.
enum class SheetDecode : uint8_t { kAtLoad, kOnFirstDraw, kForStage };

// One sprite slot loaded from a file: the slot id, the image, the quad capacity of its sprite and
// when its image is decoded.
struct SpriteFile {
    int32_t slot;
    const char* file;
    int32_t capacity;
    SheetDecode decode = SheetDecode::kAtLoad;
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
