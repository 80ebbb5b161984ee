// Casting the heroine's magics: the start of every magic's cast, what keeps her from swapping,
// throwing or casting, and the casts held with MAGIC. The start table calls UpdateMagic itself, so
// the shots it makes are seen where they were made; the rest runs through stage play's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

struct EffectCall {
    float dx;  // from her position
    float dy;
    int32_t kind;
    int32_t subKind;
    int32_t angle;
};

struct ShotSeen {
    float dx;
    float dy;
    int32_t kind;
    int32_t style;
    int32_t angle;
    int32_t param;
};

class MagicCast : public ::testing::Test {
  protected:
    void SetUp() override {
        harness_.Load({
            "                                        ",
            "                                        ",
            "                                        ",
            "                                        ",
            "                                        ",
            "                                        ",
            "                   P                    ",
            "########################################",
        });
        harness_.Run(20);
        ASSERT_TRUE(player.onGround);
        Record();
    }

    // Sounds, voices and effects are written down; the rest of the services stay the program's.
    void Record() {
        stageServices.playSe = [this](const char* f) { sounds_.push_back(f); };
        stageServices.playVoice = [this](const char* f) { voices_.push_back(f); };
        stageServices.spawnEffect = [this](float x, float y, int32_t kind, int32_t sub, int32_t angle) {
            effects_.push_back({x - player.lastX, y - player.lastY, kind, sub, angle});
            objectManager.CreateEffect(x, y, kind, sub, angle);
        };
        stageServices.playerLeaveSmallForm = [this] { ++leftSmallForm_; };
    }
    void Forget() {
        sounds_.clear();
        voices_.clear();
        effects_.clear();
    }

    // One UpdateMagic with these buttons pressed this frame and the others idle.
    static void Cast(uint16_t pressed) {
        pressedButtons = pressed;
        heldButtons = releasedButtons = 0;
        idleButtons = static_cast<uint16_t>(~pressed & 0x3FF);
        player.UpdateMagic();
    }

    // The shots handed out since the ring stood at `before`, where they were made.
    static std::vector<ShotSeen> ShotsSince(int32_t before) {
        std::vector<ShotSeen> out;
        for (int32_t i = before; i != objectManager.bulletIndex;) {
            i = i + 1 >= objectManager.bulletCount ? 1 : i + 1;
            const cPlayerBullet& b = *objectManager.playerBullets[static_cast<size_t>(i)];
            out.push_back({b.x - player.lastX, b.y - player.lastY, b.kind, b.style, b.angle, b.param});
        }
        return out;
    }
    static int32_t ActiveShots(int32_t kind) {
        int32_t n = 0;
        for (const cPlayerBullet* b : objectManager.playerBullets) n += b->active && b->kind == kind;
        return n;
    }
    static const cPlayerBullet* LastShot() {
        return objectManager.playerBullets[static_cast<size_t>(objectManager.bulletIndex)];
    }
    // Stage objects of a kind.
    static std::vector<cEnemyObjectBase*> ObjectsOfKind(int32_t kind) {
        std::vector<cEnemyObjectBase*> out;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind) out.push_back(o);
        }
        return out;
    }

    // Holds MAGIC from its press for `frames` frames in all (the press included), then lets it go.
    void HoldMagic(int32_t frames) {
        harness_.Frame(kButtonMagic);
        harness_.Run(frames - 1, kButtonMagic);
    }

    StageHarness harness_;
    std::vector<std::string> sounds_;
    std::vector<std::string> voices_;
    std::vector<EffectCall> effects_;
    int leftSmallForm_ = 0;
};

// What a row expects of the start: the timers, the pose by facing (-1: unchanged), the sounds in
// order, the first words of the voice (empty: none), and the shots and effects of the start frame for
// her facing right (shots also facing left: the x offset mirrored where it is not 0, `angleLeft`).
struct StartRow {
    int32_t magic;
    int32_t castFrames;
    int32_t magicTimer;
    int32_t poseRight;
    int32_t poseLeft;
    std::vector<std::string> sounds;
    std::string voice;
    std::vector<ShotSeen> shots;
    std::vector<int32_t> angleLeft;  // the shots' angle facing left
    std::vector<EffectCall> effects;
};

