// The dark copies through the program's own frame: in Asuka's arena at the end of world 1, a
// stand-in for the final boss loads the four copy sheets into their slots and releases three copies
// the way the last boss does; they show in grey with their bars stacked under one panel, and once
// all three are beaten and gone the stand-in moves on, once. The frame looked at is left beside the
// test as a PNG file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cBossBase.h"
#include "game/core/cPlayerBullet.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

constexpr int32_t kExplosion = 54;

bool IsCopy(const cEnemyObjectBase* o) { return o->kind >= 421 && o->kind <= 423; }

// What the final boss does with its copies, and nothing else: it fills the copy sheets' slots,
// releases Asuka's, Tubaki's and Hina's copies around itself and waits until none is left in the list.
class StandInFinalBoss : public cBossBase {
  public:
    int32_t released = 0;
    void OnCreate() override {
        loadSpriteById("img/asuka.png", 40, 600);
        loadSpriteById("img/tubaki.png", 41, 600);
        loadSpriteById("img/hina.png", 42, 600);
        loadSpriteById("img/lusha.png", 43, 600);
    }
    void Update() override {
        ++frame;
        if (frame == 1) {
            objectManager.CreateObject(x - 120.0f, y - 250.0f, 421, 0, 0.0f, 0, 0);
            objectManager.CreateObject(x, y - 50.0f, 422, 0, 0.0f, 0, 0);
            objectManager.CreateObject(x + 120.0f, y - 150.0f, 423, 0, 0.0f, 0, 0);
            released = 1;
            return;
        }
        if (state != 0) return;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (IsCopy(o)) return;
        }
        ++state;
    }
    void Collide() override {}
    void DrawFrame() override {}
};

class DarkCopiesDemo : public BossArenaRun {
  protected:
    void TearDown() override {
        stageServices.queueQuad = queue_;
        stageServices.playSe = playSe_;
        BossArenaRun::TearDown();
    }
    // Quads and sounds of the frames from now on are also written down.
    void Record() {
        queue_ = stageServices.queueQuad;
        playSe_ = stageServices.playSe;
        stageServices.queueQuad = [this](const StageQuad& q) {
            quads_.push_back(q);
            queue_(q);
        };
        stageServices.playSe = [this](const char* file) {
            sounds_.emplace_back(file);
            playSe_(file);
        };
    }
    std::vector<StageQuad> quads_;
    std::vector<std::string> sounds_;
    std::function<void(const StageQuad&)> queue_;
    std::function<void(const char*)> playSe_;
};

TEST_F(DarkCopiesDemo, CopiesShowStackedBarsAndTheBossWaitsUntilAllAreGone) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoAsukaPlace));
    ASSERT_NE(currentBoss, nullptr);
    auto* boss = new StandInFinalBoss;
    boss->SetPosition(static_cast<int32_t>(currentBoss->x), static_cast<int32_t>(currentBoss->y));
    delete currentBoss;
    currentBoss = boss;
    // The arena's own boss had begun to walk her in; the stand-in has no walk-in to end that hold.
    stagePlay.eventLock = 0;
    boss->OnCreate();
    for (int32_t slot = 40; slot <= 43; ++slot) {
        ASSERT_NE(spriteTable[static_cast<size_t>(slot)].texture, nullptr) << "slot " << slot;
    }
    Record();

    // A few frames after the release: each copy drawn from its own sheet in grey, and three bars.
    for (int i = 0; i < 12; ++i) {
        player.invincible = 1;
        Step();
    }
    ASSERT_EQ(boss->released, 1);
    Shot("dark-copies.png");
    quads_.clear();
    Step();
    int bodies[3] = {0, 0, 0};
    int panels = 0;
    std::vector<float> barTops, barWidths;
    for (const StageQuad& q : quads_) {
        if (q.slot >= 40 && q.slot <= 42) {
            ++bodies[q.slot - 40];
            const uint32_t grey = q.slot == 40 ? 188u : 160u;
            EXPECT_EQ(q.color, 0xFF000000u | grey << 16 | grey << 8 | grey) << "slot " << q.slot;
        }
        if (q.slot != 29) continue;
        if (q.src.x == 0.0f && q.src.y == 0.0f && q.src.w == 269.0f) ++panels;
        if (q.src.x == 273.0f && q.src.y == 16.0f) {
            barTops.push_back(q.dst.y);
            barWidths.push_back(q.dst.w);
        }
    }
    EXPECT_EQ(bodies[0], 1);
    EXPECT_EQ(bodies[1], 1);
    EXPECT_EQ(bodies[2], 1);
    EXPECT_EQ(panels, 1) << "one panel, Asuka's";
    EXPECT_EQ(barTops, (std::vector<float>{50.0f, 80.0f, 110.0f}));
    EXPECT_EQ(barWidths, (std::vector<float>{200.0f, 225.0f, 200.0f}));

    // Explosions on the copies until all three are beaten; their bars never fill backwards.
    quads_.clear();
    sounds_.clear();
    int beaten = 0;
    for (int i = 0; i < 1500 && !HasFatalFailure() && beaten < 3; ++i) {
        player.invincible = 1;
        beaten = 0;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (!IsCopy(o)) continue;
            if (o->hp < 1.0f) {
                ++beaten;
            } else if (i % 5 == 0) {
                objectManager.CreatePlayerBullet(o->x, o->y, kExplosion, kExplosion, 0, 0);
            }
        }
        Step();
    }
    ASSERT_EQ(beaten, 3);
    int bursts = 0;
    for (const std::string& s : sounds_) bursts += s == "SE/bossbrake.wav";
    EXPECT_EQ(bursts, 3) << "one defeat each";
    for (const StageQuad& q : quads_) {
        if (q.slot == 29) {
            EXPECT_GE(q.dst.w, 0.0f);
        }
    }

    // While the last of them is still dying the boss waits; then it moves on once.
    EXPECT_EQ(boss->state, 0);
    ASSERT_TRUE(RunWhile([&] { return boss->state == 0; }, 120));
    for (const cEnemyObjectBase* o : objectManager.objects) EXPECT_FALSE(IsCopy(o));
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(boss->state, 1);
}

}  // namespace
