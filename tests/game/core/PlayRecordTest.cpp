// The play record a run keeps for the play-throughs: the factory's count of each kind constructed, the
// talk scripts that showed a line, the shops that opened and where the run ended, and the text the
// program writes at exit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/PlayRecord.h"
#include "game/core/StageServices.h"
#include "game/frontend/cShop.h"
#include "game/talk/EventTalks.h"
#include "game/talk/TalkScript.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/TempDir.h"

namespace {

// Each test starts and ends with an empty record: it is cleared after the stage's own SetUp, so
// the record holds only what the test itself adds, and again before the stage is torn down.
class PlayRecordTest : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        PlayRecord::Reset();
    }
    void TearDown() override {
        PlayRecord::Reset();
        ObjectWorld::TearDown();
    }
};

TEST_F(PlayRecordTest, CountsEachKindInItsOwnEntryAndNothingOutsideTheKinds) {
    // The counted kinds run from 1 to 424: 0, -3, 425 and 100000 are dropped, while 424 counts and
    // its neighbour 423 stays at zero, so each kind has its own entry.
    for (int32_t kind : {1, 1, 1, 200, 424, 0, -3, 425, 100000}) PlayRecord::CountKind(kind);
    EXPECT_EQ(PlayRecord::KindCount(1), 3u);
    EXPECT_EQ(PlayRecord::KindCount(200), 1u);
    EXPECT_EQ(PlayRecord::KindCount(424), 1u);
    EXPECT_EQ(PlayRecord::KindCount(2), 0u);
    EXPECT_EQ(PlayRecord::KindCount(423), 0u);
    for (int32_t outside : {0, -3, 425, 100000}) EXPECT_EQ(PlayRecord::KindCount(outside), 0u) << outside;
    PlayRecord::Reset();
    EXPECT_EQ(PlayRecord::KindCount(1), 0u);
}

TEST_F(PlayRecordTest, TalksAreKeptOnceInTheOrderTheyFirstShowedAndShopsAscending) {
    // The same name from another string is the same script.
    const std::string again = "TalkB";
    // The copy's pointer differs from the literal "TalkB", so talks are matched by their text; the
    // null name must leave no entry.
    for (const char* name : {"TalkB", "TalkA", again.c_str(), "TalkB", static_cast<const char*>(nullptr)})
        PlayRecord::NoteTalk(name);
    EXPECT_EQ(PlayRecord::Talks(), (std::vector<std::string>{"TalkB", "TalkA"}));
    // Shops come back ascending and without repeats: 200, 3, 200, 0, 3 gives 0, 3, 200, and shop 0
    // is kept.
    for (int32_t id : {200, 3, 200, 0, 3}) PlayRecord::NoteShop(id);
    EXPECT_EQ(PlayRecord::Shops(), (std::vector<int32_t>{0, 3, 200}));
}

TEST_F(PlayRecordTest, TextListsKindsAscendingThenTalksThenShopsAndIsWrittenAsIs) {
    EXPECT_EQ(PlayRecord::Text(), "") << "a run that met nothing writes an empty record";
    PlayRecord::CountKind(301);
    PlayRecord::CountKind(7);
    PlayRecord::CountKind(7);
    PlayRecord::NoteTalk("TalkEventStart");
    PlayRecord::NoteShop(100);
    PlayRecord::NoteShop(2);
    // Kinds come first in ascending order with their counts (7 twice before 301 once), then the
    // talks, then the shops ascending, each on its own line ending in a newline.
    const std::string expected = "kind 7 2\nkind 301 1\ntalk TalkEventStart\nshop 2\nshop 100\n";
    EXPECT_EQ(PlayRecord::Text(), expected);

    testsupport::TempDir dir;
    const std::string path = dir / "record.txt";
    ASSERT_TRUE(PlayRecord::Write(path));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
    // Write reports false when the file's folder does not exist.
    EXPECT_FALSE(PlayRecord::Write(dir / "no-such-folder/record.txt"));
}

