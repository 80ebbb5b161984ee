/*
 * Writes the seven-field lines "x y kind p1 p2 p3 p4" of an area's object file and derives ground,
 * floor and gap positions from an area's size. ObjectLine always writes p2 as 0, ShotLine and
 * SpeedLine write it through std::to_string as a float with six decimals, and SpeedLine fixes p1
 * at 0.
 */
#include "tools/mkdata/AreaLines.h"

namespace mkdata {

// For a height of 20 the ground is row 18 and FloorRow gives 17.
int32_t GroundRow(const DemoArea& a) { return a.height - 2; }
// Integer halving: a width of 30 or 31 both give column 14.
int32_t GapColumn(const DemoArea& a) { return a.width / 2 - 1; }
int32_t FloorRow(const DemoArea& a) { return GroundRow(a) - 1; }

void ObjectLine(std::string& out, int32_t x, int32_t y, int32_t kind, int32_t p1, int32_t p3, int32_t p4) {
    out += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(kind) + " " +
           std::to_string(p1) + " 0 " + std::to_string(p3) + " " + std::to_string(p4) + "\n";
}

void ShotLine(std::string& out, int32_t x, int32_t y, int32_t kind, int32_t p1, float p2, int32_t p3,
              int32_t p4) {
    out += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(kind) + " " +
           std::to_string(p1) + " " + std::to_string(p2) + " " + std::to_string(p3) + " " +
           std::to_string(p4) + "\n";
}

void SpeedLine(std::string& out, int32_t x, int32_t y, int32_t kind, float p2, int32_t p3, int32_t p4) {
    out += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(kind) + " 0 " +
           std::to_string(p2) + " " + std::to_string(p3) + " " + std::to_string(p4) + "\n";
}

void ShopByTheStart(std::string& out, const DemoStage& stage, const DemoArea& area, int32_t firstShop,
                    int32_t stages) {
    constexpr int32_t kShopEntrance = 213;  // p3 the shop
    constexpr int32_t kShopColumn = 11;
    // Only area 1 of stages 1 to `stages` gets a shop; otherwise nothing is appended.
    if (area.number != 1 || stage.stage > stages) return;
    out += "\n# a shop by the start (p3 the shop)\n";
    // Stage 3 with firstShop 5 sells shop 7's stock.
    ObjectLine(out, kShopColumn, FloorRow(area), kShopEntrance, 0, firstShop + stage.stage - 1);
}

}  // namespace mkdata
