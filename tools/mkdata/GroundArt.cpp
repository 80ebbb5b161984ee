#include "tools/mkdata/GroundArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/mkdata/Brush.h"

namespace mkdata {
namespace {
namespace ground {

constexpr int kChip = 40;
constexpr double kTau = 2.0 * std::numbers::pi;

// A fixed pseudo-random number of a point and a salt, the same every run.
uint32_t Hash(int x, int y, int salt) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 static_cast<uint32_t>(salt) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    return h ^ (h >> 15);
}

int Wrap(int v) { return ((v % kChip) + kChip) % kChip; }

uint32_t Scale(uint32_t c, double k) {
    return Rgb(static_cast<int>(((c >> 16) & 255) * k), static_cast<int>(((c >> 8) & 255) * k),
               static_cast<int>((c & 255) * k), static_cast<int>(c >> 24));
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) {
        return static_cast<int>(((a >> s) & 255) +
                                ((static_cast<int>((b >> s) & 255) - static_cast<int>((a >> s) & 255)) * t));
    };
    return Rgb(ch(16), ch(8), ch(0));
}

// Distance from (x, y) to (cx, cy) on the plane that repeats every cell.
double Near(int x, int y, double cx, double cy) {
    double dx = std::abs(x + 0.5 - cx), dy = std::abs(y + 0.5 - cy);
    dx = std::min(dx, kChip - dx);
    dy = std::min(dy, kChip - dy);
    return std::hypot(dx, dy);
}

// One world's ground: its body, its surface band and its blocks, each a colour of a point of a plane
// that repeats every cell, so that cells side by side and one under another join without a seam.
class GroundStyle {
  public:
    explicit GroundStyle(SceneryMotif m) : m_(m) {}

