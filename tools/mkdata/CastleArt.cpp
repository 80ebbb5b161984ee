#include "tools/mkdata/CastleArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mkdata {
namespace {

// This file's own outline colour, used by Frame, Oval, Halo and the eyes and legs.
const uint32_t kInk = Rgb(30, 25, 35);
const uint32_t kWhite = Rgb(245, 245, 250);
const uint32_t kSkin = Rgb(250, 215, 185);
const uint32_t kGold = Rgb(235, 195, 60);
const uint32_t kWood = Rgb(160, 105, 55);

void Clear(Picture& p, int x, int y, int w, int h) { p.Fill(x, y, w, h, 0); }

// A one-pixel outline along the four edges of the w x h rectangle; the inside is left as it was.
void Frame(Picture& p, int x, int y, int w, int h, uint32_t c) {
    p.Fill(x, y, w, 1, c);
    p.Fill(x, y + h - 1, w, 1, c);
    p.Fill(x, y, 1, h, c);
    p.Fill(x + w - 1, y, 1, h, c);
}

// The fill goes first and the ink frame is drawn over its edge pixels, so the box keeps its outer
// size of w x h.
void Box(Picture& p, int x, int y, int w, int h, uint32_t c) {
    p.Fill(x, y, w, h, c);
    Frame(p, x, y, w, h, kInk);
}

// An ellipse of colour `c` with an ink rim, centred on (cx, cy).
void Oval(Picture& p, double cx, double cy, double rx, double ry, uint32_t c) {
    // The scan runs one pixel past the truncated bounds on every side, so pixels that the int
    // casts would cut off are still tested.
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            // The distance is taken from each pixel's centre (the +0.5), scaled so that the
            // ellipse's edge lies at d = 1.
            const double u = (x + 0.5 - cx) / rx;
            const double v = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(u * u + v * v);
            // The ink band is about 1.5 pixels deep along the shorter radius. For example, with rx
            // = ry = 12 the cut is at 1 - 1.5/12 = 0.875, so pixels with d in (0.875, 1] become
            // ink.
            if (d <= 1.0) p.Fill(x, y, 1, 1, d > 1.0 - 1.5 / std::min(rx, ry) ? kInk : c);
        }
    }
}

void Disc(Picture& p, double cx, double cy, double r, uint32_t c) { Oval(p, cx, cy, r, r, c); }

// A rabbit's head with two ears and an eye looking `facing` (1 right, -1 left), in a w x h cell.
void RabbitHead(Picture& p, int x, int y, int w, int h, int facing, uint32_t c, int bob) {
    // The head sits at 62% of the cell height, lowered by `bob`. Its radius is 0.28 of the smaller
    // side: for a 37 x 40 cell, r is about 10.4.
    const double cx = x + w / 2.0, cy = y + h * 0.62 + bob;
    const double r = std::min(w, h) * 0.28;
    // The ears are drawn before the head, so the head is painted over their lower ends.
    Oval(p, cx - r * 0.45, cy - r * 1.45, r * 0.28, r * 0.75, c);
    Oval(p, cx + r * 0.45, cy - r * 1.45, r * 0.28, r * 0.75, c);
    Disc(p, cx, cy, r, c);
    // A 4 x 5 eye, shifted 0.45 r toward the side that `facing` picks.
    p.Fill(static_cast<int>(cx + facing * r * 0.45) - 2, static_cast<int>(cy - r * 0.2), 4, 5, kInk);
}

// ---- shiroenemy ----

void Ghost(Picture& p) {
    // Side 0 faces left, starting at x 553; side 1 faces right, starting at x 717. 553 + 4 * 41 =
    // 717, so the two runs of four frames sit next to each other.
    for (int side = 0; side < 2; ++side) {
        for (int f = 0; f < 4; ++f) {
            const int x = (side == 0 ? 553 : 717) + 41 * f;
            Clear(p, x, 129, 41, 55);
            // Alpha 200 makes the ghost partly see-through.
            const uint32_t c = Rgb(215, 225, 255, 200);
            // A tail that waves.
            for (int t = 0; t < 3; ++t) Disc(p, x + 20 + (side == 0 ? 1 : -1) * (6 + 4 * t), 168 + t * 4 - (f % 2) * 3, 5 - t, c);
            // Odd frames bob the head down one pixel, while the tail rises 3 pixels. The tail
            // trails on the side opposite the facing.
            RabbitHead(p, x + 2, 129 + 6, 37, 40, side == 0 ? -1 : 1, c, f % 2);
        }
    }
}

