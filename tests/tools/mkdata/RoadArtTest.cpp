// The pictures a run through the demo shows on its road: every cell the doors, the goals, the
// checkpoint, the moon shard, the stage clear, the screen wipe, the world map's pictures and the
// options' and key configuration's panels read is drawn art, not the placeholder and not clear.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/WorldTables.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/ClearArt.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/WorldMapImages.h"

namespace {

using RoadImage = plat::d3dx::ArgbImage;

struct RoadRect {
    const char* what;
    int x, y, w, h;
};

const mkdata::DataTree& RoadArtTree(bool art) {
    auto build = [](const std::vector<std::string>& families) {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, families, &error)) << error;
        return t;
    };
    static const mkdata::DataTree drawn = build({"images", "mapimages", "demoart", "clearart", "worldmap"});
    static const mkdata::DataTree placeholders = build({"images"});
    return art ? drawn : placeholders;
}

const RoadImage& DecodedRoadArt(const std::string& name, bool art = true) {
    static std::map<std::pair<std::string, bool>, RoadImage> cache;
    const auto key = std::make_pair(name, art);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    RoadImage image;
    const std::vector<uint8_t>* png = RoadArtTree(art).Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return cache[key] = image;
}

bool Inside(const RoadImage& image, const RoadRect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= static_cast<int>(image.width) &&
           r.y + r.h <= static_cast<int>(image.height);
}

// The share (0..1) of the rectangle's pixels that are at least half opaque.
double RoadOpaque(const RoadImage& image, const RoadRect& r) {
    if (!Inside(image, r)) return 0.0;
    size_t n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += (image.At(x, y) >> 24) >= 128;
    return static_cast<double>(n) / (static_cast<double>(r.w) * r.h);
}

// The share of the rectangle's pixels in which two pictures differ.
double RoadDiffering(const RoadImage& a, const RoadRect& ra, const RoadImage& b, const RoadRect& rb) {
    if (!Inside(a, ra) || !Inside(b, rb) || ra.w != rb.w || ra.h != rb.h) return 0.0;
    size_t n = 0;
    for (int y = 0; y < ra.h; ++y)
        for (int x = 0; x < ra.w; ++x) n += a.At(ra.x + x, ra.y + y) != b.At(rb.x + x, rb.y + y);
    return static_cast<double>(n) / (static_cast<double>(ra.w) * ra.h);
}

std::set<uint32_t> Colours(const RoadImage& image, const RoadRect& r) {
    std::set<uint32_t> colours;
    if (!Inside(image, r)) return colours;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) colours.insert(image.At(x, y));
    return colours;
}

// Each cell holds a drawn figure: some of it opaque, some clear around it where `figure` (a shape on
// a clear ground), most of its pixels changed from the placeholder's, and more than a flat card.
void ExpectDrawnCells(const std::string& file, const std::vector<RoadRect>& cells, double minOpaque) {
    const RoadImage& art = DecodedRoadArt(file);
    const RoadImage& placeholder = DecodedRoadArt(file, false);
    EXPECT_FALSE(RoadArtTree(true).IsPlaceholder(file)) << file;
    for (const RoadRect& r : cells) {
        SCOPED_TRACE(file + ": " + r.what + " at " + std::to_string(r.x) + ", " + std::to_string(r.y));
        ASSERT_TRUE(Inside(art, r));
        EXPECT_GE(RoadOpaque(art, r), minOpaque);
        EXPECT_GT(RoadDiffering(art, r, placeholder, r), 0.3);
        EXPECT_GE(Colours(art, r).size(), 4u);
    }
}

