#include "tools/mkdata/GimmickArt.h"

#include <cmath>
#include <cstdint>

namespace mkdata {
namespace {

const uint32_t kInk = Rgb(30, 25, 35);
const uint32_t kWood = Rgb(170, 115, 60);
const uint32_t kSteel = Rgb(150, 160, 175);
const uint32_t kStone = Rgb(130, 120, 110);

void Frame(Picture& p, int x, int y, int w, int h, uint32_t c) {
    p.Fill(x, y, w, 1, c);
    p.Fill(x, y + h - 1, w, 1, c);
    p.Fill(x, y, 1, h, c);
    p.Fill(x + w - 1, y, 1, h, c);
}

// A box of colour `c` with an ink rim.
void Box(Picture& p, int x, int y, int w, int h, uint32_t c) {
    p.Fill(x, y, w, h, c);
    Frame(p, x, y, w, h, kInk);
}

void Clear(Picture& p, int x, int y, int w, int h) { p.Fill(x, y, w, h, 0); }

// A filled triangle pointing `dir` (2 down, 4 left, 6 right, 8 up) in the rectangle.
void Triangle(Picture& p, int x, int y, int w, int h, int dir, uint32_t c) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const double u = (i + 0.5) / w;  // 0..1 across
            const double v = (j + 0.5) / h;  // 0..1 down
            bool in = false;
            switch (dir) {
                case 8: in = std::fabs(u - 0.5) <= v / 2.0; break;
                case 2: in = std::fabs(u - 0.5) <= (1.0 - v) / 2.0; break;
                case 4: in = std::fabs(v - 0.5) <= u / 2.0; break;
                case 6: in = std::fabs(v - 0.5) <= (1.0 - u) / 2.0; break;
                default: break;
            }
            if (in) p.Fill(x + i, y + j, 1, 1, c);
        }
    }
}

// A row (or column) of spikes pointing `dir` filling the cell.
void Spikes(Picture& p, int x, int y, int w, int h, int dir, uint32_t c) {
    Clear(p, x, y, w, h);
    if (dir == 2 || dir == 8) {
        // The base strip on the side they stand on, the points away from it.
        const int base = dir == 8 ? y + h - 6 : y;
        Box(p, x, base, w, 6, kSteel);
        for (int i = 0; i < 4; ++i) Triangle(p, x + i * w / 4, dir == 8 ? y : y + 6, w / 4, h - 6, dir, c);
    } else {
        const int base = dir == 4 ? x + w - 6 : x;
        Box(p, base, y, 6, h, kSteel);
        for (int i = 0; i < 4; ++i) Triangle(p, dir == 4 ? x : x + 6, y + i * h / 4, w - 6, h / 4, dir, c);
    }
}

// A lift: a plank with rivets; `stripe` marks its kind.
void Lift(Picture& p, int x, int y, uint32_t body, uint32_t stripe) {
    Clear(p, x, y, 120, 40);
    Box(p, x, y, 120, 22, body);
    p.Fill(x + 4, y + 8, 112, 6, stripe);
    for (int i = 0; i < 5; ++i) p.Fill(x + 10 + i * 24, y + 3, 3, 3, kInk);
    p.Fill(x + 20, y + 22, 6, 14, kInk);
    p.Fill(x + 94, y + 22, 6, 14, kInk);
}

// A rail cell: a bar through the middle in the directions given (as keypad codes of the sides it
// joins), on a clear ground.
void Rail(Picture& p, int x, int y, bool up, bool down, bool left, bool right) {
    Clear(p, x, y, 40, 40);
    const uint32_t rail = Rgb(90, 90, 100);
    p.Fill(x + 16, y + 16, 8, 8, rail);
    if (up) p.Fill(x + 17, y, 6, 20, rail);
    if (down) p.Fill(x + 17, y + 20, 6, 20, rail);
    if (left) p.Fill(x, y + 17, 20, 6, rail);
    if (right) p.Fill(x + 20, y + 17, 20, 6, rail);
}

