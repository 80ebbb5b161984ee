/*
 * Draws the magic icons and their explanation panels. A table gives each magic's name, use line
 * and orb colour, and thirty symbols are drawn in design units of an 86-pixel cell through
 * SymbolPen, which scales every shape to the cell actually used. DrawMagicIcon builds one icon on
 * its own picture: a shaded orb, then the symbol on a clear picture (with the crescent's bite cut
 * out after drawing), then an ink rim round the symbol, then a cut to the orb's outline, before
 * the result is blended into the target cell. MagicIcons lays out two sizes of icons over a copy
 * of a base picture, and MagicExplanations lays out one panel per magic with its name, its use and
 * its button lines.
 */
#include "tools/mkdata/MagicArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/mkdata/Brush.h"

namespace mkdata {
namespace {
namespace magicart {

// Angles below are in radians with y pointing down, so a positive angle turns clockwise on screen.
constexpr double kPi = std::numbers::pi;

const uint32_t kBright = Rgb(250, 250, 255);
const uint32_t kGold = Rgb(255, 215, 70);
const uint32_t kPaleGold = Rgb(255, 240, 160);
const uint32_t kWood = Rgb(160, 100, 50);
const uint32_t kSteel = Rgb(215, 225, 240);
const uint32_t kDark = Rgb(45, 40, 60);

// One row of the table: the name shown as a panel heading, the line of use under it, and the orb's
// base colour before shading.
struct MagicLook {
    const char* name;
    const char* use;
    int r, g, b;  // the orb
};

// Names of the magics the shop sells follow its item names (fire, wind, thunder, sword, slow, sniper,
// the crackle shot, spark, the rock shoot, invincible, high speed, light, stop, arrow, air bound, broom).
constexpr std::array<MagicLook, kMagicCount> kMagicLooks = {{
    {"STAFF", "Z: swing the staff; a star flies out.", 70, 90, 190},
    {"FIRE", "Z: throw a fireball straight ahead.", 200, 50, 40},
    {"WIND", "Worn: jump higher, fall softly.", 60, 170, 110},
    {"ICE", "Hold Z: spray shards of ice.", 90, 170, 230},
    {"SWORD", "Z, Z, Z: three cuts in a row.", 100, 100, 160},
    {"SMALL", "Worn: a tiny body for narrow ways.", 225, 120, 175},
    {"BROOM", "Z: dash ahead on the broom.", 120, 80, 180},
    {"SNIPER", "Hold Z to aim the sight; let go.", 40, 120, 110},
    {"ROLLING", "Worn: roll as a ball over foes.", 235, 150, 50},
    {"LIGHT", "Worn: a light against the dark.", 45, 55, 120},
    {"AIR BOUND", "Z: a great leap into the air.", 50, 165, 185},
    {"BOMB", "Z on the ground: set a bomb.", 210, 180, 70},
    {"SPARK", "Hold Z: a spray of sparks.", 145, 70, 210},
    {"ARROW", "Hold Z to draw the bow; let go.", 70, 135, 60},
    {"ROCK SHOOT", "Z: hurl a rock as you run.", 155, 115, 75},
    {"CRACKLE SHOT", "Z: a spark that runs along walls.", 75, 65, 175},
    {"THUNDER", "Z: a bolt strikes just ahead.", 65, 65, 105},
    {"FLOAT", "Hold Z: drift slowly down.", 175, 145, 225},
    {"CHARGE", "Hold Z to charge; let go to fire.", 200, 60, 120},
    {"STOP!", "Z: time stands still a while.", 85, 105, 155},
    {"HIGH SPEED", "Z: swing and run at double speed.", 240, 175, 40},
    {"SLOW", "Z: the whole stage slows down.", 105, 175, 150},
    {"SNACK", "Worn: a rest gives a heart back.", 230, 150, 150},
    {"METEOR", "Z: meteors rain; one hits you too.", 65, 35, 95},
    {"GROUND STRIKE", "Z: leap and strike the ground.", 190, 110, 50},
    {"INVINCIBLE", "Worn: nothing hurts her a while.", 220, 60, 160},
    {"GREAT SWING", "Z: a swing that sweeps shots away.", 40, 110, 190},
    {"MOONLIGHT", "A magic still asleep.", 90, 80, 140},
    {"RAINBOW", "A magic still asleep.", 120, 170, 220},
    {"STARDUST", "A magic still asleep.", 30, 45, 90},
}};

// Design coordinates: every symbol is drawn for an 86-pixel cell and scaled to the cell's size.
struct SymbolPen {
    // The picture being drawn into; the pen holds only a reference, so the picture must outlive
    // the pen.
    Picture& p;
    // Pixels per design unit, size / 86: 1 for the 86-pixel icons and about 0.767 for the 66-pixel
    // ones.
    double s;

