/*
 * Draws a two-layer darkness mask over the heroine. DrawSprite picks dark or light from her magic,
 * fades both alphas toward that state and sparkles round her when lit and unpaused. It then queues
 * both layers at one spot, with MaskTop giving the vertical placement; being always active, it
 * draws wherever the view is.
 */
#include "game/objects/scene/Kurayami.h"

#include <algorithm>

#include "game/core/FloatConvert.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"

namespace {

// The mask's cells are stretched four times over a picture twice the view's size each way.
constexpr float kMaskWidth = 1600.0f;
constexpr float kMaskHeight = 1200.0f;
constexpr float kCellWidth = 400.0f;
constexpr float kCellHeight = 300.0f;
constexpr int32_t kSparkleEffect = 28;
constexpr int32_t kGlitterEffect = 54;

// Queues one 400x300 cell stretched over the whole mask; the alpha goes in the top byte over
// white, so 150 gives 0x96FFFFFF.
void Mask(float cellX, float left, float top, int32_t alpha) {
    StageQuad q;
    q.slot = Kurayami::kMaskSlot;
    q.src = {cellX, 0.0f, kCellWidth, kCellHeight};
    q.dst = {left, top, kMaskWidth, kMaskHeight};
    q.color = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
    stageServices.queueQuad(q);
}

}  // namespace

Kurayami::Kurayami() {
    kind = kKind;
    alwaysActive = 1;
}

// Example: with the camera at y 1000 and the heroine at y 1300, the result is 1300 − 1000 − 600 =
// −300, putting the hole at screen y 300. Follow mode clamps against the map's top and height,
// auto-scroll against the view's top and bottom, and any other mode is unclamped.
float Kurayami::MaskTop(float playerY) {
    if (gameCamera.mode == cGameCamera::kFollow) {
        if (playerY < 0.0f) return -kMaskHeight / 2.0f;
        if (playerY > static_cast<float>(mapBase.height)) return 0.0f;
    } else if (gameCamera.mode == cGameCamera::kAutoScroll) {
        if (playerY < gameCamera.y) return -kMaskHeight / 2.0f;
        if (playerY > gameCamera.y + 600.0f) return 0.0f;
    }
    return playerY - gameCamera.y - kMaskHeight / 2.0f;
}

void Kurayami::DrawSprite() {
    // Wrapping past 999 keeps the counter bounded for the sparkle timers below.
    if (animFrame > 999) animFrame = 0;
    dark = player.magic == kLightMagic ? 0 : 1;
    if (dark) {
        // Starting from 150, an alpha reaches 255 in 53 frames and 0 in 75.
        darkAlpha = std::min(darkAlpha + kFadeStep, 255);
        lightAlpha = std::max(lightAlpha - kFadeStep, 0);
    } else {
        lightAlpha = std::min(lightAlpha + kFadeStep, 255);
        darkAlpha = std::max(darkAlpha - kFadeStep, 0);
        if (!stagePlay.pauseOpen) {
            // Her position is cut to whole pixels with the safe conversion: a position pushed beyond
            // the int range (or NaN) would make the plain cast undefined.
            const auto px = static_cast<float>(FloatConvert::ToInt(player.lastX));
            const auto py = static_cast<float>(FloatConvert::ToInt(player.lastY));
            if (animFrame % 10 == 0) ObjectHelpers::Effect(px, py, kSparkleEffect, 0, 0);
            if (animFrame % 18 == 0) ObjectHelpers::Effect(px, py, kGlitterEffect, 0, 0);
        }
    }
    // Stepping half the mask width back from her screen x centres the hole on her horizontally.
    const float left = player.lastX - gameCamera.x - kMaskWidth / 2.0f;
    const float top = MaskTop(player.lastY);
    Mask(0.0f, left, top, darkAlpha);
    Mask(kCellWidth, left, top, lightAlpha);
}
