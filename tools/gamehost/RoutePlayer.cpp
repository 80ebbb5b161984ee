#include "tools/gamehost/RoutePlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/desert/SabakuArijigoku.h"
#include "game/objects/desert/SabakuSaboten.h"
#include "game/objects/gimmicks/Toge_Normal.h"
#include "game/objects/goals/SecretStar.h"
#include "game/objects/goals/StageClear.h"
#include "game/objects/hazards/Nobitoge.h"
#include "game/objects/midbosses/ChuubosuPanchi.h"
#include "game/objects/midbosses/ChuubosuSiroma.h"
#include "game/objects/rabbits/DossunUsagi.h"
#include "game/objects/snow/YukiKaijuu.h"
#include "game/bosses/Boss_Hina02.h"
#include "tools/gamehost/AsukaTactics.h"
#include "tools/gamehost/DarkCopyTactics.h"
#include "tools/gamehost/DarkHinaTactics.h"
#include "tools/gamehost/Distance.h"
#include "tools/gamehost/FightPlayer.h"
#include "tools/gamehost/GameKinds.h"
#include "tools/gamehost/HeroineMotion.h"
#include "tools/gamehost/HinaChaseTactics.h"
#include "tools/gamehost/LateFightPlayer.h"
#include "tools/gamehost/LushaTactics.h"
#include "tools/gamehost/MidBossPlayer.h"
#include "tools/gamehost/PressedScript.h"
#include "tools/gamehost/SheepTactics.h"
#include "tools/gamehost/TubakiTactics.h"
#include "tools/gamehost/WhiteWizardTactics.h"

namespace gamehost {

namespace {

constexpr int32_t kTitleScene = 0;
constexpr int32_t kWorldMapScene = 3;
constexpr int32_t kStageScene = 5;
// The title's start item is decided on this frame of the title, as a person waits out its fade-in.
constexpr int kTitleDecide = 45;

// The shard is taken when her centre comes this near its own; the walk aims well inside.
constexpr float kShardReach = 60.0f;
constexpr int32_t kAsukaStage = 6;
constexpr int32_t kTubakiStage = 6;
constexpr int32_t kAsukaRematchStage = 7;
constexpr int32_t kTubakiRematchStage = 7;
// The chase after Hina runs through 3-7's second area.
constexpr int32_t kChaseWorld = 3;
constexpr int32_t kChaseStage = 7;
constexpr int32_t kChaseArea = 2;
// The sheep butler waits in 8-6; Falilina and her dark copies in 8-7's second area.
constexpr int32_t kSheepWorld = 8;
constexpr int32_t kSheepStage = 6;
constexpr int32_t kFalilinaWorld = 8;
constexpr int32_t kFalilinaStage = 7;
constexpr int32_t kFalilinaArea = 2;
// The dark Hina waits in 6-6's second area, the throne hall.
constexpr int32_t kDarkHinaWorld = 6;
constexpr int32_t kDarkHinaStage = 6;
constexpr int32_t kDarkHinaArea = 2;
// Lusha waits in 7-8's second area.
constexpr int32_t kLushaWorld = 7;
constexpr int32_t kLushaStage = 8;
constexpr int32_t kLushaArena = 2;

// How fast she slows with no direction held (the walk, the run, the jump and the swing are
// tools/gamehost/HeroineMotion.h's), and her hit box about her centre.
constexpr float kFriction = 0.25f;
constexpr float kHalfWidth = 12.0f;
constexpr float kHalfHeight = 30.0f;
constexpr float kHurtRadius = 9.0f;
// Room kept from harmful things, for the forecast's errors.
constexpr float kMargin = 10.0f;
constexpr int kHorizon = 64;
// How near a snow monster she runs before she swings at it.
constexpr float kSnowMonsterRun = 160.0f;
// A still thing one blow fells is walked up to from this far (the swing is weighed within the nearer
// distance), to stand this far off it.
constexpr float kPreyFar = 480.0f;
constexpr float kPreyNear = 190.0f;
constexpr float kPreyStand = 150.0f;
constexpr int kSwitchFrame = 12;
constexpr float kCell = 40.0f;

// The walker's jump leaves the ground on its press and grows while held from one frame into the next.
constexpr motion::Rules kRules{.groundFriction = kFriction, .leaveGroundOnPress = true, .growWhileHeld = true};

uint16_t Every(uint16_t last, uint16_t button) { return (last & button) != 0 ? 0 : button; }

// The growing thorns hurt by their own box, which rests short, grows out to its longest and draws back
// in a rhythm kept by the stage's draw clock: the box in each of the next `frames` frames.
template <typename Box>
std::vector<Box> ThornBoxes(const cEnemyObjectBase& o, int frames) {
    struct Rhythm {
        int32_t clockMultiple, restFrames, step, moveFrames;
    };
    const Rhythm r = o.param4 == 1 ? Rhythm{160, 60, 4, 50} : Rhythm{440, 120, 2, 180};
    int32_t phase = o.param3, frame = o.frame, length = o.halfWidth, clock = stagePlay.drawClock;
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(frames));
    for (int t = 0; t < frames; ++t) {
        ++frame;
        ++clock;
        if (phase == 0) {
            length = Nobitoge::kShortest;
            if (clock % r.clockMultiple == 0) frame = 0;
            if (frame > r.restFrames) phase = 1, frame = 0;
        } else if (phase == 1) {
            length = std::min(length + r.step, Nobitoge::kLongest);
            if (frame > r.moveFrames) phase = 2, frame = 0;
        } else if (phase == 2) {
            length = std::max(length - r.step, Nobitoge::kShortest);
            if (frame > r.moveFrames) phase = 0, frame = 0;
        }
        // A few frames' growth more, for the forecast's errors.
        const float len = static_cast<float>(length + 4 * r.step);
        const float x = o.x, y = o.y;
        switch (o.dir) {
            case 2:
                boxes.push_back({x - 10.0f, y - 20.0f, x + 10.0f, y + len});
                break;
            case 8:
                boxes.push_back({x - 10.0f, y - len, x + 10.0f, y + 20.0f});
                break;
            case 6:
                boxes.push_back({x - 20.0f, y - 10.0f, x + len - 8.0f, y + 10.0f});
                break;
            case 4:
                boxes.push_back({x - len + 8.0f, y - 10.0f, x + 20.0f, y + 10.0f});
                break;
            default:
                boxes.push_back({x, y, x, y});
                break;
        }
    }
    return boxes;
}

// Tubaki's fight in 2-6's temple, as the fight player is told of it: her patterns, what she lets out
// and her rows of drills (TubakiTactics), and the hearts by the door taken before the fight begins.
void TellOfTubaki(const cBossBase* boss, std::unique_ptr<FightPlayer>* fight,
                  std::unique_ptr<TubakiTactics>* tactics) {
    auto told = std::make_unique<TubakiTactics>(boss, Boss_Tubaki::kKind);
    const TubakiTactics* t = told.get();
    auto keys = std::make_unique<FightPlayer>(boss, [t](float* x, float* y) { return t->Target(x, y); });
    keys->SetOverride([boss](uint16_t, uint16_t* b) { return AsukaTactics::TakeHearts(*boss, b); });
    t->Teach(*keys);
    *fight = std::move(keys);
    *tactics = std::move(told);
}

// What hurts by its fixed box hurts her while her body reaches across the box and her centre lies
// within its height (above it she stands on it or bounces off): the box, widened by her half width, in
// each of the next `frames` frames, going on as it moved over the last frame. The boxer waits a while
// before it walks at its speed, turning about where the way is `blocked` (at a point), walks a while
// and then stands to punch.
template <typename Box, typename Blocked>
std::vector<Box> FixedBoxes(const cEnemyObjectBase& o, float vx, float vy, float halfWidth, int frames,
                            Blocked blocked) {
    float startIn = 0.0f, stopIn = 1.0e9f;
    if (const auto* boxer = dynamic_cast<const ChuubosuPanchi*>(&o)) {
        vx = boxer->phase == 2 ? 0.0f : boxer->vx;
        vy = 0.0f;
        if (boxer->phase == 0) startIn = static_cast<float>(std::max(0, 60 - boxer->frame));
        if (boxer->phase == 1) stopIn = static_cast<float>(std::max(0, 600 - boxer->frame));
    }
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(frames));
    float dx = 0.0f;
    for (int t = 1; t <= frames; ++t) {
        const float ft = static_cast<float>(t);
        const float dy = vy * ft;
        if (ft > startIn && ft <= stopIn && vx != 0.0f) {
            // Its leading side, a step on, against the chips or a solid thing: it turns about.
            const float edge = (vx > 0.0f ? o.boxRight : o.boxLeft) + dx + vx;
            bool turn = false;
            for (float y : {o.boxTop + dy + 10.0f, o.y + dy, o.boxBottom + dy - 10.0f})
                turn = turn || blocked(edge, y);
            if (turn) {
                vx = -vx;
            } else {
                dx += vx;
            }
        }
        boxes.push_back(
            {o.boxLeft + dx - halfWidth, o.boxTop + dy, o.boxRight + dx + halfWidth, o.boxBottom + dy});
    }
    return boxes;
}

