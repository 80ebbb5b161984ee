// The dark copies: their make-up, their rest and attack phases with the magic they carry, the attacks
// that make things, the defeat played once, the grey poses and the stacked HP bars, and the last
// copy's blast and its six attack phases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/bossparts/DarkAsuka.h"
#include "game/objects/bossparts/DarkHina.h"
#include "game/objects/bossparts/DarkTubaki.h"
#include "game/objects/rabbits/MurasakiUsagi.h"
#include "game/objects/rabbits/NormalUsagi.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

class DarkCopies : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        Fresh();
    }

    static void Fresh() {
        Reset();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        mapBase.width = 100000;
        mapBase.height = 100000;
        sounds_.clear();
        voices_.clear();
        Drawn().clear();
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
        stageServices.playVoice = [](const char* f) { voices_.push_back(f); };
        PlayerAt(0.0f, 0.0f);
    }

    static cEnemyObjectBase* Make(int32_t kind, float x, float y, int32_t p4 = 0) {
        objectManager.CreateObject(x, y, kind, 0, 0.0f, 0, p4);
        return Last();
    }

    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }

    static void PlayerAt(float x, float y) {
        player.x = player.lastX = x;
        player.y = player.lastY = y;
    }

    static int Count(const std::vector<std::string>& log, const std::string& file) {
        int n = 0;
        for (const std::string& s : log) n += s == file;
        return n;
    }

    // The objects of a kind made after the first `from` of the list.
    static std::vector<cEnemyObjectBase*> Made(int32_t kind, size_t from = 1) {
        std::vector<cEnemyObjectBase*> out;
        for (size_t i = from; i < objectManager.objects.size(); ++i) {
            if (objectManager.objects[i]->kind == kind) out.push_back(objectManager.objects[i]);
        }
        return out;
    }

    static inline std::vector<std::string> sounds_;
    static inline std::vector<std::string> voices_;
};

TEST_F(DarkCopies, EachKindMakesItsCopy) {
    struct KindCase {
        int32_t kind;
        float hp;
        int32_t stompable;
        float maxFall;
    };
    for (const KindCase& c : {KindCase{421, 50, 0, 5.0f}, KindCase{422, 75, 0, 0.0f}, KindCase{423, 50, 0, 0.0f},
                              KindCase{424, 10, 1, 0.0f}}) {
        SCOPED_TRACE(c.kind);
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        EXPECT_EQ(o->kind, c.kind);
        EXPECT_EQ(o->hp, c.hp);
        EXPECT_EQ(o->coins, c.hp) << "as many coins as HP: the bar's length";
        EXPECT_EQ(o->hitRadius, 15);
        EXPECT_EQ(o->halfWidth, 20);
        EXPECT_EQ(o->halfHeight, 30);
        EXPECT_EQ(o->harmful, 1);
        EXPECT_EQ(o->bounceTop, 1);
        EXPECT_EQ(o->killable, 1);
        EXPECT_EQ(o->stompable, c.stompable);
        EXPECT_EQ(o->alwaysActive, 1);
        EXPECT_EQ(o->removeWhenFar, 0);
        EXPECT_EQ(o->maxFall, c.maxFall);
        EXPECT_EQ(o->carriesMagic, 0);
        EXPECT_EQ(o->dir, 0);
    }
}

