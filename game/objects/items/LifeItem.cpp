/*
 * A hanging heart that, once the heroine comes within kCollectDistance, adds a life, removes
 * itself, plays the life-up sound and throws twelve effects. Its sprite rests on cell 0 and now
 * and then plays a short shine.
 */
#include "game/objects/items/LifeItem.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

using namespace ObjectHelpers;

LifeItem::LifeItem() {
    kind = kKind;
    halfWidth = 10;
    halfHeight = 20;
    hitRadius = 20;
}

void LifeItem::Move() { MoveHangingItem(*this); }

void LifeItem::Act() {
    // Only a heart with a positive dir tests map contact; one with dir 0 skips it.
    if (dir > 0) HitMap();
    if (!PlayerWithin(*this, kCollectDistance)) return;
    player.AddLife();
    remove = 1;
    // k·5461 runs from 5461 to 65532, so the twelve effect values step evenly across almost all of
    // a 16-bit range.
    for (int32_t k = 1; k <= 12; ++k) Effect(x, y, 4, 3, 5461 * k);
    Sound("SE/lifeup.wav");
}

void LifeItem::DrawSprite() {
    // The heart rests for 150 counts, then shines: drawn animFrame 0 to 27 divided by 4 picks
    // cells 0 to 6, 36 pixels apart.
    if (look == 0 && animFrame > 150) {
        look = 1;
        animFrame = 0;
    } else if (look == 1 && animFrame > 27) {
        look = 0;
        animFrame = 0;
    }
    const float cellX = look == 1 ? static_cast<float>(animFrame / 4 * 36) : 0.0f;
    QueueCell(SpriteSlots::kCommonObj, cellX, 390.0f, 36.0f, 32.0f, x - 18.0f, y - 16.0f);
}
