#include "tools/mkdata/FieldEnemyArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mkdata {
namespace {

const uint32_t kInk = Rgb(25, 20, 40);
const uint32_t kWhite = Rgb(255, 255, 255);

void Clear(Picture& p, int x, int y, int w, int h) { p.Fill(x, y, w, h, 0); }

// Draws only inside the cell (x0, y0, w, h), so no figure spills into its neighbour.
struct Cell {
    Picture& p;
    int x0, y0, w, h;
    bool flip;  // mirrored: figures are drawn facing left and turned for the right-facing cells

    void Dot(int x, int y, uint32_t c) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const int px = x0 + (flip ? w - 1 - x : x);
        p.Fill(px, y0 + y, 1, 1, c);
    }
    void Ellipse(double cx, double cy, double rx, double ry, uint32_t c) const {
        for (int j = static_cast<int>(cy - ry - 1); j <= static_cast<int>(cy + ry + 1); ++j) {
            for (int i = static_cast<int>(cx - rx - 1); i <= static_cast<int>(cx + rx + 1); ++i) {
                const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Dot(i, j, c);
            }
        }
    }
    void Inked(double cx, double cy, double rx, double ry, uint32_t c) const {
        Ellipse(cx, cy, rx + 1, ry + 1, kInk);
        Ellipse(cx, cy, rx, ry, c);
    }
    void Line(double ax, double ay, double bx, double by, double r, uint32_t c) const {
        const double len = std::max(1.0, std::hypot(bx - ax, by - ay));
        for (double t = 0.0; t <= len; t += 0.5) {
            Ellipse(ax + (bx - ax) * t / len, ay + (by - ay) * t / len, r, r, c);
        }
    }
    void InkedLine(double ax, double ay, double bx, double by, double r, uint32_t c) const {
        Line(ax, ay, bx, by, r + 1, kInk);
        Line(ax, ay, bx, by, r, c);
    }
    void Box(int x, int y, int bw, int bh, uint32_t c) const {
        for (int j = y; j < y + bh; ++j)
            for (int i = x; i < x + bw; ++i)
                Dot(i, j, (j == y || i == x || j == y + bh - 1 || i == x + bw - 1) ? kInk : c);
    }
    void Eye(double cx, double cy) const {
        Ellipse(cx, cy, 1.8, 2.4, kInk);
        Dot(static_cast<int>(cx), static_cast<int>(cy - 1), kWhite);
    }
};

Cell At(Picture& p, int x, int y, int w, int h, bool right) {
    Clear(p, x, y, w, h);
    return Cell{p, x, y, w, h, right};
}

// The hamster on its broom, facing left; a magic hamster wears a star-spangled scarf.
void Hamster(Picture& p, int x, bool right, bool magic) {
    const Cell c = At(p, x, 0, 60, 40, right);
    c.InkedLine(6, 30, 50, 24, 2, Rgb(150, 100, 50));                                    // the stick
    for (int k = 0; k < 6; ++k) c.Line(48, 24, 58, 18 + 3 * k, 1.2, Rgb(230, 200, 90));  // the straw
    c.Inked(28, 18, 12, 10, Rgb(230, 160, 90));                                          // the body
    c.Inked(16, 14, 8, 8, Rgb(240, 180, 110));                                           // the head
    c.Inked(17, 6, 3, 3, Rgb(240, 150, 140));                                            // an ear
    c.Ellipse(14, 18, 4, 3, Rgb(255, 235, 210));
    c.Eye(13, 12);
    c.Line(20, 24, 30, 26, 2, magic ? Rgb(230, 60, 160) : Rgb(80, 140, 230));  // the scarf
    if (magic) c.Ellipse(36, 10, 2.5, 2.5, Rgb(255, 230, 80));
}

