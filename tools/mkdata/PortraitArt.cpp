/*
 * Paints placeholder character portraits into a cell using hard-edged shapes. Each primitive
 * overwrites pixels without blending, so the order of calls decides what shows. DrawPortrait picks
 * a Face from the expression number modulo 20, a pose from its range, and a Look. DrawGirlPortrait
 * then draws back to front: star ring, wings, cape, back hair, body, arms with the held item,
 * head, face, fringe, brows and sweat, headwear, vein. Every size is a multiple of the head radius
 * in the Frame that FrameOf derives from the cell size. DrawHituji uses its own frame, and
 * Moonlight recolours the finished cell.
 */
#include "tools/mkdata/PortraitArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mkdata {
namespace {

// Colours shared by every character. kInk draws the rim of every Inked shape, whatever the look's
// colours.
const uint32_t kInk = Rgb(25, 20, 40);
const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kMouth = Rgb(150, 40, 60);
const uint32_t kTongue = Rgb(240, 120, 130);
const uint32_t kBlush = Rgb(255, 150, 165);
const uint32_t kBlushLine = Rgb(235, 100, 125);
const uint32_t kWater = Rgb(150, 210, 255);
const uint32_t kVein = Rgb(220, 40, 50);
const uint32_t kSparkle = Rgb(255, 245, 170);

// ---------------------------------------------------------------------------------------------
// Hard-edged shapes. Each takes `grow`, the pixels it spreads past its outline: drawn once grown in
// ink and once plain in its colour, a shape gets its rim.

struct Pt {
    double x, y;
};

// Clips to the cell and overwrites the pixel, alpha included. A later shape fully hides an earlier
// one, so call order is the layering.
void Set(Picture& p, int x, int y, uint32_t c) {
    if (x < 0 || y < 0 || x >= static_cast<int>(p.width) || y >= static_cast<int>(p.height)) return;
    p.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) = c;
}

// An ellipse, only its rows above `yMax`.
void Ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c, double grow = 0,
             double yMax = 1e9) {
    // Growing widens both radii by the same number of pixels. For example, rx = 10 with grow 2
    // draws rx = 12, which leaves a 2-pixel rim once the ungrown shape is drawn over it.
    rx += grow;
    ry += grow;
    // A radius shrunk to zero or below draws nothing.
    if (rx <= 0 || ry <= 0) return;
    // The scan box is one pixel larger than the ellipse on each side. The top and left edges are
    // clamped here; the loops clip the far edges.
    const int y0 = std::max(0, static_cast<int>(cy - ry - 1)), y1 = static_cast<int>(cy + ry + 1);
    const int x0 = std::max(0, static_cast<int>(cx - rx - 1)), x1 = static_cast<int>(cx + rx + 1);
    for (int j = y0; j <= y1 && j < static_cast<int>(p.height); ++j) {
        // The cut line moves down by `grow` too, so a cut shape's rim closes just below its fill.
        // Rows run top down, so the first row past the cut ends the scan.
        if (j + 0.5 > yMax + grow) break;
        for (int i = x0; i <= x1 && i < static_cast<int>(p.width); ++i) {
            // Pixel centres are tested against the normalised ellipse equation.
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Set(p, i, j, c);
        }
    }
}

// A convex polygon (either winding).
void Poly(Picture& p, const std::vector<Pt>& pts, uint32_t c, double grow = 0) {
    // The shoelace sum's sign gives the winding, so the edge test below works for clockwise and
    // anticlockwise point lists alike.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9, area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt& a = pts[i];
        const Pt& b = pts[(i + 1) % pts.size()];
        minX = std::min(minX, a.x), minY = std::min(minY, a.y);
        maxX = std::max(maxX, a.x), maxY = std::max(maxY, a.y);
        area += a.x * b.y - b.x * a.y;
    }
    const double sign = area >= 0 ? 1.0 : -1.0;
    const int y0 = std::max(0, static_cast<int>(minY - grow - 1)),
              y1 = std::min(static_cast<int>(p.height) - 1, static_cast<int>(maxY + grow + 1));
    const int x0 = std::max(0, static_cast<int>(minX - grow - 1)),
              x1 = std::min(static_cast<int>(p.width) - 1, static_cast<int>(maxX + grow + 1));
    for (int j = y0; j <= y1; ++j) {
        for (int i = x0; i <= x1; ++i) {
            const double px = i + 0.5, py = j + 0.5;
            bool inside = true;
            for (size_t k = 0; k < pts.size() && inside; ++k) {
                const Pt& a = pts[k];
                const Pt& b = pts[(k + 1) % pts.size()];
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                // A zero-length edge from a repeated point is skipped rather than divided by.
                if (len < 1e-9) continue;
                // `d` is the pixel centre's signed distance from the edge's line, positive inside.
                // Allowing -grow offsets every edge outward, so grown corners come out mitred. For
                // a square from 0 to 10 with grow 2, a centre at x = -1.5 still counts as inside.
                // The test only fits convex shapes.
                const double d = sign * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / len;
                inside = d >= -grow;
            }
            if (inside) Set(p, i, j, c);
        }
    }
}

// A thick line with round ends.
void Line(Picture& p, double x0, double y0, double x1, double y1, double r, uint32_t c, double grow = 0) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Discs are stamped at intervals of half the radius, at least 0.5 pixel, so they overlap
    // without gaps. A 20-pixel line of radius 2 takes 20 steps and 21 discs.
    const int steps = std::max(1, static_cast<int>(len / std::max(0.5, (r + grow) * 0.5)));
    for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        Ellipse(p, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c, grow);
    }
}

// An arc of the ellipse round (cx, cy) from angle a0 to a1 (radians, y down), as a stroke.
void Arc(Picture& p, double cx, double cy, double rx, double ry, double a0, double a1, double r, uint32_t c) {
    // The step count is the arc length bound (angle times the larger radius) over half the stroke
    // radius, with at least 8 steps. With y down, angles from pi to 2pi trace the upper half and 0
    // to pi the lower.
    const int steps = std::max(8, static_cast<int>(std::abs(a1 - a0) * std::max(rx, ry) / std::max(0.5, r * 0.5)));
    for (int s = 0; s <= steps; ++s) {
        const double a = a0 + (a1 - a0) * s / steps;
        Ellipse(p, cx + std::cos(a) * rx, cy + std::sin(a) * ry, r, r, c);
    }
}

// Two thin crossing diamonds, each 0.18 r wide at the middle, make a four-pointed star.
void Star(Picture& p, double cx, double cy, double r, uint32_t c) {
    Poly(p, {{cx - r, cy}, {cx, cy - r * 0.18}, {cx + r, cy}, {cx, cy + r * 0.18}}, c);
    Poly(p, {{cx, cy - r}, {cx + r * 0.18, cy}, {cx, cy + r}, {cx - r * 0.18, cy}}, c);
}

// ---------------------------------------------------------------------------------------------
// The characters' looks, in the colours of their stage sheets.

enum class Hair { kBob, kTail, kLongStraight, kTwinTails, kFlowing, kBraids };
enum class Headwear { kRibbon, kWitchHat, kCamellia, kBow, kTiara, kBeret };
enum class Held { kStaff, kWand, kFan, kHeartWand, kMoonStaff, kLantern };

