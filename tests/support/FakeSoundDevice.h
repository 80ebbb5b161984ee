// A stand-in sound device for tests of code that is handed an ISoundDevice (the music library): it
// records what its buffers are asked, plays a buffer on demand by moving its play cursor, and fires
// the notification positions it passes, waiting after each until the buffer's owner has refilled.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/sound/SoundInterface.h"

namespace test {

class FakeSoundBuffer final : public plat::sound::ISoundBuffer {
  public:
    FakeSoundBuffer(const plat::sound::BufferDesc& desc);

    uint32_t AddRef() override;
    uint32_t Release() override;
    plat::sound::Result GetFormat(plat::sound::WaveFormat* out) override;
    plat::sound::Result GetStatus(uint32_t* status) override;
    plat::sound::Result GetCurrentPosition(uint32_t* play, uint32_t* write) override;
    plat::sound::Result SetCurrentPosition(uint32_t pos) override;
    plat::sound::Result Lock(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2,
                             uint32_t* n2, uint32_t flags) override;
    plat::sound::Result Unlock(void* p1, uint32_t n1, void* p2, uint32_t n2) override;
    plat::sound::Result Play(uint32_t reserved, uint32_t priority, uint32_t flags) override;
    plat::sound::Result Stop() override;
    plat::sound::Result SetVolume(int32_t hundredthsDb) override;
    plat::sound::Result GetVolume(int32_t* out) override;
    plat::sound::Result SetPan(int32_t pan) override;
    plat::sound::Result GetPan(int32_t* out) override;
    plat::sound::Result SetFrequency(uint32_t hz) override;
    plat::sound::Result GetFrequency(uint32_t* out) override;
    plat::sound::Result SetFormat(const plat::sound::WaveFormat* fmt) override;
    plat::sound::Result SetNotificationPositions(uint32_t count,
                                                 const plat::sound::NotifyPosition* positions) override;
    plat::sound::Result Restore() override;

    // Plays `bytes` bytes from the play cursor into the returned vector (zeros while stopped). Each
    // notification position passed signals its event; the play then waits until the owner has
    // served it (one refill, or a stop and two refills), so the run is exact however the threads go.
    // False in `served` when an owner did not answer within a few seconds.
    std::vector<uint8_t> Render(uint32_t bytes, bool* served = nullptr);
    // Waits until `count` unlocks have happened in all; false after a few seconds.
    bool WaitForUnlocks(uint32_t count);

    uint32_t RefCount() const { return refs_.load(); }
    uint32_t Flags() const { return flags_; }
    uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
    plat::sound::WaveFormat Format() const { return format_; }
    int32_t Volume() const;
    int32_t Pan() const;
    bool Playing() const;
    uint32_t PlayCursor() const;
    uint32_t Unlocks() const;
    uint32_t Stops() const;
    std::vector<plat::sound::NotifyPosition> Notifications() const;
    // Makes every later Lock fail as a lost buffer does.
    void FailLocks(bool fail);

  private:
    bool WaitServed(uint32_t unlocksBefore, uint32_t stopsBefore);

    std::atomic<uint32_t> refs_{1};
    uint32_t flags_;
    plat::sound::WaveFormat format_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::vector<uint8_t> data_;
    bool playing_ = false;
    bool looping_ = false;
    uint32_t cursor_ = 0;
    int32_t volume_ = 0;
    int32_t pan_ = 0;
    uint32_t unlocks_ = 0;
    uint32_t stops_ = 0;
    bool failLocks_ = false;
    std::vector<plat::sound::NotifyPosition> notify_;
};

class FakeSoundDevice final : public plat::sound::ISoundDevice {
  public:
    FakeSoundDevice() = default;
    ~FakeSoundDevice();

    uint32_t AddRef() override;
    uint32_t Release() override;
    plat::sound::Result CreateSoundBuffer(const plat::sound::BufferDesc* desc,
                                          plat::sound::ISoundBuffer** out) override;
    plat::sound::Result DuplicateSoundBuffer(plat::sound::ISoundBuffer* original,
                                             plat::sound::ISoundBuffer** out) override;

    uint32_t RefCount() const { return refs_.load(); }
    // Buffers made so far; the device keeps a reference to each, so a test can look at a buffer after
    // its owner released it.
    std::vector<FakeSoundBuffer*> Buffers() const;
    FakeSoundBuffer* LastBuffer() const;
    void FailCreate(bool fail) { failCreate_ = fail; }

  private:
    std::atomic<uint32_t> refs_{1};
    bool failCreate_ = false;
    mutable std::mutex m_;
    std::vector<FakeSoundBuffer*> buffers_;
};

}  // namespace test
