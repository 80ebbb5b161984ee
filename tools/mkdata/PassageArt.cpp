#include "tools/mkdata/PassageArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/mkdata/Brush.h"

namespace mkdata {
namespace {

const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kGold = Rgb(250, 210, 70);

void Clear(Picture& p, int x, int y, int w, int h) { p.Fill(x, y, w, h, 0); }

void Frame(Picture& p, int x, int y, int w, int h, uint32_t c) {
    p.Fill(x, y, w, 1, c);
    p.Fill(x, y + h - 1, w, 1, c);
    p.Fill(x, y, 1, h, c);
    p.Fill(x + w - 1, y, 1, h, c);
}

// Digits of a 3 x 5 grid, one bit a square, rows top to bottom: the cells are too small for the
// label font, and a blocky numeral reads at any size.
constexpr uint16_t kDigitRows[10] = {
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'010'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111};

void BlockDigit(Picture& p, int x, int y, int d, int size, uint32_t c) {
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if ((kDigitRows[d] >> (14 - 3 * row - col)) & 1) p.Fill(x + col * size, y + row * size, size, size, c);
        }
    }
}

// A door of `w` x `h` whose top is a half circle: a frame, the leaf, planks and a knob.
void ArchedDoor(Picture& p, int x, int y, int w, int h, uint32_t frame, uint32_t leaf, uint32_t plank) {
    const double r = w / 2.0;
    auto arch = [&](int inset, uint32_t c) {
        const double rr = r - inset;
        Ellipse(p, x + r, y + r, rr, rr, c);
        p.Fill(x + inset, static_cast<int>(y + r), w - 2 * inset, h - static_cast<int>(r) - inset / 2, c);
    };
    arch(0, kInk);
    arch(1, frame);
    arch(5, kInk);
    arch(6, leaf);
    for (int i = x + 6 + 6; i < x + w - 7; i += 6) p.Fill(i, y + 8, 1, h - 9, plank);
}

// The area door: 0 a wooden door, 1 a red door with a round window.
void AreaDoor(Picture& p, int x, int y, int look) {
    Clear(p, x, y, 40, 80);
    if (look == 0) {
        ArchedDoor(p, x, y + 1, 40, 79, Rgb(150, 150, 160), Rgb(150, 95, 50), Rgb(110, 65, 30));
        p.Fill(x + 8, y + 36, 24, 2, Rgb(90, 60, 40));  // iron bands
        p.Fill(x + 8, y + 60, 24, 2, Rgb(90, 60, 40));
    } else {
        ArchedDoor(p, x, y + 1, 40, 79, Rgb(230, 200, 120), Rgb(200, 60, 60), Rgb(160, 40, 40));
        InkedEllipse(p, x + 20, y + 24, 7, 7, Rgb(170, 220, 255));
        Ellipse(p, x + 18, y + 22, 2.5, 2.5, kWhite);
    }
    InkedEllipse(p, x + 29, y + 50, 2.5, 2.5, kGold);  // the knob
    p.Fill(x, y + 78, 40, 2, kInk);                     // the sill
}

void ShopEntrance(Picture& p, int x, int y) {
    Clear(p, x, y, 40, 80);
    ArchedDoor(p, x + 3, y + 20, 34, 60, Rgb(240, 230, 210), Rgb(90, 150, 90), Rgb(60, 110, 60));
    // The awning: red and white stripes with a scalloped edge.
    p.Fill(x, y + 10, 40, 14, kInk);
    for (int i = 0; i < 5; ++i) p.Fill(x + 1 + 8 * i, y + 11, 7, 12, i % 2 == 0 ? Rgb(220, 60, 60) : kWhite);
    for (int i = 0; i < 5; ++i) {
        Ellipse(p, x + 4.5 + 8 * i, y + 24, 4, 3, kInk);
        Ellipse(p, x + 4.5 + 8 * i, y + 23.5, 3.2, 2.5, i % 2 == 0 ? Rgb(220, 60, 60) : kWhite);
    }
    // A coin on the door: the entrance is a shop.
    InkedEllipse(p, x + 20, y + 46, 7, 7, kGold);
    p.Fill(x + 19, y + 42, 2, 9, Rgb(170, 120, 20));
    InkedEllipse(p, x + 30, y + 62, 2, 2, kGold);
    p.Fill(x, y + 78, 40, 2, kInk);
}

