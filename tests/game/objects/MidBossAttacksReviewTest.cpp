// The mid-bosses' attack patterns, frame by frame: the puncher's aimed punches, the cactus's growth,
// its upward volley and its rain, the maid's ghosts, slow shot and winds, the white witch's falling
// shots and her dropped spell, the giant rabbit's bounds and summons, the skull's walls, fan and
// spread. The shared random number is scripted, so each phase is chosen by the draw it is given and
// every random part of a shot is known. Also the giant rabbit's map contact: chips land it and stop
// it from below but never from the side, while solid objects, the map's edges and the scrolling
// view still turn it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/midbosses/ChuubosuKimokuro.h"
#include "game/objects/midbosses/ChuubosuMeido.h"
#include "game/objects/midbosses/ChuubosuPanchi.h"
#include "game/objects/midbosses/ChuubosuSaboten.h"
#include "game/objects/midbosses/ChuubosuSiroma.h"
#include "game/objects/midbosses/ChuubosuUsagi3.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

constexpr int32_t kShotKind = 400;

// An object as the factory was asked to make it.
struct AttackMade {
    // Play fills these from each new object's spawn fields: p1 from spawnDir, x and y from spawnX
    // and spawnY, p2 from spawnSpeed, p3 from spawnParam3 and p4 from param4. The checks below
    // therefore see the arguments the object was made with, even after its first step has moved
    // it.
    int32_t kind, p1;
    float x, y, p2;
    int32_t p3, p4;
};
// One call of stageServices.spawnEffect, recorded by the hook in SetUp in argument order.
struct Fx {
    float x, y;
    int32_t kind, sub, angle;
};
// Read from the player-bullet slot that objectManager.bulletIndex points to after a tick in which
// that index changed; x is the bullet's startX.
struct Drop {
    float x, y;
    int32_t kind, style, angle, param;
};

// What one update and step of the mid-boss did.
struct TickLog {
    // The phase values come from the PhaseOf given to Play, and the frames come from the object's
    // frame field, read before Update and after Step.
    int32_t phaseBefore = 0, frameBefore = 0, phaseAfter = 0, frameAfter = 0;
    float x = 0.0f, y = 0.0f, vx = 0.0f, vy = 0.0f;  // the mid-boss after the tick
    int32_t halfHeight = 0;
    // made lists every object appended during the tick. heard lists each sound file played. draws
    // lists every value the random hook returned, in order, so a check can tie a shot to the draw
    // that placed it.
    std::vector<AttackMade> made;
    std::vector<Fx> fx;
    std::vector<Drop> drops;
    std::vector<std::string> heard;
    std::vector<int32_t> draws;
};

using PhaseOf = std::function<int32_t(const cEnemyObjectBase*)>;
// The frames of one run of a phase (0 is the frame it started in), each with its tick.
using Episode = std::map<int32_t, const TickLog*>;

// The fixture sends the stage services' random, sound and effect hooks into the static log_. A
// test can script every random draw and then see, tick by tick, what the mid-boss spawned, played
// and drew.
class MidBossAttacks : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        // The draw counter restarts, and every draw returns 0 until a test calls Script or
        // DrawAlways.
        draw_ = 0;
        script_ = [](int32_t) { return 0; };
        // Each call takes the next draw index, asks script_ for its value and logs it, so draw n
        // always returns script_(n).
        stageServices.random = [] {
            const int32_t v = script_(draw_++);
            log_.draws.push_back(v);
            return v;
        };
        stageServices.playSe = [](const char* f) { log_.heard.emplace_back(f); };
        stageServices.spawnEffect = [](float x, float y, int32_t kind, int32_t sub, int32_t angle) {
            log_.fx.push_back({x, y, kind, sub, angle});
        };
    }

    // The default phase reader: most mid-bosses here keep their phase in dir, while the puncher
    // and the rabbit need their own readers.
    static int32_t Dir(const cEnemyObjectBase* o) { return o->dir; }

    // The n-th draw of the shared random number (from 0) returns script(n).
    static void Script(std::function<int32_t(int32_t)> script) {
        // Replacing the script also restarts the count, so the script's n counts from the first
        // draw after this call.
        script_ = std::move(script);
        draw_ = 0;
    }
    // Every draw returns `v`.
    static void DrawAlways(int32_t v) {
        Script([v](int32_t) { return v; });
    }

    // Each tick clears log_ and notes the phase and frame. It runs Update and then Step, then
    // records the objects appended since, at most one player bullet, and the object's position,
    // speed and halfHeight after the tick.
    static std::vector<TickLog> Play(cEnemyObjectBase* o, int ticks, const PhaseOf& phaseOf = Dir) {
        std::vector<TickLog> logs;
        for (int t = 0; t < ticks; ++t) {
            log_ = TickLog{};
            log_.phaseBefore = phaseOf(o);
            log_.frameBefore = o->frame;
            // New objects are taken to be the ones at indices from this size onward.
            const size_t before = objectManager.objects.size();
            const int32_t bullet = objectManager.bulletIndex;
            o->Update();
            o->Step();
            for (size_t i = before; i < objectManager.objects.size(); ++i) {
                const cEnemyObjectBase* m = objectManager.objects[i];
                log_.made.push_back({m->kind, m->spawnDir, m->spawnX, m->spawnY, m->spawnSpeed, m->spawnParam3,
                                     m->param4});
            }
            // Only the bullet at the new index is logged, so a tick that took two slots would show
            // just the last one.
            if (objectManager.bulletIndex != bullet) {
                const cPlayerBullet* b = objectManager.playerBullets[static_cast<size_t>(objectManager.bulletIndex)];
                log_.drops.push_back({b->startX, b->y, b->kind, b->style, b->angle, b->param});
            }
            log_.phaseAfter = phaseOf(o);
            log_.frameAfter = o->frame;
            log_.x = o->x;
            log_.y = o->y;
            log_.vx = o->vx;
            log_.vy = o->vy;
            log_.halfHeight = o->halfHeight;
            // log_ is copied here, and the next tick overwrites it.
            logs.push_back(log_);
        }
        return logs;
    }

    // The first whole run of `phase` in the ticks: it starts in the tick that enters the phase (frame
    // 0) and ends with the tick that leaves it.
    static Episode FirstRun(const std::vector<TickLog>& logs, int32_t phase) {
        Episode run;
        for (const TickLog& l : logs) {
            if (run.empty()) {
                if (l.phaseBefore != phase && l.phaseAfter == phase) run[l.frameAfter] = &l;
                continue;
            }
            run[l.frameBefore + 1] = &l;
            if (l.phaseAfter != phase) return run;
        }
        // This is reached when the phase never starts, or starts but is still running at the last
        // tick; the test fails and gets an empty run.
        ADD_FAILURE() << "phase " << phase << " never ran to its end";
        return {};
    }

    // Counts how many times `file` was played in that one tick.
    static int Heard(const TickLog& l, const std::string& file) {
        int n = 0;
        for (const std::string& s : l.heard) n += s == file;
        return n;
    }

    // The kind field the factory's object of `kind` carries (some rabbits carry another number).
    static int32_t KindField(int32_t kind) {
        objectManager.CreateObject(0.0f, 0.0f, kind, 0, 0.0f, 0, 0);
        const int32_t k = Last()->kind;
        objectManager.DeleteAll();
        return k;
    }

    // Drops the fraction toward zero: 1000.7 becomes 1000 and -0.5 becomes 0. The tests expect
    // spawn positions to be the mid-boss's position truncated this way.
    static float I(float v) { return static_cast<float>(static_cast<int32_t>(v)); }

    // These are static so the hooks, which capture nothing, can reach them. They are shared by
    // every test in the process and reset in SetUp and Script.
    static inline int32_t draw_ = 0;
    static inline std::function<int32_t(int32_t)> script_;
    static inline TickLog log_;
};

