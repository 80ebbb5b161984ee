// The demo art replaces the placeholders at their sizes and has something drawn in the rectangles
// the title, HUD, pause menu and game over read; the heroine's cells cover every rectangle her
// drawing asks for, each holding a figure on a clear ground.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoArt.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

// Builds the images and demoart families once, through the test support cache, and hands every
// case the same tree. A failed build is recorded as a test failure, but the tree is still
// returned, so later lookups fail on their own.
const mkdata::DataTree& Tree() {
    static const mkdata::DataTree tree = [] {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, {"images", "demoart"}, &error)) << error;
        return t;
    }();
    return tree;
}

// Looks the file up in the shared tree and decodes it. A missing or undecodable file is recorded
// as a failure and yields the image as it was constructed.
plat::d3dx::ArgbImage Decode(const std::string& name) {
    plat::d3dx::ArgbImage image;
    const std::vector<uint8_t>* png = Tree().Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return image;
}

// Counts pixels whose alpha byte (the top 8 bits) is at least 128 inside the rectangle. Pixels
// outside the image are skipped, so a rectangle hanging off an edge counts only its part inside.
// The cast to uint32_t turns negative coordinates into huge ones, so they fail the bounds test
// too.
int Opaque(const plat::d3dx::ArgbImage& image, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (static_cast<uint32_t>(i) < image.width && static_cast<uint32_t>(j) < image.height)
                n += (image.At(i, j) >> 24) >= 128;
        }
    }
    return n;
}

// Each file must come from the demo art, not a placeholder. Its decoded size must match every
// ImageFiles entry of the same name, and the listed flag catches a name with no entry at all.
TEST(DemoArt, ReplacesThePlaceholdersAtTheirSizes) {
    for (const char* name :
         {"img/system/title.png", "img/system/title02.png", "img/system/main.png", "img/system/gameover.png",
          "img/system/magic.png", "img/system/magic_explain.png", "img/nuriha.png"}) {
        EXPECT_FALSE(Tree().IsPlaceholder(name)) << name;
        const plat::d3dx::ArgbImage image = Decode(name);
        bool listed = false;
        for (const mkdata::ImageSpec& spec : mkdata::ImageFiles()) {
            if (std::string(name) != spec.name) continue;
            listed = true;
            EXPECT_EQ(image.width, spec.width) << name;
            EXPECT_EQ(image.height, spec.height) << name;
        }
        EXPECT_TRUE(listed) << name;
    }
}

// Each rectangle needs more than 20 opaque pixels, far below even a digit's 240-pixel area. So a
// piece fails only when practically nothing is drawn there.
TEST(DemoArt, EveryPieceTheScreensReadIsDrawn) {
    struct Piece {
        const char* file;
        const char* what;
        int x, y, w, h;
    };
    std::vector<Piece> pieces = {
        // The menu words sit where the title's bar rests, relative to the menu picture at y 600.
        {"img/system/title.png", "START", 184, 670, 187, 20},
        {"img/system/title.png", "OPTIONS", 184, 605, 187, 20},
        {"img/system/title.png", "ACHIEVEMENTS", 0, 670, 170, 20},
        {"img/system/title.png", "ARCHIVE", 367, 670, 154, 20},
        {"img/system/title.png", "QUIT", 184, 735, 187, 20},
        {"img/system/title.png", "logo", 0, 761, 800, 186},
        {"img/system/title02.png", "START", 184, 670, 187, 20},
        {"img/system/main.png", "HUD panel", 0, 0, 304, 100},
        {"img/system/main.png", "full heart", 304, 20, 28, 28},
        {"img/system/main.png", "empty heart", 332, 20, 28, 28},
        {"img/system/main.png", "appear bar", 496, 0, 400, 14},
        {"img/system/main.png", "hidden bar", 496, 14, 400, 14},
        {"img/system/main.png", "pause panel", 0, 100, 448, 461},
        {"img/system/main.png", "pause bar", 448, 260, 330, 50},
        {"img/system/main.png", "resume", 448, 110, 229, 50},
        {"img/system/main.png", "retry", 448, 176, 229, 50},
        {"img/system/main.png", "quit", 448, 242, 229, 18},
        {"img/system/main.png", "yes", 677, 176, 150, 50},
        {"img/system/main.png", "no", 677, 242, 150, 18},
        {"img/system/gameover.png", "backdrop", 0, 0, 800, 489},
        {"img/system/gameover.png", "logo", 0, 773, 506, 118},
        {"img/system/gameover.png", "choice panel", 536, 651, 353, 189},
        {"img/system/gameover.png", "choice bar", 251, 651, 285, 23},
        {"img/system/gameover.png", "continue", 0, 666, 251, 23},
        {"img/system/gameover.png", "give up", 0, 738, 251, 23},
    };
    // Ten digits of 12x20 sit side by side from x 304; digit 3 is at x 340.
    for (int d = 0; d < 10; ++d) pieces.push_back({"img/system/main.png", "digit", 304 + 12 * d, 0, 12, 20});
    for (int k = 0; k < 5; ++k)
        pieces.push_back({"img/system/title.png", "bar frame", 521, 600 + 20 * k, 187, 20});
    // Three heroine frames of 264x162 run across the game over sheet at y 489, ending at x 792.
    for (int k = 0; k < 3; ++k)
        pieces.push_back({"img/system/gameover.png", "heroine", 264 * k, 489, 264, 162});
    // Thirty magic entries: large icons in rows of ten at 86 pixels (m 23 at 258,172); small icons
    // in rows of ten from y 258 (m 23 at 198,390); and explanation cards in rows of five, 400x150
    // each (m 23 at 1200,600).
    for (int m = 0; m < 30; ++m) {
        pieces.push_back({"img/system/magic.png", "large icon", m % 10 * 86, m / 10 * 86, 86, 86});
        pieces.push_back({"img/system/magic.png", "small icon", m % 10 * 66, 258 + m / 10 * 66, 66, 66});
        pieces.push_back({"img/system/magic_explain.png", "explanation", m % 5 * 400, m / 5 * 150, 400, 150});
    }
    std::map<std::string, plat::d3dx::ArgbImage> images;
    for (const Piece& p : pieces) {
        // Decodes each sheet on its first piece and reuses it for the rest.
        if (!images.count(p.file)) images[p.file] = Decode(p.file);
        const plat::d3dx::ArgbImage& image = images[p.file];
        EXPECT_GT(Opaque(image, p.x, p.y, p.w, p.h), 20)
            << p.file << ": " << p.what << " at " << p.x << "," << p.y;
    }
    // The menu picture is see-through between its words, so the bar drawn under it shows.
    const plat::d3dx::ArgbImage title = Decode("img/system/title.png");
    // Less than a quarter of the 521x161 menu area may be opaque, that is, fewer than 20970 of its
    // 83881 pixels.
    EXPECT_LT(Opaque(title, 0, 600, 521, 161), 521 * 161 / 4);
}

