// The objects that steer the scene: the camera triggers, the darkness, the invincibility keeper, the
// staff roll's credit pictures, invisible target and walker, and the results screen with its save and
// exit to the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/SaveFolder.h"
#include "game/core/cEventImages.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/items/Okane.h"
#include "game/objects/items/PlayerMuteki.h"
#include "game/objects/scene/CaremaScrollChange.h"
#include "game/objects/scene/CaremaStartObj.h"
#include "game/objects/scene/CaremaStopObj.h"
#include "game/objects/scene/Kurayami.h"
#include "game/objects/scene/StaffRoll01.h"
#include "game/objects/scene/StaffRoll02.h"
#include "game/objects/scene/StaffRoll03.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "tests/game/objects/GoalsWorld.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int32_t kStaffShot = 0;
constexpr int32_t kFireShot = 1;

class SceneObjects : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        eventImages = cEventImages{};
        effects_.clear();
        texts_.clear();
        musicStops_ = 0;
        stageServices.spawnEffect = [](float x, float y, int32_t kind, int32_t, int32_t) {
            effects_.push_back({x, y, kind});
        };
        stageServices.queueText = [](int32_t font, const char* text, int32_t x, int32_t y, uint32_t color) {
            texts_.push_back({font, text, x, y, color});
        };
        stageServices.stopMusic = [] { ++musicStops_; };
    }
    void TearDown() override {
        eventImages = cEventImages{};
        GoalsWorld::TearDown();
    }

    struct Spawned {
        float x, y;
        int32_t kind;
    };
    struct Text {
        int32_t font;
        std::string text;
        int32_t x, y;
        uint32_t color;
    };
    static int Effects(int32_t kind) {
        int n = 0;
        for (const Spawned& e : effects_) n += e.kind == kind;
        return n;
    }
    // The quads of one sprite slot queued since the last clear.
    static std::vector<StageQuad> Quads(int32_t slot) {
        std::vector<StageQuad> out;
        for (const StageQuad& q : Drawn()) {
            if (q.slot == slot) out.push_back(q);
        }
        return out;
    }

    static inline std::vector<Spawned> effects_;
    static inline std::vector<Text> texts_;
    static inline int musicStops_ = 0;
};

// ---- Camera triggers ------------------------------------------------------------------------------

TEST_F(SceneObjects, CameraStartPlacesTheViewAndItsStartOnTheMarker) {
    // Make returns the trigger already placed: spawning the camera start moves the view and its
    // remembered start to the marker's own position, with no Move or frame needed.
    cEnemyObjectBase* o = Make(CaremaStartObj::kKind, 1220.0f, 380.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->kind, CaremaStartObj::kKind);
    EXPECT_EQ(o->halfWidth, 40);
    EXPECT_FLOAT_EQ(gameCamera.x, 1220.0f);
    EXPECT_FLOAT_EQ(gameCamera.y, 380.0f);
    EXPECT_FLOAT_EQ(gameCamera.startX, 1220.0f);
    EXPECT_FLOAT_EQ(gameCamera.startY, 380.0f);
}

// The fourth spawn parameter picks a scroll direction; values outside 0 to 3 leave the angle and
// speed as they were.
TEST_F(SceneObjects, ScrollChangeTurnsByItsFourthParameter) {
    struct Case {
        int32_t p4;
        int32_t angle;
        float speed;
    };
    // From a view scrolling at 1.5 along a diagonal; only "down" sets a speed, 4 changes nothing.
    for (const Case& c : {Case{0, 32768, 1.5f}, Case{1, 49152, 1.5f}, Case{2, 16384, 1.0f}, Case{3, 0, 1.5f},
                          Case{4, 8192, 1.5f}, Case{-1, 8192, 1.5f}}) {
        // The camera is reset before every case so each p4 is judged from the same view, not from
        // the angle the previous case left behind.
        gameCamera.scrollAngle = 8192;
        gameCamera.scrollSpeed = 1.5f;
        // p4 is the seventh argument of Make, counted as the fourth parameter; Move runs the
        // trigger's action once, without waiting for activation.
        cEnemyObjectBase* o = Make(CaremaScrollChange::kKind, 300.0f, 300.0f, 0, 0.0f, 0, c.p4);
        o->Move();
        EXPECT_EQ(gameCamera.scrollAngle, c.angle) << "p4 " << c.p4;
        EXPECT_FLOAT_EQ(gameCamera.scrollSpeed, c.speed) << "p4 " << c.p4;
        // A scroll change never halts the view, whichever direction it sets.
        EXPECT_EQ(gameCamera.stopped, 0);
    }
}

