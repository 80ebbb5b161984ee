/*
 * A coin worth kValue. While the heroine is out of reach it hangs or falls. Once she is within
 * kCollectDistance it pays out, removes itself, sounds and throws four random effects. Its sprite
 * rests on cell 0 and now and then plays a sparkle.
 */
#include "game/objects/items/Okane.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

using namespace ObjectHelpers;

Okane::Okane() {
    kind = kKind;
    halfWidth = 10;
    halfHeight = 20;
    hitRadius = 20;
}

void Okane::Move() { MoveHangingItem(*this); }

void Okane::Act() {
    // Only a coin with a positive dir tests map contact; defeated mid-bosses make theirs with dir
    // 2.
    if (dir > 0) HitMap();
    if (!PlayerWithin(*this, kCollectDistance)) return;
    player.AddMoney(kValue);
    remove = 1;
    Sound("SE/coin.wav");
    for (int32_t i = 0; i < 4; ++i) Effect(x, y, 4, 3, 2 * Random());
}

void Okane::DrawSprite() {
    // The coin's sparkle runs at twice the drawing clock.
    ++animFrame;
    // Because animFrame gains an extra count here, 120 counts of rest and 41 of sparkle last about
    // half as many frames as the counts suggest.
    if (look == 0 && animFrame > 120) {
        look = 1;
        animFrame = 0;
    } else if (look == 1 && animFrame > 41) {
        look = 0;
        animFrame = 0;
    }
    // During the sparkle, animFrame 0 to 41 divided by 6 picks cells 0 to 6, 34 pixels apart, on
    // row 458.
    const float cellX = look == 1 ? static_cast<float>(animFrame / 6 * 34) : 0.0f;
    QueueCell(SpriteSlots::kCommonObj, cellX, 458.0f, 34.0f, 34.0f, x - 17.0f, y - 17.0f);
}
