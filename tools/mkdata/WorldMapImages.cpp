/*
 * Paints the world map's placeholder sheet and the eight world pictures as Picture objects and
 * adds each to the DataTree as a compact PNG. WorldMapSheet lays out fixed cells by calling one
 * painter per group of sprites, in an order that lets later painters cover earlier ones, and
 * centres its text through PictureText. WorldPicture starts from a ground gradient and scatters
 * the world's scenery, using a Dice seeded by the world number and an Occupied set of boxes that
 * keeps the scenery off the nodes, paths, name plate and counter bar. It then draws the trails,
 * plots, bar and name plate on top. BuildWorldMapImages opens both text objects before any
 * painting and stops at the first failure.
 */
#include "tools/mkdata/WorldMapImages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "game/core/WorldTables.h"
#include "game/core/cStageBase.h"
#include "tools/mkdata/Brush.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/PassageArt.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {
namespace {

// The sheet is 784 x 704, and every cell position below is an absolute pixel in it, so changing
// these sizes means moving the cells too.
constexpr const char* kSheetName = "img/stageselect/stageselect.png";
constexpr uint32_t kSheetWidth = 784;
constexpr uint32_t kSheetHeight = 704;

// Pairs the family name "worldmap" with its builder at namespace scope.
const FamilyRegistration kWorldMapImagesFamily{"worldmap", &BuildWorldMapImages};

const uint32_t kWhite = Rgb(255, 255, 255);

// The ellipse inscribed in the rectangle.
void FillEllipse(Picture& p, int x, int y, int w, int h, uint32_t colour) {
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const double dx = (i + 0.5 - rx) / rx;
            const double dy = (j + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0) p.Fill(x + i, y + j, 1, 1, colour);
        }
    }
}

// A one-pixel frame along the rectangle's inside edges; the corners are filled twice.
void Outline(Picture& p, int x, int y, int w, int h, uint32_t colour) {
    p.Fill(x, y, w, 1, colour);
    p.Fill(x, y + h - 1, w, 1, colour);
    p.Fill(x, y, 1, h, colour);
    p.Fill(x + w - 1, y, 1, h, colour);
}

// A triangle with its apex at (x + w / 2, y) when pointing up, at the bottom when pointing down.
void FillTriangle(Picture& p, int x, int y, int w, int h, bool down, uint32_t colour) {
    // Row j of an upward triangle is 2 * half wide, with half = w * (j + 1) / (2h); a downward one
    // reads the rows backwards. For w 16 and h 25 the widest row is 16 pixels, and rows near the
    // apex round to zero width.
    for (int j = 0; j < h; ++j) {
        const int row = down ? h - 1 - j : j;
        const int half = (w * (row + 1)) / (2 * h);
        p.Fill(x + w / 2 - half, y + j, 2 * half, 1, colour);
    }
}

// An arrow pointing left or right, its tip `shift` pixels further that way.
void Arrow(Picture& p, int x, int y, int w, int h, bool right, int shift, uint32_t colour) {
    // The shaft takes half the width and the middle third of the height, and the head's columns
    // shrink linearly from the full height to nothing. For w 50 and h 30 the shaft is 25 x 10 and
    // the head's first column is 30 tall.
    const int body = w / 2;
    const int bx = right ? x + shift : x + w - body - shift;
    p.Fill(bx, y + h / 3, body, h / 3, colour);
    for (int i = 0; i < w - body; ++i) {
        const int half = (h / 2) * (w - body - i) / (w - body);
        // Right arrows grow the head rightwards from the shaft's right edge; left arrows grow it
        // leftwards from the shaft's left edge.
        const int col = right ? bx + body + i : bx - 1 - i;
        p.Fill(col, y + h / 2 - half, 1, 2 * half, colour);
    }
}

void Centred(Picture& p, const PictureText& text, int x, int y, int w, int h, std::string_view s,
             uint32_t ink, uint32_t halo) {
    // Integer division centres both ways, so an odd leftover puts the text one pixel towards the
    // top left.
    text.Draw(p, x + (w - text.Measure(s)) / 2, y + (h - text.LineHeight()) / 2, s, ink, halo);
}

// Three node looks sit in 85-wide cells from x 0 (unplayed, cleared, and with the moon shard),
// then the junction plot in the cell from x 255.
void StageNodes(Picture& p, const PictureText& label) {
    struct Look {
        uint32_t plot;
        const char* text;
    };
    const Look looks[] = {
        {Rgb(150, 160, 175), "?"}, {Rgb(90, 190, 90), "CLEAR"}, {Rgb(235, 200, 60), "MOON"}};
    for (int i = 0; i < 3; ++i) {
        const int x = 85 * i;
        FillEllipse(p, x + 3, 22, 79, 40, looks[i].plot);
        p.Fill(x + 40, 4, 3, 34, kInk);  // the flag pole
        // Only the unplayed node's flag is red; the other two share yellow.
        p.Fill(x + 43, 4, 20, 12, i == 0 ? Rgb(200, 60, 60) : Rgb(250, 250, 120));
        Centred(p, label, x, 26, 85, 34, looks[i].text, kInk, kWhite);
    }
    FillEllipse(p, 255 + 6, 24, 73, 36, Rgb(200, 170, 120));
    Centred(p, label, 255, 24, 85, 36, "plot", kInk, kWhite);
}