    // Turns a design coordinate or length into pixels; every shape method passes its numbers
    // through here.
    double X(double u) const { return u * s; }
    void Disc(double cx, double cy, double r, uint32_t c) const { Ellipse(p, X(cx), X(cy), X(r), X(r), c); }
    void Oval(double cx, double cy, double rx, double ry, uint32_t c) const {
        Ellipse(p, X(cx), X(cy), X(rx), X(ry), c);
    }
    void Stroke(double x0, double y0, double x1, double y1, double w, uint32_t c) const {
        // Widths never drop below 0.6 pixels. A 0.7-unit line in a 66-pixel icon would be about
        // 0.54 pixels wide, so it is drawn at 0.6 instead.
        Line(p, X(x0), X(y0), X(x1), X(y1), std::max(0.6, X(w)), c);
    }
    void Tri(double ax, double ay, double bx, double by, double cx, double cy, uint32_t c) const {
        Triangle(p, X(ax), X(ay), X(bx), X(by), X(cx), X(cy), c);
    }
    // A filled polygon (even-odd rule).
    void Poly(const std::vector<std::pair<double, double>>& pts, uint32_t c) const {
        // Starts from values far outside any cell, so the first point sets the bounding box.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const auto& [u, v] : pts) {
            x0 = std::min(x0, X(u)), y0 = std::min(y0, X(v)), x1 = std::max(x1, X(u)),
            y1 = std::max(y1, X(v));
        }
        // Only pixels inside the rounded-out bounding box are tested.
        for (int j = static_cast<int>(std::floor(y0)); j <= static_cast<int>(std::ceil(y1)); ++j) {
            for (int i = static_cast<int>(std::floor(x0)); i <= static_cast<int>(std::ceil(x1)); ++i) {
                // Each pixel is tested at its centre.
                const double px = i + 0.5, py = j + 0.5;
                bool inside = false;
                // b trails a by one and starts at the last point, so the edge from the last vertex
                // back to the first is included and the outline closes by itself.
                for (size_t a = 0, b = pts.size() - 1; a < pts.size(); b = a++) {
                    const double ax = X(pts[a].first), ay = X(pts[a].second);
                    const double bx = X(pts[b].first), by = X(pts[b].second);
                    // An edge counts when it straddles the centre's row and crosses that row right
                    // of the centre. Straddling means ay and by differ, so the division never
                    // divides by zero.
                    if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax)
                        inside = !inside;
                }
                // Pixels found inside are handed to Blend with the colour; pixels outside are left
                // alone.
                if (inside) Blend(p, i, j, c);
            }
        }
    }
    // An arc of a circle as a thick stroke, from angle a0 to a1 (radians, y down).
    void Arc(double cx, double cy, double r, double a0, double a1, double w, uint32_t c) const {
        // Uses about one segment per two design units of arc length, with at least six. A full
        // ring of radius 21 gets 2π·21/2 ≈ 65 segments.
        const int steps = std::max(6, static_cast<int>(std::abs(a1 - a0) * r / 2));
        for (int i = 0; i < steps; ++i) {
            // a1 may be less than a0; t then runs downwards and the arc is traced the other way
            // round.
            const double t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
            Stroke(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1),
                   w, c);
        }
    }
    // A ring: a circle's outline.
    void Ring(double cx, double cy, double r, double w, uint32_t c) const {
        Arc(cx, cy, r, 0, 2 * kPi, w, c);
    }
    void Star(double cx, double cy, double outer, double inner, int points, double turn, uint32_t c) const {
        std::vector<std::pair<double, double>> pts;
        for (int i = 0; i < 2 * points; ++i) {
            // Vertices alternate between outer and inner radius, π/points apart. With turn 0 the
            // first outer point is straight up, at angle -π/2 with y down.
            const double a = turn - kPi / 2 + i * kPi / points;
            const double r = i % 2 == 0 ? outer : inner;
            pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        Poly(pts, c);
    }
};

// The symbols, each on a clear picture of the cell's size; the caller rims them with ink.
void DrawSymbol(const SymbolPen& d, int m) {
    // Each case draws the symbol of the table entry with the same number. Any other number draws
    // nothing and leaves the symbol picture clear.
    switch (m) {
        case 0:  // the staff with its star
            d.Stroke(24, 66, 50, 34, 3.2, kWood);
            // The star's centre lies 4 units right of and above the staff's top end at (50, 34),
            // so the staff runs into it.
            d.Star(54, 30, 15, 6.5, 5, 0.2, kGold);
            d.Disc(54, 30, 3, kPaleGold);
            break;
        case 1:  // a flame
            // The disc rounds off the flame's base and the polygon gives its tongues; the smaller
            // yellow disc and polygon after them repeat the shape inside it.
            d.Disc(43, 54, 18, Rgb(255, 120, 40));
            d.Poly({{25, 52}, {30, 34}, {38, 38}, {40, 14}, {52, 30}, {58, 26}, {61, 52}}, Rgb(255, 120, 40));
            d.Disc(43, 58, 10, Rgb(255, 225, 90));
            d.Poly({{33, 57}, {40, 38}, {45, 46}, {50, 40}, {53, 57}}, Rgb(255, 225, 90));
            break;
        case 2:  // a gust: three curling strokes
            // The upper stroke curls up at its end, the lower one down, the middle one runs on.
            d.Stroke(14, 36, 52, 36, 2.6, kBright);
            // Starting at angle π/2 puts the arc's first point at (52, 28 + 8) = (52, 36), the
            // stroke's right end. The curl grows out of that end and sweeps back three quarters of
            // a turn.
            d.Arc(52, 28, 8, kPi / 2, -kPi, 2.6, kBright);
            d.Stroke(22, 47, 70, 47, 2.6, kBright);
            d.Stroke(16, 58, 50, 58, 2.6, kBright);
            // Likewise, angle -π/2 starts at (50, 66 - 8) = (50, 58), the lower stroke's end, and
            // this arc sweeps the other way.
            d.Arc(50, 66, 8, -kPi / 2, kPi, 2.6, kBright);
            break;
        case 3:  // a snowflake
            // Three spokes at 0, 60 and 120 degrees, each drawn through the centre, give the six
            // arms.
            for (int k = 0; k < 3; ++k) {
                const double a = k * kPi / 3;
                const double dx = std::cos(a) * 25, dy = std::sin(a) * 25;
                d.Stroke(43 - dx, 43 - dy, 43 + dx, 43 + dy, 2.6, kBright);
                for (int side : {-1, 1}) {
                    // The side branches sit 62% of the way out on each half-spoke. On the half
                    // with side -1 the branch angle turns by π, so both halves branch outwards.
                    const double bx = 43 + side * dx * 0.62, by = 43 + side * dy * 0.62;
                    for (int turn : {-1, 1}) {
                        const double b = a + (side > 0 ? 0 : kPi) + turn * 0.8;
                        d.Stroke(bx, by, bx + std::cos(b) * 9, by + std::sin(b) * 9, 2.0, kBright);
                    }
                }
            }
            d.Disc(43, 43, 4, Rgb(200, 235, 255));
            break;
        case 4:  // a sword
            // The blade is a thin polygon from the guard at about (33, 57) to the tip at (66, 14);
            // the thinner, darker stroke along it marks its edge.
            d.Poly({{31, 55}, {59, 18}, {66, 14}, {63, 22}, {36, 59}}, kSteel);
            d.Stroke(34, 56, 60, 20, 0.8, Rgb(150, 165, 190));
            d.Stroke(24, 48, 41, 64, 3.0, kGold);
            d.Stroke(31, 58, 21, 68, 3.0, kWood);
            d.Disc(19, 70, 4, kGold);
            break;
        case 5:  // a tiny figure and four arrows closing in
            d.Disc(43, 37, 6, Rgb(255, 222, 196));
            d.Tri(34, 56, 52, 56, 43, 41, Rgb(60, 100, 215));
            for (int k = 0; k < 4; ++k) {
                // The arrows sit on the four diagonals, each running from 30 to 18 units out
                // towards the figure's middle at (43, 46).
                const double a = kPi / 4 + k * kPi / 2;
                const double ox = 43 + std::cos(a) * 30, oy = 46 + std::sin(a) * 30;
                const double ix = 43 + std::cos(a) * 18, iy = 46 + std::sin(a) * 18;
                d.Stroke(ox, oy, ix, iy, 2.2, kBright);
                // (px, py) is the spoke's direction turned a quarter turn; it widens each
                // arrowhead by 6 units either side. The head's tip lies 3 units inside the shaft's
                // inner end.
                const double px = -std::sin(a), py = std::cos(a);
                d.Tri(ix - std::cos(a) * 3, iy - std::sin(a) * 3, ix + std::cos(a) * 5 + px * 6,
                      iy + std::sin(a) * 5 + py * 6, ix + std::cos(a) * 5 - px * 6,
                      iy + std::sin(a) * 5 - py * 6, kBright);
            }
            break;
        case 6:  // a broom
            d.Stroke(64, 16, 38, 48, 2.8, kWood);
            d.Poly({{36, 42}, {44, 50}, {34, 70}, {22, 70}, {16, 62}}, Rgb(240, 200, 90));
            // Three bristle lines, each starting 5 units further left and a unit lower.
            for (int k = 0; k < 3; ++k) d.Stroke(36 - k * 5, 50 + k, 24 - k * 3, 66, 0.7, Rgb(190, 140, 50));
            d.Stroke(35, 43, 43, 51, 2.2, Rgb(200, 60, 70));
            break;
        case 7:  // a sight
            d.Ring(43, 43, 21, 2.6, kBright);
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2;
                // The four cross hairs run from 9 to 30 units out and leave a gap round the red
                // dot in the centre.
                d.Stroke(43 + std::cos(a) * 9, 43 + std::sin(a) * 9, 43 + std::cos(a) * 30,
                         43 + std::sin(a) * 30, 2.2, kBright);
            }
            d.Disc(43, 43, 4.5, Rgb(255, 70, 70));
            break;
        case 8:  // a rolling ball and the wind of its run
            d.Disc(50, 45, 17, Rgb(255, 190, 210));
            // Two arcs of different radius draw a spiral on the ball; the second starts at the
            // angle where the first one stops, 4.2 rad.
            d.Arc(50, 45, 10, 0, 4.2, 2.2, Rgb(200, 70, 120));
            d.Arc(50, 45, 4, 4.2, 8.5, 2.2, Rgb(200, 70, 120));
            // Three wind lines on the ball's left, 12 units apart, each starting a little further
            // right.
            for (int k = 0; k < 3; ++k)
                d.Stroke(12 + k * 3, 33 + k * 12, 26 + k * 2, 33 + k * 12, 2.0, kBright);
            break;
        case 9:  // a light with its rays
            // Eight rays at 45-degree steps from 17 to 29 units out, starting 4 units outside the
            // disc of radius 13 drawn after them.
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4;
                d.Stroke(43 + std::cos(a) * 17, 43 + std::sin(a) * 17, 43 + std::cos(a) * 29,
                         43 + std::sin(a) * 29, 2.4, kPaleGold);
            }
            d.Disc(43, 43, 13, Rgb(255, 245, 190));
            d.Disc(40, 40, 5, kBright);
            break;
        case 10:  // a spring and the leap over it
            d.Tri(43, 12, 30, 30, 56, 30, kBright);
            d.Stroke(43, 28, 43, 40, 3.0, kBright);
            // The three steel strokes each fall 4 units from left to right and are stacked 7
            // apart, between the arrow above and the dark base line.
            for (int k = 0; k < 3; ++k) d.Stroke(29, 50 + k * 7, 57, 46 + k * 7, 2.0, kSteel);
            d.Stroke(27, 68, 59, 68, 3.0, kDark);
            break;
        case 11:  // a bomb and its fuse
            d.Disc(40, 50, 18, kDark);
            d.Disc(33, 43, 5, Rgb(140, 140, 160));
            d.Poly({{46, 30}, {54, 30}, {56, 36}, {48, 38}}, Rgb(110, 110, 130));
            // The fuse is an arc about (60, 30) from angle π to 1.6π. It starts at (52, 30) by the
            // bomb's cap and ends near (62.5, 22.4), just under the four-point spark at (63, 20).
            d.Arc(60, 30, 8, kPi, 1.6 * kPi, 1.8, kWood);
            d.Star(63, 20, 9, 3.5, 4, 0.4, Rgb(255, 200, 60));
            break;
        case 12:  // a burst of sparks
            // Two four-point stars; the second is turned by π/4 so its points fall between those
            // of the first.
            d.Star(43, 43, 27, 7, 4, 0, Rgb(255, 250, 160));
            d.Star(43, 43, 16, 5, 4, kPi / 4, kBright);
            for (int k = 0; k < 4; ++k) {
                // The sparks sit on the diagonals 25 units out, between the outer star's points,
                // which face up, down, left and right.
                const double a = kPi / 4 + k * kPi / 2;
                d.Disc(43 + std::cos(a) * 25, 43 + std::sin(a) * 25, 3, Rgb(255, 250, 160));
            }
            break;
        case 13:  // an arrow in flight
            d.Stroke(24, 62, 58, 28, 2.2, kWood);
            d.Tri(64, 22, 48, 30, 56, 38, kSteel);
            // Two fletchings 6 units apart down the shaft, each drawn as two triangles that share
            // the corner (30 - o, 56 + o) on the shaft.
            for (int k = 0; k < 2; ++k) {
                const double o = k * 6;
                d.Tri(30 - o, 56 + o, 22 - o, 54 + o, 28 - o, 64 + o, Rgb(230, 80, 80));
                d.Tri(30 - o, 56 + o, 32 - o, 64 + o, 24 - o, 62 + o, Rgb(230, 80, 80));
            }
            break;
        case 14:  // a rock thrown
            d.Poly({{30, 38}, {44, 26}, {60, 32}, {64, 50}, {52, 64}, {34, 62}, {26, 50}},
                   Rgb(150, 140, 130));
            d.Poly({{36, 38}, {45, 31}, {55, 35}, {48, 42}}, Rgb(195, 185, 175));
            d.Stroke(46, 48, 54, 56, 1.2, kDark);
            d.Stroke(46, 48, 40, 54, 1.2, kDark);
            // Three speed lines behind the rock, 10 units apart, each starting 2 units further
            // right.
            for (int k = 0; k < 3; ++k)
                d.Stroke(8 + k * 2, 36 + k * 10, 18 + k * 2, 36 + k * 10, 1.8, kBright);
            break;
        case 15:  // a crackling ball running along the floor
            d.Stroke(12, 64, 74, 64, 2.4, kDark);
            d.Disc(43, 46, 12, Rgb(255, 250, 170));
            // Six zigzag sparks, one every 60 degrees. Each is two strokes that bend at a point
            // turned 0.35 rad further round.
            for (int k = 0; k < 6; ++k) {
                const double a = k * kPi / 3 + 0.3;
                const double x0 = 43 + std::cos(a) * 13, y0 = 46 + std::sin(a) * 13;
                const double x1 = 43 + std::cos(a + 0.35) * 20, y1 = 46 + std::sin(a + 0.35) * 20;
                const double x2 = 43 + std::cos(a - 0.1) * 26, y2 = 46 + std::sin(a - 0.1) * 26;
                d.Stroke(x0, y0, x1, y1, 1.5, Rgb(255, 240, 90));
                d.Stroke(x1, y1, x2, y2, 1.5, Rgb(255, 240, 90));
            }
            break;
        case 16:  // a bolt from a cloud
            d.Disc(34, 24, 9, Rgb(225, 230, 240));
            d.Disc(48, 20, 11, Rgb(225, 230, 240));
            d.Disc(58, 27, 8, Rgb(225, 230, 240));
            // The flat oval joins the three puffs into one cloud base, and the bolt polygon starts
            // just under it.
            d.Oval(46, 30, 18, 6, Rgb(225, 230, 240));
            d.Poly({{44, 32}, {54, 32}, {47, 46}, {57, 46}, {36, 72}, {42, 52}, {33, 52}}, Rgb(255, 225, 60));
            break;
        case 17:  // a parasol
            d.Poly({{16, 44}, {20, 30}, {32, 20}, {43, 17}, {54, 20}, {66, 30}, {70, 44}},
                   Rgb(255, 175, 205));
            // Three ribs run from the tip at (43, 18) to x = 22, 43 and 64 on the lower rim.
            for (int k = 0; k < 3; ++k) d.Stroke(43, 18, 22 + k * 21, 44, 0.8, Rgb(220, 110, 150));
            d.Stroke(43, 44, 43, 64, 1.8, kWood);
            // The handle's hook is the lower half of a circle of radius 6 (angles 0 to π with y
            // down). It starts at the shaft's foot (43, 64) and curves down to (31, 64).
            d.Arc(37, 64, 6, 0, kPi, 1.8, kWood);
            break;
        case 18:  // a charging ball in two rings
            d.Ring(43, 43, 27, 1.8, Rgb(255, 210, 230));
            d.Ring(43, 43, 18, 2.2, kBright);
            d.Disc(43, 43, 9, Rgb(255, 250, 200));
            for (int k = 0; k < 4; ++k) {
                // Four dots on the diagonals of the outer ring.
                const double a = k * kPi / 2 + kPi / 4;
                d.Disc(43 + std::cos(a) * 27, 43 + std::sin(a) * 27, 3.2, kBright);
            }
            break;
        case 19:  // a clock
            d.Disc(43, 45, 23, kBright);
            for (int k = 0; k < 12; ++k) {
                const double a = k * kPi / 6;
                // Twelve ticks. Every third one, the quarter hours, starts further in at 15 units
                // and is drawn thicker.
                const double r0 = k % 3 == 0 ? 15 : 18;
                d.Stroke(43 + std::cos(a) * r0, 45 + std::sin(a) * r0, 43 + std::cos(a) * 20,
                         45 + std::sin(a) * 20, k % 3 == 0 ? 1.6 : 0.9, kDark);
            }
            // One hand points up to twelve and the other right to three.
            d.Stroke(43, 45, 43, 31, 2.0, kDark);
            d.Stroke(43, 45, 53, 45, 2.0, kDark);
            d.Stroke(36, 16, 50, 16, 3.0, Rgb(230, 80, 80));
            break;
        case 20:  // two chevrons and speed lines
            for (int k = 0; k < 2; ++k) {
                const double x = 34 + k * 16;
                // Each chevron is a six-point polygon pointing right, with its notch at x + 10;
                // the second one starts 16 units right of the first.
                d.Poly({{x - 6, 24}, {x + 4, 24}, {x + 20, 43}, {x + 4, 62}, {x - 6, 62}, {x + 10, 43}},
                       kBright);
            }
            for (int k = 0; k < 3; ++k)
                d.Stroke(10, 30 + k * 13, 22 - (k % 2) * 5, 30 + k * 13, 1.8, kPaleGold);
            break;
        case 21:  // a snail
            // The body and eye stalks are drawn first, and the shell disc after them, so the shell
            // covers where they meet.
            d.Oval(42, 62, 28, 6, Rgb(220, 230, 170));
            d.Stroke(62, 60, 66, 44, 2.2, Rgb(220, 230, 170));
            d.Stroke(66, 46, 70, 36, 1.0, Rgb(220, 230, 170));
            d.Stroke(63, 46, 62, 36, 1.0, Rgb(220, 230, 170));
            d.Disc(70, 35, 2.2, kDark);
            d.Disc(62, 35, 2.2, kDark);
            d.Disc(38, 44, 18, Rgb(200, 140, 80));
            d.Arc(38, 44, 11, 0, 4.4, 2.2, Rgb(120, 70, 40));
            d.Arc(38, 44, 5, 4.4, 9.0, 2.0, Rgb(120, 70, 40));
            break;
        case 22:  // a slice of sweet-potato cake on a dish, steaming
            d.Oval(43, 62, 28, 7, kBright);
            // The cake is three quadrilaterals: the top, the left end and the long front face.
            // They share corners, so they meet without gaps, and the front face's right edge is
            // outlined afterwards.
            d.Poly({{20, 40}, {58, 34}, {66, 42}, {28, 48}}, Rgb(255, 225, 120));
            d.Poly({{20, 40}, {28, 48}, {28, 62}, {20, 54}}, Rgb(150, 70, 120));
            d.Poly({{28, 48}, {66, 42}, {66, 56}, {28, 62}}, Rgb(240, 190, 80));
            d.Stroke(66, 42, 66, 56, 1.2, Rgb(150, 70, 120));
            // Two steam curls 14 units apart, each an arc of 1.1π radians on a circle of radius 5.
            for (int k = 0; k < 2; ++k) d.Arc(38 + k * 14, 22, 5, kPi * 0.5, kPi * 1.6, 1.4, kBright);
            break;
        case 23:  // a meteor and its fiery tail
            // The tail is a long polygon from the upper left to the rock, with a lighter core
            // inside it. The rock disc is drawn afterwards and covers the tail's end.
            d.Poly({{14, 18}, {24, 14}, {58, 44}, {44, 58}, {14, 24}}, Rgb(255, 150, 60));
            d.Poly({{20, 19}, {52, 46}, {46, 52}, {18, 23}}, Rgb(255, 230, 120));
            d.Disc(56, 56, 13, Rgb(170, 130, 110));
            d.Disc(52, 52, 4, Rgb(120, 90, 80));
            d.Disc(61, 60, 3, Rgb(120, 90, 80));
            break;
        case 24:  // the staff struck into the ground, cracks and shock
            d.Stroke(12, 62, 74, 62, 3.0, Rgb(150, 95, 50));
            d.Stroke(43, 14, 43, 56, 3.0, kWood);
            d.Star(43, 12, 8, 3.5, 5, 0, kGold);
            // Each crack and shock line is drawn once per side, mirrored about x = 43.
            for (int side : {-1, 1}) {
                d.Stroke(43 + side * 6, 52, 43 + side * 20, 40, 2.0, kBright);
                d.Stroke(43 + side * 8, 58, 43 + side * 26, 54, 2.0, kBright);
                d.Stroke(43 + side * 2, 64, 43 + side * 10, 72, 1.4, kDark);
            }
            break;
        case 25:  // a big star, shining
            // The inner star sits 2 units lower than the outer one, and both have their first
            // point straight up.
            d.Star(43, 45, 28, 12, 5, 0, kGold);
            d.Star(43, 47, 15, 6.5, 5, 0, kPaleGold);
            d.Star(67, 18, 7, 2, 4, 0, kBright);
            d.Star(18, 66, 5, 1.5, 4, 0, kBright);
            break;
        case 26:  // a great swing: the staff and the wide sweep behind it
            // Both sweeps are arcs over the upper half (angles between π and 2π with y down), the
            // outer one wider and thicker; the staff then crosses them up to its star.
            d.Arc(43, 50, 28, kPi * 1.05, kPi * 1.95, 4.0, kBright);
            d.Arc(43, 50, 20, kPi * 1.15, kPi * 1.85, 2.4, Rgb(200, 230, 255));
            d.Stroke(43, 70, 66, 30, 3.0, kWood);
            d.Star(68, 27, 10, 4.5, 5, 0.3, kGold);
            break;
        case 27:  // a crescent moon
            // This full disc becomes a crescent only after Bite cuts into it.
            d.Disc(43, 43, 24, Rgb(255, 245, 190));
            break;
        case 28:  // a rainbow
            // Four bands over the upper half-circle from π to 2π, each 7 units smaller in radius:
            // 30, 23, 16 and 9.
            d.Arc(43, 58, 30, kPi, 2 * kPi, 3.4, Rgb(240, 80, 80));
            d.Arc(43, 58, 23, kPi, 2 * kPi, 3.4, Rgb(250, 220, 80));
            d.Arc(43, 58, 16, kPi, 2 * kPi, 3.4, Rgb(90, 200, 120));
            d.Arc(43, 58, 9, kPi, 2 * kPi, 3.0, Rgb(110, 150, 250));
            break;
        case 29:  // a scatter of stars
            // The stars vary in size, point count and turn, so the scatter does not look regular.
            d.Star(36, 36, 15, 6, 5, 0, kPaleGold);
            d.Star(60, 56, 10, 4, 5, 0.4, kBright);
            d.Star(26, 62, 7, 2.5, 4, 0, kBright);
            d.Star(62, 24, 6, 2, 4, 0.3, kPaleGold);
            break;
        default:
            break;
    }
}

