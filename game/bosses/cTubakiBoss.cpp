/*
 * Gives Tubaki's fights their own fight frame. It replaces the standard Update, Collide and
 * DrawFrame instead of calling them, and a Flavour switches the differences between fights:
 * gravity, event pictures, horizontal-only approach distance, boss music after the talk, an
 * immediate field clear on defeat, and per-fill voices. Update runs the state logic and then her
 * own vertical motion, Collide ends phases, and DrawFrame handles the walk-in, talks, gauge, clear
 * and her sprite. The protected helpers are what her patterns are written in: facing the heroine,
 * steering her height toward her, effects, object creation, and a random next pattern that avoids
 * the last one.
 */
#include "game/bosses/cTubakiBoss.h"

#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/bosses/BossWalkIn.h"
#include "game/core/Bgm.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cEventImages.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"

const char* const cTubakiBoss::kVoiceFiles[kVoiceCount] = {
    "voice/tu_eishou01.wav", "voice/tu_eishou02.wav", "voice/tu_eishou03.wav", "voice/tu_eishou04.wav",
    "voice/tu_magic01.wav",  "voice/tu_magic02.wav",  "voice/tu_magic03.wav",  "voice/tu_magic04.wav",
    "voice/tu_damage01.wav", "voice/tu_damage02.wav", "voice/tu_damage03.wav",
};

namespace {

// Added to vy each frame while the Flavour has gravity and vy is under maxFall.
constexpr float kGravityStep = 0.1f;
// The vy she is given once she reaches the bottom of the map.
constexpr float kPushUp = -3.0f;
constexpr int32_t kBossMusicTrack = 11;

// Her cells in the sheet.
constexpr BossPose kPoseRows[] = {
    {0, 4, 7, 0, 40, 0, 40, 64, -20, -32},
    {1, 4, 7, 160, 40, 0, 40, 64, -20, -32},
    {2, 6, 6, 0, 40, 64, 40, 64, -20, -32},
    {3, 6, 6, 240, 40, 64, 40, 64, -20, -32},
    {4, 4, 5, 0, 40, 128, 40, 66, -20, -33},
    {5, 4, 5, 160, 40, 128, 40, 66, -20, -33},
    {8, 1, 1, 360, 0, 0, 40, 64, -20, -32},
    {9, 1, 1, 320, 0, 0, 40, 64, -20, -32},
    {10, 4, 4, 160, 40, 194, 40, 64, -20, -32},
    {11, 4, 4, 0, 40, 194, 40, 64, -20, -32},
};

}  // namespace

constinit const BossPoseTable cTubakiBoss::kPoses{kPoseRows};

cTubakiBoss::cTubakiBoss(const Params& params, const Flavour& flavour) : cStandardBoss(params), flavour_(flavour) {
    // maxFall is 3, so with gravity on she falls at most about 3 pixels a frame.
    halfWidth = 20;
    halfHeight = 30;
    hitRadius = 30;
    maxFall = 3.0f;
    turnAtWall = 1;
}

