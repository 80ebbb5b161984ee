/*
 * Builds three pictures for the staff-roll scene and adds each to the data tree as a compact PNG.
 * The credit sheet starts from the images family's placeholder for the same file and is drawn
 * over. Each entry of CreditCells becomes either a signpost (the 344-wide cells) or a framed card,
 * and the walker's six frames go in a row below the signposts. The results picture and the
 * darkness masks are drawn from scratch. BuildStaffRollArt opens the fonts first and stops at the
 * first step that fails, so a failure leaves the later files unadded.
 */
#include "tools/mkdata/StaffRollArt.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/Picture.h"
#include "tools/mkdata/PictureText.h"

namespace mkdata {
namespace {

// A namespace-scope object, so it is constructed during static initialisation, before main runs;
// it pairs the family's name with its builder.
const FamilyRegistration kStaffRollArtFamily{"staffrollart", &BuildStaffRollArt};

// Packs alpha into the top byte, then red, green and blue; Argb(255, 30, 24, 48) is 0xFF1E1830.
uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

const uint32_t kInk = Argb(255, 30, 24, 48);
const uint32_t kCream = Argb(255, 252, 246, 228);
const uint32_t kGold = Argb(255, 236, 196, 90);
const uint32_t kWood = Argb(255, 140, 92, 52);

// A framed card: an ink rim, a gold band and a cream face.
void Card(Picture& p, int x, int y, int w, int h) {
    // Each fill is inset from the last: 2 pixels of ink, then 4 of gold, then the cream face. w
    // and h must exceed 12 for any face to remain.
    p.Fill(x, y, w, h, kInk);
    p.Fill(x + 2, y + 2, w - 4, h - 4, kGold);
    p.Fill(x + 6, y + 6, w - 12, h - 12, kCream);
}

void Centred(Picture& p, const PictureText& t, int x, int y, int w, std::string_view s, uint32_t ink) {
    // Centres horizontally within w; the offset goes negative when the text is wider than w. The
    // cream background matches the card face.
    t.Draw(p, x + (w - t.Measure(s)) / 2, y, s, ink, kCream);
}

// A signpost: a card over a post whose foot is the cell's anchor (80, 239).
void Signpost(Picture& p, const CreditCell& c, const PictureText& big, const PictureText& small) {
    p.Fill(c.x, c.y, c.w, c.h, 0);
    // The post runs from row 110 to 239 of the cell, centred on x 80 (72 + 16 / 2). The card is
    // drawn after it and covers its top ten rows.
    p.Fill(c.x + 72, c.y + 110, 16, 130, kInk);
    p.Fill(c.x + 74, c.y + 110, 12, 128, kWood);
    Card(p, c.x + 4, c.y + 10, c.w - 8, 110);
    Centred(p, big, c.x + 4, c.y + 30, c.w - 8, c.heading, kInk);
    Centred(p, small, c.x + 4, c.y + 72, c.w - 8, c.line, kInk);
}

void Framed(Picture& p, const CreditCell& c, const PictureText& big, const PictureText& small) {
    p.Fill(c.x, c.y, c.w, c.h, 0);
    Card(p, c.x + 2, c.y + 2, c.w - 4, c.h - 4);
    // Centres the two lines and the 12-pixel gap between them vertically in the cell.
    const int top = c.y + (c.h - big.LineHeight() - small.LineHeight() - 12) / 2;
    Centred(p, big, c.x, top, c.w, c.heading, kInk);
    Centred(p, small, c.x, top + big.LineHeight() + 12, c.w, c.line, kInk);
}

// The walker: a small hooded figure in six steps, feet at y 45 of the 66-pixel cell (its anchor).
void Walker(Picture& p, int x0, int y0, int step) {
    p.Fill(x0, y0, 44, 66, 0);
    // swing = round(5 sin(step·π/3)) gives 0, 4, 4, 0, -4, -4 for steps 0-5; the two legs shift by
    // it in opposite directions.
    const int swing = static_cast<int>(std::lround(5.0 * std::sin(step * 3.14159265 / 3.0)));
    const uint32_t robe = Argb(255, 96, 150, 110);
    auto disc = [&](double cx, double cy, double r, uint32_t c) {
        // Truncates the centre to whole pixels and fills every offset within radius r, scanning
        // one pixel past r each way.
        for (int j = -static_cast<int>(r) - 1; j <= static_cast<int>(r) + 1; ++j)
            for (int i = -static_cast<int>(r) - 1; i <= static_cast<int>(r) + 1; ++i)
                if (i * i + j * j <= r * r) p.Fill(static_cast<int>(cx) + i, static_cast<int>(cy) + j, 1, 1, c);
    };
    p.Fill(x0 + 18 + swing, y0 + 34, 4, 11, kInk);  // legs
    p.Fill(x0 + 22 - swing, y0 + 34, 4, 11, kInk);
    p.Fill(x0 + 13, y0 + 18, 18, 18, kInk);  // robe
    p.Fill(x0 + 14, y0 + 19, 16, 16, robe);
    disc(x0 + 22, y0 + 12, 8, kInk);  // head
    disc(x0 + 22, y0 + 12, 7, kCream);
    p.Fill(x0 + 17, y0 + 11, 2, 2, kInk);  // eye, looking left
}

Picture StaffRollSheet(const Picture& base, const PictureText& big, const PictureText& small) {
    Picture p = base;
    const std::vector<CreditCell>& cells = CreditCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        const CreditCell& c = cells[i];
        // Width 344 marks the three signpost cells; every other cell gets a framed card.
        if (c.w == 344) {
            Signpost(p, c, big, small);
        } else {
            Framed(p, c, big, small);
        }
    }
    // The walker cells are 44 x 66 at x 870-1133, y 264, directly under the first signpost cell
    // (870, 0, 344 x 264).
    for (int step = 0; step < 6; ++step) Walker(p, 870 + 44 * step, 264, step);
    return p;
}

Picture ResultsPicture(const PictureText& heading, const PictureText& label) {
    Picture p(800, 600);
    for (uint32_t y = 0; y < p.height; ++y) {
        // Vertical gradient: shade runs from 30 on the top row to 69 on the last (30 + 599 × 40 /
        // 600 in integers). The colour goes from (15, 15, 60) to (34, 34, 99).
        const int shade = 30 + static_cast<int>(y) * 40 / 600;
        p.Fill(0, static_cast<int32_t>(y), 800, 1, Argb(255, shade / 2, shade / 2, shade + 30));
    }
    heading.Draw(p, (800 - heading.Measure("RESULTS")) / 2, 120, "RESULTS", kGold, kInk);
    p.Fill(200, 320, 400, 2, kGold);
    struct Row {
        int y;
        const char* text;
    };
    // The rows of the figures the results screen writes at x 660.
    for (const Row& r : {Row{350, "LIVES"}, Row{390, "MONEY"}, Row{437, "MISSES"}, Row{475, "SPENT IN SHOPS"},
                         Row{523, "PLAY TIME"}}) {
        // Right-aligns each label so it ends at x 620.
        label.Draw(p, 620 - label.Measure(r.text), r.y, r.text, kCream, kInk);
    }
    return p;
}

// The two masks: black round a small hole, and a faint shade round a wide one. Each hole has a soft
// rim 8 pixels wide.
Picture DarknessMasks() {
    // 800 x 304 and all transparent. Each mask fills 400 x 300, so the bottom four rows stay
    // clear.
    Picture p(800, 304, 0);
    auto mask = [&](int x0, int radius, int alpha) {
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                const double d = std::hypot(x + 0.5 - 200.0, y + 0.5 - 150.0);
                // t is 0 inside the hole, rises linearly over the 8-pixel rim and is 1 beyond it.
                // In the dark mask, a pixel centre 28 from the middle gets t = 0.5 and alpha
                // round(127.5) = 128.
                const double t = std::clamp((d - radius) / 8.0, 0.0, 1.0);
                p.At(static_cast<uint32_t>(x0 + x), static_cast<uint32_t>(y)) =
                    Argb(static_cast<int>(std::lround(alpha * t)), 0, 0, 0);
            }
        }
    };
    mask(0, kDarkHoleRadius, 255);
    mask(400, kLitHoleRadius, 90);
    return p;
}

}  // namespace