    // The body of the ground under its surface.
    uint32_t Body(int x, int y) const {
        x = Wrap(x), y = Wrap(y);
        switch (m_) {
            case SceneryMotif::kStars: {
                // Dark violet soil with star crystals in it.
                for (const auto& [cx, cy] : {std::pair{10.0, 16.0}, {30.0, 32.0}}) {
                    const double d = std::abs(x + 0.5 - cx) + std::abs(y + 0.5 - cy) * 0.6;
                    if (d < 1.0) return Rgb(235, 250, 255);
                    if (d < 2.6) return Rgb(120, 215, 250);
                }
                const uint32_t soil = Rgb(52, 44, 96);
                return Hash(x, y, 1) % 19 == 0 ? Rgb(88, 76, 150) : soil;
            }
            case SceneryMotif::kDunes: {
                // Sandstone in wavy bands.
                const int band =
                    Wrap(y + static_cast<int>(std::lround(2.0 * std::sin(kTau * x / kChip)))) / 5 % 4;
                static constexpr uint32_t kBands[4] = {Rgb(226, 170, 104), Rgb(206, 146, 84),
                                                       Rgb(236, 190, 122), Rgb(214, 158, 94)};
                return Hash(x, y, 2) % 29 == 0 ? Rgb(176, 118, 66) : kBands[band];
            }
            case SceneryMotif::kSnow: {
                // Frozen blue rock, frost flecks and a crack.
                const bool crack = (y == 14 + x / 8 && x > 4 && x < 22) || (x == 30 && y > 20 && y < 34) ||
                                   (y == 33 - (x - 22) / 3 && x > 22 && x < 30);
                if (crack) return Rgb(66, 80, 108);
                return Hash(x, y, 3) % 13 == 0 ? Rgb(196, 214, 236) : Rgb(104, 122, 152);
            }
            case SceneryMotif::kLake: {
                // Wet cobbles bedded in dark mud, each lit from the upper left.
                static constexpr double kStones[][3] = {{8, 8, 7},  {25, 6, 7},  {37, 19, 6}, {17, 20, 7},
                                                        {4, 28, 6}, {29, 31, 7}, {15, 35, 5}};
                for (int i = 0; i < 7; ++i) {
                    const double d = Near(x, y, kStones[i][0], kStones[i][1]);
                    if (d > kStones[i][2]) continue;
                    const uint32_t stone = Hash(i, 0, 4) % 2 == 0 ? Rgb(128, 142, 148) : Rgb(112, 128, 126);
                    double dx = x + 0.5 - kStones[i][0], dy = y + 0.5 - kStones[i][1];
                    if (dx > kChip / 2) dx -= kChip;
                    if (dx < -kChip / 2) dx += kChip;
                    if (dy > kChip / 2) dy -= kChip;
                    if (dy < -kChip / 2) dy += kChip;
                    if (d > kStones[i][2] - 1.2) return Scale(stone, 0.7);
                    return dx + dy < -kStones[i][2] * 0.6 ? Mix(stone, Rgb(230, 240, 240), 0.35) : stone;
                }
                return Rgb(56, 66, 58);
            }
            case SceneryMotif::kCastle: {
                // Grey bricks, each row half a brick along.
                const int row = y / 10;
                const int bx = (x + (row % 2) * 10) % 20;
                if (y % 10 == 9 || bx == 19) return Rgb(70, 64, 82);
                const uint32_t brick =
                    Scale(Rgb(132, 126, 144), 0.9 + (Hash((x + (row % 2) * 10) / 20, row, 5) % 5) * 0.05);
                return y % 10 == 0 || bx == 0 ? Mix(brick, Rgb(210, 205, 220), 0.3) : brick;
            }
            case SceneryMotif::kMoon: {
                // Grey rock pitted with craters, each with a lit and a shaded half of its rim.
                static constexpr double kCraters[][3] = {
                    {12, 12, 6}, {30, 27, 7.5}, {7, 33, 3.5}, {33, 6, 3}};
                for (const auto& c : kCraters) {
                    const double d = Near(x, y, c[0], c[1]);
                    if (d > c[2]) continue;
                    if (d > c[2] - 1.5) {
                        const double side = (x + 0.5 - c[0]) + (y + 0.5 - c[1]);
                        return side < 0 ? Rgb(88, 88, 100) : Rgb(184, 184, 196);
                    }
                    return Rgb(112, 112, 126);
                }
                const int speck = static_cast<int>(Hash(x, y, 6) % 9);
                return speck == 0 ? Rgb(158, 158, 170)
                                  : (speck == 1 ? Rgb(122, 122, 134) : Rgb(140, 140, 152));
            }
            case SceneryMotif::kDream: {
                // Layers of pastel cake, with sprinkles.
                static constexpr uint32_t kLayers[4] = {Rgb(246, 176, 206), Rgb(252, 234, 206),
                                                        Rgb(206, 180, 238), Rgb(252, 234, 206)};
                static constexpr uint32_t kSprinkles[3] = {Rgb(90, 190, 240), Rgb(250, 120, 120),
                                                           Rgb(120, 210, 130)};
                const uint32_t h = Hash(x / 3, y / 2, 7);
                if (h % 23 == 0) return kSprinkles[h / 23 % 3];
                return kLayers[y / 10];
            }
            case SceneryMotif::kHall: {
                // A marble checker with grout and veins.
                if (x % 20 == 0 || y % 20 == 0) return Rgb(92, 82, 110);
                const bool light = (x / 20 + y / 20) % 2 == 0;
                const uint32_t stone = light ? Rgb(230, 226, 236) : Rgb(116, 104, 142);
                const int vein = (x * 2 + y * 3 + static_cast<int>(Hash(x / 20, y / 20, 8) % 20)) % 17;
                return vein == 0 ? Scale(stone, light ? 0.85 : 1.25) : stone;
            }
        }
        return Rgb(128, 128, 128);
    }

