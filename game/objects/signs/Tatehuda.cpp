/*
 * Runs the hint sign. Act goes through Watch, which records each tick whether she is within
 * kNearDistance and steps the base's frame count down while she is away. DrawSprite picks the
 * sign's cell by dir and hands the text for p3 to DrawBalloon. DrawBalloon steps the same count
 * toward kFullFrame while she is near, draws a balloon scaled by it, and writes the text at full
 * size. Adjust, given to the factory, turns the placed kind into dir.
 */
#include "game/objects/signs/Tatehuda.h"

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/signs/HintTexts.h"

using namespace ObjectHelpers;

namespace {

constexpr int32_t kTextFont = 0;

}  // namespace

Tatehuda::Tatehuda() { kind = kKind; }

void Tatehuda::Watch() {
    playerNear = PlayerWithin(*this, kNearDistance) ? 1 : 0;
    if (!playerNear && frame > 0) --frame;
}

void Tatehuda::Act() { Watch(); }

void Tatehuda::DrawBalloon(const char* text) {
    // With the base's own count each frame, the balloon opens by two a frame and closes by one.
    if (playerNear) {
        // The count stops rising here at 31, and the next check pulls it back to 30; the sound
        // plays when this step reaches 28.
        if (frame < 31) {
            ++frame;
            if (frame == 28) Sound("SE/usagitalk.wav");
        }
        if (frame > kFullFrame) frame = kFullFrame;
    } else if (frame > 0) {
        --frame;
    }
    const float f = static_cast<float>(frame);
    if (frame > 0) {
        StageQuad q;
        q.slot = SpriteSlots::kMain;
        q.src = {448.0f, 310.0f, 450.0f, 300.0f};
        // At f 30 this is {190, 110, 450, 300}, the source cell's own size; at f 1 it is {393,
        // 255, 15, 10}.
        q.dst = {400.0f - 7.0f * f, 5.0f * (52.0f - f), 15.0f * f, 10.0f * f};
        stageServices.queueQuad(q);
    }
    // The text also waits while the pause menu is open, and a null text draws only the balloon.
    if (frame >= kFullFrame && !stagePlay.pauseOpen && text != nullptr) {
        stageServices.queueText(kTextFont, text, 220, 180, 0xFFFFFFFF);
    }
}

void Tatehuda::DrawSprite() {
    float sx = 320.0f;
    float sy = 0.0f;
    // dir 0-2 take the top row at 320, 358 and 396; any dir outside 0-4 falls back to the cell at
    // 320, 0.
    if (dir >= 0 && dir <= 2) {
        sx = 320.0f + 38.0f * static_cast<float>(dir);
    } else if (dir == 3) {
        sy = 56.0f;
    } else if (dir == 4) {
        sx = 396.0f;
        sy = 56.0f;
    }
    QueueCell(SpriteSlots::kCommonObj, sx, sy, 38.0f, 56.0f, x - 19.0f, y - 35.0f);
    DrawBalloon(HintTexts::Hint(param3));
}

void Tatehuda::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    int32_t look = 0;
    // look counts the kinds of the ranges passed: kind 214 skips 203-205 (3) and gets dir 3; 216
    // gets 4. A kind in no range leaves dir as it was.
    for (const KindRange& r : kFacts.kinds) {
        if (at.kind >= r.first && at.kind <= r.last) {
            o.dir = look + at.kind - r.first;
            return;
        }
        look += r.last - r.first + 1;
    }
}
