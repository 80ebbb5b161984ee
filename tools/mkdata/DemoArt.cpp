#include "tools/mkdata/DemoArt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "tools/mkdata/BossArt.h"
#include "tools/mkdata/Brush.h"
#include "tools/mkdata/CastleArt.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/DesertSnowArt.h"
#include "tools/mkdata/EffectArt.h"
#include "tools/mkdata/FieldEnemyArt.h"
#include "tools/mkdata/GimmickArt.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/MagicArt.h"
#include "tools/mkdata/MidBossArt.h"
#include "tools/mkdata/PassageArt.h"
#include "tools/mkdata/Picture.h"
#include "tools/mkdata/SpawnedArt.h"

namespace mkdata {
namespace {

const FamilyRegistration kDemoArtFamily{"demoart", &BuildDemoArt};

const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kGold = Rgb(255, 215, 80);

void BlendRect(Picture& p, int x, int y, int w, int h, uint32_t c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(p, i, j, c);
}

void Clear(Picture& p, int x, int y, int w, int h) { p.Fill(x, y, w, h, 0); }

// A trapezoid between rows y0 and y1, centred on cx, with an ink rim.
void Trapezoid(Picture& p, double cx, int y0, int y1, double topHalf, double bottomHalf, uint32_t c) {
    for (int y = y0 - 1; y <= y1; ++y) {
        const double t = y1 == y0 ? 0.0 : std::clamp(static_cast<double>(y - y0) / (y1 - y0), 0.0, 1.0);
        const double half = topHalf + (bottomHalf - topHalf) * t;
        for (int x = static_cast<int>(std::floor(cx - half - 1)); x <= static_cast<int>(std::ceil(cx + half));
             ++x) {
            const bool rim = y == y0 - 1 || y == y1 || x < cx - half || x >= cx + half;
            Blend(p, x, y, rim ? kInk : c);
        }
    }
}

void Outline(Picture& p, int x, int y, int w, int h, uint32_t c) {
    p.Fill(x, y, w, 1, c);
    p.Fill(x, y + h - 1, w, 1, c);
    p.Fill(x, y, 1, h, c);
    p.Fill(x + w - 1, y, 1, h, c);
}

// A rounded box: `fill` inside a two-pixel `rim`.
void Rounded(Picture& p, int x, int y, int w, int h, uint32_t fill, uint32_t rim) {
    const int r = 10;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int dx = i < r ? r - i : (i >= w - r ? i - (w - r - 1) : 0);
            const int dy = j < r ? r - j : (j >= h - r ? j - (h - r - 1) : 0);
            const int d2 = dx * dx + dy * dy;
            if (d2 > r * r) continue;
            const bool edge = d2 > (r - 2) * (r - 2) || (dx == 0 && (j < 2 || j >= h - 2)) ||
                              (dy == 0 && (i < 2 || i >= w - 2));
            p.At(static_cast<uint32_t>(x + i), static_cast<uint32_t>(y + j)) = edge ? rim : fill;
        }
    }
}

// A rounded, translucent panel with a double rim.
void Panel(Picture& p, int x, int y, int w, int h, uint32_t fill, uint32_t rim) {
    Rounded(p, x, y, w, h, fill, rim);
    Outline(p, x + 5, y + 5, w - 10, h - 10, (rim & 0x00FFFFFFu) | 0x70000000u);
}

void Centred(Picture& p, const PictureText& text, int x, int y, int w, int h, std::string_view s,
             uint32_t ink, uint32_t halo) {
    text.Draw(p, x + (w - text.Measure(s)) / 2, y + (h - text.LineHeight()) / 2, s, ink, halo);
}

// Text whose ink (its halo included) has its middle at (cx, cy), within half a pixel: for words that
// must sit in the middle of a bar the game places, where a line box centred by its height would sit
// its capitals high and its width would leave the halo out.
void InkCentred(Picture& p, const PictureText& text, int cx, int cy, std::string_view s, uint32_t ink,
                uint32_t halo) {
    constexpr int kPad = 4;
    Picture scratch(static_cast<uint32_t>(text.Measure(s) + 2 * kPad),
                    static_cast<uint32_t>(text.LineHeight() + 2 * kPad));
    text.Draw(scratch, kPad, kPad, s, ink, halo);
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (uint32_t y = 0; y < scratch.height; ++y) {
        for (uint32_t x = 0; x < scratch.width; ++x) {
            if ((scratch.At(x, y) >> 24) == 0) continue;
            left = std::min(left, static_cast<int>(x));
            right = std::max(right, static_cast<int>(x));
            top = std::min(top, static_cast<int>(y));
            bottom = std::max(bottom, static_cast<int>(y));
        }
    }
    if (right < left) return;
    text.Draw(p, cx + kPad - (left + right) / 2, cy + kPad - (top + bottom) / 2, s, ink, halo);
}

// Text with a thick dark rim: drawn dark at every offset within `rim` pixels, then in its colour.
void Bold(Picture& p, const PictureText& text, int x, int y, std::string_view s, uint32_t ink, int rim) {
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if (dx * dx + dy * dy <= rim * rim) text.Draw(p, x + dx, y + dy, s, kInk, kInk);
    text.Draw(p, x, y, s, ink, ink);
}

void Star(Picture& p, double cx, double cy, double r, uint32_t c) {
    Line(p, cx - r, cy, cx + r, cy, 0.7, c);
    Line(p, cx, cy - r, cx, cy + r, 0.7, c);
    Ellipse(p, cx, cy, r / 3, r / 3, c);
}

// ---------------------------------------------------------------------------------------------
// The heroine.

enum class Look { kStand, kWalk, kRun, kFall, kRise, kCrouch, kHurt, kBall, kClimb, kFront, kSwing, kCast };

struct Figure {
    Look look = Look::kStand;
    int facing = 1;  // 1 right, -1 left, 0 front or back
    int frame = 0;
};

const uint32_t kSkin = Rgb(255, 222, 196);
const uint32_t kHair = Rgb(122, 70, 150);
const uint32_t kDress = Rgb(58, 96, 210);
const uint32_t kStaff = Rgb(150, 96, 50);
const uint32_t kRibbon = Rgb(230, 60, 80);

// The staff, held at (hx, hy), its head `angle` radians from upright towards her front.
void Staff(Picture& p, double hx, double hy, double angle, int d) {
    const double ux = std::sin(angle) * (d == 0 ? 1 : d), uy = -std::cos(angle);
    const double tx = hx + ux * 22, ty = hy + uy * 22;
    InkedLine(p, hx - ux * 20, hy - uy * 20, tx, ty, 1.3, kStaff);
    InkedEllipse(p, tx + ux * 3, ty + uy * 3, 4.5, 4.5, kGold);
    Star(p, tx + ux * 3, ty + uy * 3, 7, Rgb(255, 255, 200, 200));
}

// Draws her with her feet at (cx, by), about 64 pixels tall.
void DrawFigure(Picture& p, double cx, int by, const Figure& f) {
    const int d = f.facing == 0 ? 1 : f.facing;
    const int k = f.frame;
    double lean = 0, crouch = 0, legSpread = 0, legLift = 0;
    switch (f.look) {
        case Look::kWalk:
            legSpread = (k % 2 == 0 ? 4 : -4);
            legLift = k % 2;
            break;
        case Look::kRun:
            lean = 3;
            legSpread = (k % 2 == 0 ? 7 : -7);
            legLift = 2;
            break;
        case Look::kRise:
            legLift = 5;
            break;
        case Look::kFall:
            legSpread = 5;
            break;
        case Look::kCrouch:
            crouch = 14;
            break;
        case Look::kHurt:
            lean = -4;
            legSpread = 5;
            break;
        default:
            break;
    }
    if (f.look == Look::kBall) {
        InkedEllipse(p, cx, by - 18, 17, 17, kDress);
        InkedEllipse(p, cx + d * 5, by - 26, 9, 8, kSkin);
        Ellipse(p, cx + d * 3, by - 31, 9, 5, kHair);
        Ellipse(p, cx + d * 9, by - 26, 1.2, 2, kInk);
        for (int i = 0; i < 3; ++i)
            Line(p, cx - d * (19 + 4 * i), by - 30 + 10 * i, cx - d * (26 + 4 * i), by - 30 + 10 * i, 0.8,
                 Rgb(200, 220, 255, 180));
        return;
    }
    const double bx = cx + d * lean;
    const int top = by - 64 + static_cast<int>(crouch);
    const int waist = by - 14 - static_cast<int>(legLift);
    // Hair falling behind her (all round from the back).
    if (f.look == Look::kClimb) {
        InkedEllipse(p, bx, top + 22, 10, 14, kHair);
    } else if (f.facing != 0) {
        InkedEllipse(p, bx - d * 7, top + 20, 6, 12, kHair);
    }
    // Legs and shoes.
    if (f.look != Look::kCrouch) {
        const double l1 = bx - 4 + legSpread * 0.5 * d, l2 = bx + 4 - legSpread * 0.5 * d;
        InkedLine(p, l1, waist, l1 - legSpread * 0.3 * d, by - 3 - legLift, 1.8, kSkin);
        InkedLine(p, l2, waist, l2 + legSpread * 0.3 * d, by - 3, 1.8, kSkin);
        InkedEllipse(p, l1 - legSpread * 0.3 * d + d * 1.5, by - 3 - legLift, 3.5, 2.2, Rgb(120, 50, 40));
        InkedEllipse(p, l2 + legSpread * 0.3 * d + d * 1.5, by - 3, 3.5, 2.2, Rgb(120, 50, 40));
    }
    // Dress: a bell, flaring when she falls or rises.
    const double flare = f.look == Look::kFall ? 17 : (f.look == Look::kRise ? 15 : 13);
    const int dressTop = top + 22;
    const int dressBottom = f.look == Look::kCrouch ? by - 2 : waist + 2;
    Trapezoid(p, bx, dressTop, dressBottom, 6, flare, kDress);
    for (int y = dressBottom - 4; y < dressBottom - 1; ++y)
        BlendRect(p, static_cast<int>(bx - flare + 2), y, static_cast<int>(2 * flare - 3), 1,
                  Rgb(255, 255, 255, 200));
    BlendRect(p, static_cast<int>(bx - 5), dressTop, 10, 3, kWhite);  // collar
    Ellipse(p, bx, dressTop + 4, 2.5, 2, kRibbon);
    // The back arm.
    const double shoulderY = dressTop + 5;
    if (f.look != Look::kClimb) InkedLine(p, bx - d * 4, shoulderY, bx - d * 8, shoulderY + 12, 1.5, kSkin);
    // Head.
    const double hy = top + 11;
    InkedEllipse(p, bx, hy, 10, 10, kSkin);
    if (f.look == Look::kClimb) {
        Ellipse(p, bx, hy - 1, 10.5, 10.5, kHair);
    } else {
        Ellipse(p, bx - d * 2, hy - 5, 10.5, 6.5, kHair);  // fringe
        if (f.facing != 0) Ellipse(p, bx - d * 7, hy, 4, 8, kHair);
        const double ex = bx + d * 4;
        if (f.look == Look::kHurt) {
            Line(p, ex - 2, hy - 1, ex + 2, hy + 3, 0.6, kInk);
            Line(p, ex - 2, hy + 3, ex + 2, hy - 1, 0.6, kInk);
        } else if (f.facing == 0) {
            Ellipse(p, bx - 4, hy + 1, 1.3, 2.2, kInk);
            Ellipse(p, bx + 4, hy + 1, 1.3, 2.2, kInk);
            Line(p, bx - 1.5, hy + 6, bx + 1.5, hy + 6, 0.5, Rgb(200, 80, 90));
        } else {
            Ellipse(p, ex, hy + 1, 1.3, 2.4, kInk);
            Ellipse(p, ex + d * 1, hy + 6, 1.6, 0.6, Rgb(200, 80, 90));
            Ellipse(p, ex - d * 2, hy + 4, 1.8, 1.0, Rgb(255, 160, 170));
        }
    }
    // Ribbon on top.
    InkedEllipse(p, bx - d * 4, top + 1, 3.5, 2.5, kRibbon);
    InkedEllipse(p, bx - d * 9, top + 2, 3.5, 2.5, kRibbon);
    // The front arm and the staff.
    double angle = 0.15, hx = bx + d * 10, hyHand = shoulderY + 9;
    switch (f.look) {
        case Look::kRun:
            angle = 0.9;
            break;
        case Look::kFall:
        case Look::kRise:
            angle = -0.3;
            hyHand = shoulderY - 6;
            break;
        case Look::kHurt:
            angle = -0.8;
            hx = bx + d * 8;
            hyHand = shoulderY - 4;
            break;
        case Look::kClimb:
            hx = bx + (k % 2 == 0 ? -9 : 9);
            hyHand = shoulderY - 12;
            InkedLine(p, bx - (hx - bx), shoulderY, bx - (hx - bx) * 1.1, shoulderY - 6, 1.5, kSkin);
            InkedLine(p, bx, shoulderY, hx, hyHand, 1.5, kSkin);
            InkedEllipse(p, hx, hyHand, 2.5, 2.5, kSkin);
            InkedLine(p, bx - 10, by - 20, bx + 10, top + 14, 1.2, kStaff);  // carried on her back
            return;
        case Look::kFront:
            hx = bx + 9;
            hyHand = top + 4 - (k % 2);
            angle = 0.0;
            break;
        case Look::kSwing:
            angle = -1.2 + 0.5 * std::min(k, 6);
            hyHand = shoulderY + 2;
            // The arc the head of the staff draws.
            for (double a = -1.2; a <= angle; a += 0.05)
                Ellipse(p, hx + std::sin(a) * d * 28, hyHand - std::cos(a) * 28, 3.5, 3.5,
                        Rgb(255, 250, 200, 90));
            break;
        case Look::kCast:
            angle = 1.35;
            hyHand = shoulderY + 3;
            for (int i = 0; i < 4; ++i)
                Star(p, hx + d * (30 + 8 * i + (k % 3) * 2), hyHand - 10 + ((i * 7 + k * 3) % 20),
                     3 + (i + k) % 3, Rgb(255, 240, 150, 230));
            break;
        default:
            break;
    }
    InkedLine(p, bx + d * 4, shoulderY, hx, hyHand, 1.5, kSkin);
    Staff(p, hx, hyHand, angle, d);
    InkedEllipse(p, hx, hyHand, 2.5, 2.5, kSkin);
    if (f.look == Look::kFront) {
        for (int i = 0; i < 5; ++i)
            Star(p, bx - 14 + 7 * i, top - 2 + ((i * 5 + k) % 7), 2.5, Rgb(255, 250, 180, 230));
    }
}

