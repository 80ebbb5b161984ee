// The heroine's picture: the cell of her sheet for each pose and frame, her after-images and the ball.
#include <climits>
#include <iterator>

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

constexpr int32_t kMagicBroom = 6;
constexpr int32_t kMagicSmall = 5;
constexpr int32_t kMagicRolling = 8;
constexpr int32_t kMagicHighSpeed = 20;
constexpr int32_t kMagicInvincible = 25;
constexpr int32_t kPoseTakeMagic = 44;
constexpr int32_t kTakeMagicFrames = 30;

struct Cell {
    int32_t w = 40;
    int32_t h = 80;
    int32_t sx = 0;
    int32_t sy = 0;
    int32_t ox = 0;
    int32_t oy = 10;
    bool ownOffsets = false;  // the pose sets offsets of its own, which carrying keeps
};

// How a pose keeps its frame counter in range before the cell is chosen: it wraps to 0 after n
// frames, holds at frame n, is reset to 0 each time, or runs free.
enum class Count { kWrap, kHold, kReset, kFree };

// A stretch of a pose's frames, up to frame `until` (exclusive): its cells lie in row sy, the first at
// sx, and it steps `stride` pixels every `every` frames counted from frame `from`.
struct Phase {
    int32_t until, from, every, stride, sx, sy;
};

struct Pose {
    Count count;
    int32_t n;
    int32_t w, h, ox, oy;
    bool ownOffsets;
    Phase phases[3];
};

constexpr int32_t kAll = INT32_MAX;
constexpr Count W = Count::kWrap;
constexpr Count H = Count::kHold;
constexpr Count R = Count::kReset;
constexpr Count F = Count::kFree;

// The hurt pose, right and left; the poses without a cell of their own show it too.
constexpr Pose kHurtRight = {R, 0, 50, 80, 0, 10, false, {{kAll, 0, 1, 0, 640, 0}}};
constexpr Pose kHurtLeft = {R, 0, 50, 80, 0, 10, false, {{kAll, 0, 1, 0, 690, 0}}};