void Maid(Picture& p, int row, uint32_t dress, int cells) {
    for (int f = 0; f < cells; ++f) {
        const int x = 137 * f;
        Clear(p, x, row, 137, 80);
        // The step cycles -4, -1, 2, 5 over four frames. The two legs move by it in opposite
        // directions, which makes the walk.
        const int step = (f % 4) * 3 - 4;
        Box(p, x + 52, row + 30, 34, 40, dress);          // the dress
        Box(p, x + 58, row + 34, 22, 30, kWhite);         // the apron
        p.Fill(x + 56 + step, row + 70, 6, 9, kInk);      // legs
        p.Fill(x + 76 - step, row + 70, 6, 9, kInk);
        Disc(p, x + 69, row + 20, 12, kSkin);             // the head
        Box(p, x + 58, row + 6, 22, 6, kWhite);           // the headdress
        p.Fill(x + 64, row + 18, 3, 4, kInk);
        p.Fill(x + 72, row + 18, 3, 4, kInk);
    }
}

// A single 137 x 80 cell, placed anywhere, since the two rest poses sit at different spots on the
// sheet.
void MaidRest(Picture& p, int x, int y, uint32_t dress) {
    Clear(p, x, y, 137, 80);
    Box(p, x + 50, y + 34, 38, 36, dress);
    Box(p, x + 58, y + 38, 22, 28, kWhite);
    Disc(p, x + 69, y + 24, 12, kSkin);
    Box(p, x + 58, y + 10, 22, 6, kWhite);
    p.Fill(x + 62, y + 24, 6, 2, kInk);  // eyes closed: a bow
    p.Fill(x + 71, y + 24, 6, 2, kInk);
}

void Hand(Picture& p, int x, int y, int facing) {
    Clear(p, x, y, 85, 82);
    Box(p, x + 30, y + 20, 26, 32, kSkin);  // the palm
    for (int i = 0; i < 4; ++i) Box(p, x + 30 + i * 7, y + 50, 6, 18, kSkin);
    // The thumb goes on the right of the palm when `facing` is positive, and on the left
    // otherwise.
    Box(p, facing > 0 ? x + 56 : x + 20, y + 26, 10, 8, kSkin);  // the thumb
    Box(p, x + 34, y + 2, 18, 18, Rgb(90, 70, 110));              // the sleeve
}

void WallHand(Picture& p) {
    for (int f = 0; f < 11; ++f) {
        const int x = 85 * f;
        Clear(p, x, 597, 85, 82);
        // A crack in the wall that opens, then the sleeve coming out of it.
        const int open = std::min(f, 7) * 4;
        // The crack is open + 4 wide, starting at x + 40 - open/2, so it stays centred on x + 42.
        Box(p, x + 42 - open / 2 - 2, 597 + 4, open + 4, 12, Rgb(40, 30, 50));
        // From frame 4 the sleeve comes out, 10 pixels longer each frame: 10 at frame 4, 70 at
        // frame 10.
        if (f >= 4) Box(p, x + 34, 597 + 4, 18, std::min(82 - 8, (f - 3) * 10), Rgb(90, 70, 110));
    }
    // The two grabbing hands, one facing each way, each in an 85 x 82 cell below the reaching
    // strip.
    Hand(p, 612, 434, -1);
    Hand(p, 697, 434, 1);
}

void ChainLadder(Picture& p) {
    Clear(p, 959, 0, 14, 40);
    // Four rimmed rings of radius 5 spaced 10 apart fill the 14 x 40 column.
    for (int i = 0; i < 4; ++i) Oval(p, 966, 5 + i * 10, 5, 5, Rgb(170, 175, 185));
}