// ---- The puncher (251) ----

TEST_F(MidBossAttacks, ThePuncherWaitsWalksThenPunchesFourteenTimesTowardHer) {
    // The cases put her to the right of, level with and to the left of the puncher at x 1000.
    // Level with it gives the same heading (+8) and aim range as the right side.
    struct Case {
        float playerX;
        float vx;     // the punch's heading
        // aim = draw % 20000 + low, so with low -10000 the aims run from -10000 to 9999.
        int32_t low;  // its aims lie in low .. low + 19999
    };
    for (const Case& c : {Case{1400.0f, 8.0f, -10000}, Case{1000.0f, 8.0f, -10000}, Case{600.0f, -8.0f, 22768}}) {
        SCOPED_TRACE(c.playerX);
        objectManager.DeleteAll();
        // Sixty chips, 40 apart from x 20 at y 1100, make the floor the walk falls onto.
        for (int k = 0; k < 60; ++k) objectManager.CreateMapHitObject(1, 20.0f + 40.0f * static_cast<float>(k), 1100.0f);
        PlayerAt(c.playerX, 1000.0f);
        // Distinct draws: n 0 gives 13 and n 1 gives 7932, so a misplaced draw would show in the
        // aim.
        Script([](int32_t n) { return (n * 7919 + 13) % 32768; });
        auto* o = static_cast<ChuubosuPanchi*>(Make(ChuubosuPanchi::kKind, 1000.0f, 1000.0f));
        const PhaseOf phase = [](const cEnemyObjectBase* b) { return static_cast<const ChuubosuPanchi*>(b)->phase; };
        const std::vector<TickLog> logs = Play(o, 1000, phase);
        // Waiting: 60 frames; walking (falling onto the floor): 600; punching: 300.
        ASSERT_EQ(logs[59].phaseAfter, 1);
        EXPECT_EQ(logs[58].phaseAfter, 0);
        EXPECT_EQ(o->magicId, 18) << "the walk carries another magic";
        ASSERT_EQ(logs[659].phaseAfter, 2);
        EXPECT_EQ(logs[658].phaseAfter, 1);
        EXPECT_EQ(logs[959].phaseAfter, 0);
        // No draw happens before the punching, so the first aim uses draw 0.
        for (int t = 0; t < 659; ++t) ASSERT_TRUE(logs[t].draws.empty()) << t;
        const Episode run = FirstRun(logs, 2);
        ASSERT_EQ(run.rbegin()->first, 300);
        std::vector<int32_t> punchFrames;
        for (const auto& [f, l] : run) {
            SCOPED_TRACE(f);
            // A draw is taken every frame even when no punch is thrown, so aims follow the draws
            // one to one.
            ASSERT_EQ(l->draws.size(), 1u) << "an aim every frame of the punching";
            EXPECT_EQ(l->x, 1000.0f) << "it stands while it punches";
            // Frame 0 is the entering tick, where vx may still be the walk's, so the heading is
            // checked from frame 1.
            if (f >= 1) {
                EXPECT_EQ(l->vx, c.vx);
            }
            const int32_t aim = l->draws[0] % 20000 + c.low;
            if (l->made.empty()) {
                EXPECT_EQ(Heard(*l, "SE/windshot.wav"), 0);
                continue;
            }
            punchFrames.push_back(f);
            ASSERT_EQ(l->made.size(), 1u);
            const AttackMade& m = l->made[0];
            EXPECT_EQ(m.kind, kShotKind);
            EXPECT_EQ(m.p1, 5);
            EXPECT_EQ(m.p2, 6.0f);
            EXPECT_EQ(m.p3, aim);
            EXPECT_EQ(m.p4, 0);
            // The punch starts from the puncher's truncated position.
            EXPECT_EQ(m.x, I(l->x));
            EXPECT_EQ(m.y, I(l->y));
            EXPECT_EQ(Heard(*l, "SE/windshot.wav"), 1);
        }
        std::vector<int32_t> expected;
        // Frames 90, 105, … 285 give (285 - 90) / 15 + 1 = 14 punches.
        for (int32_t f = 90; f <= 285; f += 15) expected.push_back(f);
        EXPECT_EQ(punchFrames, expected);
    }
}