// The sheet's cells, from the heroine's drawing: both directions of each pose, carrying included.
std::vector<HeroineCell> MakeCells() {
    std::vector<HeroineCell> c;
    // A row of `n` cells of w x h from (x, y), stepping `step`.
    auto row = [&](int x, int y, int w, int h, int n, int facing, int pose, int step = 0) {
        for (int i = 0; i < n; ++i) c.push_back({x + i * (step ? step : w), y, w, h, facing, pose, i});
    };
    auto both = [&](int xr, int xl, int y, int w, int h, int n, int pose) {
        row(xr, y, w, h, n, 1, pose);
        row(xl, y, w, h, n, -1, pose);
    };
    both(0, 160, 0, 40, 80, 4, 0);      // stand
    both(0, 240, 160, 40, 80, 6, 2);    // walk
    both(0, 480, 320, 80, 80, 6, 4);    // run
    both(240, 480, 240, 80, 80, 3, 6);  // fall
    both(0, 120, 240, 40, 80, 3, 8);    // rise
    both(0, 320, 768, 80, 74, 4, 10);
    both(0, 160, 80, 40, 80, 4, 12);  // crouch
    both(0, 240, 480, 80, 80, 3, 16);
    row(0, 560, 122, 104, 8, 1, 18);
    row(0, 664, 122, 104, 8, -1, 18);
    both(480, 712, 480, 58, 80, 4, 20);  // ball
    both(336, 208, 1038, 32, 74, 4, 24);
    row(960, 0, 78, 78, 8, 1, 26);
    row(960, 156, 78, 78, 8, -1, 26);
    row(960, 78, 78, 78, 11, 1, 26);
    row(960, 234, 78, 78, 11, -1, 26);
    row(960, 393, 60, 80, 6, 1, 28);
    row(960, 313, 60, 80, 6, -1, 28);
    row(1380, 393, 60, 80, 4, 1, 30);
    row(1380, 313, 60, 80, 4, -1, 30);
    both(0, 7 * 129, 1260, 129, 119, 7, 32);  // staff swings
    both(0, 7 * 129, 1379, 129, 119, 7, 34);
    row(0, 1498, 129, 119, 1, 1, 34);
    row(903, 1498, 129, 119, 1, -1, 34);
    both(129, 8 * 129, 1498, 129, 119, 6, 36);
    both(0, 7 * 129, 1617, 129, 119, 6, 36);
    row(800, 768, 131, 106, 9, 1, 38);
    row(800, 980, 131, 106, 9, -1, 38);
    row(800, 874, 131, 106, 8, 1, 38);
    row(800, 1086, 131, 106, 8, -1, 38);
    row(740, 0, 40, 80, 2, 0, 40);  // climbing, seen from behind
    row(0, 1038, 52, 74, 4, 0, 43);
    row(320, 80, 80, 80, 8, 0, 44);  // taking a magic, facing the player
    row(0, 842, 80, 98, 9, 0, 45);
    row(0, 940, 80, 98, 10, 0, 45);
    c.push_back({640, 0, 50, 80, 1, 14, 0});  // hurt (and going down)
    c.push_back({690, 0, 50, 80, -1, 14, 0});
    // Carrying: stand, walk, fall, rise.
    both(320, 480, 0, 40, 80, 4, 100);
    both(480, 720, 160, 40, 80, 6, 102);
    both(240, 480, 400, 80, 80, 3, 106);
    both(0, 120, 400, 40, 80, 3, 108);
    return c;
}

Look LookOf(int pose) {
    switch (pose) {
        case 0:
        case 100:
            return Look::kStand;
        case 2:
        case 102:
            return Look::kWalk;
        case 4:
        case 16:
            return Look::kRun;
        case 6:
        case 106:
            return Look::kFall;
        case 8:
        case 108:
            return Look::kRise;
        case 12:
            return Look::kCrouch;
        case 14:
            return Look::kHurt;
        case 20:
            return Look::kBall;
        case 40:
            return Look::kClimb;
        case 43:
        case 44:
        case 45:
            return Look::kFront;
        case 32:
        case 34:
        case 36:
            return Look::kSwing;
        default:
            return Look::kCast;
    }
}

// Where her feet stand in a cell: the horizontal offsets the drawing applies move her off centre.
double BodyX(const HeroineCell& cell) {
    switch (cell.pose) {
        case 32:
        case 34:
        case 36:
            return cell.facing > 0 ? 39 : cell.w - 39;
        case 20:
            return cell.facing > 0 ? 39 : 19;
        default:
            return cell.w / 2.0;
    }
}

Picture HeroineSheet(const Picture& base) {
    Picture p(base.width, base.height);
    for (const HeroineCell& cell : HeroineCells()) {
        // Each cell is drawn alone and then copied, so a figure never spills into a neighbour.
        Picture one(static_cast<uint32_t>(cell.w), static_cast<uint32_t>(cell.h));
        Figure f{LookOf(cell.pose), cell.facing, cell.frame};
        DrawFigure(one, BodyX(cell), cell.h - 1, f);
        if (cell.pose == 100 || cell.pose == 102 || cell.pose == 106 || cell.pose == 108) {
            // Carrying: a crate held over her head.
            InkedEllipse(one, BodyX(cell), 6, 9, 5, Rgb(200, 150, 90));
        }
        for (int j = 0; j < cell.h; ++j)
            for (int i = 0; i < cell.w; ++i)
                p.At(static_cast<uint32_t>(cell.x + i), static_cast<uint32_t>(cell.y + j)) =
                    one.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
    }
    return p;
}

// ---------------------------------------------------------------------------------------------
// Asuka: a girl in red under a pointed hat, a long tail of hair behind her and a wand in her hand.

const uint32_t kAsukaHair = Rgb(196, 44, 48);
const uint32_t kAsukaHairLight = Rgb(236, 96, 88);
const uint32_t kAsukaCoat = Rgb(120, 26, 44);
const uint32_t kAsukaTrim = Rgb(240, 196, 96);
const uint32_t kAsukaHat = Rgb(44, 28, 64);
const uint32_t kAsukaBoots = Rgb(60, 36, 40);
const uint32_t kAsukaGem = Rgb(255, 70, 90);

// The pose's look: 0 stand, 2 run, 4 fall, 6 rise, 8 cast, 10 hurt.
void DrawAsuka(Picture& p, double cx, int by, int pose, int d, int k) {
    // Everything below is laid out for a girl 60 pixels tall from her soles to her hat's tip.
    const double s = 1.0;
    double lean = 0, legSpread = 0, legLift = 0, flare = 10, hairLift = 0;
    double armAngle = 0.5;  // the wand arm from hanging (0) to pointing ahead (1.57)
    switch (pose) {
        case 0:
            hairLift = (k % 4 == 1 || k % 4 == 2) ? 1 : 0;
            break;
        case 2:
            lean = 3;
            legSpread = (k % 3 - 1) * 7.0 * (k < 3 ? 1 : -1);
            legLift = k % 2 ? 2 : 0;
            hairLift = 5;
            armAngle = 1.0;
            break;
        case 4:
            legSpread = 6;
            flare = 13;
            hairLift = -6;
            armAngle = 2.3;
            break;
        case 6:
            legLift = 5;
            flare = 12;
            hairLift = 7;
            armAngle = 2.6;
            break;
        case 8:
            armAngle = 1.2 + 0.12 * k;
            break;
        case 10:
            lean = -2;
            legSpread = 5;
            hairLift = 4;
            armAngle = 2.0;
            break;
        default:
            break;
    }
    const double bx = cx + d * lean;
    const double top = by - 60 * s;
    const double hy = top + 19 * s;  // head centre
    const double waist = by - 15 * s - legLift;
    // The tail of hair behind her, swinging up when she moves.
    const double tx = bx - d * 9 * s, ty = hy + 14 * s - hairLift;
    InkedLine(p, bx - d * 5 * s, hy - 2, tx, ty, 3.2 * s, kAsukaHair);
    InkedEllipse(p, tx, ty + 1, 2.6 * s, 3.2 * s, kAsukaHair);
    // Legs in dark stockings and boots.
    const double l1 = bx - 3 + legSpread * 0.5 * d, l2 = bx + 3 - legSpread * 0.5 * d;
    InkedLine(p, l1, waist, l1 - legSpread * 0.4 * d, by - 3 - legLift, 1.6, kAsukaHat);
    InkedLine(p, l2, waist, l2 + legSpread * 0.4 * d, by - 3, 1.6, kAsukaHat);
    InkedEllipse(p, l1 - legSpread * 0.4 * d + d * 1.5, by - 3 - legLift, 3.2, 2.0, kAsukaBoots);
    InkedEllipse(p, l2 + legSpread * 0.4 * d + d * 1.5, by - 3, 3.2, 2.0, kAsukaBoots);
    // The coat: a bell from the shoulders with a gold hem and a row of buttons.
    const int coatTop = static_cast<int>(hy + 8 * s);
    const int coatBottom = static_cast<int>(waist + 3);
    Trapezoid(p, bx, coatTop, coatBottom, 5 * s, flare * s, kAsukaCoat);
    BlendRect(p, static_cast<int>(bx - flare * s + 1), coatBottom - 2, static_cast<int>(2 * flare * s - 1), 2,
              kAsukaTrim);
    for (int i = 0; i < 3; ++i) Ellipse(p, bx + d * 1.5, coatTop + 4 + 5 * i, 0.9, 0.9, kAsukaTrim);
    // The back arm.
    const double shoulderY = coatTop + 3;
    InkedLine(p, bx - d * 3, shoulderY, bx - d * 7, shoulderY + 10, 1.3, kAsukaCoat);
    // The head: face, fringe, a sharp eye, the mouth.
    InkedEllipse(p, bx, hy, 7.5 * s, 7.5 * s, kSkin);
    Ellipse(p, bx - d * 2, hy - 4, 8, 4.5, kAsukaHair);
    Ellipse(p, bx - d * 5, hy + 1, 3.5, 6, kAsukaHair);
    Line(p, bx - d * 6, hy - 6, bx + d * 3, hy - 6, 0.6, kAsukaHairLight);
    const double ex = bx + d * 3.5;
    if (pose == 10) {
        Line(p, ex - 1.5, hy - 0.5, ex + 1.5, hy + 2.5, 0.6, kInk);
        Line(p, ex - 1.5, hy + 2.5, ex + 1.5, hy - 0.5, 0.6, kInk);
        Ellipse(p, ex + d * 0.5, hy + 5, 1.2, 1.2, Rgb(150, 40, 50));
    } else {
        Ellipse(p, ex, hy + 1, 1.1, 2.0, kInk);
        Line(p, ex - d * 1.5, hy - 1.8, ex + d * 1.5, hy - 1.0, 0.45, kInk);  // the brow, set
        Line(p, ex - d * 0.5, hy + 5, ex + d * 1.5, hy + 4.5, 0.4, Rgb(170, 60, 70));
    }
    // The pointed hat, its tip bent back, with a red band.
    const double brimY = hy - 5;
    InkedEllipse(p, bx, brimY, 10 * s, 2.2 * s, kAsukaHat);
    for (int j = 0; j < 13; ++j) {
        const double t = j / 13.0;
        const double w = 6.0 * (1.0 - t) + 0.8;
        const double x = bx - d * (3.0 * t * t * 2.0);
        Ellipse(p, x, brimY - 1 - j, w + 1, 1.0, kInk);
    }
    for (int j = 0; j < 13; ++j) {
        const double t = j / 13.0;
        const double w = 6.0 * (1.0 - t) + 0.2;
        const double x = bx - d * (3.0 * t * t * 2.0);
        Ellipse(p, x, brimY - 1 - j, w, 0.9, kAsukaHat);
    }
    BlendRect(p, static_cast<int>(bx - 5), static_cast<int>(brimY - 3), 10, 2, kAsukaGem);
    // The wand arm and the wand with its gem; casting, a red glow grows at the gem.
    const double ax = bx + d * 3, ay = shoulderY;
    // Casting, she holds the wand close so the glow stays inside her narrow cells.
    const double arm = pose == 8 ? 6.5 : 9.0;
    const double hx = ax + d * std::sin(armAngle) * arm, hyHand = ay + std::cos(armAngle) * arm;
    InkedLine(p, ax, ay, hx, hyHand, 1.3, kAsukaCoat);
    InkedEllipse(p, hx, hyHand, 1.8, 1.8, kSkin);
    const double wx = hx + d * std::sin(armAngle - 0.4) * arm, wy = hyHand + std::cos(armAngle - 0.4) * arm;
    Line(p, hx, hyHand, wx, wy, 0.8, kInk);
    InkedEllipse(p, wx, wy, 2.0, 2.0, kAsukaGem);
    if (pose == 8) {
        const double r = 1.5 + 1.0 * k;
        Ellipse(p, wx, wy, r, r, Rgb(255, 90, 90, 90));
        Star(p, wx, wy, r + 1.5, Rgb(255, 200, 200, 200));
    }
}