void Chandelier(Picture& p) {
    Clear(p, 782, 439, 89, 77);
    p.Fill(825, 439, 3, 24, kInk);                       // the chain
    Box(p, 790, 463, 73, 10, kGold);                     // the arm
    Oval(p, 826, 485, 20, 14, kGold);                    // the bowl
    for (int i = 0; i < 4; ++i) {
        Box(p, 793 + i * 20, 450, 6, 13, kWhite);        // candles
        // Each flame sits 3 pixels right of its candle's left edge and just above it.
        Disc(p, 796 + i * 20, 446, 3, Rgb(255, 170, 40));
    }
    for (int i = 0; i < 3; ++i) Disc(p, 808 + i * 18, 505, 3, Rgb(200, 230, 255));  // crystals
}

// ---- mizuumienemy ----

// A gold ring rimmed with ink outside only: a ring this thin drawn as an inked oval would be all rim.
void Halo(Picture& p, int cx, int y) {
    // The loop covers 31 x 13 pixels around (cx, y). The ring's radii are 12 across and 4.5 down.
    for (int j = y - 6; j <= y + 6; ++j) {
        for (int i = cx - 15; i <= cx + 15; ++i) {
            const double u = (i + 0.5 - cx) / 12.0, v = (j + 0.5 - y) / 4.5;
            const double d = std::sqrt(u * u + v * v);
            // Gold fills d from 0.5 to 1, leaving the middle clear. Ink lies only outside it, up
            // to d = 1.3.
            if (d >= 0.5 && d <= 1.0) p.Fill(i, j, 1, 1, Rgb(255, 225, 110));
            else if (d > 1.0 && d <= 1.3) p.Fill(i, j, 1, 1, kInk);
        }
    }
}

void Wings(Picture& p, int cx, int cy, int spread) {
    // A larger `spread` lifts both wings higher above the body.
    Oval(p, cx - 24, cy - spread, 12, 8, kWhite);
    Oval(p, cx + 24, cy - spread, 12, 8, kWhite);
}

// Whether a body colour is too dark to stand out from a night sky by itself.
bool DarkBody(uint32_t c) {
    const int r = static_cast<int>((c >> 16) & 255);
    const int g = static_cast<int>((c >> 8) & 255);
    const int b = static_cast<int>(c & 255);
    // A weighted brightness with a maximum of 2550. For example, Rgb(60, 60, 70) gives 180 + 360 +
    // 70 = 610, which counts as dark, while Rgb(110, 160, 240) gives 1530, which does not.
    return r * 3 + g * 6 + b < 1000;
}

// Moonlight round a dark figure: the clear pixels of the cell next to the figure get a pale rim, so
// the figure's outline shows on the moon's black sky (not only its white wings) as well as by day.
void Moonlit(Picture& p, int x0, int y0, int w, int h) {
    // A copy of the cell taken before any rim is painted. Without it, freshly painted rim pixels
    // could count as opaque and the rim would spread.
    Picture before = [&] {
        Picture cell(static_cast<uint32_t>(w), static_cast<uint32_t>(h));
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                cell.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) =
                    p.At(static_cast<uint32_t>(x0 + i), static_cast<uint32_t>(y0 + j));
        return cell;
    }();
    auto opaque = [&](int i, int j) {
        // Pixels outside the cell count as clear. A pixel counts as opaque once its alpha reaches
        // 128.
        return i >= 0 && j >= 0 && i < w && j < h &&
               (before.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) >> 24) >= 128;
    };
    // Two pixels wide, so that the smoothing of the sheet when drawn leaves it bright.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Only clear pixels can become rim; the figure itself is never recoloured.
            if (opaque(i, j)) continue;
            bool touches = false;
            // The neighbourhood is the 21 offsets with dx² + dy² ≤ 5 (the 5 x 5 square without its
            // corners), so the rim reaches about two pixels out.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    touches = touches || (dx * dx + dy * dy <= 5 && opaque(i + dx, j + dy));
            if (touches) p.Fill(x0 + i, y0 + j, 1, 1, Rgb(206, 196, 255));
        }
    }
}