// The flying dog, facing left, its wings at one of four beats.
void Dog(Picture& p, int x, int y, int w, int h, bool right, int beat, uint32_t fur, uint32_t wing) {
    const Cell c = At(p, x, y, w, h, right);
    const double cy = h - 16.0;
    const double lift = (beat == 0 || beat == 2) ? 0.0 : (beat == 1 ? -9.0 : 7.0);
    c.InkedLine(30, cy - 4, 40, cy - 12 + lift, 6, wing);  // the wing
    c.Inked(30, cy, 14, 8, fur);                           // the body
    c.Inked(14, cy - 6, 9, 8, fur);                        // the head
    c.Inked(10, cy - 1, 5, 3, fur);                        // the muzzle
    c.Ellipse(6, cy - 2, 2, 2, kInk);                      // the nose
    c.Inked(19, cy - 12, 3, 5, Rgb(150, 110, 70));         // the ear
    c.Eye(12, cy - 8);
    c.InkedLine(44, cy - 2, 51, cy - 6, 1.5, fur);  // the tail
    c.InkedLine(24, cy + 6, 22, cy + 11, 1.5, fur);
    c.InkedLine(36, cy + 6, 38, cy + 11, 1.5, fur);
}

// The archer, facing left: standing (draw < 0) or with the bow drawn by `draw` (0 to 9).
void Archer(Picture& p, int x, bool right, int draw) {
    const Cell c = At(p, x, 565, 60, 80, right);
    const uint32_t tunic = Rgb(60, 150, 80), skin = Rgb(255, 220, 190), hair = Rgb(200, 120, 50);
    c.InkedLine(26, 64, 24, 78, 2.5, Rgb(90, 70, 50));  // legs
    c.InkedLine(34, 64, 36, 78, 2.5, Rgb(90, 70, 50));
    c.Inked(30, 52, 11, 15, tunic);
    c.Inked(30, 26, 11, 11, skin);
    c.Ellipse(32, 20, 12, 8, hair);
    c.InkedLine(38, 24, 44, 40, 3, hair);  // the ponytail
    c.Eye(25, 28);
    const double pull = draw < 0 ? 0.0 : std::min(draw, 5) * 2.0;
    const uint32_t wood = Rgb(160, 100, 40);
    // The bow held out in front, the string pulled back toward her.
    c.Line(10, 30, 6, 46, 2, wood);
    c.Line(6, 46, 10, 62, 2, wood);
    c.Line(10, 30, 14 + pull, 46, 0.6, kInk);
    c.Line(14 + pull, 46, 10, 62, 0.6, kInk);
    c.InkedLine(22, 44, 12, 46, 2, skin);                                          // the arm
    if (draw >= 0 && draw < 7) c.Line(4, 46, 16 + pull, 46, 1, Rgb(120, 80, 40));  // the arrow
}

void IceBlock(Picture& p) {
    const Cell c = At(p, 320, 110, 40, 40, false);
    c.Box(0, 0, 40, 40, Rgb(170, 220, 255, 230));
    c.Line(6, 8, 14, 4, 1.5, Rgb(240, 250, 255));
    c.Line(8, 30, 30, 8, 1, Rgb(220, 240, 255));
    c.Line(20, 34, 34, 20, 1, Rgb(220, 240, 255));
}

// The prairie dog rising out of its hole (stage 0 the hole alone, 3 fully out).
void PrairieDog(Picture& p, int stage) {
    const Cell c = At(p, 760 + 40 * stage, 230, 40, 40, false);
    c.Inked(20, 35, 18, 5, Rgb(140, 100, 60));  // the mound
    c.Ellipse(20, 34, 10, 2.5, kInk);           // the hole
    if (stage > 0) {
        const double top = 34 - 8.0 * stage;
        c.Inked(20, top + 6, 8, 8 + 2.0 * stage, Rgb(210, 160, 100));
        c.Eye(16, top + 2);
        c.Eye(24, top + 2);
        c.Ellipse(20, top + 7, 2, 1.5, kInk);
    } else {
        c.Eye(17, 31);
        c.Eye(23, 31);
    }
}

void IronBall(Picture& p) {
    const Cell c = At(p, 920, 230, 27, 27, false);
    c.Inked(13.5, 13.5, 12, 12, Rgb(90, 95, 110));
    c.Ellipse(9, 9, 3, 2.5, Rgb(200, 205, 220));
}

