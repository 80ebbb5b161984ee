// Every world stands on a ground of its own: the chip sheets the demo's areas load (their own chipset,
// or their background set's sheet) belong each to one world, and the ground's cells of any two worlds
// differ in their drawing, not only in their colours (a tinted copy of the meadow's grass and brick
// moves no outline).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/cMapBase.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"

namespace {

using Image = plat::d3dx::ArgbImage;

constexpr int kGroundCell = 40;

const mkdata::DataTree& GroundArtTree() {
    static const mkdata::DataTree tree = [] {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, {"images", "mapimages", "worldscenery"}, &error)) << error;
        return t;
    }();
    return tree;
}

Image DecodeGroundArt(const std::string& name) {
    Image image;
    const std::vector<uint8_t>* png = GroundArtTree().Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return image;
}

// The sheet an area's chips are drawn from, as the area loader picks it.
std::string GroundSheetOf(const mkdata::DemoArea& area) {
    if (area.chipsetId != 0) {
        const char* file = cMapBase::ChipsetFileName(area.chipsetId);
        return file != nullptr ? file : "";
    }
    const BackgroundSet* set = FindBackgroundSet(area.backgroundId);
    return set != nullptr ? set->chipSheet : "";
}

// The outlines of a cell: pixels whose brightness steps by more than an eighth of the range to the
// right or below.
std::vector<bool> Outlines(const Image& sheet, int col, int row) {
    auto level = [&](int x, int y) {
        const uint32_t c = sheet.At(static_cast<uint32_t>(col * kGroundCell + x),
                                    static_cast<uint32_t>(row * kGroundCell + y));
        return static_cast<int>((((c >> 16) & 255) * 2 + ((c >> 8) & 255) * 3 + (c & 255)) / 6);
    };
    std::vector<bool> edge(kGroundCell * kGroundCell);
    for (int y = 0; y + 1 < kGroundCell; ++y) {
        for (int x = 0; x + 1 < kGroundCell; ++x) {
            edge[static_cast<size_t>(y) * kGroundCell + x] =
                std::abs(level(x, y) - level(x + 1, y)) > 32 || std::abs(level(x, y) - level(x, y + 1)) > 32;
        }
    }
    return edge;
}

// The worlds' road areas (the world-select hall, stage 9 of every world, is one hall for all).
std::map<int, std::set<std::string>> SheetsByWorld() {
    std::map<int, std::set<std::string>> sheets;
    for (const mkdata::DemoStage& stage : mkdata::DemoStages()) {
        if (stage.stage == mkdata::kDemoWorldSelectStage) continue;
        for (const mkdata::DemoArea& area : stage.areas) sheets[stage.world].insert(GroundSheetOf(area));
    }
    return sheets;
}

TEST(Grounds, NoTwoWorldsShareAChipSheet) {
    const std::map<int, std::set<std::string>> sheets = SheetsByWorld();
    ASSERT_EQ(sheets.size(), 8u);
    std::map<std::string, int> owner;
    for (const auto& [world, files] : sheets) {
        for (const std::string& file : files) {
            ASSERT_FALSE(file.empty()) << "world " << world << " has an area without a chip sheet";
            const auto [it, first] = owner.emplace(file, world);
            EXPECT_TRUE(first) << file << " is the ground of worlds " << it->second << " and " << world;
        }
    }
    // The hall between the worlds has a floor of its own too.
    std::set<std::string> halls;
    for (const mkdata::DemoStage& stage : mkdata::DemoStages()) {
        if (stage.stage != mkdata::kDemoWorldSelectStage) continue;
        for (const mkdata::DemoArea& area : stage.areas) halls.insert(GroundSheetOf(area));
    }
    for (const std::string& hall : halls) EXPECT_EQ(owner.count(hall), 0u) << hall << " is a world's ground";
}

TEST(Grounds, EachWorldsGroundIsDrawnItsOwnWay) {
    // The cells a road is made of: the ground's surface (tile 2), its body under it (tile 7) and the
    // wall at the map's sides (tile 8). (The slopes share the ground's drawing along one diagonal.)
    struct Piece {
        const char* what;
        int col, row;
    };
    constexpr Piece kPieces[] = {{"ground", 1, 0}, {"body", 1, 2}, {"wall", 2, 2}};
    std::map<std::string, int> worldOf;
    for (const auto& [world, files] : SheetsByWorld()) {
        for (const std::string& file : files) worldOf.emplace(file, world);
    }
    std::vector<std::pair<std::string, Image>> sheets;
    for (const auto& [file, world] : worldOf) {
        EXPECT_FALSE(GroundArtTree().IsPlaceholder(file)) << file;
        sheets.emplace_back(file, DecodeGroundArt(file));
    }
    for (const Piece& piece : kPieces) {
        for (size_t a = 0; a < sheets.size(); ++a) {
            const std::vector<bool> first = Outlines(sheets[a].second, piece.col, piece.row);
            for (size_t b = a + 1; b < sheets.size(); ++b) {
                const std::vector<bool> second = Outlines(sheets[b].second, piece.col, piece.row);
                int differ = 0;
                for (size_t i = 0; i < first.size(); ++i) differ += first[i] != second[i];
                EXPECT_GT(differ, kGroundCell * kGroundCell / 10)
                    << "the " << piece.what << " of " << sheets[a].first << " and of " << sheets[b].first
                    << " are drawn alike";
            }
        }
    }
}

}  // namespace