// The boxer that comes out after Tubaki's meeting in 2-3 guards nothing (the road's door stands
// beyond it, and its defeat opens no way on there): she gets past it as past any harmful thing.
bool PassedBy(const cEnemyObjectBase& midBoss) {
    return midBoss.kind == ObjectKinds::kChuubosuPanchi && areaInfo.world == 2 && areaInfo.stage == 3;
}

const cEnemyObjectBase* LivingMidBoss() {
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (IsMidBoss(o->kind) && !o->remove && o->hp > 0.0f) return o;
    }
    return nullptr;
}

}  // namespace

struct RoutePlayer::Body {
    float x, y, vx, vy;
    bool ground;
    int jumpCount, jumpLimit;
    bool jumpHeld, magicHeld;
    int lock, cast;
    bool faceRight;
    bool fell;
    int age = 0;  // frames looked ahead
    // The move of the solid object she stands on, which carries her along.
    float carryX = 0.0f, carryY = 0.0f;
};

RoutePlayer::RoutePlayer(std::vector<RouteStage> stages) : stages_(std::move(stages)) {}

RoutePlayer::~RoutePlayer() = default;

std::string RoutePlayer::Script() const { return PressedScript(pressed_); }

uint16_t RoutePlayer::Buttons() {
    if (sceneId != lastScene_) {
        // Back on the map after the last stage of the list: the route's part is done.
        if (sceneId == kWorldMapScene && next_ >= stages_.size() && lastScene_ == kStageScene) done_ = true;
        // A stage entered from the map is left by its secret goal when the list says so.
        if (sceneId == kStageScene && lastScene_ == kWorldMapScene) {
            secretRun_ = next_ < stages_.size() && stages_[next_].secret;
            room_ = next_ < stages_.size() ? stages_[next_].room : 0;
        }
        // Out of a stage to the title: a watched room's end (the list goes on), or else the normal
        // ending's way back or Falilina's results, where the route ends.
        if (sceneId == kTitleScene && lastScene_ == kStageScene) {
            if (room_ != 0) {
                RoomLeft();
            } else {
                done_ = endedAtTitle_ = true;
            }
        }
        // The map started the next stage of the list.
        if (sceneId == kStageScene && lastScene_ == kWorldMapScene && next_ < stages_.size() &&
            areaInfo.world == stages_[next_].world && areaInfo.stage == stages_[next_].stage) {
            ++next_;
        }
        lastScene_ = sceneId;
        sceneFrames_ = 0;
    }
    if (stagePlay.miss && !missing_) ++misses_;
    missing_ = stagePlay.miss != 0;
    if (stagePlay.miss && !missedHere_) {
        missedHere_ = true;
        restartWait_ = (37 * misses_) % 150;
    }
    if (!stagePlay.miss && missedHere_ && sceneId == kStageScene) {
        missedHere_ = false;
        stageFrames_ = 0;
    }
    if (sceneId != kStageScene) stageFrames_ = 0, restartWait_ = 0;
    uint16_t b = 0;
    if (sceneId == kTitleScene) {
        b = Title();
    } else if (sceneId == kWorldMapScene) {
        b = WorldMap();
    } else if (sceneId == kStageScene) {
        b = Stage();
        ++stageFrames_;
    }
    if (hall_) handedOver_ |= kMidBossPlayer;
    if (chase_ || lusha_ || wizard_) handedOver_ |= kLateFightPlayer;
    if (asuka_) handedOver_ |= kAsukaTactics;
    if (tubaki_) handedOver_ |= kTubakiTactics;
    ++sceneFrames_;
    ++frame_;
    last_ = b;
    pressed_.push_back(b);
    return b;
}

uint16_t RoutePlayer::Title() {
    if (endedAtTitle_) return 0;
    return sceneFrames_ == kTitleDecide || sceneFrames_ == kTitleDecide + 1 ? kButtonMagic : 0;
}

uint16_t RoutePlayer::WorldMap() {
    if (worldMap.shopActive || mapShopOpen_) return MapShop();
    if (done_ || worldMap.moving || worldMap.entering || worldMap.returning || worldMap.menuOpen ||
        worldMap.shopActive || next_ >= stages_.size()) {
        return 0;
    }
    const RouteStage& want = stages_[next_];
    // The node to go to: the stage's, or the way into the next world.
    auto isGoal = [&](const cStageBase& n) {
        if (want.world == worldMap.currentWorld && want.stage == kMapShop) return n.nodeType == kNodeShop;
        if (want.world == worldMap.currentWorld && want.stage == kWorldSelectStage)
            return n.nodeType == kNodeWorldSelect;
        if (want.world == worldMap.currentWorld) {
            return (n.nodeType == kNodeStage || n.nodeType == kNodeTowerStage) && n.stageNumber == want.stage;
        }
        return want.world > worldMap.currentWorld ? n.nodeType == kNodeNextWorld
                                                  : n.nodeType == kNodePreviousWorld;
    };
    auto canLeave = [](const cStageBase& n, int32_t d) {
        for (int32_t e : n.freeExits) {
            if (e == d) return true;
        }
        if (cWorldMap::StageFlag(gameData.stageCleared, worldMap.currentWorld, n.stageNumber)) {
            for (int32_t e : n.clearExits) {
                if (e == d) return true;
            }
        }
        return n.secretExit == d &&
               cWorldMap::StageFlag(gameData.secretCleared, worldMap.currentWorld, n.stageNumber);
    };
    const int32_t start = worldMap.cursorRow * kWorldMapColumns + worldMap.cursorColumn;
    if (isGoal(worldMap.nodes[start])) {
        if (worldMap.sceneCounter <= 4) return 0;
        return Every(last_, kButtonMagic);
    }
    // The first step of the shortest way along open paths.
    std::array<int32_t, kWorldMapCells> firstStep{};
    firstStep.fill(-1);
    std::deque<int32_t> queue{start};
    firstStep[static_cast<size_t>(start)] = 0;
    while (!queue.empty()) {
        const int32_t at = queue.front();
        queue.pop_front();
        const int32_t column = at % kWorldMapColumns, row = at / kWorldMapColumns;
        for (int32_t d : {kDirDown, kDirLeft, kDirRight, kDirUp}) {
            if (!canLeave(worldMap.nodes[at], d)) continue;
            const int32_t c = column + (d == kDirRight ? 2 : d == kDirLeft ? -2 : 0);
            const int32_t r = row + (d == kDirDown ? 2 : d == kDirUp ? -2 : 0);
            if (c < 0 || c >= kWorldMapColumns || r < 0 || r >= kWorldMapRows) continue;
            const int32_t to = r * kWorldMapColumns + c;
            if (firstStep[static_cast<size_t>(to)] >= 0) continue;
            firstStep[static_cast<size_t>(to)] = at == start ? d : firstStep[static_cast<size_t>(at)];
            if (isGoal(worldMap.nodes[to])) {
                const int32_t dir = firstStep[static_cast<size_t>(to)];
                return dir == kDirDown   ? kButtonDown
                       : dir == kDirUp   ? kButtonUp
                       : dir == kDirLeft ? kButtonLeft
                                         : kButtonRight;
            }
            queue.push_back(to);
        }
    }
    return 0;
}