void ChipSheet(Picture& p) {
    // The crumbling block: whole, cracked, then falling apart over six frames.
    Box(p, 200, 0, 40, 40, Rgb(190, 160, 110));
    for (int f = 0; f < 6; ++f) {
        const int x = f * 40;
        Clear(p, x, 320, 40, 40);
        const int gap = f * 3;
        const uint32_t c = Rgb(190 - f * 10, 160 - f * 10, 110 - f * 8);
        Box(p, x, 320 + f * 4, 20 - gap / 2, 20, c);
        Box(p, x + 20 + gap / 2, 320 + f * 5, 20 - gap / 2, 20, c);
        Box(p, x, 340 + f * 3, 20 - gap / 2, 20 - f * 3 / 2, c);
        Box(p, x + 20 + gap / 2, 340 + f * 2, 20 - gap / 2, 20 - f * 2, c);
    }
    p.Fill(18, 320, 3, 40, kInk);  // the first frame is the cracked whole block
    // Appear block (blue, dashed) and hidden block (purple).
    Box(p, 0, 240, 40, 40, Rgb(80, 140, 230));
    for (int i = 0; i < 4; ++i) p.Fill(6 + i * 8, 240 + 18, 5, 4, Rgb(255, 255, 255));
    Box(p, 80, 240, 40, 40, Rgb(160, 90, 200));
    p.Fill(94, 254, 12, 12, Rgb(230, 200, 250));
    // The block only the ground strike breaks: dark stone with a down arrow.
    Box(p, 0, 280, 40, 40, Rgb(90, 80, 80));
    Triangle(p, 10, 290, 20, 20, 2, Rgb(250, 200, 60));
    // Rail pieces: corners 1 (160, 200), 3, 7, 9; straight 4 (120, 200), 2 (120, 240); crossing 5.
    Rail(p, 160, 200, true, false, false, true);   // 1: joins up and right
    Rail(p, 200, 200, true, false, true, false);   // 3: up and left
    Rail(p, 240, 200, false, true, false, true);   // 7: down and right
    Rail(p, 280, 200, false, true, true, false);   // 9: down and left
    Rail(p, 120, 200, false, false, true, true);   // 4: across
    Rail(p, 120, 240, true, true, false, false);   // 2: up and down
    Rail(p, 120, 280, true, true, true, true);     // 5
    // Rail starts: a green disc with an arrow the way the lift goes.
    const int starts[4][2] = {{160, 2}, {200, 4}, {240, 6}, {280, 8}};
    for (const auto& s : starts) {
        Clear(p, s[0], 240, 40, 40);
        for (int j = 0; j < 40; ++j) {
            for (int i = 0; i < 40; ++i) {
                const double dx = i - 19.5, dy = j - 19.5;
                if (dx * dx + dy * dy <= 18.0 * 18.0) p.Fill(s[0] + i, 240 + j, 1, 1, Rgb(70, 170, 90));
            }
        }
        Triangle(p, s[0] + 10, 250, 20, 20, s[1], Rgb(255, 255, 255));
    }
}

