/*
 * Implements the sound interface for tests: FakeSoundDevice creates zero-filled FakeSoundBuffers
 * and keeps a reference to each. Each buffer records what its owner asks under its own mutex:
 * volume, pan, play state, notification positions, and counts of unlocks and stops. Render plays
 * bytes from the play cursor; on reaching a notification offset it sets that event and blocks
 * until the owner answers with Unlock calls or a Stop, which wake it through the condition
 * variable.
 */
#include "tests/support/FakeSoundDevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace snd = plat::sound;

namespace test {

namespace {
// Upper bound on each wait for the owner, so a case whose owner never answers fails instead of
// hanging.
constexpr auto kServeTimeout = std::chrono::seconds(10);
}

// The format is copied through desc.format, which CreateSoundBuffer has already checked is not
// null; the bytes start as zeros.
FakeSoundBuffer::FakeSoundBuffer(const snd::BufferDesc& desc)
    : flags_(desc.flags), format_(*desc.format), data_(desc.bufferBytes, 0) {}

uint32_t FakeSoundBuffer::AddRef() { return ++refs_; }

// Deletes the buffer at zero; the device's own reference keeps each buffer it created alive until
// the device is destroyed.
uint32_t FakeSoundBuffer::Release() {
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

snd::Result FakeSoundBuffer::GetFormat(snd::WaveFormat* out) {
    *out = format_;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::GetStatus(uint32_t* status) {
    std::lock_guard<std::mutex> lk(m_);
    *status = (playing_ ? snd::kStatusPlaying : 0) | (playing_ && looping_ ? snd::kStatusLooping : 0);
    return snd::kOk;
}

snd::Result FakeSoundBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write) {
    std::lock_guard<std::mutex> lk(m_);
    if (play) *play = cursor_;
    if (write) *write = cursor_;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::SetCurrentPosition(uint32_t pos) {
    std::lock_guard<std::mutex> lk(m_);
    // Positions at or past the end are refused, so Render can index data_ from cursor_ directly.
    if (pos >= data_.size()) return snd::kErrInvalidParam;
    cursor_ = pos;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2,
                                  uint32_t* n2, uint32_t) {
    std::lock_guard<std::mutex> lk(m_);
    if (failLocks_) return snd::kErrBufferLost;
    // A range that runs past the end is split in two: with 100 bytes, offset 80 and 50 requested,
    // the first region is bytes 80 to 99 (20) and the second is 30 bytes from byte 0.
    if (offset >= data_.size() || bytes > data_.size()) return snd::kErrInvalidParam;
    const uint32_t first = std::min<uint32_t>(bytes, static_cast<uint32_t>(data_.size()) - offset);
    *p1 = data_.data() + offset;
    *n1 = first;
    if (p2) *p2 = first < bytes ? data_.data() : nullptr;
    if (n2) *n2 = bytes - first;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::Unlock(void*, uint32_t, void*, uint32_t) {
    {
        std::lock_guard<std::mutex> lk(m_);
        ++unlocks_;
    }
    // Notified after the mutex is released, so waiters in WaitServed and WaitForUnlocks can
    // re-check unlocks_ at once.
    cv_.notify_all();
    return snd::kOk;
}

snd::Result FakeSoundBuffer::Play(uint32_t, uint32_t, uint32_t flags) {
    std::lock_guard<std::mutex> lk(m_);
    playing_ = true;
    looping_ = (flags & snd::kPlayLooping) != 0;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::Stop() {
    {
        std::lock_guard<std::mutex> lk(m_);
        playing_ = false;
        // Stops are counted so that WaitServed can tell the owner stopped in answer to a
        // notification, and can then expect two refills.
        ++stops_;
    }
    cv_.notify_all();
    return snd::kOk;
}

snd::Result FakeSoundBuffer::SetVolume(int32_t v) {
    std::lock_guard<std::mutex> lk(m_);
    if (v < snd::kVolumeMin || v > snd::kVolumeMax) return snd::kErrInvalidParam;
    volume_ = v;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::GetVolume(int32_t* out) {
    *out = Volume();
    return snd::kOk;
}

snd::Result FakeSoundBuffer::SetPan(int32_t p) {
    std::lock_guard<std::mutex> lk(m_);
    if (p < snd::kPanLeft || p > snd::kPanRight) return snd::kErrInvalidParam;
    pan_ = p;
    return snd::kOk;
}

snd::Result FakeSoundBuffer::GetPan(int32_t* out) {
    *out = Pan();
    return snd::kOk;
}

snd::Result FakeSoundBuffer::SetFrequency(uint32_t) { return snd::kErrGeneric; }
snd::Result FakeSoundBuffer::GetFrequency(uint32_t* out) {
    *out = format_.samplesPerSec;
    return snd::kOk;
}
snd::Result FakeSoundBuffer::SetFormat(const snd::WaveFormat*) { return snd::kErrGeneric; }

snd::Result FakeSoundBuffer::SetNotificationPositions(uint32_t count, const snd::NotifyPosition* positions) {
    std::lock_guard<std::mutex> lk(m_);
    notify_.assign(positions, positions + count);
    // Sorted by offset so that Render's first match at or after the cursor is the nearest
    // notification ahead.
    std::sort(notify_.begin(), notify_.end(),
              [](const snd::NotifyPosition& a, const snd::NotifyPosition& b) { return a.offset < b.offset; });
    return snd::kOk;
}

snd::Result FakeSoundBuffer::Restore() { return snd::kOk; }

int32_t FakeSoundBuffer::Volume() const {
    std::lock_guard<std::mutex> lk(m_);
    return volume_;
}
int32_t FakeSoundBuffer::Pan() const {
    std::lock_guard<std::mutex> lk(m_);
    return pan_;
}
bool FakeSoundBuffer::Playing() const {
    std::lock_guard<std::mutex> lk(m_);
    return playing_;
}
uint32_t FakeSoundBuffer::PlayCursor() const {
    std::lock_guard<std::mutex> lk(m_);
    return cursor_;
}
uint32_t FakeSoundBuffer::Unlocks() const {
    std::lock_guard<std::mutex> lk(m_);
    return unlocks_;
}
uint32_t FakeSoundBuffer::Stops() const {
    std::lock_guard<std::mutex> lk(m_);
    return stops_;
}
std::vector<snd::NotifyPosition> FakeSoundBuffer::Notifications() const {
    std::lock_guard<std::mutex> lk(m_);
    return notify_;
}
void FakeSoundBuffer::FailLocks(bool fail) {
    std::lock_guard<std::mutex> lk(m_);
    failLocks_ = fail;
}

bool FakeSoundBuffer::WaitForUnlocks(uint32_t count) {
    std::unique_lock<std::mutex> lk(m_);
    return cv_.wait_for(lk, kServeTimeout, [&] { return unlocks_ >= count; });
}

bool FakeSoundBuffer::WaitServed(uint32_t unlocksBefore, uint32_t stopsBefore) {
    std::unique_lock<std::mutex> lk(m_);
    // Render takes both counts before releasing the mutex, so an answer that lands before this
    // wait starts is still seen.
    if (!cv_.wait_for(lk, kServeTimeout, [&] { return unlocks_ > unlocksBefore; })) return false;
    // A stop by the owner is followed by its rewind: both halves are refilled.
    if (stops_ > stopsBefore) {
        return cv_.wait_for(lk, kServeTimeout, [&] { return unlocks_ >= unlocksBefore + 2; });
    }
    return true;
}

std::vector<uint8_t> FakeSoundBuffer::Render(uint32_t bytes, bool* served) {
    std::vector<uint8_t> out;
    out.reserve(bytes);
    if (served) *served = true;
    while (out.size() < bytes) {
        std::unique_lock<std::mutex> lk(m_);
        const uint32_t want = bytes - static_cast<uint32_t>(out.size());
        if (!playing_) {
            out.insert(out.end(), want, 0);
            break;
        }
        // Play up to and including the next notification byte, or to the end of the buffer.
        uint32_t stopAt = static_cast<uint32_t>(data_.size()) - 1;
        plat::win::Event* event = nullptr;
        for (const auto& n : notify_) {
            // Offsets behind the cursor are skipped until it wraps to 0; offsets past the buffer's
            // end never fire.
            if (n.offset >= cursor_ && n.offset < data_.size()) {
                stopAt = n.offset;
                event = n.event;
                break;
            }
        }
        // Example: with cursor 0, a notification at 49 and 200 bytes wanted, the run is 50 bytes
        // ending on byte 49, and its event fires. With only 30 wanted, the run is cut to 30 and
        // the event is dropped, since byte 49 was not played.
        uint32_t run = stopAt - cursor_ + 1;
        if (run > want) {
            run = want;
            event = nullptr;
        }
        out.insert(out.end(), data_.begin() + cursor_, data_.begin() + cursor_ + run);
        cursor_ += run;
        // On a wrap, a buffer played without the looping flag stops, and the next pass fills the
        // rest of the request with zeros.
        if (cursor_ >= data_.size()) {
            cursor_ = 0;
            if (!looping_) playing_ = false;
        }
        if (event != nullptr) {
            const uint32_t unlocksBefore = unlocks_;
            const uint32_t stopsBefore = stops_;
            // Unlocked before signalling so the owner's thread can Lock, Unlock or Stop while this
            // one waits.
            lk.unlock();
            event->Set();
            if (!WaitServed(unlocksBefore, stopsBefore)) {
                if (served) *served = false;
                out.resize(bytes, 0);
                break;
            }
        }
    }
    return out;
}

FakeSoundDevice::~FakeSoundDevice() {
    // Drops only the reference kept for buffers_; a buffer its owner still holds stays alive.
    for (FakeSoundBuffer* b : buffers_) b->Release();
}

uint32_t FakeSoundDevice::AddRef() { return ++refs_; }
uint32_t FakeSoundDevice::Release() { return --refs_; }  // owned by the test, never freed here

snd::Result FakeSoundDevice::CreateSoundBuffer(const snd::BufferDesc* desc, snd::ISoundBuffer** out) {
    if (out == nullptr || desc == nullptr || desc->format == nullptr) return snd::kErrInvalidParam;
    *out = nullptr;
    if (failCreate_) return snd::kErrOutOfMemory;
    // Only a formatTag of 1 with a non-zero blockAlign and a non-zero size is accepted; otherwise
    // *out stays null.
    if (desc->format->formatTag != 1 || desc->format->blockAlign == 0 || desc->bufferBytes == 0) {
        return snd::kErrInvalidParam;
    }
    auto* b = new FakeSoundBuffer(*desc);
    // The count goes from 1 to 2: one reference for the caller and one for buffers_.
    b->AddRef();
    {
        std::lock_guard<std::mutex> lk(m_);
        buffers_.push_back(b);
    }
    *out = b;
    return snd::kOk;
}

snd::Result FakeSoundDevice::DuplicateSoundBuffer(snd::ISoundBuffer*, snd::ISoundBuffer** out) {
    if (out) *out = nullptr;
    return snd::kErrGeneric;
}

std::vector<FakeSoundBuffer*> FakeSoundDevice::Buffers() const {
    std::lock_guard<std::mutex> lk(m_);
    return buffers_;
}

FakeSoundBuffer* FakeSoundDevice::LastBuffer() const {
    std::lock_guard<std::mutex> lk(m_);
    return buffers_.empty() ? nullptr : buffers_.back();
}

}  // namespace test