    // How far down the surface band reaches at x.
    int Depth(int x) const {
        x = Wrap(x);
        switch (m_) {
            case SceneryMotif::kStars:
                return 7 + static_cast<int>(std::lround(2.0 * std::sin(kTau * x / 20)));
            case SceneryMotif::kDunes:
                return 8 + static_cast<int>(std::lround(2.0 * std::sin(kTau * x / kChip + 1.0)));
            case SceneryMotif::kSnow: {
                // A thick cap, with two icicles hanging from it.
                int d = 11 + static_cast<int>(std::lround(2.0 * std::sin(kTau * x / kChip)));
                for (const int ix : {9, 28}) {
                    const int off = std::abs(x - ix);
                    if (off < 3) d += 8 - off * 3;
                }
                return d;
            }
            case SceneryMotif::kLake:
                return 7 + static_cast<int>(Hash(x / 4, 0, 9) % 3);
            case SceneryMotif::kCastle:
                return 7;
            case SceneryMotif::kMoon:
                return 6 + static_cast<int>(std::lround(std::sin(kTau * x / 13)));
            case SceneryMotif::kDream: {
                // Puffs of cloud.
                const double u = (x % 10) - 4.5;
                return 7 + static_cast<int>(std::lround(5.0 * std::sqrt(std::max(0.0, 1.0 - u * u / 30.0))));
            }
            case SceneryMotif::kHall:
                return 6;
        }
        return 6;
    }

    // The surface band, d pixels under the surface (0 the very top).
    uint32_t Surface(int x, int d) const {
        x = Wrap(x);
        const int depth = Depth(x);
        switch (m_) {
            case SceneryMotif::kStars:
                if (Hash(x, d, 10) % 11 == 0) return Rgb(230, 240, 255);
                return d < 2 ? Rgb(176, 166, 252) : (d >= depth - 1 ? Rgb(92, 82, 190) : Rgb(130, 120, 232));
            case SceneryMotif::kDunes:
                if (d == 0) return Rgb(252, 232, 178);
                if (d == 3 + (x / 6) % 2 && x % 12 < 8) return Rgb(222, 190, 128);  // ripples
                return d >= depth - 1 ? Rgb(228, 196, 134) : Rgb(244, 216, 154);
            case SceneryMotif::kSnow:
                if (d == 0) return Rgb(255, 255, 255);
                if (d >= 12) return Rgb(206, 232, 250);  // the icicles
                return d >= depth - 3 ? Rgb(204, 222, 244) : Rgb(244, 249, 255);
            case SceneryMotif::kLake:
                if (d <= 1) return Hash(x, 0, 11) % 3 == 0 ? Rgb(150, 206, 110) : Rgb(108, 178, 88);
                return d >= depth - 1 ? Rgb(46, 96, 52) : Rgb(74, 142, 72);
            case SceneryMotif::kCastle:
                if (x % 20 == 0) return Rgb(110, 104, 124);  // the slabs' joints
                if (d == 0) return Rgb(214, 210, 224);
                return d >= depth - 1 ? Rgb(76, 70, 90) : Rgb(180, 174, 192);
            case SceneryMotif::kMoon:
                if (d == 0) return Rgb(228, 228, 236);
                return Hash(x, d, 12) % 7 == 0 ? Rgb(176, 176, 186) : Rgb(202, 202, 212);
            case SceneryMotif::kDream:
                if (d <= 1) return Rgb(255, 255, 255);
                return d >= depth - 2 ? Rgb(242, 212, 232) : Rgb(255, 246, 252);
            case SceneryMotif::kHall:
                if (d == 0) return Rgb(252, 226, 140);
                return d >= depth - 1 ? Rgb(150, 110, 40) : Rgb(224, 184, 88);
        }
        return Rgb(200, 200, 200);
    }

