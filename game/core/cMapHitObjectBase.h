// One map chip: a 40 x 40 cell of the map made from a tile value of the area's map file. It carries
// the collision flags of its tile (solid, top-only platform, icy, slope) and draws one cell of a chip
// sheet: values below 50 from the area's sheet (sprite slot 8), the others from the common sheet
// "img/mapchip/comon_mapchip.png" (slot 11).
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cMapHitObjectBase {
  public:
    static constexpr int32_t kAreaSheetSlot = SpriteSlots::kMapChips;
    static constexpr int32_t kCommonSheetSlot = SpriteSlots::kCommonMapChips;
    static constexpr int32_t kFirstCommonValue = 50;
    static constexpr int32_t kCellSize = 40;

    // What a tile value makes.
    struct TileInfo {
        bool makesChip;
        uint8_t column;  // cell on the sheet
        uint8_t row;
        bool solid;
        bool platform;
        bool icy;
        bool slopeUpRight;
        bool slopeUpLeft;
    };
    // The entry of a tile value; values without a chip (and any value outside 1-207) have makesChip
    // false.
    static TileInfo LookupTile(int32_t value);

    // The chip of a tile value, its flags set and not yet placed; null when the value makes no chip.
    static cMapHitObjectBase* Create(int32_t value);

    // A chip of no tile (flags clear) to be filled in, or the chip of a tile value with its flags.
    cMapHitObjectBase() = default;
    explicit cMapHitObjectBase(int32_t value);
    virtual ~cMapHitObjectBase() = default;

    // Puts the chip's centre at (x, y) and its box at the centre +- halfSize.
    virtual void SetPosition(int32_t px, int32_t py);
    // Queues the chip's cell at its place under the game camera.
    virtual void Draw();

    int32_t value = 0;
    float x = 0.0f;  // centre, map pixels
    float y = 0.0f;
    int32_t reserved = 0;  // always 0
    int32_t halfSize = 20;
    int32_t tile = 0;
    float boxTop = 0.0f;  // the player's collision moves the top of a slope chip
    float boxLeft = 0.0f;
    float boxRight = 0.0f;
    float boxBottom = 0.0f;
    uint8_t solid = 0;
    uint8_t platform = 0;
    uint8_t unusedFlag = 0;  // read by nothing
    uint8_t icy = 0;
    uint8_t slopeUpRight = 0;
    uint8_t slopeUpLeft = 0;
};
