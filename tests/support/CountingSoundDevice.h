// Wraps a sound device so a test can tell when a buffer's owner has answered a notification: every
// buffer made through the wrapper forwards all calls to the real one and counts its unlocks and
// stops. Used to pump a manual-mode mixer in step with a music stream thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/sound/SoundInterface.h"

namespace test {

class CountingSoundBuffer final : public plat::sound::ISoundBuffer {
  public:
    explicit CountingSoundBuffer(plat::sound::ISoundBuffer* inner) : inner_(inner) {}

    uint32_t AddRef() override;
    uint32_t Release() override;
    plat::sound::Result GetFormat(plat::sound::WaveFormat* out) override { return inner_->GetFormat(out); }
    plat::sound::Result GetStatus(uint32_t* status) override { return inner_->GetStatus(status); }
    plat::sound::Result GetCurrentPosition(uint32_t* play, uint32_t* write) override {
        return inner_->GetCurrentPosition(play, write);
    }
    plat::sound::Result SetCurrentPosition(uint32_t pos) override { return inner_->SetCurrentPosition(pos); }
    plat::sound::Result Lock(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2,
                             uint32_t* n2, uint32_t flags) override {
        return inner_->Lock(offset, bytes, p1, n1, p2, n2, flags);
    }
    plat::sound::Result Unlock(void* p1, uint32_t n1, void* p2, uint32_t n2) override;
    plat::sound::Result Play(uint32_t reserved, uint32_t priority, uint32_t flags) override {
        return inner_->Play(reserved, priority, flags);
    }
    plat::sound::Result Stop() override;
    plat::sound::Result SetVolume(int32_t v) override { return inner_->SetVolume(v); }
    plat::sound::Result GetVolume(int32_t* out) override { return inner_->GetVolume(out); }
    plat::sound::Result SetPan(int32_t p) override { return inner_->SetPan(p); }
    plat::sound::Result GetPan(int32_t* out) override { return inner_->GetPan(out); }
    plat::sound::Result SetFrequency(uint32_t hz) override { return inner_->SetFrequency(hz); }
    plat::sound::Result GetFrequency(uint32_t* out) override { return inner_->GetFrequency(out); }
    plat::sound::Result SetFormat(const plat::sound::WaveFormat* f) override { return inner_->SetFormat(f); }
    plat::sound::Result SetNotificationPositions(uint32_t count,
                                                 const plat::sound::NotifyPosition* p) override {
        return inner_->SetNotificationPositions(count, p);
    }
    plat::sound::Result Restore() override { return inner_->Restore(); }

    uint32_t Unlocks() const;
    uint32_t Stops() const;
    // Waits until `count` unlocks have happened in all; false after a few seconds.
    bool WaitForUnlocks(uint32_t count);
    // After a notification: waits for one refill, or for a stop and the two refills of the rewind.
    bool WaitServed(uint32_t unlocksBefore, uint32_t stopsBefore);

  private:
    ~CountingSoundBuffer() override = default;

    std::atomic<uint32_t> refs_{1};
    plat::sound::ISoundBuffer* inner_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    uint32_t unlocks_ = 0;
    uint32_t stops_ = 0;
};

class CountingSoundDevice final : public plat::sound::ISoundDevice {
  public:
    // Borrows `inner` (the test keeps its own reference).
    explicit CountingSoundDevice(plat::sound::ISoundDevice* inner) : inner_(inner) {}
    ~CountingSoundDevice();

    uint32_t AddRef() override { return ++refs_; }
    uint32_t Release() override { return --refs_; }  // owned by the test
    plat::sound::Result CreateSoundBuffer(const plat::sound::BufferDesc* desc,
                                          plat::sound::ISoundBuffer** out) override;
    plat::sound::Result DuplicateSoundBuffer(plat::sound::ISoundBuffer* original,
                                             plat::sound::ISoundBuffer** out) override;

    uint32_t RefCount() const { return refs_.load(); }
    // The latest buffer made; the wrapper keeps a reference to each.
    CountingSoundBuffer* LastBuffer() const;
    size_t BufferCount() const;

  private:
    std::atomic<uint32_t> refs_{1};
    plat::sound::ISoundDevice* inner_;
    mutable std::mutex m_;
    std::vector<CountingSoundBuffer*> buffers_;
};

}  // namespace test
