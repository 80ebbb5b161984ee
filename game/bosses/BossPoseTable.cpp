/*
 * Finds a pose by a linear scan, where with repeated anim values the first pose wins. It turns a
 * frame into a cell index by dividing by each. The draw wraps the frame counter, then shifts the
 * cell by the camera before queuing it.
 */
#include "game/bosses/BossPoseTable.h"

#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"

const BossPose* BossPoseTable::Find(int32_t anim) const {
    for (const BossPose& p : poses_) {
        if (p.anim == anim) return &p;
    }
    return nullptr;
}

int32_t BossPoseTable::CycleFrames(int32_t anim) const {
    const BossPose* p = Find(anim);
    return p != nullptr ? p->cells * p->each : 1;
}

BossCell BossPoseTable::CellAt(const BossPose& p, int32_t k) {
    BossCell c;
    // Cell k sits k steps right of the first: sx 0, step 32 and k 2 give a source x of 64.
    c.src = {p.sx + p.step * static_cast<float>(k), p.sy, p.sw, p.sh};
    c.dst = {p.dx, p.dy, p.dw, p.dh};
    return c;
}

bool BossPoseTable::CellOf(int32_t anim, int32_t animFrame, BossCell* out) const {
    const BossPose* p = Find(anim);
    if (p == nullptr) return false;
    // With each 4, frame 9 gives cell 2; a negative frame, or one at or past cells*each, gives no
    // cell.
    const int32_t k = animFrame / p->each;
    if (k < 0 || k >= p->cells) return false;
    *out = CellAt(*p, k);
    return true;
}

bool BossPoseTable::HeldCellOf(int32_t anim, int32_t animFrame, BossCell* out) const {
    const BossPose* p = Find(anim);
    if (p == nullptr) return false;
    int32_t k = p->cells > 1 ? animFrame / p->each : 0;
    if (k < 0) k = 0;
    if (k >= p->cells) k = p->cells - 1;
    *out = CellAt(*p, k);
    return true;
}

void BossPoseTable::DrawCycling(int32_t slot, int32_t anim, int32_t& animFrame, float x, float y) const {
    if (animFrame >= CycleFrames(anim)) animFrame = 0;
    BossCell c;
    if (!CellOf(anim, animFrame, &c)) return;
    StageQuad q;
    q.slot = slot;
    q.src = c.src;
    q.dst = {x - gameCamera.x + c.dst.x, y - gameCamera.y + c.dst.y, c.dst.w, c.dst.h};
    stageServices.queueQuad(q);
}
