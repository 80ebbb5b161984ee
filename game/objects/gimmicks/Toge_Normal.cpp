/*
 * Spikes keep their box up to date in Act: SpikeBox resizes it by dir and refreshes it, then a
 * touch test costs her 1. DrawSpike picks each dir's size and offset, and subclasses pass their
 * own cell table.
 */
#include "game/objects/gimmicks/Toge_Normal.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

Toge_Normal::Toge_Normal() {
    kind = kKind;
    halfWidth = 20;
    // 16 is only the starting half height; SpikeBox sets 17 or 20 once dir is one of the four
    // codes.
    halfHeight = 16;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    harmful = 1;
    fixedBox = 1;
    look = 0;
}

void Toge_Normal::SpikeBox() {
    if (dir == 2 || dir == 8) {
        halfWidth = 20;
        halfHeight = 17;
    } else if (dir == 4 || dir == 6) {
        halfWidth = 17;
        halfHeight = 20;
    }
    // Any other dir leaves the box as it was and never refreshes it.
    if (dir == 2 || dir == 8 || dir == 4 || dir == 6) UpdateBox();
}

void Toge_Normal::Act() {
    SpikeBox();
    // Her head may be up to 4 pixels below the box bottom and still count: a box bottom of 217
    // touches a hitTop of 221.
    if (boxLeft <= player.hitRight && player.hitLeft <= boxRight && player.hitTop <= boxBottom + 4.0f &&
        boxTop <= player.hitBottom) {
        player.Damage(1);
    }
}

void Toge_Normal::DrawSpike(const float (&cells)[4][2]) const {
    // Each cell is drawn 40 x 34 or 34 x 40, like the box. dir 2 is drawn 14 above the centre and
    // dir 4 13 left of it; the others are drawn 20 from it.
    switch (dir) {
        case 2:
            ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, cells[0][0], cells[0][1], 40.0f, 34.0f,
                                     x - 20.0f, y - 14.0f);
            break;
        case 4:
            ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, cells[1][0], cells[1][1], 34.0f, 40.0f,
                                     x - 13.0f, y - 20.0f);
            break;
        case 6:
            ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, cells[2][0], cells[2][1], 34.0f, 40.0f,
                                     x - 20.0f, y - 20.0f);
            break;
        case 8:
            ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, cells[3][0], cells[3][1], 40.0f, 34.0f,
                                     x - 20.0f, y - 20.0f);
            break;
        default: break;
    }
}

void Toge_Normal::DrawSprite() {
    static constexpr float kCells[4][2] = {{434.0f, 0.0f}, {474.0f, 0.0f}, {474.0f, 108.0f}, {434.0f, 108.0f}};
    DrawSpike(kCells);
}

// Kind 64 gives 2, 65 gives 4, 66 gives 6 and 67 gives 8.
void Toge_Normal::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.dir = 2 * (at.kind - kKind) + 2; }