    // A solid block of the world's stone: the body's texture, toned per cell, in a frame.
    uint32_t Block(int x, int y, int col, int row) const {
        const double tone = 0.88 + (Hash(col, row, 13) % 5) * 0.06;
        if (x == 0 || y == 0) return Mix(Scale(Body(x, y), tone), Rgb(255, 255, 255), 0.25);
        if (x == kChip - 1 || y == kChip - 1) return Scale(Body(x, y), tone * 0.55);
        return Scale(Body(x + col * 13, y + row * 7), tone);
    }

    // The wall that closes a map's sides, in the world's own building stuff.
    uint32_t Wall(int x, int y) const {
        x = Wrap(x), y = Wrap(y);
        // Blocks of w x h, each row shifted by half a block; the mortar, lit top-left edges.
        auto blocks = [&](int w, int h, uint32_t stone, uint32_t mortar) {
            const int row = y / h;
            const int bx = (x + (row % 2) * (w / 2)) % w;
            if (y % h == h - 1 || bx == w - 1) return mortar;
            if (y % h == 0 || bx == 0) return Mix(stone, Rgb(255, 255, 255), 0.25);
            return stone;
        };
        switch (m_) {
            case SceneryMotif::kStars:  // a column of dark crystal, its facets catching starlight
                if (std::abs((x - 20) * 2 - (y % 20)) < 2 || std::abs((x - 20) * 2 + (y % 20) - 20) < 2)
                    return Rgb(150, 140, 240);
                return x < 20 ? Rgb(64, 54, 120) : Rgb(44, 36, 88);
            case SceneryMotif::kDunes:  // long sandstone blocks
                return blocks(40, 13, Body(x, y / 13 * 5), Rgb(150, 100, 58));
            case SceneryMotif::kSnow: {  // blocks of ice, shining along a diagonal
                const uint32_t ice = (x + y) % 20 < 3 ? Rgb(235, 248, 255) : Rgb(150, 200, 235);
                return blocks(20, 20, ice, Rgb(90, 140, 190));
            }
            case SceneryMotif::kLake:  // mossy stones
                return Hash(x / 6, y / 5, 14) % 3 == 0 ? Rgb(70, 130, 70) : Scale(Body(x, y), 0.85);
            case SceneryMotif::kCastle:  // great dressed stones
                return blocks(20, 20, Rgb(104, 98, 118), Rgb(56, 50, 66));
            case SceneryMotif::kMoon:  // layered grey rock
                return (y + x / 5) % 8 == 0 ? Rgb(92, 92, 104) : Scale(Body(x, y), 0.8);
            case SceneryMotif::kDream:  // a candy stick, striped
                return (x + y) % 16 < 8 ? Rgb(250, 120, 160) : Rgb(255, 246, 250);
            case SceneryMotif::kHall:  // a fluted marble pillar
                if (x % 10 == 0) return Rgb(150, 140, 170);
                return x % 10 < 4 ? Rgb(240, 236, 246) : Rgb(206, 200, 220);
        }
        return Rgb(100, 100, 100);
    }

