#include "game/objects/items/MagicGet.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

using namespace ObjectHelpers;

namespace {

// Magics that keep her from taking another: the snack and the invincibility.
constexpr int32_t kMagicSnack = 22;
constexpr int32_t kMagicInvincible = 25;

}  // namespace

MagicGet::MagicGet() {
    kind = kKind;
    halfWidth = 12;
    halfHeight = 30;
    hitRadius = 30;
}

void MagicGet::Move() {
    if (param3 != kSparkling) MoveFriction();
    if (param3 == kSparkling && frame % 15 == 0) Effect(x, y, 12, 2, 2 * Random());
    if (param3 == 0 && vx != 0.0f) x += vx;
}

void MagicGet::Act() {
    HitMap();
    if (PlayerWithin(*this, kCollectDistance) && frame > kUntouchableFrames && player.magic != kMagicSnack &&
        player.magic != kMagicInvincible) {
        player.GetMagic(dir);
        remove = 1;
    }
    if (param3 > 20 && frame >= param3) remove = 1;
}

void MagicGet::DrawSprite() {
    // The last 100 frames of a limited orb blink (the lifetime comes from the object file, so the
    // subtraction is kept from overflowing).
    const bool limited = param3 != 0 && param3 != kSparkling;
    if (limited && int64_t{frame} >= int64_t{param3} - 100 && frame % 3 != 0) return;
    const int32_t id = dir < 0 ? 0 : dir;
    QueueCellScaled(SpriteSlots::kMagic, static_cast<float>(id % 10 * 86), static_cast<float>(id / 10 * 86),
                    86.0f, 86.0f, x - 32.0f, y - 32.0f, 64.0f, 64.0f);
}

void MagicGet::Adjust(cEnemyObjectBase& o, KindPlacement& /*at*/) { o.vy = -5.0f; }
