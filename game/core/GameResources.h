// The game's resource tables addressed by fixed numbers: the sound handles of the sound effects and
// voices, and the sprite-slot helpers.
#pragma once

#include <cstdint>

#include "engine/core/VelaSound.h"

constexpr int32_t kSeCount = 65;
constexpr int32_t kVoiceCount = 116;

// Entries of seHandles by the file they hold.
enum SeId : int32_t {
    kSeTuepoko = 9,     // "SE/tuepoko.wav"
    kSeStump = 15,      // "SE/stump.wav"
    kSeEnemyDead = 41,  // "SE/enemydead.wav"
    kSeFreeze = 44,     // "SE/freeze.wav" (entry 47 holds the same file)
};

// Engine sound handles; kNoSound (-1) means none, and playing it does nothing.
extern VelaSound::SoundHandle seHandles[kSeCount];
extern VelaSound::SoundHandle voiceHandles[kVoiceCount];

// Plays a sound effect by its entry, layer 0.
void PlaySe(int32_t id);

// Sprite slots. loadSpriteById loads the named image into a slot without releasing what the slot
// held; releaseSprite frees a slot. Both write their log line to standard output.
void loadSpriteById(const char* name, int32_t slot, int32_t capacity);
void releaseSprite(int32_t slot);