TEST_F(SceneObjects, CameraStopHaltsTheAutoScroll) {
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.scrollSpeed = 1.5f;
    gameCamera.scrollAngle = 0;
    // Only speed and the stop flag change; the angle of 0 set above must come through untouched.
    Make(CaremaStopObj::kKind, 300.0f, 300.0f)->Move();
    EXPECT_EQ(gameCamera.stopped, 1);
    EXPECT_FLOAT_EQ(gameCamera.scrollSpeed, 0.0f);
    EXPECT_EQ(gameCamera.scrollAngle, 0);
}

// With an activity range of 0 a trigger in view is switched on and off by turns, so it acts on every
// second frame; out of the window it never acts.
TEST_F(SceneObjects, TriggersInViewActOnAlternateFrames) {
    cEnemyObjectBase* stop = Make(CaremaStopObj::kKind, 500.0f, 300.0f);
    cEnemyObjectBase* change = Make(CaremaScrollChange::kKind, 600.0f, 300.0f, 0, 0.0f, 0, 1);
    // This third trigger is counted at the end but must never set the flag, since it lies outside
    // the window.
    Make(CaremaStopObj::kKind, 2500.0f, 300.0f);  // right of the activation window
    EXPECT_EQ(stop->activeRange, 0);
    EXPECT_EQ(change->activeRange, 0);
    std::string stopped, turned;
    for (int i = 0; i < 8; ++i) {
        // Both camera fields are cleared before each frame, so a frame in which the triggers are
        // switched off leaves '.' in the strings.
        gameCamera.stopped = 0;
        gameCamera.scrollAngle = 0;
        RunFrame();
        stopped += gameCamera.stopped ? 'S' : '.';
        // 49152 is the angle p4 1 gives in the scroll-change table, so 'T' marks a frame in which
        // the change trigger acted.
        turned += gameCamera.scrollAngle == 49152 ? 'T' : '.';
    }
    EXPECT_EQ(stopped, "S.S.S.S.");
    EXPECT_EQ(turned, "T.T.T.T.");
    // Two stop triggers were made, and both remain after eight frames: the one in view and the one
    // out of it.
    EXPECT_EQ(CountKind(CaremaStopObj::kKind), 2) << "switching off does not delete it";
}

// ---- Darkness -------------------------------------------------------------------------------------

TEST_F(SceneObjects, DarknessCrossFadesByTwoAFrameWithTheLightMagic) {
    // Make returns the base type; the cast is needed to read the darkness's own alpha fields.
    auto* k = static_cast<Kurayami*>(Make(Kurayami::kKind, 100.0f, 100.0f));
    EXPECT_EQ(k->alwaysActive, 1);
    EXPECT_EQ(k->darkAlpha, 150);
    EXPECT_EQ(k->lightAlpha, 150);
    player.magic = 0;
    // Without the light magic each drawing moves the dark mask up 2 and the lit mask down 2: 150
    // becomes 152 and 148.
    k->DrawFrame();
    EXPECT_EQ(k->dark, 1);
    EXPECT_EQ(k->darkAlpha, 152);
    EXPECT_EQ(k->lightAlpha, 148);
    // 152 + 200 overshoots, so the dark mask holds at 255 and the lit one at 0.
    for (int i = 0; i < 100; ++i) k->DrawFrame();
    EXPECT_EQ(k->darkAlpha, 255);
    EXPECT_EQ(k->lightAlpha, 0);

    // She takes the light: 128 frames carry the masks across, 2 a frame.
    player.magic = Kurayami::kLightMagic;
    // From 255/0, 127 frames of 2 give 1/254; the 128th lands exactly on 0/255.
    for (int i = 0; i < 127; ++i) k->DrawFrame();
    EXPECT_EQ(k->dark, 0);
    EXPECT_EQ(k->darkAlpha, 1);
    EXPECT_EQ(k->lightAlpha, 254);
    k->DrawFrame();
    EXPECT_EQ(k->darkAlpha, 0);
    EXPECT_EQ(k->lightAlpha, 255);

    // Casting it away brings the dark back the same way.
    player.magic = 3;
    k->DrawFrame();
    EXPECT_EQ(k->dark, 1);
    EXPECT_EQ(k->darkAlpha, 2);
    EXPECT_EQ(k->lightAlpha, 253);
}

