// Lusha on a bare stage: her gauge fills with their values, lengths and next states; Falilina's orb
// given only while none of magic 26 lies about and the heroine does not hold it; the phase ends with
// their voices, Hina's life items from phase 4 on and the talk at the last, while phase 3 is not ended
// by its hit points but by the heroine's first hurt; the counter stance turning into the counter when
// hit; the first scene's fade and the places it sets on its frames; and the end after the epilogue
// with its achievements, the one save, the door, the wipe and the refilled life.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/bosses/Boss_Hina.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/core/AchievementStates.h"
#include "game/core/SaveFolder.h"
#include "game/core/Wipe.h"
#include "game/core/cEventImages.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/TempDir.h"

namespace {

// Objects the boss had the factory make, as "kind(p1, p2, p3, p4) at x,y".
std::string Describe(const cEnemyObjectBase& o) {
    // Descriptions longer than 127 characters are cut short by snprintf, so every expected string
    // below must fit in this buffer.
    char buf[128];
    // %g prints the speed without trailing zeros ("0", "0.1"), and the position is truncated to
    // int, giving strings such as "200(26, 0, 10, 0) at 280,1450".
    std::snprintf(buf, sizeof buf, "%d(%d, %g, %d, %d) at %d,%d", o.kind, o.spawnDir, o.spawnSpeed, o.spawnParam3,
                  o.param4, static_cast<int>(o.spawnX), static_cast<int>(o.spawnY));
    return buf;
}

// Each test starts with a Lusha at 600,1290 as the current boss of a stage where a boss is
// present, the heroine at 360,1450 to her left, and every achievement state at zero.
class LushaBoss : public TalkWorld {
  protected:
    void SetUp() override {
        TalkWorld::SetUp();
        // Zeroed before and after each test, so no achievement earned in one test is seen by the
        // next.
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        boss_ = new Boss_Lusha;
        boss_->SetPosition(600, 1290);
        currentBoss = boss_;
        stagePlay.bossPresent = 1;
        // Several expectations depend on this place: the hurt pose faces left, the counter lands
        // at 360 - 200 = 160, and the first scene puts her back at 360,1450.
        PlayerAt(360.0f, 1450.0f);
    }
    void TearDown() override {
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        TalkWorld::TearDown();  // deletes the boss
    }

    // Setting prevState equal to state, with frame and both patterns at zero, makes the boss run
    // the state as if she had just entered it.
    void In(int32_t state) {
        boss_->state = boss_->prevState = state;
        boss_->frame = 0;
        boss_->pattern = boss_->lastPattern = 0;
    }
    // Call with the object count taken before an action; everything appended from that index on is
    // what the action made.
    std::vector<std::string> MadeSince(size_t first) const {
        std::vector<std::string> out;
        for (size_t i = first; i < objectManager.objects.size(); ++i) out.push_back(Describe(*objectManager.objects[i]));
        return out;
    }
    // The effects form a ring and effectIndex is the last slot written, so this walks from the
    // slot after `first` up to and including effectIndex, wrapping by size. For example, with size
    // 100, first 98 and index 2 it visits 99, 0, 1 and 2. It counts nothing when the index has not
    // moved.
    int32_t EffectsSince(int32_t first, int32_t kind, int32_t subKind) const {
        int32_t n = 0;
        const int32_t size = static_cast<int32_t>(objectManager.effects.size());
        for (int32_t i = first; i != objectManager.effectIndex;) {
            i = (i + 1) % size;
            const cEffectObjectBase* e = objectManager.effects[static_cast<size_t>(i)];
            n += e->kind == kind && e->subKind == subKind;
        }
        return n;
    }

