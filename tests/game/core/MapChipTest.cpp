// The map chips: what each tile value makes (flags, sheet, cell), placement, the chip-set files and
// the background sets.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "game/core/cAreaInfo.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"

namespace {

using Tile = cMapHitObjectBase::TileInfo;

// Flag bits: solid, platform, icy, slope up right, slope up left.
constexpr unsigned S = 1, P = 2, I = 4, R = 8, L = 16;

// Packs the five tile booleans into one bit set, so a tile's flags compare as a single number; a
// solid slope rising to the right gives S | R = 9.
unsigned FlagsOf(const Tile& t) {
    return (t.solid ? S : 0) | (t.platform ? P : 0) | (t.icy ? I : 0) | (t.slopeUpRight ? R : 0) |
           (t.slopeUpLeft ? L : 0);
}

// For the first and last value of each chip-table row, LookupTile must make a chip and return
// exactly the listed flags and sheet cell.
TEST(MapChipTable, FlagsAndCellsOfEachRow) {
    // One expected tile: the value looked up, its packed flags, and the column and row of the cell
    // it draws.
    struct Case {
        int32_t value;
        unsigned flags;
        int column, row;
    };
    // The first and last value of every row of the chip table.
    const Case cases[] = {
        {1, S, 0, 0},      {3, S, 2, 0},      {4, S | R, 3, 0},    {5, S | L, 4, 0}, {6, S, 0, 2},
        {11, S, 5, 2},     {12, S, 6, 0},     {13, S, 7, 0},       {21, S, 0, 1},    {22, 0, 1, 1},
        {23, S, 2, 1},     {25, S, 4, 1},     {26, S, 0, 3},       {27, 0, 1, 3},    {28, S, 2, 3},
        {32, S, 6, 1},     {33, S, 7, 1},     {46, S, 0, 4},       {48, S, 2, 4},    {50, S, 0, 0},
        {51, S, 3, 0},     {52, S | I, 4, 0}, {53, S, 6, 0},       {55, S, 8, 0},    {56, S | I, 3, 1},
        {57, S | I, 4, 1}, {58, S | I, 3, 2}, {59, S | I, 4, 2},   {60, S, 5, 1},    {65, S, 10, 1},
        {66, S, 5, 2},     {71, S, 10, 2},    {72, S, 11, 1},      {73, S, 11, 2},   {84, S, 0, 3},
        {86, S, 2, 3},     {87, S, 8, 4},     {90, S, 11, 4},      {100, P, 3, 3},   {102, P, 5, 3},
        {103, P, 4, 4},    {104, S, 0, 4},    {106, S, 2, 4},      {107, S, 8, 5},   {110, S, 11, 5},
        {120, 0, 3, 4},    {124, S, 0, 5},    {126, S, 2, 5},      {127, S, 8, 6},   {130, S, 11, 6},
        {200, P, 6, 3},    {203, P, 9, 3},    {204, P | I, 10, 3}, {205, P, 6, 4},   {206, P, 7, 4},
        {207, P, 11, 3},
    };
    // ASSERT ends the test at the first value that makes no chip, before its flags and cell are
    // compared.
    for (const Case& c : cases) {
        const Tile t = cMapHitObjectBase::LookupTile(c.value);
        ASSERT_TRUE(t.makesChip) << c.value;
        EXPECT_EQ(FlagsOf(t), c.flags) << c.value;
        EXPECT_EQ(t.column, c.column) << c.value;
        EXPECT_EQ(t.row, c.row) << c.value;
    }
}

// Every value from -5 to 400 must make a chip exactly when it is at least 1 and lies in none of
// the ranges; 13 makes one, 14 through 20 do not, and 21 does again.
TEST(MapChipTable, ExactlyTheListedValuesMakeNoChip) {
    // Inclusive ranges; {49, 49} is the single value 49, and {208, 400} covers everything scanned
    // above the table's last value, 207.
    const std::pair<int, int> none[] = {{0, 0},   {14, 20},   {29, 31},   {34, 45},   {49, 49},   {74, 83},
                                        {91, 99}, {108, 109}, {111, 119}, {121, 123}, {131, 199}, {208, 400}};
    auto listed = [&](int v) {
        for (auto [lo, hi] : none)
            if (v >= lo && v <= hi) return true;
        return false;
    };
    // Values below 1 are tried too, so 0 and the negatives must make no chip without appearing in
    // the list.
    for (int v = -5; v <= 400; ++v) {
        EXPECT_EQ(cMapHitObjectBase::LookupTile(v).makesChip, v >= 1 && !listed(v)) << v;
    }
    // The int32 extremes lie outside the scanned span, so they are tried on their own.
    EXPECT_FALSE(cMapHitObjectBase::LookupTile(INT32_MIN).makesChip);
    EXPECT_FALSE(cMapHitObjectBase::LookupTile(INT32_MAX).makesChip);
}

TEST(MapChipTable, NoTwoValuesDrawTheSameCellOfASheet) {
    // Values from 50 up draw on one sheet and lower values on another, so a cell may repeat across
    // sheets but not within one; 1 and 50 both draw column 0, row 0.
    std::map<std::pair<bool, int>, int> seen;  // (common sheet, cell) -> value
    for (int v = 1; v <= 207; ++v) {
        const Tile t = cMapHitObjectBase::LookupTile(v);
        if (!t.makesChip) continue;
        // row * 100 + column gives each cell its own code while columns stay below 100; column 11,
        // row 6 gives 611.
        const auto key = std::make_pair(v >= 50, t.row * 100 + t.column);
        // emplace returns false for a key already present; seen[key] then reads the value that
        // took the cell first.
        EXPECT_TRUE(seen.emplace(key, v).second) << v << " shares a cell with " << seen[key];
    }
}

// CreateMapHitObject keeps only values that make a chip, so 14, 0 and 208 add nothing and two
// chips remain in creation order.
TEST(MapChip, CreatedWithItsFlagsAndPlacedWithItsBox) {
    cObjectManager manager;
    // 59.9 and -20.7 are truncated toward zero, to 59 and -20.
    manager.CreateMapHitObject(4, 59.9f, -20.7f);  // converted toward zero
    manager.CreateMapHitObject(22, 100.0f, 100.0f);
    manager.CreateMapHitObject(14, 0.0f, 0.0f);  // no chip
    manager.CreateMapHitObject(0, 0.0f, 0.0f);
    manager.CreateMapHitObject(208, 0.0f, 0.0f);
    ASSERT_EQ(manager.mapChips.size(), 2u);

    const cMapHitObjectBase& slope = *manager.mapChips[0];
    EXPECT_EQ(slope.value, 4);
    EXPECT_EQ(slope.tile, 4);
    // With half size 20, the box spans x ± 20 and y ± 20: left 39, right 79, top -40, bottom 0.
    EXPECT_EQ(slope.halfSize, 20);
    EXPECT_EQ(slope.reserved, 0);
    EXPECT_FLOAT_EQ(slope.x, 59.0f);
    EXPECT_FLOAT_EQ(slope.y, -20.0f);
    EXPECT_FLOAT_EQ(slope.boxLeft, 39.0f);
    EXPECT_FLOAT_EQ(slope.boxRight, 79.0f);
    EXPECT_FLOAT_EQ(slope.boxTop, -40.0f);
    EXPECT_FLOAT_EQ(slope.boxBottom, 0.0f);
    EXPECT_EQ(slope.solid, 1);
    EXPECT_EQ(slope.slopeUpRight, 1);
    EXPECT_EQ(slope.slopeUpLeft + slope.platform + slope.icy, 0);

    // Value 22 makes a chip with no flags, so it is stored but blocks nothing.
    const cMapHitObjectBase& scenery = *manager.mapChips[1];
    EXPECT_EQ(scenery.solid + scenery.platform + scenery.icy + scenery.slopeUpRight + scenery.slopeUpLeft, 0);
    // The test frees the chips it created once they are checked.
    for (cMapHitObjectBase* chip : manager.mapChips) delete chip;
}

// ChipsetFileName maps ids to sheet files: 0 and 1 give the same sheet, 3 and 4 give each other's
// numbers, and 7 to 9, 20, negative ids and the extremes give null.
TEST(ChipsetFiles, IdsThreeAndFourNameEachOthersSheet) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "img/mapchip/chipset_01.png"},
        {1, "img/mapchip/chipset_01.png"},
        {2, "img/mapchip/chipset_02.png"},
        {3, "img/mapchip/chipset_04.png"},
        {4, "img/mapchip/chipset_03.png"},
        {5, "img/mapchip/chipset_05.png"},
        {6, "img/mapchip/chipset_06.png"},
        {7, nullptr},
        {8, nullptr},
        {9, nullptr},
        {10, "img/mapchip/chipset_10.png"},
        {15, "img/mapchip/chipset_15.png"},
        {19, "img/mapchip/chipset_19.png"},
        {20, nullptr},
        {-1, nullptr},
        {INT32_MIN, nullptr},
        {INT32_MAX, nullptr},
    };
    for (const auto& [id, file] : cases) {
        const char* got = cMapBase::ChipsetFileName(id);
        // A null is compared as a pointer; otherwise ASSERT stops the test before a null could
        // reach EXPECT_STREQ.
        if (!file) {
            EXPECT_EQ(got, nullptr) << id;
        } else {
            ASSERT_NE(got, nullptr) << id;
            EXPECT_STREQ(got, file) << id;
        }
    }
}

