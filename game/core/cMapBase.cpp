#include "game/core/cMapBase.h"

#include <cmath>
#include <iterator>

#include "engine/core/VelaMath.h"
#include "game/core/GameResources.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

cMapBase mapBase;
int32_t backgroundId = 0;

namespace {

constexpr uint32_t kOpaque = 0xFFFFFFFFu;
constexpr uint32_t WhiteAlpha(int32_t alpha) {
    return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
}

constexpr float kScreenW = 800.0f;
constexpr float kScreenH = 600.0f;

const BackgroundSet kBackgroundSets[] = {
    {0, "img/bg/1_1_b.png", 600, nullptr, "img/bg/1_1_f.png", "img/mapchip/chipset_01.png"},
    {10, "img/bg/1_1_b1.png", 600, nullptr, "img/bg/1_1_f1.png", "img/mapchip/chipset_01.png"},
    {11, "img/bg/1_1_b2.png", 600, nullptr, "img/bg/1_1_f2.png", "img/mapchip/chipset_01.png"},
    {20, "img/bg/2_1_b.png", 600, nullptr, "img/bg/2_1_f.png", "img/mapchip/chipset_02.png"},
    {30, "img/bg/3_1_b.png", 600, nullptr, "img/bg/3_1_f.png", "img/mapchip/chipset_04.png"},
    {31, "img/bg/3_2_b.png", 600, nullptr, "img/bg/3_2_f.png", "img/mapchip/chipset_04.png"},
    {32, "img/bg/3_3_b.png", 600, nullptr, "img/bg/3_3_f.png", "img/mapchip/chipset_04.png"},
    {40, "img/bg/4_1_b.png", 600, nullptr, "img/bg/4_1_f.png", "img/mapchip/chipset_05.png"},
    {50, "img/bg/5_1_b.png", 600, nullptr, "img/bg/5_1_f.png", "img/mapchip/chipset_06.png"},
    {51, "img/bg/5_2_b.png", 300, nullptr, nullptr, "img/mapchip/chipset_06.png"},
    {60, "img/bg/6_1_b.png", 600, "img/bg/6_1_m.png", "img/bg/6_1_f.png", "img/mapchip/chipset_16.png"},
    {61, "img/bg/6_2_b.png", 600, "img/bg/6_2_m.png", nullptr, "img/mapchip/chipset_16.png"},
    {70, "img/bg/7_1_b.png", 600, "img/bg/7_1_m.png", "img/bg/7_1_f.png", "img/mapchip/chipset_16.png"},
    {80, "img/bg/8_1_b.png", 600, "img/bg/8_1_m.png", "img/bg/8_1_f.png", "img/mapchip/chipset_16.png"},
    {89, "img/bg/w7boss_b.png", 600, nullptr, "img/bg/w7boss_f.png", "img/mapchip/chipset_16.png"},
    {90, "img/bg/staff_b.png", 600, nullptr, "img/bg/staff_f.png", "img/mapchip/chipset_16.png"},
    {92, "img/bg/9_2_b.png", 600, "img/bg/9_2_m.png", "img/bg/9_2_f.png", "img/mapchip/chipset_19.png"},
    {100, "img/bg/9_1_b.png", 600, nullptr, "img/bg/9_1_f.png", "img/mapchip/chipset_16.png"},
};

const char* const kChipsets[] = {
    "img/mapchip/chipset_01.png",
    "img/mapchip/chipset_01.png",
    "img/mapchip/chipset_02.png",
    "img/mapchip/chipset_04.png",  // 3 and 4 name each other's sheet
    "img/mapchip/chipset_03.png",
    "img/mapchip/chipset_05.png",
    "img/mapchip/chipset_06.png",
    nullptr,
    nullptr,
    nullptr,  // 7-9: none
    "img/mapchip/chipset_10.png",
    "img/mapchip/chipset_11.png",
    "img/mapchip/chipset_12.png",
    "img/mapchip/chipset_13.png",
    "img/mapchip/chipset_14.png",
    "img/mapchip/chipset_15.png",
    "img/mapchip/chipset_16.png",
    "img/mapchip/chipset_17.png",
    "img/mapchip/chipset_18.png",
    "img/mapchip/chipset_19.png",
};

// `v` reduced by `period` while it is above it, into (0, period]. Far values (and values a float can
// no longer step by `period`) are brought there at once instead of one step at a time.
float ReduceAbove(float v, float period) {
    if (!(v > period)) return v;
    if (!std::isfinite(v)) return period;
    if (v <= period * 64.0f) {
        while (v > period) v -= period;
        return v;
    }
    const float r = std::fmod(v, period);
    return r == 0.0f ? period : r;
}

// `v` within [0, period): the same picture of a layer that repeats every `period` pixels.
float Wrap(float v, float period) {
    if (!(period > 0.0f)) return v;
    if (!std::isfinite(v)) return 0.0f;
    float r = std::fmod(v, period);
    if (r < 0.0f) r += period;
    return r >= period ? 0.0f : r;
}

// Clamped to lo .. hi; a NaN (a division of 0 by 0 over a map the size of the screen) gives lo,
// infinities give the bound on their side.
float Clamp(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

// Follow-mode parallax along one axis from the player's position p: the front layer moves at 0.6 of
// it, the middle at 0.4, the back at 0.2; held near the map's start and end.
void FollowParallax(float p, float far, float* front, float* middle, float* back) {
    if (p > 360.0f && p < far) {
        *front = p * 0.6f;
        *middle = p * 0.4f;
        *back = p * 0.2f;
    }
    if (p > far) {
        *front = far * 0.6f;
        *middle = far * 0.4f;
        *back = far * 0.2f;
    }
    if (p < 360.0f) {
        *front = 216.0f;
        *middle = 144.0f;
        *back = 72.0f;
    }
}

// An alpha that swings between `low` and `high`, by `step` a frame.
void Pulse(int32_t* alpha, uint8_t* rising, int32_t step, int32_t low, int32_t high) {
    if (*rising == 0) {
        *alpha -= step;
        if (*alpha <= low) *rising = 1;
    }
    if (*rising == 1) {
        *alpha += step;
        if (*alpha > high) *rising = 0;
    }
}

// The layer offset of the horizontal (or vertical) camera mapping: the layer slides across its
// image as the camera crosses the map.
float CameraMapping(float camera, float image, float map, float span, float screen, float divisorCut) {
    if (image <= map) return (camera + 40.0f) * (image - screen) / (map - divisorCut);
    return (camera + 40.0f + image - map) * (image - screen) / (span - divisorCut);
}

class Composer {
  public:
    explicit Composer(std::vector<StageQuad>* quads) : quads_(quads) {}

    void Quad(int32_t slot, StageRect src, StageRect dst, uint32_t colour) {
        StageQuad q;
        q.slot = slot;
        q.src = src;
        q.dst = dst;
        q.color = colour;
        quads_->push_back(q);
    }

    // A layer across the screen from (u, v); past u 1248 the view runs over the image's right edge
    // and continues from its left edge.
    void HorizontalWrap(int32_t slot, float u, float v, float w, uint32_t colour) {
        if (u <= 1248.0f) {
            Quad(slot, {u, v, kScreenW, kScreenH}, {0.0f, 0.0f, kScreenW, kScreenH}, colour);
            return;
        }
        const float first = w - u;
        Quad(slot, {u, v, first, kScreenH}, {0.0f, 0.0f, first, kScreenH}, colour);
        Quad(slot, {0.0f, v, kScreenW - first, kScreenH}, {first, 0.0f, kScreenW - first, kScreenH}, colour);
    }

    // The same downwards: past v 424 the view continues from the image's top.
    void VerticalWrap(int32_t slot, float u, float v, float h, uint32_t colour) {
        if (v <= 424.0f) {
            Quad(slot, {u, v, kScreenW, kScreenH}, {0.0f, 0.0f, kScreenW, kScreenH}, colour);
            return;
        }
        const float first = h - v;
        Quad(slot, {u, v, kScreenW, first}, {0.0f, 0.0f, kScreenW, first}, colour);
        Quad(slot, {u, 0.0f, kScreenW, kScreenH - first}, {0.0f, first, kScreenW, kScreenH - first}, colour);
    }

  private:
    std::vector<StageQuad>* quads_;
};

}  // namespace

const BackgroundSet* FindBackgroundSet(int32_t id) {
    for (const BackgroundSet& set : kBackgroundSets) {
        if (set.id == id) return &set;
    }
    return nullptr;
}

const char* cMapBase::ChipsetFileName(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(std::size(kChipsets))) return nullptr;
    return kChipsets[id];
}

