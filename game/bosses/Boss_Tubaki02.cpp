/*
 * Drives Tubaki's second fight on top of cTubakiBoss. She has three phases with gauges 40, 40 and
 * 50, no gravity, a horizontal approach, pictures, and damage voices on the later refills and on
 * defeat. RunPhase idles on pattern 0 and otherwise maps phase and pattern through MoveOf to one
 * of twelve pattern scripts. Each script acts on fixed values of the frame counter and calls
 * EndPattern at its last frame. Rabbit, maid and sword summons pass through MaySummon, which
 * recounts small objects on each call. batOffset and aimAngle carry values between frames.
 */
#include "game/bosses/Boss_Tubaki02.h"

#include "engine/core/VelaMath.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/talk/TubakiTalks.h"

namespace {

// Three phases of 40, 40 and 50, with achievements 16 and 17. The approach distance and after-talk
// state are shared with cTubakiBoss.
cStandardBoss::Params Tubaki02Params() {
    cStandardBoss::Params p;
    p.phases = 3;
    p.gauge[0] = 40.0f;
    p.gauge[1] = 40.0f;
    p.gauge[2] = 50.0f;
    p.approachDistance = cTubakiBoss::kApproachDistance;
    p.beforeTalk = &TalkTubaki02Before;
    p.afterTalk = &TalkTubaki02After;
    p.clearAchievement = 16;
    p.unhurtAchievement = 17;
    p.afterTalkState = cTubakiBoss::kAfterTalk;
    return p;
}

// refillVoice[0] stays value-initialised by {}. Indexes 1 and 2 get a damage voice, and
// defeatVoice gets a third.
cTubakiBoss::Flavour Tubaki02Flavour() {
    cTubakiBoss::Flavour f{};
    f.gravity = false;
    f.horizontalApproach = true;
    f.bossMusicAfterTalk = false;
    f.pictures = true;
    f.defeatAtOnce = true;
    f.refillVoice[1] = "voice/tu_damage01.wav";
    f.refillVoice[2] = "voice/tu_damage02.wav";
    f.defeatVoice = "voice/tu_damage03.wav";
    return f;
}

// A speed moved `by` away from zero (toward zero for a negative `by`), by the side vx lies on.
float Away(float vx, float by) { return vx <= 0.0f ? vx - by : vx + by; }

}  // namespace

// hp and maxHp start at 50.
Boss_Tubaki02::Boss_Tubaki02() : cTubakiBoss(Tubaki02Params(), Tubaki02Flavour()) { hp = maxHp = 50.0f; }

void Boss_Tubaki02::RunPhase(int32_t phase) {
    if (pattern == 0) {
        Idle(phase);
    } else {
        UpdatePattern(phase);
    }
}

void Boss_Tubaki02::UpdatePattern(int32_t phase) {
    switch (MoveOf(phase, pattern)) {
        case Move::kFan: Fan(); break;
        case Move::kThunder: Thunder(); break;
        case Move::kSparks: Sparks(); break;
        case Move::kIceSweep: IceSweep(); break;
        case Move::kOutMoveShot: OutMoveShot(phase); break;
        case Move::kRabbitVolley: RabbitVolley(phase); break;
        case Move::kGhostRabbits: GhostRabbits(); break;
        case Move::kMaidsAndSword: MaidsAndSword(); break;
        case Move::kBats: Bats(); break;
        case Move::kCrossShots: CrossShots(); break;
        case Move::kStars: Stars(); break;
        case Move::kRing: Ring(); break;
        default: EndPattern(); break;
    }
}