// Copies `src` scaled by a whole factor, over what is there.
void BlitScaled(Picture& p, const Picture& src, int x, int y, int scale) {
    for (uint32_t j = 0; j < src.height; ++j)
        for (uint32_t i = 0; i < src.width; ++i)
            for (int b = 0; b < scale; ++b)
                for (int a = 0; a < scale; ++a)
                    Blend(p, x + static_cast<int>(i) * scale + a, y + static_cast<int>(j) * scale + b,
                          src.argb[j * src.width + i]);
}

// ---------------------------------------------------------------------------------------------
// The title.

void Sky(Picture& p, bool dawn) {
    for (int y = 0; y < 600; ++y) {
        const double t = y / 600.0;
        const uint32_t c = dawn ? Rgb(static_cast<int>(70 + 180 * t), static_cast<int>(80 + 90 * t),
                                      static_cast<int>(160 - 20 * t))
                                : Rgb(static_cast<int>(16 + 60 * t), static_cast<int>(20 + 30 * t),
                                      static_cast<int>(60 + 70 * t));
        p.Fill(0, y, 800, 1, c);
    }
    for (int i = 0; i < 90; ++i) {
        const int x = (i * 379) % 800, y = (i * 211) % 330;
        Blend(p, x, y, Rgb(255, 255, 230, dawn ? 90 : 220));
        if (i % 7 == 0) Star(p, x, y, 3, Rgb(255, 255, 230, dawn ? 90 : 200));
    }
    // The moon (or the rising sun), low and to the right.
    if (dawn) {
        Ellipse(p, 640, 470, 70, 70, Rgb(255, 220, 150, 120));
        Ellipse(p, 640, 470, 48, 48, Rgb(255, 240, 190));
    } else {
        Ellipse(p, 660, 110, 60, 60, Rgb(255, 250, 210, 40));
        Ellipse(p, 660, 110, 38, 38, Rgb(255, 248, 215));
        Ellipse(p, 676, 100, 34, 34, Rgb(38, 44, 88));
    }
    // Two rows of hills.
    for (int x = 0; x < 800; ++x) {
        const int far = static_cast<int>(470 + 25 * std::sin(x / 90.0) + 12 * std::sin(x / 37.0));
        const int near = static_cast<int>(520 + 18 * std::sin(x / 140.0 + 1.0));
        p.Fill(x, far, 1, 600 - far, dawn ? Rgb(110, 110, 140) : Rgb(38, 50, 92));
        p.Fill(x, near, 1, 600 - near, dawn ? Rgb(80, 120, 90) : Rgb(22, 40, 60));
    }
    // The heroine, watching from the near hill on the left.
    Picture her(60, 80);
    DrawFigure(her, 30, 79, Figure{Look::kStand, 1, 0});
    BlitScaled(p, her, 30, 542 - 160, 2);
}

struct MenuItem {
    const char* text;
    int cx, cy;  // centre in the menu picture (the bar's centre less the picture's place, 121, 298)
};
constexpr MenuItem kMenu[] = {
    {"START", 277, 80},   {"OPTIONS", 277, 15}, {"ACHIEVEMENTS", 76, 80},
    {"ARCHIVE", 460, 80}, {"QUIT", 277, 145},
};

Picture Title(const Picture& base, bool dawn, const PictureText& logo, const PictureText& sub,
              const PictureText& item, const PictureText& label) {
    Picture p = base;
    Sky(p, dawn);
    // The achievements screen's play-time digits (10 x 17 each from x 800) and their colon.
    Clear(p, 800, 569, 140, 17);
    for (int d = 0; d < 10; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        Centred(p, label, 800 + 10 * d, 569, 10, 17, digit, kWhite, kInk);
    }
    Centred(p, label, 930, 569, 10, 17, ":", kWhite, kInk);
    // The menu picture: the five words where the highlight bar rests.
    Clear(p, 0, 600, 521, 161);
    for (const MenuItem& m : kMenu) {
        const int w = item.Measure(m.text);
        const int x = std::clamp(m.cx - w / 2, 2, 519 - w);
        Bold(p, item, x, 600 + m.cy - item.LineHeight() / 2, m.text, kWhite, 2);
    }
    // The highlight bar's five frames: a gold band that swells and fades back.
    Clear(p, 521, 600, 187, 100);
    for (int k = 0; k < 5; ++k) {
        const int glow = 110 + 30 * (k < 3 ? k : 4 - k);
        for (int i = 0; i < 187; ++i) {
            const double e = std::min(i, 186 - i) / 30.0;
            const int a = static_cast<int>(glow * std::min(1.0, e));
            p.Fill(521 + i, 600 + 20 * k, 1, 20, Rgb(255, 200, 80, a));
            p.Fill(521 + i, 600 + 20 * k + 2, 1, 1, Rgb(255, 245, 200, a));
            p.Fill(521 + i, 600 + 20 * k + 17, 1, 1, Rgb(255, 245, 200, a));
        }
        for (int j = 0; j < 7; ++j) {
            p.Fill(521 + 6 + j, 600 + 20 * k + 4 + j, 1, 13 - 2 * j, kGold);  // pointers at both ends
            p.Fill(521 + 180 - j, 600 + 20 * k + 4 + j, 1, 13 - 2 * j, kGold);
        }
    }
    // The logo.
    Clear(p, 0, 761, 800, 186);
    const std::string_view name = "NURIHA";
    const int lw = logo.Measure(name);
    Bold(p, logo, 400 - lw / 2, 761 + 8, name, dawn ? Rgb(255, 190, 120) : kGold, 5);
    const std::string_view tag = "~ the witch of the moon shards ~";
    Bold(p, sub, 400 - sub.Measure(tag) / 2, 761 + 20 + logo.LineHeight(), tag, Rgb(220, 230, 255), 2);
    for (int i = 0; i < 6; ++i)
        Star(p, 400 - lw / 2 - 20 + (lw + 40) * (i % 2), 761 + 30 + 30 * (i / 2), 6, kGold);
    return p;
}

// ---------------------------------------------------------------------------------------------
// The HUD, pause menu and game over.

void Heart(Picture& p, int x, int y, bool full) {
    const uint32_t fill = full ? Rgb(235, 50, 80) : Rgb(70, 60, 80, 200);
    const uint32_t rim = full ? kInk : Rgb(200, 200, 210);
    for (int pass = 0; pass < 2; ++pass) {
        const double g = pass == 0 ? 1.5 : 0;
        const uint32_t c = pass == 0 ? rim : fill;
        Ellipse(p, x + 9, y + 10, 6.5 + g, 6.5 + g, c);
        Ellipse(p, x + 19, y + 10, 6.5 + g, 6.5 + g, c);
        for (int j = 0; j < 13 + static_cast<int>(g); ++j) {
            const double half = 12.5 + g - j;
            BlendRect(p, static_cast<int>(x + 14 - half), y + 12 + j, static_cast<int>(2 * half), 1, c);
        }
    }
    if (full) Ellipse(p, x + 8, y + 8, 2.5, 2, Rgb(255, 220, 230));
}

void Coin(Picture& p, double cx, double cy) {
    InkedEllipse(p, cx, cy, 7, 7, kGold);
    Ellipse(p, cx, cy, 4, 4, Rgb(230, 170, 40));
}

void Balloon(Picture& p);

// The shop's jars: bright colours round the hue circle.
uint32_t JarColour(int k) {
    const int h = (k * 47) % 360;
    auto wave = [&](int shift) { return 140 + static_cast<int>(100 * std::cos((h + shift) * 3.14159265 / 180)); };
    return Rgb(wave(0), wave(120), wave(240), 230);
}

