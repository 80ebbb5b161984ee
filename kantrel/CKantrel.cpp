/*
 * Plays decoded PCM through a two-second sound buffer that loops endlessly and is split into
 * halves. The device signals when each half has played; StreamThread then refills that half under
 * cs_ through FillHalf and ReadLooped. These read from the decoder, wrap at the loop points when
 * PlayLoop set loop_, and pad with silence once the data runs out. A short or empty fill starts a
 * countdown that stops the buffer after the last audible half. The restart event, set when the
 * stream is built and by Stop, rewinds the decoder and fills both halves.
 */
#include "kantrel/CKantrel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

#include "kantrel/OggDecoder.h"

namespace snd = plat::sound;

namespace {

// Seconds times the rate as whole sample frames, truncated; negative or not-a-number times give 0
// and huge ones the largest frame instead of an undefined conversion.
uint32_t SecondsToFrames(double seconds, uint32_t rate) {
    // For example 1.5 seconds at 44100 Hz gives 66150 frames.
    const double frames = seconds * rate;
    if (!(frames > 0)) return 0;
    if (frames >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(frames);
}

}  // namespace

int32_t VolumeToHundredthsDb(float percent) {
    // For example 90 percent is 10 below full, giving -100, which is -1 dB. Not-a-number fails
    // both tests and takes the minimum.
    if (percent > 100.0f) return 0;
    if (!(percent >= 0.0f)) return snd::kVolumeMin;
    const float down = 100.0f - percent;
    return static_cast<int32_t>(-(down * down));
}

int32_t PanToHundredths(float pan) {
    // A not-a-number pan passes both range tests, then fails the self-comparison and gives the
    // centre. Squaring keeps the sign: 50 gives 2500 and -50 gives -2500.
    if (pan > 100.0f) return snd::kPanRight;
    if (pan < -100.0f) return snd::kPanLeft;
    if (!(pan == pan)) return 0;
    const float squared = pan * pan;
    return static_cast<int32_t>(pan < 0 ? -squared : squared);
}

CKantrel::CKantrel(const char* path, uint32_t offset, uint32_t size, bool playInBackground,
                   snd::ISoundDevice* device) {
    auto decoder = std::make_shared<OggDecoder>();
    // The decoder is kept only if it opens; without it no stream is built.
    if (decoder->Open(path, offset, size)) decoder_ = decoder;
    if (decoder_ && device) CreateStream(device, playInBackground);
}

CKantrel::~CKantrel() {
    // Close joins the stream thread before the decoder goes, since the thread reads through
    // decoder_.
    Close();
    decoder_.reset();
}

bool CKantrel::CreateStream(snd::ISoundDevice* device, bool playInBackground) {
    loopStart_ = decoder_->GetLoopStart();
    // A loop length of 0 loops over the whole decoded size, counted from the loop start.
    const uint32_t length = decoder_->GetLoopLength() != 0 ? decoder_->GetLoopLength() : decoder_->GetSize();
    loopEnd_ = loopStart_ + length;

    const snd::WaveFormat* format = decoder_->GetFormatPointer();
    // 8-bit PCM is unsigned with its silence at 0x80; wider samples are signed with silence at 0.
    silence_ = format->bitsPerSample == 8 ? 0x80 : 0;
    if (format->avgBytesPerSec == 0 || format->blockAlign == 0) return false;

    snd::BufferDesc desc;
    desc.flags = snd::kCapsGetCurrentPosition2 | snd::kCapsCtrlPositionNotify | snd::kCapsCtrlVolume |
                 snd::kCapsCtrlPan | snd::kCapsLocSoftware;
    if (playInBackground) desc.flags |= snd::kCapsGlobalFocus;
    // Two seconds of audio: 16-bit stereo at 44100 Hz is 176400 bytes a second, so the buffer is
    // 352800 bytes in two halves of 176400.
    desc.bufferBytes = format->avgBytesPerSec * 2;
    desc.format = format;
    snd::ISoundBuffer* buffer = nullptr;
    if (device->CreateSoundBuffer(&desc, &buffer) != snd::kOk || buffer == nullptr) return false;
    buffer_ = buffer;

    halfSize_ = desc.bufferBytes / 2;
    // Each notification sits on the last byte of a half, so event 0 fires when the first half has
    // played and event 1 when the second has.
    const snd::NotifyPosition positions[2] = {{halfSize_ - 1, &halfEvent_},
                                              {desc.bufferBytes - 1, &endEvent_}};
    try {
        thread_ = plat::win::Thread([this] { StreamThread(); });
    } catch (...) {
        // No thread (none could be started, or no memory for it): no stream either.
        buffer_->Release();
        buffer_ = nullptr;
        return false;
    }
    if (buffer_->SetNotificationPositions(2, positions) != snd::kOk) {
        // The thread is joined before the buffer it fills is released.
        StopThread();
        buffer_->Release();
        buffer_ = nullptr;
        return false;
    }
    // The thread fills both halves from position 0, so the buffer holds sound before the first
    // Play.
    restartEvent_.Set();
    SetVolume(100.0f);
    return true;
}

void CKantrel::StopThread() {
    if (thread_.Running()) {
        quitEvent_.Set();
        thread_.Join();
    }
}

bool CKantrel::IsPlaying() {
    if (buffer_ == nullptr) return false;
    uint32_t status = 0;
    if (buffer_->GetStatus(&status) != snd::kOk) return false;
    return (status & snd::kStatusPlaying) != 0;
}

bool CKantrel::Play() {
    if (buffer_ == nullptr) return true;
    {
        // The stream thread reads the flag while it refills; write it under the same lock.
        std::lock_guard<plat::win::CriticalSection> lock(cs_);
        loop_ = 0;
    }
    // The buffer always plays looping; a track that should end is stopped by the stream thread
    // once its last audible half has played.
    buffer_->Play(0, 0, snd::kPlayLooping);
    return true;
}

bool CKantrel::PlayLoop() {
    if (buffer_ == nullptr) return true;
    {
        std::lock_guard<plat::win::CriticalSection> lock(cs_);
        loop_ = 1;
    }
    buffer_->Play(0, 0, snd::kPlayLooping);
    return true;
}

bool CKantrel::Stop() {
    if (buffer_ == nullptr) return true;
    buffer_->Stop();
    // Rewinding and signalling restart make the thread refill from the start, so the next Play
    // begins at the beginning. This also runs when the thread itself ends a track.
    buffer_->SetCurrentPosition(0);
    restartEvent_.Set();
    return true;
}

bool CKantrel::Pause() {
    // Without a rewind the position stays, so Play resumes from there.
    if (buffer_ != nullptr) buffer_->Stop();
    return true;
}

bool CKantrel::SetVolume(float percent) {
    if (buffer_ != nullptr) buffer_->SetVolume(VolumeToHundredthsDb(percent));
    return true;
}

bool CKantrel::SetPan(float pan) {
    if (buffer_ != nullptr) buffer_->SetPan(PanToHundredths(pan));
    return true;
}

bool CKantrel::Close() {
    if (buffer_ != nullptr) buffer_->Stop();
    // The thread is joined before the buffer is released, since FillHalf locks the buffer.
    StopThread();
    if (buffer_ != nullptr) {
        buffer_->Release();
        buffer_ = nullptr;
    }
    return true;
}

void CKantrel::SetLoop(uint32_t startBytes, uint64_t endBytes) {
    // Both fields change together under the lock, so a refill never sees one old and one new value.
    // The end saturates instead of wrapping past 4 GiB to a point before the start.
    std::lock_guard<plat::win::CriticalSection> lock(cs_);
    loopStart_ = startBytes;
    loopEnd_ = static_cast<uint32_t>(std::min<uint64_t>(endBytes, UINT32_MAX));
}

bool CKantrel::SetLoopSample(uint32_t start, uint32_t length) {
    if (!decoder_) return true;
    const uint64_t block = decoder_->GetFormatPointer()->blockAlign;
    // The product is taken in 64 bits and clamped. For example, 44100 frames with a block of 4
    // bytes is 176400 bytes, and a length of 88200 puts the end at 132300 * 4 = 529200.
    const uint64_t startBytes = std::min<uint64_t>(start * block, UINT32_MAX);
    SetLoop(static_cast<uint32_t>(startBytes), (static_cast<uint64_t>(start) + length) * block);
    return true;
}

bool CKantrel::SetLoopStartSample(uint32_t start) {
    if (!decoder_) return true;
    const uint64_t block = decoder_->GetFormatPointer()->blockAlign;
    const uint64_t startBytes = std::min<uint64_t>(start * block, UINT32_MAX);
    SetLoop(static_cast<uint32_t>(startBytes), decoder_->GetSize() + startBytes);
    return true;
}

bool CKantrel::SetLoopTime(double start, double length) {
    if (!decoder_) return true;
    const uint32_t rate = decoder_->GetFormatPointer()->samplesPerSec;
    return SetLoopSample(SecondsToFrames(start, rate), SecondsToFrames(length, rate));
}

bool CKantrel::SetLoopStartTime(double start) {
    if (!decoder_) return true;
    return SetLoopStartSample(SecondsToFrames(start, decoder_->GetFormatPointer()->samplesPerSec));
}

void CKantrel::SeekTo(uint32_t bytePosition) {
    // position_ follows the decoder so ReadLooped can compare it with the loop end; both callers
    // hold cs_.
    decoder_->Seek(bytePosition);
    position_ = bytePosition;
}

uint32_t CKantrel::ReadLooped(uint8_t* dest, uint32_t length) {
    const bool looping = loop_ != 0;
    uint32_t placed = 0;
    // Set right after a seek to the loop start: nothing read from there means an empty or broken loop
    // region, which ends the stream instead of spinning. The wrap iterates, so a tiny region cannot
    // exhaust the stack.
    bool atLoopStart = false;
    while (placed < length) {
        uint32_t n = length - placed;
        // A loop end of 0 means no limit: the stream reads until the decoder runs out.
        if (looping && loopEnd_ != 0) {
            if (position_ >= loopEnd_) {
                if (atLoopStart) break;
                SeekTo(loopStart_);
                atLoopStart = true;
                // If the position is still at or past the end right after the seek, the start is
                // not before the end; the region is empty and the fill ends.
                if (position_ >= loopEnd_) break;
            }
            n = std::min(n, loopEnd_ - position_);
        }
        const uint32_t got = decoder_->Read(dest + placed, n);
        position_ += got;
        placed += got;
        if (got > 0) atLoopStart = false;
        if (got == n) continue;
        // A short read means the decoder ran out. Without looping the stream ends, and a read that
        // yields nothing straight after a wrap also ends it.
        if (!looping || atLoopStart) break;
        SeekTo(loopStart_);
        atLoopStart = true;
    }
    // For example, 1000 bytes wanted and only 600 decoded without looping: 400 bytes of silence
    // follow, and the return of 600 tells FillHalf the stream has ended.
    if (placed < length) std::memset(dest + placed, silence_, length - placed);
    return placed;
}

int CKantrel::FillHalf(uint32_t offset) {
    std::lock_guard<plat::win::CriticalSection> lock(cs_);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0;
    uint32_t n2 = 0;
    // A half that cannot be locked (a lost buffer) is skipped; its next notification tries again.
    if (buffer_->Lock(offset, halfSize_, &p1, &n1, &p2, &n2, 0) != snd::kOk) return kFillFull;
    uint32_t placed = 0;
    if (p1 != nullptr) placed += ReadLooped(static_cast<uint8_t*>(p1), n1);
    if (p2 != nullptr) placed += ReadLooped(static_cast<uint8_t*>(p2), n2);
    buffer_->Unlock(p1, n1, p2, n2);
    const uint32_t total = (p1 ? n1 : 0) + (p2 ? n2 : 0);
    if (placed == total) return kFillFull;
    // Nothing placed is kFillEmpty (1) and a part is kFillTail (2); StreamThread uses these values
    // as its countdown.
    return placed == 0 ? kFillEmpty : kFillTail;
}

void CKantrel::StreamThread() {
    bool ending = false;
    int countdown = 0;
    plat::win::Event* const events[4] = {&halfEvent_, &endEvent_, &restartEvent_, &quitEvent_};
    for (;;) {
        const uint32_t which = plat::win::Event::WaitAny(events, 4, plat::win::kInfinite);
        if (which == 0) {
            // The first half has played; the second is playing.
            if (ending && countdown == 1) {
                Stop();
                ending = false;
                countdown = 0;
                continue;
            }
            if (ending) {
                --countdown;
                FillHalf(0);
            } else {
                const int r = FillHalf(0);
                if (r != kFillFull) {
                    ending = true;
                    countdown = r;
                }
            }
        } else if (which == 1) {
            // The second half has played; the first is playing.
            if (ending && countdown == 1) {
                Stop();
                ending = false;
                countdown = 0;
            } else if (ending) {
                FillHalf(halfSize_);
                --countdown;
            } else {
                const int r = FillHalf(halfSize_);
                if (r != kFillFull) {
                    ending = true;
                    countdown = r;
                }
            }
        } else if (which == 2) {
            {
                std::lock_guard<plat::win::CriticalSection> lock(cs_);
                // The rewind moves position_ and the decoder, so it takes the same lock as the
                // fills.
                SeekTo(0);
            }
            ending = false;
            countdown = 0;
            FillHalf(0);
            // If the stream ends within the first half, the second fill comes back empty and
            // starts the countdown.
            const int r = FillHalf(halfSize_);
            if (r != kFillFull) {
                ending = true;
                countdown = r;
            }
        } else {
            // The quit event ends the thread so StopThread can join it.
            break;
        }
    }
}
