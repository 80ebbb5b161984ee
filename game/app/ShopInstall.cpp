// Installs the shop into stage play's table as the program starts, so that the shop entrances and the
// world map's shop nodes open it.
#include "game/core/StageServices.h"
#include "game/frontend/cShop.h"

namespace {

void StartShop(int32_t shopId) {
    shop.Reset();
    shop.shopId = shopId;
}
void UpdateShop() { shop.Update(); }
void DrawShop() { shop.Draw(); }

[[maybe_unused]] const bool shopInstalled = (InstallShop({&StartShop, &UpdateShop, &DrawShop}), true);

}  // namespace