Picture MainSheet(const Picture& base, const PictureText& label, const PictureText& digits,
                  const PictureText& big, const PictureText& menu) {
    Picture p = base;
    // The HUD panel: frames for the two magic icons, the hearts' row, the lives and money marks.
    Clear(p, 0, 0, 304, 100);
    Panel(p, 0, 0, 304, 100, Rgb(20, 30, 70, 170), Rgb(170, 190, 255, 230));
    InkedEllipse(p, 46, 46, 42, 42, Rgb(60, 70, 130, 200));
    // The lives mark: her face; the money mark: a coin.
    Picture face(60, 80);
    DrawFigure(face, 30, 79, Figure{Look::kStand, 1, 0});
    for (int j = 0; j < 22; ++j)
        for (int i = 0; i < 24; ++i)
            Blend(p, 132 + i, 43 + j, face.At(static_cast<uint32_t>(18 + i), static_cast<uint32_t>(14 + j)));
    Coin(p, 207, 53);
    label.Draw(p, 150, 68, "LIVES", Rgb(200, 220, 255), kInk);
    label.Draw(p, 222, 68, "MONEY", Rgb(255, 230, 150), kInk);
    // Digits, hearts.
    Clear(p, 304, 0, 120, 20);
    for (int d = 0; d < 10; ++d) {
        const std::string s(1, static_cast<char>('0' + d));
        Centred(p, digits, 304 + 12 * d, 0, 12, 20, s, kWhite, kInk);
    }
    Clear(p, 304, 20, 56, 28);
    Heart(p, 304, 20, true);
    Heart(p, 332, 20, false);
    // The switch timers' bars: the appearing blocks blue, the hidden ones red.
    Clear(p, 496, 0, 400, 28);
    for (int i = 0; i < 400; ++i) {
        const int s = 40 * i / 400;
        p.Fill(496 + i, 1, 1, 12, Rgb(70 + s, 140 + s, 255));
        p.Fill(496 + i, 15, 1, 12, Rgb(255, 90 + s, 90 + s));
    }
    p.Fill(496, 3, 400, 2, Rgb(200, 230, 255));
    p.Fill(496, 17, 400, 2, Rgb(255, 210, 210));
    // The pause panel: a header, room for the items and, below, the magic's explanation.
    Clear(p, 0, 100, 448, 461);
    Panel(p, 0, 100, 448, 461, Rgb(20, 24, 60, 225), Rgb(190, 200, 255));
    Bold(p, big, 224 - big.Measure("PAUSE") / 2, 100 + 16, "PAUSE", kGold, 2);
    p.Fill(30, 100 + 276, 388, 2, Rgb(190, 200, 255, 160));
    label.Draw(p, 120, 100 + 282, "MAGIC IN HAND", Rgb(200, 220, 255), kInk);
    // The cursor bar and the words it selects. The game shows the words through a window 160 rows tall
    // (its items' bars rest at rows 10, 76 and 142 of it, the confirmation's at 76 and 142) and 40 right
    // of the bar's left end. The last row's bar would run 32 rows past the window's foot, so the bar is
    // a band over the top kBarBand rows of its 50, and every word has its ink's middle on the middle of
    // its band, across and down.
    constexpr int kBarBand = 18, kBarWidth = 330, kWindowInset = 40;
    Clear(p, 448, 260, kBarWidth, 50);
    // No inner line: in a band this low it would cross the words.
    Rounded(p, 448, 260, kBarWidth, kBarBand, Rgb(255, 220, 110, 110), Rgb(255, 235, 150, 240));
    const int across = kBarWidth / 2 - kWindowInset;
    auto item = [&](int window, int barTop, std::string_view s) {
        InkCentred(p, menu, window + across, 100 + barTop + kBarBand / 2, s, kWhite, kInk);
    };
    Clear(p, 448, 100, 229, 160);
    item(448, 10, "RESUME");
    item(448, 76, "RETRY (-1 LIFE)");
    item(448, 142, "QUIT TO TITLE");
    Clear(p, 677, 100, 150, 160);
    Centred(p, label, 677, 100 + 8, 150, 24, "Quit to the", Rgb(255, 230, 120), kInk);
    Centred(p, label, 677, 100 + 30, 150, 24, "title?", Rgb(255, 230, 120), kInk);
    item(677, 76, "YES");
    item(677, 142, "NO");
    Balloon(p);
    return p;
}

Picture GameOverSheet(const Picture& base, const PictureText& logo, const PictureText& big) {
    Picture p = base;
    for (int y = 0; y < 489; ++y) p.Fill(0, y, 800, 1, Rgb(40 + y / 12, 10, 30 + y / 20, 235));
    for (int i = 0; i < 40; ++i) Star(p, (i * 257) % 800, (i * 131) % 489, 2, Rgb(255, 200, 220, 120));
    // The logo.
    Clear(p, 0, 773, 506, 118);
    const std::string_view text = "GAME OVER";
    Bold(p, logo, 253 - logo.Measure(text) / 2, 773 + (118 - logo.LineHeight()) / 2, text, Rgb(230, 60, 80),
         4);
    // The heroine: waiting, cheered (continue), downcast (give up).
    Clear(p, 0, 489, 792, 162);
    for (int k = 0; k < 3; ++k) {
        Picture her(60, 80);
        const Look look = k == 0 ? Look::kStand : (k == 1 ? Look::kFront : Look::kHurt);
        DrawFigure(her, 30, 79, Figure{look, k == 1 ? 0 : 1, 0});
        BlitScaled(p, her, 264 * k + 72, 489, 2);
        if (k == 0) Centred(p, big, 264 * k, 489 + 140, 264, 22, "...", kWhite, kInk);
    }
    // The choice panel, its cursor bar and the two choices (rows at 15 and 87 of their picture).
    Clear(p, 536, 651, 353, 189);
    Panel(p, 536, 651, 353, 189, Rgb(30, 10, 30, 220), Rgb(255, 170, 190));
    Clear(p, 251, 651, 285, 23);
    Panel(p, 251, 651, 285, 23, Rgb(255, 210, 120, 130), Rgb(255, 235, 160));
    Clear(p, 0, 651, 251, 122);
    Centred(p, big, 0, 651 + 15, 251, 23, "CONTINUE", kWhite, kInk);
    Centred(p, big, 0, 651 + 87, 251, 23, "GIVE UP", kWhite, kInk);
    return p;
}

// ---------------------------------------------------------------------------------------------
// The enemy shots: glowing shapes in dark-magic colours, drawn into their cells over a clear ground.

uint32_t ShotColour(const ShotCell& c, double t) {
    // t 0 at the core, 1 at the rim: from a pale core to a violet or crimson edge.
    const bool warm = std::string_view(c.file) == "img/asuka_ball.png";
    const int r = warm ? 255 : static_cast<int>(250 - 90 * t);
    const int g = warm ? static_cast<int>(230 - 170 * t) : static_cast<int>(235 - 190 * t);
    const int b = warm ? static_cast<int>(200 - 170 * t) : 255;
    return Rgb(r, g, b);
}

// A soft disc: opaque to 70 percent of its radius, fading to the rim.
void Glow(Picture& p, const ShotCell& c, double cx, double cy, double rx, double ry) {
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry); ++j) {
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx); ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.0) continue;
            const int a = d < 0.7 ? 255 : static_cast<int>(255 * (1.0 - d) / 0.3);
            Blend(p, i, j, (ShotColour(c, d) & 0x00FFFFFFu) | (static_cast<uint32_t>(a) << 24));
        }
    }
}

void DrawShot(Picture& p, const ShotCell& c) {
    Clear(p, c.x, c.y, c.w, c.h);
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    const double rx = c.w / 2.0 - 1, ry = c.h / 2.0 - 1;
    const double dir = c.facingLeft ? -1.0 : 1.0;
    switch (c.shape) {
        case ShotCell::kOrb:
            Glow(p, c, cx, cy, rx, ry);
            Ellipse(p, cx - rx / 4, cy - ry / 4, rx / 5, ry / 5, Rgb(255, 255, 255, 220));
            break;
        case ShotCell::kRing:
            Glow(p, c, cx, cy, rx, ry);
            for (int j = c.y; j < c.y + c.h; ++j)
                for (int i = c.x; i < c.x + c.w; ++i) {
                    const double dx = (i + 0.5 - cx) / (rx * 0.55), dy = (j + 0.5 - cy) / (ry * 0.55);
                    if (dx * dx + dy * dy <= 1.0)
                        p.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) = 0;
                }
            break;
        case ShotCell::kStar:
            Glow(p, c, cx, cy, rx * 0.45, ry * 0.45);
            for (int k = 0; k < 4; ++k) {
                const double a = k * 3.14159265 / 4;
                Line(p, cx - std::cos(a) * rx * 0.9, cy - std::sin(a) * ry * 0.9, cx + std::cos(a) * rx * 0.9,
                     cy + std::sin(a) * ry * 0.9, std::max(1.0, std::min(rx, ry) / 10), ShotColour(c, 0.3));
            }
            break;
        case ShotCell::kBolt:
            // A head toward the front and a tail thinning behind it.
            Glow(p, c, cx + dir * rx * 0.35, cy, rx * 0.6, ry * 0.95);
            Glow(p, c, cx - dir * rx * 0.4, cy, rx * 0.55, ry * 0.45);
            break;
        case ShotCell::kBall:
            InkedEllipse(p, cx, cy, rx - 1, ry - 1, ShotColour(c, 0.6));
            Ellipse(p, cx - rx / 3, cy - ry / 3, rx / 3, ry / 4, Rgb(255, 255, 255, 170));
            break;
        case ShotCell::kSpike:
            // Pointing up: wide at the bottom, a point at the top.
            for (int j = c.y + 1; j < c.y + c.h - 1; ++j) {
                const double t = static_cast<double>(j - c.y) / c.h;
                const double half = rx * t;
                for (int i = static_cast<int>(cx - half); i < static_cast<int>(cx + half); ++i)
                    Blend(p, i, j, ShotColour(c, std::fabs(i + 0.5 - cx) / std::max(half, 1.0)));
            }
            break;
        case ShotCell::kColumn:
            for (int j = c.y + 2; j < c.y + c.h; ++j)
                for (int i = c.x; i < c.x + c.w; ++i) {
                    const double d = std::fabs(i + 0.5 - cx) / rx;
                    if (d >= 1.0) continue;
                    const int a = static_cast<int>(255 * (1.0 - d * d));
                    Blend(p, i, j, (ShotColour(c, d) & 0x00FFFFFFu) | (static_cast<uint32_t>(a) << 24));
                }
            break;
        case ShotCell::kWave:
            // A crescent bulging toward the front.
            Glow(p, c, cx, cy, rx * 0.9, ry * 0.95);
            for (int j = c.y; j < c.y + c.h; ++j)
                for (int i = c.x; i < c.x + c.w; ++i) {
                    const double dx = (i + 0.5 - (cx - dir * rx * 0.45)) / (rx * 0.75),
                                 dy = (j + 0.5 - cy) / (ry * 0.9);
                    if (dx * dx + dy * dy <= 1.0)
                        p.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) = 0;
                }
            break;
    }
}

std::vector<ShotCell> MakeShotCells() {
    using S = ShotCell;
    std::vector<ShotCell> cells = {
        // The small-shot sheet.
        {"img/particle.png", 0, 0, 52, 47, S::kBolt, false},       // spark (looks 1, 12)
        {"img/particle.png", 48, 0, 48, 47, S::kStar, false},      // spinning star (look 6)
        {"img/particle.png", 100, 0, 70, 70, S::kRing, false},     // aiming cursor
        {"img/particle.png", 170, 0, 39, 79, S::kSpike, false},    // drill and ice spike
        {"img/particle.png", 81, 72, 40, 40, S::kOrb, false},      // look 11
        {"img/particle.png", 161, 79, 48, 48, S::kOrb, false},     // look 16
        {"img/particle.png", 163, 127, 41, 26, S::kBolt, false},   // look 19
        {"img/particle.png", 0, 127, 163, 32, S::kBolt, false},    // spear
        {"img/particle.png", 161, 181, 297, 47, S::kBolt, false},  // lance
        // The effect sheet.
        {"img/addeffect.png", 444, 0, 84, 23, S::kBolt, false},      // blade (look 4)
        {"img/addeffect.png", 390, 23, 70, 70, S::kStar, false},     // spark (looks 7, 20)
        {"img/addeffect.png", 390, 93, 92, 92, S::kBall, false},     // big bouncing ball
        {"img/addeffect.png", 260, 56, 130, 130, S::kStar, false},   // crawler (look 10)
        {"img/addeffect.png", 597, 61, 130, 130, S::kRing, false},   // burst (look 14)
        {"img/addeffect.png", 650, 191, 77, 80, S::kOrb, false},     // look 13
        {"img/addeffect.png", 128, 130, 132, 132, S::kRing, false},  // slow and pushing fields
        {"img/addeffect.png", 550, 291, 41, 26, S::kBolt, false},    // look 22
        {"img/addeffect.png", 64, 855, 109, 109, S::kRing, false},   // look 21
        // The balls.
        {"img/asuka_ball.png", 0, 0, 52, 52, S::kBall, false},
        {"img/asuka_ball.png", 52, 0, 42, 42, S::kBall, false},
        {"img/asuka_ball.png", 94, 0, 21, 21, S::kBall, false},
        // The light sheet.
        {"img/genzanspr.png", 288, 0, 198, 62, S::kWave, false},   // look 18
        {"img/genzanspr.png", 0, 72, 80, 200, S::kColumn, false},  // pillar and beam
        {"img/genzanspr.png", 80, 98, 81, 81, S::kRing, false},    // story shot
        {"img/genzanspr.png", 161, 72, 113, 113, S::kOrb, false},  // look 23 and the waiting shot
        {"img/genzanspr.png", 80, 185, 109, 43, S::kBolt, false},  // look 24
    };
    // Animated cells: the orb's five (look 2), the flame's three (look 3), the wave's two facing
    // each way (look 17).
    for (int k = 0; k < 5; ++k)
        cells.push_back({"img/addeffect.png", 196 + 36 * k, 20, 36, 36, S::kOrb, false});
    for (int k = 0; k < 3; ++k)
        cells.push_back({"img/addeffect.png", 110 + 48 * k, 67, 48, 31, S::kBolt, false});
    for (int k = 0; k < 2; ++k) {
        cells.push_back({"img/particle.png", 209 + 103 * k, 51, 103, 65, S::kWave, true});
        cells.push_back({"img/particle.png", 209 + 103 * k, 116, 103, 65, S::kWave, false});
    }
    return cells;
}

