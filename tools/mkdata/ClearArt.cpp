#include "tools/mkdata/ClearArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/mkdata/Brush.h"
#include "tools/mkdata/Families.h"

namespace mkdata {
namespace {

const FamilyRegistration kClearArtFamily{"clearart", &BuildClearArt};

constexpr const char* kClearName = "img/system/stageclear.png";
constexpr const char* kWipeName = "img/system/wipe.png";

const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kGold = Rgb(250, 210, 70);

void Bold(Picture& p, const PictureText& text, int x, int y, std::string_view s, uint32_t ink, int rim) {
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if (dx * dx + dy * dy <= rim * rim) text.Draw(p, x + dx, y + dy, s, kInk, kInk);
    text.Draw(p, x, y, s, ink, ink);
}

void BoldCentred(Picture& p, const PictureText& text, int x, int y, int w, int h, std::string_view s,
                 uint32_t ink, int rim) {
    Bold(p, text, x + (w - text.Measure(s)) / 2, y + (h - text.LineHeight()) / 2, s, ink, rim);
}

void Sparkle(Picture& p, double cx, double cy, double r, uint32_t c) {
    Line(p, cx - r, cy, cx + r, cy, 0.8, c);
    Line(p, cx, cy - r, cx, cy + r, 0.8, c);
}

// A ribbon of 287 x 74 with notched ends and a word on it.
void BannerHalf(Picture& p, int x, int y, std::string_view word, uint32_t face, const PictureText& big) {
    p.Fill(x, y, 287, 74, 0);
    Triangle(p, x, y + 10, x + 30, y + 10, x + 30, y + 64, kInk);
    Triangle(p, x + 287, y + 10, x + 257, y + 10, x + 257, y + 64, kInk);
    Triangle(p, x + 2, y + 12, x + 30, y + 12, x + 18, y + 37, face);
    Triangle(p, x + 2, y + 62, x + 30, y + 62, x + 18, y + 37, face);
    Triangle(p, x + 30, y + 12, x + 30, y + 62, x + 18, y + 37, face);
    Triangle(p, x + 285, y + 12, x + 257, y + 12, x + 269, y + 37, face);
    Triangle(p, x + 285, y + 62, x + 257, y + 62, x + 269, y + 37, face);
    Triangle(p, x + 257, y + 12, x + 257, y + 62, x + 269, y + 37, face);
    p.Fill(x + 26, y + 4, 235, 66, kInk);
    p.Fill(x + 28, y + 6, 231, 62, face);
    p.Fill(x + 28, y + 10, 231, 2, kGold);
    p.Fill(x + 28, y + 62, 231, 2, kGold);
    BoldCentred(p, big, x + 26, y + 4, 235, 66, word, kWhite, 3);
}

// A roulette cell of 66 x 66 showing bonus b: coins and their sum, or the heroine's face and the lives.
void BonusCell(Picture& p, int x, int y, int b, const PictureText& label) {
    static constexpr const char* kText[9] = {"", "+1", "+10", "+30", "+50", "+100", "1UP", "3UP", "5UP"};
    const bool lives = b >= 6;
    p.Fill(x, y, 66, 66, lives ? Rgb(255, 225, 235) : Rgb(255, 246, 210));
    p.Fill(x, y, 66, 1, Rgb(200, 180, 150));
    p.Fill(x, y + 65, 66, 1, Rgb(200, 180, 150));
    if (lives) {
        // The heroine's face: hair, skin, eyes.
        InkedEllipse(p, x + 33, y + 24, 15, 14, Rgb(120, 80, 160));
        Ellipse(p, x + 33, y + 27, 11, 10, Rgb(255, 225, 200));
        p.Fill(x + 28, y + 25, 2, 4, kInk);
        p.Fill(x + 36, y + 25, 2, 4, kInk);
    } else {
        const int coins = std::min(b, 3);
        for (int k = 0; k < coins; ++k) {
            const double cx = x + 33 + (k - (coins - 1) / 2.0) * 9, cy = y + 24 - 3 * (k % 2);
            InkedEllipse(p, cx, cy, 10, 10, kGold);
            p.Fill(static_cast<int>(cx) - 1, static_cast<int>(cy) - 5, 3, 10, Rgb(180, 130, 20));
        }
    }
    const std::string_view text = kText[b];
    label.Draw(p, x + (66 - label.Measure(text)) / 2, y + 44, text, lives ? Rgb(200, 40, 90) : Rgb(150, 90, 0),
               kWhite);
}

// The roulette's frame (82 x 95): a lid with its title over a window at (8, 27, 66, 66).
void RouletteFrame(Picture& p, int x, int y, uint32_t body, std::string_view title, const PictureText& label) {
    p.Fill(x, y, 82, 95, 0);
    p.Fill(x + 1, y + 1, 80, 93, kInk);
    p.Fill(x + 2, y + 2, 78, 91, body);
    p.Fill(x + 4, y + 4, 74, 20, Rgb(40, 30, 60));
    label.Draw(p, x + (82 - label.Measure(title)) / 2, y + 6, title, kGold, kInk);
    // The window: clear, with an ink rim and pointers at its middle.
    p.Fill(x + 7, y + 26, 68, 68, kInk);
    p.Fill(x + 8, y + 27, 66, 66, 0);
    Triangle(p, x + 2, y + 52, x + 8, y + 60, x + 2, y + 68, kWhite);
    Triangle(p, x + 80, y + 52, x + 74, y + 60, x + 80, y + 68, kWhite);
}

// "CHECKPOINT!" (256 x 106) over a soft green ribbon; the effect grows and fades it.
void CheckpointCaption(Picture& p, int x, int y, const PictureText& big) {
    p.Fill(x, y, 256, 106, 0);
    Ellipse(p, x + 128, y + 53, 124, 36, Rgb(60, 170, 90, 200));
    Ellipse(p, x + 128, y + 53, 118, 31, Rgb(120, 220, 140, 220));
    BoldCentred(p, big, x, y + 20, 256, 66, "CHECKPOINT!", kWhite, 3);
    Sparkle(p, x + 20, y + 22, 7, kWhite);
    Sparkle(p, x + 236, y + 84, 7, kWhite);
}

// Vertical blend of two colours over the rectangle.
void Gradient(Picture& p, int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
    for (int j = 0; j < h; ++j) {
        const double t = h > 1 ? static_cast<double>(j) / (h - 1) : 0.0;
        auto ch = [&](int s) {
            return static_cast<int>(((top >> s) & 255) + (((bottom >> s) & 255) - static_cast<double>((top >> s) & 255)) * t);
        };
        p.Fill(x, y + j, w, 1, Rgb(ch(16), ch(8), ch(0)));
    }
}

// Stars scattered over the rectangle, from a fixed sequence.
void Stars(Picture& p, int x, int y, int w, int h, int count, uint32_t seed) {
    uint32_t s = seed;
    auto next = [&] {
        s = s * 214013u + 2531011u;
        return (s >> 16) & 0x7FFF;
    };
    for (int i = 0; i < count; ++i) {
        const int sx = x + static_cast<int>(next() % w), sy = y + static_cast<int>(next() % h);
        if (next() % 5 == 0) {
            Sparkle(p, sx, sy, 3, Rgb(255, 250, 220));
        } else {
            p.Fill(sx, sy, 1 + static_cast<int>(next() % 2), 1, Rgb(230, 230, 255));
        }
    }
}

// Rolling hills along the bottom of the rectangle.
void Hills(Picture& p, int x, int y, int w, int h, int base, double amp, double phase, uint32_t c) {
    for (int i = 0; i < w; ++i) {
        const double t = 2 * std::numbers::pi * i / w;
        const int top = base - static_cast<int>(amp * (std::sin(2 * t + phase) + 0.5 * std::sin(5 * t + 2 * phase)));
        if (top < y + h) p.Fill(x + i, std::max(top, y), 1, y + h - std::max(top, y), c);
    }
}

// The start wipe's shape (400 x 300 from (400, 0), drawn twice as large from the screen's corner): a
// night sky with a crescent moon and stars, fully opaque.
void StartShape(Picture& p) {
    Gradient(p, 400, 0, 400, 300, Rgb(10, 10, 40), Rgb(45, 35, 100));
    Stars(p, 400, 0, 400, 300, 140, 7);
    for (int j = 70; j < 150; ++j) {
        for (int i = 610; i < 690; ++i) {
            const double in = std::hypot(i + 0.5 - 650, j + 0.5 - 110), cut = std::hypot(i + 0.5 - 666, j + 0.5 - 98);
            if (in <= 38 && cut > 34) p.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) = Rgb(255, 235, 150);
        }
    }
    Hills(p, 400, 200, 400, 100, 270, 14, 0.7, Rgb(20, 20, 50));
}

// The first picture fade (400 x 300 at (0, 300), stretched to the screen): the night over the hills
// with a full moon.
void NightPicture(Picture& p) {
    Gradient(p, 0, 300, 400, 300, Rgb(15, 15, 50), Rgb(90, 70, 140));
    Stars(p, 0, 300, 400, 200, 90, 11);
    Ellipse(p, 270, 390, 60, 60, Rgb(255, 245, 200, 50));
    Ellipse(p, 270, 390, 44, 44, Rgb(255, 248, 215));
    Ellipse(p, 255, 380, 8, 6, Rgb(230, 225, 195));
    Ellipse(p, 285, 405, 10, 7, Rgb(230, 225, 195));
    Hills(p, 0, 450, 400, 150, 530, 20, 0.0, Rgb(40, 40, 80));
    Hills(p, 0, 500, 400, 100, 565, 12, 2.0, Rgb(25, 25, 55));
}

// The second picture fade (400 x 300 at (0, 600)): dawn over the sea, the sun rising in a glow; it
// closes in the white cell.
void DawnPicture(Picture& p) {
    Gradient(p, 0, 600, 400, 200, Rgb(120, 150, 230), Rgb(255, 210, 170));
    for (int r = 110; r > 20; r -= 15) Ellipse(p, 200, 800, r, r, Rgb(255, 250, 220, 40));
    Ellipse(p, 200, 800, 36, 36, Rgb(255, 250, 230));
    Gradient(p, 0, 800, 400, 100, Rgb(250, 200, 160), Rgb(90, 110, 180));
    for (int j = 806; j < 900; j += 9) p.Fill(200 - (j - 790) / 2, j, (j - 790), 2, Rgb(255, 245, 210));
    Stars(p, 0, 600, 400, 60, 12, 5);
}

}  // namespace