TEST(DemoArt, HeroineCellsCoverEveryRectangleHerDrawingReads) {
    // Every pose and frame, carrying or not, through her own drawing code.
    std::set<std::tuple<int, int, int, int>> read;
    // Saves the global stage services so the capture hook can replace queueQuad and be undone
    // afterwards.
    StageServices saved = stageServices;
    gameCamera.x = 0.0f;
    gameCamera.y = 0.0f;
    // Records the source rectangle of every quad queued to slot 24, truncated to whole pixels;
    // quads for other slots are ignored.
    stageServices.queueQuad = [&](const StageQuad& q) {
        if (q.slot == 24) {
            read.insert({static_cast<int>(q.src.x), static_cast<int>(q.src.y), static_cast<int>(q.src.w),
                         static_cast<int>(q.src.h)});
        }
    };
    // Sweeps 2 carrying states x 46 animations x 200 frames, 18400 draws in all, setting onLadder
    // and clearing hurt before each one.
    for (int carrying = 0; carrying < 2; ++carrying) {
        for (int anim = 0; anim <= 45; ++anim) {
            for (int frame = 0; frame < 200; ++frame) {
                player.anim = anim;
                player.animFrame = frame;
                player.carrying = static_cast<uint8_t>(carrying);
                player.onLadder = 1;
                player.hurt = 0;
                player.Draw();
            }
        }
    }
    // Restores the services and resets the global player, so later cases see neither the hook nor
    // the swept state.
    stageServices = saved;
    player = cPlayer{};
    // With 100 or fewer distinct rectangles captured, the hook caught too little for the coverage
    // check below to mean anything.
    ASSERT_GT(read.size(), 100u);

    std::set<std::tuple<int, int, int, int>> drawn;
    for (const mkdata::HeroineCell& c : mkdata::HeroineCells()) drawn.insert({c.x, c.y, c.w, c.h});
    // Each captured rectangle must equal a HeroineCells entry exactly, in both origin and size.
    for (const auto& r : read) {
        EXPECT_TRUE(drawn.count(r)) << "cell " << std::get<0>(r) << "," << std::get<1>(r) << " "
                                    << std::get<2>(r) << "x" << std::get<3>(r);
    }
    const plat::d3dx::ArgbImage sheet = Decode("img/nuriha.png");
    for (const mkdata::HeroineCell& c : mkdata::HeroineCells()) {
        // More than a twelfth of each cell must be opaque; a 48x48 cell, for example, needs over
        // 192 pixels.
        const int area = c.w * c.h;
        const int n = Opaque(sheet, c.x, c.y, c.w, c.h);
        EXPECT_GT(n, area / 12) << "cell " << c.x << "," << c.y;
        // A figure, not a filled block: the cell's top corners are clear.
        EXPECT_EQ(Opaque(sheet, c.x, c.y, 1, 1) + Opaque(sheet, c.x + c.w - 1, c.y, 1, 1), 0)
            << "cell " << c.x << "," << c.y;
    }
}

}  // namespace
