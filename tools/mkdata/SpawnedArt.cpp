/*
 * Paints the spawned creatures' cells onto a sheet that is already loaded. PaintSpawnedCells picks
 * the work by file name. Bat and Crystal each open a Cell with At, which clears the cell's
 * rectangle, and then draw only through that Cell's Dot, Ellipse and Triangle. Dot drops any point
 * outside the cell and mirrors x for a flipped cell, so shapes are written once in left-facing
 * coordinates and reused for the right-facing frames. Shapes go down in painter's order: an ink
 * shape first, then a slightly smaller coloured one over it, which leaves an ink outline.
 */
#include "tools/mkdata/SpawnedArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mkdata {
namespace {

const uint32_t kInk = Rgb(25, 15, 35);

// A cell cleared to transparent; everything drawn in it stays inside it.
struct Cell {
    // Held by reference, so a Cell must not outlive the sheet it paints.
    Picture& p;
    int x0, y0, w, h;
    bool flip;  // drawn facing left, mirrored for the right-facing cells

    // Clips in cell-local coordinates before mirroring; with flip, x maps to w - 1 - x, so x 18 in
    // a 43-wide cell lands on column 24.
    void Dot(int x, int y, uint32_t c) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        p.Fill(x0 + (flip ? w - 1 - x : x), y0 + y, 1, 1, c);
    }
    void Ellipse(double cx, double cy, double rx, double ry, uint32_t c) const {
        // Scans the bounding box grown by one pixel each way and keeps pixels whose centres fall
        // inside the normalised ellipse; rx and ry must be positive.
        for (int j = static_cast<int>(cy - ry - 1); j <= static_cast<int>(cy + ry + 1); ++j) {
            for (int i = static_cast<int>(cx - rx - 1); i <= static_cast<int>(cx + rx + 1); ++i) {
                const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Dot(i, j, c);
            }
        }
    }
    // A filled triangle.
    void Triangle(double ax, double ay, double bx, double by, double cx, double cy, uint32_t c) const {
        const int top = static_cast<int>(std::floor(std::min({ay, by, cy})));
        const int bottom = static_cast<int>(std::ceil(std::max({ay, by, cy})));
        const int left = static_cast<int>(std::floor(std::min({ax, bx, cx})));
        const int right = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
        // Twice the signed area of the triangle p, q, r; its sign tells which side of the edge p-q
        // the point r lies on.
        auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
            return (qx - px) * (ry - py) - (qy - py) * (rx - px);
        };
        for (int j = top; j <= bottom; ++j) {
            for (int i = left; i <= right; ++i) {
                const double px = i + 0.5, py = j + 0.5;
                const double d1 = side(ax, ay, bx, by, px, py);
                const double d2 = side(bx, by, cx, cy, px, py);
                const double d3 = side(cx, cy, ax, ay, px, py);
                // A pixel centre counts as inside when the three signs never disagree, so either
                // winding order works and points on an edge are filled.
                const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
                const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
                if (!(neg && pos)) Dot(i, j, c);
            }
        }
    }
};

// Clears the rectangle to 0, fully transparent, so whatever the sheet held there does not show
// between the shapes.
Cell At(Picture& p, int x, int y, int w, int h, bool flip) {
    p.Fill(x, y, w, h, 0);
    return Cell{p, x, y, w, h, flip};
}

