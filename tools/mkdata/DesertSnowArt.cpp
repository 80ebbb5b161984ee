#include "tools/mkdata/DesertSnowArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mkdata {
namespace {

const uint32_t kInk = Rgb(30, 25, 35);
const uint32_t kCactus = Rgb(70, 160, 70);
const uint32_t kCactusDark = Rgb(40, 110, 45);
const uint32_t kSpine = Rgb(245, 240, 200);
const uint32_t kSand = Rgb(215, 180, 110);
const uint32_t kSandDark = Rgb(170, 130, 70);
const uint32_t kSnow = Rgb(248, 250, 255);
const uint32_t kSnowShade = Rgb(200, 215, 235);
const uint32_t kIce = Rgb(170, 220, 250);

void Clear(Picture& p, int x, int y, int w, int h) { p.Fill(x, y, w, h, 0); }

// An ellipse filled with `c`, with an ink rim of one pixel when `rim` is set, cut to the picture.
void Ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c, bool rim = true) {
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double d = u * u + v * v;
            if (d > 1.0) continue;
            const double edge = 1.0 - 2.0 / std::max(1.0, std::min(rx, ry));
            p.Fill(x, y, 1, 1, rim && d > edge * edge ? kInk : c);
        }
    }
}

void Eye(Picture& p, double x, double y) {
    Ellipse(p, x, y, 3, 3, kSnow, false);
    p.Fill(static_cast<int>(x), static_cast<int>(y) - 1, 2, 2, kInk);
}

// A column of cactus filling (x, y, w, h) with its rounded tip on `tipSide` (2 bottom, 4 left, 6 right,
// 8 top); `flicker` shifts the spines so the growing frames shimmer.
void CactusArm(Picture& p, int x, int y, int w, int h, int tipSide, int flicker) {
    Clear(p, x, y, w, h);
    const bool upright = tipSide == 2 || tipSide == 8;
    const int across = upright ? w : h;
    const int along = upright ? h : w;
    const int body = across - 8;
    auto put = [&](int a, int b, int len, int thick, uint32_t c) {
        // a runs along the arm from its tip, b across it.
        int px, py;
        switch (tipSide) {
            case 8: px = x + b; py = y + a; break;
            case 2: px = x + b; py = y + h - a - len; break;
            case 4: px = x + a; py = y + b; break;
            default: px = x + w - a - len; py = y + b; break;
        }
        if (upright) {
            p.Fill(px, py, thick, len, c);
        } else {
            p.Fill(px, py, len, thick, c);
        }
    };
    // The trunk with ink edges, a darker rib down the middle.
    put(body / 2, 4, along - body / 2, body, kCactus);
    put(body / 2, 3, along - body / 2, 1, kInk);
    put(body / 2, 4 + body, along - body / 2, 1, kInk);
    put(body / 2, across / 2 - 1, along - body / 2, 2, kCactusDark);
    // The rounded tip.
    const double tr = body / 2.0;
    double cx, cy;
    switch (tipSide) {
        case 8: cx = x + across / 2.0; cy = y + tr + 1; break;
        case 2: cx = x + across / 2.0; cy = y + h - tr - 1; break;
        case 4: cx = x + tr + 1; cy = y + across / 2.0; break;
        default: cx = x + w - tr - 1; cy = y + across / 2.0; break;
    }
    Ellipse(p, cx, cy, tr + 1, tr + 1, kCactus);
    // Spines in pairs along both edges.
    for (int a = body / 2 + 4 + flicker * 2; a < along - 2; a += 10) {
        put(a, 0, 1, 4, kSpine);
        put(a, across - 4, 1, 4, kSpine);
    }
}