TEST_F(SceneObjects, DarknessSparklesOnlyWhileLitAndNotPaused) {
    auto* k = static_cast<Kurayami*>(Make(Kurayami::kKind, 100.0f, 100.0f));
    PlayerAt(321.75f, 456.5f);
    // 180 frames in the dark spawn no effect at all.
    for (int i = 0; i < 180; ++i) k->DrawFrame();
    EXPECT_TRUE(effects_.empty()) << "dark: no sparkles";

    player.magic = Kurayami::kLightMagic;
    // animFrame is reset so the 180 lit frames run through counters 1 to 180, which fixes the
    // counts below at 18 of kind 28 and 10 of kind 54.
    k->animFrame = 0;
    for (int i = 0; i < 180; ++i) k->DrawFrame();  // animFrame 1 .. 180
    EXPECT_EQ(Effects(28), 18);
    EXPECT_EQ(Effects(54), 10);
    ASSERT_FALSE(effects_.empty());
    // The player stands at 321.75, 456.5; the sparkles appear at 321, 456, with the fractions
    // dropped.
    EXPECT_FLOAT_EQ(effects_.front().x, 321.0f) << "at her, in whole pixels";
    EXPECT_FLOAT_EQ(effects_.front().y, 456.0f);

    // Paused: the masks still fade, but nothing sparkles.
    effects_.clear();
    // The light magic is still held, so during the pause the lit mask climbs from 100 by 2 a
    // frame: 100 + 30 × 2 = 160.
    stagePlay.pauseOpen = 1;
    k->lightAlpha = 100;
    for (int i = 0; i < 30; ++i) k->DrawFrame();
    EXPECT_TRUE(effects_.empty());
    EXPECT_EQ(k->lightAlpha, 160);
}

TEST_F(SceneObjects, DarknessAnimationCounterWrapsAbove999) {
    auto* k = static_cast<Kurayami*>(Make(Kurayami::kKind, 100.0f, 100.0f));
    k->animFrame = 999;
    // 999 + 1 reaches 1000 and is stored as 0.
    k->DrawFrame();  // 1000, wrapped to 0 before the sparkle test
    EXPECT_EQ(k->animFrame, 0);
}

