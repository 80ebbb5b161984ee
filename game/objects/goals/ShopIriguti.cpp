#include "game/objects/goals/ShopIriguti.h"

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"

ShopIriguti::ShopIriguti() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 40;
}

void ShopIriguti::Act() {
    // Without a shop in the program nothing would ever close it, and the stage would stay locked.
    if (!stageServices.shopPresent() || !ObjectHelpers::PlayerEntering(*this)) return;
    stagePlay.shopOpen = 1;
    stagePlay.eventLock = 1;
    // The shop starts afresh with this entrance's stock.
    stageServices.shopStart(param3);
}

void ShopIriguti::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, 80.0f, 40.0f, 40.0f, 80.0f, x - 20.0f, y - 40.0f);
}
