/*
 * Secondary sound buffers: PCM samples that the mixer reads under its lock and that callers fill
 * through Lock and Unlock. Create checks the format and size and attaches the new buffer to the
 * mixer; Duplicate attaches another buffer that shares the same samples. Every setter, and the
 * audio thread's MixLocked, runs under the mixer's mutex, so cursor, gain and notification state
 * always change as a whole. For each mixed block the buffer resamples from its own frequency to
 * the output rate with linear interpolation, advances its cursor and signals the notifications it
 * passed. A one-shot buffer that runs out stops and rewinds.
 */
#include "platform/sound/SoundBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace plat::sound {

namespace {

constexpr uint32_t kBufferBytesMin = 4;
constexpr uint32_t kBufferBytesMax = 0x0FFFFFFF;

// Total bytes of all live sample vectors. Duplicates share one vector, so it is counted once.
std::atomic<uint64_t> g_sampleBytes{0};

// The samples of a new buffer, counted while they live.
std::shared_ptr<std::vector<uint8_t>> MakeSamples(uint32_t bytes, uint8_t silence) {
    auto* samples = new std::vector<uint8_t>(bytes, silence);
    g_sampleBytes += bytes;
    // The deleter subtracts the vector's size when the last buffer sharing it goes away.
    return std::shared_ptr<std::vector<uint8_t>>(samples, [](std::vector<uint8_t>* p) {
        g_sampleBytes -= p->size();
        delete p;
    });
}

template <int Bits, int Channels>
inline void ReadFrame(const uint8_t* base, uint32_t frame, float& left, float& right) {
    if constexpr (Bits == 16) {
        const uint8_t* p = base + static_cast<size_t>(frame) * 2 * Channels;
        // 16-bit samples are signed and little-endian; a mono frame feeds both sides.
        left = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))));
        if constexpr (Channels == 2) {
            right = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(p[2] | (p[3] << 8))));
        } else {
            right = left;
        }
    } else {
        // 8-bit PCM is unsigned around 128; scale it to the 16-bit range.
        const uint8_t* p = base + static_cast<size_t>(frame) * Channels;
        // 0x80 becomes 0, 0xFF becomes 32512 and 0x00 becomes -32768.
        left = static_cast<float>((static_cast<int>(p[0]) - 128) * 256);
        if constexpr (Channels == 2) {
            right = static_cast<float>((static_cast<int>(p[1]) - 128) * 256);
        } else {
            right = left;
        }
    }
}

}  // namespace

Result SoundBuffer::Create(const std::shared_ptr<Mixer>& mixer, const BufferDesc& desc, ISoundBuffer** out) {
    if (!out) return kErrInvalidParam;
    *out = nullptr;
    if (!desc.format || !IsSupportedFormat(*desc.format)) return kErrInvalidParam;
    // At least one whole frame is required, so frames_ is never zero; the modulo and the frames_ -
    // 1 used elsewhere depend on this.
    if (desc.bufferBytes < kBufferBytesMin || desc.bufferBytes > kBufferBytesMax ||
        desc.bufferBytes < desc.format->blockAlign) {
        return kErrInvalidParam;
    }
    std::shared_ptr<std::vector<uint8_t>> samples;
    SoundBuffer* buffer = nullptr;
    try {
        // A new buffer holds silence: 0x80 for unsigned 8-bit samples, 0 for 16-bit.
        samples = MakeSamples(desc.bufferBytes, desc.format->bitsPerSample == 8 ? 0x80 : 0x00);
        // If allocation fails in either step, the call returns out of memory and leaves *out null.
        buffer = new SoundBuffer(mixer, std::move(samples), *desc.format, desc.flags);
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    *out = buffer;
    return kOk;
}

uint64_t SoundBuffer::HeldSampleBytes() { return g_sampleBytes.load(); }

SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<std::vector<uint8_t>> samples,
                         const WaveFormat& format, uint32_t flags)
    : mixer_(std::move(mixer)),
      samples_(std::move(samples)),
      format_(format),
      flags_(flags),
      frames_(static_cast<uint32_t>(samples_->size() / format.blockAlign)),
      frequency_(format.samplesPerSec) {
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // Attaching under the mixer lock means the audio thread sees the buffer only once it is fully
    // built.
    mixer_->AttachLocked(this);
}

SoundBuffer::~SoundBuffer() {
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // Detaching under the lock means no mix can reach this buffer once destruction begins. mixer_
    // is still held at this point, so the mixer outlives the call.
    mixer_->DetachLocked(this);
}

