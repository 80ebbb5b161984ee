#include "tools/gamehost/TubakiTactics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>

#include "engine/core/VelaMath.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/bossparts/Koumori.h"
#include "game/objects/bossparts/Tubaki_Armor.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/rabbits/AoUsagi.h"
#include "game/objects/rabbits/BigBallUsagi.h"
#include "game/objects/rabbits/KiUsagi.h"
#include "game/objects/rabbits/KuroUsagi.h"
#include "game/objects/rabbits/MidoriUsagi.h"
#include "game/objects/rabbits/NormalUsagi.h"
#include "game/objects/rabbits/PinkUsagi.h"
#include "tools/gamehost/AsukaTactics.h"
#include "tools/gamehost/Distance.h"

namespace gamehost {

namespace {

constexpr int32_t kFirstFight = Boss_Tubaki::kKind;
// The kinds she throws that walk (the plain and the black rabbit) and that hop (the pink one), as they
// call themselves once made.
constexpr int32_t kWalkingRabbit = NormalUsagi::kKind;
constexpr int32_t kBlackRabbit = KuroUsagi::kKind;
constexpr int32_t kPinkRabbit = PinkUsagi::kKind;
// The rematch's rabbits as they call themselves once made: the yellow one that stops to give off
// sparks when she comes near, the blue one that turns about when she is near, the green one that takes
// five blows, and the big ball.
constexpr int32_t kYellowRabbit = KiUsagi::kKind;
constexpr int32_t kBlueRabbit = AoUsagi::kKind;
constexpr int32_t kGreenRabbit = MidoriUsagi::kKind;
constexpr int32_t kBigBallRabbit = BigBallUsagi::kKind;  // the big ball that lands and rolls on
// The yellow rabbit walks for this many frames before it may stop, within this distance of her; it
// gives off sparks where it stopped for this long.
constexpr int32_t kYellowCalm = 80;
constexpr float kYellowNear = 90.0f;
constexpr int32_t kYellowSparks = 180;
constexpr int32_t kYellowSparking = 1;
// The blue rabbit turns about every this many frames while she is this near.
constexpr int32_t kBlueTurnEvery = AoUsagi::kTurnPeriod;
constexpr float kBlueNear = AoUsagi::kTurnReach;
// The maids' sword that thrusts (with its magic or without): it aims for this many frames, turning this
// far a frame, then thrusts at this speed for this many frames.
constexpr int32_t kSwordThrusts = 2;
constexpr int32_t kSwordThrustsWithMagic = 3;
constexpr int32_t kSwordAiming = 1;
constexpr int32_t kSwordThrusting = 2;
constexpr int32_t kSwordAimTurn = 500;
constexpr int32_t kSwordAimFrames = 59;
constexpr float kSwordThrustSpeed = 4.0f;
constexpr int32_t kSwordThrustFrames = 149;
// The ghost rabbits' ways of flying, and the wave's turn a frame.
constexpr int32_t kGhostStraight = 0;
constexpr int32_t kGhostWave = 1;
constexpr int32_t kGhostRound = 2;
constexpr int32_t kGhostWaveStep = 800;
// The armour as it calls itself once made.
constexpr int32_t kArmour = Tubaki_Armor::kKind;
// What pulls the small enemies down each frame, and the pink rabbit's hop.
constexpr float kEnemyGravity = 0.3f;
constexpr float kPinkHop = 6.55f;
// The armour sinks ever faster up to this speed.
constexpr float kArmourGravity = 0.1f;
constexpr float kArmourFall = 2.0f;
// The bat speeds up by this much a frame and takes its heading in its first frames.
constexpr float kBatAcceleration = 0.1f;
constexpr int32_t kBatAimFrames = 2;

// The slow shot halves her speed, the out-moving shot pushes her off, within this distance; room kept
// beyond what hurts or holds her, and beyond a waiting ice spike (which misses her standing centre by a
// pixel).
constexpr float kFieldReach = 60.0f;
constexpr float kRoom = 10.0f;
constexpr float kSpikeRoom = 0.5f;
constexpr float kHeroHurtRadius = 9.0f;
// The frame of each pattern (1 to 6) of the first fight's two phases in which the first harmful thing
// comes out of her: the fire, the armour, the rabbits, the drills, the bats, the slow shot; the fire
// rings, the drills, -, the bats, the slow shot, the rabbits. The stars fall on the heroine from
// above the view, nothing leaves the boss: she is struck at all through them.
constexpr int kNever = 1 << 20;
constexpr int kFirstHarm[2][6] = {{100, 100, 120, 121, 59, 80}, {80, 81, kNever, 49, 60, 100}};
// The same for the rematch's five patterns of its three phases: the fan, the thunder, the sparks, -,
// the out-moving shot; the rabbits, the ghosts, the maids, the bats, the out-moving shot; the cross
// shots, -, the ring, the rabbits, the out-moving shot. The ice row breaks out under a heroine who
// stands on the floor, and the stars fall on her from above: she is struck at through them.
constexpr int kRematchFirstHarm[3][6] = {
    {100, 104, 80, kNever, 80, kNever}, {100, 100, 100, 49, 60, kNever}, {100, kNever, 120, 100, 60, kNever}};
// And the frame of each of the rematch's patterns in which the last thing comes out of her (the
// thunder's bolts close in on her to the end); from a little after it the player is told she may be
// struck at again, what came out being seen and followed on its own.
constexpr int kRematchLastHarm[3][6] = {{140, kNever, 170, kNever, 80, kNever},
                                        {120, 130, 100, 168, 60, kNever},
                                        {140, kNever, 120, 120, 60, kNever}};
constexpr int kHarmTail = 10;
// She keeps away from this many frames before it.
constexpr int kHarmLead = 30;
// The slow shot homes at this speed; the two shots last this many frames.
constexpr float kSlowShotSpeed = 2.0f;
constexpr int32_t kSlowShotLife = 600;
constexpr int32_t kOutMoveLife = 900;
// A drill breaks out this far below the boss's centre; its box is this big about it, and it stands
// this many frames.
constexpr float kDrillDrop = 20.0f;
constexpr float kDrillHalfWidth = 11.0f;
constexpr float kDrillHalfHeight = 30.0f;
constexpr int kDrillFrames = 21;
// Half a cell: what stands taller than it is raised by the difference when placed.
constexpr float kCellHalf = 20.0f;
// How far from her she waits while a pattern runs, and the least that will do; how far from the
// walls she stands.
constexpr float kWaitDistance = 220.0f;
constexpr float kLeastWaitDistance = 170.0f;
constexpr float kWallRoom = 14.0f;
constexpr float kRematchWallRoom = 120.0f;
// A bat hurts her centre within this distance of its own; it stays about where it came for a while.
constexpr float kBatReach = 20.0f + 9.0f;
constexpr int kBatStill = 12;
// A rabbit this near her, and no higher above her than this, is struck at before the boss.
constexpr float kRabbitReach = 150.0f;
constexpr float kRabbitHeight = 60.0f;
// An ice spike waits this many frames; once set off it rises ever faster up to a top speed.
constexpr int32_t kSpikeWait = 60;
// A waiting spike sets off when she comes this near it sideways; she runs this fast at most.
constexpr float kSpikeNear = 70.0f;
constexpr float kHeroRunSpeed = 6.0f;
constexpr float kSpikeAcceleration = 0.2f;
constexpr float kSpikeTopSpeed = 5.0f;
// The ice row of the rematch: from frame kIceAfter (exclusive) every kIceEvery frames up to kIceLast a
// spike breaks out kIceRowRise above the map's bottom, at kIceStep * frame - kIceStart from the edge
// behind her; the boss turns to her at kIceTurn (facing right: the row comes from the left).
constexpr int kIceAfter = 110;
constexpr int kIceEvery = 6;
constexpr int kIceLast = 369;
constexpr int kIceTurn = 100;
constexpr int32_t kIceFacingRight = 11;
constexpr float kIceRowRise = 160.0f;
constexpr float kIceStep = 7.0f;
constexpr float kIceStart = 780.0f;
constexpr float kSpikeHalfHeight = 40.0f;
// A spike hurts her centre within this distance; the frames it may stand there before it rises or
// the player sees it itself.
constexpr float kSpikeHurt = 9.0f + 20.0f;
constexpr int kIceBreak = 2;
// How long after it breaks out the air over a spike is kept clear of.
constexpr int kIceColumnFrames = 40;
// The rematch's thunder: every kThunderEvery frames from kThunderFirst to kThunderLast two bolts strike
// down from the map's top at the boss's x +- (kThunderReach - kThunderStep * frame); each zig-zags
// about its column down to the floor. Only its head hurts: it falls between kBoltSlowFall and kBoltFastFall a
// frame (its heading swings within 52 degrees of straight down), strays at most kBoltSwing from its column
// (two frames' swing each way) and hurts her centre within kBoltHead of it.
constexpr int kThunderFirst = 104;
constexpr int kThunderEvery = 13;
constexpr int kThunderLast = 299;
constexpr float kThunderReach = 500.0f;
constexpr float kThunderStep = 4.0f;
constexpr float kBoltSlowFall = 23.4f;
constexpr float kBoltFastFall = 30.0f;
constexpr float kBoltSwing = 37.0f;
constexpr float kBoltHead = 15.0f + 9.0f;
constexpr int kBoltLife = 24;
// The room the player keeps beyond a foreseen box.
constexpr float kForeseenRoom = 6.0f - 0.5f;
// The out-moving shot turns this far toward her a frame as it homes, and pushes her this much a frame
// while she is within its reach, until she goes this fast.
constexpr int32_t kOutMoveTurn = 1400;
constexpr float kOutMovePush = 1.2f;
constexpr float kOutMovePushedSpeed = 15.0f;
// What a frame in its push costs a plan: she is out of her own hands then, and it may throw her high.
constexpr float kPushedCost = 150.0f;
// The spark that crawls along the floor and the walls is the plain shot with this pattern; it lasts
// this long when its own lifetime is not set.
constexpr int32_t kCrawlerPattern = 14;
constexpr int32_t kCrawlerDefaultLife = 330;
// Its look makes its contact radius this, before it first moves.
constexpr int32_t kCrawlerRadius = 12;
// The star that falls on her from above the view is the plain shot with this pattern.
constexpr int32_t kStarPattern = 9;
// The rematch's maids: at this frame of their pattern two come this far either side of her, hurting
// within this radius of their centre and falling about this far in the frames they are foreseen for;
// their sword comes this far above her, hurting within about this distance.
constexpr int kMaidFrame = 100;
constexpr float kMaidOffset = 80.0f;
constexpr float kMaidRadius = 20.0f;
constexpr float kMaidFall = 20.0f;
constexpr int kMaidFrames = 12;
constexpr float kSwordRise = 120.0f;
constexpr float kSwordReach = 9.0f + 30.0f;
// A place no one comes near.
constexpr float kNowhere = -1.0e6f;
// The heroine's half width, by which a box reaches her centre from the side.
constexpr float kHeroHalfWidth = 12.0f;

// A row of drills: from `after` (exclusive) every `every` frames up to `last`, the k-th pair at
// `first` + `step` * k either side of the boss.
// Before frame `steer` she steers to the heroine's height.
struct DrillRow {
    int32_t phase;  // of the first fight, whose drill rows these are
    int after, every, last;
    float first, step;
    int steer;
};
constexpr DrillRow kDrillRows[] = {
    {1, 120, 6, 360, 50.0f, 30.0f, 111},
    {2, 80, 5, 280, 50.0f, 40.0f, 70},
};
constexpr float kSteerSpeed = 3.0f;

// A thing on the floor walks on, turning at the walls (if it turns) and landing where it falls.
void Land(const cEnemyObjectBase& o, const FightPlayer::Surroundings& around, float* x, float* y, float* vx,
          float* vy) {
    const float hw = static_cast<float>(o.halfWidth);
    const float hh = static_cast<float>(o.halfHeight);
    if (*vy >= 0.0f && *y + hh >= around.floorTop) {
        *y = around.floorTop - hh;
        *vy = 0.0f;
    }
    if (*x + hw > around.wallRight && *vx > 0.0f) {
        *x = around.wallRight - hw;
        if (o.turnAtWalls) *vx = -*vx;
    }
    if (*x - hw < around.wallLeft && *vx < 0.0f) {
        *x = around.wallLeft + hw;
        if (o.turnAtWalls) *vx = -*vx;
    }
}

// A sum of angles on the 16-bit circle that wraps instead of overflowing.
int32_t AddAngle(int32_t a, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
}

// The heading of a thing that homes on (toX, toY) from (x, y), turned by `step` from `angle`: the
// stored angle is first unwrapped toward the aim.
int32_t HomeAngle(int32_t angle, float x, float y, float toX, float toY, int32_t step) {
    const int32_t aim = VelaMath::Atan2(toX - x, toY - y);
    if (static_cast<int64_t>(angle) - aim > 32768) {
        angle = AddAngle(angle, -65536);
    } else if (static_cast<int64_t>(aim) - angle > 32768) {
        angle = AddAngle(angle, 65536);
    }
    return AddAngle(angle, aim > angle ? step : -step);
}

}  // namespace

struct TubakiTactics::Crawl {
    EnemyBullet spark;  // run ahead to the last place kept
    int32_t firstFrame = 0;
    std::vector<std::pair<float, float>> places;  // from its frame firstFrame on
    bool gone = false;
};

void TubakiTactics::Teach(FightPlayer& keys) const {
    keys.SetRisky([this] { return Risky(); });
    // Her body never hurts; it is kept away from only while a pattern may let shots out of it.
    keys.SetBodyHurts([] { return false; });
    keys.SetPaths(&TubakiTactics::Path);
    keys.SetLandingChecked(true);
    keys.SetReaches(&TubakiTactics::Reach);
    keys.SetForeseen([this](std::vector<FightPlayer::Foreseen>* out) { Foresee(out); });
    keys.SetWaitingPlace(
        [this](const FightPlayer::Surroundings& around, float* x) { return WaitingPlace(around, x); });
    // The bats and the rabbits she lets out fall to one blow: while she is kept away from, a swing that
    // fells the one that would reach her is her way out where no dodge is.
    keys.SetSweepsWhileRisky(true);
    if (kind_ == kFirstFight) return;
    // The rematch's out-moving shot does not hurt: its push is played through each plan instead of
    // being kept away from, and the sparks' crawl is run forward exactly.
    keys.SetPushes([this] { return StartPush(); }, kPushedCost);
    keys.SetReaches([](const cEnemyObjectBase& o) {
        return o.kind == ObjectKinds::kEnemyBulletOutMove ? 0.0f : Reach(o);
    });
    keys.SetPaths([this](const cEnemyObjectBase& o, const FightPlayer::Surroundings& around,
                         std::vector<std::pair<float, float>>* path) {
        return CrawlPath(o, path) || Path(o, around, path);
    });
    // The sword the staff knocks out of her (in the thunder and the second phase's rabbits) is kept and
    // swung instead of the staff: its first cut lands sooner, reaches as far and strikes twice as hard.
    keys.SetKeptMagic(magic::kSword);
    FightPlayer* fightKeys = &keys;
    keys.SetOverride([this, fightKeys](uint16_t last, uint16_t* buttons) {
        return AsukaTactics::TakeHearts(*boss_, buttons) || TakeSword(*fightKeys, last, buttons);
    });
}

bool TubakiTactics::TakeSword(const FightPlayer& keys, uint16_t last, uint16_t* buttons) const {
    if (player.castFrames != 0) return false;
    // The sword pushed into stock by another orb (thrown away since): swapped back in.
    if (player.magic == magic::kNone && player.stockMagic == magic::kSword) {
        if ((last & kButtonChangeF) != 0) return false;
        *buttons = kButtonChangeF;
        return true;
    }
    if (player.magic == magic::kSword || player.stockMagic == magic::kSword) return false;
    // A sword orb lying in the arena: walked to while she may not strike and the way is clear.
    const cEnemyObjectBase* orb = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != MagicGet::kKind || o->remove || o->dir != magic::kSword) continue;
        if (orb == nullptr || std::fabs(o->x - player.lastX) < std::fabs(orb->x - player.lastX)) orb = o;
    }
    if (orb == nullptr || std::fabs(orb->x - player.lastX) < 2.0f || Risky()) return false;
    const int dir = orb->x > player.lastX ? 1 : -1;
    if (!keys.WalkingIsSafe(dir)) return false;
    *buttons = dir > 0 ? kButtonRight : kButtonLeft;
    return true;
}