uint16_t RoutePlayer::Stage() {
    if (stagePlay.miss || stagePlay.enterDoor || stagePlay.toWorldMap || stagePlay.toTitle) {
        fight_.reset();
        fightFoe_ = {};
        chase_.reset();
        falilina_.reset();
        darkHinaKeys_.reset();
        darkHina_.reset();
        return 0;
    }
    if (stagePlay.shopOpen) return InShop();
    if (room_ != 0 && areaInfo.area == room_) return InRoom();
    if (areaInfo.world == kChaseWorld && areaInfo.stage == kChaseStage && areaInfo.area == kChaseArea)
        return Chase();
    if (areaInfo.world == kFalilinaWorld && areaInfo.stage == kFalilinaStage && areaInfo.area == kFalilinaArea)
        return Falilina();
    if (areaInfo.world == kDarkHinaWorld && areaInfo.stage == kDarkHinaStage && areaInfo.area == kDarkHinaArea)
        return DarkHina();
    if (areaInfo.world == kLushaWorld && areaInfo.stage == kLushaStage && areaInfo.area == kLushaArena) {
        return Lusha();
    }
    lusha_.reset();
    if (stagePlay.talkMode || stagePlay.eventLock || stagePlay.stageClear) {
        // Talks and the clear's roulette: MAGIC on every other frame, so that each is a new press.
        return Every(last_, kButtonMagic);
    }
    ReadArea();
    if (stagePlay.bossPresent && currentBoss != nullptr) return Fight();
    // A mid-boss is fought where the way on opens only with its defeat, and where it stands in her way.
    FindTarget();
    if (OnDoor()) {
        // On the door: UP on every other frame, so that each is a new press.
        return Every(last_, kButtonUp);
    }
    const cEnemyObjectBase* midBoss = LivingMidBoss();
    const bool fought = midBoss != nullptr && !PassedBy(*midBoss);
    // A shard close by is taken while the mid-boss keeps its distance: chased, it would lead her past.
    const bool shardFirst = fought && targetShard_ && std::fabs(targetX_ - player.lastX) < 240.0f &&
                            std::fabs(midBoss->x - player.lastX) > 150.0f;
    if (midBoss != nullptr && midBoss->kind == ChuubosuSiroma::kKind) return WhiteWizard(*midBoss);
    wizard_.reset();
    if (fought && !shardFirst && (!targetFound_ || std::fabs(midBoss->x - player.lastX) < 400.0f)) {
        return Fight();
    }
    if (FleeFromAbove()) return Flee();
    if (fight_) {
        fight_.reset();
        fightFoe_ = {};
    }
    if (player.magic == 0) removeTries_ = 0;
    if (player.magic != 0 && player.castFrames == 0 && !player.actionLock && removeTries_ < 3) {
        // A magic picked up on the way is thrown away: the staff is what she swings. One that will not
        // go (the invincibility) is kept.
        const uint16_t b = Every(last_, kButtonRemove);
        if (b != 0) ++removeTries_;
        return b;
    }
    if (stageFrames_ < restartWait_) {
        // After a miss the same keys would meet the same end: this try starts a little later.
        return 0;
    }
    return Walk();
}

uint16_t RoutePlayer::Chase() {
    // Its talk, its items, its mid-bosses and the clear's roulette are all the late-fight player's.
    if (!chase_) {
        chase_ = std::make_unique<LateFightPlayer>();
        hinachase::SetUp(*chase_);
    }
    return chase_->Buttons(hinachase::Aim());
}

uint16_t RoutePlayer::Falilina() {
    // Her talk, the hearts and the great staff by the door, the copies and the results are all the
    // late-fight player's, set up as her arena's fight test sets it.
    if (!falilina_ && WaitsInArena()) return 0;
    if (!falilina_) {
        falilina_ = std::make_unique<LateFightPlayer>();
        darkcopies::SetUp(*falilina_);
    }
    return falilina_->Buttons(darkcopies::FalilinaAim(*falilina_));
}

uint16_t RoutePlayer::DarkHina() {
    // Her talks, the items by the wall, the fight and the talk after it are all the late-fight
    // player's, set up as her hall's fight test sets it up from the door.
    const auto* boss = dynamic_cast<const Boss_Hina02*>(currentBoss);
    if (boss == nullptr) return 0;
    if (!darkHinaKeys_ && WaitsInArena()) return 0;
    if (!darkHinaKeys_) {
        darkHinaKeys_ = std::make_unique<LateFightPlayer>();
        darkHina_ = std::make_unique<DarkHinaTactics>(boss);
        DarkHinaTactics::SetUp(*darkHinaKeys_);
    }
    return darkHinaKeys_->Buttons(darkHina_->Aim());
}

bool RoutePlayer::ShardSkipped() const {
    for (const RouteStage& s : skipShards_) {
        if (s.world == areaInfo.world && s.stage == areaInfo.stage) return true;
    }
    return false;
}

uint16_t RoutePlayer::Lusha() {
    // Her talks, the hearts and the great staff by the door, her six phases and the talks after them
    // are all the late-fight player's, until her defeat's door takes the heroine to her road.
    if (!lusha_ && WaitsInArena()) return 0;
    if (!lusha_) {
        lusha_ = std::make_unique<LateFightPlayer>();
        lusha::SetUp(*lusha_);
    }
    LateFightPlayer::Aim aim;
    const auto* boss = dynamic_cast<const Boss_Lusha*>(currentBoss);
    if (boss != nullptr && stagePlay.bossPresent) aim = lusha::Steer(*boss, *lusha_);
    return lusha_->Buttons(aim);
}

uint16_t RoutePlayer::WhiteWizard(const cEnemyObjectBase& wizard) {
    if (!wizard_) {
        wizard_ = std::make_unique<LateFightPlayer>();
        whitewizard::SetUp(*wizard_);
    }
    return wizard_->Buttons(whitewizard::Aim(wizard));
}

RoutePlayer::Foe RoutePlayer::FoeOf(const cBossBase* boss) {
    return boss == nullptr ? Foe{} : Foe{true, boss->serial};
}

RoutePlayer::Foe RoutePlayer::FoeOf(const cEnemyObjectBase* midBoss) {
    return midBoss == nullptr ? Foe{} : Foe{false, midBoss->serial};
}

uint16_t RoutePlayer::HallFight(const cEnemyObjectBase* midBoss) {
    if (!hall_ || midBoss->serial != hallFoe_) {
        hallFoe_ = midBoss->serial;
        hall_ = std::make_unique<MidBossPlayer>();
    }
    return hall_->Buttons();
}

bool RoutePlayer::WaitsInArena() {
    if (!stagePlay.bossPresent || currentBoss == nullptr || arenaWaited_ >= arenaWait_) return false;
    ++arenaWaited_;
    return true;
}