void cMapBase::LoadChipset(int32_t id) {
    releaseSprite(kChipSheetSlot);
    if (const char* file = ChipsetFileName(id)) loadSpriteById(file, kChipSheetSlot, kChipSheetCapacity);
}

void cMapBase::SetDefaultLayerSizes() {
    backWidth = middleWidth = frontWidth = 2048.0f;
    backHeight = middleHeight = frontHeight = 1024.0f;
}

void LoadStageBackground(int32_t id) {
    backgroundId = id;
    mapBase.SetDefaultLayerSizes();
    if (id == 100) mapBase.backWidth = mapBase.frontWidth = 1365.0f;
    if (id == 70) mapBase.backWidth = mapBase.middleWidth = mapBase.frontWidth = 1024.0f;

    releaseSprite(cMapBase::kBackSlot);
    releaseSprite(cMapBase::kFrontSlot);
    releaseSprite(cMapBase::kMiddleSlot);

    const BackgroundSet* set = FindBackgroundSet(id);
    if (!set) return;
    areaInfo.bgBackShown = 1;
    areaInfo.bgMiddleShown = set->middle ? 1 : 0;
    areaInfo.bgFrontShown = set->front ? 1 : 0;
    loadSpriteById(set->back, cMapBase::kBackSlot, set->backCapacity);
    if (set->middle) loadSpriteById(set->middle, cMapBase::kMiddleSlot, cMapBase::kLayerCapacity);
    if (set->front) loadSpriteById(set->front, cMapBase::kFrontSlot, cMapBase::kLayerCapacity);
    releaseSprite(cMapBase::kChipSheetSlot);
    loadSpriteById(set->chipSheet, cMapBase::kChipSheetSlot, cMapBase::kChipSheetCapacity);
}