    Boss_Lusha* boss_ = nullptr;
};

TEST_F(LushaBoss, EachFillRaisesTheGaugeToItsValueAndLeadsIntoItsPhase) {
    struct Case {
        int32_t state;
        float gauge;
        float step;
        int32_t frames;  // Updates that fill before the phase
        int32_t next;
    };
    // Each fill adds `step` per update up to `gauge` and lasts a fixed number of updates whether
    // or not the gauge is full by then. For state 4, -4 + 2 × 71 = 138 is capped at 60.
    const Case cases[] = {
        {4, 60.0f, 2.0f, 71, 5}, {6, 90.0f, 2.0f, 71, 7}, {8, 150.0f, 3.0f, 71, 9},
        {13, 240.0f, 5.0f, 81, 14}, {15, 300.0f, 5.0f, 81, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        In(c.state);
        // A negative start shows the fill adds to what is left rather than starting from zero.
        boss_->hp = -4.0f;  // what the last phase left
        // A non-zero pattern checks that leaving the fill resets the pattern to 0.
        boss_->pattern = 3;
        boss_->Update();
        EXPECT_EQ(boss_->maxHp, c.gauge);
        EXPECT_EQ(boss_->hp, -4.0f + c.step);
        int32_t updates = 1;
        // The cap of 200 turns a fill that never ends into a wrong count instead of a hung test.
        while (boss_->state == c.state && updates < 200) {
            boss_->Update();
            ++updates;
        }
        EXPECT_EQ(updates, c.frames);
        EXPECT_EQ(boss_->state, c.next);
        EXPECT_EQ(boss_->hp, std::min(-4.0f + c.step * static_cast<float>(c.frames), c.gauge));
        EXPECT_EQ(boss_->pattern, 0);
        EXPECT_EQ(boss_->frame, 0);
    }
    // Phase 4 follows the scene without a fill: it fights on with what phase 3 left.
    In(12);
    boss_->hp = 37.0f;
    boss_->maxHp = 150.0f;
    boss_->Update();
    EXPECT_EQ(boss_->state, 12);
    EXPECT_EQ(boss_->hp, 37.0f);
    EXPECT_EQ(boss_->maxHp, 150.0f);
}

TEST_F(LushaBoss, FalilinaHandsOutAnOrbOnlyWhileNoneLiesAboutAndSheDoesNotHoldIt) {
    boss_->falilinaX = 200.0f;
    boss_->falilinaY = 1445.0f;
    struct Case {
        const char* name;
        int32_t orbMagic;     // an orb lying in the stage, 0 none
        int32_t playerMagic;
        bool gives;
        int32_t orbCount;
    };
    const Case cases[] = {
        {"an orb of magic 26 lies about", 26, 0, false, 1},
        {"she holds magic 26", 5, 26, false, 0},
        {"only another magic's orb", 5, 3, true, 0},
        {"neither", 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The objects are deleted and cleared between cases, so an orb made in one case is not
        // counted by DropMagic in the next.
        for (cEnemyObjectBase* o : objectManager.objects) delete o;
        objectManager.objects.clear();
        sounds_.clear();
        if (c.orbMagic != 0) Make(Boss_Lusha::kOrbKind, 900.0f, 1400.0f, c.orbMagic);
        player.magic = c.playerMagic;
        const size_t before = objectManager.objects.size();
        const int32_t effects = objectManager.effectIndex;
        boss_->DropMagic();
        // Only an orb of magic 26 counts: in the case with an orb of magic 5, orbCount stays 0 and
        // the orb is given.
        EXPECT_EQ(boss_->orbCount, c.orbCount);
        if (c.gives) {
            // The expected place 280,1450 differs from Falilina's set position, so the test pins
            // the exact spot relative to her.
            EXPECT_EQ(MadeSince(before), std::vector<std::string>{"200(26, 0, 10, 0) at 280,1450"});
            EXPECT_EQ(objectManager.objects.back()->dir, 26);
            EXPECT_EQ(sounds_, std::vector<std::string>{"voice/f_action02.wav"});
            EXPECT_EQ(EffectsSince(effects, 62, 3), 8);
        } else {
            EXPECT_TRUE(MadeSince(before).empty());
            EXPECT_TRUE(sounds_.empty());
            // An unchanged effectIndex means no effect was written at all.
            EXPECT_EQ(objectManager.effectIndex, effects);
        }
    }
}

TEST_F(LushaBoss, ThePhasesEndWithTheirVoicesAndHinaThrowsLifeFromPhaseFourOn) {
    boss_->hinaX = 410.0f;
    boss_->hinaY = 1448.0f;
    struct Case {
        int32_t state;
        int32_t next;
        const char* voice;
        bool lifeItem;
    };
    const Case cases[] = {
        {5, 6, "voice/l_damage01.wav", false},   {7, 8, "voice/l_damage01b.wav", false},
        {12, 13, "voice/l_damage02.wav", true},  {14, 15, "voice/l_damage02.wav", true},
        {16, 20, "voice/l_damage03.wav", true},
    };
    // The cases share one count, which falls by one per ended phase, so they must run in this
    // order.
    int32_t left = boss_->phasesLeft;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        In(c.state);
        talkSystem.lineIndex = 33;
        boss_->hp = -2.0f;
        // A non-zero frame shows that ending the phase resets it.
        boss_->frame = 50;
        sounds_.clear();
        const size_t before = objectManager.objects.size();
        boss_->Collide();
        EXPECT_EQ(boss_->state, c.next);
        EXPECT_EQ(boss_->frame, 0);
        EXPECT_EQ(boss_->phasesLeft, --left);
        EXPECT_EQ(boss_->anim, 13) << "the hurt pose toward the heroine on her left";
        EXPECT_EQ(sounds_, (std::vector<std::string>{c.voice, "SE/bossbrake.wav"}));
        const std::vector<std::string> made = MadeSince(before);
        if (c.lifeItem) {
            // The life item appears at Hina's x and 20 above her y (1448 - 20 = 1428).
            EXPECT_EQ(made, std::vector<std::string>{"102(2, 0.1, -5, 0) at 410,1428"});
        } else {
            EXPECT_TRUE(made.empty());
        }
        // Only the last one begins the talk.
        EXPECT_EQ(talkSystem.lineIndex, c.state == 16 ? 0 : 33);
    }
    // Phase 3 is not ended by its hit points.
    In(Boss_Lusha::kCapture);
    // Hit points far below zero still do not end the capture.
    boss_->hp = -30.0f;
    boss_->Collide();
    EXPECT_EQ(boss_->state, Boss_Lusha::kCapture);
}

TEST_F(LushaBoss, ThePhaseThreeCaptureEndsAtTheHeroinesFirstHurtWithItsCrystals) {
    In(Boss_Lusha::kCapture);
    boss_->x = 700.0f;
    boss_->hp = 150.0f;
    const size_t before = objectManager.objects.size();
    // She moves 3 a frame for 29 updates (700 - 87 = 613) and plays the stun voice once.
    for (int32_t f = 1; f <= 80; ++f) boss_->Update();
    EXPECT_EQ(boss_->x, 700.0f - 29 * 3.0f) << "toward x 440 at 3 a frame until frame 30";
    EXPECT_EQ(boss_->pattern, 1);
    EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "voice/l_stan01.wav"), 1);
    for (int32_t f = 1; f <= 40; ++f) boss_->Update();
    const float bx = boss_->x;
    const float by = boss_->y;
    const std::vector<std::string> made = MadeSince(before);
    // The capture makes exactly two objects; the first is of kind 417, 150 to her left at her
    // height.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], "417(0, 0, 0, 0) at " + std::to_string(static_cast<int>(bx - 150.0f)) + "," +
                           std::to_string(static_cast<int>(by)));
    EXPECT_EQ(boss_->state, Boss_Lusha::kCapture) << "no hurt, no end, however long";
    // The capture reads the heroine's invincibility frames being set as her first hurt, and ends
    // on the next update.
    player.invincibleFrames = 100;
    boss_->Update();
    EXPECT_EQ(boss_->state, Boss_Lusha::kScene1);
    EXPECT_EQ(boss_->frame, 0);
}