void AngelRabbits(Picture& p, int row, uint32_t c) {
    for (int cell = 0; cell < 10; ++cell) {
        const int x = 78 * cell;
        Clear(p, x, row, 78, 83);
        // Within each group of five cells, cells 0, 2 and 4 raise the wings by 4 and cells 1 and 3
        // lower them by 2. Cells 0 to 4 face left and cells 5 to 9 face right.
        const int flap = (cell % 5) % 2 == 0 ? 4 : -2;
        Wings(p, x + 39, row + 48, flap);
        RabbitHead(p, x + 14, row + 14, 50, 60, cell >= 5 ? 1 : -1, c, 0);
        // The halo is drawn after the head, so it lies over the ears.
        Halo(p, x + 39, row + 8);
        // The rim is added only after the whole cell is drawn, since Moonlit rims whatever figure
        // is present.
        if (DarkBody(c)) Moonlit(p, x, row, 78, 83);
    }
}

void AngelGirls(Picture& p, int row, uint32_t dress) {
    for (int cell = 0; cell < 8; ++cell) {
        const int x = 80 * cell;
        Clear(p, x, row, 80, 100);
        const int flap = cell % 2 == 0 ? 6 : 0;
        Wings(p, x + 40, row + 50, flap);
        Box(p, x + 28, row + 44, 24, 40, dress);
        Disc(p, x + 40, row + 30, 13, kSkin);
        // Cells 0 to 3 put the eye left of centre and cells 4 to 7 right of it.
        p.Fill(x + (cell >= 4 ? 44 : 32), row + 28, 4, 4, kInk);
        Halo(p, x + 40, row + 10);
        if (DarkBody(dress)) Moonlit(p, x, row, 80, 100);
    }
}

// ---- enemy_panic: the sheep ----

void Sheep(Picture& p, int x, int y, int facing, int legs, bool out) {
    Clear(p, x, y, 32, 32);
    const uint32_t wool = Rgb(240, 240, 235);
    Oval(p, x + 16, y + 17, 12, 9, wool);
    // The dark head sits on the front end of the woolly body, in the direction `facing` points.
    const int hx = facing > 0 ? x + 25 : x + 7;
    Oval(p, hx, y + 13, 5, 6, Rgb(60, 50, 50));
    if (out) {
        // A white cross over the head instead of an eye.
        p.Fill(hx - 3, y + 12, 6, 1, kWhite);  // eyes crossed out
        p.Fill(hx - 1, y + 10, 1, 5, kWhite);
    } else {
        p.Fill(hx + facing * 2, y + 12, 2, 2, kWhite);
    }
    // `legs` is 0 or 2; it moves the two legs in opposite directions.
    p.Fill(x + 10 + legs, y + 25, 3, 6, kInk);
    p.Fill(x + 19 - legs, y + 25, 3, 6, kInk);
    p.Fill(x + 13, y + 9, 6, 3, kInk);  // the butler's bow tie, on the wool
}

void SheepSheet(Picture& p) {
    struct Row {
        int y, facing, cells;
    };
    // Standing, walking, rising and falling rows, left (top half) and right (bottom half).
    for (const Row r : {Row{0, -1, 8}, Row{160, 1, 8}, Row{32, -1, 8}, Row{192, 1, 8}, Row{96, -1, 9},
                        Row{256, 1, 9}}) {
        // Even cells stand and odd cells step, alternating legs 0 and 2.
        for (int c = 0; c < r.cells; ++c) Sheep(p, 32 * c, r.y, r.facing, (c % 2) * 2, false);
    }
    // The three knocked-out sheep at y 128 alternate right, left, right.
    for (int c = 0; c < 3; ++c) Sheep(p, 32 * c, 128, c % 2 == 0 ? 1 : -1, 0, true);
}

// ---- the common sheets ----