// The ornamental sword lying point right (it is drawn turned), plain or glowing with its magic.
void Sword(Picture& p, int x, bool magic) {
    const Cell c = At(p, x, 40, 103, 19, false);
    const uint32_t blade = magic ? Rgb(255, 230, 120) : Rgb(210, 215, 230);
    c.InkedLine(4, 9.5, 22, 9.5, 3, Rgb(120, 60, 40));   // the grip
    c.InkedLine(24, 2, 24, 17, 2.5, Rgb(220, 180, 60));  // the guard
    c.InkedLine(28, 9.5, 92, 9.5, 4, blade);             // the blade
    c.InkedLine(92, 9.5, 100, 9.5, 2, blade);            // the point
    c.Line(30, 8, 88, 8, 0.8, kWhite);
    if (magic) c.Ellipse(4, 9.5, 3, 3, Rgb(255, 120, 200));  // a gem on the pommel
}

// A bird facing left, its wing up or down.
void Bird(Picture& p, int x, int y, int w, int h, bool right, bool up, uint32_t feathers) {
    const Cell c = At(p, x, y, w, h, right);
    const double s = w / 26.0;
    c.Inked(14 * s, h / 2.0 + 2 * s, 8 * s, 5 * s, feathers);
    c.Inked(7 * s, h / 2.0 - 1 * s, 4.5 * s, 4.5 * s, feathers);
    c.Line(2 * s, h / 2.0, -1 * s, h / 2.0 + 1 * s, 1.2 * s, Rgb(250, 180, 40));  // the beak
    c.Eye(6 * s, h / 2.0 - 2 * s);
    c.InkedLine(14 * s, h / 2.0, 20 * s, h / 2.0 + (up ? -9 : 8) * s, 2.2 * s, feathers);
    c.InkedLine(21 * s, h / 2.0 + 3 * s, 25 * s, h / 2.0 + 1 * s, 1.2 * s, feathers);  // the tail
}

// The dwarf facing left, bobbing by `bob` pixels.
void Dwarf(Picture& p, int x, bool right, int bob) {
    const Cell c = At(p, x, 305, 36, 36, right);
    const double b = bob;
    c.InkedLine(14, 28 + b, 14, 34, 2, Rgb(90, 60, 40));
    c.InkedLine(22, 28 + b, 22, 34, 2, Rgb(90, 60, 40));
    c.Inked(18, 24 + b, 8, 7, Rgb(70, 110, 60));    // the coat
    c.Inked(18, 15 + b, 6, 6, Rgb(255, 215, 185));  // the face
    c.Ellipse(17, 20 + b, 5, 4, kWhite);            // the beard
    c.Eye(15, 13 + b);
    for (int k = 0; k < 7; ++k)
        c.Line(12 + k, 9 + b - k * 0.3, 18 + k * 0.4, 1 + b + k * 0.6, 1.5, Rgb(210, 50, 50));
    c.Inked(18, 10 + b, 7, 2, Rgb(210, 50, 50));  // the hat's brim
}

// The boxing rabbit facing left: `reach` 0 to 1 is how far the glove is out, `step` the walk's stride.
void Boxer(Picture& p, int x, int y, bool right, double reach, double step) {
    const Cell c = At(p, x, y, 112, 112, right);
    const uint32_t fur = Rgb(245, 240, 235), glove = Rgb(220, 40, 50);
    c.InkedLine(50, 86, 44 - step, 108, 6, fur);  // legs
    c.InkedLine(66, 86, 72 + step, 108, 6, fur);
    c.Inked(58, 72, 24, 26, fur);  // the body
    c.Inked(52, 38, 18, 16, fur);  // the head
    c.Inked(46, 12, 5, 16, fur);   // the ears
    c.Inked(60, 12, 5, 16, fur);
    c.Ellipse(46, 12, 2, 10, Rgb(255, 170, 180));
    c.Ellipse(60, 12, 2, 10, Rgb(255, 170, 180));
    c.Eye(45, 36);
    c.Eye(56, 36);
    c.Ellipse(47, 46, 3, 2, Rgb(240, 120, 140));
    c.Ellipse(86, 76, 5, 5, fur);  // the tail
    const double gx = 36 - 28 * reach;
    c.InkedLine(48, 66, gx + 6, 64, 4, fur);
    c.Inked(gx, 64, 10, 9, glove);  // the punching glove
    c.Inked(64, 60, 9, 8, glove);   // the guarding glove
}