TEST_F(PlayRecordTest, WhereTheRunEndedIsTheLastLineOnceNotedAndTheLatestNoteCounts) {
    PlayRecord::CountKind(12);
    PlayRecord::NoteShop(4);
    EXPECT_EQ(PlayRecord::Text(), "kind 12 1\nshop 4\n") << "no end line before one is noted";
    PlayRecord::NoteEnd(5, 6);
    // Only the latest end note is kept, so 5 6 is replaced by 3 7.
    PlayRecord::NoteEnd(3, 7);
    EXPECT_EQ(PlayRecord::Text(), "kind 12 1\nshop 4\nend 3 7\n");
    PlayRecord::NoteEnd(0, 6);
    EXPECT_EQ(PlayRecord::Text(), "kind 12 1\nshop 4\nend 0 6\n") << "the title's scene 0 is written too";
    PlayRecord::Reset();
    EXPECT_EQ(PlayRecord::Text(), "");
}

TEST_F(PlayRecordTest, TheFactoryCountsWhatItConstructsTheStartAndTheBoss) {
    // Four objects are counted here (two of kind 200, one each of 300 and 301), but only two end
    // up in the object list; kind 200 with 999 and kind 39 build nothing and are not counted.
    objectManager.CreateObject(100.0f, 100.0f, 200, 1, 0.0f, 0, 0);  // an orb of fire
    objectManager.CreateObject(100.0f, 100.0f, 200, 1, 0.0f, 0, 0);
    objectManager.CreateObject(100.0f, 100.0f, 200, 999, 0.0f, 0, 0);  // no magic: made not
    objectManager.CreateObject(300.0f, 300.0f, 300, 0, 0.0f, 0, 0);    // the heroine's start
    objectManager.CreateObject(300.0f, 300.0f, 39, 0, 0.0f, 0, 0);     // a kind that names no class
    objectManager.CreateObject(500.0f, 300.0f, 301, 0, 0.0f, 0, 0);    // Asuka
    EXPECT_EQ(PlayRecord::KindCount(200), 2u);
    EXPECT_EQ(PlayRecord::KindCount(300), 1u);
    EXPECT_EQ(PlayRecord::KindCount(39), 0u);
    EXPECT_EQ(PlayRecord::KindCount(301), 1u);
    EXPECT_EQ(objectManager.objects.size(), 2u) << "the count follows what was made";
}

TEST_F(PlayRecordTest, ATalkScriptCountsOnceALineOfItShows) {
    EXPECT_TRUE(PlayRecord::Talks().empty());
    TalkLineText(kTalkEventStartLines, -1);  // no line of it
    EXPECT_TRUE(PlayRecord::Talks().empty());
    TalkLineText(kTalkEventStartLines, 1);
    TalkLineText(kTalkEventStartLines, 2);
    TalkLineText(kTalkEventMoonLines, 1);
    EXPECT_EQ(PlayRecord::Talks(), (std::vector<std::string>{kTalkEventStartLines.name, kTalkEventMoonLines.name}));
}

TEST_F(PlayRecordTest, AShopCountsWhenItOpens) {
    // Empty sound handlers give the shop's update something to call.
    stageServices.playSe = [](const char*) {};
    stageServices.playVoice = [](const char*) {};
    stageServices.stopVoice = [](const char*) {};
    shop = cShop();
    shop.shopId = 7;
    // Reset only asks the shop to open; the first Update opens it and notes its id, and the second
    // Update leaves the single 7.
    shop.Reset();
    EXPECT_TRUE(PlayRecord::Shops().empty()) << "asked to open, not yet open";
    shop.Update();
    EXPECT_EQ(PlayRecord::Shops(), (std::vector<int32_t>{7}));
    shop.Update();
    EXPECT_EQ(PlayRecord::Shops(), (std::vector<int32_t>{7}));
}

}  // namespace
