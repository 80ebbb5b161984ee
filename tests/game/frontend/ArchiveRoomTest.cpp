// The archive room frame by frame: the menu and its leaving gate, the gallery's moves and unlocks, the
// picture's fade and closing, the music room's columns, held repeat, locked entries and tracks, on a
// recording music player.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/frontend/TitleServices.h"
#include "game/frontend/cArchiveRoom.h"
#include "game/frontend/cTitle.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

// Collects the file name of every track the room asks for; SetUp clears it, so each test can count
// track creations and check their names.
std::vector<std::string> created;

// Installed as bgmCreateFromFile, so starting a track records its file and hands back a recording
// player instead of opening the file; the flag argument is ignored.
IKantrel* CreateTrack(const char* file, bool) {
    created.emplace_back(file);
    return new testsupport::FakeMusicPlayer;
}

class ArchiveRoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameData = cGameData();
        titleScreen = cTitle();
        archiveRoom = cArchiveRoom();
        // All achievement states are zeroed, so gallery unlocks depend only on what each test
        // sets.
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        pressedButtons = heldButtons = 0;
        // Between frames every button counts as idle; Frame narrows this to the buttons it neither
        // presses nor holds.
        idleButtons = 0xFFFF;
        created.clear();
        bgmStream = nullptr;
        bgmId = 0;
        bgmCreateFromFile = CreateTrack;
        // The hooks record each queued quad and each sound call into the fixture's vectors.
        auto& s = stageServices;
        s.Reset();
        s.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
        s.playSe = [this](const char* f) { sounds.emplace_back(f); };
        s.stopSe = [this](const char* f) { sounds.push_back(std::string("stop ") + f); };
        // Besides logging, this stops the current stream, so the game-over test can see bgmStream
        // no longer playing.
        s.stopMusic = [this] {
            sounds.emplace_back("stop music");
            if (bgmStream != nullptr) bgmStream->Stop();
        };
        // This marks the room open on the title screen and opens it, so each test starts on the
        // menu at row 0.
        titleScreen.archiveOpen = 1;
        archiveRoom.Open();
    }
    // This deletes the last player the room kept in bgmStream and clears the global hooks and
    // input, so later suites see none of this fixture's state.
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmCreateFromFile = nullptr;
        bgmId = 0;
        stageServices.Reset();
        pressedButtons = heldButtons = 0;
        idleButtons = 0;
    }
    // One room frame as the title runs it: the drawing, then the update.
    void Frame(uint16_t pressed = 0, uint16_t held = 0) {
        pressedButtons = pressed;
        heldButtons = held;
        // A button is either pressed, held or idle; for example, pressed = kButtonDown leaves
        // every other bit idle.
        idleButtons = static_cast<uint16_t>(~(pressed | held));
        // Clearing here means quads holds only this frame's drawing.
        quads.clear();
        // Draw runs before Update, so the quads show the state from before this frame's input.
        archiveRoom.Draw();
        archiveRoom.Update();
        pressedButtons = heldButtons = 0;
        idleButtons = 0xFFFF;
    }
    // The empty frames before and after the choice carry the room's counter past its first frames,
    // in which a press does not act, as the menu test shows for the leaving press.
    void EnterGallery() {
        Frame();
        Frame();
        // Down moves from row 0 to row 1, the gallery, and Magic then decides it.
        Frame(kButtonDown);
        Frame(kButtonMagic);
        ASSERT_EQ(archiveRoom.subScreen, cArchiveRoom::kGallery);
        Frame();
        Frame();
    }
    void EnterMusicRoom() {
        Frame();
        Frame();
        // Row 0 is the music room, so Magic alone enters it.
        Frame(kButtonMagic);
        ASSERT_EQ(archiveRoom.subScreen, cArchiveRoom::kMusicRoom);
        Frame();
        Frame();
    }

    // These are the quads of the last Frame only.
    std::vector<StageQuad> quads;
    std::vector<std::string> sounds;
};