// Everything that tells the characters apart. The drawing code reads its enums and colours; the
// flags add wings, a cape or wide sleeves.
struct Look {
    Hair hair;
    Headwear headwear;
    Held held;
    bool wings, cape, wideSleeves;
    double headroom;  // head radii above the head's centre that the headwear needs
    // hair2 is used for streaks and alternate braid links. dress2 colours the bodice and the
    // narrow sleeves, and eye colours the iris. accent, accent2, trim and glow colour the
    // headwear, the held item, the brooch and the sparkles, in different roles per item.
    uint32_t skin, hair1, hair2, dress, dress2, trim, eye, accent, accent2, glow;
};

// clang-format off
const Look kNurihaLook = {Hair::kBob, Headwear::kRibbon, Held::kStaff, false, false, false, 1.6,
    Rgb(255, 222, 196), Rgb(122, 70, 150), Rgb(160, 110, 190), Rgb(58, 96, 210), Rgb(40, 70, 170),
    kWhite, Rgb(90, 60, 170), Rgb(230, 60, 80), Rgb(150, 96, 50), Rgb(255, 215, 80)};
// A headroom of 2.9 gives the witch hat room. The hat's tip sits 2.75 r above the head centre,
// which lands at 0.03 h + 2.9 r, so the tip ends 0.15 r below the 3% top margin.
const Look kAsukaLook = {Hair::kTail, Headwear::kWitchHat, Held::kWand, false, false, false, 2.9,
    Rgb(255, 222, 196), Rgb(196, 44, 48), Rgb(236, 96, 88), Rgb(120, 26, 44), Rgb(96, 20, 36),
    Rgb(240, 196, 96), Rgb(150, 30, 40), Rgb(44, 28, 64), Rgb(255, 70, 90), Rgb(255, 150, 150)};
// wideSleeves: the sleeves are thicker, in the dress colour, with a trim line along the forearm.
const Look kTubakiLook = {Hair::kLongStraight, Headwear::kCamellia, Held::kFan, false, false, true, 1.4,
    Rgb(252, 224, 204), Rgb(34, 30, 44), Rgb(90, 90, 120), Rgb(40, 110, 80), Rgb(24, 70, 52),
    Rgb(200, 40, 60), Rgb(150, 30, 50), Rgb(215, 30, 55), Rgb(255, 210, 80), Rgb(255, 120, 80)};
// The only look with wings, drawn in accent behind the back hair.
const Look kHinaLook = {Hair::kTwinTails, Headwear::kBow, Held::kHeartWand, true, false, false, 1.9,
    Rgb(255, 230, 214), Rgb(240, 190, 90), Rgb(255, 230, 150), Rgb(250, 246, 250), Rgb(245, 150, 190),
    Rgb(245, 120, 170), Rgb(60, 120, 200), Rgb(255, 255, 255), Rgb(255, 90, 150), Rgb(255, 170, 210)};
// Has a cape. Hair::kBraids draws only a cap at the back; the braids come later, over the
// shoulders, in DrawFrontHair.
const Look kFalilinaLook = {Hair::kBraids, Headwear::kBeret, Held::kLantern, false, true, false, 1.8,
    Rgb(255, 226, 200), Rgb(70, 160, 90), Rgb(140, 210, 140), Rgb(250, 240, 210), Rgb(200, 180, 140),
    Rgb(230, 120, 40), Rgb(60, 120, 60), Rgb(240, 130, 40), Rgb(60, 140, 70), Rgb(255, 230, 120)};
// Has a cape, but because its hair is kFlowing, DrawGirlPortrait paints the cape in a fixed pale
// colour instead of accent2.
const Look kLushaLook = {Hair::kFlowing, Headwear::kTiara, Held::kMoonStaff, false, true, false, 1.7,
    Rgb(246, 232, 236), Rgb(210, 216, 236), Rgb(250, 250, 255), Rgb(52, 44, 120), Rgb(30, 24, 80),
    Rgb(170, 190, 255), Rgb(110, 60, 190), Rgb(255, 225, 120), Rgb(190, 230, 255), Rgb(170, 210, 255)};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Expressions.

enum class Eyes { kOpen, kClosed, kHappy, kWide, kHalf, kTeary, kWink };
enum class Brows { kCalm, kAngry, kSad, kRaised };
enum class Mouth { kSmile, kGrin, kOpen, kFrown, kFlat, kWavy, kPout };

// Flags without initialisers in the table rows stay false. In the rows, the fourth value sets
// blush, the fifth sweat and the sixth the vein.
struct Face {
    Eyes eyes;
    Brows brows;
    Mouth mouth;
    bool blush = false;
    bool sweat = false;
    bool vein = false;
};

// The faces by expression number within a range: the talks' common moods first (plain, laughing,
// surprised, cross, sad, troubled), then their shades.
// clang-format off
const Face kFaces[] = {
    {Eyes::kOpen, Brows::kCalm, Mouth::kSmile},
    {Eyes::kHappy, Brows::kCalm, Mouth::kGrin, true},
    {Eyes::kWide, Brows::kRaised, Mouth::kOpen},
    {Eyes::kOpen, Brows::kAngry, Mouth::kFrown, false, false, true},
    {Eyes::kTeary, Brows::kSad, Mouth::kFrown},
    {Eyes::kOpen, Brows::kSad, Mouth::kWavy, false, true},
    {Eyes::kClosed, Brows::kCalm, Mouth::kSmile},
    {Eyes::kHalf, Brows::kCalm, Mouth::kFlat},
    {Eyes::kOpen, Brows::kCalm, Mouth::kGrin},
    {Eyes::kWide, Brows::kRaised, Mouth::kWavy, false, true},
    {Eyes::kClosed, Brows::kAngry, Mouth::kPout},
    {Eyes::kHappy, Brows::kCalm, Mouth::kSmile, true},
    {Eyes::kOpen, Brows::kRaised, Mouth::kFlat, true},
    {Eyes::kTeary, Brows::kSad, Mouth::kOpen},
    {Eyes::kHalf, Brows::kAngry, Mouth::kSmile},
    {Eyes::kWink, Brows::kCalm, Mouth::kGrin},
    {Eyes::kOpen, Brows::kAngry, Mouth::kGrin},
    {Eyes::kWide, Brows::kSad, Mouth::kOpen, true, true},
    {Eyes::kClosed, Brows::kSad, Mouth::kFrown, false, true},
    {Eyes::kHalf, Brows::kSad, Mouth::kPout, true},
};
// clang-format on

const Face& FaceOf(int32_t expression) {
    // The table holds 20 faces, so n is 20.
    constexpr int32_t n = static_cast<int32_t>(std::size(kFaces));
    // Adding n before the second modulo folds negative numbers into range. For example, 37 gives
    // 17, 25 gives 5, and -3 gives (-3 + 20) % 20 = 17.
    return kFaces[((expression % 20) + n) % n];
}

// The pose: 0 the hands low with what she holds, 1 it raised beside her with sparkles (the larger
// cells of the later ranges), 2 the hands clasped at her chest.
int32_t PoseOf(PortraitWho who, int32_t expression) {
    // The ranges are tested from the top. For example, 33 gives pose 2 and 25 gives pose 1. For
    // kLusha, 12 gives pose 1; for anyone else, 12 gives pose 0.
    if (expression >= 30) return 2;
    if (expression >= 20) return 1;
    if (who == PortraitWho::kLusha && expression >= 10) return 1;
    return 0;
}

