/*
 * Runs the cactus arm as a three-phase cycle in param3. Move grows or shrinks the half size along
 * dir and rebuilds the collision box every call, and DrawSprite stretches a strip of the sheet to
 * that size. Length, Move and DrawSprite all choose the field through Upright, so a dir other than
 * 2, 4, 6 or 8 counts as sideways for the length but gets no pinned box end and no drawing. Adjust
 * sets dir from the placed kind, and SetPosition uses the wall spikes' placement.
 */
#include "game/objects/desert/SabakuSaboten.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/hazards/Nobitoge.h"

namespace {
constexpr int32_t kRestCount = 60;
constexpr int32_t kMoveCount = 180;
constexpr int32_t kStep = 2;
constexpr float kStrip = 37.0f;

// Up and down arms (2 and 8) grow along halfHeight, all others along halfWidth.
bool Upright(int32_t dir) { return dir == 2 || dir == 8; }
}  // namespace

SabakuSaboten::SabakuSaboten() {
    kind = kKind;
    hp = 200.0f;
    maxFall = 0.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
    solid = 1;
    fixedBox = 1;
}

void SabakuSaboten::SetPosition(int32_t ix, int32_t iy) { Nobitoge::Place(*this, ix, iy); }

int32_t SabakuSaboten::Length() const { return Upright(dir) ? halfHeight : halfWidth; }

void SabakuSaboten::Move() {
    ++frame;
    // A reference, so the growing and shrinking phases write straight into halfHeight or
    // halfWidth.
    int32_t& length = Upright(dir) ? halfHeight : halfWidth;
    switch (param3) {
        case 0: {
            bool near;
            // Resting sets both half sizes every call, so each new cycle starts from an arm of
            // kShortest with a cross size of 10.
            if (Upright(dir)) {
                halfWidth = 10;
                halfHeight = kShortest;
                near = std::fabs(player.lastX - x) < 200.0f;
            } else {
                halfWidth = kShortest;
                halfHeight = 10;
                near = std::fabs(player.lastY - y) < 400.0f;
            }
            // Waking needs both the nearness test and more than kRestCount counts since the last
            // phase change; extended then switches DrawSprite to the animated strip.
            if (near && frame > kRestCount) {
                param3 = 1;
                frame = 0;
                extended = 1;
            }
            break;
        }
        case 1:
            // Because 240 - 40 is a multiple of kStep, the length lands exactly on kLongest after
            // 100 steps and then holds until the phase's count runs out.
            if (length < kLongest) length += kStep;
            if (frame > kMoveCount) {
                param3 = 2;
                frame = 0;
            }
            break;
        case 2:
            // Shrinks by the same steps back to exactly kShortest; extended stays set until the
            // phase ends, so the arm keeps animating while it draws back.
            if (length > kShortest) length -= kStep;
            if (frame > kMoveCount) {
                param3 = 0;
                frame = 0;
                extended = 0;
            }
            break;
        default:
            break;
    }
    const float w = static_cast<float>(halfWidth);
    const float h = static_cast<float>(halfHeight);
    boxLeft = x - w;
    boxRight = x + w;
    boxTop = y - h;
    boxBottom = y + h;
    // The root end is pinned 20 from the centre, so the box covers the root and the arm's side
    // only: for dir 2 with length 100 the box runs from y - 20 to y + 100.
    switch (dir) {
        case 2: boxTop = y - 20.0f; break;
        case 8: boxBottom = y + 20.0f; break;
        case 6: boxLeft = x - 20.0f; break;
        case 4: boxRight = x + 20.0f; break;
        default: break;
    }
}

void SabakuSaboten::DrawSprite() {
    const float len = static_cast<float>(Length());
    float k = 0.0f;
    if (extended) {
        if (animFrame > 19) animFrame = 0;
        // animFrame 0 to 19 gives k 0 to 4, one of five strip columns or rows.
        k = static_cast<float>(animFrame / 4);
    }
    // The sheet holds each arm with its tip at a fixed edge (the top for up, the bottom for down, x 240
    // for the sideways ones), so any length is a run of the strip from that edge.
    switch (dir) {
        case 2:
            if (extended) {
                // The source starts len above row 220 and is len + 20 tall, so its bottom always
                // sits at row 240 whatever the length.
                ObjectHelpers::QueueCellScaled(SpriteSlots::kSabakuEnemy, kStrip * (k + 5.0f), 220.0f - len,
                                               kStrip, len + 20.0f, x - 20.0f, y - 20.0f, kStrip,
                                               len + 20.0f);
            } else {
                // At rest the arm uses the fixed column at 185, with a source len tall ending at
                // row 240, stretched to len + 20.
                ObjectHelpers::QueueCellScaled(SpriteSlots::kSabakuEnemy, 185.0f, 240.0f - len, kStrip, len,
                                               x - 20.0f, y - 20.0f, kStrip, len + 20.0f);
            }
            break;
        case 4:
            // The destination's left edge moves left by len, so the drawing always ends 20 right
            // of the centre: x - len + 20 + len = x + 20.
            ObjectHelpers::QueueCellScaled(SpriteSlots::kSabakuEnemy, 240.0f, 240.0f + kStrip * k,
                                           extended ? len + 20.0f : len, kStrip, x - len + 20.0f, y - 20.0f,
                                           len, kStrip);
            break;
        case 6:
            ObjectHelpers::QueueCellScaled(SpriteSlots::kSabakuEnemy, 240.0f - len, 240.0f + kStrip * k, len,
                                           kStrip, x - 20.0f, y - 20.0f, len, kStrip);
            break;
        case 8:
            ObjectHelpers::QueueCellScaled(SpriteSlots::kSabakuEnemy, kStrip * k, 0.0f, kStrip, len,
                                           x - 20.0f, y - len + 20.0f, kStrip, len);
            break;
        default:
            break;
    }
}

// Kinds 87 to 90 map to dir 2, 4, 6, 8: kind 89 gives 2 * 2 + 2 = 6.
void SabakuSaboten::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.dir = 2 * (at.kind - kKind) + 2; }