// ---- The cactus (252) ----

TEST_F(MidBossAttacks, TheCactusGrowsBetweenItsBoundsAndWalksBetweenTheViewsEdges) {
    // The view's left edge is at x 200, and the test takes its right end as 1000.
    gameCamera.x = 200.0f;
    gameCamera.y = 300.0f;
    auto* o = static_cast<ChuubosuSaboten*>(Make(ChuubosuSaboten::kKind, 600.0f, 1000.0f));
    const float y = o->y;
    int turns = 0;
    // The loop stops after two turns: one at the left edge (which starts a stand) and one at the
    // right end.
    for (int t = 0; t < 2000 && turns < 2; ++t) {
        const bool wasGrowing = o->growing != 0;
        const bool wasRight = o->movingRight != 0;
        const int32_t lastHeight = o->halfHeight;
        const float x = o->x;
        Play(o, 1);
        // dir 1 marks the stand that begins when it turns at the left edge.
        if (o->dir == 1) {
            // Past the view's left edge: it turns, steps right in the same frame, and stands.
            EXPECT_LT(x, 200.0f);
            EXPECT_FALSE(wasRight);
            EXPECT_EQ(o->movingRight, 1);
            EXPECT_EQ(o->x, x + 2.0f);
            ++turns;
            // After 601 ticks of standing, dir is back to 0 and x has gained 6 in all: +2 on the
            // turning tick and +4 when it sets off.
            const std::vector<TickLog> standing = Play(o, 601);
            for (const TickLog& l : standing) EXPECT_EQ(l.halfHeight, o->halfHeight) << "it keeps its height";
            EXPECT_EQ(o->dir, 0);
            EXPECT_EQ(o->x, x + 6.0f) << "and sets off with a stride of 4";
            continue;
        }
        SCOPED_TRACE(t);
        // Each tick changes halfHeight by exactly 6 one way or the other.
        const int32_t step = o->halfHeight - lastHeight;
        // A bound turns it in the frame it is reached; otherwise it keeps its way.
        if (lastHeight >= 520) {
            EXPECT_EQ(step, -6);
        } else if (lastHeight < 200) {
            EXPECT_EQ(step, 6);
        } else {
            EXPECT_EQ(step, wasGrowing ? 6 : -6);
        }
        EXPECT_LE(o->halfHeight, 526);
        // Past the view's right end (1000) it turns back left.
        const bool right = wasRight && !(x > 1000.0f);
        EXPECT_EQ(o->x, x + (right ? 2.0f : -2.0f));
        if (wasRight && !right) ++turns;
        // While it walks it never harms. Its box is 60 either side of x, and growth moves the top
        // and bottom equally about the fixed y.
        EXPECT_EQ(o->harmful, 0);
        EXPECT_EQ(o->boxLeft, o->x - 60.0f);
        EXPECT_EQ(o->boxRight, o->x + 60.0f);
        EXPECT_EQ(o->boxTop, y - static_cast<float>(o->halfHeight));
        EXPECT_EQ(o->boxBottom, y + static_cast<float>(o->halfHeight));
    }
    EXPECT_EQ(turns, 2);
}

TEST_F(MidBossAttacks, TheCactusShootsUpThenRainsInThreeSweepsAndWalksOn) {
    gameCamera.x = 200.0f;
    gameCamera.y = 300.0f;
    auto* o = static_cast<ChuubosuSaboten*>(Make(ChuubosuSaboten::kKind, 300.0f, 1000.0f));
    // Draws are only used by the third rain sweep; 1000 + 37n keeps them distinct.
    Script([](int32_t n) { return 1000 + 37 * n; });
    const std::vector<TickLog> logs = Play(o, 800);
    const Episode run = FirstRun(logs, 1);
    // The shooting phase lasts 601 frames, counted as FirstRun keys them.
    ASSERT_EQ(run.rbegin()->first, 601);
    const float standX = run.begin()->second->x;
    // The upward shots start at the box's top as it stood on the entering tick.
    const float top = run.begin()->second->y - static_cast<float>(run.begin()->second->halfHeight);
    int32_t rainX = 0;
    int up = 0, rain = 0;
    for (const auto& [f, l] : run) {
        SCOPED_TRACE(f);
        // Frame 601 is the leaving tick, in which it has already moved.
        if (f < 601) {
            EXPECT_EQ(l->x, standX) << "it stands while it shoots";
        }
        int expected = 0;
        // Even frames 0 to 118 give 60 upward shots.
        if (f < 120 && f % 2 == 0) {
            expected = 1;
            ASSERT_EQ(l->made.size(), 1u);
            const AttackMade& m = l->made[0];
            EXPECT_EQ(m.x, I(standX));
            EXPECT_EQ(m.y, I(top));
            EXPECT_EQ(m.p2, 12.0f);
            EXPECT_EQ(m.p3, -16384) << "straight up";
            ++up;
        } else if (f % 7 == 0 && ((f > 180 && f < 250) || (f > 260 && f < 330) || f > 400)) {
            expected = 1;
            if (f < 250) {
                // The first sweep steps +91 from 0, so its shots land at x 291, 382, … 1110. The
                // second sweep steps -78 from 910. The third takes draw % 800 with one draw per
                // shot.
                rainX += 91;
            } else if (f < 330) {
                rainX -= 78;
            } else {
                ASSERT_EQ(l->draws.size(), 1u);
                rainX = l->draws[0] % 800;
            }
            ASSERT_EQ(l->made.size(), 1u);
            const AttackMade& m = l->made[0];
            EXPECT_EQ(m.x, 200.0f + static_cast<float>(rainX));
            // The rain starts 20 above gameCamera.y (300).
            EXPECT_EQ(m.y, 280.0f);
            EXPECT_EQ(m.p2, 4.0f);
            EXPECT_EQ(m.p3, 16384) << "straight down";
            ++rain;
        }
        // Every frame outside the volley and the sweeps makes nothing.
        ASSERT_EQ(l->made.size(), static_cast<size_t>(expected));
        for (const AttackMade& m : l->made) {
            EXPECT_EQ(m.kind, kShotKind);
            EXPECT_EQ(m.p1, 15);
            EXPECT_EQ(m.p4, 0);
        }
    }
    EXPECT_EQ(up, 60);
    EXPECT_EQ(rain, 10 + 10 + 28);
    EXPECT_EQ(run.rbegin()->second->x, standX + 4.0f) << "it sets off again with a stride of 4";
    EXPECT_EQ(run.rbegin()->second->phaseAfter, 0);
}

