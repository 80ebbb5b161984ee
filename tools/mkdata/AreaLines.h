// The lines of an area's object file and the common measures of the demo areas' shape, shared by the
// area family and the worlds' own plans.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

// The row of an area's ground (the floor's top tiles), and of the first column of the gap halfway along
// it; objects standing on the floor go one row above the ground.
int32_t GroundRow(const DemoArea& a);
int32_t GapColumn(const DemoArea& a);
int32_t FloorRow(const DemoArea& a);

// "x y kind p1 p2 p3 p4": x and y in cells counted from 1.
void ObjectLine(std::string& out, int32_t x, int32_t y, int32_t kind, int32_t p1 = 0, int32_t p3 = 0,
                int32_t p4 = 0);
// An object line whose p2 is a speed (or any other fraction).
void ShotLine(std::string& out, int32_t x, int32_t y, int32_t kind, int32_t p1, float p2, int32_t p3,
              int32_t p4);
void SpeedLine(std::string& out, int32_t x, int32_t y, int32_t kind, float p2, int32_t p3 = 0,
               int32_t p4 = 0);

// The shop entrance by the start of a world's first `stages` stages, in their first area past the hill:
// stage s sells the stock of shop `firstShop` + s - 1.
void ShopByTheStart(std::string& out, const DemoStage& stage, const DemoArea& area, int32_t firstShop,
                    int32_t stages);

}  // namespace mkdata
