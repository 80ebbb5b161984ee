/*
 * Runs Asuka's three-phase rematch frame by frame on the standard boss frame, with her own clamp
 * and pattern choice. RunPhase sends pattern 0 to Idle in every phase and looks up every other
 * pattern in kMoves; a kNone cell (phase 1's fourth) or any move without a case ends the pattern.
 * Idle runs at the heroine, jumps at walls, and calls Choose only once she is grounded, so each
 * pattern starts on the ground. Choose draws the next pattern and, in phase 1, clears dropFired,
 * which HighJump uses to fire its fall-past pair at most once between draws.
 */
#include "game/bosses/Boss_Asuka02.h"

#include <cmath>

#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cEventImages.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/talk/AsukaTalks.h"

namespace {

// Three phases with gauges of 40, 40 and 50, met at 280 pixels, with their own talk hooks and
// achievement indices.
cStandardBoss::Params Asuka02Params() {
    cStandardBoss::Params p;
    p.phases = 3;
    p.gauge[0] = 40.0f;
    p.gauge[1] = 40.0f;
    p.gauge[2] = 50.0f;
    p.approachDistance = 280.0f;
    p.beforeTalk = &TalkAsuka02Before;
    p.afterTalk = &TalkAsuka02After;
    p.clearAchievement = 12;
    p.unhurtAchievement = 13;
    p.hurtVoice = "voice/a_damage01a.wav";
    p.defeatVoice = "voice/a_damage02.wav";
    return p;
}

}  // namespace

// turnAtWall is 0 here; Collide flips her speed at the map's sides instead.
Boss_Asuka02::Boss_Asuka02() : cAsukaBoss(Asuka02Params()) { turnAtWall = 0; }

void Boss_Asuka02::Collide() {
    cStandardBoss::Collide();
    const float w = static_cast<float>(mapBase.width);
    const float hw = static_cast<float>(halfWidth);
    // On the right, her edge is held 20 pixels inside the map and a rightward speed is flipped;
    // with a half width of 20 on a 640-wide map she stops at x = 600.
    if (x + hw >= w - 20.0f) {
        x = w - hw - 20.0f;
        if (vx > 0.0f) vx = -vx;
    }
    // On the left, her edge may go up to 40 pixels past 0. Beyond that, x becomes hw - 39, which
    // puts her edge at -39 (x = -19 for a half width of 20), and a leftward speed is flipped.
    if (x - hw < -40.0f) {
        x = hw - 39.0f;
        if (vx < 0.0f) vx = -vx;
    }
}

void Boss_Asuka02::BeforeAfterTalk() { DrawEventImages(); }

void Boss_Asuka02::RunPhase(int32_t phase) {
    // Idle bypasses the table, so it serves all three phases.
    if (pattern == 0) {
        Idle(phase);
        return;
    }
    switch (MoveOf(phase, pattern)) {
        case Move::kLobbedShots: LobbedShots(); break;
        case Move::kHighJump: HighJump(); break;
        case Move::kChargeDash: ChargeDash(phase); break;
        case Move::kBouncingBall: BouncingBall(); break;
        case Move::kRingAndPair: RingAndPair(); break;
        case Move::kJumpingBall: JumpingBall(); break;
        case Move::kLeapAndIce: LeapAndIce(); break;
        case Move::kAimedVolley: AimedVolley(); break;
        case Move::kCrossfire: Crossfire(); break;
        default: EndPattern(); break;
    }
}

// She runs at the heroine, jumping where a wall stops her, and draws her next pattern only once she
// stands on the ground.
void Boss_Asuka02::Idle(int32_t phase) {
    const int32_t f = frame;
    holdsMagic = 0;
    if (f < 30) vx = 0.0f;
    // Phase 1 runs at 5, and phases 2 and 3 at 4.
    if (f == 30) vx = Toward() * (phase == 1 ? 5.0f : 4.0f);
    MotionPose();
    x += vx;
    // Against a wall on the ground she jumps: 15 in phase 1, 11 in the others.
    if (hitWall != 0 && onGround != 0) {
        Se("SE/jump.wav");
        if (phase == 1) {
            Voice("voice/a_jump02.wav");
            vy -= 15.0f;
        } else {
            Voice("voice/a_jump02a.wav");
            vy -= 11.0f;
        }
    }
    // The trail shows only while vy is below -10, -7 or -8 for phases 1, 2 and 3, each above the
    // jump speed that phase uses.
    const float trail = phase == 1 ? -10.0f : (phase == 2 ? -7.0f : -8.0f);
    if (vy < trail) EffectAt(x - 30.0f, y, 32, 0, LeftOrRight());
    // The wait is 120 frames in phase 1 and 90 after; if she is still in the air, the choice waits
    // for her landing.
    if (onGround != 0 && f >= (phase == 1 ? 120 : 90)) Choose(phase);
}

