#include "tools/gamehost/WhiteWizardTactics.h"

#include <algorithm>
#include <cmath>

#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"

namespace gamehost::whitewizard {

namespace {

// Her shots are seen this many frames ahead: they fall at five pixels a frame from over the view.
constexpr int kLookAhead = 64;
// How far beside her body the heroine keeps.
constexpr float kBeside = 160.0f;
constexpr float kWallRoom = 60.0f;

}  // namespace

void SetUp(LateFightPlayer& keys) {
    keys.KeepMagic(0);
    keys.LookAhead(kLookAhead);
    keys.Runs(true);
    keys.StopShort(true);
    keys.AirSwings(false);
}

LateFightPlayer::Aim Aim(const cEnemyObjectBase& wizard) {
    LateFightPlayer::Aim aim;
    aim.move = true;
    // On the side of her with more room.
    const float width = static_cast<float>(mapBase.width);
    const float left = wizard.boxLeft - kBeside, right = wizard.boxRight + kBeside;
    aim.goX = left - kWallRoom > width - right - kWallRoom ? left : right;
    aim.goX = std::clamp(aim.goX, kWallRoom, width - kWallRoom);
    return aim;
}

}  // namespace gamehost::whitewizard