// The crescent is a disc with a bite taken out of it: erased after the drawing.
void Bite(Picture& sym, const SymbolPen& d, int m) {
    // Only symbol 27 gets a bite; every other symbol is left untouched.
    if (m != 27) return;
    for (uint32_t y = 0; y < sym.height; ++y) {
        for (uint32_t x = 0; x < sym.width; ++x) {
            // Pixel centres are turned back into design units by dividing by the pen's scale, so
            // the bite lands in the same place at every size. The bite has radius 20 about (55,
            // 36), and the moon disc has radius 24 about (43, 43). A bitten pixel is set to 0,
            // whose alpha byte is zero.
            const double dx = (x + 0.5) / d.s - 55, dy = (y + 0.5) / d.s - 36;
            if (dx * dx + dy * dy <= 20.0 * 20.0) sym.At(x, y) = 0;
        }
    }
}

}  // namespace magicart
}  // namespace

std::string MagicName(int magic) {
    using namespace magicart;
    // A number outside the table gives an empty string.
    return magic >= 0 && magic < kMagicCount ? kMagicLooks[static_cast<size_t>(magic)].name : std::string();
}

std::string MagicUse(int magic) {
    using namespace magicart;
    return magic >= 0 && magic < kMagicCount ? kMagicLooks[static_cast<size_t>(magic)].use : std::string();
}

