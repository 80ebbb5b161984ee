/*
 * Runs the shared boss state machine. The constructor clamps the phase count, and all state
 * numbers derive from it. Update does the logic of each state: standing during the approach,
 * filling the gauge, or running the phase's patterns, then gravity in every state. Collide keeps
 * the boss on the map, locks play once the heroine lands, and in fights applies shots and ends the
 * phase. DrawFrame draws first, then drives the walk-in, both talks, the gauge, the defeat wait
 * and the one-frame clear. Fill and fight states alternate from kFirstFill: an even offset is a
 * fill, an odd one a fight.
 */
#include "game/bosses/cStandardBoss.h"

#include <cmath>

#include "game/bosses/BossWalkIn.h"
#include "game/core/AchievementStates.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"

namespace {

constexpr int32_t kClearStateVictory = 5;

void PlayVoice(const char* file) {
    // A null file is skipped, so a boss may leave its hurt or defeat voice unset.
    if (file != nullptr) stageServices.playVoice(file);
}

// An achievement state only rises.
void Raise(int32_t entry, int32_t to) {
    // Out-of-range entries are ignored, including the default -1 that stands for no achievement.
    if (entry < 0 || entry >= kAchievementCount) return;
    // A higher state is never lowered, so an earlier 2 survives a later 1.
    if (achievementStates[entry] < to) achievementStates[entry] = to;
}

}  // namespace

cStandardBoss::cStandardBoss(const Params& params) : params_(params) {
    // Clamping to 1..8 keeps the gauge index fill - 1 inside the array. A count of 0 becomes 1,
    // and 12 becomes 8.
    if (params_.phases < 1) params_.phases = 1;
    if (params_.phases > kMaxPhases) params_.phases = kMaxPhases;
    phaseCount = phasesLeft = params_.phases;
}

int32_t cStandardBoss::FillPhase() const {
    // With 2 phases, state 2 gives fill 1 and state 4 gives fill 2. States 3 and 5 are fights and
    // give 0, and state 6 is the defeat.
    if (state < kFirstFill || state >= DefeatedState() || (state - kFirstFill) % 2 != 0) return 0;
    return (state - kFirstFill) / 2 + 1;
}

int32_t cStandardBoss::FightPhase() const {
    // With 2 phases, state 3 gives (3-2)/2+1 = 1 and state 5 gives 2.
    if (state <= kFirstFill || state >= DefeatedState() || (state - kFirstFill) % 2 != 1) return 0;
    return (state - kFirstFill) / 2 + 1;
}

void cStandardBoss::RunPhase(int32_t /*phase*/) {}

void cStandardBoss::Approaching() {}

void cStandardBoss::BeforeAfterTalk() {}

void cStandardBoss::Update() {
    BeginUpdate();
    if (state == kApproach) {
        Approaching();
    } else if (const int32_t fill = FillPhase(); fill > 0) {
        // Every fill sets maxHp to its phase's gauge and climbs hp by 2 per frame up to it. The
        // hurt voice plays only on refills, from the second fill on.
        const float g = params_.gauge[fill - 1];
        maxHp = g;
        hp += 2.0f;
        if (hp > g) hp = g;
        if (fill > 1 && frame == 1) PlayVoice(params_.hurtVoice);
        if (frame > kFillFrames) {
            pattern = kIdlePattern;
            frame = 0;
            // The next state is the fight of the same phase, starting in the idle pattern at frame
            // 0.
            ++state;
        }
    } else if (const int32_t phase = FightPhase(); phase > 0) {
        RunPhase(phase);
    }
    // Gravity runs in every state, the approach and fills included.
    ApplyGravity();
}

// The map holds the boss in every state: gravity runs in the fills too, and a fill without the map
// would drop the boss through the floor before its first phase.
void cStandardBoss::Collide() {
    HitMap();
    if (state == kApproach) {
        // DrawFrame's walk-in waits for this lock, which is set once the heroine stands on the
        // ground.
        if (player.onGround == 1) stagePlay.eventLock = 1;
    } else if (FightPhase() > 0) {
        HitShots();
        // hp is checked after the shots have landed, so the hit that empties the gauge ends the
        // phase in the same frame.
        if (hp <= 0.0f) EndPhase();
    }
}

