/*
 * Draws the 800x600 event pictures, each from one row of a fixed scene table: a ground (a sky with
 * hills, a lake, or a castle hall), then a sun or moon, a tower, clouds, mist, shards, flowers, up
 * to three character busts and a tea table. Compose paints these layers back to front into one
 * Picture, and each later shape overwrites the pixels under it. Random-looking details come from a
 * small seeded generator, with the seed taken from the scene's place in the table, so every run
 * draws the same pixels. BuildEventArt walks the table's file names and stores each composed
 * picture as a compact PNG in the data tree.
 */
#include "tools/mkdata/EventArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/PortraitArt.h"

namespace mkdata {
namespace {

// A namespace-scope object, so it is built during static initialization of this file, pairing the
// family name "eventart" with BuildEventArt.
const FamilyRegistration kEventArtFamily{"eventart", &BuildEventArt};

// Poly and Gradient clip to these constants rather than to the picture's own size, so they assume
// an 800x600 target; both pictures they are given here (the canvas and the hall's night picture)
// have that size.
constexpr int kW = 800, kH = 600;

// ---------------------------------------------------------------------------------------------
// Flat shapes, cut to the picture.

void Set(Picture& p, int x, int y, uint32_t c) {
    // Points off the picture are dropped without error, so every shape below may reach past the
    // edges.
    if (x < 0 || y < 0 || x >= static_cast<int>(p.width) || y >= static_cast<int>(p.height)) return;
    p.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) = c;
}

// Fills each pixel whose centre lies inside the ellipse, and scans a box widened by one pixel on
// every side. A zero or negative radius draws nothing. Example: rx = ry = 1 at (5,5) tests centres
// 4.5 and 5.5 on each axis, giving 0.25 + 0.25 = 0.5 <= 1, so a 2x2 block at (4..5, 4..5) is set.
void Ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = static_cast<int>(cy - ry - 1); j <= static_cast<int>(cy + ry + 1); ++j) {
        if (j < 0 || j >= static_cast<int>(p.height)) continue;
        for (int i = static_cast<int>(cx - rx - 1); i <= static_cast<int>(cx + rx + 1); ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Set(p, i, j, c);
        }
    }
}

struct Pt {
    double x, y;
};

