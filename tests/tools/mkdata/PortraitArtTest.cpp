// The talk portraits: every cell that the talk window's own layout reads, for every character, slot
// and expression, lies in its sheet where the talks show it, holds a drawn figure (not the
// placeholder, not a flat card) with clear ground round it, and no two cells of one character are
// the same picture.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/talk/cTalkSystem.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace {

// sheet file, x, y, w, h
using Cell = std::tuple<std::string, int, int, int, int>;

// The files a portrait slot holds in some talk ("_l": the sheets of the Lusha talks).
const std::map<int32_t, std::vector<std::string>> kSlotFiles = {
    {53, {"img/talk/st_nuriha.png"}},
    {54, {"img/talk/st_nuriha2.png"}},
    {55, {"img/talk/st_asuka.png"}},
    {56, {"img/talk/st_tubaki.png"}},
    {57, {"img/talk/st_tubaki2.png"}},
    {58, {"img/talk/st_hina.png", "img/talk/st_hina_l.png"}},
    {59, {"img/talk/st_hina2.png", "img/talk/st_hina2_l.png"}},
    {60, {"img/talk/st_falilina.png", "img/talk/st_falilina_l.png"}},
    {61, {"img/talk/st_falilina_l.png"}},
    {62, {"img/talk/st_lusha.png"}},
    {63, {"img/talk/st_lusha2.png"}},
    {64, {"img/talk/st_hituji.png"}},
};

// The cells of each sheet that the talks show: the expressions of its ranges that fit the sheet.
const std::map<std::string, int> kShownCells = {
    {"img/talk/st_nuriha.png", 17},   {"img/talk/st_nuriha2.png", 9},    {"img/talk/st_asuka.png", 15},
    {"img/talk/st_tubaki.png", 10},   {"img/talk/st_tubaki2.png", 5},    {"img/talk/st_hina.png", 16},
    {"img/talk/st_hina_l.png", 16},   {"img/talk/st_hina2.png", 8},      {"img/talk/st_hina2_l.png", 8},
    {"img/talk/st_falilina.png", 16}, {"img/talk/st_falilina_l.png", 16}, {"img/talk/st_lusha.png", 16},
    {"img/talk/st_lusha2.png", 3},    {"img/talk/st_hituji.png", 6},
};

// The character a sheet belongs to.
std::string CharacterOf(const std::string& file) {
    const size_t from = file.find("st_") + 3;
    size_t to = from;
    while (to < file.size() && file[to] >= 'a' && file[to] <= 'z') ++to;
    return file.substr(from, to - from);
}

class TalkPortraits : public ObjectWorld {
  protected:
    static const mkdata::DataTree& Tree(bool withTalk) {
        static const mkdata::DataTree both = Build({"images", "talk"});
        static const mkdata::DataTree placeholders = Build({"images"});
        return withTalk ? both : placeholders;
    }
    static mkdata::DataTree Build(const std::vector<std::string>& families) {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, families, &error)) << error;
        return t;
    }
    static const plat::d3dx::ArgbImage& Sheet(const std::string& name, bool withTalk = true) {
        static std::map<std::pair<std::string, bool>, plat::d3dx::ArgbImage> cache;
        const auto key = std::make_pair(name, withTalk);
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
        plat::d3dx::ArgbImage image;
        const std::vector<uint8_t>* png = Tree(withTalk).Find(name);
        EXPECT_NE(png, nullptr) << name;
        if (png != nullptr) {
            EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
        }
        return cache[key] = image;
    }

    // Every portrait rectangle the talk window queues, by the talk system's own layout: each
    // character in each slot with each expression up to the hidden one.
    static std::set<Cell> Reads() {
        std::set<Cell> read;
        for (const int32_t who : {cTalkSystem::kNuriha, cTalkSystem::kAsuka, cTalkSystem::kTubaki, cTalkSystem::kHina,
                                  cTalkSystem::kFalilina, cTalkSystem::kLusha, cTalkSystem::kHituji}) {
            for (int32_t slot = 0; slot < cTalkSystem::kSlots; ++slot) {
                for (int32_t e = 0; e <= cTalkSystem::kHiddenExpression; ++e) {
                    talkSystem = cTalkSystem{};
                    talkSystem.characterId[slot] = who;
                    talkSystem.SetFace(slot, 1, e);
                    Drawn().clear();
                    talkSystem.Draw();
                    for (const StageQuad& q : Drawn()) {
                        const auto files = kSlotFiles.find(q.slot);
                        if (files == kSlotFiles.end()) continue;
                        for (const std::string& file : files->second) {
                            read.insert({file, static_cast<int>(q.src.x), static_cast<int>(q.src.y),
                                         static_cast<int>(q.src.w), static_cast<int>(q.src.h)});
                        }
                    }
                }
            }
        }
        talkSystem = cTalkSystem{};
        return read;
    }

    static bool Inside(const Cell& c) {
        const auto& [file, x, y, w, h] = c;
        const plat::d3dx::ArgbImage& s = Sheet(file);
        return x >= 0 && y >= 0 && static_cast<uint32_t>(x + w) <= s.width && static_cast<uint32_t>(y + h) <= s.height;
    }

    static uint32_t Pixel(const plat::d3dx::ArgbImage& s, int x, int y) { return *Row(s, x, y); }
    // The pixels of row y from column x on; the cells are checked to lie inside their sheets first.
    static const uint32_t* Row(const plat::d3dx::ArgbImage& s, int x, int y) {
        return s.pixels.data() + static_cast<size_t>(y) * s.width + static_cast<size_t>(x);
    }
};