// Every attack phase arms its magic at its frame 1 and goes back to rest after its last frame; the
// rest takes the magic and the touch away, and after its length draws the next attack.
TEST_F(DarkCopies, PhasesCarryTheirMagicAndEndOnTime) {
    struct PhaseCase {
        int32_t kind, phase, magicId, last;
        bool harmfulAtEnd;  // only the dash hurts to touch
    };
    const PhaseCase cases[] = {
        {421, 1, 20, 270, true},  {421, 2, 8, 230, false}, {421, 3, 24, 230, false}, {422, 1, 3, 270, false},
        {422, 2, 22, 240, false}, {422, 3, 1, 250, false}, {423, 1, 16, 255, false}, {423, 2, 6, 310, false},
        {423, 3, 4, 270, false},  {424, 1, 6, 280, false}, {424, 2, 4, 260, false},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " phase " << c.phase);
        Fresh();
        PlayerAt(700.0f, 1000.0f);
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        o->dir = c.phase;
        o->harmful = 0;
        Tick(o);
        EXPECT_EQ(o->carriesMagic, 1);
        EXPECT_EQ(o->magicId, c.magicId);
        while (o->frame < c.last) Tick(o);
        EXPECT_EQ(o->dir, c.phase) << "still attacking at its last frame";
        EXPECT_EQ(o->harmful, c.harmfulAtEnd ? 1 : 0);
        Tick(o);
        EXPECT_EQ(o->dir, 0);
        EXPECT_EQ(o->frame, 0);
        Tick(o);
        EXPECT_EQ(o->carriesMagic, 0);
        EXPECT_EQ(o->harmful, 0);
    }
    struct RestCase {
        int32_t kind, length, phases;
    };
    for (const RestCase& c : {RestCase{421, 50, 3}, RestCase{422, 90, 3}, RestCase{423, 60, 3}, RestCase{424, 60, 2}}) {
        SCOPED_TRACE(c.kind);
        Fresh();
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        std::vector<int> seen(4, 0);
        // Ten rests in a row: each lasts exactly its length and draws one of the attacks.
        for (int round = 0; round < 10; ++round) {
            o->dir = 0;
            o->frame = 0;
            for (int f = 1; f < c.length; ++f) Tick(o);
            ASSERT_EQ(o->dir, 0);
            Tick(o);
            ASSERT_GE(o->dir, 1);
            ASSERT_LE(o->dir, c.phases);
            EXPECT_EQ(o->frame, 0);
            ++seen[o->dir];
        }
        for (int p = 1; p <= c.phases; ++p) EXPECT_GT(seen[p], 0) << "phase " << p << " never drawn";
    }
}