TEST_F(MidBossAttacks, TheCactusHurtsHerOnlyStrictlyInsideItsBox) {
    struct Case {
        float dx;
        int side;      // 0: at its centre's height; -1 / 1: at its top / bottom
        float inset;   // how far inside that edge
        bool hurt;
    };
    // Inside by one pixel hurts, while on an edge or past it does not. For example, dx 59 hurts
    // but 60 does not, and a bottom inset of 1 hurts but 0 does not.
    const Case cases[] = {{0.0f, 0, 0.0f, true},   {59.0f, 0, 0.0f, true},  {60.0f, 0, 0.0f, false},
                          {-60.0f, 0, 0.0f, false}, {61.0f, 0, 0.0f, false}, {0.0f, 1, 1.0f, true},
                          {0.0f, 1, 0.0f, false},   {0.0f, -1, 0.0f, false}, {-59.0f, -1, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.side << " " << c.inset);
        objectManager.DeleteAll();
        player = cPlayer{};
        stagePlay = cStagePlay{};  // the last case's hurt may have ended her life
        cEnemyObjectBase* o = Make(ChuubosuSaboten::kKind, 2000.0f, 1000.0f);
        // Update sets halfHeight and the box before she is placed, and Step then checks the
        // contact.
        o->Update();
        const float h = static_cast<float>(o->halfHeight);
        // Her y is the centre plus side times (halfHeight - inset).
        PlayerAt(o->x + c.dx, o->y + static_cast<float>(c.side) * (h - c.inset));
        o->Step();
        EXPECT_EQ(player.hurt != 0, c.hurt);
    }
}

// ---- The maid (256) ----

TEST_F(MidBossAttacks, TheMaidChasesHerAtMostThreeAndAHalf) {
    // She is far to the right, so it speeds up rightward for the whole run.
    PlayerAt(3000.0f, 900.0f);
    cEnemyObjectBase* o = Make(ChuubosuMeido::kKind, 1000.0f, 900.0f);
    DrawAlways(0);
    float vx = 0.0f, x = o->x;
    for (int t = 0; t < 300; ++t) {
        Play(o, 1);
        // This mirrors the rule: +0.02 while below 3.5. The speed therefore settles between 3.5
        // and 3.52, and the float sums match exactly.
        if (vx < 3.5f) vx += 0.02f;
        x += vx;
        ASSERT_EQ(o->vx, vx) << t;
        ASSERT_EQ(o->x, x) << t;
    }
    EXPECT_LT(o->vx, 3.52f);
    EXPECT_GE(o->vx, 3.5f);
    PlayerAt(0.0f, 900.0f);
    Play(o, 1);
    // With her now on the left, the first tick takes 0.02 off the current speed instead of
    // reversing it.
    EXPECT_EQ(o->vx, vx - 0.02f) << "it turns toward her at once";
}

TEST_F(MidBossAttacks, TheMaidsThreePhases) {
    struct Case {
        int32_t draw;  // every draw; draw % 3 + 1 is the phase
        int32_t phase;
        int32_t end;
    };
    // Draw 34 gives phase 2 and draws 2 and 5 give phase 3. The two phase-3 cases differ in
    // parity, which sets the jumper's p3.
    for (const Case& c : {Case{0, 1, 200}, Case{34, 2, 220}, Case{2, 3, 220}, Case{5, 3, 220}}) {
        SCOPED_TRACE(c.draw);
        objectManager.DeleteAll();
        gameCamera.x = 600.0f;
        gameCamera.y = 400.0f;
        PlayerAt(1300.0f, 700.0f);
        DrawAlways(c.draw);
        // KindField clears all objects, so both kinds are read before the maid is made.
        const int32_t ghostKind = KindField(117);
        const int32_t jumperKind = KindField(140);
        cEnemyObjectBase* o = Make(ChuubosuMeido::kKind, 1300.0f, 900.0f);
        const std::vector<TickLog> logs = Play(o, 600);
        // Tick 130 begins with frame 130, and it is the tick that picks the phase; nothing is made
        // or shown before it.
        EXPECT_EQ(logs[130].frameBefore, 130);
        EXPECT_EQ(logs[130].phaseAfter, c.phase) << "chosen in the first frame above 130";
        for (int t = 0; t < 130; ++t) EXPECT_TRUE(logs[t].made.empty() && logs[t].fx.empty()) << t;
        const Episode run = FirstRun(logs, c.phase);
        ASSERT_EQ(run.rbegin()->first, c.end);
        std::vector<int32_t> frames;
        for (const auto& [f, l] : run) {
            if (l->made.empty() && l->fx.empty()) continue;
            frames.push_back(f);
            SCOPED_TRACE(f);
            if (c.phase == 1) {
                ASSERT_EQ(l->made.size(), 1u);
                const AttackMade& m = l->made[0];
                EXPECT_EQ(m.kind, ghostKind);
                // gameCamera.x 600 plus 800 puts the view's right edge at 1400.
                EXPECT_EQ(m.x, 1400.0f) << "at the view's right edge";
                EXPECT_EQ(m.y, 700.0f) << "at her height";
                EXPECT_EQ(m.p2, -2.0f);
                EXPECT_EQ(m.p3, 200);
                EXPECT_EQ(m.p4, 1);
            } else if (c.phase == 2 && (f == 90 || f == 180)) {
                ASSERT_EQ(l->made.size(), 1u);
                const AttackMade& m = l->made[0];
                EXPECT_EQ(m.kind, 403);
                EXPECT_EQ(m.x, I(l->x));
                EXPECT_EQ(m.y, I(l->y + 50.0f));
                EXPECT_EQ(m.p2, 2.5f);
                // The aim is VelaMath::Atan2(dx, dy) from the maid to her at (1300, 700),
                // truncated.
                EXPECT_EQ(m.p3, static_cast<int32_t>(VelaMath::Atan2(1300.0f - l->x, 700.0f - l->y)))
                    << "aimed from its centre";
            } else if (c.phase == 2) {
                ASSERT_EQ(l->made.size(), 2u);
                for (size_t i = 0; i < 2; ++i) {
                    EXPECT_EQ(l->made[i].kind, 401);
                    EXPECT_EQ(l->made[i].x, I(l->x));
                    EXPECT_EQ(l->made[i].y, I(l->y + static_cast<float>(c.draw % 70)));
                    EXPECT_EQ(l->made[i].p2, i == 0 ? -5.0f : 5.0f);
                    EXPECT_EQ(l->made[i].p3, 0);
                }
            } else if (f == 30) {
                ASSERT_EQ(l->fx.size(), 1u);
                EXPECT_TRUE(l->made.empty());
                EXPECT_EQ(l->fx[0].kind, 10);
                EXPECT_EQ(l->fx[0].x, l->x);
            } else {
                ASSERT_EQ(l->made.size(), 1u);
                const AttackMade& m = l->made[0];
                EXPECT_EQ(m.kind, jumperKind);
                EXPECT_EQ(m.x, I(l->x));
                EXPECT_EQ(m.p2, 1.0f);
                EXPECT_EQ(m.p3, c.draw % 2 == 0 ? 0 : 32768);
                EXPECT_EQ(m.p4, 500);
            }
        }
        // The firing frames for phases 1, 2 and 3, in order.
        const std::vector<int32_t> expected[] = {{100, 150, 200}, {90, 100, 150, 180, 200}, {30, 60}};
        EXPECT_EQ(frames, expected[c.phase - 1]);
    }
}