void ObjectSheet(Picture& p) {
    Lift(p, 0, 0, kWood, Rgb(120, 200, 120));     // swinging
    Lift(p, 0, 40, kWood, Rgb(230, 90, 70));      // falling
    Lift(p, 0, 80, kSteel, Rgb(70, 170, 90));     // rail
    Lift(p, 120, 80, kWood, Rgb(240, 200, 70));   // slowly falling
    // The carried block: a crate with a handle.
    Box(p, 720, 40, 40, 40, Rgb(200, 150, 90));
    p.Fill(722, 58, 36, 4, kInk);
    p.Fill(734, 42, 12, 6, kInk);
    // The found invisible block: a question block.
    Box(p, 240, 80, 40, 40, Rgb(240, 200, 60));
    p.Fill(255, 88, 10, 4, kInk);
    p.Fill(263, 92, 4, 8, kInk);
    p.Fill(257, 100, 6, 4, kInk);
    p.Fill(257, 108, 6, 4, kInk);
    // Switches and their glows: appear (blue), hidden (purple), move (green).
    const uint32_t switches[3] = {Rgb(80, 140, 230), Rgb(160, 90, 200), Rgb(90, 180, 100)};
    for (int i = 0; i < 3; ++i) {
        const int x = i * 92;
        Clear(p, x, 212, 92, 46);
        Box(p, x + 3, 230, 40, 16, kStone);
        Box(p, x + 8, 214, 30, 16, switches[i]);
        for (int j = 0; j < 46; ++j) {
            for (int k = 0; k < 46; ++k) {
                const double dx = k - 22.5, dy = j - 22.5;
                const double r = std::sqrt(dx * dx + dy * dy);
                if (r <= 22.0) p.Fill(x + 46 + k, 212 + j, 1, 1, Rgb(255, 255, 255, static_cast<int>(255 * (1.0 - r / 22.0))));
            }
        }
    }
    // Springs: weak, middle, strong (resting, then three bouncing frames each).
    const uint32_t coils[3] = {Rgb(90, 180, 90), Rgb(240, 190, 60), Rgb(230, 80, 80)};
    for (int s = 0; s < 3; ++s) {
        for (int f = 0; f < 3; ++f) {
            const int x = s * 120 + f * 40;
            Clear(p, x, 120, 40, 40);
            const int squash = f == 1 ? 10 : (f == 2 ? 4 : 0);
            Box(p, x + 2, 154, 36, 6, kSteel);
            for (int c = 0; c < 4; ++c) p.Fill(x + 8, 126 + squash / 2 + c * (7 - squash / 4), 24, 3, coils[s]);
            Box(p, x + 2, 120 + squash, 36, 6, coils[s]);
        }
    }
    // Spikes: ordinary (steel) and deadly (red), in the four directions.
    const uint32_t steel = Rgb(200, 205, 215), deadly = Rgb(220, 50, 60);
    Spikes(p, 434, 0, 40, 34, 8, steel);      // dir 2 stands on the floor, points up
    Spikes(p, 474, 0, 34, 40, 4, steel);
    Spikes(p, 474, 108, 34, 40, 6, steel);
    Spikes(p, 434, 108, 40, 34, 2, steel);
    Spikes(p, 434, 34, 40, 34, 8, deadly);
    Spikes(p, 474, 40, 34, 40, 4, deadly);
    Spikes(p, 474, 148, 34, 40, 6, deadly);
    Spikes(p, 434, 142, 40, 34, 2, deadly);
}

void EnemySheet(Picture& p) {
    // Ivy and sword obstacle, three pictures: leaves on vines, greener to the right.
    const int cells[3] = {360, 400, 440};
    for (int i = 0; i < 3; ++i) {
        const int x = cells[i];
        Clear(p, x, 110, 40, 40);
        for (int v = 0; v < 3; ++v) p.Fill(x + 6 + v * 12, 110, 3, 40, Rgb(70, 110, 40));
        for (int l = 0; l < 8; ++l) {
            Box(p, x + 2 + (l % 3) * 12, 112 + l * 5, 9, 6, Rgb(60 + i * 20, 150 + i * 20, 50));
        }
    }
}

// A disc of colour `c` with an ink rim.
void Disc(Picture& p, double cx, double cy, double r, uint32_t c) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r) p.Fill(x, y, 1, 1, d > r - 1.5 ? kInk : c);
        }
    }
}