TEST_F(SceneObjects, DarknessMasksCentreOnHerAndKeepTheHoleOnScreen) {
    struct Case {
        int32_t mode;
        float playerY;
        float expectedTop;
    };
    // Map 2000 high; the view's corner at (1000, 700). Above or below the map (following) or the view
    // (auto-scrolling) the hole stays at the screen's top or bottom edge.
    const Case cases[] = {
        {cGameCamera::kFollow, 1000.0f, 1000.0f - 700.0f - 600.0f}, {cGameCamera::kFollow, -5.0f, -600.0f},
        {cGameCamera::kFollow, 2001.0f, 0.0f},                       {cGameCamera::kFollow, 2000.0f, 700.0f},
        {cGameCamera::kAutoScroll, 1000.0f, -300.0f},                {cGameCamera::kAutoScroll, 699.0f, -600.0f},
        {cGameCamera::kAutoScroll, 1301.0f, 0.0f},                   {cGameCamera::kAutoScroll, 1300.0f, 0.0f},
    };
    // In every case she stands 450 right of the view's corner, so each mask's left edge is 450 -
    // 800: half the 1600 width to the left of her.
    auto* k = static_cast<Kurayami*>(Make(Kurayami::kKind, 100.0f, 100.0f));
    // Take Follow with y 1000: top = 1000 - 700 - 600 = -300, centring the 1200-high mask on her.
    // At y 2000 this gives 700, still on the map; past it, at 2001, the top holds at 0. Above the
    // map it holds at -600.
    gameCamera.x = 1000.0f;
    gameCamera.y = 700.0f;
    for (const Case& c : cases) {
        gameCamera.mode = c.mode;
        PlayerAt(1450.0f, c.playerY);
        // Drawn is cleared before each case so Quads sees only the two masks of this drawing.
        Drawn().clear();
        k->DrawFrame();
        const std::vector<StageQuad> q = Quads(Kurayami::kMaskSlot);
        ASSERT_EQ(q.size(), 2u);
        for (const StageQuad& m : q) {
            EXPECT_FLOAT_EQ(m.dst.x, 450.0f - 800.0f);
            EXPECT_FLOAT_EQ(m.dst.y, c.expectedTop) << "mode " << c.mode << " y " << c.playerY;
            EXPECT_FLOAT_EQ(m.dst.w, 1600.0f);
            EXPECT_FLOAT_EQ(m.dst.h, 1200.0f);
            EXPECT_FLOAT_EQ(m.src.y, 0.0f);
            EXPECT_FLOAT_EQ(m.src.w, 400.0f);
            // Each mask comes from a 400 × 300 source cell and is drawn at 1600 × 1200, four times
            // larger each way.
            EXPECT_FLOAT_EQ(m.src.h, 300.0f);
        }
        // The dark mask first, then the lit one, each white at its own alpha.
        EXPECT_FLOAT_EQ(q[0].src.x, 0.0f);
        EXPECT_FLOAT_EQ(q[1].src.x, 400.0f);
        // The alpha goes in the top byte over white: dark alpha 255 gives 0xFFFFFFFF.
        EXPECT_EQ(q[0].color, static_cast<uint32_t>(k->darkAlpha) << 24 | 0xFFFFFFu);
        EXPECT_EQ(q[1].color, static_cast<uint32_t>(k->lightAlpha) << 24 | 0xFFFFFFu);
    }
}

// ---- Invincibility keeper -------------------------------------------------------------------------

TEST_F(SceneObjects, InvincibilityKeeperHoldsHerInvincibleAndSetsHerPoseOnce) {
    cEnemyObjectBase* o = Make(PlayerMuteki::kKind, 200.0f, 200.0f);
    eventImages.alpha1 = 200;
    eventImages.alpha2 = 77;
    player.anim = 9;
    // The first drawing makes her invincible, sets her pose to 1 and zeroes only the first event
    // image's alpha; alpha2 stays at 77.
    o->DrawFrame();
    EXPECT_EQ(player.invincible, 1);
    EXPECT_EQ(eventImages.alpha1, 0);
    EXPECT_EQ(eventImages.alpha2, 77);
    EXPECT_EQ(player.anim, 1);

    // After one Update the keeper is past its first frame. From then on a drawing still restores
    // invincibility but leaves her pose and alpha1 as they are.
    o->Update();  // frame 1: her pose is hers again
    player.anim = 9;
    player.invincible = 0;
    eventImages.alpha1 = 200;
    o->DrawFrame();
    EXPECT_EQ(player.invincible, 1);
    EXPECT_EQ(player.anim, 9);
    EXPECT_EQ(eventImages.alpha1, 200);
}

// ---- Credit pictures, target and walker -----------------------------------------------------------

