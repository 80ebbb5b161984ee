#include "tools/gamehost/MidBossPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/midbosses/ChuubosuBase.h"
#include "game/objects/midbosses/ChuubosuKimokuro.h"
#include "game/objects/midbosses/ChuubosuMeido.h"
#include "game/objects/midbosses/ChuubosuUsagi3.h"
#include "game/objects/midbosses/ChuubosuYukinko.h"
#include "game/objects/ShotHelpers.h"
#include "tools/gamehost/Distance.h"
#include "tools/gamehost/FightPlayer.h"
#include "tools/gamehost/PressedScript.h"

namespace gamehost {

namespace {

constexpr int32_t kDoorKind = ObjectKinds::kNormalDoor;
// The staff's blow fells what passes within its reach plus 60 pixels of its centre; the forecast keeps
// some of that in hand.
constexpr float kStaffReach = 60.0f - 12.0f;
// How far to the side of the snow child's centre she strikes from: still under its body, where its
// rings and streams come down steeply.
constexpr float kUnderSnowChild = 60.0f;
// The ghost rabbits' sway turns this far a frame.
constexpr int32_t kGhostTurn = 800;
// A shot's reach (its 20 and her 9) less the room the player keeps around a foreseen box.
constexpr float kShotBox = 20.0f + 9.0f - 4.0f;
// How near her a shot's foreseen place is kept for the look ahead.
constexpr float kShotNear = 400.0f;
// The snow child's patterns: the ring's frame; the frames from which she walks on through its stream
// (it aims from frame 70 to 270) and the pace she keeps, faster than the shots cross the floor and
// slow enough that the hall's floor holds the walk.
constexpr int kRingFrame = 60;
constexpr int kStreamWalkFrom = 55;
constexpr int kStreamWalkTo = 290;
constexpr float kStreamPace = 3.0f;
// How far behind it she waits for the stream at least and at most, and how fast it must drift for her
// to walk its way.
constexpr float kStreamLeadLeast = 100.0f;
constexpr float kStreamLeadMost = 300.0f;
constexpr float kSteadyDrift = 0.5f;
// The head maid's slow shots: the frames they leave her, how far under her centre, their speed and
// how near they take hold of her (with room to spare).
constexpr int kSlowShotFirst = 90;
constexpr int kSlowShotSecond = 180;
constexpr float kSlowShotDrop = 50.0f;
constexpr float kSlowShotSpeed = 2.5f;
constexpr float kSlowShotBox = 60.0f;
// How far from the walls her walk through the stream ends.
constexpr float kWallRoom = 30.0f;
// The giant rabbit's small rabbits are struck down when they stand this near her, at her height.
constexpr float kPreyReach = 110.0f;
constexpr float kPreyHeight = 80.0f;
// She stands on the door when her centre is this near its own.
constexpr float kOnDoor = 10.0f;
// The skull: it sways between 140 and 600 pixels over the room's bottom, speeding up by 0.02 a frame
// to 1.5. Its shots: pairs flying left at 4 from 100 pixels to its right and 140 above and below its
// centre, every 6th frame from 36 to 210 of its first pattern; a fan turning by 1400 a shot, at 5 from
// 100 pixels under its centre, every 4th frame from 32 to 220 of its second; spreads of five 1000
// apart at 11 from its centre, aimed at her, at frames 60 to 300 by 60 of its third.
constexpr float kSkullLow = 140.0f;
constexpr float kSkullHigh = 600.0f;
constexpr float kSkullSway = 0.02f;
constexpr float kSkullSwayTop = 1.5f;
constexpr int32_t kSkullShotPattern = 23;
constexpr float kPairAhead = 100.0f;
constexpr float kPairApart = 140.0f;
constexpr float kPairSpeed = 4.0f;
constexpr int32_t kLeftward = 32768;
constexpr int kPairFirst = 36, kPairEvery = 6, kPairLast = 210;
constexpr float kFanDrop = 100.0f;
constexpr float kFanSpeed = 5.0f;
constexpr int32_t kFanTurn = 1400;
constexpr int kFanFirst = 32, kFanEvery = 4, kFanLast = 220;
constexpr float kSpreadSpeed = 11.0f;
constexpr int kSpreadFirst = 60, kSpreadEvery = 60, kSpreadLast = 300;
constexpr int32_t kSpreadApart[] = {0, -1000, 1000, -2000, 2000};
// From its right she is out of its pairs' way and, this far from its centre, of its body's reach
// (its 140 and her 9) however it sways; the great staff's blow lands within its own 30 pixels and the
// body's reach of its centre, kept with room for the forecast.
constexpr float kRightOfSkull = 165.0f;
constexpr float kGreatStaffReach = 30.0f - 14.0f;
// Its box's top throws her up when she comes down on it (anywhere over its width, her own box's edges
// on it): up there she is out of her own hands, so she keeps off it, with room to spare.
constexpr float kOffSkullTop = 24.0f;
// The great staff's blow sweeps away the shots within 100 pixels of it; it comes 16 frames after the
// press, at first where she stands.
constexpr float kGreatSwingClears = 100.0f;
constexpr int kBlowAfterPress = 16;

uint16_t Every(uint16_t last, uint16_t button) { return (last & button) != 0 ? 0 : button; }

// The living mid-boss's centre as the blows' target.
bool MidBossTarget(float* x, float* y) {
    const cEnemyObjectBase* o = MidBossPlayer::Living();
    if (o == nullptr) return false;
    *x = o->x;
    *y = o->y;
    return true;
}

// What holds her without hurting, by how near it takes hold: the maid's slow shot (within 60 of it)
// and her wind shots (within 45), with room to spare.
float HoldingReach(const cEnemyObjectBase& o) {
    if (o.kind == ObjectKinds::kEnemyBulletSlow) return 60.0f + 14.0f;
    if (o.kind == ObjectKinds::kEnemyBulletWind) return 45.0f + 12.0f;
    return 0.0f;
}

// The maid's ghost rabbits (those that sway, p4 1) go on at their speed, swaying up and down as the
// angle they carry turns; the other things go on as they moved.
bool SwayingGhostPath(const cEnemyObjectBase& o, const FightPlayer::Surroundings&,
                      std::vector<std::pair<float, float>>* path) {
    if (o.kind != ObjectKinds::kGorstUsagi || o.param4 != 1) return false;
    float x = o.x, y = o.y;
    int32_t angle = o.angle;
    for (int t = 0; t < FightPlayer::kHorizon; ++t) {
        x += o.vx;
        y += ShotHelpers::Sin(angle) * std::fabs(o.vx);
        angle = ShotHelpers::AddAngle(angle, kGhostTurn);
        path->push_back({x, y});
    }
    return true;
}

// Where the snow child is `frames` frames on: it sways back between x 200 and 1000.
float SnowChildX(const cEnemyObjectBase& o, int frames) {
    float x = o.x, vx = o.vx;
    for (int t = 0; t < frames; ++t) {
        if (x > 1000.0f && vx > -2.0f) vx -= 0.02f;
        if (x < 200.0f && vx < 2.0f) vx += 0.02f;
        x += vx;
    }
    return x;
}

// Where the head maid is `frames` frames on, chasing her where she stands now.
float MaidX(const cEnemyObjectBase& o, int frames) {
    float x = o.x, vx = o.vx;
    for (int t = 0; t < frames; ++t) {
        if (x > player.lastX && vx > -3.5f) vx -= 0.02f;
        if (x < player.lastX && vx < 3.5f) vx += 0.02f;
        x += vx;
    }
    return x;
}

// A shot let out from (x, y) on frame `firedOn` (1: the next frame): it has moved once already when
// that frame ends. Its box on each frame from then to the horizon, where it could meet her.
void ShotBoxes(std::vector<FightPlayer::Foreseen>* out, float x, float y, int32_t heading, float speed, int firedOn,
               float half, float near) {
    const float cx = ShotHelpers::Cos(heading) * speed;
    const float cy = ShotHelpers::Sin(heading) * speed;
    for (int t = std::max(firedOn, 1); t <= FightPlayer::kHorizon; ++t) {
        const float age = static_cast<float>(t - firedOn + 1);
        const float sx = x + cx * age;
        const float sy = y + cy * age;
        if (std::fabs(sx - player.lastX) > near || std::fabs(sy - player.lastY) > near) continue;
        out->push_back({sx - half, sy - half, sx + half, sy + half, t, t});
    }
}

// The snow child's ring still to come, as a person who knows its patterns sees it coming: it leaves
// its centre at its first pattern's frame 60 and spreads at one pixel a frame.
void ForeseeSnowChild(std::vector<FightPlayer::Foreseen>* out) {
    const cEnemyObjectBase* o = MidBossPlayer::Living();
    if (o == nullptr || o->kind != ChuubosuYukinko::kKind || o->dir != 1 || o->frame >= kRingFrame) return;
    const int firedOn = kRingFrame - o->frame;
    if (firedOn > FightPlayer::kHorizon) return;
    const float x = SnowChildX(*o, firedOn);
    for (int32_t i = 1; i <= ChuubosuYukinko::kRingShots; ++i)
        ShotBoxes(out, x, o->y, ChuubosuYukinko::kRingStep * i, 1.0f, firedOn, kShotBox, kShotNear);
}

// The head maid's slow shots still to come: at frames 90 and 180 of her second pattern one leaves
// 50 pixels under her centre at 2.5 pixels a frame toward where she stands then (taken as where she
// stands now), and holds her within 60 pixels of it.
void ForeseeMaid(std::vector<FightPlayer::Foreseen>* out) {
    const cEnemyObjectBase* o = MidBossPlayer::Living();
    if (o == nullptr || o->kind != ChuubosuMeido::kKind || o->dir != 2) return;
    for (int f : {kSlowShotFirst, kSlowShotSecond}) {
        if (f <= o->frame) continue;
        const int firedOn = f - o->frame;
        if (firedOn > FightPlayer::kHorizon) break;
        const float x = MaidX(*o, firedOn);
        // Aimed from her centre, let out under it.
        const int32_t heading = VelaMath::Atan2(player.lastX - x, player.lastY - o->y);
        ShotBoxes(out, x, o->y + kSlowShotDrop, heading, kSlowShotSpeed, firedOn, kSlowShotBox, kShotNear);
    }
}

// The skull's height and speed one frame on, by its sway.
void SkullSway(float* y, float* vy, bool* sinking) {
    const float bottom = static_cast<float>(mapBase.height);
    if (*y > bottom - kSkullLow) *sinking = false;
    if (*y < bottom - kSkullHigh) *sinking = true;
    if (!*sinking) {
        if (*vy > -kSkullSwayTop) *vy -= kSkullSway;
    } else if (*vy < kSkullSwayTop) {
        *vy += kSkullSway;
    }
    *y += *vy;
}

// The skull's shots still to come within the horizon, from the frame its pattern is at.
void ForeseeSkull(std::vector<FightPlayer::Foreseen>* out) {
    const cEnemyObjectBase* o = MidBossPlayer::Living();
    if (o == nullptr || o->kind != ChuubosuKimokuro::kKind) return;
    const auto& skull = static_cast<const ChuubosuKimokuro&>(*o);
    float y = skull.y, vy = skull.vy;
    bool sinking = skull.sinking != 0;
    int32_t fan = skull.fanAngle;
    const float herHalfWidth = static_cast<float>(player.halfWidth);
    const float herHalfHeight = static_cast<float>(player.halfHeight);
    for (int t = 1; t <= FightPlayer::kHorizon; ++t) {
        SkullSway(&y, &vy, &sinking);
        const float top = y - static_cast<float>(skull.halfHeight);
        const float across = static_cast<float>(skull.halfWidth) + herHalfWidth + kOffSkullTop;
        out->push_back({skull.x - across, top - herHalfHeight - kOffSkullTop, skull.x + across,
                        top + kOffSkullTop, t, t});
        const int f = skull.frame + t;
        if (skull.dir == 1 && f >= kPairFirst && f <= kPairLast && f % kPairEvery == 0) {
            for (float side : {-kPairApart, kPairApart})
                ShotBoxes(out, skull.x + kPairAhead, y + side, kLeftward, kPairSpeed, t, kShotBox, kShotNear);
        }
        if (skull.dir == 2 && f >= kFanFirst && f <= kFanLast && f % kFanEvery == 0) {
            fan += kFanTurn;
            ShotBoxes(out, skull.x, y + kFanDrop, fan, kFanSpeed, t, kShotBox, kShotNear);
        }
        if (skull.dir == 3 && f >= kSpreadFirst && f <= kSpreadLast && f % kSpreadEvery == 0) {
            // Aimed where she stands then, taken as where she stands now.
            const int32_t aim = VelaMath::Atan2(player.lastX - skull.x, player.lastY - y);
            for (int32_t d : kSpreadApart)
                ShotBoxes(out, skull.x, y, aim + d, kSpreadSpeed, t, kShotBox, kShotNear);
        }
    }
}

// The skull's aimed spreads met with the great staff's swing: it is pressed so that the blow begins
// as the spread comes within its sweep of her (aimed where she stands, as she stands still through the
// swing). Takes the frame for the press and the turn before it; false while none is due.
bool SkullSpreadSwing(uint16_t last, uint16_t* buttons) {
    const cEnemyObjectBase* o = MidBossPlayer::Living();
    if (o == nullptr || o->kind != ChuubosuKimokuro::kKind || o->dir != 3) return false;
    if (player.magic != magic::kGreatSwing || !player.onGround || player.actionLock || player.castFrames != 0)
        return false;
    const auto& skull = static_cast<const ChuubosuKimokuro&>(*o);
    for (int fire = kSpreadFirst; fire <= kSpreadLast; fire += kSpreadEvery) {
        if (fire <= skull.frame) continue;
        float y = skull.y, vy = skull.vy;
        bool sinking = skull.sinking != 0;
        for (int t = skull.frame; t < fire; ++t) SkullSway(&y, &vy, &sinking);
        const float d = Hypot(player.lastX - skull.x, player.lastY - y);
        const int within = static_cast<int>(std::max(0.0f, d - kGreatSwingClears) / kSpreadSpeed) + 1;
        const int pressIn = fire + within - kBlowAfterPress - skull.frame;
        const bool right = skull.x > player.lastX;
        if (pressIn == 2 && right != player.FacingRight()) {
            *buttons = right ? kButtonRight : kButtonLeft;
            return true;
        }
        if (pressIn == 1 || pressIn == 2) {
            *buttons = pressIn == 1 ? Every(last, kButtonMagic) : 0;
            return true;
        }
        return false;
    }
    return false;
}

// The skull's shots run straight on through floor and walls, and the skull sways by its own rule.
bool SkullPath(const cEnemyObjectBase& o, const FightPlayer::Surroundings&,
               std::vector<std::pair<float, float>>* path) {
    const cEnemyObjectBase* skull = MidBossPlayer::Living();
    if (skull == nullptr || skull->kind != ChuubosuKimokuro::kKind) return false;
    if (o.kind == EnemyBullet::kKind && o.dir == kSkullShotPattern) {
        const float cx = ShotHelpers::Cos(o.param3) * o.vx;
        const float cy = ShotHelpers::Sin(o.param3) * o.vx;
        for (int t = 1; t <= FightPlayer::kHorizon; ++t)
            path->push_back({o.x + cx * static_cast<float>(t), o.y + cy * static_cast<float>(t)});
        return true;
    }
    if (&o != skull) return false;
    float y = o.y, vy = o.vy;
    bool sinking = static_cast<const ChuubosuKimokuro&>(o).sinking != 0;
    for (int t = 0; t < FightPlayer::kHorizon; ++t) {
        SkullSway(&y, &vy, &sinking);
        path->push_back({o.x, y});
    }
    return true;
}

}  // namespace

MidBossPlayer::MidBossPlayer() = default;
MidBossPlayer::~MidBossPlayer() = default;

const cEnemyObjectBase* MidBossPlayer::Living() {
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= ChuubosuBase::kFirstKind && o->kind <= ChuubosuBase::kLastKind && !o->remove && o->hp > 0.0f)
            return o;
    }
    return nullptr;
}

