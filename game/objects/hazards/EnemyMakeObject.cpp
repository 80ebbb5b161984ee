/*
 * Move counts the live objects of kind param3 that share this spawner's dir. While that count is
 * under maxChildren, it makes one more at frame 20 or once frame passes 300, beside itself on the
 * side vx points to.
 */
#include "game/objects/hazards/EnemyMakeObject.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"

EnemyMakeObject::EnemyMakeObject() {
    kind = kKind;
    hp = 20.0f;
    halfWidth = 80;
    halfHeight = 60;
    hitRadius = 100;
    killable = 1;
    coins = 10.0f;
    activeRange = 1000;
}

void EnemyMakeObject::Move() {
    childCount = 0;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == param3 && o->dir == dir) ++childCount;
    }
    // After each child, frame is reset to 30, so it never matches 20 again. Later children come
    // only once frame passes 300, 271 frames after the last.
    if (childCount >= maxChildren || !(frame > 300 || frame == 20)) return;
    ObjectHelpers::Sound("SE/puni.wav");
    if (param3 == 0) param3 = 1;
    const float cx = vx <= 0.0f ? x - 30.0f : x + 40.0f;
    objectManager.CreateObject(cx, y + 30.0f, param3, dir, vx, 0, 0);
    frame = 30;
}

void EnemyMakeObject::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, vx <= 0.0f ? 266.0f : 443.0f, 380.0f, 177.0f, 121.0f,
                             x - 83.0f, y - 61.0f);
}