// The bat facing left, its wings at beat 0-3 (up, level, down, rising).
void Bat(Picture& p, int x, bool right, int beat) {
    const Cell c = At(p, x, 0, kBatW, kBatH, right);
    const double tip[] = {3.0, 13.0, 26.0, 17.0};  // the wing tips: up, level, down, rising
    const uint32_t wing = Rgb(90, 50, 120);
    const uint32_t body = Rgb(70, 40, 95);
    // Each wing runs from two root points on the body to a tip at x 2 or x 40, and the beat sets
    // the tip's height. The coloured fill is set 2 pixels in from the tip and one row inside the
    // root, so an ink rim remains.
    for (int side = 0; side < 2; ++side) {
        const double sx = side == 0 ? 2.0 : 40.0;
        const double rootX = side == 0 ? 16.0 : 27.0;
        c.Triangle(rootX, 12.0, rootX, 21.0, sx, tip[beat], kInk);
        c.Triangle(rootX, 13.0, rootX, 20.0, sx + (side == 0 ? 2.0 : -2.0), tip[beat] + 1.0, wing);
    }
    // The body is drawn after the wings so it covers their roots.
    c.Ellipse(21.5, 17.0, 7.5, 8.5, kInk);
    c.Ellipse(21.5, 17.0, 6.5, 7.5, body);
    c.Triangle(15.0, 11.0, 17.0, 3.0, 20.0, 10.0, kInk);  // the ears
    c.Triangle(23.0, 10.0, 26.0, 3.0, 28.0, 11.0, kInk);
    // Eyes and fangs on the side it flies toward.
    c.Ellipse(18.0, 15.0, 1.6, 1.8, Rgb(255, 220, 60));
    c.Ellipse(23.0, 15.0, 1.6, 1.8, Rgb(255, 220, 60));
    c.Dot(19, 21, Rgb(255, 255, 255));
    c.Dot(22, 21, Rgb(255, 255, 255));
}

// The crystal: a long hexagonal prism with pointed ends, lit from the left.
void Crystal(Picture& p) {
    // The crystal is never flipped; mid 31.5 is the centre of the 63-pixel-wide cell.
    const Cell c = At(p, kCrystalX, kCrystalY, kCrystalW, kCrystalH, false);
    const double mid = 31.5;
    const double top = 2.0, shoulder = 30.0, waist = 114.0, bottom = 142.0;
    const double half = 28.0;
    // The outline, then three faces: light, middle, dark.
    c.Triangle(mid, top - 1, mid - half - 1, shoulder, mid + half + 1, shoulder, kInk);
    c.Triangle(mid, bottom + 1, mid - half - 1, waist, mid + half + 1, waist, kInk);
    for (int j = static_cast<int>(shoulder); j <= static_cast<int>(waist); ++j) {
        for (int i = static_cast<int>(mid - half - 1); i <= static_cast<int>(mid + half + 1); ++i) c.Dot(i, j, kInk);
    }
    // Alpha 235 leaves the faces slightly translucent.
    const uint32_t light = Rgb(215, 170, 255, 235);
    const uint32_t middle = Rgb(160, 90, 230, 235);
    const uint32_t dark = Rgb(100, 40, 170, 235);
    const double inner = 10.0;
    c.Triangle(mid, top + 1, mid - half, shoulder, mid - inner, shoulder, light);
    c.Triangle(mid, top + 1, mid - inner, shoulder, mid + inner, shoulder, middle);
    c.Triangle(mid, top + 1, mid + inner, shoulder, mid + half, shoulder, dark);
    c.Triangle(mid, bottom - 1, mid - half, waist, mid - inner, waist, light);
    c.Triangle(mid, bottom - 1, mid - inner, waist, mid + inner, waist, middle);
    c.Triangle(mid, bottom - 1, mid + inner, waist, mid + half, waist, dark);
    // The faces split by pixel centre at mid ± inner, 21.5 and 41.5. Column 21 has centre 21.5,
    // which is not below 21.5, so it takes the middle face.
    for (int j = static_cast<int>(shoulder); j <= static_cast<int>(waist); ++j) {
        for (int i = static_cast<int>(mid - half); i <= static_cast<int>(mid + half); ++i) {
            const double u = i + 0.5;
            c.Dot(i, j, u < mid - inner ? light : (u < mid + inner ? middle : dark));
        }
    }
    // A glint.
    for (int j = 40; j < 90; ++j) c.Dot(static_cast<int>(mid - half + 6 + (j - 40) / 25), j, Rgb(255, 250, 255));
}

}  // namespace

// Any other file name leaves the sheet unchanged. The bats fill four 43-wide cells per direction
// along row 0. The last left-facing cell starts at 560 + 3 × 43 = 689 and ends at 731, next to the
// right-facing run at 732.
void PaintSpawnedCells(Picture& sheet, std::string_view file) {
    if (file == "img/commonenemy01.png") {
        for (int beat = 0; beat < 4; ++beat) {
            Bat(sheet, kBatLeftX + kBatW * beat, false, beat);
            Bat(sheet, kBatRightX + kBatW * beat, true, beat);
        }
    } else if (file == "img/particle.png") {
        Crystal(sheet);
    }
}

}  // namespace mkdata
