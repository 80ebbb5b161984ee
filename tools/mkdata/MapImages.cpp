/*
 * Paints the demo world's map pictures in memory and adds them to the data tree as PNG files.
 * DrawCell paints one 40-pixel cell in one of the Style looks, and the two chip-sheet builders
 * place those cells at fixed grid positions. The common sheet is then handed to the gimmick,
 * castle and passage painters, which draw over cells the chips leave free. BackLayer and
 * FrontLayer paint parallax layers from one of three palettes, and BuildMapImages encodes each
 * picture and adds it, stopping at the first failure.
 */
#include "tools/mkdata/MapImages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/mkdata/CastleArt.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/GimmickArt.h"
#include "tools/mkdata/PassageArt.h"

namespace mkdata {
namespace {

// Side of a chip cell in pixels; cell (col, row) starts at x col * kCell and y row * kCell.
constexpr int32_t kCell = 40;
// The common sheet reaches below its chips: doors are drawn from it down to y 443.
constexpr int32_t kCommonSheetHeight = 448;

enum class Style { kSolid, kGround, kSlopeUpRight, kSlopeUpLeft, kPlatform, kIcy, kIcyPlatform, kScenery };

// A colour per cell, so neighbouring cells tell apart.
uint32_t CellColour(int col, int row, int r, int g, int b) {
    // The shift lies in -30 to 29 for non-negative cells and moves red against blue; for cell (0,
    // 0) with 150, 100, 60 it is -30, giving Rgb(120, 85, 75).
    const int shift = ((col * 37 + row * 59) % 60) - 30;
    return Rgb(r + shift, g + shift / 2, b - shift / 2);
}

void Border(Picture& p, int x0, int y0, uint32_t colour) {
    p.Fill(x0, y0, kCell, 1, colour);
    p.Fill(x0, y0 + kCell - 1, kCell, 1, colour);
    p.Fill(x0, y0, 1, kCell, colour);
    p.Fill(x0 + kCell - 1, y0, 1, kCell, colour);
}

// Pixels a style leaves unpainted keep whatever the sheet held; kIcy and kIcyPlatform use their
// own colours and ignore `fill`.
void DrawCell(Picture& p, int col, int row, Style style, uint32_t fill) {
    const int x0 = col * kCell;
    const int y0 = row * kCell;
    const uint32_t grass = Rgb(70, 170, 60);
    const uint32_t edge = Rgb(40, 30, 20);
    switch (style) {
        case Style::kSolid:
            p.Fill(x0, y0, kCell, kCell, fill);
            Border(p, x0, y0, edge);
            break;
        case Style::kGround:
            p.Fill(x0, y0, kCell, kCell, fill);
            p.Fill(x0, y0, kCell, 8, grass);
            Border(p, x0, y0, edge);
            break;
        case Style::kSlopeUpRight:
        case Style::kSlopeUpLeft:
            // Solid below the diagonal, grass along it.
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    const int rise = style == Style::kSlopeUpRight ? x : kCell - 1 - x;
                    // For an up-right slope at x 0 the surface is row 39, so only the bottom pixel
                    // is painted; at x 39 it is row 0, giving six grass rows over 34 fill rows.
                    const int surface = kCell - 1 - rise;
                    if (y >= surface) p.At(x0 + x, y0 + y) = y < surface + 6 ? grass : fill;
                }
            }
            break;
        case Style::kPlatform:
        case Style::kIcyPlatform: {
            const uint32_t top = style == Style::kIcyPlatform ? Rgb(200, 235, 255) : fill;
            p.Fill(x0, y0, kCell, 12, top);
            // The line at row 11 overwrites the bar's last row, and two 3-pixel legs hang 8 rows
            // below it at x 4 and x 33.
            p.Fill(x0, y0 + 11, kCell, 1, edge);
            p.Fill(x0 + 4, y0 + 12, 3, 8, edge);
            p.Fill(x0 + kCell - 7, y0 + 12, 3, 8, edge);
            break;
        }
        case Style::kIcy:
            p.Fill(x0, y0, kCell, kCell, Rgb(190, 225, 250));
            for (int i = 0; i < 3; ++i) p.Fill(x0 + 6 + i * 11, y0 + 8 + i * 9, 12, 2, Rgb(255, 255, 255));
            Border(p, x0, y0, Rgb(90, 140, 190));
            break;
        case Style::kScenery:
            // A flower on a transparent cell.
            p.Fill(x0 + 19, y0 + 18, 2, 22, Rgb(50, 140, 50));
            p.Fill(x0 + 13, y0 + 10, 14, 10, fill);
            p.Fill(x0 + 17, y0 + 13, 6, 4, Rgb(255, 230, 90));
            break;
    }
}