void Boss_Asuka02::Choose(int32_t phase) {
    // count is 3, 4 or 4. lastPattern is read before ChoosePattern, so the phase 3 check compares
    // against the previous draw.
    const int32_t count = kPatterns[phase - 1];
    const int32_t last = lastPattern;
    ChoosePattern(count);
    // The last phase tries once more not to repeat itself.
    if (phase == 3 && pattern == last) {
        // The second draw gives a number from 1 to count and may still match; it is stored in
        // lastPattern as well.
        pattern = stageServices.random() % count + 1;
        lastPattern = pattern;
    }
    // Each phase 1 draw rearms the high jump's fall-past drop.
    if (phase == 1) dropFired = 0;
}

void Boss_Asuka02::LobbedShots() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(14);
        Face();
    }
    if (f % 6 == 0) Effect(37, 3, RandomAngle());
    if (f == 20) Voice("voice/a_magic02.wav");
    if (f % 20 == 15 && f > 50 && f < 220) Effect(35, 0, RandomAngle());
    // Eight lobs, every 20 frames from 60 to 200, each 5 frames after an effect; she turns to the
    // heroine before each one.
    if (f % 20 == 0 && f > 50 && f < 220) {
        Face();
        // The farther the heroine, the flatter the lob.
        const int32_t d = static_cast<int32_t>(std::fabs(x - player.lastX) * 11.0f);
        // d grows by 11 per pixel of distance. At 100 pixels d is 1100, so pose 8 fires at -15284
        // and pose 9 at -17484.
        Shot(ObjectKinds::kEnemyBullet, 20, 8.0f, anim == 8 ? d - 16384 : -16384 - d);
        Se("SE/shot_m.wav");
    }
    if (f > 259) EndPattern();
}

void Boss_Asuka02::DropPair(float speed) {
    // Both shots start 20 below her centre, with mirrored speeds and angle 0.
    ShotAt(x, y + 20.0f, ObjectKinds::kEnemyBullet, 21, speed, 0);
    ShotAt(x, y + 20.0f, ObjectKinds::kEnemyBullet, 21, -speed, 0);
}

// The drop pair fires at the top of the jump and, once, as she falls past the heroine's height: it
// can fire twice in one jump.
void Boss_Asuka02::HighJump() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(8);
        Face();
    }
    if (f == 20) {
        Voice("voice/a_jump01a.wav");
        anim = PlayerOnRight() ? 6 : 7;
        // If she is not on the ground at frame 20, no leap is made, and the pattern ends on the
        // first grounded frame after 100.
        if (onGround != 0) {
            Se("SE/jump.wav");
            vy -= 18.0f;
        }
    }
    if (f == 80) DropPair(2.0f);
    // When she falls faster than 3 within 60 pixels of the heroine's height, the second pair
    // fires; it stays fired until Choose rearms it in phase 1.
    if (vy > 3.0f && dropFired == 0 && std::fabs(y - player.lastY) < 60.0f) {
        DropPair(2.0f);
        dropFired = 1;
        Voice("voice/a_magic01a.wav");
    }
    if (f == 80 || f == 100) EffectRing(12, 8);
    if (vy < -10.0f) EffectAt(x - 30.0f, y, 32, 0, LeftOrRight());
    // Frame 359 ends the pattern even if she never lands.
    if (f > 359 || (f > 100 && onGround != 0)) EndPattern();
}

// Phase 1's dash; phase 2 carries another magic and leaps lower at a wall, phase 3 is the fastest.
void Boss_Asuka02::ChargeDash(int32_t phase) {
    const int32_t f = frame;
    if (f == 1) Face();
    if (f == (phase == 1 ? 30 : 20)) Voice("voice/a_eisyou04.wav");
    if (f == 50) {
        // Phase 2 carries 4 instead of 12, and phase 3 runs at 7 instead of 6.
        Carry(phase == 2 ? 4 : 12);
        vx = Toward() * (phase == 3 ? 7.0f : 6.0f);
    }
    if (f % 10 == 0) {
        Effect(56, 1);
        Se("SE/biribiri.wav");
    }
    if (f > 40) Touch();
    // At a wall she leaps 11 in phase 2 with no voice, 17 in phase 3 and 13 in phase 1.
    if (hitWall != 0 && onGround != 0) {
        Se("SE/jump.wav");
        if (phase == 2) {
            vy -= 11.0f;
        } else {
            Voice("voice/a_jump01a.wav");
            vy -= phase == 3 ? 17.0f : 13.0f;
        }
    }
    if (f >= 50) {
        MotionPose();
        x += vx;
    }
    if (f > 449) EndPattern();
}

