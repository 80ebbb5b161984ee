// What stands against the demo's night skies can be made out on them:
//
//   - every enemy placed on the moon (world 7), drawn by its own class through a few seconds of play,
//     shows its whole outline against the moon's black sky: near every edge of its figure lies a pixel
//     that stands out from the sky (3:1 or more, the least contrast asked of a shape), not only at its
//     white wings;
//   - the sheep game's counter, white text at the top of the screen in the dream world (8-6), is drawn
//     over the part of the dream's sky the game's own layer mapping puts there, wherever the view
//     stands in that area: nearly all of it dark enough for white text (4.5:1, the contrast asked of
//     text).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/ObjectKindFacts.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageSheets.h"
#include "game/core/cAreaInfo.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"

namespace {

using Image = plat::d3dx::ArgbImage;

const mkdata::DataTree& Tree() {
    static const mkdata::DataTree tree = [] {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, {"images", "demoart", "worldscenery", "area"}, &error)) << error;
        return t;
    }();
    return tree;
}

const Image& Picture(const std::string& name) {
    static std::map<std::string, Image> decoded;
    const auto found = decoded.find(name);
    if (found != decoded.end()) return found->second;
    Image& image = decoded[name];
    const std::vector<uint8_t>* png = Tree().Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return image;
}

// Relative luminance of an sRGB colour, and the contrast ratio of two luminances.
double Luminance(uint32_t c) {
    auto lin = [](uint32_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((c >> 16) & 255) + 0.7152 * lin((c >> 8) & 255) + 0.0722 * lin(c & 255);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// `c` (with its alpha, times `alpha` / 255) over the opaque `under`.
uint32_t Over(uint32_t c, uint32_t under, uint32_t alpha = 255) {
    const uint32_t a = (c >> 24) * alpha / 255;
    auto ch = [&](int s) { return (((c >> s) & 255) * a + ((under >> s) & 255) * (255 - a)) / 255; };
    return 0xFF000000u | ch(16) << 16 | ch(8) << 8 | ch(0);
}

// The stage objects' sheets the enemies draw from.
const std::map<int32_t, std::string> kEnemySheets = {
    {SpriteSlots::kCommonEnemy, "img/commonenemy01.png"},
    {SpriteSlots::kUsagi, "img/usagi.png"},
    {SpriteSlots::kMahoutukai, "img/mahoutukai.png"},
    {SpriteSlots::kTobiusa, "img/tobiusa.png"},
    {SpriteSlots::kSabakuEnemy, "img/sabakuenemy.png"},
    {SpriteSlots::kYukiEnemy, "img/yukienemy.png"},
    {SpriteSlots::kShiroEnemy, "img/shiroenemy.png"},
    {SpriteSlots::kMizuumiEnemy, "img/mizuumienemy.png"},
    {SpriteSlots::kEnemyPanic, "img/enemy_panic.png"},
};

struct Placed {
    int32_t kind, p1;
    float p2;
    int32_t p3, p4;
    bool operator<(const Placed& o) const { return std::tie(kind, p1, p3) < std::tie(o.kind, o.p1, o.p3); }
};

// The enemies the heroine can defeat that world 7's object files place, one of each look.
std::set<Placed> MoonEnemies() {
    std::set<Placed> placed;
    for (const mkdata::DemoStage& stage : mkdata::DemoStages()) {
        if (stage.world != 7 || stage.stage == mkdata::kDemoWorldSelectStage) continue;
        for (const mkdata::DemoArea& area : stage.areas) {
            const std::vector<uint8_t>* file =
                Tree().Find(mkdata::AreaObjectFileName(stage.world, stage.stage, area.number));
            EXPECT_NE(file, nullptr);
            if (file == nullptr) continue;
            std::istringstream lines(std::string(file->begin(), file->end()));
            for (std::string line; std::getline(lines, line);) {
                if (line.empty() || line[0] == '#') continue;
                std::istringstream in(line);
                int32_t x = 0, y = 0;
                Placed p{};
                if (!(in >> x >> y >> p.kind >> p.p1 >> p.p2 >> p.p3 >> p.p4)) continue;
                const ObjectKindFacts* facts = StageSheets::Find(p.kind);
                if (facts != nullptr && (facts->flags & KindFlag::kKillable) != 0) placed.insert(p);
            }
        }
    }
    return placed;
}

// The colours of the moon's sky, band by band, above its far land.
std::vector<uint32_t> MoonSky() {
    const Image& back = Picture("img/bg/7_1_b.png");
    std::vector<uint32_t> sky;
    for (uint32_t row = 10; row < back.height / 2; row += back.height / 8) {
        std::map<uint32_t, int> count;
        for (uint32_t x = 0; x < back.width; ++x) ++count[back.At(x, row) | 0xFF000000u];
        sky.push_back(std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    }
    return sky;
}

// The share of a figure's edge (its opaque pixels beside a clear one) that has, within two pixels, a
// pixel standing out from `sky` by 3:1.
double TracedOutline(const Image& sheet, const StageRect& r, uint32_t sky) {
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    auto at = [&](int x, int y) {
        return sheet.At(static_cast<uint32_t>(x0 + x), static_cast<uint32_t>(y0 + y));
    };
    auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && (at(x, y) >> 24) >= 128; };
    const double skyL = Luminance(sky);
    auto stands = [&](int x, int y) {
        return opaque(x, y) && Contrast(Luminance(Over(at(x, y), sky)), skyL) >= 3.0;
    };
    int edge = 0, traced = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y) ||
                (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            ++edge;
            bool seen = false;
            for (int dy = -2; dy <= 2 && !seen; ++dy)
                for (int dx = -2; dx <= 2 && !seen; ++dx) seen = stands(x + dx, y + dy);
            traced += seen;
        }
    }
    return edge == 0 ? 1.0 : static_cast<double>(traced) / edge;
}

