/*
 * An armored enemy. In its normal form (p4 0) it swings a sword when CastleFrame::PlayerDx falls
 * under 230, and as a statue (p4 1, given by Adjust) it only falls and stands grey. Move starts
 * the swing and applies gravity. Act hits the map, then hurts her through its body box and the
 * sword tip. DrawSprite both ends the swing and draws it, so how long a swing lasts follows the
 * drawing's animFrame count.
 */
#include "game/objects/castle/Armor.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/castle/CastleFrame.h"

namespace {

constexpr int32_t kStanding = 0;
constexpr int32_t kSwinging = 2;
constexpr uint32_t kStatueGrey = 0xFFCDCDCD;

}  // namespace

Armor::Armor() {
    kind = kKind;
    hp = 8.0f;
    coins = 8.0f;
    halfWidth = 20;
    halfHeight = 47;
    maxFall = 0.0f;
    killable = 1;
    bounceTop = 1;
    carriesMagic = 1;
    magicId = 24;
}

void Armor::Move() {
    if (param4 == 0) {
        // The swing is timed by the drawing's counter, so a swing never starts before the last one's
        // pose has been shown a while.
        if (CastleFrame::PlayerDx(*this) < 230.0f && animFrame > 60) {
            dir = kSwinging;
            animFrame = 0;
        }
        // While swinging it slides by vx each call; standing, it keeps its x.
        if (dir == kSwinging) x += vx;
    }
    // It drops heavily, whatever its maxFall says.
    if (vy < 8.0f) vy += 1.0f;
    y += vy;
}

void Armor::Act() {
    // The map is hit before the p4 check, so statues still land.
    HitMap();
    if (param4 != 0) return;
    // Its own box hurts: her centre strictly inside it.
    if (boxLeft < player.lastX && player.lastX < boxRight && boxTop < player.lastY && player.lastY < boxBottom) {
        player.Damage(1);
    }
    if (dir != kSwinging) return;
    // The tip is 40 to the facing side. It starts 60 above y at animFrame 0 and moves down 2 per
    // count, reaching 58 below y at 59.
    swordTipX = vx < 0.0f ? x - 40.0f : x + 40.0f;
    swordTipY = y - 60.0f + 2.0f * static_cast<float>(animFrame);
    const float dx = player.lastX - swordTipX;
    const float dy = player.lastY - swordTipY;
    // A hit needs her centre strictly within 30 of the tip.
    if (dx * dx + dy * dy < 30.0f * 30.0f) player.Damage(1);
}

void Armor::DrawSprite() {
    // The drawing ends the swing.
    if (dir == kSwinging && animFrame > 59) {
        animFrame = 0;
        dir = kStanding;
    }
    const bool left = vx < 0.0f;
    // A statue, or the armor while standing, draws one 39 x 94 cell: x 475 when vx ≤ 0, else 514.
    // Only the statue is tinted.
    if (dir != kSwinging || param4 != 0) {
        const float sx = vx <= 0.0f ? 475.0f : 514.0f;
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, sx, 129.0f, 39.0f, 94.0f, x - 19.0f, y - 48.0f,
                                 param4 != 0 ? kStatueGrey : 0xFFFFFFFFu);
        return;
    }
    float cell;
    float row;
    // animFrame 0 to 39 runs cells 0 to 9 of the first row, and 40 to 59 runs cells 0 to 4 of the
    // second. For example, animFrame 47 facing right gives cell 1 of row 387, at x 95.
    if (animFrame < 40) {
        cell = static_cast<float>(animFrame / 4);
        row = left ? 0.0f : 258.0f;
    } else {
        cell = static_cast<float>((animFrame - 40) / 4);
        row = left ? 129.0f : 387.0f;
    }
    ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, 95.0f * cell, row, 95.0f, 129.0f,
                             left ? x - 68.0f : x - 28.0f, y - 83.0f);
}

// For statue placements only: it sets p4 1 and clears the harm, top bounce, kill and magic flags
// the constructor set.
void Armor::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    if (at.kind != kStatueKind) return;
    o.param4 = 1;
    o.harmful = 0;
    o.bounceTop = 0;
    o.killable = 0;
    o.carriesMagic = 0;
}