FightPlayer::Push TubakiTactics::StartPush() const {
    struct Field {
        float x, y, speed;
        int32_t angle, frame;
        bool straight;
    };
    std::vector<Field> fields;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != ObjectKinds::kEnemyBulletOutMove || o->remove) continue;
        fields.push_back({o->x, o->y, o->vx, o->angle, o->frame, o->param4 == 1});
    }
    if (fields.empty()) return {};
    return [fields](float x, float y, float* vx, float* vy) mutable {
        bool pushed = false;
        for (Field& f : fields) {
            ++f.frame;
            if (f.frame > kOutMoveLife) continue;
            // It homes on where she stood.
            if (!f.straight) f.angle = HomeAngle(f.angle, f.x, f.y, x, y, kOutMoveTurn);
            f.x += VelaMath::Cos(static_cast<uint16_t>(f.angle)) * f.speed;
            f.y += VelaMath::Sin(static_cast<uint16_t>(f.angle)) * f.speed;
            const float dx = x - f.x;
            const float dy = y - f.y;
            if (dx * dx + dy * dy > kFieldReach * kFieldReach) continue;
            const uint16_t out = static_cast<uint16_t>(VelaMath::Atan2(dx, dy));
            if (*vx < kOutMovePushedSpeed) *vx += VelaMath::Cos(out) * kOutMovePush;
            if (*vy < kOutMovePushedSpeed) *vy += VelaMath::Sin(out) * kOutMovePush;
            pushed = true;
        }
        return pushed;
    };
}