// The proportions of one portrait: the head's radius and centre, the ink's width.
struct Frame {
    // r is the head radius; cx and hy are the head centre; ink is the rim width in pixels.
    double r, cx, hy, ink;
    double w, h;
};

Frame FrameOf(const Picture& cell, double headroom) {
    Frame f{};
    f.w = cell.width;
    f.h = cell.height;
    // The head is limited by both sides of the cell. For a 400x600 cell, r = min(80, 94.8) = 80.
    // With headroom 1.6, hy = 18 + 128 = 146, and ink = max(2, 3.6) = 3.6.
    f.r = std::min(f.w * 0.2, f.h * 0.158);
    f.cx = f.w / 2;
    f.hy = f.h * 0.03 + headroom * f.r;
    f.ink = std::max(2.0, f.r / 22);
    return f;
}

// ---------------------------------------------------------------------------------------------
// The face.

// Eyes, brows, nose, mouth and the marks of the mood; `ink` draws the lines (light on a dark face).
void DrawFace(Picture& p, const Frame& f, const Face& face, uint32_t ink, uint32_t iris, uint32_t skin) {
    const double r = f.r, t = f.ink;
    // Eye centres sit 0.16 r below the head centre, 0.42 r to each side; each eye is 0.32 r wide
    // and 0.48 r tall.
    const double ey = f.hy + 0.16 * r, erx = 0.16 * r, ery = 0.24 * r;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = f.cx + side * 0.42 * r;
        Eyes eyes = face.eyes;
        // A wink keeps the viewer's left eye open and draws the right one as a laughing arc.
        if (eyes == Eyes::kWink) eyes = side < 0 ? Eyes::kOpen : Eyes::kHappy;
        switch (eyes) {
            case Eyes::kOpen:
            case Eyes::kHalf:
            case Eyes::kTeary:
            case Eyes::kWide: {
                // Wide eyes are 15% larger, with a much smaller iris (0.45 instead of 0.8) so more
                // white shows.
                const double grow = eyes == Eyes::kWide ? 1.15 : 1.0;
                // Drawing the grown ink shape first and then the white is the same rim trick as
                // Inked.
                Ellipse(p, ex, ey, erx * grow, ery * grow, ink, t * 0.6);
                Ellipse(p, ex, ey, erx * grow, ery * grow, kWhite);
                const double ir = eyes == Eyes::kWide ? 0.45 : 0.8;
                Ellipse(p, ex, ey + 0.04 * r, erx * ir, ery * ir, iris);
                Ellipse(p, ex, ey + 0.06 * r, erx * ir * 0.45, ery * ir * 0.45, ink);
                Ellipse(p, ex - 0.05 * r, ey - 0.06 * r, 0.05 * r, 0.05 * r, kWhite);
                // The upper lashes.
                Arc(p, ex, ey + 0.02 * r, erx * grow * 1.1, ery * grow, std::numbers::pi * 1.1,
                    std::numbers::pi * 1.9, t * 0.9, ink);
                if (eyes == Eyes::kHalf) {
                    // The skin ellipse is cut at the lid line, so only its upper half covers the
                    // top of the eye. The ink line then marks the lid edge.
                    Ellipse(p, ex, ey - 0.02 * r, erx * 1.3, ery * 1.2, skin, 0, ey - 0.02 * r);
                    Line(p, ex - erx * 1.2, ey - 0.02 * r, ex + erx * 1.2, ey - 0.02 * r, t * 0.9, ink);
                }
                if (eyes == Eyes::kTeary) {
                    // An extra highlight, a water line along the lower rim (angles 0.2 to pi - 0.2
                    // are the lower half with y down), and an inked drop below the eye.
                    Ellipse(p, ex + 0.05 * r, ey + 0.08 * r, 0.035 * r, 0.035 * r, kWhite);
                    Arc(p, ex, ey, erx * 1.05, ery * 1.05, 0.2, std::numbers::pi - 0.2, t * 0.7, kWater);
                    Ellipse(p, ex + side * 0.12 * r, ey + 0.38 * r, 0.05 * r, 0.09 * r, kWater, t * 0.5);
                    Ellipse(p, ex + side * 0.12 * r, ey + 0.38 * r, 0.05 * r, 0.09 * r, kWater);
                }
                break;
            }
            case Eyes::kClosed:  // calm: a line sagging down
                Arc(p, ex, ey - 0.08 * r, erx * 1.2, 0.12 * r, 0.15, std::numbers::pi - 0.15, t, ink);
                break;
            case Eyes::kHappy:  // laughing: arcs bent up
                Arc(p, ex, ey + 0.08 * r, erx * 1.2, 0.14 * r, std::numbers::pi + 0.15, 2 * std::numbers::pi - 0.15, t,
                    ink);
                break;
            // kWink was remapped before the switch, so this case only keeps the switch complete.
            case Eyes::kWink:
                break;
        }
    }
    // Nose.
    Line(p, f.cx + 0.02 * r, f.hy + 0.44 * r, f.cx - 0.03 * r, f.hy + 0.48 * r, t * 0.5, ink);
    // Mouth.
    const double mx = f.cx, my = f.hy + 0.66 * r, mw = 0.16 * r;
    switch (face.mouth) {
        // The lower half of a small ellipse, so the stroke bends down at its middle into a smile.
        case Mouth::kSmile: Arc(p, mx, my - 0.06 * r, mw, 0.08 * r, 0.3, std::numbers::pi - 0.3, t * 0.7, ink); break;
        case Mouth::kGrin:
            // The grin is built from: a rimmed mouth, a tongue at the bottom, and a skin ellipse
            // cut at the mouth's centre line that covers the upper half. A flat ink line then
            // closes the top, leaving a D-shaped open mouth.
            Ellipse(p, mx, my - 0.03 * r, mw, 0.16 * r, ink, t * 0.6, 1e9);
            Ellipse(p, mx, my - 0.03 * r, mw, 0.16 * r, kMouth);
            Ellipse(p, mx, my + 0.06 * r, mw * 0.6, 0.06 * r, kTongue);
            // This ellipse is twice as wide as the mouth, so it also hides the upper half of the
            // mouth's rim.
            Ellipse(p, mx, my - 0.03 * r - 0.2 * r, mw * 2, 0.2 * r, skin, 0, my - 0.03 * r);
            Line(p, mx - mw - t, my - 0.03 * r, mx + mw + t, my - 0.03 * r, t * 0.6, ink);
            break;
        case Mouth::kOpen:
            Ellipse(p, mx, my, 0.07 * r, 0.1 * r, ink, t * 0.6);
            Ellipse(p, mx, my, 0.07 * r, 0.1 * r, kMouth);
            break;
        // The upper half of the ellipse, bending up at its middle.
        case Mouth::kFrown: Arc(p, mx, my + 0.06 * r, mw, 0.07 * r, std::numbers::pi + 0.3, 2 * std::numbers::pi - 0.3, t * 0.7, ink); break;
        case Mouth::kFlat: Line(p, mx - mw * 0.6, my, mx + mw * 0.6, my, t * 0.6, ink); break;
        case Mouth::kWavy:
            // Four zig-zag segments, each mw / 2 wide, alternating ±0.03 r, spanning from mx - mw
            // to mx + mw.
            for (int i = 0; i < 4; ++i)
                Line(p, mx - mw + i * mw * 0.5, my + (i % 2 ? 0.03 : -0.03) * r, mx - mw + (i + 1) * mw * 0.5,
                     my + (i % 2 ? -0.03 : 0.03) * r, t * 0.6, ink);
            break;
        case Mouth::kPout:
            Arc(p, mx, my + 0.04 * r, mw * 0.5, 0.05 * r, std::numbers::pi + 0.2, 2 * std::numbers::pi - 0.2, t * 0.7, ink);
            break;
    }
    if (face.blush) {
        for (int side = -1; side <= 1; side += 2) {
            // The blush sits below and outside each eye, with three short slanted strokes across
            // each patch.
            const double bx = f.cx + side * 0.6 * r, by = f.hy + 0.46 * r;
            Ellipse(p, bx, by, 0.2 * r, 0.08 * r, kBlush);
            for (int i = -1; i <= 1; ++i)
                Line(p, bx + i * 0.08 * r + 0.03 * r, by - 0.04 * r, bx + i * 0.08 * r - 0.03 * r, by + 0.04 * r,
                     t * 0.4, kBlushLine);
        }
    }
}

