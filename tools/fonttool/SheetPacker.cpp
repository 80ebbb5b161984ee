/*
 * Keeps one cursor (x_, y_, rowHeight_) on the newest sheet: a cell too wide starts a new row, one
 * too tall starts a new sheet, and earlier sheets are never refilled.
 */
#include "tools/fonttool/SheetPacker.h"

namespace fontgen {

bool SheetPacker::Place(int w, int h, CellPlace* out) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
    if (sheets_ == 0) sheets_ = 1;
    if (x_ + w > width_) {  // next row
        y_ += rowHeight_ + kGap;
        x_ = 0;
        rowHeight_ = 0;
    }
    if (y_ + h > height_) {  // next sheet
        ++sheets_;
        x_ = 0;
        y_ = 0;
        rowHeight_ = 0;
    }
    out->sheet = sheets_ - 1;
    out->x = x_;
    out->y = y_;
    x_ += w + kGap;
    if (h > rowHeight_) rowHeight_ = h;
    return true;
}

}  // namespace fontgen