TEST_F(LushaBoss, TheCounterStanceTurnsIntoTheCounterOnlyWhenHit) {
    mapBase.width = 1040;
    // Not hit: the stance ends after 240 frames.
    In(5);
    boss_->pattern = 3;
    // 241 updates cover the 240-frame stance plus the update that ends it and resets the pattern
    // to 0.
    for (int32_t f = 1; f <= 241; ++f) {
        boss_->Update();
        if (f == 1) {
            EXPECT_EQ(boss_->magicId, 4);
        }
    }
    EXPECT_EQ(boss_->pattern, 0);
    // Hit: her alpha falls by 40 a frame and the counter follows.
    In(5);
    boss_->pattern = 3;
    boss_->x = 600.0f;
    boss_->Update();
    // Invincibility frames on the boss are what the stance reads as her being hit.
    boss_->invincibleFrames = 15;
    int32_t frames = 0;
    while (boss_->pattern == 3 && frames < 20) {
        boss_->Update();
        ++frames;
    }
    EXPECT_EQ(boss_->pattern, 4);
    // Alpha goes 255, 215, …, 15 after six updates and -25 after the seventh, the first below 1.
    EXPECT_EQ(frames, 7) << "255 down to below 1 by 40 a frame";
    // The counter: she appears beside the heroine, facing her, and fires three shots at every fifth frame
    // from 60 to 120.
    sounds_.clear();
    const size_t before = objectManager.objects.size();
    boss_->Update();
    EXPECT_EQ(boss_->x, 160.0f) << "200 beyond the heroine, on her other side";
    EXPECT_EQ(boss_->anim, 8);
    EXPECT_EQ(sounds_, std::vector<std::string>{"voice/l_magic01.wav"});
    // The 13 volleys fall on frames 60, 65, …, 120, three shots each; by frame 201 the counter has
    // ended.
    for (int32_t f = 2; f <= 201; ++f) boss_->Update();
    const std::vector<std::string> made = MadeSince(before);
    ASSERT_EQ(made.size(), 13u * 3u);
    EXPECT_EQ(made[0], "400(24, 16, 0, 0) at 200,1290") << "to the right, at the heroine";
    // The three shots of a volley differ only in the third parameter; the first has 0 and the
    // third 8000.
    EXPECT_EQ(made[2], "400(24, 16, 8000, 0) at 200,1290");
    EXPECT_EQ(boss_->pattern, 0);
}

