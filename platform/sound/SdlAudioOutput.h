// An SDL audio device that pulls PCM from a callback on SDL's audio thread. Without a sound card
// (or server) SDL's dummy driver is chosen, which consumes the audio at its real rate, so headless
// runs keep the same timing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sound/SoundInterface.h"

namespace plat::sound {

class SdlAudioOutput {
  public:
    using Callback = void (*)(void* user, uint8_t* out, int bytes);

    // Opens and starts a device for `format` (8 or 16 bits, 1 or 2 channels) asking `periodFrames`
    // frames per callback; null when no driver can open one.
    static std::unique_ptr<SdlAudioOutput> Open(const WaveFormat& format, uint32_t periodFrames,
                                                Callback callback, void* user);
    // Closes the device; returns after the last callback has finished.
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // The driver SDL is using ("dummy" on a machine without sound).
    const char* DriverName() const;

  private:
    SdlAudioOutput() = default;
    uint32_t device_ = 0;
};

}  // namespace plat::sound
