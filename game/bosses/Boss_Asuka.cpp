/*
 * Runs Asuka's first fight one frame at a time on the standard boss frame. The params below set
 * the fight's gauges, meeting distance, talks, achievements and voices. RunPhase maps the phase
 * and pattern through kMoves to one move routine. Each routine reads the pattern's frame counter,
 * fires its sounds, effects and shots on fixed frames, and calls EndPattern when its time is up.
 * Idle instead calls ChoosePattern after the phase's idle frames, and SpellVolley hands straight
 * over to the jump. Routines that move her add vx to x themselves.
 */
#include "game/bosses/Boss_Asuka.h"

#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "game/talk/AsukaTalks.h"

namespace {

// Settings the base fight reads: two phases with gauges of 60 then 80, the talk hooks run before
// and after the fight, the achievement indices for a clear and for an unhurt clear, and the voices
// for a hit and for the defeat.
cStandardBoss::Params AsukaParams() {
    cStandardBoss::Params p;
    p.phases = 2;
    p.gauge[0] = 60.0f;
    p.gauge[1] = 80.0f;
    p.approachDistance = 200.0f;
    p.beforeTalk = &TalkAsukaBefore;
    p.afterTalk = &TalkAsukaAfter;
    p.clearAchievement = 0;
    p.unhurtAchievement = 1;
    p.hurtVoice = "voice/a_damage01a.wav";
    p.defeatVoice = "voice/a_damage02.wav";
    return p;
}

}  // namespace

// turnAtWall is 1 here, where the rematch sets 0.
Boss_Asuka::Boss_Asuka() : cAsukaBoss(AsukaParams()) { turnAtWall = 1; }

void Boss_Asuka::RunPhase(int32_t phase) {
    // The phase picks the row of kMoves and the pattern picks the column, with pattern 0 idle in
    // both phases; anything the table does not cover comes back as kNone and is ended at once.
    switch (MoveOf(phase, pattern)) {
        case Move::kIdle: Idle(phase); break;
        case Move::kSpellVolley: SpellVolley(); break;
        case Move::kJump: Jump(phase == 1 ? "voice/a_jump02.wav" : "voice/a_jump01a.wav"); break;
        case Move::kFanShot: FanShot(); break;
        case Move::kAimedShots: AimedShots(phase); break;
        case Move::kChargeDash: ChargeDash(phase); break;
        case Move::kJumpingBouncer: JumpingBouncer(); break;
        case Move::kBouncingBalls: BouncingBalls(); break;
        case Move::kNone: EndPattern(); break;
    }
}

// She stands half a second, then walks toward the heroine until her idle time is up.
void Boss_Asuka::Idle(int32_t phase) {
    const int32_t f = frame;
    holdsMagic = 0;
    if (f < 30) vx = 0.0f;
    // vx is set once, to Toward() times 4, and keeps that value for the rest of the idle time.
    if (f == 30) vx = Toward() * 4.0f;
    MotionPose();
    x += vx;
    // Phase 1 waits 100 frames and phase 2 waits 120 before drawing one of the five patterns.
    if (f >= kIdleFrames[phase == 1 ? 0 : 1]) ChoosePattern(kPatterns);
}

void Boss_Asuka::SpellVolley() {
    const int32_t f = frame;
    if (f == 1) Carry(1);
    if (f == 15) Voice("voice/a_eisyou02.wav");
    Face();
    if (f % 6 == 0) Effect(33, 3, RandomAngle());
    if (f == 125 || f == 195) Effect(35, 0, RandomAngle());
    if (f == 140) Voice("voice/a_magic03a.wav");
    // Three shots straight ahead, at frames 140, 210 and 280, each at 5 times the Toward() of that
    // frame.
    if (f == 140 || f == 210 || f == 280) {
        Shot(ObjectKinds::kEnemyBullet, 11, Toward() * 5.0f, 0);
        Se("SE/shot_m.wav");
    }
    if (f > 339) {
        // The jump follows without an idle spell between.
        pattern = 2;
        // Pattern 2 of phase 1's row is kJump, so the volley hands over to the jump; zeroing the
        // frame restarts the count Jump reads.
        frame = 0;
    }
}

void Boss_Asuka::Jump(const char* voice) {
    const int32_t f = frame;
    if (f == 1) {
        Carry(10);
        Voice(voice);
        Se("SE/jump.wav");
        vy -= 15.0f;
        // Even poses send her at +5 and odd ones at -5; JumpingBouncer and BouncingBalls use the
        // same parity rule.
        vx = anim % 2 == 0 ? 5.0f : -5.0f;
    }
    if (f < 35) EffectAt(x, y, 32, 0, LeftOrRight());
    MotionPose();
    if (onGround == 0) x += vx;
    // She drifts only while airborne, and the pattern ends on the first grounded frame after 59,
    // so a jump still in the air at frame 60 runs on until she lands.
    if (f > 59 && onGround != 0) EndPattern();
}