TEST_F(DarkCopies, AttacksMakeTheirShotsAndHelpers) {
    // Tubaki's drills: from frame 130 a pair every 5 frames, 20 either side and spreading by 40.
    PlayerAt(600.0f, 1000.0f);
    cEnemyObjectBase* tubaki = Make(422, 1000.0f, 1000.0f);
    tubaki->dir = 1;
    std::vector<float> centres;
    while (tubaki->dir == 1) {
        const size_t before = objectManager.objects.size();
        Tick(tubaki);
        const auto drills = Made(407, before);
        if (drills.empty()) continue;
        ASSERT_EQ(drills.size(), 2u) << "frame " << tubaki->frame;
        const float half = std::fabs(drills[0]->x - drills[1]->x) / 2.0f;
        EXPECT_NEAR(half, std::fabs(8.0f * static_cast<float>(tubaki->frame) - 1060.0f), 1.0f);
        EXPECT_NEAR((drills[0]->x + drills[1]->x) / 2.0f, tubaki->x - tubaki->vx, 1.0f) << "around the copy";
    }
    EXPECT_EQ(Made(407).size(), 2u * 29u) << "frames 130 to 270";
    EXPECT_GT(tubaki->x, 1000.0f) << "it backed away from her on its left";

    // Tubaki's fire fan: seven shots 2000 apart around the aim.
    Fresh();
    PlayerAt(1000.0f, 2000.0f);
    tubaki = Make(422, 1000.0f, 1000.0f);
    tubaki->dir = 3;
    while (tubaki->frame < 120) Tick(tubaki);
    const auto fan = Made(400);
    ASSERT_EQ(fan.size(), 7u);
    for (size_t k = 0; k < fan.size(); ++k) {
        EXPECT_EQ(fan[k]->dir, 1);
        EXPECT_EQ(fan[k]->angle, 16384 - 4000 + 2000 * static_cast<int32_t>(k));
    }

    // Hina's wind fan: thirteen shots from frame 60 on, each turned 6000 further from straight up.
    Fresh();
    cEnemyObjectBase* hina = Make(423, 1000.0f, 1000.0f);
    hina->dir = 2;
    while (hina->dir == 2) Tick(hina);
    const auto wind = Made(400);
    ASSERT_EQ(wind.size(), 13u);
    for (size_t k = 0; k < wind.size(); ++k) {
        EXPECT_EQ(wind[k]->dir, 29);
        EXPECT_EQ(wind[k]->param3, -16384 + 6000 * static_cast<int32_t>(k + 1));
    }
    EXPECT_EQ(Count(sounds_, "SE/windshot.wav"), 13);

    // Hina's scatter and her two rabbits.
    Fresh();
    hina = Make(423, 1000.0f, 1000.0f);
    hina->dir = 1;
    while (hina->dir == 1) Tick(hina);
    const auto scatter = Made(400);
    ASSERT_EQ(scatter.size(), 13u);
    for (size_t k = 0; k < scatter.size(); ++k) EXPECT_EQ(scatter[k]->angle, 5041 * static_cast<int32_t>(k + 1));
    Fresh();
    hina = Make(423, 1000.0f, 1000.0f);
    hina->dir = 3;
    while (hina->dir == 3) Tick(hina);
    ASSERT_EQ(objectManager.objects.size(), 3u);
    EXPECT_NE(dynamic_cast<NormalUsagi*>(objectManager.objects[1]), nullptr);
    EXPECT_NE(dynamic_cast<MurasakiUsagi*>(objectManager.objects[2]), nullptr);
    EXPECT_EQ(Count(sounds_, "SE/puni.wav"), 2);

    // Asuka's charged shot at frame 80, aimed at her.
    Fresh();
    PlayerAt(2000.0f, 0.0f);
    cEnemyObjectBase* asuka = Make(421, 1000.0f, 1000.0f);
    asuka->dir = 2;
    while (asuka->frame < 80) Tick(asuka);
    const auto charged = Made(400);
    ASSERT_EQ(charged.size(), 1u);
    EXPECT_EQ(charged[0]->dir, 11);
    EXPECT_EQ(charged[0]->vx, 8.0f);
    EXPECT_EQ(charged[0]->angle, VelaMath::Atan2(2000.0f - asuka->x, 0.0f - asuka->y));

    // Lusha's pillars hang from the top of the view: two at her sides at frame 60, one on her at 110.
    Fresh();
    gameCamera.y = 333.0f;
    PlayerAt(1500.0f, 900.0f);
    cEnemyObjectBase* lusha = Make(424, 1000.0f, 1000.0f);
    lusha->dir = 2;
    while (lusha->frame < 60) Tick(lusha);
    auto pillars = Made(414);
    ASSERT_EQ(pillars.size(), 2u);
    EXPECT_EQ(pillars[0]->x, 1260.0f);
    EXPECT_EQ(pillars[1]->x, 1740.0f);
    PlayerAt(1300.0f, 900.0f);
    while (lusha->frame < 110) Tick(lusha);
    pillars = Made(414);
    ASSERT_EQ(pillars.size(), 3u);
    EXPECT_EQ(pillars[2]->x, 1300.0f);
    EXPECT_EQ(pillars[2]->spawnY, 333.0f);
    EXPECT_EQ(Count(sounds_, "SE/freeze.wav"), 2);
}

