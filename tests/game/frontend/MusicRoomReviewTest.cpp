// The music room's LEFT and RIGHT from every entry: each moves once, and the left column's entries
// below the right column's end (11-15) land on the entries the table names, RIGHT on the right
// column's last (25) and LEFT on the first (0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/frontend/cArchiveRoom.h"

namespace {

class MusicRoomAcross : public ::testing::Test {
  protected:
    void SetUp() override {
        archiveRoom = cArchiveRoom();
        stageServices.Reset();
        stageServices.playSe = [this](const char* f) { sounds_.emplace_back(f); };
        archiveRoom.subScreen = cArchiveRoom::kMusicRoom;
    }
    void TearDown() override {
        archiveRoom = cArchiveRoom();
        stageServices.Reset();
        pressedButtons = heldButtons = 0;
        idleButtons = 0;
    }
    int32_t Press(int32_t from, uint16_t button) {
        archiveRoom.musicCursor = from;
        pressedButtons = button;
        heldButtons = 0;
        idleButtons = static_cast<uint16_t>(~button);
        archiveRoom.UpdateMusicRoom();
        pressedButtons = 0;
        return archiveRoom.musicCursor;
    }
    std::vector<std::string> sounds_;
};

TEST_F(MusicRoomAcross, EveryEntryCrossesOnceAndTheShortRowsLandOnTheTablesEntries) {
    // The expected entry after LEFT and after RIGHT, for entries 0 to 25.
    struct Row {
        int32_t from, left, right;
    };
    std::vector<Row> rows;
    for (int32_t c = 0; c <= 7; ++c) rows.push_back({c, c + 16, c + 16});
    for (int32_t c = 8; c <= 10; ++c) rows.push_back({c, c + 15, c + 15});
    for (int32_t c = 11; c <= 15; ++c) rows.push_back({c, 0, 25});
    for (int32_t c = 16; c <= 22; ++c) rows.push_back({c, c - 16, c - 16});
    for (int32_t c = 23; c <= 25; ++c) rows.push_back({c, c - 15, c - 15});
    ASSERT_EQ(rows.size(), 26u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from);
        sounds_.clear();
        EXPECT_EQ(Press(r.from, kButtonLeft), r.left);
        EXPECT_EQ(Press(r.from, kButtonRight), r.right);
        EXPECT_EQ(Press(r.from, kButtonLeft | kButtonRight), r.left) << "LEFT, or else RIGHT";
        EXPECT_EQ(sounds_, std::vector<std::string>(3, "SE/submenuopen.wav"));
    }
    // From the short rows RIGHT reaches the other column; it no longer goes round to the first entry.
    for (int32_t c = 11; c <= 15; ++c) EXPECT_GE(Press(c, kButtonRight), 16);
}

}  // namespace
