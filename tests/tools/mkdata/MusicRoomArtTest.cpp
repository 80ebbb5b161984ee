// The music room as a player sees it: the room's own drawing (the quads it queues) laid over the demo
// art of "img/system/special.png", pixel by pixel. No track name lies over anything the panel draws
// besides its plain ground (its title, its keys' hint), and the cursor of every entry either keeps
// clear of the chosen name or spans all of it: a bar that ends half-way along a name reads as broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/frontend/cArchiveRoom.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace {

const plat::d3dx::ArgbImage& Special() {
    static const plat::d3dx::ArgbImage image = [] {
        mkdata::DataTree tree;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(tree, {"images", "demoart"}, &error)) << error;
        plat::d3dx::ArgbImage decoded;
        const std::vector<uint8_t>* png = tree.Find("img/system/special.png");
        EXPECT_NE(png, nullptr);
        if (png != nullptr) {
            EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &decoded));
        }
        return decoded;
    }();
    return image;
}

// One queued quad of the sheet, read at a screen pixel: its sheet pixel, or clear outside it. The
// room draws every cell at its own size.
uint32_t At(const StageQuad& q, int x, int y) {
    const int dx = x - static_cast<int>(q.dst.x), dy = y - static_cast<int>(q.dst.y);
    if (dx < 0 || dy < 0 || dx >= static_cast<int>(q.dst.w) || dy >= static_cast<int>(q.dst.h)) return 0;
    const plat::d3dx::ArgbImage& sheet = Special();
    const uint32_t sx = static_cast<uint32_t>(q.src.x) + static_cast<uint32_t>(dx);
    const uint32_t sy = static_cast<uint32_t>(q.src.y) + static_cast<uint32_t>(dy);
    return sx < sheet.width && sy < sheet.height ? sheet.At(sx, sy) : 0;
}

bool Ink(uint32_t argb) { return (argb >> 24) >= 128; }

// The music room's quads of one frame with the cursor on `entry`: panel, cursor, left and right list.
std::vector<StageQuad> MusicRoomFrame(int32_t entry, int32_t highestWorld) {
    std::vector<StageQuad> quads;
    stageServices.Reset();
    stageServices.queueQuad = [&](const StageQuad& q) { quads.push_back(q); };
    gameData = cGameData();
    gameData.highestWorld = highestWorld;
    archiveRoom = cArchiveRoom();
    archiveRoom.subScreen = cArchiveRoom::kMusicRoom;
    archiveRoom.musicCursor = entry;
    archiveRoom.DrawMusicRoom();
    stageServices.Reset();
    for (const StageQuad& q : quads) {
        EXPECT_EQ(q.slot, SpriteSlots::kSpecial);
        EXPECT_EQ(q.src.w, q.dst.w);
        EXPECT_EQ(q.src.h, q.dst.h);
    }
    return quads;
}

class MusicRoomArt : public ::testing::TestWithParam<int32_t> {};

TEST_P(MusicRoomArt, NoNameLiesOverThePanelsOwnWriting) {
    ASSERT_GT(Special().width, 0u);
    const std::vector<StageQuad> quads = MusicRoomFrame(0, GetParam());
    ASSERT_EQ(quads.size(), 4u);
    const StageQuad& panel = quads[0];
    // The panel's ground: its commonest colour.
    std::map<uint32_t, int> counts;
    for (int y = 0; y < static_cast<int>(panel.dst.h); ++y)
        for (int x = 0; x < static_cast<int>(panel.dst.w); ++x)
            ++counts[At(panel, static_cast<int>(panel.dst.x) + x, static_cast<int>(panel.dst.y) + y)];
    const uint32_t ground =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int names = 0, crossings = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (!Ink(At(quads[2], x, y)) && !Ink(At(quads[3], x, y))) continue;
            ++names;
            const uint32_t under = At(panel, x, y);
            if (Ink(under) && under != ground) {
                if (crossings++ == 0) firstX = x, firstY = y;
            }
        }
    }
    EXPECT_GT(names, 1000) << "the lists hold the track names";
    EXPECT_EQ(crossings, 0) << "a name is drawn through the panel's writing, first at (" << firstX << ", "
                            << firstY << ")";
}

TEST_P(MusicRoomArt, TheCursorKeepsClearOfTheNameOrSpansItWhole) {
    ASSERT_GT(Special().width, 0u);
    for (int32_t entry = 0; entry <= 25; ++entry) {
        SCOPED_TRACE(entry);
        const std::vector<StageQuad> quads = MusicRoomFrame(entry, GetParam());
        ASSERT_EQ(quads.size(), 4u);
        const StageQuad& cursor = quads[1];
        // The list the cursor stands in: the left one for the first sixteen entries.
        const StageQuad& list = entry <= 15 ? quads[2] : quads[3];
        const int top = static_cast<int>(cursor.dst.y), bottom = top + static_cast<int>(cursor.dst.h);
        int cursorRight = -1, nameLeft = 800, nameRight = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 800; ++x) {
                if ((At(cursor, x, y) >> 24) != 0) cursorRight = std::max(cursorRight, x);
                if (Ink(At(list, x, y))) {
                    nameLeft = std::min(nameLeft, x);
                    nameRight = std::max(nameRight, x);
                }
            }
        }
        ASSERT_GE(cursorRight, 0) << "the cursor is drawn";
        ASSERT_GE(nameRight, 0) << "the entry has a name on the cursor's row";
        EXPECT_TRUE(cursorRight < nameLeft || cursorRight >= nameRight)
            << "the cursor ends at x " << cursorRight << " inside the name at " << nameLeft << "-" << nameRight;
    }
}

// The right list is the locked one up to world 7 and the full one from world 8.
INSTANTIATE_TEST_SUITE_P(HighestWorld, MusicRoomArt, ::testing::Values(7, 8));

}  // namespace