bool TubakiTactics::CrawlPath(const cEnemyObjectBase& o, std::vector<std::pair<float, float>>* path) const {
    if (o.kind != ObjectKinds::kEnemyBullet || o.dir != kCrawlerPattern) return false;
    const auto* spark = dynamic_cast<const EnemyBullet*>(&o);
    if (spark == nullptr) return false;
    // Forget the sparks that are gone.
    for (auto it = crawls_.begin(); it != crawls_.end();) {
        const auto& objects = objectManager.objects;
        const uint64_t serial = it->first;
        const bool there = std::any_of(objects.begin(), objects.end(),
                                       [serial](const cEnemyObjectBase* p) { return p->serial == serial; });
        it = there ? std::next(it) : crawls_.erase(it);
    }
    std::shared_ptr<Crawl>& crawl = crawls_[o.serial];
    // Kept while the spark stands where its course says.
    if (crawl != nullptr) {
        const int32_t at = o.frame - crawl->firstFrame;
        const bool onCourse = at >= 0 && static_cast<size_t>(at) < crawl->places.size() &&
                              crawl->places[static_cast<size_t>(at)] == std::make_pair(o.x, o.y);
        if (!onCourse) crawl.reset();
    }
    if (crawl == nullptr) {
        crawl = std::make_shared<Crawl>(Crawl{*spark, o.frame, {{o.x, o.y}}, false});
        crawl->spark.hitRadius = kCrawlerRadius;
    }
    const size_t at = static_cast<size_t>(o.frame - crawl->firstFrame);
    while (crawl->places.size() < at + 1 + FightPlayer::kHorizon) {
        EnemyBullet& s = crawl->spark;
        if (!crawl->gone) {
            // The frame as the game runs it: counted, moved, and seen until the next frame's look
            // takes it away when its time is up or it has left the map.
            ++s.frame;
            s.Move();
            crawl->places.push_back({s.x, s.y});
            const int32_t life = s.speed == 0.0f ? kCrawlerDefaultLife : static_cast<int32_t>(s.speed);
            crawl->gone = s.remove != 0 || s.frame >= life;
        } else {
            crawl->places.push_back({s.x, kNowhere});
        }
    }
    path->assign(crawl->places.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                 crawl->places.begin() + static_cast<std::ptrdiff_t>(at) + 1 + FightPlayer::kHorizon);
    return true;
}