// ---- The white witch (257) ----

TEST_F(MidBossAttacks, TheWhiteWitchDriftsLeftAndDropsHerShots) {
    struct Case {
        int32_t phase;
        int32_t end;
        int32_t effectFrame, effectKind;  // -1: none
        bool spell;                       // her own falling shot at frame 180
    };
    for (const Case& c : {Case{1, 200, 0, 9, true}, Case{2, 90, -1, 0, false}, Case{3, 220, 30, 10, true}}) {
        SCOPED_TRACE(c.phase);
        objectManager.DeleteAll();
        // The witch's spell needs a player-bullet slot, which Play reads through bulletIndex.
        objectManager.BuildPlayerBulletPool();
        gameCamera.x = 500.0f;
        gameCamera.y = 200.0f;
        PlayerAt(900.0f, 500.0f);
        // The first draw chooses the phase; after it, a count, so each draw's use shows.
        const int32_t choice = c.phase - 1;
        // Draw 0 becomes choice (phase - 1) and later draws are 1000 + 17n, so a shot's x and
        // angle show which draw they used.
        Script([choice](int32_t n) { return n == 0 ? choice : 1000 + 17 * n; });
        cEnemyObjectBase* o = Make(ChuubosuSiroma::kKind, 1200.0f, 600.0f);
        const std::vector<TickLog> logs = Play(o, 400);
        // From tick 1 on it drifts exactly 0.2 left every tick, whatever the phase.
        for (size_t t = 1; t < logs.size(); ++t) {
            ASSERT_EQ(logs[t].vx, -0.2f);
            ASSERT_EQ(logs[t].x, logs[t - 1].x - 0.2f) << t;
        }
        EXPECT_EQ(logs[130].phaseAfter, c.phase);
        EXPECT_EQ(o->magicId, 23);
        const Episode run = FirstRun(logs, c.phase);
        ASSERT_EQ(run.rbegin()->first, c.end);
        int falls = 0;
        for (const auto& [f, l] : run) {
            SCOPED_TRACE(f);
            const bool effect = f == c.effectFrame;
            ASSERT_EQ(l->fx.size(), effect ? 1u : 0u);
            if (effect) {
                EXPECT_EQ(l->fx[0].kind, c.effectKind);
                EXPECT_EQ(l->fx[0].x, l->x);
                EXPECT_EQ(l->fx[0].y, l->y);
            }
            // Phases 1 and 3 drop her spell once, at frame 180, from her x at y 130 (70 above
            // gameCamera.y).
            ASSERT_EQ(l->drops.size(), c.spell && f == 180 ? 1u : 0u);
            if (!l->drops.empty()) {
                const Drop& d = l->drops[0];
                EXPECT_EQ(d.x, l->x);
                EXPECT_EQ(d.y, 130.0f);
                EXPECT_EQ(d.kind, 23);
                EXPECT_EQ(d.style, 23);
                EXPECT_EQ(d.angle, 16384);
                EXPECT_EQ(d.param, 1);
            }
            for (const AttackMade& m : l->made) {
                EXPECT_EQ(m.kind, kShotKind);
                EXPECT_EQ(m.p1, 9);
                EXPECT_EQ(m.p2, 5.0f);
                EXPECT_EQ(m.y, 130.0f) << "over the view";
                EXPECT_EQ(m.p4, 0);
            }
            if (c.phase == 2) {
                // Phase 2 fires all 15 shots at frame 60 at x - 800 + 90(k + 1), from x - 710 for
                // k 0 to x + 550 for k 14.
                ASSERT_EQ(l->made.size(), f == 60 ? 15u : 0u);
                for (size_t k = 0; k < l->made.size(); ++k) {
                    EXPECT_EQ(l->made[k].x, I(l->x - 800.0f + 90.0f * static_cast<float>(k + 1)));
                    EXPECT_EQ(l->made[k].p3, 19384);
                }
                falls += static_cast<int>(l->made.size());
                continue;
            }
            // One shot on each frame above 50 that is a multiple of 6: 54 to 198 gives 25 in phase
            // 1, and 54 to 216 gives 28 in phase 3.
            const bool falling = f > 50 && f % 6 == 0;
            ASSERT_EQ(l->made.size(), falling ? 1u : 0u);
            if (!falling) continue;
            ++falls;
            if (c.phase == 1) {
                ASSERT_EQ(l->draws.size(), 1u);
                // x = gameCamera.x (500) + draw % 900.
                EXPECT_EQ(l->made[0].x, 500.0f + static_cast<float>(l->draws[0] % 900));
                EXPECT_EQ(l->made[0].p3, 19384);
            } else {
                ASSERT_EQ(l->draws.size(), 2u);
                // Phase 3 draws twice: the angle first, then x.
                EXPECT_EQ(l->made[0].p3, 21384 - l->draws[0] % 10000) << "the angle is drawn first";
                EXPECT_EQ(l->made[0].x, 500.0f + static_cast<float>(l->draws[1] % 900));
            }
        }
        EXPECT_EQ(falls, c.phase == 1 ? 25 : c.phase == 2 ? 15 : 28);
    }
}