// The brows and the sweat drop, drawn over the fringe so that the mood shows through the hair.
void DrawMarks(Picture& p, const Frame& f, const Face& face, uint32_t ink) {
    const double r = f.r, t = f.ink;
    const double ey = f.hy + 0.16 * r;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = f.cx + side * 0.42 * r;
        // The brow: its inner end (toward the nose) set by the mood.
        const double by = ey - 0.36 * r;
        // Positive offsets move a brow end down. Angry drops the inner end and lifts the outer
        // end; sad does the opposite; raised lifts both ends.
        double inner = 0, outer = 0;
        switch (face.brows) {
            case Brows::kCalm: inner = outer = 0; break;
            case Brows::kAngry: inner = 0.1 * r, outer = -0.08 * r; break;
            case Brows::kSad: inner = -0.1 * r, outer = 0.06 * r; break;
            case Brows::kRaised: inner = outer = -0.1 * r; break;
        }
        // The first point is the inner end, 0.14 r toward the nose; the second is the outer end,
        // 0.2 r away from it.
        Line(p, ex - side * 0.14 * r, by + inner, ex + side * 0.2 * r, by + outer, t * 1.1, ink);
    }
    if (face.sweat) {
        // Both ink shapes are drawn before both fills, so the triangle tip and the round bottom
        // share one rim with no ink seam between them.
        const double sx = f.cx + 0.78 * r, sy = f.hy - 0.1 * r;
        Poly(p, {{sx, sy - 0.22 * r}, {sx + 0.09 * r, sy}, {sx - 0.09 * r, sy}}, kInk, t * 0.6);
        Ellipse(p, sx, sy + 0.02 * r, 0.1 * r, 0.1 * r, kInk, t * 0.6);
        Poly(p, {{sx, sy - 0.22 * r}, {sx + 0.09 * r, sy}, {sx - 0.09 * r, sy}}, kWater);
        Ellipse(p, sx, sy + 0.02 * r, 0.1 * r, 0.1 * r, kWater);
        Ellipse(p, sx - 0.03 * r, sy + 0.0 * r, 0.03 * r, 0.04 * r, kWhite);
    }
}


// The mark of anger at her temple, over the fringe.
void Vein(Picture& p, const Frame& f) {
    // Four arcs sit at 45, 135, 225 and 315 degrees round a point above the viewer's left temple.
    // Each spans 0.4 pi on either side of the direction back to that point, so each curve faces
    // inward. It uses the full frame, so it also fits the sheep.
    const double vx = f.cx - 0.62 * f.r, vy = f.hy - 0.7 * f.r, s = 0.1 * f.r;
    for (int q = 0; q < 4; ++q) {
        const double a = q * std::numbers::pi / 2 + std::numbers::pi / 4;
        Arc(p, vx + std::cos(a) * s * 1.6, vy + std::sin(a) * s * 1.6, s, s, a + std::numbers::pi * 0.6,
            a + std::numbers::pi * 1.4, f.ink, kVein);
    }
}

// ---------------------------------------------------------------------------------------------
// The girls.

void Inked(double t, const auto& shape, uint32_t c) {
    // The grown ink shape must come first: the plain shape drawn over it leaves exactly `t` pixels
    // of rim. Each shape lambda takes the colour and the grow, and may draw several primitives,
    // which then share one outline.
    shape(kInk, t);
    shape(c, 0.0);
}

void DrawHeld(Picture& p, const Look& look, const Frame& f, double hx, double hy, bool raised) {
    const double r = f.r, t = f.ink;
    // hx and hy are the hand centre; everything here is placed relative to it.
    const double up = raised ? 1.2 : 0.9;  // the length above the hand, in head radii
    switch (look.held) {
        case Held::kStaff:
        case Held::kMoonStaff: {
            // The plain staff's shaft uses accent2; the moon staff's shaft is a fixed silver.
            const uint32_t shaft = look.held == Held::kStaff ? look.accent2 : Rgb(200, 205, 225);
            // The shaft runs from 1.4 r below the hand to `up` r above it.
            Inked(t, [&](uint32_t c, double g) { Line(p, hx, hy + 1.4 * r, hx, hy - up * r, 0.09 * r, c, g); },
                  shaft);
            const double ty = hy - up * r - 0.2 * r;
            if (look.held == Held::kStaff) {
                Inked(t, [&](uint32_t c, double g) { Ellipse(p, hx, ty, 0.2 * r, 0.2 * r, c, g); }, look.glow);
                Star(p, hx, ty, 0.38 * r, kSparkle);
            } else {
                Inked(t, [&](uint32_t c, double g) { Ellipse(p, hx, ty, 0.3 * r, 0.3 * r, c, g); }, look.accent);
                // A smaller disc, offset up and right in dress2, covers part of the accent disc
                // and leaves a crescent.
                Ellipse(p, hx + 0.12 * r, ty - 0.08 * r, 0.24 * r, 0.24 * r, look.dress2);
            }
            break;
        }
        case Held::kWand:
        case Held::kHeartWand: {
            // The wand tip leans 0.25 r right of the hand and rises 70% of `up`.
            const double tx = hx + 0.25 * r, ty = hy - up * 0.7 * r;
            Inked(t, [&](uint32_t c, double g) { Line(p, hx, hy + 0.2 * r, tx, ty, 0.06 * r, c, g); },
                  look.held == Held::kWand ? look.accent : look.trim);
            if (look.held == Held::kWand) {
                Inked(t, [&](uint32_t c, double g) { Ellipse(p, tx, ty, 0.14 * r, 0.14 * r, c, g); }, look.accent2);
            } else {
                // A heart made of two discs and a downward triangle. They are drawn in a single
                // Inked call, so the rim follows their union.
                const auto heart = [&](uint32_t c, double g) {
                    Ellipse(p, tx - 0.12 * r, ty - 0.05 * r, 0.14 * r, 0.14 * r, c, g);
                    Ellipse(p, tx + 0.12 * r, ty - 0.05 * r, 0.14 * r, 0.14 * r, c, g);
                    Poly(p, {{tx - 0.25 * r, ty}, {tx + 0.25 * r, ty}, {tx, ty + 0.28 * r}}, c, g);
                };
                Inked(t, heart, look.accent2);
            }
            break;
        }
        case Held::kFan: {
            // A folding fan opened above the hand: red and cream ribs.
            const int ribs = 9;
            // All rib triangles are drawn in ink before any fill. The fills then cover the rims
            // between neighbouring ribs, and ink shows only on the fan's outer edge.
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 0; i < ribs; ++i) {
                    // Angles 1.15 pi to 1.85 pi are above the hand with y down. The fan spans 0.7
                    // pi, and each of the 9 ribs takes a ninth of that.
                    const double a0 = std::numbers::pi * (1.15 + 0.7 * i / ribs),
                                 a1 = std::numbers::pi * (1.15 + 0.7 * (i + 1) / ribs);
                    const double len = 0.9 * r;
                    Poly(p, {{hx, hy}, {hx + std::cos(a0) * len, hy + std::sin(a0) * len},
                             {hx + std::cos(a1) * len, hy + std::sin(a1) * len}},
                         pass == 0 ? kInk : (i % 2 ? look.accent : Rgb(250, 240, 225)), pass == 0 ? t : 0);
                }
            }
            break;
        }
        case Held::kLantern: {
            // The lantern hangs 0.45 r below the hand on a thin cord that ends at its top edge.
            const double lx = hx, ly = hy + 0.45 * r;
            Inked(t, [&](uint32_t c, double g) { Line(p, hx, hy, lx, ly - 0.3 * r, 0.03 * r, c, g); }, look.accent2);
            Inked(t, [&](uint32_t c, double g) {
                Poly(p, {{lx - 0.22 * r, ly - 0.3 * r}, {lx + 0.22 * r, ly - 0.3 * r}, {lx + 0.22 * r, ly + 0.3 * r},
                         {lx - 0.22 * r, ly + 0.3 * r}}, c, g);
            }, look.accent2);
            Ellipse(p, lx, ly, 0.15 * r, 0.22 * r, look.glow);
            Ellipse(p, lx, ly + 0.04 * r, 0.06 * r, 0.1 * r, kWhite);
            break;
        }
    }
}