const char* const kAttack = "voice/ac_0";
const char* const kCastVoice = "voice/nr_magic01";
const char* const kStopVoice = "voice/nr_get19.wav";

std::vector<StartRow> StartRows() {
    using S = std::vector<std::string>;
    return {
        {0, 24, 22, 18, 19, S{"SE/tueswing.wav"}, kAttack, {}, {}, {}},
        {1, 8, 3, 16, 17, S{"SE/magic_fire.wav"}, kCastVoice, {{0, -5, 1, 1, 0, 8}}, {32768}, {}},
        {2, 0, 0, -1, -1, S{}, "", {}, {}, {}},
        {3, 30, 28, 16, 17, S{"SE/ice.wav"}, kCastVoice, {}, {}, {{0, 0, 20, 6, 0}}},
        {4, 20, 18, 32, 33, S{"SE/tueswing.wav"}, kCastVoice, {}, {}, {}},
        {5, 0, 0, -1, -1, S{}, "", {}, {}, {}},
        {6, 80, 30, 10, 11, S{"SE/stardust.wav"}, "", {{0, 0, 6, 0, 0, 0}}, {0}, {{-30, 28, 25, 6, 0}}},
        {7, 60, 60, 16, 17, S{}, kCastVoice, {{0, 0, 7, 7, 0, 0}}, {0}, {}},
        {8, 0, 0, -1, -1, S{}, "", {}, {}, {}},
        {9, 0, 0, -1, -1, S{}, "", {}, {}, {}},
        {10, 180, 20, -1, -1, S{}, kCastVoice, {}, {}, {{0, 0, 19, 0, 0}}},
        {11, 20, 1, -1, -1, S{"SE/bomb.wav"}, kCastVoice, {{0, 4, 11, 11, 0, 0}}, {0}, {}},
        {12, 10, 9, 43, 43, S{}, kCastVoice, {}, {}, {}},
        {13, 20, 20, 28, 29, S{}, kCastVoice, {}, {}, {}},
        {14, 20, 4, 16, 17, S{"SE/magic_fire.wav"}, kCastVoice, {{0, -5, 14, 14, 0, 0}}, {0}, {}},
        {15, 18, 5, 16, 17, S{"SE/biribiri.wav"}, kCastVoice, {{0, -5, 15, 15, 0, 7}}, {1}, {}},
        {16, 13, 6, 24, 25, S{"SE/thunder.wav"}, kCastVoice, {{120, -800, 16, 16, 0, 12}}, {1}, {}},
        {17, 60, 60, -1, -1, S{}, "", {}, {}, {}},
        {18, 3, 2, -1, -1, S{}, "", {}, {}, {}},
        {19, 300, 60, 43, 43, S{}, kStopVoice, {}, {}, {{0, 0, 39, 0, 0}}},
        {20, 24, 22, 18, 19, S{"SE/tueswing.wav"}, kAttack, {}, {}, {}},
        {21, 550, 60, 43, 43, S{"SE/slow.wav"}, kCastVoice, {}, {}, {{0, 0, 39, 0, 0}}},
        {22, 300, 300, 26, 27, S{}, "", {}, {}, {}},
        {23, 370, 370, 43, 43, S{}, kStopVoice, {}, {}, {}},
        {24, 80, 65, 38, 39, S{"SE/tueswing.wav"}, kCastVoice, {}, {}, {}},
        // Worn: the invincibility starts by itself (MAGIC adds nothing), with its sparkles at k = 0.
        {25, 740, 1, -1, -1, S{}, "", {}, {}, {{0, 0, 22, 5, 0}, {0, 0, 57, 6, 0}}},
        {26, 24, 22, 18, 19, S{"SE/stardust.wav", "SE/tueswing.wav"}, kAttack, {}, {}, {}},
    };
}

