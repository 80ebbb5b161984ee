// A boss's figure as poses of one sheet: each pose a cycle of cells along a row of the sheet, shown
// a number of frames apiece. The table answers how long a pose's cycle is and which cell a frame of it
// shows, and queues that cell at the boss's place; the bosses drawn this way share it.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/StageServices.h"

// A cell of a sheet and where it lands, relative to the figure's centre.
struct BossCell {
    StageRect src;
    StageRect dst;
};

// One pose: `cells` cells shown `each` frames apiece (a still pose has one cell), the first cell's
// source x with the step between cells, the source row and size, and the drawn offset and size.
struct BossPose {
    int32_t anim;
    int32_t cells;
    int32_t each;
    float sx, step, sy, sw, sh;
    float dx, dy, dw, dh;

    // A pose drawn at the size of its cells.
    constexpr BossPose(int32_t anim_, int32_t cells_, int32_t each_, float sx_, float step_, float sy_, float sw_,
                       float sh_, float dx_, float dy_)
        : BossPose(anim_, cells_, each_, sx_, step_, sy_, sw_, sh_, dx_, dy_, sw_, sh_) {}
    constexpr BossPose(int32_t anim_, int32_t cells_, int32_t each_, float sx_, float step_, float sy_, float sw_,
                       float sh_, float dx_, float dy_, float dw_, float dh_)
        : anim(anim_), cells(cells_), each(each_), sx(sx_), step(step_), sy(sy_), sw(sw_), sh(sh_), dx(dx_),
          dy(dy_), dw(dw_), dh(dh_) {}
};

class BossPoseTable {
  public:
    constexpr explicit BossPoseTable(std::span<const BossPose> poses) : poses_(poses) {}

    // The pose `anim`; null for a pose the figure has no cells for.
    const BossPose* Find(int32_t anim) const;
    // Frames of a pose's cycle (the last value of animFrame plus one); 1 for a pose without cells.
    int32_t CycleFrames(int32_t anim) const;
    // The cell pose `anim` shows at `animFrame` (already wrapped); false for a pose without cells or
    // a frame past the cycle.
    bool CellOf(int32_t anim, int32_t animFrame, BossCell* out) const;
    // As CellOf, but a frame outside the cycle holds the nearest end's cell, and a still pose shows
    // its one cell at any frame.
    bool HeldCellOf(int32_t anim, int32_t animFrame, BossCell* out) const;
    // The figure's drawing each frame: `animFrame` starts the cycle again at its end (a still pose and
    // a pose without cells hold it at 0), and the cell it shows is queued into sprite slot `slot` with
    // the figure's centre at the map point (x, y).
    void DrawCycling(int32_t slot, int32_t anim, int32_t& animFrame, float x, float y) const;

  private:
    static BossCell CellAt(const BossPose& p, int32_t k);

    std::span<const BossPose> poses_;
};