void MidBossPlayer::Foresee(std::vector<FightPlayer::Foreseen>* out) {
    ForeseeSnowChild(out);
    ForeseeMaid(out);
    ForeseeSkull(out);
}

bool MidBossPlayer::Path(const cEnemyObjectBase& o, const FightPlayer::Surroundings& around,
                         std::vector<std::pair<float, float>>* path) {
    return SwayingGhostPath(o, around, path) || SkullPath(o, around, path);
}

bool MidBossPlayer::Knows(int32_t kind) {
    return kind == ChuubosuYukinko::kKind || kind == ChuubosuMeido::kKind || kind == ChuubosuUsagi3::kKind ||
           kind == ChuubosuKimokuro::kKind;
}

void MidBossPlayer::Begin(int32_t kind) {
    kind_ = kind;
    met_ = true;
    fight_ = std::make_unique<FightPlayer>(nullptr, [this](float* x, float* y) {
        if (prey_ == nullptr) return MidBossTarget(x, y);
        *x = prey_->x;
        *y = prey_->y;
        return true;
    });
    const cEnemyObjectBase* o = Living();
    const float body = o != nullptr ? static_cast<float>(o->hitRadius) : 40.0f;
    // Struck from beyond the body's reach: the staff reaches 60 pixels past it.
    fight_->SetBlowReach(body + kStaffReach);
    fight_->SetStandOff(body + 45.0f);
    // The snow child floats higher than its body reaches down: under it she is out of its reach, and
    // every blow lands.
    if (kind == ChuubosuYukinko::kKind) {
        fight_->SetStandOff(kUnderSnowChild);
        fight_->SetForeseen(&MidBossPlayer::Foresee);
    }
    if (kind == ChuubosuYukinko::kKind) {
        // Through its stream she walks on at a steady pace without a swing: each shot flies at where
        // she stood, and she has gone on by the time it comes down there.
        fight_->SetRisky([this] { return streamWalk_; });
        fight_->SetWaitingPlace([this](const FightPlayer::Surroundings& around, float* x) {
            // Where the walk takes her by the middle of the look ahead, so that the plans walk on.
            const int ahead = streamFrames_ > 0 ? streamFrames_ + FightPlayer::kHorizon / 2 : 0;
            *x = streamX_ + static_cast<float>(streamDir_) * kStreamPace * static_cast<float>(ahead);
            *x = std::clamp(*x, around.wallLeft + kWallRoom, around.wallRight - kWallRoom);
            return true;
        });
    }
    if (kind == ChuubosuMeido::kKind) {
        fight_->SetPaths(&MidBossPlayer::Path);
        fight_->SetForeseen(&MidBossPlayer::Foresee);
    }
    if (kind == ChuubosuKimokuro::kKind) {
        // From its right, with the great staff taken by the door.
        fight_->SetStrikingSide([] { return 1; });
        fight_->SetStandOff(kRightOfSkull);
        fight_->SetKeptMagic(magic::kGreatSwing);
        fight_->SetOverride(&SkullSpreadSwing);
        fight_->SetBlowClears([](const cEnemyObjectBase& shot) {
            return player.magic == magic::kGreatSwing && shot.kind == EnemyBullet::kKind ? kGreatSwingClears : 0.0f;
        });
        fight_->SetForeseen(&MidBossPlayer::Foresee);
        fight_->SetPaths(&MidBossPlayer::Path);
    }
    fight_->SetReaches(&HoldingReach);
}