void Pen(Picture& p) {
    Clear(p, 557, 35, 80, 160);
    Box(p, 561, 75, 72, 120, Rgb(200, 160, 100));    // the shed
    for (int i = 0; i < 4; ++i) p.Fill(565 + i * 17, 79, 3, 112, kWood);
    // Row i runs from x 597 - i to 597 + i, so the roof is a triangle 79 pixels wide at its base,
    // centred on x 597.
    for (int i = 0; i < 40; ++i) p.Fill(597 - i, 35 + i, 2 * i + 1, 1, Rgb(170, 60, 50));  // the roof
    Box(p, 580, 140, 34, 55, Rgb(70, 50, 40));       // the door the sheep leave by
}

void Belts(Picture& p) {
    auto piece = [&](int x, int y, int shift, int dir) {
        Clear(p, x, y, 40, 40);
        Box(p, x, y + 8, 40, 24, Rgb(70, 70, 80));
        for (int s = 0; s < 3; ++s) {
            // The stripes move 4 pixels per frame in direction `dir` and wrap around the 40-pixel
            // piece. The extra + 40 % 40 keeps negative remainders in range: with s 0, shift 3 and
            // dir -1, (0 - 12) % 40 = -12 becomes 28.
            const int sx = x + ((s * 14 + shift * 4 * dir) % 40 + 40) % 40;
            p.Fill(sx, y + 10, 4, 20, Rgb(230, 200, 60));
        }
    };
    for (int k = 0; k < 6; ++k) {
        // The top and bottom rows (y 110 and 190) have four pieces per direction. The middle row
        // (y 150) has six pieces running right from x 480 and six running left from x 720.
        if (k < 4) {
            piece(480 + 40 * k, 110, k, 1);
            piece(480 + 40 * k, 190, k, 1);
            piece(640 + 40 * k, 110, k, -1);
            piece(640 + 40 * k, 190, k, -1);
        }
        piece(480 + 40 * k, 150, k, 1);
        piece(720 + 40 * k, 150, k, -1);
    }
    // The ends' rollers.
    for (int k = 0; k < 4; ++k) {
        for (int run = 0; run < 2; ++run) {
            Disc(p, 480 + 160 * run + 40 * k + 10, 130, 9, Rgb(150, 150, 165));
            Disc(p, 480 + 160 * run + 40 * k + 30, 210, 9, Rgb(150, 150, 165));
        }
    }
}

void PrairieDog(Picture& p) {
    for (int c = 0; c < 4; ++c) {
        const int x = 440 + 50 * c;
        Clear(p, x, 230, 50, 55);
        Box(p, x + 2, 272, 46, 13, Rgb(110, 80, 50));  // the burrow
        // The dog rises 9 pixels per frame (0, 9, 18, 27). Frame 0 shows only the burrow.
        const int up = c * 9;
        if (up > 0) {
            Oval(p, x + 25, 272 - up / 2, 15, up / 2 + 4, Rgb(190, 140, 80));
            p.Fill(x + 19, 266 - up, 3, 3, kInk);
            p.Fill(x + 28, 266 - up, 3, 3, kInk);
        }
    }
}

void Teatime(Picture& p) {
    for (int c = 0; c < 4; ++c) {
        const int x = 665 + 58 * c;
        Clear(p, x, 49, 58, 60);
        RabbitHead(p, x + 4, 49 + 2, 40, 50, 1, Rgb(250, 200, 210), 0);
        // The cup is lifted 0, 10, 10 and 4 pixels over the four frames.
        const int lift = c == 0 ? 0 : (c == 3 ? 4 : 10);
        Box(p, x + 38, 49 + 40 - lift, 12, 10, kWhite);  // the cup
        p.Fill(x + 40, 49 + 42 - lift, 8, 3, Rgb(150, 90, 40));
    }
}

void ElectricBall(Picture& p) {
    Clear(p, 492, 0, 98, 98);
    Disc(p, 541, 49, 34, Rgb(250, 225, 70));
    RabbitHead(p, 516, 22, 50, 54, 1, Rgb(255, 245, 170), 0);
}

