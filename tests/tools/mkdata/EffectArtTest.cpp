// The effect art: every rectangle that the effects (each kind and variant through its life), the
// heroine's magic shots, the HUD and the map move read from the effect and small-shot sheets is a cell
// of the effect art's table, and every cell of that table holds drawn pixels with nothing of the
// labelled placeholder left in it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "game/core/cAreaInfo.h"
#include "game/core/cPlayerBullet.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/EffectArt.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

using EffectRect = std::tuple<std::string, int, int, int, int>;

const char* SheetOf(int32_t slot) {
    switch (slot) {
        case 34:
        case 35:
        case 36:
            return "img/addeffect.png";
        case 46:
            return "img/particle.png";
        default:
            return "";
    }
}

plat::d3dx::ArgbImage DecodeEffectArt(const mkdata::DataTree& tree, const std::string& name) {
    plat::d3dx::ArgbImage image;
    const std::vector<uint8_t>* png = tree.Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image));
    }
    return image;
}

class EffectArt : public ObjectWorld {
  protected:
    void Collect(std::set<EffectRect>* read) {
        for (const StageQuad& q : Drawn()) {
            const std::string sheet = SheetOf(q.slot);
            if (sheet.empty()) continue;
            read->insert({sheet, static_cast<int>(q.src.x), static_cast<int>(q.src.y),
                          static_cast<int>(q.src.w), static_cast<int>(q.src.h)});
        }
        Drawn().clear();
    }
    // Switches off every effect and shot of the fixture's pools.
    static void ClearPools() {
        for (cEffectObjectBase* e : objectManager.effects) {
            e->active = 0;
            e->kind = 0;
        }
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    }
    // Runs the effects for up to `frames` frames, or until none is left.
    void RunEffects(int32_t frames, std::set<EffectRect>* read) {
        for (int32_t f = 0; f < frames; ++f) {
            bool any = false;
            for (cEffectObjectBase* e : objectManager.effects) {
                if (!e->active) continue;
                e->Update();
                any = true;
            }
            Collect(read);
            if (!any) return;
        }
    }

    std::set<EffectRect> Reads() {
        std::set<EffectRect> read;
        player.lastX = 5000.0f;
        player.lastY = 5000.0f;
        player.castFrames = 100000;  // the slowing tint lasts as long as the cast
        // Every kind with the variants its drawing tells apart (the side of the sword cuts, the tint
        // of the HUD gains), through its whole life and the effects it starts.
        for (int32_t kind = 1; kind <= cEffectObjectBase::kKindCount; ++kind) {
            for (int32_t sub : {0, 1, 2}) {
                ClearPools();
                objectManager.CreateEffect(5000.0f, 5000.0f, kind, sub, 0);
                RunEffects(320, &read);
            }
        }
        // The heroine's shots that draw from these sheets, both ways, with their trails.
        // Each with the frames it lives (the ice shot ends at 35; 100 covers the bomb's fuse and
        // flicker and every cycle of the others).
        const std::pair<int32_t, int32_t> styles[] = {{1, 100},  {3, 35},   {7, 100},  {11, 100}, {12, 100},
                                                      {13, 100}, {14, 100}, {15, 100}, {16, 100}, {18, 100},
                                                      {23, 100}, {50, 100}, {51, 100}, {53, 100}, {54, 100}};
        for (const auto& [style, life] : styles) {
            for (float vx : {2.0f, -2.0f}) {
                ClearPools();
                objectManager.CreatePlayerBullet(5000.0f, 5000.0f, 0, style, 0, 1);
                cPlayerBullet* shot = nullptr;
                for (cPlayerBullet* b : objectManager.playerBullets) {
                    if (b->active) shot = b;
                }
                if (shot == nullptr) {
                    ADD_FAILURE() << "no shot of style " << style;
                    continue;
                }
                shot->style = style;
                shot->vx = vx;
                for (int32_t f = 1; f <= life; ++f) {
                    shot->frame = f;
                    shot->Draw();
                    RunEffects(1, &read);
                }
            }
        }
        // The HUD's shine and the map move's fade.
        stagePlay.DrawHud();
        areaInfo.transitionFrames = 20;
        areaInfo.DrawTransition();
        Collect(&read);
        return read;
    }
};

TEST_F(EffectArt, EveryCellTheEffectsReadIsDrawn) {
    mkdata::DataTree tree, placeholders;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"images", "demoart"}, &error)) << error;
    const std::vector<std::string> names = {"img/addeffect.png", "img/particle.png"};
    ASSERT_TRUE(mkdata::BuildImages(placeholders, names, &error)) << error;

    // The reads are all cells of the table.
    const std::set<EffectRect> read = Reads();
    ASSERT_GT(read.size(), 80u);
    std::set<EffectRect> table;
    for (const mkdata::EffectCell& c : mkdata::EffectCells()) table.insert({c.file, c.x, c.y, c.w, c.h});
    for (const EffectRect& r : read) {
        const auto& [file, x, y, w, h] = r;
        // The sword's column is read growing from its top.
        const bool inTable = table.count(r) != 0 || (file == "img/addeffect.png" && x == 0 && y == 562 &&
                                                     w == 61 && h > 0 && h <= 165);
        EXPECT_TRUE(inTable) << file << " cell " << x << "," << y << " " << w << "x" << h;
    }

    std::map<std::string, plat::d3dx::ArgbImage> sheets, stand;
    for (const std::string& name : names) {
        EXPECT_FALSE(tree.IsPlaceholder(name)) << name;
        sheets[name] = DecodeEffectArt(tree, name);
        stand[name] = DecodeEffectArt(placeholders, name);
        ASSERT_EQ(sheets[name].width, stand[name].width) << name;  // the sheet keeps its size
        ASSERT_EQ(sheets[name].height, stand[name].height) << name;
    }
    for (const mkdata::EffectCell& c : mkdata::EffectCells()) {
        const plat::d3dx::ArgbImage& sheet = sheets[c.file];
        const plat::d3dx::ArgbImage& base = stand[c.file];
        ASSERT_LE(static_cast<uint32_t>(c.x + c.w), sheet.width) << c.what;
        ASSERT_LE(static_cast<uint32_t>(c.y + c.h), sheet.height) << c.what;
        int lit = 0, left = 0;
        for (int j = c.y; j < c.y + c.h; ++j) {
            for (int i = c.x; i < c.x + c.w; ++i) {
                const uint32_t px = sheet.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
                lit += (px >> 24) >= 64 && (px & 0x00FFFFFFu) != 0;
                // Opaque white is also the cores of light; the placeholder's checker and label ink
                // are other colours.
                left +=
                    px != 0xFFFFFFFFu && px == base.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
            }
        }
        EXPECT_EQ(left, 0) << c.what << ": placeholder pixels at " << c.x << "," << c.y;
        // Light or a picture, not a blank: the map move's fade is the dark corner of the halo.
        const bool dark = c.x == 0 && c.y == 0 && c.w == 40;
        EXPECT_GT(lit, dark ? 0 : c.w * c.h / 50) << c.what << " at " << c.x << "," << c.y;
    }
}

}  // namespace
