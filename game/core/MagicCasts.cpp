/*
 * Turns the heroine's current magic into a cast. StartCast runs once when MAGIC is pressed: it
 * sets her pose, her two timers (castFrames and magicTimer) and the first shot, effect or sound.
 * RunCast then runs one frame of that cast each time it is called, dispatching on the same magic
 * id to a per-magic routine that reads k. The routines share the player's fields: they rewrite the
 * timers to keep a cast going or end it, switch between right/left pose pairs, and hand shots and
 * effects to the object manager and the stage services. Stop, slow and invincibility also write
 * stage-wide state: stagePlay's frame counters and the music track.
 */
#include "game/core/MagicCasts.h"

#include <cmath>

#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

namespace {

// Poses of the casts (right-facing; the left-facing one is the next odd number).
constexpr int32_t kPoseBroom = 10;
constexpr int32_t kPoseCast = 16;
constexpr int32_t kPoseSwing = 18;
constexpr int32_t kPoseThunder = 24;
constexpr int32_t kPoseSnack = 26;
constexpr int32_t kPoseBowDraw = 28;
constexpr int32_t kPoseBowLoosed = 30;
constexpr int32_t kPoseSwordFirst = 32;
constexpr int32_t kPoseSwordSecond = 34;
constexpr int32_t kPoseSwordThird = 36;
constexpr int32_t kPoseStrike = 38;
constexpr int32_t kPoseStillCast = 43;  // stopping, slowing, the spark spray; faces no side

// Effect kinds.
constexpr int32_t kEffectStarBurst = 9;
constexpr int32_t kEffectCharge = 13;
constexpr int32_t kEffectMeteorEnd = 16;
constexpr int32_t kEffectAirBound = 19;
constexpr int32_t kEffectIceMist = 20;
constexpr int32_t kEffectSwordFirst = 21;
constexpr int32_t kEffectSparkle = 22;
constexpr int32_t kEffectSwordSecond = 23;
constexpr int32_t kEffectSwordThird = 24;
constexpr int32_t kEffectDust = 25;
constexpr int32_t kEffectRing = 26;
constexpr int32_t kEffectTimeStop = 27;
constexpr int32_t kEffectSlow = 34;
constexpr int32_t kEffectGather = 39;
constexpr int32_t kEffectStaffArc = 52;
constexpr int32_t kEffectAura = 57;
constexpr int32_t kEffectGreatArc = 63;
constexpr int32_t kEffectSniperAim = 4;

// Voice categories of cPlayer::PlayVoice: her attack cries, and her two sets of cast voices (three
// and two candidates).
constexpr int32_t kVoiceAttack = 0;
constexpr int32_t kVoiceCast = 7;
constexpr int32_t kVoiceCastShort = 8;
// The words she says when time stops and when it slows.
constexpr const char* kVoiceStop = "voice/nr_get19.wav";
constexpr const char* kVoiceSlow = "voice/nr_get21.wav";

constexpr int32_t kBigMeteorPattern = 9;

// Pressed and Held each test a button bit in one of this frame's global input masks.
bool Pressed(uint16_t b) { return (pressedButtons & b) != 0; }
bool Held(uint16_t b) { return (heldButtons & b) != 0; }
// Up in this frame: released or idle.
bool Up(uint16_t b) { return ((pressedButtons | heldButtons) & b) == 0; }

int32_t Random() { return stageServices.random(); }
void Se(const char* file) { stageServices.playSe(file); }
// Effect's subKind and angle default to 0 when a cast passes only a kind.
void Effect(float x, float y, int32_t kind, int32_t subKind = 0, int32_t angle = 0) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}
void Shot(float x, float y, int32_t kind, int32_t style, int32_t angle, int32_t param) {
    objectManager.CreatePlayerBullet(x, y, kind, style, angle, param);
}