void DrawBackHair(Picture& p, const Look& look, const Frame& f) {
    const double r = f.r, t = f.ink, cx = f.cx, hy = f.hy;
    // `bottom` lies r below the cell, so long hair, skirts and capes run off the bottom edge
    // without a visible rim.
    const double bottom = f.h + r;
    // Back hair is drawn before the body, which then covers its lower parts.
    switch (look.hair) {
        case Hair::kBob:
            Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, hy + 0.3 * r, 1.28 * r, 1.3 * r, c, g); }, look.hair1);
            break;
        case Hair::kTail:
            // A long tail from the back of her head, over her left shoulder and down.
            Inked(t, [&](uint32_t c, double g) {
                Ellipse(p, cx, hy + 0.1 * r, 1.22 * r, 1.2 * r, c, g);
                Line(p, cx + 0.9 * r, hy + 0.2 * r, cx + 1.55 * r, hy + 2.2 * r, 0.42 * r, c, g);
                Line(p, cx + 1.55 * r, hy + 2.2 * r, cx + 1.4 * r, hy + 4.0 * r, 0.32 * r, c, g);
            }, look.hair1);
            // The streak is drawn after the Inked tail, so it stays on top.
            Line(p, cx + 1.0 * r, hy + 0.5 * r, cx + 1.5 * r, hy + 2.3 * r, 0.08 * r, look.hair2);
            break;
        case Hair::kLongStraight:
            Inked(t, [&](uint32_t c, double g) {
                Ellipse(p, cx, hy, 1.22 * r, 1.2 * r, c, g);
                // A trapezoid from the head's width at the centre line, widening to 1.45 r each
                // side at the bottom.
                Poly(p, {{cx - 1.22 * r, hy}, {cx + 1.22 * r, hy}, {cx + 1.45 * r, bottom}, {cx - 1.45 * r, bottom}}, c, g);
            }, look.hair1);
            Line(p, cx - 1.0 * r, hy + 0.6 * r, cx - 1.2 * r, hy + 4 * r, 0.05 * r, look.hair2);
            Line(p, cx + 1.0 * r, hy + 0.6 * r, cx + 1.2 * r, hy + 4 * r, 0.05 * r, look.hair2);
            break;
        case Hair::kTwinTails:
            Inked(t, [&](uint32_t c, double g) {
                Ellipse(p, cx, hy, 1.2 * r, 1.18 * r, c, g);
                for (int side = -1; side <= 1; side += 2) {
                    Line(p, cx + side * 1.0 * r, hy - 0.5 * r, cx + side * 1.75 * r, hy + 0.8 * r, 0.42 * r, c, g);
                    Line(p, cx + side * 1.75 * r, hy + 0.8 * r, cx + side * 1.6 * r, hy + 2.6 * r, 0.34 * r, c, g);
                }
            }, look.hair1);
            for (int side = -1; side <= 1; side += 2)
                Line(p, cx + side * 1.55 * r, hy + 0.5 * r, cx + side * 1.7 * r, hy + 2.2 * r, 0.08 * r, look.hair2);
            break;
        case Hair::kFlowing:
            Inked(t, [&](uint32_t c, double g) {
                Ellipse(p, cx, hy, 1.25 * r, 1.22 * r, c, g);
                Poly(p, {{cx - 1.25 * r, hy}, {cx + 1.25 * r, hy}, {cx + 1.9 * r, bottom}, {cx - 1.9 * r, bottom}}, c, g);
            }, look.hair1);
            // Four streaks fan out from the hair below the head; i = 0, in the middle, is skipped.
            for (int i = -2; i <= 2; ++i)
                if (i != 0)
                    Line(p, cx + i * 0.5 * r, hy + 1.2 * r, cx + i * 0.75 * r, bottom, 0.06 * r, look.hair2);
            break;
        case Hair::kBraids:
            // Only the cap is drawn here. The braids go over the shoulders in DrawFrontHair.
            Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, hy, 1.2 * r, 1.18 * r, c, g); }, look.hair1);
            break;
    }
}

// The fringe, the side locks and (for Falilina) her braids over the shoulders.
void DrawFrontHair(Picture& p, const Look& look, const Frame& f) {
    const double r = f.r, t = f.ink, cx = f.cx, hy = f.hy;
    // The fringe is: the top half of an ellipse cut at hy - 0.3 r, seven pointed locks, and two
    // side locks, drawn in a single Inked call so the rim follows their union.
    const auto fringe = [&](uint32_t c, double g) {
        Ellipse(p, cx, hy - 0.3 * r, 1.1 * r, 0.8 * r, c, g, hy - 0.3 * r);
        for (int i = -3; i <= 3; ++i) {
            const double x = cx + i * 0.28 * r;
            // Even i (-2, 0, 2) reach down to hy - 0.12 r, and odd i down to hy - 0.24 r, giving
            // the locks a ragged edge. In C++, -3 % 2 is -1, so negative odd i also take the
            // shorter length.
            const double tip = hy - (i % 2 == 0 ? 0.12 : 0.24) * r;
            Poly(p, {{x - 0.2 * r, hy - 0.32 * r}, {x + 0.2 * r, hy - 0.32 * r}, {x + 0.03 * r, tip}}, c, g);
        }
        for (int side = -1; side <= 1; side += 2)
            Poly(p, {{cx + side * 1.08 * r, hy - 0.35 * r}, {cx + side * 0.78 * r, hy - 0.35 * r},
                     {cx + side * 0.84 * r, hy + 0.9 * r}, {cx + side * 1.04 * r, hy + 0.7 * r}}, c, g);
    };
    Inked(t, fringe, look.hair1);
    // A highlight streak across the top of the head, drawn after the fringe so it stays on top.
    Line(p, cx - 0.5 * r, hy - 0.78 * r, cx + 0.2 * r, hy - 0.88 * r, 0.06 * r, look.hair2);
    if (look.hair == Hair::kBraids) {
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 6; ++i)
                Inked(t, [&](uint32_t c, double g) {
                    // Six links per side, each 0.42 r lower and 0.05 r further out, alternating
                    // hair1 and hair2. Each link is inked on its own, so links overlap with
                    // visible rims.
                    Ellipse(p, cx + side * (1.0 + 0.05 * i) * r, hy + (0.75 + 0.42 * i) * r, 0.24 * r, 0.26 * r, c, g);
                }, i % 2 ? look.hair2 : look.hair1);
    }
}

