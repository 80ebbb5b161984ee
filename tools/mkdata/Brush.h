#pragma once
// The drawing primitives the demo art shares: source-over blending cut to the picture, filled and
// inked ellipses, round-ended lines and triangles.

#include <cstdint>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// The art's outline colour.
inline const uint32_t kInk = Rgb(25, 20, 40);

// Source-over blending of one pixel (0xAARRGGBB), cut to the picture.
void Blend(Picture& p, int x, int y, uint32_t c);
void Ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c);
// An ellipse with a one-pixel ink rim.
void InkedEllipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c);
// A thick line with round ends.
void Line(Picture& p, double x0, double y0, double x1, double y1, double r, uint32_t c);
void InkedLine(Picture& p, double x0, double y0, double x1, double y1, double r, uint32_t c);
void Triangle(Picture& p, double ax, double ay, double bx, double by, double cx, double cy, uint32_t c);

}  // namespace mkdata