// The pose of a right/left pair by her facing.
void Face(cPlayer& p, int32_t rightPose) { p.anim = p.FacingRight() ? rightPose : rightPose + 1; }
// True for either facing of a pose pair, for example 32 or 33 for the first sword cut.
bool InPair(const cPlayer& p, int32_t rightPose) { return p.anim == rightPose || p.anim == rightPose + 1; }
// A casting pair back to standing, facing the same way.
void StandFrom(cPlayer& p, int32_t rightPose) {
    // Only a pose in the pair is changed; any other pose is left as it is.
    if (p.anim == rightPose) p.anim = cPlayer::kPoseStandRight;
    if (p.anim == rightPose + 1) p.anim = cPlayer::kPoseStandLeft;
}
// castFrames is the cast's length and magicTimer its lock; routines that track a held button
// rewrite both each frame to keep the cast alive.
void Timers(cPlayer& p, int32_t cast, int32_t lock) {
    p.castFrames = cast;
    p.magicTimer = lock;
}
// A cast that ends by its own rule; the flags follow in the next frame's timers.
void EndCast(cPlayer& p) { Timers(p, 0, 0); }
// The last frame a cast runs: the next frame's timers end it (castFrames never runs at 1).
bool LastCastFrame(const cPlayer& p) { return p.castFrames <= 2; }

// +1 or -1, used to multiply horizontal offsets and speeds by her facing.
float Side(const cPlayer& p) { return p.FacingRight() ? 1.0f : -1.0f; }

void StopVoice(cPlayer& p, const char* file) {
    // A nonzero cooldown skips the voice; playing it sets 50 frames before the next one may play.
    if (p.voiceCooldown != 0) return;
    stageServices.playVoice(file);
    p.voiceCooldown = 50;
}

// Slowing down by a share of her acceleration, snapping to 0 below it.
void CastFriction(cPlayer& p, float share) {
    // In the air the step is a share of walkAccel, on the ground a share of runAccel. For example,
    // vx 0.3 with a step of 0.5 becomes -0.2, whose size is below 0.5, so it snaps to 0 instead of
    // reversing.
    const float step = p.inAir ? p.walkAccel * share : p.runAccel * share;
    if (p.vx > 0.0f) {
        p.vx -= step;
    } else if (p.vx < 0.0f) {
        p.vx += step;
    }
    if (std::fabs(p.vx) < step) p.vx = 0.0f;
}

// The staff swing and the great swing: the arc of the staff, then the blow, on her side.
void Swing(cPlayer& p, int32_t k, int32_t arcEffect, int32_t shotKind) {
    CastFriction(p, cPlayer::kSwingBrakeShare);
    // Only the exact swing poses spawn anything; if her pose has left the pair, the braking still
    // runs but no arc or blow is made.
    const bool right = p.anim == kPoseSwing;
    const bool left = p.anim == kPoseSwing + 1;
    if (k == cPlayer::kSwingArcFrame) {
        // The arc sits 80 units up and 9 behind her centre. The left one mirrors the offset and
        // the sub-kind sign and uses angle 32768, the value these casts use for a left-facing
        // direction.
        if (right) Effect(p.lastX - 9.0f, p.lastY - 80.0f, arcEffect, 1600, 0);
        if (left) Effect(p.lastX + 9.0f, p.lastY - 80.0f, arcEffect, -1600, 32768);
    }
    if (k == cPlayer::kSwingBlowFrame) {
        // The blow is one shot of shotKind, 20 units up and 9 units behind her on her side.
        if (right) Shot(p.lastX - 9.0f, p.lastY - 20.0f, shotKind, shotKind, 0, 0);
        if (left) Shot(p.lastX + 9.0f, p.lastY - 20.0f, shotKind, shotKind, 0, 0);
    }
}

void RunIce(cPlayer& p, int32_t k) {
    // While MAGIC is held, both timers are reset to 30 each frame, so the spray lasts as long as
    // the button is held.
    p.ApplyFriction();
    if (Held(kButtonMagic)) Timers(p, 30, 30);
    const float ahead = p.lastX + 20.0f * Side(p);
    // Mist appears every 4 animation frames, ahead of her. Shots fire at animFrame 2 and at every
    // multiple of 12, so at 0, 2, 12, 24 and so on.
    if (p.animFrame % 4 == 0) Effect(ahead, p.lastY - 5.0f, kEffectIceMist, 6);
    if (p.animFrame == 2 || p.animFrame % 12 == 0) {
        const int32_t spread = Random() % 4000;
        // The base angle is -2000 facing right and 30768 facing left, each 2000 below its facing
        // direction; the random spread is added on top.
        const int32_t angle = p.FacingRight() ? -2000 + spread : 30768 + spread;
        Shot(ahead, p.lastY - 5.0f, cPlayerBullet::kIce, cPlayerBullet::kIce, angle, 6);
    }
    // Once MAGIC is up, any timer that k has reached is cleared, which ends the lock or the cast
    // at once.
    if (Up(kButtonMagic)) {
        if (k >= p.magicTimer) p.magicTimer = 0;
        if (k >= p.castFrames) p.castFrames = 0;
    }
}

