// A player of the road that reads the game's state each frame and chooses the buttons a person would
// press: the title's start, the world map's paths to the next stage on its list, and each stage from
// its start through the road's doors to the goal. It reads talks with MAGIC, stops the bonus
// roulette, and hands the arenas to the fight players. It touches nothing but the held buttons, and
// records what it pressed as an input script.
//
// In a stage it steers by looking ahead: each frame it runs the heroine's own movement over the
// area's chips under a handful of button plans (run on, wait, back off, jump now or a little later,
// swing the staff) for a second or so, with the harmful objects going on as they moved over the last
// frames, and takes the first frame of the plan that keeps her clear of them and of the pits and
// brings her nearest to where she is going: the goal, or else the road's door, the rightmost door of
// the area, on which she presses UP.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class cBossBase;
class cEnemyObjectBase;

namespace gamehost {

class DarkHinaTactics;
class FightPlayer;
class LateFightPlayer;
class MidBossPlayer;
class TubakiTactics;
class AsukaTactics;
class SheepStation;

// A stage as the world map names it (stage 9, kWorldSelectStage, is the world's world-select hall). With `secret` she leaves it by its secret goal: through the
// door to the secret goal's room, then to the secret goal. A stage number of kMapShop names the shop
// node of the world's map instead: she opens the shop and leaves it; kWorldSelectStage its world-select
// node: she enters the hall and goes through the door of the world of the list's next entry.
// With a `room`, she goes through the stage's door into that area, a room with no way back (the staff
// roll), and watches it to its end, which leads to the title; the list goes on from there.
struct RouteStage {
    int32_t world;
    int32_t stage;
    bool secret = false;
    int32_t room = 0;
};
constexpr int32_t kMapShop = 0;
constexpr int32_t kWorldSelectStage = 9;

class RoutePlayer {
  public:
    // `stages`: the nodes to enter from the world map, in order. Whatever stage play starts in (the
    // title's start leads into 1-1) is played to its goal first.
    explicit RoutePlayer(std::vector<RouteStage> stages);
    ~RoutePlayer();
    RoutePlayer(const RoutePlayer&) = delete;
    RoutePlayer& operator=(const RoutePlayer&) = delete;

    // The buttons for this frame, from the state the last frame left; recorded.
    uint16_t Buttons();

    // Every stage on the list has been entered and the world map came back after the last one, or
    // play left a stage for the title (the normal ending's way back): then she waits at the title.
    bool Done() const { return done_; }
    // Play left a stage for the title.
    bool EndedAtTitle() const { return endedAtTitle_; }
    // The next entry of the list not yet entered.
    size_t NextStage() const { return next_; }
    // Misses seen so far (a frame with the miss flag set after one without).
    int Misses() const { return misses_; }

    // With shards on, she takes an area's moon shard before she heads for its door or goal.
    void TakeShards(bool on) { takeShards_ = on; }
    bool TakesShards() const { return takeShards_; }
    // The moon shard of this stage is left where it is (and kept clear of) even with shards on: the
    // dark Hina's defeat with every shard of worlds 1-6 leads to the moon tower instead of the normal
    // ending.
    void SkipShard(RouteStage stage) { skipShards_.push_back(stage); }
    // With shops on, she goes into each shop entrance she passes in a stage, once, and leaves it
    // again (buying nothing).
    void VisitShops(bool on) { visitShops_ = on; }
    // The shops she has opened (their ids).
    const std::set<int32_t>& ShopsOpened() const { return shopsOpened_; }
    // With this on, the jump a stall forces goes on toward the target in the air for as long as some
    // way on is harmless, rather than turning back whenever waiting looks a little cheaper (which lands
    // her where she stood): 1-5's platform over the gap before the antlion and the cactus by the door.
    void HoldStallJumps(bool on) { holdStallJumps_ = on; }

    // She stands still this many frames in a boss's arena before the fight player takes over (once per
    // walk). Meanwhile everything that draws random numbers runs on, so each wait meets the boss's
    // patterns in another order: a recorder tries several waits and keeps a run that wins.
    void WaitInArenas(int frames) { arenaWait_ = frames; }

    // The players it handed play to so far, as bits: a stage's test checks that its fights went to
    // the players told of them.
    enum HandOver : uint32_t {
        kMidBossPlayer = 1u << 0,    // a hall's mid-boss
        kLateFightPlayer = 1u << 1,  // the chase after Hina, Lusha, the white wizard's hall
        kAsukaTactics = 1u << 2,     // a fight player told Asuka's patterns
        kTubakiTactics = 1u << 3,    // a fight player told Tubaki's patterns
    };
    uint32_t HandedOver() const { return handedOver_; }

    const std::vector<uint16_t>& Pressed() const { return pressed_; }
    // The recording as an input script, frame numbers counted from the first call.
    std::string Script() const;