void Sparks(Picture& p) {
    Clear(p, 861, 60, 98, 98);
    // A crackling ring round the ball, with bolts leaping off it.
    for (int k = 0; k < 360; ++k) {
        const double a = k * 3.14159265 / 180.0;
        // The radius swings ±3 around 40 with nine lobes per turn. The colour switches between
        // yellow and blue every 10 degrees.
        const double r = 40.0 + 3.0 * std::sin(a * 9.0);
        p.Fill(910 + static_cast<int>(r * std::cos(a)) - 1, 109 + static_cast<int>(r * std::sin(a)) - 1, 3, 3,
               k % 20 < 10 ? Rgb(255, 255, 190) : Rgb(90, 200, 255));
    }
    for (int k = 0; k < 8; ++k) {
        // Eight bolts, 45 degrees apart, reach from radius 36 to 47. Their angle shifts by 0, 0.05
        // or 0.1 radians depending on r % 3, which makes them zigzag.
        const double a = k * 3.14159265 / 4.0;
        for (int r = 36; r < 48; ++r) {
            const int px = 910 + static_cast<int>(r * std::cos(a + (r % 3) * 0.05));
            const int py = 109 + static_cast<int>(r * std::sin(a + (r % 3) * 0.05));
            p.Fill(px - 1, py - 1, 3, 3, Rgb(120, 220, 255));
        }
    }
}

void Ladder(Picture& p) {
    Clear(p, 360, 0, 40, 40);
    p.Fill(368, 0, 5, 40, kWood);
    p.Fill(387, 0, 5, 40, kWood);
    for (int i = 0; i < 4; ++i) p.Fill(368, 4 + 10 * i, 24, 4, Rgb(190, 135, 75));
}

}  // namespace

// The sheet is picked by exact path match; any other name leaves the sheet untouched.
void PaintCastleCells(Picture& sheet, std::string_view file) {
    if (file == "img/shiroenemy.png") {
        Ghost(sheet);
        Maid(sheet, 516, Rgb(40, 40, 60), 7);
        Maid(sheet, 760, Rgb(120, 40, 90), 7);
        MaidRest(sheet, 475, 436, Rgb(40, 40, 60));
        MaidRest(sheet, 0, 840, Rgb(120, 40, 90));
        WallHand(sheet);
        ChainLadder(sheet);
        Chandelier(sheet);
    } else if (file == "img/mizuumienemy.png") {
        // The rows tile without overlap: the rabbit rows are 83 tall (0 to 415), the girl rows 100
        // tall (415 to 815), and the two attacking rows are 815 and 898.
        AngelRabbits(sheet, 0, kWhite);
        AngelRabbits(sheet, 83, Rgb(60, 60, 70));
        AngelRabbits(sheet, 166, Rgb(110, 160, 240));
        AngelRabbits(sheet, 249, Rgb(250, 160, 60));
        AngelRabbits(sheet, 332, Rgb(230, 70, 70));
        AngelRabbits(sheet, 898, Rgb(40, 30, 60));   // the black one diving at her
        AngelRabbits(sheet, 815, Rgb(255, 40, 40));  // the red one charging
        AngelGirls(sheet, 415, kWhite);
        AngelGirls(sheet, 515, Rgb(220, 60, 60));
        AngelGirls(sheet, 615, Rgb(240, 210, 60));
        AngelGirls(sheet, 715, Rgb(50, 45, 60));
    } else if (file == "img/enemy_panic.png") {
        SheepSheet(sheet);
    } else if (file == "img/commonobj.png") {
        Pen(sheet);
    } else if (file == "img/commonenemy01.png") {
        Belts(sheet);
        PrairieDog(sheet);
        Teatime(sheet);
    } else if (file == "img/usagi.png") {
        ElectricBall(sheet);
    } else if (file == "img/addeffect.png") {
        Sparks(sheet);
    } else if (file == "img/mapchip/comon_mapchip.png") {
        Ladder(sheet);
    }
}

}  // namespace mkdata