// The three cuts of the sword. magicFlag is the cut asked for: MAGIC during a cut asks for the next,
// which starts when the cut's lock runs out; otherwise the combo ends there.
void StartSwordCut(cPlayer& p, int32_t cut) {
    // Cut 2 gets 23 cast frames with a 21-frame lock; the other caller value, 3, gets 65 with 63.
    // magicClock is reset so k counts from the new cut.
    if (cut == 2) {
        Face(p, kPoseSwordSecond);
        Timers(p, 23, 21);
    } else {
        Face(p, kPoseSwordThird);
        Timers(p, 65, 63);
    }
    p.magicClock = 0;
}

void RunSword(cPlayer& p, int32_t k) {
    const float side = Side(p);
    // The cut is read from the pose pair. A pose outside all three pairs leaves cut 0, and then
    // only the timer checks below run.
    int32_t cut = 0;
    if (InPair(p, kPoseSwordFirst)) cut = 1;
    if (InPair(p, kPoseSwordSecond)) cut = 2;
    if (InPair(p, kPoseSwordThird)) cut = 3;
    if (cut == 1) {
        // First cut: the blow lands at k 5. On the ground she steps forward at 2 for k 0-10, and
        // MAGIC after k 1 queues cut 2.
        if (k == 5) {
            Shot(p.lastX, p.lastY, cPlayerBullet::kSword, cPlayerBullet::kSword, 0, 0);
            Effect(p.lastX + 80.0f * side, p.lastY, kEffectSwordFirst, p.FacingRight() ? 0 : 1);
        }
        if (k < 11 && p.onGround) p.vx = 2.0f * side;
        if (Pressed(kButtonMagic) && k > 1) p.magicFlag = 2;
    } else if (cut == 2) {
        if (k == 8) {
            Se("SE/sword02.wav");
            Shot(p.lastX, p.lastY, cPlayerBullet::kSword, cPlayerBullet::kSword, 0, 0);
            Effect(p.lastX + 80.0f * side, p.lastY - 50.0f, kEffectSwordSecond);
        }
        if (k < 11 && p.onGround) p.vx = 1.0f * side;
        if (Pressed(kButtonMagic) && k > 1) p.magicFlag = 3;
    } else if (cut == 3) {
        if (k == 12) {
            Se("SE/sword03.wav");
            Se("SE/stardust.wav");
            Shot(p.lastX, p.lastY, cPlayerBullet::kSword, cPlayerBullet::kSword, 0, 0);
            Effect(p.lastX + 80.0f * side, p.lastY, kEffectSwordThird);
        }
        // The third cut lifts her at -9 for k 10-20 and ends the cast on landing after k 15.
        if (k > 9 && k < 21) p.vy = -9.0f;
        if (p.onGround && k > 15) EndCast(p);
    }
    // Below 16 lock frames, the third cut's pose turns to standing.
    if (p.magicTimer < 16) StandFrom(p, kPoseSwordThird);
    // With under 2 lock frames left, a queued higher cut starts; otherwise the queue clears and
    // she takes the falling pose. For example, MAGIC during cut 1 sets magicFlag to 2, so at lock
    // 1 StartSwordCut(p, 2) runs. Only cuts 1 and 2 chain.
    if (p.magicTimer < 2) {
        if ((cut == 1 || cut == 2) && p.magicFlag > cut) {
            StartSwordCut(p, p.magicFlag);
        } else {
            p.magicFlag = 0;
            p.anim = p.FacingRight() ? cPlayer::kPoseFallRight : cPlayer::kPoseFallLeft;
        }
    }
}

