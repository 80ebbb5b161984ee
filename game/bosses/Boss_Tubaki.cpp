/*
 * Drives Tubaki's first fight on top of cTubakiBoss. The constructor passes her Params: two phases
 * with gauges 60 and 80, her before and after talks, and achievements 4 and 5. It also passes her
 * Flavour. On each phase frame, RunPhase either idles on pattern 0 or sends the current pattern
 * through MoveOf to one of nine pattern scripts. Each script acts on fixed values of the frame
 * counter, calls Carry on frame 1 and ends with EndPattern. Idle draws the next pattern with
 * Choose once kIdleFrames have passed. batOffset and drillCount carry values across the frames of
 * a pattern.
 */
#include "game/bosses/Boss_Tubaki.h"

#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/talk/TubakiTalks.h"

namespace {

// Two phases of 60 and then 80. The approach distance and the state after the closing talk are
// shared with cTubakiBoss, and achievements 4 and 5 are the clear and the unhurt ones.
cStandardBoss::Params TubakiParams() {
    cStandardBoss::Params p;
    p.phases = 2;
    p.gauge[0] = 60.0f;
    p.gauge[1] = 80.0f;
    p.approachDistance = cTubakiBoss::kApproachDistance;
    p.beforeTalk = &TalkTubakiBefore;
    p.afterTalk = &TalkTubakiAfter;
    p.clearAchievement = 4;
    p.unhurtAchievement = 5;
    p.afterTalkState = cTubakiBoss::kAfterTalk;
    return p;
}

// Built from {}, so any field not set here starts value-initialised.
cTubakiBoss::Flavour TubakiFlavour() {
    cTubakiBoss::Flavour f{};
    f.gravity = true;
    f.horizontalApproach = false;
    f.bossMusicAfterTalk = true;
    f.pictures = false;
    f.defeatAtOnce = false;
    f.defeatVoice = nullptr;
    return f;
}

}  // namespace

// hp and maxHp start at 90, apart from the 60 and 80 gauges in her Params.
Boss_Tubaki::Boss_Tubaki() : cTubakiBoss(TubakiParams(), TubakiFlavour()) {
    hp = maxHp = 90.0f;
}

// Pattern 0 is her idle drift, and any other number is looked up in kMoves for this phase.
void Boss_Tubaki::RunPhase(int32_t phase) {
    if (pattern == 0) {
        Idle(phase);
    } else {
        UpdatePattern(phase);
    }
}

void Boss_Tubaki::UpdatePattern(int32_t phase) {
    // MoveOf gives kNone for a phase or pattern outside kMoves, and that lands in default, which
    // calls EndPattern on the pattern's first frame.
    switch (MoveOf(phase, pattern)) {
        case Move::kFireBursts: FireBursts(); break;
        case Move::kArmour: Armour(); break;
        case Move::kThrownRabbits: ThrownRabbits(); break;
        case Move::kDrillRows: DrillRows(phase); break;
        // In phase 1 she rises for 40 frames and then sends a bat every 30. In phase 2 she rises
        // for 50 and sends one every 20.
        case Move::kBats:
            if (phase == 1) {
                Bats(30, 40);
            } else {
                Bats(20, 50);
            }
            break;
        case Move::kSlowShot: SlowShot(phase); break;
        case Move::kFireRings: FireRings(); break;
        case Move::kStars: Stars(); break;
        case Move::kRabbitVolley: RabbitVolley(); break;
        default: EndPattern(); break;
    }
}

// She drifts toward the heroine, turns at frame 30 (the first phase with a little slack on her left)
// and draws her next pattern at 80.
void Boss_Tubaki::Idle(int32_t phase) {
    const int32_t f = frame;
    holdsMagic = 0;
    maxFall = 1.0f;
    // On frame 0 or 1, vx is cleared before Toward runs, so the drift starts from rest.
    if (f <= 1) {
        vx = 0.0f;
        Toward(2.0f, 5, 1, 4, 0);
    }
    if (f == 30) {
        // In phase 1 only, a heroine up to 3 pixels to her right still counts as on her left. For
        // example, with x = 500 and the heroine at 502, 502 < 503 gives vx = −2.
        const float slack = phase == 1 ? 3.0f : 0.0f;
        if (PlayerX() < x + slack) {
            vx = -2.0f;
            anim = Pose(5, 3);
        } else {
            vx = 2.0f;
            anim = Pose(4, 2);
        }
    }
    // x moves by vx on every idle frame, so she keeps her last direction until the next pattern is
    // drawn.
    x += vx;
    if (f >= kIdleFrames) Choose(kPatterns, kRedraws);
}