void cStandardBoss::EndPhase() {
    // This must be read before ++state, which moves the state off the fight.
    const bool last = FightPhase() == params_.phases;
    frame = 0;
    if (last) PlayVoice(params_.defeatVoice);
    ++state;
    --phasesLeft;
    // Pose 11 when the heroine is to the right or level, 10 when she is to the left.
    anim = x <= player.lastX ? 11 : 10;
    stageServices.playSe("SE/bossbrake.wav");
    stageServices.spawnEffect(x, y, 50, 0, 0);
}

void cStandardBoss::LeaveDefeat() {
    state = AfterTalkState();
    talkSystem.Begin();
    anim = x <= player.lastX ? 0 : 1;
    stageServices.stopPlayerShots();
    stageServices.stopAllEffects();
    DestroyAllEnemies();
}

void cStandardBoss::Clear() {
    stagePlay.stageClear = 1;
    stagePlay.clearState = kClearStateVictory;
    stagePlay.magicsAtClear = 0;
    stagePlay.chosenBonus = 0;
    stagePlay.clearTimer = 0;
    // A world or stage out of range marks nothing.
    const int32_t entry = (areaInfo.world - 1) * 10 + areaInfo.stage;
    if (areaInfo.world >= 1 && areaInfo.stage >= 0 && areaInfo.stage <= 9 && entry < cGameData::kStageEntries) {
        gameData.stageCleared[entry] = 1;
    }
    stagePlay.secretExit = 0;
    Raise(params_.clearAchievement, 2);
    // If she was unhurt since the talk ended, the state is 2, otherwise at least 1.
    Raise(params_.unhurtAchievement, player.unhurt == 1 ? 2 : 1);
}

void cStandardBoss::DrawFrame() {
    // The sprite is drawn first in every state.
    DrawSprite();
    if (state == kApproach) {
        // Not before she stands and play is held: the walk would add to her own moves, and a talk begun
        // in the air would hold her there (BossWalkIn.h).
        if (stagePlay.eventLock != 1) return;
        const bool level = BossWalkIn::Step(x);
        const float dx = x - player.lastX;
        const float dy = y - player.lastY;
        // The talk starts within approachDistance of the heroine, or as soon as Step returns true.
        if (std::sqrt(dx * dx + dy * dy) <= params_.approachDistance || level) {
            talkSystem.Begin();
            frame = 0;
            const int32_t facing = BossWalkIn::StandingPose();
            player.Stop();
            player.anim = facing;
            state = kTalk;
        }
    } else if (state == kTalk) {
        stagePlay.talkMode = 1;
        if (params_.beforeTalk != nullptr) {
            params_.beforeTalk(talkSystem);
        } else {
            talkSystem.End();
        }
        if (talkSystem.finished == 1) {
            // unhurt is reset here, so the achievement that Clear checks covers only the fight.
            player.unhurt = 1;
            stagePlay.eventLock = 0;
            state = kFirstFill;
        }
    } else if (FillPhase() > 0) {
        DrawHpGauge();
        OnGaugeFill();
    } else if (FightPhase() > 0) {
        DrawHpGauge();
    } else if (state == DefeatedState()) {
        if (frame > kDefeatFrames) LeaveDefeat();
    } else if (state == AfterTalkState()) {
        stagePlay.talkMode = 1;
        BeforeAfterTalk();
        if (params_.afterTalk != nullptr) {
            params_.afterTalk(talkSystem);
        } else {
            talkSystem.End();
        }
        // One state on is ClearState, since it is AfterTalkState() + 1.
        if (talkSystem.finished == 1) ++state;
    } else if (state == ClearState()) {
        Clear();
        // The next state is DoneState, so Clear runs exactly once.
        ++state;
    }
}