// ---- The giant rabbit (258) ----

TEST_F(MidBossAttacks, TheGiantRabbitThrowsTwoAtEachOfEightLandingsThenSummonsThree) {
    // Draws of 5 + 3n make each thrown kind follow from a known draw.
    Script([](int32_t n) { return 5 + 3 * n; });
    int32_t kindField[11] = {};
    // kindField[k] is the kind field of the factory's object k for k 1 to 10, read before any
    // scene object exists.
    for (int32_t k = 1; k <= 10; ++k) kindField[k] = KindField(k);
    // A floor of 100 chips at y 1300 for the rabbit to land on.
    for (int k = 0; k < 100; ++k) objectManager.CreateMapHitObject(1, 20.0f + 40.0f * static_cast<float>(k), 1300.0f);
    auto* o = static_cast<ChuubosuUsagi3*>(Make(ChuubosuUsagi3::kKind, 1000.0f, 1000.0f, 0, 1.5f));
    // The phase here is the summoning flag, not dir.
    const PhaseOf phase = [](const cEnemyObjectBase* b) {
        return static_cast<const ChuubosuUsagi3*>(b)->summoning;
    };
    const std::vector<TickLog> logs = Play(o, 3000, phase);
    std::vector<size_t> landings;
    size_t summon = 0;
    // The scan stops at the tick that starts summoning. Every earlier tick that made objects is a
    // landing.
    for (size_t t = 0; t < logs.size() && summon == 0; ++t) {
        const TickLog& l = logs[t];
        if (l.phaseAfter == 1) summon = t;
        if (l.made.empty()) {
            EXPECT_TRUE(l.heard.empty()) << t;
            continue;
        }
        landings.push_back(t);
        // Each landing plays both sounds in this order and makes two throws.
        EXPECT_EQ(l.heard, (std::vector<std::string>{"SE/ball.wav", "SE/puni.wav"}));
        ASSERT_EQ(l.made.size(), 2u);
        ASSERT_EQ(l.draws.size(), 2u);
        // The first throw picks from the first nine kinds (draw % 9 + 1), the second from all ten
        // (draw % 10 + 1).
        EXPECT_EQ(l.made[0].kind, kindField[l.draws[0] % 9 + 1]);
        EXPECT_EQ(l.made[1].kind, kindField[l.draws[1] % 10 + 1]);
        for (const AttackMade& m : l.made) {
            EXPECT_EQ(m.x, I(l.x));
            EXPECT_EQ(m.p2, l.vx) << "thrown its own way";
            EXPECT_EQ(m.p3, 9);
        }
        // After a throw it bounds up at -14, except on the eighth landing, where summoning starts
        // and vy stays 0.
        EXPECT_EQ(l.vy, l.phaseAfter == 1 ? 0.0f : -14.0f) << "the eighth bound is called off";
        EXPECT_EQ(l.frameAfter, 0);
    }
    ASSERT_EQ(landings.size(), 8u);
    // The eighth landing is the very tick summoning begins.
    EXPECT_EQ(landings.back(), summon);
    const Episode run = FirstRun(logs, 1);
    // Summoning lasts 100 frames, and its only summon, at frame 60, makes three objects at vx, vx
    // + 1 and vx - 1.
    ASSERT_EQ(run.rbegin()->first, 100);
    std::vector<int32_t> frames;
    for (const auto& [f, l] : run) {
        if (f == 0) continue;  // the eighth landing's throw, above
        EXPECT_EQ(l->x, run.begin()->second->x) << "it stands while it summons";
        EXPECT_EQ(l->y, run.begin()->second->y);
        if (l->made.empty()) continue;
        frames.push_back(f);
        EXPECT_EQ(l->heard, (std::vector<std::string>{"SE/puni.wav"}));
        ASSERT_EQ(l->made.size(), 3u);
        ASSERT_EQ(l->draws.size(), 3u);
        const float d[] = {0.0f, 1.0f, -1.0f};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(l->made[i].kind, kindField[l->draws[i] % 9 + 1]);
            EXPECT_EQ(l->made[i].p2, l->vx + d[i]);
            EXPECT_EQ(l->made[i].p3, 9);
        }
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{60}));
}