void Boss_Asuka::FanShot() {
    const int32_t f = frame;
    if (f % 8 == 0) Effect(14, 4, RandomAngle());
    if (f == 1) Carry(16);
    if (f == 10) {
        Voice("voice/a_eisyou01a.wav");
        Effect(35, 0, RandomAngle());
        Face();
        Effect(9, 0);
    }
    if (f % 3 == 0 && f > 15 && f < 60) Effect(13, 6, RandomAngle());
    if (f == 100) Voice("voice/a_magic02.wav");
    // Thirteen shots, every 10 frames from 100 to 220. In pose 8 the angle is drawn from -16384 to
    // -8385, and in pose 9 from -24383 to -16384. In any other pose no shot is made, though the
    // sound still plays.
    if (f % 10 == 0 && f > 90 && f < 230) {
        if (anim == 8) Shot(ObjectKinds::kEnemyBullet, 12, 8.0f, stageServices.random() % 8000 - 16384);
        if (anim == 9) Shot(ObjectKinds::kEnemyBullet, 12, 8.0f, -16384 - stageServices.random() % 8000);
        Se("SE/shot_s.wav");
    }
    if (f > 289) EndPattern();
}

// Phase 2 charges sooner and fires three faster shots.
void Boss_Asuka::AimedShots(int32_t phase) {
    const int32_t f = frame;
    const bool first = phase == 1;
    if (f == 1) Carry(4);
    if (f == 10) Face();
    if (f == 15) Voice("voice/a_eisyou03a.wav");
    if (f % 6 == 0) Effect(57, 5, RandomAngle());
    if (f % 3 == 0 && f > 15 && f < 150) Effect(13, 6, RandomAngle());
    if (f == (first ? 130 : 110)) Effect(67, 0);
    if (f == (first ? 150 : 120)) {
        Se("SE/charge01.wav");
        Effect(9, 0);
    }
    if (f == (first ? 180 : 150)) Voice("voice/a_magic04.wav");
    // Phase 1 makes two speed-5 shots at 180 and 220 and ends after 289; phase 2 makes three
    // speed-7 shots at 150, 180 and 210 and ends after 269. Each shot is aimed as it leaves.
    const bool fires = first ? (f == 180 || f == 220) : (f == 150 || f == 180 || f == 210);
    if (fires) {
        Shot(ObjectKinds::kEnemyBullet, 11, first ? 5.0f : 7.0f, Aim());
        Se("SE/shot_m.wav");
    }
    if (f > (first ? 289 : 269)) EndPattern();
}

// In phase 2 the dash is faster, jumps twice and hurts at every frame, also before she moves.
void Boss_Asuka::ChargeDash(int32_t phase) {
    const int32_t f = frame;
    const bool first = phase == 1;
    if (f == 1) Face();
    if (f == (first ? 30 : 15)) Voice("voice/a_eisyou04.wav");
    // Speed is fixed at frame 50 and x changes only from then on, so for the first 50 frames she
    // stands facing the heroine.
    if (f == 50) {
        Carry(12);
        vx = Toward() * (first ? 5.0f : 6.0f);
    }
    if (first) {
        if (f % 5 == 0) Effect(56, 1);
        if (f % 10 == 0) Se("SE/biribiri.wav");
        // Phase 1 touches only from frame 41 on.
        if (f > 40) Touch();
        if (f == 130) vy -= 13.0f;
    } else {
        if (f % 10 == 0) {
            Effect(56, 1);
            Se("SE/biribiri.wav");
        }
        Touch();
        if (f == 130 || f == 250) vy -= 13.0f;
    }
    if (f >= 50) {
        MotionPose();
        x += vx;
    }
    if (f > (first ? 299 : 449)) EndPattern();
}

void Boss_Asuka::JumpingBouncer() {
    const int32_t f = frame;
    // The leap at frame 30 sets pose 6 or 7 by the parity of the current pose, with vx at +3 or -3
    // to match.
    if (f == 30) {
        Carry(3);
        vy -= 14.0f;
        Se("SE/jump.wav");
        Voice("voice/a_jump01a.wav");
        if (anim % 2 == 0) {
            vx = 3.0f;
            anim = 6;
        } else {
            vx = -3.0f;
            anim = 7;
        }
    }
    if (f % 6 == 0) Effect(12, 4, RandomAngle());
    MotionPose();
    if (f >= 40 && f % 40 == 30) Effect(35, 0, RandomAngle());
    if (f == 70) Voice("voice/a_magic03.wav");
    // Shots leave every 40 frames from frame 40 until she lands after frame 179. From the second
    // shot on, each follows an effect 10 frames earlier, and the ball's direction follows vx.
    if (f >= 40 && f % 40 == 0) {
        Shot(ObjectKinds::kEnemyBulletHanshaBall, 12, vx > 0.0f ? 5.0f : -5.0f, 0);
        Se("SE/shot_m.wav");
    }
    x += vx;
    if (f > 179 && onGround != 0) EndPattern();
}

// She hops in place and throws three bouncing balls the way she leans.
void Boss_Asuka::BouncingBalls() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(14);
        vy -= 15.0f;
        vx = anim % 2 == 0 ? 4.0f : -4.0f;
    }
    MotionPose(true);
    if (f % 6 == 0 && f < 80) Effect(37, 5, RandomAngle());
    if (f == 15) Voice("voice/a_eisyou01a.wav");
    if (f == 65 || f == 145 || f == 225 || f == 305) Effect(9, 0);
    if (f == 80) Voice("voice/a_magic02.wav");
    // Balls leave at 80, 160 and 240, each 15 frames after an effect, with their direction taken
    // from the sign of vx.
    if (f == 80 || f == 160 || f == 240) {
        Shot(ObjectKinds::kEnemyBulletBoundBall, 0, vx >= 0.0f ? 4.0f : -4.0f, 0);
        Se("SE/shot_m.wav");
    }
    if (f > 309) EndPattern();
}