uint32_t MagicColour(int magic, int alpha) {
    using namespace magicart;
    // An out-of-range number takes the nearest end of the table instead of failing.
    const MagicLook& l = kMagicLooks[static_cast<size_t>(std::clamp(magic, 0, kMagicCount - 1))];
    return Rgb(l.r, l.g, l.b, alpha);
}

void DrawMagicIcon(Picture& p, int x, int y, int size, int magic) {
    using namespace magicart;
    // s is pixels per design unit, c is the cell's centre, and r is the orb's radius, 4 pixels
    // inside the cell edge: for size 86, c = 43 and r = 39.
    const double s = size / 86.0;
    const double c = size / 2.0, r = size / 2.0 - 4;
    const MagicLook& l = kMagicLooks[static_cast<size_t>(std::clamp(magic, 0, kMagicCount - 1))];
    // The orb: lit from the upper left, darker towards its lower right rim, with an ink edge.
    Picture icon(static_cast<uint32_t>(size), static_cast<uint32_t>(size));
    // The ink disc, 1.5 pixels wider than the orb, is drawn first. The shaded orb painted over it
    // then leaves only a thin dark outline.
    Ellipse(icon, c, c, r + 1.5, r + 1.5, kInk);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const double dx = i + 0.5 - c, dy = j + 0.5 - c;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            // light is the pixel's offset projected on a unit direction towards the upper left,
            // divided by r. It is +1 at the upper-left rim, -1 at the lower right, and 0 on the
            // line through the centre at right angles to that direction.
            const double light = std::clamp((-dx * 0.6 - dy * 0.8) / r, -1.0, 1.0);
            // A band 3 design units wide, just inside the rim, is darkened to three quarters.
            const double edge = d > r - 3 * s ? 0.75 : 1.0;
            // Before the rim band, k runs from 0.65 at the lower right to 1.15 at the upper left:
            // an orb channel of 100 becomes 65 to 115.
            const double k = (0.9 + 0.25 * light) * edge;
            icon.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) =
                Rgb(static_cast<int>(l.r * k), static_cast<int>(l.g * k), static_cast<int>(l.b * k));
        }
    }
    // A soft white highlight at alpha 90, up and left of the centre.
    Ellipse(icon, c - r * 0.42, c - r * 0.5, r * 0.32, r * 0.2, Rgb(255, 255, 255, 90));
    // The symbol, rimmed with ink so it reads on any orb.
    Picture sym(static_cast<uint32_t>(size), static_cast<uint32_t>(size));
    // The symbol is drawn on its own clear picture, so the rim can be found from its alpha before
    // it is merged onto the orb.
    const SymbolPen pen{sym, s};
    DrawSymbol(pen, magic);
    // The bite is cut before the rim pass, so the ink follows the crescent's inner curve too.
    Bite(sym, pen, magic);
    // The rim width in pixels is 2 design units, rounded, with at least 1. Both 86 (2.0) and 66
    // (1.53) give 2.
    const int rim = std::max(1, static_cast<int>(std::lround(2 * s)));
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            // Pixels with alpha 128 or more count as part of the symbol; only the other pixels can
            // receive ink.
            if ((sym.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) >> 24) >= 128) continue;
            bool near = false;
            for (int dy = -rim; dy <= rim && !near; ++dy) {
                for (int dx = -rim; dx <= rim && !near; ++dx) {
                    const int u = i + dx, v = j + dy;
                    // A neighbour counts when it lies inside the cell and within a rounded disc of
                    // radius rim. Its squared distance may be up to rim² + 1, so for rim 2 an
                    // offset like (2, 1) still counts.
                    near = dx * dx + dy * dy <= rim * rim + 1 && u >= 0 && v >= 0 && u < size && v < size &&
                           (sym.At(static_cast<uint32_t>(u), static_cast<uint32_t>(v)) >> 24) >= 128;
                }
            }
            if (near) Blend(icon, i, j, kInk);
        }
    }
    // The symbol goes on after the ink, so the ink never covers it.
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            Blend(icon, i, j, sym.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)));
    // Nothing pokes out of the orb's rim.
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const double dx = i + 0.5 - c, dy = j + 0.5 - c;
            // Everything beyond the ink disc's radius r + 1.5 is cleared, including any rim or
            // symbol parts that reach past it.
            if (dx * dx + dy * dy > (r + 1.5) * (r + 1.5))
                icon.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) = 0;
        }
    }
    // The destination cell is cleared first, so nothing already under it shows through the icon's
    // transparent corners.
    p.Fill(x, y, size, size, 0);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            Blend(p, x + i, y + j, icon.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)));
}

