// Places glyph cells on sheets of one size, row by row in the order given (rows of cells, each row as
// tall as its tallest cell), with a one-pixel gap so that filtering never reaches a neighbour.
#pragma once

namespace fontgen {

struct CellPlace {
    int sheet = 0;
    int x = 0;
    int y = 0;
};

class SheetPacker {
  public:
    SheetPacker(int sheetWidth, int sheetHeight) : width_(sheetWidth), height_(sheetHeight) {}

    // False when the cell is larger than a sheet.
    bool Place(int w, int h, CellPlace* out);

    int sheetCount() const { return sheets_; }

  private:
    static constexpr int kGap = 1;

    int width_;
    int height_;
    int sheets_ = 0;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace fontgen