uint16_t RoutePlayer::Fight() {
    if (!fight_ && WaitsInArena()) return 0;
    if (!stagePlay.bossPresent || currentBoss == nullptr) {
        const cEnemyObjectBase* midBoss = LivingMidBoss();
        if (midBoss != nullptr && MidBossPlayer::Knows(midBoss->kind)) return HallFight(midBoss);
    }
    const Foe foe = stagePlay.bossPresent && currentBoss != nullptr ? FoeOf(currentBoss) : FoeOf(LivingMidBoss());
    if (!fight_ || foe != fightFoe_) {
        fightFoe_ = foe;
        asuka_.reset();
        sheep_.reset();
        if (stagePlay.bossPresent && currentBoss != nullptr) {
            const cBossBase* boss = currentBoss;
            fight_ = std::make_unique<FightPlayer>(boss, FightPlayer::BossTarget(boss));
            // Asuka waits in 1-6's arena: her fight is handed over as the arena tests hand it over
            // from the door.
            if (areaInfo.world == 1 && areaInfo.stage == kAsukaStage) {
                asuka_ = std::make_unique<AsukaTactics>(boss, AsukaTactics::kAsuka);
                asuka_->Teach(*fight_);
            }
            // Tubaki waits in 2-6's temple.
            if (areaInfo.world == 2 && areaInfo.stage == kTubakiStage) TellOfTubaki(boss, &fight_, &tubaki_);
            // Asuka's rematch waits in 4-7's arena.
            if (areaInfo.world == 4 && areaInfo.stage == kAsukaRematchStage) {
                asuka_ = std::make_unique<AsukaTactics>(boss, AsukaTactics::kAsuka02);
                asuka_->Teach(*fight_);
            }
            // The sheep butler's counting game in 8-6, played from the arena's left end as its fight
            // test plays it.
            if (areaInfo.world == kSheepWorld && areaInfo.stage == kSheepStage) {
                sheep_ = std::make_unique<SheepStation>(SheepStation::kArenaStation);
                fight_ = std::make_unique<FightPlayer>(boss, sheep_->Target());
                sheep_->Teach(*fight_);
            }
            // Tubaki's rematch waits in 5-7's arena: told as her arena's fight test tells it, the hearts
            // first and kept away while a pattern runs, then her own patterns.
            if (areaInfo.world == 5 && areaInfo.stage == kTubakiRematchStage) {
                tubaki_ = std::make_unique<TubakiTactics>(boss, Boss_Tubaki02::kKind);
                asuka_ = std::make_unique<AsukaTactics>(boss, Boss_Tubaki02::kKind);
                fight_ = TubakiFightPlayer(boss, *tubaki_, *asuka_);
            }
        } else {
            fight_ = std::make_unique<FightPlayer>(nullptr, [](float* x, float* y) {
                const cEnemyObjectBase* o = LivingMidBoss();
                if (o == nullptr) return false;
                *x = o->x;
                *y = o->y;
                return true;
            });
        }
    }
    // The sheep butler's arena is flat and closed as well.
    if (sheep_ && fightFoe_ == FoeOf(currentBoss)) return fight_->Buttons();
    if (asuka_ && fightFoe_ == FoeOf(currentBoss)) {
        // Her arenas are closed rooms without pits or mid-bosses: the fight player's keys as they are.
        asuka_->See();
        return fight_->Buttons();
    }
    const uint16_t fought = fight_->Buttons();
    if (FleeFromAbove()) return Flee();
    // The fight player knows no pits: keys that would carry her into one give way to the walk's.
    // She is taken to go on as the fight player's keys send her, a jump held out, or to let go of
    // everything after them.
    for (uint16_t after : {static_cast<uint16_t>(fought & ~kButtonMagic), uint16_t{0}}) {
        Body b = Now();
        for (int t = 0; t < 48 && !b.fell; ++t) StepBody(b, t == 0 ? fought : after);
        if (b.fell) return Walk();
    }
    return fought;
}

bool RoutePlayer::ClimbWithTheView() {
    targetClimb_ = false;
    constexpr int32_t kUp = 49152;
    // The goal is taken from its own floor: more than a step below it she has climbing to do.
    if (gameCamera.mode != 1 || gameCamera.scrollAngle != kUp || !targetFound_ || targetDoor_ ||
        targetShard_ || player.lastY < targetY_ + 2.0f * kCell)
        return false;
    // The lowest floor over her head within a jump, nearest her along: cells with open room above.
    const int32_t feetRow = static_cast<int32_t>(std::floor((player.lastY + kHalfHeight) / kCell)) + 1;
    const int32_t col = static_cast<int32_t>(std::floor(player.lastX / kCell)) + 1;
    int32_t bestRow = -1, bestCol = -1;
    for (int32_t r = feetRow - 1; r >= feetRow - 4 && r >= 1 && bestRow < 0; --r) {
        for (int32_t d = 0; d <= 6; ++d) {
            for (int32_t c : {col - d, col + d}) {
                if (c < 1 || c >= columns_ - 1 || r >= rows_) continue;
                if (cells_[static_cast<size_t>(r * columns_ + c)] == 0) continue;
                if (cells_[static_cast<size_t>((r - 1) * columns_ + c)] != 0) continue;
                bestRow = r;
                bestCol = c;
                break;
            }
            if (bestRow >= 0) break;
        }
    }
    if (bestRow < 0) return false;
    const float top = static_cast<float>(bestRow - 1) * kCell;
    targetClimb_ = true;
    if (top - 2.0f * kHalfHeight < gameCamera.y + 2.0f * kCell) {
        // Climbed before the view shows it, she would leave the view over its top: she waits for it.
        targetX_ = player.lastX;
        targetY_ = player.lastY;
        return true;
    }
    // Onto the step: her centre over the middle of its nearest cell, her feet on its top.
    targetX_ = (static_cast<float>(bestCol) - 0.5f) * kCell;
    targetY_ = top - kHalfHeight;
    return true;
}

bool RoutePlayer::OnDoor() const {
    return targetDoor_ && std::fabs(player.lastX - targetX_) <= 16.0f &&
           std::fabs(player.lastY - targetY_) < 20.0f && player.onGround && !player.actionLock;
}

RoutePlayer::Body RoutePlayer::Now() const {
    return Body{player.lastX,
                player.lastY,
                player.vx,
                player.vy,
                player.onGround != 0,
                player.jumpCount,
                player.jumpLimit,
                (last_ & kButtonJump) != 0,
                (last_ & kButtonMagic) != 0,
                player.actionLock ? std::max(1, player.magicTimer) : 0,
                player.castFrames,
                player.FacingRight(),
                false};
}

bool RoutePlayer::FleeFromAbove() const {
    const cEnemyObjectBase* midBoss = LivingMidBoss();
    return midBoss != nullptr && !midBoss->onGround && midBoss->y < player.lastY - 40.0f &&
           std::fabs(midBoss->x - player.lastX) < static_cast<float>(midBoss->hitRadius) + 160.0f &&
           midBoss->vy >= 0.0f;
}

uint16_t RoutePlayer::Flee() const {
    // A mid-boss coming down from above lands where it is: out from under it first.
    const cEnemyObjectBase* midBoss = LivingMidBoss();
    return midBoss->x > player.lastX ? kButtonLeft : kButtonRight;
}

