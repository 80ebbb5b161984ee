/*
 * Rail piece: Adjust fixes its keypad code from the kind it was made as, and DrawSprite picks a
 * map-chip cell by that code.
 */
#include "game/objects/gimmicks/LineLift_Line.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

LineLift_Line::LineLift_Line() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
}

void LineLift_Line::DrawSprite() {
    float cx = 0.0f;
    float cy = 0.0f;
    // The corners and code 4 sit in row 200; code 2 is in row 240 and code 5 in row 280.
    switch (dir) {
        case 1: cx = 160.0f; cy = 200.0f; break;
        case 3: cx = 200.0f; cy = 200.0f; break;
        case 7: cx = 240.0f; cy = 200.0f; break;
        case 9: cx = 280.0f; cy = 200.0f; break;
        case 2: cx = 120.0f; cy = 240.0f; break;
        case 4: cx = 120.0f; cy = 200.0f; break;
        case 5: cx = 120.0f; cy = 280.0f; break;
        default: return;  // a code no rail has
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, cx, cy, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}

void LineLift_Line::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    static constexpr int32_t kCodes[] = {1, 3, 7, 9, 2, 4};
    const KindRange& pieces = kFacts.kinds[1];
    // Kinds 50-55 index kCodes, so 52 gives 7. Kind 60 gives 5, and kind 25 matches neither, so
    // its dir is left unchanged here.
    if (at.kind >= pieces.first && at.kind <= pieces.last) o.dir = kCodes[at.kind - pieces.first];
    if (at.kind == kFacts.kinds[2].first) o.dir = 5;
}