    // A decoration that blocks nothing, standing on the cell's bottom; two looks.
    void Scenery(Picture& p, int x0, int y0, int look) const {
        const double cx = x0 + 20, by = y0 + 40;
        switch (m_) {
            case SceneryMotif::kStars:  // a cluster of glowing crystals
                for (int i = -1; i <= 1; ++i) {
                    const double h = i == 0 ? 26 : 16, bx = cx + i * 8;
                    Triangle(p, bx - 4, by, bx + 4, by, bx + i * 2, by - h,
                             look == 0 ? Rgb(120, 215, 250) : Rgb(230, 150, 250));
                    Line(p, bx, by - 2, bx + i * 1.5, by - h + 6, 0.6, Rgb(235, 250, 255));
                }
                break;
            case SceneryMotif::kDunes:  // a cactus, or a bleached skull's rock
                if (look == 0) {
                    InkedLine(p, cx, by - 1, cx, by - 28, 3.5, Rgb(70, 140, 70));
                    InkedLine(p, cx, by - 14, cx + 9, by - 18, 2.5, Rgb(70, 140, 70));
                    InkedLine(p, cx + 9, by - 18, cx + 9, by - 25, 2.5, Rgb(70, 140, 70));
                    Ellipse(p, cx, by - 31, 2, 2, Rgb(250, 120, 160));
                } else {
                    InkedEllipse(p, cx, by - 7, 12, 7, Rgb(196, 150, 96));
                    Ellipse(p, cx - 4, by - 10, 4, 2, Rgb(226, 186, 130));
                }
                break;
            case SceneryMotif::kSnow:  // a small snowy fir
                InkedLine(p, cx, by - 1, cx, by - 6, 2, Rgb(110, 70, 40));
                Triangle(p, cx - 13, by - 6, cx + 13, by - 6, cx, by - 24, Rgb(40, 100, 80));
                Triangle(p, cx - 10, by - 16, cx + 10, by - 16, cx, by - 34, Rgb(40, 100, 80));
                Triangle(p, cx - 7, by - 16, cx + 7, by - 16, cx, by - 24, Rgb(245, 250, 255));
                Triangle(p, cx - 5, by - 27, cx + 5, by - 27, cx, by - 34, Rgb(245, 250, 255));
                if (look == 1) Ellipse(p, cx + 10, by - 3, 6, 3, Rgb(245, 250, 255));
                break;
            case SceneryMotif::kLake:  // reeds with their brown heads
                for (int i = -1; i <= 1; ++i) {
                    const double bx = cx + i * 7, h = 26 + (i == 0 ? 8 : 0);
                    Line(p, bx, by - 1, bx + i * 3, by - h, 1.0, Rgb(70, 130, 60));
                    if (look == 0 || i == 0)
                        InkedEllipse(p, bx + i * 3, by - h + 3, 2.5, 6, Rgb(130, 80, 45));
                }
                break;
            case SceneryMotif::kCastle:  // a candle stand, lit
                InkedLine(p, cx, by - 1, cx, by - 22, 1.5, Rgb(200, 170, 70));
                InkedLine(p, cx - 8, by - 1, cx + 8, by - 1, 1.5, Rgb(200, 170, 70));
                p.Fill(static_cast<int>(cx) - 2, static_cast<int>(by) - 32, 5, 10, Rgb(245, 240, 225));
                Ellipse(p, cx, by - 36, 2.5, 4, look == 0 ? Rgb(255, 180, 60) : Rgb(150, 200, 255));
                Ellipse(p, cx, by - 35, 1.2, 2, Rgb(255, 250, 200));
                break;
            case SceneryMotif::kMoon:  // a rock with a moon crystal
                InkedEllipse(p, cx - 3, by - 6, 11, 6, Rgb(150, 150, 162));
                Triangle(p, cx + 2, by - 6, cx + 10, by - 6, cx + 7, by - 26,
                         look == 0 ? Rgb(255, 240, 170) : Rgb(170, 230, 255));
                Line(p, cx + 6, by - 9, cx + 7, by - 21, 0.6, Rgb(255, 255, 255));
                break;
            case SceneryMotif::kDream:  // a lollipop, or a sleeping cloud
                if (look == 0) {
                    InkedLine(p, cx, by - 1, cx, by - 20, 1.2, Rgb(250, 250, 250));
                    InkedEllipse(p, cx, by - 27, 8, 8, Rgb(250, 130, 180));
                    Ellipse(p, cx, by - 27, 4.5, 4.5, Rgb(255, 230, 120));
                    Ellipse(p, cx, by - 27, 1.8, 1.8, Rgb(120, 200, 250));
                } else {
                    InkedEllipse(p, cx - 6, by - 8, 8, 7, Rgb(255, 250, 255));
                    InkedEllipse(p, cx + 6, by - 9, 9, 8, Rgb(255, 250, 255));
                    Ellipse(p, cx - 6, by - 8, 7, 6, Rgb(255, 250, 255));
                    Line(p, cx + 2, by - 10, cx + 6, by - 10, 0.5, kInk);  // a closed eye
                }
                break;
            case SceneryMotif::kHall:  // an urn with a plant
                InkedEllipse(p, cx, by - 9, 8, 9, look == 0 ? Rgb(200, 160, 90) : Rgb(150, 170, 210));
                p.Fill(static_cast<int>(cx) - 6, static_cast<int>(by) - 19, 13, 3, Rgb(230, 200, 120));
                for (int i = -1; i <= 1; ++i)
                    InkedEllipse(p, cx + i * 6, by - 24 - (i == 0 ? 4 : 0), 3, 5, Rgb(80, 160, 90));
                break;
        }
    }