// The world door of world w: its colour, its number on a plaque, a star over the arch.
void WorldDoor(Picture& p, int x, int y, int w) {
    Clear(p, x, y, 40, 83);
    const uint32_t c = WorldColour(w);
    const uint32_t dark = Rgb(((c >> 16) & 255) * 3 / 5, ((c >> 8) & 255) * 3 / 5, (c & 255) * 3 / 5);
    ArchedDoor(p, x, y + 3, 40, 80, Rgb(235, 225, 200), c, dark);
    p.Fill(x + 11, y + 28, 18, 24, kInk);
    p.Fill(x + 12, y + 29, 16, 22, Rgb(250, 245, 225));
    BlockDigit(p, x + 14, y + 31, w % 10, 4, kInk);
    // A star on the arch's keystone.
    for (int k = 0; k < 5; ++k) {
        const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
        Line(p, x + 20, y + 9, x + 20 + 4.5 * std::cos(a), y + 9 + 4.5 * std::sin(a), 1.2, kGold);
    }
    InkedEllipse(p, x + 30, y + 60, 2.5, 2.5, kGold);
    p.Fill(x, y + 81, 40, 2, kInk);
}

// The goal's pole (22 x 282): a white and red striped post with a flag, or, for the secret goal, a
// silver post with a violet pennant and a small moon.
void Pole(Picture& p, int x, bool secret) {
    Clear(p, x, 0, 22, 282);
    const uint32_t a = secret ? Rgb(200, 200, 220) : kWhite;
    const uint32_t b = secret ? Rgb(110, 80, 170) : Rgb(220, 60, 60);
    p.Fill(x + 3, 8, 7, 274, kInk);
    for (int y = 9; y < 282; ++y) p.Fill(x + 4, y, 5, 1, (y / 14) % 2 == 0 ? a : b);
    InkedEllipse(p, x + 6.5, 6, 5, 5, kGold);
    const uint32_t flag = secret ? Rgb(150, 100, 220) : Rgb(60, 180, 90);
    Triangle(p, x + 10, 14, x + 21, 22, x + 10, 30, kInk);
    Triangle(p, x + 10, 16, x + 19.5, 22, x + 10, 28, flag);
    if (secret) {
        Ellipse(p, x + 13.5, 22, 3, 3, kGold);
        Ellipse(p, x + 15, 21, 2.6, 2.6, flag);
    }
}

// The goal's gate (104 x 360): two posts and an arch with a banner, open in the middle.
void Gate(Picture& p, int x, bool secret) {
    Clear(p, x, 0, 104, 360);
    const uint32_t post = secret ? Rgb(120, 90, 180) : Rgb(230, 200, 120);
    const uint32_t shade = secret ? Rgb(80, 55, 130) : Rgb(180, 140, 70);
    // Posts from the arch down to the ground.
    for (int px : {x + 2, x + 86}) {
        p.Fill(px, 70, 16, 290, kInk);
        p.Fill(px + 1, 71, 14, 289, post);
        p.Fill(px + 10, 71, 5, 289, shade);
        for (int y = 110; y < 360; y += 50) p.Fill(px + 1, y, 14, 2, shade);
    }
    // The arch: a thick half ring.
    for (double t = 0; t <= std::numbers::pi; t += 0.01) {
        const double cx = x + 52 + 43 * std::cos(t), cy = 82 - 50 * std::sin(t);
        Ellipse(p, cx, cy, 10, 10, kInk);
    }
    for (double t = 0; t <= std::numbers::pi; t += 0.01) {
        const double cx = x + 52 + 43 * std::cos(t), cy = 82 - 50 * std::sin(t);
        Ellipse(p, cx, cy, 8.5, 8.5, post);
    }
    // The banner across the arch's crown.
    p.Fill(x + 14, 22, 76, 24, kInk);
    p.Fill(x + 15, 23, 74, 22, secret ? Rgb(60, 30, 100) : Rgb(200, 50, 50));
    Frame(p, x + 17, 25, 70, 18, kGold);
    if (secret) {
        // A crescent moon and two stars.
        Ellipse(p, x + 52, 34, 7, 7, kGold);
        Ellipse(p, x + 55, 32, 6, 6, Rgb(60, 30, 100));
        for (int sx : {x + 30, x + 74}) {
            p.Fill(sx - 3, 34, 7, 1, kWhite);
            p.Fill(sx, 31, 1, 7, kWhite);
        }
    } else {
        // GOAL in block letters (three squares wide, five high).
        constexpr uint16_t kLetters[4] = {0b111'100'101'101'111, 0b111'101'101'101'111, 0b111'101'111'101'101,
                                          0b100'100'100'100'111};
        for (int k = 0; k < 4; ++k) {
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    if ((kLetters[k] >> (14 - 3 * row - col)) & 1)
                        p.Fill(x + 25 + 15 * k + 3 * col, 27 + 3 * row, 3, 3, kWhite);
                }
            }
        }
    }
    // A jewel on top.
    InkedEllipse(p, x + 52, 8, 6, 6, secret ? Rgb(200, 170, 255) : kGold);
}