uint16_t MidBossPlayer::ToTheDoor() {
    const ChuubosuBase::Ending* ending = ChuubosuBase::EndingOf(kind_);
    if (ending == nullptr || !ending->door) return 0;
    bool door = false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == kDoorKind && !o->remove && std::fabs(o->x - ending->doorX) < 1.0f) door = true;
    }
    if (!door) return 0;
    const float doorX = ending->doorX;
    if (!walk_) {
        // Still clear of what the fight left flying: the fight player waits at the door, striking down
        // only the small rabbits left by her on the way (otherwise its target hangs far over her head).
        walk_ = std::make_unique<FightPlayer>(nullptr, [this](float* x, float* y) {
            *x = prey_ != nullptr ? prey_->x : player.lastX;
            *y = prey_ != nullptr ? prey_->y : player.lastY - 10000.0f;
            return true;
        });
        walk_->SetRisky([this] { return prey_ == nullptr; });
        walk_->SetWaitingPlace([doorX](const FightPlayer::Surroundings&, float* x) {
            *x = doorX;
            return true;
        });
        walk_->SetReaches(&HoldingReach);
        walk_->SetOverride([doorX](uint16_t last, uint16_t* buttons) {
            if (std::fabs(player.lastX - doorX) > kOnDoor || !player.onGround || player.actionLock) return false;
            *buttons = Every(last, kButtonUp);
            return true;
        });
    }
    prey_ = Prey();
    if (prey_ != nullptr) {
        const float body = static_cast<float>(prey_->hitRadius);
        walk_->SetBlowReach(body + kStaffReach);
        walk_->SetStandOff(body + 45.0f);
    }
    return walk_->Buttons();
}