int32_t TubakiTactics::Phase() const {
    const auto* boss = dynamic_cast<const cStandardBoss*>(boss_);
    return boss != nullptr ? boss->FightPhase() : 0;
}

Boss_Tubaki::Move TubakiTactics::FirstMove() const {
    const auto* boss = kind_ == kFirstFight ? dynamic_cast<const Boss_Tubaki*>(boss_) : nullptr;
    return boss != nullptr ? boss->CurrentMove() : Boss_Tubaki::Move::kNone;
}

Boss_Tubaki02::Move TubakiTactics::RematchMove() const {
    const auto* boss = kind_ != kFirstFight ? dynamic_cast<const Boss_Tubaki02*>(boss_) : nullptr;
    return boss != nullptr ? boss->CurrentMove() : Boss_Tubaki02::Move::kNone;
}

bool TubakiTactics::Risky() const {
    const int32_t phase = Phase();
    if (phase == 0 || boss_->pattern == cStandardBoss::kIdlePattern) return false;
    // A pattern her phase does not have ends at once; taken as harmful meanwhile.
    const bool known = kind_ == kFirstFight ? FirstMove() != Boss_Tubaki::Move::kNone
                                            : RematchMove() != Boss_Tubaki02::Move::kNone;
    if (!known) return true;
    // Until a pattern lets out its first shot, drill or rabbit she may be struck at as in the idle walk.
    const int phaseIndex = phase - 1;
    const int first = kind_ == kFirstFight ? kFirstHarm[phaseIndex][boss_->pattern - 1]
                                           : kRematchFirstHarm[phaseIndex][boss_->pattern - 1];
    if (kind_ != kFirstFight && boss_->frame > kRematchLastHarm[phaseIndex][boss_->pattern - 1] + kHarmTail)
        return false;
    return boss_->frame >= first - kHarmLead;
}