// The heroine's poses by number: even numbers face right, odd ones left, except the ladder's 40-42
// and 43-45.
// clang-format off
constexpr Pose kPoses[] = {
    // count n    w    h   ox  oy  own     until from every stride  sx    sy
    {W,  48,  40,  80,   0, 10, false, {{kAll,  0, 12,  40,    0,    0}}},                      //  0 stand
    {W,  48,  40,  80,   0, 10, false, {{kAll,  0, 12,  40,  160,    0}}},                      //  1
    {W,  48,  40,  80,   0, 10, false, {{kAll,  0,  8,  40,    0,  160}}},                      //  2 walk
    {W,  48,  40,  80,   0, 10, false, {{kAll,  0,  8,  40,  240,  160}}},                      //  3
    {W,  36,  80,  80,   0, 10, false, {{kAll,  0,  6,  80,    0,  320}}},                      //  4 run
    {W,  36,  80,  80,   0, 10, false, {{kAll,  0,  6,  80,  480,  320}}},                      //  5
    {W,  18,  80,  80,   0, 10, false, {{kAll,  0,  6,  80,  240,  240}}},                      //  6 jump
    {W,  18,  80,  80,   0, 10, false, {{kAll,  0,  6,  80,  480,  240}}},                      //  7
    {W,  18,  40,  80,   0, 10, false, {{kAll,  0,  6,  40,    0,  240}}},                      //  8 fall
    {W,  18,  40,  80,   0, 10, false, {{kAll,  0,  6,  40,  120,  240}}},                      //  9
    {W,  20,  80,  74,   0, 10, false, {{kAll,  0,  5,  80,    0,  768}}},                      // 10 broom
    {W,  20,  80,  74,   0, 10, false, {{kAll,  0,  5,  80,  320,  768}}},                      // 11
    {H,  10,  40,  80,   0, 10, false, {{kAll,  0,  3,  40,    0,   80}}},                      // 12
    {H,  10,  40,  80,   0, 10, false, {{kAll,  0,  3,  40,  160,   80}}},                      // 13
    kHurtRight,                                                                                 // 14
    kHurtLeft,                                                                                  // 15
    {W,  15,  80,  80,   0, 10, false, {{kAll,  0,  5,  80,    0,  480}}},                      // 16
    {W,  15,  80,  80,   0, 10, false, {{kAll,  0,  5,  80,  240,  480}}},                      // 17
    {W,  24, 122, 104,   0, 10, false, {{kAll,  0,  3, 122,    0,  560}}},                      // 18 swing
    {W,  24, 122, 104,   0, 10, false, {{kAll,  0,  3, 122,    0,  664}}},                      // 19
    {W,  32,  58,  80,  10, 10, true,  {{kAll,  0,  8,  58,  480,  480}}},                      // 20
    {W,  32,  58,  80, -10, 10, true,  {{kAll,  0,  8,  58,  712,  480}}},                      // 21
    kHurtRight,                                                                                 // 22 going down
    kHurtLeft,                                                                                  // 23
    {W,  16,  32,  74,   0, 10, false, {{kAll,  0,  4,  32,  336, 1038}}},                      // 24
    {W,  16,  32,  74,   0, 10, false, {{kAll,  0,  4,  32,  208, 1038}}},                      // 25
    {H, 195,  78,  78,   0,  6, true,  {{  32,  0,  4,  78,  960,    0},
                                        {kAll, 32, 15,  78,  960,   78}}},                      // 26
    {H, 195,  78,  78,   0,  6, true,  {{  32,  0,  4,  78,  960,  156},
                                        {kAll, 32, 15,  78,  960,  234}}},                      // 27
    {H,  23,  60,  80,   0, 10, false, {{kAll,  0,  4,  60,  960,  393}}},                      // 28
    {H,  23,  60,  80,   0, 10, false, {{kAll,  0,  4,  60,  960,  313}}},                      // 29
    {H,  15,  60,  80,   0, 10, false, {{kAll,  0,  4,  60, 1380,  393}}},                      // 30
    {H,  15,  60,  80,   0, 10, false, {{kAll,  0,  4,  60, 1380,  313}}},                      // 31
    {H,  20, 129, 119, -25, 30, true,  {{kAll,  0,  3, 129,    0, 1260}}},                      // 32 sword
    {H,  20, 129, 119,  25, 30, true,  {{kAll,  0,  3, 129,  903, 1260}}},                      // 33
    {H,  23, 129, 119, -25, 30, true,  {{  21,  0,  3, 129,    0, 1379},
                                        {kAll, 21,  1,   0,    0, 1498}}},                      // 34
    {H,  23, 129, 119,  25, 30, true,  {{  21,  0,  3, 129,  903, 1379},
                                        {kAll, 21,  1,   0,  903, 1498}}},                      // 35
    {H,  35, 129, 119, -25, 30, true,  {{  18,  0,  3, 129,  129, 1498},
                                        {kAll, 18,  3, 129,    0, 1617}}},                      // 36
    {H,  35, 129, 119,  25, 30, true,  {{  18,  0,  3, 129, 1032, 1498},
                                        {kAll, 18,  3, 129,  903, 1617}}},                      // 37
    {H,  49, 131, 106,   4, 16, true,  {{  27,  0,  3, 131,  800,  768},
                                        {kAll, 27,  3, 131,  800,  874}}},                      // 38 strike
    {H,  49, 131, 106,   4, 16, true,  {{  27,  0,  3, 131,  800,  980},
                                        {kAll, 27,  3, 131,  800, 1086}}},                      // 39
    {W,  24,  40,  80,   0, 10, false, {{kAll,  0, 12, -40,  780,    0}}},                      // 40 ladder
    {W,  24,  40,  80,   0, 10, false, {{kAll,  0, 12,  40,  740,    0}}},                      // 41
    {R,   0,  40,  80,   0, 10, false, {{kAll,  0,  1,   0,  740,    0}}},                      // 42
    {W,  20,  52,  74,   0, 10, false, {{kAll,  0,  5,  52,    0, 1038}}},                      // 43
    {F,   0,  80,  80,   0, 10, false, {{  24,  0,  3,  80,  320,   80},
                                        {kAll, 24,  1,   0,  880,   80}}},                      // 44 take magic
    {H,  88,  80,  98,   0, 17, true,  {{  36,  0,  4,  80,    0,  842},
                                        {  65, 36,  7,  80,    0,  940},
                                        {kAll, 65,  4,  80,  320,  940}}},                      // 45
};

// Carrying, the standing, walking, jumping and falling poses have cells of their own.
struct CarryPose {
    int32_t anim;
    Pose pose;
};
constexpr CarryPose kCarryPoses[] = {
    {0, {W,  48,  40,  80,   0,  0, false, {{kAll,  0, 12,  40,  320,    0}}}},
    {1, {W,  48,  40,  80,   0,  0, false, {{kAll,  0, 12,  40,  480,    0}}}},
    {2, {W,  48,  40,  80,   0,  0, false, {{kAll,  0,  8,  40,  480,  160}}}},
    {3, {W,  48,  40,  80,   0,  0, false, {{kAll,  0,  8,  40,  720,  160}}}},
    {6, {W,  18,  80,  80,   0,  0, false, {{kAll,  0,  6,  80,  240,  400}}}},
    {7, {W,  18,  80,  80,   0,  0, false, {{kAll,  0,  6,  80,  480,  400}}}},
    {8, {W,  18,  40,  80,   0,  0, false, {{kAll,  0,  6,  40,    0,  400}}}},
    {9, {W,  18,  40,  80,   0,  0, false, {{kAll,  0,  6,  40,  120,  400}}}},
};
// clang-format on