void cMapBase::DrawBackground() {
    // The list lives on between frames, so a frame's background allocates nothing once it has run.
    backgroundQuads_.clear();
    backgroundQuads_.reserve(8);
    ComposeBackground(&backgroundQuads_);
    for (const StageQuad& q : backgroundQuads_) stageServices.queueQuad(q);
}

void cMapBase::ComposeBackground(std::vector<StageQuad>* quads) {
    cAreaInfo& a = areaInfo;
    const cGameCamera& cam = gameCamera;
    const int32_t set = backgroundId;
    const float mapW = static_cast<float>(width);
    const float mapH = static_cast<float>(height);
    Composer out(quads);

    // Spans: the size of each layer image that is larger than the map.
    if (mapW < frontWidth) a.bgSpanFrontW = static_cast<int32_t>(frontWidth);
    if (mapH < frontHeight) a.bgSpanFrontH = static_cast<int32_t>(frontHeight);
    if (mapW < backWidth) a.bgSpanBackW = static_cast<int32_t>(backWidth);
    if (mapH < backHeight) a.bgSpanBackH = static_cast<int32_t>(backHeight);
    if (mapW < middleWidth) a.bgSpanMiddleW = static_cast<int32_t>(middleWidth);
    if (mapH < middleHeight) a.bgSpanMiddleH = static_cast<int32_t>(middleHeight);

    // Parallax from the player's position while the camera follows.
    if (cam.mode == cGameCamera::kFollow) {
        if (set == 70) {
            FollowParallax(player.lastY, mapH - 440.0f, &a.bgFrontV, &a.bgMiddleV, &a.bgBackV);
            a.bgFrontV = ReduceAbove(a.bgFrontV, 1024.0f);
            a.bgMiddleV = ReduceAbove(a.bgMiddleV, 1024.0f);
            a.bgBackV = ReduceAbove(a.bgBackV, 1024.0f);
        }
        if (set == 51 || set == 61 || set == 70) {
            // vertical or fixed sets: nothing more
        } else if (set == 89) {
            // The boss room's layers drift on their own.
            a.bgFrontU = ReduceAbove(a.bgFrontU + 9.0f, 2048.0f);
            a.bgMiddleU = ReduceAbove(a.bgMiddleU + 14.0f, 2048.0f);
            a.bgBackU = ReduceAbove(a.bgBackU + 20.0f, 2048.0f);
            while (a.bgBackU < -2048.0f) a.bgBackU += 2048.0f;
        } else {
            const float px = cam.lookAhead + player.lastX;
            FollowParallax(px, mapW - 440.0f, &a.bgFrontU, &a.bgMiddleU, &a.bgBackU);
            a.bgFrontU = ReduceAbove(a.bgFrontU, 2048.0f);
            a.bgMiddleU = ReduceAbove(a.bgMiddleU, 2048.0f);
            a.bgBackU = ReduceAbove(a.bgBackU, 2048.0f);
        }
    }

    if (set == 51) a.bgBackU = 100.0f;

    // The auto-scroll drifts the layers at the parallax rates.
    if (cam.mode == cGameCamera::kAutoScroll && stagePlay.pauseOpen == 0 && stagePlay.eventLock == 0 &&
        cam.stopped == 0 && cam.scrollSpeed != 0.0f) {
        const uint16_t angle = static_cast<uint16_t>(cam.scrollAngle);
        const float dx = VelaMath::Cos(angle) * cam.scrollSpeed;
        const float dy = VelaMath::Sin(angle) * cam.scrollSpeed;
        a.bgFrontU += dx * 0.6f;
        a.bgMiddleU += dx * 0.4f;
        a.bgBackU += dx * 0.2f;
        a.bgFrontV += dy * 0.6f;
        a.bgMiddleV += dy * 0.4f;
        a.bgBackV += dy * 0.2f;
        // Nothing else brings the offsets back while the area scrolls: a long scroll would run them
        // past the image, where the wrap-around quads turn negative. The layers repeat with their
        // image size, so the offset is kept within one image.
        a.bgFrontU = Wrap(a.bgFrontU, frontWidth);
        a.bgMiddleU = Wrap(a.bgMiddleU, middleWidth);
        a.bgBackU = Wrap(a.bgBackU, backWidth);
        if (set == 70) {
            a.bgFrontV = Wrap(a.bgFrontV, frontHeight);
            a.bgMiddleV = Wrap(a.bgMiddleV, middleHeight);
            a.bgBackV = Wrap(a.bgBackV, backHeight);
        }
    }

    // Back and middle layers.
    if (set == 70 || set == 100) {
        const float cx = cam.x;
        a.bgBackU = CameraMapping(cx, backWidth, mapW, static_cast<float>(a.bgSpanBackW), kScreenW, kScreenW);
        a.bgMiddleU =
            CameraMapping(cx, middleWidth, mapW, static_cast<float>(a.bgSpanMiddleW), kScreenW, kScreenW);
        a.bgFrontU =
            CameraMapping(cx, frontWidth, mapW, static_cast<float>(a.bgSpanFrontW), kScreenW, kScreenW);
        const float most = set == 70 ? 224.0f : 565.0f;
        a.bgBackU = Clamp(a.bgBackU, 0.0f, most);
        a.bgMiddleU = Clamp(a.bgMiddleU, 0.0f, most);
        a.bgFrontU = Clamp(a.bgFrontU, 0.0f, most);
        if (set == 100) {
            out.Quad(cMapBase::kBackSlot, {a.bgBackU, a.bgBackV, kScreenW, kScreenH},
                     {0.0f, 0.0f, kScreenW, kScreenH}, kOpaque);
        }
    } else {
        out.HorizontalWrap(cMapBase::kBackSlot, a.bgBackU, a.bgBackV, backWidth, kOpaque);
        if (set == 61 && a.bgMiddleU <= 1248.0f) {
            Pulse(&a.bgPulseAlpha, &a.bgPulseRising, 2, 100, 249);
            out.HorizontalWrap(cMapBase::kMiddleSlot, a.bgMiddleU, a.bgMiddleV, middleWidth,
                               WhiteAlpha(a.bgPulseAlpha));
        } else {
            out.HorizontalWrap(cMapBase::kMiddleSlot, a.bgMiddleU, a.bgMiddleV, middleWidth, kOpaque);
        }
    }

    // Front layer.
    if (a.world == 5 || set == 89) {
        Pulse(&a.bgPulseAlpha, &a.bgPulseRising, 2, 50, 249);
        out.HorizontalWrap(cMapBase::kFrontSlot, a.bgFrontU, a.bgFrontV, frontWidth,
                           WhiteAlpha(a.bgPulseAlpha));
    } else if (set != 70) {
        out.HorizontalWrap(cMapBase::kFrontSlot, a.bgFrontU, a.bgFrontV, frontWidth, kOpaque);
    }

    if (set == 70) {
        // Set 70 scrolls vertically, all three layers wrapping downwards.
        out.VerticalWrap(cMapBase::kBackSlot, a.bgBackU, a.bgBackV, backHeight, kOpaque);
        Pulse(&a.bgPulseAlpha, &a.bgPulseRising, 2, 40, 249);
        Pulse(&a.bgPulseAlpha2, &a.bgPulseRising2, 1, 20, 239);
        out.VerticalWrap(cMapBase::kMiddleSlot, a.bgMiddleU, a.bgMiddleV, middleHeight,
                         WhiteAlpha(a.bgPulseAlpha));
        out.VerticalWrap(cMapBase::kFrontSlot, a.bgFrontU, a.bgFrontV, frontHeight,
                         WhiteAlpha(a.bgPulseAlpha2));
    } else {
        // Vertical mapping to the camera, for the next frame. The middle layer divides by the map
        // height itself where the others take 600 off it.
        const float cy = cam.y;
        a.bgFrontV =
            CameraMapping(cy, frontHeight, mapH, static_cast<float>(a.bgSpanFrontH), kScreenH, kScreenH);
        a.bgBackV =
            CameraMapping(cy, backHeight, mapH, static_cast<float>(a.bgSpanBackH), kScreenH, kScreenH);
        a.bgMiddleV =
            CameraMapping(cy, middleHeight, mapH, static_cast<float>(a.bgSpanMiddleH), kScreenH, 0.0f);
        a.bgFrontV = Clamp(a.bgFrontV, 0.0f, 424.0f);
        a.bgBackV = Clamp(a.bgBackV, 0.0f, 424.0f);
        a.bgMiddleV = Clamp(a.bgMiddleV, 0.0f, 424.0f);
    }
}
