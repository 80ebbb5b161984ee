// The checkpoint, the goals, the secret star, the shop entrance and the two doors.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/objects/GoalsWorld.h"

namespace {

using Goals = GoalsWorld;

// ---- Goals ----

struct BandCase {
    float dx;  // the player's last position relative to the goal's centre
    float dy;
    bool clears;
};

// The goal stands 300 above its object-file point; its band is x + 40 < lastX < x + 70 and
// y < lastY < y + 320, both open.
TEST_F(Goals, GoalClearsOnlyInsideItsBand) {
    // Each edge is tried on both sides by 0.5: dx 40 and 70 fail while 40.5 and 69.5 clear, and dy
    // 0 and 320 fail while 0.5 and 319.5 clear. A dx of -55 shows the band is not mirrored to the
    // left.
    const BandCase cases[] = {
        {40.0f, 100.0f, false}, {40.5f, 100.0f, true},  {55.0f, 100.0f, true},   {69.5f, 100.0f, true},
        {70.0f, 100.0f, false}, {39.0f, 100.0f, false}, {55.0f, 0.0f, false},    {55.0f, 0.5f, true},
        {55.0f, 319.5f, true},  {55.0f, 320.0f, false}, {-55.0f, 100.0f, false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        // Fresh stage play and save data for each case, so a clear in one case can't carry into
        // the next.
        stagePlay = cStagePlay{};
        gameData = cGameData{};
        areaInfo.world = 2;
        areaInfo.stage = 3;
        // secretExit starts at 1, so a clear shows up as it drops to 0.
        stagePlay.secretExit = 1;
        player.vx = 4.0f;
        // Made at y 1000, the goal sits at 700, which is the 300 lift asserted next.
        cEnemyObjectBase* goal = Make(210, 1000.0f, 1000.0f);
        ASSERT_EQ(goal->y, 700.0f);
        ASSERT_EQ(goal->alwaysActive, 1);
        PlayerAt(goal->x + c.dx, goal->y + c.dy);
        goal->Step();
        EXPECT_EQ(stagePlay.stageClear, c.clears ? 1 : 0);
        // Entry 13 is where a world 2, stage 3 clear is recorded; the secret entry must stay
        // untouched.
        EXPECT_EQ(gameData.stageCleared[13], c.clears ? 1 : 0);
        EXPECT_EQ(gameData.secretCleared[13], 0);
        EXPECT_EQ(stagePlay.secretExit, c.clears ? 0 : 1);
        // vx starts at 4, so a clear shows up as it is set to 0.
        EXPECT_EQ(player.vx, c.clears ? 0.0f : 4.0f) << "the goal stops her";
    }
}

// The secret goal clears at dx 40.5 and 49.5 but not at 50 or 60, so its right edge is 50 where
// the plain goal's is 70.
TEST_F(Goals, SecretGoalHasANarrowerBandAndTheSecretFlags) {
    const BandCase cases[] = {
        {40.0f, 100.0f, false}, {40.5f, 100.0f, true},  {49.5f, 100.0f, true},
        {50.0f, 100.0f, false}, {60.0f, 100.0f, false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx);
        stagePlay = cStagePlay{};
        gameData = cGameData{};
        areaInfo.world = 7;
        areaInfo.stage = 7;
        cEnemyObjectBase* goal = Make(211, 1000.0f, 1000.0f);
        PlayerAt(goal->x + c.dx, goal->y + c.dy);
        goal->Step();
        EXPECT_EQ(stagePlay.stageClear, c.clears ? 1 : 0);
        // World 7, stage 7 records at index 67. That is the same secretCleared entry the world
        // door for world 8 waits on.
        EXPECT_EQ(gameData.secretCleared[67], c.clears ? 1 : 0);
        EXPECT_EQ(gameData.stageCleared[67], 0);
        EXPECT_EQ(stagePlay.secretExit, c.clears ? 1 : 0);
    }
}

// A world or stage number outside the progress arrays still clears, but records nothing anywhere.
TEST_F(Goals, GoalOfAStageOutsideTheProgressArraysRecordsNothing) {
    // World 0, world 11 and values at the int32 edges all try to record outside the arrays; the
    // element-by-element compare shows nothing was written.
    for (auto [world, stage] : {std::pair{0, 5}, {11, 1}, {-2147483647, 3}, {1, 2147483647}}) {
        stagePlay = cStagePlay{};
        const cGameData before = gameData;
        areaInfo.world = world;
        areaInfo.stage = stage;
        for (int32_t kind : {210, 211}) {
            cEnemyObjectBase* goal = Make(kind, 1000.0f, 1000.0f);
            // An offset of (45, 10) lies inside both bands, so both goal kinds clear here.
            PlayerAt(goal->x + 45.0f, goal->y + 10.0f);
            goal->Step();
            EXPECT_EQ(stagePlay.stageClear, 1);
        }
        for (int i = 0; i < cGameData::kStageEntries; ++i) {
            EXPECT_EQ(gameData.stageCleared[i], before.stageCleared[i]);
            EXPECT_EQ(gameData.secretCleared[i], before.secretCleared[i]);
        }
    }
}

// The camera at (500, 100) is subtracted from world positions: the pole's dst.y is 700 + 38 - 100
// = 638, and the gate's is 700 - 40 - 100 = 560.
TEST_F(Goals, GoalDrawsPoleAndGate) {
    gameCamera.x = 500.0f;
    gameCamera.y = 100.0f;
    cEnemyObjectBase* goal = Make(211, 1000.0f, 1000.0f);
    goal->DrawSprite();
    ASSERT_EQ(Drawn().size(), 2u);
    // Drawing this goal sets its dir to 2.
    EXPECT_EQ(goal->dir, 2);
    const StageQuad& pole = Drawn()[0];
    EXPECT_EQ(pole.slot, 22);
    EXPECT_EQ(pole.src.x, 534.0f);
    EXPECT_EQ(pole.src.h, 282.0f);
    EXPECT_EQ(pole.dst.x, 500.0f);
    EXPECT_EQ(pole.dst.y, 700.0f + 38.0f - 100.0f);
    const StageQuad& gate = Drawn()[1];
    EXPECT_EQ(gate.slot, 23);
    EXPECT_EQ(gate.src.x, 104.0f);
    EXPECT_EQ(gate.src.w, 104.0f);
    EXPECT_EQ(gate.dst.y, 700.0f - 40.0f - 100.0f);
}

// ---- Checkpoint ----

TEST_F(Goals, CheckpointFirstTouchRecordsItWithSignAndVoice) {
    areaInfo.world = 1;
    areaInfo.stage = 4;
    areaInfo.area = 2;
    // Made at y 500, the sign sits at 494.
    cEnemyObjectBase* sign = Make(209, 800.0f, 500.0f);
    ASSERT_EQ(sign->y, 494.0f);
    // A nonzero frame, so the touch can be seen resetting it to 0.
    sign->animFrame = 17;

    // An offset of (30, 40) is exactly 50 away (3-4-5), so the reach includes 50; 40.01 lies just
    // beyond it.
    PlayerAt(sign->x + 30.0f, sign->y + 40.01f);  // just over 50 away
    sign->Step();
    EXPECT_EQ(gameData.checkpoint.set, 0);

    PlayerAt(sign->x + 30.0f, sign->y + 40.0f);  // exactly 50
    sign->Step();
    EXPECT_EQ(gameData.checkpoint.set, 1);
    EXPECT_EQ(gameData.checkpoint.x, 800.0f);
    // The recorded y is 464, which is the sign's 494 minus 30.
    EXPECT_EQ(gameData.checkpoint.y, 464.0f);
    EXPECT_EQ(gameData.checkpoint.world, 1);
    EXPECT_EQ(gameData.checkpoint.stage, 4);
    EXPECT_EQ(gameData.checkpoint.area, 2);
    EXPECT_EQ(sign->look, 1);
    EXPECT_EQ(sign->animFrame, 0);
    EXPECT_EQ(Count("SE/secretmoon.wav"), 1);
    EXPECT_EQ(Count("voice/nr_checkpoint.wav"), 1);
    EXPECT_EQ(ActiveEffects(46), 1);

    // Touched: it never triggers again in this visit, even after the record moves elsewhere.
    gameData.checkpoint.x = 10.0f;
    // The player is still within reach, yet the moved record stays put and no third sound plays,
    // so a sign triggers only once.
    sign->Step();
    EXPECT_EQ(gameData.checkpoint.x, 10.0f);
    EXPECT_EQ(sounds_.size(), 2u);
}

TEST_F(Goals, CheckpointAlreadyRecordedIsSavedAgainQuietly) {
    cEnemyObjectBase* first = Make(209, 800.0f, 500.0f);
    PlayerAt(first->x, first->y);
    first->Step();
    ASSERT_EQ(sounds_.size(), 2u);

    // Back after a miss: the area is rebuilt and the sign is new, the record the same.
    gameData.checkpoint.secretStarTaken = 0;
    // The star flag is set only after the first record, to show the quiet re-save copies it into
    // the record again.
    areaInfo.secretStarTaken = 1;
    cEnemyObjectBase* again = Make(209, 800.0f, 500.0f);
    // The player still stands where the first sign was, so the new sign is within reach.
    again->Step();
    EXPECT_EQ(again->look, 1);
    EXPECT_EQ(sounds_.size(), 2u) << "no sound or voice";
    EXPECT_EQ(ActiveEffects(46), 1) << "no second effect";
    EXPECT_EQ(gameData.checkpoint.secretStarTaken, 1) << "but the record was written again";
}

TEST_F(Goals, CheckpointFlipsAndHoldsOnTheFifthCell) {
    cEnemyObjectBase* sign = Make(209, 800.0f, 500.0f);
    // Look 0 reads the cell at (0, 286).
    sign->DrawSprite();
    EXPECT_EQ(Drawn().back().src.x, 0.0f);
    EXPECT_EQ(Drawn().back().src.y, 286.0f);
    sign->look = 1;
    sign->animFrame = 9;
    sign->DrawSprite();
    EXPECT_EQ(Drawn().back().src.x, 130.0f);
    // A frame far past the end is clamped to 32, which reads cell x 325; the look-1 cell at frame
    // 9 reads x 130.
    sign->animFrame = 500;
    sign->DrawSprite();
    EXPECT_EQ(sign->animFrame, 32);
    EXPECT_EQ(Drawn().back().src.x, 325.0f);
    // While it holds, the sign is drawn 33 left of its x.
    EXPECT_EQ(Drawn().back().dst.x, 800.0f - 33.0f);
}

// ---- Secret star ----

TEST_F(Goals, SecretStarIsTakenWithinSixty) {
    // The star's reach is 60: (36, 48) is exactly 60 away, and 48.01 is just over it.
    cEnemyObjectBase* star = Make(212, 600.0f, 300.0f);
    PlayerAt(star->x + 36.0f, star->y + 48.01f);
    star->Step();
    EXPECT_EQ(star->remove, 0);
    PlayerAt(star->x + 36.0f, star->y + 48.0f);
    star->Step();
    EXPECT_EQ(star->remove, 1);
    EXPECT_EQ(areaInfo.secretStarTaken, 1);
    EXPECT_EQ(Count("SE/secretmoon.wav"), 1);
    // Taking the star starts 14 effects of kind 28 and one of kind 10.
    EXPECT_EQ(ActiveEffects(28), 14);
    EXPECT_EQ(ActiveEffects(10), 1);
}

// ---- Doors and the shop entrance ----

// A door at (1000, 500): it stands 20 higher, its box bottom at 520. She stands in front of it.
struct Entrance {
    const char* what;
    uint16_t pressed;
    uint8_t onGround;
    int32_t magicTimer;
    uint8_t enterDoorBefore;
    float dx;
    float hitBottom;
    bool enters;
};

// Each row changes one thing from the first. Entry needs UP alone, on the ground, no magic timer,
// no door entry already running, |dx| at most 20, and feet exactly on the door's box bottom of
// 520.
constexpr Entrance kEntrances[] = {
    {"standing in front, UP pressed", kButtonUp, 1, 0, 0, 0.0f, 520.0f, true},
    {"20 to the right", kButtonUp, 1, 0, 0, 20.0f, 520.0f, true},
    {"20 to the left", kButtonUp, 1, 0, 0, -20.0f, 520.0f, true},
    {"20.5 to the right", kButtonUp, 1, 0, 0, 20.5f, 520.0f, false},
    {"UP not pressed", 0, 1, 0, 0, 0.0f, 520.0f, false},
    {"another button", kButtonMagic, 1, 0, 0, 0.0f, 520.0f, false},
    {"in the air", kButtonUp, 0, 0, 0, 0.0f, 520.0f, false},
    {"a magic still holds her", kButtonUp, 1, 1, 0, 0.0f, 520.0f, false},
    {"a door entry already runs", kButtonUp, 1, 0, 1, 0.0f, 520.0f, false},
    {"on a floor one pixel lower", kButtonUp, 1, 0, 0, 0.0f, 521.0f, false},
    {"on a floor one pixel higher", kButtonUp, 1, 0, 0, 0.0f, 519.0f, false},
};

// Resets stage play and the player, then sets the row's input and position; lastY is kept 30 above
// hitBottom.
void StandAt(const Entrance& e, const cEnemyObjectBase& door) {
    stagePlay = cStagePlay{};
    player = cPlayer{};
    pressedButtons = e.pressed;
    player.onGround = e.onGround;
    player.magicTimer = e.magicTimer;
    stagePlay.enterDoor = e.enterDoorBefore;
    player.lastX = door.x + e.dx;
    player.lastY = e.hitBottom - 30.0f;
    player.hitBottom = e.hitBottom;
}

TEST_F(Goals, DoorPreconditions) {
    for (const Entrance& e : kEntrances) {
        SCOPED_TRACE(e.what);
        sounds_.clear();
        // With no wipe and a fresh area info, a case that does not enter must leave the targets at
        // area 1 and point (10, 10), as the expectations below require.
        wipeMode = -1;
        areaInfo = cAreaInfo{};
        // Target area 3 and exit cell (12, 7) give the target point 12 × 40 = 480 and 7 × 40 =
        // 280.
        cEnemyObjectBase* door = Make(220, 1000.0f, 500.0f, 3, 0.0f, 12, 7);
        ASSERT_EQ(door->boxBottom, 520.0f);
        StandAt(e, *door);
        door->Step();
        // An entry already running stays at 1 even though this step refuses a new one.
        EXPECT_EQ(stagePlay.enterDoor, e.enters || e.enterDoorBefore ? 1 : 0);
        EXPECT_EQ(areaInfo.targetArea, e.enters ? 3 : 1);
        EXPECT_EQ(areaInfo.targetX, e.enters ? 480 : 10);
        EXPECT_EQ(areaInfo.targetY, e.enters ? 280 : 10);
        EXPECT_EQ(wipeMode, e.enters ? kWipeStripes : -1);
        EXPECT_EQ(Count("SE/dooropen.wav"), e.enters ? 1 : 0);
        if (e.enters) {
            // Entry also restarts the door timer and the wipe, with the wipe fully opaque.
            EXPECT_EQ(stagePlay.doorTimer, 0);
            EXPECT_EQ(wipeCounter, 0);
            EXPECT_EQ(wipeAlpha, 255);
        }
    }
}

// The shop entrance takes the same stand in front of it, but neither a magic nor a door entry
// keeps her out.
TEST_F(Goals, ShopEntranceOpensTheShopOfItsId) {
    int32_t started = -1;
    int calls = 0;
    stageServices.shopStart = [&](int32_t id) {
        started = id;
        ++calls;
    };
    stageServices.shopPresent = [] { return true; };
    for (const Entrance& e : kEntrances) {
        SCOPED_TRACE(e.what);
        calls = 0;
        cEnemyObjectBase* shop = Make(213, 1000.0f, 500.0f, 0, 0.0f, 4, 0);
        StandAt(e, *shop);
        shop->Step();
        // For the shop, the magic-timer row and the running-door row open it too; only the
        // position, button, ground and floor rows keep it shut.
        const bool opens = e.enters || e.magicTimer > 0 || e.enterDoorBefore;
        EXPECT_EQ(stagePlay.shopOpen, opens ? 1 : 0);
        EXPECT_EQ(stagePlay.eventLock, opens ? 1 : 0);
        EXPECT_EQ(calls, opens ? 1 : 0);
        if (opens) {
            EXPECT_EQ(started, 4);
        }
    }
}

// UP in front of an entrance opens its shop (p3) and locks the stage under it.
TEST_F(Goals, ShopEntranceOpensItsShop) {
    std::vector<int32_t> shops;
    stageServices.shopStart = [&](int32_t id) { shops.push_back(id); };
    cEnemyObjectBase* shop = Make(213, 1000.0f, 500.0f, 0, 0.0f, 4, 0);
    StandAt(kEntrances[0], *shop);
    shop->Step();
    EXPECT_EQ(stagePlay.shopOpen, 1);
    EXPECT_EQ(stagePlay.eventLock, 1);
    EXPECT_EQ(shops, std::vector<int32_t>{4});
}

// Without a shop in the program an entrance opens nothing: a shop that nothing closes would lock the
// stage for good.
TEST_F(Goals, ShopEntranceStaysShutWithoutAShop) {
    int calls = 0;
    stageServices.shopStart = [&](int32_t) { ++calls; };
    // With shopPresent reporting false, the entrance neither calls shopStart nor locks the stage.
    stageServices.shopPresent = [] { return false; };
    cEnemyObjectBase* shop = Make(213, 1000.0f, 500.0f, 0, 0.0f, 4, 0);
    StandAt(kEntrances[0], *shop);
    shop->Step();
    EXPECT_EQ(stagePlay.shopOpen, 0);
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_EQ(calls, 0);
}

// The exit cell of a door comes from the object file; a wild one gives a far point, not an overflow.
TEST_F(Goals, DoorTargetOfAWildCellStaysOnTheMapsScale) {
    // Cells at the int32 limits give targets of exactly +16777216 and -16777216 (2 to the 24th),
    // not the wrapped product of cell times 40.
    cEnemyObjectBase* door = Make(220, 1000.0f, 500.0f, 2, 0.0f, 2147483647, -2147483647 - 1);
    StandAt(kEntrances[0], *door);
    door->Step();
    ASSERT_EQ(stagePlay.enterDoor, 1);
    EXPECT_EQ(areaInfo.targetX, 16777216);
    EXPECT_EQ(areaInfo.targetY, -16777216);
}

TEST_F(Goals, DoorPictureFollowsP2) {
    // The fifth Make argument is p2: 0 draws source x 0, and 1 draws x 40 at 80 high.
    Make(220, 1000.0f, 500.0f, 2, 0.0f, 1, 1)->DrawSprite();
    Make(220, 1000.0f, 500.0f, 2, 1.0f, 1, 1)->DrawSprite();
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[0].slot, 11);
    EXPECT_EQ(Drawn()[0].src.x, 0.0f);
    EXPECT_EQ(Drawn()[1].src.x, 40.0f);
    EXPECT_EQ(Drawn()[1].src.h, 80.0f);
    // The door stands at 480, 20 above its point, and its 80-high picture is drawn 40 above that,
    // at 440.
    EXPECT_EQ(Drawn()[1].dst.y, 480.0f - 40.0f);
}

// ---- World doors ----

struct WorldRule {
    int32_t world;
    int32_t openElement;  // worldOpen entry that opens it; -1: secretCleared[67]; -2: never
};

// Worlds 1 and 2 both wait on worldOpen[0], and worlds 3 to 7 on worldOpen[world - 2]. World 8
// waits on secretCleared[67], and worlds 0, 9, -1 and 2147483647 never open.
TEST_F(Goals, WorldDoorOpensByItsWorldsFlag) {
    const WorldRule rules[] = {{1, 0}, {2, 0},  {3, 1},  {4, 2},  {5, 3},   {6, 4},
                               {7, 5}, {8, -1}, {0, -2}, {9, -2}, {-1, -2}, {2147483647, -2}};
    for (const WorldRule& r : rules) {
        SCOPED_TRACE(r.world);
        // Every other flag set: only its own may open it.
        gameData = cGameData{};
        // Every flag but the door's own is set, so only its own flag can be what keeps it shut.
        for (int i = 0; i < 8; ++i) gameData.worldOpen[i] = i == r.openElement ? 0 : 1;
        gameData.secretCleared[67] = r.openElement == -1 ? 0 : 1;
        cEnemyObjectBase* door = Make(221, 1000.0f, 500.0f, r.world);
        Drawn().clear();
        door->DrawSprite();
        EXPECT_TRUE(Drawn().empty()) << "a closed world's door is not drawn";
        StandAt(kEntrances[0], *door);
        door->Step();
        EXPECT_EQ(stagePlay.toWorldMap, 0);
        if (r.openElement == -2) continue;

        if (r.openElement >= 0) gameData.worldOpen[r.openElement] = 1;
        if (r.openElement == -1) gameData.secretCleared[67] = 1;
        door->DrawSprite();
        ASSERT_EQ(Drawn().size(), 1u);
        // An open door is drawn from column (world - 1) × 40, so world 6 reads x 200.
        EXPECT_EQ(Drawn()[0].src.x, 40.0f * static_cast<float>(r.world - 1));
        EXPECT_EQ(Drawn()[0].src.h, 83.0f);
        door->Step();
        EXPECT_EQ(stagePlay.toWorldMap, 1);
        EXPECT_EQ(worldMap.currentWorld, r.world);
        EXPECT_EQ(areaInfo.world, r.world);
    }
}

TEST_F(Goals, WorldDoorIsUsedOnceAndPlacesTheCursor) {
    // World 6's door opens on worldOpen[4].
    gameData.worldOpen[4] = 1;
    cEnemyObjectBase* door = Make(221, 1000.0f, 500.0f, 6);
    StandAt(kEntrances[0], *door);
    door->Step();
    EXPECT_EQ(stagePlay.toWorldMap, 1);
    // On use the door's vx becomes 1, and a later UP does nothing.
    EXPECT_EQ(door->vx, 1.0f);
    EXPECT_EQ(Count("SE/stagestart.wav"), 1);
    EXPECT_EQ(wipeMode, kWipeStripes);
    EXPECT_EQ(worldMap.cursorColumn, 6);
    EXPECT_EQ(worldMap.cursorRow, 2);
    // The cursor for column 6, row 2 is placed at (700, 228) on the world map.
    EXPECT_EQ(worldMap.cursorX, 700);
    EXPECT_EQ(worldMap.cursorY, 228);

    // Used: UP again does nothing.
    stagePlay.toWorldMap = 0;
    door->Step();
    EXPECT_EQ(stagePlay.toWorldMap, 0);
    EXPECT_EQ(Count("SE/stagestart.wav"), 1);

    // Like a door, not while a magic holds her.
    cEnemyObjectBase* other = Make(221, 1000.0f, 500.0f, 6);
    // Entry 7 is the row where a magic timer still runs.
    StandAt(kEntrances[7], *other);
    other->Step();
    EXPECT_EQ(stagePlay.toWorldMap, 0);
}

}  // namespace
