/*
 * Runs the final fight with Hina02 as one state machine: the opening talks, a fight of four phases
 * with hit points refilled between them, a white-flash defeat, and then a choice between two
 * endings by the moon shards collected. Update moves her and, in a phase state, runs the pattern
 * chosen by Idle frame by frame off `frame` until End sends her back to idle. Collide ends a phase
 * when her hit points reach zero. DrawFrame runs the scripted states through StateStep, then draws
 * her, the ambience and Falilina. Fields such as frame, pattern, vx, vy, anim and strikeX link the
 * update side and the drawing side.
 */
#include "game/bosses/Boss_Hina02.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/bosses/BossPoseTable.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameResources.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/EndingTalks.h"
#include "game/talk/Hina02Talks.h"
#include "game/talk/cTalkSystem.h"

// Patterns play these by index through Voice and the Hurt, Chant and Cast helpers; LoadVoices
// loads the whole list into consecutive entries from kFirstVoiceEntry, so reordering it changes
// which line each call plays.
const char* const Boss_Hina02::kVoiceFiles[kVoiceCount] = {
    "voice/nr_serihu01.wav",  "voice/f_action01.wav",   "voice/h2_damage01.wav", "voice/h2_damage02.wav",
    "voice/h2_damage03.wav",  "voice/h2_eishou01.wav",  "voice/h2_eishou02.wav", "voice/h2_eishou03.wav",
    "voice/h2_eishou04.wav",  "voice/h2_magic01.wav",   "voice/h2_magic02.wav",  "voice/h2_magic03.wav",
    "voice/h2_magic04.wav",   "voice/h2_serihu01.wav",
};

// The talk system plays the heroine's line through entry kTalkHeroineVoiceEntry, so that entry
// must hold kVoiceFiles[0]; moving either constant fails the build here.
static_assert(Boss_Hina02::kFirstVoiceEntry == kTalkHeroineVoiceEntry, "the talk plays the boss's first voice");

namespace {

// Voice entries, by their place in kVoiceFiles.
constexpr int32_t kFalilinaVoice = 1;
// Hurt(1) is index 2, so Hurt(1..3) cover indices 2 to 4; in the same way Chant(1..4) covers 5 to
// 8 and Cast(1..4) covers 9 to 12.
constexpr int32_t Hurt(int32_t n) { return 1 + n; }
constexpr int32_t Chant(int32_t n) { return 4 + n; }
constexpr int32_t Cast(int32_t n) { return 8 + n; }

// Written to stagePlay.clearState when the tower ending clears the stage.
constexpr int32_t kClearStateVictory = 5;

int32_t Rand() { return stageServices.random(); }
// Doubles whatever stageServices.random returns, so every angle it gives is even.
int32_t RandomAngle() { return 2 * Rand(); }

// Spawn and draw positions tied to the screen are built from these, for example rain across 800
// pixels from the view's left edge.
float CamX() { return gameCamera.x; }
float CamY() { return gameCamera.y; }

// An achievement state only rises.
void Raise(int32_t entry, int32_t to) {
    // Entries outside the achievement table are ignored, and a lower value never replaces a higher
    // one, so replaying the ending cannot undo an earlier, better result.
    if (entry >= 0 && entry < kAchievementCount && achievementStates[entry] < to) achievementStates[entry] = to;
}

void SaveGameSlot() { gameData.SaveSlot(); }

// Her cells in the sheet.
constexpr BossPose kPoseRows[] = {
    {0, 4, 7, 0, 28, 0, 28, 66, -14, -33},
    {1, 4, 7, 28 * 4, 28, 0, 28, 66, -14, -33},
    {6, 4, 5, 0, 30, 198, 30, 69, -15, -35},
    {7, 4, 5, 30 * 4, 30, 198, 30, 69, -15, -35},
    {8, 4, 4, 0, 40, 329, 40, 66, -20, -33},
    {9, 4, 4, 40 * 4, 40, 329, 40, 66, -20, -33},
    // The hurt poses: 10 faces left, 11 right.
    {10, 1, 1, 256, 0, 0, 32, 66, -16, -33},
    {11, 1, 1, 224, 0, 0, 32, 66, -16, -33},
};
constexpr BossPoseTable kPoses{kPoseRows};

}  // namespace

// Decide saves through this pointer; by default it saves the current slot through
// gameData.SaveSlot.
void (*Boss_Hina02::saveSlot)() = &SaveGameSlot;

Boss_Hina02::Boss_Hina02() {
    // The first phase's hit points; each refill in Update sets maxHp anew.
    hp = maxHp = 50.0f;
    halfWidth = 20;
    halfHeight = 30;
    hitRadius = 30;
    maxFall = 3.0f;
    turnAtWall = 1;
    // Collide lowers phasesLeft once at the end of each of the four phases.
    phaseCount = phasesLeft = 4;
}

