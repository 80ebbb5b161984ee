// The rivals' sheets: drawn (no placeholder) at their table sizes; every rectangle that the bosses,
// their dark copies and the companions they draw read from a sheet holds a figure and lies in one of
// the family's cells; every cell the family draws is read by some drawing; the dark Hina is darker;
// the auras' motes, Lusha's circle, Hina's ring and the gauge's phase icons hold their pictures.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/bosses/Boss_Hina.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/cTubakiBoss.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/BossArt.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

using Rect = std::tuple<std::string, int, int, int, int>;

constexpr const char* kTubaki = "img/tubaki.png";
constexpr const char* kHina = "img/hina.png";
constexpr const char* kDarkHina = "img/hina_d.png";
constexpr const char* kLusha = "img/lusha.png";
constexpr const char* kFalilina = "img/falilina.png";

Rect RectOf(const std::string& file, const StageRect& r) {
    return {file, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

class BossArt : public ObjectWorld {
  protected:
    static const mkdata::DataTree& Tree() {
        static const mkdata::DataTree tree = [] {
            mkdata::DataTree t;
            std::string error;
            EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, {"images", "demoart", "bossart"}, &error)) << error;
            return t;
        }();
        return tree;
    }
    static plat::d3dx::ArgbImage Sheet(const std::string& name) {
        plat::d3dx::ArgbImage image;
        const std::vector<uint8_t>* png = Tree().Find(name);
        EXPECT_NE(png, nullptr) << name;
        if (png != nullptr) {
            EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image))
                << name;
        }
        return image;
    }

    // Every rectangle the game's drawing reads from the five sheets.
    static std::set<Rect> Reads() {
        std::set<Rect> read;
        // The bosses' own cell tables, every pose through its whole cycle.
        for (int32_t anim = 0; anim < 20; ++anim) {
            for (int32_t f = 0; f < 80; ++f) {
                BossCell t;
                if (f < cTubakiBoss::kPoses.CycleFrames(anim) && cTubakiBoss::kPoses.CellOf(anim, f, &t))
                    read.insert(RectOf(kTubaki, t.src));
                BossCell h;
                if (f < Boss_Hina::kPoses.CycleFrames(anim) && Boss_Hina::kPoses.CellOf(anim, f, &h)) {
                    read.insert(RectOf(kHina, h.src));
                    read.insert(RectOf(kDarkHina, h.src));  // her sheet once she turns dark
                }
                BossCell l;
                if (Boss_Lusha::CellOf(anim, f, &l)) read.insert(RectOf(kLusha, l.src));
                if (f < Boss_Hina::kPoses.CycleFrames(anim) && Boss_Lusha::HinaCellOf(anim, f, &l))
                    read.insert(RectOf(kHina, l.src));
            }
        }
        // Lusha's own drawing, Falilina and Hina beside her included, through Falilina's whole sway.
        Boss_Lusha lusha;
        lusha.x = 500.0f;
        lusha.y = 500.0f;
        lusha.anim = 0;
        for (int f = 0; f < 50; ++f) lusha.DrawSprite();
        // The dark copies in every look they have a row for, from the slots the last boss fills.
        for (const int32_t kind : {422, 423, 424}) {
            objectManager.CreateObject(800.0f, 800.0f, kind, 0, 0.0f, 0, 0);
            cEnemyObjectBase* copy = Last();
            for (int32_t look = 0; look < 16; ++look) {
                for (int32_t f = 0; f < 60; ++f) {
                    copy->look = look;
                    copy->animFrame = f;
                    copy->DrawSprite();
                }
            }
        }
        const std::map<int32_t, std::string> slots = {
            {41, kTubaki}, {42, kHina}, {43, kLusha}, {44, kFalilina}};
        for (const StageQuad& q : Drawn()) {
            const auto slot = slots.find(q.slot);
            if (slot != slots.end()) read.insert(RectOf(slot->second, q.src));
        }
        return read;
    }
};

TEST_F(BossArt, SheetsAreDrawnAtTheirTableSizes) {
    for (const char* name : {kTubaki, kHina, kDarkHina, kLusha, kFalilina}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Tree().IsPlaceholder(name));
        const plat::d3dx::ArgbImage image = Sheet(name);
        bool listed = false;
        for (const mkdata::ImageSpec& spec : mkdata::ImageFiles()) {
            if (std::string(name) != spec.name) continue;
            listed = true;
            EXPECT_EQ(image.width, spec.width);
            EXPECT_EQ(image.height, spec.height);
        }
        EXPECT_TRUE(listed);
    }
}