// She drifts toward the heroine a little above her, turns at frame 30 and draws her next pattern at 80.
void Boss_Tubaki02::Idle(int32_t phase) {
    const int32_t f = frame;
    holdsMagic = 0;
    // For her first 29 frames, phase 1 calls Toward each frame. Later phases reset vx to 0 and
    // then set ±2 from PlayerLeft or PlayerRight, so vx stays 0 when neither holds.
    if (f < 30) {
        if (phase == 1) {
            Toward(2.0f, 5, 1, 4, 0);
        } else {
            vx = 0.0f;
            if (PlayerLeft()) vx = -2.0f;
            if (PlayerRight()) vx = 2.0f;
        }
    }
    if (f == 30) {
        const bool right = x <= PlayerX();
        vx = right ? 2.0f : -2.0f;
        // The onGround test further down runs after this in the same frame. While she is off the
        // ground, it replaces these poses with 4 or 5 by the sign of vx, so phase 3's 2 or 3
        // stands only on the ground.
        if (phase == 1 && onGround == 0) anim = right ? 4 : 5;
        if (phase == 3) anim = right ? 2 : 3;
    }
    // Steer targets 70, 50 and 60 for phases 1, 2 and 3 until the draw at kIdleFrames.
    if (f < kIdleFrames) Steer(phase == 1 ? 70.0f : (phase == 2 ? 50.0f : 60.0f), 2.0f);
    x += vx;
    if (onGround == 0) anim = vx > 0.0f ? 4 : 5;
    if (f >= kIdleFrames) Choose(kPatterns, kRedraws);
}

bool Boss_Tubaki02::MaySummon() {
    // The count is refreshed on every call, so a summon that is checked each frame is refused the
    // moment the field reaches kSmallEnemyCap.
    smallEnemyCount = CountSmallObjects();
    return smallEnemyCount < kSmallEnemyCap;
}

void Boss_Tubaki02::Fan() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(1);
        Voice("voice/tu_eishou01.wav");
    }
    if (f < 70) {
        if (y > 500.0f) vy = -2.0f;
        Face(5, 4);
        if (f % 6 == 0) Effect(33, 3, RandomAngle());
    } else {
        vy = 0.0f;
    }
    if (f == 80) Effect(9);
    if (f == 120) Voice("voice/tu_magic03.wav");
    // Three fans at 100, 120 and 140, each re-aimed. Each fan is five shots at speed 4 at the aim
    // −6000, −3000, 0, +3000 and +6000. The voice at 120 lands on the second fan.
    if (f == 100 || f == 120 || f == 140) {
        aimAngle = Aim();
        for (int32_t k = -2; k <= 2; ++k) {
            Se("SE/magic_fire.wav");
            Make(ObjectKinds::kEnemyBullet, 1, 4.0f, aimAngle + 3000 * k);
        }
    }
    if (f == 170) EndPattern();
}

// Two lines of thunderbolts strike from the top of the map and close in on her.
void Boss_Tubaki02::Thunder() {
    const int32_t f = frame;
    if (f == 1) Carry(4);
    if (f < 80) Steer(60.0f, 1.0f);
    if (f == 100) Voice("voice/tu_magic04.wav");
    if (f < 110 && f % 6 == 0) Puff(14);
    AttackPose();
    // Sixteen pairs, on frames 104, 117, … 299, each at y 0 and 500 − 4f to either side of her
    // current x. At 104 they are 84 from her and at 117 they are 32. At 130 the offset is −20, so
    // the pairs have crossed and move outward until the last ones are 696 past her.
    if (f >= 104 && f <= 299 && f % 13 == 0) {
        Se("SE/thunder.wav");
        const float step = 4.0f * static_cast<float>(f);
        MakeAt(x + 500.0f - step, 0.0f, ObjectKinds::kEnemyBullet, 7, 8.0f, 0);
        MakeAt(x - 500.0f + step, 0.0f, ObjectKinds::kEnemyBullet, 7, 8.0f, 0);
    }
    if (f == 330) EndPattern();
}

void Boss_Tubaki02::Sparks() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(15);
        Voice("voice/tu_eishou02.wav");
    }
    if (f == 20) Toward(2.0f, 5, 1, 4, 0);
    if (f < 80) {
        Steer(70.0f, 1.0f);
        if (f % 8 == 0) Effect(26, 2, RandomAngle());
    }
    if (f == 80 || f == 110 || f == 140 || f == 170) {
        Se("SE/biribiri.wav");
        // At each of the four shots (80, 110, 140, 170), the side follows vx's sign: 50 to her
        // left when vx ≤ 0, else 50 to her right.
        if (vx <= 0.0f) {
            MakeAt(x - 50.0f, y, ObjectKinds::kEnemyBullet, 14, 6.0f, 1, 560);
        } else {
            MakeAt(x + 50.0f, y, ObjectKinds::kEnemyBullet, 14, 6.0f, 0, 560);
        }
    }
    x += vx;
    if (f == 240) EndPattern();
}