// Checks shard entries (w - 1) * 10 + s for worlds 1 to 6 and stages 1 to kShardStages[w - 1];
// world 2 stage 3, for example, is entry 13. A single entry other than 1 gives false.
bool Boss_Hina02::AllMoonShards() {
    for (int32_t w = 1; w <= 6; ++w) {
        for (int32_t s = 1; s <= kShardStages[w - 1]; ++s) {
            if (gameData.moonShard[(w - 1) * 10 + s] != 1) return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The fight.

void Boss_Hina02::Update() {
    BeginUpdate();
    if (state == kFill) {
        // Set to 1 on every fill tick; Decide later reads it for the unhurt achievement.
        player.unhurt = 1;
        maxHp = 50.0f;
        // Rises 2 per tick up to 50, so filling from zero takes 25 ticks, whatever kFillFrames
        // allows.
        hp = std::min(hp + 2.0f, 50.0f);
        if (frame > kFillFrames) {
            frame = 0;
            pattern = 0;
            state = kPhase1;
        }
    } else if (state >= kPhase1 && state <= kPhase4 && state % 2 == 1) {
        UpdatePattern();
    } else if (state > kFill && state < kPhase4) {
        // The refills before phases 2, 3 and 4.
        maxHp = state == 10 ? 80.0f : 60.0f;
        hp = std::min(hp + 2.0f, maxHp);
        if (frame > kFillFrames) {
            // Falilina's heal plays once, in the tick the refill ends, before the next phase
            // begins.
            UpdateSub();
            ++state;
            frame = 0;
            pattern = 0;
        }
    }
    // With maxFall at 0 a rising vy still slows by 0.1 a tick, but she never gathers any real
    // downward speed.
    if (vy < maxFall) vy += 0.1f;
    // Below the map she is thrown back up rather than lost.
    if (y >= static_cast<float>(mapBase.height)) vy = -3.0f;
    prevState = state;
    // Applied after the pattern, so the vy a pattern sets this tick moves her in the same tick.
    y += vy;
}

void Boss_Hina02::UpdateSub() {
    Voice(kFalilinaVoice);
    for (int32_t k = 0; k < 9; ++k) {
        // Nine effects spread over 100 pixels centred on Falilina, at random.
        Effect(falilinaX - 50.0f + static_cast<float>(Rand() % 100), falilinaY, 28, 2, 0);
    }
    // The life item rises from 20 pixels above Falilina.
    Shot(falilinaX, falilinaY - 20.0f, ObjectKinds::kLifeItem, 2, 0.1f, -5);
}

void Boss_Hina02::Collide() {
    HitMap();
    HitShots();
    // Hit points end a phase only in an odd state from kPhase1 through kPhase4; in every other
    // state shots still hit but nothing advances.
    if (hp > 0.0f || state < kPhase1 || state > kPhase4 || state % 2 == 0) return;
    frame = 0;
    // State 7 plays Hurt(2) and kPhase4 plays Hurt(3); every other phase plays Hurt(1).
    Voice(state == 7 ? Hurt(2) : state == kPhase4 ? Hurt(3) : Hurt(1));
    ++state;
    --phasesLeft;
    // Pose 10 faces left, toward a heroine standing to her left.
    anim = player.lastX < x ? 10 : 11;
    Se("SE/bossbrake.wav");
    Effect(x, y, 10, 0, 3000);
}

void Boss_Hina02::UpdatePattern() {
    // Maps kPhase1 to phase 1 and each later odd state to the next phase, two states per phase.
    const int32_t phase = (state - kPhase1) / 2 + 1;
    // Pattern 0 is the idle float; the rest come from MoveOf for the current phase.
    if (pattern == 0) {
        Idle(phase);
        return;
    }
    switch (MoveOf(phase, pattern)) {
        case Move::kSpear: Spear(); break;
        case Move::kLaser: Laser(); break;
        case Move::kDarkShots: DarkShots(); break;
        case Move::kDoubleShots: DoubleShots(); break;
        case Move::kFourCorners: FourCorners(); break;
        case Move::kAngelSummons: AngelSummons(); break;
        case Move::kTwinSpears: TwinSpears(); break;
        case Move::kOrangeSummons: OrangeSummons(); break;
        case Move::kPillars: Pillars(); break;
        case Move::kChainMakers: ChainMakers(); break;
        case Move::kRain: Rain(); break;
        case Move::kFivePairs: FivePairs(); break;
        case Move::kVolleys: Volleys(); break;
        case Move::kScatter: Scatter(); break;
        case Move::kPillarChase: PillarChase(); break;
        case Move::kSpiral: Spiral(); break;
        case Move::kLaserAgain: LaserAgain(); break;
        case Move::kChain: Chain(); break;
        // End(0) sends her straight back to idle, since frame is never below 0.
        default: End(0); break;
    }
}

// She floats toward her height, turning to the heroine now and then, and after 80 frames draws her
// next pattern: a repeat of the last one is drawn again, up to three times.
void Boss_Hina02::Idle(int32_t phase) {
    const int32_t f = frame;
    maxFall = 0.0f;
    holdsMagic = 0;
    static constexpr float kSpeed[4] = {2.0f, 1.0f, 1.0f, 2.0f};
    // In phase 2 she turns on each of the first 30 frames; the other phases turn once, on frame 2
    // in phase 4 and on frame 1 otherwise.
    const bool turn = phase == 2 ? f < 30 : f == (phase == 4 ? 2 : 1);
    if (turn) Turn(kSpeed[phase - 1], 0.0f);
    if (f < 80) {
        // Phase 1 aims 160 pixels above the heroine, phase 4 at her height, and phases 2 and 3 at
        // 400 pixels below the view's top.
        const float target = phase == 1 ? player.lastY - 160.0f : phase == 4 ? player.lastY : CamY() + 400.0f;
        // Only the direction is set; at 1 pixel a tick she settles around the target instead of
        // stopping on it.
        vy = target < y ? -1.0f : 1.0f;
    }
    if (onGround == 0) anim = vx > 0.0f ? 6 : 7;
    x += vx;
    if (f >= 80) {
        const int32_t n = kPatterns[phase - 1];
        // Patterns run from 1 to kPatterns[phase - 1]; with three patterns a last pattern of 2 is
        // tried up to four times in all and may still repeat.
        pattern = Rand() % n + 1;
        for (int32_t k = 0; k < 3 && pattern == lastPattern; ++k) pattern = Rand() % n + 1;
        lastPattern = pattern;
        frame = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Building blocks.

// By the file LoadVoices put into the entry, as every boss's voice is played.
void Boss_Hina02::Voice(int32_t entry) const {
    // An entry outside the list is silently skipped.
    if (entry >= 0 && entry < kVoiceCount) stageServices.playVoice(kVoiceFiles[entry]);
}

void Boss_Hina02::Se(const char* file) const { stageServices.playSe(file); }

void Boss_Hina02::Effect(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle) const {
    stageServices.spawnEffect(ex, ey, kind, subKind, angle);
}

void Boss_Hina02::Shot(float sx, float sy, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4) const {
    objectManager.CreateObject(sx, sy, kind, p1, p2, p3, p4);
}

void Boss_Hina02::Ring(float rx, float ry, int32_t count) const {
    // 8192 and 5461 are 65536 / 8 and 65536 / 12 (the latter truncated); any other count divides
    // at run time.
    const int32_t step = count == 8 ? 8192 : count == 12 ? 5461 : 65536 / count;
    // Counting from 1, the last effect takes angle step * count, not 0.
    for (int32_t i = 1; i <= count; ++i) Effect(rx, ry, 12, 8, step * i);
}

void Boss_Hina02::ShotPair(float speed) const {
    // Two bullets from just below her centre, one at angle 0 and one at 32768.
    Shot(x, y + 3.0f, ObjectKinds::kEnemyBullet, 22, speed, 0);
    Shot(x, y + 3.0f, ObjectKinds::kEnemyBullet, 22, speed, 32768);
}

void Boss_Hina02::Carry(int32_t magic) {
    // Only the pattern's first frame sets the magic; Idle clears holdsMagic when she returns.
    if (frame != 1) return;
    magicId = magic;
    holdsMagic = 1;
}

void Boss_Hina02::End(int32_t lastFrame) {
    // Returns to idle on the first frame at or past lastFrame; End(191) ends the pattern on frame
    // 191.
    if (frame < lastFrame) return;
    pattern = 0;
    frame = 0;
}

// Turns toward the heroine beyond `margin`, in the pose of the air or the ground.
void Boss_Hina02::Turn(float speed, float margin) {
    // With a nonzero margin there is a band around her where vx and anim are left unchanged.
    if (player.lastX < x - margin) {
        vx = -speed;
        anim = onGround == 0 ? 7 : 1;
    } else if (player.lastX > x + margin) {
        vx = speed;
        anim = onGround == 0 ? 6 : 0;
    }
}

void Boss_Hina02::Toward(float speed, float margin) {
    Turn(speed, margin);
    x += vx;
}

// She moves away from the heroine: with the heroine to her left she goes right in pose 9.
void Boss_Hina02::Flee(float speed) {
    if (player.lastX < x) {
        vx = speed;
        anim = 9;
    } else if (player.lastX > x) {
        vx = -speed;
        anim = 8;
    }
    x += vx;
}

void Boss_Hina02::Face() {
    // When the heroine stands exactly at her x, the pose stays as it was.
    if (player.lastX < x) anim = 9;
    if (player.lastX > x) anim = 8;
}

// Turns to the heroine without moving: the left turn within `margin` of her is overridden by the
// right one.
void Boss_Hina02::TurnInPlace(float speed, float margin, bool airPoses) {
    const bool air = onGround == 0;
    // Within 20 pixels of the heroine with margin 20, both tests hold, so vx ends at +speed.
    if (player.lastX - margin < x) {
        vx = -speed;
        if (airPoses) anim = air ? 7 : 1;
    }
    if (x < player.lastX + margin) {
        vx = speed;
        if (airPoses) anim = air ? 6 : 0;
    }
}

int32_t Boss_Hina02::Aim(float fromX, float fromY) const {
    // The angle from the given point to the heroine's last position, which the aimed shots take as
    // their direction.
    return VelaMath::Atan2(player.lastX - fromX, player.lastY - fromY);
}

// ---------------------------------------------------------------------------------------------
// Phase 1.

void Boss_Hina02::Spear() {
    const int32_t f = frame;
    Carry(13);
    // For 70 frames she climbs while below 700 and closes in sideways until within 40 pixels.
    if (f < 70) {
        vy = y > 700.0f ? -2.0f : 0.0f;
        playerDistance = std::fabs(x - player.lastX);
        if (playerDistance > 40.0f) {
            vx = player.lastX < x ? -3.0f : 3.0f;
            anim = player.lastX < x ? 7 : 6;
        } else {
            vx = 0.0f;
        }
        x += vx;
    }
    if (f == 80) Voice(Chant(3));
    if (f == 100) {
        Face();
        // strikeX is fixed here, so the spear falls where the heroine stood on frame 100; stepping
        // aside in the next 20 frames avoids it.
        strikeX = player.lastX;
        Effect(strikeX, player.lastY - 100.0f, 35, 0, 0);
    }
    if (f == 120) {
        Voice(Cast(3));
        Se("SE/freeze.wav");
        // The spear starts 100 pixels above the view's top, over the marked x.
        Shot(strikeX, CamY() - 100.0f, ObjectKinds::kEnemyBulletHinayari, 0, 16.0f, 16384);
    }
    // Each sixth frame adds an effect in a random direction around her.
    if (f % 6 == 0) Effect(x, y, 33, 3, RandomAngle());
    End(191);
}

void Boss_Hina02::Laser() {
    const int32_t f = frame;
    Carry(10);
    maxFall = 3.0f;
    if (f == 1) Se("SE/darkcharge.wav");
    if (f == 60) Voice(Chant(1));
    // For 90 frames she backs away from the heroine; the pose this leaves decides the laser's
    // side.
    if (f < 90) Flee(4.0f);
    if (f % 6 == 0) Effect(x, y, 58, 7, RandomAngle());
    if (f == 110) Ring(x, y, 8);
    if (f == 130) {
        Se("SE/darklaser.wav");
        Voice(Cast(1));
    }
    // Frames 135 to 170 in steps of 5: eight shots, toward the side where the heroine stood, since
    // pose 9 means she was to the left.
    if (f >= 135 && f <= 170 && f % 5 == 0) {
        if (anim == 9) {
            Shot(x - 40.0f, y, ObjectKinds::kEnemyBullet, 24, 16.0f, 32768);
        } else {
            Shot(x + 40.0f, y, ObjectKinds::kEnemyBullet, 24, 16.0f, 0);
        }
    }
    End(261);
}

void Boss_Hina02::DarkShots() {
    const int32_t f = frame;
    Carry(15);
    // From frame 41 she falls faster, up to 4.
    maxFall = f >= 41 ? 4.0f : 3.0f;
    if (f == 40) Voice(Chant(2));
    if (f == 120) Voice(Cast(4));
    if (f < 90) Flee(3.0f);
    const bool left = anim == 9;
    // The high shot fires on frames 147, 196 and so on through 490, eight in all.
    if (f > 110 && f % 49 == 0) {
        Se("SE/darkshot.wav");
        // The shot starts 100 pixels on her side away from the heroine and flies toward her side.
        Shot(left ? x + 100.0f : x - 100.0f, y - 110.0f, ObjectKinds::kEnemyBullet, 23, 5.0f,
             left ? 32768 : 0);
    }
    // The low shot fires on frames 146, 219, 292, 365 and 438.
    if (f > 110 && f % 73 == 0) {
        Se("SE/darkshot.wav");
        Shot(left ? x + 100.0f : x - 100.0f, y, ObjectKinds::kEnemyBullet, 23, 3.0f, left ? 32768 : 0);
    }
    End(501);
}

void Boss_Hina02::DoubleShots() {
    const int32_t f = frame;
    Carry(3);
    maxFall = 4.0f;
    if (f < 50) {
        // Above 720 she moves right and below 680 left; between the two she keeps her last vx.
        if (x > 720.0f) {
            vx = 4.0f;
            anim = 9;
        }
        if (x < 680.0f) {
            vx = -4.0f;
            anim = 8;
        }
        x += vx;
    }
    if (f == 20) Voice(Chant(3));
    if (f == 70) Voice(Cast(2));
    // Each pair's effect comes 10 frames before it.
    if (f == 60 || f == 100 || f == 150) Effect(x, y, 35, 0, 0);
    if (f == 70 || f == 110 || f == 160) {
        Se("SE/darkshot.wav");
        // The three pairs speed up, at 3, 7 and 15.
        ShotPair(f == 70 ? 3.0f : f == 110 ? 7.0f : 15.0f);
    }
    End(211);
}

// ---------------------------------------------------------------------------------------------
// Phase 2.

void Boss_Hina02::FourCorners() {
    const int32_t f = frame;
    Carry(10);
    if (f == 20) Voice(Chant(2));
    if (f < 60) Toward(1.0f, 40.0f);
    // The corners are reckoned each frame from where she stands, so the shots leave from her
    // position on frame 140, not from the marks of frame 100.
    const float cx[4] = {x + 100.0f, x + 100.0f, x - 100.0f, x - 100.0f};
    const float cy[4] = {y + 100.0f, y - 100.0f, y + 100.0f, y - 100.0f};
    if (f == 100) {
        for (int32_t k = 0; k < 4; ++k) Effect(cx[k], cy[k], 42, 0, RandomAngle());
    }
    if (f == 120) Voice(Cast(1));
    if (f == 140) {
        // One angle, aimed from her centre, serves all four shots, so they fly parallel.
        aimAngle = Aim(x, y);
        Se("SE/darkshot.wav");
        for (int32_t k = 0; k < 4; ++k) Shot(cx[k], cy[k], ObjectKinds::kEnemyBullet, 25, 2.2f, aimAngle);
    }
    End(251);
}

void Boss_Hina02::AngelSummons() {
    const int32_t f = frame;
    Carry(4);
    if (f == 20) Voice(Chant(1));
    if (f < 70) TurnInPlace(2.0f, 20.0f, true);
    if (f < 80) vy = CamY() + 450.0f < y ? -1.0f : 1.0f;
    const float px[6] = {x + 100.0f, x + 200.0f, x + 300.0f, x - 100.0f, x - 200.0f, x - 300.0f};
    const float py[6] = {y - 200.0f, y - 200.0f, y - 160.0f, y - 200.0f, y - 200.0f, y - 160.0f};
    if (f == 100) {
        // The three right portals face angle 32768 and the left three face 0.
        for (int32_t k = 0; k < 6; ++k) Effect(px[k], py[k], 42, 0, k < 3 ? 32768 : 0);
    }
    if (f == 140) {
        Se("SE/enemyshoukan.wav");
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t dir = k < 3 ? 32768 : 0;
            // The outer pair, 300 pixels out, summons white ones at speed 1 with a last argument
            // of 1; the rest summon blue ones at speed 3.
            if (k % 3 == 2) {
                Shot(px[k], py[k], ObjectKinds::kTensiKimousaSiro, 0, 1.0f, dir, 1);
            } else {
                Shot(px[k], py[k], ObjectKinds::kTensiKimousaAo, 0, 3.0f, dir, 0);
            }
        }
    }
    End(271);
}

void Boss_Hina02::TwinSpears() {
    const int32_t f = frame;
    Carry(16);
    if (f == 20) Voice(Chant(3));
    if (f < 70) {
        vy = y > 700.0f ? -2.0f : 0.0f;
        playerDistance = std::fabs(x - player.lastX);
        if (playerDistance > 40.0f) {
            vx = player.lastX < x ? -2.0f : 2.0f;
            anim = player.lastX < x ? 7 : 6;
        } else {
            vx = 0.0f;
        }
    }
    if (f == 100) {
        Face();
        strikeX = player.lastX;
        // Two marks 150 pixels either side of strikeX; the 300-pixel gap between the spears is
        // centred on where the heroine stood.
        Effect(strikeX - 150.0f, player.lastY - 100.0f, 35, 0, 0);
        Effect(strikeX + 150.0f, player.lastY - 100.0f, 35, 0, 0);
    }
    if (f == 120) {
        Voice(Cast(3));
        Se("SE/freeze.wav");
        Shot(strikeX - 150.0f, CamY() - 100.0f, ObjectKinds::kEnemyBulletHinayari, 0, 16.0f, 16384);
        Shot(strikeX + 150.0f, CamY() - 100.0f, ObjectKinds::kEnemyBulletHinayari, 0, 16.0f, 16384);
    }
    if (f % 6 == 0) Effect(x, y, 33, 3, RandomAngle());
    End(191);
}

void Boss_Hina02::OrangeSummons() {
    const int32_t f = frame;
    Carry(1);
    if (f == 20) Voice(Chant(1));
    if (f < 70) TurnInPlace(2.0f, 20.0f, true);
    if (f < 90) vy = player.lastY < y ? -1.0f : 1.0f;
    // Two on each side, 250 and 400 pixels out and 280 above her, each facing inward.
    const float px[4] = {x + 250.0f, x + 400.0f, x - 250.0f, x - 400.0f};
    const float py = y - 280.0f;
    if (f == 100) {
        Voice(Cast(4));
        for (int32_t k = 0; k < 4; ++k) Effect(px[k], py, 42, 0, k < 2 ? 32768 : 0);
    }
    if (f == 140) {
        Se("SE/enemyshoukan.wav");
        for (int32_t k = 0; k < 4; ++k) {
            Shot(px[k], py, ObjectKinds::kTensiKimousaOrange, 0, 3.0f, k < 2 ? 32768 : 0);
        }
    }
    End(221);
}

// ---------------------------------------------------------------------------------------------
// Phase 3.

void Boss_Hina02::Pillars() {
    const int32_t f = frame;
    Carry(16);
    if (f == 20) Voice(Chant(3));
    if (f < 70) {
        vy = y > player.lastY - 40.0f ? -2.0f : 0.0f;
        playerDistance = std::fabs(x - player.lastX);
        if (playerDistance > 40.0f) {
            Toward(3.0f, 0.0f);
        } else {
            vx = 0.0f;
        }
    }
    if (f == 90) {
        // strikeX is fixed 10 frames before the pillars rise.
        Face();
        strikeX = player.lastX;
    }
    if (f == 100) {
        Voice(Cast(3));
        Se("SE/freeze.wav");
        // The side pillars come first, 180 pixels either side; the centre one follows at frame
        // 160, so standing still between them is caught by the third.
        Shot(strikeX - 180.0f, CamY(), ObjectKinds::kEnemyBulletHinahasira, 0, 0.0f, 0);
        Shot(strikeX + 180.0f, CamY(), ObjectKinds::kEnemyBulletHinahasira, 0, 0.0f, 0);
    }
    if (f == 160) {
        Se("SE/freeze.wav");
        Shot(strikeX, CamY(), ObjectKinds::kEnemyBulletHinahasira, 0, 0.0f, 0);
    }
    if (f % 3 == 0) Effect(x, y, 58, 7, -16384);
    End(221);
}

void Boss_Hina02::ChainMakers() {
    const int32_t f = frame;
    Carry(2);
    maxFall = 0.0f;
    if (f == 30) Voice(Chant(1));
    if (f == 60 || f == 80) Ring(x, y, 8);
    if (f < 120) {
        // For 120 frames she keeps near 350 pixels below the view's top: sinking by 1 above it,
        // rising by 2 below.
        vy = y <= CamY() + 350.0f ? 1.0f : -2.0f;
        Toward(2.0f, 40.0f);
    }
    if (f == 80 || f == 100 || f == 120) Effect(player.lastX, player.lastY, 42, 0, 32768);
    if (f == 110) Voice(Cast(1));
    if (f == 130) {
        Ring(x, y, 12);
        // The fourth mark stands 50 pixels right of where the fourth chain starts.
        Effect(x + 100.0f, y - 180.0f, 42, 0, RandomAngle());
        Effect(x + 200.0f, y - 280.0f, 42, 0, RandomAngle());
        Effect(x - 100.0f, y - 180.0f, 42, 0, RandomAngle());
        Effect(x - 150.0f, y - 280.0f, 42, 0, RandomAngle());
    }
    if (f == 170) {
        Se("SE/darkshot.wav");
        // The chains start at the four points shown from frame 130, except the fourth, which
        // starts at x - 200.
        const float px[4] = {x + 100.0f, x + 200.0f, x - 100.0f, x - 200.0f};
        const float py[4] = {y - 180.0f, y - 280.0f, y - 180.0f, y - 280.0f};
        for (int32_t k = 0; k < 4; ++k) {
            // Each chain is aimed separately from its own start to the heroine.
            aimAngle = Aim(px[k], py[k]);
            Shot(px[k], py[k], ObjectKinds::kEnemyBulletHinaChainMake, 0, 18.0f, aimAngle);
        }
    }
    End(251);
}

void Boss_Hina02::Rain() {
    const int32_t f = frame;
    Carry(3);
    if (f == 20) Voice(Cast(4));
    if (f < 60) {
        vy = y <= player.lastY ? 2.0f : -2.0f;
        if (std::fabs(x - player.lastX) > 40.0f) {
            vx = player.lastX < x ? -2.0f : 2.0f;
        } else {
            vx = 0.0f;
        }
    }
    if (f == 60) Face();
    // Every ninth frame a bullet falls from a random x across 800 pixels from the view's left
    // edge, 20 pixels above the top.
    if (f % 9 == 0)
        Shot(CamX() + static_cast<float>(Rand() % 800), CamY() - 20.0f, ObjectKinds::kEnemyBullet, 27, 3.0f,
             300);
    End(291);
}

void Boss_Hina02::FivePairs() {
    const int32_t f = frame;
    Carry(15);
    maxFall = 4.0f;
    if (f < 30) {
        // Within 40 pixels of the heroine both tests hold, so she ends at vx -4 in pose 8.
        if (player.lastX - 40.0f < x) {
            vx = 4.0f;
            anim = 9;
        }
        if (x < player.lastX + 40.0f) {
            vx = -4.0f;
            anim = 8;
        }
        x += vx;
    }
    if (f == 70) Voice(Cast(4));
    if (f == 60 || f == 100 || f == 140 || f == 180) Effect(x, y, 35, 0, 0);
    // Four slow pairs 40 frames apart, each after its effect, then a fast pair on frame 200.
    if (f == 70 || f == 110 || f == 150 || f == 190) {
        Se("SE/darkshot.wav");
        ShotPair(4.0f);
    }
    if (f == 200) {
        Se("SE/darkshot.wav");
        ShotPair(15.0f);
    }
    End(231);
}

void Boss_Hina02::Volleys() {
    const int32_t f = frame;
    Carry(6);
    maxFall = 3.0f;
    if (f == 20) {
        Voice(Chant(1));
        Voice(Cast(1));
    }
    if (f < 100) {
        if (x < player.lastX + 40.0f) {
            vx = -2.0f;
            anim = 8;
        }
        // Here the second test wins within 40 pixels, giving vx 2 in pose 9.
        if (player.lastX - 40.0f < x) {
            vx = 2.0f;
            anim = 9;
        }
        x += vx;
    }
    if (f % 6 == 0) Effect(x, y, 58, 7, RandomAngle());
    if (f == 80 || f == 100) Effect(player.lastX, player.lastY, 42, 0, 32768);
    // The volleys come from 400 pixels above her.
    const float topY = y - 400.0f;
    if (f == 100 || f == 110) {
        Ring(x, topY, 8);
        Effect(x, topY, 9, 0, 0);
    }
    if (f == 120) Se("SE/darklaser.wav");
    // Frames 120 to 170 in steps of 5: eleven volleys, each one aimed shot and two at 9000 either
    // side of it.
    if (f >= 120 && f <= 170 && f % 5 == 0) {
        aimAngle = Aim(x, topY);
        Shot(x, topY, ObjectKinds::kEnemyBullet, 24, 13.0f, aimAngle);
        Shot(x, topY, ObjectKinds::kEnemyBullet, 24, 13.0f, aimAngle - 9000);
        Shot(x, topY, ObjectKinds::kEnemyBullet, 24, 13.0f, aimAngle + 9000);
    }
    End(221);
}

// ---------------------------------------------------------------------------------------------
// Phase 4.

void Boss_Hina02::Scatter() {
    const int32_t f = frame;
    Carry(18);
    if (f == 20) Voice(Chant(4));
    if (f < 70) {
        if (player.lastX + 40.0f < x) {
            vx = -3.0f;
            anim = 9;
        }
        if (x < player.lastX - 40.0f) {
            vx = 3.0f;
            anim = 8;
        }
        x += vx;
        vy = player.lastY - 180.0f < y ? -2.0f : 2.0f;
    }
    if (f > 70) {
        // Two slow shots in random directions every fourth frame after frame 70, with a sound
        // every eighth.
        if (f % 4 == 0) {
            Shot(x, y, ObjectKinds::kEnemyBullet, 28, 0.1f, RandomAngle());
            Shot(x, y, ObjectKinds::kEnemyBullet, 28, 0.1f, RandomAngle());
        }
        if (f % 8 == 0) Se("SE/shot_s.wav");
    }
    End(321);
}

void Boss_Hina02::PillarChase() {
    const int32_t f = frame;
    Carry(16);
    if (f == 20) Voice(Chant(3));
    if (f < 70) {
        vy = y > player.lastY - 40.0f ? -2.0f : 0.0f;
        playerDistance = std::fabs(x - player.lastX);
        if (playerDistance > 40.0f) {
            Toward(3.0f, 0.0f);
        } else {
            vx = 0.0f;
        }
    }
    if (f == 90) {
        Voice(Cast(3));
        Face();
    }
    // Frames 120, 150 and so on through 330: eight pillars, each at the heroine's x at that
    // moment.
    if (f >= 120 && f <= 330 && f % 30 == 0) {
        Se("SE/freeze.wav");
        Se("SE/darkcharge.wav");
        Shot(player.lastX, CamY(), ObjectKinds::kEnemyBulletHinahasira, 0, 0.0f, 0);
    }
    if (f % 3 == 0) Effect(x, y, 58, 7, -16384);
    End(331);
}

void Boss_Hina02::Spiral() {
    const int32_t f = frame;
    Carry(1);
    if (f == 30 || f == 60 || f == 100) {
        // A ring of twelve effects, 5461 apart.
        for (int32_t i = 1; i <= 12; ++i) Effect(x, y, 22, 8, 5461 * i);
    }
    if (f == 20) Voice(Chant(1));
    if (f == 120) Voice(Cast(1));
    if (f < 120) {
        // For 120 frames she drifts into the band from 500 to 540 and stops there.
        if (x < 500.0f) {
            vx = 3.0f;
            anim = 9;
        } else if (x > 540.0f) {
            vx = -3.0f;
            anim = 8;
        } else {
            vx = 0.0f;
        }
        x += vx;
    }
    vy = player.lastY - 10.0f < y ? -1.0f : 1.0f;
    // Fans on frames 172, 258, 344 and 430.
    if (f > 150 && f % 86 == 0) {
        Se("SE/darkshot.wav");
        // A draw of 30000 gives 6000 + 6000 = 12000, and the fan's 60 shots cover 13000 to 72000
        // in steps of 1000.
        aimAngle = Rand() % 24000 + 6000;
        for (int32_t i = 1; i <= 60; ++i)
            Shot(x, y - 250.0f, ObjectKinds::kEnemyBullet, 28, 0.03f, aimAngle + 1000 * i);
    }
    End(451);
}

void Boss_Hina02::LaserAgain() {
    const int32_t f = frame;
    Carry(10);
    maxFall = 3.0f;
    if (f == 1) Se("SE/darkcharge.wav");
    if (f == 20) Voice(Chant(1));
    if (f < 100) Flee(3.0f);
    if (f % 6 == 0) Effect(x, y, 58, 7, RandomAngle());
    if (f == 100) Voice(Cast(1));
    if (f == 100 || f == 110) Ring(x, y, 8);
    if (f == 120) Se("SE/darklaser.wav");
    // Frames 120 to 180 in steps of 5: thirteen shots, five more than in Laser.
    if (f >= 120 && f <= 180 && f % 5 == 0) {
        if (anim == 9) {
            Shot(x - 40.0f, y, ObjectKinds::kEnemyBullet, 24, 16.0f, 32768);
        } else {
            Shot(x + 40.0f, y, ObjectKinds::kEnemyBullet, 24, 16.0f, 0);
        }
    }
    End(251);
}

void Boss_Hina02::Chain() {
    const int32_t f = frame;
    Carry(13);
    maxFall = 0.0f;
    if (f == 1) Se("SE/darkcharge.wav");
    if (f == 60 || f == 80) Ring(x, y, 8);
    if (f == 20) Voice(Chant(4));
    if (f < 100) {
        vy = y <= CamY() + 480.0f ? 1.0f : -2.0f;
        // She backs away while facing the heroine.
        if (player.lastX < x - 40.0f) {
            vx = 3.0f;
            anim = onGround == 0 ? 7 : 1;
        } else if (player.lastX > x + 40.0f) {
            vx = -3.0f;
            anim = onGround == 0 ? 6 : 0;
        }
        x += vx;
    }
    if (f == 100) Voice(Cast(4));
    if (f == 80 || f == 100) Effect(player.lastX, player.lastY, 42, 0, 32768);
    if (f == 120) {
        Ring(x, y, 12);
        Effect(x, y, 42, 0, 0);
    }
    if (f == 150) {
        Se("SE/darkshot.wav");
        aimAngle = Aim(x, y);
        // One chain maker at speed 7, with a last argument of 1, which ChainMakers leaves at 0.
        Shot(x, y, ObjectKinds::kEnemyBulletHinaChainMake, 0, 7.0f, aimAngle, 1);
    }
    End(311);
}

// ---------------------------------------------------------------------------------------------
// The frame: talks, the defeat, the decision and the endings.

void Boss_Hina02::DrawFrame() {
    // The gauge shows only from the first fill through the last phase.
    if (state >= kFill && state <= kPhase4) DrawHpGauge();
    DrawEventImages();
    if (anim != prevAnim) animFrame = 0;
    ++animFrame;
    // Set every frame, so the background's offsets stay fixed through the whole fight.
    areaInfo.bgBackU = areaInfo.bgMiddleU = 550.0f;
    areaInfo.bgBackV = areaInfo.bgMiddleV = 300.0f;
    StateStep();
    DrawSprite();
    DrawFrameSub();
    prevAnim = anim;
}

// One state may hand over to the next within the frame.
void Boss_Hina02::StateStep() {
    // Each state below is a separate test, so a state that hands over runs the next one in the
    // same frame.
    if (state == kOpening) {
        player.anim = cPlayer::kPoseRunRight;
        gameCamera.x = 400.0f;
        gameCamera.y = 200.0f;
        gameCamera.mode = cGameCamera::kAutoScroll;
        // Falilina is placed 120 pixels to her left and the heroine 5 pixels below her.
        falilinaX = x - 120.0f;
        falilinaY = y;
        player.y = player.lastY = y + 5.0f;
        talkSystem.Begin();
        state = kTalkBefore;
        frame = 0;
        player.Stop();
        player.anim = cPlayer::kPoseStandRight;
    }
    if (state == kTalkBefore) {
        stagePlay.talkMode = 1;
        TalkHina02Before(talkSystem);
        if (talkSystem.lineIndex >= kHina02WalkLine) {
            // The heroine walks up to her.
            anim = 8;
            player.y = player.lastY = 650.0f;
            // From the walk line the heroine runs right 5 pixels a frame until x 780, then holds
            // pose 16.
            if (player.lastX < 780.0f) {
                player.anim = cPlayer::kPoseRunRight;
                player.x += 5.0f;
                player.lastX += 5.0f;
            } else {
                player.anim = 16;
            }
        }
        if (talkSystem.finished == 1) {
            state = kTurnDark;
            // She moves 400 pixels right before the scene is set again.
            x += 400.0f;
        }
    }
    if (state == kTurnDark) {
        talkSystem.Begin();
        state = kTalkAfter;
        Se("SE/yamihina_tukinoyamai.wav");
        Se("SE/darkhasira.wav");
        player.x = player.lastX = 440.0f;
        falilinaX = 140.0f;
        x = 1000.0f;
        player.anim = cPlayer::kPoseStandRight;
        gameCamera.x = 100.0f;
        // Her sheet is swapped for the dark figure in the same slot before the second talk.
        releaseSprite(kSheet);
        loadSpriteById("img/hina_d.png", kSheet, 600);
    }
    if (state == kTalkAfter) {
        if (talkSystem.lineIndex >= kHina02GlideLine) {
            // She glides left 1 pixel a frame and stops at 560; from 1000 that takes 440 frames.
            if (x > 560.0f) x -= 1.0f;
            anim = 9;
            y = 480.0f;
        }
        stagePlay.talkMode = 1;
        TalkHina02After(talkSystem);
        if (talkSystem.finished == 1) {
            state = kFill;
            frame = 0;
            stagePlay.eventLock = 0;
            // From here the view follows the heroine and the fight takes input.
            gameCamera.mode = cGameCamera::kFollow;
        }
    }
    if (state == kDefeat) Defeat();
    // Decide sets the ending state and starts its talk, and the tests below run that talk in the
    // same frame.
    if (state == kDecision) Decide();
    if (state == kNormalEnding) {
        player.anim = x > player.lastX ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft;
        TalkNormalEnding(talkSystem);
        if (talkSystem.lineIndex >= kStaffRollLine) DrawExtra();
        if (talkSystem.finished == 1) state = kToTitle;
    }
    // Set on every frame spent in this state.
    if (state == kToTitle) stagePlay.toTitle = 1;
    if (state == kMoonTower) {
        player.anim = x > player.lastX ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft;
        TalkMoonTower(talkSystem);
        if (talkSystem.finished == 1) {
            state = kTowerClear;
            stagePlay.eventLock = 0;
        }
    }
    if (state == kTowerClear) {
        stagePlay.stageClear = 1;
        stagePlay.clearState = kClearStateVictory;
        stagePlay.clearTimer = 0;
        state = kDone;
        const int32_t entry = (areaInfo.world - 1) * 10 + areaInfo.stage;
        // The entry is written only for a world of at least 1 and a stage from 0 to 9 that fits
        // the table.
        if (areaInfo.world >= 1 && areaInfo.stage >= 0 && areaInfo.stage <= 9 && entry < cGameData::kStageEntries) {
            gameData.stageCleared[entry] = 1;
        }
        stagePlay.secretExit = 0;
    }
}

// The white flash: up over 128 frames, the scene set anew under it, down again after frame 300.
void Boss_Hina02::Defeat() {
    // Defeat counts its own frames, one per call.
    ++frame;
    stagePlay.eventLock = 1;
    // Alpha rises 2 a call and caps at 255 from frame 128.
    if (frame <= 300) flashAlpha = std::min(2 * frame, 255);
    if (frame == kSceneFrame) {
        gameCamera.x = 0.0f;
        anim = 10;
        x = 540.0f;
        y = 650.0f;
        player.anim = cPlayer::kPoseStandRight;
        player.x = player.lastX = 390.0f;
        player.lastY = 650.0f;
        falilinaX = 330.0f;
        stageServices.stopPlayerShots();
        stageServices.stopAllEffects();
        DestroyAllEnemies();
    }
    // After frame 300 it falls 2 a call and stops at 0.
    if (frame > 300) flashAlpha = std::max(flashAlpha - 2, 0);
    if (frame > kDefeatEnd) state = kDecision;
    StageQuad q;
    q.slot = 9;
    q.src = {400.0f, 300.0f, 400.0f, 300.0f};
    q.dst = {0.0f, 0.0f, 800.0f, 600.0f};
    // Alpha in the top byte over white, across the 800 by 600 screen.
    q.color = static_cast<uint32_t>(flashAlpha) << 24 | 0x00FFFFFFu;
    stageServices.queueQuad(q);
}

void Boss_Hina02::Decide() {
    const int32_t entry = (areaInfo.world - 1) * 10 + areaInfo.stage;
    const bool stageKnown =
        areaInfo.world >= 1 && areaInfo.stage >= 0 && areaInfo.stage <= 9 && entry < cGameData::kStageEntries;
    // This visit's shard counts: it is written before the test.
    if (areaInfo.secretStarTaken == 1 && stageKnown) gameData.moonShard[entry] = 1;
    // Every shard, this visit's one included, leads to the tower ending; anything less leads to
    // the normal ending.
    state = AllMoonShards() ? kMoonTower : kNormalEnding;
    talkSystem.Begin();
    stagePlay.talkMode = 1;

    Raise(20, 2);
    // Raised to 2 when the heroine was never hurt since the fill set the flag, else to 1.
    Raise(21, player.unhurt == 1 ? 2 : 1);
    // Raised to 2 with no game overs in the slot and at most 20 retries, otherwise to 1.
    Raise(32, gameData.slotGameOvers <= 0 && gameData.retryCount <= 20 ? 2 : 1);
    // Each of these six entries is raised to at least 1.
    for (const int32_t shards : {2, 6, 10, 14, 18, 22}) Raise(shards, 1);
    // The play time belongs to a slot; with none chosen there is no time to judge.
    if (gameData.currentSlot >= 0 && gameData.currentSlot < cGameData::kSlotCount) {
        const int32_t t = gameData.slotPlayTime[gameData.currentSlot];
        // The two play-time thresholds are checked separately, so a time within 3900 raises both
        // entries.
        if (t <= 10800) Raise(31, 2);
        if (t <= 3900) Raise(44, 2);
    }
    if (gameData.slotMisses <= 5 && gameData.retryCount <= 10) Raise(40, 2);
    if (gameData.moneySpent <= 0) Raise(41, 2);
    // Saved after every achievement is raised, so the save holds them.
    saveSlot();
}

// ---------------------------------------------------------------------------------------------
// Drawing.

void Boss_Hina02::DrawSprite() {
    // A still pose leaves animFrame counting: the ambience below keeps time by it.
    const BossPose* pose = kPoses.Find(anim);
    // A pose with several cells starts again once its cycle is done.
    if (pose != nullptr && pose->cells > 1 && animFrame >= kPoses.CycleFrames(anim)) animFrame = 0;
    BossCell c;
    // When no cell is found she is not drawn, but the ambience below still runs.
    if (kPoses.HeldCellOf(anim, animFrame, &c)) {
        StageQuad q;
        q.slot = kSheet;
        q.src = c.src;
        // World position plus the cell's offset, minus the view's position, gives screen space.
        q.dst = {x + c.dst.x - CamX(), y + c.dst.y - CamY(), c.dst.w, c.dst.h};
        stageServices.queueQuad(q);
    }
    // The ambience: dark motes drifting down, sparks rising from the floor.
    if (animFrame % 4 == 0) {
        // A mote every fourth animFrame, within the view's top 60 pixels, over a 400-pixel band
        // from 200 pixels right of the view's left edge.
        const float my = CamY() + static_cast<float>(Rand() % 60);
        Effect(CamX() + 200.0f + static_cast<float>(Rand() % 400), my, 58, 7, 16384);
    }
    if (animFrame % 13 == 0) {
        const int32_t angle = RandomAngle();
        // A spark every thirteenth animFrame, 620 pixels below the view's top.
        Effect(CamX() + 200.0f + static_cast<float>(Rand() % 400), CamY() + 620.0f, 28, 0, angle);
    }
    // The dark aura, from the end of her talk in the dark through the fight.
    const int32_t line = talkSystem.lineIndex;
    // The second test also depends on lineIndex staying at 5 or below after the talks.
    if ((state == kTalkAfter && line >= kHina02AuraLine) || (state >= kFill && state <= kDecision && line <= 5)) {
        // auxCounter cycles 0 to 11; divided by 4 it picks three cells, at source x 64, 174 and
        // 284, each held 4 frames.
        if (++auxCounter >= 12) auxCounter = 0;
        StageQuad q;
        q.slot = kAuraSheet;
        q.src = {static_cast<float>((auxCounter / 4) * 110 + 64), 815.0f, 110.0f, 40.0f};
        q.dst = {x - 55.0f - CamX(), y - 10.0f - CamY(), 110.0f, 40.0f};
        stageServices.queueQuad(q);
        if (frame % 6 == 0) {
            const float ay = y + static_cast<float>(Rand() % 60);
            Effect(x - 50.0f + static_cast<float>(Rand() % 100), ay, 58, 2, -16384);
        }
    }
}

void Boss_Hina02::DrawFrameSub() {
    // falilinaFrame cycles 0 to 41; divided by 7 it picks six 65-pixel cells, each held 7 frames.
    if (++falilinaFrame >= 42) falilinaFrame = 0;
    StageQuad q;
    q.slot = kFalilinaSheet;
    q.src = {static_cast<float>((falilinaFrame / 7) * 65), 0.0f, 65.0f, 80.0f};
    q.dst = {falilinaX - 32.0f - CamX(), falilinaY - 47.0f - CamY(), 65.0f, 80.0f};
    stageServices.queueQuad(q);
}

// The staff roll: one banner of six rows along the top of the screen. A row that has left the
// screen is still queued; the rasterizer clips it.
void Boss_Hina02::DrawExtra() {
    // rollFrame grows by one for each frame the ending talk is past kStaffRollLine.
    const int32_t t = ++rollFrame;
    for (int32_t k = 0; k < 6; ++k) {
        const RollRow& r = kRollRows[k];
        // A row waits until its start frame and stays queued from then on.
        if (t < r.start) continue;
        StageQuad q;
        q.slot = kStaffRollSheet;
        q.src = {0.0f, 64.0f * static_cast<float>(k), static_cast<float>(r.width), 64.0f};
        // Each row moves left 2 pixels a frame; with base 500 at frame 100 it stands at x 800.
        q.dst = {static_cast<float>((r.base - t) * 2), 0.0f, static_cast<float>(r.width), 64.0f};
        stageServices.queueQuad(q);
    }
}

// Fills kVoiceCount entries from kFirstVoiceEntry, the entries Voice plays by index.
void Boss_Hina02::LoadVoices() { LoadVoiceEntries(kFirstVoiceEntry, kVoiceFiles, kVoiceCount); }