TEST_F(BossArt, EveryCellTheGameReadsHoldsAFigure) {
    const std::set<Rect> read = Reads();
    std::map<std::string, int> perSheet;
    for (const Rect& r : read) ++perSheet[std::get<0>(r)];
    // Tubaki 34 cells, Hina 42 (and the copy's narrower stand cells), Lusha 91, Falilina 6.
    EXPECT_GE(perSheet[kTubaki], 34);
    EXPECT_GE(perSheet[kHina], 42);
    EXPECT_GE(perSheet[kDarkHina], 42);
    EXPECT_GE(perSheet[kLusha], 91);
    EXPECT_EQ(perSheet[kFalilina], 6);

    std::map<std::string, plat::d3dx::ArgbImage> sheets;
    for (const Rect& r : read) {
        const auto& [file, x, y, w, h] = r;
        SCOPED_TRACE(testing::Message() << file << " cell " << x << "," << y << " " << w << "x" << h);
        if (!sheets.count(file)) sheets[file] = Sheet(file);
        const plat::d3dx::ArgbImage& sheet = sheets[file];
        ASSERT_LE(static_cast<uint32_t>(x + w), sheet.width);
        ASSERT_LE(static_cast<uint32_t>(y + h), sheet.height);
        int opaque = 0, clear = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint32_t a = sheet.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) >> 24;
                opaque += a >= 128;
                clear += a == 0;
            }
        }
        // A figure, not a block: well filled, with clear ground around it.
        EXPECT_GT(opaque, w * h / 8);
        EXPECT_GT(clear, w * h / 5);
        // Inside one of the family's cells, so no neighbour's figure is cut into it.
        bool inside = false;
        for (const mkdata::BossCell& c : mkdata::BossCells()) {
            inside |= c.file == file && x >= c.x && y >= c.y && x + w <= c.x + c.w && y + h <= c.y + c.h;
        }
        EXPECT_TRUE(inside);
    }
    // And no cell drawn that nothing reads.
    for (const mkdata::BossCell& c : mkdata::BossCells()) {
        EXPECT_TRUE(read.count({std::string(c.file), c.x, c.y, c.w, c.h}))
            << c.file << " cell " << c.x << "," << c.y << " is read";
    }
}

TEST_F(BossArt, DarkHinaIsHinaInShadow) {
    const plat::d3dx::ArgbImage light = Sheet(kHina), dark = Sheet(kDarkHina);
    ASSERT_EQ(light.width, dark.width);
    ASSERT_EQ(light.height, dark.height);
    auto mean = [](const plat::d3dx::ArgbImage& image, int shift) {
        double sum = 0;
        int n = 0;
        for (uint32_t j = 0; j < image.height; ++j) {
            for (uint32_t i = 0; i < image.width; ++i) {
                const uint32_t c = image.At(i, j);
                if ((c >> 24) < 128) continue;
                sum += (c >> shift) & 255;
                ++n;
            }
        }
        return n ? sum / n : 0.0;
    };
    // Darker in every channel, and bluer than she is green (purple).
    EXPECT_LT(mean(dark, 16), mean(light, 16) - 40);
    EXPECT_LT(mean(dark, 8), mean(light, 8) - 40);
    EXPECT_GT(mean(dark, 0), mean(dark, 8) + 15);
}

TEST_F(BossArt, TheAurasMotesAndTheGaugesPhaseIconsAreDrawn) {
    // A mote of the auras through its whole life.
    objectManager.CreateEffect(500.0f, 500.0f, 58, 2, -16384);
    for (int f = 0; f < 70; ++f) RunFrame();
    std::set<Rect> motes, icons;
    for (const StageQuad& q : Drawn()) {
        if (q.slot == 52) motes.insert(RectOf("img/genzanspr.png", q.src));
    }
    // A boss's gauge with three of five phases left.
    Drawn().clear();
    Boss_Lusha lusha;
    lusha.phaseCount = 5;
    lusha.phasesLeft = 3;
    lusha.DrawHpGauge();
    for (const StageQuad& q : Drawn()) {
        if (q.slot == 29 && q.src.x >= 293.0f) icons.insert(RectOf("img/system/boss_system.png", q.src));
    }
    ASSERT_EQ(motes.size(), 1u);
    ASSERT_EQ(icons.size(), 2u) << "the socket and the gem";
    std::map<Rect, int> opaque;
    for (const std::set<Rect>* rects : {&motes, &icons}) {
        for (const Rect& r : *rects) {
            const auto& [file, x, y, w, h] = r;
            SCOPED_TRACE(testing::Message() << file << " cell " << x << "," << y);
            EXPECT_FALSE(Tree().IsPlaceholder(file));
            const plat::d3dx::ArgbImage sheet = Sheet(file);
            int clear = 0;
            for (int j = y; j < y + h; ++j) {
                for (int i = x; i < x + w; ++i) {
                    const uint32_t a = sheet.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) >> 24;
                    opaque[r] += a >= 128;
                    clear += a == 0;
                }
            }
            EXPECT_GT(opaque[r], w * h / 6);
            // Round pictures: the corners are clear.
            EXPECT_EQ(sheet.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) >> 24, 0u);
            EXPECT_EQ(sheet.At(static_cast<uint32_t>(x + w - 1), static_cast<uint32_t>(y + h - 1)) >> 24, 0u);
            EXPECT_GT(clear, w * h / 10);
        }
    }
    // The socket and the gem are told apart at a glance: their centres differ.
    const plat::d3dx::ArgbImage gauge = Sheet("img/system/boss_system.png");
    EXPECT_NE(gauge.At(293 + 13, 16 + 14), gauge.At(320 + 13, 16 + 14));
}

}  // namespace