Picture MagicIcons(const Picture& base) {
    using namespace magicart;
    Picture p = base;
    for (int m = 0; m < kMagicCount; ++m) {
        // The large icons fill rows of ten 86-pixel cells from the top. The small ones fill rows
        // of ten 66-pixel cells starting at y = 258, three large rows down. Magic 23 lands at
        // (258, 172) large and at (198, 390) small.
        DrawMagicIcon(p, m % 10 * 86, m / 10 * 86, 86, m);
        DrawMagicIcon(p, m % 10 * 66, 258 + m / 10 * 66, 66, m);
    }
    return p;
}

Picture MagicExplanations(const Picture& base, const PictureText& heading, const PictureText& text) {
    using namespace magicart;
    Picture p = base;
    for (int m = 0; m < kMagicCount; ++m) {
        // Panels are 400 by 150, five per row: magic 12 goes to (800, 300).
        const int x = m % 5 * 400, y = m / 5 * 150;
        // The panel area is cleared first, so the rounded corners left undrawn stay transparent.
        p.Fill(x, y, 400, 150, 0);
        // A rounded panel with a rim in the magic's colour. The large icon covers its left end (up to
        // some 76 pixels in and 78 down), so the words start right of it.
        const uint32_t rim = MagicColour(m);
        for (int j = 0; j < 150; ++j) {
            for (int i = 0; i < 400; ++i) {
                // dx and dy measure how far a pixel lies into an 8-pixel corner square, and both
                // are 0 away from the corners. Skipping d2 > 64 therefore rounds each corner with
                // radius 8.
                const int dx = std::max({0, 8 - i, i - 391}), dy = std::max({0, 8 - j, j - 141});
                const int d2 = dx * dx + dy * dy;
                if (d2 > 64) continue;
                // The rim is 2 pixels wide: the outer ring of the rounded corners (d2 over 36) and
                // the outermost two rows or columns along the straight sides.
                const bool edge = d2 > 36 || i < 2 || i > 397 || j < 2 || j > 147;
                p.At(static_cast<uint32_t>(x + i), static_cast<uint32_t>(y + j)) =
                    edge ? rim : Rgb(15, 20, 50, 215);
            }
        }
        // The name in a light tint of the magic's colour, so dark orbs still give a readable heading.
        const uint32_t c = MagicColour(m);
        // Halving each channel and adding 128 moves it halfway to white: (45, 55, 120) becomes
        // (150, 155, 188).
        const uint32_t light =
            Rgb(((c >> 16) & 255) / 2 + 128, ((c >> 8) & 255) / 2 + 128, (c & 255) / 2 + 128);
        heading.Draw(p, x + 100, y + 16, MagicName(m), light, kInk);
        text.Draw(p, x + 100, y + 60, MagicUse(m), kBright, kInk);
        // Magics 27 and up get one line saying they still sleep. Magics 25 and 0 each get a line
        // of their own, and every other magic gets a swap line and a let-go line.
        if (m >= 27) {
            text.Draw(p, x + 100, y + 84, "Nobody has woken it yet.", kBright, kInk);
        } else if (m == 25) {
            text.Draw(p, x + 100, y + 84, "A and V wait till it wears off.", kBright, kInk);
        } else if (m == 0) {
            text.Draw(p, x + 100, y + 84, "A: take out the stocked magic.", kBright, kInk);
        } else {
            text.Draw(p, x + 100, y + 84, "A: swap with the stocked magic.", kBright, kInk);
            text.Draw(p, x + 100, y + 108, "V: let the magic go.", kBright, kInk);
        }
    }
    return p;
}

}  // namespace mkdata
