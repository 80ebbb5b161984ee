#include "tools/gamehost/ArenaItems.h"

#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/items/LifeItem.h"
#include "game/objects/items/MagicGet.h"

namespace gamehost {

namespace {

bool InView(float x) { return x > gameCamera.x + 20.0f && x < gameCamera.x + 780.0f; }

// The first object of `kind` (and, for an orb, of magic `dir`) still in play, in the view if asked.
bool Find(int32_t kind, int32_t dir, bool inViewOnly, float* x) {
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != kind || o->remove != 0 || (dir >= 0 && o->dir != dir)) continue;
        if (inViewOnly && !InView(o->x)) continue;
        *x = o->x;
        return true;
    }
    return false;
}

}  // namespace

bool ArenaItems::ToTake(float* x) const {
    if (player.life < kFullLife && Find(LifeItem::kKind, -1, inViewOnly, x)) return true;
    if (player.magic == magic || (stockCounts && player.stockMagic == magic)) return false;
    return Find(MagicGet::kKind, magic, inViewOnly, x);
}

}  // namespace gamehost