void PathAndCursor(Picture& p) {
    // The path strip is 87 x 11 at x 340, with 6-pixel dashes every 12 pixels.
    p.Fill(340, 0, 87, 11, Rgb(215, 185, 125));
    for (int x = 346; x < 420; x += 12) p.Fill(x, 4, 6, 3, Rgb(140, 100, 60));
    // Eight frames of a bobbing pin whose tip marks the cursor's point (28 x 43 each).
    for (int k = 0; k < 8; ++k) {
        const int x = 340 + 28 * k;
        // The bob runs 0, 1, 2, 3, 3, 2, 1, 0, so the last frame leads back into the first.
        const int bob = (k < 4 ? k : 7 - k);
        FillEllipse(p, x + 3, 11 + bob, 22, 22, Rgb(220, 40, 60));
        FillEllipse(p, x + 9, 17 + bob, 10, 10, kWhite);
        // The triangle starts bob pixels lower and is bob pixels shorter, so its last row stays at
        // y 53 in every frame (29 + bob + 25 - bob - 1) and only the head moves.
        FillTriangle(p, x + 6, 29 + bob, 16, 25 - bob, true, Rgb(220, 40, 60));
    }
}

void Digits(Picture& p, const PictureText& digits) {
    // Lives and money digits (16 x 32 from x 452), then the stage digits (19 x 33 from x 452, y 32).
    // Cursor frames 4-7 share pixels with both rows; the digits are drawn over them.
    p.Fill(452, 0, 160, 65, 0);
    for (int d = 0; d < 10; ++d) {
        const std::string s(1, static_cast<char>('0' + d));
        // The lives and money digits span x 452 to 611; the stage digits below span x 452 to 641.
        Centred(p, digits, 452 + 16 * d, 0, 16, 32, s, kWhite, kInk);
        Centred(p, digits, 452 + 19 * d, 32, 19, 33, s, Rgb(255, 230, 80), kInk);
    }
}

void ShardIcons(Picture& p) {
    // Seven animation frames, 82 pixels apart, drawn along y 66 to 103.
    for (int k = 0; k < 7; ++k) {
        const int x = 82 * k;
        FillEllipse(p, x + 26, 70, 30, 30, Rgb(250, 220, 90));
        FillEllipse(p, x + 34, 66, 28, 28, 0);  // cut into a crescent
        // The small cross moves 9 pixels right per frame within its cell, from x 10 in frame 0 to
        // x 64 in frame 6.
        const int sx = x + 10 + 9 * k;
        p.Fill(sx, 100, 7, 1, kWhite);
        p.Fill(sx + 3, 97, 1, 7, kWhite);
    }
}

void Menu(Picture& p, const PictureText& label) {
    // A translucent panel (alpha 220) with a double frame, the inner frame 3 pixels inside the
    // outer.
    p.Fill(0, 116, 452, 251, Rgb(30, 40, 80, 220));
    Outline(p, 0, 116, 452, 251, Rgb(200, 210, 255));
    Outline(p, 3, 119, 446, 245, Rgb(200, 210, 255));
    label.Draw(p, 16, 126, "MENU", kWhite, kInk);
    // First level, drawn at (325, 218); the bar rests at 245 and 317.
    Centred(p, label, 452, 115 + 27, 164, 50, "Back to the map", kWhite, kInk);
    Centred(p, label, 452, 115 + 99, 164, 50, "To the title", kWhite, kInk);
    // Confirmation, drawn at (325, 208); the bar rests at 280 and 345.
    Centred(p, label, 616, 115 + 8, 164, 40, "Title?", Rgb(255, 230, 80), kInk);
    Centred(p, label, 616, 115 + 72, 164, 50, "Yes", kWhite, kInk);
    Centred(p, label, 616, 115 + 130, 164, 22, "No", kWhite, kInk);
    // The selection bar is a faint fill (alpha 110) under a stronger outline (alpha 220), 330 x 50
    // at (452, 267).
    p.Fill(452, 267, 330, 50, Rgb(255, 240, 120, 110));
    Outline(p, 452, 267, 330, 50, Rgb(255, 240, 120, 220));
    // The clear banner is 186 x 37, placed right under the bar.
    p.Fill(452, 318, 186, 37, Rgb(240, 130, 40));
    Outline(p, 452, 318, 186, 37, Rgb(120, 50, 10));
    Centred(p, label, 452, 318, 186, 37, "STAGE CLEAR!", kWhite, kInk);
}

void Shop(Picture& p, const PictureText& label) {
    // The roof (apex up) sits on the 65 x 50 wall, and the 16 x 28 door stands at the wall's foot.
    FillTriangle(p, 512, 380, 81, 34, false, Rgb(200, 60, 50));
    p.Fill(520, 414, 65, 50, Rgb(245, 230, 200));
    p.Fill(545, 436, 16, 28, Rgb(130, 80, 40));
    p.Fill(572, 372, 8, 22, Rgb(120, 110, 100));  // chimney
    Centred(p, label, 510, 414, 85, 20, "SHOP", kInk, kWhite);
    // Three puffs of smoke, small to large.
    FillEllipse(p, 595, 418, 19, 18, Rgb(255, 255, 255, 210));
    FillEllipse(p, 595, 397, 29, 21, Rgb(255, 255, 255, 210));
    FillEllipse(p, 595, 366, 44, 31, Rgb(255, 255, 255, 210));
}