// Any simple polygon, by the even-odd rule.
void Poly(Picture& p, const std::vector<Pt>& pts, uint32_t c) {
    // Scans each row at its pixel centre. An edge counts only when exactly one end lies at or
    // above that height, so a shared vertex is counted once and a horizontal edge adds no crossing
    // (which also avoids the divide by zero). Crossings are sorted and filled in pairs. Example:
    // crossings 10.2 and 13.7 fill i from ceil(9.7)=10 up to below ceil(13.2)=14, which is pixels
    // 10..13, whose centres 10.5..13.5 lie inside. An empty point list leaves minY above maxY, so
    // no row runs.
    double minY = 1e9, maxY = -1e9;
    for (const Pt& q : pts) minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    for (int j = std::max(0, static_cast<int>(minY)); j <= std::min(kH - 1, static_cast<int>(maxY) + 1); ++j) {
        const double y = j + 0.5;
        std::vector<double> xs;
        for (size_t k = 0; k < pts.size(); ++k) {
            const Pt& a = pts[k];
            const Pt& b = pts[(k + 1) % pts.size()];
            if ((a.y <= y) != (b.y <= y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int i = static_cast<int>(std::ceil(xs[k] - 0.5)); i < static_cast<int>(std::ceil(xs[k + 1] - 0.5)); ++i)
                Set(p, i, j, c);
    }
}

// Blends only the three colour channels; the alpha byte of the inputs is ignored and the result is
// rebuilt through Rgb. Example: channel 0 towards 255 at t=0.5 gives lround(127.5) = 128.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) {
        const double x = ((a >> s) & 255), y = ((b >> s) & 255);
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return Rgb(ch(16), ch(8), ch(0));
}

// A vertical gradient from `top` at row y0 to `bottom` at row y1, in flat bands.
void Gradient(Picture& p, int y0, int y1, uint32_t top, uint32_t bottom, int bands = 16) {
    // The band index goes from 0 to bands-1 and t = band/(bands-1), so the first band is exactly
    // `top` and the last exactly `bottom`. Example: y0=0, y1=420, bands=16: row 26 gives 26*16/420
    // = 0, and row 419 gives 15, so t = 1.
    for (int y = std::max(0, y0); y < std::min(kH, y1); ++y) {
        const int band = (y - y0) * bands / std::max(1, y1 - y0);
        p.Fill(0, y, kW, 1, Mix(top, bottom, static_cast<double>(band) / (bands - 1)));
    }
}

// A small deterministic scatter, so every run draws the same sky.
struct Scatter {
    // A linear congruential step. Next keeps 16 bits (bits 8 to 23) and divides by 65535, so `hi`
    // itself can be returned. The same starting state always gives the same sequence.
    uint32_t state;
    double Next(double lo, double hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((state >> 8) & 0xFFFF) / 65535.0;
    }
};

void Sparkle(Picture& p, double cx, double cy, double r, uint32_t c) {
    // Two thin rhombi crossed at the centre, one lying flat and one standing, each 0.22 r across,
    // make a four-pointed glint.
    Poly(p, {{cx - r, cy}, {cx, cy - r * 0.22}, {cx + r, cy}, {cx, cy + r * 0.22}}, c);
    Poly(p, {{cx, cy - r}, {cx + r * 0.22, cy}, {cx, cy + r}, {cx - r * 0.22, cy}}, c);
}

// ---------------------------------------------------------------------------------------------
// The grounds and props.

enum class Ground { kDusk, kNight, kDarkMoon, kLake, kHall, kDay, kDawn };

// Bit flags OR'd together into Scene::props. Compose tests each one on its own, so any combination
// is valid.
enum Prop : uint32_t {
    kStars = 1,
    kClouds = 2,
    kHills = 4,
    kShards = 8,
    kFlowers = 16,
    kTable = 32,  // drawn in front of the busts
};

// The sky gradient ends at this row, the ground fill starts here, and the low sun is centred on
// it.
constexpr int kHorizon = 420;

struct Sky {
    uint32_t top, bottom, cloud, cloudShade, hill, hillFar;
};

// Night, lake and hall share one palette. The trailing empty return is reached only for a value
// outside the enum.
Sky SkyOf(Ground g) {
    switch (g) {
        case Ground::kDusk:
            return {Rgb(70, 50, 120), Rgb(255, 160, 90), Rgb(255, 190, 160), Rgb(200, 120, 140), Rgb(60, 40, 80),
                    Rgb(110, 70, 110)};
        case Ground::kNight:
        case Ground::kLake:
        case Ground::kHall:
            return {Rgb(10, 14, 50), Rgb(50, 70, 140), Rgb(90, 100, 160), Rgb(60, 66, 120), Rgb(20, 40, 50),
                    Rgb(34, 56, 84)};
        case Ground::kDarkMoon:
            return {Rgb(12, 4, 24), Rgb(110, 30, 70), Rgb(90, 40, 110), Rgb(60, 24, 80), Rgb(30, 10, 36),
                    Rgb(50, 20, 60)};
        case Ground::kDay:
            return {Rgb(70, 150, 240), Rgb(190, 230, 255), Rgb(255, 255, 255), Rgb(215, 228, 245),
                    Rgb(90, 180, 80), Rgb(140, 200, 120)};
        case Ground::kDawn:
            return {Rgb(90, 80, 170), Rgb(255, 200, 150), Rgb(255, 220, 220), Rgb(240, 170, 180), Rgb(90, 110, 110),
                    Rgb(150, 150, 170)};
    }
    return {};
}

// Drawn back to front: the wide halo, the narrower halo, the face, then three craters placed as
// fractions of r, so every part scales with the radius. The dark moon swaps in reddish colours.
void Moon(Picture& p, double cx, double cy, double r, Ground g) {
    const bool dark = g == Ground::kDarkMoon;
    const uint32_t face = dark ? Rgb(240, 150, 150) : Rgb(255, 248, 210);
    const uint32_t crater = dark ? Rgb(200, 100, 120) : Rgb(236, 226, 180);
    const uint32_t halo1 = dark ? Rgb(120, 40, 80) : Rgb(70, 90, 160);
    const uint32_t halo2 = dark ? Rgb(170, 70, 100) : Rgb(110, 130, 190);
    Ellipse(p, cx, cy, r * 1.35, r * 1.35, halo1);
    Ellipse(p, cx, cy, r * 1.15, r * 1.15, halo2);
    Ellipse(p, cx, cy, r, r, face);
    Ellipse(p, cx - 0.3 * r, cy - 0.25 * r, 0.22 * r, 0.2 * r, crater);
    Ellipse(p, cx + 0.35 * r, cy + 0.1 * r, 0.15 * r, 0.14 * r, crater);
    Ellipse(p, cx - 0.05 * r, cy + 0.45 * r, 0.12 * r, 0.1 * r, crater);
}

// Ninety stars in rows 0 to `bottom`. Every ninth (i = 0, 9, ..., 81, ten in all) is a sparkle of
// radius 7. The rest are 1x1 or 2x2 squares by parity, and every third star is warm-tinted.
void Stars(Picture& p, uint32_t seed, int bottom) {
    Scatter s{seed};
    for (int i = 0; i < 90; ++i) {
        const int x = static_cast<int>(s.Next(0, kW)), y = static_cast<int>(s.Next(0, bottom));
        const uint32_t c = i % 3 == 0 ? Rgb(255, 240, 180) : Rgb(220, 230, 255);
        if (i % 9 == 0) {
            Sparkle(p, x, y, 7, c);
        } else {
            p.Fill(x, y, 1 + i % 2, 1 + i % 2, c);
        }
    }
}

void Cloud(Picture& p, double cx, double cy, double w, const Sky& sky) {
    // The wide shaded ellipse goes first and sits lower, so the three lit lobes drawn after it
    // leave only its bottom edge showing.
    Ellipse(p, cx, cy + 0.12 * w, 0.55 * w, 0.16 * w, sky.cloudShade);
    Ellipse(p, cx - 0.25 * w, cy, 0.3 * w, 0.17 * w, sky.cloud);
    Ellipse(p, cx + 0.05 * w, cy - 0.08 * w, 0.3 * w, 0.22 * w, sky.cloud);
    Ellipse(p, cx + 0.32 * w, cy + 0.02 * w, 0.24 * w, 0.14 * w, sky.cloud);
}

void Hills(Picture& p, const Sky& sky) {
    // Each centre lies below the horizon, so only the tops of these ellipses rise above the ground
    // line. The near hill is drawn last and covers the far ones where they overlap.
    Ellipse(p, 150, kHorizon + 150, 420, 190, sky.hillFar);
    Ellipse(p, 700, kHorizon + 170, 380, 200, sky.hillFar);
    Ellipse(p, 420, kHorizon + 260, 600, 230, sky.hill);
}

// The moon tower: a tapering shaft with a crown and a spire, its windows lit.
void Tower(Picture& p, double cx) {
    const uint32_t stone = Rgb(16, 16, 36), edge = Rgb(40, 44, 80), lit = Rgb(255, 220, 120);
    // The shaft runs from the picture's foot up to row 150. A crown sits above it, then five
    // merlons at row 104, a spire up to row 30, a lamp at row 24, and six windows alternating
    // sides every 62 rows from row 190.
    Poly(p, {{cx - 70, kH}, {cx - 38, 150}, {cx + 38, 150}, {cx + 70, kH}}, stone);
    Poly(p, {{cx - 58, 150}, {cx + 58, 150}, {cx + 48, 120}, {cx - 48, 120}}, stone);
    for (int i = -2; i <= 2; ++i) p.Fill(static_cast<int>(cx + i * 22 - 7), 104, 14, 18, stone);
    Poly(p, {{cx - 30, 120}, {cx + 30, 120}, {cx, 30}}, stone);
    p.Fill(static_cast<int>(cx - 38), 150, 3, 4, edge);
    Ellipse(p, cx, 24, 8, 8, lit);
    for (int k = 0; k < 6; ++k) {
        const int y = 190 + k * 62;
        Ellipse(p, cx + (k % 2 ? 14 : -14), y, 5, 9, lit);
        p.Fill(static_cast<int>(cx + (k % 2 ? 9 : -19)), y, 10, 9, lit);
    }
}

void Lake(Picture& p, const Sky& sky, int moonX, int moonR) {
    // Drawn after the moon and clouds, so the water covers whatever they put below the horizon.
    // The ripple seed is fixed at 77, so every lake picture has the same ripples.
    Gradient(p, kHorizon, kH, Rgb(30, 46, 100), Rgb(8, 12, 40), 10);
    p.Fill(0, kHorizon - 4, kW, 5, sky.hill);
    Scatter s{77};
    for (int i = 0; i < 40; ++i) {
        const int y = static_cast<int>(s.Next(kHorizon + 8, kH));
        const int w = static_cast<int>(s.Next(20, 90));
        p.Fill(static_cast<int>(s.Next(0, kW)), y, w, 2, Rgb(60, 80, 150));
    }
    if (moonR > 0) {  // the moon's path on the water
        for (int k = 0; k < 12; ++k) {
            const int y = kHorizon + 10 + k * 15;
            // Each bar of the reflection shrinks by moonR/16 using integer steps. Example:
            // moonR=90 gives 90 for the first bar and 90 - 990/16 = 29 for the twelfth.
            const int w = moonR - k * moonR / 16;
            p.Fill(moonX - w / 2, y, w, 4, Rgb(255, 240, 190));
        }
    }
}

// The castle hall: stone wall, pillars, a red carpet and one tall arched window onto the night.
void Hall(Picture& p, const Sky& sky, uint32_t seed, int moonR) {
    // The night view is painted into its own picture and then copied only through the window's
    // shape, so stars and moon never spill onto the wall.
    Gradient(p, 0, kH, Rgb(40, 34, 60), Rgb(70, 60, 90), 12);
    // The window, its night sky and moon inside the arch.
    Picture night(kW, kH);
    Gradient(night, 0, kH, sky.top, sky.bottom);
    Stars(night, seed, 420);
    if (moonR > 0) Moon(night, 400, 170, moonR, Ground::kNight);
    const uint32_t frame = Rgb(120, 100, 80);
    // The frame is a disc of radius 150 plus a rectangle. The glass cut out of it (radius 138,
    // columns 262..537) leaves a 12-pixel frame around the view.
    Ellipse(p, 400, 160, 150, 150, frame);
    p.Fill(250, 160, 300, 290, frame);
    for (int y = 20; y < 440; ++y)
        for (int x = 262; x < 538; ++x) {
            const double dx = x + 0.5 - 400, dy = y + 0.5 - 160;
            // The window shape is a plain rectangle from row 160 down and a half disc centred at
            // (400,160) above that row.
            if (y >= 160 || dx * dx + dy * dy <= 138.0 * 138.0) Set(p, x, y, night.At(x, y));
        }
    // The upright and crossbar are drawn after the view so that they sit over the glass.
    p.Fill(396, 20, 8, 420, frame);
    p.Fill(262, 300, 276, 8, frame);
    // Pillars with capitals.
    const uint32_t pillar = Rgb(95, 86, 120), pillarShade = Rgb(70, 62, 96), cap = Rgb(140, 128, 160);
    // The inner pillars span 156..223 and 576..643, so they stay clear of the glass at columns
    // 262..537.
    for (int x : {60, 190, 610, 740}) {
        p.Fill(x - 34, 0, 68, kH, pillar);
        p.Fill(x + 10, 0, 24, kH, pillarShade);
        p.Fill(x - 44, 60, 88, 24, cap);
        p.Fill(x - 44, 440, 88, 20, cap);
    }
    // The floor and the carpet running away to the window.
    p.Fill(0, 460, kW, kH - 460, Rgb(50, 42, 60));
    // The darker wider trapezoid first, then a narrower bright one inside it, so a dark border
    // remains along the carpet's edges.
    Poly(p, {{330, 460}, {470, 460}, {600, kH}, {200, kH}}, Rgb(150, 30, 50));
    Poly(p, {{345, 460}, {455, 460}, {570, kH}, {230, kH}}, Rgb(180, 40, 60));
}

void Shards(Picture& p, uint32_t seed) {
    // The seed is mixed differently here than in Stars and Flowers, so shards do not follow the
    // stars' positions in the same picture.
    Scatter s{seed * 31u + 5u};
    for (int i = 0; i < 12; ++i) {
        const double x = s.Next(30, kW - 30), y = s.Next(40, 360), r = s.Next(8, 16);
        Ellipse(p, x, y, r * 1.5, r * 1.5, Rgb(255, 250, 200));
        // Each shard is a pale glow disc, then a gold rhombus 2r tall, then a white core half that
        // size, in that order so each lies on the last.
        Poly(p, {{x, y - 2 * r}, {x + r, y}, {x, y + 2 * r}, {x - r, y}}, Rgb(255, 210, 90));
        Poly(p, {{x, y - r}, {x + 0.4 * r, y}, {x, y + r}, {x - 0.4 * r, y}}, Rgb(255, 255, 255));
    }
}

void Flowers(Picture& p, uint32_t seed) {
    // Forty flowers below the horizon, on rows 460 to 590. Each has five petals set 72 degrees
    // apart on a ring of radius 6, and the petal colour cycles red, white, yellow by index.
    Scatter s{seed * 17u + 3u};
    const uint32_t petals[] = {Rgb(230, 40, 70), Rgb(255, 255, 255), Rgb(255, 200, 60)};
    for (int i = 0; i < 40; ++i) {
        const double x = s.Next(0, kW), y = s.Next(kHorizon + 40, kH - 10);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * std::numbers::pi / 5;
            Ellipse(p, x + 6 * std::cos(a), y + 6 * std::sin(a), 5, 5, petals[i % 3]);
        }
        Ellipse(p, x, y, 3.5, 3.5, Rgb(255, 230, 120));
    }
}