  private:
    struct Box {
        float left, top, right, bottom;
    };
    struct Threat {
        const cEnemyObjectBase* object;
        float x, y, vx, vy, radius;
        bool fragile;  // one blow of the staff fells it
        // Things that hurt when her centre is inside their box: the box in each frame looked ahead.
        std::vector<Box> boxes;
        bool hitBox = false;  // the boxes are its body's, met by her body rather than her centre
    };
    struct Track {
        float x, y, vx, vy;
        int seen;
        float gravity = 0.0f;  // the most it has been seen to speed up downward in a frame
        float ground = 0.0f;   // where it last stood
    };
    struct Body;
    struct Plan {
        int dirEarly = 1;  // -1 left, 0 none, +1 toward the target, before kSwitchFrame
        int dirLate = 1;   // and after it
        int jumpAt = -1;   // the frame the jump is pressed; -1 none
        int jumpHold = 0;  // frames it is held
        int swingAt = -1;  // the frame MAGIC is pressed; -1 none
    };

    uint16_t Title();
    uint16_t WorldMap();
    uint16_t Stage();
    uint16_t Walk();
    uint16_t Fight();
    // A hall's mid-boss whose kind the mid-boss player knows, fought by it.
    uint16_t HallFight(const cEnemyObjectBase* midBoss);
    // The chase after Hina, from the arena's door to the clear, played by the late-fight player.
    uint16_t Chase();
    // Falilina's arena, from its door to her results, played by the late-fight player.
    uint16_t Falilina();
    // The dark Hina's throne hall, from its door through her talks, her fight and the talk after it,
    // played by the late-fight player.
    uint16_t DarkHina();
    // This stage's shard is one she leaves.
    bool ShardSkipped() const;
    // The white wizard of 7-3's hall, outlasted by the late-fight player until her own shots fell her.
    uint16_t WhiteWizard(const cEnemyObjectBase& wizard);
    // Lusha's fight, from her arena's door to the door her defeat opens, played by the late-fight
    // player.
    uint16_t Lusha();
    // While a boss waits and the wait asked for (WaitInArenas) is not yet stood out: a frame of it.
    bool WaitsInArena();
    bool FleeFromAbove() const;
    // A snow monster stands between her and where she is heading (its place in `x`, when asked).
    bool SnowMonsterAhead(float* x) const;
    uint16_t Flee() const;

    // The chips of the area, read again when the area changes.
    void ReadArea();
    void ReadThreats();
    // The heavy rabbit's body in each frame looked ahead: it hangs, drops when she comes near, rests,
    // rises and waits at the top before the next drop.
    std::vector<Box> HeavyRabbitBoxes(const cEnemyObjectBase& o) const;
    // The cactus's arm in each frame looked ahead: it rests short, grows out to its longest and draws
    // back, again and again while she is near.
    std::vector<Box> CactusBoxes(const cEnemyObjectBase& o) const;
    // The suit of armour's body and its sword's point in each frame looked ahead: it swings again and
    // again while she is near, walking as it swings.
    void ArmorBoxes(const cEnemyObjectBase& o, std::vector<Box>* body, std::vector<Box>* sword) const;
    // The chip of the cell holding a point: 0 none, 1 solid, 2 a platform.
    int32_t CellAt(float x, float y) const;
    // `age` frames ahead: the solid objects go on as they moved over the last frame (lifts).
    bool SolidAt(float x, float y, int age = 0) const;
    // The solid object holding the point `age` frames ahead, with its box then and how it moves; false
    // when none does.
    bool SolidObjectAt(float x, float y, int age, Box* box, float* vx, float* vy) const;
    bool PlatformAt(float x, float y) const;
    // No floor under the way she is moving, within a few cells: a pit she is jumping over.
    bool PitAhead() const;
    // Where she is heading in this area, and whether it is a door.
    void FindTarget();
    // A door (or a shop's entrance) at `x`, `y` as the target: she stands on its floor and goes in with UP.
    void TargetDoor(float x, float y);
    // The moon shard still to be taken in this area as the target: false when there is none (or she
    // is not taking them).
    bool FindShard();
    // The next shop entrance of this area she has not been into, as the target (a door): false when
    // there is none (or she is not visiting them).
    bool FindShop();
    // The keys while a shop is open, in a stage or on the map: she leaves as soon as it lets her.
    uint16_t InShop();
    // The world map's keys while the shop node she went to is open, and the frame it closed.
    uint16_t MapShop();
    // On a secret run, the secret goal of this area, or else the door to the room that holds it, as the
    // target: false when the area has neither.
    bool FindSecretWay();
    // The area's object file (in the data the program reads) places a secret goal.
    bool AreaHoldsSecretGoal(int32_t area);
    // In a world-select hall, the door to the world the route goes on in, as the target.
    bool FindWorldDoor();
    // The door into the room the route names, as the target; false when this area has none or she is in it.
    bool FindRoomDoor();
    // The keys in the room the route names.
    uint16_t InRoom();
    // The room sent her to the title: its part of the list is done.
    void RoomLeft();
    // Standing on the snowball she rolls: the keys that jump her off it toward the target; 0 when she is
    // not on one.
    uint16_t OffTheSnowball();
    // A thing one blow fells standing still in her row between her and the target, farther than her
    // look-ahead weighs a swing at it: the place short of it to walk up to; false when there is none.
    bool PreyInTheWay(float* standX) const;
    // In an area whose view rises by itself with the goal high above her: the step of thin platform to
    // climb onto next, once it lies inside the view (until then the spot she stands on), as the
    // target; false elsewhere.
    bool ClimbWithTheView();
    // She stands on the door she is heading for.
    bool OnDoor() const;
    // Her body as the last frame left it.
    Body Now() const;
    void StepBody(Body& b, uint16_t buttons) const;
    // The harm the plan comes to (0 none; nearer frames weigh more) and how far from the target it
    // ends.
    float Simulate(const Plan& plan, float* cost) const;
    uint16_t PlanButtons(const Plan& plan, int t, const Body& b) const;

