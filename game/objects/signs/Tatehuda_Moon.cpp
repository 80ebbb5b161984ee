#include "game/objects/signs/Tatehuda_Moon.h"

#include <iterator>

#include "game/core/SpriteSlots.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/signs/HintTexts.h"

Tatehuda_Moon::Tatehuda_Moon() { kind = kMoonKind; }

bool Tatehuda_Moon::SecretBought() {
    // Read by the world's own number, as the shop writes it; a damaged save may name any world.
    const int32_t world = worldMap.currentWorld;
    if (world < 0 || world >= static_cast<int32_t>(std::size(gameData.worldSecret))) return false;
    return gameData.worldSecret[world] == 1;
}

void Tatehuda_Moon::Act() {
    if (!SecretBought()) {
        // Hidden, the balloon's frame count rests (it would go on rising with the base's count, and a
        // secret bought in a shop inside the stage showed a balloon thousands of pixels wide).
        playerNear = 0;
        if (frame > 0) --frame;
        return;
    }
    Watch();
}

void Tatehuda_Moon::DrawSprite() {
    if (!SecretBought()) return;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 358.0f, 56.0f, 38.0f, 56.0f, x - 19.0f, y - 35.0f);
    DrawBalloon(HintTexts::MoonHint(param3));
}
