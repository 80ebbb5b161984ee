#include "game/core/GameResources.h"

VelaSound::SoundHandle seHandles[kSeCount] = {};
VelaSound::SoundHandle voiceHandles[kVoiceCount] = {};

namespace {

struct HandleInit {
    HandleInit() {
        for (auto& h : seHandles) h = VelaSound::kNoSound;
        for (auto& h : voiceHandles) h = VelaSound::kNoSound;
    }
} handleInit;

}  // namespace

void PlaySe(int32_t id) {
    if (id < 0 || id >= kSeCount) return;
    VelaSound::Play(seHandles[id], 0);
}