// ---------------------------------------------------------------------------------------------
// Rabbits, hint signs, the speech balloon, arrows and item blocks.

// One small rabbit in a 41 x 32 cell: body, head, two ears, an eye and feet in a walking phase.
void SmallRabbit(Picture& p, int x0, int y0, int facing, int phase, uint32_t fur, uint32_t trim) {
    const double cx = x0 + 20.5;
    const double step = std::sin(phase * 1.2566) * 4.0;
    InkedEllipse(p, cx - 6 + step, y0 + 28, 4, 2.5, trim);
    InkedEllipse(p, cx + 6 - step, y0 + 28, 4, 2.5, trim);
    InkedEllipse(p, cx, y0 + 20, 11, 8, fur);
    const double hx = cx + 8 * facing;
    InkedLine(p, hx - 2 * facing, y0 + 11, hx - 5 * facing, y0 + 2, 2, fur);
    InkedLine(p, hx + 2 * facing, y0 + 11, hx + 1 * facing, y0 + 1, 2, fur);
    InkedEllipse(p, hx, y0 + 14, 7, 6, fur);
    Ellipse(p, hx + 3 * facing, y0 + 13, 1.5, 1.8, kInk);
    Ellipse(p, hx + 6 * facing, y0 + 16, 1.2, 1, Rgb(240, 110, 140));
}

struct RabbitRow {
    uint32_t fur;
    uint32_t trim;
};

Picture RabbitSheet(const Picture& base) {
    Picture p = base;
    const RabbitRow rows[] = {
        {Rgb(250, 250, 250), Rgb(220, 220, 230)},  // plain
        {Rgb(60, 60, 70), Rgb(40, 40, 50)},        // black
        {Rgb(230, 70, 60), Rgb(180, 50, 40)},      // red
        {Rgb(255, 160, 200), Rgb(230, 120, 170)},  // pink
        {Rgb(150, 90, 200), Rgb(110, 60, 160)},    // purple
        {Rgb(90, 150, 240), Rgb(60, 110, 200)},    // blue
        {Rgb(250, 240, 245), Rgb(230, 60, 90)},    // ribboned
        {Rgb(100, 200, 100), Rgb(60, 150, 60)},    // green
        {Rgb(250, 220, 60), Rgb(220, 170, 30)},    // yellow
    };
    Clear(p, 0, 0, 12 * 41, 9 * 32);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 12; ++c) {
            const int facing = c < 6 ? -1 : 1;
            const int x0 = c * 41, y0 = r * 32;
            SmallRabbit(p, x0, y0, facing, c % 6, rows[r].fur, rows[r].trim);
            if (r == 6) InkedEllipse(p, x0 + 20.5 + 6 * facing, y0 + 5, 4, 2.5, rows[r].trim);  // the ribbon
            if (r == 8 && c % 6 == 5) {
                // The yellow rabbit discharging: sparks all round.
                for (int k = 0; k < 6; ++k) {
                    const double a = k * 1.047;
                    Line(p, x0 + 20.5 + 12 * std::cos(a), y0 + 18 + 10 * std::sin(a), x0 + 20.5 + 19 * std::cos(a),
                         y0 + 16 + 15 * std::sin(a), 1, Rgb(255, 250, 120));
                }
            }
        }
    }
    // The big rolling rabbit: eight turns of a ball with a rabbit's face, left-rolling row then right.
    Clear(p, 0, 288, 768, 200);
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 8; ++c) {
            const double cx = c * 96 + 48, cy = 288 + row * 100 + 52;
            InkedEllipse(p, cx, cy, 44, 44, Rgb(240, 240, 250));
            const double a = (row == 0 ? -1 : 1) * c * 0.785;
            InkedLine(p, cx + 20 * std::cos(a - 1.9), cy + 20 * std::sin(a - 1.9), cx + 42 * std::cos(a - 1.9),
                      cy + 42 * std::sin(a - 1.9), 5, Rgb(240, 240, 250));
            InkedLine(p, cx + 20 * std::cos(a - 1.2), cy + 20 * std::sin(a - 1.2), cx + 42 * std::cos(a - 1.2),
                      cy + 42 * std::sin(a - 1.2), 5, Rgb(240, 240, 250));
            Ellipse(p, cx + 14 * std::cos(a), cy + 14 * std::sin(a), 4, 4, kInk);
            Ellipse(p, cx + 14 * std::cos(a + 0.9), cy + 14 * std::sin(a + 0.9), 4, 4, kInk);
            Line(p, cx - 30, cy + 30, cx + 30, cy + 30, 2, Rgb(120, 180, 255, 180));  // the rolling magic's glow
        }
    }
    // The heavy rabbit: a grey block with a stern face.
    Clear(p, 768, 288, 82, 82);
    Panel(p, 768, 288, 82, 82, Rgb(130, 130, 150), kInk);
    Ellipse(p, 768 + 26, 288 + 34, 5, 6, kInk);
    Ellipse(p, 768 + 56, 288 + 34, 5, 6, kInk);
    Line(p, 768 + 18, 288 + 22, 768 + 34, 288 + 28, 2, kInk);
    Line(p, 768 + 64, 288 + 22, 768 + 48, 288 + 28, 2, kInk);
    Line(p, 768 + 28, 288 + 58, 768 + 54, 288 + 58, 2, kInk);
    InkedLine(p, 768 + 22, 288 + 6, 768 + 18, 288 - 0, 3, Rgb(130, 130, 150));
    return p;
}

// A wooden hint sign in a 38 x 56 cell: a board on a post, in a tint.
void Sign(Picture& p, int x0, int y0, uint32_t board, bool moon) {
    Clear(p, x0, y0, 38, 56);
    p.Fill(x0 + 17, y0 + 26, 5, 30, Rgb(120, 80, 40));
    Panel(p, x0 + 1, y0 + 2, 36, 28, board, kInk);
    if (moon) {
        Ellipse(p, x0 + 19, y0 + 16, 9, 9, kGold);
        Ellipse(p, x0 + 23, y0 + 13, 8, 8, board);
    } else {
        for (int i = 0; i < 3; ++i) p.Fill(x0 + 7, y0 + 9 + 6 * i, 24 - 6 * (i == 2), 2, kInk);
    }
}

// The arrow sign in a 65 x 52 cell, pointing (dx, dy).
void ArrowSign(Picture& p, int x0, int y0, int dx, int dy) {
    Clear(p, x0, y0, 65, 52);
    const double cx = x0 + 32.5, cy = y0 + 26;
    const double tx = cx + dx * 20, ty = cy + dy * 18;
    InkedLine(p, cx - dx * 18, cy - dy * 16, tx, ty, 5, Rgb(250, 120, 60));
    InkedLine(p, tx, ty, tx - dx * 12 + dy * 12, ty - dy * 12 + dx * 12, 5, Rgb(250, 120, 60));
    InkedLine(p, tx, ty, tx - dx * 12 - dy * 12, ty - dy * 12 - dx * 12, 5, Rgb(250, 120, 60));
}

// A four-pointed glint of radius r.
void Glint(Picture& p, double cx, double cy, double r, uint32_t c) {
    Triangle(p, cx - r, cy, cx + r, cy, cx, cy - r * 0.18, c);
    Triangle(p, cx - r, cy, cx + r, cy, cx, cy + r * 0.18, c);
    Triangle(p, cx, cy - r, cx, cy + r, cx - r * 0.18, cy, c);
    Triangle(p, cx, cy - r, cx, cy + r, cx + r * 0.18, cy, c);
}

// The coin in 34 x 34 cells at (34 k, 458): cell 0 at rest, 1-6 turning once about its upright axis
// with a glint.
void Coins(Picture& p) {
    Clear(p, 0, 458, 7 * 34, 34);
    for (int k = 0; k < 7; ++k) {
        const double cx = 34 * k + 17, cy = 458 + 17;
        const double turn = std::fabs(std::cos(k * 3.14159265 / 6.0));
        const double rx = std::max(2.5, 13.0 * turn);
        InkedEllipse(p, cx, cy, rx, 13, Rgb(240, 190, 40));
        if (rx > 6) {
            Ellipse(p, cx, cy, rx * 0.68, 9, Rgb(255, 220, 90));
            p.Fill(static_cast<int>(cx - 1), static_cast<int>(cy - 5), 3, 11, Rgb(200, 140, 20));
        }
        if (k >= 2 && k <= 5) Glint(p, cx + 6 - k, cy - 7 + k, 4.0 + (k == 3 || k == 4) * 2.0, Rgb(255, 255, 240));
    }
}

// The extra life in 38 x 36 cells at (38 k, 422): a green leaf-shaped charm with a white "+1", cell 0
// at rest, 1-6 a shine passing over it.
void ExtraLives(Picture& p) {
    Clear(p, 0, 422, 7 * 38, 36);
    for (int k = 0; k < 7; ++k) {
        const double cx = 38 * k + 19, cy = 422 + 18;
        InkedEllipse(p, cx, cy, 15, 15, Rgb(60, 180, 90));
        Ellipse(p, cx - 4, cy - 5, 7, 5, Rgb(130, 220, 140));
        // "+1" in strokes.
        Line(p, cx - 9, cy + 1, cx - 1, cy + 1, 1.6, Rgb(255, 255, 255));
        Line(p, cx - 5, cy - 3, cx - 5, cy + 5, 1.6, Rgb(255, 255, 255));
        Line(p, cx + 5, cy - 6, cx + 5, cy + 7, 1.6, Rgb(255, 255, 255));
        Line(p, cx + 5, cy - 6, cx + 2, cy - 3, 1.4, Rgb(255, 255, 255));
        if (k > 0) Glint(p, cx - 14 + 4.5 * k, cy - 12 + 3 * k, 5, Rgb(255, 255, 230));
    }
}

// The heart that gives life back in 36 x 32 cells at (36 k, 390): cell 0 at rest, 1-6 a beat.
void Hearts(Picture& p) {
    Clear(p, 0, 390, 7 * 36, 32);
    for (int k = 0; k < 7; ++k) {
        const double cx = 36 * k + 18, top = 390 + 5;
        const double s = 1.0 + 0.12 * std::sin(k * 3.14159265 / 3.0);
        const uint32_t red = Rgb(230, 50, 80);
        InkedEllipse(p, cx - 6 * s, top + 7 * s, 7 * s, 7 * s, red);
        InkedEllipse(p, cx + 6 * s, top + 7 * s, 7 * s, 7 * s, red);
        Triangle(p, cx - 13.5 * s, top + 9 * s, cx + 13.5 * s, top + 9 * s, cx, top + 23 * s, kInk);
        Triangle(p, cx - 12.5 * s, top + 9 * s, cx + 12.5 * s, top + 9 * s, cx, top + 21.5 * s, red);
        Ellipse(p, cx - 6 * s, top + 7 * s, 6 * s, 6 * s, red);
        Ellipse(p, cx + 6 * s, top + 7 * s, 6 * s, 6 * s, red);
        Ellipse(p, cx - 7 * s, top + 5 * s, 2.5 * s, 2 * s, Rgb(255, 190, 200));
    }
}

// The heroine's item shot, one 40 x 40 cell at (0, 0): a small bright orb, as small as the shot's
// reach. The rest of the sheet is read by no code.
Picture ItemShotSheet(const Picture& base) {
    Picture p = base;
    Clear(p, 0, 0, 40, 40);
    Ellipse(p, 20, 20, 9, 9, Rgb(255, 200, 90, 110));
    InkedEllipse(p, 20, 20, 5.5, 5.5, Rgb(255, 235, 150));
    Ellipse(p, 18.5, 18.5, 2, 2, Rgb(255, 255, 255));
    Glint(p, 20, 20, 9, Rgb(255, 255, 235, 200));
    return p;
}

// The orb maker in its 62 x 34 cell at (556, 0): a low stone altar with a glowing rune, from which
// the magic orbs rise.
void OrbMaker(Picture& p) {
    const int x0 = 556, y0 = 0;
    Clear(p, x0, y0, 62, 34);
    Panel(p, x0 + 2, y0 + 12, 58, 21, Rgb(150, 150, 170), kInk);
    p.Fill(x0 + 5, y0 + 15, 52, 3, Rgb(190, 190, 210));
    Panel(p, x0 + 10, y0 + 4, 42, 10, Rgb(120, 120, 145), kInk);
    InkedEllipse(p, x0 + 31, y0 + 23, 7, 6, Rgb(120, 200, 255));
    Ellipse(p, x0 + 31, y0 + 23, 3, 3, Rgb(235, 250, 255));
    Glint(p, x0 + 31, y0 + 6, 5, Rgb(200, 240, 255, 220));
}