TEST_F(SceneObjects, CreditPicturesTakeTheirRowOnDrawing) {
    // p4 picks a row of the credit table. The first drawing copies the row's magic, size, hit
    // radius and solidity onto the object and draws that cell. The draw offset may differ from the
    // half size, as with rows 1 and 17.
    struct Case {
        int32_t p4, magic, halfWidth, halfHeight, hitRadius;
        StageRect cell;
        float ox, oy;
    };
    const Case cases[] = {
        {0, 1, 125, 65, 100, {0, 0, 250, 130}, 125, 65},
        {1, 4, 60, 20, 140, {870, 0, 344, 264}, 80, 239},
        {9, 12, 205, 125, 120, {0, 340, 410, 250}, 205, 125},
        {16, 2, 205, 125, 170, {1268, 591, 410, 250}, 205, 125},
        {17, 22, 224, 158, 150, {820, 590, 448, 316}, 224, 168},
        {18, 26, 205, 125, 170, {0, 840, 410, 250}, 205, 125},
    };
    for (const Case& c : cases) {
        // Only the picture's quad is expected; for p4 0 it lands at 1000 - 125 - 600 = 275, 500 -
        // 65 - 100 = 335.
        cEnemyObjectBase* o = Make(StaffRoll01::kKind, 1000.0f, 500.0f, 0, 0.0f, 0, c.p4);
        gameCamera.x = 600.0f;
        gameCamera.y = 100.0f;
        Drawn().clear();
        o->DrawFrame();
        EXPECT_EQ(o->magicId, c.magic) << c.p4;
        EXPECT_EQ(o->halfWidth, c.halfWidth) << c.p4;
        EXPECT_EQ(o->halfHeight, c.halfHeight) << c.p4;
        EXPECT_EQ(o->hitRadius, c.hitRadius) << c.p4;
        // kOpenPicture is the one row that is not solid; every other row is.
        EXPECT_EQ(o->solid, c.p4 == StaffRoll01::kOpenPicture ? 0 : 1) << c.p4;
        ASSERT_EQ(Drawn().size(), 1u) << c.p4;
        const StageQuad& q = Drawn()[0];
        EXPECT_EQ(q.slot, 68);
        EXPECT_FLOAT_EQ(q.src.x, c.cell.x) << c.p4;
        EXPECT_FLOAT_EQ(q.src.y, c.cell.y) << c.p4;
        EXPECT_FLOAT_EQ(q.src.w, c.cell.w) << c.p4;
        EXPECT_FLOAT_EQ(q.src.h, c.cell.h) << c.p4;
        EXPECT_FLOAT_EQ(q.dst.x, 1000.0f - c.ox - 600.0f) << c.p4;
        EXPECT_FLOAT_EQ(q.dst.y, 500.0f - c.oy - 100.0f) << c.p4;
        EXPECT_FLOAT_EQ(q.dst.w, c.cell.w) << c.p4;
    }
}

// Every row of the table must carry a magic inside MagicGet's range, unique among the rows. Its
// cell must lie within the 2064 × 1104 sheet, and there are exactly 19 rows.
TEST_F(SceneObjects, EveryCreditPictureCarriesItsOwnMagicFromTheSheet) {
    std::vector<int32_t> magics;
    for (const StaffRoll01::Picture& p : StaffRoll01::Pictures()) {
        EXPECT_GE(p.magic, MagicGet::kFirstMagic);
        EXPECT_LE(p.magic, MagicGet::kLastMagic);
        EXPECT_LE(p.cellX + p.cellW, 2064) << "inside the staff-roll sheet";
        EXPECT_LE(p.cellY + p.cellH, 1104);
        // Each row's magic is checked against every row before it, so a repeated magic fails on
        // the second row that carries it.
        for (int32_t m : magics) EXPECT_NE(m, p.magic);
        magics.push_back(p.magic);
    }
    EXPECT_EQ(magics.size(), 19u);
}

