/*
 * A thrown armour piece that drifts at vx and falls, gaining 0.1 a frame up to a fall speed of 2.
 * It runs the map test in Act and is removed after frame 600. DrawSprite chooses its picture from
 * dir: 0 draws a standing cell facing by the sign of vx, 2 plays a throw driven by animFrame, and
 * any other value draws nothing.
 */
#include "game/objects/bossparts/Tubaki_Armor.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

Tubaki_Armor::Tubaki_Armor() {
    kind = kKind;
    hp = 5.0f;
    halfWidth = 20;
    halfHeight = 47;
    hitRadius = 20;
    harmful = 1;
    bounceTop = 1;
    stompable = 1;
    killable = 1;
    carriesMagic = 1;
    magicId = 4;
    maxFall = 0.0f;
}

void Tubaki_Armor::Move() {
    x += vx;
    if (vy < 2.0f) vy += 0.1f;
    y += vy;
    // magicId is forced to kMagic (24) every frame, so the constructor's 4 lasts only until the
    // first Move.
    magicId = kMagic;
    if (frame > 600) remove = 1;
}

void Tubaki_Armor::Act() { HitMap(); }

void Tubaki_Armor::DrawSprite() {
    const bool left = vx <= 0.0f;
    if (dir == 0) {
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, left ? 475.0f : 514.0f, 129.0f, 39.0f, 94.0f,
                                 x - 19.0f, y - 48.0f);
        return;
    }
    if (dir != 2) return;
    // Once animFrame passes 59, the throw ends. dir returns to 0 and this frame already shows the
    // standing cell.
    if (animFrame > 59) {
        dir = 0;
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, left ? 475.0f : 514.0f, 129.0f, 39.0f, 94.0f,
                                 x - 19.0f, y - 48.0f);
        return;
    }
    const bool second = animFrame >= 40;
    // Each half of the throw has ten cells of four counts, each 95 wide. For example, animFrame 45
    // is in the second half and gives cell (45-40)/4 = 1, at x 95.
    const float sx = static_cast<float>((second ? animFrame - 40 : animFrame) / 4) * 95.0f;
    const float row = left ? (second ? 129.0f : 0.0f) : (second ? 387.0f : 258.0f);
    ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, sx, row, 95.0f, 129.0f, left ? x - 68.0f : x - 28.0f,
                             y - 83.0f);
}
