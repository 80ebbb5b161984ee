// The demo world's area files and map pictures as the builder writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/mkdata/AreaData.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

// Reads the four bytes from `at` as one unsigned number, most significant byte first, as PNG
// stores its sizes; the caller must make sure `at + 3` lies inside the buffer.
uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// The "images" family alone gives the generic placeholders; building it with "mapimages" as well
// replaces those same names with drawn pictures, which must differ in bytes but keep the
// placeholder's width and height.
TEST(MapImagesFamily, ReplacesThePlaceholdersAtTheirSizes) {
    mkdata::DataTree placeholders, both;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(placeholders, {"images"}, &error)) << error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(both, {"images", "mapimages"}, &error)) << error;
    for (const char* name :
         {"img/mapchip/chipset_01.png", "img/mapchip/comon_mapchip.png", "img/bg/1_1_b.png",
          "img/bg/1_1_f.png", "img/bg/1_1_b1.png", "img/bg/1_1_f2.png"}) {
        const std::vector<uint8_t>* generic = placeholders.Find(name);
        const std::vector<uint8_t>* own = both.Find(name);
        ASSERT_NE(generic, nullptr) << name;
        ASSERT_NE(own, nullptr) << name;
        EXPECT_FALSE(both.IsPlaceholder(name)) << name;
        EXPECT_NE(*own, *generic) << name;
        // The PNG header's width and height (IHDR right after the signature).
        ASSERT_GT(own->size(), 24u);
        EXPECT_EQ(BigEndian(*own, 16), BigEndian(*generic, 16)) << name;
        EXPECT_EQ(BigEndian(*own, 20), BigEndian(*generic, 20)) << name;
    }
}

// Unlike the map images above, these sheets are only required to be drawn art and not placeholders
// at the same size; their bytes are not compared.
TEST(WorldSceneryFamily, EveryBackgroundLayerAndTheWorldsChipSheetsAreDrawnAtTheirSizes) {
    mkdata::DataTree placeholders, all;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(placeholders, {"images"}, &error)) << error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(all, {"images", "mapimages", "worldscenery"}, &error)) << error;
    int layers = 0;
    for (const mkdata::ImageSpec& spec : mkdata::ImageFiles()) {
        const std::string name = spec.name;
        // `rfind` from position 0 is a prefix test, so only names starting with "img/bg/" count as
        // background layers.
        if (name.rfind("img/bg/", 0) != 0) continue;
        ++layers;
        EXPECT_FALSE(all.IsPlaceholder(name)) << name << " is still the labelled placeholder";
    }
    // Makes sure the loop really checked a full set of layers, so an empty or shortened image list
    // cannot pass it.
    EXPECT_GT(layers, 30);
    // The sheets the background sets of the worlds' areas use.
    for (const char* name :
         {"img/mapchip/chipset_02.png", "img/mapchip/chipset_04.png", "img/mapchip/chipset_05.png",
          "img/mapchip/chipset_06.png", "img/mapchip/chipset_16.png", "img/mapchip/chipset_19.png"}) {
        const std::vector<uint8_t>* generic = placeholders.Find(name);
        const std::vector<uint8_t>* own = all.Find(name);
        ASSERT_NE(own, nullptr) << name;
        ASSERT_NE(generic, nullptr) << name;
        EXPECT_FALSE(all.IsPlaceholder(name)) << name;
        EXPECT_EQ(BigEndian(*own, 16), BigEndian(*generic, 16)) << name;
        EXPECT_EQ(BigEndian(*own, 20), BigEndian(*generic, 20)) << name;
    }
}

// Built from the "area" family alone, so every file in the tree must belong to some demo area.
TEST(AreaFamily, EveryDemoAreaHasItsTwoFiles) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"area"}, &error)) << error;
    size_t areas = 0;
    for (const mkdata::DemoStage& stage : mkdata::DemoStages()) {
        for (const mkdata::DemoArea& area : stage.areas) {
            ++areas;
            const auto* map = tree.Find(mkdata::AreaMapFileName(stage.world, stage.stage, area.number));
            ASSERT_NE(map, nullptr);
            ASSERT_NE(tree.Find(mkdata::AreaObjectFileName(stage.world, stage.stage, area.number)), nullptr);
            // width x height values, rows ended by CR LF.
            size_t values = 0, rows = 0;
            bool inValue = false;
            for (uint8_t c : *map) {
                const bool digit = c >= '0' && c <= '9';
                // A value is counted where a digit follows a non-digit, so "12,0\r\n" counts 2
                // values and 1 row; the last row needs its line feed too.
                if (digit && !inValue) ++values;
                inValue = digit;
                if (c == '\n') ++rows;
            }
            EXPECT_EQ(values, static_cast<size_t>(area.width) * area.height);
            EXPECT_EQ(rows, static_cast<size_t>(area.height));
        }
    }
    // Two files per area and no others: an extra or duplicate file name makes this count wrong.
    EXPECT_EQ(tree.Files().size(), areas * 2);
}

}  // namespace