TEST_F(MagicCast, EveryMagicStartsItsCast) {
    const std::vector<StartRow> rows = StartRows();
    ASSERT_EQ(rows.size(), 27u);
    for (const StartRow& row : rows) {
        for (bool right : {true, false}) {
            SCOPED_TRACE("magic " + std::to_string(row.magic) + (right ? " right" : " left"));
            const int32_t standing = right ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft;
            player.magic = row.magic;
            player.anim = standing;
            player.animFrame = 1;      // between the ice spray's beats
            player.magicClock = 100;   // clear of the worn magics' beats
            player.castFrames = player.magicTimer = 0;
            player.magicActive = player.actionLock = player.invincible = 0;
            player.voiceCooldown = 0;
            player.vx = 0.0f;
            player.onGround = 1;
            stagePlay.timeStopFrames = stagePlay.slowFrames = 0;
            const int32_t ring = objectManager.bulletIndex;
            Forget();

            Cast(kButtonMagic);

            EXPECT_EQ(player.castFrames, row.castFrames);
            EXPECT_EQ(player.magicTimer, row.magicTimer);
            EXPECT_EQ(player.magicActive, row.castFrames > 0 ? 1 : 0);
            EXPECT_EQ(player.anim, row.poseRight < 0 ? standing : right ? row.poseRight : row.poseLeft);
            EXPECT_EQ(sounds_, row.sounds);
            if (row.voice.empty()) {
                EXPECT_TRUE(voices_.empty()) << voices_.front();
            } else {
                ASSERT_EQ(voices_.size(), 1u);
                EXPECT_EQ(voices_[0].rfind(row.voice, 0), 0u) << voices_[0];
            }
            const std::vector<ShotSeen> shots = ShotsSince(ring);
            ASSERT_EQ(shots.size(), row.shots.size());
            for (size_t i = 0; i < shots.size(); ++i) {
                const ShotSeen& want = row.shots[i];
                EXPECT_FLOAT_EQ(shots[i].dx, right ? want.dx : -want.dx);
                EXPECT_FLOAT_EQ(shots[i].dy, want.dy);
                EXPECT_EQ(shots[i].kind, want.kind);
                EXPECT_EQ(shots[i].style, want.style);
                EXPECT_EQ(shots[i].angle, right ? want.angle : row.angleLeft[i]);
                EXPECT_EQ(shots[i].param, want.param);
            }
            if (right) {
                ASSERT_EQ(effects_.size(), row.effects.size());
                for (size_t i = 0; i < effects_.size(); ++i) {
                    EXPECT_FLOAT_EQ(effects_[i].dx, row.effects[i].dx) << i;
                    EXPECT_FLOAT_EQ(effects_[i].dy, row.effects[i].dy) << i;
                    EXPECT_EQ(effects_[i].kind, row.effects[i].kind) << i;
                    EXPECT_EQ(effects_[i].subKind, row.effects[i].subKind) << i;
                }
            }
        }
    }
}

// The starts that move her or depend on where she is.
TEST_F(MagicCast, StartsThatMoveHerOrNeedTheGround) {
    // The air bound: up at 10 a frame out of a crouch, the jump spent.
    player.magic = magic::kAirBound;
    player.anim = cPlayer::kPoseCrouchLeft;
    Cast(kButtonMagic);
    EXPECT_FLOAT_EQ(player.vy, -10.0f);
    EXPECT_EQ(player.anim, cPlayer::kPoseRiseLeft);
    EXPECT_EQ(player.jumpCount, player.jumpLimit);
    EXPECT_EQ(player.onGround, 0);

    // The bomb is laid only on the ground.
    player = cPlayer();
    player.magic = magic::kBomb;
    player.onGround = 0;
    const int32_t ring = objectManager.bulletIndex;
    Cast(kButtonMagic);
    EXPECT_EQ(player.castFrames, 0);
    EXPECT_EQ(objectManager.bulletIndex, ring);

    // The rock takes a fifth of her speed, truncated, as its param.
    player = cPlayer();
    player.magic = magic::kRock;
    player.vx = 5.5f;
    Cast(kButtonMagic);
    EXPECT_EQ(LastShot()->kind, cPlayerBullet::kRock);
    EXPECT_EQ(LastShot()->param, 1);
    player.castFrames = player.magicTimer = 0;
    player.magicActive = 0;
    player.vx = -9.9f;
    Cast(kButtonMagic);
    EXPECT_EQ(LastShot()->param, -1);
}

