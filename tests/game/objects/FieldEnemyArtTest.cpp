// The demo art of the field enemies: every cell their drawing reads (each class through its looks and
// states, both ways) holds a figure on a clear ground, not the placeholder's checker nor a blank; the
// ice block fills its cell.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace {

using FieldEnemyRect = std::tuple<int32_t, int, int, int, int>;

// Maps a drawing slot to the demo sheet the test decodes for it. Any other slot gives an empty
// path, and such a slot then fails the sheets.count check on the read cells.
const char* FieldEnemySheetOf(int32_t slot) {
    switch (slot) {
        case 12:
            return "img/commonenemy01.png";
        case 16:
            return "img/sabakuenemy.png";
        case 35:
            return "img/addeffect.png";
        default:
            return "";
    }
}

class FieldEnemyArt : public ObjectWorld {
  protected:
    // Creates each listed look far off at (5000, 5000) and draws it for 80 frames per state and
    // per sign of speed. It returns the distinct source rectangles with their slot, so frames that
    // repeat a cell count once.
    std::set<FieldEnemyRect> Reads() {
        std::set<FieldEnemyRect> read;
        auto collect = [&] {
            for (const StageQuad& q : Drawn()) {
                read.insert({q.slot, static_cast<int>(q.src.x), static_cast<int>(q.src.y),
                             static_cast<int>(q.src.w), static_cast<int>(q.src.h)});
            }
            // Emptying the drawn list after each object keeps the next object's collect from
            // seeing these quads again.
            Drawn().clear();
        };
        // Each class in each state it draws, both ways, through a whole cycle of its animation.
        struct Look {
            // kind goes to CreateObject as the object's kind, and p1 and p4 go as its extra
            // parameters; states lists the dir values drawn for that look.
            int32_t kind, p1, p4;
            std::set<int32_t> states;
        };
        const Look looks[] = {
            {35, 0, 0, {0}},    {35, 1, 0, {1}},       {36, 0, 0, {0}},       {36, 0, 1, {0}},
            {33, 0, 0, {0, 2}}, {34, 0, 0, {0}},       {37, 0, 0, {0, 1, 2}}, {38, 0, 0, {0}},
            {74, 0, 0, {0}},    {74, 0, 1, {0}},       {75, 0, 0, {0}},       {76, 0, 0, {0}},
            {78, 0, 0, {0}},    {79, 0, 0, {0, 1, 2}}, {81, 0, 0, {0}},
        };
        for (const Look& l : looks) {
            // A speed of +1 and then -1 is given both at creation and in vx before each draw, so
            // both facings' cells are read.
            for (float speed : {1.0f, -1.0f}) {
                for (int32_t state : l.states) {
                    objectManager.CreateObject(5000.0f, 5000.0f, l.kind, l.p1, speed, 0, l.p4);
                    cEnemyObjectBase* o = Last();
                    for (int32_t f = 0; f < 80; ++f) {
                        // Set before every draw so the drawn state and direction stay the chosen
                        // ones for all 80 frames.
                        o->dir = state;
                        o->vx = speed;
                        o->DrawSprite();
                        ++o->animFrame;
                        // These two states restart their counter once it passes 38 (kind 33, state
                        // 2) or 34 (kind 79, state 1), so they are read only within a cycle of
                        // that length.
                        if (l.kind == 33 && state == 2 && o->animFrame > 38) o->animFrame = 0;
                        if (l.kind == 79 && state == 1 && o->animFrame > 34) o->animFrame = 0;
                    }
                    collect();
                }
            }
        }
        return read;
    }
};

TEST_F(FieldEnemyArt, EveryCellTheyReadHoldsAPicture) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"images", "demoart"}, &error)) << error;
    const std::set<FieldEnemyRect> read = Reads();
    // More than 80 distinct cells shows the loop really drew across the looks and states.
    ASSERT_GT(read.size(), 80u);

    std::map<int32_t, plat::d3dx::ArgbImage> sheets;
    // Each of the three sheets is decoded once into the map under its slot.
    for (int32_t slot : {12, 16, 35}) {
        EXPECT_FALSE(tree.IsPlaceholder(FieldEnemySheetOf(slot))) << FieldEnemySheetOf(slot);
        const std::vector<uint8_t>* png = tree.Find(FieldEnemySheetOf(slot));
        ASSERT_NE(png, nullptr) << FieldEnemySheetOf(slot);
        ASSERT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &sheets[slot]));
    }
    for (const FieldEnemyRect& r : read) {
        const auto& [slot, x, y, w, h] = r;
        ASSERT_NE(sheets.count(slot), 0u) << "slot " << slot;
        const plat::d3dx::ArgbImage& sheet = sheets[slot];
        // The cell must end inside its sheet; for example, x 320 plus w 40 needs a sheet at least
        // 360 wide.
        ASSERT_LE(static_cast<uint32_t>(x + w), sheet.width) << FieldEnemySheetOf(slot);
        ASSERT_LE(static_cast<uint32_t>(y + h), sheet.height) << FieldEnemySheetOf(slot);
        int opaque = 0, clear = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint32_t a = sheet.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) >> 24;
                // A pixel counts as opaque from alpha 128 up and as clear only at alpha 0;
                // half-transparent pixels count as neither.
                opaque += a >= 128;
                clear += a == 0;
            }
        }
        // For a 40 by 40 cell (1600 pixels): the ice block needs over 800 opaque pixels and skips
        // the clear check, a glow cell needs over 80, and other cells need over 160 opaque and
        // over 160 clear.
        const bool iceBlock = slot == 12 && x == 320 && y == 110;
        const bool glow = slot == 35;
        SCOPED_TRACE(testing::Message() << FieldEnemySheetOf(slot) << " cell " << x << "," << y);
        if (glow) {
            EXPECT_GT(opaque, w * h / 20) << "a bright middle";
        } else {
            EXPECT_GT(opaque, w * h / (iceBlock ? 2 : 10));
        }
        if (!iceBlock) {
            EXPECT_GT(clear, w * h / 10);
        }
    }
}

}  // namespace