// The tea table across the foot of the picture, with cups and a plate of biscuits.
void Table(Picture& p) {
    // The cloth covers row 500 to the bottom edge. Compose draws the table after the busts, so it
    // hides their lower part.
    p.Fill(0, 500, kW, kH - 500, Rgb(250, 246, 240));
    p.Fill(0, 500, kW, 8, Rgb(240, 150, 180));
    p.Fill(0, 560, kW, 6, Rgb(240, 150, 180));
    const uint32_t cup = Rgb(255, 255, 255), rim = Rgb(120, 90, 140), tea = Rgb(190, 110, 50);
    for (int x : {150, 400, 650}) {
        // For each cup: a saucer rim and face, the tapered body drawn as outline then fill, the
        // tea surface at the top, and a handle ring whose hole is painted in the cloth colour.
        Ellipse(p, x, 505, 46, 10, rim);
        Ellipse(p, x, 503, 42, 8, cup);
        Poly(p, {{x - 28.0, 460}, {x + 28.0, 460}, {x + 20.0, 500}, {x - 20.0, 500}}, rim);
        Poly(p, {{x - 25.0, 462}, {x + 25.0, 462}, {x + 18.0, 497}, {x - 18.0, 497}}, cup);
        Ellipse(p, x, 462, 25, 6, tea);
        Ellipse(p, x + 34, 478, 10, 12, rim);
        Ellipse(p, x + 34, 478, 6, 8, Rgb(250, 246, 240));
    }
    Ellipse(p, 275, 520, 60, 14, rim);
    Ellipse(p, 275, 518, 56, 12, cup);
    // Five biscuits alternate between two heights 4 pixels apart on each plate between the cups.
    for (int k = 0; k < 5; ++k) Ellipse(p, 240 + k * 17, 512 - (k % 2) * 4, 12, 8, Rgb(220, 160, 80));
    Ellipse(p, 525, 520, 60, 14, rim);
    Ellipse(p, 525, 518, 56, 12, cup);
    for (int k = 0; k < 5; ++k) Ellipse(p, 490 + k * 17, 512 - (k % 2) * 4, 12, 8, Rgb(200, 110, 60));
}

