// The world map's demo data: the sheet carries art in every cell the map draws from, the world
// pictures decode at the sizes the game's table gives them, and every stage node of the demo world
// finds its caption in the stage list the game reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/cStageList.h"
#include "game/core/WorldTables.h"
#include "game/core/cStageBase.h"
#include "game/core/cWorldMap.h"
#include "platform/d3dx/ImageFile.h"
#include "platform/win/TextCodec.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/WorldMapImages.h"

namespace {

// Builds a data tree from the named families through the shared test cache; a failed build is only
// recorded as a failure, and the tree comes back anyway, so a later lookup in the caller reports
// which file is missing.
mkdata::DataTree BuildWorldMapTree(const std::vector<std::string>& families) {
    mkdata::DataTree tree;
    std::string error;
    EXPECT_TRUE(testsupport::BuildFamiliesOnce(tree, families, &error)) << error;
    return tree;
}

// Looks up the named PNG and decodes it; if it is absent or fails to decode, a failure is recorded
// and the image is returned as it stands, so the caller's size checks then fail as well.
plat::d3dx::ArgbImage DecodeWorldMapArt(const mkdata::DataTree& tree, const std::string& name) {
    plat::d3dx::ArgbImage image;
    const std::vector<uint8_t>* png = tree.Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return image;
}

// True when some pixel of the rectangle has an alpha of at least 128, the top byte of the ARGB
// value; pixels outside the image are skipped, and the unsigned casts also reject negative
// coordinates.
bool AnyOpaque(const plat::d3dx::ArgbImage& image, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (static_cast<uint32_t>(i) < image.width && static_cast<uint32_t>(j) < image.height &&
                (image.At(i, j) >> 24) >= 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(WorldMapData, SheetHasArtInEveryCellTheMapDraws) {
    const mkdata::DataTree tree = BuildWorldMapTree({"worldmap"});
    const plat::d3dx::ArgbImage sheet = DecodeWorldMapArt(tree, "img/stageselect/stageselect.png");
    // The fixed cell rectangles below are laid out in this 784 by 704 sheet, so any other size
    // stops the test.
    ASSERT_EQ(sheet.width, 784u);
    ASSERT_EQ(sheet.height, 704u);
    struct Rect {
        const char* what;
        int x, y, w, h;
    };
    std::vector<Rect> cells = {
        {"stage", 0, 0, 85, 65},
        {"stage cleared", 85, 0, 85, 65},
        {"stage with shard", 170, 0, 85, 65},
        {"vacant plot", 255, 0, 85, 65},
        {"path", 340, 0, 87, 11},
        {"stage label", 642, 32, 82, 33},
        {"menu panel", 0, 116, 452, 251},
        {"menu items", 452, 115, 164, 152},
        {"confirmation", 616, 115, 164, 152},
        {"menu bar", 452, 267, 330, 50},
        {"clear banner", 452, 318, 186, 37},
        {"shop", 510, 366, 85, 102},
        {"bubble 1", 595, 418, 19, 18},
        {"bubble 2", 595, 397, 29, 21},
        {"bubble 3", 595, 366, 44, 31},
        {"tower", 639, 366, 85, 248},
        {"hint bar", 0, 658, 494, 32},
    };
    // Four cursor frames, 28 wide, sit under the 11-pixel path cell at x 340, 368, 396 and 424.
    for (int k = 0; k < 4; ++k) cells.push_back({"cursor", 340 + 28 * k, 11, 28, 43});
    // The two digit rows end where their neighbours begin: digit 9 spans 596 to 612, and stage
    // digit 9 spans 623 to 642, where the stage label starts.
    for (int d = 0; d < 10; ++d) {
        cells.push_back({"digit", 452 + 16 * d, 0, 16, 32});
        cells.push_back({"stage digit", 452 + 19 * d, 32, 19, 33});
    }
    // Seven columns each of moon shards (82 wide) and of previous and next world pictures (85
    // wide, rows at 468 and 563).
    for (int k = 0; k < 7; ++k) {
        cells.push_back({"moon shard", 82 * k, 66, 82, 50});
        cells.push_back({"previous world", 85 * k, 468, 85, 95});
        cells.push_back({"next world", 85 * k, 563, 85, 95});
    }
    for (int k = 0; k < 6; ++k) cells.push_back({"world select", 85 * k, 366, 85, 102});
    // The message carries the x as well as the name, since many cells share a name.
    for (const Rect& r : cells) EXPECT_TRUE(AnyOpaque(sheet, r.x, r.y, r.w, r.h)) << r.what << " at " << r.x;
}

TEST(WorldMapData, WorldPicturesReplaceThePlaceholdersAtTheirSizes) {
    const mkdata::DataTree tree = BuildWorldMapTree({"images", "worldmap"});
    for (int32_t world = 1; world <= 8; ++world) {
        const std::string name = mkdata::WorldPictureName(world);
        // The picture name the tool writes must be the one the game's world table loads.
        ASSERT_EQ(name, FindWorldTable(world)->picture);
        EXPECT_FALSE(tree.IsPlaceholder(name)) << name;
        const plat::d3dx::ArgbImage image = DecodeWorldMapArt(tree, name);
        // Width and height are checked only against the image list entry with the same name; a
        // picture with no entry gets no size check.
        for (const mkdata::ImageSpec& spec : mkdata::ImageFiles()) {
            if (name != spec.name) continue;
            EXPECT_EQ(image.width, spec.width) << name;
            EXPECT_EQ(image.height, spec.height) << name;
        }
    }
    EXPECT_FALSE(tree.IsPlaceholder("img/stageselect/stageselect.png"));
}

TEST(WorldMapData, EveryStageNodeOfTheDemoWorldHasItsCaption) {
    const mkdata::DataTree tree = BuildWorldMapTree({"stage"});
    // The stage list is global, so it is cleared before loading and again at the end, keeping
    // other tests from seeing this one's captions.
    cStageList::Create();
    stageList->Clear();
    const std::vector<uint8_t>* list = tree.Find(cStageList::kListFile);
    ASSERT_NE(list, nullptr);
    // The loader copies the named file's bytes out of the tree and reports false when the tree
    // lacks it.
    stageList->LoadFrom(list->data(), list->size(), [&](const char* name, std::vector<uint8_t>* bytes) {
        const std::vector<uint8_t>* root = tree.Find(name);
        if (root != nullptr) *bytes = *root;
        return root != nullptr;
    });
    const int32_t world = mkdata::DemoStages().front().world;
    const WorldTable* table = FindWorldTable(world);
    ASSERT_NE(table, nullptr);
    int32_t stages = 0;
    for (size_t i = 0; i < table->nodeCount; ++i) {
        const WorldNodeSpec& node = table->nodes[i];
        if (node.type != kNodeStage) continue;
        ++stages;
        std::string expected;
        for (const mkdata::DemoStage& s : mkdata::DemoStages()) {
            // The expected caption is converted to Shift JIS, because that is the form it is
            // compared in against the game's caption.
            if (s.world == world && s.stage == node.stage) expected = plat::text::Utf8ToSjis(s.caption);
        }
        EXPECT_FALSE(expected.empty()) << "stage " << node.stage;
        EXPECT_EQ(cWorldMap::StageCaption(node.stage, world), expected) << "stage " << node.stage;
    }
    // The demo world's table must hold exactly six stage nodes.
    EXPECT_EQ(stages, 6);
    stageList->Clear();
}

}  // namespace