// One hit that leaves HP at 0 or below plays the defeat once; the base death then pays the coins.
TEST_F(DarkCopies, DefeatPlaysOnceAndPaysItsCoins) {
    struct DefeatCase {
        int32_t kind;
        const char* voice;  // null: none
        bool burst;         // the boss-break sound and burst
        int coins;
    };
    const DefeatCase cases[] = {{421, "voice/a_damage02.wav", true, 50},
                                {422, "voice/tu_damage03.wav", true, 75},
                                {423, nullptr, true, 50},
                                {424, nullptr, false, 10}};
    for (const DefeatCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh();
        PlayerAt(500.0f, 1000.0f);
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        o->hp = 3.0f;
        // An overkill shot that stays out, hitting again every frame it may.
        objectManager.CreatePlayerBullet(o->x, o->y, cPlayerBullet::kBomb, 0, 0, 0);
        cPlayerBullet* shot = objectManager.playerBullets[objectManager.bulletIndex];
        shot->x = o->x;
        shot->y = o->y;
        shot->radius = 30;
        shot->damage = 10;
        shot->hitsLeft = 100;
        for (int f = 0; f < 70; ++f) {
            shot->x = o->x;
            shot->y = o->y;
            Tick(o);
        }
        EXPECT_LE(o->hp, 0.0f);
        EXPECT_EQ(Count(sounds_, "SE/bossbrake.wav"), c.burst ? 1 : 0);
        EXPECT_EQ(ActiveEffects(10), c.burst ? 1 : 0);
        EXPECT_EQ(voices_.size(), c.voice != nullptr ? 1u : 0u);
        if (c.voice != nullptr && !voices_.empty()) {
            EXPECT_EQ(voices_[0], c.voice);
        }
        EXPECT_EQ(CountKind(100), c.coins);
        EXPECT_EQ(o->remove, 1) << "removed at the end of the death";
    }
}

// The grey pose of each look from the copy's sheet, the count wrapped by the row.
TEST_F(DarkCopies, PosesDrawTheirCellsInGrey) {
    struct PoseCase {
        int32_t kind, look, count;  // the count before the draw's own advance
        float u, v, sw, sh, ox, oy, dw, dh;
        int32_t slot, grey;
    };
    const PoseCase cases[] = {
        {421, 0, 20, 28 * 3, 0, 28, 70, 14, 39, 28, 70, 40, 188},
        {421, 2, 29, 66 * 0, 70, 66, 66, 33, 35, 67, 66, 40, 188},   // 30 wraps to 0
        {421, 3, 14, 66 * 3, 136, 67, 66, 33, 35, 66, 66, 40, 188},
        {421, 8, 9, 32 * 2, 276, 32, 78, 16, 46, 32, 78, 40, 188},
        {421, 9, 9, 32 * 6, 276, 32, 78, 16, 46, 32, 78, 40, 188},
        {422, 0, 27, 40 * 0, 0, 40, 64, 20, 32, 40, 64, 41, 160},
        {422, 4, 14, 40 * 3, 128, 40, 66, 20, 33, 40, 66, 41, 160},
        {422, 5, 14, 40 * 7, 128, 40, 66, 20, 33, 40, 66, 41, 160},
        {422, 10, 4, 40 * 5, 194, 40, 64, 20, 32, 40, 64, 41, 160},
        {422, 11, 4, 40 * 1, 194, 40, 64, 20, 32, 40, 64, 41, 160},
        {423, 0, 6, 28 * 1, 0, 28, 66, 14, 33, 28, 66, 42, 160},
        {423, 2, 35, 44 * 0, 66, 44, 66, 22, 36, 44, 66, 42, 160},
        {423, 3, 17, 44 * 3, 132, 44, 66, 22, 36, 44, 66, 42, 160},
        {423, 6, 10, 30 * 2, 198, 30, 69, 15, 35, 30, 69, 42, 160},
        {423, 7, 10, 30 * 6, 198, 30, 69, 15, 35, 30, 69, 42, 160},
        {424, 0, 44, 100 * 0, 100, 100, 100, 50, 50, 100, 100, 43, 160},
        {424, 2, 20, 100 * 4, 300, 100, 100, 50, 50, 100, 100, 43, 160},
        {424, 3, 20, 100 * 4, 200, 100, 100, 50, 50, 100, 100, 43, 160},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " look " << c.look);
        Fresh();
        gameCamera.x = 100.0f;
        gameCamera.y = 50.0f;
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        o->look = c.look;
        if (c.kind == 421) static_cast<DarkAsuka*>(o)->prevLook = c.look;
        o->animFrame = c.count;
        o->DrawFrame();
        ASSERT_FALSE(Drawn().empty());
        const StageQuad& q = Drawn()[0];
        EXPECT_EQ(q.slot, c.slot);
        EXPECT_EQ(q.src.x, c.u);
        EXPECT_EQ(q.src.y, c.v);
        EXPECT_EQ(q.src.w, c.sw);
        EXPECT_EQ(q.src.h, c.sh);
        EXPECT_EQ(q.dst.x, o->x - 100.0f - c.ox);
        EXPECT_EQ(q.dst.y, o->y - 50.0f - c.oy);
        EXPECT_EQ(q.dst.w, c.dw);
        EXPECT_EQ(q.dst.h, c.dh);
        const uint32_t g = static_cast<uint32_t>(c.grey);
        EXPECT_EQ(q.color, 0xFF000000u | g << 16 | g << 8 | g);
    }
    // Asuka alone restarts her animation when her look changes.
    struct RestartCase {
        int32_t kind, from, to;
        float u;  // the second draw's cell, at count 13
    };
    for (const RestartCase& c : {RestartCase{421, 2, 3, 0.0f}, RestartCase{421, 3, 3, 66.0f * 2},
                                 RestartCase{423, 2, 3, 44.0f * 2}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.from << " to " << c.to);
        Fresh();
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        o->look = c.from;
        if (c.kind == 421) static_cast<DarkAsuka*>(o)->prevLook = c.from;
        o->animFrame = 11;
        o->DrawFrame();
        o->look = c.to;
        o->DrawFrame();
        ASSERT_EQ(Drawn().empty(), false);
        EXPECT_EQ(Drawn()[Drawn().size() - (c.kind == 421 ? 6 : 5)].src.x, c.u);
    }
}

