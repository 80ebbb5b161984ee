#include "game/core/cObjectManager.h"

#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cPlayerBullet.h"

cObjectManager objectManager;

void cObjectManager::CreateEffect(float, float, int32_t, int32_t, int32_t) {}

void cObjectManager::AddObject(cEnemyObjectBase* object) { objects.push_back(object); }

void cObjectManager::CreateMapHitObject(int32_t tile, float x, float y) {
    auto* chip = new cMapHitObjectBase;
    chip->value = chip->tile = tile;
    chip->solid = (tile >= 1 && tile <= 13) || tile == 56;
    chip->slopeUpRight = tile == 4;
    chip->slopeUpLeft = tile == 5;
    chip->icy = tile == 56 || tile == 204;
    chip->platform = tile == 100 || tile == 204;
    chip->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    mapChips.push_back(chip);
}

void cObjectManager::UpdateActivation() {}
void cObjectManager::UpdateObjects() {}
void cObjectManager::ResetObjects() {}

void cObjectManager::DeleteAll() {
    for (auto* o : objects) delete o;
    for (auto* c : mapChips) delete c;
    for (auto* b : playerBullets) delete b;
    objects.clear();
    mapChips.clear();
    playerBullets.clear();
}