// ---------------------------------------------------------------------------------------------
// The pictures.

struct Bust {
    PortraitWho who;
    // An expression code from the table above the scene list. It is passed to DrawPortrait
    // unchanged, along with `moonlit`.
    int32_t expression;
    bool moonlit = false;
};

struct Scene {
    const char* file;
    Ground ground;
    uint32_t props;
    // For dusk and dawn grounds moonX doubles as the sun's x, and 0 there means the default of
    // 600.
    int moonX, moonY, moonR;  // no moon when moonR is 0 (the hall's is in its window)
    int towerX;               // no tower when 0
    // Compose draws no more than three busts, so any extra entries are ignored.
    std::vector<Bust> busts;  // left to right, at most three
};

using W = PortraitWho;

// Expressions (PortraitArt): 0 plain, 1 laughing, 2 surprised, 3 cross, 4 in tears, 5 troubled, 6 eyes
// closed smiling, 7 flat, 8 grinning, 10 pouting, 11 happy blushing, 12 blushing, 13 crying out, 14 smug,
// 15 winking; 20-29 the same faces with what she holds raised, 30-39 the hands clasped.
// clang-format off
const std::vector<Scene>& Scenes() {
    // A function-local static, built on the first call and shared after that.
    static const std::vector<Scene> kScenes = {
        {"img/event/asuka01.png", Ground::kDusk, kHills | kClouds, 620, 380, 0, 0,
         {{W::kNuriha, 2}, {W::kAsuka, 28}}},
        {"img/event/tubaki01.png", Ground::kNight, kStars | kHills, 600, 140, 80, 0,
         {{W::kNuriha, 0}, {W::kTubaki, 6}}},
        {"img/event/hina01.png", Ground::kNight, kStars | kClouds, 150, 120, 70, 0, {{W::kHina, 21}}},
        {"img/event/asuka02.png", Ground::kDusk, kHills, 0, 0, 0, 0, {{W::kNuriha, 11}, {W::kAsuka, 10}}},
        {"img/event/tubaki02.png", Ground::kNight, kStars | kHills | kFlowers, 200, 130, 70, 0,
         {{W::kNuriha, 6}, {W::kTubaki, 11}}},
        {"img/event/hina02.png", Ground::kDarkMoon, kClouds, 400, 230, 190, 0, {{W::kHina, 3, true}}},
        {"img/event/nurihina.png", Ground::kNight, kStars | kHills, 400, 110, 70, 0,
         {{W::kNuriha, 31}, {W::kHina, 21}}},
        {"img/event/normalend01.png", Ground::kNight, kStars | kHills, 640, 110, 60, 0,
         {{W::kNuriha, 11}, {W::kHina, 13}, {W::kFalilina, 0}}},
        {"img/event/normalend02.png", Ground::kDay, kClouds | kHills | kTable, 0, 0, 0, 0,
         {{W::kAsuka, 12}, {W::kNuriha, 1}, {W::kHina, 11}}},
        {"img/event/falilu.png", Ground::kLake, kStars, 400, 150, 90, 0, {{W::kFalilina, 6}, {W::kLusha, 0}}},
        {"img/event/tou.png", Ground::kNight, kStars | kClouds | kHills | kShards, 400, 200, 150, 400, {}},
        {"img/event/lusha01.png", Ground::kHall, 0, 0, 0, 90, 0, {{W::kLusha, 14}}},
        {"img/event/hina03.png", Ground::kHall, 0, 0, 0, 60, 0, {{W::kNuriha, 3, true}, {W::kHina, 13, true}}},
        {"img/event/lusha03.png", Ground::kHall, kShards, 0, 0, 110, 0, {{W::kLusha, 4}}},
        {"img/event/falilu02.png", Ground::kNight, kStars | kShards | kClouds, 400, 250, 170, 0,
         {{W::kFalilina, 31}, {W::kLusha, 6}}},
        {"img/event/exend.png", Ground::kDawn, kClouds | kHills, 400, 420, 0, 0,
         {{W::kNuriha, 21}, {W::kHina, 11}, {W::kLusha, 0}}},
        {"img/event/omake01.png", Ground::kHall, 0, 0, 0, 50, 0, {{W::kHituji, 1}}},
        {"img/event/omake02.png", Ground::kDay, kClouds | kHills | kFlowers, 0, 0, 0, 0,
         {{W::kAsuka, 15}, {W::kTubaki, 8}}},
        {"img/event/omake03.png", Ground::kNight, kStars | kShards, 620, 150, 80, 0, {{W::kFalilina, 21}}},
        {"img/event/omake04.png", Ground::kLake, kStars, 640, 120, 60, 0, {{W::kNuriha, 35}, {W::kHina, 35}}},
    };
    return kScenes;
}
// clang-format on