Picture CommonObjects(const Picture& base) {
    Picture p = base;
    OrbMaker(p);
    Hearts(p);
    ExtraLives(p);
    Coins(p);
    Sign(p, 320, 0, Rgb(220, 170, 110), false);
    Sign(p, 358, 0, Rgb(200, 220, 160), false);
    Sign(p, 396, 0, Rgb(170, 200, 240), false);
    Sign(p, 320, 56, Rgb(240, 190, 210), false);
    Sign(p, 358, 56, Rgb(60, 60, 120), true);
    Sign(p, 396, 56, Rgb(250, 230, 140), false);
    ArrowSign(p, 0, 160, 0, 1);
    ArrowSign(p, 65, 160, -1, 0);
    ArrowSign(p, 130, 160, 1, 0);
    ArrowSign(p, 195, 160, 0, -1);
    return p;
}

// The speech balloon of the hint signs, 450 x 300 at (448, 310) of the HUD sheet.
void Balloon(Picture& p) {
    Clear(p, 448, 310, 450, 300);
    // Dark, so the white text reads on it.
    Panel(p, 448, 310, 450, 270, Rgb(40, 50, 110, 235), Rgb(230, 235, 255));
    for (int j = 0; j < 30; ++j) BlendRect(p, 448 + 60 + j / 2, 310 + 268 + j, 28 - j, 1, Rgb(230, 235, 255));
    for (int j = 0; j < 27; ++j) BlendRect(p, 448 + 62 + j / 2, 310 + 268 + j, 24 - j, 1, Rgb(40, 50, 110, 235));
}


// A wizard in a 51 x 80 cell: robe and pointed hat in its colour, a face, a staff; walking (cells 0-3
// and 7-10) or casting with the staff raised and a glow (4-5, 11-12).
void Wizard(Picture& p, int x0, int y0, int facing, int phase, bool casting, uint32_t robe) {
    const double cx = x0 + 25.5;
    const double step = casting ? 0.0 : std::sin(phase * 1.5708) * 4.0;
    // Grey stockings, not ink: on the moon's black sky ink legs would vanish.
    InkedLine(p, cx - 5 + step, y0 + 66, cx - 6 + step, y0 + 77, 2.5, Rgb(112, 102, 136));
    InkedLine(p, cx + 5 - step, y0 + 66, cx + 6 - step, y0 + 77, 2.5, Rgb(112, 102, 136));
    Trapezoid(p, cx, y0 + 36, y0 + 70, 7, 15, robe);
    InkedEllipse(p, cx, y0 + 29, 9, 9, kSkin);
    Ellipse(p, cx + 4 * facing, y0 + 28, 1.5, 2, kInk);
    Trapezoid(p, cx - 2 * facing, y0 + 4, y0 + 21, 1, 13, robe);
    const double handX = cx + 13 * facing, handY = casting ? y0 + 30 : y0 + 50;
    InkedLine(p, handX, handY - (casting ? 22 : 12), handX, handY + 20, 1.5, kStaff);
    if (casting) {
        InkedEllipse(p, handX, handY - 24, 5 + phase, 5 + phase, Rgb(255, 240, 140));
    }
}

Picture WizardSheet(const Picture& base) {
    Picture p = base;
    const uint32_t robes[] = {Rgb(220, 60, 50),  Rgb(70, 110, 230), Rgb(240, 200, 40),  Rgb(250, 140, 190),
                              Rgb(140, 80, 190), Rgb(70, 170, 80),  Rgb(120, 210, 240), Rgb(50, 45, 60),
                              Rgb(245, 245, 250)};
    Clear(p, 0, 0, 14 * 51, 9 * 80);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 13; ++c) {
            const int facing = c < 7 ? -1 : 1;
            const int k = c % 7;
            if (k == 6) continue;  // no cell reads 6 or 13
            Wizard(p, c * 51, r * 80, facing, k % 4, k >= 4, robes[r]);
        }
    }
    return p;
}

// A jumping rabbit in a 45 x 48 cell: a round rabbit with wings, flapping (cells 0-3, 4-7) or with a
// glowing paw (8-11, 12-15).
void Flyer(Picture& p, int x0, int y0, int facing, int phase, bool casting, uint32_t fur) {
    const double cx = x0 + 22.5, cy = y0 + 28;
    const double flap = std::sin(phase * 1.5708) * 7.0;
    InkedEllipse(p, cx - 12 * facing, cy - 6 - flap, 9, 5, Rgb(250, 250, 255));
    InkedEllipse(p, cx, cy, 13, 11, fur);
    InkedLine(p, cx + 3 * facing, cy - 9, cx + 1 * facing, cy - 22, 2.5, fur);
    InkedLine(p, cx + 8 * facing, cy - 9, cx + 9 * facing, cy - 21, 2.5, fur);
    Ellipse(p, cx + 6 * facing, cy - 2, 1.6, 2, kInk);
    if (casting) InkedEllipse(p, cx + 14 * facing, cy + 4, 5, 5, Rgb(255, 240, 140));
}

Picture FlyerSheet(const Picture& base) {
    Picture p = base;
    const uint32_t furs[] = {Rgb(230, 70, 60),   Rgb(250, 220, 60), Rgb(90, 150, 240), Rgb(100, 200, 100),
                             Rgb(255, 160, 200), Rgb(60, 60, 70),   Rgb(250, 250, 250)};
    Clear(p, 0, 0, 16 * 45, 7 * 48);
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 16; ++c) {
            Flyer(p, c * 45, r * 48, (c / 4) % 2 == 1 ? 1 : -1, c % 4, c >= 8, furs[r]);
        }
    }
    return p;
}

Picture ShotSheet(const Picture& base, const char* file) {
    Picture p = base;
    for (const ShotCell& c : ShotCells()) {
        if (std::string_view(c.file) == file) DrawShot(p, c);
    }
    return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shop.

// A clerk from the waist up in a w x 508 cell: the first a shopkeeper in an apron, the second a
// hooded merchant. Face 0 normal, 1 pleased, 2 troubled.
void Clerk(Picture& p, int x0, int y0, int w, bool second, int face) {
    const double cx = x0 + w / 2.0;
    const uint32_t hair = second ? Rgb(60, 50, 90) : Rgb(230, 150, 70);
    const uint32_t cloth = second ? Rgb(90, 40, 120) : Rgb(90, 170, 110);
    // Body and arms.
    Trapezoid(p, cx, y0 + 250, y0 + 507, 70, second ? 160 : 130, cloth);
    if (second) {
        Trapezoid(p, cx, y0 + 60, y0 + 250, 90, 120, cloth);  // the hood's cape
    } else {
        Trapezoid(p, cx, y0 + 300, y0 + 507, 50, 90, Rgb(250, 245, 230));  // the apron
        Ellipse(p, cx, y0 + 380, 18, 18, kRibbon);
    }
    // Head.
    const double hy = y0 + 170;
    if (!second) InkedEllipse(p, cx, hy + 20, 95, 110, hair);  // hair falling behind
    InkedEllipse(p, cx, hy, 80, 85, kSkin);
    if (second) {
        InkedEllipse(p, cx, hy - 50, 98, 60, cloth);  // the hood over the brow
        Ellipse(p, cx, hy - 35, 80, 30, hair);
    } else {
        Ellipse(p, cx, hy - 55, 84, 38, hair);  // fringe
        InkedEllipse(p, cx + 60, hy - 85, 20, 14, kRibbon);
    }
    // Eyes, brows, mouth.
    for (int side : {-1, 1}) {
        const double ex = cx + side * 32;
        if (face == 1) {
            InkedLine(p, ex - 14, hy + 2, ex, hy - 10, 2.5, kInk);  // closed, smiling
            InkedLine(p, ex, hy - 10, ex + 14, hy + 2, 2.5, kInk);
        } else {
            Ellipse(p, ex, hy, 10, 16, kInk);
            Ellipse(p, ex + 3, hy - 5, 3.5, 4.5, kWhite);
        }
        if (face == 2) InkedLine(p, ex - 14 * side, hy - 34, ex + 14 * side, hy - 26, 2, hair);
        Ellipse(p, ex + side * 10, hy + 28, 14, 7, Rgb(255, 160, 170, 160));  // blush
    }
    if (face == 1) {
        Ellipse(p, cx, hy + 42, 18, 14, Rgb(200, 70, 90));
    } else if (face == 2) {
        Line(p, cx - 14, hy + 48, cx + 14, hy + 44, 2, kInk);
        Ellipse(p, cx + 70, hy - 20, 7, 12, Rgb(150, 210, 255, 220));  // a drop of sweat
    } else {
        Line(p, cx - 14, hy + 42, cx, hy + 48, 2, kInk);
        Line(p, cx, hy + 48, cx + 14, hy + 42, 2, kInk);
    }
}

// The shop sheet (slot 10): the shop's frame, the shelves, the list board, the sign, the cursor bars,
// the leave label, the backdrop and the two clerks with their three faces each.
Picture ShopSheet(const Picture& base, const PictureText& label, const PictureText& big,
                  const PictureText& huge) {
    Picture p = base;
    // The shop's picture: the counter and posts in front, the middle left open for the rest.
    Clear(p, 0, 0, 800, 600);
    for (int x : {0, 770}) {
        p.Fill(x, 0, 30, 600, Rgb(140, 90, 50));
        Outline(p, x, 0, 30, 600, kInk);
    }
    p.Fill(0, 560, 800, 40, Rgb(160, 105, 60));
    p.Fill(0, 560, 800, 4, Rgb(200, 150, 100));
    Outline(p, 0, 560, 800, 40, kInk);
    // The upper panel: a warm wall with shelves of jars.
    Clear(p, 0, 600, 800, 307);
    for (int y = 0; y < 307; ++y) p.Fill(0, 600 + y, 800, 1, Rgb(250 - y / 8, 225 - y / 6, 180 - y / 5));
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int sy = 600 + 90 + 90 * shelf;
        p.Fill(0, sy, 800, 8, Rgb(150, 100, 60));
        for (int j = 0; j < 14; ++j) {
            const int jx = 30 + 56 * j + (shelf * 17) % 30;
            InkedEllipse(p, jx, sy - 22, 16, 20, JarColour(1 + (j + shelf * 5) % 20));
        }
    }
    // The item board.
    Clear(p, 800, 0, 383, 404);
    Panel(p, 800, 0, 383, 404, Rgb(60, 40, 30, 235), Rgb(230, 190, 120));
    Bold(p, big, 800 + 50, 40, "GOODS", kGold, 2);
    Bold(p, big, 800 + 250, 40, "PRICE", kGold, 2);
    for (int i = 0; i < 4; ++i) p.Fill(800 + 40, 110 + 50 * i + 36, 303, 1, Rgb(230, 190, 120, 140));
    Coin(p, 800 + 236, 372);
    label.Draw(p, 800 + 150, 364, "YOUR MONEY", Rgb(255, 230, 150), kInk);
    // The sign.
    Clear(p, 800, 404, 328, 125);
    Panel(p, 800, 404, 328, 125, Rgb(250, 230, 190), Rgb(140, 90, 50));
    Centred(p, huge, 800, 404 + 8, 328, 70, "NONBIRI", Rgb(200, 80, 60), kWhite);
    Centred(p, big, 800, 404 + 74, 328, 40, "~ SHOP ~", Rgb(140, 90, 50), kWhite);
    // The cursor bars and the leave label.
    Clear(p, 800, 529, 283, 19);
    Panel(p, 800, 529, 283, 19, Rgb(255, 220, 110, 120), Rgb(255, 235, 150, 240));
    Clear(p, 800, 548, 183, 19);
    Panel(p, 800, 548, 183, 19, Rgb(255, 220, 110, 120), Rgb(255, 235, 150, 240));
    Clear(p, 800, 567, 150, 28);
    Centred(p, big, 800, 567, 150, 28, "LEAVE", kWhite, kInk);
    // The white backdrop.
    p.Fill(1128, 404, 8, 8, kWhite);
    // The clerks.
    Clear(p, 1183, 0, 596, 1016);
    Clerk(p, 1183, 0, 298, false, 0);
    Clerk(p, 1481, 0, 298, false, 1);
    Clerk(p, 1183, 508, 298, false, 2);
    Clear(p, 0, 907, 1023, 508);
    for (int face = 0; face < 3; ++face) Clerk(p, 341 * face, 907, 341, true, face);
    return p;
}

