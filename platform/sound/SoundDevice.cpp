/*
 * Creates sound devices and their buffers over one shared mixer. CreateSoundDevice builds the
 * mixer and opens the audio output only in Device mode. The device sends a primary-buffer
 * description to PrimaryBuffer and every other description to SoundBuffer::Create.
 * DuplicateSoundBuffer accepts only a secondary buffer built on this device's mixer. MixManual
 * drives that mixer by hand for a Manual device, and the last Release closes the output.
 */
#include "platform/sound/SoundDevice.h"

#include <new>

#include "platform/sound/PrimaryBuffer.h"
#include "platform/sound/SoundBuffer.h"

namespace plat::sound {

namespace {

std::atomic<OutputMode> g_defaultMode{OutputMode::Device};

// 16-bit stereo gives 2 channels × 2 bytes = 4 bytes per frame, so 44100 × 4 = 176400 bytes per
// second.
WaveFormat InitialOutputFormat() {
    WaveFormat f;
    f.formatTag = 1;
    f.channels = 2;
    f.samplesPerSec = 44100;
    f.bitsPerSample = 16;
    f.blockAlign = 4;
    f.avgBytesPerSec = 44100 * 4;
    return f;
}

}  // namespace

ISoundDevice* CreateSoundDevice(OutputMode mode) {
    try {
        auto mixer = std::make_shared<Mixer>(InitialOutputFormat());
        // A Manual device never opens the output, so only Device mode can fail here; on failure
        // the mixer is dropped with the shared pointer.
        if (mode == OutputMode::Device && !mixer->OpenOutput()) return nullptr;
        return new SoundDevice(mode, std::move(mixer));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

ISoundDevice* CreateSoundDevice() { return CreateSoundDevice(GetDefaultOutputMode()); }

void SetDefaultOutputMode(OutputMode mode) { g_defaultMode.store(mode); }

OutputMode GetDefaultOutputMode() { return g_defaultMode.load(); }

bool MixManual(ISoundDevice* device, void* out, uint32_t frames) {
    auto* own = dynamic_cast<SoundDevice*>(device);
    // A null `out` is accepted only when zero frames are asked for.
    if (!own || own->Mode() != OutputMode::Manual || (!out && frames > 0)) return false;
    own->GetMixer().Mix(out, frames);
    return true;
}

SoundDevice::~SoundDevice() { mixer_->CloseOutput(); }

uint32_t SoundDevice::AddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t SoundDevice::Release() {
    // The acq_rel decrement makes the other threads' earlier writes visible to whichever thread
    // deletes.
    const uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
}

Result SoundDevice::CreateSoundBuffer(const BufferDesc* desc, ISoundBuffer** out) {
    if (!desc || !out) return kErrInvalidParam;
    *out = nullptr;
    if (desc->flags & kCapsPrimaryBuffer) {
        // A primary-buffer description must carry neither a size nor a format.
        if (desc->bufferBytes != 0 || desc->format) return kErrInvalidParam;
        try {
            *out = new PrimaryBuffer(mixer_);
        } catch (const std::bad_alloc&) {
            return kErrOutOfMemory;
        }
        return kOk;
    }
    return SoundBuffer::Create(mixer_, *desc, out);
}

Result SoundDevice::DuplicateSoundBuffer(ISoundBuffer* original, ISoundBuffer** out) {
    if (!out) return kErrInvalidParam;
    *out = nullptr;
    // Only a secondary buffer of this device has samples to share.
    auto* source = dynamic_cast<SoundBuffer*>(original);
    if (!source || !source->BelongsTo(*mixer_)) return kErrInvalidParam;
    return source->Duplicate(out);
}

}  // namespace plat::sound
