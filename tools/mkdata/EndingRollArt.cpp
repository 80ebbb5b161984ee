// The staff roll of the normal ending ("img/system/staffroll.png"): six banner rows of 64 pixels,
// each as wide as the ending slides it across the top of the screen, holding this project's own
// credits in light letters on a dark night band with a thin gold rule.
#include <array>
#include <string>
#include <string_view>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/Picture.h"
#include "tools/mkdata/PictureText.h"

namespace mkdata {
namespace {

bool BuildEndingRoll(DataTree& tree, std::string* error);
const FamilyRegistration kEndingRollFamily{"endingroll", &BuildEndingRoll};

struct RollRow {
    int width;
    const char* heading;
    const char* line;
};

// The widths are those the ending reads; each row ends right where the next one begins.
constexpr std::array<RollRow, 6> kRows = {{
    {976, "NURIHA", "a native Linux re-make, written by its own small team"},
    {962, "STAGES AND HEROINE", "the lead and the engineers of the game core"},
    {930, "BOSSES AND TALKS", "fights and words made for this game"},
    {1008, "ENGINE, RASTERIZER, MUSIC", "the Vela runtime, our bands, the Kantrel library"},
    {942, "PICTURES, SOUNDS, FONTS", "every file made from scratch by mkdata"},
    {932, "THANK YOU FOR PLAYING", "the moon will rise again"},
}};

bool BuildEndingRoll(DataTree& tree, std::string* error) {
    PictureText heading;
    PictureText small;
    if (!heading.Open(26, error) || !small.Open(16, error)) return false;
    const uint32_t night = Rgb(20, 22, 52, 200);
    const uint32_t gold = Rgb(236, 196, 90);
    const uint32_t cream = Rgb(252, 246, 228);
    const uint32_t ink = Rgb(10, 10, 30);
    Picture p(1008, 64 * static_cast<uint32_t>(kRows.size()), 0);
    for (size_t k = 0; k < kRows.size(); ++k) {
        const RollRow& r = kRows[k];
        const int top = 64 * static_cast<int>(k);
        p.Fill(0, top + 4, r.width, 56, night);
        p.Fill(0, top + 4, r.width, 2, gold);
        p.Fill(0, top + 58, r.width, 2, gold);
        const int headingWidth = heading.Measure(r.heading);
        const int lineWidth = small.Measure(r.line);
        const int x = (r.width - headingWidth - 24 - lineWidth) / 2;
        heading.Draw(p, x, top + 18, r.heading, gold, ink);
        small.Draw(p, x + headingWidth + 24, top + 24, r.line, cream, ink);
    }
    return AddCompactPng(tree, "img/system/staffroll.png", p, error);
}

}  // namespace
}  // namespace mkdata
