// The demo art of the gimmicks and hazards: every cell their drawing reads shows something on the sheet
// it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "tools/mkdata/GimmickArt.h"
#include "tools/mkdata/Picture.h"

namespace {

struct GimmickCell {
    const char* file;
    int x, y, w, h;
};

// The cells the lifts, rails, switches, blocks, springs and spikes queue.
const GimmickCell kGimmickCells[] = {
    // Chip sheet: crumbling block whole and its six frames, appear, hidden, ground-strike block, rails.
    {"img/mapchip/comon_mapchip.png", 200, 0, 40, 40},
    {"img/mapchip/comon_mapchip.png", 0, 320, 40, 40},
    {"img/mapchip/comon_mapchip.png", 80, 320, 40, 40},
    {"img/mapchip/comon_mapchip.png", 200, 320, 40, 40},
    {"img/mapchip/comon_mapchip.png", 0, 240, 40, 40},
    {"img/mapchip/comon_mapchip.png", 80, 240, 40, 40},
    {"img/mapchip/comon_mapchip.png", 0, 280, 40, 40},
    {"img/mapchip/comon_mapchip.png", 160, 200, 40, 40},
    {"img/mapchip/comon_mapchip.png", 200, 200, 40, 40},
    {"img/mapchip/comon_mapchip.png", 240, 200, 40, 40},
    {"img/mapchip/comon_mapchip.png", 280, 200, 40, 40},
    {"img/mapchip/comon_mapchip.png", 120, 200, 40, 40},
    {"img/mapchip/comon_mapchip.png", 120, 240, 40, 40},
    {"img/mapchip/comon_mapchip.png", 120, 280, 40, 40},
    {"img/mapchip/comon_mapchip.png", 160, 240, 40, 40},
    {"img/mapchip/comon_mapchip.png", 280, 240, 40, 40},
    // Object sheet: lifts, carried and found blocks, switches and glows, springs, spikes.
    {"img/commonobj.png", 0, 0, 120, 40},
    {"img/commonobj.png", 0, 40, 120, 40},
    {"img/commonobj.png", 0, 80, 120, 40},
    {"img/commonobj.png", 120, 80, 120, 40},
    {"img/commonobj.png", 720, 40, 40, 40},
    {"img/commonobj.png", 240, 80, 40, 40},
    {"img/commonobj.png", 0, 212, 46, 46},
    {"img/commonobj.png", 138, 212, 46, 46},
    {"img/commonobj.png", 184, 212, 46, 46},
    {"img/commonobj.png", 0, 120, 40, 40},
    {"img/commonobj.png", 280, 120, 40, 40},
    {"img/commonobj.png", 434, 0, 40, 34},
    {"img/commonobj.png", 474, 108, 34, 40},
    {"img/commonobj.png", 434, 142, 40, 34},
    {"img/commonobj.png", 474, 40, 34, 40},
    // Enemy sheet: the ivy's three pictures.
    {"img/commonenemy01.png", 360, 110, 40, 40},
    {"img/commonenemy01.png", 440, 110, 40, 40},
    // Hazards: the burner out and burning, the spawner, the wall spike at its longest and shortest,
    // spike balls, quicksand, the armour standing and throwing.
    {"img/commonobj.png", 276, 164, 29, 94},
    {"img/commonobj.png", 392, 164, 29, 94},
    {"img/commonobj.png", 266, 380, 177, 121},
    {"img/commonobj.png", 443, 380, 177, 121},
    {"img/commonenemy01.png", 424, 70, 240, 40},
    {"img/commonenemy01.png", 624, 70, 40, 40},
    {"img/commonenemy01.png", 640, 230, 40, 40},
    {"img/commonenemy01.png", 720, 230, 40, 40},
    {"img/frontobj.png", 352, 472, 40, 40},
    {"img/frontobj.png", 472, 432, 40, 40},
    {"img/shiroenemy.png", 475, 129, 39, 94},
    {"img/shiroenemy.png", 0, 0, 95, 129},
    {"img/shiroenemy.png", 380, 387, 95, 129},
};

TEST(GimmickArt, EveryCellTheGimmicksReadShowsAPicture) {
    for (const GimmickCell& c : kGimmickCells) {
        SCOPED_TRACE(testing::Message() << c.file << " (" << c.x << ", " << c.y << ")");
        // A clear sheet, so only what the gimmick art paints counts.
        mkdata::Picture sheet(1000, 520, 0);
        mkdata::PaintGimmickCells(sheet, c.file);
        int opaque = 0;
        std::set<uint32_t> colours;
        for (int y = c.y; y < c.y + c.h; ++y) {
            for (int x = c.x; x < c.x + c.w; ++x) {
                const uint32_t v = sheet.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
                if ((v >> 24) >= 128) ++opaque;
                colours.insert(v);
            }
        }
        EXPECT_GE(opaque, c.w * c.h / 8) << "mostly empty";
        EXPECT_GE(colours.size(), 2u) << "a flat cell says nothing";
    }
    // A sheet no gimmick reads is left alone.
    mkdata::Picture other(64, 64, 0x12345678u);
    mkdata::PaintGimmickCells(other, "img/usagi.png");
    for (uint32_t v : other.argb) ASSERT_EQ(v, 0x12345678u);
}

}  // namespace
