/*
 * Deadly spikes reuse the normal spikes' box and drawing but clear harmful and fixedBox. Act tests
 * for touch with 2 extra pixels above the box and 4 below, and deals 10 damage.
 */
#include "game/objects/gimmicks/Toge_Death.h"

#include "game/core/cPlayer.h"

Toge_Death::Toge_Death() {
    harmful = 0;
    fixedBox = 0;
}

void Toge_Death::Act() {
    SpikeBox();
    if (boxLeft <= player.hitRight && player.hitLeft <= boxRight && player.hitTop <= boxBottom + 4.0f &&
        boxTop - 2.0f <= player.hitBottom) {
        player.Damage(10);
    }
}

void Toge_Death::DrawSprite() {
    static constexpr float kCells[4][2] = {{434.0f, 34.0f}, {474.0f, 40.0f}, {474.0f, 148.0f}, {434.0f, 142.0f}};
    DrawSpike(kCells);
}

void Toge_Death::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    // Kind 68 gives 2 and kind 71 gives 8.
    o.dir = 2 * (at.kind - kFacts.kinds[0].first) + 2;
}