// The bust's cell size and centre by how many share the picture.
void PlaceBust(Picture& p, const Bust& b, size_t index, size_t count) {
    // The rows are indexed by the number of busts and the columns by position. Cells get smaller
    // as more busts share the picture, and each stands on the bottom edge. Example: two busts,
    // index 1: w=320, x0 = 570-160 = 410, h=480, y0 = 600-480 = 120.
    static constexpr int kCentres[3][3] = {{400, 0, 0}, {230, 570, 0}, {140, 400, 660}};
    const int w = count == 1 ? 360 : (count == 2 ? 320 : 270);
    const int h = count == 1 ? 520 : (count == 2 ? 480 : 440);
    Picture cell(static_cast<uint32_t>(w), static_cast<uint32_t>(h));
    DrawPortrait(cell, b.who, b.expression, b.moonlit);
    const int x0 = kCentres[count - 1][index] - w / 2, y0 = kH - h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = cell.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            // Alpha is thresholded at 128 and written fully opaque, so a portrait's soft edge
            // becomes a hard one and nothing behind it is blended.
            if ((c >> 24) >= 128) Set(p, x0 + x, y0 + y, c | 0xFF000000u);
        }
}

Picture Compose(const Scene& s, uint32_t seed) {
    // The layer order decides what covers what. The ground comes first, then shards and flowers,
    // then busts, with the table last.
    Picture p(kW, kH, Rgb(0, 0, 0));
    const Sky sky = SkyOf(s.ground);
    // A hall picture skips the sky, sun, tower, clouds, hills and mist branches completely.
    if (s.ground == Ground::kHall) {
        Hall(p, sky, seed, s.moonR);
    } else {
        Gradient(p, 0, kHorizon, sky.top, sky.bottom);
        p.Fill(0, kHorizon, kW, kH - kHorizon, sky.hill);
        if (s.props & kStars) Stars(p, seed, kHorizon);
        if (s.ground == Ground::kDusk || s.ground == Ground::kDawn) {
            // The low sun on the horizon.
            const uint32_t sun = s.ground == Ground::kDusk ? Rgb(255, 110, 60) : Rgb(255, 240, 170);
            // The sun is centred on the horizon row, so its lower half paints over the ground fill
            // until hills drawn later cover it.
            Ellipse(p, s.moonX > 0 ? s.moonX : 600, kHorizon, 80, 80, Mix(sun, sky.bottom, 0.5));
            Ellipse(p, s.moonX > 0 ? s.moonX : 600, kHorizon, 60, 60, sun);
        } else if (s.ground == Ground::kDay) {
            Ellipse(p, 110, 90, 60, 60, Rgb(255, 250, 200));
            Ellipse(p, 110, 90, 46, 46, Rgb(255, 240, 140));
        } else if (s.moonR > 0) {
            Moon(p, s.moonX, s.moonY, s.moonR, s.ground);
        }
        if (s.towerX > 0) Tower(p, s.towerX);
        if (s.props & kClouds) {
            Cloud(p, 180, 300, 220, sky);
            Cloud(p, 640, 250, 180, sky);
            Cloud(p, 420, 360, 260, sky);
        }
        // A lake takes the place of the hills, even when kHills is set.
        if (s.ground == Ground::kLake) {
            Lake(p, sky, s.moonX, s.moonR);
        } else if (s.props & kHills) {
            Hills(p, sky);
        }
        if (s.ground == Ground::kDarkMoon)  // the mist of the dark moon round her
            for (int k = 0; k < 6; ++k)
                Ellipse(p, 60 + k * 140, 470 + (k % 2) * 40, 160, 40, k % 2 ? Rgb(70, 30, 90) : Rgb(50, 20, 70));
    }
    if (s.props & kShards) Shards(p, seed);
    if (s.props & kFlowers) Flowers(p, seed);
    // The count is capped at three as well, so the kCentres lookup stays inside its 3x3 bounds.
    for (size_t i = 0; i < s.busts.size() && i < 3; ++i) PlaceBust(p, s.busts[i], i, std::min<size_t>(3, s.busts.size()));
    if (s.props & kTable) Table(p);
    return p;
}

}  // namespace

const std::vector<std::string>& EventPictureFiles() {
    // Built once, in the scene table's order.
    static const std::vector<std::string> kFiles = [] {
        std::vector<std::string> files;
        for (const Scene& s : Scenes()) files.emplace_back(s.file);
        return files;
    }();
    return kFiles;
}

Picture EventPicture(const std::string& file) {
    const auto& scenes = Scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (file == scenes[i].file) return Compose(scenes[i], static_cast<uint32_t>(i) * 7919u + 11u);
    return Picture(1, 1);
}

bool BuildEventArt(DataTree& tree, std::string* error) {
    // Stops at the first file that fails and returns false, leaving the error from AddCompactPng.
    // Pictures already added stay in the tree.
    for (const std::string& file : EventPictureFiles())
        if (!AddCompactPng(tree, file, EventPicture(file), error)) return false;
    return true;
}

}  // namespace mkdata
