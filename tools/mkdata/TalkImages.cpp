#include "tools/mkdata/TalkImages.h"

#include <algorithm>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace mkdata {
namespace {

const FamilyRegistration kRegistration{"talk", &BuildTalkImages};

constexpr const char* kWindowName = "img/talk/talksystem.png";

// The cells of one range of expressions in a portrait sheet: expression e at column
// (e - first + firstColumn), all in the row at y.
struct CellRange {
    const char* file;
    const char* who;
    uint32_t colour;
    int32_t first;
    int32_t last;
    int32_t cellW;
    int32_t cellH;
    int32_t rowY;
    int32_t firstColumn;
};

// clang-format off
constexpr CellRange kCells[] = {
    {"img/talk/st_nuriha.png", "Nuriha", 0xFFE07090, 0, 5, 310, 570, 0, 0},
    {"img/talk/st_nuriha.png", "Nuriha", 0xFFE07090, 6, 11, 310, 570, 570, 0},
    {"img/talk/st_nuriha.png", "Nuriha", 0xFFE07090, 12, 16, 310, 570, 1140, 0},
    {"img/talk/st_nuriha2.png", "Nuriha", 0xFFE07090, 20, 23, 405, 562, 0, 0},
    {"img/talk/st_nuriha2.png", "Nuriha", 0xFFE07090, 30, 34, 310, 570, 1123, 0},
    {"img/talk/st_asuka.png", "Asuka", 0xFFD05040, 0, 7, 240, 520, 0, 0},
    {"img/talk/st_asuka.png", "Asuka", 0xFFD05040, 8, 10, 240, 520, 520, 0},
    {"img/talk/st_asuka.png", "Asuka", 0xFFD05040, 20, 23, 371, 573, 1040, 0},
    {"img/talk/st_tubaki.png", "Tubaki", 0xFF5060C0, 0, 3, 460, 450, 0, 0},
    {"img/talk/st_tubaki.png", "Tubaki", 0xFF5060C0, 4, 7, 460, 450, 450, 0},
    {"img/talk/st_tubaki.png", "Tubaki", 0xFF5060C0, 8, 9, 460, 450, 900, 0},
    {"img/talk/st_tubaki2.png", "Tubaki", 0xFF5060C0, 20, 22, 559, 507, 0, 0},
    {"img/talk/st_tubaki2.png", "Tubaki", 0xFF5060C0, 23, 24, 559, 507, 507, 0},
    {"img/talk/st_hina.png", "Hina", 0xFF60A050, 0, 6, 270, 480, 0, 0},
    {"img/talk/st_hina.png", "Hina", 0xFF60A050, 7, 13, 270, 480, 480, 0},
    {"img/talk/st_hina.png", "Hina", 0xFF60A050, 14, 15, 270, 480, 960, 0},
    {"img/talk/st_hina_l.png", "Hina", 0xFF60A050, 0, 6, 270, 480, 0, 0},
    {"img/talk/st_hina_l.png", "Hina", 0xFF60A050, 7, 13, 270, 480, 480, 0},
    {"img/talk/st_hina_l.png", "Hina", 0xFF60A050, 14, 15, 270, 480, 960, 0},
    {"img/talk/st_hina2.png", "Hina", 0xFF60A050, 20, 24, 328, 478, 0, 0},
    {"img/talk/st_hina2.png", "Hina", 0xFF60A050, 30, 32, 450, 492, 956, 0},
    {"img/talk/st_hina2_l.png", "Hina", 0xFF60A050, 20, 24, 328, 478, 0, 0},
    {"img/talk/st_hina2_l.png", "Hina", 0xFF60A050, 30, 32, 450, 492, 956, 0},
    {"img/talk/st_falilina.png", "Falilina", 0xFFB070D0, 0, 3, 477, 516, 0, 0},
    {"img/talk/st_falilina.png", "Falilina", 0xFFB070D0, 4, 7, 477, 516, 516, 0},
    {"img/talk/st_falilina.png", "Falilina", 0xFFB070D0, 8, 11, 477, 516, 1032, 0},
    {"img/talk/st_falilina.png", "Falilina", 0xFFB070D0, 12, 15, 477, 516, 1548, 0},
    {"img/talk/st_falilina_l.png", "Falilina", 0xFFB070D0, 0, 3, 477, 516, 0, 0},
    {"img/talk/st_falilina_l.png", "Falilina", 0xFFB070D0, 4, 7, 477, 516, 516, 0},
    {"img/talk/st_falilina_l.png", "Falilina", 0xFFB070D0, 8, 11, 477, 516, 1032, 0},
    {"img/talk/st_falilina_l.png", "Falilina", 0xFFB070D0, 12, 15, 477, 516, 1548, 0},
    {"img/talk/st_lusha.png", "Lusha", 0xFFD0B040, 0, 9, 289, 480, 0, 0},
    {"img/talk/st_lusha.png", "Lusha", 0xFFD0B040, 10, 19, 443, 600, 960, 0},
    {"img/talk/st_lusha2.png", "Lusha", 0xFFD0B040, 20, 29, 581, 600, 0, 0},
    {"img/talk/st_hituji.png", "Hituji", 0xFFE0E0D0, 0, 0, 402, 341, 0, 0},
    {"img/talk/st_hituji.png", "Hituji", 0xFFE0E0D0, 1, 1, 402, 341, 341, 0},
    {"img/talk/st_hituji.png", "Hituji", 0xFFE0E0D0, 2, 5, 402, 600, 0, 1},
};
// clang-format on

constexpr uint32_t kInk = 0xFF202020;
constexpr uint32_t kHalo = 0xFFFFFFFF;

// The images family's placeholder of a table file, as the base that the family paints over.
Picture Placeholder(const std::string& name, const PictureText& label, const PictureText& small) {
    const std::vector<ImageSpec>& files = ImageFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        if (name == files[i].name) return MakeImage(i, label, small);
    }
    return Picture(1, 1);
}