TEST_F(MagicCast, RemoveThrowsTheMagicAsAnOrbThatSheTakesBack) {
    // Nothing to throw: no magic, or the invincibility.
    for (int32_t m : {magic::kNone, magic::kInvincible}) {
        player.magic = m;
        player.magicClock = 101;  // off the aura's beat
        Forget();
        harness_.Frame(kButtonRemove);
        harness_.Run(2);
        EXPECT_TRUE(ObjectsOfKind(200).empty()) << m;
        EXPECT_EQ(player.magic, m);
        EXPECT_TRUE(sounds_.empty()) << m;
        player.magic = magic::kNone;
        player.castFrames = player.magicTimer = 0;
        player.magicActive = player.actionLock = player.invincible = 0;
        harness_.Run(2);
    }

    player.magic = magic::kIce;
    player.stockMagic = magic::kSword;
    player.anim = cPlayer::kPoseStandRight;
    Forget();
    harness_.Frame(kButtonRemove);
    EXPECT_EQ(player.magic, magic::kNone);
    EXPECT_EQ(player.stockMagic, magic::kSword) << "the stock stays";
    EXPECT_EQ(sounds_, std::vector<std::string>{"SE/menucancel.wav"});
    int sparks = 0;
    for (const EffectCall& e : effects_) sparks += e.kind == 8 && e.subKind == 5;
    EXPECT_EQ(sparks, 6);
    const std::vector<cEnemyObjectBase*> orbs = ObjectsOfKind(200);
    ASSERT_EQ(orbs.size(), 1u);
    const cEnemyObjectBase& orb = *orbs[0];
    EXPECT_EQ(orb.dir, magic::kIce) << "the orb carries the magic";
    EXPECT_EQ(orb.param3, 300);
    EXPECT_LT(orb.vx, 0.0f) << "it flies off behind her";

    // It cannot be taken at once; then she walks back to it and has her ice again.
    harness_.Run(10);
    EXPECT_EQ(player.magic, magic::kNone);
    EXPECT_LT(orb.x, player.lastX - 20.0f);
    for (int i = 0; i < 120 && player.magic == magic::kNone; ++i) harness_.Frame(kButtonLeft);
    EXPECT_EQ(player.magic, magic::kIce);
    EXPECT_EQ(player.stockMagic, magic::kSword);
    harness_.Run(2);
    EXPECT_TRUE(ObjectsOfKind(200).empty());
}

TEST_F(MagicCast, ChangeSwapsUnlessACastOrTheLockHoldsOrSheCannotStand) {
    auto swapOnce = [&](uint16_t extraPressed = 0) {
        Forget();
        Cast(static_cast<uint16_t>(kButtonChangeF | extraPressed));
    };
    player.magic = magic::kFire;
    player.stockMagic = magic::kIce;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kIce);
    EXPECT_EQ(player.stockMagic, magic::kFire);
    EXPECT_EQ(sounds_, std::vector<std::string>{"SE/submenuopen.wav"});

    // During a cast.
    player.castFrames = 10;
    player.magicActive = 1;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kIce);
    player.castFrames = 0;
    player.magicActive = 0;
    // Under the lock of a cast.
    player.magicTimer = 5;
    player.actionLock = 1;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kIce);
    player.magicTimer = 0;
    player.actionLock = 0;
    // The invincibility cannot be put away.
    player.magic = magic::kInvincible;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kInvincible);
    player = cPlayer();
    player.onGround = 1;

    // The small form swaps only standing on the ground, after she has left the form.
    player.magic = magic::kSmall;
    player.stockMagic = magic::kFire;
    player.anim = cPlayer::kPoseCrouchRight;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kSmall);
    EXPECT_EQ(leftSmallForm_, 0);
    player.anim = cPlayer::kPoseStandRight;
    player.onGround = 0;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kSmall);
    player.onGround = 1;
    swapOnce();
    EXPECT_EQ(player.magic, magic::kFire);
    EXPECT_EQ(leftSmallForm_, 1);
    EXPECT_EQ(sounds_, std::vector<std::string>{"SE/submenuopen.wav"});

    // Out of the ball the pose stands again.
    player.magic = magic::kRolling;
    player.stockMagic = magic::kFire;
    player.anim = cPlayer::kPoseBallLeft;
    swapOnce();
    EXPECT_EQ(player.anim, cPlayer::kPoseStandLeft);

    // From no magic: silent when the stock is empty too; into the ball, and into the great swing,
    // the ball's pose.
    player.magic = player.stockMagic = magic::kNone;
    swapOnce();
    EXPECT_TRUE(sounds_.empty());
    for (int32_t into : {magic::kRolling, magic::kGreatSwing}) {
        for (int32_t facing : {cPlayer::kPoseStandRight, cPlayer::kPoseStandLeft}) {
            player.magic = magic::kNone;
            player.stockMagic = into;
            player.anim = facing;
            swapOnce();
            EXPECT_EQ(player.magic, into);
            EXPECT_EQ(player.anim, facing == 0 ? cPlayer::kPoseBallRight : cPlayer::kPoseBallLeft) << into;
            EXPECT_EQ(sounds_, std::vector<std::string>{"SE/submenuopen.wav"});
        }
    }
}