void RunBroom(cPlayer& p, int32_t k) {
    // Only the broom poses force the dash at 13 units with no vertical speed; once the pose
    // changes, her speed is left alone here.
    if (p.anim == kPoseBroom) {
        p.vx = 13.0f;
        p.vy = 0.0f;
    } else if (p.anim == kPoseBroom + 1) {
        p.vx = -13.0f;
        p.vy = 0.0f;
    }
    // Dust appears every other frame, 30 units behind her and down near her feet.
    if (k % 2 == 0) Effect(p.lastX - 30.0f * Side(p), p.lastY + 28.0f, kEffectDust, 6);
    // At lock 1 the dash ends: she keeps 60 percent of her speed and takes the falling pose.
    // StartCast gives a 30-frame lock within an 80-frame cast.
    if (p.magicTimer == 1) {
        p.vx *= 0.6f;
        p.anim = p.FacingRight() ? cPlayer::kPoseFallRight : cPlayer::kPoseFallLeft;
    }
}

void RunSniper(cPlayer& p, int32_t k) {
    // From k 24, holding MAGIC pins both timers at 30 and shows the aim every 5 frames. Releasing
    // while castFrames still equals 30 shortens the cast to 12 and plays the bomb sound; once
    // castFrames is 12, this branch cannot run again.
    if (k >= 24 && Held(kButtonMagic)) {
        Timers(p, 30, 30);
        if (k % 5 == 0) Effect(p.lastX, p.lastY, kEffectSniperAim, 5);
    } else if (Up(kButtonMagic) && p.castFrames == 30) {
        Timers(p, 12, 12);
        Se("SE/bomb.wav");
    }
    if (p.magicTimer > 0) p.ApplyFriction();
}

void RunSpark(cPlayer& p, int32_t k) {
    // Holding keeps both timers at 15 and fires a spark at k 3 and at every multiple of 7, aimed
    // at twice a random value. Releasing ends the cast with the right-standing pose.
    if (Held(kButtonMagic)) {
        Timers(p, 15, 15);
        if (k == 3 || k % 7 == 0) {
            Shot(p.lastX, p.lastY, cPlayerBullet::kSpark, cPlayerBullet::kSpark, 2 * Random(), 0);
        }
        if (k % 10 == 0) Se("SE/biribiri.wav");
    } else if (Up(kButtonMagic)) {
        EndCast(p);
        p.anim = cPlayer::kPoseStandRight;
    }
    p.ApplyFriction();
}

void RunArrow(cPlayer& p, int32_t k) {
    // While she draws the bow, holding keeps both timers at 10; a release after k 4 looses the
    // arrow.
    if (InPair(p, kPoseBowDraw)) {
        if (Held(kButtonMagic)) {
            Timers(p, 10, 10);
        } else if (Up(kButtonMagic) && k > 4) {
            Se("SE/shot_s.wav");
            // Speed grows with draw time: k 10 gives 7, k 36 or 37 gives 20, and any k from 38 up
            // gives 25. Facing left negates it, and it goes out as the shot's param.
            int32_t speed = k / 2 + 2;
            if (speed > 20) speed = 25;
            if (p.anim == kPoseBowDraw + 1) speed = -speed;
            Shot(p.lastX, p.lastY - 15.0f, cPlayerBullet::kArrow, cPlayerBullet::kArrow, 0, speed);
            // Adding the pose gap moves either facing of the draw pair to the same facing of the
            // loosed pair. magicClock restarts so that k counts from the release.
            p.anim += kPoseBowLoosed - kPoseBowDraw;
            p.magicClock = 0;
        }
    } else if (InPair(p, kPoseBowLoosed) && k > 10) {
        EndCast(p);
        p.anim = p.anim == kPoseBowLoosed + 1 ? cPlayer::kPoseStandLeft : cPlayer::kPoseStandRight;
    }
    p.ApplyFriction();
}

void RunFloat(cPlayer& p, int32_t k) {
    // She hangs in place with no horizontal speed, and her vertical speed gains 0.1 per frame
    // until it reaches 8.
    p.vx = 0.0f;
    if (p.vy < 8.0f) p.vy += 0.1f;
    // A release ends the float once k has reached the lock, which StartCast sets to 60.
    if (Up(kButtonMagic) && k >= p.magicTimer) {
        EndCast(p);
        StandFrom(p, kPoseCast);
    }
}