class NightSky : public ObjectWorld {};

TEST_F(NightSky, EveryEnemyOnTheMoonShowsItsOutlineAgainstTheBlackSky) {
    const std::set<Placed> enemies = MoonEnemies();
    ASSERT_GE(enemies.size(), 5u) << "the moon's enemies";
    const std::vector<uint32_t> sky = MoonSky();
    ASSERT_GE(sky.size(), 3u);
    for (uint32_t c : sky) ASSERT_LT(Luminance(c), 0.05) << "the moon's sky is a dark one";

    for (const Placed& e : enemies) {
        SCOPED_TRACE(testing::Message() << "kind " << e.kind << " (p1 " << e.p1 << ", p3 " << e.p3 << ")");
        Reset();
        Drawn().clear();
        // Flying in view, the heroine a little way off, for some seconds of its own play.
        player.x = player.lastX = 1700.0f;
        player.y = player.lastY = 500.0f;
        objectManager.CreateObject(2000.0f, 400.0f, e.kind, e.p1, e.p2, e.p3, e.p4);
        cEnemyObjectBase* o = Last();
        ASSERT_NE(o, nullptr);
        std::set<std::tuple<int32_t, int, int, int, int>> cells;
        for (int frame = 0; frame < 300; ++frame) {
            if (!objectManager.objects.empty()) {
                gameCamera.x = objectManager.objects.front()->x - 400.0f;
                gameCamera.y = objectManager.objects.front()->y - 300.0f;
            }
            RunFrame();
            for (const StageQuad& q : Drawn()) {
                if (kEnemySheets.count(q.slot) == 0) continue;
                cells.insert({q.slot, static_cast<int>(q.src.x), static_cast<int>(q.src.y),
                              static_cast<int>(q.src.w), static_cast<int>(q.src.h)});
            }
            Drawn().clear();
        }
        ASSERT_FALSE(cells.empty()) << "it drew nothing";
        for (const auto& [slot, x, y, w, h] : cells) {
            const Image& sheet = Picture(kEnemySheets.at(slot));
            const StageRect r{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                              static_cast<float>(h)};
            ASSERT_LE(static_cast<uint32_t>(x + w), sheet.width);
            ASSERT_LE(static_cast<uint32_t>(y + h), sheet.height);
            for (uint32_t c : sky) {
                EXPECT_GE(TracedOutline(sheet, r, c), 0.9)
                    << kEnemySheets.at(slot) << " cell " << x << "," << y << " " << w << "x" << h
                    << " on sky " << std::hex << c;
            }
        }
    }
}