void Boss_Asuka02::BouncingBall() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(14);
        vy -= 15.0f;
        vx = anim % 2 == 0 ? 4.0f : -4.0f;
    }
    MotionPose(true);
    if (f % 6 == 0 && f < 80) Effect(37, 5, RandomAngle());
    if (f == 60) Voice("voice/a_magic03.wav");
    if (f == 65) Effect(9, 0);
    if (f == 80) {
        Shot(ObjectKinds::kEnemyBulletBoundBall2Asuka, 0, vx >= 0.0f ? 2.0f : -2.0f, 0);
        Se("SE/shot_m.wav");
    }
    // She slides with vx until frame 100 and afterwards only while airborne, so she halts on her
    // first landing after that.
    if (f < 100 || onGround == 0) x += vx;
    if (f > 179) EndPattern();
}

void Boss_Asuka02::RingAndPair() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(6);
        Face();
    }
    if (f == 20 || f == 40) EffectRing(12, 8);
    if (f == 30) Voice("voice/a_magic01.wav");
    // This pair leaves at speed 1, against the high jump's 2.
    if (f == 60) DropPair(1.0f);
    if (f > 99) EndPattern();
}

// She hops in place; the ball goes the way she leans.
void Boss_Asuka02::JumpingBall() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(1);
        vy -= 15.0f;
        vx = anim % 2 == 0 ? 4.0f : -4.0f;
    }
    if (f == 20) {
        Voice("voice/a_eisyou02.wav");
        Voice("voice/a_magic03.wav");
    }
    MotionPose(true);
    if (f == 40 || f == 60) EffectRing(37, 8);
    if (f == 65 || f == 145) Effect(9, 0);
    if (f == 80) {
        Shot(ObjectKinds::kEnemyBulletBoundBall2Asuka, 0, vx >= 0.0f ? 2.0f : -2.0f, 0);
        Se("SE/shot_m.wav");
    }
    if (f > 149) EndPattern();
}

void Boss_Asuka02::LeapAndIce() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(16);
        Face();
    }
    if (f == 20) {
        anim = PlayerOnRight() ? 6 : 7;
        if (onGround != 0) {
            Se("SE/jump.wav");
            // vy is set rather than added to, so the leap is always 16 whatever her speed was
            // before.
            vy = -16.0f;
            EffectAt(x, y + 20.0f, 19, 0, 0);
        }
    }
    if (f == 40) {
        Voice("voice/a_magic02.wav");
        Effect(67, 0);
    }
    // The ice shot needs her falling at frame 80; a leap that has not turned by then sends no
    // shot.
    if (f == 80 && vy > 0.0f) {
        Se("SE/freeze.wav");
        Shot(ObjectKinds::kEnemyBullet, 21, 10.0f, Aim());
    }
    if (f % 8 == 0) Effect(14, 4, RandomAngle());
    if ((f >= 101 && onGround != 0) || f >= 360) EndPattern();
}

void Boss_Asuka02::AimedVolley() {
    const int32_t f = frame;
    if (f == 1) Carry(1);
    if (f == 10) Face();
    if (f % 6 == 0) Effect(45, 4, RandomAngle());
    if (f % 3 == 0 && f > 15 && f < 150) Effect(13, 6, RandomAngle());
    if (f == 20) Voice("voice/a_eisyou03a.wav");
    if (f == 80) {
        Se("SE/charge01.wav");
        Effect(9, 0);
    }
    // Three aimed pairs, each pair's shots 20 frames apart, starting at 100, 200 and 280; each
    // shot is aimed as it leaves.
    if (f == 100 || f == 120 || f == 200 || f == 220 || f == 280 || f == 300) {
        Shot(ObjectKinds::kEnemyBullet, 11, 8.0f, Aim());
        Se("SE/shot_m.wav");
    }
    if (f >= 330) EndPattern();
}

// Shots cross the arena from the side she turns her back to, at random heights around her.
void Boss_Asuka02::Crossfire() {
    const int32_t f = frame;
    if (f == 1) Carry(4);
    if (f == 10) Face();
    if (f % 10 == 0) Effect(57, 4, RandomAngle());
    if (f % 3 == 0 && f > 15 && f < 150) Effect(13, 6, RandomAngle());
    if (f == 50) {
        Se("SE/charge01.wav");
        Effect(9, 0);
        Voice("voice/a_magic03.wav");
    }
    // Every 18 frames from 72 to 324 gives 15 shots, the count kCrossfireShots names. Each starts
    // at a height from y - 240 to y + 199.
    if (f % 18 == 0 && f > 70 && f < 331) {
        const float sy = y - 240.0f + static_cast<float>(stageServices.random() % 440);
        // In pose 9 the shots enter 40 past the right side and go left at 4; otherwise they enter
        // 40 past the left side and go right.
        if (anim == 9) {
            ShotAt(static_cast<float>(mapBase.width) + 40.0f, sy, ObjectKinds::kEnemyBullet, 11, -4.0f, 0);
        } else {
            ShotAt(-40.0f, sy, ObjectKinds::kEnemyBullet, 11, 4.0f, 0);
        }
        Se("SE/shot_m.wav");
    }
    if (f >= 370) EndPattern();
}