bool TubakiTactics::Target(float* x, float* y) const {
    *x = boss_->x;
    *y = boss_->y;
    if (Risky()) return true;
    // The rabbits she threw walk the floor for good: one near the heroine is struck down first.
    float best = kRabbitReach;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        // Not the rematch's yellow and green ones with the staff: going near the one sets off its sparks,
        // the other takes five blows. With the sword, which strikes twice as hard from farther ahead,
        // they are struck at too: the green one falls in three cuts, the yellow one before she is near
        // enough to set it sparking.
        const bool sword = kind_ != kFirstFight && player.magic == magic::kSword;
        const bool rabbit = o->kind == kWalkingRabbit || o->kind == kBlackRabbit || o->kind == kPinkRabbit ||
                            o->kind == kBlueRabbit ||
                            (sword && (o->kind == kGreenRabbit || o->kind == kYellowRabbit));
        if (!rabbit || o->remove || o->hp < 1.0f || std::fabs(o->y - player.lastY) > kRabbitHeight) continue;
        const float d = std::fabs(o->x - player.lastX);
        if (d < best) {
            best = d;
            *x = o->x;
            *y = o->y;
        }
    }
    return true;
}

bool TubakiTactics::WaitingPlace(const FightPlayer::Surroundings& around, float* x) const {
    // The rematch's cross shots leave her at her own height 40 pixels either side, flying away from
    // her, and 80 above and below from her centre: when she has come down level with the heroine none
    // passes right beneath her (her body does not hurt). When she stays 80 above, the lower row starts
    // there and sweeps the floor both ways: it is dodged as it comes.
    if (RematchMove() == Boss_Tubaki02::Move::kCrossShots) {
        *x = boss_->x;
        return true;
    }
    // In the rematch what walks the floor turns at the walls, and a corner leaves her no way past it.
    const float room = kind_ == kFirstFight ? kWallRoom : kRematchWallRoom;
    const float low = around.wallLeft + room;
    const float high = around.wallRight - room;
    const float side = player.lastX < boss_->x ? -1.0f : 1.0f;
    const float here = boss_->x + side * kWaitDistance;
    if (here >= low && here <= high) {
        *x = here;
        return true;
    }
    // Against the wall on her side while that is far enough; else over to the other side.
    const float wall = side < 0.0f ? low : high;
    if (std::fabs(wall - boss_->x) >= kLeastWaitDistance) {
        *x = wall;
        return true;
    }
    *x = std::clamp(boss_->x - side * kWaitDistance, low, high);
    return true;
}

void TubakiTactics::Foresee(std::vector<FightPlayer::Foreseen>* out) const {
    ForeseeBats(out);
    ForeseeIce(out);
    ForeseeThunder(out);
    ForeseeMaids(out);
    if (kind_ != kFirstFight) return;
    for (const DrillRow& row : kDrillRows) {
        if (FirstMove() != Boss_Tubaki::Move::kDrillRows || Phase() != row.phase) continue;
        const int now = boss_->frame;
        // Until the row starts she rises or sinks 3 pixels a frame to the heroine's height.
        float y = boss_->y;
        if (now < row.steer) {
            const float reach = kSteerSpeed * static_cast<float>(row.steer - now);
            y = std::clamp(player.lastY, y - reach, y + reach);
        }
        // Placed at a whole pixel and, being tall, raised to stand on the cell's floor.
        const float centre = std::trunc(y + kDrillDrop) - (kDrillHalfHeight - kCellHalf);
        const float top = centre - kDrillHalfHeight;
        const float bottom = centre + kDrillHalfHeight;
        const float reach = kDrillHalfWidth + kHeroHalfWidth;
        // The pairs that stand now or break out within the player's horizon.
        for (int f = row.after + row.every; f <= row.last; f += row.every) {
            const int from = f - now;
            if (from + kDrillFrames < 1 || from > FightPlayer::kHorizon + FightPlayer::kLandingLimit)
                continue;
            const float offset = row.first + row.step * static_cast<float>((f - row.after) / row.every);
            for (const float side : {-1.0f, 1.0f}) {
                const float x = std::trunc(boss_->x + side * offset);
                out->push_back({x - reach, top, x + reach, bottom, std::max(from, 1), from + kDrillFrames});
            }
        }
    }
}