void WorldSelectAndExits(Picture& p, const PictureText& label) {
    // Six frames of the world-select sign. The upper board moves down and the lower board moves up
    // by k % 3 pixels (0, 1, 2, 0, 1, 2), so the boards wobble, and the two blues alternate by
    // frame.
    for (int k = 0; k < 6; ++k) {
        const int x = 85 * k;
        p.Fill(x + 40, 380, 5, 84, Rgb(120, 80, 40));
        const uint32_t board = k % 2 == 0 ? Rgb(100, 160, 240) : Rgb(140, 200, 255);
        p.Fill(x + 8, 386 + (k % 3), 69, 22, board);
        p.Fill(x + 8, 414 - (k % 3), 69, 22, board);
        Centred(p, label, x, 386, 85, 22, "WORLD", kInk, kWhite);
        Centred(p, label, x, 414, 85, 22, "SELECT", kInk, kWhite);
    }
    // Seven frames each of the BACK and NEXT exits. k % 4 * 2 shifts each arrow 0, 2, 4, 6, 0, 2,
    // 4 pixels in its own direction.
    for (int k = 0; k < 7; ++k) {
        const int x = 85 * k;
        FillEllipse(p, x + 6, 530, 73, 30, Rgb(170, 140, 220));
        Arrow(p, x + 16, 488, 50, 30, false, k % 4 * 2, Rgb(110, 70, 170));
        Centred(p, label, x, 530, 85, 30, "BACK", kInk, kWhite);
        FillEllipse(p, x + 6, 625, 73, 30, Rgb(240, 170, 80));
        Arrow(p, x + 16, 583, 50, 30, true, k % 4 * 2, Rgb(200, 110, 30));
        Centred(p, label, x, 625, 85, 30, "NEXT", kInk, kWhite);
    }
}

void Tower(Picture& p, const PictureText& label) {
    // The wall is 45 x 210 at x 659 under a 61-wide roof. Windows every 36 pixels from y 420 give
    // five of them (420 to 564), and the outline goes on after them.
    p.Fill(659, 400, 45, 210, Rgb(170, 170, 190));
    FillTriangle(p, 651, 366, 61, 36, false, Rgb(90, 70, 140));
    for (int y = 420; y < 590; y += 36) p.Fill(676, y, 11, 16, Rgb(250, 230, 120));
    Outline(p, 659, 400, 45, 210, Rgb(80, 80, 100));
    Centred(p, label, 639, 590, 85, 20, "TOWER", kInk, kWhite);
}

void Hint(Picture& p, const PictureText& label) {
    // A translucent dark bar, 494 x 32, holds the controls hint.
    p.Fill(0, 658, 494, 32, Rgb(20, 20, 40, 200));
    Centred(p, label, 0, 658, 494, 32, "arrows: move   MAGIC: enter   MENU: menu", kWhite, kInk);
}

// The parts of a world picture the map draws over: every node's sprite and every path cell with a
// margin, the world's name plate and the counters' bar; the scenery keeps out of them, so the nodes
// stay readable.
class Occupied {
  public:
    // Boxes use the map's grid: each cell is 100 wide and 76 tall. A node's box reaches 58 pixels
    // either side of x 100c + 100 and spans y 76r + 12 to 76r + 112, so column 1, row 2 gives x
    // 142 to 258 and y 164 to 264.
    explicit Occupied(int32_t world) {
        boxes_.push_back({0, 0, 200, 34});     // the name plate
        boxes_.push_back({0, 500, 800, 600});  // the counters' bar and the caption
        const WorldTable* table = FindWorldTable(world);
        // A world without a table keeps only the plate and bar boxes.
        if (table == nullptr) return;
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const int c = table->nodes[i].column, r = table->nodes[i].row;
            boxes_.push_back({100 * c + 42, 76 * r + 12, 100 * c + 158, 76 * r + 112});
        }
        for (size_t i = 0; i < table->pathCount; ++i) {
            const int c = table->paths[i].column, r = table->paths[i].row;
            // Horizontal path cells get a wide, flat box over the trail's row; all other path
            // types get a tall, narrow box over the cell's centre column.
            if (table->paths[i].type == kNodeHorizontalPath) {
                boxes_.push_back({100 * c + 42, 76 * r + 58, 100 * c + 158, 76 * r + 94});
            } else {
                boxes_.push_back({100 * c + 82, 76 * r + 22, 100 * c + 118, 76 * r + 128});
            }
        }
    }
    // Whether the rectangle around (x, y) reaching rx and ry either way stays clear of every box.
    bool Free(int x, int y, int rx, int ry) const {
        // Pieces must stay within x 0 to 800 and below y 0. The bottom is held by the bar's box
        // instead, which overlaps anything reaching below y 500.
        if (x - rx < 0 || x + rx > 800 || y - ry < 0) return false;
        return std::none_of(boxes_.begin(), boxes_.end(), [&](const Box& b) {
            // Overlap is strict, so a piece exactly touching a box's edge still counts as free.
            return x + rx > b.x0 && x - rx < b.x1 && y + ry > b.y0 && y - ry < b.y1;
        });
    }

  private:
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<Box> boxes_;
};

