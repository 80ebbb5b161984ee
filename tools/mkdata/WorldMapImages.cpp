#include "tools/mkdata/WorldMapImages.h"

#include <algorithm>
#include <string_view>

#include "game/core/WorldTables.h"
#include "game/core/cStageBase.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {
namespace {

constexpr const char* kSheetName = "img/stageselect/stageselect.png";
constexpr uint32_t kSheetWidth = 784;
constexpr uint32_t kSheetHeight = 704;

const FamilyRegistration kRegistration{"worldmap", &BuildWorldMapImages};

const uint32_t kInk = Rgb(20, 20, 30);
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

void Outline(Picture& p, int x, int y, int w, int h, uint32_t colour) {
    p.Fill(x, y, w, 1, colour);
    p.Fill(x, y + h - 1, w, 1, colour);
    p.Fill(x, y, 1, h, colour);
    p.Fill(x + w - 1, y, 1, h, colour);
}

// A triangle with its apex at (x + w / 2, y) when pointing up, at the bottom when pointing down.
void FillTriangle(Picture& p, int x, int y, int w, int h, bool down, uint32_t colour) {
    for (int j = 0; j < h; ++j) {
        const int row = down ? h - 1 - j : j;
        const int half = (w * (row + 1)) / (2 * h);
        p.Fill(x + w / 2 - half, y + j, 2 * half, 1, colour);
    }
}

// An arrow pointing left or right, its tip `shift` pixels further that way.
void Arrow(Picture& p, int x, int y, int w, int h, bool right, int shift, uint32_t colour) {
    const int body = w / 2;
    const int bx = right ? x + shift : x + w - body - shift;
    p.Fill(bx, y + h / 3, body, h / 3, colour);
    for (int i = 0; i < w - body; ++i) {
        const int half = (h / 2) * (w - body - i) / (w - body);
        const int col = right ? bx + body + i : bx - 1 - i;
        p.Fill(col, y + h / 2 - half, 1, 2 * half, colour);
    }
}

void Centred(Picture& p, const PictureText& text, int x, int y, int w, int h, std::string_view s,
             uint32_t ink, uint32_t halo) {
    text.Draw(p, x + (w - text.Measure(s)) / 2, y + (h - text.LineHeight()) / 2, s, ink, halo);
}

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
        p.Fill(x + 43, 4, 20, 12, i == 0 ? Rgb(200, 60, 60) : Rgb(250, 250, 120));
        Centred(p, label, x, 26, 85, 34, looks[i].text, kInk, kWhite);
    }
    FillEllipse(p, 255 + 6, 24, 73, 36, Rgb(200, 170, 120));
    Centred(p, label, 255, 24, 85, 36, "plot", kInk, kWhite);
}

void PathAndCursor(Picture& p) {
    p.Fill(340, 0, 87, 11, Rgb(215, 185, 125));
    for (int x = 346; x < 420; x += 12) p.Fill(x, 4, 6, 3, Rgb(140, 100, 60));
    // Eight frames of a bobbing pin whose tip marks the cursor's point (28 x 43 each).
    for (int k = 0; k < 8; ++k) {
        const int x = 340 + 28 * k;
        const int bob = (k < 4 ? k : 7 - k);
        FillEllipse(p, x + 3, 11 + bob, 22, 22, Rgb(220, 40, 60));
        FillEllipse(p, x + 9, 17 + bob, 10, 10, kWhite);
        FillTriangle(p, x + 6, 29 + bob, 16, 25 - bob, true, Rgb(220, 40, 60));
    }
}

void Digits(Picture& p, const PictureText& digits) {
    // Lives and money digits (16 x 32 from x 452), then the stage digits (19 x 33 from x 452, y 32).
    // Cursor frames 4-7 share pixels with both rows; the digits are drawn over them.
    p.Fill(452, 0, 160, 65, 0);
    for (int d = 0; d < 10; ++d) {
        const std::string s(1, static_cast<char>('0' + d));
        Centred(p, digits, 452 + 16 * d, 0, 16, 32, s, kWhite, kInk);
        Centred(p, digits, 452 + 19 * d, 32, 19, 33, s, Rgb(255, 230, 80), kInk);
    }
}

void ShardIcons(Picture& p) {
    for (int k = 0; k < 7; ++k) {
        const int x = 82 * k;
        FillEllipse(p, x + 26, 70, 30, 30, Rgb(250, 220, 90));
        FillEllipse(p, x + 34, 66, 28, 28, 0);  // cut into a crescent
        const int sx = x + 10 + 9 * k;
        p.Fill(sx, 100, 7, 1, kWhite);
        p.Fill(sx + 3, 97, 1, 7, kWhite);
    }
}

