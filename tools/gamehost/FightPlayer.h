// A player of the fights that reads the game's state each frame and chooses the buttons a person
// would press: it reads talks with MAGIC, keeps out of the way of every harmful object and of the
// boss's body, stands off at the staff's reach from its target, turns to it and swings when the blow
// would land. It touches nothing but the held buttons, and records what it pressed.
//
// Each frame it looks ahead a few dozen frames: the harmful objects go on as they moved over the last
// frames, the heroine as her own movement rules take her under each of a handful of button plans
// (stand, walk, jump at once or a little later, swing now or after a turn), and it picks the plan
// that stays clear longest and, among the clear ones, the one that best serves the attack.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class cEnemyObjectBase;
class cBossBase;

namespace gamehost {

class FightPlayer {
  public:
    // Where the blows should go this frame; false when nothing is to be hit.
    using TargetFinder = std::function<bool(float* x, float* y)>;

    // `boss` is the boss whose body is kept away from (nullptr: none); `target` says what to hit.
    FightPlayer(const cBossBase* boss, TargetFinder target);

    // What the player is told of the boss's patterns (each optional). While `risky` holds the boss may
    // strike without warning (a dash, shots leaving it at close range): she waits well away from it and
    // does not begin a swing, which holds her still for a while.
    void SetRisky(std::function<bool()> risky) { risky_ = std::move(risky); }
    // While `hurts` holds the boss's body hurts at a touch (its dashes); without it, always.
    void SetBodyHurts(std::function<bool()> hurts) { bodyHurts_ = std::move(hurts); }

    // Frames until the boss next leaps up (-1: no leap is due), and the leap's upward speed and the
    // gravity that brings it down: she is not to be above it then.
    void SetLeap(std::function<int()> framesToLeap, float speed, float gravity) {
        framesToLeap_ = std::move(framesToLeap);
        leapSpeed_ = speed;
        leapGravity_ = gravity;
    }

    // Frames until the boss runs at her (-1: no run is due), and the run's speed.
    void SetCharge(std::function<int()> framesToCharge, float speed) {
        framesToCharge_ = std::move(framesToCharge);
        chargeSpeed_ = speed;
    }

    // What the player knows of the arena when it asks where an object goes: the top of the floor and
    // the inner faces of the walls.
    struct Surroundings {
        float floorTop, wallLeft, wallRight;
    };
    // Where a harmful object will be over the next kHorizon frames (one place a frame, from the next
    // one), for objects whose rules the caller knows better than their last frames show (walkers
    // that land and walk on, hoppers, things that speed up); false: the player's own guess.
    using PathGuess = std::function<bool(const cEnemyObjectBase& o, const Surroundings& around,
                                         std::vector<std::pair<float, float>>* path)>;
    void SetPaths(PathGuess guess) { pathGuess_ = std::move(guess); }

    // How near an object may come to her centre, for the objects whose reach the caller knows: things
    // that do not hurt but hold her (a field that slows her to a standstill, one that pushes her about)
    // and harmful ones whose true reach is less than the player's own rule takes (their radius with
    // room to spare); 0 for the rest. What holds her is kept away from as what hurts.
    void SetReaches(std::function<float(const cEnemyObjectBase& o)> reach) { reach_ = std::move(reach); }

    // Things that do not hurt but push her about (a field that throws her out from its centre), for a
    // caller that knows how they move and push: each plan gets a fresh `Push` from `start`, called once
    // a frame after her own step with where she stood before it (where the game's objects see her in
    // that frame) and her speeds, which it changes as the pushing does; it says whether it pushed her.
    // A plan pays `cost` for each frame she is pushed (she is out of her own hands then), weighed as the
    // distance from where she would stand is. Without it nothing pushes.
    using Push = std::function<bool(float x, float y, float* vx, float* vy)>;
    void SetPushes(std::function<Push()> start, float cost) {
        pushStart_ = std::move(start);
        pushCost_ = cost;
    }

    // Where she waits while the boss may strike (see SetRisky), when the caller knows a better place
    // than well away on her side of it; false: that place.
    void SetWaitingPlace(std::function<bool(const Surroundings& around, float* x)> place) {
        place_ = std::move(place);
    }

