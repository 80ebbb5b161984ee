// The heroine's picture: the cell of her sheet for each pose and frame, her after-images and the ball.
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

constexpr int32_t kSlotHeroine = 24;
constexpr int32_t kSlotBall = 35;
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

struct Counter {
    int32_t& f;
    void Wrap(int32_t n) {
        if (f > n - 1) f = 0;
    }
    void Hold(int32_t n) {
        if (f > n) f = n;
    }
};

Cell CarryCell(int32_t anim, Counter c) {
    const bool right = anim % 2 == 0;
    const int32_t& f = c.f;
    Cell k;
    k.oy = 0;
    switch (anim) {
        case 0:
        case 1:
            c.Wrap(48);
            k.sx = (f / 12 + (right ? 8 : 12)) * 40;
            break;
        case 2:
        case 3:
            c.Wrap(48);
            k.sy = 160;
            k.sx = (f / 8) * 40 + (right ? 480 : 720);
            break;
        case 6:
        case 7:
            c.Wrap(18);
            k.w = k.h = 80;
            k.sy = 400;
            k.sx = (f / 6 + (right ? 3 : 6)) * 80;
            break;
        default:  // 8, 9
            c.Wrap(18);
            k.sy = 400;
            k.sx = (f / 6 + (right ? 0 : 3)) * 40;
            break;
    }
    return k;
}

Cell PoseCell(int32_t anim, Counter c) {
    const bool right = anim % 2 == 0;
    const int32_t& f = c.f;
    Cell k;
    switch (anim) {
        case 0:
        case 1:
            c.Wrap(48);
            k.sx = (f / 12) * 40 + (right ? 0 : 160);
            break;
        case 2:
        case 3:
            c.Wrap(48);
            k.sy = 160;
            k.sx = (f / 8) * 40 + (right ? 0 : 240);
            break;
        case 4:
        case 5:
            c.Wrap(36);
            k.w = 80;
            k.sy = 320;
            k.sx = (f / 6) * 80 + (right ? 0 : 480);
            break;
        case 6:
        case 7:
            c.Wrap(18);
            k.w = 80;
            k.sy = 240;
            k.sx = (f / 6 + (right ? 3 : 6)) * 80;
            break;
        case 8:
        case 9:
            c.Wrap(18);
            k.sy = 240;
            k.sx = (f / 6) * 40 + (right ? 0 : 120);
            break;
        case 10:
        case 11:
            c.Wrap(20);
            k.w = 80;
            k.h = 74;
            k.sy = 768;
            k.sx = (f / 5) * 80 + (right ? 0 : 320);
            break;
        case 12:
        case 13:
            c.Hold(10);
            k.sy = 80;
            k.sx = (f / 3) * 40 + (right ? 0 : 160);
            break;
        case 16:
        case 17:
            c.Wrap(15);
            k.w = 80;
            k.sy = 480;
            k.sx = (f / 5) * 80 + (right ? 0 : 240);
            break;
        case 18:
        case 19:
            c.Wrap(24);
            k.w = 122;
            k.h = 104;
            k.sy = right ? 560 : 664;
            k.sx = (f / 3) * 122;
            break;
        case 20:
        case 21:
            c.Wrap(32);
            k.w = 58;
            k.sy = 480;
            k.sx = (f / 8) * 58 + (right ? 480 : 712);
            k.ox = right ? 10 : -10;
            k.ownOffsets = true;
            break;
        case 24:
        case 25:
            c.Wrap(16);
            k.w = 32;
            k.h = 74;
            k.sy = 1038;
            k.sx = (f / 4) * 32 + (right ? 336 : 208);
            break;
        case 26:
        case 27:
            c.Hold(195);
            k.w = k.h = 78;
            k.oy = 6;
            k.ownOffsets = true;
            if (f < 32) {
                k.sy = right ? 0 : 156;
                k.sx = (f / 4) * 78 + 960;
            } else {
                k.sy = right ? 78 : 234;
                k.sx = ((f - 32) / 15) * 78 + 960;
            }
            break;
        case 28:
        case 29:
            c.Hold(23);
            k.w = 60;
            k.sy = right ? 393 : 313;
            k.sx = (f / 4 + 16) * 60;
            break;
        case 30:
        case 31:
            c.Hold(15);
            k.w = 60;
            k.sy = right ? 393 : 313;
            k.sx = (f / 4 + 23) * 60;
            break;
        case 32:
        case 33:
            c.Hold(20);
            k.w = 129;
            k.h = 119;
            k.sy = 1260;
            k.sx = (f / 3 + (right ? 0 : 7)) * 129;
            k.ox = right ? -25 : 25;
            k.oy = 30;
            k.ownOffsets = true;
            break;
        case 34:
        case 35:
            c.Hold(23);
            k.w = 129;
            k.h = 119;
            k.sy = f < 21 ? 1379 : 1498;
            k.sx = f < 21 ? (f / 3 + (right ? 0 : 7)) * 129 : (right ? 0 : 903);
            k.ox = right ? -25 : 25;
            k.oy = 30;
            k.ownOffsets = true;
            break;
        case 36:
        case 37:
            c.Hold(35);
            k.w = 129;
            k.h = 119;
            k.sy = f < 18 ? 1498 : 1617;
            k.sx = f < 18 ? (f / 3 + (right ? 1 : 8)) * 129 : ((f - 18) / 3 + (right ? 0 : 7)) * 129;
            k.ox = right ? -25 : 25;
            k.oy = 30;
            k.ownOffsets = true;
            break;
        case 38:
        case 39:
            c.Hold(49);
            k.w = 131;
            k.h = 106;
            if (f < 27) {
                k.sy = right ? 768 : 980;
                k.sx = (f / 3) * 131 + 800;
            } else {
                k.sy = right ? 874 : 1086;
                k.sx = ((f - 27) / 3) * 131 + 800;
            }
            k.ox = 4;
            k.oy = 16;
            k.ownOffsets = true;
            break;
        case 40:
            c.Wrap(24);
            k.sx = 780 - (f / 12) * 40;
            break;
        case 41:
            c.Wrap(24);
            k.sx = 740 + (f / 12) * 40;
            break;
        case 42:
            c.f = 0;
            k.sx = 740;
            break;
        case 43:
            c.Wrap(20);
            k.w = 52;
            k.h = 74;
            k.sy = 1038;
            k.sx = (f / 5) * 52;
            break;
        case kPoseTakeMagic:
            k.w = 80;
            k.sy = 80;
            k.sx = f <= 23 ? (f / 3 + 4) * 80 : 880;
            break;
        case 45:
            c.Hold(88);
            k.w = 80;
            k.h = 98;
            k.oy = 17;
            k.ownOffsets = true;
            k.sy = f < 36 ? 842 : 940;
            if (f < 36) {
                k.sx = (f / 4) * 80;
            } else if (f < 65) {
                k.sx = ((f - 36) / 7) * 80;
            } else {
                k.sx = ((f - 65) / 4) * 80 + 320;
            }
            break;
        default:
            // The hurt pose; the poses of going down (22, 23) have no cell of their own and show it too.
            c.f = 0;
            k.w = 50;
            k.sx = right ? 640 : 690;
            break;
    }
    return k;
}

