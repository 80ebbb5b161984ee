// The demo art of the rabbits, signs, arrows, item blocks and casters: every cell their drawing reads
// (each rabbit through its walk both ways, the discharge, the roll, the heavy rabbit; every sign look,
// the balloon, the arrows, the block open and closed; every wizard and jumping rabbit walking and
// casting both ways) holds a picture, not the placeholder's checker nor a blank.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace {

using RabbitRect = std::tuple<int32_t, int, int, int, int>;

// Maps each draw slot the test meets to the path of its sheet in the data tree; the test decodes
// and checks only the six slots that have a case here.
const char* RabbitSheetOf(int32_t slot) {
    switch (slot) {
        case 11:
            return "img/mapchip/comon_mapchip.png";
        case 13:
            return "img/usagi.png";
        case 14:
            return "img/mahoutukai.png";
        case 15:
            return "img/tobiusa.png";
        case 22:
            return "img/commonobj.png";
        case 26:
            return "img/system/main.png";
        default:
            return "";
    }
}

class RabbitArt : public ObjectWorld {
  protected:
    // Drives each object kind through the frames that draw its poses and gathers the source
    // rectangle of every quad drawn as (slot, x, y, w, h); the set keeps each cell once, however
    // often it is drawn.
    std::set<RabbitRect> Reads() {
        std::set<RabbitRect> read;
        auto collect = [&] {
            for (const StageQuad& q : Drawn()) {
                read.insert({q.slot, static_cast<int>(q.src.x), static_cast<int>(q.src.y), static_cast<int>(q.src.w),
                             static_cast<int>(q.src.h)});
            }
            Drawn().clear();
        };
        for (int32_t kind = 1; kind <= 11; ++kind) {
            for (float speed : {1.0f, -1.0f}) {
                cEnemyObjectBase* o = Make(kind, speed);
                // Sixty frames outlast a walk cycle: at speed 1 the walk period is 8, so the five
                // cells wrap after 40 frames.
                for (int32_t f = 0; f < 60; ++f) o->DrawFrame();
                // Kind 9 discharges only once its count passes 80 with her near, which 60 frames
                // do not reach, so its discharge cell is drawn by setting dir to 1 directly.
                if (kind == 9) {
                    o->dir = 1;
                    o->DrawSprite();
                }
                collect();
            }
        }
        // The casters: walking and casting poses, both ways.
        for (int32_t kind : {40, 41, 42, 43, 44, 45, 46, 47, 48, 140, 141, 142, 143, 144, 145, 146}) {
            for (float speed : {1.0f, -1.0f}) {
                // Looks 0 and 1 give the walking and the casting pose, each on a fresh object.
                for (int32_t look : {0, 1}) {
                    cEnemyObjectBase* o = Make(kind, speed);
                    o->angle = speed > 0.0f ? 0 : 32768;  // the jumping rabbits face by their course
                    o->look = look;
                    for (int32_t f = 0; f < 40; ++f) o->DrawFrame();
                    collect();
                }
            }
        }
        // The signs are made and stepped in world 1 with its secret flag set, with her at the same
        // spot as each sign.
        gameData.worldSecret[1] = 1;
        worldMap.currentWorld = 1;
        player.lastX = 5000.0f;
        player.lastY = 5000.0f;
        for (int32_t kind : {203, 204, 205, 214, 215, 216}) {
            cEnemyObjectBase* sign = Make(kind, 0.0f);
            sign->Step();  // near
            // Drawing before each update reads every frame of the sign's look as it changes over
            // the 20 frames.
            for (int32_t f = 0; f < 20; ++f) {
                sign->DrawFrame();
                sign->Update();
            }
            collect();
        }
        // The flag is cleared again before the arrows and the block are drawn.
        gameData = cGameData{};
        for (int32_t p1 : {2, 4, 6, 8}) {
            objectManager.CreateObject(5000.0f, 5000.0f, 206, p1, 0.0f, 0, 0);
            Last()->DrawSprite();
        }
        objectManager.CreateObject(5000.0f, 5000.0f, 207, 0, 0.0f, 7, 0);
        Last()->DrawSprite();
        // The block is drawn closed, then with dir 1, the open state the stage test waits for
        // after a bump.
        Last()->dir = 1;
        Last()->DrawSprite();
        collect();
        return read;
    }
    // Makes one object at 5000, 5000 with p1 0 and the given speed, and returns it as the last one
    // made.
    static cEnemyObjectBase* Make(int32_t kind, float speed) {
        objectManager.CreateObject(5000.0f, 5000.0f, kind, 0, speed, 0, 0);
        return Last();
    }
};

TEST_F(RabbitArt, EveryCellTheyReadHoldsAPicture) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"images", "mapimages", "demoart"}, &error)) << error;
    const std::set<RabbitRect> read = Reads();
    ASSERT_GT(read.size(), 100u);

    std::map<int32_t, plat::d3dx::ArgbImage> sheets;
    for (int32_t slot : {11, 13, 14, 15, 22, 26}) {
        // Each sheet must be real art, present in the tree and decodable, before any cell is
        // checked against it.
        EXPECT_FALSE(tree.IsPlaceholder(RabbitSheetOf(slot))) << RabbitSheetOf(slot);
        const std::vector<uint8_t>* png = tree.Find(RabbitSheetOf(slot));
        ASSERT_NE(png, nullptr) << RabbitSheetOf(slot);
        ASSERT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &sheets[slot]));
    }
    for (const RabbitRect& r : read) {
        const auto& [slot, x, y, w, h] = r;
        ASSERT_NE(sheets.count(slot), 0u) << "slot " << slot;
        const plat::d3dx::ArgbImage& sheet = sheets[slot];
        ASSERT_LE(static_cast<uint32_t>(x + w), sheet.width) << RabbitSheetOf(slot);
        ASSERT_LE(static_cast<uint32_t>(y + h), sheet.height) << RabbitSheetOf(slot);
        int opaque = 0, clear = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                // The top byte is the pixel's alpha: 128 or more counts as opaque, 0 as clear.
                const uint32_t a = sheet.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) >> 24;
                opaque += a >= 128;
                clear += a == 0;
            }
        }
        // A figure on a clear ground; the blocks, the heavy rabbit and the balloon fill their cells.
        const bool filled = slot == 11 || slot == 26 || (slot == 13 && x == 768);
        EXPECT_GT(opaque, w * h / (filled ? 2 : 10)) << RabbitSheetOf(slot) << " cell " << x << "," << y;
        if (!filled) {
            EXPECT_GT(clear, w * h / 10) << RabbitSheetOf(slot) << " cell " << x << "," << y;
        }
    }
}

}  // namespace