TEST_F(SceneObjects, CreditPictureOutsideTheTableDrawsNothingAndKeepsItsFields) {
    // 19 is one past the last row; with these p4 values the drawing queues nothing and the spawn
    // defaults of magic 0, size 20 and solid 1 remain.
    for (int32_t p4 : {19, 40, -3}) {
        cEnemyObjectBase* o = Make(StaffRoll01::kKind, 1000.0f, 500.0f, 0, 0.0f, 0, p4);
        Drawn().clear();
        o->DrawFrame();
        EXPECT_TRUE(Drawn().empty()) << p4;
        EXPECT_EQ(o->magicId, 0) << p4;
        EXPECT_EQ(o->halfWidth, 20) << p4;
        EXPECT_EQ(o->hitRadius, 20) << p4;
        EXPECT_EQ(o->solid, 1) << p4;
    }
}

TEST_F(SceneObjects, CreditPictureDriftsAtItsSpawnSpeedWithoutFalling) {
    // The fifth argument, -0.25, is the drift per Update: 40 Updates move the picture 10 left to x
    // 990, and y never changes.
    cEnemyObjectBase* o = Make(StaffRoll01::kKind, 1000.0f, 500.0f, 0, -0.25f, 0, 0);
    EXPECT_FLOAT_EQ(o->hp, 10.0f);
    EXPECT_FLOAT_EQ(o->coins, 20.0f);
    EXPECT_EQ(o->killable, 1);
    EXPECT_EQ(o->carriesMagic, 1);
    // The drawing comes first so the box is built at the row's half width of 125, not at the spawn
    // default of 20.
    o->DrawFrame();
    for (int i = 0; i < 40; ++i) o->Update();
    EXPECT_FLOAT_EQ(o->x, 990.0f);
    EXPECT_FLOAT_EQ(o->y, 500.0f);
    EXPECT_FLOAT_EQ(o->boxLeft, 990.0f - 125.0f) << "the box follows, at the picture's size";
}

TEST_F(SceneObjects, StruckCreditPictureGivesItsOrbAndShotsBreakItIntoCoins) {
    // Row 5 carries magic 8; active is set by hand because no RunFrame wakes the picture.
    cEnemyObjectBase* picture = Make(StaffRoll01::kKind, 1000.0f, 500.0f, 0, 0.0f, 0, 5);  // magic 8
    picture->active = 1;
    picture->DrawFrame();
    PlayerAt(900.0f, 600.0f);
    // Step checks this staff shot against the picture, which releases one orb with the picture's
    // magic and clears carriesMagic.
    objectManager.CreatePlayerBullet(930.0f, 600.0f, kStaffShot, 0, 0, 0);
    picture->Step();
    ASSERT_EQ(CountKind(MagicGet::kKind), 1);
    EXPECT_EQ(Last()->dir, 8) << "the orb gives the picture's magic";
    EXPECT_EQ(picture->carriesMagic, 0);
    // The spent staff shots are switched off so that only the fire shots below hit the picture.
    for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;

    // Shots take its ten points; it breaks into twenty coins.
    // Each hit leaves it untouchable for 15 steps; a shot a frame is spent on it meanwhile.
    for (int i = 0; i < 200 && picture->hp > 0.0f; ++i) {
        objectManager.CreatePlayerBullet(1000.0f, 500.0f, kFireShot, 0, 0, 0);
        picture->Step();
    }
    EXPECT_LE(picture->hp, 0.0f);
    // Breaking happens in Update once hp is at or below zero: 20 coins appear, but no second orb.
    picture->Update();
    EXPECT_EQ(CountKind(Okane::kKind), 20);
    EXPECT_EQ(CountKind(MagicGet::kKind), 1) << "its magic went with the strike";
}

TEST_F(SceneObjects, InvisibleTargetTakes999PointsAndDrawsNothing) {
    cEnemyObjectBase* o = Make(StaffRoll02::kKind, 300.0f, 300.0f);
    EXPECT_FLOAT_EQ(o->hp, 999.0f);
    EXPECT_EQ(o->killable, 1);
    EXPECT_EQ(o->carriesMagic, 0);
    Drawn().clear();
    o->DrawFrame();
    EXPECT_TRUE(Drawn().empty());
    // 999 - 998 leaves 1, so this target is still standing after a single large hit.
    o->Damage(998);
    EXPECT_FLOAT_EQ(o->hp, 1.0f);
}