TEST_F(MagicCast, MagicIsRefusedOnALadderCarryingOrBlinkingLong) {
    player.magic = magic::kFire;
    auto tries = [&](auto setUp) {
        player.castFrames = player.magicTimer = 0;
        player.magicActive = player.actionLock = 0;
        player.onLadder = player.carrying = 0;
        player.invincibleFrames = 0;
        setUp();
        Cast(kButtonMagic);
        return player.castFrames > 0;
    };
    EXPECT_TRUE(tries([] {}));
    EXPECT_FALSE(tries([] { player.onLadder = 1; }));
    EXPECT_FALSE(tries([] { player.carrying = 1; }));
    EXPECT_TRUE(tries([] { player.invincibleFrames = 70; }));
    EXPECT_FALSE(tries([] { player.invincibleFrames = 71; }));
}

TEST_F(MagicCast, TheCrawlingSparkWaitsWhileTenShotsAreActive) {
    player.magic = magic::kCrawlingSpark;
    for (int32_t active : {10, 9}) {
        player.castFrames = player.magicTimer = 0;
        player.magicActive = 0;
        player.activeShotCount = active;
        const int32_t ring = objectManager.bulletIndex;
        Forget();
        Cast(kButtonMagic);
        EXPECT_EQ(player.castFrames, 18) << active;
        EXPECT_EQ(objectManager.bulletIndex == ring, active == 10);
        EXPECT_EQ(sounds_.empty(), active == 10);
    }
    // Counted from the ring at the start of her frame.
    for (int32_t i = 0; i < 10; ++i) objectManager.CreatePlayerBullet(0.0f, 0.0f, 13, 13, 0, 0);
    player.castFrames = player.magicTimer = 0;
    player.magicActive = player.actionLock = 0;
    const int32_t sparks = ActiveShots(cPlayerBullet::kCrawlingSpark);
    harness_.Frame(kButtonMagic);
    EXPECT_GE(player.activeShotCount, 10);
    EXPECT_EQ(ActiveShots(cPlayerBullet::kCrawlingSpark), sparks);
}

// Held casts go on while MAGIC stays down and end when it comes up.
TEST_F(MagicCast, IceSparkAndArrowLastWhileMagicIsHeld) {
    struct Case {
        int32_t magic;
        int32_t cast;  // c/t pinned while held
        int32_t timer;
        int32_t shotKind;
    };
    for (const Case& c : {Case{magic::kIce, 30, 30, cPlayerBullet::kIce}, Case{magic::kSpark, 15, 15, cPlayerBullet::kSpark},
                          Case{magic::kArrow, 10, 10, -1}}) {
        SCOPED_TRACE(c.magic);
        harness_.Run(30);
        player.magic = c.magic;
        player.anim = cPlayer::kPoseStandRight;
        const int32_t ring = objectManager.bulletIndex;
        HoldMagic(200);
        EXPECT_EQ(player.castFrames, c.cast);
        EXPECT_EQ(player.magicTimer, c.timer);
        EXPECT_EQ(player.magicActive, 1);
        EXPECT_EQ(player.magicClock, 199);
        if (c.shotKind >= 0) {
            EXPECT_GT(ShotsSince(ring).size(), 10u) << "the spray goes on";
        } else {
            EXPECT_EQ(objectManager.bulletIndex, ring) << "the arrow waits on the string";
        }
        harness_.Run(12);
        EXPECT_EQ(player.magicActive, 0) << "letting go ends it";
        EXPECT_EQ(player.actionLock, 0);
    }
}