uint32_t Lerp(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int s) {
        const float va = static_cast<float>((a >> s) & 0xFF);
        const float vb = static_cast<float>((b >> s) & 0xFF);
        return static_cast<uint32_t>(va + (vb - va) * t + 0.5f) << s;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

const FamilyRegistration kMapImagesFamily{"mapimages", &BuildMapImages};

// Sky colours of the three background variants: top, horizon, hills.
struct Palette {
    uint32_t top;
    uint32_t horizon;
    uint32_t hills;
    // Colour of the marker posts BackLayer draws.
    uint32_t posts;
};
const Palette kPalettes[] = {
    {Rgb(90, 150, 230), Rgb(200, 225, 250), Rgb(110, 170, 120), Rgb(80, 110, 170)},  // day
    {Rgb(230, 130, 90), Rgb(250, 210, 160), Rgb(150, 120, 90), Rgb(170, 90, 70)},    // evening
    {Rgb(30, 40, 90), Rgb(80, 90, 150), Rgb(50, 70, 80), Rgb(150, 150, 200)},        // night
};

}  // namespace

Picture AreaChipSheet() {
    Picture p(8 * kCell, 5 * kCell);
    const uint32_t earth = Rgb(150, 100, 60);
    DrawCell(p, 0, 0, Style::kGround, CellColour(0, 0, 150, 100, 60));
    DrawCell(p, 1, 0, Style::kGround, earth);
    DrawCell(p, 2, 0, Style::kGround, CellColour(2, 0, 150, 100, 60));
    DrawCell(p, 3, 0, Style::kSlopeUpRight, earth);
    DrawCell(p, 4, 0, Style::kSlopeUpLeft, earth);
    for (int c : {6, 7}) DrawCell(p, c, 0, Style::kSolid, CellColour(c, 0, 140, 120, 100));
    for (int c : {0, 2, 3, 4, 6, 7}) DrawCell(p, c, 1, Style::kSolid, CellColour(c, 1, 120, 110, 130));
    DrawCell(p, 1, 1, Style::kScenery, Rgb(240, 90, 120));
    for (int c = 0; c < 6; ++c) DrawCell(p, c, 2, Style::kSolid, CellColour(c, 2, 130, 90, 55));
    // Drawn after the row-2 loop so the grey wall replaces the solid cell that loop put at (2, 2).
    DrawCell(p, 2, 2, Style::kSolid, Rgb(110, 110, 120));  // the wall
    DrawCell(p, 0, 3, Style::kSolid, CellColour(0, 3, 100, 130, 90));
    DrawCell(p, 1, 3, Style::kScenery, Rgb(120, 120, 250));
    DrawCell(p, 2, 3, Style::kSolid, CellColour(2, 3, 100, 130, 90));
    for (int c = 0; c < 3; ++c) DrawCell(p, c, 4, Style::kSolid, CellColour(c, 4, 150, 140, 80));
    return p;
}

Picture CommonChipSheet() {
    Picture p(12 * kCell, kCommonSheetHeight);
    // Below the chips other pictures of the sheet (the doors) are drawn from: plain framed cells.
    for (int r = 7; r * kCell < kCommonSheetHeight; ++r) {
        for (int c = 0; c < 12; ++c) {
            p.Fill(c * kCell, r * kCell, kCell, kCell, Rgb(200, 200, 212));
            Border(p, c * kCell, r * kCell, Rgb(120, 120, 140));
        }
    }
    auto solid = [&](int c, int r) { DrawCell(p, c, r, Style::kSolid, CellColour(c, r, 120, 120, 140)); };
    for (int c : {0, 3, 6, 7, 8}) solid(c, 0);
    for (int c = 5; c <= 11; ++c) solid(c, 1);
    for (int c = 5; c <= 11; ++c) solid(c, 2);
    for (int c = 0; c <= 2; ++c) solid(c, 3);
    for (int c : {0, 1, 2, 8, 9, 10, 11}) solid(c, 4);
    for (int c : {0, 1, 2, 8, 11}) solid(c, 5);
    for (int c = 8; c <= 11; ++c) solid(c, 6);
    for (auto [c, r] : {std::pair{4, 0}, {3, 1}, {4, 1}, {3, 2}, {4, 2}}) DrawCell(p, c, r, Style::kIcy, 0);
    for (int c : {3, 4, 5, 6, 7, 8, 9, 11})
        DrawCell(p, c, 3, Style::kPlatform, CellColour(c, 3, 170, 130, 80));
    DrawCell(p, 10, 3, Style::kIcyPlatform, 0);
    for (int c : {4, 6, 7}) DrawCell(p, c, 4, Style::kPlatform, CellColour(c, 4, 170, 130, 80));
    DrawCell(p, 3, 4, Style::kScenery, Rgb(250, 160, 60));
    // The item block, closed (a gold block with a star) and opened (a plain dark block).
    DrawCell(p, 1, 0, Style::kSolid, Rgb(240, 190, 60));
    // Two cream bars crossing near the centre (60, 20) of cell (1, 0), drawn over the gold cell
    // just painted.
    p.Fill(kCell + 17, 8, 6, 24, Rgb(255, 250, 220));
    p.Fill(kCell + 8, 17, 24, 6, Rgb(255, 250, 220));
    DrawCell(p, 2, 0, Style::kSolid, Rgb(140, 110, 80));
    // The gimmicks' blocks and rails, on cells no chip uses.
    PaintGimmickCells(p, "img/mapchip/comon_mapchip.png");
    PaintCastleCells(p, "img/mapchip/comon_mapchip.png");   // the ladder
    // For this file it puts two area doors and the shop entrance, 40 x 80 each, at y 40 in columns
    // 0 to 2, and eight world doors 40 x 83 from y 360, ending at y 443.
    PaintPassageCells(p, "img/mapchip/comon_mapchip.png");  // the doors and the shop entrance
    return p;
}