Picture StageClearSheet(const PictureText& big, const PictureText& label) {
    Picture p(992, 512);
    for (int i = 0; i < 15; ++i) {
        BonusCell(p, 66 * i, 0, kRouletteOneMagic[i], label);
        BonusCell(p, 66 * i, 161, kRouletteTwoMagics[i], label);
    }
    RouletteFrame(p, 0, 66, Rgb(90, 150, 230), "BONUS", label);
    RouletteFrame(p, 82, 66, Rgb(230, 120, 60), "BONUS x2", label);
    BannerHalf(p, 163, 66, "STAGE", Rgb(230, 90, 60), big);
    BannerHalf(p, 450, 66, "CLEAR!", Rgb(60, 130, 220), big);
    CheckpointCaption(p, 0, 406, big);
    return p;
}

Picture WipeSheet() {
    Picture p(1024, 912);
    p.Fill(0, 0, 400, 300, Rgb(0, 0, 0));        // the fades and stripes
    p.Fill(400, 300, 400, 300, Rgb(255, 255, 255));  // the flash and the second fade's close
    StartShape(p);
    NightPicture(p);
    DawnPicture(p);
    return p;
}

bool BuildClearArt(DataTree& tree, std::string* error) {
    PictureText big, label;
    if (!big.Open(40, error) || !label.Open(14, error)) return false;
    return AddCompactPng(tree, kClearName, StageClearSheet(big, label), error) &&
           AddCompactPng(tree, kWipeName, WipeSheet(), error);
}

}  // namespace mkdata