void RoutePlayer::ReadArea() {
    const int32_t key = (areaInfo.world * 100 + areaInfo.stage) * 100 + areaInfo.area;
    if (key != areaKey_ || cells_.empty()) {
        areaKey_ = key;
        columns_ = std::max(1, mapBase.width / 40 + 1);
        rows_ = std::max(1, mapBase.height / 40 + 1);
        cells_.assign(static_cast<size_t>(columns_ * rows_), 0);
        for (const cMapHitObjectBase* c : objectManager.mapChips) {
            // A chip's centre lies half a cell left of and above its cell's: cell i spans 40 (i - 1) to
            // 40 i.
            const int32_t col = static_cast<int32_t>(std::lround((c->x + 20.0f) / kCell));
            const int32_t row = static_cast<int32_t>(std::lround((c->y + 20.0f) / kCell));
            if (col < 0 || col >= columns_ || row < 0 || row >= rows_) continue;
            // A slope lifts her as she walks up it: to the forecast it is a floor that never stops her
            // sideways.
            const bool slope = c->slopeUpLeft || c->slopeUpRight;
            const uint8_t v = slope || c->platform ? 2 : c->solid ? 1 : 0;
            if (v != 0) cells_[static_cast<size_t>(row * columns_ + col)] = v;
        }
        tracks_.clear();
        if (std::getenv("ROUTEPLAYER_DEBUG") != nullptr) {
            std::fprintf(stderr, "area %d: %d x %d, %zu chips\n", key, columns_, rows_,
                         objectManager.mapChips.size());
            for (int32_t r = 0; r < rows_; ++r) {
                for (int32_t c = 0; c < columns_; ++c)
                    std::fputc(".#="[cells_[static_cast<size_t>(r * columns_ + c)]], stderr);
                std::fputc('\n', stderr);
            }
        }
    }
    solidObjects_.clear();
    solidMotion_.clear();
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || !o->solid) continue;
        Box box{o->boxLeft, o->boxTop, o->boxRight, o->boxBottom};
        if (box.right <= box.left) {
            box = {o->x - static_cast<float>(o->halfWidth), o->y - static_cast<float>(o->halfHeight),
                   o->x + static_cast<float>(o->halfWidth), o->y + static_cast<float>(o->halfHeight)};
        }
        solidObjects_.push_back(box);
        // A lift is met where it will be, not where it was: its move over the last frame goes on.
        float vx = 0.0f, vy = 0.0f;
        if (auto it = tracks_.find(o->serial); it != tracks_.end() && stagePlay.hitStopFrames == 0) {
            vx = o->x - it->second.x;
            vy = o->y - it->second.y;
            if (std::fabs(vx) > 40.0f || std::fabs(vy) > 40.0f) vx = vy = 0.0f;
        }
        solidMotion_.push_back({vx, vy});
    }
}

int32_t RoutePlayer::CellAt(float x, float y) const {
    const int32_t col = static_cast<int32_t>(std::floor(x / kCell)) + 1;
    const int32_t row = static_cast<int32_t>(std::floor(y / kCell)) + 1;
    if (col < 0 || col >= columns_) return 1;
    if (row < 0 || row >= rows_) return 0;
    return cells_[static_cast<size_t>(row * columns_ + col)];
}

bool RoutePlayer::SolidAt(float x, float y, int age) const {
    if (CellAt(x, y) == 1) return true;
    Box box{};
    float vx = 0.0f, vy = 0.0f;
    return SolidObjectAt(x, y, age, &box, &vx, &vy);
}

bool RoutePlayer::SolidObjectAt(float x, float y, int age, Box* box, float* vx, float* vy) const {
    const float t = static_cast<float>(age);
    for (size_t i = 0; i < solidObjects_.size(); ++i) {
        const Box& b = solidObjects_[i];
        const auto [mx, my] = solidMotion_[i];
        const float left = b.left + mx * t, right = b.right + mx * t;
        const float top = b.top + my * t, bottom = b.bottom + my * t;
        if (x >= left && x < right && y >= top && y < bottom) {
            *box = {left, top, right, bottom};
            *vx = mx;
            *vy = my;
            return true;
        }
    }
    return false;
}

bool RoutePlayer::PlatformAt(float x, float y) const { return CellAt(x, y) == 2; }

bool RoutePlayer::PitAhead() const {
    const float side = player.vx >= 0.0f ? 1.0f : -1.0f;
    for (float dx = 0.0f; dx <= 4.0f * kCell; dx += kCell / 2.0f) {
        const float x = player.lastX + side * dx;
        bool ground = false;
        for (float y = player.lastY; y < static_cast<float>(mapBase.height) && !ground; y += kCell / 2.0f) {
            ground = CellAt(x, y) != 0;
        }
        if (!ground) return true;
    }
    return false;
}

bool RoutePlayer::FindShard() {
    if (!takeShards_ || areaInfo.secretStarTaken != 0 || ShardSkipped()) return false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || o->kind != SecretStar::kKind) continue;
        targetX_ = o->x;
        // Her centre level with its own: standing on the platform beneath it brings her that near.
        targetY_ = o->y;
        targetShard_ = true;
        targetFound_ = true;
        return true;
    }
    return false;
}

void RoutePlayer::TargetDoor(float x, float y) {
    targetX_ = x;
    // She stands on the door's floor: her centre 10 pixels below its own.
    targetY_ = y + 10.0f;
    targetDoor_ = true;
    targetFound_ = true;
}

void RoutePlayer::FindTarget() {
    targetFound_ = false;
    targetDoor_ = false;
    targetShard_ = false;
    if (FindWorldDoor()) return;
    if (FindRoomDoor()) return;
    if (FindShop()) return;
    if (FindShard()) return;
    if (FindSecretWay()) return;
    float doorX = -1.0f, doorY = 0.0f;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove) continue;
        if (o->kind == StageClear::kKind) {
            // The goal takes her in the band just past its pole.
            targetX_ = o->x + 55.0f;
            targetY_ = o->y + 40.0f;
            targetFound_ = true;
            return;
        }
        // The road's door is the area's rightmost: the side rooms' doors stand by the start or over the
        // gap.
        if (o->kind == ObjectKinds::kNormalDoor && o->x > doorX) {
            doorX = o->x;
            doorY = o->y;
        }
    }
    if (doorX >= 0.0f) {
        TargetDoor(doorX, doorY);
        return;
    }
    targetX_ = static_cast<float>(mapBase.width) - 3.0f * kCell;
    targetY_ = player.lastY;
}