TEST_F(LushaBoss, TheFirstSceneFadesAndPlacesEveryoneBehindTheFullFade) {
    In(Boss_Lusha::kScene1);
    boss_->falilinaX = 170.0f;
    boss_->hinaX = 410.0f;
    player.x = player.lastX = 500.0f;
    player.vx = 4.0f;
    struct Fade {
        int32_t frame;
        int32_t alpha;
    };
    // Alpha rises 2 a frame to 254 at frame 127 and is capped at 255 from frame 128. It holds
    // until 300, then falls 2 a frame: 255 - 2 × (427 - 300) = 1, then 0 at frame 428.
    const Fade fades[] = {{1, 2}, {127, 254}, {128, 255}, {300, 255}, {301, 253}, {427, 1}, {428, 0}, {450, 0}};
    // The checkpoints are walked in order, so the fades array must stay sorted by frame.
    const Fade* next = fades;
    for (int32_t f = 1; f <= 451; ++f) {
        // Cleared every frame, so the fade quad found is the one drawn on this frame.
        Drawn().clear();
        boss_->DrawFrame();
        ASSERT_EQ(boss_->frame, f);
        EXPECT_EQ(stagePlay.eventLock, 1);
        if (next != std::end(fades) && next->frame == f) {
            EXPECT_EQ(boss_->fadeAlpha, next->alpha) << f;
            const auto fade = std::find_if(Drawn().begin(), Drawn().end(),
                                           [](const StageQuad& q) { return q.slot == Boss_Lusha::kFadeSheet; });
            ASSERT_NE(fade, Drawn().end());
            // The fade's alpha is carried in the colour's top byte.
            EXPECT_EQ(fade->color >> 24, static_cast<uint32_t>(next->alpha));
            EXPECT_EQ(fade->dst.w, 800.0f);
            EXPECT_EQ(fade->src.w, 40.0f);
            ++next;
        }
        if (f == 259) {
            EXPECT_EQ(boss_->x, 600.0f) << "nobody moves before frame 260";
            EXPECT_EQ(player.lastX, 500.0f);
        }
        // Everyone is placed on frame 260 alone, while the fade is at 255. The hurt pose 13 shows
        // only on that frame, and pose 11 on every other.
        if (f == 260) {
            EXPECT_EQ(boss_->anim, 13);
            EXPECT_EQ(boss_->x, 680.0f);
            EXPECT_EQ(boss_->y, 1290.0f);
            EXPECT_EQ(player.x, 360.0f);
            EXPECT_EQ(player.lastX, 360.0f);
            EXPECT_EQ(player.lastY, 1450.0f);
            EXPECT_EQ(player.vx, 0.0f);
            EXPECT_EQ(boss_->falilinaX, -100.0f);
            EXPECT_EQ(boss_->falilinaY, 1445.0f);
            EXPECT_EQ(boss_->hinaX, -100.0f);
            EXPECT_EQ(boss_->hinaY, 1440.0f);
        } else {
            EXPECT_EQ(boss_->anim, 11);
        }
        if (f <= 450) {
            EXPECT_EQ(boss_->state, Boss_Lusha::kScene1) << f;
        }
    }
    // The state changes on frame 451, one frame after the fade reaches 0 and stays there.
    EXPECT_EQ(boss_->state, Boss_Lusha::kMiddleTalk);
    EXPECT_EQ(stagePlay.talkMode, 1) << "the talk has begun";
}