Result SoundBuffer::Duplicate(ISoundBuffer** out) {
    if (!out) return kErrInvalidParam;
    *out = nullptr;
    SoundBuffer* copy = nullptr;
    try {
        // The copy shares samples_, so data written through either buffer's Lock is heard in both.
        // Position and play state are not copied.
        copy = new SoundBuffer(mixer_, samples_, format_, flags_);
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    {
        std::lock_guard<std::mutex> lk(mixer_->Mutex());
        copy->volume_ = volume_;
        copy->pan_ = pan_;
        copy->frequency_ = frequency_;
        // Volume, pan and frequency are read under the lock, so the copy gets one consistent set,
        // and its gains are recomputed from them.
        copy->UpdateGainsLocked();
    }
    *out = copy;
    return kOk;
}

uint32_t SoundBuffer::AddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t SoundBuffer::Release() {
    const uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    // The last Release deletes the buffer, and its destructor detaches it from the mixer.
    if (left == 0) delete this;
    return left;
}

Result SoundBuffer::GetFormat(WaveFormat* out) {
    if (!out) return kErrInvalidParam;
    *out = format_;
    return kOk;
}

Result SoundBuffer::GetStatus(uint32_t* status) {
    if (!status) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    *status = playing_ ? (kStatusPlaying | (looping_ ? kStatusLooping : 0)) : 0;
    return kOk;
}

uint32_t SoundBuffer::WriteCursorLocked() const {
    // A stopped buffer has no reader, so its write cursor equals its play cursor.
    if (!playing_) return frame_ * format_.blockAlign;
    // The audio thread has taken everything up to the play cursor; the next period's worth after
    // it may be read at any moment, so the first safe byte lies one period (at this buffer's own
    // rate) beyond it.
    const WaveFormat out = mixer_->OutputFormatLocked();
    // The lead is measured in this buffer's frames, rounded up, plus one. With a 512-frame period,
    // 44100 Hz output and a buffer at 22050 Hz, 512 * 22050 / 44100 = 256, so the lead is 257.
    // From frame 900 in a 1000-frame buffer, the write cursor is then frame 157.
    const uint64_t lead =
        (static_cast<uint64_t>(mixer_->PeriodFramesLocked()) * frequency_ + out.samplesPerSec - 1) /
            out.samplesPerSec +
        1;
    return static_cast<uint32_t>((frame_ + lead) % frames_) * format_.blockAlign;
}

Result SoundBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write) {
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    if (play) *play = frame_ * format_.blockAlign;
    if (write) *write = WriteCursorLocked();
    return kOk;
}

Result SoundBuffer::SetCurrentPosition(uint32_t pos) {
    if (pos >= samples_->size()) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // Positions fall on whole frames; a byte inside the trailing partial frame means the last one.
    frame_ = std::min(pos / format_.blockAlign, frames_ - 1);
    // The sub-frame interpolation position is reset, so playback starts exactly on the new frame.
    fraction_ = 0;
    return kOk;
}