TEST_F(TalkPortraits, EveryCellTheTalksShowLiesInItsSheet) {
    std::map<std::string, int> shown;
    for (const Cell& c : Reads()) {
        const auto& [file, x, y, w, h] = c;
        SCOPED_TRACE(testing::Message() << file << " " << x << "," << y << " " << w << "x" << h);
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        if (Inside(c)) {
            ++shown[file];
        } else {
            // Only a range's tail past the right edge may lie outside: expressions no talk uses.
            EXPECT_LE(static_cast<uint32_t>(y + h), Sheet(file).height);
        }
    }
    EXPECT_EQ(shown, kShownCells);
}

TEST_F(TalkPortraits, EveryShownCellHoldsADrawnFigure) {
    for (const Cell& c : Reads()) {
        if (!Inside(c)) continue;
        const auto& [file, x, y, w, h] = c;
        SCOPED_TRACE(testing::Message() << file << " " << x << "," << y << " " << w << "x" << h);
        EXPECT_FALSE(Tree(true).IsPlaceholder(file));
        const plat::d3dx::ArgbImage& sheet = Sheet(file);
        const plat::d3dx::ArgbImage& placeholder = Sheet(file, false);
        ASSERT_EQ(sheet.width, placeholder.width);
        ASSERT_EQ(sheet.height, placeholder.height);
        int64_t opaque = 0, clear = 0, unlikePlaceholder = 0;
        std::set<uint32_t> colours;
        for (int j = y; j < y + h; ++j) {
            // Rows by pointer: this file is compiled unoptimised, where a call per pixel was most of
            // the sanitised run's time.
            const uint32_t* const shown = Row(sheet, x, j);
            const uint32_t* const plain = Row(placeholder, x, j);
            for (int i = 0; i < w; ++i) {
                const uint32_t p = shown[i];
                if ((p >> 24) >= 0xF0) ++opaque;
                if ((p >> 24) == 0) ++clear;
                if (p != plain[i]) ++unlikePlaceholder;
                if (colours.size() < 64) colours.insert(p);
            }
        }
        const int64_t area = int64_t{w} * h;
        EXPECT_GT(opaque * 3, area) << "a figure fills a good part of its cell";
        EXPECT_GT(clear * 8, area) << "with clear ground round it, no card";
        EXPECT_GT(unlikePlaceholder * 10, area * 9) << "not the placeholder";
        EXPECT_GE(colours.size(), 8u) << "a figure in many colours, not a block";
        // The figure stands in the cell: its top row and its side columns are clear in the corners.
        EXPECT_EQ(Pixel(sheet, x, y) >> 24, 0u);
        EXPECT_EQ(Pixel(sheet, x + w - 1, y) >> 24, 0u);
    }
}

TEST_F(TalkPortraits, NoTwoCellsOfOneCharacterAreAlike) {
    std::map<std::string, std::vector<Cell>> byCharacter;
    for (const Cell& c : Reads()) {
        if (Inside(c)) byCharacter[CharacterOf(std::get<0>(c))].push_back(c);
    }
    EXPECT_EQ(byCharacter.size(), 7u);
    for (const auto& [who, cells] : byCharacter) {
        for (size_t a = 0; a < cells.size(); ++a) {
            for (size_t b = a + 1; b < cells.size(); ++b) {
                const auto& [fa, xa, ya, wa, ha] = cells[a];
                const auto& [fb, xb, yb, wb, hb] = cells[b];
                if (wa != wb || ha != hb) continue;
                const plat::d3dx::ArgbImage& sa = Sheet(fa);
                const plat::d3dx::ArgbImage& sb = Sheet(fb);
                int64_t differ = 0;
                for (int j = 0; j < ha; ++j) {
                    const uint32_t* const ra = Row(sa, xa, ya + j);
                    const uint32_t* const rb = Row(sb, xb, yb + j);
                    for (int i = 0; i < wa; ++i) differ += ra[i] != rb[i];
                }
                // A change of the mouth alone is a few hundred pixels of a cell of over 100000.
                EXPECT_GT(differ * 1500, int64_t{wa} * ha)
                    << fa << " " << xa << "," << ya << " and " << fb << " " << xb << "," << yb;
            }
        }
    }
}

}  // namespace