TEST_F(LushaBoss, TheSecondSceneClearsTheStageOfFoesShotsAndItemsBehindTheFade) {
    In(Boss_Lusha::kScene2);
    Make(1, 500.0f, 1450.0f);     // a rabbit: killable
    Make(400, 520.0f, 1300.0f);   // a shot
    Make(200, 540.0f, 1450.0f, 5);  // an orb
    Make(100, 560.0f, 1450.0f);   // a coin
    Make(102, 580.0f, 1450.0f);   // a life item
    Make(220, 120.0f, 1440.0f, 4);  // a door stays
    ASSERT_EQ(objectManager.objects.size(), 6u);
    // Through frame 259 nothing is removed; the clearing happens on frame 260 with the placing.
    for (int32_t f = 1; f < 260; ++f) boss_->DrawFrame();
    for (const cEnemyObjectBase* o : objectManager.objects) EXPECT_EQ(o->remove, 0) << o->kind;
    EXPECT_EQ(player.anim, 16);
    const int32_t effects = objectManager.effectIndex;
    boss_->DrawFrame();
    EXPECT_EQ(boss_->x, 520.0f);
    EXPECT_EQ(boss_->y, 1450.0f);
    EXPECT_EQ(player.lastX, 360.0f);
    EXPECT_EQ(boss_->falilinaX, 280.0f);
    EXPECT_EQ(boss_->hinaX, 300.0f);
    EXPECT_EQ(boss_->hinaAnim, 8);
    std::string removed;
    for (const cEnemyObjectBase* o : objectManager.objects) removed += o->remove != 0 ? 'x' : '.';
    // Only the door, made last, survives; foes, shots, orbs, coins and life items are all removed.
    EXPECT_EQ(removed, "xxxxx.");
    EXPECT_EQ(EffectsSince(effects, 28, 2), 10) << "five bursts at each foe and shot";
    for (int32_t f = 261; f <= 451; ++f) boss_->DrawFrame();
    EXPECT_EQ(boss_->state, Boss_Lusha::kAfterTalk);
}

class LushaEnd : public LushaBoss {
  protected:
    void SetUp() override {
        LushaBoss::SetUp();
        // XDG_DATA_HOME is pointed at the temporary directory before the save folders are created,
        // so the slot file checked below lies inside it.
        setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
        CreateSaveFolders();
        areaInfo.world = 1;
        areaInfo.stage = 6;
        areaInfo.area = 12;
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        LushaBoss::TearDown();
    }
    std::filesystem::path SlotFile() const { return std::filesystem::path(GetSaveFolder()) / "save00.dat"; }

    testsupport::TempDir home_;
};