bool HasCarryRow(int32_t anim) { return anim <= 3 || (anim >= 6 && anim <= 9); }

void Queue(int32_t slot, float sx, float sy, float sw, float sh, float w, float h, float dx, float dy,
           uint32_t color, int32_t angle) {
    StageQuad q;
    q.slot = slot;
    q.src = {sx, sy, sw, sh};
    q.dst = {dx, dy, w, h};
    q.color = color;
    q.angle = angle;
    stageServices.queueQuad(q);
}

}  // namespace

void cPlayer::Draw() {
    if (!stagePlay.pauseOpen && stagePlay.hitStopFrames <= 0) ++animFrame;
    drawOffsetX = drawOffsetY = 0;
    if (!onLadder) {
        if (anim == 41) anim = 7;
        if (anim == 40) anim = 6;
    }

    Cell cell = carrying && HasCarryRow(anim) ? CarryCell(anim, Counter{animFrame})
                                              : PoseCell(anim, Counter{animFrame});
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

    const float camX = stageServices.cameraX();
    const float camY = stageServices.cameraY();
    const float w = static_cast<float>(spriteWidth);
    const float h = static_cast<float>(spriteHeight);
    const float sx = static_cast<float>(cell.sx);
    const float sy = static_cast<float>(cell.sy);
    // The small form draws the whole cell at half its size.
    const float cellW = static_cast<float>(cell.w);
    const float cellH = static_cast<float>(cell.h);
    auto at = [&](float px, float py, uint32_t color) {
        Queue(kSlotHeroine, sx, sy, cellW, cellH, w, h,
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
        Queue(kSlotBall, 0, 392, 79, 79, 79, 79, lastX - camX - 40.0f, lastY - camY - 42.0f, 0x96FFFFFF,
              rollAngle);
    }
}