void DesertSheet(Picture& p) {
    // The cactus arms: up (tip at the top) x 0-185, down (tip at y 240) x 185-370, right (tip at
    // x 240) y 240-425 left of x 240, left (tip at x 240) right of it.
    for (int k = 0; k < 5; ++k) {
        CactusArm(p, 37 * k, 0, 37, 240, 8, k);
        CactusArm(p, 185 + 37 * k, 0, 37, 240, 2, k);
        CactusArm(p, 0, 240 + 37 * k, 240, 37, 6, k);
        CactusArm(p, 240, 240 + 37 * k, 260, 37, 4, k);
    }
    // The antlion: 46 x 80 cells from x 436 in row 0: a pit rim, a brown head and snapping jaws.
    for (int c = 0; c < 4; ++c) {
        const int x0 = 436 + 46 * c;
        Clear(p, x0, 0, 46, 80);
        Ellipse(p, x0 + 23, 44, 18, 16, Rgb(120, 80, 50));
        const double open = 4 + 3 * (c % 2);
        Ellipse(p, x0 + 23 - open, 24, 4, 12, Rgb(90, 55, 35));
        Ellipse(p, x0 + 23 + open, 24, 4, 12, Rgb(90, 55, 35));
        Eye(p, x0 + 16, 40);
        Eye(p, x0 + 28, 40);
        Ellipse(p, x0 + 23, 72, 22, 7, kSand);
    }
    // The sand monster: 35 x 35 cells in row 425; 0-1 resting facing right, 2-3 spitting facing left,
    // 4-5 resting facing left, 6-7 spitting facing right.
    for (int c = 0; c < 8; ++c) {
        const int x0 = 35 * c, y0 = 425;
        Clear(p, x0, y0, 35, 35);
        const bool left = c >= 2 && c <= 5;
        const bool spitting = c == 2 || c == 3 || c == 6 || c == 7;
        const double bob = (c % 2) * 2.0;
        Ellipse(p, x0 + 17.5, y0 + 20 + bob, 15, 13 - bob, kSand);
        const double face = left ? x0 + 9 : x0 + 26;
        Eye(p, face, y0 + 15 + bob);
        if (spitting) Ellipse(p, left ? x0 + 5 : x0 + 30, y0 + 24, 4, 4, kSandDark);
        p.Fill(x0 + 6, y0 + 31, 23, 2, kSandDark);
    }
    // The desert bird: 58 x 47 cells in row 465, five facing left then five facing right, the wings
    // beating through each five.
    for (int c = 0; c < 10; ++c) {
        const int x0 = 58 * c, y0 = 465;
        Clear(p, x0, y0, 58, 47);
        const bool right = c >= 5;
        const int beat = c % 5;
        Ellipse(p, x0 + 29, y0 + 25, 16, 9, Rgb(200, 110, 60));
        const double wingY = y0 + 12 + 5 * std::abs(beat - 2);
        Ellipse(p, x0 + 27, wingY, 12, 5, Rgb(230, 150, 80));
        const double headX = right ? x0 + 46 : x0 + 12;
        Ellipse(p, headX, y0 + 21, 7, 7, Rgb(200, 110, 60));
        p.Fill(right ? static_cast<int>(headX) + 6 : static_cast<int>(headX) - 10, y0 + 21, 5, 2, Rgb(240, 200, 60));
        p.Fill(static_cast<int>(headX) - 1, y0 + 19, 2, 2, kInk);
    }
}

void Snowman(Picture& p, int x0, int y0, bool right, int step, uint32_t scarf) {
    Clear(p, x0, y0, 36, 63);
    Ellipse(p, x0 + 18, y0 + 45, 16, 16, kSnow);
    Ellipse(p, x0 + 18, y0 + 20, 11, 11, kSnow);
    p.Fill(x0 + 9, y0 + 4, 18, 6, kInk);  // the hat
    p.Fill(x0 + 12, y0 + 0, 12, 5, kInk);
    p.Fill(x0 + 8, y0 + 30, 20, 3, scarf);
    const int face = right ? 4 : -4;
    p.Fill(x0 + 15 + face, y0 + 17, 2, 2, kInk);
    p.Fill(x0 + 21 + face, y0 + 17, 2, 2, kInk);
    p.Fill(x0 + (right ? 25 : 6) + face / 2, y0 + 21, 5, 2, Rgb(240, 140, 40));  // the nose
    p.Fill(x0 + 8 + 4 * step, y0 + 60, 8, 3, kSnowShade);                  // the shuffle
}