// For each listed set, LoadStageBackground must record the id, write all three shown flags and the
// layer widths, and give layer heights summing to 3072.
TEST(BackgroundSets, LayersFlagsAndSizes) {
    struct Case {
        int32_t id;
        int back, middle, front;  // flags
        float backW, middleW, frontW;
        const char* chips;
    };
    // Set 70 uses widths of 1024 and set 100 uses 1365 for back and front; the others use 2048
    // throughout.
    const Case cases[] = {
        {0, 1, 0, 1, 2048, 2048, 2048, "img/mapchip/chipset_01.png"},
        {30, 1, 0, 1, 2048, 2048, 2048, "img/mapchip/chipset_04.png"},
        {51, 1, 0, 0, 2048, 2048, 2048, "img/mapchip/chipset_06.png"},
        {61, 1, 1, 0, 2048, 2048, 2048, "img/mapchip/chipset_16.png"},
        {70, 1, 1, 1, 1024, 1024, 1024, "img/mapchip/chipset_16.png"},
        {92, 1, 1, 1, 2048, 2048, 2048, "img/mapchip/chipset_19.png"},
        {100, 1, 0, 1, 1365, 2048, 1365, "img/mapchip/chipset_16.png"},
    };
    for (const Case& c : cases) {
        // Seven is a value no set uses, so any flag left at 7 shows it was not written.
        areaInfo.bgBackShown = areaInfo.bgMiddleShown = areaInfo.bgFrontShown = 7;
        LoadStageBackground(c.id);
        EXPECT_EQ(backgroundId, c.id);
        EXPECT_EQ(areaInfo.bgBackShown, c.back) << c.id;
        EXPECT_EQ(areaInfo.bgMiddleShown, c.middle) << c.id;
        EXPECT_EQ(areaInfo.bgFrontShown, c.front) << c.id;
        EXPECT_EQ(mapBase.backWidth, c.backW) << c.id;
        EXPECT_EQ(mapBase.middleWidth, c.middleW) << c.id;
        EXPECT_EQ(mapBase.frontWidth, c.frontW) << c.id;
        EXPECT_EQ(mapBase.backHeight + mapBase.middleHeight + mapBase.frontHeight, 3072.0f) << c.id;
        const BackgroundSet* set = FindBackgroundSet(c.id);
        ASSERT_NE(set, nullptr);
        EXPECT_STREQ(set->chipSheet, c.chips);
    }
    // Beyond the widths, set 51 also carries a back capacity of 300.
    EXPECT_EQ(FindBackgroundSet(51)->backCapacity, 300);

    // Ids that name no set leave the flags as they were.
    for (int32_t id : {-1, 1, 12, 99, 101, 1000}) {
        // For ids without a set, the id is still recorded but all three flags keep their 7, so
        // their sum stays 21.
        EXPECT_EQ(FindBackgroundSet(id), nullptr) << id;
        areaInfo.bgBackShown = areaInfo.bgMiddleShown = areaInfo.bgFrontShown = 7;
        LoadStageBackground(id);
        EXPECT_EQ(backgroundId, id);
        EXPECT_EQ(areaInfo.bgBackShown + areaInfo.bgMiddleShown + areaInfo.bgFrontShown, 21) << id;
    }
}

}  // namespace
