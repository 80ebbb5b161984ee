/*
 * Builds, at compile time, a table of 208 tile entries that gives each tile value of a map file a
 * cell on a chip sheet and its collision flags, and uses it to make, place and draw chips.
 * LookupTile guards the table's range, Create returns null for values with no chip, and the
 * constructor copies the entry's flags into byte fields. SetPosition derives the box from
 * halfSize, and Draw picks the sheet from the value and places the cell under the game camera.
 */
#include "game/core/cMapHitObjectBase.h"

#include <array>
#include <cstddef>

#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"

namespace {

using TileInfo = cMapHitObjectBase::TileInfo;

constexpr int32_t kTileCount = 208;  // values 0-207

// Each flag is its own bit, so one argument can combine several: kSolid | kIcy is 5 and sets both
// solid and icy.
enum Flags : uint8_t { kSolid = 1, kPlatform = 2, kIcy = 4, kSlopeUpRight = 8, kSlopeUpLeft = 16 };

constexpr TileInfo Tile(int column, int row, uint8_t flags) {
    return TileInfo{true,
                    static_cast<uint8_t>(column),
                    static_cast<uint8_t>(row),
                    (flags & kSolid) != 0,
                    (flags & kPlatform) != 0,
                    (flags & kIcy) != 0,
                    (flags & kSlopeUpRight) != 0,
                    (flags & kSlopeUpLeft) != 0};
}

// Which cell of which sheet a tile value draws and how it collides. Values not set here make no chip.
constexpr std::array<TileInfo, kTileCount> BuildTileTable() {
    // Value-initialised entries have makesChip false, so values skipped below (such as 14 to 20)
    // make no chip.
    std::array<TileInfo, kTileCount> t{};
    // The area's sheet.
    for (int v = 1; v <= 3; ++v) t[v] = Tile(v - 1, 0, kSolid);
    t[4] = Tile(3, 0, kSolid | kSlopeUpRight);
    t[5] = Tile(4, 0, kSolid | kSlopeUpLeft);
    // Worked case: value 8 draws column 2, row 2.
    for (int v = 6; v <= 11; ++v) t[v] = Tile(v - 6, 2, kSolid);
    for (int v = 12; v <= 13; ++v) t[v] = Tile(v - 6, 0, kSolid);
    t[21] = Tile(0, 1, kSolid);
    t[22] = Tile(1, 1, 0);  // scenery: drawn, blocks nothing
    for (int v = 23; v <= 25; ++v) t[v] = Tile(v - 21, 1, kSolid);
    t[26] = Tile(0, 3, kSolid);
    t[27] = Tile(1, 3, 0);
    t[28] = Tile(2, 3, kSolid);
    for (int v = 32; v <= 33; ++v) t[v] = Tile(v - 26, 1, kSolid);
    for (int v = 46; v <= 48; ++v) t[v] = Tile(v - 46, 4, kSolid);
    // The common sheet.
    t[50] = Tile(0, 0, kSolid);
    t[51] = Tile(3, 0, kSolid);
    t[52] = Tile(4, 0, kSolid | kIcy);
    for (int v = 53; v <= 55; ++v) t[v] = Tile(v - 47, 0, kSolid);
    t[56] = Tile(3, 1, kSolid | kIcy);
    t[57] = Tile(4, 1, kSolid | kIcy);
    t[58] = Tile(3, 2, kSolid | kIcy);
    t[59] = Tile(4, 2, kSolid | kIcy);
    for (int v = 60; v <= 65; ++v) t[v] = Tile(v - 55, 1, kSolid);
    for (int v = 66; v <= 71; ++v) t[v] = Tile(v - 61, 2, kSolid);
    t[72] = Tile(11, 1, kSolid);
    t[73] = Tile(11, 2, kSolid);
    for (int v = 84; v <= 86; ++v) t[v] = Tile(v - 84, 3, kSolid);
    for (int v = 87; v <= 90; ++v) t[v] = Tile(v - 79, 4, kSolid);
    for (int v = 100; v <= 102; ++v) t[v] = Tile(v - 97, 3, kPlatform);
    t[103] = Tile(4, 4, kPlatform);
    for (int v = 104; v <= 106; ++v) t[v] = Tile(v - 104, 4, kSolid);
    t[107] = Tile(8, 5, kSolid);
    t[110] = Tile(11, 5, kSolid);
    t[120] = Tile(3, 4, 0);
    for (int v = 124; v <= 126; ++v) t[v] = Tile(v - 124, 5, kSolid);
    for (int v = 127; v <= 130; ++v) t[v] = Tile(v - 119, 6, kSolid);
    for (int v = 200; v <= 204; ++v) t[v] = Tile(v - 194, 3, kPlatform);
    // This has to run after the loop, since the loop rebuilds entry 204 from its flags and would
    // clear icy again.
    t[204].icy = true;
    for (int v = 205; v <= 206; ++v) t[v] = Tile(v - 199, 4, kPlatform);
    t[207] = Tile(11, 3, kPlatform);
    return t;
}

constexpr std::array<TileInfo, kTileCount> kTiles = BuildTileTable();

}  // namespace

cMapHitObjectBase::TileInfo cMapHitObjectBase::LookupTile(int32_t v) {
    // Negative or too large values get an all-false entry instead of reading past the table.
    if (v < 0 || v >= kTileCount) return TileInfo{};
    return kTiles[static_cast<size_t>(v)];
}

cMapHitObjectBase* cMapHitObjectBase::Create(int32_t v) {
    if (!LookupTile(v).makesChip) return nullptr;
    return new cMapHitObjectBase(v);
}

cMapHitObjectBase::cMapHitObjectBase(int32_t v) : value(v), tile(v) {
    const TileInfo info = LookupTile(v);
    solid = info.solid ? 1 : 0;
    platform = info.platform ? 1 : 0;
    icy = info.icy ? 1 : 0;
    slopeUpRight = info.slopeUpRight ? 1 : 0;
    slopeUpLeft = info.slopeUpLeft ? 1 : 0;
}

void cMapHitObjectBase::SetPosition(int32_t px, int32_t py) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    // With halfSize 20, a chip at (100, 60) gets left 80, right 120, top 40 and bottom 80.
    boxTop = y - static_cast<float>(halfSize);
    boxLeft = x - static_cast<float>(halfSize);
    boxRight = x + static_cast<float>(halfSize);
    boxBottom = y + static_cast<float>(halfSize);
}

void cMapHitObjectBase::Draw() {
    const TileInfo info = LookupTile(tile);
    // Draw reads tile rather than value, so a chip whose tile makes no chip draws nothing.
    if (!info.makesChip) return;
    const float cell = static_cast<float>(kCellSize);
    StageQuad q;
    q.slot = tile < kFirstCommonValue ? kAreaSheetSlot : kCommonSheetSlot;
    q.src = {info.column * cell, info.row * cell, cell, cell};
    // Subtracting 20, half of the 40-pixel cell, centres the quad on the chip: a chip at x 500
    // under a camera at x 400 starts at screen x 80.
    q.dst = {x - gameCamera.x - 20.0f, y - gameCamera.y - 20.0f, cell, cell};
    stageServices.queueQuad(q);
}
