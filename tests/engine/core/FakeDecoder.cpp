// A stand-in for the optional outside decoder library, built twice: complete, and without
// Suzuran_CreateInstanceFromFileEx. It records every call it gets, so a test can see what the sound
// module passes and which instance operations it calls.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/VelaSound.h"

namespace {

std::string g_log;

class Instance final : public VelaSound::DecoderInstance {
  public:
    void Unused0() override { g_log += "unused;"; }
    void Play(uint32_t a, uint32_t b) override {
        g_log += "play " + std::to_string(a) + " " + std::to_string(b) + ";";
    }
    void Unused2() override { g_log += "unused;"; }
    void Stop() override { g_log += "stop;"; }
    void Unused4() override { g_log += "unused;"; }
    void SetVolume(float percent) override {
        g_log += "volume " + std::to_string(static_cast<int>(percent)) + ";";
    }
    void Unused6() override { g_log += "unused;"; }
    void Release() override {
        g_log += "release;";
        delete this;
    }
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) bool Suzuran_Initialize(uint32_t zero,
                                                               plat::sound::ISoundDevice** device, uint32_t,
                                                               uint32_t) {
    g_log += "init " + std::to_string(zero) + (device && *device ? " device;" : " none;");
    return true;
}

__attribute__((visibility("default"))) void Suzuran_Uninitialize() { g_log += "uninit;"; }

#ifndef FAKE_DECODER_WITHOUT_CREATE
__attribute__((visibility("default"))) VelaSound::DecoderInstance* Suzuran_CreateInstanceFromFileEx(
    const char* path, uint32_t offset, uint32_t size, uint32_t flags) {
    char line[512];
    std::snprintf(line, sizeof line, "create %s %u %u %u;", path, offset, size, flags);
    g_log += line;
    std::string lower(path);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("refuse") != std::string::npos) return nullptr;
    return new Instance();
}
#endif

__attribute__((visibility("default"))) void* Suzuran_CreateInstanceFromMemory() { return nullptr; }

__attribute__((visibility("default"))) void Suzuran_GetLastError(char* text) {
    std::snprintf(text, 512, "refused on purpose");
    g_log += "error;";
}

// For the test: what happened so far (and forget it).
__attribute__((visibility("default"))) const char* FakeDecoder_TakeLog() {
    static std::string taken;
    taken = g_log;
    g_log.clear();
    return taken.c_str();
}
}