// A row of ice runs in along the floor from the map edge behind the heroine.
void Boss_Tubaki02::IceSweep() {
    const int32_t f = frame;
    if (f == 1) Carry(10);
    if (f == 40 || f == 60 || f == 80) EffectRing(12, 8);
    Steer(0.0f, 3.0f);
    if (f == 100) {
        AttackPose();
        Effect(35, 0, RandomAngle());
        Se("SE/freeze.wav");
        Voice("voice/tu_magic02.wav");
    }
    // The first piece comes at 114 with run 18, and run grows by 42 every 6 frames up to 1782 at
    // 366. anim 11 counts run from x 0, anim 10 mirrors it from mapBase.width, and any other anim
    // sends nothing. The row sits at mapBase.height − 160.
    if (f > 110 && f % 6 == 0) {
        Se("SE/floorbrake_first.wav");
        const float row = static_cast<float>(mapBase.height) - 160.0f;
        const float run = 7.0f * static_cast<float>(f) - 780.0f;
        if (anim == 11) MakeAt(run, row, ObjectKinds::kEnemyBulletIceTubaki02, 0, 0.0f, 0);
        if (anim == 10)
            MakeAt(static_cast<float>(mapBase.width) - run, row, ObjectKinds::kEnemyBulletIceTubaki02, 0,
                   0.0f, 0);
    }
    if (f == 370) EndPattern();
}

// The shot that flies out and turns: straight from her in phase 1, aimed at the heroine later.
void Boss_Tubaki02::OutMoveShot(int32_t phase) {
    const int32_t f = frame;
    // Phase 1 fires at angle 0 with speed 1.4 at frame 80 and returns early. Every other phase
    // uses the code below.
    if (phase == 1) {
        if (f == 1) {
            Carry(2);
            Voice("voice/tu_magic04.wav");
        }
        if (f == 20) Toward(1.0f, 5, 1, 4, 0);
        if (f == 60) Effect(9);
        if (f == 80) {
            Se("SE/windshot.wav");
            Make(ObjectKinds::kEnemyBulletOutMove, 0, 1.4f, 0);
        }
        x += vx;
        if (f == 150) EndPattern();
        return;
    }
    const bool second = phase == 2;
    if (f == 1 && second) Carry(2);
    // Phase 2 steers toward 0 at 2, fires the aimed shot at 60 with speed 1.5, and ends at 131.
    // Other phases steer toward 120 at 1, show the effect at 50, fire at 1.6, and end at 91.
    if (f == 40) Voice(second ? "voice/tu_eishou03.wav" : "voice/tu_magic02.wav");
    if (f < 40) {
        if (f % 6 == 0) Puff(40);
        Face(5, 4);
        if (second) {
            Steer(0.0f, 2.0f);
        } else {
            Steer(120.0f, 1.0f);
        }
    }
    if (!second && f == 50) Effect(9);
    if (f == 60) {
        if (second) Effect(9);
        Se("SE/windshot.wav");
        Make(ObjectKinds::kEnemyBulletOutMove, 1, second ? 1.5f : 1.6f, Aim());
    }
    if (f == (second ? 131 : 91)) EndPattern();
}

