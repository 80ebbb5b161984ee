// The route player's visits to the shops: the entrances she passes in a stage and the shop nodes of
// the world map that the route names. She opens each and leaves it as soon as it takes keys: the
// route buys nothing (its coins are not counted on), it only shows that every shop opens.
#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/cShop.h"
#include "game/objects/goals/ShopIriguti.h"
#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

namespace {

// The shop takes keys once its goods have slid in.
constexpr int32_t kShopTakesKeys = 2;
// Frames she stands at an entrance pressing UP before she gives it up.
constexpr int kShopPatience = 240;

}  // namespace

bool RoutePlayer::FindShop() {
    if (!visitShops_) return false;
    const cEnemyObjectBase* nearest = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || o->kind != ShopIriguti::kKind || shopsOpened_.contains(o->param3) ||
            shopsPassed_.contains(o->param3))
            continue;
        if (nearest == nullptr || std::fabs(o->x - player.lastX) < std::fabs(nearest->x - player.lastX))
            nearest = o;
    }
    if (nearest == nullptr) return false;
    // An entrance that does not open for her standing on it pressing UP (a program without the shop)
    // is passed by rather than pressed at for ever (the count runs on each look for the target, twice a
    // frame at most).
    const bool atIt = std::fabs(nearest->x - player.lastX) <= 16.0f && player.onGround;
    shopWait_ = atIt ? shopWait_ + 1 : 0;
    if (shopWait_ > kShopPatience) {
        shopsPassed_.insert(nearest->param3);
        shopWait_ = 0;
        return false;
    }
    TargetDoor(nearest->x, nearest->y);
    return true;
}

uint16_t RoutePlayer::InShop() {
    shopsOpened_.insert(shop.shopId);
    shopWait_ = 0;
    if (shop.state != kShopTakesKeys) return 0;
    // JUMP leaves; a press is a frame held after one let go.
    return (last_ & kButtonJump) != 0 ? 0 : kButtonJump;
}

uint16_t RoutePlayer::MapShop() {
    if (worldMap.shopActive) {
        mapShopOpen_ = true;
        return InShop();
    }
    // It closed: the route's visit is done.
    mapShopOpen_ = false;
    if (next_ < stages_.size() && stages_[next_].stage == kMapShop) ++next_;
    if (next_ >= stages_.size()) done_ = true;
    return 0;
}

}  // namespace gamehost