const std::vector<CreditCell>& CreditCells() {
    // Built once on the first call and returned by reference. The order is the credit pictures'
    // numbering, so inserting or moving an entry renumbers the ones after it.
    static const std::vector<CreditCell> cells = {
        {0, 0, 250, 130, "NURIHA", "a native Linux re-make"},
        {870, 0, 344, 264, "GAME CORE", "stage play and the camera"},
        {0, 130, 290, 210, "STAGE OBJECTS", "items, doors, shots"},
        {250, 0, 250, 130, "ENGINE", "the Vela runtime"},
        {1214, 0, 344, 264, "RASTERIZER", "our own, in bands"},
        {290, 130, 290, 210, "MUSIC", "the Kantrel library"},
        {500, 0, 250, 130, "SOUND", "audiogen"},
        {580, 130, 290, 210, "FONTS", "fontgen and FreeType"},
        {1558, 0, 344, 264, "DEMO DATA", "made by mkdata"},
        {0, 340, 410, 250, "PLATFORM", "SDL2 window and input"},
        {410, 340, 410, 250, "PICTURES", "read and written by libpng"},
        {820, 340, 410, 250, "BUILD", "CMake, Ninja and ccache"},
        {1230, 340, 410, 250, "TESTS", "GoogleTest and golden pictures"},
        {1640, 340, 410, 250, "FUZZING", "libFuzzer and the sanitizers"},
        {0, 590, 410, 250, "MODELS", "meshes and their frames"},
        {410, 590, 410, 250, "BOSSES AND TALKS", "the fights and their words"},
        {1268, 591, 410, 250, "FRONT END", "title, map, shop, archive"},
        {820, 590, 448, 316, "THE TEAM", "the lead and the engineers"},
        {0, 840, 410, 250, "THANK YOU", "for playing"},
    };
    return cells;
}

bool BuildStaffRollArt(DataTree& tree, std::string* error) {
    PictureText label, small, big, heading, caption;
    // Five sizes. caption opens at 16 like label but serves as the staff roll's small font, and
    // big serves as the results labels.
    if (!label.Open(16, error) || !small.Open(11, error) || !big.Open(26, error) || !heading.Open(56, error) ||
        !caption.Open(16, error)) {
        return false;
    }
    const std::vector<ImageSpec>& files = ImageFiles();
    // Returns the spec's index, or files.size() when no spec carries the name.
    auto index = [&](std::string_view name) {
        for (size_t i = 0; i < files.size(); ++i) {
            if (name == files[i].name) return i;
        }
        return files.size();
    };
    const size_t sheet = index("img/system/exstaffroll.png");
    if (sheet == files.size()) {
        *error = "no placeholder for img/system/exstaffroll.png";
        return false;
    }
    // Parts of the sheet no code reads keep the placeholder's look.
    return AddCompactPng(tree, "img/system/exstaffroll.png",
                         StaffRollSheet(MakeImage(sheet, label, small), big, caption), error) &&
           AddCompactPng(tree, "img/system/result.png", ResultsPicture(heading, big), error) &&
           AddCompactPng(tree, "img/reversespr.png", DarknessMasks(), error);
}

}  // namespace mkdata