TEST_F(SceneObjects, WalkerWalksLeftThroughItsSixSteps) {
    cEnemyObjectBase* o = Make(StaffRoll03::kKind, 600.0f, 400.0f);
    EXPECT_EQ(o->alwaysActive, 1);
    std::vector<float> cells;
    for (int i = 0; i < 40; ++i) {
        Drawn().clear();
        o->DrawFrame();
        ASSERT_EQ(Drawn().size(), 1u);
        cells.push_back(Drawn()[0].src.x);
        o->Update();
    }
    // 40 Updates carry it from 600 to 580, 0.5 each.
    EXPECT_FLOAT_EQ(o->x, 580.0f);
    // animFrame 1-5 the first step, 6-11 the second, ... 30-35 the sixth, then round again.
    EXPECT_FLOAT_EQ(cells[0], 870.0f);
    EXPECT_FLOAT_EQ(cells[5], 914.0f);
    EXPECT_FLOAT_EQ(cells[34], 870.0f + 5 * 44.0f);
    EXPECT_FLOAT_EQ(cells[35], 870.0f) << "wrapped above 35";
    const StageQuad& q = Drawn()[0];
    EXPECT_FLOAT_EQ(q.src.y, 264.0f);
    EXPECT_FLOAT_EQ(q.src.w, 44.0f);
    EXPECT_FLOAT_EQ(q.src.h, 66.0f);
    // The quad was queued before the final Update, so it sits 0.5 right of the final x: 580.5 -
    // 22.
    EXPECT_FLOAT_EQ(q.dst.x, o->x + 0.5f - 22.0f) << "drawn before this frame's step";
    EXPECT_FLOAT_EQ(q.dst.y, 400.0f - 45.0f);
}

// ---- Results --------------------------------------------------------------------------------------

class StaffRollResults : public SceneObjects, public ::testing::WithParamInterface<uint16_t> {
  protected:
    void SetUp() override {
        SceneObjects::SetUp();
        // The data folder is pointed at a temporary directory so the save lands there, and the old
        // value is put back in TearDown. CreateSaveFolders must run before GetSaveFolder names the
        // file for slot 0.
        saved_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        slotFile_ = GetSaveFolder() + "save00.dat";
    }
    void TearDown() override {
        if (saved_.empty()) {
            unsetenv("XDG_DATA_HOME");
        } else {
            setenv("XDG_DATA_HOME", saved_.c_str(), 1);
        }
        SceneObjects::TearDown();
    }

    // One stage frame for the results object: drawn, then counted on.
    void Frame(cEnemyObjectBase* o, uint16_t pressed = 0) {
        // A key is held only during one drawing and update, then released, so a press counts for a
        // single frame. texts_ is cleared so it holds only this frame's lines.
        pressedButtons = pressed;
        texts_.clear();
        o->DrawFrame();
        o->Update();
        pressedButtons = 0;
    }
    // A line counts only if it is white, in font 0, at the results column and at the given y.
    // "(none)" makes a missing line read plainly in the failure message.
    static std::string TextAt(int32_t y) {
        for (const Text& t : texts_) {
            if (t.y == y && t.x == StaffRollEnd::kTextX && t.font == 0 && t.color == 0xFFFFFFFF) return t.text;
        }
        return "(none)";
    }

    testsupport::TempDir dir_;
    std::string saved_;
    std::string slotFile_;
};