// The base Update is not called, so ApplyGravity never runs here. The motion at the end of this
// method replaces it.
void cTubakiBoss::Update() {
    BeginUpdate();
    const int32_t defeated = DefeatedState();
    if (state == kApproach) {
        anim = 0;
    } else if (const int32_t fill = FillPhase(); fill > 0) {
        const float g = params().gauge[fill - 1];
        maxHp = g;
        // Unlike the standard frame, a voice may play on the first fill too, by its own entry in
        // refillVoice.
        if (frame == 1 && flavour_.refillVoice[fill - 1] != nullptr) Voice(flavour_.refillVoice[fill - 1]);
        hp += 2.0f;
        if (hp > g) hp = g;
        if (frame > kFillFrames) {
            frame = 0;
            pattern = 0;
            ++state;
        }
    } else if (const int32_t phase = FightPhase(); phase > 0) {
        RunPhase(phase);
    } else if (state == defeated) {
        // Play runs on while she lies defeated: the last shots can still hurt the heroine until the
        // field is cleared.
        if (flavour_.defeatAtOnce && frame == 1) {
            if (flavour_.defeatVoice != nullptr) Voice(flavour_.defeatVoice);
            stageServices.stopPlayerShots();
            stageServices.stopAllEffects();
            DestroyAllEnemies();
        }
        if (frame > kDefeatFrames) {
            // Unlike LeaveDefeat, she keeps the hurt pose set in Collide while the talk starts.
            state = AfterTalkState();
            talkSystem.Begin();
            if (!flavour_.defeatAtOnce) {
                stageServices.stopPlayerShots();
                stageServices.stopAllEffects();
                DestroyAllEnemies();
            }
        }
    }
    // vy steps by 0.1 and can pass maxFall by one step, for example from 2.95 to 3.05.
    if (flavour_.gravity && vy < maxFall) vy += kGravityStep;
    // At or below the map's height, y is pushed back up whatever vy was, so she can never leave
    // the bottom of the map.
    if (y >= static_cast<float>(mapBase.height)) vy = kPushUp;
    prevState = state;
    // Only the vertical position moves here.
    y += vy;
}

void cTubakiBoss::Collide() {
    HitMap();
    // Shots are applied in every state here, not only during fights as in the standard frame.
    HitShots();
    if (state == kApproach && player.onGround == 1) stagePlay.eventLock = 1;
    if (FightPhase() > 0 && hp <= 0.0f) {
        --phasesLeft;
        ++state;
        frame = 0;
        // Pose 8 when the heroine is to her left. A tie gives 9.
        anim = player.lastX < x ? 8 : 9;
        Se("SE/bossbrake.wav");
        stageServices.spawnEffect(x, y, 10, 0, 3000);
    }
}

void cTubakiBoss::DrawFrame() {
    // The event pictures are drawn first, so the gauge and her sprite come over them.
    if (flavour_.pictures) DrawEventImages();
    // The counter restarts and is raised at once, so a new pose's first drawn cell is cycle frame
    // 1. prevAnim is updated only after the sprite is drawn.
    if (anim != prevAnim) animFrame = 0;
    ++animFrame;
    if (state >= kFirstFill && state < DefeatedState()) DrawHpGauge();
    if (state == kApproach) {
        // Not before she stands and play is held: the walk would add to her own moves, and a talk begun
        // in the air would hold her there (BossWalkIn.h).
        if (stagePlay.eventLock == 1) {
            const bool level = BossWalkIn::Step(x);
            const float dx = x - player.lastX;
            // With horizontalApproach only the distance across counts. For example, 150 across and
            // 300 above measures 150 instead of about 335.
            const float dy = flavour_.horizontalApproach ? 0.0f : y - player.lastY;
            if (std::sqrt(dx * dx + dy * dy) <= kApproachDistance || level) {
                talkSystem.Begin();
                state = kTalk;
                frame = 0;
                const int32_t facing = BossWalkIn::StandingPose();
                player.Stop();
                player.anim = facing;
            }
        }
    } else if (state == kTalk) {
        stagePlay.talkMode = 1;
        // beforeTalk is called without a null check, so every Tubaki fight must supply one. The
        // same holds for afterTalk below.
        params().beforeTalk(talkSystem);
        if (talkSystem.finished == 1) {
            if (flavour_.bossMusicAfterTalk) PlayBgm(kBossMusicTrack, &bgmId);
            stagePlay.eventLock = 0;
            state = kFirstFill;
            player.unhurt = 1;
        }
    } else if (state == kFirstFill) {
        OnGaugeFill();
    } else if (state == AfterTalkState()) {
        stagePlay.talkMode = 1;
        params().afterTalk(talkSystem);
        if (talkSystem.finished == 1) state = ClearState();
    } else if (state == ClearState()) {
        Clear();
        state = DoneState();
    }
    // The sprite is drawn last in every state, over the pictures and the gauge.
    DrawSprite();
    prevAnim = anim;
}

