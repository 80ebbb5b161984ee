#include "game/core/cEventImages.h"

#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"

cEventImages eventImages;

namespace {

constexpr int32_t kCapacity = 300;

// One picture's fade for this frame; true when it is to be drawn.
bool StepFade(int32_t& alpha, uint8_t show, uint8_t& fading) {
    fading = 1;
    alpha += show ? 4 : -4;
    // CHANGEF hurries the fade.
    if (heldButtons & kButtonChangeF) alpha += show ? 50 : -50;
    if (alpha >= 255) {
        alpha = 255;
        fading = 0;
    } else if (alpha <= 0) {
        alpha = 0;
        fading = 0;
    }
    return alpha > 0;
}

void Draw(int32_t slot, int32_t alpha) {
    StageQuad q;
    q.slot = slot;
    q.src = {0.0f, 0.0f, 800.0f, 600.0f};
    q.dst = q.src;
    q.color = static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFFu;
    stageServices.queueQuad(q);
}

void Load(int32_t id, bool second) {
    // An id without a picture leaves the slot (and whatever it shows) as it was; a picture that is
    // loaded replaces the one before, which loadSpriteById releases.
    if (const char* file = EventImageFile(id, second))
        loadSpriteById(file, second ? kEventImageSlot2 : kEventImageSlot1, kCapacity);
}

}  // namespace

void LoadEventImage(int32_t id) { Load(id, false); }

void LoadEventImage2(int32_t id) { Load(id, true); }

void DrawEventImages() {
    cEventImages& e = eventImages;
    if (StepFade(e.alpha1, e.show1, e.fading1) && spriteTable.size() > kEventImageSlot1)
        Draw(kEventImageSlot1, e.alpha1);
    if (StepFade(e.alpha2, e.show2, e.fading2) && spriteTable.size() > kEventImageSlot2)
        Draw(kEventImageSlot2, e.alpha2);
}

void ReleaseEventImages() {
    releaseSprite(kEventImageSlot1);
    releaseSprite(kEventImageSlot2);
    releaseSprite(67);
    eventImages = cEventImages{};
}