  private:
    SceneryMotif m_;
};

enum class Slope { kNone, kUpRight, kUpLeft };

// A ground cell: the surface along the cell's top (or along a slope's diagonal), the body under it.
void GroundCell(Picture& p, const GroundStyle& g, int col, int row, Slope slope, int side) {
    const int x0 = col * kChip, y0 = row * kChip;
    for (int y = 0; y < kChip; ++y) {
        for (int x = 0; x < kChip; ++x) {
            const int rise =
                slope == Slope::kUpRight ? x : (slope == Slope::kUpLeft ? kChip - 1 - x : kChip - 1);
            const int top = kChip - 1 - rise;
            if (y < top) continue;
            const int d = y - top;
            // A slope's band is measured across its diagonal: it looks as deep as the flat ground's.
            const int depth = slope == Slope::kNone ? g.Depth(x) : static_cast<int>(g.Depth(x) * 1.4);
            uint32_t c = d < depth ? g.Surface(x, slope == Slope::kNone ? d : d * 10 / 14) : g.Body(x, y);
            // The ground's ends, by a gap: the side darkened, its outermost column inked.
            const int fromSide = side < 0 ? x : (side > 0 ? kChip - 1 - x : kChip);
            if (fromSide == 0)
                c = kInk;
            else if (fromSide < 4)
                c = Scale(c, 0.7 + 0.08 * fromSide);
            p.At(static_cast<uint32_t>(x0 + x), static_cast<uint32_t>(y0 + y)) = c;
        }
    }
}

void FillCell(Picture& p, int col, int row, auto colour) {
    for (int y = 0; y < kChip; ++y)
        for (int x = 0; x < kChip; ++x)
            p.At(static_cast<uint32_t>(col * kChip + x), static_cast<uint32_t>(row * kChip + y)) =
                colour(x, y);
}

}  // namespace ground
}  // namespace

Picture GroundChipSheet(SceneryMotif world) {
    using namespace ground;
    const GroundStyle g(world);
    Picture p(8 * kChip, 5 * kChip);
    GroundCell(p, g, 0, 0, Slope::kNone, -1);
    GroundCell(p, g, 1, 0, Slope::kNone, 0);
    GroundCell(p, g, 2, 0, Slope::kNone, 1);
    GroundCell(p, g, 3, 0, Slope::kUpRight, 0);
    GroundCell(p, g, 4, 0, Slope::kUpLeft, 0);
    auto block = [&](int col, int row) {
        FillCell(p, col, row, [&](int x, int y) { return g.Block(x, y, col, row); });
    };
    for (int c : {6, 7}) block(c, 0);
    for (int c : {0, 2, 3, 4, 6, 7}) block(c, 1);
    for (int c : {0, 3, 4, 5}) block(c, 2);
    FillCell(p, 1, 2, [&](int x, int y) { return g.Body(x, y); });
    FillCell(p, 2, 2, [&](int x, int y) { return g.Wall(x, y); });
    for (int c : {0, 2}) block(c, 3);
    for (int c = 0; c < 3; ++c) block(c, 4);
    g.Scenery(p, 1 * kChip, 1 * kChip, 0);
    g.Scenery(p, 1 * kChip, 3 * kChip, 1);
    return p;
}

}  // namespace mkdata
