/*
 * An extra life that, once the heroine is within kCollectDistance, removes itself, adds one life,
 * plays the 1UP sound and throws six effects. Its sprite rests on cell 0 and now and then plays a
 * shine.
 */
#include "game/objects/items/OneupItem.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

using namespace ObjectHelpers;

OneupItem::OneupItem() {
    kind = kKind;
    halfWidth = 10;
    halfHeight = 20;
    hitRadius = 20;
}

void OneupItem::Move() { MoveHangingItem(*this); }

void OneupItem::Act() {
    // Only an item with a positive dir tests map contact.
    if (dir > 0) HitMap();
    if (!PlayerWithin(*this, kCollectDistance)) return;
    remove = 1;
    player.AddLives(1);
    Sound("SE/1UP.wav");
    // k·10922 runs from 10922 to 65532, so the six effect values step evenly across almost all of
    // a 16-bit range.
    for (int32_t k = 1; k <= 6; ++k) Effect(x, y, 8, 3, 10922 * k);
}

void OneupItem::DrawSprite() {
    if (look == 0 && animFrame > 120) {
        look = 1;
        animFrame = 0;
    } else if (look == 1 && animFrame > 20) {
        look = 0;
        animFrame = 0;
    }
    // The shine draws animFrame 0 to 20; dividing by 3 picks cells 0 to 6, 38 pixels apart, on row
    // 422.
    const float cellX = look == 1 ? static_cast<float>(animFrame / 3 * 38) : 0.0f;
    QueueCell(SpriteSlots::kCommonObj, cellX, 422.0f, 38.0f, 36.0f, x - 19.0f, y - 18.0f);
}