TEST(RoadArtCells, DoorsAndTheShopEntranceOnTheCommonChipSheet) {
    const std::string file = "img/mapchip/comon_mapchip.png";
    std::vector<RoadRect> cells = {
        {"door", 0, 40, 40, 80}, {"second door", 40, 40, 40, 80}, {"shop entrance", 80, 40, 40, 80}};
    for (int w = 1; w <= 8; ++w) cells.push_back({"world door", 40 * (w - 1), 360, 40, 83});
    ExpectDrawnCells(file, cells, 0.5);
    // The two door looks and the eight world doors are told apart.
    const RoadImage& sheet = DecodedRoadArt(file);
    EXPECT_GT(RoadDiffering(sheet, cells[0], sheet, cells[1]), 0.2);
    for (size_t i = 3; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_GT(RoadDiffering(sheet, cells[i], sheet, cells[j]), 0.05)
                << "world doors " << i - 2 << ", " << j - 2;
}

TEST(RoadArtCells, GoalsCheckpointAndMoonShard) {
    std::vector<RoadRect> objects = {{"goal pole", 512, 0, 22, 282}, {"secret goal pole", 534, 0, 22, 282}};
    for (int f = 0; f < 6; ++f) objects.push_back({"checkpoint", 65 * f, 286, 65, 53});
    for (int k = 0; k < 18; ++k) objects.push_back({"moon shard", 130 + 42 * k, 338, 42, 42});
    ExpectDrawnCells("img/commonobj.png", objects, 0.05);  // the shard edge-on is a sliver
    // Gates are arches the heroine shows through: open in the middle.
    const std::vector<RoadRect> gates = {{"goal gate", 0, 0, 104, 360},
                                         {"secret goal gate", 104, 0, 104, 360}};
    ExpectDrawnCells("img/frontobj.png", gates, 0.1);
    const RoadImage& front = DecodedRoadArt("img/frontobj.png");
    for (const RoadRect& g : gates)
        EXPECT_EQ(RoadOpaque(front, {g.what, g.x + 30, 120, 44, 200}), 0.0) << g.what;
    EXPECT_GT(RoadDiffering(front, gates[0], front, gates[1]), 0.1);
    // The shard turns: its frames are not all one picture, nor are the checkpoint's.
    const RoadImage& objs = DecodedRoadArt("img/commonobj.png");
    EXPECT_GT(RoadDiffering(objs, objects[8], objs, objects[8 + 4]), 0.05);
    EXPECT_GT(RoadDiffering(objs, objects[2], objs, objects[7]), 0.05);
}

TEST(RoadArtCells, StageClearBannerRouletteAndCheckpointCaption) {
    std::vector<RoadRect> cells = {{"banner STAGE", 163, 66, 287, 74},
                                   {"banner CLEAR", 450, 66, 287, 74},
                                   {"roulette frame", 0, 66, 82, 95},
                                   {"roulette frame x2", 82, 66, 82, 95},
                                   {"checkpoint caption", 0, 406, 256, 106}};
    for (int i = 0; i < 15; ++i) {
        cells.push_back({"strip", 66 * i, 0, 66, 66});
        cells.push_back({"strip x2", 66 * i, 161, 66, 66});
    }
    ExpectDrawnCells("img/system/stageclear.png", cells, 0.3);
    const RoadImage& sheet = DecodedRoadArt("img/system/stageclear.png");
    // The frames' windows show the strip beneath them.
    EXPECT_EQ(RoadOpaque(sheet, {"window", 8 + 4, 66 + 27 + 4, 58, 58}), 0.0);
    EXPECT_EQ(RoadOpaque(sheet, {"window x2", 82 + 8 + 4, 66 + 27 + 4, 58, 58}), 0.0);
    // A strip cell shows its bonus: cells paying alike look alike, different bonuses differ; the last
    // cell repeats the first so the strip wraps without a seam.
    for (int row : {0, 161}) {
        const auto& pays = row == 0 ? mkdata::kRouletteOneMagic : mkdata::kRouletteTwoMagics;
        for (int i = 0; i < 15; ++i) {
            for (int j = i + 1; j < 15; ++j) {
                const double d =
                    RoadDiffering(sheet, {"", 66 * i, row, 66, 66}, sheet, {"", 66 * j, row, 66, 66});
                if (pays[i] == pays[j]) {
                    EXPECT_EQ(d, 0.0) << "cells " << i << ", " << j << " of row " << row;
                } else {
                    EXPECT_GT(d, 0.0) << "cells " << i << ", " << j << " of row " << row;
                }
            }
        }
        EXPECT_EQ(pays[0], pays[14]);
    }
}

TEST(RoadArtCells, WipeKeepsItsFadesAndDrawsItsPictures) {
    const RoadImage& wipe = DecodedRoadArt("img/system/wipe.png");
    EXPECT_FALSE(RoadArtTree(true).IsPlaceholder("img/system/wipe.png"));
    // The fades, the stripes and the flash stay plain.
    EXPECT_EQ(Colours(wipe, {"black", 0, 0, 50, 50}), std::set<uint32_t>{0xFF000000u});
    EXPECT_EQ(Colours(wipe, {"white", 400, 300, 50, 50}), std::set<uint32_t>{0xFFFFFFFFu});
    // The start wipe's shape and the two pictures: opaque scenes of their own.
    const std::vector<RoadRect> scenes = {{"start shape", 400, 0, 400, 300},
                                          {"first picture", 0, 300, 400, 300},
                                          {"second picture", 0, 600, 400, 300}};
    ExpectDrawnCells("img/system/wipe.png", scenes, 1.0);
    for (const RoadRect& r : scenes) EXPECT_GE(Colours(wipe, r).size(), 24u) << r.what;
    for (size_t i = 0; i < scenes.size(); ++i)
        for (size_t j = i + 1; j < scenes.size(); ++j)
            EXPECT_GT(RoadDiffering(wipe, scenes[i], wipe, scenes[j]), 0.5);
}

TEST(RoadArtCells, WorldPicturesArePaintedScenesWithReadableNodes) {
    const RoadRect screen{"map", 0, 0, 800, 600};
    std::vector<const RoadImage*> worlds;
    for (int32_t w = 1; w <= 8; ++w) {
        const std::string name = mkdata::WorldPictureName(w);
        SCOPED_TRACE(name);
        const RoadImage& art = DecodedRoadArt(name);
        worlds.push_back(&art);
        EXPECT_EQ(RoadOpaque(art, screen), 1.0);
        EXPECT_GE(Colours(art, screen).size(), 24u);
        EXPECT_GT(RoadDiffering(art, screen, DecodedRoadArt(name, false), screen), 0.5);
        // Every node of the world stands on the same clearing, whatever scenery is around it.
        const WorldTable* table = FindWorldTable(w);
        ASSERT_NE(table, nullptr);
        std::set<uint32_t> plots;
        for (size_t i = 0; i < table->nodeCount; ++i)
            plots.insert(art.At(100 * table->nodes[i].column + 110, 76 * table->nodes[i].row + 90));
        EXPECT_EQ(plots.size(), 1u);
    }
    for (size_t i = 0; i < worlds.size(); ++i)
        for (size_t j = i + 1; j < worlds.size(); ++j)
            EXPECT_GT(RoadDiffering(*worlds[i], screen, *worlds[j], screen), 0.5)
                << "worlds " << i + 1 << ", " << j + 1;
    // World 7's right half is a veil: see-through in part, so the map shows under its pulse.
    const RoadImage& moon = *worlds[6];
    ASSERT_EQ(moon.width, 1600u);
    size_t seeThrough = 0, veiled = 0, samples = 0;
    for (int y = 0; y < 600; y += 7) {
        for (int x = 800; x < 1600; x += 7) {
            const uint32_t alpha = moon.At(x, y) >> 24;
            seeThrough += alpha < 255;
            veiled += alpha > 0;
            ++samples;
        }
    }
    EXPECT_GT(seeThrough, samples / 2);
    EXPECT_EQ(veiled, samples);
}

TEST(RoadArtCells, OptionsAndKeyConfigurationHaveTheirOwnPanels) {
    const std::string file = "img/system/config.png";
    const RoadRect options{"options panel", 0, 0, 603, 485};
    const RoadRect keys{"key configuration panel", 0, 512, 603, 485};
    ExpectDrawnCells(file, {options, keys}, 0.9);
    const RoadImage& sheet = DecodedRoadArt(file);
    EXPECT_GT(RoadDiffering(sheet, options, sheet, keys), 0.05);
    // Where the options write their volume digits (x 495-541 at y 143, 196 and 250 on the screen, the
    // panel at 70, 11) their panel is bare: nothing of the key configuration's labels lies under them.
    for (int y : {143, 196, 250}) {
        EXPECT_EQ(Colours(sheet, {"volume", 495 - 70, y - 11, 48, 23}).size(), 1u) << "volume row at " << y;
    }
    EXPECT_EQ(Colours(sheet, {"smoothing", 500 - 70, 355 - 11, 55, 26}).size(), 1u);
}

}  // namespace