// The three bars stack under Asuka's panel, each as long as the copy's coins and filled by its HP,
// scrolling its own shine.
TEST_F(DarkCopies, HpBarsStackUnderOnePanel) {
    struct BarCase {
        int32_t kind;
        float hp;
        float width, fill, top;  // the bar's length, the fill's and the bar's top
        bool panel;
    };
    const BarCase cases[] = {
        {421, 50, 200, 200, 50, true},  {422, 75, 225, 225, 80, false}, {423, 50, 200, 200, 110, false},
        {421, 17, 200, 68, 50, true},   {422, 1, 225, 3, 80, false},
        {421, -7, 200, 0, 50, true},    // overkill during the death: an empty bar, not a reversed one
        {423, 260, 200, 800, 110, false},  // the fill stops at 800
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.hp);
        Fresh();
        gameCamera.x = 300.0f;  // the bar does not follow the camera
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        o->hp = c.hp;
        o->DrawSprite();
        std::vector<StageQuad> bar;
        for (const StageQuad& q : Drawn()) {
            if (q.slot == 29) bar.push_back(q);
        }
        // A fill that runs past the shine strip's end adds its wrapped part.
        ASSERT_EQ(bar.size(), (c.panel ? 5u : 4u) + (1.0f + c.fill > 521.0f ? 1u : 0u));
        size_t i = 0;
        if (c.panel) {
            EXPECT_EQ(bar[0].src.x, 0.0f);
            EXPECT_EQ(bar[0].src.w, 269.0f);
            EXPECT_EQ(bar[0].dst.x, 532.0f);
            EXPECT_EQ(bar[0].dst.y, 2.0f);
            i = 1;
        }
        const StageQuad& left = bar[i];
        const StageQuad& body = bar[i + 1];
        const StageQuad& right = bar[i + 2];
        const StageQuad& fill = bar[i + 3];
        EXPECT_EQ(left.dst.x, 783.0f - c.width);
        EXPECT_EQ(left.dst.y, c.top);
        EXPECT_EQ(body.src.x, 273.0f);
        EXPECT_EQ(body.dst.x, 787.0f - c.width);
        EXPECT_EQ(body.dst.w, c.width);
        EXPECT_EQ(body.dst.y, c.top);
        EXPECT_EQ(right.dst.x, 787.0f);
        EXPECT_EQ(right.dst.y, c.top);
        EXPECT_EQ(fill.src.x, 270.0f) << "the shine's first step";
        EXPECT_EQ(fill.src.w, c.fill);
        EXPECT_EQ(fill.dst.x, 787.0f - c.fill);
        EXPECT_EQ(fill.dst.w, c.fill);
        EXPECT_EQ(fill.dst.y, c.top + 2.0f);
    }
    EXPECT_EQ(stagePlay.midBossGaugeShine, 0) << "the copies keep their shine to themselves";
    EXPECT_EQ(stagePlay.midBossGaugeFill, 1);
}

