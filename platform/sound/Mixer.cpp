/*
 * Mixes every attached sound buffer into the output format. The SDL audio thread calls
 * OutputCallback, which mixes whole frames in blocks of at most kBlockFrames. For each block the
 * float accumulator is zeroed, every buffer adds its stereo samples at the output rate, and the
 * master amplitude is applied before conversion to 8- or 16-bit, mono or stereo bytes. mutex_
 * guards the format, the level and the buffer list, while outputMutex_ guards opening and closing
 * the device. The device is never destroyed while mutex_ is held, because its callback takes
 * mutex_.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sound/SdlAudioOutput.h"
#include "platform/sound/SoundBuffer.h"

namespace plat::sound {

namespace {

// Frames mixed per pass through the buffers; the accumulator holds one pass.
constexpr uint32_t kBlockFrames = 1024;

// Rounds half away from zero and clamps to the 16-bit range: 1.5 gives 2, -1.5 gives -2 and 40000
// gives 32767.
inline int32_t ToSample16(float v) {
    const float r = v >= 0.0f ? v + 0.5f : v - 0.5f;
    if (r >= 32767.0f) return 32767;
    if (r <= -32768.0f) return -32768;
    return static_cast<int32_t>(r);
}

}  // namespace

float LevelToAmplitude(int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeMin) return 0.0f;
    if (hundredthsDb >= 0) return 1.0f;
    // hundredthsDb / 2000 is the level in decibels divided by 20, so -2000 gives 0.1 and -600
    // gives about 0.5.
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

// A positive pan lowers only the left side by that many hundredths of a decibel, and a negative
// pan lowers only the right. Pan 1000 gives a left gain of about 0.316 and a right gain of 1.
void PanToGains(int32_t pan, float* left, float* right) {
    *left = pan > 0 ? LevelToAmplitude(-pan) : 1.0f;
    *right = pan < 0 ? LevelToAmplitude(pan) : 1.0f;
}

bool IsSupportedFormat(const WaveFormat& f) {
    if (f.formatTag != 1) return false;
    if (f.channels != 1 && f.channels != 2) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
    return f.samplesPerSec >= kFrequencyMin && f.samplesPerSec <= kFrequencyMax;
}

// The accumulator holds one block of interleaved left/right floats, which is why MixFramesLocked
// caps each block at kBlockFrames.
Mixer::Mixer(const WaveFormat& output) : format_(output), accumulator_(2 * kBlockFrames) {}

// The output is closed first, so no callback can run on a mixer that is being destroyed.
Mixer::~Mixer() { CloseOutput(); }

void Mixer::AttachLocked(SoundBuffer* buffer) { buffers_.push_back(buffer); }

void Mixer::DetachLocked(SoundBuffer* buffer) {
    buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), buffer), buffers_.end());
}

WaveFormat Mixer::OutputFormat() {
    std::lock_guard<std::mutex> lk(mutex_);
    return format_;
}

uint32_t Mixer::PeriodFramesLocked() const {
    // Doubles the frame count until it covers 10 ms. At 44100 Hz, 441 frames are needed and 512 is
    // the first power of two that reaches it; at 22050 Hz the result is 256.
    uint32_t frames = 1;
    while (frames * 100 < format_.samplesPerSec) frames <<= 1;
    return frames;
}

Result Mixer::SetOutputFormat(const WaveFormat& requested) {
    if (!IsSupportedFormat(requested)) return kErrInvalidParam;
    WaveFormat format = requested;
    // This value is derived here rather than taken from the request, so the comparison below and
    // the stored format never carry a value the caller got wrong.
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    std::lock_guard<std::mutex> out(outputMutex_);
    const WaveFormat old = OutputFormat();
    if (std::memcmp(&old, &format, sizeof format) == 0) return kOk;
    // The audio device runs at the output format: it is closed (outside the mixer lock, which its
    // callback takes) and opened again at the new one; if that fails, at the old one.
    const bool live = output_ != nullptr;
    // Resetting output_ waits for the last callback, which takes mutex_, so it has to happen
    // before mutex_ is locked.
    output_.reset();
    {
        std::lock_guard<std::mutex> lk(mutex_);
        format_ = format;
    }
    // With no live output, only the format changes. If the device will not open at the new format,
    // the old format is restored and the device reopened at it, and the call still reports
    // failure.
    if (!live || StartOutputLocked()) return kOk;
    {
        std::lock_guard<std::mutex> lk(mutex_);
        format_ = old;
    }
    StartOutputLocked();
    return kErrGeneric;
}

bool Mixer::StartOutputLocked() {
    WaveFormat format;
    uint32_t period;
    {
        std::lock_guard<std::mutex> lk(mutex_);
        format = format_;
        period = PeriodFramesLocked();
    }
    output_ = SdlAudioOutput::Open(format, period, &Mixer::OutputCallback, this);
    return output_ != nullptr;
}

void Mixer::SetMasterLevel(int32_t hundredthsDb) {
    std::lock_guard<std::mutex> lk(mutex_);
    masterLevel_ = hundredthsDb;
    master_ = LevelToAmplitude(hundredthsDb);
}

int32_t Mixer::MasterLevel() {
    std::lock_guard<std::mutex> lk(mutex_);
    return masterLevel_;
}

void Mixer::Mix(void* out, uint32_t frames) {
    std::lock_guard<std::mutex> lk(mutex_);
    MixFramesLocked(static_cast<uint8_t*>(out), frames);
}

void Mixer::MixFramesLocked(uint8_t* dst, uint32_t frames) {
    while (frames > 0) {
        const uint32_t n = std::min(frames, kBlockFrames);
        MixBlockLocked(dst, n);
        // dst moves on by the bytes of the frames just written, so each block lands right after
        // the previous one.
        dst += static_cast<size_t>(n) * format_.blockAlign;
        frames -= n;
    }
}

void Mixer::MixBlockLocked(uint8_t* out, uint32_t frames) {
    float* acc = accumulator_.data();
    // Only this block's frames are cleared and filled; a buffer that is not playing adds nothing.
    std::fill(acc, acc + 2 * frames, 0.0f);
    for (SoundBuffer* b : buffers_) b->MixLocked(acc, frames, format_.samplesPerSec);

    const float m = master_;
    const bool stereo = format_.channels == 2;
    if (format_.bitsPerSample == 16) {
        for (uint32_t i = 0; i < frames; ++i) {
            const float l = acc[2 * i] * m;
            const float r = acc[2 * i + 1] * m;
            if (stereo) {
                const int32_t sl = ToSample16(l);
                const int32_t sr = ToSample16(r);
                // Stereo 16-bit frames are written little-endian, left channel then right.
                out[4 * i] = static_cast<uint8_t>(sl & 0xFF);
                out[4 * i + 1] = static_cast<uint8_t>((sl >> 8) & 0xFF);
                out[4 * i + 2] = static_cast<uint8_t>(sr & 0xFF);
                out[4 * i + 3] = static_cast<uint8_t>((sr >> 8) & 0xFF);
            } else {
                // Mono output is the average of the two mixed channels.
                const int32_t s = ToSample16((l + r) * 0.5f);
                out[2 * i] = static_cast<uint8_t>(s & 0xFF);
                out[2 * i + 1] = static_cast<uint8_t>((s >> 8) & 0xFF);
            }
        }
    } else {
        // 8-bit output: the 16-bit value's high byte, offset to unsigned.
        for (uint32_t i = 0; i < frames; ++i) {
            const float l = acc[2 * i] * m;
            const float r = acc[2 * i + 1] * m;
            if (stereo) {
                // Full scale maps onto the unsigned 8-bit range: -32768 becomes 0 and 32767
                // becomes 255.
                out[2 * i] = static_cast<uint8_t>((ToSample16(l) >> 8) + 128);
                out[2 * i + 1] = static_cast<uint8_t>((ToSample16(r) >> 8) + 128);
            } else {
                out[i] = static_cast<uint8_t>((ToSample16((l + r) * 0.5f) >> 8) + 128);
            }
        }
    }
}

void Mixer::OutputCallback(void* self, uint8_t* out, int bytes) {
    auto* mixer = static_cast<Mixer*>(self);
    std::lock_guard<std::mutex> lk(mixer->mutex_);
    const uint32_t block = mixer->format_.blockAlign;
    const uint32_t frames = static_cast<uint32_t>(bytes) / block;
    mixer->MixFramesLocked(out, frames);
    // SDL may ask for a byte count that is not a whole number of frames. Only whole frames are
    // mixed and the leftover bytes are zeroed: 4098 bytes at 4 bytes a frame mix 1024 frames and
    // zero 2 bytes.
    std::memset(out + static_cast<size_t>(frames) * block, 0, static_cast<size_t>(bytes) - frames * block);
}

bool Mixer::OpenOutput() {
    std::lock_guard<std::mutex> out(outputMutex_);
    // An output that is already open is kept as it is.
    return output_ || StartOutputLocked();
}

void Mixer::CloseOutput() {
    std::lock_guard<std::mutex> out(outputMutex_);
    output_.reset();
}

bool Mixer::HasOutput() {
    std::lock_guard<std::mutex> out(outputMutex_);
    return output_ != nullptr;
}

}  // namespace plat::sound