TEST_F(MagicCast, SparkReleasedEndsStandingRight) {
    player.magic = magic::kSpark;
    player.anim = cPlayer::kPoseStandLeft;
    HoldMagic(20);
    EXPECT_EQ(player.anim, 43);
    harness_.Frame();
    EXPECT_EQ(player.castFrames, 0);
    EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);
}

// The arrow's speed grows with the draw: k / 2 + 2, beyond 20 it is 25; facing left it is negative.
TEST_F(MagicCast, ArrowSpeedFollowsTheDraw) {
    struct Case {
        int32_t releaseAt;  // k at release
        bool right;
        int32_t speed;
    };
    for (const Case& c : {Case{6, true, 5}, Case{36, true, 20}, Case{37, false, -20}, Case{38, true, 25},
                          Case{300, false, -25}}) {
        SCOPED_TRACE(c.releaseAt);
        harness_.Run(30);
        player.magic = magic::kArrow;
        player.anim = c.right ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft;
        HoldMagic(c.releaseAt);
        Forget();
        harness_.Frame();
        EXPECT_EQ(sounds_, std::vector<std::string>{"SE/shot_s.wav"});
        ASSERT_EQ(LastShot()->kind, cPlayerBullet::kArrow);
        EXPECT_EQ(LastShot()->param, c.speed);
        EXPECT_EQ(player.anim, c.right ? 30 : 31);
        EXPECT_EQ(player.magicClock, 0);
    }
}

// The charge's level by how long MAGIC was held, at the edges of its bands.
TEST_F(MagicCast, ChargeLevelsAtTheBandEdges) {
    struct Case {
        int32_t releaseAt;  // k at release
        int32_t level;
        float rise;
        const char* sound;
    };
    for (const Case& c : {Case{10, 1, 5.0f, "SE/charge01.wav"}, Case{50, 1, 5.0f, "SE/charge01.wav"},
                          Case{51, 2, 25.0f, "SE/charge01.wav"}, Case{140, 2, 25.0f, "SE/charge01.wav"},
                          Case{141, 3, 45.0f, "SE/charge03.wav"}}) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(c.releaseAt) + (right ? " right" : " left"));
            harness_.Run(30);
            player.magic = magic::kCharge;
            player.anim = right ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft;
            player.voiceCooldown = 0;
            HoldMagic(c.releaseAt);
            EXPECT_EQ(player.castFrames, 3) << "pinned while held";
            if (c.releaseAt > 10) {
                EXPECT_EQ(player.anim, right ? 16 : 17) << "standing turned into the casting pose at k 10";
            }
            const int32_t ring = objectManager.bulletIndex;
            Forget();
            harness_.Frame();
            const std::vector<ShotSeen> shots = ShotsSince(ring);
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_EQ(shots[0].kind, cPlayerBullet::kCharged);
            EXPECT_EQ(shots[0].param, c.level);
            EXPECT_EQ(shots[0].angle, right ? 0 : 32768);
            // The update pass moved it along, not up or down.
            EXPECT_FLOAT_EQ(shots[0].dy, -c.rise);
            ASSERT_FALSE(sounds_.empty());
            EXPECT_EQ(sounds_.back(), c.sound);
            EXPECT_EQ(voices_.size(), c.level == 3 ? 1u : 0u);
            EXPECT_EQ(player.castFrames, 0);
            harness_.Run(2);
            EXPECT_EQ(player.magicActive, 0);
        }
    }
    // Let go too early (k 9), nothing leaves and the cast runs out.
    harness_.Run(30);
    const int32_t ring = objectManager.bulletIndex;
    HoldMagic(9);
    harness_.Run(5);
    EXPECT_EQ(objectManager.bulletIndex, ring);
    EXPECT_EQ(player.magicActive, 0);
}

