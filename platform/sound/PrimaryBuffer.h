// The primary buffer: the device's output. Its format is the format the mixer produces (and the
// audio device plays); its volume is a master level over every buffer. It holds no samples of its
// own, so the sample operations are refused.
#pragma once

#include <atomic>
#include <memory>

#include "platform/sound/Mixer.h"
#include "platform/sound/SoundInterface.h"

namespace plat::sound {

class PrimaryBuffer final : public ISoundBuffer {
  public:
    explicit PrimaryBuffer(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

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

  private:
    ~PrimaryBuffer() override = default;

    std::atomic<uint32_t> refs_{1};
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace plat::sound
