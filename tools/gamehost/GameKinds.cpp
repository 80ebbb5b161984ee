/*
 * Tells whether an object kind is a mid-boss by asking each mid-boss class's own kind record in
 * turn. The first record whose Serves accepts the kind ends the search with true, and none
 * accepting gives false, so a mid-boss counts only once its class's record is in this list.
 */
#include "tools/gamehost/GameKinds.h"

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuKaijuu.h"
#include "game/objects/midbosses/ChuubosuKimokuro.h"
#include "game/objects/midbosses/ChuubosuMeido.h"
#include "game/objects/midbosses/ChuubosuPanchi.h"
#include "game/objects/midbosses/ChuubosuSaboten.h"
#include "game/objects/midbosses/ChuubosuSiroma.h"
#include "game/objects/midbosses/ChuubosuUsagi.h"
#include "game/objects/midbosses/ChuubosuUsagi3.h"
#include "game/objects/midbosses/ChuubosuYukinko.h"

namespace gamehost {

bool IsMidBoss(int32_t kind) {
    for (const ObjectKindFacts* facts :
         {&ChuubosuUsagi::kFacts, &ChuubosuPanchi::kFacts, &ChuubosuSaboten::kFacts, &ChuubosuUsagi2::kFacts,
          &ChuubosuKaijuu::kFacts, &ChuubosuYukinko::kFacts, &ChuubosuMeido::kFacts, &ChuubosuSiroma::kFacts,
          &ChuubosuUsagi3::kFacts, &ChuubosuKimokuro::kFacts}) {
        if (facts->Serves(kind)) return true;
    }
    return false;
}

}  // namespace gamehost
