#include "platform/sound/SdlAudioOutput.h"

#include <SDL.h>

#include <cstdio>

#include "platform/win/SdlOnDemand.h"

namespace plat::sound {

namespace {

SDL_AudioDeviceID OpenDevice(const WaveFormat& format, uint32_t periodFrames,
                             SdlAudioOutput::Callback callback, void* user) {
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(format.samplesPerSec);
    want.format = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = static_cast<Uint16>(periodFrames);
    want.callback = callback;
    want.userdata = user;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware differs, so the callback always gets the
    // format the mixer writes.
    return NURIHA_SDL(SDL_OpenAudioDevice)(nullptr, 0, &want, &have, 0);
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(const WaveFormat& format, uint32_t periodFrames,
                                                     Callback callback, void* user) {
    const bool wasInit = NURIHA_SDL(SDL_WasInit)(SDL_INIT_AUDIO) != 0;
    SDL_AudioDeviceID dev = 0;
    if (NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_AUDIO) == 0) {
        dev = OpenDevice(format, periodFrames, callback, user);
        if (dev == 0) NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_AUDIO);
    }
    // A machine without a sound card or server: SDL never picks the dummy driver by itself, so
    // ask for it (only when nobody else has the audio subsystem running on another driver).
    if (dev == 0 && !wasInit) {
        NURIHA_SDL(SDL_SetHintWithPriority)(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_AUDIO) == 0) {
            dev = OpenDevice(format, periodFrames, callback, user);
            if (dev == 0) NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_AUDIO);
        }
        NURIHA_SDL(SDL_ResetHint)(SDL_HINT_AUDIODRIVER);
    }
    if (dev == 0) {
        std::fprintf(stderr, "sound: no audio device (%s)\n", NURIHA_SDL(SDL_GetError)());
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    out->device_ = dev;
    NURIHA_SDL(SDL_PauseAudioDevice)(dev, 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) {
        NURIHA_SDL(SDL_CloseAudioDevice)(device_);
        NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_AUDIO);
    }
}

const char* SdlAudioOutput::DriverName() const {
    const char* name = NURIHA_SDL(SDL_GetCurrentAudioDriver)();
    return name ? name : "";
}

}  // namespace plat::sound