void RunCharge(cPlayer& p, int32_t k) {
    // At k 10 the action lock is released and a standing pose becomes the casting pair.
    if (k == 10) {
        p.actionLock = 0;
        if (p.anim == cPlayer::kPoseStandRight) p.anim = kPoseCast;
        if (p.anim == cPlayer::kPoseStandLeft) p.anim = kPoseCast + 1;
    }
    if (Held(kButtonMagic)) {
        // Holding rewrites castFrames to 3 every frame, so the cast lasts as long as the button is
        // held.
        p.castFrames = 3;
        if (k % 3 == 0) Effect(p.lastX, p.lastY, kEffectCharge, 6);
    }
    // The ice sound at k 140 falls on the last frame that still gives level 2.
    if (k == 140) Se("SE/ice.wav");
    // A release after k 9 fires the shot. k 10-50 gives level 1, 5 units up; k 51-140 gives level
    // 2, 25 up; k 141 and later gives level 3, 45 up, with its own sound and a voice.
    if (Up(kButtonMagic) && k > 9) {
        int32_t level = 3;
        float rise = 45.0f;
        if (k < 51) {
            level = 1;
            rise = 5.0f;
        } else if (k < 141) {
            level = 2;
            rise = 25.0f;
        }
        if (level < 3) {
            Se("SE/charge01.wav");
        } else {
            Se("SE/charge03.wav");
            p.PlayVoice(kVoiceCastShort);
        }
        // Facing decides the direction; the standing poses have become the casting pair by now.
        Shot(p.lastX, p.lastY - rise, cPlayerBullet::kCharged, cPlayerBullet::kCharged,
             p.FacingRight() ? 0 : 32768, level);
        // Face resets the pose from her facing whatever pose she held before.
        Face(p, kPoseCast);
        EndCast(p);
    }
}

// The stop and the slow gather for a second, then act on the whole stage.
void Gather(cPlayer& p, int32_t k) {
    // For k below 60 she brakes and gathers; from k 60 on, nothing here runs.
    if (k >= 60) return;
    p.ApplyFriction();
    if (k % 2 == 0) Effect(p.lastX, p.lastY, kEffectGather);
}

void Rings(const cPlayer& p) {
    // Eight rings at angles 8192 to 65536 in equal steps of 8192.
    for (int32_t i = 1; i <= 8; ++i) Effect(p.lastX, p.lastY, kEffectRing, 26, 8192 * i);
}

void RunStop(cPlayer& p, int32_t k) {
    Gather(p, k);
    // At k 60, time stops for 300 stage frames. The sound repeats at k 280, and the cast ends
    // after k 359, 300 frames after the stop began. StartCast refuses a new stop while one runs.
    if (k == 60) {
        stagePlay.timeStopFrames = 300;
        Effect(p.lastX, p.lastY, kEffectTimeStop);
        Rings(p);
        Se("SE/worldstop.wav");
        StopVoice(p, kVoiceStop);
    }
    if (k == 280) Se("SE/worldstop.wav");
    if (k > 359) EndCast(p);
}

void RunSlow(cPlayer& p, int32_t k) {
    Gather(p, k);
    if (k == 60) {
        // The slow lasts 490 frames with divisor 3. The cast keeps the 550 frames StartCast gave
        // it, which also ends 490 frames after k 60.
        stagePlay.slowFrames = 490;
        stagePlay.slowDivisor = 3;
        Effect(p.lastX, p.lastY, kEffectSlow);
        StopVoice(p, kVoiceSlow);
        Rings(p);
    }
}

void RunSnack(cPlayer& p, int32_t k) {
    p.ApplyFriction();
    // A hit while invincibility frames run cancels the snack: the magic is spent and no life is
    // gained.
    if (p.hurt && p.invincibleFrames > 0) {
        p.magic = magic::kNone;
        EndCast(p);
        StandFrom(p, kPoseSnack);
        return;
    }
    if (k == 50) {
        p.PlayVoice(kVoiceCastShort);
        // 19 sparkles spread at angles 3276 apart, 30 units below her.
        for (int32_t i = 0; i < 19; ++i) Effect(p.lastX, p.lastY + 30.0f, kEffectSparkle, 5, 3276 * i);
    }
    if (k == 120) p.PlayVoice(kVoiceCastShort);
    // When either timer reaches its end, the life is granted. Setting the magic to none keeps
    // RunCast from coming back here in the next frame.
    if (p.magicTimer == 1 || LastCastFrame(p)) {
        EndCast(p);
        p.AddLife();
        Se("SE/1UP.wav");
        StandFrom(p, kPoseSnack);
        p.magic = magic::kNone;
    }
}

