/*
 * Presents the mixer's output as a buffer. Format, frequency and volume read or write the mixer's
 * output format and master level, while position, lock, pan and notification calls are refused.
 * The object counts its own references and deletes itself on the last Release; the mixer it shares
 * stays alive through mixer_.
 */
#include "platform/sound/PrimaryBuffer.h"

namespace plat::sound {

uint32_t PrimaryBuffer::AddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t PrimaryBuffer::Release() {
    // acq_rel ordering makes every earlier use by other holders visible before the delete.
    const uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
}

Result PrimaryBuffer::GetFormat(WaveFormat* out) {
    if (!out) return kErrInvalidParam;
    *out = mixer_->OutputFormat();
    return kOk;
}

// The output always runs, so the primary buffer reports itself playing and looping.
Result PrimaryBuffer::GetStatus(uint32_t* status) {
    if (!status) return kErrInvalidParam;
    *status = kStatusPlaying | kStatusLooping;
    return kOk;
}

Result PrimaryBuffer::GetCurrentPosition(uint32_t*, uint32_t*) { return kErrInvalidParam; }
Result PrimaryBuffer::SetCurrentPosition(uint32_t) { return kErrInvalidParam; }
Result PrimaryBuffer::Lock(uint32_t, uint32_t, void**, uint32_t*, void**, uint32_t*, uint32_t) {
    return kErrInvalidParam;
}
Result PrimaryBuffer::Unlock(void*, uint32_t, void*, uint32_t) { return kErrInvalidParam; }
Result PrimaryBuffer::Play(uint32_t, uint32_t, uint32_t flags) {
    // Only looping play is accepted, which matches the status reported above; Stop succeeds
    // without stopping anything.
    return (flags & kPlayLooping) ? kOk : kErrInvalidParam;
}
Result PrimaryBuffer::Stop() { return kOk; }

Result PrimaryBuffer::SetVolume(int32_t hundredthsDb) {
    // This is the same range check a secondary buffer makes. The level then becomes the master
    // gain applied to every mixed block.
    if (hundredthsDb < kVolumeMin || hundredthsDb > kVolumeMax) return kErrInvalidParam;
    mixer_->SetMasterLevel(hundredthsDb);
    return kOk;
}

Result PrimaryBuffer::GetVolume(int32_t* out) {
    if (!out) return kErrInvalidParam;
    *out = mixer_->MasterLevel();
    return kOk;
}

Result PrimaryBuffer::SetPan(int32_t) { return kErrInvalidParam; }
Result PrimaryBuffer::GetPan(int32_t* out) {
    if (!out) return kErrInvalidParam;
    *out = 0;
    return kOk;
}
Result PrimaryBuffer::SetFrequency(uint32_t) { return kErrInvalidParam; }
Result PrimaryBuffer::GetFrequency(uint32_t* out) {
    if (!out) return kErrInvalidParam;
    *out = mixer_->OutputFormat().samplesPerSec;
    return kOk;
}

Result PrimaryBuffer::SetFormat(const WaveFormat* fmt) {
    if (!fmt) return kErrInvalidParam;
    return mixer_->SetOutputFormat(*fmt);
}

Result PrimaryBuffer::SetNotificationPositions(uint32_t, const NotifyPosition*) { return kErrInvalidParam; }
Result PrimaryBuffer::Restore() { return kOk; }

}  // namespace plat::sound
