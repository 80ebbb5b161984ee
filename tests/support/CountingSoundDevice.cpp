/*
 * Wraps a sound device so that each buffer it makes forwards every call to the real buffer and
 * counts its unlocks and stops. The counts sit under one mutex per buffer, and each counted call
 * wakes that buffer's condition variable, so a test thread can block until the owner's thread has
 * answered. The device keeps its own reference to each buffer it hands out and drops those
 * references when it is destroyed.
 */
#include "tests/support/CountingSoundDevice.h"

#include <chrono>

namespace snd = plat::sound;

namespace test {

namespace {
// Every wait gives up after this long and returns false.
constexpr auto kServeTimeout = std::chrono::seconds(10);
}

uint32_t CountingSoundBuffer::AddRef() { return ++refs_; }

// Each new buffer holds two references: the caller's and the device's. The buffer is deleted only
// when both are released, and the inner buffer is released with it.
uint32_t CountingSoundBuffer::Release() {
    const uint32_t left = --refs_;
    if (left == 0) {
        inner_->Release();
        delete this;
    }
    return left;
}

snd::Result CountingSoundBuffer::Unlock(void* p1, uint32_t n1, void* p2, uint32_t n2) {
    // The inner call completes before the count rises, so a woken waiter finds the data already
    // unlocked.
    const snd::Result r = inner_->Unlock(p1, n1, p2, n2);
    {
        std::lock_guard<std::mutex> lk(m_);
        ++unlocks_;
    }
    cv_.notify_all();
    return r;
}

snd::Result CountingSoundBuffer::Stop() {
    const snd::Result r = inner_->Stop();
    {
        std::lock_guard<std::mutex> lk(m_);
        ++stops_;
    }
    cv_.notify_all();
    return r;
}

uint32_t CountingSoundBuffer::Unlocks() const {
    std::lock_guard<std::mutex> lk(m_);
    return unlocks_;
}

uint32_t CountingSoundBuffer::Stops() const {
    std::lock_guard<std::mutex> lk(m_);
    return stops_;
}

bool CountingSoundBuffer::WaitForUnlocks(uint32_t count) {
    std::unique_lock<std::mutex> lk(m_);
    return cv_.wait_for(lk, kServeTimeout, [&] { return unlocks_ >= count; });
}

// For example, with unlocksBefore 5 and stopsBefore 0, it waits for a sixth unlock. If a stop has
// been counted by then, it also waits until unlocks reach 7.
bool CountingSoundBuffer::WaitServed(uint32_t unlocksBefore, uint32_t stopsBefore) {
    std::unique_lock<std::mutex> lk(m_);
    if (!cv_.wait_for(lk, kServeTimeout, [&] { return unlocks_ > unlocksBefore; })) return false;
    if (stops_ > stopsBefore) {
        return cv_.wait_for(lk, kServeTimeout, [&] { return unlocks_ >= unlocksBefore + 2; });
    }
    return true;
}

CountingSoundDevice::~CountingSoundDevice() {
    for (CountingSoundBuffer* b : buffers_) b->Release();
}

snd::Result CountingSoundDevice::CreateSoundBuffer(const snd::BufferDesc* desc, snd::ISoundBuffer** out) {
    snd::ISoundBuffer* inner = nullptr;
    const snd::Result r = inner_->CreateSoundBuffer(desc, &inner);
    // On failure the caller's out pointer is nulled when given, and the inner result is passed
    // back.
    if (r != snd::kOk || inner == nullptr) {
        if (out) *out = nullptr;
        return r;
    }
    auto* wrapped = new CountingSoundBuffer(inner);
    // The reference taken here is the device's, and the destructor releases it.
    wrapped->AddRef();
    {
        std::lock_guard<std::mutex> lk(m_);
        buffers_.push_back(wrapped);
    }
    *out = wrapped;
    return snd::kOk;
}

snd::Result CountingSoundDevice::DuplicateSoundBuffer(snd::ISoundBuffer*, snd::ISoundBuffer** out) {
    // Duplicates are always refused.
    if (out) *out = nullptr;
    return snd::kErrGeneric;
}

CountingSoundBuffer* CountingSoundDevice::LastBuffer() const {
    std::lock_guard<std::mutex> lk(m_);
    return buffers_.empty() ? nullptr : buffers_.back();
}

size_t CountingSoundDevice::BufferCount() const {
    std::lock_guard<std::mutex> lk(m_);
    return buffers_.size();
}

}  // namespace test
