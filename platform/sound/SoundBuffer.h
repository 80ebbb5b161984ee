// A secondary sound buffer: PCM samples (shared with its duplicates), a play position with a
// fractional part for resampling to the output rate, volume, pan, frequency, and the notification
// positions it signals as the play cursor passes them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/SoundInterface.h"

namespace plat::sound {

class SoundBuffer final : public ISoundBuffer {
  public:
    // A new buffer of `desc` (a secondary one: bytes and a supported format), silent, stopped at 0.
    static Result Create(const std::shared_ptr<Mixer>& mixer, const BufferDesc& desc, ISoundBuffer** out);
    // A new buffer over the same samples, with this buffer's format, volume, pan and frequency,
    // stopped at 0 and without notifications.
    Result Duplicate(ISoundBuffer** out);
    bool BelongsTo(const Mixer& mixer) const { return mixer_.get() == &mixer; }
    // The sample memory of every buffer alive in the process (duplicates share theirs), for memory
    // figures.
    static uint64_t HeldSampleBytes();

    uint32_t AddRef() override;
    uint32_t Release() override;
    Result GetFormat(WaveFormat* out) override;
    Result GetStatus(uint32_t* status) override;
    Result GetCurrentPosition(uint32_t* play, uint32_t* write) override;
    Result SetCurrentPosition(uint32_t pos) override;
    Result Lock(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2, uint32_t* n2,
                uint32_t flags) override;
    Result Unlock(void* p1, uint32_t n1, void* p2, uint32_t n2) override;
    Result Play(uint32_t reserved, uint32_t priority, uint32_t flags) override;
    Result Stop() override;
    Result SetVolume(int32_t hundredthsDb) override;
    Result GetVolume(int32_t* out) override;
    Result SetPan(int32_t pan) override;
    Result GetPan(int32_t* out) override;
    Result SetFrequency(uint32_t hz) override;
    Result GetFrequency(uint32_t* out) override;
    Result SetFormat(const WaveFormat* fmt) override;
    Result SetNotificationPositions(uint32_t count, const NotifyPosition* positions) override;
    Result Restore() override;

    // Adds `frames` output frames of this buffer into `acc` (interleaved left/right) and advances
    // it. Called by the mixer with its lock held.
    void MixLocked(float* acc, uint32_t frames, uint32_t outputRate);

  private:
    struct Notify {
        uint32_t frame;  // the sample frame holding the notification's byte
        plat::win::Event* event;
    };
    // A locked region: the caller writes into a staging copy that Unlock puts in place under the
    // mixer's lock, so a writer never races the audio thread on the same bytes.
    struct Locked {
        std::unique_ptr<uint8_t[]> staging;
        uint32_t offset1, bytes1, bytes2;
    };

    SoundBuffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<std::vector<uint8_t>> samples,
                const WaveFormat& format, uint32_t flags);
    ~SoundBuffer() override;

    template <int Bits, int Channels>
    void MixFormatLocked(float* acc, uint32_t frames, uint32_t outputRate);
    void SignalPassedLocked(uint32_t start, uint64_t count);
    void SignalStopLocked();
    void UpdateGainsLocked();
    uint32_t WriteCursorLocked() const;

    std::atomic<uint32_t> refs_{1};
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<std::vector<uint8_t>> samples_;
    WaveFormat format_;
    uint32_t flags_;
    uint32_t frames_;  // whole sample frames in the buffer

    // Guarded by the mixer's lock.
    bool playing_ = false;
    bool looping_ = false;
    uint32_t frame_ = 0;
    uint32_t fraction_ = 0;  // position between frame_ and the next, in 1/2^32
    int32_t volume_ = 0;
    int32_t pan_ = 0;
    uint32_t frequency_;
    float gainLeft_ = 1.0f;
    float gainRight_ = 1.0f;
    std::vector<Notify> notifies_;  // sorted by frame
    std::vector<plat::win::Event*> stopNotifies_;
    std::vector<Locked> locks_;
};

}  // namespace plat::sound
