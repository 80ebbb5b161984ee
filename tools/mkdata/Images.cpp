#include "tools/mkdata/Images.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string_view>
#include <thread>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {
namespace {

bool BuildAllImages(DataTree& tree, std::string* error) { return BuildImages(tree, error); }
const FamilyRegistration kAllImagesFamily{"images", &BuildAllImages};

using S = ImageStyle;

// Sizes: the right and bottom edges of the farthest cell the code draws from each file (the slot
// tables of the game resources, the drawing of the HUD, player, effects, shots, stage objects,
// bosses, talk portraits and front-end screens), rounded up to a multiple of 16. Background layers
// have the sizes the background drawer assumes; full-screen pictures are 800 x 600.
const std::vector<ImageSpec> kImages = {
    // Title and front end.
    {"img/system/title.png", 944, 960, S::kPicture},           // play-time digits to x 940, logo to y 947
    {"img/system/title02.png", 944, 960, S::kPicture},         // the same layout
    {"img/system/config.png", 1024, 1024, S::kSheet},          // key configuration's panel to y 997
    {"img/system/collection.png", 896, 544, S::kSheet},        // state icons to x 882, panel to y 530
    {"img/system/special.png", 2048, 960, S::kSheet},          // cursor frame to x 2039, lists to y 956
    {"img/system/shop.png", 1792, 1424, S::kSheet},            // clerks (1183 + 2 x 298, 907 + 508)
    {"img/stageselect/stageselect.png", 784, 704, S::kSheet},  // menu bar to x 782, hint to y 690
    {"img/stageselect/world01.png", 800, 600, S::kPicture},
    {"img/stageselect/world02.png", 800, 600, S::kPicture},
    {"img/stageselect/world03.png", 800, 600, S::kPicture},
    {"img/stageselect/world04.png", 800, 600, S::kPicture},
    {"img/stageselect/world05.png", 800, 600, S::kPicture},
    {"img/stageselect/world06.png", 800, 600, S::kPicture},
    {"img/stageselect/world07.png", 1600, 600, S::kPicture},  // the pulsing overlay at (800, 0)
    {"img/stageselect/world08.png", 800, 600, S::kPicture},
    {"img/talk/talksystem.png", 880, 448, S::kSheet},  // shop window to y 434, plates to x 869

    // Shared by every scene.
    {"img/system/wipe.png", 1024, 912, S::kSheet},  // growing shape from (400, 0), pictures to y 900
    {"img/addeffect.png", 1168, 976, S::kGlow},     // effect 6 to x 1153, shot 21 to y 964
    {"img/nuriha.png", 1984, 1744, S::kSheet},      // ground strike to x 1979, third cut to y 1736

    // Stage play: HUD and overlays.
    {"img/system/main.png", 912, 624, S::kSheet},            // switch bars to x 896, balloon to y 610
    {"img/system/magic.png", 864, 464, S::kSheet},           // 10 x 86 large icons, small ones to y 456
    {"img/system/magic_explain.png", 2000, 900, S::kSheet},  // 5 x 6 explanations of 400 x 150
    {"img/system/boss_system.png", 1600, 80, S::kSheet},     // gauge fill reads up to x 1589
    {"img/system/stageclear.png", 992, 512, S::kSheet},      // roulette strip to x 990, effect 46 to 512
    {"img/system/gameover.png", 896, 896, S::kSheet},        // panel to x 889, logo to y 891
    {"img/system/itemselect.png", 800, 600, S::kSheet},      // loaded, never drawn
    {"img/system/exstaffroll.png", 2064, 1104, S::kSheet},   // credits to x 2050 and y 1090
    {"img/system/staffroll.png", 1008, 384, S::kSheet},      // six rows of 64, the widest 1008
    {"img/system/result.png", 800, 600, S::kPicture},
    {"img/mapname.png", 512, 256, S::kSheet},       // loaded, never drawn
    {"img/boss/cutin01.png", 512, 256, S::kSheet},  // loaded, never drawn
    {"img/reversespr.png", 800, 304, S::kGlow},     // the two 400 x 300 masks of the darkness

    // Stage play: stage objects and shots.
    {"img/mapchip/comon_mapchip.png", 480, 448, S::kChips},  // 12 columns of chips; doors to y 443
    {"img/commonenemy01.png", 1568, 768, S::kSheet},         // boxing rabbit to x 1568 and y 757
    {"img/usagi.png", 864, 496, S::kSheet},                  // falling rabbit to x 850, ball to y 488
    {"img/mahoutukai.png", 672, 720, S::kSheet},             // 13 cells of 51, nine rows of 80
    {"img/tobiusa.png", 720, 336, S::kSheet},                // 16 cells of 45, seven rows of 48
    {"img/sabakuenemy.png", 624, 512, S::kSheet},            // antlion to x 620, bird to y 512
    {"img/yukienemy.png", 288, 208, S::kSheet},              // snow monster to x 284, ball to y 196
    {"img/shiroenemy.png", 976, 928, S::kSheet},             // chain ladder to x 973, maid to y 920
    {"img/mizuumienemy.png", 784, 992, S::kSheet},           // angel rabbits: 10 x 78, to y 981
    {"img/enemy_panic.png", 288, 288, S::kSheet},            // sheep: 9 cells of 32, rows to 288
    {"img/commonobj.png", 896, 512, S::kSheet},              // star to x 886, generator to y 501
    {"img/frontobj.png", 512, 512, S::kSheet},               // quicksand (352..512, 432..512)
    {"img/Nurihaitem.png", 320, 160, S::kSheet},             // the item shot (0, 0, 40, 40)
    {"img/particle.png", 480, 512, S::kGlow},                // shots to x 479, crystal to y 503
    {"img/genzanspr.png", 496, 288, S::kGlow},               // curved shot to x 486, pillar to y 272
    {"img/asuka_ball.png", 128, 64, S::kSheet},              // balls to (115, 52)

    // Bosses.
    {"img/asuka.png", 448, 368, S::kSheet},    // run cells to x 438, attack pose to y 354
    {"img/tubaki.png", 480, 272, S::kSheet},   // 12 cells of 40, attack pose to y 258
    {"img/hina.png", 336, 400, S::kSheet},     // flight cells to x 336, attack pose to y 395
    {"img/hina_d.png", 336, 400, S::kSheet},   // the same layout
    {"img/lusha.png", 1008, 2048, S::kSheet},  // hurt cells to x 1004, last row to y 2047
    {"img/falilina.png", 400, 80, S::kSheet},  // six cells of 65 x 80

    // Talk portraits (ranges of the expressions the talks show).
    {"img/talk/st_nuriha.png", 1872, 1712, S::kSheet},    // 6 x 310, 3 x 570
    {"img/talk/st_nuriha2.png", 1632, 1696, S::kSheet},   // 4 x 405; 5 x 310 from y 1123
    {"img/talk/st_asuka.png", 1920, 1616, S::kSheet},     // 8 x 240; 4 x 371 from y 1040
    {"img/talk/st_tubaki.png", 1840, 1360, S::kSheet},    // 4 x 460, 3 x 450
    {"img/talk/st_tubaki2.png", 1680, 1024, S::kSheet},   // 3 x 559, 2 x 507
    {"img/talk/st_hina.png", 1904, 1440, S::kSheet},      // 7 x 270, 3 x 480
    {"img/talk/st_hina_l.png", 1904, 1440, S::kSheet},    // the same layout
    {"img/talk/st_hina2.png", 1648, 1456, S::kSheet},     // 5 x 328; 3 x 450 from y 956
    {"img/talk/st_hina2_l.png", 1648, 1456, S::kSheet},   // the same layout
    {"img/talk/st_falilina.png", 1920, 2064, S::kSheet},  // 4 x 477, 4 x 516
    {"img/talk/st_falilina_l.png", 1920, 2064, S::kSheet},
    {"img/talk/st_lusha.png", 2896, 1568, S::kSheet},  // 10 x 289; expressions 10-13 x 443 from 960
    {"img/talk/st_lusha2.png", 1744, 608, S::kSheet},  // expressions 20-22, 581 x 600
    {"img/talk/st_hituji.png", 2016, 688, S::kSheet},  // expressions up to 5: 5 x 402; 2 x 341

    // Event pictures and the archive room's.
    {"img/event/asuka01.png", 800, 600, S::kPicture},
    {"img/event/tubaki01.png", 800, 600, S::kPicture},
    {"img/event/hina01.png", 800, 600, S::kPicture},
    {"img/event/asuka02.png", 800, 600, S::kPicture},
    {"img/event/tubaki02.png", 800, 600, S::kPicture},
    {"img/event/hina02.png", 800, 600, S::kPicture},
    {"img/event/nurihina.png", 800, 600, S::kPicture},
    {"img/event/normalend01.png", 800, 600, S::kPicture},
    {"img/event/normalend02.png", 800, 600, S::kPicture},
    {"img/event/falilu.png", 800, 600, S::kPicture},
    {"img/event/tou.png", 800, 600, S::kPicture},
    {"img/event/lusha01.png", 800, 600, S::kPicture},
    {"img/event/hina03.png", 800, 600, S::kPicture},
    {"img/event/lusha03.png", 800, 600, S::kPicture},
    {"img/event/falilu02.png", 800, 600, S::kPicture},
    {"img/event/exend.png", 800, 600, S::kPicture},
    {"img/event/white.png", 800, 600, S::kWhite},
    {"img/event/black.png", 800, 600, S::kBlack},
    {"img/event/omake01.png", 800, 600, S::kPicture},
    {"img/event/omake02.png", 800, 600, S::kPicture},
    {"img/event/omake03.png", 800, 600, S::kPicture},
    {"img/event/omake04.png", 800, 600, S::kPicture},

    // Map-chip sheets of the areas: 8 columns by 5 rows of chips.
    {"img/mapchip/chipset_01.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_02.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_03.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_04.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_05.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_06.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_10.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_11.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_12.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_13.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_14.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_15.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_16.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_17.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_18.png", 320, 200, S::kChips},
    {"img/mapchip/chipset_19.png", 320, 200, S::kChips},

    // Background layers: 2048 x 1024, but 1024 wide for set 70 and 1365 for set 100.
    {"img/bg/1_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/1_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/1_1_b1.png", 2048, 1024, S::kBackLayer},
    {"img/bg/1_1_f1.png", 2048, 1024, S::kOverLayer},
    {"img/bg/1_1_b2.png", 2048, 1024, S::kBackLayer},
    {"img/bg/1_1_f2.png", 2048, 1024, S::kOverLayer},
    {"img/bg/2_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/2_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/3_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/3_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/3_2_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/3_2_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/3_3_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/3_3_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/4_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/4_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/5_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/5_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/5_2_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/6_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/6_1_m.png", 2048, 1024, S::kOverLayer},
    {"img/bg/6_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/6_2_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/6_2_m.png", 2048, 1024, S::kOverLayer},
    {"img/bg/7_1_b.png", 1024, 1024, S::kBackLayer},
    {"img/bg/7_1_m.png", 1024, 1024, S::kOverLayer},
    {"img/bg/7_1_f.png", 1024, 1024, S::kOverLayer},
    {"img/bg/8_1_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/8_1_m.png", 2048, 1024, S::kOverLayer},
    {"img/bg/8_1_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/w7boss_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/w7boss_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/staff_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/staff_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/9_2_b.png", 2048, 1024, S::kBackLayer},
    {"img/bg/9_2_m.png", 2048, 1024, S::kOverLayer},
    {"img/bg/9_2_f.png", 2048, 1024, S::kOverLayer},
    {"img/bg/9_1_b.png", 1365, 1024, S::kBackLayer},
    {"img/bg/9_1_f.png", 1365, 1024, S::kOverLayer},
};

// Cells the game uses as plain fills rather than pictures keep that look, so fades and flashes
// read as fades and flashes.
struct SolidRect {
    const char* name;
    int32_t x, y, w, h;
    uint32_t argb;
};
const SolidRect kSolids[] = {
    {"img/system/wipe.png", 0, 0, 400, 300, 0xFF000000},      // fades and stripes
    {"img/system/wipe.png", 400, 300, 400, 300, 0xFFFFFFFF},  // the bosses' white flash
    {"img/system/shop.png", 1128, 404, 8, 8, 0xFFFFFFFF},     // the shop's white backdrop
};

struct Hsv {
    float h, s, v;
};

uint32_t ToArgb(Hsv c, uint32_t alpha) {
    const float h = c.h * 6.0f;
    const int i = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = c.v * (1 - c.s), q = c.v * (1 - c.s * f), t = c.v * (1 - c.s * (1 - f));
    float r = 0, g = 0, b = 0;
    switch (i) {
        case 0:
            r = c.v, g = t, b = p;
            break;
        case 1:
            r = q, g = c.v, b = p;
            break;
        case 2:
            r = p, g = c.v, b = t;
            break;
        case 3:
            r = p, g = q, b = c.v;
            break;
        case 4:
            r = t, g = p, b = c.v;
            break;
        default:
            r = c.v, g = p, b = q;
            break;
    }
    auto ch = [](float x) { return static_cast<uint32_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); };
    return (alpha << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

// A checker of `cell`-pixel squares in two shades, with a darker line every 200 pixels, over rows
// [y0, y1).
void Checker(Picture& p, uint32_t y0, uint32_t y1, uint32_t cell, uint32_t light, uint32_t dark,
             uint32_t line) {
    for (uint32_t y = y0; y < y1; ++y) {
        uint32_t* row = &p.At(0, y);
        if (y % 200 == 0) {
            std::fill(row, row + p.width, line);
            continue;
        }
        for (uint32_t x = 0; x < p.width; ++x)
            row[x] = x % 200 == 0 ? line : (((x / cell) + (y / cell)) % 2 == 0 ? light : dark);
    }
}

// The file name and the tile's position, at the top-left of every 400 x 200 tile from y0 on.
void Labels(Picture& p, const PictureText& text, std::string_view name, uint32_t y0, uint32_t ink,
            uint32_t halo) {
    for (uint32_t y = y0; y < p.height; y += 200) {
        for (uint32_t x = 0; x < p.width; x += 400) {
            text.Draw(p, static_cast<int>(x) + 4, static_cast<int>(y) + 3, name, ink, halo);
            const std::string at = std::to_string(x) + "," + std::to_string(y) + "  " +
                                   std::to_string(p.width) + "x" + std::to_string(p.height);
            text.Draw(p, static_cast<int>(x) + 4, static_cast<int>(y) + 5 + text.LineHeight(), at, ink, halo);
        }
    }
}

}  // namespace

const std::vector<ImageSpec>& ImageFiles() { return kImages; }

Picture MakeImage(size_t index, const PictureText& label, const PictureText& small) {
    const ImageSpec& spec = kImages.at(index);
    Picture p(spec.width, spec.height);
    // Hues a golden-ratio step apart: neighbouring entries of the table never look alike.
    const float hue = std::fmod(0.13f + static_cast<float>(index) * 0.618034f, 1.0f);
    const uint32_t ink = 0xFF000000, halo = 0xFFFFFFFF;
    switch (spec.style) {
        case S::kSheet:
        case S::kGlow: {
            const uint32_t a = spec.style == S::kGlow ? 150 : 255;
            Checker(p, 0, p.height, 40, ToArgb({hue, 0.45f, 0.95f}, a), ToArgb({hue, 0.55f, 0.78f}, a),
                    ToArgb({hue, 0.7f, 0.35f}, 255));
            Labels(p, label, spec.name, 0, ink, halo);
            break;
        }
        case S::kPicture:
            Checker(p, 0, p.height, 100, ToArgb({hue, 0.35f, 0.9f}, 255), ToArgb({hue, 0.45f, 0.75f}, 255),
                    ToArgb({hue, 0.7f, 0.35f}, 255));
            Labels(p, label, spec.name, 0, ink, halo);
            break;
        case S::kBackLayer:
            Checker(p, 0, p.height, 128, ToArgb({hue, 0.25f, 0.92f}, 255), ToArgb({hue, 0.3f, 0.82f}, 255),
                    ToArgb({hue, 0.6f, 0.45f}, 255));
            Labels(p, label, spec.name, 0, ink, halo);
            break;
        case S::kOverLayer: {
            const uint32_t band = p.height * 2 / 3;
            Checker(p, band, p.height, 128, ToArgb({hue, 0.5f, 0.8f}, 140), ToArgb({hue, 0.6f, 0.6f}, 140),
                    ToArgb({hue, 0.7f, 0.3f}, 200));
            Labels(p, label, spec.name, band, ink, halo);
            break;
        }
        case S::kChips:
            Checker(p, 0, p.height, 40, ToArgb({hue, 0.45f, 0.9f}, 255), ToArgb({hue, 0.55f, 0.7f}, 255),
                    ToArgb({hue, 0.7f, 0.35f}, 255));
            for (uint32_t y = 0; y + 40 <= p.height; y += 40) {
                for (uint32_t x = 0; x + 40 <= p.width; x += 40) {
                    p.Fill(static_cast<int32_t>(x), static_cast<int32_t>(y), 40, 1,
                           ToArgb({hue, 0.7f, 0.35f}, 255));
                    p.Fill(static_cast<int32_t>(x), static_cast<int32_t>(y), 1, 40,
                           ToArgb({hue, 0.7f, 0.35f}, 255));
                    const std::string cell = std::to_string(x / 40) + "," + std::to_string(y / 40);
                    small.Draw(p, static_cast<int>(x) + 3, static_cast<int>(y) + 3, cell, ink, halo);
                }
            }
            small.Draw(p, 3, static_cast<int>(p.height) - small.LineHeight() - 3, spec.name, ink, halo);
            break;
        // The plain pictures events fade through are shown whole, over the screen: a name written on
        // them would be seen in play, so they carry none.
        case S::kBlack:
            p.Fill(0, 0, static_cast<int32_t>(p.width), static_cast<int32_t>(p.height), 0xFF000000);
            break;
        case S::kWhite:
            p.Fill(0, 0, static_cast<int32_t>(p.width), static_cast<int32_t>(p.height), 0xFFFFFFFF);
            break;
    }
    for (const SolidRect& r : kSolids) {
        if (std::string_view(r.name) == spec.name) p.Fill(r.x, r.y, r.w, r.h, r.argb);
    }
    return p;
}

bool BuildImages(DataTree& tree, std::string* error) {
    std::vector<std::string> all;
    for (const ImageSpec& spec : kImages) all.push_back(spec.name);
    return BuildImages(tree, all, error);
}

bool BuildImages(DataTree& tree, const std::vector<std::string>& names, std::string* error) {
    std::vector<size_t> wanted;
    for (const std::string& name : names) {
        auto it =
            std::find_if(kImages.begin(), kImages.end(), [&](const ImageSpec& s) { return name == s.name; });
        if (it == kImages.end()) {
            *error = "no image \"" + name + "\"";
            return false;
        }
        wanted.push_back(static_cast<size_t>(it - kImages.begin()));
    }
    PictureText label, small;
    if (!label.Open(16, error) || !small.Open(11, error)) return false;

    std::vector<std::vector<uint8_t>> encoded(wanted.size());
    // About 160 million pixels in all: spread them over a few threads, each taking the next image.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < wanted.size(); i = next++) {
            const Picture picture = MakeImage(wanted[i], label, small);
            encoded[i] = EncodeIndexedPng(picture);
            if (encoded[i].empty()) encoded[i] = EncodePng(picture);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    for (size_t i = 0; i < wanted.size(); ++i) {
        const char* name = kImages[wanted[i]].name;
        if (encoded[i].empty()) {
            *error = std::string("cannot encode ") + name;
            return false;
        }
        if (!tree.AddPlaceholder(name, std::move(encoded[i]), error)) return false;
    }
    return true;
}

}  // namespace mkdata