float TubakiTactics::Reach(const cEnemyObjectBase& o) {
    if (o.kind == ObjectKinds::kEnemyBulletSlow || o.kind == ObjectKinds::kEnemyBulletOutMove)
        return kFieldReach + kRoom;
    // A spike of the ice row waits just out of reach of her centre while she stands on the floor: only
    // one that rises, or waits while she is in the air, can hurt her.
    if (o.kind == ObjectKinds::kEnemyBulletIceTubaki02) {
        return kHeroHurtRadius + static_cast<float>(o.hitRadius) + (o.dir == 0 ? kSpikeRoom : kRoom);
    }
    return 0.0f;
}

void TubakiTactics::ForeseeIce(std::vector<FightPlayer::Foreseen>* out) const {
    if (RematchMove() != Boss_Tubaki02::Move::kIceSweep) return;
    // The row runs in from the map edge behind her: the boss turns to her side at frame 100.
    const bool fromLeft = boss_->frame >= kIceTurn ? boss_->anim == kIceFacingRight : player.lastX > boss_->x;
    const float width = static_cast<float>(mapBase.width);
    // Placed at a whole pixel and, being tall, raised to stand on the cell's floor.
    const float y =
        std::trunc(static_cast<float>(mapBase.height) - kIceRowRise) - (kSpikeHalfHeight - kCellHalf);
    const int now = boss_->frame;
    for (int f = now + 1; f <= kIceLast && f - now <= FightPlayer::kHorizon + FightPlayer::kLandingLimit;
         ++f) {
        if (f <= kIceAfter || f % kIceEvery != 0) continue;
        const float run = kIceStep * static_cast<float>(f) - kIceStart;
        const float x = std::trunc(fromLeft ? run : width - run);
        // Her centre must stay out of its circle (the player keeps a little room beyond the box).
        const float r = kSpikeHurt - kForeseenRoom;
        out->push_back({x - r, y - r, x + r, y + r, f - now, f - now + kIceBreak});
        // Once out it rises through everything above it as she comes near: she keeps out of the air
        // over it (a standing heroine is below its reach).
        out->push_back({x - r, 0.0f, x + r, y + r, f - now, f - now + kIceColumnFrames});
    }
}

void TubakiTactics::ForeseeThunder(std::vector<FightPlayer::Foreseen>* out) const {
    if (RematchMove() != Boss_Tubaki02::Move::kThunder) return;
    const int now = boss_->frame;
    const float height = static_cast<float>(mapBase.height);
    // The bolts still falling as well as those to come.
    for (int f = now - kBoltLife;
         f <= kThunderLast && f - now <= FightPlayer::kHorizon + FightPlayer::kLandingLimit; ++f) {
        if (f < kThunderFirst || f % kThunderEvery != 0) continue;
        const float run = kThunderReach - kThunderStep * static_cast<float>(f);
        for (const float x : {boss_->x + run, boss_->x - run}) {
            // Where its head may be in each frame of its fall (it may move in the frame it is made).
            for (int age = 0; age <= kBoltLife; ++age) {
                const int at = f - now + age;
                if (at < 1) continue;
                const float top = kBoltSlowFall * static_cast<float>(age) - kBoltHead;
                const float bottom = kBoltFastFall * static_cast<float>(age + 1) + kBoltHead;
                if (top > height) break;
                out->push_back({x - kBoltSwing - kBoltHead, top, x + kBoltSwing + kBoltHead, bottom, at, at});
            }
        }
    }
}

void TubakiTactics::ForeseeMaids(std::vector<FightPlayer::Foreseen>* out) const {
    if (RematchMove() != Boss_Tubaki02::Move::kMaidsAndSword) return;
    const int from = kMaidFrame - boss_->frame;
    if (from < 1) return;
    // She rises or sinks a pixel a frame until they come; they come level with her and fall.
    const float drift = static_cast<float>(from);
    const float y = boss_->y;
    const float reach = kHeroHurtRadius + kMaidRadius;
    for (const float dx : {-kMaidOffset, kMaidOffset}) {
        const float x = boss_->x + dx;
        out->push_back({x - reach, y - drift - reach, x + reach, y + drift + reach + kMaidFall, from,
                        from + kMaidFrames});
    }
    const float x = boss_->x;
    const float swordY = y - kSwordRise;
    out->push_back({x - kSwordReach, swordY - drift - kSwordReach, x + kSwordReach,
                    swordY + drift + kSwordReach, from, from + kMaidFrames});
}