// Keeps the counter in the pose's range, then finds the cell of its frame.
Cell PoseCell(const Pose& pose, int32_t& f) {
    switch (pose.count) {
        case Count::kWrap:
            if (f > pose.n - 1) f = 0;
            break;
        case Count::kHold:
            if (f > pose.n) f = pose.n;
            break;
        case Count::kReset:
            f = 0;
            break;
        case Count::kFree:
            break;
    }
    const Phase* p = pose.phases;
    while (p->until != kAll && f >= p->until) ++p;
    Cell k;
    k.w = pose.w;
    k.h = pose.h;
    k.sx = ((f - p->from) / p->every) * p->stride + p->sx;
    k.sy = p->sy;
    k.ox = pose.ox;
    k.oy = pose.oy;
    k.ownOffsets = pose.ownOffsets;
    return k;
}

const Pose& PoseOf(int32_t anim) {
    if (anim >= 0 && anim < static_cast<int32_t>(std::size(kPoses))) return kPoses[anim];
    return anim % 2 == 0 ? kHurtRight : kHurtLeft;
}

const Pose* CarryPoseOf(int32_t anim) {
    // A negative pose, which play never sets, takes the falling row of its side.
    if (anim < 0) anim = anim % 2 == 0 ? 8 : 9;
    for (const CarryPose& c : kCarryPoses) {
        if (c.anim == anim) return &c.pose;
    }
    return nullptr;
}

void Queue(int32_t slot, float sx, float sy, float sw, float sh, float w, float h, float dx, float dy,
           uint32_t color, int32_t angle) {
    Quad(slot, sx, sy, sw, sh, dx, dy, w, h, color, angle);
}

}  // namespace

void cPlayer::Draw() {
    if (!stagePlay.pauseOpen && stagePlay.hitStopFrames <= 0) ++animFrame;
    drawOffsetX = drawOffsetY = 0;
    if (!onLadder) {
        if (anim == 41) anim = 7;
        if (anim == 40) anim = 6;
    }

    const Pose* carried = carrying ? CarryPoseOf(anim) : nullptr;
    Cell cell = PoseCell(carried != nullptr ? *carried : PoseOf(anim), animFrame);
    // Carrying, a pose drawn from the first table keeps only the offsets it sets itself.
    if (carrying && !cell.ownOffsets) cell.ox = cell.oy = 0;
    spriteWidth = cell.w;
    spriteHeight = cell.h;
    drawOffsetX = cell.ox;
    drawOffsetY = cell.oy;

    if (anim == kPoseTakeMagic && animFrame >= kTakeMagicFrames) {
        animFrame = 0;
        if (savedAnim == 18 || savedAnim == 20) {
            anim = 0;
        } else if (savedAnim == 19 || savedAnim == 21) {
            anim = 1;
        } else if (savedAnim == kPoseTakeMagic) {
            anim = vx <= 0.0f ? 1 : 0;
        } else {
            anim = savedAnim;
        }
        stagePlay.eventLock = 0;
    }

    const bool small = magic == kMagicSmall;
    const bool running = anim == 4 || anim == 5;
    if (small) {
        spriteWidth /= 2;
        spriteHeight /= 2;
        drawOffsetY = 5;
    }
    if (running) drawOffsetY = small ? 6 : drawOffsetY - 2;
    if (anim == 18 || anim == 19) drawOffsetY = 18;
    if (anim == 43) drawOffsetY = 7;
    if (anim == 24 || anim == 25) drawOffsetY = 5;

    const float camX = gameCamera.x;
    const float camY = gameCamera.y;
    const float w = static_cast<float>(spriteWidth);
    const float h = static_cast<float>(spriteHeight);
    const float sx = static_cast<float>(cell.sx);
    const float sy = static_cast<float>(cell.sy);
    // The small form draws the whole cell at half its size.
    const float cellW = static_cast<float>(cell.w);
    const float cellH = static_cast<float>(cell.h);
    auto at = [&](float px, float py, uint32_t color) {
        Queue(SpriteSlots::kNuriha, sx, sy, cellW, cellH, w, h,
              px - camX - static_cast<float>(spriteWidth / 2 + drawOffsetX),
              py - camY - static_cast<float>(spriteHeight / 2 + drawOffsetY), color, 0);
    };

    const bool trail = ((magic == kMagicHighSpeed || magic == kMagicInvincible) && magicActive) ||
                       (magic == kMagicBroom && actionLock);
    if (trail && !(small && running)) {
        at(lastX - 4.0f * vx, lastY - 4.0f * vy, 0x8CB4B4FF);
        at(lastX - 2.0f * vx, lastY - 2.0f * vy, 0xC8B4B4FF);
    }
    if (hurt) {
        if (animFrame % 2 == 0) at(lastX, lastY, 0xC8FFFFFF);
    } else {
        at(lastX, lastY, 0xFFFFFFFF);
    }
    if (magic == kMagicRolling) {
        Queue(SpriteSlots::kAddEffect, 0, 392, 79, 79, 79, 79, lastX - camX - 40.0f, lastY - camY - 42.0f,
              0x96FFFFFF, rollAngle);
    }
}