TEST_F(ArchiveRoomTest, TheMenuOpensBothRoomsAndLeavesOnlyAfterTwoFrames) {
    Frame(kButtonJump);  // counter 1: the press that opened the room stays there
    EXPECT_EQ(titleScreen.archiveOpen, 1);
    // Up from row 0 wraps to row 2, and Down from 2 wraps back to 0, so the menu has three rows.
    Frame(kButtonUp);
    EXPECT_EQ(archiveRoom.menuCursor, 2);
    Frame(kButtonDown);
    EXPECT_EQ(archiveRoom.menuCursor, 0);
    Frame(kButtonDown | kButtonMagic);  // row 1: the gallery, in the same frame as the move
    EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kGallery);
    EXPECT_EQ(archiveRoom.counter, 0);
    Frame();
    Frame();
    Frame(kButtonJump);
    EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kMenu);
    // A nonzero title counter shows that leaving sets it back to 0.
    titleScreen.frameCounter = 33;
    // The return to the menu reset the room's counter, so this first press is ignored, as on the
    // room's first frame; the next one leaves.
    Frame(kButtonJump);
    EXPECT_EQ(titleScreen.archiveOpen, 1) << "the counter was reset by the return to the menu";
    Frame(kButtonJump);
    EXPECT_EQ(titleScreen.archiveOpen, 0);
    EXPECT_EQ(titleScreen.frameCounter, 0);
    EXPECT_EQ(sounds.back(), "SE/menucancel.wav");
}

TEST_F(ArchiveRoomTest, GalleryMoves) {
    struct Row {
        int32_t from;
        uint16_t buttons;
        int32_t to;
    };
    // The cells lie in rows of five (0–4, 5–9, 10–14) with a short last row (15–17). Right and
    // Left wrap inside a row, e.g. 4 → 0 and 15 left → 17. Down and Up wrap with their own
    // targets, e.g. 13 down → 3, 0 up → 10, 16 up → 11.
    const Row rows[] = {
        {0, kButtonDown, 5},
        {12, kButtonDown, 17},
        {13, kButtonDown, 3},
        {15, kButtonDown, 0},
        {0, kButtonUp, 10},
        {2, kButtonUp, 12},
        {3, kButtonUp, 13},
        {9, kButtonUp, 4},
        {16, kButtonUp, 11},
        {0, kButtonRight, 1},
        {4, kButtonRight, 0},
        {14, kButtonRight, 10},
        {17, kButtonRight, 15},
        {0, kButtonLeft, 4},
        {10, kButtonLeft, 14},
        {15, kButtonLeft, 17},
        {17, kButtonLeft, 16},
        // Only the first of DOWN, UP, RIGHT, LEFT acts.
        {0, kButtonDown | kButtonUp, 5},
        {0, kButtonRight | kButtonLeft, 1},
        {1, kButtonUp | kButtonLeft, 11},
    };
    ASSERT_NO_FATAL_FAILURE(EnterGallery());
    for (const Row& r : rows) {
        // The cursor is set directly, so each row is tested on its own; every move must play the
        // move sound exactly once.
        archiveRoom.galleryCursor = r.from;
        sounds.clear();
        Frame(r.buttons);
        EXPECT_EQ(archiveRoom.galleryCursor, r.to) << r.from << " " << r.buttons;
        EXPECT_EQ(sounds, std::vector<std::string>{"SE/submenuopen.wav"});
    }
    // The last cell index, 17, gives 18 cells.
    EXPECT_EQ(archiveRoom.galleryMax, 17);
}