// The hazards on the object sheet: the burner out and in four flame frames, the spawner both ways.
void HazardObjects(Picture& p) {
    for (int f = 0; f < 5; ++f) {
        const int x = 276 + f * 29;
        Clear(p, x, 164, 29, 94);
        Box(p, x + 4, 228, 21, 30, kSteel);  // the nozzle
        if (f == 0) continue;                // out
        const int h = 40 + (f % 2) * 12;
        Triangle(p, x + 2, 228 - h, 25, h, 8, Rgb(250, 120 + f * 20, 40));
        Triangle(p, x + 8, 228 - h / 2, 13, h / 2, 8, Rgb(255, 230, 120));
    }
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 266 : 443;
        Clear(p, x, 380, 177, 121);
        Box(p, x + 10, 400, 157, 100, Rgb(120, 90, 140));
        Box(p, side == 0 ? x + 10 : x + 127, 440, 40, 50, kInk);  // the door the children leave by
        Disc(p, x + 88, 420, 14, Rgb(250, 220, 90));
    }
}

// The hazards on the enemy sheet: the wall spike's strip (its point at the right, read from 664 - L)
// and the spike balls by strength.
void HazardEnemies(Picture& p) {
    Clear(p, 424, 70, 240, 40);
    Box(p, 424, 84, 200, 12, kSteel);
    Triangle(p, 624, 70, 40, 40, 6, Rgb(220, 225, 235));
    for (int i = 0; i < 5; ++i) Triangle(p, 430 + i * 40, 74, 24, 10, 8, Rgb(200, 205, 215));
    const uint32_t balls[3] = {Rgb(200, 205, 215), Rgb(240, 190, 60), Rgb(220, 50, 60)};
    for (int s = 0; s < 3; ++s) {
        const int x = 640 + s * 40;
        Clear(p, x, 230, 40, 40);
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4.0;
            const int px = x + 20 + static_cast<int>(16 * std::cos(a)) - 3;
            const int py = 250 + static_cast<int>(16 * std::sin(a)) - 3;
            Box(p, px, py, 6, 6, balls[s]);
        }
        Disc(p, x + 20, 250, 12, balls[s]);
    }
}

// Quicksand on the front sheet: four frames of sand with ripples, two looks.
void Quicksand(Picture& p) {
    for (int look = 0; look < 2; ++look) {
        for (int f = 0; f < 4; ++f) {
            const int x = 352 + f * 40, y = look == 0 ? 472 : 432;
            Box(p, x, y, 40, 40, Rgb(200, 170, 110 - look * 30));
            for (int r = 0; r < 3; ++r) p.Fill(x + 4 + (f * 5 + r * 13) % 28, y + 8 + r * 11, 10, 2, Rgb(150, 120, 70));
        }
    }
}

// The thrown armour on the castle sheet: standing both ways, and the throw's frames.
void Armour(Picture& p) {
    auto body = [&](int x, int y, int w, int h) {
        Clear(p, x, y, w, h);
        Box(p, x + w / 2 - 16, y + h - 80, 32, 70, Rgb(150, 160, 190));
        Disc(p, x + w / 2, y + h - 88, 12, Rgb(180, 190, 215));
    };
    body(475, 129, 39, 94);
    body(514, 129, 39, 94);
    for (int f = 0; f < 10; ++f) {
        body(f * 95, 0, 95, 129);
        body(f * 95, 258, 95, 129);
    }
    for (int f = 0; f < 5; ++f) {
        body(f * 95, 129, 95, 129);
        body(f * 95, 387, 95, 129);
    }
}

}  // namespace

void PaintGimmickCells(Picture& sheet, std::string_view file) {
    if (file == "img/mapchip/comon_mapchip.png") {
        ChipSheet(sheet);
    } else if (file == "img/commonobj.png") {
        ObjectSheet(sheet);
        HazardObjects(sheet);
    } else if (file == "img/commonenemy01.png") {
        EnemySheet(sheet);
        HazardEnemies(sheet);
    } else if (file == "img/frontobj.png") {
        Quicksand(sheet);
    } else if (file == "img/shiroenemy.png") {
        Armour(sheet);
    }
}

}  // namespace mkdata
