#include "tools/gamehost/SheepTactics.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "tools/gamehost/HeroineMotion.h"
#include "game/objects/sheep/HitujiShituji.h"
#include "game/objects/sheep/Hituji_Start.h"

namespace gamehost {

namespace {

// A sheep is born this far right of its pen's centre, its body 17 pixels to each side and 16 up and
// down; her body reaches 12 to each side and 30 up and down of her centre. It falls to the floor
// (taken as reaching this far below: the pens stand on the arena's floor, the sheep land 63 pixels
// under them) and stays about its birthplace for a few frames, until it is seen moving.
constexpr float kBirthAhead = 20.0f;
constexpr float kBirthHalfWidth = 17.0f + 4.0f;
constexpr float kBirthHalfHeight = 16.0f;
constexpr float kHerHalfWidth = 12.0f;
constexpr float kHerHalfHeight = 30.0f;
constexpr float kBirthDrop = 63.0f;
constexpr int kBirthFrames = 3;

// A blow sweeps from just behind her to about 80 pixels ahead some 16 frames after the press, and the
// sheep walk away from her meanwhile: one this near ahead of her on her way, about her height, is
// felled by a swing begun now. The swing holds her still until the blow is through.
constexpr float kSweepNear = 20.0f;
constexpr float kSweepFar = 80.0f;
constexpr float kSweepHeight = 40.0f;
constexpr int kSweepHold = motion::kBlowDelay + motion::kBlowFrames;

}  // namespace

FightPlayer::TargetFinder SheepStation::Target() const {
    const float x = stationX_ - kStandOff;
    return [x](float* tx, float* ty) {
        *tx = x;
        // Far above her: no blow of hers reaches it, so the player never swings at it.
        *ty = player.lastY - 10000.0f;
        return true;
    };
}

bool SheepStation::Buttons(uint16_t last, uint16_t* buttons) const {
    if (player.lastX > stationX_ + kRoom || player.onGround == 0) return false;
    if (player.castFrames > 0 || player.actionLock != 0) {
        // The swing runs: nothing held, so that she stays where she is.
        *buttons = 0;
    } else if (!player.FacingRight()) {
        // One frame's tap turns her toward the sheep.
        *buttons = kButtonRight;
    } else {
        // A new press each time.
        *buttons = (last & kButtonMagic) != 0 ? 0 : kButtonMagic;
    }
    return true;
}

bool SheepStation::SweepAhead(const FightPlayer& keys, uint16_t last, uint16_t* buttons) const {
    if (player.onGround == 0 || player.castFrames > 0 || player.actionLock != 0 || player.FacingRight() ||
        player.lastX <= stationX_ + kRoom || (last & kButtonMagic) != 0)
        return false;
    bool ahead = false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || o->kind != HitujiShituji::kKind) continue;
        const float d = player.lastX - o->x;
        if (d > kSweepNear && d < kSweepFar && std::fabs(o->y - player.lastY) < kSweepHeight) ahead = true;
    }
    // Only where nothing else reaches her while the swing holds her (a sheep born at a pen beside her,
    // one coming from behind).
    if (!ahead || !keys.StandingIsSafe(kSweepHold)) return false;
    *buttons = kButtonMagic;
    return true;
}

void SheepStation::Teach(FightPlayer& keys) const {
    const FightPlayer* planner = &keys;
    keys.SetOverride([this, planner](uint16_t last, uint16_t* b) {
        return Buttons(last, b) || SweepAhead(*planner, last, b);
    });
    keys.SetForeseen(&SheepStation::ForeseePens);
}

void SheepStation::ForeseePens(std::vector<FightPlayer::Foreseen>* out) {
    for (const cEnemyObjectBase* pen : objectManager.objects) {
        if (pen->remove || pen->kind != Hituji_Start::kKind || pen->param3 <= 0) continue;
        // A pen lets one out on each frame of its count that the interval divides, from its first frame
        // on; the frame it is born on is taken a frame either way.
        const int32_t interval = pen->param3;
        const int32_t frame = pen->frame;
        int32_t next = (interval - frame % interval) % interval;
        while (frame + next < pen->param4) next += interval;
        const float x = pen->x + kBirthAhead;
        for (int32_t t = next; t <= FightPlayer::kHorizon + 1; t += interval) {
            out->push_back({x - kBirthHalfWidth - kHerHalfWidth, pen->y - kBirthHalfHeight - kHerHalfHeight,
                            x + kBirthHalfWidth + kHerHalfWidth, pen->y + kBirthDrop + kBirthHalfHeight + kHerHalfHeight,
                            std::max(1, static_cast<int>(t) - 1), static_cast<int>(t) + kBirthFrames});
        }
    }
}

}  // namespace gamehost
