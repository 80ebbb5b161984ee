#include "game/core/GameResources.h"

#include <cstdio>

VelaSound::SoundHandle seHandles[kSeCount] = {};
VelaSound::SoundHandle voiceHandles[kVoiceCount] = {};

namespace {

// Every entry is "none" until the resources are loaded.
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

// The texture and sprite of a slot are made by the texture and sprite modules, which join here when
// they exist; until then a load only writes its log line.
void loadSpriteById(const char* name, int32_t /*slot*/, int32_t /*capacity*/) {
    std::printf("【loadSprite】 filename: %s\n\n", name);
}

void releaseSprite(int32_t /*slot*/) { std::printf("【releaseSprite】\n"); }