void TubakiTactics::ForeseeBats(std::vector<FightPlayer::Foreseen>* out) const {
    // The next bat's place is drawn when the last one's puff shows, frames before it comes.
    int every = 0;
    int after = 0;
    float offset = 0.0f;
    if (kind_ == kFirstFight) {
        const Boss_Tubaki& b = static_cast<const Boss_Tubaki&>(*boss_);
        offset = b.batOffset;
        // The first phase's bats come every 30 frames after 60, the second's every 20 after 50.
        if (FirstMove() == Boss_Tubaki::Move::kBats) {
            every = Phase() == 1 ? 30 : 20;
            after = Phase() == 1 ? 60 : 50;
        }
    } else {
        const Boss_Tubaki02& b = static_cast<const Boss_Tubaki02&>(*boss_);
        offset = b.batOffset;
        if (RematchMove() == Boss_Tubaki02::Move::kBats) every = 17, after = 50;
    }
    if (every == 0) return;
    const int now = boss_->frame;
    // The next frame f > now with (f + 2) % every == 0, past `after`.
    int f = now + 1;
    while ((f + 2) % every != 0 || f <= after) ++f;
    const int from = f - now;
    if (from > FightPlayer::kHorizon) return;
    const float x = boss_->x + offset;
    const float y = boss_->y + offset;
    out->push_back({x - kBatReach, y - kBatReach, x + kBatReach, y + kBatReach, from, from + kBatStill});
}