// The snake facing left, its wriggle at phase `k` (0-3), on the desert sheet.
void Snake(Picture& p, int y, bool right, int k) {
    const Cell c = At(p, 370, y, 66, 14, right);
    for (int i = 0; i < 48; ++i) {
        const double sx = 10 + i;
        const double sy = 7 + 3.0 * std::sin((i + 6 * k) * 0.35);
        c.Ellipse(sx, sy, 3.5, 3.5, kInk);
    }
    for (int i = 0; i < 48; ++i) {
        const double sx = 10 + i;
        const double sy = 7 + 3.0 * std::sin((i + 6 * k) * 0.35);
        c.Ellipse(sx, sy, 2.6, 2.6, (i / 6) % 2 ? Rgb(90, 170, 60) : Rgb(140, 210, 80));
    }
    c.Inked(8, 7 + 3.0 * std::sin(6 * k * 0.35 - 0.7), 6, 4.5, Rgb(120, 190, 70));
    c.Eye(6, 5 + 3.0 * std::sin(6 * k * 0.35 - 0.7));
    c.Line(1, 8, 3, 8, 0.6, Rgb(220, 40, 60));  // the tongue
}

void CommonEnemies(Picture& p) {
    for (int right = 0; right < 2; ++right) {
        Hamster(p, 320 + 60 * right, right, false);
        Hamster(p, 440 + 60 * right, right, true);
        for (int f = 0; f < 4; ++f) {
            Dog(p, 55 * (f + 4 * right), 230, 55, 35, right, f, Rgb(240, 230, 210), Rgb(255, 255, 255));
            Dog(p, (right ? 868 : 648) + 55 * f, 270, 55, 48, right, f, Rgb(255, 220, 110),
                Rgb(255, 250, 200));
        }
        Archer(p, right ? 660 : 0, right, -1);
        for (int f = 0; f < 10; ++f) Archer(p, 60 * (f + (right ? 12 : 1)), right, f);
        for (int f = 0; f < 2; ++f) {
            Bird(p, (right ? 272 : 220) + 26 * f, 265, 26, 26, right, f == 0, Rgb(90, 150, 230));
            Bird(p, 55 * (f + 2 * right), 265, 55, 40, right, f == 0, Rgb(60, 100, 190));
        }
        for (int f = 0; f < 9; ++f) Dwarf(p, 36 * (f + 9 * right), right, f % 3 == 1 ? 1 : 0);
        for (int f = 0; f < 6; ++f) {
            Boxer(p, 112 * (f + 6 * right), 341, right, 0.0, 0.0);
            Boxer(p, 112 * (f + 6 * right), 645, right, 0.0, (f % 3 - 1) * 4.0);
        }
        for (int f = 0; f < 7; ++f) {
            const double reach = f < 4 ? 0.0 : (f == 5 ? 1.0 : 0.5);
            Boxer(p, 112 * (f + 7 * right), 453, right, reach, 0.0);
        }
    }
    IceBlock(p);
    for (int s = 0; s < 4; ++s) PrairieDog(p, s);
    IronBall(p);
    Sword(p, 390, false);
    Sword(p, 493, true);
}

// A soft round light, brightest in the middle.
void Glow(Picture& p) {
    Clear(p, 550, 191, 100, 100);
    for (int j = 0; j < 100; ++j) {
        for (int i = 0; i < 100; ++i) {
            const double d = std::hypot(i + 0.5 - 50.0, j + 0.5 - 50.0) / 50.0;
            if (d >= 1.0) continue;
            const int a = static_cast<int>(200.0 * (1.0 - d) * (1.0 - d) + 30.0 * (1.0 - d));
            p.Fill(550 + i, 191 + j, 1, 1, Rgb(255, 240, 170, a));
        }
    }
}

}  // namespace

void PaintFieldEnemyCells(Picture& sheet, std::string_view file) {
    if (file == "img/commonenemy01.png") {
        CommonEnemies(sheet);
    } else if (file == "img/addeffect.png") {
        Glow(sheet);
    } else if (file == "img/sabakuenemy.png") {
        for (int right = 0; right < 2; ++right) {
            for (int k = 0; k < 4; ++k) Snake(sheet, 14 * (k + 4 * right), right, k);
        }
    }
}

}  // namespace mkdata