Picture BackLayer(int variant) {
    const Palette& pal = kPalettes[variant % 3];
    Picture p(2048, 1024);
    for (uint32_t y = 0; y < p.height; ++y) {
        const uint32_t sky = Lerp(pal.top, pal.horizon, static_cast<float>(y) / static_cast<float>(p.height));
        for (uint32_t x = 0; x < p.width; ++x) p.At(x, y) = sky;
    }
    // Hills that repeat with the picture's width, so the wrap-around shows no seam.
    for (uint32_t x = 0; x < p.width; ++x) {
        // Both sines run whole periods (3 and 7) across the width, so x 0 and x 2047 meet
        // smoothly; the hill top stays between y 560 and 840.
        const double t = 2.0 * std::numbers::pi * x / p.width;
        const int top = 700 - static_cast<int>(90.0 * std::sin(3.0 * t) + 50.0 * std::sin(7.0 * t + 1.0));
        p.Fill(static_cast<int32_t>(x), top, 1, 1024 - top, pal.hills);
    }
    // A post every 256 pixels, taller by its index: the layer's offset can be read off the screen.
    for (int i = 0; i < 8; ++i) p.Fill(i * 256 + 120, 520 - i * 20, 16, 200 + i * 20, pal.posts);
    return p;
}

Picture FrontLayer(int variant) {
    const Palette& pal = kPalettes[variant % 3];
    // Halfway between the hill colour and dark green, with the top byte cleared so the 0xD0 alpha
    // can be ORed in below.
    const uint32_t bush = Lerp(pal.hills, Rgb(20, 60, 20), 0.5f) & 0x00FFFFFFu;
    // Every pixel starts at 0, so only the bushes are drawn.
    Picture p(2048, 1024, 0);
    // 2048 / 320 + 1 gives 7 bushes centred at x 100, 420, ..., 2020, each the top of a circle of
    // radius 110 about y 990; at y 935 the half width is 95.
    for (int i = 0; i < 2048 / 320 + 1; ++i) {
        const int cx = i * 320 + 100;
        for (int y = 880; y < 1024; ++y) {
            const int half =
                static_cast<int>(std::sqrt(std::max(0.0, 110.0 * 110.0 - (y - 990.0) * (y - 990.0))));
            p.Fill(cx - half, y, 2 * half, 1, bush | 0xD0000000u);
        }
    }
    return p;
}

bool BuildMapImages(DataTree& tree, std::string* error) {
    auto add = [&](const std::string& name, const Picture& picture) {
        std::vector<uint8_t> png = EncodePng(picture);
        if (png.empty()) {
            *error = "cannot encode " + name;
            return false;
        }
        return tree.Add(name, std::move(png), error);
    };
    if (!add("img/mapchip/chipset_01.png", AreaChipSheet())) return false;
    if (!add("img/mapchip/comon_mapchip.png", CommonChipSheet())) return false;
    // Variant 0, 1, 2 gives 1_1_b.png, 1_1_b1.png, 1_1_b2.png and the matching f files; files
    // added before a failure stay in the tree.
    const char* const suffixes[] = {"", "1", "2"};
    for (int v = 0; v < 3; ++v) {
        const std::string s = suffixes[v];
        if (!add("img/bg/1_1_b" + s + ".png", BackLayer(v))) return false;
        if (!add("img/bg/1_1_f" + s + ".png", FrontLayer(v))) return false;
    }
    return true;
}

}  // namespace mkdata