// A fixed sequence per world, so every build paints the same picture.
class Dice {
  public:
    // The seed is scrambled by a multiply and add, wrapping modulo 2^32; world 1 starts from
    // 2654448106.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    int Next(int n) {
        // A 32-bit linear congruential step. Bits 16 to 30 give 0 to 32767, and the modulo maps
        // that to 0 to n - 1, so n must be positive.
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF) % n;
    }

  private:
    uint32_t state_;
};

// Interpolates each byte, alpha included, with rounding; halfway between 0 and 255 gives 128.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) {
        const double va = (a >> s) & 255, vb = (b >> s) & 255;
        return static_cast<int>(va + (vb - va) * t + 0.5);
    };
    return Rgb(ch(16), ch(8), ch(0), ch(24));
}

// Adds d to red, green and blue alike; no alpha is passed to Rgb here.
uint32_t Shade(uint32_t c, int d) {
    return Rgb(static_cast<int>((c >> 16) & 255) + d, static_cast<int>((c >> 8) & 255) + d,
               static_cast<int>(c & 255) + d);
}

// Row y gets t = (y - y0) / (y1 - y0), so the last row, y1 - 1, falls just short of `bottom`. Each
// row spans the picture's whole width.
void Gradient(Picture& p, int y0, int y1, uint32_t top, uint32_t bottom) {
    for (int y = y0; y < y1; ++y) p.Fill(0, y, static_cast<int32_t>(p.width), 1, Mix(top, bottom, (y - y0) / double(y1 - y0)));
}

// A plus sign with arms r pixels long, 2r + 1 across.
void Sparkle(Picture& p, int x, int y, int r, uint32_t c) {
    p.Fill(x - r, y, 2 * r + 1, 1, c);
    p.Fill(x, y - r, 1, 2 * r + 1, c);
}

// Scenery, each standing with its foot at (x, y).
void Tree(Picture& p, int x, int y, int s, uint32_t leaves) {
    // The trunk is a dark strip with the brown one inset by a pixel. The canopy sits 0.35s above
    // the trunk's top, with a lighter highlight up and to the left.
    p.Fill(x - s / 6, y - s, s / 3 + 1, s, kInk);
    p.Fill(x - s / 6 + 1, y - s, s / 3 - 1, s - 1, Rgb(120, 80, 40));
    InkedEllipse(p, x, y - s - s * 0.35, s * 0.55, s * 0.55, leaves);
    Ellipse(p, x - s * 0.18, y - s - s * 0.5, s * 0.2, s * 0.16, Shade(leaves, 40));
}
void Pine(Picture& p, int x, int y, int s, uint32_t needles, bool snow) {
    p.Fill(x - 2, y - s / 4, 5, s / 4, Rgb(100, 70, 40));
    // Three tiers, each lower and wider than the last. Each tier is first drawn in ink one pixel
    // larger, so an outline shows around it, and snow caps the top 35 percent of a tier.
    for (int k = 0; k < 3; ++k) {
        const double top = y - s + k * s * 0.22, bottom = y - s / 4 - (2 - k) * s * 0.12;
        const double half = s * (0.22 + 0.1 * k);
        Triangle(p, x, top - 1, x - half - 1, bottom + 1, x + half + 1, bottom + 1, kInk);
        Triangle(p, x, top, x - half, bottom, x + half, bottom, needles);
        if (snow) Triangle(p, x, top, x - half * 0.35, top + (bottom - top) * 0.35, x + half * 0.35, top + (bottom - top) * 0.35, Rgb(250, 252, 255));
    }
}
void Flower(Picture& p, int x, int y, uint32_t petals) {
    p.Fill(x, y - 6, 1, 6, Rgb(40, 120, 40));
    // For k 0 to 3, the four petals sit 2.5 pixels left, up, right and down of (x, y - 7).
    for (int k = 0; k < 4; ++k) Ellipse(p, x + (k % 2 == 0 ? (k - 1) * 2.5 : 0), y - 7 + (k % 2 == 1 ? (k - 2) * 2.5 : 0), 2, 2, petals);
    Ellipse(p, x + 0.5, y - 6.5, 1.3, 1.3, Rgb(255, 230, 90));
}
void Cactus(Picture& p, int x, int y, int s) {
    const uint32_t g = Rgb(60, 150, 70);
    // A trunk and two arms. Each arm is an upright plus a bar back to the trunk, and the left arm
    // sits higher.
    InkedLine(p, x, y, x, y - s, s / 7.0, g);
    InkedLine(p, x - s / 3.0, y - s / 2.0, x - s / 3.0, y - s * 0.8, s / 10.0, g);
    InkedLine(p, x - s / 3.0, y - s / 2.0, x, y - s / 2.0, s / 10.0, g);
    InkedLine(p, x + s / 3.0, y - s * 0.35, x + s / 3.0, y - s * 0.65, s / 10.0, g);
    InkedLine(p, x + s / 3.0, y - s * 0.35, x, y - s * 0.35, s / 10.0, g);
}
void Rock(Picture& p, int x, int y, int s, uint32_t c) {
    InkedEllipse(p, x, y - s * 0.4, s * 0.7, s * 0.45, c);
    Ellipse(p, x - s * 0.2, y - s * 0.55, s * 0.25, s * 0.12, Shade(c, 40));
}
void Crater(Picture& p, int x, int y, int s, uint32_t c) {
    // Two darkened ellipses, the inner one shifted down and right, give the crater's rim and
    // floor.
    Ellipse(p, x, y, s, s * 0.55, Shade(c, -35));
    Ellipse(p, x + s * 0.12, y + s * 0.08, s * 0.85, s * 0.42, Shade(c, -15));
}
void Cloud(Picture& p, int x, int y, int s, uint32_t c) {
    Ellipse(p, x, y, s, s * 0.45, c);
    Ellipse(p, x - s * 0.45, y + s * 0.1, s * 0.55, s * 0.35, c);
    Ellipse(p, x + s * 0.5, y + s * 0.1, s * 0.5, s * 0.3, c);
}
void Tower(Picture& p, int x, int y, int w, int h, uint32_t wall, uint32_t roof) {
    // Draws an ink frame first, then the wall, battlements every 8 pixels, the roof, a lit window,
    // and a flag on a pole above the roof's apex.
    p.Fill(x - w / 2 - 1, y - h - 1, w + 2, h + 1, kInk);
    p.Fill(x - w / 2, y - h, w, h, wall);
    for (int k = 0; k < w; k += 8) p.Fill(x - w / 2 + k, y - h - 6, 5, 6, wall);
    Triangle(p, x, y - h - w, x - w / 2 - 4, y - h - 4, x + w / 2 + 4, y - h - 4, roof);
    p.Fill(x - 3, y - h / 2 - 6, 6, 10, Rgb(250, 220, 120));
    p.Fill(x, y - h - w - 12, 1, 10, kInk);
    Triangle(p, x + 1, y - h - w - 12, x + 9, y - h - w - 9, x + 1, y - h - w - 6, Rgb(220, 50, 60));
}