TEST_F(ArchiveRoomTest, GalleryUnlocksAndCovers) {
    struct Row {
        const char* name;
        std::function<void()> data;
        std::set<int32_t> opens;
        std::vector<int32_t> covers;  // by cell
    };
    const std::set<int32_t> always = {0, 1, 2, 3, 4, 5, 6, 7};
    auto with = [&](std::set<int32_t> more) {
        more.insert(always.begin(), always.end());
        return more;
    };
    // At world 6, cells 8–13 and 15–16 carry one cover, and 14 and 17 two. World 7 clears 8–9;
    // world 8 clears 10–13 and one layer of 14 and 17.
    const std::vector<int32_t> world6 = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2};
    const std::vector<int32_t> world7 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 2};
    const std::vector<int32_t> world8 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    const Row rows[] = {
        {"normal clear", [] { gameData.highestWorld = 6; }, always, world6},
        {"world 7", [] { gameData.highestWorld = 7; }, with({8, 9}), world7},
        {"world 8", [] { gameData.highestWorld = 8; }, with({8, 9, 10, 11, 12, 13}), world8},
        {"photos bought at world 7: open under their covers",
         [] {
             gameData.highestWorld = 7;
             // Photos 0 and 1 open cells 15 and 16, but their covers stay as at world 7.
             gameData.secretPhotos[0] = gameData.secretPhotos[1] = 1;
         },
         with({8, 9, 15, 16}), world7},
        {"one photo at world 8",
         [] {
             gameData.highestWorld = 8;
             // At world 8, photo 1 alone opens cell 16 and takes its cover away, while 15 keeps
             // its cover.
             gameData.secretPhotos[1] = 1;
         },
         with({8, 9, 10, 11, 12, 13, 16}),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1}},
        {"a photo flag of 2 does not count",
         [] {
             gameData.highestWorld = 8;
             // A flag of 2 leaves world 8's cells and covers unchanged.
             gameData.secretPhotos[0] = 2;
         },
         with({8, 9, 10, 11, 12, 13}), world8},
        {"achievements 45 and 47",
         [] {
             gameData.highestWorld = 8;
             // Achievements 45 and 47 open cells 14 and 17 and remove their last cover.
             achievementStates[45] = achievementStates[47] = kAchievementAchieved;
         },
         with({8, 9, 10, 11, 12, 13, 14, 17}),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"a hint of 45 is not enough",
         [] {
             gameData.highestWorld = 8;
             achievementStates[45] = kAchievementHint;
         },
         with({8, 9, 10, 11, 12, 13}), world8},
    };
    for (const Row& r : rows) {
        // Every row starts from fresh data, so no row's flags leak into the next.
        gameData = cGameData();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        r.data();
        std::set<int32_t> opens;
        std::vector<int32_t> covers;
        for (int32_t cell = 0; cell < cArchiveRoom::kCells; ++cell) {
            if (cArchiveRoom::CellOpens(cell)) opens.insert(cell);
            covers.push_back(cArchiveRoom::CoverCount(cell));
        }
        EXPECT_EQ(opens, r.opens) << r.name;
        EXPECT_EQ(covers, r.covers) << r.name;
    }
    // Indices outside 0–17 are closed; kCells is 18, since the cover tables must match it.
    EXPECT_FALSE(cArchiveRoom::CellOpens(18));
    EXPECT_FALSE(cArchiveRoom::CellOpens(-1));
}

TEST_F(ArchiveRoomTest, ThePictureFadesInAndClosesOnlyOnceItShows) {
    ASSERT_NO_FATAL_FAILURE(EnterGallery());
    // A closed cell does nothing.
    archiveRoom.galleryCursor = 14;
    Frame(kButtonMagic);
    EXPECT_EQ(archiveRoom.pictureShown, 0);
    archiveRoom.galleryCursor = 3;
    Frame(kButtonMagic);
    EXPECT_EQ(archiveRoom.pictureShown, 1);
    // Moves and closing wait for the fade: 8 a frame, closing from 205.
    Frame(kButtonDown);
    EXPECT_EQ(archiveRoom.galleryCursor, 3);
    // The count includes the Down frame. At 8 a frame, alpha reaches 200 after 25 frames, and the
    // Jump presses until then, all below 205, do not close the picture.
    int frames = 1;
    while (archiveRoom.pictureAlpha < 200) {
        Frame(kButtonJump);
        ASSERT_EQ(archiveRoom.pictureShown, 1) << archiveRoom.pictureAlpha;
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.back().slot, cArchiveRoom::kPictureSlot);
    // The picture is drawn last, with its alpha in the top byte of the color.
    EXPECT_EQ(quads.back().color >> 24, static_cast<uint32_t>(archiveRoom.pictureAlpha));
    // 200 + 8 = 208 passes 205, so this Jump closes the picture.
    Frame(kButtonJump);  // 208
    EXPECT_EQ(archiveRoom.pictureShown, 0);
    EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kGallery) << "closing the picture stays in the gallery";
    // Fading out, 16 a frame; a new picture waits until the old one is nearly gone.
    Frame();
    Frame(kButtonMagic);
    EXPECT_EQ(archiveRoom.pictureShown, 0) << archiveRoom.pictureAlpha;
    while (archiveRoom.pictureAlpha >= 20) Frame();
    Frame(kButtonMagic);
    EXPECT_EQ(archiveRoom.pictureShown, 1);
}

