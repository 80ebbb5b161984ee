/*
 * Rasterises simple shapes onto a Picture by testing pixel centres and handing each covered pixel
 * to Blend. Blend clips to the picture and composites 0xAARRGGBB colours source-over. The inked
 * variants draw the shape one pixel larger in kInk first, then the shape over it, which leaves a
 * dark rim.
 */
#include "tools/mkdata/Brush.h"

#include <algorithm>
#include <cmath>

namespace mkdata {

// Off-picture pixels and fully transparent colours are skipped, and an opaque colour just replaces
// the pixel. Anything else blends source-over, so sa 128 over da 255 gives oa = 128 + 255 * 127 /
// 255 = 255.
void Blend(Picture& p, int x, int y, uint32_t c) {
    if (x < 0 || y < 0 || x >= static_cast<int>(p.width) || y >= static_cast<int>(p.height)) return;
    const uint32_t sa = c >> 24;
    if (sa == 0) return;
    uint32_t& d = p.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    if (sa == 255) {
        d = c;
        return;
    }
    const uint32_t da = d >> 24;
    const uint32_t oa = sa + da * (255 - sa) / 255;
    if (oa == 0) return;
    auto ch = [&](int shift) {
        const uint32_t s = (c >> shift) & 255, t = (d >> shift) & 255;
        // Each channel is weighted by its alpha and divided by the output alpha, so the stored
        // colour stays non-premultiplied. The min caps any overshoot from integer rounding.
        return std::min<uint32_t>(255, (s * sa + t * da * (255 - sa) / 255) / oa);
    };
    d = (oa << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void Ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c) {
    // The loop bounds run one pixel past the radii so that truncation toward zero never drops an
    // edge pixel.
    for (int j = static_cast<int>(cy - ry - 1); j <= static_cast<int>(cy + ry + 1); ++j) {
        for (int i = static_cast<int>(cx - rx - 1); i <= static_cast<int>(cx + rx + 1); ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Blend(p, i, j, c);
        }
    }
}

// An ellipse with a one-pixel dark rim.
void InkedEllipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c) {
    Ellipse(p, cx, cy, rx + 1, ry + 1, kInk);
    Ellipse(p, cx, cy, rx, ry, c);
}

// A thick line with round ends.
void Line(Picture& p, double x0, double y0, double x1, double y1, double r, uint32_t c) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two discs are stamped per pixel of length so the stamps overlap. A translucent colour
    // therefore blends several times where they overlap. A zero-length line still stamps at s 0
    // and 1.
    const int steps = std::max(1, static_cast<int>(len * 2));
    for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        Ellipse(p, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c);
    }
}

void InkedLine(Picture& p, double x0, double y0, double x1, double y1, double r, uint32_t c) {
    Line(p, x0, y0, x1, y1, r + 1, kInk);
    Line(p, x0, y0, x1, y1, r, c);
}

// A filled triangle.
void Triangle(Picture& p, double ax, double ay, double bx, double by, double cx, double cy, uint32_t c) {
    const int top = static_cast<int>(std::floor(std::min({ay, by, cy})));
    const int bottom = static_cast<int>(std::ceil(std::max({ay, by, cy})));
    const int left = static_cast<int>(std::floor(std::min({ax, bx, cx})));
    const int right = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    for (int j = top; j <= bottom; ++j) {
        for (int i = left; i <= right; ++i) {
            const double px = i + 0.5, py = j + 0.5;
            const double d1 = side(ax, ay, bx, by, px, py);
            const double d2 = side(bx, by, cx, cy, px, py);
            const double d3 = side(cx, cy, ax, ay, px, py);
            // A pixel is filled when no two edge signs disagree, so either winding order fills the
            // triangle. Centres lying exactly on an edge count as inside.
            const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
            const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos)) Blend(p, i, j, c);
        }
    }
}

}  // namespace mkdata