void RunMeteor(cPlayer& p, int32_t k) {
    p.ApplyFriction();
    if (k == 70) {
        Se("SE/crash.wav");
        p.PlayVoice(kVoiceCast);
    }
    // From k 72, every 6th frame while the lock is above 80, a meteor drops from 600 units above
    // her. Its x is random, from 100 left of the camera's x to 649 right of it.
    if (k > 70 && k % 6 == 0 && p.magicTimer > 80) {
        const float x = gameCamera.x - 100.0f + static_cast<float>(Random() % 750);
        Shot(x, p.lastY - 600.0f, cPlayerBullet::kMeteor, cPlayerBullet::kMeteor, 14000, 0);
    }
    // At lock 80, one big meteor is created as an enemy bullet with pattern 9, falling from 600
    // units above her.
    if (p.magicTimer == 80) {
        objectManager.CreateObject(p.lastX, p.lastY - 600.0f, ObjectKinds::kEnemyBullet, kBigMeteorPattern,
                                   7.0f, 16384, 0);
    }
    // At the end the magic is spent, so this runs once, and she takes 1 damage.
    if (LastCastFrame(p)) {
        p.magic = magic::kNone;
        Effect(p.lastX, p.lastY, kEffectMeteorEnd);
        p.Damage(1);
    }
}

void RunGroundStrike(cPlayer& p, int32_t k) {
    // She brakes at 70 percent of her acceleration. The voice plays at k 20 and the strike at k
    // 34, at x-19 for the right pose and x+12 for the left.
    CastFriction(p, 0.7f);
    if (k == 20) p.PlayVoice(kVoiceAttack);
    if (k == 34) {
        Se("SE/acs.wav");
        if (p.anim == kPoseStrike) Shot(p.lastX - 19.0f, p.lastY - 24.0f, cPlayerBullet::kGroundStrike, 0, 0, 0);
        if (p.anim == kPoseStrike + 1) {
            Shot(p.lastX + 12.0f, p.lastY - 24.0f, cPlayerBullet::kGroundStrike, 0, 0, 0);
        }
    }
}

void RunInvincible(cPlayer& p, int32_t k) {
    // The music starts at k 1. When castFrames drops below 11, every cast field and the invincible
    // flag are cleared, the magic is spent and the remembered track resumes.
    if (k == 1) StartInvincibilityMusic();
    if (k % 3 == 0) Effect(p.lastX, p.lastY, kEffectSparkle, 5);
    if (k % 5 == 0) Effect(p.lastX, p.lastY, kEffectAura, 6);
    if (p.castFrames < 11) {
        Effect(p.lastX, p.lastY, kEffectStarBurst);
        p.magic = magic::kNone;
        p.magicClock = p.castFrames = p.magicTimer = 0;
        p.magicActive = p.actionLock = p.invincible = 0;
        PlayBgm(resumeBgmId, &bgmId);
    }
}

}  // namespace

void StartInvincibilityMusic() {
    // With the invincibility's own track current, the track to return to is already the stage's: the
    // invincibility starts again after `cPlayer::Stop` (it keeps the magic) or a second orb, and taking
    // track 50 as the one to return to kept the stage's music away for good.
    if (bgmId != kInvincibleTrack) resumeBgmId = bgmId;
    // The stream is rebuilt unless the invincibility track is the current id and its stream is
    // playing. Without a file loader no stream is made, but the id still changes.
    const bool alreadyPlaying = bgmId == kInvincibleTrack && bgmStream != nullptr && bgmStream->IsPlaying();
    if (!alreadyPlaying && bgmCreateFromFile != nullptr) {
        if (bgmStream != nullptr) {
            // The old stream is deleted here before the new one takes its place.
            delete bgmStream;
            bgmStream = nullptr;
        }
        bgmStream = bgmCreateFromFile("BGM/muteki.ogg", true);
        if (bgmStream != nullptr) {
            bgmStream->SetVolume(BgmVolumePercent());
            bgmStream->PlayLoop();
        }
    }
    bgmId = kInvincibleTrack;
}