void Menu(Picture& p, const PictureText& label) {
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
    p.Fill(452, 267, 330, 50, Rgb(255, 240, 120, 110));
    Outline(p, 452, 267, 330, 50, Rgb(255, 240, 120, 220));
    p.Fill(452, 318, 186, 37, Rgb(240, 130, 40));
    Outline(p, 452, 318, 186, 37, Rgb(120, 50, 10));
    Centred(p, label, 452, 318, 186, 37, "STAGE CLEAR!", kWhite, kInk);
}

void Shop(Picture& p, const PictureText& label) {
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
    for (int k = 0; k < 6; ++k) {
        const int x = 85 * k;
        p.Fill(x + 40, 380, 5, 84, Rgb(120, 80, 40));
        const uint32_t board = k % 2 == 0 ? Rgb(100, 160, 240) : Rgb(140, 200, 255);
        p.Fill(x + 8, 386 + (k % 3), 69, 22, board);
        p.Fill(x + 8, 414 - (k % 3), 69, 22, board);
        Centred(p, label, x, 386, 85, 22, "WORLD", kInk, kWhite);
        Centred(p, label, x, 414, 85, 22, "SELECT", kInk, kWhite);
    }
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
    p.Fill(659, 400, 45, 210, Rgb(170, 170, 190));
    FillTriangle(p, 651, 366, 61, 36, false, Rgb(90, 70, 140));
    for (int y = 420; y < 590; y += 36) p.Fill(676, y, 11, 16, Rgb(250, 230, 120));
    Outline(p, 659, 400, 45, 210, Rgb(80, 80, 100));
    Centred(p, label, 639, 590, 85, 20, "TOWER", kInk, kWhite);
}

void Hint(Picture& p, const PictureText& label) {
    p.Fill(0, 658, 494, 32, Rgb(20, 20, 40, 200));
    Centred(p, label, 0, 658, 494, 32, "arrows: move   MAGIC: enter   MENU: menu", kWhite, kInk);
}

struct Shade {
    int r, g, b;
};
// A field colour per world.
constexpr Shade kFields[] = {{120, 190, 100}, {200, 180, 110}, {130, 170, 200}, {225, 225, 235},
                             {100, 150, 190}, {160, 130, 100}, {90, 80, 130},   {60, 60, 90}};

}  // namespace

std::string WorldPictureName(int32_t world) {
    return std::string("img/stageselect/world0") + static_cast<char>('0' + world) + ".png";
}

Picture WorldMapSheet(const PictureText& label, const PictureText& digits) {
    Picture p(kSheetWidth, kSheetHeight);
    StageNodes(p, label);
    PathAndCursor(p);
    Digits(p, digits);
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
    const uint32_t width = world == 7 ? 1600 : 800;
    const Shade f = kFields[std::clamp(world, 1, 8) - 1];
    Picture p(width, 600, Rgb(f.r, f.g, f.b));
    for (int y = 0; y < 600; y += 50) {
        for (int x = (y / 50) % 2 * 50; x < 800; x += 100)
            p.Fill(x, y, 50, 50, Rgb(f.r - 10, f.g - 10, f.b - 10));
    }
    if (const WorldTable* table = FindWorldTable(world)) {
        for (size_t i = 0; i < table->pathCount; ++i) {
            const WorldPathSpec& s = table->paths[i];
            const int c = s.column, r = s.row;
            if (s.type == kNodeHorizontalPath) {
                p.Fill(100 * c + 50, 76 * r + 68, 100, 15, Rgb(f.r + 40, f.g + 30, f.b + 10));
            } else {
                p.Fill(100 * c + 92, 76 * r + 30, 15, 90, Rgb(f.r + 40, f.g + 30, f.b + 10));
            }
        }
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& s = table->nodes[i];
            FillEllipse(p, 100 * s.column + 52, 76 * s.row + 40, 96, 64, Rgb(f.r + 55, f.g + 45, f.b + 25));
        }
    }
    label.Draw(p, 10, 8, "WORLD " + std::to_string(world), kWhite, kInk);
    if (world == 7) {
        // The overlay the map pulses over world 7 until its last stages are cleared.
        p.Fill(800, 0, 800, 600, Rgb(60, 20, 90, 150));
        for (int i = 0; i < 60; ++i) p.Fill(800 + (i * 137) % 800, (i * 251) % 600, 3, 3, Rgb(255, 250, 200));
    }
    return p;
}

bool BuildWorldMapImages(DataTree& tree, std::string* error) {
    PictureText label, digits;
    if (!label.Open(14, error) || !digits.Open(24, error)) return false;
    if (!AddCompactPng(tree, kSheetName, WorldMapSheet(label, digits), error)) return false;
    for (int32_t world = 1; world <= 8; ++world) {
        if (!AddCompactPng(tree, WorldPictureName(world), WorldPicture(world, label), error)) return false;
    }
    return true;
}

}  // namespace mkdata