// The talk window's sheet (slot 38), the shop's parts of it: the message window and the two clerks'
// name plates.
// ---------------------------------------------------------------------------------------------
// The options and key-configuration sheet.

// "img/system/config.png": a panel of its own for each screen (the options' items; below it, the key
// configuration's three menu words and its ten actions beside the key column), the digits, the
// smoothing marks, the cursor and highlight bars, the back arrow and the two panels of the reset
// question. Both panels are drawn at (70, 11) on the screen.
Picture ConfigSheet(const Picture& base, const PictureText& label, const PictureText& big) {
    Picture p = base;
    Clear(p, 0, 0, 603, 485);
    Panel(p, 0, 0, 603, 485, Rgb(20, 28, 70, 230), Rgb(190, 200, 255));
    Bold(p, big, 40, 14, "SETTINGS", kGold, 2);
    const char* const items[6] = {"MUSIC", "SOUND", "VOICE", "KEYS", "SMOOTH", "BACK"};
    for (int i = 0; i < 6; ++i) {
        const int y = i < 5 ? 124 + 54 * i : 413;
        Centred(p, big, 133, y, 184, 38, items[i], kWhite, kInk);
    }
    // The key configuration's panel: its menu words where its highlight bar rests (178, 125 + 72 row
    // on the screen), the actions right-aligned before the key column (x 510 on the screen).
    constexpr int kKeyPanelY = 512;
    Clear(p, 0, kKeyPanelY, 603, 485);
    Panel(p, 0, kKeyPanelY, 603, 485, Rgb(20, 48, 62, 230), Rgb(180, 235, 255));
    Bold(p, big, 40, kKeyPanelY + 14, "KEYS", kGold, 2);
    const char* const words[3] = {"SET KEYS", "DEFAULTS", "BACK"};
    for (int i = 0; i < 3; ++i) Centred(p, label, 108, kKeyPanelY + 114 + 72 * i, 151, 24, words[i], kWhite, kInk);
    const char* const actions[10] = {"UP",   "DOWN", "LEFT",    "RIGHT",  "MAGIC",
                                     "JUMP", "DASH", "CHANGEF", "REMOVE", "MENU"};
    for (int r = 0; r < 10; ++r) {
        const int y = kKeyPanelY + 109 + 37 * r;
        label.Draw(p, 425 - label.Measure(actions[r]), y + 4, actions[r], Rgb(200, 220, 255), kInk);
        p.Fill(440, y + 22, 120, 1, Rgb(190, 200, 255, 120));
    }
    // The cursor bar, the highlight bar, the digits, the smoothing marks and the back arrow.
    Clear(p, 603, 0, 184, 38);
    Panel(p, 603, 0, 184, 38, Rgb(255, 220, 110, 110), Rgb(255, 235, 150, 240));
    Clear(p, 603, 38, 151, 24);
    Panel(p, 603, 38, 151, 24, Rgb(120, 220, 255, 110), Rgb(190, 240, 255, 240));
    Clear(p, 603, 62, 140, 23);
    for (int d = 0; d < 10; ++d) {
        const std::string s(1, static_cast<char>('0' + d));
        Centred(p, big, 603 + 14 * d, 62, 14, 23, s, kWhite, kInk);
    }
    Clear(p, 787, 0, 55, 52);
    Panel(p, 787, 0, 55, 26, Rgb(60, 160, 80, 220), kWhite);
    Centred(p, label, 787, 0, 55, 26, "ON", kWhite, kInk);
    Panel(p, 787, 26, 55, 26, Rgb(120, 60, 60, 220), kWhite);
    Centred(p, label, 787, 26, 55, 26, "OFF", kWhite, kInk);
    Clear(p, 842, 0, 29, 57);
    for (int j = 0; j < 57; ++j) {  // a point to the left
        const int w = std::max(1, 28 - std::abs(28 - j));
        p.Fill(842 + 29 - w, j, w, 1, kGold);
    }
    // The reset question and its answer.
    Clear(p, 603, 85, 416, 380);
    Panel(p, 603, 85, 416, 190, Rgb(40, 20, 60, 235), Rgb(255, 200, 230));
    Centred(p, big, 603, 85 + 30, 416, 40, "Restore the default keys?", kWhite, kInk);
    Centred(p, big, 603 + 47, 85 + 136, 151, 24, "YES", kWhite, kInk);
    Centred(p, big, 603 + 217, 85 + 136, 151, 24, "NO", kWhite, kInk);
    Panel(p, 603, 275, 416, 190, Rgb(20, 50, 40, 235), Rgb(200, 255, 220));
    Centred(p, big, 603, 275 + 60, 416, 40, "Default keys restored.", kWhite, kInk);
    Centred(p, label, 603, 275 + 110, 416, 30, "Press any key", Rgb(200, 255, 220), kInk);
    return p;
}

// ---------------------------------------------------------------------------------------------
// The achievements screen and the archive room.

// An achievement state's icon: a grey orb with "?" (secret), a blue one with "!" (hint shown), a gold
// one with a star (achieved).
void StateIcon(Picture& p, int x, int y, int state, const PictureText& big) {
    Clear(p, x, y, 82, 82);
    const uint32_t fill[3] = {Rgb(110, 110, 130), Rgb(70, 130, 220), Rgb(240, 190, 60)};
    InkedEllipse(p, x + 41, y + 41, 34, 34, fill[state]);
    Ellipse(p, x + 30, y + 28, 10, 7, Rgb(255, 255, 255, 90));
    if (state == 2) {
        for (int k = 0; k < 3; ++k) Star(p, x + 41, y + 41, 18 - 4 * k, kWhite);
    } else {
        Bold(p, big, x + 41 - big.Measure(state == 0 ? "?" : "!") / 2, y + 41 - big.LineHeight() / 2,
             state == 0 ? "?" : "!", kWhite, 2);
    }
}

// "img/system/collection.png": the panel with its eight places, page and play-time labels and the
// text box; the state badges; the back arrow; the page numbers 1-6; the cursor frame; the icons.
Picture CollectionSheet(const Picture& base, const PictureText& label, const PictureText& big) {
    Picture p = base;
    Clear(p, 0, 0, 636, 530);
    Panel(p, 0, 0, 636, 530, Rgb(30, 24, 64, 235), Rgb(255, 220, 140));
    Bold(p, big, 30, 14, "ACHIEVEMENTS", kGold, 2);
    label.Draw(p, 480, 70, "PAGE", Rgb(255, 230, 170), kInk);
    label.Draw(p, 520, 90, "/ 6", Rgb(255, 230, 170), kInk);
    // Where the entries sit (screen places less the panel's 72, 16).
    for (int j = 0; j < 8; ++j) {
        const int c = j / 4, r = j % 4, odd = r % 2;
        Outline(p, 55 + 276 * c + 191 * odd - 2, 88 + 76 * r - 2, 86, 86, Rgb(255, 220, 140, 90));
        p.Fill(138 + 276 * c - 23 * odd, 111 + 76 * r + 38, 131, 1, Rgb(255, 220, 140, 90));
    }
    Panel(p, 50, 404, 536, 84, Rgb(10, 10, 30, 200), Rgb(200, 190, 255));
    label.Draw(p, 380, 500, "PLAY TIME", Rgb(255, 230, 170), kInk);
    // The play time's digits come from the title picture, which is rendered before this sheet: the
    // panel leaves a window for them.
    Clear(p, 464, 495, 126, 25);
    Outline(p, 463, 494, 128, 27, Rgb(255, 220, 140, 160));
    // The badges by state.
    const char* const badges[3] = {"SECRET", "HINT", "CLEAR!"};
    const uint32_t tone[3] = {Rgb(90, 90, 110, 230), Rgb(40, 100, 190, 230), Rgb(200, 140, 30, 240)};
    Clear(p, 636, 0, 131, 108);
    for (int s = 0; s < 3; ++s) {
        Panel(p, 636, 36 * s, 131, 36, tone[s], kWhite);
        Centred(p, big, 636, 36 * s, 131, 36, badges[s], kWhite, kInk);
    }
    // The back arrow: a point to the left.
    Clear(p, 767, 0, 35, 57);
    for (int j = 0; j < 57; ++j) {
        const int w = std::max(1, 34 - 34 * std::abs(28 - j) / 28);
        p.Fill(767 + 35 - w, j, w, 1, kGold);
    }
    // The page numbers.
    Clear(p, 655, 108, 114, 21);
    for (int page = 0; page < 6; ++page) {
        const std::string n(1, static_cast<char>('1' + page));
        Centred(p, big, 655 + 19 * page, 108, 19, 21, n, kWhite, kInk);
    }
    // The cursor frame: a gold ring around a translucent bar, 4 pixels clear of the plate all round. The
    // game puts the frame's 232 x 44 at the same x on every row of a column, while an odd row's plate
    // stands 23 pixels left of an even row's with its icon on the other end: the ring spans both
    // plates' places (from 35, 4 left of an odd row's plate, to 197, 4 right of an even row's), so on
    // either row it rings the plate on its open end and its other end runs under that row's icon.
    constexpr int kFrameLeft = 35, kFrameWidth = 162;
    Clear(p, 636, 129, 232, 44);
    Panel(p, 636 + kFrameLeft, 129, kFrameWidth, 44, Rgb(255, 220, 110, 60), Rgb(255, 235, 150, 250));
    for (int s = 0; s < 3; ++s) StateIcon(p, 800 - 82 * s, 173, s, big);
    return p;
}

// Our own names for the music room's 26 entries, in list order.
constexpr const char* kTrackNames[26] = {
    "Moonlit Overture", "Pick a Path",      "Meadow Walk",   "Starry Hill",    "Desert Wind",
    "Snow Lantern",     "Cliff Climb",      "The Long Run",  "Under the Roots", "Night Sky",
    "Lake at Night",    "Final Stretch",    "Senior's Duel", "Camellia Duel", "Shadow Duel",
    "Homeward",         "Tower, Far Side",  "Moon Tower",    "Beyond the Moon", "Last Duel",
    "Dawn Again",       "Thank You Roll",   "Corner Shop",   "Stage Clear!",   "Star Power",
    "Game Over",
};

// One track list: rows of 25 pixels, the right list's rows 0-5 holding entries 16-21 (or question
// marks while they are locked) and its rows 7-10 entries 22-25.
void TrackList(Picture& p, int x0, int first, bool right, bool locked, const PictureText& label) {
    Clear(p, x0, 546, 290, 410);
    for (int row = 0; row < 16; ++row) {
        int entry = first + row;
        if (right) {
            if (row == 6 || row > 10) continue;
            entry = row < 6 ? 16 + row : 15 + row;
        }
        char number[16];
        std::snprintf(number, sizeof number, "%02d", entry + 1);
        const bool hidden = locked && entry >= 16 && entry <= 21;
        const std::string text = std::string(number) + "  " + (hidden ? "? ? ?" : kTrackNames[entry]);
        label.Draw(p, x0 + 8, 546 + 6 + 25 * row + 2, text, hidden ? Rgb(150, 150, 170) : kWhite, kInk);
    }
}

