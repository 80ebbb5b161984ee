#include "tools/mkdata/TalkImages.h"

#include <algorithm>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/PortraitArt.h"

namespace mkdata {
namespace {

const FamilyRegistration kTalkImagesFamily{"talk", &BuildTalkImages};

constexpr const char* kWindowName = "img/talk/talksystem.png";
// The clear rows over the shop's message window.
constexpr int32_t kShopWindowClearTop = 12;

// The cells of one range of expressions in a portrait sheet: expression e at column
// (e - first + firstColumn), all in the row at y.
struct CellRange {
    const char* file;
    PortraitWho who;
    int32_t first;
    int32_t last;
    int32_t cellW;
    int32_t cellH;
    int32_t rowY;
    int32_t firstColumn;
};

// clang-format off
constexpr CellRange kCells[] = {
    {"img/talk/st_nuriha.png", PortraitWho::kNuriha, 0, 5, 310, 570, 0, 0},
    {"img/talk/st_nuriha.png", PortraitWho::kNuriha, 6, 11, 310, 570, 570, 0},
    {"img/talk/st_nuriha.png", PortraitWho::kNuriha, 12, 16, 310, 570, 1140, 0},
    {"img/talk/st_nuriha2.png", PortraitWho::kNuriha, 20, 23, 405, 562, 0, 0},
    {"img/talk/st_nuriha2.png", PortraitWho::kNuriha, 30, 34, 310, 570, 1123, 0},
    {"img/talk/st_asuka.png", PortraitWho::kAsuka, 0, 7, 240, 520, 0, 0},
    {"img/talk/st_asuka.png", PortraitWho::kAsuka, 8, 10, 240, 520, 520, 0},
    {"img/talk/st_asuka.png", PortraitWho::kAsuka, 20, 23, 371, 573, 1040, 0},
    {"img/talk/st_tubaki.png", PortraitWho::kTubaki, 0, 3, 460, 450, 0, 0},
    {"img/talk/st_tubaki.png", PortraitWho::kTubaki, 4, 7, 460, 450, 450, 0},
    {"img/talk/st_tubaki.png", PortraitWho::kTubaki, 8, 9, 460, 450, 900, 0},
    {"img/talk/st_tubaki2.png", PortraitWho::kTubaki, 20, 22, 559, 507, 0, 0},
    {"img/talk/st_tubaki2.png", PortraitWho::kTubaki, 23, 24, 559, 507, 507, 0},
    {"img/talk/st_hina.png", PortraitWho::kHina, 0, 6, 270, 480, 0, 0},
    {"img/talk/st_hina.png", PortraitWho::kHina, 7, 13, 270, 480, 480, 0},
    {"img/talk/st_hina.png", PortraitWho::kHina, 14, 15, 270, 480, 960, 0},
    {"img/talk/st_hina_l.png", PortraitWho::kHina, 0, 6, 270, 480, 0, 0},
    {"img/talk/st_hina_l.png", PortraitWho::kHina, 7, 13, 270, 480, 480, 0},
    {"img/talk/st_hina_l.png", PortraitWho::kHina, 14, 15, 270, 480, 960, 0},
    {"img/talk/st_hina2.png", PortraitWho::kHina, 20, 24, 328, 478, 0, 0},
    {"img/talk/st_hina2.png", PortraitWho::kHina, 30, 32, 450, 492, 956, 0},
    {"img/talk/st_hina2_l.png", PortraitWho::kHina, 20, 24, 328, 478, 0, 0},
    {"img/talk/st_hina2_l.png", PortraitWho::kHina, 30, 32, 450, 492, 956, 0},
    {"img/talk/st_falilina.png", PortraitWho::kFalilina, 0, 3, 477, 516, 0, 0},
    {"img/talk/st_falilina.png", PortraitWho::kFalilina, 4, 7, 477, 516, 516, 0},
    {"img/talk/st_falilina.png", PortraitWho::kFalilina, 8, 11, 477, 516, 1032, 0},
    {"img/talk/st_falilina.png", PortraitWho::kFalilina, 12, 15, 477, 516, 1548, 0},
    {"img/talk/st_falilina_l.png", PortraitWho::kFalilina, 0, 3, 477, 516, 0, 0},
    {"img/talk/st_falilina_l.png", PortraitWho::kFalilina, 4, 7, 477, 516, 516, 0},
    {"img/talk/st_falilina_l.png", PortraitWho::kFalilina, 8, 11, 477, 516, 1032, 0},
    {"img/talk/st_falilina_l.png", PortraitWho::kFalilina, 12, 15, 477, 516, 1548, 0},
    {"img/talk/st_lusha.png", PortraitWho::kLusha, 0, 9, 289, 480, 0, 0},
    {"img/talk/st_lusha.png", PortraitWho::kLusha, 10, 19, 443, 600, 960, 0},
    {"img/talk/st_lusha2.png", PortraitWho::kLusha, 20, 29, 581, 600, 0, 0},
    {"img/talk/st_hituji.png", PortraitWho::kHituji, 0, 0, 402, 341, 0, 0},
    {"img/talk/st_hituji.png", PortraitWho::kHituji, 1, 1, 402, 341, 341, 0},
    {"img/talk/st_hituji.png", PortraitWho::kHituji, 2, 5, 402, 600, 0, 1},
};
// clang-format on

constexpr uint32_t kInk = 0xFF202020;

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
    // The shop's message window below it. The shop sets it at y 379 and writes the heroine's money
    // at y 360 just above, in a font whose digits reach down to 381: its top rows are left clear, so
    // the window's edge runs under the money instead of through it.
    p.Fill(0, 217, 745, 217, 0);
    p.Fill(0, 217 + kShopWindowClearTop, 745, 217 - kShopWindowClearTop, 0xD81E1E46);
    Frame(p, 0, 217 + kShopWindowClearTop, 745, 217 - kShopWindowClearTop, 3, 0xFFDCE1FF);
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
    const bool moonlit = name.ends_with("_l.png");
    for (const CellRange& r : kCells) {
        if (name != r.file) continue;
        for (int32_t e = r.first; e <= r.last; ++e) {
            const int32_t x = (e - r.first + r.firstColumn) * r.cellW;
            const int32_t y = r.rowY;
            // The sheets hold the cells the talks show; the ranges' further cells are never drawn.
            if (x + r.cellW > static_cast<int32_t>(p.width) || y + r.cellH > static_cast<int32_t>(p.height)) continue;
            // The portrait drawn alone, so nothing spills into the next cell; the "_l" sheets in
            // their night light.
            Picture cell(static_cast<uint32_t>(r.cellW), static_cast<uint32_t>(r.cellH));
            DrawPortrait(cell, r.who, e, moonlit);
            for (int32_t j = 0; j < r.cellH; ++j) {
                std::copy_n(cell.argb.begin() + static_cast<ptrdiff_t>(j) * r.cellW, r.cellW,
                            p.argb.begin() + static_cast<ptrdiff_t>(y + j) * p.width + x);
            }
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
