// The demo art of the castle, the angels and the sheep: every cell their drawing reads shows something,
// and the painting stays inside those cells, so the other families' cells on the shared sheets are
// left as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/mkdata/CastleArt.h"
#include "tools/mkdata/Picture.h"

namespace {

struct CastleCell {
    const char* file;
    int x, y, w, h;
};

// A sample of the cells the classes queue: each pose's first and last where they differ.
const CastleCell kCells[] = {
    {"img/shiroenemy.png", 553, 129, 41, 55},  // the ghost, left and right
    {"img/shiroenemy.png", 840, 129, 41, 55},
    {"img/shiroenemy.png", 0, 516, 137, 80},  // the maid walking, plain and carrying magic
    {"img/shiroenemy.png", 822, 760, 137, 80},
    {"img/shiroenemy.png", 475, 436, 137, 80},  // at rest
    {"img/shiroenemy.png", 0, 840, 137, 80},
    {"img/shiroenemy.png", 680, 597, 85, 82},  // the wall hand reaching, and its hand both ways
    {"img/shiroenemy.png", 850, 597, 85, 82},
    {"img/shiroenemy.png", 612, 434, 85, 82},
    {"img/shiroenemy.png", 697, 434, 85, 82},
    {"img/shiroenemy.png", 959, 0, 14, 40},    // the chain ladder
    {"img/shiroenemy.png", 782, 439, 89, 77},  // the chandelier
    {"img/mizuumienemy.png", 0, 0, 78, 83},  // the angel rabbits by colour and pose
    {"img/mizuumienemy.png", 702, 332, 78, 83},
    {"img/mizuumienemy.png", 390, 815, 78, 83},
    {"img/mizuumienemy.png", 0, 898, 78, 83},
    {"img/mizuumienemy.png", 0, 415, 80, 100},  // the angel girls
    {"img/mizuumienemy.png", 560, 715, 80, 100},
    {"img/enemy_panic.png", 0, 0, 32, 32},  // the sheep: standing, walking, rising, falling, out
    {"img/enemy_panic.png", 224, 160, 32, 32},
    {"img/enemy_panic.png", 224, 192, 32, 32},
    {"img/enemy_panic.png", 160, 256, 32, 32},
    {"img/enemy_panic.png", 256, 96, 32, 32},
    {"img/enemy_panic.png", 64, 128, 32, 32},
    {"img/commonobj.png", 557, 35, 80, 160},  // the pen
    {"img/commonenemy01.png", 480, 110, 40, 40},  // belts: ends and middles, both ways
    {"img/commonenemy01.png", 760, 110, 40, 40},
    {"img/commonenemy01.png", 680, 150, 40, 40},
    {"img/commonenemy01.png", 920, 150, 40, 40},
    {"img/commonenemy01.png", 600, 190, 40, 40},
    {"img/commonenemy01.png", 440, 230, 50, 55},  // the big prairie dog hidden and up
    {"img/commonenemy01.png", 590, 230, 50, 55},
    {"img/commonenemy01.png", 665, 49, 58, 60},  // the rabbit at tea
    {"img/commonenemy01.png", 839, 49, 58, 60},
    {"img/usagi.png", 492, 0, 98, 98},  // the electric ball and its sparks
    {"img/addeffect.png", 861, 60, 98, 98},
    {"img/mapchip/comon_mapchip.png", 360, 0, 40, 40},  // the ladder
};

// Every region the castle art may paint, sheet by sheet.
const CastleCell kRegions[] = {
    {"img/shiroenemy.png", 553, 129, 328, 55},  {"img/shiroenemy.png", 0, 516, 959, 80},
    {"img/shiroenemy.png", 0, 760, 959, 80},    {"img/shiroenemy.png", 475, 436, 137, 80},
    {"img/shiroenemy.png", 0, 840, 137, 80},    {"img/shiroenemy.png", 0, 597, 935, 82},
    {"img/shiroenemy.png", 612, 434, 170, 82},  {"img/shiroenemy.png", 959, 0, 14, 40},
    {"img/shiroenemy.png", 782, 439, 89, 77},   {"img/mizuumienemy.png", 0, 0, 780, 415},
    {"img/mizuumienemy.png", 0, 415, 640, 400}, {"img/mizuumienemy.png", 0, 815, 780, 166},
    {"img/enemy_panic.png", 0, 0, 288, 288},    {"img/commonobj.png", 557, 35, 80, 160},
    {"img/commonenemy01.png", 480, 110, 320, 40}, {"img/commonenemy01.png", 480, 150, 480, 40},
    {"img/commonenemy01.png", 480, 190, 320, 40}, {"img/commonenemy01.png", 440, 230, 200, 55},
    {"img/commonenemy01.png", 665, 49, 232, 60},  {"img/usagi.png", 492, 0, 98, 98},
    {"img/addeffect.png", 861, 60, 98, 98},       {"img/mapchip/comon_mapchip.png", 360, 0, 40, 40},
};

TEST(CastleArt, EveryCellTheCastleAngelsAndSheepReadShowsAPicture) {
    for (const CastleCell& c : kCells) {
        SCOPED_TRACE(testing::Message() << c.file << " (" << c.x << ", " << c.y << ")");
        mkdata::Picture sheet(1000, 1000, 0);
        mkdata::PaintCastleCells(sheet, c.file);
        int opaque = 0;
        std::set<uint32_t> colours;
        for (int y = c.y; y < c.y + c.h; ++y) {
            for (int x = c.x; x < c.x + c.w; ++x) {
                const uint32_t v = sheet.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
                if ((v >> 24) >= 128) ++opaque;
                colours.insert(v);
            }
        }
        EXPECT_GE(opaque, c.w * c.h / 10) << "mostly empty";
        EXPECT_GE(colours.size(), 3u) << "a flat cell says nothing";
    }
}

TEST(CastleArt, PaintsOnlyInsideItsOwnCells) {
    std::set<std::string> files;
    for (const CastleCell& r : kRegions) files.insert(r.file);
    files.insert("img/nuriha.png");  // a sheet it has nothing on
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        constexpr uint32_t kMark = 0x12345678u;
        mkdata::Picture sheet(1000, 1000, kMark);
        mkdata::PaintCastleCells(sheet, file);
        int changed = 0;
        int outside = 0;
        for (uint32_t y = 0; y < sheet.height; ++y) {
            for (uint32_t x = 0; x < sheet.width; ++x) {
                if (sheet.At(x, y) == kMark) continue;
                ++changed;
                bool inside = false;
                for (const CastleCell& r : kRegions) {
                    inside |= file == r.file && static_cast<int>(x) >= r.x && static_cast<int>(x) < r.x + r.w &&
                              static_cast<int>(y) >= r.y && static_cast<int>(y) < r.y + r.h;
                }
                outside += !inside;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(changed > 0, file != "img/nuriha.png");
    }
}

}  // namespace