bool TubakiTactics::Path(const cEnemyObjectBase& o, const FightPlayer::Surroundings& around,
                         std::vector<std::pair<float, float>>* path) {
    float x = o.x, y = o.y, vx = o.vx, vy = o.vy;
    int32_t frame = o.frame;
    path->clear();
    switch (o.kind) {
        case kWalkingRabbit:
        case kBlackRabbit:
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                // The plain rabbit is thrown up before its first fall, the black one after it.
                if (o.kind == kWalkingRabbit && frame == 1 && o.param3 > 0)
                    vy = -static_cast<float>(o.param3);
                x += vx;
                if (vy < o.maxFall) vy += kEnemyGravity;
                y += vy;
                if (o.kind == kBlackRabbit && frame == 1 && o.param3 > 0) vy = -static_cast<float>(o.param3);
                Land(o, around, &x, &y, &vx, &vy);
                path->push_back({x, y});
            }
            return true;
        case kBlueRabbit:
        case kGreenRabbit:
        case kBigBallRabbit:
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                x += vx;
                if (vy < o.maxFall) vy += kEnemyGravity;
                y += vy;
                Land(o, around, &x, &y, &vx, &vy);
                if (o.kind == kBlueRabbit && frame % kBlueTurnEvery == 0 &&
                    std::fabs(player.lastX - x) < kBlueNear)
                    vx = -vx;
                path->push_back({x, y});
            }
            return true;
        case ObjectKinds::kMeidosan:
            // The maids land and walk on.
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                x += vx;
                if (vy < o.maxFall) vy += kEnemyGravity;
                y += vy;
                Land(o, around, &x, &y, &vx, &vy);
                path->push_back({x, y});
            }
            return true;
        case ObjectKinds::kOkimonoSword: {
            // The maids' sword (the kind that thrusts): it turns toward her where it hangs for a while,
            // then thrusts straight along its heading, and hangs again after its thrust.
            if (o.param4 != kSwordThrusts && o.param4 != kSwordThrustsWithMagic) return false;
            int32_t angle = o.angle;
            int32_t state = o.dir;
            float speed = vx;
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                if (state == kSwordAiming) {
                    angle = HomeAngle(angle, x, y, player.lastX, player.lastY, kSwordAimTurn);
                    if (frame > kSwordAimFrames) {
                        state = kSwordThrusting;
                        frame = 0;
                    }
                } else if (state == kSwordThrusting) {
                    x += VelaMath::Cos(static_cast<uint16_t>(angle)) * speed;
                    y += VelaMath::Sin(static_cast<uint16_t>(angle)) * speed;
                    speed = kSwordThrustSpeed;
                    if (frame > kSwordThrustFrames) state = -1;  // it hangs where it ends
                }
                path->push_back({x, y});
            }
            return true;
        }
        case ObjectKinds::kGorstUsagi: {
            // The ghost rabbits fly through everything: on a wave across, straight, or round.
            int32_t angle = o.angle;
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                if (o.param4 < kGhostStraight || o.param4 > kGhostRound) {
                    // Any other way: it stays where it was put.
                } else if (o.param4 == kGhostWave) {
                    x += vx;
                    y += VelaMath::Sin(static_cast<uint16_t>(angle)) * std::fabs(vx);
                    angle = AddAngle(angle, kGhostWaveStep);
                } else {
                    if (o.param4 == kGhostStraight) angle = o.param3;
                    x += VelaMath::Cos(static_cast<uint16_t>(angle)) * vx;
                    y += VelaMath::Sin(static_cast<uint16_t>(angle)) * vx;
                    if (o.param4 != kGhostStraight) angle = AddAngle(angle, o.param3);
                }
                path->push_back({x, y});
            }
            return true;
        }
        case kYellowRabbit: {
            // Once it stops it stands where it is, sparking, until its time is up; then it walks on.
            bool sparking = o.dir == kYellowSparking;
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                if (sparking && frame > kYellowSparks) {
                    sparking = false;
                    frame = -40;
                }
                if (!sparking) {
                    x += vx;
                    if (vy < o.maxFall) vy += kEnemyGravity;
                    y += vy;
                    Land(o, around, &x, &y, &vx, &vy);
                    if (frame > kYellowCalm && std::fabs(player.lastX - x) < kYellowNear) {
                        sparking = true;
                        frame = 0;
                    }
                }
                path->push_back({x, y});
            }
            return true;
        }
        case kPinkRabbit: {
            // It rests on the floor for a frame after each landing, then hops again.
            bool resting = o.onGround != 0;
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                x += o.dir == 0 ? vx : o.dir == 1 ? -vx : 0.0f;
                if (!resting) {
                    if (vy == 0.0f) {
                        vy = -kPinkHop;
                    } else if (vy < o.maxFall) {
                        vy += kEnemyGravity;
                    }
                    y += vy;
                }
                const bool falling = vy > 0.0f;
                Land(o, around, &x, &y, &vx, &vy);
                resting = falling && vy == 0.0f;
                path->push_back({x, y});
            }
            return true;
        }
        case kArmour:
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                x += vx;
                if (vy < kArmourFall) vy += kArmourGravity;
                y += vy;
                Land(o, around, &x, &y, &vx, &vy);
                path->push_back({x, y});
            }
            return true;
        case ObjectKinds::kKoumori: {
            const Koumori& bat = static_cast<const Koumori&>(o);
            float speed = bat.speed;
            int32_t angle = o.angle;
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                if (frame <= kBatAimFrames) angle = VelaMath::Atan2(player.lastX - x, player.lastY - y);
                if (speed < o.vx) speed += kBatAcceleration;
                x += VelaMath::Cos(static_cast<uint16_t>(angle)) * speed;
                y += VelaMath::Sin(static_cast<uint16_t>(angle)) * speed;
                path->push_back({x, y});
            }
            return true;
        }
        case ObjectKinds::kEnemyBulletSlow:
        case ObjectKinds::kEnemyBulletOutMove:
            // They steer at her all the time: taken to run straight at where she is now, until they
            // fade out.
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                const float dx = player.lastX - x;
                const float dy = player.lastY - y;
                const float d = Hypot(dx, dy);
                const float speed =
                    o.kind == ObjectKinds::kEnemyBulletSlow ? kSlowShotSpeed : std::fabs(o.vx);
                if (d > speed) {
                    x += dx / d * speed;
                    y += dy / d * speed;
                }
                const int32_t life = o.kind == ObjectKinds::kEnemyBulletSlow ? kSlowShotLife : kOutMoveLife;
                path->push_back({x, frame >= life ? kNowhere : y});
            }
            return true;
        case ObjectKinds::kEnemyBulletIceTubaki02: {
            // It waits where it broke out (and goes after its time) until she comes near it sideways,
            // at any height; then it rises, ever faster up to its top speed. Her own course is not
            // known here: it is taken to set off as soon as she could be near, running, so that she
            // keeps out of the air above the row.
            bool rising = o.dir != 0;
            const float gap = std::fabs(x - player.lastX) - kSpikeNear;
            const int setOff = gap <= 0.0f ? 0 : static_cast<int>(std::ceil(gap / kHeroRunSpeed));
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                ++frame;
                if (!rising && frame > kSpikeWait) {
                    path->push_back({x, kNowhere});
                    continue;
                }
                if (!rising && t >= setOff) {
                    rising = true;
                    path->push_back({x, y});
                    continue;
                }
                if (rising) {
                    if (vx > -kSpikeTopSpeed) vx -= kSpikeAcceleration;
                    y += vx;
                }
                path->push_back({x, y});
            }
            return true;
        }
        case ObjectKinds::kEnemyBullet: {
            // The stars go straight on along their heading (down on her), through the floor.
            if (o.dir != kStarPattern) return false;
            const float dx = VelaMath::Cos(static_cast<uint16_t>(o.param3)) * o.vx;
            const float dy = VelaMath::Sin(static_cast<uint16_t>(o.param3)) * o.vx;
            for (int t = 0; t < FightPlayer::kHorizon; ++t) {
                x += dx;
                y += dy;
                path->push_back({x, y});
            }
            return true;
        }
        case ObjectKinds::kTubakiDrill:
            // Its box, not its body, hurts, and only while it stands: the rows are foreseen as boxes
            // with their frames, this one among them.
            path->assign(FightPlayer::kHorizon, {o.x, kNowhere});
            return true;
        default:
            return false;
    }
}

std::unique_ptr<FightPlayer> TubakiFightPlayer(const cBossBase* boss, const TubakiTactics& tubaki,
                                               AsukaTactics& start) {
    auto keys =
        std::make_unique<FightPlayer>(boss, [&tubaki](float* x, float* y) { return tubaki.Target(x, y); });
    start.Teach(*keys);
    tubaki.Teach(*keys);
    return keys;
}

}  // namespace gamehost
