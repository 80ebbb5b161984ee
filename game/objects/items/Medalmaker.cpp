/*
 * A stand that keeps one sparkling orb of its own magic (dir) available. Each Move scans every
 * object for an orb with that dir, holds its counter at 0 while one exists, and otherwise counts
 * up until it spawns a new orb 30 pixels above itself.
 */
#include "game/objects/items/Medalmaker.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/items/MagicGet.h"

using namespace ObjectHelpers;

Medalmaker::Medalmaker() {
    kind = kKind;
    halfWidth = 30;
    halfHeight = 14;
    hitRadius = 20;
}

void Medalmaker::Move() {
    // The frame counts only while no orb of its magic lies anywhere in the area.
    --frame;
    bool orbLying = false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        // Only kind and dir are compared, so an orb of the same magic anywhere in the area also
        // holds the timer.
        if (o->kind == MagicGet::kKind && o->dir == dir) {
            orbLying = true;
            break;
        }
    }
    if (orbLying) {
        frame = 0;
    } else {
        ++frame;
    }
    // The counter passes kDelay (120) on the 121st orb-free frame. It then restarts at 0, and from
    // the next frame on the fresh orb keeps it at 0.
    if (frame > kDelay) {
        objectManager.CreateObject(x, y - 30.0f, MagicGet::kKind, dir, 0.0f, MagicGet::kSparkling, 0);
        frame = 0;
    }
    // (frame + 5) % 7 is 0 at frames 2, 9, 16 and so on, placing a puff somewhere across 60 pixels
    // of its width.
    if ((frame + 5) % 7 == 0) Effect(x - 30.0f + static_cast<float>(Random() % 60), y - 20.0f, 4, 3, -16384);
}

void Medalmaker::DrawSprite() {
    QueueCell(SpriteSlots::kCommonObj, 556.0f, 0.0f, 62.0f, 34.0f, x - 31.0f, y - 17.0f);
}