TEST_F(ArchiveRoomTest, MusicRoomColumns) {
    struct Row {
        int32_t from;
        uint16_t buttons;
        int32_t to;
    };
    // The left column holds entries 0–15 and the right 16–25. Crossing follows a table rather than
    // adding 16, e.g. 7 left → 23 but 8 right → 23 too. Down and Up wrap through the whole list.
    // With Left and Right together, 13 lands on 0, the Left target, and Down with Up leaves the
    // cursor still.
    const Row rows[] = {
        {0, kButtonRight, 16},
        {7, kButtonLeft, 23},
        {8, kButtonRight, 23},
        {10, kButtonLeft, 25},
        // Below the right column's end the table names the entries to land on.
        {11, kButtonLeft, 0},
        {15, kButtonLeft, 0},
        {11, kButtonRight, 25},
        {15, kButtonRight, 25},
        {16, kButtonLeft, 0},
        {22, kButtonRight, 6},
        {23, kButtonLeft, 8},
        {25, kButtonRight, 10},
        {25, kButtonDown, 0},
        {0, kButtonUp, 25},
        {13, kButtonLeft | kButtonRight, 0},
        {3, kButtonLeft | kButtonRight, 19},
        {3, kButtonDown | kButtonUp, 3},
    };
    ASSERT_NO_FATAL_FAILURE(EnterMusicRoom());
    for (const Row& r : rows) {
        archiveRoom.musicCursor = r.from;
        Frame(r.buttons);
        EXPECT_EQ(archiveRoom.musicCursor, r.to) << r.from << " " << r.buttons;
    }
    EXPECT_EQ(archiveRoom.musicMax, 25);
}

TEST_F(ArchiveRoomTest, HeldDownMovesOnThePressThenEverySixthFrameAfterTheSixteenth) {
    ASSERT_NO_FATAL_FAILURE(EnterMusicRoom());
    std::vector<int> moves;
    Frame(kButtonDown);
    // The press itself moves 0 → 1.
    if (archiveRoom.musicCursor == 1) moves.push_back(0);
    int32_t last = archiveRoom.musicCursor;
    // While Down stays held, the first repeat comes on frame 18, then one every 6 frames: 24, 30.
    for (int f = 1; f <= 31; ++f) {
        Frame(0, kButtonDown);
        if (archiveRoom.musicCursor != last) moves.push_back(f);
        last = archiveRoom.musicCursor;
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 18, 24, 30}));
    Frame();  // released: the count starts over
    EXPECT_EQ(archiveRoom.repeatCounter, 0);
}

TEST_F(ArchiveRoomTest, TracksStartLockedEntriesWaitAndTheGameOverSoundStopsTheMusic) {
    ASSERT_NO_FATAL_FAILURE(EnterMusicRoom());
    gameData.highestWorld = 7;
    auto choose = [&](int32_t entry) {
        archiveRoom.musicCursor = entry;
        Frame(kButtonMagic);
    };
    choose(2);
    EXPECT_EQ(bgmId, 1);
    EXPECT_EQ(created, std::vector<std::string>{"BGM/w1.ogg"});
    // The pointer is kept to prove that repeated choices reuse the same stream.
    IKantrel* playing = bgmStream;
    choose(2);  // the track that plays goes on from where it is
    EXPECT_EQ(bgmStream, playing);
    EXPECT_EQ(created.size(), 1u);
    choose(16);  // locked before the highest world reaches 8
    EXPECT_EQ(bgmId, 1);
    EXPECT_EQ(bgmStream, playing);
    gameData.highestWorld = 8;
    choose(16);
    EXPECT_EQ(bgmId, 41);
    EXPECT_EQ(created.back(), "BGM/moontower_another.ogg");
    sounds.clear();
    // Entry 25's track is 0: it stops the game-over effect and the music, then plays the effect,
    // in that order.
    choose(25);
    EXPECT_EQ(sounds, (std::vector<std::string>{"stop SE/gameover.wav", "stop music", "SE/gameover.wav"}));
    EXPECT_EQ(bgmId, 41) << "the stopped track stays the current one";
    EXPECT_FALSE(bgmStream->IsPlaying());
    // Choosing it again starts it afresh, since it no longer plays.
    choose(16);
    EXPECT_EQ(created.size(), 3u);
    EXPECT_TRUE(bgmStream->IsPlaying());
    // Every entry's track.
    const int32_t tracks[26] = {9,  21, 1,  2,  3,  4,  5,  40, 39, 6,  38, 36, 10,
                                11, 13, 24, 41, 37, 42, 15, 25, 51, 23, 22, 50, 0};
    // Entries map to track ids through a fixed table; entry 16, for example, gives 41.
    for (int32_t e = 0; e < 26; ++e) EXPECT_EQ(cArchiveRoom::TrackOfEntry(e), tracks[e]) << e;
}