void DrawHeadwear(Picture& p, const Look& look, const Frame& f) {
    const double r = f.r, t = f.ink, cx = f.cx, hy = f.hy;
    switch (look.headwear) {
        // Two triangles meet at a point 0.55 r right of centre and 1.0 r above the head centre,
        // with a knot disc drawn over them.
        case Headwear::kRibbon:
            for (int side = -1; side <= 1; side += 2)
                Inked(t, [&](uint32_t c, double g) {
                    Poly(p, {{cx + 0.55 * r, hy - 1.0 * r}, {cx + 0.55 * r + side * 0.5 * r, hy - 1.3 * r},
                             {cx + 0.55 * r + side * 0.5 * r, hy - 0.7 * r}}, c, g);
                }, look.accent);
            Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx + 0.55 * r, hy - 1.0 * r, 0.12 * r, 0.12 * r, c, g); },
                  look.accent);
            break;
        case Headwear::kWitchHat: {
            // A wide brim and a cone whose tip bends back, with a red band.
            Inked(t, [&](uint32_t c, double g) {
                // The brim, the cone and the bent tip are drawn in a single Inked call, so they
                // share one outline. The bent tip runs left, up to 2.75 r above the head centre.
                Ellipse(p, cx, hy - 0.75 * r, 1.75 * r, 0.32 * r, c, g);
                Poly(p, {{cx - 0.85 * r, hy - 0.8 * r}, {cx + 0.85 * r, hy - 0.8 * r}, {cx + 0.2 * r, hy - 2.3 * r},
                         {cx - 0.15 * r, hy - 2.3 * r}}, c, g);
                Poly(p, {{cx - 0.15 * r, hy - 2.3 * r}, {cx + 0.2 * r, hy - 2.3 * r}, {cx - 0.8 * r, hy - 2.75 * r}}, c, g);
            }, look.accent);
            Poly(p, {{cx - 0.8 * r, hy - 1.0 * r}, {cx + 0.8 * r, hy - 1.0 * r}, {cx + 0.74 * r, hy - 1.2 * r},
                     {cx - 0.74 * r, hy - 1.2 * r}}, look.accent2);
            Star(p, cx + 0.4 * r, hy - 1.1 * r, 0.2 * r, look.trim);
            break;
        }
        case Headwear::kCamellia: {
            // The flower sits above the viewer's left side of the head. Five petals at 72-degree
            // steps, 0.2 r from its centre, are each inked separately, then the centre disc and a
            // leaf below right.
            const double fx = cx - 0.85 * r, fy = hy - 0.7 * r;
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * std::numbers::pi / 5;
                Inked(t, [&](uint32_t c, double g) {
                    Ellipse(p, fx + std::cos(a) * 0.2 * r, fy + std::sin(a) * 0.2 * r, 0.18 * r, 0.18 * r, c, g);
                }, look.accent);
            }
            Ellipse(p, fx, fy, 0.1 * r, 0.1 * r, look.accent2);
            Inked(t, [&](uint32_t c, double g) {
                Ellipse(p, fx + 0.3 * r, fy + 0.3 * r, 0.16 * r, 0.07 * r, c, g);
            }, Rgb(60, 130, 70));
            break;
        }
        case Headwear::kBow:
            for (int side = -1; side <= 1; side += 2)
                Inked(t, [&](uint32_t c, double g) {
                    // Two loops reach 0.85 to 1.0 r out from the centre top, with a knot in trim
                    // over their meeting point.
                    Poly(p, {{cx, hy - 1.05 * r}, {cx + side * 0.85 * r, hy - 1.6 * r}, {cx + side * 1.0 * r, hy - 1.05 * r},
                             {cx + side * 0.8 * r, hy - 0.75 * r}}, c, g);
                }, look.accent2);
            Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, hy - 1.08 * r, 0.18 * r, 0.18 * r, c, g); }, look.trim);
            break;
        case Headwear::kTiara:
            Inked(t, [&](uint32_t c, double g) {
                Poly(p, {{cx - 0.9 * r, hy - 0.72 * r}, {cx + 0.9 * r, hy - 0.72 * r}, {cx + 0.85 * r, hy - 0.84 * r},
                         {cx - 0.85 * r, hy - 0.84 * r}}, c, g);
                Ellipse(p, cx, hy - 1.1 * r, 0.28 * r, 0.28 * r, c, g);
            }, look.accent);
            // A hair-coloured disc, offset right and up, covers most of the tiara's round jewel
            // and leaves a crescent.
            Ellipse(p, cx + 0.13 * r, hy - 1.18 * r, 0.22 * r, 0.22 * r, look.hair1);
            break;
        case Headwear::kBeret:
            Inked(t, [&](uint32_t c, double g) {
                Ellipse(p, cx + 0.2 * r, hy - 0.95 * r, 1.45 * r, 0.5 * r, c, g);
                Line(p, cx + 0.3 * r, hy - 1.4 * r, cx + 0.4 * r, hy - 1.62 * r, 0.06 * r, c, g);
            }, look.trim);
            // A lighter oval across the top of the beret.
            Ellipse(p, cx - 0.1 * r, hy - 1.1 * r, 0.8 * r, 0.2 * r, Rgb(255, 170, 90));
            // A small inked disc in glow at the beret's right edge.
            Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx + 1.05 * r, hy - 0.85 * r, 0.14 * r, 0.14 * r, c, g); },
                  look.glow);
            break;
    }
}

