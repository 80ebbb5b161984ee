// The demo art of the bat and the crystal: every cell their drawing reads holds a figure on a clear
// ground; the bat's right-facing cells mirror its left-facing ones and its four wing beats differ.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "platform/d3dx/ImageFile.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace {

using SpawnedRect = std::tuple<int32_t, int, int, int, int>;

class SpawnedArt : public ObjectWorld {
  protected:
    // Finds and decodes one sheet from the tree. If the file is missing, it records a failure and
    // returns the image undecoded.
    static plat::d3dx::ArgbImage Sheet(mkdata::DataTree& tree, const char* name) {
        plat::d3dx::ArgbImage image;
        const std::vector<uint8_t>* png = tree.Find(name);
        EXPECT_NE(png, nullptr) << name;
        if (png != nullptr) {
            EXPECT_FALSE(tree.IsPlaceholder(name)) << name;
            EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image));
        }
        return image;
    }
};

TEST_F(SpawnedArt, EveryCellTheyReadHoldsAPicture) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"images", "demoart"}, &error)) << error;

    // The bat flying either way through a whole wing cycle, and the crystal.
    std::set<SpawnedRect> read;
    // A kind-408 bat is made with her 500 to the right, then 500 to the left, so it faces each
    // way. Each bat gets one Update, then 40 draws to cover its wing cycle.
    for (float herDx : {500.0f, -500.0f}) {
        player.lastX = 5000.0f + herDx;
        player.lastY = 5000.0f;
        objectManager.CreateObject(5000.0f, 5000.0f, 408, 0, 2.0f, 0, 0);
        cEnemyObjectBase* bat = Last();
        bat->Update();
        for (int f = 0; f < 40; ++f) bat->DrawFrame();
    }
    objectManager.CreateObject(5000.0f, 5000.0f, 417, 0, 0.0f, 0, 0);
    Last()->DrawFrame();
    // Drawn() is never cleared here, so `read` holds every distinct rectangle from both bats and
    // the crystal.
    for (const StageQuad& q : Drawn()) {
        read.insert({q.slot, static_cast<int>(q.src.x), static_cast<int>(q.src.y), static_cast<int>(q.src.w),
                     static_cast<int>(q.src.h)});
    }
    ASSERT_EQ(read.size(), 9u) << "eight bat cells and the crystal";

    const plat::d3dx::ArgbImage enemies = Sheet(tree, "img/commonenemy01.png");
    const plat::d3dx::ArgbImage particles = Sheet(tree, "img/particle.png");
    for (const SpawnedRect& r : read) {
        const auto& [slot, x, y, w, h] = r;
        SCOPED_TRACE(testing::Message() << "slot " << slot << " cell " << x << "," << y);
        // Slot 12 reads from the enemy sheet and any other slot from the particle sheet. The
        // assert then rejects every slot other than 12 and 46.
        const plat::d3dx::ArgbImage& sheet = slot == 12 ? enemies : particles;
        ASSERT_TRUE(slot == 12 || slot == 46);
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
        // More than a fifth of the cell must be opaque (alpha 128 or more) and more than a tenth
        // fully clear (alpha 0). For example, a 43x33 cell has 1419 pixels and needs more than 283
        // opaque and 141 clear.
        EXPECT_GT(opaque, w * h / 5);
        EXPECT_GT(clear, w * h / 10);
    }

    // Mirrored pairs, and beats that differ.
    auto cell = [&](int x0, int i, int j) { return enemies.At(static_cast<uint32_t>(x0 + i), static_cast<uint32_t>(j)); };
    // The four left-facing 43x33 cells start at x = 560 + 43 * beat. The right-facing ones follow
    // at 732 + 43 * beat, since 560 + 4 * 43 = 732. Each pair must match pixel for pixel with
    // columns reversed (i against 42 - i), and each beat must differ from the next (3 wraps to 0)
    // in more than 40 pixels.
    for (int beat = 0; beat < 4; ++beat) {
        int mismatched = 0, differsFromNext = 0;
        for (int j = 0; j < 33; ++j) {
            for (int i = 0; i < 43; ++i) {
                mismatched += cell(560 + 43 * beat, i, j) != cell(732 + 43 * beat, 42 - i, j);
                differsFromNext += cell(560 + 43 * beat, i, j) != cell(560 + 43 * ((beat + 1) % 4), i, j);
            }
        }
        EXPECT_EQ(mismatched, 0) << "beat " << beat;
        EXPECT_GT(differsFromNext, 40) << "beat " << beat;
    }
}

}  // namespace