// The checkpoint sign (65 x 53): a round plate on a post. Frame 0 rests dark; frames 1-5 turn it
// over (narrow, edge-on, narrow, wide, full) to its lit side with a star.
void Checkpoint(Picture& p, int x, int y, int frame) {
    Clear(p, x, y, 65, 53);
    p.Fill(x + 30, y + 26, 5, 27, kInk);
    p.Fill(x + 31, y + 26, 3, 27, Rgb(150, 110, 70));
    constexpr double kWidth[6] = {1.0, 0.55, 0.12, 0.5, 0.85, 1.0};
    const bool lit = frame >= 3;
    const double rx = std::max(1.5, 21 * kWidth[frame]);
    InkedEllipse(p, x + 32.5, y + 22, rx, 20, lit ? kGold : Rgb(120, 130, 150));
    if (kWidth[frame] > 0.4) {
        const uint32_t mark = lit ? kWhite : Rgb(70, 80, 100);
        const double s = 9 * kWidth[frame];
        for (int k = 0; k < 5; ++k) {
            const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
            Line(p, x + 32.5, y + 22, x + 32.5 + s * std::cos(a), y + 22 + 9 * std::sin(a), 2, mark);
        }
    }
}

// The moon shard (42 x 42), frame k of 18: a golden crescent turning about its upright axis.
void Shard(Picture& p, int x, int y, int k) {
    Clear(p, x, y, 42, 42);
    const double turn = std::cos(k * 2 * std::numbers::pi / 18);
    const double w = std::max(0.15, std::abs(turn));
    const double cx = x + 21, cy = y + 21;
    Ellipse(p, cx, cy, 16 * w + 1, 17, kInk);
    Ellipse(p, cx, cy, 16 * w, 16, kGold);
    // The bite that makes it a crescent, on the side facing the viewer.
    const double side = turn >= 0 ? 1.0 : -1.0;
    for (int j = y; j < y + 42; ++j) {
        for (int i = x; i < x + 42; ++i) {
            const double dx = (i + 0.5 - (cx + side * 7 * w)) / (12 * w), dy = (j + 0.5 - (cy - 3)) / 13;
            if (dx * dx + dy * dy <= 1.0) p.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) = 0;
        }
    }
    // A shine and a twinkle.
    Ellipse(p, cx - side * 8 * w, cy + 4, 2.5 * w + 0.5, 4, Rgb(255, 250, 220));
    const int tx = x + 6 + (k * 5) % 30, ty = y + 5 + (k * 7) % 10;
    p.Fill(tx - 2, ty, 5, 1, kWhite);
    p.Fill(tx, ty - 2, 1, 5, kWhite);
}

}  // namespace

uint32_t WorldColour(int world) {
    static const uint32_t kColours[8] = {Rgb(90, 180, 80),  Rgb(70, 90, 190),  Rgb(220, 170, 70),
                                         Rgb(150, 200, 240), Rgb(50, 150, 160), Rgb(150, 70, 90),
                                         Rgb(230, 220, 140), Rgb(220, 120, 200)};
    return kColours[std::clamp(world, 1, 8) - 1];
}

void PaintPassageCells(Picture& sheet, std::string_view file) {
    if (file == "img/mapchip/comon_mapchip.png") {
        AreaDoor(sheet, 0, 40, 0);
        AreaDoor(sheet, 40, 40, 1);
        ShopEntrance(sheet, 80, 40);
        for (int w = 1; w <= 8; ++w) WorldDoor(sheet, 40 * (w - 1), 360, w);
    } else if (file == "img/commonobj.png") {
        Pole(sheet, 512, false);
        Pole(sheet, 534, true);
        for (int f = 0; f < 6; ++f) Checkpoint(sheet, 65 * f, 286, f);
        for (int k = 0; k < 18; ++k) Shard(sheet, 130 + 42 * k, 338, k);
    } else if (file == "img/frontobj.png") {
        Gate(sheet, 0, false);
        Gate(sheet, 104, true);
    }
}

}  // namespace mkdata
