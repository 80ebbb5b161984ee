// What the fight player is told of Tubaki's two fights, read from the boss's state, pattern and frame
// as a person who knows her patterns reads them off the screen: when she may strike without warning
// (she is kept away from while a pattern runs: its shots start at her), how the things she lets out
// move (the rabbits land and walk or hop on, the bats speed up along the heading they took at first,
// the armour falls slowly and walks), and where her rows of drills will break out of the floor before
// they do. In the rematch also: how her out-moving shot homes and pushes the heroine (played through
// each of the player's plans), where her sparks crawl (their own rules run forward), how its rabbits,
// maids, their sword and the ghosts move, where the maids and the ice row come, and when each pattern
// has let out all it lets out.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "tools/gamehost/FightPlayer.h"

class cBossBase;
class cEnemyObjectBase;

namespace gamehost {

class AsukaTactics;

class TubakiTactics {
  public:
    // `boss` is the first fight's boss (kind 302) or the rematch's (305).
    TubakiTactics(const cBossBase* boss, int32_t kind) : boss_(boss), kind_(kind) {}

    // Hands all of it to the player.
    void Teach(FightPlayer& keys) const;

    // A pattern other than the idle walk runs in a fighting phase (from a little before its first shot;
    // in the rematch only until a little after its last).
    bool Risky() const;

    // What she strikes at: a rabbit walking near her while the boss idles, else the boss.
    bool Target(float* x, float* y) const;

    // Where she waits while a pattern runs: well away on her side of the boss, against the wall if
    // that is still far enough, else on the other side.
    bool WaitingPlace(const FightPlayer::Surroundings& around, float* x) const;

    // The drills still to come of the row the boss is breaking out, each box with the frames it
    // hurts (counted from the next frame).
    void Foresee(std::vector<FightPlayer::Foreseen>* out) const;

    // How near the slow shot and the out-moving shot may come before they take hold of her, and an
    // ice spike before it hurts her (with room to spare); 0 for the rest.
    static float Reach(const cEnemyObjectBase& o);

    // Where a rabbit, a bat or the armour will be over the player's horizon, by its own rules; false
    // for everything else.
    static bool Path(const cEnemyObjectBase& o, const FightPlayer::Surroundings& around,
                     std::vector<std::pair<float, float>>* path);

    // The rematch's out-moving shots as they stand now, each homing on the heroine's place and pushing
    // her out from its centre while she is within its reach; the player's plans are run against it.
    FightPlayer::Push StartPush() const;

    // Where a spark that crawls the floor, the walls and the ceiling will be over the player's horizon,
    // its own rules run forward on a copy of it (its course does not depend on the heroine, so it is
    // run once and kept); false for everything else.
    bool CrawlPath(const cEnemyObjectBase& o, std::vector<std::pair<float, float>>* path) const;

  private:
    struct Crawl;

    // The phase she fights in (0: none) and the move under way by her own names (kNone for the other
    // fight's boss or outside her phases).
    int32_t Phase() const;
    Boss_Tubaki::Move FirstMove() const;
    Boss_Tubaki02::Move RematchMove() const;

    // Where the spikes of the rematch's ice row break out.
    void ForeseeIce(std::vector<FightPlayer::Foreseen>* out) const;
    // In the rematch, the frame's own tactic before the planner (after the hearts): the sword she keeps
    // swapped back in from stock, or a sword orb walked to while the way is clear.
    bool TakeSword(const FightPlayer& keys, uint16_t last, uint16_t* buttons) const;
    // Where the rematch's bolts of thunder strike down.
    void ForeseeThunder(std::vector<FightPlayer::Foreseen>* out) const;
    // Where the rematch's maids and their sword appear, beside and above her.
    void ForeseeMaids(std::vector<FightPlayer::Foreseen>* out) const;
    // Where the next bat comes, in the bat patterns.
    void ForeseeBats(std::vector<FightPlayer::Foreseen>* out) const;

    const cBossBase* boss_;
    int32_t kind_;
    // Each spark's course from where it was first seen.
    mutable std::unordered_map<uint64_t, std::shared_ptr<Crawl>> crawls_;  // by the spark's serial
};

// Tubaki's fights as the arena's fight test and the route's walker both hand them over at the arena's
// door: the player strikes at what `tubaki` names, takes the hearts by the door first and keeps away
// while a pattern runs as in Asuka's fights (`start`, of the same boss and kind), then is taught
// Tubaki's own patterns. Both must outlive the player; `start.See()` is called before each frame's keys.
std::unique_ptr<FightPlayer> TubakiFightPlayer(const cBossBase* boss, const TubakiTactics& tubaki,
                                               AsukaTactics& start);

}  // namespace gamehost
