// The shop as stage play's table of shop hooks, so that the shop entrances and the world map's shop
// nodes open it.
#include "game/app/InstallGame.h"
#include "game/core/StageServices.h"
#include "game/frontend/cShop.h"

namespace {

void StartShop(int32_t shopId) {
    shop.Reset();
    shop.shopId = shopId;
}
void UpdateShop() { shop.Update(); }
void DrawShop() { shop.Draw(); }

}  // namespace

void InstallShopScene() { InstallShop({&StartShop, &UpdateShop, &DrawShop}); }
