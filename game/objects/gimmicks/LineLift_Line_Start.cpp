/*
 * Rail start: Adjust sets its direction and shifts its placement, and DrawSprite shows one of four
 * cells in row 240 chosen by dir.
 */
#include "game/objects/gimmicks/LineLift_Line_Start.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

LineLift_Line_Start::LineLift_Line_Start() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
}

void LineLift_Line_Start::DrawSprite() {
    float cx = 0.0f;
    switch (dir) {
        case 2: cx = 160.0f; break;
        case 4: cx = 200.0f; break;
        case 6: cx = 240.0f; break;
        case 8: cx = 280.0f; break;
        default: return;
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, cx, 240.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}

void LineLift_Line_Start::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    static constexpr int32_t kFirst = kFacts.kinds[0].first;
    static constexpr struct {
        int32_t dir;
        float dx, dy;
    } kStarts[] = {{2, 0.0f, 40.0f}, {4, -40.0f, 0.0f}, {6, 40.0f, 0.0f}, {8, 0.0f, -40.0f}};
    // Kinds outside 56-59 change nothing. Kind 57, for example, indexes entry 1, giving dir 4, and
    // moves the placement's x 40 pixels left.
    if (at.kind < kFirst || at.kind >= kFirst + 4) return;
    const auto& s = kStarts[at.kind - kFirst];
    o.dir = s.dir;
    at.x += s.dx;
    at.y += s.dy;
}