void Boss_Tubaki::Burst(int32_t count, int32_t step, float speed) {
    // Shot i goes at step·i, so count·step close to 65536 spreads the shots over one turn: 5×13107
    // = 65535 and 8×8192 = 65536.
    for (int32_t i = 1; i <= count; ++i) {
        Se("SE/magic_fire.wav");
        Make(ObjectKinds::kEnemyBullet, 1, speed, step * i);
    }
}

void Boss_Tubaki::FireBursts() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(1);
        Voice("voice/tu_eishou01.wav");
    }
    // For 69 frames, vy becomes −2 only while y > 500, and the charge effect shows every 6th
    // frame. After that, vy is held at 0.
    if (f < 70) {
        if (y > 500.0f) vy = -2.0f;
        Face(5, 4);
        if (f % 6 == 0) Effect(33, 3, RandomAngle());
    } else {
        vy = 0.0f;
    }
    if (f == 80) Effect(9);
    if (f == 100) {
        Voice("voice/tu_magic03.wav");
        Burst(5, 13107, 6.0f);
    }
    if (f == 110) Burst(8, 8192, 3.0f);
    if (f == 150) EndPattern();
}

// She backs away from the heroine and sends a suit of armour walking at her.
void Boss_Tubaki::Armour() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(4);
        maxFall = 3.0f;
        Voice("voice/tu_magic04.wav");
        // Both tests run. A heroine strictly between x and x+5 passes both, and the second wins
        // with vx = −2. One of the two always fires, so vx always becomes ±2 pointing away from
        // the heroine.
        if (PlayerX() < x + 5.0f) {
            vx = 2.0f;
            anim = Pose(5, 1);
        }
        if (x < PlayerX()) {
            vx = -2.0f;
            anim = Pose(4, 0);
        }
    }
    if (f < 70) {
        x += vx;
        if (f % 6 == 0) Puff(40);
    }
    Face(Pose(5, 10), Pose(4, 11));
    if (f == 90) Effect(35, 0, RandomAngle());
    if (f == 100) {
        Se("SE/enemyshoukan.wav");
        // The armour appears 30 above her and is given +2 when the heroine is at or right of her
        // x, else −2.
        MakeAt(x, y - 30.0f, ObjectKinds::kTubakiArmor, 0, x <= PlayerX() ? 2.0f : -2.0f, 0);
    }
    if (f == 150) EndPattern();
}

// She floats up and away, then throws three rabbits at the heroine.
void Boss_Tubaki::ThrownRabbits() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(10);
        maxFall = 0.0f;
    }
    // Before frame 70, x advances by vx both here and in the f < 110 step below, so she covers
    // 2·vx a frame.
    if (f < 70) {
        Steer(100.0f, 2.0f);
        Face(5, 4);
        if (PlayerLeft()) {
            vx = 1.0f;
            anim = Pose(5, 1);
        }
        if (PlayerRight()) {
            vx = -1.0f;
            anim = Pose(4, 0);
        }
        x += vx;
        if (f % 6 == 0) Puff(40);
    }
    if (f == 1) {
        Voice("voice/tu_eishou02.wav");
        Toward(2.0f, 5, 3, 4, 2);
    }
    if (f < 110) x += vx;
    // From 110 on, x no longer changes. The three rabbits at 120, 125 and 130 take the vx set
    // here, vx − 1 and vx + 1.
    if (f == 110) {
        Voice("voice/tu_magic02.wav");
        Effect(35, 0, RandomAngle());
        if (PlayerLeft()) {
            vx = -2.0f;
            anim = 10;
        }
        if (PlayerRight()) {
            vx = 2.0f;
            anim = 11;
        }
    }
    if (f == 120) {
        Se("SE/puni.wav");
        Make(ObjectKinds::kNormalUsagi, 0, vx, 11);
    }
    if (f == 125) {
        Se("SE/puni.wav");
        Make(ObjectKinds::kKuroUsagi, 0, vx - 1.0f, 11);
    }
    if (f == 130) {
        Se("SE/puni.wav");
        Make(ObjectKinds::kPinkUsagi, 0, vx + 1.0f, 0);
    }
    if (f == 170) EndPattern();
}