// Sets the cast's starting timers, pose, voice and first shot by magic id. A bomb off the ground,
// or a stop or slow while one is already running, breaks out early and sets nothing.
void StartCast(cPlayer& p) {
    const bool right = p.FacingRight();
    switch (p.magic) {
        case magic::kNone:
        case magic::kHighSpeed:
            Timers(p, cPlayer::kSwingCast, cPlayer::kSwingLock);
            Se("SE/tueswing.wav");
            p.PlayVoice(kVoiceAttack);
            Face(p, kPoseSwing);
            break;
        case magic::kFire:
            // Fire gets 8 cast frames with a 3-frame lock and one shot with param 8 in her facing.
            Timers(p, 8, 3);
            Shot(p.lastX, p.lastY - 5.0f, cPlayerBullet::kFire, cPlayerBullet::kFire, right ? 0 : 32768, 8);
            Face(p, kPoseCast);
            p.PlayVoice(kVoiceCast);
            Se("SE/magic_fire.wav");
            break;
        case magic::kIce:
            Timers(p, 30, 28);
            Se("SE/ice.wav");
            p.PlayVoice(kVoiceCast);
            Face(p, kPoseCast);
            Effect(p.lastX, p.lastY, kEffectIceMist, 6);
            break;
        case magic::kSword:
            // magicFlag 1 marks the first cut; RunSword raises it to queue cuts 2 and 3.
            p.magicFlag = 1;
            Face(p, kPoseSwordFirst);
            p.PlayVoice(kVoiceCast);
            Se("SE/tueswing.wav");
            Timers(p, 20, 18);
            break;
        case magic::kBroom:
            Shot(p.lastX, p.lastY, cPlayerBullet::kBroom, 0, 0, 0);
            Face(p, kPoseBroom);
            Se("SE/stardust.wav");
            // The broom gets 80 cast frames but a 30-frame lock, and RunBroom ends the dash when
            // the lock reaches 1.
            Timers(p, 80, 30);
            break;
        case magic::kSniper:
            p.PlayVoice(kVoiceCast);
            Timers(p, 60, 60);
            Shot(p.lastX, p.lastY, cPlayerBullet::kSniperCursor, cPlayerBullet::kSniperCursor, 0, 0);
            Face(p, kPoseCast);
            break;
        case magic::kAirBound:
            // Air bound launches her upward at -10, turns a crouch into rising and uses up her
            // jumps; RunCast ends it as soon as she is on the ground.
            p.vy = -10.0f;
            if (p.anim == cPlayer::kPoseCrouchRight) p.anim = cPlayer::kPoseRiseRight;
            if (p.anim == cPlayer::kPoseCrouchLeft) p.anim = cPlayer::kPoseRiseLeft;
            p.jumpCount = p.jumpLimit;
            p.onGround = 0;
            p.PlayVoice(kVoiceCastShort);
            Timers(p, 180, 20);
            Effect(p.lastX, p.lastY, kEffectAirBound);
            break;
        case magic::kBomb:
            // The bomb is only cast on the ground; in the air nothing is set.
            if (!p.onGround) break;
            p.PlayVoice(kVoiceCast);
            Timers(p, 20, 1);
            Shot(p.lastX, p.lastY + 4.0f, cPlayerBullet::kBomb, cPlayerBullet::kBomb, 0, 0);
            Se("SE/bomb.wav");
            break;
        case magic::kSpark:
            p.PlayVoice(kVoiceCast);
            p.anim = kPoseStillCast;
            Timers(p, 10, 9);
            break;
        case magic::kArrow:
            Timers(p, 20, 20);
            Face(p, kPoseBowDraw);
            p.PlayVoice(kVoiceCastShort);
            break;
        case magic::kRock:
            Timers(p, 20, 4);
            Shot(p.lastX, p.lastY - 5.0f, cPlayerBullet::kRock, cPlayerBullet::kRock, 0,
                 static_cast<int32_t>(p.vx * 0.2f));
            Face(p, kPoseCast);
            p.PlayVoice(kVoiceCast);
            Se("SE/magic_fire.wav");
            break;
        case magic::kCrawlingSpark:
            Timers(p, 18, 5);
            // The timers are set even with ten or more shots out, but then no spark, pose, voice
            // or sound follows.
            if (p.activeShotCount < 10) {
                Shot(p.lastX, p.lastY - 5.0f, cPlayerBullet::kCrawlingSpark, cPlayerBullet::kCrawlingSpark,
                     right ? 0 : 1, 7);
                Face(p, kPoseCast);
                p.PlayVoice(kVoiceCast);
                Se("SE/biribiri.wav");
            }
            break;
        case magic::kThunder:
            Timers(p, 13, 6);
            Se("SE/thunder.wav");
            p.PlayVoice(kVoiceCast);
            // The thunder starts 800 units above her and 120 ahead on her side.
            Shot(p.lastX + (right ? 120.0f : -120.0f), p.lastY - 800.0f, cPlayerBullet::kThunder,
                 cPlayerBullet::kThunder, right ? 0 : 1, 12);
            Face(p, kPoseThunder);
            break;
        case magic::kFloat:
            Timers(p, 60, 60);
            break;
        case magic::kCharge:
            // Charge starts with 3 cast frames, which RunCharge keeps at 3 while MAGIC is held.
            Timers(p, 3, 2);
            break;
        case magic::kStop:
            if (stagePlay.timeStopFrames >= 1) break;
            Timers(p, 300, 60);
            p.anim = kPoseStillCast;
            StopVoice(p, kVoiceStop);
            break;
        case magic::kSlow:
            if (stagePlay.slowFrames >= 1) break;
            p.anim = kPoseStillCast;
            Timers(p, 550, 60);
            Se("SE/slow.wav");
            p.PlayVoice(kVoiceCast);
            break;
        case magic::kSnack:
            Timers(p, 300, 300);
            Face(p, kPoseSnack);
            break;
        case magic::kMeteor:
            // The meteor runs 370 frames; RunMeteor times its shower and the big meteor against
            // magicTimer.
            Timers(p, 370, 370);
            p.anim = kPoseStillCast;
            StopVoice(p, kVoiceStop);
            break;
        case magic::kGroundStrike:
            Face(p, kPoseStrike);
            Se("SE/tueswing.wav");
            p.PlayVoice(kVoiceCast);
            Timers(p, 80, 65);
            break;
        case magic::kGreatSwing:
            Timers(p, cPlayer::kSwingCast, cPlayer::kSwingLock);
            Se("SE/stardust.wav");
            Se("SE/tueswing.wav");
            p.PlayVoice(kVoiceAttack);
            Face(p, kPoseSwing);
            break;
        default:
            // Wind, small form, rolling, light and invincible cast nothing: they act while worn.
            break;
    }
}