    // Harm that is not there yet but is sure to come (a pattern's timed strikes): while frames `from`
    // to `to` (1: the next frame) run, her centre must not be inside the box.
    struct Foreseen {
        float left, top, right, bottom;
        int from, to;
    };
    void SetForeseen(std::function<void(std::vector<Foreseen>*)> foresee) { foresee_ = std::move(foresee); }

    // Plans that end in the air are played on until she lands (at most kLandingLimit frames more),
    // against the foreseen strikes.
    void SetLandingChecked(bool checked) { landingChecked_ = checked; }
    static constexpr int kLandingLimit = 60;
    // The boss's sideways speed as the caller knows it from its pattern (true: `vx` is set), instead of
    // the speed measured from its last two frames, which a wall pushing it back makes jitter.
    void SetBossSpeed(std::function<bool(float* vx)> speed) { bossSpeed_ = std::move(speed); }
    // Whether the boss turns back at the walls (it does unless told); one that does not stays there.
    void SetBossTurnsAtWalls(bool turns) { bossTurns_ = turns; }

    // Measures of the fight, for a boss that differs from the first ones: how far from the target she
    // stands to strike (the blow reaches well beyond), how near the boss's body may hurt, and how fast
    // the bouncing things here leave the floor.
    void SetStandOff(float standOff) { standOff_ = standOff; }
    void SetBossTouch(float touch) { bossTouch_ = touch; }
    void SetHopSpeed(float speed) { hopSpeed_ = speed; }
    // How near the target's centre the blow must pass to land: a foe whose body is large is struck
    // from farther off than a boss's centre.
    void SetBlowReach(float reach) { blowReach_ = reach; }

    // A magic she keeps and swings instead of the staff (one taken on the way in for this fight); any
    // other is thrown away as before. 0: none is kept.
    void SetKeptMagic(int32_t magic) { keptMagic_ = magic; }
    // How near the blow's centre a harmful object is swept away by it (the great staff's swing clears
    // shots); 0 for the rest. With it a swing is weighed as a way out of harm too, landing or not.
    void SetBlowClears(std::function<float(const cEnemyObjectBase& o)> clears) {
        clears_ = std::move(clears);
    }
    // While the boss may strike (see SetRisky) a swing is weighed too, as a way out of harm only: one
    // that fells what would reach her (a thing one blow fells) is taken when no plan without it stays
    // clear. Off unless set.
    void SetSweepsWhileRisky(bool sweeps) { sweepsWhileRisky_ = sweeps; }
    // The side of the target she strikes from (+1 its right, -1 its left, 0 the side she is on), for a
    // foe whose patterns leave one side alone.
    void SetStrikingSide(std::function<int()> side) { side_ = std::move(side); }

    // A tactic of the caller's own that may choose the buttons instead of the planner (outside talks and
    // the clear): given the last frame's buttons, it returns true with `buttons` set when it takes the
    // frame. The threats are still read every frame, so the planner takes over where it lets go.
    using Override = std::function<bool(uint16_t last, uint16_t* buttons)>;
    void SetOverride(Override take) { override_ = std::move(take); }
    // Whether she begins swings of her own (she does unless told): a caller that casts a kept magic
    // from afar by its own tactic turns them off while she holds it.
    void SetSwings(bool swings) { swings_ = swings; }
    // For such a tactic, asked from inside its override: whether harm stays clear of her if she stands
    // still for `hold` frames (a cast that holds her) and then goes as best she can, or if she walks
    // toward `dir` (-1 left, +1 right) for a few frames and then goes as best she can.
    bool StandingIsSafe(int hold) const;
    bool WalkingIsSafe(int dir) const;

    // The buttons for this frame, from the state the last frame left; recorded.
    uint16_t Buttons();

    // Every frame's buttons since the first call, in order.
    const std::vector<uint16_t>& Pressed() const { return pressed_; }
    // The recording as an input script (frame numbers counted from the first call plus `firstFrame`).
    std::string Script(uint64_t firstFrame) const;

    // The boss as a target: its centre.
    static TargetFinder BossTarget(const cBossBase* boss);

    // The plan's frames looked ahead.
    static constexpr int kHorizon = 56;

