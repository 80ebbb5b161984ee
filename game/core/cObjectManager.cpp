#include "game/core/cObjectManager.h"

#include "game/core/cMapHitObjectBase.h"
#include "game/core/cPlayer.h"

cObjectManager objectManager;

namespace {

constexpr int32_t kPlayerStart = 300;

}  // namespace

void cObjectManager::CreateObject(float x, float y, int32_t kind, int32_t p1, float p2, int32_t p3,
                                  int32_t p4) {
    if (kind == kPlayerStart) {
        player.SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y - 20.0f));
    }
    requests.push_back({x, y, kind, p1, p2, p3, p4});
}

void cObjectManager::CreateMapHitObject(int32_t tile, float x, float y) {
    cMapHitObjectBase* chip = cMapHitObjectBase::Create(tile);
    if (!chip) return;
    chip->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    mapChips.push_back(chip);
}

void cObjectManager::AddObject(cEnemyObjectBase* object) { objects.push_back(object); }
