// The mixer shared by a sound device and all of its buffers: the output format, the list of
// buffers, the master level, and the mixing of every playing buffer into output frames. One lock
// guards all of it, so the main thread, the music threads and the audio thread see each buffer
// change whole. Buffers keep the mixer alive through shared ownership, so any release order is safe.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/SoundInterface.h"

namespace plat::sound {

class SoundBuffer;
class SdlAudioOutput;

// Amplitude factor of a level in hundredths of a decibel: 10^(v/2000). The floor (kVolumeMin)
// is silence, and levels above 0 are held at 0: nothing is ever amplified.
float LevelToAmplitude(int32_t hundredthsDb);

// Left and right gains of a pan: the channel opposite the pan is attenuated, the other stays full.
void PanToGains(int32_t pan, float* left, float* right);

// PCM that the mixer can read: tag 1, 1-2 channels, 8 or 16 bits, a matching block alignment and
// a rate within the range a buffer frequency may take.
bool IsSupportedFormat(const WaveFormat& format);

constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 200000;

class Mixer {
  public:
    explicit Mixer(const WaveFormat& output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The lock every buffer takes for its state.
    std::mutex& Mutex() { return mutex_; }

    // Buffers register for their whole life (caller holds the lock).
    void AttachLocked(SoundBuffer* buffer);
    void DetachLocked(SoundBuffer* buffer);

    WaveFormat OutputFormat();
    WaveFormat OutputFormatLocked() const { return format_; }
    // Changes the output format; with a live output the audio device is reopened at the new rate.
    Result SetOutputFormat(const WaveFormat& format);
    void SetMasterLevel(int32_t hundredthsDb);
    int32_t MasterLevel();
    // Frames the audio device asks for at once: the power of two that first reaches 10 ms at the
    // output rate (so 10-20 ms). Also the distance of a playing buffer's write cursor.
    uint32_t PeriodFramesLocked() const;

    // Mixes `frames` output frames of every playing buffer into `out`, in the output format;
    // advances the buffers and signals their notifications.
    void Mix(void* out, uint32_t frames);

    // Opens the SDL audio device that pulls Mix from its own thread. False when none can be opened.
    bool OpenOutput();
    // Stops the audio thread; Mix is called no more from it.
    void CloseOutput();
    bool HasOutput();

  private:
    static void OutputCallback(void* self, uint8_t* out, int bytes);
    // Opens the audio device at the current format (outputMutex_ held).
    bool StartOutputLocked();
    void MixFramesLocked(uint8_t* out, uint32_t frames);
    void MixBlockLocked(uint8_t* out, uint32_t frames);

    std::mutex mutex_;
    WaveFormat format_;
    float master_ = 1.0f;
    int32_t masterLevel_ = 0;
    std::vector<SoundBuffer*> buffers_;
    std::vector<float> accumulator_;

    // Serialises opening, reopening and closing of the output; never held by the audio thread.
    std::mutex outputMutex_;
    std::unique_ptr<SdlAudioOutput> output_;
};

}  // namespace plat::sound