// One world's palette and scenery.
struct Look {
    // `name` is printed on the world's plate; the colours are the ground gradient's top and
    // bottom, the node plots and the trails.
    const char* name;
    uint32_t groundTop, groundBottom, plot, trail;
};
constexpr int kWorlds = 8;
// Row world - 1 holds the look of world 1 to 8.
const Look kLooks[kWorlds] = {
    {"MEADOW HILLS", Rgb(140, 205, 110), Rgb(80, 160, 70), Rgb(215, 200, 140), Rgb(200, 175, 120)},
    {"STARRY HILL", Rgb(40, 45, 100), Rgb(60, 80, 110), Rgb(120, 130, 170), Rgb(150, 150, 190)},
    {"SUN DESERT", Rgb(245, 215, 140), Rgb(220, 170, 90), Rgb(200, 150, 90), Rgb(180, 130, 80)},
    {"SNOW FIELD", Rgb(235, 245, 255), Rgb(190, 215, 240), Rgb(170, 200, 230), Rgb(150, 180, 215)},
    {"LAKE WOODS", Rgb(90, 160, 110), Rgb(45, 110, 80), Rgb(200, 190, 140), Rgb(180, 160, 110)},
    {"OLD CASTLE", Rgb(150, 130, 130), Rgb(100, 85, 95), Rgb(190, 175, 160), Rgb(170, 150, 140)},
    {"THE MOON", Rgb(170, 170, 185), Rgb(120, 120, 140), Rgb(205, 205, 215), Rgb(190, 190, 205)},
    {"DREAM LAND", Rgb(250, 210, 235), Rgb(190, 200, 250), Rgb(255, 240, 250), Rgb(240, 220, 245)},
};

// Scatters `count` pieces of scenery over the free parts, largest first.
template <typename Draw>
void Scatter(Picture& p, const Occupied& room, Dice& dice, int count, int rx, int ry, int yMin, Draw draw) {
    // Gives up after 40 tries per piece, so fewer than `count` pieces land when free room is
    // scarce; with count 14 it stops after 560 tries.
    for (int tries = 0, placed = 0; placed < count && tries < count * 40; ++tries) {
        // x lies in rx to 799 - rx and y in yMin to 499. (x, y) is the piece's foot, so the tested
        // rectangle is centred ry above it and spans y - 2ry to y.
        const int x = rx + dice.Next(800 - 2 * rx), y = yMin + dice.Next(500 - yMin);
        if (!room.Free(x, y - ry, rx, ry)) continue;
        // Placed pieces are not added to the occupied boxes, so later pieces may overlap them. The
        // order of the Scatter calls therefore decides which scenery lies on top.
        draw(p, x, y);
        ++placed;
    }
}