void cTubakiBoss::DrawSprite() { kPoses.DrawCycling(kSheet, anim, animFrame, x, y); }

void cTubakiBoss::LoadVoices() { LoadVoiceEntries(kFirstVoiceEntry, kVoiceFiles, kVoiceCount); }

float cTubakiBoss::PlayerX() { return player.lastX; }

float cTubakiBoss::PlayerY() { return player.lastY; }

void cTubakiBoss::Face(int32_t left, int32_t right) {
    // The two checks are separate. If neither holds, anim stays as it was.
    if (PlayerLeft()) anim = left;
    if (PlayerRight()) anim = right;
}

void cTubakiBoss::Toward(float speed, int32_t airLeft, int32_t groundLeft, int32_t airRight, int32_t groundRight) {
    // If neither side holds, vx and anim keep their previous values.
    if (PlayerLeft()) {
        vx = -speed;
        anim = Pose(airLeft, groundLeft);
    }
    if (PlayerRight()) {
        vx = speed;
        anim = Pose(airRight, groundRight);
    }
}

void cTubakiBoss::Steer(float above, float speed, float rise) {
    // She moves by +speed while she is at or above the line `above` pixels over the heroine, and
    // rises otherwise. With the heroine at y 300 and above 100, y 150 gives +speed and y 250 gives
    // -rise, or -speed when rise is 0.
    vy = y <= PlayerY() - above ? speed : -(rise != 0.0f ? rise : speed);
}

void cTubakiBoss::Carry(int32_t magic) {
    magicId = magic;
    holdsMagic = 1;
}

void cTubakiBoss::Effect(int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

void cTubakiBoss::EffectAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(ex, ey, kind, subKind, angle);
}

// A kind's effect with sub-kind 4 at a random even angle.
void cTubakiBoss::Puff(int32_t kind) { Effect(kind, 4, RandomAngle()); }

void cTubakiBoss::EffectRing(int32_t kind, int32_t subKind) {
    for (int32_t k = 1; k <= 8; ++k) Effect(kind, subKind, 8192 * k);
}

int32_t cTubakiBoss::RandomAngle() { return 2 * stageServices.random(); }

void cTubakiBoss::Make(int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4) {
    // Unlike Asuka's Shot, the caller's fourth parameter reaches the object.
    MakeAt(x, y, kind, p1, p2, p3, p4);
}

void cTubakiBoss::MakeAt(float ox, float oy, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4) {
    objectManager.CreateObject(ox, oy, kind, p1, p2, p3, p4);
}

int32_t cTubakiBoss::Aim() const { return VelaMath::Atan2(PlayerX() - x, PlayerY() - y); }

void cTubakiBoss::Se(const char* file) { stageServices.playSe(file); }

void cTubakiBoss::Voice(const char* file) { stageServices.playVoice(file); }

void cTubakiBoss::EndPattern() {
    pattern = 0;
    frame = 0;
}

void cTubakiBoss::Choose(int32_t count, int32_t redraws) {
    // A pattern in 1..count, redrawn up to `redraws` times while it equals the last one. With
    // redraws 0, or if every redraw repeats, the same pattern can come twice in a row.
    pattern = stageServices.random() % count + 1;
    for (int32_t k = 0; k < redraws && pattern == lastPattern; ++k) pattern = stageServices.random() % count + 1;
    // The pattern is remembered even when it repeats, so the next choice avoids it.
    lastPattern = pattern;
    frame = 0;
}

int32_t cTubakiBoss::CountSmallObjects() {
    int32_t n = 0;
    // Every managed object whose kind is under kSmallEnemyKindsBelow counts, whoever created it.
    for (const cEnemyObjectBase* o : objectManager.objects) n += o->kind < kSmallEnemyKindsBelow ? 1 : 0;
    return n;
}
