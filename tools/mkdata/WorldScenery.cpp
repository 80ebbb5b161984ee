/*
 * Paints stage backgrounds and ground chip sheets for each scenery motif and adds them to the
 * DataTree as PNGs. The kFiles table names every background file with its motif, layer and size.
 * Back layers are opaque, with eight bands of sky, the motif's sky features and a far ridge of
 * land. Middle and front layers carry only ridge silhouettes with motif details. The kChipFiles
 * sheets come from GroundChipSheet. Colours come from one Look per motif and positions from a
 * fixed hash, so every build paints the same pictures.
 */
#include "tools/mkdata/WorldScenery.h"

#include <cmath>
#include <numbers>

#include "tools/mkdata/Brush.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/GroundArt.h"

namespace mkdata {
namespace {

// Pairs the family name "worldscenery" with its builder at namespace scope.
const FamilyRegistration kWorldSceneryFamily{"worldscenery", &BuildWorldScenery};

struct Look {
    int top[3];      // the sky's colour at the top
    int horizon[3];  // and at the horizon
    int land[3];     // the far land's colour
};

// kLooks is indexed by the enumerator's value, so its rows must stay in SceneryMotif's order.
const Look& LookOf(SceneryMotif m) {
    static const Look kLooks[] = {
        {{20, 30, 80}, {90, 80, 160}, {60, 70, 120}},          // stars
        {{240, 170, 80}, {250, 230, 170}, {220, 170, 100}},    // dunes
        {{150, 180, 220}, {235, 240, 250}, {230, 235, 245}},   // snow
        {{80, 160, 200}, {190, 230, 230}, {60, 140, 110}},     // lake
        {{60, 40, 70}, {150, 100, 120}, {80, 70, 90}},         // castle
        {{5, 5, 20}, {40, 40, 70}, {170, 170, 180}},           // moon
        {{46, 30, 96}, {240, 170, 210}, {170, 140, 215}},      // dream
        {{70, 60, 90}, {150, 140, 170}, {110, 100, 130}},      // hall
    };
    return kLooks[static_cast<int>(m)];
}

// A linear blend per channel, truncated; no alpha is passed to Rgb.
uint32_t Mix(const int a[3], const int b[3], float t) {
    return Rgb(static_cast<int>(a[0] + (b[0] - a[0]) * t), static_cast<int>(a[1] + (b[1] - a[1]) * t),
               static_cast<int>(a[2] + (b[2] - a[2]) * t));
}

// Scales each channel to `percent` of itself: {60, 70, 120} at 45 gives (27, 31, 54).
uint32_t Shade(const int c[3], int percent, int alpha = 255) {
    return Rgb(c[0] * percent / 100, c[1] * percent / 100, c[2] * percent / 100, alpha);
}

// A pseudo-random number for scattering motifs, the same every run.
uint32_t Scatter(uint32_t i) {
    // An integer mixing hash of i. The callers' offsets, such as +1000 and +2000, give separate
    // sequences for x, y and size from one index.
    i ^= i >> 16;
    i *= 0x7feb352du;
    i ^= i >> 15;
    i *= 0x846ca68bu;
    return i ^ (i >> 16);
}

// The height of a ridge over x, repeating with the picture's width so the wrap shows no seam.
int Ridge(uint32_t x, uint32_t width, int base, double a, int k1, int k2) {
    // k1 and k2 are whole numbers, so both sines complete whole periods across the width and x =
    // width meets x = 0. The ridge rises up to 1.5a above or below base; at x 0 with a 70 the top
    // is base - 29 (0.5 * 70 * sin 1, truncated).
    const double t = 2.0 * std::numbers::pi * x / width;
    return base - static_cast<int>(a * std::sin(k1 * t) + 0.5 * a * std::sin(k2 * t + 1.0));
}

void Motif(Picture& p, SceneryMotif m, const Look& look) {
    const auto w = static_cast<int>(p.width);
    const auto h = static_cast<int>(p.height);
    switch (m) {
        case SceneryMotif::kStars:
        case SceneryMotif::kMoon:
            // 220 stars of radius 1 to 3, scattered over the top 60 percent of the picture.
            for (uint32_t i = 0; i < 220; ++i) {
                const int x = static_cast<int>(Scatter(i) % p.width);
                const int y = static_cast<int>(Scatter(i + 1000) % (p.height * 6 / 10));
                const int r = 1 + static_cast<int>(Scatter(i + 2000) % 3);
                Ellipse(p, x, y, r, r, Rgb(255, 250, 210));
            }
            if (m == SceneryMotif::kMoon) {
                // The earth, far off in the black sky.
                Ellipse(p, w * 0.7, h * 0.2, 70, 70, Rgb(60, 120, 220));
                Ellipse(p, w * 0.7 - 20, h * 0.2 - 10, 30, 22, Rgb(80, 170, 90));
            } else {
                // The stars' motif gets a pale moon up and to the left instead of the earth.
                Ellipse(p, w * 0.25, h * 0.18, 60, 60, Rgb(250, 240, 190));
            }
            break;
        case SceneryMotif::kDunes:
            Ellipse(p, w * 0.3, h * 0.22, 80, 80, Rgb(255, 240, 150));
            break;
        case SceneryMotif::kSnow:
            // 300 flakes over the whole height; the far land painted afterwards covers the low
            // ones.
            for (uint32_t i = 0; i < 300; ++i) {
                const int x = static_cast<int>(Scatter(i) % p.width);
                const int y = static_cast<int>(Scatter(i + 500) % p.height);
                Ellipse(p, x, y, 2, 2, Rgb(255, 255, 255));
            }
            break;
        case SceneryMotif::kLake:
            // Water fills from 70 percent of the height down, in a darker sky colour. Ripples come
            // every 24 rows, each row's first ripple shifted by (y * 7) % 90 and then repeated
            // every 180 pixels.
            p.Fill(0, h * 7 / 10, w, h * 3 / 10, Shade(look.top, 80));
            for (int y = h * 7 / 10 + 10; y < h; y += 24) {
                for (int x = (y * 7) % 90; x < w; x += 180) p.Fill(x, y, 60, 3, Shade(look.horizon, 100));
            }
            break;
        case SceneryMotif::kCastle:
        case SceneryMotif::kHall:
            // One tower per 256 pixels, which gives 8 on a 2048-wide picture and 5 at 1365. Tower
            // tops vary by up to 119 pixels below a third of the height.
            for (int i = 0; i < w / 256; ++i) {
                const int x = i * 256 + 60;
                const int top = h / 3 + static_cast<int>(Scatter(i) % 120);
                p.Fill(x, top, 90, h - top, Shade(look.land, 60));
                Triangle(p, x - 10, top, x + 100, top, x + 45, top - 90, Shade(look.land, 45));
                p.Fill(x + 35, top + 40, 20, 30, Rgb(250, 220, 120));  // a lit window
            }
            break;
        case SceneryMotif::kDream: {
            // A night for counting sheep: small stars high up, a crescent, and the dream's bubbles
            // floating low over the hills. The upper sky stays dark and plain, so the white counter
            // of the sheep game (at the screen's top, whatever part of the sky the view shows there)
            // reads over it.
            for (uint32_t i = 0; i < 90; ++i) {
                const int x = static_cast<int>(Scatter(i) % p.width);
                const int y = static_cast<int>(Scatter(i + 1000) % (p.height * 45 / 100));
                Ellipse(p, x, y, 1.2, 1.2, Rgb(255, 235, 250));
            }
            const double mx = w * 0.72, my = h * 0.12;
            Ellipse(p, mx, my, 44, 44, Rgb(255, 244, 200));
            // Cuts the crescent by repainting a disc of radius 38, offset (+20, -12), in the sky
            // colour. The band is worked out as the back layer does it (y * 8 / h), so the cut
            // matches the sky behind it.
            for (int y = static_cast<int>(my - 44); y <= static_cast<int>(my + 44); ++y) {
                const int band = y * 8 / h;
                const uint32_t sky = Mix(look.top, look.horizon, static_cast<float>(band) / 7);
                for (int x = static_cast<int>(mx - 44); x <= static_cast<int>(mx + 44); ++x) {
                    const double dx = x + 0.5 - (mx + 20), dy = y + 0.5 - (my - 12);
                    if (dx * dx + dy * dy <= 38.0 * 38.0) p.Fill(x, y, 1, 1, sky);
                }
            }
            // 30 bubbles of radius 14 to 49, between 55 and 73 percent of the height, each with a
            // highlight up and to the left.
            for (uint32_t i = 0; i < 30; ++i) {
                const int x = static_cast<int>(Scatter(i) % p.width);
                const int y = h * 55 / 100 + static_cast<int>(Scatter(i + 77) % (p.height * 18 / 100));
                const int r = 14 + static_cast<int>(Scatter(i + 99) % 36);
                Ellipse(p, x, y, r, r, Rgb(255, 220, 245, 70));
                Ellipse(p, x - r / 3.0, y - r / 3.0, r / 5.0, r / 5.0, Rgb(255, 255, 255, 170));
            }
            break;
        }
    }
}

// The silhouettes of the middle and front layers.
void Silhouettes(Picture& p, SceneryMotif m, const Look& look, bool front) {
    const int h = static_cast<int>(p.height);
    // The front layer is darker (45 percent) and more opaque (230) than the middle one (75
    // percent, 200), and it sits 110 pixels lower.
    const uint32_t colour = Shade(look.land, front ? 45 : 75, front ? 230 : 200);
    const int base = front ? h - 90 : h - 200;
    for (uint32_t x = 0; x < p.width; ++x) {
        int top = Ridge(x, p.width, base, front ? 25.0 : 45.0, front ? 9 : 5, front ? 17 : 11);
        // Castle and hall replace the ridge with flat battlements: merlons 40 pixels wide rise 30
        // pixels above base in every other span.
        if (m == SceneryMotif::kCastle || m == SceneryMotif::kHall) {
            // Battlements.
            top = base - ((x / 40) % 2 == 0 ? 30 : 0);
        }
        p.Fill(static_cast<int32_t>(x), top, 1, h - top, colour);
    }
    if (m == SceneryMotif::kSnow || m == SceneryMotif::kLake) {
        // Pines (snow) or reeds (lake) along the ridge.
        for (uint32_t i = 0; i * 150 < p.width; ++i) {
            const double x = i * 150.0 + 40.0;
            const int top = Ridge(static_cast<uint32_t>(x), p.width, base, front ? 25.0 : 45.0, front ? 9 : 5,
                                  front ? 17 : 11);
            if (m == SceneryMotif::kSnow) {
                Triangle(p, x - 40, top + 10, x + 40, top + 10, x, top - 110, Rgb(40, 90, 70, 230));
                Triangle(p, x - 30, top - 40, x + 30, top - 40, x, top - 120, Rgb(240, 245, 250, 230));
            } else {
                Line(p, x, top + 5, x + 8, top - 70, 3, Rgb(70, 110, 60, 230));
                Ellipse(p, x + 8, top - 74, 5, 12, Rgb(120, 80, 50, 230));
            }
        }
    }
    if (m == SceneryMotif::kDunes) {
        // Cacti stand every 300 pixels from x 120, on the middle and front layers alike.
        for (uint32_t i = 0; i * 300 < p.width; ++i) {
            const double x = i * 300.0 + 120.0;
            const int top = Ridge(static_cast<uint32_t>(x), p.width, base, front ? 25.0 : 45.0, front ? 9 : 5,
                                  front ? 17 : 11);
            // A cactus.
            Line(p, x, top + 5, x, top - 70, 8, Rgb(60, 130, 60, 230));
            Line(p, x, top - 35, x + 20, top - 50, 5, Rgb(60, 130, 60, 230));
        }
    }
}

// One background file: kBack goes to SceneryBackLayer, while kMiddle and kFront go to
// SceneryOverLayer.
struct SceneryFile {
    const char* name;
    SceneryMotif motif;
    enum { kBack, kMiddle, kFront } layer;
    uint32_t width, height;
};

constexpr SceneryFile kFiles[] = {
    {"img/bg/2_1_b.png", SceneryMotif::kStars, SceneryFile::kBack, 2048, 1024},
    {"img/bg/2_1_f.png", SceneryMotif::kStars, SceneryFile::kFront, 2048, 1024},
    {"img/bg/3_1_b.png", SceneryMotif::kDunes, SceneryFile::kBack, 2048, 1024},
    {"img/bg/3_1_f.png", SceneryMotif::kDunes, SceneryFile::kFront, 2048, 1024},
    {"img/bg/3_2_b.png", SceneryMotif::kDunes, SceneryFile::kBack, 2048, 1024},
    {"img/bg/3_2_f.png", SceneryMotif::kDunes, SceneryFile::kFront, 2048, 1024},
    {"img/bg/3_3_b.png", SceneryMotif::kDunes, SceneryFile::kBack, 2048, 1024},
    {"img/bg/3_3_f.png", SceneryMotif::kDunes, SceneryFile::kFront, 2048, 1024},
    {"img/bg/4_1_b.png", SceneryMotif::kSnow, SceneryFile::kBack, 2048, 1024},
    {"img/bg/4_1_f.png", SceneryMotif::kSnow, SceneryFile::kFront, 2048, 1024},
    {"img/bg/5_1_b.png", SceneryMotif::kLake, SceneryFile::kBack, 2048, 1024},
    {"img/bg/5_1_f.png", SceneryMotif::kLake, SceneryFile::kFront, 2048, 1024},
    {"img/bg/5_2_b.png", SceneryMotif::kLake, SceneryFile::kBack, 2048, 1024},
    {"img/bg/6_1_b.png", SceneryMotif::kCastle, SceneryFile::kBack, 2048, 1024},
    {"img/bg/6_1_m.png", SceneryMotif::kCastle, SceneryFile::kMiddle, 2048, 1024},
    {"img/bg/6_1_f.png", SceneryMotif::kCastle, SceneryFile::kFront, 2048, 1024},
    {"img/bg/6_2_b.png", SceneryMotif::kCastle, SceneryFile::kBack, 2048, 1024},
    {"img/bg/6_2_m.png", SceneryMotif::kCastle, SceneryFile::kMiddle, 2048, 1024},
    {"img/bg/7_1_b.png", SceneryMotif::kMoon, SceneryFile::kBack, 1024, 1024},
    {"img/bg/7_1_m.png", SceneryMotif::kMoon, SceneryFile::kMiddle, 1024, 1024},
    {"img/bg/7_1_f.png", SceneryMotif::kMoon, SceneryFile::kFront, 1024, 1024},
    {"img/bg/8_1_b.png", SceneryMotif::kDream, SceneryFile::kBack, 2048, 1024},
    {"img/bg/8_1_m.png", SceneryMotif::kDream, SceneryFile::kMiddle, 2048, 1024},
    {"img/bg/8_1_f.png", SceneryMotif::kDream, SceneryFile::kFront, 2048, 1024},
    {"img/bg/w7boss_b.png", SceneryMotif::kMoon, SceneryFile::kBack, 2048, 1024},
    {"img/bg/w7boss_f.png", SceneryMotif::kMoon, SceneryFile::kFront, 2048, 1024},
    {"img/bg/staff_b.png", SceneryMotif::kDream, SceneryFile::kBack, 2048, 1024},
    {"img/bg/staff_f.png", SceneryMotif::kDream, SceneryFile::kFront, 2048, 1024},
    {"img/bg/9_2_b.png", SceneryMotif::kHall, SceneryFile::kBack, 2048, 1024},
    {"img/bg/9_2_m.png", SceneryMotif::kHall, SceneryFile::kMiddle, 2048, 1024},
    {"img/bg/9_2_f.png", SceneryMotif::kHall, SceneryFile::kFront, 2048, 1024},
    {"img/bg/9_1_b.png", SceneryMotif::kHall, SceneryFile::kBack, 1365, 1024},
    {"img/bg/9_1_f.png", SceneryMotif::kHall, SceneryFile::kFront, 1365, 1024},
};

struct ChipFile {
    const char* name;
    SceneryMotif motif;
};

constexpr ChipFile kChipFiles[] = {
    {"img/mapchip/chipset_02.png", SceneryMotif::kStars},
    {"img/mapchip/chipset_03.png", SceneryMotif::kDunes},
    {"img/mapchip/chipset_04.png", SceneryMotif::kDunes},
    {"img/mapchip/chipset_05.png", SceneryMotif::kSnow},
    {"img/mapchip/chipset_06.png", SceneryMotif::kLake},
    {"img/mapchip/chipset_16.png", SceneryMotif::kCastle},
    {"img/mapchip/chipset_17.png", SceneryMotif::kMoon},
    {"img/mapchip/chipset_18.png", SceneryMotif::kDream},
    {"img/mapchip/chipset_19.png", SceneryMotif::kHall},
};

}  // namespace

Picture SceneryBackLayer(SceneryMotif motif, uint32_t width, uint32_t height) {
    const Look& look = LookOf(motif);
    Picture p(width, height);
    // Eight flat bands of sky from the top to the horizon.
    constexpr int kBands = 8;
    for (uint32_t y = 0; y < height; ++y) {
        // With 8 bands, a 1024-high picture gets bands of 128 rows, and band 7 gets exactly the
        // horizon colour.
        const int band = static_cast<int>(y * kBands / height);
        const uint32_t sky = Mix(look.top, look.horizon, static_cast<float>(band) / (kBands - 1));
        for (uint32_t x = 0; x < width; ++x) p.At(x, y) = sky;
    }
    // The motif is drawn over the sky and under the far land, which covers its low parts.
    Motif(p, motif, look);
    // The far land.
    const uint32_t land = Shade(look.land, 100);
    for (uint32_t x = 0; x < width; ++x) {
        // The far ridge is based at 70 percent of the height, with amplitude 70 and 3 and 7 waves
        // per width.
        const int top = Ridge(x, width, static_cast<int>(height) * 7 / 10, 70.0, 3, 7);
        p.Fill(static_cast<int32_t>(x), top, 1, static_cast<int32_t>(height) - top, land);
    }
    if (motif == SceneryMotif::kMoon) {
        // Twelve crater ellipses at 85 percent of the height and below, spaced 173 pixels apart
        // modulo the width, with sizes varied by i % 3 and i % 4.
        for (uint32_t i = 0; i < 12; ++i) {
            const double x = (i * 173 + 40) % width;
            Ellipse(p, x, height * 0.85 + (i % 3) * 30, 40 + (i % 4) * 12, 10 + (i % 3) * 4,
                    Shade(look.land, 70));
        }
    }
    return p;
}

Picture SceneryOverLayer(SceneryMotif motif, uint32_t width, uint32_t height, bool front) {
    // Only the silhouettes are drawn on this picture; every other pixel keeps what the constructor
    // gives it with 0 as the third argument.
    Picture p(width, height, 0);
    Silhouettes(p, motif, LookOf(motif), front);
    return p;
}

bool BuildWorldScenery(DataTree& tree, std::string* error) {
    // Tries the indexed encoding first and falls back to plain PNG when it returns nothing. If
    // both fail, the lambda sets `error` to the file's name and the build stops.
    auto add = [&](const std::string& name, const Picture& picture) {
        std::vector<uint8_t> png = EncodeIndexedPng(picture);
        if (png.empty()) png = EncodePng(picture);
        if (png.empty()) {
            *error = "cannot encode " + name;
            return false;
        }
        return tree.Add(name, std::move(png), error);
    };
    // Files are added in table order, stopping at the first failure.
    for (const SceneryFile& f : kFiles) {
        const Picture p = f.layer == SceneryFile::kBack
                              ? SceneryBackLayer(f.motif, f.width, f.height)
                              : SceneryOverLayer(f.motif, f.width, f.height, f.layer == SceneryFile::kFront);
        if (!add(f.name, p)) return false;
    }
    for (const ChipFile& f : kChipFiles) {
        if (!add(f.name, GroundChipSheet(f.motif))) return false;
    }
    return true;
}

}  // namespace mkdata