void RoutePlayer::ReadThreats() {
    const bool frozen = stagePlay.hitStopFrames > 0;
    threats_.clear();
    std::unordered_map<uint64_t, Track> seen;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || !o->active) continue;
        Track t{o->x, o->y, 0.0f, 0.0f, 0};
        auto it = tracks_.find(o->serial);
        if (it != tracks_.end()) {
            t.vx = frozen ? it->second.vx : o->x - it->second.x;
            t.vy = frozen ? it->second.vy : o->y - it->second.y;
            t.seen = it->second.seen + 1;
            t.gravity = it->second.gravity;
            t.ground = it->second.ground;
            // Jumps (teleports, wraps) are not motion.
            if (std::fabs(t.vx) > 40.0f || std::fabs(t.vy) > 40.0f) t.vx = t.vy = 0.0f;
            // What has been seen to speed up downward falls so; it lands where it last stood.
            const float ay = t.vy - it->second.vy;
            if (!frozen && t.seen > 1 && ay > 0.05f && ay < 1.5f && !o->onGround)
                t.gravity = std::max(t.gravity, ay);
        }
        if (o->onGround) t.ground = o->y;
        seen[o->serial] = t;
        if (Nobitoge::kFacts.Serves(o->kind)) {
            threats_.push_back(
                {o, o->x, o->y, 0.0f, 0.0f, 0.0f, false, ThornBoxes<Box>(*o, kHorizon), false});
            continue;
        }
        if (DossunUsagi::kFacts.Serves(o->kind) && o->harmful && o->hp > 0.0f) {
            // Its drop comes without warning and its rest at the top is long: forecast by its habits,
            // not by how it moved.
            threats_.push_back({o, o->x, o->y, 0.0f, 0.0f, 0.0f, false, HeavyRabbitBoxes(*o), true});
            continue;
        }
        if (o->kind == Toge_Normal::kKind && o->harmful) {
            // Spikes hurt on touching her body's box, a little above their top as well: where her centre
            // may not go is their box grown by her half size.
            const Box box{o->boxLeft - kHalfWidth, o->boxTop - 4.0f - kHalfHeight, o->boxRight + kHalfWidth,
                          o->boxBottom + 4.0f + kHalfHeight};
            threats_.push_back(
                {o, o->x, o->y, 0.0f, 0.0f, 0.0f, false, std::vector<Box>(kHorizon, box), false});
            continue;
        }
        if (SabakuSaboten::kFacts.Serves(o->kind) && (o->dir == 2 || o->dir == 8) &&
            o->harmful && o->hp > 0.0f) {
            // An arm growing up or down reaches far into a jump over it without warning and draws back:
            // forecast by its rhythm. A sideways arm is jumped over as it is; forecast at its longest,
            // the ground it covers is longer than her look-ahead can cross, and she would never set out.
            threats_.push_back({o, o->x, o->y, 0.0f, 0.0f, 0.0f, false, CactusBoxes(*o), false});
            continue;
        }
        if (o->kind == SabakuArijigoku::kKind && o->harmful && o->hp > 0.0f) {
            // Its box stays in the sand where it lay while its body rises out of it; one blow fells it.
            const Box box{o->boxLeft - kHalfWidth, o->boxTop - 4.0f - kHalfHeight, o->boxRight + kHalfWidth,
                          o->boxBottom + 4.0f + kHalfHeight};
            const float radius =
                kHurtRadius + kMargin + 0.5f * std::max(o->boxRight - o->boxLeft, o->boxBottom - o->boxTop);
            threats_.push_back({o, 0.5f * (o->boxLeft + o->boxRight), 0.5f * (o->boxTop + o->boxBottom), 0.0f,
                                0.0f, radius, true, std::vector<Box>(kHorizon, box), false});
            continue;
        }
        if (o->kind == Armor::kKind && o->param4 == 0 && o->hp >= 1.0f) {
            // Its body and its blade hurt by hand, not by the harm the others carry.
            std::vector<Box> body, sword;
            ArmorBoxes(*o, &body, &sword);
            threats_.push_back({o, o->x, o->y, 0.0f, 0.0f, 0.0f, false, std::move(body), false});
            threats_.push_back({o, o->x, o->y, 0.0f, 0.0f, 0.0f, false, std::move(sword), false});
            continue;
        }
        if (o->kind == SecretStar::kKind && ShardSkipped()) {
            // A shard she leaves is kept as far from as a harmful thing: come near, it is taken. Its
            // reach is round, as a harmful thing's is taken to be.
            threats_.push_back({o, o->x, o->y, 0.0f, 0.0f, kShardReach + 1.0f, false, {}});
            continue;
        }
        if (!o->harmful || o->hp <= 0.0f) continue;
        float radius = kHurtRadius + static_cast<float>(o->hitRadius) + kMargin;
        if (o->fixedBox) {
            radius =
                kHurtRadius + kMargin + 0.5f * std::max(o->boxRight - o->boxLeft, o->boxBottom - o->boxTop);
        }
        Threat th{o, o->x, o->y, t.vx, t.vy, radius, o->killable && o->hp <= 1.0f, {}};
        if (o->fixedBox && o->boxRight > o->boxLeft && PassedBy(*o)) {
            auto blocked = [this](float x, float y) { return CellAt(x, y) != 0 || SolidAt(x, y); };
            th.boxes = FixedBoxes<Box>(*o, t.vx, t.vy, kHalfWidth, kHorizon, blocked);
            threats_.push_back(std::move(th));
            continue;
        }
        if (t.gravity > 0.0f) {
            // A falling or hopping one: its path, as boxes about its centre.
            float x = o->x, y = o->y, vy = t.vy;
            const float r = radius - kHurtRadius - kMargin;
            th.boxes.reserve(kHorizon);
            for (int k = 0; k < kHorizon; ++k) {
                x += t.vx;
                vy = std::min(vy + t.gravity, motion::kMaxFall + 4.0f);
                y += vy;
                if (t.ground > 0.0f && y > t.ground) y = t.ground;
                th.boxes.push_back({x - r, y - r, x + r, y + r});
            }
            th.hitBox = true;
        }
        threats_.push_back(std::move(th));
    }
    tracks_ = std::move(seen);
}

std::vector<RoutePlayer::Box> RoutePlayer::CactusBoxes(const cEnemyObjectBase& o) const {
    enum { kResting, kGrowing, kDrawingBack };
    // Its arm's length runs between the cactus's own shortest and longest.
    constexpr int32_t kShortest = SabakuSaboten::kShortest, kLongest = SabakuSaboten::kLongest;
    constexpr int32_t kStep = 2, kRest = 60, kMove = 180;
    const int32_t dir = o.dir;
    const bool upright = dir == 2 || dir == 8;
    int32_t phase = o.param3, frame = o.frame;
    int32_t length = upright ? o.halfHeight : o.halfWidth;
    std::vector<Box> boxes;
    boxes.reserve(kHorizon);
    for (int t = 0; t < kHorizon; ++t) {
        // Its counter runs at two a frame; it is taken to wake as soon as it may (she comes near).
        frame += 2;
        if (phase == kResting) {
            length = kShortest;
            if (frame > kRest) {
                phase = kGrowing;
                frame = 0;
            }
        } else if (phase == kGrowing) {
            if (length < kLongest) length += kStep;
            if (frame > kMove) {
                phase = kDrawingBack;
                frame = 0;
            }
        } else {
            if (length > kShortest) length -= kStep;
            if (frame > kMove) {
                phase = kResting;
                frame = 0;
            }
        }
        const float w = upright ? 10.0f : static_cast<float>(length);
        const float h = upright ? static_cast<float>(length) : 10.0f;
        Box b{o.x - w, o.y - h, o.x + w, o.y + h};
        if (dir == 2) b.top = o.y - 20.0f;
        if (dir == 8) b.bottom = o.y + 20.0f;
        if (dir == 6) b.left = o.x - 20.0f;
        if (dir == 4) b.right = o.x + 20.0f;
        // It hurts on touching her body's box.
        boxes.push_back({b.left - kHalfWidth, b.top - 4.0f - kHalfHeight, b.right + kHalfWidth,
                         b.bottom + 4.0f + kHalfHeight});
    }
    return boxes;
}

std::vector<RoutePlayer::Box> RoutePlayer::HeavyRabbitBoxes(const cEnemyObjectBase& o) const {
    enum { kHanging, kFalling, kLanded, kRising };
    const float half = static_cast<float>(o.halfHeight);
    const float r = static_cast<float>(o.hitRadius);
    // The floor it lands on and the ceiling it rises to, under and over its centre.
    const float mapBottom = static_cast<float>(mapBase.height);
    float floor = mapBottom, ceiling = 0.0f;
    for (float yy = o.y + half; yy < mapBottom; yy += 4.0f) {
        if (SolidAt(o.x, yy)) {
            floor = std::floor(yy / 4.0f) * 4.0f;
            break;
        }
    }
    for (float yy = o.y - half; yy > 0.0f; yy -= 4.0f) {
        if (SolidAt(o.x, yy)) {
            ceiling = yy;
            break;
        }
    }
    int32_t dir = o.dir, frame = o.frame;
    float y = o.y, vy = o.vy;
    std::vector<Box> boxes;
    boxes.reserve(kHorizon);
    for (int t = 0; t < kHorizon; ++t) {
        ++frame;
        if (dir == kHanging) vy = 0.0f;
        if (dir == kFalling && vy < 8.0f) vy += 0.4f;
        if (dir == kLanded && frame > 80) dir = kRising;
        if (dir == kRising) vy = -2.0f;
        y += vy;
        const bool onFloor = y + half >= floor;
        const bool atTop = y - half <= ceiling;
        if (onFloor) y = floor - half;
        if (atTop) y = ceiling + half;
        // Hanging, it drops as soon as she is near; she is, whenever it matters to her.
        if (dir == kHanging) dir = kFalling, frame = 0;
        if (onFloor && dir == kFalling) dir = kLanded, vy = 0.0f, frame = 0;
        if (atTop && dir == kRising && frame > 239) dir = kHanging, frame = 0;
        boxes.push_back({o.x - r, y - r, o.x + r, y + r});
    }
    return boxes;
}