TEST_P(StaffRollResults, ShowAfter420FramesThenSaveOnceAndLeaveForTheTitle) {
    player.lives = 7;
    player.money = 1234;
    gameData.slotMisses = 5;
    gameData.moneySpent = 300;
    gameData.currentSlot = 0;
    gameData.slotPlayTime[0] = 3725;
    cEnemyObjectBase* o = Make(StaffRollEnd::kKind, 400.0f, 300.0f);

    // The parametrised key is held through all 420 waiting frames, and nothing reacts to it.
    for (int i = 0; i < 420; ++i) Frame(o, GetParam());
    EXPECT_EQ(o->frame, 420);
    EXPECT_TRUE(texts_.empty()) << "no results before the picture, keys or not";
    EXPECT_EQ(musicStops_, 0);
    EXPECT_EQ(stagePlay.toTitle, 0);

    // On the drawing at frame 420 the counter jumps forward, landing at 501 after the Update.
    Frame(o);  // drawn at 420: the picture is loaded and shown, the music stops, on to 500
    EXPECT_EQ(eventImages.show1, 1);
    EXPECT_EQ(musicStops_, 1);
    EXPECT_EQ(o->frame, 501);
    for (int i = 0; i < 200; ++i) Frame(o);
    EXPECT_EQ(musicStops_, 1) << "the music is stopped once";
    EXPECT_EQ(player.anim, StaffRollEnd::kPose);
    EXPECT_EQ(eventImages.alpha1, 255) << "faded in while the results stay";
    EXPECT_EQ(TextAt(StaffRollEnd::kLivesY), "7");
    EXPECT_EQ(TextAt(StaffRollEnd::kMoneyY), "1234");
    EXPECT_EQ(TextAt(StaffRollEnd::kMissesY), "5");
    EXPECT_EQ(TextAt(StaffRollEnd::kSpentY), "300");
    // 3725 seconds is 3600 + 2 × 60 + 5, so the time reads 01:02:05.
    EXPECT_EQ(TextAt(StaffRollEnd::kTimeY), "01:02:05");
    EXPECT_EQ(texts_.size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(slotFile_)) << "it waits for a key without limit";
    EXPECT_EQ(stagePlay.toTitle, 0);

    // A single press of either key saves, starts the second-picture wipe and asks for the title.
    Frame(o, GetParam());
    EXPECT_EQ(wipeMode, kWipeSecondPicture);
    EXPECT_EQ(wipeAlpha, 255);
    EXPECT_EQ(stagePlay.toTitle, 1);
    EXPECT_EQ(player.anim, StaffRollEnd::kPose);
    EXPECT_EQ(o->frame, StaffRollEnd::kResultsFrame + 1) << "back to the results while the wipe runs";
    ASSERT_TRUE(std::filesystem::exists(slotFile_));
    std::ifstream in(slotFile_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "7");
    EXPECT_EQ(lines[3], "1234");
    EXPECT_EQ(lines[4], "5");
    EXPECT_EQ(lines[5], "3725");

    // No further save without a further key.
    std::filesystem::remove(slotFile_);
    for (int i = 0; i < 60; ++i) Frame(o);
    EXPECT_FALSE(std::filesystem::exists(slotFile_));
    EXPECT_EQ(TextAt(StaffRollEnd::kTimeY), "01:02:05") << "the results stay on screen";
}

// The results test runs once with the magic button and once with the jump button.
INSTANTIATE_TEST_SUITE_P(MagicOrJump, StaffRollResults, ::testing::Values(kButtonMagic, kButtonJump));

TEST_F(SceneObjects, PlayTimeReadsAsHoursMinutesSeconds) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00:00"}, Case{3725, "01:02:05"}, Case{3599, "00:59:59"},
                          Case{359999, "99:59:59"}, Case{360000, "100:00:00"}}) {
        char out[32];
        StaffRollEnd::FormatPlayTime(c.seconds, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.seconds;
    }
}

TEST_F(SceneObjects, ResultsOfASlotOutsideTheThreeShowNoTime) {
    gameData.currentSlot = 7;
    gameData.slotPlayTime[0] = 3725;
    cEnemyObjectBase* o = Make(StaffRollEnd::kKind, 400.0f, 300.0f);
    // Setting frame straight to kResultsFrame skips the wait, so one drawing writes the five
    // results.
    o->frame = StaffRollEnd::kResultsFrame;
    o->DrawFrame();
    ASSERT_EQ(texts_.size(), 5u);
    // Slot 7 is not one of the three, so slot 0's 3725 seconds are not read and the time shows
    // zero.
    EXPECT_EQ(texts_.back().text, "00:00:00");
}

}  // namespace
