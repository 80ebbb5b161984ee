/*
 * Keeps the sounds the game loads in a table of slots, each played either through a decoder
 * instance or through up to kMaxLayers device buffers that share one WAV. Initialize allocates the
 * table, makes the device and its primary buffer, and then loads the optional decoder library.
 * CreateFromFile takes the first free slot and fills it, and the slot number it returns is the
 * handle that Play, Stop, SetVolume and Release check through SlotOf. Release counts references
 * down and empties the slot at zero; Uninitialize forces that for every used slot before dropping
 * the decoder, primary buffer and device.
 */
#include "engine/core/VelaSound.h"

#include <cstdio>
#include <cstring>

#include "engine/core/CCriticalSection.h"
#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaReport.h"
#include "engine/core/VelaWave.h"
#include "platform/sound/SoundDevice.h"
#include "platform/win/DynamicLibrary.h"

namespace VelaSound {

namespace {

using plat::sound::ISoundBuffer;
using plat::sound::ISoundDevice;

constexpr size_t kNameSize = 260;

// A slot is free while used is 0; ReleaseSlot zeroes the whole slot, so a freed slot has no name,
// layers or instance.
struct SoundSlot {
    uint8_t used;
    uint32_t refCount;
    char name[kNameSize];
    ISoundBuffer* layers[kMaxLayers];
    uint32_t layerCount;
    DecoderInstance* instance;  // a slot plays through its layers or its instance, never both
};

// slotCount is only the size asked for and tableCount the size allocated, so a SetMax after
// Initialize changes nothing until the table is freed and made again.
struct Module {
    uint32_t slotCount = 0;  // as set by SetMax; 0 until then
    uint32_t tableCount = 0;
    SoundSlot* slots = nullptr;
    ISoundDevice* device = nullptr;
    ISoundBuffer* primary = nullptr;
    // Relative to the current directory, which LoadDecoder restores before loading; SetDecoderPath
    // replaces it.
    char decoderPath[kNameSize] = ".\\Suzuran.dll";
    plat::win::LibraryHandle decoder = nullptr;
    DecoderInitializeFn decoderInitialize = nullptr;
    DecoderUninitializeFn decoderUninitialize = nullptr;
    DecoderCreateInstanceFromFileExFn decoderCreateFromFileEx = nullptr;
    void* decoderCreateFromMemory = nullptr;  // bound, never called
    DecoderGetLastErrorFn decoderGetLastError = nullptr;
};

Module g;
CCriticalSection g_lock;

// Every handle from the game is checked against the table before it is used.
SoundSlot* SlotOf(SoundHandle handle) {
    // Any handle at or beyond tableCount, and every handle while no table exists, gives null.
    if (!g.slots || handle >= g.tableCount) return nullptr;
    SoundSlot* slot = &g.slots[handle];
    return slot->used ? slot : nullptr;
}

void ReleaseSlot(SoundHandle handle) {
    SoundSlot* slot = SlotOf(handle);
    if (!slot) return;
    // The count falls by one per call and never below zero; only at zero are the instance and
    // layers released, so a slot holding a count of 2 survives the first call.
    if (slot->refCount > 0) --slot->refCount;
    if (slot->refCount > 0) return;
    if (slot->instance) {
        slot->instance->Stop();
        slot->instance->Release();
    }
    for (ISoundBuffer*& layer : slot->layers) {
        if (layer) layer->Release();
    }
    // Zeroing clears used, so the slot is free for the next CreateFromFile.
    std::memset(slot, 0, sizeof *slot);
}

template <typename Fn>
Fn Bind(const char* symbol) {
    return reinterpret_cast<Fn>(plat::win::GetProcAddress(g.decoder, symbol));
}

void LoadDecoder() {
    Vela::RestoreCurrentDirectory();
    g.decoder = plat::win::LoadLibrary(g.decoderPath);
    if (!g.decoder) return;  // the library is optional
    g.decoderInitialize = Bind<DecoderInitializeFn>("Suzuran_Initialize");
    g.decoderUninitialize = Bind<DecoderUninitializeFn>("Suzuran_Uninitialize");
    g.decoderCreateFromFileEx = Bind<DecoderCreateInstanceFromFileExFn>("Suzuran_CreateInstanceFromFileEx");
    g.decoderCreateFromMemory = plat::win::GetProcAddress(g.decoder, "Suzuran_CreateInstanceFromMemory");
    g.decoderGetLastError = Bind<DecoderGetLastErrorFn>("Suzuran_GetLastError");
    // The decoder's initialize runs only when all five symbols were found.
    if (g.decoderInitialize && g.decoderUninitialize && g.decoderCreateFromFileEx &&
        g.decoderCreateFromMemory && g.decoderGetLastError) {
        // Runs after Initialize has made the device, and receives the address of g.device.
        g.decoderInitialize(0, &g.device, 0, 0);
    }
}

void UnloadDecoder() {
    if (g.decoder) {
        if (g.decoderUninitialize) g.decoderUninitialize();
        plat::win::FreeLibrary(g.decoder);
    }
    // The pointers are cleared even when no library was loaded, so a later Initialize starts from
    // nothing.
    g.decoder = nullptr;
    g.decoderInitialize = nullptr;
    g.decoderUninitialize = nullptr;
    g.decoderCreateFromFileEx = nullptr;
    g.decoderCreateFromMemory = nullptr;
    g.decoderGetLastError = nullptr;
}

// The decoder reads the file by itself: it gets the file's window (a loose file whole, an archive
// member as the archive path with the member's offset and size).
bool CreateFromDecoder(SoundSlot* slot, const char* name, uint32_t decoderFlags) {
    FileRecord* record = VelaFile::FileOpen(name, true);
    if (!record) {
        VelaLog::PrintRed("ファイル読み込みに失敗しました");
        return false;
    }
    // Offset and size select the window inside the file named by record->path; the record is
    // closed as soon as the call returns, whether or not an instance came back.
    slot->instance = g.decoderCreateFromFileEx(record->path, record->startOffset, record->size, decoderFlags);
    VelaFile::FileClose(record);
    if (!slot->instance) {
        char reason[512] = {};
        if (g.decoderGetLastError) g.decoderGetLastError(reason);
        // Forcing the last byte to zero keeps the logged reason terminated whatever the decoder
        // wrote into the 512 bytes.
        reason[sizeof reason - 1] = '\0';
        VelaLog::PrintRed("Suzuranインターフェースの確保に失敗しました");
        VelaLog::PrintRed("%s", reason);
        return false;
    }
    return true;
}

// The file is read raw: sounds are stored plain, and an LZSS-wrapped one is not unwrapped here.
bool CreateFromWave(SoundSlot* slot, const char* name, bool allowHardware) {
    FileRecord* record = VelaFile::FileOpen(name, true);
    if (!record) {
        VelaLog::PrintRed("ファイル読み込みに失敗しました");
        return false;
    }
    const uint32_t size = VelaFile::FileGetSize(record);
    // One byte at least, so an empty file still gets a buffer (and is refused by the parser).
    void* bytes = Vela::MemoryAlloc(size ? size : 1);
    if (!bytes) {
        VelaLog::PrintRed("メモリ確保に失敗しました [%dKB]", static_cast<int>(size / 1024));
        VelaFile::FileClose(record);
        return false;
    }
    const uint32_t got = VelaFile::FileRead(record, size, bytes);
    VelaFile::FileClose(record);
    VelaWave::Wave wave;
    // A short read and a refused parse are each told once through DamagedFile; a short read leaves
    // layer 0 null, and LoadWave parses again and gives null for a refused one, so both end in
    // false.
    if (got != size) {
        VelaReport::DamagedFile(name, "cannot be read whole");
    } else if (!VelaWave::Parse(bytes, size, &wave)) {
        VelaReport::DamagedFile(name, "not a WAV sound this program can play, or damaged");
    }
    slot->layers[0] = got == size ? LoadWave(bytes, size, allowHardware) : nullptr;
    Vela::MemoryFree(bytes);
    if (!slot->layers[0]) return false;
    // A duplicate that cannot be made stays null and that layer never plays.
    for (uint32_t i = 1; i < slot->layerCount; ++i) {
        ISoundBuffer* copy = nullptr;
        if (g.device->DuplicateSoundBuffer(slot->layers[0], &copy) == plat::sound::kOk)
            slot->layers[i] = copy;
    }
    return true;
}

}  // namespace

// Read only when Initialize allocates a table; 0 there means kDefaultSlotCount.
void SetMax(uint32_t count) { g.slotCount = count; }

void SetDecoderPath(const char* folder) {
    // Room for the folder and the file name within the path's size.
    char base[kNameSize - sizeof("\\Suzuran.dll") + 1] = {};
    std::snprintf(base, sizeof base, "%s", folder ? folder : "");
    const size_t n = std::strlen(base);
    // One trailing separator is dropped, so a folder given with or without a final slash or
    // backslash yields the same path; an empty folder yields the name behind a single backslash.
    if (n > 0 && (base[n - 1] == '/' || base[n - 1] == '\\')) base[n - 1] = '\0';
    std::snprintf(g.decoderPath, sizeof g.decoderPath, "%s\\Suzuran.dll", base);
}

bool Initialize() {
    CCriticalSectionLock lock(g_lock);
    // With a table already present the call does nothing more and reports whether a device exists.
    if (g.slots) return g.device != nullptr;
    VelaLog::PrintTitle("VelaSound::Initialize");
    const uint32_t count = g.slotCount ? g.slotCount : kDefaultSlotCount;
    // Guards the 32-bit byte count: a count whose slots would pass UINT32_MAX bytes fails before
    // allocating instead of wrapping.
    if (count > UINT32_MAX / sizeof(SoundSlot)) return false;
    g.slots = static_cast<SoundSlot*>(Vela::MemoryAlloc(count * static_cast<uint32_t>(sizeof(SoundSlot))));
    if (!g.slots) return false;
    g.tableCount = count;

    g.device = plat::sound::CreateSoundDevice();
    if (!g.device) {
        VelaLog::PrintRed("サウンドデバイスの作成に失敗しました");
        return false;
    }
    plat::sound::BufferDesc desc;
    desc.flags = plat::sound::kCapsPrimaryBuffer;
    if (g.device->CreateSoundBuffer(&desc, &g.primary) != plat::sound::kOk) return false;
    plat::sound::WaveFormat format;
    // 16-bit stereo PCM at 44100 Hz: blockAlign is 2 channels times 2 bytes = 4, and
    // avgBytesPerSec is 44100 times 4 = 176400.
    format.formatTag = 1;
    format.channels = 2;
    format.samplesPerSec = 44100;
    format.avgBytesPerSec = 176400;
    format.blockAlign = 4;
    format.bitsPerSample = 16;
    // A refused format is only logged; the start still succeeds.
    if (g.primary->SetFormat(&format) != plat::sound::kOk)
        VelaLog::PrintRed("プライマリバッファのフォーマット設定に失敗しました");

    // Loaded last because the decoder's initialize call is handed the device made above.
    LoadDecoder();
    VelaLog::PrintGreen("Success!");
    return true;
}

void Uninitialize() {
    CCriticalSectionLock lock(g_lock);
    VelaLog::PrintTitle("VelaSoundクラスの解放");
    if (g.slots) {
        for (uint32_t i = 0; i < g.tableCount; ++i) {
            if (!g.slots[i].used) continue;
            VelaLog::Print("Sound Destroy [ No.%u ]", i);
            // Forcing the count to 1 makes the single ReleaseSlot free the slot whatever
            // references the game still held.
            g.slots[i].refCount = 1;
            ReleaseSlot(i);
        }
        Vela::MemoryFree(g.slots);
        g.slots = nullptr;
        g.tableCount = 0;
    }
    // Decoder, then primary buffer, then device: the reverse of the order Initialize made them in.
    UnloadDecoder();
    if (g.primary) g.primary->Release();
    g.primary = nullptr;
    if (g.device) g.device->Release();
    g.device = nullptr;
}

SoundHandle CreateFromFile(const char* name, uint32_t decoderFlags, bool useDecoder, bool allowHardware,
                           uint32_t layers) {
    CCriticalSectionLock lock(g_lock);
    VelaLog::PrintTitle("VelaSound::CreateFromFile");
    VelaLog::Print("%s", name ? name : "");
    if (!g.slots || !name) return kNoSound;
    uint32_t index = 0;
    while (index < g.tableCount && g.slots[index].used) ++index;
    if (index == g.tableCount) {
        VelaLog::PrintRed("空きサウンドが見つかりませんでした");
        return kNoSound;
    }
    SoundSlot* slot = &g.slots[index];
    slot->used = 1;
    slot->refCount = 1;
    // Capped at kMaxLayers so the layers array is never indexed past its end.
    slot->layerCount = layers < kMaxLayers ? layers : kMaxLayers;

    bool made;
    // The decoder is used only when asked for and bound; otherwise the sound is a WAV read into
    // device buffers, which needs a device.
    if (useDecoder && g.decoderCreateFromFileEx) {
        made = CreateFromDecoder(slot, name, decoderFlags);
    } else {
        made = g.device && CreateFromWave(slot, name, allowHardware);
    }
    if (!made) {
        VelaLog::PrintRed("Failed!");
        // With refCount at 1 this single call frees whatever was half made and returns the slot to
        // the free pool.
        ReleaseSlot(index);
        return kNoSound;
    }
    VelaLog::PrintGreen("Success!");
    // The name is kept only after success, cut to 259 characters.
    std::snprintf(slot->name, sizeof slot->name, "%s", name);
    return index;
}

void Release(SoundHandle handle) {
    CCriticalSectionLock lock(g_lock);
    // Unknown handles are ignored before anything is logged.
    if (!SlotOf(handle)) return;
    VelaLog::PrintTitle("VelaSound::Release");
    VelaLog::Print(" : [ No.%u ]", handle);
    ReleaseSlot(handle);
}

void Play(SoundHandle handle, uint32_t layer) {
    SoundSlot* slot = SlotOf(handle);
    if (!slot) return;
    // A decoder slot ignores the layer; a WAV slot plays only an existing layer below layerCount.
    if (slot->instance) {
        slot->instance->Play(0, 0);
    } else if (layer < slot->layerCount && slot->layers[layer]) {
        slot->layers[layer]->Play(0, 0, 0);
    }
}

void Stop(SoundHandle handle, uint32_t layer) {
    SoundSlot* slot = SlotOf(handle);
    if (!slot) return;
    if (slot->instance) {
        slot->instance->Stop();
    } else if (layer < slot->layerCount && slot->layers[layer]) {
        slot->layers[layer]->Stop();
        // Rewinding makes the next Play of a WAV layer start from the beginning; a decoder
        // instance only gets Stop.
        slot->layers[layer]->SetCurrentPosition(0);
    }
}

void SetVolume(SoundHandle handle, float percent, uint32_t layer) {
    SoundSlot* slot = SlotOf(handle);
    if (!slot) return;
    if (slot->instance) {
        slot->instance->SetVolume(percent);
    } else if (layer < slot->layerCount && slot->layers[layer]) {
        slot->layers[layer]->SetVolume(PercentToHundredthsDb(percent));
    }
}

// Hands out the device with one reference added for the caller; null when no device exists.
void GetDirectSound(plat::sound::ISoundDevice** out) {
    if (!out) return;
    *out = g.device;
    if (g.device) g.device->AddRef();
}

int32_t PercentToHundredthsDb(float percent) {
    // Squares the distance below 100 percent: 90 gives -(10 * 10) = -100, 50 gives -2500, 0 gives
    // -10000.
    if (percent >= 100.0f) return 0;
    // Also catches a NaN, which would otherwise reach the integer conversion.
    if (!(percent >= 0.0f)) return plat::sound::kVolumeMin;
    const float d = 100.0f - percent;
    return static_cast<int32_t>(-(d * d));
}

ISoundBuffer* LoadWave(const void* bytes, uint32_t size, bool allowHardware) {
    if (!g.device) return nullptr;
    VelaWave::Wave wave;
    if (!VelaWave::Parse(bytes, size, &wave)) return nullptr;
    plat::sound::BufferDesc desc;
    desc.flags = plat::sound::kCapsCtrlPan | plat::sound::kCapsCtrlVolume;
    // Without leave to use hardware, the buffer is asked for in software.
    if (!allowHardware) desc.flags |= plat::sound::kCapsLocSoftware;
    desc.bufferBytes = wave.dataSize;
    desc.format = &wave.format;
    ISoundBuffer* buffer = nullptr;
    if (g.device->CreateSoundBuffer(&desc, &buffer) != plat::sound::kOk) return nullptr;
    void* p1 = nullptr;
    uint32_t n1 = 0;
    // A failed lock releases the new buffer so nothing is left holding it.
    if (buffer->Lock(0, 0, &p1, &n1, nullptr, nullptr, plat::sound::kLockEntireBuffer) != plat::sound::kOk) {
        buffer->Release();
        return nullptr;
    }
    std::memcpy(p1, wave.data, n1);
    buffer->Unlock(p1, n1, nullptr, 0);
    // A new buffer starts rewound, at volume 0, the value PercentToHundredthsDb gives for 100
    // percent, and at pan 0.
    buffer->SetCurrentPosition(0);
    buffer->SetVolume(0);
    buffer->SetPan(0);
    return buffer;
}

}  // namespace VelaSound