// The sword's cuts follow one another when MAGIC is pressed again during a cut.
TEST_F(MagicCast, SwordCombo) {
    player.magic = magic::kSword;
    player.anim = cPlayer::kPoseStandRight;
    harness_.Frame(kButtonMagic);
    EXPECT_EQ(player.anim, 32);
    harness_.Run(4);
    harness_.Frame(kButtonMagic);  // k 5: the first cut's shot, and the second asked for
    EXPECT_EQ(player.magicFlag, 2);
    EXPECT_EQ(ActiveShots(cPlayerBullet::kSword), 1);
    int frames = 0;
    while (player.anim == 32 && frames++ < 40) harness_.Frame();
    EXPECT_EQ(player.anim, 34);
    EXPECT_EQ(player.magicClock, 0);
    EXPECT_EQ(player.castFrames, 23);
    harness_.Run(3);
    harness_.Frame(kButtonMagic);
    EXPECT_EQ(player.magicFlag, 3);
    frames = 0;
    while (player.anim == 34 && frames++ < 40) harness_.Frame();
    EXPECT_EQ(player.anim, 36);
    EXPECT_EQ(player.castFrames, 65);
    // The third cut leaps.
    harness_.Run(15);
    EXPECT_TRUE(player.inAir);
    frames = 0;
    while (player.magicActive && frames++ < 100) harness_.Frame();
    // Its lock runs out in the air: the combo is over and she falls.
    EXPECT_EQ(player.magicFlag, 0);
    EXPECT_EQ(player.anim, cPlayer::kPoseFallRight);
    frames = 0;
    while (!player.onGround && frames++ < 60) harness_.Frame();
    EXPECT_TRUE(player.onGround);

    // Without a second press the first cut ends the combo.
    harness_.Run(10);
    harness_.Frame(kButtonMagic);
    frames = 0;
    while (player.anim == 32 && frames++ < 40) harness_.Frame();
    EXPECT_EQ(player.magicFlag, 0);
    EXPECT_NE(player.anim, 34);
}

// The snack rests and restores a heart; a hit during it takes the magic.
TEST_F(MagicCast, SnackRestoresAHeartOrIsLostToAHit) {
    player.magic = magic::kSnack;
    player.life = 1;
    harness_.Frame();
    EXPECT_EQ(player.castFrames, 300) << "worn, it starts by itself";
    EXPECT_EQ(player.anim, 26);
    Forget();
    int frames = 0;
    while (player.magic == magic::kSnack && frames++ < 400) harness_.Frame();
    EXPECT_EQ(player.magic, magic::kNone);
    EXPECT_EQ(player.life, 2);
    EXPECT_EQ(sounds_.back(), "SE/1UP.wav");
    EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);
    harness_.Run(3);
    EXPECT_EQ(player.magicActive, 0);

    player.magic = magic::kSnack;
    player.life = 3;
    harness_.Run(10);
    player.Damage(1);
    frames = 0;
    while (player.magic == magic::kSnack && frames++ < 100) harness_.Frame();
    EXPECT_EQ(player.magic, magic::kNone);
    EXPECT_EQ(player.life, 2) << "no heart for a lost snack";
}

// The meteor rains shots, drops the great meteor and then hurts her, and is gone.
TEST_F(MagicCast, MeteorEndsHurtingTheCaster) {
    player.magic = magic::kMeteor;
    player.life = 3;
    const int32_t ring = objectManager.bulletIndex;
    harness_.Frame(kButtonMagic);
    int frames = 0;
    while (player.magic == magic::kMeteor && frames++ < 400) harness_.Frame();
    // The great meteor (the enemy shot dropped 600 pixels above her at magicTimer 80) lands on her
    // three frames before the cast's own end at 368; the hit ends the meteor there.
    EXPECT_EQ(frames, 365);
    EXPECT_EQ(player.magic, magic::kNone);
    EXPECT_EQ(player.life, 2);
    EXPECT_EQ(player.hurt, 1);
    EXPECT_NE(objectManager.bulletIndex, ring);
    EXPECT_EQ(ObjectsOfKind(400).size(), 1u) << "the great meteor, an enemy shot";
}

}  // namespace
