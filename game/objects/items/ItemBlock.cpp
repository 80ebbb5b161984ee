/*
 * Act keeps the box current and, while dir is closed, opens the block for a staff shot within
 * kStaffReach or for the heroine bumping its underside while rising. Open then marks dir opened
 * and throws out the contents chosen by param3. DrawSprite's cell follows dir.
 */
#include "game/objects/items/ItemBlock.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/items/LifeItem.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/items/Okane.h"
#include "game/objects/items/OneupItem.h"

using namespace ObjectHelpers;

namespace {

constexpr int32_t kClosed = 0;
constexpr int32_t kOpened = 1;
constexpr int32_t kTenCoins = 3;
constexpr int32_t kFirstMagicContent = 11;

}  // namespace

ItemBlock::ItemBlock() {
    kind = kKind;
    solid = 1;
    alwaysActive = 1;
}

void ItemBlock::Act() {
    UpdateBox();
    if (dir != kClosed) return;
    auto& shots = objectManager.playerBullets;
    // The loop counter is the manager's shared bulletScanIndex, held by reference, so after the
    // loop it holds the position where this scan ended.
    uint32_t& i = objectManager.bulletScanIndex;
    // Testing dir in the condition stops the scan at the first shot that opens the block, so Open
    // runs only once.
    for (i = 0; i < shots.size() && dir == kClosed; ++i) {
        const cPlayerBullet* shot = shots[i];
        if (!shot->active || shot->kind != cPlayerBullet::kStaff) continue;
        const float dx = shot->x - x;
        const float dy = shot->y - y;
        if (dx * dx + dy * dy < kStaffReach * kStaffReach) Open();
    }
    if (dir != kClosed) return;
    const bool across = player.hitLeft < boxRight && boxLeft < player.hitRight;
    // She must overlap the block across, with her head top within kBumpBand of its bottom, and not
    // be falling.
    if (across && std::fabs(player.hitTop - boxBottom) <= kBumpBand && player.vy <= 0.0f) Open();
}

void ItemBlock::Open() {
    dir = kOpened;
    Sound("SE/blockopen.wav");
    Effect(x, y - 10.0f, 30, 0, 0);  // the burst stands a little above the block's centre
    const float ix = x;
    const float iy = y - 40.0f;
    // An item jumps out away from her.
    const float away = x <= player.lastX ? -0.5f : 0.5f;
    switch (param3) {
        case 0:
            objectManager.CreateObject(ix, iy, Okane::kKind, 2, away, -5, 0);
            break;
        case 1:
            objectManager.CreateObject(ix, iy, OneupItem::kKind, 2, away, -5, 0);
            break;
        case 2:
            objectManager.CreateObject(ix, iy, LifeItem::kKind, 2, away, -5, 0);
            break;
        case kTenCoins:
            for (int32_t n = 0; n < 10; ++n) {
                // For a non-negative Random, each coin's speed runs from -2.0 to 1.9 and its rise
                // from -13 to -4.
                const float speed = 0.1f * static_cast<float>(Random() % 40 - 20);
                const int32_t rise = Random() % 10 - 13;
                objectManager.CreateObject(ix, iy, Okane::kKind, 2, speed, rise, 0);
            }
            break;
        default:
            // The factory makes no orb of a magic outside the magics, so such a block opens empty.
            if (param3 >= kFirstMagicContent) {
                // For example, param3 11 makes the orb with dir 1, and the orb takes the block's
                // vx.
                objectManager.CreateObject(ix, iy, MagicGet::kKind, param3 - 10, vx, 0, 0);
            }
            break;
    }
}

void ItemBlock::DrawSprite() {
    QueueCell(SpriteSlots::kCommonMapChips, 40.0f + 40.0f * static_cast<float>(dir), 0.0f, 40.0f, 40.0f,
              x - 20.0f, y - 20.0f);
}