void MidBossPlayer::SnowStream(const cEnemyObjectBase& o) {
    const bool streaming = o.dir == 2 && o.frame <= kStreamWalkTo;
    if (streaming && !streamWalk_) {
        // Along the way it drifts, so that she keeps near it and its shots come down steeply and sink
        // into the floor soon after they miss: she starts as far behind it as she will end ahead of it.
        // Toward the hall's middle while it turns.
        const float walk = kStreamPace * static_cast<float>(kStreamWalkTo - kStreamWalkFrom);
        const float from = SnowChildX(o, kStreamWalkFrom - o.frame);
        const float drift = SnowChildX(o, kStreamWalkTo - o.frame) - from;
        if (std::fabs(drift) >= kSteadyDrift * static_cast<float>(kStreamWalkTo - kStreamWalkFrom)) {
            streamDir_ = drift > 0.0f ? 1 : -1;
            streamLead_ = std::clamp((walk - std::fabs(drift)) / 2.0f, kStreamLeadLeast, kStreamLeadMost);
        } else {
            streamDir_ = o.x < static_cast<float>(mapBase.width) / 2.0f ? 1 : -1;
            streamLead_ = kStreamLeadMost;
        }
        streamFrames_ = 0;
    }
    streamWalk_ = streaming;
    if (!streaming) return;
    if (o.frame < kStreamWalkFrom) {
        // Before the stream: behind it, ready to walk.
        streamX_ = o.x - static_cast<float>(streamDir_) * streamLead_;
        streamFrames_ = 0;
    } else {
        ++streamFrames_;
    }
}