Result SoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2, uint32_t* n2,
                         uint32_t flags) {
    if (!p1 || !n1) return kErrInvalidParam;
    *p1 = nullptr;
    *n1 = 0;
    if (p2) *p2 = nullptr;
    if (n2) *n2 = 0;
    const uint32_t size = static_cast<uint32_t>(samples_->size());
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // The write cursor replaces any offset the caller gave, so the region starts where writing is
    // safe while the buffer plays.
    if (flags & kLockFromWriteCursor) offset = WriteCursorLocked();
    // The entire buffer is handed out in one piece from its start, whatever the offset.
    if (flags & kLockEntireBuffer) {
        offset = 0;
        bytes = size;
    }
    if (bytes == 0 || bytes > size || offset >= size) return kErrInvalidParam;
    // The region is split at the buffer's end. With 1000 bytes, offset 800 and a 300-byte request,
    // the first part is 200 bytes at 800 and the second is 100 bytes at the start.
    const uint32_t first = std::min(bytes, size - offset);
    const uint32_t second = bytes - first;
    // A wrapping region needs somewhere to hand out its second part.
    if (second > 0 && (!p2 || !n2)) return kErrInvalidParam;
    Locked region;
    try {
        region.staging.reset(new uint8_t[bytes]);
        // Reserving here means the push_back below cannot fail after the pointers have been handed
        // out.
        locks_.reserve(locks_.size() + 1);
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    // The staging copy starts as the current contents, so bytes the caller leaves alone keep them.
    std::memcpy(region.staging.get(), samples_->data() + offset, first);
    if (second > 0) std::memcpy(region.staging.get() + first, samples_->data(), second);
    region.offset1 = offset;
    region.bytes1 = first;
    region.bytes2 = second;
    *p1 = region.staging.get();
    *n1 = first;
    if (second > 0) {
        *p2 = region.staging.get() + first;
        *n2 = second;
    }
    // Each open lock keeps its own staging copy until Unlock finds it by the first pointer;
    // several locks may be open at once.
    locks_.push_back(std::move(region));
    return kOk;
}

Result SoundBuffer::Unlock(void* p1, uint32_t n1, void* p2, uint32_t n2) {
    if (!p1) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    auto it =
        std::find_if(locks_.begin(), locks_.end(), [&](const Locked& l) { return l.staging.get() == p1; });
    if (it == locks_.end()) return kErrInvalidParam;
    const Locked& l = *it;
    // A second part must point exactly where Lock placed it and must stay within its size.
    const bool secondOk = n2 == 0 || (p2 == l.staging.get() + l.bytes1 && n2 <= l.bytes2);
    if (n1 > l.bytes1 || !secondOk) return kErrInvalidParam;
    // Only the bytes the caller says it wrote are put in place.
    std::memcpy(samples_->data() + l.offset1, l.staging.get(), n1);
    if (n2 > 0) std::memcpy(samples_->data(), l.staging.get() + l.bytes1, n2);
    // Erasing the record frees its staging copy, so the same pointers cannot be unlocked twice.
    locks_.erase(it);
    return kOk;
}

Result SoundBuffer::Play(uint32_t, uint32_t, uint32_t flags) {
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // A buffer already playing goes on from where it is; only its looping changes.
    playing_ = true;
    looping_ = (flags & kPlayLooping) != 0;
    return kOk;
}

Result SoundBuffer::Stop() {
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // Stop events fire only when the buffer goes from playing to stopped. The position is kept, so
    // the next Play resumes from it.
    if (playing_) {
        playing_ = false;
        SignalStopLocked();
    }
    return kOk;
}

void SoundBuffer::UpdateGainsLocked() {
    const float amplitude = LevelToAmplitude(volume_);
    float left = 1.0f;
    float right = 1.0f;
    PanToGains(pan_, &left, &right);
    // Volume and pan combine into one gain per side: volume -2000 at pan 0 gives 0.1 on both
    // sides.
    gainLeft_ = amplitude * left;
    gainRight_ = amplitude * right;
}

Result SoundBuffer::SetVolume(int32_t hundredthsDb) {
    if (hundredthsDb < kVolumeMin || hundredthsDb > kVolumeMax) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    volume_ = hundredthsDb;
    UpdateGainsLocked();
    return kOk;
}

Result SoundBuffer::GetVolume(int32_t* out) {
    if (!out) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    *out = volume_;
    return kOk;
}

Result SoundBuffer::SetPan(int32_t pan) {
    if (pan < kPanLeft || pan > kPanRight) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    pan_ = pan;
    UpdateGainsLocked();
    return kOk;
}

Result SoundBuffer::GetPan(int32_t* out) {
    if (!out) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    *out = pan_;
    return kOk;
}

Result SoundBuffer::SetFrequency(uint32_t hz) {
    // Zero restores the format's own rate.
    if (hz == 0) hz = format_.samplesPerSec;
    if (hz < kFrequencyMin || hz > kFrequencyMax) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    frequency_ = hz;
    return kOk;
}

Result SoundBuffer::GetFrequency(uint32_t* out) {
    if (!out) return kErrInvalidParam;
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    *out = frequency_;
    return kOk;
}

Result SoundBuffer::SetFormat(const WaveFormat*) { return kErrInvalidParam; }

Result SoundBuffer::SetNotificationPositions(uint32_t count, const NotifyPosition* positions) {
    if (count > 0 && !positions) return kErrInvalidParam;
    // The new lists are built outside the lock. Any refused entry returns before the lock is
    // taken, leaving the previous notifications in place.
    std::vector<Notify> notifies;
    std::vector<plat::win::Event*> stops;
    try {
        for (uint32_t i = 0; i < count; ++i) {
            const NotifyPosition& p = positions[i];
            if (!p.event) return kErrInvalidParam;
            if (p.offset == kNotifyStop) {
                stops.push_back(p.event);
            } else if (p.offset < frames_ * format_.blockAlign) {
                // Byte offsets become frames: offset 1023 at 4 bytes a frame is frame 255.
                notifies.push_back({p.offset / format_.blockAlign, p.event});
            } else {
                return kErrInvalidParam;
            }
        }
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    // Ascending, so a pass over several positions signals them in the order the cursor meets them.
    std::stable_sort(notifies.begin(), notifies.end(),
                     [](const Notify& a, const Notify& b) { return a.frame < b.frame; });
    std::lock_guard<std::mutex> lk(mixer_->Mutex());
    // Both lists are replaced together, so a count of zero clears them.
    notifies_ = std::move(notifies);
    stopNotifies_ = std::move(stops);
    return kOk;
}

Result SoundBuffer::Restore() { return kOk; }

void SoundBuffer::SignalStopLocked() {
    for (plat::win::Event* e : stopNotifies_) e->Set();
}

// The cursor has consumed `count` frames from `start` (wrapping at the end): every notification
// whose frame lies among them is signalled, in the order the cursor met them. A pass longer than
// the buffer signals each one once.
void SoundBuffer::SignalPassedLocked(uint32_t start, uint64_t count) {
    if (count == 0 || notifies_.empty()) return;
    // Clamping the count to one buffer length makes a long pass signal each position only once.
    if (count > frames_) count = frames_;
    const uint64_t end = start + count;
    for (const Notify& n : notifies_) {
        if (n.frame >= start && n.frame < end) n.event->Set();
    }
    // A pass that crosses the end also covers frames from 0. Start 900 with 200 frames in a
    // 1000-frame buffer signals frames 900-999 and then 0-99.
    if (end > frames_) {
        const uint64_t wrappedEnd = end - frames_;
        for (const Notify& n : notifies_) {
            if (n.frame < wrappedEnd) n.event->Set();
        }
    }
}

// The format is dispatched once per block to one of four instantiations, so the per-sample loop
// has no format branches.
void SoundBuffer::MixLocked(float* acc, uint32_t frames, uint32_t outputRate) {
    if (!playing_) return;
    const bool wide = format_.bitsPerSample == 16;
    if (format_.channels == 2) {
        wide ? MixFormatLocked<16, 2>(acc, frames, outputRate)
             : MixFormatLocked<8, 2>(acc, frames, outputRate);
    } else {
        wide ? MixFormatLocked<16, 1>(acc, frames, outputRate)
             : MixFormatLocked<8, 1>(acc, frames, outputRate);
    }
}

template <int Bits, int Channels>
void SoundBuffer::MixFormatLocked(float* acc, uint32_t frames, uint32_t outputRate) {
    const uint8_t* base = samples_->data();
    // Position step per output frame in 32.32 fixed point; exactly 1.0 when the rates match, so
    // such a buffer is copied sample for sample.
    const uint64_t step = (static_cast<uint64_t>(frequency_) << 32) / outputRate;
    const float gl = gainLeft_;
    const float gr = gainRight_;
    const uint32_t start = frame_;
    uint64_t consumed = 0;
    bool ended = false;
    for (uint32_t i = 0; i < frames; ++i) {
        float l0, r0, l1, r1;
        ReadFrame<Bits, Channels>(base, frame_, l0, r0);
        uint32_t next = frame_ + 1;
        // At the end of the samples, a looping buffer interpolates towards frame 0, while a
        // one-shot holds its last frame.
        if (next >= frames_) next = looping_ ? 0 : frame_;
        ReadFrame<Bits, Channels>(base, next, l1, r1);
        // The interpolation weight uses the top 24 bits of the fraction, which a float holds
        // exactly.
        const float t = static_cast<float>(fraction_ >> 8) * (1.0f / 16777216.0f);
        acc[2 * i] += (l0 + (l1 - l0) * t) * gl;
        acc[2 * i + 1] += (r0 + (r1 - r0) * t) * gr;

        const uint64_t pos = static_cast<uint64_t>(fraction_) + step;
        const uint64_t whole = pos >> 32;
        fraction_ = static_cast<uint32_t>(pos);
        uint64_t f = frame_ + whole;
        if (f >= frames_) {
            // A one-shot counts the frames left up to its end and then stops. Output frames after
            // the break get no contribution from it.
            if (!looping_) {
                consumed += frames_ - frame_;
                ended = true;
                break;
            }
            // A looping cursor wraps here, even past several buffer lengths when the step is
            // large.
            f %= frames_;
        }
        consumed += whole;
        frame_ = static_cast<uint32_t>(f);
    }
    // Notifications are signalled once per block, after the cursor has moved.
    SignalPassedLocked(start, consumed);
    if (ended) {
        // A one-shot that reaches its end stops and rewinds, so the next Play starts it again.
        playing_ = false;
        frame_ = 0;
        fraction_ = 0;
        SignalStopLocked();
    }
}

}  // namespace plat::sound