// Five rabbits thrown after her flight toward the heroine, while the field is not already full.
void Boss_Tubaki02::RabbitVolley(int32_t phase) {
    const int32_t f = frame;
    const bool second = phase == 2;
    if (f == 1) {
        Carry(second ? 4 : 12);
        if (!second) maxFall = 0.0f;
    }
    if (f < 60) {
        if (f % 5 == 0) Puff(40);
        Face(5, 4);
    }
    // Phase 2 steers only before frame 100. Other phases use the three-argument Steer on every
    // frame.
    if (second) {
        if (f < 100) Steer(0.0f, 1.0f);
    } else {
        Steer(0.0f, 2.0f, 1.0f);
    }
    if (f == 1) {
        Voice(second ? "voice/tu_eishou02.wav" : "voice/tu_magic04.wav");
        Toward(2.0f, 5, 3, 4, 2);
    }
    if (f < 110) x += vx;
    if (f == 80) {
        Effect(35, 0, RandomAngle());
        AttackPose();
    }
    // MaySummon is asked on every frame, so each of the five spawns from 100 to 120 is checked
    // against the cap on its own frame. An early rabbit can come while a later one is refused.
    if (MaySummon()) {
        if (f == 100) {
            Se("SE/puni.wav");
            if (second) {
                Make(ObjectKinds::kNormalUsagi, 0, vx, 11);
            } else {
                // Away(2, −1.5) = 0.5 and Away(−2, −1.5) = −0.5. The five speeds therefore run
                // from 1.5 slower to 2 faster than vx along her direction, and vx = 0 counts as
                // the left side.
                Make(ObjectKinds::kBigBallUsagi, 0, Away(vx, -1.5f), 11);
            }
        }
        if (f == 105) Make(ObjectKinds::kKiUsagi, 0, Away(vx, -1.0f), 11);
        if (f == 110) {
            Se("SE/puni.wav");
            Make(ObjectKinds::kAoUsagi, 0, Away(vx, 0.5f), 0);
        }
        if (f == 115) Make(ObjectKinds::kMidoriUsagi, 0, Away(vx, 1.5f), 0);
        if (f == 120) {
            Se("SE/puni.wav");
            Make(ObjectKinds::kPinkUsagi, 0, Away(vx, 2.0f), 0);
        }
    }
    if (f == 160) EndPattern();
}

// Two ghost rabbits, twice; they come however full the field is.
void Boss_Tubaki02::GhostRabbits() {
    const int32_t f = frame;
    if (f == 1) Carry(3);
    if (f < 100) Steer(0.0f, 2.0f);
    if (f == 100) Voice("voice/tu_magic02.wav");
    if (f < 70 && f % 6 == 0) Puff(12);
    // Four ghost rabbits in all: one at +3 and one at −3, at 100 and again at 130.
    if (f == 100 || f == 130) {
        Se("SE/enemyshoukan.wav");
        Effect(42, 0, RandomAngle());
        Make(ObjectKinds::kGorstUsagi, 0, 3.0f, 0, 1);
        Make(ObjectKinds::kGorstUsagi, 0, -3.0f, 0, 1);
    }
    if (f == 181) EndPattern();
}

void Boss_Tubaki02::MaidsAndSword() {
    const int32_t f = frame;
    if (f == 1) Carry(6);
    if (f < 80) Steer(70.0f, 1.0f);
    if (f == 50) Voice("voice/tu_magic01.wav");
    if (f < 70 && f % 6 == 0) Puff(15);
    // MaySummon runs first, so the count is refreshed every frame even though only frame 100 can
    // summon. Then two kMeidosan appear 80 to either side with 2 and −2, and a kOkimonoSword
    // appears 120 above her.
    if (MaySummon() && f == 100) {
        Se("SE/enemyshoukan.wav");
        Effect(42, 0, RandomAngle());
        MakeAt(x + 80.0f, y, ObjectKinds::kMeidosan, 0, 2.0f, 0, 2);
        MakeAt(x - 80.0f, y, ObjectKinds::kMeidosan, 0, -2.0f, 0, 2);
        MakeAt(x, y - 120.0f, ObjectKinds::kOkimonoSword, 0, 0.0f, 0, 2);
    }
    if (f == 251) EndPattern();
}