    std::vector<RouteStage> stages_;
    size_t next_ = 0;
    bool done_ = false;
    int frame_ = 0;
    int sceneFrames_ = 0;
    int32_t lastScene_ = -1;
    uint16_t last_ = 0;
    std::vector<uint16_t> pressed_;
    int misses_ = 0;
    uint32_t handedOver_ = 0;
    bool missing_ = false;
    bool missedHere_ = false;
    int stageFrames_ = 0;  // frames played since the stage (re)started
    int restartWait_ = 0;
    int removeTries_ = 0;
    float stallX_ = 0.0f;  // where she was when she last got on
    int stallFrames_ = 0;  // REMOVE presses for the magic she holds
    bool holdStallJumps_ = false;
    bool stallJump_ = false;  // in the air on the jump a stall forced

    // The area.
    int32_t areaKey_ = -1;
    int32_t columns_ = 0, rows_ = 0;
    std::vector<uint8_t> cells_;  // 1 solid, 2 platform (stood on from above)
    std::vector<Box> solidObjects_;
    std::vector<std::pair<float, float>> solidMotion_;  // each one's move over the last frame
    float targetX_ = 0.0f, targetY_ = 0.0f;
    bool targetDoor_ = false;
    bool targetFound_ = false;
    bool takeShards_ = false;
    bool visitShops_ = false;
    std::set<int32_t> shopsOpened_;
    std::set<int32_t> shopsPassed_;  // entrances that did not open for her
    int shopWait_ = 0;               // frames at the entrance she is going into
    bool mapShopOpen_ = false;  // the map's shop she went to has opened and not yet closed
    bool secretRun_ = false;    // the stage she is in is to be left by its secret goal
    int32_t room_ = 0;          // the room of the stage she is in that the route names
    int snowballJump_ = 0;      // frames the jump off a snowball is still held
    std::map<int32_t, bool> secretAreas_;  // area key -> its object file places a secret goal
    bool targetShard_ = false;  // the target is a moon shard, taken by coming near it from any side
    bool targetClimb_ = false;  // the target is a step to stand on: its height counts either way
    std::vector<Threat> threats_;
    std::unordered_map<uint64_t, Track> tracks_;  // by the object's serial

    // The fight of the arena or the hall she is in, while it lasts.
    std::unique_ptr<FightPlayer> fight_;
    // Whom a fight's players were made for: a boss or a mid-boss, by its serial (bosses and objects
    // are counted apart); none: serial 0.
    struct Foe {
        bool boss = false;
        uint64_t serial = 0;
        bool operator==(const Foe&) const = default;
    };
    static Foe FoeOf(const cBossBase* boss);
    static Foe FoeOf(const cEnemyObjectBase* midBoss);
    Foe fightFoe_;
    // The mid-boss player of the hall she is in, while its mid-boss stands (its serial).
    std::unique_ptr<MidBossPlayer> hall_;
    uint64_t hallFoe_ = 0;
    // What the fight player is told of Tubaki, while her fight lasts.
    std::unique_ptr<TubakiTactics> tubaki_;
    // What the fight player is told of Asuka (1-6, and her rematch in 4-7), while her fight lasts.
    std::unique_ptr<AsukaTactics> asuka_;
    // The late-fight player of the chase after Hina, while she is in its arena.
    std::unique_ptr<LateFightPlayer> chase_;
    // Where she plays the sheep butler's counting game, while it lasts.
    std::unique_ptr<SheepStation> sheep_;
    // The late-fight player of Falilina's arena, while she is in it.
    std::unique_ptr<LateFightPlayer> falilina_;
    // The late-fight player of the dark Hina's hall, and what it is told of her, while she is in it.
    std::unique_ptr<LateFightPlayer> darkHinaKeys_;
    std::unique_ptr<DarkHinaTactics> darkHina_;
    std::vector<RouteStage> skipShards_;
    bool endedAtTitle_ = false;
    // The late-fight player of Lusha's fight, while she is in her arena.
    std::unique_ptr<LateFightPlayer> lusha_;
    // The late-fight player of the white wizard's hall, while she stands.
    std::unique_ptr<LateFightPlayer> wizard_;
    // Frames to stand still in a boss's arena before the fight is handed over, and those stood so far.
    int arenaWait_ = 0;
    int arenaWaited_ = 0;
};

}  // namespace gamehost
