// The files of the play-throughs: a segment's expectations, the play records of its replays and what
// a whole game offers for the coverage over all routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/talk/TalkEvent.h"
#include "game/talk/TalkScript.h"
#include "tools/gamehost/RouteFiles.h"
#include "tests/support/TempDir.h"

namespace {

using namespace playthrough;

// One text holding every line kind the reader accepts; only the eight save-field lines become
// checks, kept in file order, while each other kind fills its own field of the segment.
TEST(RouteSegmentFile, ReadsEveryLineKindIntoItsCheck) {
    // Whole-line and trailing hash comments and the blank line are skipped: the frames line still
    // reads as 2230 despite the comment after it.
    const std::string text =
        "# the journey\n"
        "frames 2230   # to 1-2\n"
        "\n"
        "cleared 1-1 1\n"
        "secret 7-7 0\n"
        "shard 6-5 1\n"
        "cleared-count 3\n"
        "secret-count 0\n"
        "shard-count 2\n"
        "world-open 2 1\n"
        "achievement 47 2\n"
        "met-area 1-2-1\n"
        "talked TalkEventStart\n"
        "end-saves end\n"
        "same-on-real-clock 300\n"
        "plain-build-only\n"
        "ends-at map 7\n"
        "arena-wait 602\n";
    Segment s;
    std::string error;
    ASSERT_TRUE(ReadSegment(text, &s, &error)) << error;
    EXPECT_EQ(s.frames, 2230u);
    // Exactly eight checks, from cleared through achievement; met-area, talked, end-saves and the
    // rest go to their own fields and never into checks.
    ASSERT_EQ(s.checks.size(), 8u);
    // The expected field of each check by position, in the same order as its line in the text.
    const SaveField fields[] = {SaveField::kCleared,      SaveField::kSecret,      SaveField::kShard,
                                SaveField::kClearedCount, SaveField::kSecretCount, SaveField::kShardCount,
                                SaveField::kWorldOpen,    SaveField::kAchievement};
    for (size_t i = 0; i < s.checks.size(); ++i) EXPECT_EQ(s.checks[i].field, fields[i]) << s.checks[i].text;
    EXPECT_EQ(s.checks[0].world, 1);
    EXPECT_EQ(s.checks[0].stage, 1);
    EXPECT_EQ(s.checks[0].value, 1);
    EXPECT_EQ(s.checks[1].world, 7);
    EXPECT_EQ(s.checks[1].value, 0);
    EXPECT_EQ(s.checks[2].stage, 5);
    EXPECT_EQ(s.checks[3].value, 3);
    EXPECT_EQ(s.checks[6].world, 2);
    // An achievement line's first number is the state's index, held in index rather than world.
    EXPECT_EQ(s.checks[7].index, 47);
    EXPECT_EQ(s.checks[7].value, 2);
    ASSERT_EQ(s.metAreas.size(), 1u);
    EXPECT_EQ(s.metAreas[0].world, 1);
    EXPECT_EQ(s.metAreas[0].stage, 2);
    EXPECT_EQ(s.metAreas[0].area, 1);
    EXPECT_EQ(s.talked, std::vector<std::string>{"TalkEventStart"});
    EXPECT_EQ(s.endSaves, "end");
    EXPECT_EQ(s.realClockFrames, 300u);
    EXPECT_TRUE(s.plainBuildOnly);
    // One ends-at map 7 line sets both the scene and the world the segment must end on.
    EXPECT_EQ(s.endScene, kWorldMapScene);
    EXPECT_EQ(s.endWorld, 7);
    EXPECT_EQ(s.arenaWait, 602);
    // The same Segment is read again, so a fresh read must reset what the long one set:
    // plainBuildOnly goes from true back to false and the checks from eight to none.
    ASSERT_TRUE(ReadSegment("frames 5\nends-at title\n", &s, &error)) << error;
    EXPECT_EQ(s.endScene, kTitleScene);
    ASSERT_TRUE(ReadSegment("frames 5\n", &s, &error)) << error;
    EXPECT_EQ(s.endScene, -1) << "a segment that says nothing may end anywhere";
    EXPECT_FALSE(s.plainBuildOnly);
    EXPECT_EQ(s.realClockFrames, 0u);
    EXPECT_EQ(s.arenaWait, 0) << "a segment recorded without a search waited nowhere";
    EXPECT_TRUE(s.checks.empty());
}

// Each text must be refused and must also leave a non-empty error; a segment needs a positive
// frames line before its other lines count.
TEST(RouteSegmentFile, RefusesWhatItCannotCheck) {
    const char* bad[] = {
        "cleared 1-1 1\n",               // no frames
        "frames 0\n",                    // nothing to run
        "frames -5\n",
        "frames 10x\n",
        "frames 10\ncleared 1 1\n",      // no stage
        "frames 10\ncleared 1-1\n",      // no value
        "frames 10\ncleared 1-1x 1\n",
        "frames 10\nshard 10-1 1\n",     // beyond the saved stages
        "frames 10\nworld-open 1 1\n",   // world 1 has no door of its own
        "frames 10\nworld-open 9 1\n",
        "frames 10\nachievement 70 2\n", // past the states
        "frames 10\nmet-area 1-1\n",
        "frames 10\nmet-area 1-1-0\n",
        "frames 10\ntalked\n",
        "frames 10\nend-saves\n",
        "frames 10\nsame-on-real-clock 0\n",
        "frames 10\nplain-build-only 1\n",
        "frames 10\nends-at\n",
        "frames 10\nends-at map\n",       // no world
        "frames 10\nends-at map 9\n",
        "frames 10\nends-at title 1\n",
        "frames 10\nends-at stage\n",
        "frames 10\narena-wait\n",
        "frames 10\narena-wait -7\n",
        "frames 10\narena-wait 7 7\n",
        "frames 10\ncleard 1-1 1\n",     // unknown
    };
    // Each case reads into a fresh segment and error string.
    for (const char* text : bad) {
        Segment s;
        std::string error;
        EXPECT_FALSE(ReadSegment(text, &s, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(RouteSegmentFile, ChecksLookAtTheSavesAsTheGameKeepsThem) {
    cGameData data;
    // Zero-initialised, so every achievement but index 12 reads 0.
    int32_t achievements[kAchievementCount] = {};
    data.stageCleared[cGameData::StageIndex(1, 1)] = 1;
    data.stageCleared[cGameData::StageIndex(1, 6)] = 1;
    data.stageCleared[cGameData::StageIndex(2, 3)] = 2;  // not a clear
    data.secretCleared[cGameData::StageIndex(7, 7)] = 1;
    data.moonShard[cGameData::StageIndex(6, 5)] = 1;
    // Worked example: world-open for world w reads worldOpen[w - 2], so world 2 reads index 0 and
    // gives 1, world 5 reads index 3 and gives 1, and world 3 reads the unset index 1 and gives 0.
    data.worldOpen[0] = 1;
    data.worldOpen[3] = 1;
    achievements[12] = 2;
    // Builds a check with only the fields SaveValue looks at; count checks pass world and stage as
    // 0.
    auto check = [](SaveField f, int32_t world, int32_t stage, int32_t index = 0) {
        SaveCheck c;
        c.field = f;
        c.world = world;
        c.stage = stage;
        c.index = index;
        return c;
    };
    struct Case {
        SaveCheck check;
        int32_t value;
    };
    // cleared-count is 2, not 3: of the three stageCleared entries set, only those equal to 1 are
    // counted, so 2-3's value of 2 is left out.
    const Case cases[] = {
        {check(SaveField::kCleared, 1, 1), 1},      {check(SaveField::kCleared, 1, 2), 0},
        {check(SaveField::kCleared, 1, 6), 1},      {check(SaveField::kSecret, 7, 7), 1},
        {check(SaveField::kSecret, 1, 1), 0},       {check(SaveField::kShard, 6, 5), 1},
        {check(SaveField::kClearedCount, 0, 0), 2}, {check(SaveField::kSecretCount, 0, 0), 1},
        {check(SaveField::kShardCount, 0, 0), 1},   {check(SaveField::kWorldOpen, 2, 0), 1},
        {check(SaveField::kWorldOpen, 3, 0), 0},    {check(SaveField::kWorldOpen, 5, 0), 1},
        {check(SaveField::kAchievement, 0, 0, 12), 2}, {check(SaveField::kAchievement, 0, 0, 13), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveValue(c.check, data, achievements), c.value)
            << static_cast<int>(c.check.field) << " " << c.check.world << "-" << c.check.stage << " " << c.check.index;
    }
}

// What a replay and the recorder's refresh hold a run against: each expectation that fails is named once.
TEST(RouteSegmentFile, UnmetNamesEachExpectationARunFails) {
    // Object files for two areas: 1-2-1 lists kinds 300 and 200, while 1-3-1's file is empty, so a
    // met-area check on it fails with its own reason.
    testsupport::TempFolder data;
    data.Write("data/stage/1_2_1Enemy.dat", "3 13 300 0 0 0 0\n5 5 200 1 0 0 0\n");
    data.Write("data/stage/1_3_1Enemy.dat", "");
    cGameData saves;
    int32_t achievements[kAchievementCount] = {};
    saves.stageCleared[cGameData::StageIndex(1, 2)] = 1;
    // A run that made both kinds of 1-2-1, had one talk and ended on world 1's map; every line of
    // the first case holds against it with these saves.
    RouteRecord met;
    met.kinds = {{300, 1}, {200, 2}};
    met.talks = {"TalkMoonTower"};
    met.endScene = kWorldMapScene;
    met.endWorld = 1;
    struct Case {
        const char* lines;
        std::vector<std::string> unmet;  // each unmet line's start
    };
    // Messages come in the order of the segment's lines: shard-count 3 is named before secret 1-2
    // 1 because it is written first.
    const Case cases[] = {
        {"cleared 1-2 1\ncleared-count 1\nmet-area 1-2-1\ntalked TalkMoonTower\nends-at map 1\n", {}},
        {"cleared 1-2 0\n", {"cleared 1-2 0"}},
        {"cleared 1-2 1\nshard-count 3\nsecret 1-2 1\n", {"shard-count 3", "secret 1-2 1"}},
        {"met-area 1-3-1\n", {"met-area 1-3-1: its object file lists no object"}},
        {"talked TalkEventMoon\n", {"talked TalkEventMoon"}},
        {"ends-at title\n", {"ends-at"}},
        {"ends-at map 7\n", {"ends-at map 7"}},
    };
    for (const Case& c : cases) {
        Segment segment;
        std::string error;
        // Every case is given a frames line first, since a segment without one is refused.
        ASSERT_TRUE(ReadSegment(std::string("frames 10\n") + c.lines, &segment, &error)) << error;
        const std::vector<std::string> unmet = Unmet(segment, saves, achievements, met, data.Path());
        ASSERT_EQ(unmet.size(), c.unmet.size()) << c.lines;
        // Only the start of each message is compared (a prefix match at position 0), so the reason
        // after the expectation may vary.
        for (size_t i = 0; i < unmet.size(); ++i) EXPECT_EQ(unmet[i].rfind(c.unmet[i], 0), 0u) << unmet[i];
    }
    // A kind the area's file lists that the run never made (or counted none of).
    met.kinds = {{300, 1}, {200, 0}};
    Segment segment;
    std::string error;
    ASSERT_TRUE(ReadSegment("frames 10\nmet-area 1-2-1\n", &segment, &error)) << error;
    // One message only: kind 300 was counted once and is met, so the line names kind 200 alone.
    EXPECT_EQ(Unmet(segment, saves, achievements, met, data.Path()),
              std::vector<std::string>{"met-area 1-2-1: kind 200 never constructed"});
}

// Each AddRecord call adds into the same RouteRecord: kind counts sum, talks and shops are sets,
// and the end is taken from the last end line read.
TEST(RouteRecordFile, RecordsAddUpAndBadLinesAreRefused) {
    RouteRecord r;
    std::string error;
    ASSERT_TRUE(AddRecord("kind 7 2\nkind 301 1\ntalk TalkEventStart\nshop 100\n", &r, &error)) << error;
    ASSERT_TRUE(AddRecord("kind 7 3\n\nkind 424 1\ntalk TalkMoonTower\ntalk TalkEventStart\nshop 2\nshop 100\n", &r,
                          &error))
        << error;
    // Worked example: kind 7 sums 2 + 3 to 5, while the repeated TalkEventStart and shop 100 are
    // held once.
    EXPECT_EQ(r.kinds, (std::map<int32_t, uint64_t>{{7, 5}, {301, 1}, {424, 1}}));
    EXPECT_EQ(r.talks, (std::set<std::string>{"TalkEventStart", "TalkMoonTower"}));
    EXPECT_EQ(r.shops, (std::set<int32_t>{2, 100}));
    EXPECT_EQ(r.endScene, -1) << "no end line read";
    // An end line sets endScene and endWorld from its two numbers.
    ASSERT_TRUE(AddRecord("kind 7 1\nend 3 7\n", &r, &error)) << error;
    EXPECT_EQ(r.endScene, 3);
    EXPECT_EQ(r.endWorld, 7);
    ASSERT_TRUE(AddRecord("end 0 6\n", &r, &error)) << error;
    EXPECT_EQ(r.endScene, 0) << "the last record's end counts";
    EXPECT_EQ(r.endWorld, 6);
    // Refused: kinds 0 and 425 though 424 is read, a field too few or too many, the unknown word
    // shops, and a negative scene.
    for (const char* bad : {"kind 7\n", "kind 0 1\n", "kind 425 1\n", "kind 7 1 1\n", "talk\n", "talk a b\n",
                            "shop x\n", "shops 1\n", "end 3\n", "end -1 2\n", "end 3 7 1\n"}) {
        RouteRecord other;
        // Each bad line goes into a fresh record, so one refusal cannot depend on another's
        // partial result.
        EXPECT_FALSE(AddRecord(bad, &other, &error)) << bad;
    }
}

// KindsOfTheRows lists the object kinds the game can make; numbers between them that name no class
// are left out.
TEST(RouteCoverage, TheGameOffersEveryRowEveryTalkAndTheShopsOfMapAndStages) {
    const std::vector<int32_t> kinds = KindsOfTheRows();
    auto has = [&](int32_t k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
    for (int32_t k : {1, 200, 213, 270, 300, 301, 309, 400, 424}) EXPECT_TRUE(has(k)) << k;
    for (int32_t k : {39, 162, 310, 399}) EXPECT_FALSE(has(k)) << k << " names no class";
    const std::vector<std::string> talks = TalkScripts();
    // Every talk line but one is a script to cover; the one left out is kUnreachableTalk.
    EXPECT_EQ(talks.size(), AllTalkLines().size() - 1);
    EXPECT_NE(std::find(talks.begin(), talks.end(), "TalkEventMoon"), talks.end());
    EXPECT_NE(std::find(talks.begin(), talks.end(), "TalkHitujiAfter"), talks.end());
    EXPECT_EQ(std::find(talks.begin(), talks.end(), kUnreachableTalk), talks.end());

    // The map's shop nodes, and the entrances of the object files found (p3 the shop).
    testsupport::TempFolder data;
    // Each kind-213 line gives its shop in the column the comment above calls p3: 17 here and 21
    // below; the kind-300 line holds 0 there, which is not taken.
    data.Write("data/stage/1_1_1Enemy.dat", "# a shop\n11 13 213 0 0 17 0\n3 13 300 0 0 0 0\n");
    data.Write("data/stage/2_1_1Enemy.dat", "11 13 213 0 0 21 0\n");
    data.Write("data/stage/2_1_1Map.dat", "213 213 213\n");
    const std::set<int32_t> shops = ShopsOfTheGame(data.Path());
    EXPECT_TRUE(shops.contains(17));
    EXPECT_TRUE(shops.contains(21));
    // 100 and 200 appear though no file written here names them; they come from the map's shop
    // nodes rather than from object files.
    EXPECT_TRUE(shops.contains(100)) << "the map's shop nodes";
    EXPECT_TRUE(shops.contains(200));
    EXPECT_FALSE(shops.contains(0)) << "a start's p3 is no shop";

    RouteRecord met;
    met.kinds = {{1, 1}, {300, 0}};
    met.talks = {"TalkEventStart"};
    met.shops = {17};
    // What the game offers minus what the record met: 300 is missing because its count is 0, 301
    // because it never appears, and so on for talks and shops.
    const Missing m = MissingFrom(met, {1, 300, 301}, {"TalkEventStart", "TalkMoonTower"}, {17, 21});
    EXPECT_EQ(m.kinds, (std::vector<int32_t>{300, 301})) << "a count of 0 is not met";
    EXPECT_EQ(m.talks, std::vector<std::string>{"TalkMoonTower"});
    EXPECT_EQ(m.shops, std::vector<int32_t>{21});
    EXPECT_FALSE(m.Empty());
    // Empty only when every offered kind, talk and shop was met.
    EXPECT_TRUE(MissingFrom(met, {1}, {"TalkEventStart"}, {17}).Empty());
}

// Why the coverage asks for no start monologue: a game starts with 999 lives, and the monologue's event
// waits for exactly five.
TEST(RouteCoverage, TheStartMonologueCannotPlayInAGame) {
    // The test works on the global gameData and player, so it resets both before and after to
    // leave no state behind for the next test.
    gameData = cGameData{};
    player = cPlayer{};
    // NewGame sets the lives to 999, and a stage-start event refuses to start at 999 while
    // allowing it at 5.
    gameData.NewGame();
    EXPECT_EQ(player.lives, 999);
    TalkEvent start;
    start.dir = TalkEvent::kStageStart;
    EXPECT_FALSE(start.StartAllowed());
    player.lives = 5;
    EXPECT_TRUE(start.StartAllowed()) << "with five lives it would";
    player = cPlayer{};
    gameData = cGameData{};
}

// KindsOfObjectFile reads the third number of each full line as its kind and keeps each kind once,
// so the two lines of kind 200 give one entry.
TEST(RouteRecordFile, KindsOfAnObjectFileAreThoseItsLinesName) {
    testsupport::TempFolder dir;
    const std::string file = dir.Write("1_1_1Enemy.dat", "# x y kind\n3 13 300 0 0 0 0\n5 5 200 1 0 0 0\n6 5 200 2 0 0 0\n"
                                                         "7 7 52\n");  // too short: makes nothing
    EXPECT_EQ(KindsOfObjectFile(file), (std::set<int32_t>{200, 300}));
    // A file that does not exist yields an empty set.
    EXPECT_TRUE(KindsOfObjectFile(dir / "missing.dat").empty());
}

}  // namespace