// The world's own scenery, painted before the plots and trails.
void Scenery(Picture& p, int world, const Occupied& room, Dice& dice) {
    // Worlds 1 to 7 have their own cases; world 8, and any other number, takes the dream.
    switch (world) {
        case 1:  // meadow hills: soft hills, round trees and flowers, a sun
            for (int k = 0; k < 7; ++k) Ellipse(p, 60 + 120 * k, 470, 110, 70, Rgb(110, 185, 90));
            Scatter(p, room, dice, 14, 16, 26, 40, [](Picture& q, int x, int y) { Tree(q, x, y, 28, Rgb(60, 150, 60)); });
            Scatter(p, room, dice, 70, 4, 8, 30, [&](Picture& q, int x, int y) {
                static const uint32_t kPetals[3] = {Rgb(250, 120, 150), Rgb(255, 255, 255), Rgb(250, 220, 80)};
                // The petal colour comes from the position, so it does not depend on the dice's
                // later draws.
                Flower(q, x, y, kPetals[(x + y) % 3]);
            });
            break;
        case 2:  // starry hill: a night of stars over dark hills, a big moon
            Scatter(p, room, dice, 150, 2, 2, 4, [](Picture& q, int x, int y) { q.Fill(x, y, 2, 2, Rgb(240, 240, 255)); });
            Scatter(p, room, dice, 30, 5, 5, 10, [](Picture& q, int x, int y) { Sparkle(q, x, y, 4, Rgb(255, 245, 190)); });
            // The moon's glow, at alpha 60, spreads 10 pixels beyond the 30-pixel disc.
            Scatter(p, room, dice, 1, 40, 40, 60, [](Picture& q, int x, int y) {
                Ellipse(q, x, y - 40, 40, 40, Rgb(255, 250, 210, 60));
                Ellipse(q, x, y - 40, 30, 30, Rgb(255, 248, 215));
                Ellipse(q, x - 8, y - 46, 6, 5, Rgb(230, 225, 190));
            });
            // The dark hills are drawn after the stars and the moon, so they cover any that landed
            // low.
            for (int k = 0; k < 5; ++k) Ellipse(p, 80 + 170 * k, 490, 150, 80, Rgb(35, 50, 80));
            break;
        case 3:  // desert: dunes, pyramids, cacti, a blazing sun
            for (int k = 0; k < 6; ++k) Ellipse(p, 70 + 140 * k, 480, 120, 55, Rgb(230, 185, 105));
            // Each pyramid is an ink triangle under a sand face, with its right part shaded
            // darker.
            Scatter(p, room, dice, 2, 45, 40, 120, [](Picture& q, int x, int y) {
                Triangle(q, x, y - 70, x - 46, y, x + 46, y, kInk);
                Triangle(q, x, y - 68, x - 44, y - 1, x + 44, y - 1, Rgb(235, 190, 110));
                Triangle(q, x, y - 68, x + 44, y - 1, x + 8, y - 1, Rgb(200, 150, 80));
            });
            Scatter(p, room, dice, 12, 12, 20, 40, [](Picture& q, int x, int y) { Cactus(q, x, y, 32); });
            Scatter(p, room, dice, 20, 8, 6, 30, [](Picture& q, int x, int y) { Rock(q, x, y, 10, Rgb(190, 140, 90)); });
            break;
        case 4:  // snow field: drifts, snowy pines, flakes, a frozen pond
            for (int k = 0; k < 6; ++k) Ellipse(p, 70 + 140 * k, 480, 120, 55, Rgb(250, 252, 255));
            Scatter(p, room, dice, 1, 60, 30, 100, [](Picture& q, int x, int y) {
                InkedEllipse(q, x, y - 30, 58, 26, Rgb(170, 215, 245));
                q.Fill(x - 30, y - 36, 20, 2, Rgb(240, 250, 255));
            });
            Scatter(p, room, dice, 16, 14, 30, 40, [](Picture& q, int x, int y) { Pine(q, x, y, 40, Rgb(50, 110, 90), true); });
            Scatter(p, room, dice, 60, 3, 3, 4, [](Picture& q, int x, int y) { Sparkle(q, x, y, 2, Rgb(255, 255, 255)); });
            break;
        case 5:  // lake and woods: a lake with reeds, a dark forest
            Scatter(p, room, dice, 1, 110, 50, 120, [](Picture& q, int x, int y) {
                InkedEllipse(q, x, y - 50, 108, 48, Rgb(70, 130, 210));
                Ellipse(q, x - 20, y - 60, 60, 20, Rgb(110, 170, 235));
                for (int k = -2; k <= 2; ++k) q.Fill(x + 30 * k - 6, y - 50 + 12 * (k % 2), 14, 1, Rgb(200, 230, 255));
            });
            Scatter(p, room, dice, 24, 13, 28, 40, [](Picture& q, int x, int y) { Pine(q, x, y, 36, Rgb(30, 90, 60), false); });
            Scatter(p, room, dice, 10, 14, 24, 40, [](Picture& q, int x, int y) { Tree(q, x, y, 24, Rgb(40, 120, 70)); });
            break;
        case 6:  // the castle: towers and walls, banners, cobbles
            for (int y = 8; y < 500; y += 16)
                for (int x = (y / 16) % 2 * 16; x < 800; x += 32) p.Fill(x, y, 30, 1, Rgb(120, 100, 105));
            Scatter(p, room, dice, 3, 26, 70, 140, [](Picture& q, int x, int y) { Tower(q, x, y, 34, 80, Rgb(170, 160, 170), Rgb(150, 50, 70)); });
            Scatter(p, room, dice, 16, 8, 8, 30, [](Picture& q, int x, int y) { Rock(q, x, y, 12, Rgb(130, 120, 125)); });
            break;
        case 7:  // the moon: craters, a starry black sky at the top and the blue earth
            Gradient(p, 0, 30, Rgb(10, 10, 25), Rgb(90, 90, 110));
            // Crater size runs from 12 to 25 and is set by the crater's position.
            Scatter(p, room, dice, 24, 24, 14, 40, [&](Picture& q, int x, int y) { Crater(q, x, y - 10, 12 + (x * 7 + y) % 14, Rgb(160, 160, 175)); });
            Scatter(p, room, dice, 1, 26, 26, 60, [](Picture& q, int x, int y) {
                InkedEllipse(q, x, y - 26, 24, 24, Rgb(70, 130, 220));
                Ellipse(q, x - 6, y - 30, 10, 7, Rgb(90, 180, 100));
                Ellipse(q, x + 8, y - 18, 7, 5, Rgb(90, 180, 100));
            });
            // Forty single stars inside the gradient band, at x 200 + (k * 131) % 600 and y 3 + (k
            // * 7) % 24; k = 1 gives (331, 10).
            for (int k = 0; k < 40; ++k) p.Fill(200 + (k * 131) % 600, 3 + (k * 7) % 24, 1, 1, Rgb(255, 255, 255));
            break;
        default:  // the dream: clouds, a rainbow, sweets and bubbles
            for (int k = 0; k < 6; ++k) {
                const uint32_t bands[6] = {Rgb(255, 120, 120), Rgb(255, 190, 110), Rgb(255, 240, 130),
                                           Rgb(140, 220, 140), Rgb(130, 170, 255), Rgb(190, 140, 240)};
                // Each band is a half ellipse centred at (400, 520), with radii 380 - 8k by 300 -
                // 8k, stepped every 0.004 radians.
                for (double t = 0; t <= std::numbers::pi; t += 0.004) {
                    // The mask keeps the colour bytes and limits the top byte to the bits of 0x70,
                    // so at most 112, before Blend.
                    Blend(p, static_cast<int>(400 + (380 - 8 * k) * std::cos(t)), static_cast<int>(520 - (300 - 8 * k) * std::sin(t)), bands[k] & 0x70FFFFFFu);
                }
            }
            Scatter(p, room, dice, 12, 30, 14, 40, [](Picture& q, int x, int y) { Cloud(q, x, y - 14, 26, Rgb(255, 255, 255, 230)); });
            Scatter(p, room, dice, 30, 6, 6, 20, [](Picture& q, int x, int y) {
                Ellipse(q, x, y - 6, 6, 6, Rgb(255, 255, 255, 120));
                Ellipse(q, x - 2, y - 8, 2, 2, Rgb(255, 255, 255, 220));
            });
            Scatter(p, room, dice, 10, 8, 8, 30, [](Picture& q, int x, int y) {
                InkedEllipse(q, x, y - 8, 7, 7, x % 2 == 0 ? Rgb(250, 130, 180) : Rgb(140, 200, 250));
                Sparkle(q, x, y - 8, 3, Rgb(255, 255, 255));
            });
            break;
    }
}

