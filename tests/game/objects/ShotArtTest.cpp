// The demo art of the enemy shots: every cell their drawing reads (each pattern's look through its
// animation, and every variant) is one the demo art draws, and each holds a shape on a clear ground.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoArt.h"
#include "tools/mkdata/Families.h"

namespace {

using Rect = std::tuple<std::string, int, int, int, int>;

// Maps the texture slot named by a drawn quad to the sheet file the demo art writes, so read
// rectangles can be matched against mkdata::ShotCells by file name; slots not listed here give an
// empty name.
const char* SheetOf(int32_t slot) {
    switch (slot) {
        case 35:
            return "img/addeffect.png";
        case 45:
            return "img/asuka_ball.png";
        case 46:
            return "img/particle.png";
        case 52:
            return "img/genzanspr.png";
        default:
            return "";
    }
}

// Fixture that runs enemy shot objects headless in ObjectWorld and gathers the source rectangle of
// every quad they draw.
class ShotArt : public ObjectWorld {
  protected:
    // Every rectangle the shots read, with the sheet it is read from.
    std::set<Rect> Reads() {
        std::set<Rect> read;
        // Makes the map far larger than the spawn point (5000, 5000), so every shot is created
        // well inside it.
        mapBase.width = mapBase.height = 1000000;
        // Each call clears the world and rebuilds the effect and player-bullet pools, then creates
        // one object of `kind`. It steps that object for up to `frames` frames and stops early
        // once the object sets its remove flag. Drawn() is cleared before each frame's update and
        // draw, so only that frame's quads are added.
        auto run = [&](int32_t kind, int32_t p1, float speed, int32_t direction, int32_t p4, int32_t frames) {
            objectManager.DeleteAll();
            objectManager.BuildEffectPool();
            objectManager.BuildPlayerBulletPool();
            objectManager.CreateObject(5000.0f, 5000.0f, kind, p1, speed, direction, p4);
            cEnemyObjectBase* o = Last();
            for (int32_t f = 0; f < frames && !o->remove; ++f) {
                Drawn().clear();
                o->Update();
                o->DrawFrame();
                for (const StageQuad& q : Drawn()) {
                    // Source coordinates are truncated to int, so a cell read at fractional
                    // coordinates counts under its integer corner and size.
                    read.insert({SheetOf(q.slot), static_cast<int>(q.src.x), static_cast<int>(q.src.y),
                                 static_cast<int>(q.src.w), static_cast<int>(q.src.h)});
                }
            }
        };
        // Kind 400 runs with p1 from 1 to 35, each at speed 2 and -2. That is 70 runs of 120
        // frames, so every pattern is seen moving both ways.
        for (int32_t pattern = 1; pattern <= 35; ++pattern) {
            for (float speed : {2.0f, -2.0f}) run(400, pattern, speed, 0, 0, 120);
        }
        // The other shot kinds run once each, at speed 1 for 300 frames.
        for (int32_t kind :
             {401, 402, 403, 404, 405, 407, 409, 410, 411, 412, 413, 414, 415, 416, 418, 419, 420}) {
            run(kind, 0, 1.0f, 0, 0, 300);
        }
        return read;
    }
};

TEST_F(ShotArt, EveryCellTheShotsReadIsDrawn) {
    mkdata::DataTree tree;
    std::string error;
    // The sheets decoded below come from this tree, built from the images and demoart families.
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"images", "demoart"}, &error)) << error;

    const std::set<Rect> read = Reads();
    // Guards against runs that draw almost nothing, where the containment loop below would pass
    // with nothing to check.
    ASSERT_GT(read.size(), 30u);
    std::set<Rect> drawn;
    // Drawn cells are keyed exactly as reads are (file, x, y, w, h), so a read passes only if some
    // demo-art cell has the very same rectangle.
    for (const mkdata::ShotCell& c : mkdata::ShotCells()) drawn.insert({c.file, c.x, c.y, c.w, c.h});
    for (const Rect& r : read) {
        EXPECT_TRUE(drawn.count(r)) << std::get<0>(r) << " cell " << std::get<1>(r) << "," << std::get<2>(r)
                                    << " " << std::get<3>(r) << "x" << std::get<4>(r);
    }

    std::map<std::string, plat::d3dx::ArgbImage> sheets;
    for (const char* name :
         {"img/addeffect.png", "img/asuka_ball.png", "img/particle.png", "img/genzanspr.png"}) {
        // Each sheet must be real art rather than a placeholder, and must be present and decode.
        EXPECT_FALSE(tree.IsPlaceholder(name)) << name;
        const std::vector<uint8_t>* png = tree.Find(name);
        ASSERT_NE(png, nullptr) << name;
        ASSERT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &sheets[name]));
    }
    // Counts the pixels in the rectangle whose alpha, the top byte of the ARGB value, is at least
    // 128. For example, a 16x16 cell needs more than 25 such pixels to pass the shape check below.
    auto opaque = [](const plat::d3dx::ArgbImage& image, int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += (image.At(i, j) >> 24) >= 128;
        return n;
    };
    for (const Rect& r : read) {
        const auto& [file, x, y, w, h] = r;
        const plat::d3dx::ArgbImage& sheet = sheets[file];
        // Bounds are checked before any pixel is read, so At never reaches past the sheet's right
        // or bottom edge.
        ASSERT_LE(static_cast<uint32_t>(x + w), sheet.width) << file;
        ASSERT_LE(static_cast<uint32_t>(y + h), sheet.height) << file;
        // A shape, not a blank cell and not a filled block: a good part drawn, the corners clear.
        EXPECT_GT(opaque(sheet, x, y, w, h), w * h / 10) << file << " cell " << x << "," << y;
        // Tests each corner as a 1x1 rectangle. All four must be under half alpha, so a cell
        // filled to its edges fails.
        EXPECT_EQ(opaque(sheet, x, y, 1, 1) + opaque(sheet, x + w - 1, y, 1, 1) +
                      opaque(sheet, x, y + h - 1, 1, 1) + opaque(sheet, x + w - 1, y + h - 1, 1, 1),
                  0)
            << file << " cell " << x << "," << y;
    }
}

}  // namespace