TEST_F(MidBossAttacks, TheGiantRabbitsMapContact) {
    // Each case sets up exactly one thing the rabbit could touch.
    enum Thing { kChipWall, kFloorChip, kCeilingChip, kSolidWall, kMapEdge, kViewEdge };
    struct Case {
        const char* what;
        Thing thing;
        float vx, vy;
        // What the contact does: the new place and speed, and the flags.
        float dx, dy, newVx, newVy;
        bool wall, ground, ceiling;
    };
    // The rabbit's box is 150 either way of its centre at (1000, 1000).
    const Case cases[] = {
        {"a wall of chips it walks into", kChipWall, 3.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, false, false, false},
        {"a wall of chips while falling", kChipWall, 3.0f, 5.0f, 0.0f, 0.0f, 3.0f, 5.0f, false, false, false},
        {"a floor it falls onto", kFloorChip, 3.0f, 5.0f, 0.0f, -2.0f, 3.0f, 0.0f, false, true, false},
        {"a chip struck from below", kCeilingChip, 3.0f, -14.0f, 0.0f, 2.0f, 3.0f, 0.1f, false, false, true},
        {"a solid object beside it", kSolidWall, 3.0f, 0.0f, -10.0f, 0.0f, -3.0f, 0.0f, true, false, false},
        {"the map's right edge", kMapEdge, 3.0f, 0.0f, -10.0f, 0.0f, -3.0f, 0.0f, true, false, false},
        {"the scrolling view's right edge", kViewEdge, 3.0f, 0.0f, 0.0f, 0.0f, -3.0f, 0.0f, false, false, false},
    };
    // The results: a chip wall changes nothing; a floor lifts it 2 and zeroes vy; a ceiling chip
    // drops it 2 with vy 0.1; a solid object or the map edge push it back 10 and reverse vx; the
    // view edge only reverses vx.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objectManager.DeleteAll();
        // The camera is reset each case, so only the view-edge case scrolls.
        gameCamera = cGameCamera{};
        // At width 4000 the map's right edge is far away in every case but kMapEdge.
        mapBase.width = 4000;
        // The factory raises a tall object by half its height less 20.
        cEnemyObjectBase* o = Make(ChuubosuUsagi3::kKind, 1000.0f, 1130.0f, 0, c.vx);
        // With halfHeight 150: 1130 - (150 - 20) = 1000.
        ASSERT_EQ(o->y, 1000.0f);
        o->vy = c.vy;
        switch (c.thing) {
            case kChipWall:
                // Eight chips at x 1140, from y 860 down to 1140, overlap the rabbit's right side
                // at 1150.
                for (int k = 0; k < 8; ++k) objectManager.CreateMapHitObject(1, 1140.0f, 860.0f + 40.0f * k);
                break;
            case kFloorChip:
                objectManager.CreateMapHitObject(1, 1000.0f, 1168.0f);  // its top 2 above the rabbit's feet
                break;
            case kCeilingChip:
                objectManager.CreateMapHitObject(1, 1000.0f, 832.0f);  // its bottom 2 below the rabbit's head
                break;
            case kSolidWall: {
                // A bare object with only solid, position and box set; its left side at 1142
                // overlaps the rabbit's right side at 1150.
                auto* wall = new cEnemyObjectBase;
                wall->solid = 1;
                wall->x = 1162.0f;
                wall->y = 1000.0f;
                wall->halfWidth = 20;
                wall->halfHeight = 100;
                wall->boxLeft = 1142.0f;
                wall->boxRight = 1182.0f;
                wall->boxTop = 900.0f;
                wall->boxBottom = 1100.0f;
                objectManager.AddObject(wall);
                break;
            }
            case kMapEdge:
                mapBase.width = 1160;  // its right side 10 past the edge's margin of 20
                break;
            case kViewEdge:
                gameCamera.mode = cGameCamera::kAutoScroll;
                gameCamera.x = 100.0f;  // it stands past the view's right end at 900
                break;
        }
        // Only HitMap runs here, so any change of place or speed comes from the contact alone.
        o->HitMap();
        EXPECT_EQ(o->x, 1000.0f + c.dx);
        EXPECT_EQ(o->y, 1000.0f + c.dy);
        EXPECT_EQ(o->vx, c.newVx);
        EXPECT_EQ(o->vy, c.newVy);
        EXPECT_EQ(o->hitWall != 0, c.wall);
        EXPECT_EQ(o->onGround != 0, c.ground);
        EXPECT_EQ(o->hitCeiling != 0, c.ceiling);
        // The box follows the new place, 150 on each side.
        EXPECT_EQ(o->boxLeft, o->x - 150.0f);
        EXPECT_EQ(o->boxTop, o->y - 150.0f);
    }
}

TEST_F(MidBossAttacks, TheGiantRabbitBoundsThroughAWallOfChipsThatWouldStopAnyOtherObject) {
    // The same floor at y 1300, and a column of 15 chips at x 1500 rising from 1260 to 700.
    for (int k = 0; k < 100; ++k) objectManager.CreateMapHitObject(1, 20.0f + 40.0f * static_cast<float>(k), 1300.0f);
    for (int k = 0; k < 15; ++k) objectManager.CreateMapHitObject(1, 1500.0f, 1260.0f - 40.0f * static_cast<float>(k));
    DrawAlways(0);
    cEnemyObjectBase* o = Make(ChuubosuUsagi3::kKind, 1000.0f, 1000.0f, 0, 2.0f);
    // The phase reader is a constant because only the final place and speed are checked.
    Play(o, 600, [](const cEnemyObjectBase*) { return 0; });
    EXPECT_GT(o->x, 1700.0f) << "past the wall";
    EXPECT_GT(o->vx, 0.0f);
}

// ---- The skull (259) ----

