// The sound device: creates primary and secondary buffers and duplicates over one mixer, and owns
// the audio output. Created by CreateSoundDevice and handed around as an ISoundDevice pointer; the
// last Release closes the output (buffers still held stay valid, silent).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/sound/Mixer.h"
#include "platform/sound/SoundInterface.h"

namespace plat::sound {

enum class OutputMode {
    // Mixed on SDL's audio thread into the audio device (the dummy driver when there is no sound).
    Device,
    // Nothing runs by itself: MixManual mixes on demand, so a test controls time and reads the
    // samples it hears.
    Manual,
};

// Creates a device with one reference (the caller's), output at 44,100 Hz, 16-bit stereo until the
// primary buffer's format is set. Null when the audio output cannot be opened.
ISoundDevice* CreateSoundDevice(OutputMode mode);
// As above, in the process's default mode (Device unless a test chose Manual).
ISoundDevice* CreateSoundDevice();
void SetDefaultOutputMode(OutputMode mode);
OutputMode GetDefaultOutputMode();

// Mixes `frames` frames in the primary buffer's format into `out` (frames x block bytes), advancing
// every playing buffer and signalling their notifications. False (and nothing written) for a device
// not made in manual mode.
bool MixManual(ISoundDevice* device, void* out, uint32_t frames);

class SoundDevice final : public ISoundDevice {
  public:
    SoundDevice(OutputMode mode, std::shared_ptr<Mixer> mixer) : mode_(mode), mixer_(std::move(mixer)) {}

    uint32_t AddRef() override;
    uint32_t Release() override;
    Result CreateSoundBuffer(const BufferDesc* desc, ISoundBuffer** out) override;
    Result DuplicateSoundBuffer(ISoundBuffer* original, ISoundBuffer** out) override;

    OutputMode Mode() const { return mode_; }
    Mixer& GetMixer() { return *mixer_; }

  private:
    ~SoundDevice() override;

    std::atomic<uint32_t> refs_{1};
    OutputMode mode_;
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace plat::sound