void RoutePlayer::ArmorBoxes(const cEnemyObjectBase& o, std::vector<Box>* body,
                             std::vector<Box>* sword) const {
    constexpr int32_t kSwinging = 2;
    constexpr float kTipRadius = 30.0f;
    const float hw = static_cast<float>(o.halfWidth), hh = static_cast<float>(o.halfHeight);
    // She is near whenever its swing matters to her: it swings as soon as its last pose has been shown.
    bool swinging = o.dir == kSwinging;
    int32_t anim = o.animFrame;
    float x = o.x;
    body->reserve(kHorizon);
    sword->reserve(kHorizon);
    for (int t = 0; t < kHorizon; ++t) {
        if (!swinging && anim > 60) swinging = true, anim = 0;
        if (swinging) x += o.vx;
        body->push_back({x - hw, o.y - hh, x + hw, o.y + hh});
        if (swinging) {
            const float tipX = o.vx < 0.0f ? x - 40.0f : x + 40.0f;
            const float tipY = o.y - 60.0f + 2.0f * static_cast<float>(anim);
            sword->push_back({tipX - kTipRadius, tipY - kTipRadius, tipX + kTipRadius, tipY + kTipRadius});
        } else {
            sword->push_back({x, o.y, x, o.y});
        }
        ++anim;
        if (swinging && anim > 59) swinging = false, anim = 0;
    }
}

void RoutePlayer::StepBody(Body& b, uint16_t buttons) const {
    motion::Steer(b, buttons, kRules);

    // The frame looked ahead, for where the lifts are then; what she stands on carries her.
    const int age = ++b.age;
    b.x += b.carryX;
    b.y += b.carryY;
    // Sideways into the chips at her body's height.
    b.x += b.vx;
    const float top = b.y - kHalfHeight + 4.0f, bottom = b.y + kHalfHeight - 4.0f;
    for (float yy : {top, b.y, bottom}) {
        if (b.vx > 0.0f && SolidAt(b.x + kHalfWidth, yy, age)) {
            b.x = std::floor((b.x + kHalfWidth) / kCell) * kCell - kHalfWidth - 0.01f;
            b.vx = 0.0f;
        } else if (b.vx < 0.0f && SolidAt(b.x - kHalfWidth, yy, age)) {
            b.x = std::floor((b.x - kHalfWidth) / kCell) * kCell + kCell + kHalfWidth + 0.01f;
            b.vx = 0.0f;
        }
    }
    // Up and down: landing on solid chips and on platforms from above, the head against solid ones.
    const float lastBottom = b.y + kHalfHeight;
    b.y += b.vy;
    bool landed = false;
    b.carryX = b.carryY = 0.0f;
    if (b.vy >= 0.0f) {
        const float feet = b.y + kHalfHeight;
        for (float xx : {b.x - kHalfWidth + 2.0f, b.x, b.x + kHalfWidth - 2.0f}) {
            const float cellTop = std::floor(feet / kCell) * kCell;
            Box lift{};
            float liftVx = 0.0f, liftVy = 0.0f;
            if (CellAt(xx, feet) == 1 || (PlatformAt(xx, feet) && lastBottom <= cellTop + 0.5f)) {
                b.y = cellTop - kHalfHeight;
                landed = true;
            } else if (SolidObjectAt(xx, feet, age, &lift, &liftVx, &liftVy)) {
                // On a solid object she stands on its top, and goes where it goes.
                b.y = lift.top - kHalfHeight;
                b.carryX = liftVx;
                b.carryY = liftVy;
                landed = true;
            }
        }
    } else {
        const float head = b.y - kHalfHeight;
        for (float xx : {b.x - kHalfWidth + 2.0f, b.x + kHalfWidth - 2.0f}) {
            if (SolidAt(xx, head, age)) {
                b.y = std::floor(head / kCell) * kCell + kCell + kHalfHeight;
                b.vy = 0.0f;
            }
        }
    }
    if (landed) {
        b.vy = 0.0f;
        b.ground = true;
        b.jumpCount = 0;
        b.jumpLimit = 0;
    } else {
        b.ground = false;
    }
    if (b.y - kHalfHeight > static_cast<float>(mapBase.height)) b.fell = true;
}

uint16_t RoutePlayer::PlanButtons(const Plan& plan, int t, const Body& b) const {
    uint16_t out = 0;
    const int dir = t < kSwitchFrame ? plan.dirEarly : plan.dirLate;
    const float gap = targetX_ - b.x;
    const float toward = gap >= 0.0f ? 1.0f : -1.0f;
    if (dir == 1) {
        // Toward the target, letting go in time to stop on a door.
        const float stopping = targetDoor_ ? b.vx * b.vx / (2.0f * kFriction) + 6.0f : 0.0f;
        if (std::fabs(gap) > stopping) out |= toward > 0.0f ? kButtonRight : kButtonLeft;
    } else if (dir == -1) {
        out |= toward > 0.0f ? kButtonLeft : kButtonRight;
    }
    if (plan.jumpAt >= 0 && t >= plan.jumpAt && t < plan.jumpAt + plan.jumpHold) out |= kButtonJump;
    if (plan.swingAt >= 0 && t <= plan.swingAt + motion::kSwingLock) {
        out = t == plan.swingAt ? kButtonMagic : 0;
    }
    return out;
}

float RoutePlayer::Simulate(const Plan& plan, float* cost) const {
    Body b = Now();
    float danger = 0.0f;
    float c = 0.0f;
    std::vector<uint8_t> felled(threats_.size(), 0);
    float swingX = b.x, swingY = b.y;
    bool swingRight = b.faceRight;
    for (int t = 0; t < kHorizon; ++t) {
        StepBody(b, PlanButtons(plan, t, b));
        const float weight = static_cast<float>(kHorizon - t);
        if (b.fell) {
            danger += 1000.0f * weight;
            break;
        }
        if (t == plan.swingAt) {
            swingX = b.x;
            swingY = b.y;
            swingRight = b.faceRight;
        }
        const float ft = static_cast<float>(t + 1);
        // The blow knocks out what one blow fells.
        const int blowAge = t - plan.swingAt - motion::kBlowDelay;
        if (plan.swingAt >= 0 && blowAge >= 0 && blowAge < motion::kBlowFrames) {
            const float side = swingRight ? 1.0f : -1.0f;
            const float bx =
                swingX - side * 9.0f + side * 9.0f * static_cast<float>(std::min(blowAge + 1, 10));
            const float by = swingY - 20.0f + 7.0f * static_cast<float>(std::max(0, blowAge - 9));
            for (size_t i = 0; i < threats_.size(); ++i) {
                const Threat& th = threats_[i];
                if (!th.fragile || felled[i]) continue;
                const float reach = 30.0f + th.radius - kHurtRadius - kMargin - 4.0f;
                if (Hypot(th.x + th.vx * ft - bx, th.y + th.vy * ft - by) < reach) felled[i] = 1;
            }
        }
        for (size_t i = 0; i < threats_.size(); ++i) {
            if (felled[i]) continue;
            const Threat& th = threats_[i];
            if (!th.boxes.empty()) {
                const Box& box = th.boxes[static_cast<size_t>(t)];
                // Her centre inside the thorns' box; her body's circle inside a falling thing's.
                const float grow = th.hitBox ? kHurtRadius : 0.0f;
                const float in = std::min({b.x - box.left + grow, box.right - b.x + grow,
                                           b.y - box.top + grow, box.bottom - b.y + grow});
                if (in > -kMargin) danger += weight * (in + kMargin + 1.0f);
                continue;
            }
            const float tx = th.x + th.vx * ft, ty = th.y + th.vy * ft;
            const float d = Hypot(tx - b.x, ty - b.y);
            if (d < th.radius) danger += weight * (th.radius - d + 1.0f);
        }
        if (t >= kHorizon / 4) {
            // Along to it, and down or up to its height: the goal takes her below its top, a door
            // standing on its floor.
            const float below =
                targetDoor_ || targetClimb_ ? std::fabs(b.y - targetY_) : std::max(0.0f, targetY_ - b.y);
            if (targetShard_) {
                // Near enough from any side takes it. Its height counts only once she is close along:
                // further off, a climb toward it gains nothing and jumps her into what flies.
                const float along = std::fabs(b.x - targetX_);
                const float d = along < 2.0f * kShardReach ? Hypot(b.x - targetX_, b.y - targetY_) : along;
                c += std::max(0.0f, d - 0.5f * kShardReach);
            } else {
                c += std::fabs(b.x - targetX_) + below;
            }
        }
    }
    // A jump or a swing only when it serves.
    if (plan.jumpAt >= 0 && player.onGround) c += 40.0f + 2.0f * static_cast<float>(plan.jumpHold);
    if (plan.swingAt >= 0) {
        int fells = 0;
        for (uint8_t f : felled) fells += f;
        c += fells > 0 ? 100.0f : 1.0e6f;
    }
    *cost = c;
    return danger;
}