TEST_F(MidBossAttacks, TheSkullSwaysUpAndDownWithinItsBand) {
    DrawAlways(0);
    // It starts inside its band, between 1400 and 1860, and rises first.
    cEnemyObjectBase* o = Make(ChuubosuKimokuro::kKind, 1000.0f, 1746.0f);
    const float x = o->x;
    float lo = o->y, hi = o->y;
    // This mirrors the rule: the band is tested on the previous y, then the speed moves 0.02
    // toward ±1.5, and then y moves. Turning at 0.02 a frame lets it run tens of pixels past each
    // bound, hence the outer limits 1300 and 1960.
    float vy = 0.0f, y = o->y;
    const std::vector<TickLog> logs = Play(o, 3000);
    bool sinking = false;
    for (const TickLog& l : logs) {
        if (y > 1860.0f) sinking = false;
        if (y < 1400.0f) sinking = true;
        if (!sinking && vy > -1.5f) vy -= 0.02f;
        if (sinking && vy < 1.5f) vy += 0.02f;
        y += vy;
        ASSERT_EQ(l.vy, vy);
        ASSERT_EQ(l.y, y);
        ASSERT_EQ(l.x, x) << "it never moves sideways";
        lo = std::min(lo, l.y);
        hi = std::max(hi, l.y);
    }
    EXPECT_LT(lo, 1400.0f);
    EXPECT_GT(hi, 1860.0f);
    EXPECT_GT(lo, 1300.0f);
    EXPECT_LT(hi, 1960.0f);
}

TEST_F(MidBossAttacks, TheSkullsThreePhases) {
    struct Case {
        int32_t phase, end;
        size_t shotTicks;  // ticks that fire
        size_t perTick;
    };
    // Phase 1 fires on 30 ticks with 2 shots each, phase 2 on 48 ticks with 1, and phase 3 on 5
    // ticks with 5.
    for (const Case& c : {Case{1, 210, 30, 2}, Case{2, 220, 48, 1}, Case{3, 300, 5, 5}}) {
        SCOPED_TRACE(c.phase);
        objectManager.DeleteAll();
        PlayerAt(400.0f, 1500.0f);
        // Draws of 300, 301 and 302 give phases 1, 2 and 3. The same value later sets the sparks'
        // angle, 2 × draw.
        DrawAlways(c.phase - 1 + 300);  // 300 % 3 == 0
        auto* o = static_cast<ChuubosuKimokuro*>(Make(ChuubosuKimokuro::kKind, 1000.0f, 1600.0f));
        const std::vector<TickLog> logs = Play(o, 500);
        EXPECT_EQ(logs[130].phaseAfter, c.phase);
        const Episode run = FirstRun(logs, c.phase);
        ASSERT_EQ(run.rbegin()->first, c.end);
        size_t firing = 0;
        int32_t fan = 0;
        for (const auto& [f, l] : run) {
            SCOPED_TRACE(f);
            const float x = l->x, y = l->y;
            std::vector<Fx> bursts, sparks;
            // Kind-10 effects are bursts, at frame 10 in phases 2 and 3. Any other effect is a
            // spark, on every fifth frame of phase 3.
            for (const Fx& e : l->fx) (e.kind == 10 ? bursts : sparks).push_back(e);
            EXPECT_EQ(bursts.size(), c.phase != 1 && f == 10 ? 1u : 0u);
            EXPECT_EQ(sparks.size(), c.phase == 3 && f % 5 == 0 ? 1u : 0u);
            for (const Fx& e : sparks) {
                EXPECT_EQ(e.kind, 57);
                EXPECT_EQ(e.sub, 5);
                EXPECT_EQ(e.angle, 2 * (c.phase - 1 + 300));
                EXPECT_EQ(e.x, x);
            }
            if (l->made.empty()) {
                EXPECT_TRUE(l->heard.empty());
                continue;
            }
            ++firing;
            EXPECT_EQ(l->heard, (std::vector<std::string>{"SE/darkshot.wav"}));
            ASSERT_EQ(l->made.size(), c.perTick);
            for (const AttackMade& m : l->made) {
                EXPECT_EQ(m.kind, kShotKind);
                EXPECT_EQ(m.p1, 23);
                EXPECT_EQ(m.p4, 0);
            }
            // Frames 36 to 210 in steps of 6 give 30 ticks, each with two leftward shots at x +
            // 100 and y ∓ 140.
            if (c.phase == 1) {
                EXPECT_TRUE(f > 30 && f % 6 == 0);
                for (size_t i = 0; i < 2; ++i) {
                    EXPECT_EQ(l->made[i].x, I(x + 100.0f));
                    EXPECT_EQ(l->made[i].y, I(y + (i == 0 ? -140.0f : 140.0f)));
                    EXPECT_EQ(l->made[i].p2, 4.0f);
                    EXPECT_EQ(l->made[i].p3, 32768) << "to the left";
                }
            } else if (c.phase == 2) {
                // Frames 32 to 220 in steps of 4 give 48 ticks, and each shot's angle grows by
                // 1400 from the last.
                EXPECT_TRUE(f > 30 && f % 4 == 0);
                fan += 1400;
                EXPECT_EQ(l->made[0].x, I(x));
                EXPECT_EQ(l->made[0].y, I(y + 100.0f));
                EXPECT_EQ(l->made[0].p2, 5.0f);
                EXPECT_EQ(l->made[0].p3, fan);
            } else {
                // Frames 60, 120, 180, 240 and 300 fire; frame 0 does not. Each fires five shots
                // aimed at her, offset by 0, ∓1000 and ∓2000.
                EXPECT_EQ(f % 60, 0);
                const int32_t aim = VelaMath::Atan2(400.0f - x, 1500.0f - y);
                const int32_t spread[] = {0, -1000, 1000, -2000, 2000};
                for (size_t i = 0; i < 5; ++i) {
                    EXPECT_EQ(l->made[i].x, I(x));
                    EXPECT_EQ(l->made[i].y, I(y));
                    EXPECT_EQ(l->made[i].p2, 11.0f);
                    EXPECT_EQ(l->made[i].p3, aim + spread[i]);
                }
            }
        }
        EXPECT_EQ(firing, c.shotTicks);
        if (c.phase == 2) {
            // fanAngle keeps the running total of the fan's steps: 48 × 1400.
            EXPECT_EQ(o->fanAngle, 48 * 1400);
        }
    }
}

}  // namespace
