// The standard fight frame that the regular bosses share: approach with the heroine's walk-in, the
// talk before the fight, the gauge fill, the phases with a refill between them, the defeat, the talk
// after it and the hand-over to the stage-clear sequence. A boss class gives its parameters and its
// phases' attack patterns; the states are numbered 0 approach, 1 talk, 2 fill, 3 phase 1, then a
// refill and a phase for each further phase, then defeated, after-talk, clear and done.
#pragma once

#include <cstdint>

#include "game/core/cBossBase.h"

class cTalkSystem;

class cStandardBoss : public cBossBase {
  public:
    static constexpr int32_t kMaxPhases = 8;
    static constexpr int32_t kFillFrames = 90;     // a fill or refill lasts while frame <= this
    static constexpr int32_t kDefeatFrames = 90;  // the defeated boss lies this long before its talk

    struct Params {
        int32_t phases = 2;
        float gauge[kMaxPhases] = {};  // hit points of each phase
        float approachDistance = 300.0f;
        void (*beforeTalk)(cTalkSystem&) = nullptr;
        void (*afterTalk)(cTalkSystem&) = nullptr;
        int32_t clearAchievement = -1;   // set to 2 at the clear; -1 none
        int32_t unhurtAchievement = -1;  // 2 when she took no damage, else at least the hint
        const char* hurtVoice = nullptr;    // voice file at each refill's first frame
        const char* defeatVoice = nullptr;  // voice file at the last phase's end
        // The state of the talk after the fight (clear and done follow it); 0 right after the defeat.
        int32_t afterTalkState = 0;
    };

    explicit cStandardBoss(const Params& params);

    static constexpr int32_t kApproach = 0;
    static constexpr int32_t kTalk = 1;
    static constexpr int32_t kFirstFill = 2;
    // The pattern each phase starts in and comes back to, in which the boss chooses its next.
    static constexpr int32_t kIdlePattern = 0;
    int32_t DefeatedState() const { return 2 * params_.phases + 2; }
    int32_t AfterTalkState() const {
        return params_.afterTalkState > DefeatedState() ? params_.afterTalkState : DefeatedState() + 1;
    }
    int32_t ClearState() const { return AfterTalkState() + 1; }
    int32_t DoneState() const { return AfterTalkState() + 2; }
    // The phase (1..phases) whose fill or fight the state is, 0 for the other states.
    int32_t FillPhase() const;
    int32_t FightPhase() const;

    void Update() override;
    void Collide() override;
    void DrawFrame() override;

  protected:
    // The phase's attack patterns, every Update while phase `phase` runs.
    virtual void RunPhase(int32_t phase);
    // Every Update while the boss waits for her (the standing animation).
    virtual void Approaching();
    // Every drawn frame of the talk after the fight, before its script (event pictures under it).
    virtual void BeforeAfterTalk();

    // A phase ends (hp at or below 0): the next state, a phase icon less, the hurt pose toward her.
    void EndPhase();
    // The boss lies defeated long enough: its talk begins, it turns to her, shots, effects and
    // enemies go.
    void LeaveDefeat();
    // The one frame of the clear: stage play's clear from its victory step, the stage marked cleared,
    // the boss's achievements.
    void Clear();

    const Params& params() const { return params_; }

  private:
    Params params_;
};