// The bar under the map where the lives and the money are counted, and the caption's plate.
void CounterBar(Picture& p, uint32_t tone) {
    // Runs from the world's lower ground colour darkened by 60 at the bar's top to that colour
    // darkened by 100 at the picture's bottom.
    for (int y = 500; y < 600; ++y) p.Fill(0, y, 800, 1, Mix(Shade(tone, -60), Shade(tone, -100), (y - 500) / 100.0));
    p.Fill(0, 500, 800, 2, kInk);
    // Dark plates for the caption (464 x 40) and the counters (262 x 42).
    p.Fill(330, 506, 464, 40, Rgb(20, 20, 35));
    p.Fill(532, 554, 262, 42, Rgb(20, 20, 35));
    // A heart before the lives, a coin before the money.
    Ellipse(p, 545, 571, 7, 7, Rgb(235, 70, 90));
    Ellipse(p, 557, 571, 7, 7, Rgb(235, 70, 90));
    // The heart's point is a triangle under its two circles.
    Triangle(p, 538, 573, 564, 573, 551, 588, Rgb(235, 70, 90));
    InkedEllipse(p, 690, 576, 11, 11, Rgb(250, 210, 70));
    p.Fill(689, 569, 3, 14, Rgb(180, 130, 20));
}
}  // namespace

// Appends a single character after "world0", so world 3 gives "img/stageselect/world03.png".
std::string WorldPictureName(int32_t world) {
    return std::string("img/stageselect/world0") + static_cast<char>('0' + world) + ".png";
}