void Frame(Picture& p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness, uint32_t colour) {
    p.Fill(x, y, w, thickness, colour);
    p.Fill(x, y + h - thickness, w, thickness, colour);
    p.Fill(x, y, thickness, h, colour);
    p.Fill(x + w - thickness, y, thickness, h, colour);
}

uint32_t Darker(uint32_t c) { return 0xFF000000u | ((c >> 1) & 0x007F7F7Fu); }

}  // namespace

const std::vector<std::string>& TalkPlateNames() {
    static const std::vector<std::string> names = {"Nuriha", "Asuka",   "Tubaki",  "Hina",   "Falilina", "Lusha",
                                                   "Shopkeeper", "Plate 8", "Merchant", "Hituji", "Butler"};
    return names;
}

Picture TalkWindowSheet(const PictureText& label, const PictureText& small) {
    Picture p = Placeholder(kWindowName, label, small);
    // The window: a dark blue panel, translucent, with a light double border.
    p.Fill(0, 0, 745, 217, 0xC0182038);
    Frame(p, 0, 0, 745, 217, 3, 0xFFE8E8F8);
    Frame(p, 6, 6, 733, 205, 1, 0xFF8090C0);
    // The shop's message window below it.
    p.Fill(0, 217, 745, 217, 0xD81E1E46);
    Frame(p, 0, 217, 745, 217, 3, 0xFFDCE1FF);
    // The plates: 31 high, in a column at x 745 (7 and 9 are the shop's clerks); the talk window
    // shows 122 of their width, the shop 124.
    const std::vector<std::string>& names = TalkPlateNames();
    for (size_t i = 0; i < names.size(); ++i) {
        const int32_t y = static_cast<int32_t>(i) * 31;
        p.Fill(745, y, 124, 31, 0xFFF4E8C8);
        Frame(p, 745, y, 124, 31, 2, 0xFF806040);
        const int x = 745 + (122 - label.Measure(names[i])) / 2;
        label.Draw(p, std::max(x, 747), y + (31 - label.LineHeight()) / 2, names[i], kInk, 0xFFF4E8C8);
    }
    return p;
}

Picture TalkPortraitSheet(const std::string& name, const PictureText& label, const PictureText& small) {
    Picture p = Placeholder(name, label, small);
    for (const CellRange& r : kCells) {
        if (name != r.file) continue;
        for (int32_t e = r.first; e <= r.last; ++e) {
            const int32_t x = (e - r.first + r.firstColumn) * r.cellW;
            const int32_t y = r.rowY;
            // The sheets hold the cells the talks show; the ranges' further cells are never drawn.
            if (x + r.cellW > static_cast<int32_t>(p.width) || y + r.cellH > static_cast<int32_t>(p.height)) continue;
            // A card: the character's colour, a figure (head and body) and the label.
            p.Fill(x, y, r.cellW, r.cellH, 0xFFF8F4F0);
            Frame(p, x, y, r.cellW, r.cellH, 4, Darker(r.colour));
            const int32_t head = std::min(r.cellW, r.cellH) / 4;
            p.Fill(x + r.cellW / 2 - head / 2, y + r.cellH / 6, head, head, r.colour);
            p.Fill(x + r.cellW / 4, y + r.cellH / 6 + head + 8, r.cellW / 2, r.cellH / 2, r.colour);
            const std::string text = std::string(r.who) + " " + std::to_string(e);
            label.Draw(p, x + 12, y + 12, text, kInk, kHalo);
            small.Draw(p, x + 12, y + 14 + label.LineHeight(), std::to_string(r.cellW) + "x" + std::to_string(r.cellH),
                       kInk, kHalo);
        }
    }
    return p;
}

bool BuildTalkImages(DataTree& tree, std::string* error) {
    PictureText label, small;
    if (!label.Open(24, error) || !small.Open(14, error)) return false;
    if (!AddCompactPng(tree, kWindowName, TalkWindowSheet(label, small), error)) return false;
    std::vector<std::string> sheets;
    for (const CellRange& r : kCells) {
        if (std::find(sheets.begin(), sheets.end(), r.file) == sheets.end()) sheets.emplace_back(r.file);
    }
    for (const std::string& sheet : sheets) {
        if (!AddCompactPng(tree, sheet, TalkPortraitSheet(sheet, label, small), error)) return false;
    }
    return true;
}

}  // namespace mkdata