// "img/system/special.png": the archive room's menu panel and cursor bar, the music room's panel and
// its track lists (the right one locked and unlocked), the gallery's panel with a tile per picture,
// the back arrow, the gallery's cursor frame and cover, and the music room's cursor bar in five
// frames.
Picture SpecialSheet(const Picture& base, const PictureText& label, const PictureText& big) {
    Picture p = base;
    // The menu (screen places less the panel's 70, 11).
    Clear(p, 0, 0, 603, 534);
    Panel(p, 0, 0, 603, 485, Rgb(24, 20, 60, 235), Rgb(200, 190, 255));
    Bold(p, big, 30, 14, "ARCHIVE ROOM", kGold, 2);
    const char* const items[3] = {"MUSIC ROOM", "GALLERY", "BACK"};
    const int rows[3] = {141, 310, 420};
    for (int i = 0; i < 3; ++i) Centred(p, big, 241, rows[i] - 11, 187, 49, items[i], kWhite, kInk);
    Panel(p, 0, 485, 187, 49, Rgb(255, 220, 110, 100), Rgb(255, 235, 150, 240));
    // The music room.
    Clear(p, 603, 0, 651, 546);
    Panel(p, 603, 0, 651, 546, Rgb(20, 36, 60, 235), Rgb(170, 230, 255));
    Bold(p, big, 603 + 30, 14, "MUSIC ROOM", kGold, 2);
    // The keys' hint shares the title's line: the left list's sixteen rows reach down to the
    // panel's foot, where a hint would lie under the last track's name.
    const char* const hint = "MAGIC: play   JUMP: back";
    label.Draw(p, 603 + 651 - 30 - label.Measure(hint), 14 + (big.LineHeight() - label.LineHeight()) / 2 + 2, hint,
               Rgb(200, 230, 255), kInk);
    TrackList(p, 603, 0, false, false, label);
    TrackList(p, 893, 0, true, true, label);
    TrackList(p, 1183, 0, true, false, label);
    // The gallery, a tile per cell (screen places less the panel's 70, 12).
    Clear(p, 1254, 0, 651, 546);
    Panel(p, 1254, 0, 651, 546, Rgb(40, 20, 50, 235), Rgb(255, 200, 230));
    Bold(p, big, 1254 + 30, 14, "GALLERY", kGold, 2);
    for (int cell = 0; cell < 18; ++cell) {
        const int x = 1254 + 39 + 120 * (cell % 5), y = 131 + 95 * (cell / 5);
        const uint32_t tone = Rgb(80 + 9 * cell, 60 + 5 * (cell % 5), 140 - 4 * cell);
        Panel(p, x, y, 102, 77, tone, kWhite);
        char name[16];
        std::snprintf(name, sizeof name, "No.%02d", cell + 1);
        Centred(p, label, x, y, 102, 77, name, kWhite, kInk);
    }
    // The back arrow (29 x 56).
    Clear(p, 1905, 0, 29, 56);
    for (int j = 0; j < 56; ++j) {
        const int w = std::max(1, 28 - 28 * std::abs(28 - j) / 28);
        p.Fill(1905 + 29 - w, j, w, 1, kGold);
    }
    // The gallery's cursor frame and the cover of a locked cell.
    Clear(p, 1905, 94, 134, 109);
    for (int k = 0; k < 4; ++k) Outline(p, 1905 + k, 94 + k, 134 - 2 * k, 109 - 2 * k, kGold);
    Clear(p, 1905, 203, 102, 77);
    Panel(p, 1905, 203, 102, 77, Rgb(30, 30, 40), Rgb(120, 120, 140));
    Centred(p, big, 1905, 203, 102, 77, "?", Rgb(160, 160, 180), kInk);
    // The music room's cursor: a pointer that nods toward the chosen name, five frames. Its cell is
    // 100 wide but the names begin 24 pixels into it, so anything wider would end half-way along a
    // name; the pointer keeps to the margin left of them.
    Clear(p, 1905, 280, 100, 100);
    for (int k = 0; k < 5; ++k) {
        const double nod = k < 3 ? k : 4 - k;
        const double top = 280 + 20 * k;
        Ellipse(p, 1905 + 10 + nod, top + 10, 9.5, 9.5, Rgb(255, 220, 110, 70 + 25 * static_cast<int>(nod)));
        Triangle(p, 1905 + 2 + nod, top + 1, 1905 + 20 + nod, top + 10, 1905 + 2 + nod, top + 19, kInk);
        Triangle(p, 1905 + 4 + nod, top + 4, 1905 + 17 + nod, top + 10, 1905 + 4 + nod, top + 16, kGold);
    }
    return p;
}

const std::vector<ShotCell>& ShotCells() {
    static const std::vector<ShotCell> cells = MakeShotCells();
    return cells;
}

const std::vector<AsukaCell>& AsukaCells() {
    static const std::vector<AsukaCell> cells = [] {
        std::vector<AsukaCell> c;
        // A row of `n` cells of w x h from (x, y), stepping `step`, feet on row `feet`.
        auto row = [&](int x, int y, int step, int w, int h, int n, int pose, int facing, int feet) {
            for (int i = 0; i < n; ++i) c.push_back({x + i * step, y, w, h, pose, i, facing, feet});
        };
        row(0, 0, 28, 30, 70, 4, 0, 1, 68);      // stand
        row(112, 0, 28, 30, 70, 4, 1, -1, 68);
        row(0, 70, 66, 66, 66, 6, 2, 1, 64);     // run
        row(0, 136, 66, 67, 66, 6, 3, -1, 64);
        row(180, 202, 43, 43, 74, 3, 4, 1, 68);  // fall
        row(309, 202, 43, 43, 74, 3, 5, -1, 68);
        row(0, 202, 30, 30, 74, 3, 6, 1, 68);    // rise
        row(90, 202, 30, 30, 74, 3, 7, -1, 68);
        row(0, 276, 32, 32, 78, 4, 8, 1, 75);    // cast
        row(128, 276, 32, 32, 78, 4, 9, -1, 75);
        row(252, 0, 0, 30, 70, 1, 10, -1, 68);   // hurt, facing the heroine
        row(224, 0, 0, 30, 70, 1, 11, 1, 68);
        return c;
    }();
    return cells;
}

Picture AsukaSheet(const Picture& base) {
    Picture p(base.width, base.height);
    for (const AsukaCell& cell : AsukaCells()) {
        // Each cell is drawn alone and only her pixels are copied: neighbouring cells share a column
        // or two, and a figure never spills into the next.
        Picture one(static_cast<uint32_t>(cell.w), static_cast<uint32_t>(cell.h));
        DrawAsuka(one, cell.w / 2.0 - cell.facing * 2.0, cell.feet, cell.pose & ~1, cell.facing, cell.frame);
        const int inset = 2;
        for (int j = 0; j < cell.h; ++j)
            for (int i = inset; i < cell.w - inset; ++i) {
                const uint32_t c = one.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
                if ((c >> 24) == 0) continue;
                const int x = cell.x + i, y = cell.y + j;
                if (x < static_cast<int>(p.width) && y < static_cast<int>(p.height))
                    p.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) = c;
            }
    }
    return p;
}

const std::vector<HeroineCell>& HeroineCells() {
    static const std::vector<HeroineCell> cells = MakeCells();
    return cells;
}

bool BuildDemoArt(DataTree& tree, std::string* error) {
    PictureText label, small, digits, menu, item, big, logo, sub, heading, sign;
    if (!label.Open(14, error) || !small.Open(11, error) || !digits.Open(17, error) ||
        !menu.Open(16, error) || !item.Open(20, error) || !big.Open(20, error) || !logo.Open(120, error) ||
        !sub.Open(24, error) || !heading.Open(80, error) || !sign.Open(52, error)) {
        return false;
    }
    // Each picture starts from its placeholder, so what no code reads still names the file.
    auto base = [&](const char* name, Picture* out) {
        const std::vector<ImageSpec>& files = ImageFiles();
        for (size_t i = 0; i < files.size(); ++i) {
            if (std::string_view(files[i].name) == name) {
                *out = MakeImage(i, label, small);
                return true;
            }
        }
        *error = std::string("no placeholder for ") + name;
        return false;
    };
    Picture p(0, 0);
    if (!base("img/system/title.png", &p) ||
        !AddCompactPng(tree, "img/system/title.png", Title(p, false, logo, sub, item, label), error)) {
        return false;
    }
    if (!base("img/system/title02.png", &p) ||
        !AddCompactPng(tree, "img/system/title02.png", Title(p, true, logo, sub, item, label), error)) {
        return false;
    }
    if (!base("img/system/main.png", &p) ||
        !AddCompactPng(tree, "img/system/main.png", MainSheet(p, label, digits, big, menu), error)) {
        return false;
    }
    if (!base("img/system/gameover.png", &p) ||
        !AddCompactPng(tree, "img/system/gameover.png", GameOverSheet(p, heading, big), error)) {
        return false;
    }
    if (!base("img/system/magic.png", &p) ||
        !AddCompactPng(tree, "img/system/magic.png", MagicIcons(p), error)) {
        return false;
    }
    if (!base("img/system/magic_explain.png", &p) ||
        !AddCompactPng(tree, "img/system/magic_explain.png", MagicExplanations(p, sub, label), error)) {
        return false;
    }
    for (const char* sheet :
         {"img/addeffect.png", "img/particle.png", "img/asuka_ball.png", "img/genzanspr.png"}) {
        if (!base(sheet, &p)) return false;
        PaintEffectCells(p, sheet);  // under the shots, which keep their cells
        Picture shots = ShotSheet(p, sheet);
        PaintFieldEnemyCells(shots, sheet);  // the flying dog's glow
        PaintCastleCells(shots, sheet);      // the electric ball's sparks
        PaintSpawnedCells(shots, sheet);     // the crystal
        if (std::string_view(sheet) == "img/genzanspr.png") PaintBossMotes(shots);    // the auras' motes
        if (!AddCompactPng(tree, sheet, shots, error)) return false;
    }
    if (!base("img/Nurihaitem.png", &p) ||
        !AddCompactPng(tree, "img/Nurihaitem.png", ItemShotSheet(p), error)) {
        return false;
    }
    // Wizards and jumping rabbits.
    if (!base("img/mahoutukai.png", &p) || !AddCompactPng(tree, "img/mahoutukai.png", WizardSheet(p), error)) {
        return false;
    }
    if (!base("img/system/config.png", &p) ||
        !AddCompactPng(tree, "img/system/config.png", ConfigSheet(p, label, big), error)) {
        return false;
    }
    if (!base("img/tobiusa.png", &p) || !AddCompactPng(tree, "img/tobiusa.png", FlyerSheet(p), error)) return false;
    // Rabbits, signs, arrows, the balloon.
    if (!base("img/usagi.png", &p)) return false;
    p = RabbitSheet(p);
    PaintCastleCells(p, "img/usagi.png");  // the electric ball
    if (!AddCompactPng(tree, "img/usagi.png", p, error)) return false;
    // The gimmicks on the object and enemy sheets (the chip sheet is the map images' own); the object
    // sheet also holds the signs and arrows.
    for (std::string_view sheet : kGimmickSheets) {
        const std::string name(sheet);
        if (name == "img/mapchip/comon_mapchip.png") continue;
        if (!base(name.c_str(), &p)) return false;
        if (name == "img/commonobj.png") p = CommonObjects(p);
        PaintGimmickCells(p, sheet);
        PaintFieldEnemyCells(p, sheet);
        PaintCastleCells(p, sheet);
        PaintSpawnedCells(p, sheet);  // the bat
        PaintPassageCells(p, sheet);  // the goals, the checkpoint and the moon shard
        if (!AddCompactPng(tree, name, p, error)) return false;
    }
    // The castle's, the angels' and the sheep's own sheets.
    for (std::string_view sheet : kCastleOwnSheets) {
        const std::string name(sheet);
        if (!base(name.c_str(), &p)) return false;
        PaintCastleCells(p, sheet);
        if (!AddCompactPng(tree, name, p, error)) return false;
    }
    // Desert and snow enemies.
    for (std::string_view sheet : kDesertSnowSheets) {
        const std::string name(sheet);
        if (!base(name.c_str(), &p)) return false;
        PaintDesertSnowCells(p, sheet);
        // The field's snake lives on the desert sheet too.
        PaintFieldEnemyCells(p, sheet);
        if (!AddCompactPng(tree, name, p, error)) return false;
    }
    // The achievements screen and the archive room.
    if (!base("img/system/collection.png", &p) ||
        !AddCompactPng(tree, "img/system/collection.png", CollectionSheet(p, label, big), error) ||
        !base("img/system/special.png", &p) ||
        !AddCompactPng(tree, "img/system/special.png", SpecialSheet(p, label, big), error)) {
        return false;
    }
    if (!base("img/system/shop.png", &p) ||
        !AddCompactPng(tree, "img/system/shop.png", ShopSheet(p, label, big, sign), error)) {
        return false;
    }
    // Mid-bosses: the gauge (their bodies use the enemy sheets above).
    if (!base(std::string(kMidBossGaugeSheet).c_str(), &p)) return false;
    PaintMidBossGauge(p);
    PaintBossPhaseIcons(p);  // the bosses' phase icons beside the bar's frame
    if (!AddCompactPng(tree, std::string(kMidBossGaugeSheet), p, error)) return false;
    // Asuka.
    if (!base("img/asuka.png", &p) || !AddCompactPng(tree, "img/asuka.png", AsukaSheet(p), error)) return false;
    return base("img/nuriha.png", &p) && AddCompactPng(tree, "img/nuriha.png", HeroineSheet(p), error);
}

}  // namespace mkdata