  private:
    struct Threat {
        float x, y, vx, vy, ay, radius;
        float ground;  // the height it bounces back from, 0 none
        float gravity = 0.0f;
        float maxFall = 0.0f;
        bool fragile = false;  // one blow of the staff fells it
        const cEnemyObjectBase* object = nullptr;
    };
    struct Track {
        float x, y, vx, vy;
        int seen;
        float gravity = 0.0f;  // the most it has been seen to speed up downward in a frame
        float maxFall = 0.0f;  // the fastest it has been seen to fall
    };
    struct Plan {
        int dirEarly = 0;  // -1 left, 0 none, +1 right, 2 toward her place, until switchAt
        int dirLate = 0;   // and after them
        int jumpAt = -1;   // the frame the jump is pressed; -1 none
        int jumpHold = 0;  // frames it is held
        int swingAt = -1;  // the frame MAGIC is pressed; -1 none
        int turnDir = 0;   // the direction tapped for one frame before the swing
        // The frame dirEarly gives way to dirLate.
        int switchAt = kSwitchAt;
    };
    static constexpr int kSwitchAt = 10;
    // The least danger over the plans that begin with `firstDir` until `switchAt`.
    float LeastDanger(int firstDir, int switchAt) const;

    void ReadThreats();
    bool BossBodyHurts() const;
    // The inner faces of the walls at both ends of the floor.
    void FindWalls();
    uint16_t PlanButtons(const Plan& plan, int t) const;
    // How deep and how soon harmful things reach her under the plan (0: never); how far she ends from
    // where she would strike from, and whether the plan's blow lands.
    float Simulate(const Plan& plan, float* endCost, bool* blowLands) const;
    uint16_t Fight();

    const cBossBase* boss_;
    TargetFinder target_;
    std::vector<Threat> threats_;
    std::vector<std::vector<std::pair<float, float>>> paths_;  // each threat's place over the horizon
    std::unordered_map<uint64_t, Track> tracks_;  // by the object's serial
    std::vector<uint16_t> pressed_;
    std::vector<uint16_t> firstButtons_;  // each plan's buttons on its first frame
    mutable uint16_t firstOfPlan_ = 0;
    uint16_t last_ = 0;
    float floorY_ = -1.0f;
    bool haveTarget_ = false;
    float targetX_ = 0.0f, targetY_ = 0.0f, targetVx_ = 0.0f, targetVy_ = 0.0f;
    float lastTargetX_ = 0.0f, lastTargetY_ = 0.0f;
    bool hadTarget_ = false;
    float bossVx_ = 0.0f, bossVy_ = 0.0f, lastBossX_ = 0.0f, lastBossY_ = 0.0f;
    std::function<bool()> risky_;
    std::function<bool()> bodyHurts_;
    std::function<int()> framesToLeap_;
    std::function<int()> framesToCharge_;
    PathGuess pathGuess_;
    std::function<float(const cEnemyObjectBase&)> reach_;
    std::function<bool(const Surroundings&, float*)> place_;
    std::function<Push()> pushStart_;
    float pushCost_ = 0.0f;
    bool havePlace_ = false;
    bool landingChecked_ = false;
    float placeX_ = 0.0f;
    std::function<void(std::vector<Foreseen>*)> foresee_;
    std::vector<Foreseen> foreseen_;
    Override override_;
    std::function<bool(float*)> bossSpeed_;
    bool bossTurns_ = true;
    float standOff_;
    float bossTouch_;
    float hopSpeed_;
    float blowReach_;
    float chargeSpeed_ = 0.0f;
    float leapSpeed_ = 0.0f;
    float leapGravity_ = 0.0f;
    float bossAy_ = 0.0f;
    float bossFloorY_ = -1.0f;
    float bossLow_ = 0.0f, bossHigh_ = 0.0f;
    float wallLeft_ = 0.0f, wallRight_ = 0.0f;
    int frame_ = 0;
    int32_t keptMagic_ = 0;
    bool sweepsWhileRisky_ = false;
    std::function<int()> side_;
    std::function<float(const cEnemyObjectBase&)> clears_;
    bool swings_ = true;
};

}  // namespace gamehost
