#include "tools/gamehost/DarkCopyTactics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "tools/gamehost/ArenaItems.h"

namespace gamehost::darkcopies {

namespace {

// A copy's attack phase: the frames in which it hurts close by, and the frame it ends after.
struct Phase {
    int from, to, end;
};
// Each copy: its rest's length and its three attack phases.
struct Copy {
    int kind;
    int rest;
    Phase phases[3];
};
// The dark Asuka: the dash, the aimed shot at 80, the two big wheels at 100 and 130. The dark Tubaki:
// the drills from 130, the pushing field at 120, the fan of flames at 120. The dark Hina: the ring at
// 90, the spiral from 60 to 300, the rabbits at 120.
constexpr Copy kCopies[] = {
    {ObjectKinds::kDarkAsuka, 50, {{40, 280, 270}, {40, 100, 230}, {60, 140, 230}}},
    {ObjectKinds::kDarkTubaki, 90, {{90, 275, 270}, {80, 130, 240}, {80, 130, 250}}},
    {ObjectKinds::kDarkHina, 60, {{50, 100, 255}, {40, 315, 310}, {90, 130, 270}}},
};
// The earliest frame of an attack phase at which any copy hurts.
constexpr int kEarliest = 40;

// The drill phase: pairs every 5th frame from 130 to 270, each `8 f - 1060` pixels either side of the
// copy, 20 pixels under it; a drill stands 20 frames and hurts within 11 pixels across and 30 up and
// down of its centre.
constexpr int kDrillPhase = 1;
constexpr int kDrillFirst = 130;
constexpr int kDrillLast = 270;
constexpr int kDrillEvery = 5;
constexpr float kDrillDown = 20.0f;
constexpr float kDrillHalfWidth = 11.0f;
constexpr float kDrillHalfHeight = 30.0f;
constexpr int kDrillLife = 20;
// Room left around a foreseen drill.
constexpr float kDrillRoom = 4.0f;

// The drills pass by the copy's own place: from this frame of the drill phase on she keeps under it.
constexpr int kDrillShelter = 95;
// Away from the walls, where a big wheel rolling at her would corner her.
constexpr float kWallRoom = 200.0f;

// A copy is struck only while it stays quiet for longer than a swing and the escape after it.
constexpr int kQuietFrames = 46;

const Copy* Find(int kind) {
    for (const Copy& c : kCopies) {
        if (c.kind == kind) return &c;
    }
    return nullptr;
}

}  // namespace

int HotIn(const cEnemyObjectBase& c) {
    const Copy* copy = Find(c.kind);
    if (copy == nullptr) return 0;
    const int frame = c.frame;
    if (c.dir < 1 || c.dir > 3) return std::max(0, copy->rest - frame) + kEarliest;
    const Phase& p = copy->phases[c.dir - 1];
    if (frame < p.from) return p.from - frame;
    if (frame <= p.to) return 0;
    return std::max(0, p.end - frame) + copy->rest + kEarliest;
}

std::vector<LateFightPlayer::Foreseen> Drills(const cEnemyObjectBase& c, int horizon) {
    std::vector<LateFightPlayer::Foreseen> out;
    if (c.kind != ObjectKinds::kDarkTubaki || c.dir != kDrillPhase) return out;
    for (int f = kDrillFirst; f <= kDrillLast; f += kDrillEvery) {
        const int k = f - c.frame;
        if (k < 1 || k > horizon) continue;
        // It drifts on at its speed while it lays them.
        const float x = c.x + c.vx * static_cast<float>(k);
        const float y = c.y + kDrillDown;
        const float d = 8.0f * static_cast<float>(f) - 1060.0f;
        for (float dx : {d, -d}) {
            out.push_back({x + dx - kDrillHalfWidth - kDrillRoom, y - kDrillHalfHeight - kDrillRoom,
                           x + dx + kDrillHalfWidth + kDrillRoom, y + kDrillHalfHeight + kDrillRoom, k,
                           k + kDrillLife});
        }
    }
    return out;
}

bool Aim(int first, int last, LateFightPlayer::Aim* aim, std::vector<LateFightPlayer::Foreseen>* places) {
    const cEnemyObjectBase* target = nullptr;
    const cEnemyObjectBase* shelter = nullptr;
    std::vector<const cEnemyObjectBase*> hot;
    bool any = false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind < first || o->kind > last || o->remove != 0 || o->hp < 1.0f) continue;
        any = true;
        for (const LateFightPlayer::Foreseen& f : Drills(*o, 60)) places->push_back(f);
        if (o->kind == ObjectKinds::kDarkTubaki && o->dir == kDrillPhase && o->frame >= kDrillShelter &&
            o->frame <= kDrillLast) {
            shelter = o;
        }
        if (HotIn(*o) < kQuietFrames) {
            hot.push_back(o);
            continue;
        }
        if (target == nullptr || std::fabs(o->x - player.lastX) < std::fabs(target->x - player.lastX))
            target = o;
    }
    if (!any) return false;
    if (shelter != nullptr) {
        // Where it will be when the first pair comes, and under it after.
        const int wait = std::max(0, kDrillFirst - shelter->frame);
        aim->move = true;
        aim->goX = shelter->x + shelter->vx * static_cast<float>(wait);
        return true;
    }
    if (target != nullptr) {
        aim->attack = true;
        aim->x = target->x;
        aim->y = target->y;
        return true;
    }
    // Every copy is about to strike: the place on the floor farthest from them.
    float best = player.lastX;
    float bestGap = -1.0f;
    const float width = static_cast<float>(mapBase.width);
    for (float x = kWallRoom; x < width - kWallRoom; x += 40.0f) {
        float gap = 1e9f;
        for (const cEnemyObjectBase* o : hot) gap = std::min(gap, std::fabs(o->x - x));
        // Not across them all for nothing: a little for the way there.
        gap -= 0.2f * std::fabs(x - player.lastX);
        if (gap > bestGap) {
            bestGap = gap;
            best = x;
        }
    }
    aim->move = true;
    aim->goX = best;
    return true;
}

void SetUp(LateFightPlayer& keys) {
    keys.KeepMagic(magic::kGreatSwing);
    keys.StopShort(true);
    keys.SweepShots(true);
}

LateFightPlayer::Aim FalilinaAim(LateFightPlayer& keys) {
    LateFightPlayer::Aim aim;
    if (kGreatStaffItems.ToTake(&aim.goX)) {
        aim.move = true;
        return aim;
    }
    std::vector<LateFightPlayer::Foreseen> drills;
    Aim(ObjectKinds::kDarkAsuka, ObjectKinds::kDarkHina, &aim, &drills);
    keys.Foresee(std::move(drills));
    return aim;
}

}  // namespace gamehost::darkcopies