void DrawGirlPortrait(Picture& p, const Look& look, const Face& face, int32_t pose) {
    const Frame f = FrameOf(p, look.headroom);
    const double r = f.r, t = f.ink, cx = f.cx, hy = f.hy;
    // The body is laid out in head radii below the head centre: shoulders 1.45 r down, waist 2 r
    // below the shoulders.
    const double shoulderY = hy + 1.45 * r, waist = shoulderY + 2.0 * r, bottom = f.h + r;
    // The skirt's half width at the bottom grows with the skirt's length but is capped so the
    // skirt and its rim stay inside the cell. For a 400x600 cell with r = 80 and hy = 146, the cap
    // is 195.4 and the length rule gives 84 + 77.4 = 161.4.
    const double hem = std::min(f.w / 2 - t - 1, 1.05 * r + (bottom - waist) * 0.3);

    if (pose == 1) {
        // A ring of light behind her for the raised pose.
        for (int i = 0; i < 8; ++i) {
            // Eight stars at 45-degree steps round a point 0.6 r below the head centre, 2.1 r
            // across by 1.9 r down. Their sizes cycle through 0.18, 0.24 and 0.30 r.
            const double a = i * std::numbers::pi / 4 + 0.3;
            Star(p, cx + std::cos(a) * 2.1 * r, hy + 0.6 * r + std::sin(a) * 1.9 * r, (0.18 + 0.06 * (i % 3)) * r,
                 look.glow);
        }
    }
    if (look.wings) {
        // Three feathers per side, drawn from i = 2 (highest and outermost) down to i = 0, so the
        // nearer feathers overlap the farther ones.
        for (int side = -1; side <= 1; side += 2)
            for (int i = 2; i >= 0; --i)
                Inked(t, [&](uint32_t c, double g) {
                    Ellipse(p, cx + side * (1.3 + 0.2 * i) * r, shoulderY + (0.3 - 0.35 * i) * r, 0.6 * r, 0.24 * r, c, g);
                }, look.accent);
    }
    if (look.cape)
        Inked(t, [&](uint32_t c, double g) {
            // The cape reaches 0.3 r past the skirt on each side at the bottom, so it shows behind
            // the skirt.
            Poly(p, {{cx - 1.3 * r, shoulderY}, {cx + 1.3 * r, shoulderY}, {cx + hem + 0.3 * r, bottom},
                     {cx - hem - 0.3 * r, bottom}}, c, g);
        }, look.hair == Hair::kFlowing ? Rgb(225, 230, 245) : look.accent2);
    DrawBackHair(p, look, f);

    // The body: neck, bodice, skirt or robe, the sleeves and hands.
    Inked(t, [&](uint32_t c, double g) {
        Poly(p, {{cx - 0.28 * r, hy + 0.6 * r}, {cx + 0.28 * r, hy + 0.6 * r}, {cx + 0.3 * r, shoulderY + 0.2 * r},
                 {cx - 0.3 * r, shoulderY + 0.2 * r}}, c, g);
    }, look.skin);
    Inked(t, [&](uint32_t c, double g) {
        Poly(p, {{cx - 0.95 * r, waist}, {cx + 0.95 * r, waist}, {cx + hem, bottom}, {cx - hem, bottom}}, c, g);
    }, look.dress);
    Inked(t, [&](uint32_t c, double g) {
        Poly(p, {{cx - 1.2 * r, shoulderY + 0.25 * r}, {cx - 0.6 * r, shoulderY}, {cx + 0.6 * r, shoulderY},
                 {cx + 1.2 * r, shoulderY + 0.25 * r}, {cx + 0.95 * r, waist}, {cx - 0.95 * r, waist}}, c, g);
    }, look.dress2);
    Poly(p, {{cx - 0.98 * r, waist - 0.06 * r}, {cx + 0.98 * r, waist - 0.06 * r}, {cx + 1.0 * r, waist + 0.14 * r},
             {cx - 1.0 * r, waist + 0.14 * r}}, look.trim);
    // The collar: a white V with a ribbon or brooch.
    Inked(t, [&](uint32_t c, double g) {
        Poly(p, {{cx - 0.5 * r, shoulderY}, {cx + 0.5 * r, shoulderY}, {cx, shoulderY + 0.55 * r}}, c, g);
    }, kWhite);
    // The brooch is accent2 for the kTail look, where accent is already the hat's colour, and
    // accent for the others.
    Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, shoulderY + 0.45 * r, 0.14 * r, 0.12 * r, c, g); },
          look.hair == Hair::kTail ? look.accent2 : look.accent);
    if (look.hair == Hair::kTail)  // Asuka's coat buttons
        for (int i = 0; i < 3; ++i) Ellipse(p, cx, shoulderY + (0.85 + 0.4 * i) * r, 0.07 * r, 0.07 * r, look.trim);

    // Arms: pose 0 hands low at the sides with the held thing in her right hand (the viewer's left
    // for all but the heroine, who faces the others from the left).
    const int held = &look == &kNurihaLook ? 1 : -1;
    const double sleeve = look.wideSleeves ? 0.42 * r : 0.24 * r;
    const uint32_t sleeveColour = look.wideSleeves ? look.dress : look.dress2;
    for (int side = -1; side <= 1; side += 2) {
        const double sx = cx + side * 1.12 * r, sy = shoulderY + 0.35 * r;
        // The default is pose 0: hands at the sides, half a radius below the waist.
        double hx = cx + side * 1.3 * r, hyHand = waist + 0.5 * r;
        // Pose 2 brings both hands together 0.22 r either side of centre, one radius below the
        // shoulders.
        if (pose == 2) hx = cx + side * 0.22 * r, hyHand = shoulderY + 1.0 * r;
        // Pose 1 raises only the held side's hand, to 1.75 r out and 0.7 r below the head centre.
        if (pose == 1 && side == held) hx = cx + side * 1.75 * r, hyHand = hy + 0.7 * r;
        // Arms that hang bend their elbow 0.12 r outward. Raised or clasped arms bend it 0.35 r
        // outward so the sleeve does not cross the body.
        const double ex = (pose == 0 || (pose == 1 && side != held)) ? sx + side * 0.12 * r : sx + side * 0.35 * r;
        // The elbow sits halfway down the arm, plus 0.2 r lower.
        const double ey = (sy + hyHand) / 2 + 0.2 * r;
        Inked(t, [&](uint32_t c, double g) {
            Line(p, sx, sy, ex, ey, sleeve, c, g);
            Line(p, ex, ey, hx, hyHand, sleeve * 0.85, c, g);
        }, sleeveColour);
        if (look.wideSleeves)
            Line(p, ex, ey + 0.1 * r, hx, hyHand - 0.1 * r, 0.06 * r, look.trim);
        Inked(t, [&](uint32_t c, double g) { Ellipse(p, hx, hyHand, 0.17 * r, 0.17 * r, c, g); }, look.skin);
        // The item is drawn after its hand, so it lies over the fingers. Pose 2 holds nothing.
        if (side == held && pose != 2) DrawHeld(p, look, f, hx, hyHand, pose == 1);
    }

    // The head.
    Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, hy, 1.0 * r, 1.04 * r, c, g); }, look.skin);
    DrawFace(p, f, face, kInk, look.eye, look.skin);
    DrawFrontHair(p, look, f);
    DrawMarks(p, f, face, kInk);
    DrawHeadwear(p, look, f);
    if (face.vein) Vein(p, f);
}

// ---------------------------------------------------------------------------------------------
// The sheep butler: a woolly head with a dark face, curled horns and a monocle over a tailcoat.