void SnowChild(Picture& p, int x0, int y0, bool right, int step, uint32_t hood) {
    Clear(p, x0, y0, 30, 41);
    Ellipse(p, x0 + 15, y0 + 27, 11, 12, hood);
    Ellipse(p, x0 + 15, y0 + 13, 10, 10, hood);
    Ellipse(p, x0 + 15 + (right ? 2 : -2), y0 + 14, 7, 6, Rgb(250, 225, 210), false);
    p.Fill(x0 + 12 + (right ? 2 : -2), y0 + 13, 2, 2, kInk);
    p.Fill(x0 + 17 + (right ? 2 : -2), y0 + 13, 2, 2, kInk);
    p.Fill(x0 + 7 + 8 * step, y0 + 38, 7, 3, kInk);
}

void SnowMonster(Picture& p, int x0, int y0, bool left, bool attacking, int frame) {
    Clear(p, x0, y0, 35, 34);
    Ellipse(p, x0 + 17.5, y0 + 18, 16, 15, kSnowShade);
    for (int i = 0; i < 4; ++i) p.Fill(x0 + 5 + 7 * i, y0 + 2 + (i + frame) % 2 * 2, 3, 5, kSnow);  // the fur
    const double eyeX = left ? x0 + 10 : x0 + 25;
    Eye(p, eyeX, y0 + 15);
    if (attacking) {
        Ellipse(p, left ? x0 + 7 : x0 + 28, y0 + 24, 5, 4, Rgb(60, 90, 160));
        Ellipse(p, left ? x0 + 2 : x0 + 33, y0 + 24, 2, 2, kIce, false);
    }
}

void SnowSheet(Picture& p) {
    // Snowmen: 36 x 63 cells, row 0 the walker (blue scarf), row 63 the chaser (red scarf); cells 0-1
    // walking left, 2-3 walking right; the chaser's standing pose reads cells 0 and 2.
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 4; ++c) {
            Snowman(p, 36 * c, 63 * row, c >= 2, c % 2, row == 0 ? Rgb(60, 110, 220) : Rgb(220, 60, 60));
        }
    }
    // Snow children: 30 x 41 cells from x 144, row 0 the drifter (light blue), row 41 the thrower
    // (violet); cells 0-1 facing left, 2-3 facing right.
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 4; ++c) {
            SnowChild(p, 144 + 30 * c, 41 * row, c >= 2, c % 2, row == 0 ? Rgb(150, 200, 250) : Rgb(170, 130, 230));
        }
    }
    // The snow monster: 35 x 34 cells from x 144, row 82 facing left, row 116 facing right; cells 0-1
    // resting, 2-3 attacking.
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 4; ++c) SnowMonster(p, 144 + 35 * c, 82 + 34 * row, row == 0, c >= 2, c % 2);
    }
    // The icicle hanging (70, 126) and falling, cracked (101, 126): 31 x 58 each.
    for (int c = 0; c < 2; ++c) {
        const int x0 = 70 + 31 * c, y0 = 126;
        Clear(p, x0, y0, 31, 58);
        for (int j = 0; j < 56; ++j) {
            const int half = std::max(1, 14 - j / 4);
            p.Fill(x0 + 15 - half, y0 + j, 2 * half + 1, 1, j % 8 == 0 ? kSnow : kIce);
            p.Fill(x0 + 15 - half, y0 + j, 1, 1, kInk);
            p.Fill(x0 + 15 + half, y0 + j, 1, 1, kInk);
        }
        if (c == 1) {
            for (int j = 6; j < 30; j += 3) p.Fill(x0 + 12 + (j % 6), y0 + j, 2, 3, Rgb(60, 90, 160));
        }
    }
    // The snowball: 70 x 70 at (0, 126), with lumps that show its turning.
    Clear(p, 0, 126, 70, 70);
    Ellipse(p, 35, 161, 34, 34, kSnow);
    Ellipse(p, 22, 150, 6, 5, kSnowShade, false);
    Ellipse(p, 46, 172, 8, 5, kSnowShade, false);
    Ellipse(p, 40, 142, 3, 3, kSnowShade, false);
    p.Fill(33, 135, 4, 12, Rgb(140, 110, 80));  // a twig caught in it
}

}  // namespace

void PaintDesertSnowCells(Picture& sheet, std::string_view file) {
    if (file == "img/sabakuenemy.png") {
        DesertSheet(sheet);
    } else if (file == "img/yukienemy.png") {
        SnowSheet(sheet);
    }
}

}  // namespace mkdata