// The snow monster never moves, and once she comes within its reach it throws a stream of shots along
// the floor at her again and again while she stays near: waited for outside its reach, it never goes;
// it falls to one blow of the staff.
bool RoutePlayer::SnowMonsterAhead(float* x) const {
    const float side = targetX_ >= player.lastX ? 1.0f : -1.0f;
    for (const Threat& th : threats_) {
        if (th.object == nullptr || th.object->kind != YukiKaijuu::kKind || !th.fragile) continue;
        // The desert's sand monster has the same kind number in its own family; it spits only now and then,
        // and is passed as any other thing.
        if (dynamic_cast<const YukiKaijuu*>(th.object) == nullptr) continue;
        const float ahead = (th.x - player.lastX) * side;
        if (ahead <= 0.0f || ahead >= std::fabs(targetX_ - player.lastX) ||
            std::fabs(th.y - player.lastY) > 80.0f)
            continue;
        if (x != nullptr) *x = th.x;
        return true;
    }
    return false;
}

bool RoutePlayer::PreyInTheWay(float* standX) const {
    if (player.magic != 0 || !player.onGround) return false;
    const float side = targetX_ >= player.lastX ? 1.0f : -1.0f;
    const Threat* prey = nullptr;
    for (const Threat& th : threats_) {
        if (!th.fragile || std::fabs(th.vx) > 0.5f || std::fabs(th.y - player.lastY) > 40.0f) continue;
        const float ahead = (th.x - player.lastX) * side;
        if (ahead < kPreyNear || ahead > kPreyFar || ahead > std::fabs(targetX_ - player.lastX)) continue;
        if (prey == nullptr || ahead < (prey->x - player.lastX) * side) prey = &th;
    }
    if (prey == nullptr) return false;
    *standX = prey->x - side * kPreyStand;
    return true;
}

uint16_t RoutePlayer::Walk() {
    FindTarget();
    ReadThreats();
    if (const uint16_t off = OffTheSnowball(); off != 0) return off;
    if (OnDoor()) return Every(last_, kButtonUp);
    float monsterX = 0.0f;
    float preyStand = 0.0f;
    if (PreyInTheWay(&preyStand)) {
        // Walked straight at, a still one that one blow fells is met inside the look-ahead only once it
        // is too close to stop short of; waited for, it never moves: she walks up to it, and the swing
        // within her look-ahead fells it.
        targetX_ = preyStand;
        targetDoor_ = false;
    } else if (SnowMonsterAhead(&monsterX) && std::fabs(monsterX - player.lastX) > kSnowMonsterRun) {
        // Its stream would keep her out for ever: she heads for where one run and a swing fell it.
        targetX_ = monsterX + (player.lastX < monsterX ? -kSnowMonsterRun : kSnowMonsterRun) * 0.8f;
        targetY_ = player.lastY;
        targetDoor_ = false;
        targetShard_ = false;
    }
    if (ClimbWithTheView()) {
        // Waiting on a step for the view to rise is not being stuck.
        stallX_ = player.lastX;
        stallFrames_ = 0;
    }
    std::vector<Plan> plans;
    const int jumps[][2] = {{-1, 0},
                            {0, motion::kJumpHoldFrames},
                            {0, 6},
                            {6, motion::kJumpHoldFrames},
                            {12, motion::kJumpHoldFrames},
                            {20, motion::kJumpHoldFrames}};
    for (int early = -1; early <= 1; ++early) {
        for (int late = -1; late <= 1; ++late) {
            for (const auto& j : jumps) plans.push_back({early, late, j[0], j[1], -1});
        }
    }
    bool nearPrey = false;
    for (const Threat& th : threats_) {
        if (th.fragile && std::fabs(th.x - player.lastX) < 200.0f && std::fabs(th.y - player.lastY) < 80.0f)
            nearPrey = true;
    }
    if (nearPrey && player.castFrames == 0 && player.magic == 0) plans.push_back({0, 1, -1, 0, 0});
    if (SnowMonsterAhead(nullptr) && player.castFrames == 0 && player.magic == 0) {
        // Run in and swing on the way: the staff's blow fells it before its stream comes far.
        for (int at = 2; at + motion::kBlowDelay + motion::kBlowFrames < kHorizon; at += 3)
            plans.push_back({1, 1, -1, 0, at});
    }
    // Waiting that goes on while nothing moves her on is not waiting for a better moment: after a while
    // she jumps on toward the target, taking the least harmful way.
    if (std::fabs(player.lastX - stallX_) > 40.0f) {
        stallX_ = player.lastX;
        stallFrames_ = 0;
        stallJump_ = false;
    } else if (++stallFrames_ > 150 && player.onGround) {
        plans.erase(std::remove_if(plans.begin(), plans.end(),
                                   [](const Plan& p) { return p.jumpAt != 0 || p.dirEarly != 1; }),
                    plans.end());
        if (stallFrames_ > 200) stallFrames_ = 0;
        stallJump_ = true;
    } else if (player.onGround) {
        stallJump_ = false;
    }
    float bestDanger = 0.0f, bestCost = 0.0f;
    const Plan* best = nullptr;
    // The jump that was to end a stall, turned back in the air whenever waiting looks a little cheaper,
    // lands her where she stood: when asked, it goes on while going on is harmless.
    const Plan* onward = nullptr;
    float onwardCost = 0.0f;
    for (const Plan& plan : plans) {
        float cost = 0.0f;
        const float danger = Simulate(plan, &cost);
        if (best == nullptr || danger < bestDanger || (danger == bestDanger && cost < bestCost)) {
            best = &plan;
            bestDanger = danger;
            bestCost = cost;
        }
        if (holdStallJumps_ && stallJump_ && plan.dirEarly == 1 && danger == 0.0f &&
            (onward == nullptr || cost < onwardCost)) {
            onward = &plan;
            onwardCost = cost;
        }
    }
    if (onward != nullptr && bestDanger == 0.0f && !player.onGround) {
        best = onward;
        bestCost = onwardCost;
    }
    Body now{player.lastX,
             player.lastY,
             player.vx,
             player.vy,
             player.onGround != 0,
             player.jumpCount,
             player.jumpLimit,
             (last_ & kButtonJump) != 0,
             (last_ & kButtonMagic) != 0,
             0,
             0,
             player.FacingRight(),
             false};
    uint16_t b = PlanButtons(*best, 0, now);
    if (std::getenv("ROUTEPLAYER_DEBUG") != nullptr) {
        std::fprintf(stderr,
                     "walk %d: (%.1f, %.1f) v(%.2f, %.2f) g%d target %.0f%s plan %d/%d j%d/%d s%d danger "
                     "%.0f cost %.0f threats %zu\n",
                     frame_, player.lastX, player.lastY, player.vx, player.vy, player.onGround, targetX_,
                     targetDoor_ ? " door" : "", best->dirEarly, best->dirLate, best->jumpAt, best->jumpHold,
                     best->swingAt, bestDanger, bestCost, threats_.size());
    }
    // Pressed while held does nothing: a jump to be begun lets go for a frame first.
    if ((b & kButtonJump) != 0 && player.onGround && (last_ & kButtonJump) != 0) b &= ~kButtonJump;
    // A jump taken is held through its rise: let go early, it falls short of what the forecast made of
    // it when it was taken.
    if (!player.onGround && (last_ & kButtonJump) != 0 && player.vy < 0.0f && PitAhead()) b |= kButtonJump;
    return b;
}

}  // namespace gamehost