const cEnemyObjectBase* MidBossPlayer::Prey() {
    const cEnemyObjectBase* best = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || !o->harmful || !o->killable || o->hp <= 0.0f) continue;
        if (o->kind < ObjectKinds::kNormalUsagi || o->kind > ObjectKinds::kBigBallUsagi) continue;
        const float dx = std::fabs(o->x - player.lastX);
        if (dx > kPreyReach || std::fabs(o->y - player.lastY) > kPreyHeight) continue;
        if (best == nullptr || dx < std::fabs(best->x - player.lastX)) best = o;
    }
    return best;
}

uint16_t MidBossPlayer::Buttons() {
    uint16_t b = 0;
    const cEnemyObjectBase* o = Living();
    if (stagePlay.talkMode || stagePlay.eventLock || stagePlay.stageClear) {
        b = Every(last_, kButtonMagic);
    } else if (o != nullptr) {
        if (!fight_ || o->serial != foe_) {
            foe_ = o->serial;
            Begin(o->kind);
        }
        if (kind_ == ChuubosuYukinko::kKind) SnowStream(*o);
        if (kind_ == ChuubosuUsagi3::kKind) {
            // The rabbits it lets out stand where they land, at its feet: the one nearest her by her
            // is struck down first, so that they do not hem her in.
            prey_ = Prey();
            const float body = static_cast<float>(prey_ != nullptr ? prey_->hitRadius : o->hitRadius);
            fight_->SetBlowReach(body + kStaffReach);
            fight_->SetStandOff(body + 45.0f);
        }
        if (kind_ == ChuubosuKimokuro::kKind) {
            const float body = static_cast<float>(o->hitRadius);
            fight_->SetBlowReach(body + (player.magic == magic::kGreatSwing ? kGreatStaffReach : kStaffReach));
        }
        b = fight_->Buttons();
    } else if (met_ && !stagePlay.enterDoor) {
        b = ToTheDoor();
    }
    last_ = b;
    pressed_.push_back(b);
    return b;
}

std::string MidBossPlayer::Script(uint64_t firstFrame) const { return PressedScript(pressed_, firstFrame); }

}  // namespace gamehost