void RunCast(cPlayer& p) {
    // k is the number of frames since the cast began. Fire, rock, crawling spark and thunder only
    // brake after their first frame.
    const int32_t k = p.magicClock;
    switch (p.magic) {
        case magic::kNone:
        case magic::kHighSpeed:
            Swing(p, k, kEffectStaffArc, cPlayerBullet::kStaff);
            break;
        case magic::kGreatSwing:
            Swing(p, k, kEffectGreatArc, cPlayerBullet::kGreatSwing);
            break;
        case magic::kFire:
        case magic::kRock:
        case magic::kCrawlingSpark:
        case magic::kThunder:
            p.ApplyFriction();
            break;
        case magic::kIce:
            RunIce(p, k);
            break;
        case magic::kSword:
            RunSword(p, k);
            break;
        case magic::kBroom:
            RunBroom(p, k);
            break;
        case magic::kSniper:
            RunSniper(p, k);
            break;
        case magic::kAirBound:
            // Air bound needs no routine of its own: landing ends it.
            if (p.onGround) EndCast(p);
            break;
        case magic::kSpark:
            RunSpark(p, k);
            break;
        case magic::kArrow:
            RunArrow(p, k);
            break;
        case magic::kFloat:
            RunFloat(p, k);
            break;
        case magic::kCharge:
            RunCharge(p, k);
            break;
        case magic::kStop:
            RunStop(p, k);
            break;
        case magic::kSlow:
            RunSlow(p, k);
            break;
        case magic::kSnack:
            RunSnack(p, k);
            break;
        case magic::kMeteor:
            RunMeteor(p, k);
            break;
        case magic::kGroundStrike:
            RunGroundStrike(p, k);
            break;
        case magic::kInvincible:
            RunInvincible(p, k);
            break;
        default:
            break;
    }
}