// Two rows of drills break out of the floor from her outward, a pair every 6 (5) frames.
void Boss_Tubaki::DrillRows(int32_t phase) {
    const int32_t f = frame;
    const bool first = phase == 1;
    const int32_t still = first ? 110 : 70;  // she rises or sinks to the heroine's height until then
    if (f == 1) {
        Carry(3);
        drillCount = 0;
        if (first) {
            Voice("voice/tu_eishou04.wav");
            if (PlayerLeft()) {
                anim = 10;
                vx = 2.0f;
            }
            if (PlayerRight()) {
                anim = 11;
                vx = -2.0f;
            }
        }
    }
    if (f < still && f % 6 == 0) Puff(12);
    AttackPose();
    // Phase 1 chases the heroine's height at 3 a frame through frame 110, one frame past `still`.
    // Phase 2 stops at 69, one frame before it.
    if (f < (first ? 111 : 70)) {
        vy = y <= PlayerY() ? 3.0f : -3.0f;
    } else {
        vy = 0.0f;
    }
    // Both branches play the same effect, freeze sound and voice, only in a different order.
    if (f == still) {
        if (first) {
            Effect(35, 0, RandomAngle());
            Se("SE/freeze.wav");
            Voice("voice/tu_magic01.wav");
        } else {
            Voice("voice/tu_magic01.wav");
            Effect(35, 0, RandomAngle());
            Se("SE/freeze.wav");
        }
    }
    const int32_t every = first ? 6 : 5;
    // Phase 1 makes pairs at 126, 132, … 360, forty in all, from 80 out to 50 + 30·40 = 1250 on
    // each side. Phase 2 makes them at 85 to 280 every 5, again forty, from 90 out to 1650. Each
    // pair is placed from her x at that frame.
    if (f > (first ? 120 : 80) && f % every == 0) {
        Se("SE/floorbrake_first.wav");
        ++drillCount;
        const float offset = 50.0f + (first ? 30.0f : 40.0f) * static_cast<float>(drillCount);
        MakeAt(x + offset, y + 20.0f, ObjectKinds::kTubakiDrill, 0, 0.0f, 0);
        MakeAt(x - offset, y + 20.0f, ObjectKinds::kTubakiDrill, 0, 0.0f, 0);
    }
    if (f == (first ? 361 : 281)) EndPattern();
}

// Bats every `every` frames once the call is over, each two frames ahead of the puff at its place.
void Boss_Tubaki::Bats(int32_t every, int32_t from) {
    const int32_t f = frame;
    // The phase is told apart by `every`, where 30 means phase 1.
    const bool first = every == 30;
    if (f == 1) {
        maxFall = 0.0f;
        if (first) {
            Carry(18);
            Voice("voice/tu_magic04.wav");
            if (PlayerLeft()) {
                anim = 10;
                vx = -1.0f;
            }
            if (PlayerRight()) {
                anim = 11;
                vx = 1.0f;
            }
        }
    }
    if (!first && f == 50) Voice("voice/tu_magic04.wav");
    if (f < from) {
        if (f % 6 == 0) Puff(29);
        if (first) {
            x += vx;
            vy = -2.0f;
        } else {
            vy = -1.0f;
        }
        Face(5, 4);
    }
    // Phase 1 spawns bats at 88, 118, … 238 (six) and rolls offsets at 90, 120, … 240. Phase 2
    // spawns at 58, 78, … 138 (five) and rolls at 60, 80, … 140. The first bat of each run
    // therefore uses the offset left over from before the pattern.
    if (f > (first ? 60 : 50)) {
        if (f % every == 0) {
            EffectAt(x + batOffset, y + batOffset, 42, 0, RandomAngle());
            // The same offset is added to both x and y, so the bats appear along a diagonal
            // through her.
            batOffset = static_cast<float>(stageServices.random() % 200 - 100);
        }
        if ((f + 2) % every == 0) {
            Se("SE/enemyshoukan.wav");
            MakeAt(x + batOffset, y + batOffset, ObjectKinds::kKoumori, 0, 5.0f, 0);
        }
    }
    if (f == (first ? 241 : 151)) EndPattern();
}