// A bat every 17 frames, each two frames ahead of the puff at its place.
void Boss_Tubaki02::Bats() {
    const int32_t f = frame;
    if (f == 1) Carry(13);
    if (f < 80) Steer(140.0f, 1.0f);
    if (f < 50) {
        vy = -1.0f;
        Face(5, 4);
        if (f % 6 == 0) Puff(29);
    }
    if (f == 50) Voice("voice/tu_magic04.wav");
    // Bats come at 66, 83, … 168, seven in all. Offsets are rolled at 51, 68, … 170, so the first
    // bat uses the value rolled at 51, and the roll at 170 is left over for a later pattern.
    if (f > 50) {
        if (f % 17 == 0) {
            EffectAt(x + batOffset, y + batOffset, 42, 0, RandomAngle());
            batOffset = static_cast<float>(stageServices.random() % 200 - 100);
        }
        if ((f + 2) % 17 == 0) {
            Se("SE/enemyshoukan.wav");
            MakeAt(x + batOffset, y + batOffset, ObjectKinds::kKoumori, 0, 5.0f, 0);
        }
    }
    if (f == 181) EndPattern();
}

void Boss_Tubaki02::CrossShots() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(1);
        Voice("voice/tu_eishou01.wav");
    }
    if (f < 90) Steer(0.0f, 2.0f);
    if (f < 70) {
        Face(5, 4);
        if (f % 6 == 0) Effect(33, 3, RandomAngle());
    } else {
        vy = 0.0f;
    }
    if (f == 80) Effect(9);
    if (f == 120) Voice("voice/tu_magic03.wav");
    // Each volley is six shots at speed 6. Three go at angle 0 from below, right of and above her,
    // and three go at 32768, half a turn, from below, left of and above her. That makes 18 over
    // the three volleys.
    if (f == 100 || f == 120 || f == 140) {
        Se("SE/magic_fire.wav");
        MakeAt(x, y + 80.0f, ObjectKinds::kEnemyBullet, 1, 6.0f, 0);
        MakeAt(x + 40.0f, y, ObjectKinds::kEnemyBullet, 1, 6.0f, 0);
        MakeAt(x, y - 80.0f, ObjectKinds::kEnemyBullet, 1, 6.0f, 0);
        MakeAt(x, y + 80.0f, ObjectKinds::kEnemyBullet, 1, 6.0f, 32768);
        MakeAt(x - 40.0f, y, ObjectKinds::kEnemyBullet, 1, 6.0f, 32768);
        MakeAt(x, y - 80.0f, ObjectKinds::kEnemyBullet, 1, 6.0f, 32768);
    }
    if (f == 180) EndPattern();
}

void Boss_Tubaki02::Stars() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(23);
        Voice("voice/tu_eishou03.wav");
        Steer(120.0f, 1.0f);
    }
    Face(Pose(5, 10), Pose(4, 11));
    if (f == 70 || f == 90) EffectRing(57, 4);
    if (f == 120) Voice("voice/tu_magic04.wav");
    // Five stars at 160, 200, 240, 280 and 320, each at speed 6.
    if (f > 120 && f < 360 && f % 40 == 0) {
        Se("SE/stardust.wav");
        Effect(35, 0, RandomAngle());
        MakeAt(PlayerX(), gameCamera.y - 100.0f, ObjectKinds::kEnemyBullet, 9, 6.0f, 16384);
    }
    if (f == 451) EndPattern();
}

// Thirty shots on an ellipse around the heroine, each set on its own angle.
void Boss_Tubaki02::Ring() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(3);
        Voice("voice/tu_eishou01.wav");
        Steer(0.0f, 1.0f);
    }
    if (f == 100) Voice("voice/tu_magic03.wav");
    if (f == 120) {
        // For thirty shots, angle 2184·i runs up to 65520, a full turn less 16. Each shot sits on
        // an ellipse 460 wide and 440 high around the heroine at its angle and is given that same
        // angle with speed −1. aimAngle keeps the last angle.
        for (int32_t i = 1; i <= kRingShots; ++i) {
            aimAngle = 2184 * i;
            const auto a = static_cast<uint16_t>(aimAngle);
            MakeAt(PlayerX() + 460.0f * VelaMath::Cos(a), PlayerY() + 440.0f * VelaMath::Sin(a),
                   ObjectKinds::kEnemyBullet, 4, -1.0f, aimAngle, 210);
        }
    }
    if (f == 201) EndPattern();
}