TEST_F(ArchiveRoomTest, LeavingKeepsTheMusicPlaying) {
    ASSERT_NO_FATAL_FAILURE(EnterMusicRoom());
    archiveRoom.musicCursor = 12;
    Frame(kButtonMagic);
    ASSERT_EQ(bgmId, 10);
    IKantrel* playing = bgmStream;
    // The first Jump returns to the menu; after two empty frames, the second leaves the room.
    Frame(kButtonJump);
    Frame();
    Frame();
    Frame(kButtonJump);
    EXPECT_EQ(titleScreen.archiveOpen, 0);
    EXPECT_EQ(bgmStream, playing);
    EXPECT_TRUE(bgmStream->IsPlaying());
    EXPECT_EQ(bgmId, 10);
}

TEST_F(ArchiveRoomTest, MusicRoomDrawsItsCursorAndTheListForTheHighestWorld) {
    ASSERT_NO_FATAL_FAILURE(EnterMusicRoom());
    struct Row {
        int32_t entry, world;
        float x, y, rightListX;
    };
    // Rows are 25 pixels apart from y 136, but entries from 22 on sit one row lower, e.g. 22 at
    // 311 rather than 286. The right list's source x is 893 below world 8 and 1183 at world 8.
    const Row rows[] = {{0, 6, 100, 136, 893},   {15, 7, 100, 511, 893},  {16, 8, 390, 136, 1183},
                        {21, 8, 390, 261, 1183}, {22, 8, 390, 311, 1183}, {25, 7, 390, 386, 893}};
    for (const Row& r : rows) {
        archiveRoom.musicCursor = r.entry;
        gameData.highestWorld = r.world;
        Frame();
        std::vector<StageQuad> sheet;
        for (const StageQuad& q : quads) {
            // Slot 4 holds the music room's sheet; the cursor is its third quad and the right list
            // its fifth.
            if (q.slot == 4) sheet.push_back(q);
        }
        ASSERT_EQ(sheet.size(), 5u);  // arrow, panel, cursor, two lists
        EXPECT_EQ(sheet[2].dst.x, r.x) << r.entry;
        EXPECT_EQ(sheet[2].dst.y, r.y) << r.entry;
        EXPECT_EQ(sheet[4].src.x, r.rightListX) << r.entry;
    }
}

TEST_F(ArchiveRoomTest, TheTitleOpensTheRoomOnlyAfterTheNormalClear) {
    titleServices.Reset();
    titleScreen = cTitle();
    // A gallery state is set first, to show that Decide puts the room back to the menu with cursor
    // 0.
    archiveRoom.subScreen = cArchiveRoom::kGallery;
    archiveRoom.galleryCursor = 9;
    auto decide = [] {
        titleScreen.menuCursor = cTitle::kItemArchive;
        titleScreen.frameCounter = 10;
        pressedButtons = kButtonMagic;
        titleScreen.Decide();
        pressedButtons = 0;
    };
    decide();
    EXPECT_EQ(titleScreen.archiveOpen, 0);
    // Achievement 20 gates the archive; without it, Decide leaves archiveOpen at 0.
    achievementStates[20] = kAchievementAchieved;
    decide();
    EXPECT_EQ(titleScreen.archiveOpen, 1);
    EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kMenu);
    EXPECT_EQ(archiveRoom.galleryCursor, 0);
    titleServices.Reset();
}

}  // namespace