void Boss_Tubaki::SlowShot(int32_t phase) {
    const int32_t f = frame;
    const bool first = phase == 1;
    if (f == 1) {
        Carry(2);
        if (first) {
            Voice("voice/tu_eishou03.wav");
        } else {
            // Set but not applied: the shot is aimed from where she hangs.
            if (PlayerLeft()) {
                vx = 1.0f;
                anim = Pose(5, 1);
            }
            if (PlayerRight()) {
                vx = -1.0f;
                anim = Pose(4, 0);
            }
        }
    }
    if (!first && f == 40) Voice("voice/tu_magic02.wav");
    if (f < 40) {
        if (f % 6 == 0) Puff(40);
        // Phase 1 rises only while y > 500. Phase 2 rises at 2 for all of its first 39 frames.
        if (!first || y > 500.0f) vy = -2.0f;
        Face(5, 4);
    }
    if (f == (first ? 80 : 60)) {
        if (first) Voice("voice/tu_magic02.wav");
        // One slow shot aimed with Aim() at speed 2, at frame 80 in phase 1 and 60 in phase 2. The
        // pattern then ends at 121 or 81.
        Make(ObjectKinds::kEnemyBulletSlow, 1, 2.0f, Aim());
    }
    if (f == (first ? 121 : 81)) EndPattern();
}

void Boss_Tubaki::FireRings() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(12);
        Voice("voice/tu_eishou01.wav");
        Toward(1.0f, 5, 1, 4, 0);
    }
    if (f < 50) {
        x += vx;
        vy = -2.0f;
        Face(5, 4);
    } else {
        vy = 0.0f;
    }
    if (f == 60) Effect(9);
    if (f == 80) {
        Voice("voice/tu_magic03.wav");
        // Nine shots 7281 apart (9×7281 = 65529), then at 90 fifteen shots 4369 apart (15×4369 =
        // 65535) at half the speed.
        Burst(9, 7281, 6.0f);
    }
    if (f == 90) Burst(15, 4369, 3.0f);
    if (f == 140) EndPattern();
}

// Stars fall on the heroine from above the screen.
void Boss_Tubaki::Stars() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(23);
        Voice("voice/tu_eishou03.wav");
        // vy is set only on frame 1: +1 when the heroine's y is at most hers, else −1.
        vy = PlayerY() <= y ? 1.0f : -1.0f;
    }
    Face(Pose(5, 10), Pose(4, 11));
    if (f == 70 || f == 90) EffectRing(57, 4);
    if (f == 120) Voice("voice/tu_magic04.wav");
    // Stars come at 150, 200, 250, 300 and 350. Each appears 100 above the camera's y at the
    // heroine's x of that frame and is sent at angle 16384, a quarter turn.
    if (f > 120 && f < 360 && f % 50 == 0) {
        Se("SE/stardust.wav");
        Effect(35, 0, RandomAngle());
        MakeAt(PlayerX(), gameCamera.y - 100.0f, ObjectKinds::kEnemyBullet, 9, 5.0f, 16384);
    }
    if (f == 481) EndPattern();
}

void Boss_Tubaki::RabbitVolley() {
    const int32_t f = frame;
    if (f < 60) {
        if (f % 5 == 0) Puff(40);
        vy = -2.0f;
        Face(5, 4);
    }
    if (f == 1) {
        Carry(10);
        maxFall = 0.0f;
        Voice("voice/tu_magic04.wav");
        Toward(2.0f, 5, 3, 4, 2);
    }
    if (f < 110) x += vx;
    // Until 110, x moves by vx. At 90, vx becomes −3 when PlayerLeft holds or +3 when PlayerRight
    // holds, and the five rabbits after it take their speeds from that value.
    if (f == 90) {
        Effect(35, 0, RandomAngle());
        if (PlayerLeft()) {
            vx = -3.0f;
            anim = 10;
        }
        if (PlayerRight()) {
            vx = 3.0f;
            anim = 11;
        }
    }
    // Two kNormalUsagi at vx and vx − 2, then a kKuroUsagi at 105 and two kPinkUsagi at 110 with
    // vx + 1 and vx + 3.
    if (f == 100) {
        Se("SE/enemyshoukan.wav");
        Make(ObjectKinds::kNormalUsagi, 0, vx, 11);
        Make(ObjectKinds::kNormalUsagi, 0, vx - 2.0f, 11);
    }
    if (f == 105) Make(ObjectKinds::kKuroUsagi, 0, vx - 1.0f, 11);
    if (f == 110) {
        Se("SE/enemyshoukan.wav");
        Make(ObjectKinds::kPinkUsagi, 0, vx + 1.0f, 0);
        Make(ObjectKinds::kPinkUsagi, 0, vx + 3.0f, 0);
    }
    if (f == 170) EndPattern();
}