Picture WorldMapSheet(const PictureText& label, const PictureText& digits) {
    // The painters run in this order because some cells overlap: Digits must come after
    // PathAndCursor to clear and cover cursor frames 4 to 7.
    Picture p(kSheetWidth, kSheetHeight);
    StageNodes(p, label);
    PathAndCursor(p);
    Digits(p, digits);
    // The stage digits end at x 641 (452 + 19 * 10 - 1), so the "STAGE" label starts at 642 on
    // their row.
    Centred(p, label, 642, 32, 82, 33, "STAGE", kWhite, kInk);
    ShardIcons(p);
    Menu(p, label);
    Shop(p, label);
    WorldSelectAndExits(p, label);
    Tower(p, label);
    Hint(p, label);
    return p;
}

Picture WorldPicture(int32_t world, const PictureText& label) {
    // World 7 is twice as wide: its left 800 pixels are the map, and its right half is the veil
    // drawn last.
    const uint32_t width = world == 7 ? 1600 : 800;
    // World numbers outside 1 to 8 borrow the nearest world's look.
    const Look& look = kLooks[std::clamp(world, 1, kWorlds) - 1];
    Picture p(width, 600);
    Gradient(p, 0, 500, look.groundTop, look.groundBottom);
    const Occupied room(world);
    Dice dice(static_cast<uint32_t>(world));
    // Scenery is painted first, so the trails and plots below cover it.
    Scenery(p, world, room, dice);
    // Trails under the path cells and clearings under the nodes, where the map draws them.
    if (const WorldTable* table = FindWorldTable(world)) {
        for (size_t i = 0; i < table->pathCount; ++i) {
            const WorldPathSpec& s = table->paths[i];
            const int c = s.column, r = s.row;
            if (s.type == kNodeHorizontalPath) {
                // A horizontal trail runs from x 100c + 50 for 100 pixels. The darker strip is 19
                // rows tall and the trail 15, leaving a 2-pixel edge above and below; vertical
                // trails mirror this sideways.
                p.Fill(100 * c + 50, 76 * r + 66, 100, 19, Shade(look.trail, -40));
                p.Fill(100 * c + 50, 76 * r + 68, 100, 15, look.trail);
            } else {
                p.Fill(100 * c + 91, 76 * r + 30, 19, 90, Shade(look.trail, -40));
                p.Fill(100 * c + 93, 76 * r + 30, 15, 90, look.trail);
            }
        }
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& s = table->nodes[i];
            // Each plot is a darker ellipse one pixel lower and 3 pixels larger, then the plot
            // itself, then a lighter gleam up and to the left.
            Ellipse(p, 100 * s.column + 100, 76 * s.row + 72, 50, 34, Shade(look.plot, -45));
            Ellipse(p, 100 * s.column + 100, 76 * s.row + 71, 47, 31, look.plot);
            Ellipse(p, 100 * s.column + 92, 76 * s.row + 64, 26, 12, Shade(look.plot, 18));
        }
    }
    CounterBar(p, look.groundBottom);
    // The world's name plate.
    const std::string name = "WORLD " + std::to_string(world) + "  " + look.name;
    // The plate is 16 pixels wider than the name, leaving 8 each side, and its fill colour comes
    // from WorldColour.
    p.Fill(4, 4, label.Measure(name) + 16, 24, kInk);
    p.Fill(5, 5, label.Measure(name) + 14, 22, WorldColour(world));
    label.Draw(p, 12, 8, name, kWhite, kInk);
    if (world == 7) {
        // The veil the map pulses over world 7 until its last stages are cleared: a violet mist with
        // drifting lights, thicker towards the right where the last stages wait.
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                // swirl runs from 0 to 1 along waves whose phase bends with y.
                const double swirl = 0.5 + 0.5 * std::sin(x * 0.021 + std::sin(y * 0.017) * 3.0);
                // Alpha runs from 90 to 210. At x 0 with swirl 0.5 it is 120; near x 800 with
                // swirl 1 it comes close to 210.
                const int alpha = static_cast<int>(90 + 60 * swirl + 60.0 * x / 800);
                // Writes the pixels outright, replacing the gradient and everything else in the
                // right half.
                p.At(static_cast<uint32_t>(800 + x), static_cast<uint32_t>(y)) =
                    Rgb(60 + static_cast<int>(40 * swirl), 20, 100 + static_cast<int>(30 * swirl), alpha);
            }
        }
        // Sixty lights at x 800 + (i * 137) % 800 and y (i * 251) % 600, sized 1 to 3; i = 1 lands
        // at (937, 251).
        for (int i = 0; i < 60; ++i) Sparkle(p, 800 + (i * 137) % 800, (i * 251) % 600, 1 + i % 3, Rgb(255, 250, 200));
    }
    return p;
}

bool BuildWorldMapImages(DataTree& tree, std::string* error) {
    PictureText label, digits;
    // Opens both text objects with 14 and 24, passing `error` on. If the label fails, the digits
    // are not opened.
    if (!label.Open(14, error) || !digits.Open(24, error)) return false;
    if (!AddCompactPng(tree, kSheetName, WorldMapSheet(label, digits), error)) return false;
    // Adds worlds 1 to 8 in turn, stopping at the first picture that fails to be added.
    for (int32_t world = 1; world <= 8; ++world) {
        if (!AddCompactPng(tree, WorldPictureName(world), WorldPicture(world, label), error)) return false;
    }
    return true;
}

}  // namespace mkdata