void DrawHituji(Picture& p, const Face& face) {
    const uint32_t wool = Rgb(248, 244, 232), woolShade = Rgb(220, 212, 196), faceDark = Rgb(74, 66, 76),
                   horn = Rgb(206, 176, 120), coat = Rgb(34, 32, 44), vest = Rgb(120, 120, 136),
                   gold = Rgb(240, 200, 90), pink = Rgb(230, 160, 170);
    // A headroom of 1.6 matches the girls' frames for tall cells.
    Frame f = FrameOf(p, 1.6);
    // For cells under 400 pixels tall, the head grows: with 256x300, r = min(51.2, 66) = 51.2 and
    // hy = 15 + 76.8 = 91.8.
    if (p.height < 400) {
        // The small picture: the bust only, the head a little larger.
        f.r = std::min(f.w * 0.2, f.h * 0.22);
        f.hy = f.h * 0.05 + 1.5 * f.r;
        f.ink = std::max(2.0, f.r / 22);
    }
    const double r = f.r, t = f.ink, cx = f.cx, hy = f.hy;
    const double shoulderY = hy + 1.35 * r, bottom = f.h + r;
    // The tailcoat, the waistcoat, the shirt and the bow tie.
    Inked(t, [&](uint32_t c, double g) {
        Poly(p, {{cx - 1.4 * r, shoulderY + 0.3 * r}, {cx - 0.5 * r, shoulderY}, {cx + 0.5 * r, shoulderY},
                 {cx + 1.4 * r, shoulderY + 0.3 * r}, {cx + 1.9 * r, bottom}, {cx - 1.9 * r, bottom}}, c, g);
    }, coat);
    Poly(p, {{cx - 0.55 * r, shoulderY}, {cx + 0.55 * r, shoulderY}, {cx + 0.7 * r, bottom}, {cx - 0.7 * r, bottom}},
         vest);
    // A white shirt triangle over the waistcoat, pointing down. Below it come four gold buttons.
    Poly(p, {{cx - 0.4 * r, shoulderY}, {cx + 0.4 * r, shoulderY}, {cx, shoulderY + 1.3 * r}}, kWhite);
    for (int i = 0; i < 4; ++i) Ellipse(p, cx, shoulderY + (1.55 + 0.45 * i) * r, 0.07 * r, 0.07 * r, gold);
    for (int side = -1; side <= 1; side += 2) {
        // The lapels and, on the lower picture, a gloved hand.
        Poly(p, {{cx + side * 0.45 * r, shoulderY}, {cx + side * 0.75 * r, shoulderY + 0.1 * r},
                 {cx + side * 0.6 * r, shoulderY + 1.6 * r}}, Rgb(60, 58, 74));
        Inked(t, [&](uint32_t c, double g) {
            // Half of the bow tie: each side's triangle meets the other at the centre point.
            Poly(p, {{cx, shoulderY + 0.2 * r}, {cx + side * 0.35 * r, shoulderY}, {cx + side * 0.35 * r, shoulderY + 0.4 * r}},
                 c, g);
        }, kInk);
        // Hands are drawn only when at least 3 r of cell lies below the shoulders, so the small
        // bust cells have none.
        if (f.h - shoulderY > 3 * r) {
            const double hx = cx + side * 1.3 * r, hyHand = shoulderY + 2.6 * r;
            Inked(t, [&](uint32_t c, double g) { Line(p, cx + side * 1.4 * r, shoulderY + 0.4 * r, hx, hyHand, 0.3 * r, c, g); },
                  coat);
            Inked(t, [&](uint32_t c, double g) { Ellipse(p, hx, hyHand + 0.1 * r, 0.24 * r, 0.2 * r, c, g); }, kWhite);
        }
    }
    // Wool: a ring of puffs, the curled horns, the ears, the face.
    for (int i = 0; i < 10; ++i) {
        const double a = i * std::numbers::pi / 5;
        Inked(t, [&](uint32_t c, double g) {
            Ellipse(p, cx + std::cos(a) * 0.95 * r, hy - 0.1 * r + std::sin(a) * 0.85 * r, 0.45 * r, 0.42 * r, c, g);
        }, i % 2 ? wool : woolShade);
    }
    Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, hy - 0.1 * r, 1.0 * r, 0.9 * r, c, g); }, wool);
    for (int side = -1; side <= 1; side += 2) {
        // Each horn is a disc with a 1.6 pi spiral stroke of darker horn. The ears come next: dark
        // ellipses with a pink inner.
        const double hx = cx + side * 1.05 * r, hy0 = hy - 0.3 * r;
        Inked(t, [&](uint32_t c, double g) { Ellipse(p, hx, hy0, 0.38 * r, 0.38 * r, c, g); }, horn);
        Arc(p, hx, hy0, 0.22 * r, 0.22 * r, 0, 1.6 * std::numbers::pi, t, Rgb(150, 120, 70));
        Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx + side * 0.8 * r, hy + 0.25 * r, 0.42 * r, 0.16 * r, c, g); },
              faceDark);
        Ellipse(p, cx + side * 0.82 * r, hy + 0.25 * r, 0.28 * r, 0.08 * r, pink);
    }
    // The dark face is drawn, then three wool puffs over the forehead cover its top.
    Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx, hy + 0.35 * r, 0.62 * r, 0.82 * r, c, g); }, faceDark);
    for (int i = -1; i <= 1; ++i)
        Inked(t, [&](uint32_t c, double g) { Ellipse(p, cx + i * 0.3 * r, hy - 0.45 * r, 0.3 * r, 0.26 * r, c, g); },
              wool);
    // His features in cream on the dark face, a little lower and closer than a girl's.
    Frame ff = f;
    ff.r = 0.75 * r;
    ff.hy = hy + 0.35 * r;
    Face calm = face;
    // Blush is never drawn on him; sweat and brows still follow the expression.
    calm.blush = false;
    // faceDark is passed as the skin colour, so the half-lid and grin covers match his face
    // instead of the girls' skin.
    DrawFace(p, ff, calm, Rgb(240, 232, 220), Rgb(170, 110, 40), faceDark);
    DrawMarks(p, ff, calm, Rgb(240, 232, 220));
    // The monocle over his left eye.
    Arc(p, cx + 0.42 * ff.r, ff.hy + 0.16 * ff.r, 0.3 * ff.r, 0.34 * ff.r, 0, 2 * std::numbers::pi, t, gold);
    Line(p, cx + 0.68 * ff.r, ff.hy + 0.35 * ff.r, cx + 0.75 * r, shoulderY + 0.3 * r, t * 0.4, gold);
    // The vein uses the full frame, not the face frame, so it sits at the wool's edge.
    if (face.vein) Vein(p, f);
}

// The "_l" sheets' night light: every colour cooler and dimmer.
void Moonlight(Picture& p) {
    for (uint32_t& c : p.argb) {
        // Fully transparent pixels are left alone, so the cell's background stays clear.
        if ((c >> 24) == 0) continue;
        const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
        // Each channel is scaled and then lifted toward blue, and alpha is kept. White becomes
        // (170, 198, 255), and black becomes (12, 20, 46).
        c = Rgb(r * 62 / 100 + 12, g * 70 / 100 + 20, b * 82 / 100 + 46, static_cast<int>(c >> 24));
    }
}

}  // namespace

void DrawPortrait(Picture& cell, PortraitWho who, int32_t expression, bool moonlit) {
    // Every expression number resolves to some face and pose, so any value draws something.
    const Face& face = FaceOf(expression);
    const int32_t pose = PoseOf(who, expression);
    switch (who) {
        case PortraitWho::kNuriha: DrawGirlPortrait(cell, kNurihaLook, face, pose); break;
        case PortraitWho::kAsuka: DrawGirlPortrait(cell, kAsukaLook, face, pose); break;
        case PortraitWho::kTubaki: DrawGirlPortrait(cell, kTubakiLook, face, pose); break;
        case PortraitWho::kHina: DrawGirlPortrait(cell, kHinaLook, face, pose); break;
        case PortraitWho::kFalilina: DrawGirlPortrait(cell, kFalilinaLook, face, pose); break;
        case PortraitWho::kLusha: DrawGirlPortrait(cell, kLushaLook, face, pose); break;
        case PortraitWho::kHituji: DrawHituji(cell, face); break;
    }
    // Moonlight runs after the drawing and recolours the whole cell, including any background
    // already in it.
    if (moonlit) Moonlight(cell);
}

}  // namespace mkdata