TEST_F(LushaEnd, AfterTheEpilogueTheClearIsRecordedSavedOnceAndSheLeavesThroughTheDoor) {
    struct Case {
        const char* name;
        int32_t playSeconds;
        int32_t misses;
        uint8_t unhurt;
        int32_t before;  // every achievement's state beforehand
        int32_t unhurtState, timeState, missState, hintState;
    };
    // The time limit is 8 × 3600 play seconds, and one second less earns it; 100 misses earn, 101
    // do not. Hint states rise to 1 only from 0, and a state of 2 stays 2.
    const Case cases[] = {
        {"quick, careful and unhurt", 8 * 3600 - 1, 100, 1, 0, 2, 2, 2, 1},
        {"slow, careless and hurt: hints", 8 * 3600, 101, 0, 0, 1, 1, 1, 1},
        {"hints rise only from nothing", 8 * 3600, 101, 0, 2, 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot file is removed first, so its existence afterwards proves this case saved.
        std::filesystem::remove(SlotFile());
        std::fill(std::begin(achievementStates), std::end(achievementStates), c.before);
        gameData = cGameData{};
        gameData.slotPlayTime[gameData.currentSlot] = c.playSeconds;
        gameData.slotMisses = c.misses;
        player.unhurt = c.unhurt;
        areaInfo.secretStarTaken = 1;
        player.baseLife = 2;
        player.maxLife = 3;
        player.life = 1;
        wipeMode = -1;
        stagePlay.enterDoor = 0;
        In(Boss_Lusha::kLeaving);
        // The first 100 frames neither save nor open the door.
        for (int32_t f = 1; f <= 100; ++f) boss_->DrawFrame();
        EXPECT_FALSE(std::filesystem::exists(SlotFile())) << "nothing before frame 101";
        EXPECT_EQ(stagePlay.enterDoor, 0);
        boss_->DrawFrame();
        EXPECT_TRUE(std::filesystem::exists(SlotFile()));
        EXPECT_EQ(boss_->state, Boss_Lusha::kDone);
        EXPECT_EQ(gameData.stageCleared[6], 1);
        EXPECT_EQ(gameData.moonShard[6], 1);
        EXPECT_EQ(achievementStates[36], 2);
        EXPECT_EQ(achievementStates[37], c.unhurtState);
        EXPECT_EQ(achievementStates[39], c.timeState);
        EXPECT_EQ(achievementStates[42], c.missState);
        for (int32_t e : {28, 31, 34, 38, 40, 41, 43, 44, 45}) EXPECT_EQ(achievementStates[e], c.hintState) << e;
        // Life refills to baseLife (2) when maxLife is 3; with maxLife 5 it refills to 5.
        EXPECT_EQ(player.life, 2) << "refilled to her base life while her frames stop at 3";
        EXPECT_EQ(areaInfo.targetArea, 13);
        EXPECT_EQ(areaInfo.targetX, 9360);
        EXPECT_EQ(areaInfo.targetY, 640);
        EXPECT_EQ(stagePlay.enterDoor, 1);
        EXPECT_EQ(stagePlay.doorTimer, 0);
        EXPECT_EQ(stagePlay.eventLock, 0);
        EXPECT_EQ(player.anim, 1);
        EXPECT_EQ(wipeMode, kWipeSecondPicture);
        EXPECT_EQ(wipeAlpha, 255);
        // Saved once: no later frame writes the slot again.
        std::filesystem::remove(SlotFile());
        for (int32_t f = 0; f < 120; ++f) boss_->DrawFrame();
        EXPECT_FALSE(std::filesystem::exists(SlotFile()));
    }
    // More than three heart frames refill to all of them.
    player.maxLife = 5;
    player.life = 1;
    In(Boss_Lusha::kLeaving);
    for (int32_t f = 1; f <= 101; ++f) boss_->DrawFrame();
    EXPECT_EQ(player.life, 5);
}

TEST_F(LushaBoss, CellsOfHerPosesAndHinasFigure) {
    struct Case {
        int32_t anim;
        int32_t animFrame;
        StageRect src;
        StageRect dst;
    };
    const Case cases[] = {
        {0, 0, {0, 100, 100, 100}, {-50, -50, 100, 100}},
        {5, 44, {800, 400, 100, 100}, {-50, -50, 100, 100}},
        {7, 31, {840, 600, 70, 120}, {-35, -60, 70, 120}},
        {8, 12, {560, 720, 70, 120}, {-35, -60, 70, 120}},
        {10, 26, {800, 940, 100, 100}, {-50, -50, 100, 100}},
        {12, 9, {952, 0, 52, 93}, {-26, -46, 52, 93}},
        {14, 62, {832, 1975, 49, 72}, {-24, -36, 49, 72}},
        {15, 7, {49, 1975, 49, 72}, {-24, -36, 49, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << " at " << c.animFrame);
        // Only the source rectangle and the destination's corner are compared; the destination's
        // width and height are not.
        BossCell cell;
        ASSERT_TRUE(Boss_Lusha::CellOf(c.anim, c.animFrame, &cell));
        EXPECT_EQ(cell.src.x, c.src.x);
        EXPECT_EQ(cell.src.y, c.src.y);
        EXPECT_EQ(cell.src.w, c.src.w);
        EXPECT_EQ(cell.src.h, c.src.h);
        EXPECT_EQ(cell.dst.x, c.dst.x);
        EXPECT_EQ(cell.dst.y, c.dst.y);
    }
    BossCell cell;
    // Pose 16 has no cell, so CellOf reports failure.
    EXPECT_FALSE(Boss_Lusha::CellOf(16, 0, &cell));
    ASSERT_TRUE(Boss_Lusha::HinaCellOf(9, 15, &cell));
    EXPECT_EQ(cell.src.x, 280.0f);
    EXPECT_EQ(cell.src.y, 329.0f);
    EXPECT_EQ(Boss_Hina::kPoses.CycleFrames(2), 36);

    // Vanishing holds her last cell invisible; appearing hands over to floating at full alpha.
    boss_->anim = boss_->prevAnim = 6;
    boss_->animFrame = 31;
    boss_->DrawSprite();
    EXPECT_EQ(boss_->animFrame, 31);
    EXPECT_EQ(boss_->spriteAlpha, 0);
    // Pose 9 ends by switching to pose 3 at alpha 255.
    boss_->anim = boss_->prevAnim = 9;
    boss_->spriteAlpha = 0;
    boss_->DrawSprite();
    EXPECT_EQ(boss_->anim, 3);
    EXPECT_EQ(boss_->spriteAlpha, 255);
}

}  // namespace