TEST_F(NightSky, TheSheepCounterReadsOverTheDreamsSky) {
    // The sheep game's area and its background set, as the area loader sets them up.
    const mkdata::DemoStage* stage =
        mkdata::FindDemoStage(mkdata::kDemoHitujiPlace.world, mkdata::kDemoHitujiPlace.stage);
    ASSERT_NE(stage, nullptr);
    const mkdata::DemoArea* arena = nullptr;
    for (const mkdata::DemoArea& a : stage->areas) {
        if (a.number == mkdata::kDemoHitujiPlace.area) arena = &a;
    }
    ASSERT_NE(arena, nullptr);
    const BackgroundSet* set = FindBackgroundSet(arena->backgroundId);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->middle, nullptr);
    ASSERT_NE(set->front, nullptr);
    const std::map<int32_t, const Image*> layers = {{cMapBase::kBackSlot, &Picture(set->back)},
                                                    {cMapBase::kMiddleSlot, &Picture(set->middle)},
                                                    {cMapBase::kFrontSlot, &Picture(set->front)}};
    // The counter's line: white text from x 380 to the screen's right edge, its top at y 20.
    constexpr int kLeft = 380, kTop = 20, kBottom = 48;

    const int mapW = arena->width * 40, mapH = arena->height * 40;
    for (int camX = 0; camX <= mapW - 800; camX += 200) {
        for (int camY = 0; camY <= mapH - 600; camY += 20) {
            SCOPED_TRACE(testing::Message() << "view at " << camX << "," << camY);
            backgroundId = arena->backgroundId;
            mapBase.width = mapW;
            mapBase.height = mapH;
            mapBase.backWidth = mapBase.middleWidth = mapBase.frontWidth = 2048.0f;
            mapBase.backHeight = mapBase.middleHeight = mapBase.frontHeight = 1024.0f;
            areaInfo = cAreaInfo{};
            areaInfo.world = mkdata::kDemoHitujiPlace.world;
            gameCamera.mode = cGameCamera::kFollow;
            gameCamera.x = static_cast<float>(camX);
            gameCamera.y = static_cast<float>(camY);
            player.lastX = static_cast<float>(camX + 400);
            player.lastY = static_cast<float>(camY + 300);
            // The vertical mapping is for the next frame: the second frame shows where the view stands.
            std::vector<StageQuad> quads;
            mapBase.ComposeBackground(&quads);
            quads.clear();
            mapBase.ComposeBackground(&quads);
            ASSERT_FALSE(quads.empty());

            int pixels = 0, readable = 0;
            for (int sy = kTop; sy < kBottom; ++sy) {
                for (int sx = kLeft; sx < 800; ++sx) {
                    uint32_t colour = 0xFF5A5A78u;  // the frame's clear colour
                    for (const StageQuad& q : quads) {
                        const auto layer = layers.find(q.slot);
                        if (layer == layers.end()) continue;
                        if (sx < q.dst.x || sx >= q.dst.x + q.dst.w || sy < q.dst.y ||
                            sy >= q.dst.y + q.dst.h)
                            continue;
                        const Image& image = *layer->second;
                        const auto u = static_cast<uint32_t>(q.src.x + (sx - q.dst.x) * q.src.w / q.dst.w);
                        const auto v = static_cast<uint32_t>(q.src.y + (sy - q.dst.y) * q.src.h / q.dst.h);
                        if (u >= image.width || v >= image.height) continue;
                        colour = Over(image.At(u, v), colour, q.color >> 24);
                    }
                    ++pixels;
                    readable += Contrast(1.0, Luminance(colour)) >= 4.5;
                }
            }
            EXPECT_GE(readable, pixels * 98 / 100)
                << "of " << pixels << " pixels behind the counter, " << readable << " let white text read";
        }
    }
}

}  // namespace
