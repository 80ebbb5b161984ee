/*
 * Runs the screen-wipe effects. StartWipe resets the shared globals and picks a mode. DrawWipe,
 * called once a frame, advances wipeCounter (mode 3 advances wipeOffsetX instead) and queues quads
 * cut from the one wipe sheet into WipeSprite at depth 32767. Levels are computed in 64 bits and
 * clamped to 0-255, and the counter stops at INT32_MAX, so a wipe left running keeps its last
 * picture.
 */
#include "game/core/Wipe.h"

#include <algorithm>

#include "engine/graphics/SpriteRect.h"
#include "engine/graphics/VelaSprite.h"
#include "game/core/GameResources.h"

int32_t wipeMode = 0;
int32_t wipeCounter = 0;
float wipeOffsetX = 0.0f;
float wipeOffsetY = 0.0f;
int32_t wipeAlpha = 0;

namespace {

// Set through SetWipeSprite; while it is null, WipeSprite falls back to the sprite table slot.
CSprite2D* wipeSprite = nullptr;

constexpr float kDepth = 32767.0f;
constexpr float kScreenW = 800.0f;
constexpr float kScreenH = 600.0f;

// The sheet's cells: a black cell, the shape of mode 3, the two pictures and the second picture's
// closing cell.
constexpr SpriteRect kBlackCell{0, 0, 50, 50};
// Stretched to each stripe's width and to the full screen height.
constexpr SpriteRect kStripeCell{0, 0, 20, 20};
constexpr SpriteRect kFirstPicture{0, 300, 400, 300};
constexpr SpriteRect kSecondPicture{0, 600, 400, 300};
constexpr SpriteRect kSecondClosing{400, 300, 50, 50};

// A finished effect keeps drawing, so the counter may grow for days; levels are worked out wide.
int32_t Level(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, 255)); }

// Puts alpha in the top byte and white in the three colour bytes; callers pass 255 or a Level
// result, so alpha stays within one byte.
uint32_t White(int32_t alpha) { return (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu; }

void WipeQuad(float x, float y, float w, float h, const SpriteRect& src, int32_t alpha) {
    const SpriteRect dst{x, y, w, h};
    VelaSprite::DrawSquare(WipeSprite(), &dst, kDepth, &src, White(alpha), 1);
}

void FullScreen(const SpriteRect& src, int32_t alpha) { WipeQuad(0, 0, kScreenW, kScreenH, src, alpha); }

// Stops at INT32_MAX instead of overflowing.
void Count() {
    if (wipeCounter < INT32_MAX) ++wipeCounter;
}

// Example: on frame 1 the picture's alpha is 10, and from frame 26 it is 255. The closing cell's
// level 10t-250 stays 0 through frame 25, is 250 at frame 50 and 255 from frame 51.
void PictureFade(const SpriteRect& picture, const SpriteRect& closing) {
    if (wipeCounter == 0) {
        wipeOffsetX = 0.0f;
        wipeOffsetY = 0.0f;
    }
    Count();
    const int64_t t = wipeCounter;
    wipeAlpha = Level(10 * t);
    WipeQuad(wipeOffsetX, wipeOffsetY, kScreenW, kScreenH, picture, wipeAlpha);
    FullScreen(closing, Level(10 * t - 250));
}

// Draws 42 stripes, k from 0 to 41. While t runs from k-1 to k+18, stripe k grows 2 pixels a frame
// and its left edge slides left. From t = k+19 it sits at x = 20k-20 with width 20. Example:
// stripe 1 at t = 10 is at x 0 with width 20. Stripes 1 to 40 tile 0-800, and the last one settles
// at t = 60.
void Stripes() {
    Count();
    const int64_t t = wipeCounter;
    for (int64_t k = 0; k <= 41; ++k) {
        if (t >= k - 1 && t < k + 19) {
            WipeQuad(static_cast<float>(21 * k - 11 - t), 0, static_cast<float>(2 * (t - k + 1)), kScreenH,
                     kStripeCell, 255);
        } else if (t >= k + 19) {
            WipeQuad(static_cast<float>(20 * k - 20), 0, 20, kScreenH, kStripeCell, 255);
        }
    }
}

// Holds the counter at 1, so the reset runs only on the first frame, and counts frames s in
// wipeOffsetX. It draws a sheet region of 8s x 6s at twice that size, which is 640 x 480 at s =
// 40. After that a black band widens by 36 pixels a frame and passes 800 at s = 63.
void Grow() {
    if (wipeCounter == 0) {
        wipeOffsetX = 0.0f;
        wipeOffsetY = 0.0f;
        wipeAlpha = 255;
    }
    wipeCounter = 1;
    const float s = wipeOffsetX += 1.0f;
    WipeQuad(0, 0, 16 * s, 12 * s, SpriteRect{400, 0, 8 * s, 6 * s}, 255);
    if (s >= 40.0f) WipeQuad(0, 0, 36 * (s - 40), kScreenH, kBlackCell, 255);
}

}  // namespace

void StartWipe(int32_t mode) {
    wipeOffsetX = 0.0f;
    wipeOffsetY = 0.0f;
    wipeCounter = 0;
    wipeAlpha = 255;
    wipeMode = mode;
}

// Fade-in: frame 1 gives alpha 245 and frame 26 gives 0. Fade-out: level 7n gives 252 at frame 36
// and 255 from frame 37, and wipeAlpha stays at its reset value. Any other mode neither counts nor
// draws.
void DrawWipe() {
    switch (wipeMode) {
        case kWipeFadeIn:
            Count();
            wipeAlpha = Level(255 - 10 * static_cast<int64_t>(wipeCounter));
            FullScreen(kBlackCell, wipeAlpha);
            break;
        case kWipeFadeOut:
            // A counter left above zero by whoever set the mode skips the reset.
            if (wipeCounter == 0) {
                wipeOffsetX = 0.0f;
                wipeOffsetY = 0.0f;
                wipeAlpha = 0;
            }
            Count();
            FullScreen(kBlackCell, Level(7 * static_cast<int64_t>(wipeCounter)));
            break;
        case kWipeGrow:
            Grow();
            break;
        case kWipePicture:
            PictureFade(kFirstPicture, kBlackCell);
            break;
        case kWipeStripes:
            Stripes();
            break;
        case kWipeSecondPicture:
            PictureFade(kSecondPicture, kSecondClosing);
            break;
        default:
            break;
    }
}

// The slot is read on every call, so a sprite loaded into the slot after start-up is picked up; a
// slot beyond the table gives null.
CSprite2D* WipeSprite() {
    if (wipeSprite) return wipeSprite;
    return kWipeSpriteSlot < static_cast<int32_t>(spriteTable.size())
               ? spriteTable[static_cast<size_t>(kWipeSpriteSlot)].sprite
               : nullptr;
}

void SetWipeSprite(CSprite2D* sprite) { wipeSprite = sprite; }