TEST_F(DarkCopies, BarShineWrapsAndRedrawsThePartBeyondTheStrip) {
    struct ShineCase {
        int32_t before;
        float s;        // the shine drawn
        float wrapped;  // width of the part drawn again from the strip's start; 0 none
    };
    for (const ShineCase& c : {ShineCase{0, 1, 0}, ShineCase{320, 321, 0}, ShineCase{321, 322, 1},
                               ShineCase{400, 401, 80}, ShineCase{520, 0, 0}}) {
        SCOPED_TRACE(c.before);
        Fresh();
        auto* o = static_cast<DarkAsuka*>(Make(421, 1000.0f, 1000.0f));
        o->gaugeShine = c.before;
        o->DrawSprite();
        EXPECT_EQ(o->gaugeShine, static_cast<int32_t>(c.s));
        std::vector<StageQuad> bar;
        for (const StageQuad& q : Drawn()) {
            if (q.slot == 29) bar.push_back(q);
        }
        ASSERT_EQ(bar.size(), c.wrapped > 0 ? 6u : 5u);
        EXPECT_EQ(bar[4].src.x, 269.0f + c.s);
        if (c.wrapped > 0) {
            EXPECT_EQ(bar[5].src.x, 269.0f);
            EXPECT_EQ(bar[5].src.w, c.wrapped);
            EXPECT_EQ(bar[5].dst.x, 1308.0f - c.s - 200.0f);
            EXPECT_EQ(bar[5].dst.w, c.wrapped);
            EXPECT_EQ(bar[5].dst.y, 52.0f);
        }
    }
    // Two copies drawn in one frame each advance their own shine once; the last copy has no bar.
    Fresh();
    auto* asuka = static_cast<DarkAsuka*>(Make(421, 1000.0f, 1000.0f));
    auto* tubaki = static_cast<DarkTubaki*>(Make(422, 1000.0f, 1000.0f));
    cEnemyObjectBase* lusha = Make(424, 1000.0f, 1000.0f);
    asuka->DrawSprite();
    tubaki->DrawSprite();
    asuka->DrawSprite();
    lusha->DrawSprite();
    EXPECT_EQ(asuka->gaugeShine, 2);
    EXPECT_EQ(tubaki->gaugeShine, 1);
    EXPECT_EQ(Drawn().back().slot, 43) << "only its pose";
}

// Lusha's blast pushes her away while she is at most 600 across, at any height, and only while the
// speed it adds to is below 15.
TEST_F(DarkCopies, LushaBlastReachesAcrossAt600AndOnlyBelowSpeed15) {
    // One frame of the blast phase after frame `before`, her at (herX, the copy's height + herDy).
    auto blast = [](int32_t before, float herX, float herDy, float vx, float vy) {
        Fresh();
        cEnemyObjectBase* o = Make(424, 2000.0f, 1000.0f);
        o->dir = 1;
        o->frame = before;
        PlayerAt(herX, o->y + herDy);
        player.vx = vx;
        player.vy = vy;
        Tick(o);
        return o;
    };
    // Where the copy stands after that frame while she is level with it on its left (its course
    // does not depend on how far she is).
    const float xa = blast(189, 0.0f, 0.0f, 0.0f, 0.0f)->x;
    EXPECT_EQ(player.vx, 0.0f) << "2000 away";
    EXPECT_EQ(blast(189, xa - 600.0f, 0.0f, 0.0f, 0.0f)->x, xa);
    EXPECT_NEAR(player.vx, -1.2f, 1e-3f) << "600 across: blown to the left";
    EXPECT_NEAR(player.vy, 0.0f, 1e-3f) << "level with it (it rose a fraction of a pixel)";
    blast(189, xa - 600.5f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(player.vx, 0.0f) << "600.5 across";

    struct BlastCase {
        int32_t before;
        float herDx, herDy;  // from the copy's start
        float vx, vy;
        bool pushesX, pushesY;
    };
    const BlastCase cases[] = {
        {189, -100.0f, -3000.0f, 0.0f, 0.0f, true, true},   // far above: any height
        {189, 300.0f, 400.0f, 15.0f, -20.0f, false, true},  // already at 15 across
        {189, 300.0f, 400.0f, 14.9f, 15.0f, true, false},   // at 15 downward
        {199, 300.0f, 400.0f, 0.0f, 0.0f, true, true},      // frame 200, the last
        {188, 300.0f, 400.0f, 0.0f, 0.0f, false, false},    // frame 189: not yet
        {200, 300.0f, 400.0f, 0.0f, 0.0f, false, false},    // frame 201: over
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "after " << c.before << " at " << c.herDx << ", " << c.herDy);
        const cEnemyObjectBase* o = blast(c.before, 2000.0f + c.herDx, c.herDy, c.vx, c.vy);
        const int32_t a = VelaMath::Atan2(player.lastX - o->x, player.lastY - o->y);
        EXPECT_NEAR(player.vx, c.vx + (c.pushesX ? VelaMath::Cos(static_cast<uint16_t>(a)) * 1.2f : 0.0f), 1e-4f);
        EXPECT_NEAR(player.vy, c.vy + (c.pushesY ? VelaMath::Sin(static_cast<uint16_t>(a)) * 1.2f : 0.0f), 1e-4f);
    }
}

// Created with p4 0 the last copy runs six attacks and vanishes at its seventh phase change, with a
// puff and without coins; created with p4 5 it runs one.
TEST_F(DarkCopies, LushaVanishesAfterItsSixthAttack) {
    struct CountCase {
        int32_t p4;
        int attacks;
    };
    for (const CountCase& c : {CountCase{0, 6}, CountCase{5, 1}, CountCase{6, 0}}) {
        SCOPED_TRACE(c.p4);
        Fresh();
        PlayerAt(1500.0f, 900.0f);
        cEnemyObjectBase* o = Make(424, 1000.0f, 1000.0f, c.p4);
        int attacks = 0;
        int32_t phase = 0;
        for (int f = 0; f < 5000 && !o->remove; ++f) {
            Tick(o);
            if (o->dir != phase && o->dir != 0 && !o->remove) ++attacks;
            phase = o->dir;
        }
        EXPECT_EQ(o->remove, 1);
        EXPECT_EQ(attacks, c.attacks);
        EXPECT_EQ(o->param4, 7);
        EXPECT_EQ(ActiveEffects(40), 5);
        EXPECT_EQ(CountKind(100), 0);
        EXPECT_GT(o->hp, 0.0f);
    }
}

}  // namespace
