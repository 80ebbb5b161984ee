// LAG image archives on arbitrary bytes, read through the engine's file system: the first entry's own
// name and a fixed one are looked up, loaded, copied into 16- and 32-bit surfaces and made into a
// texture. Whatever loads is a whole DDS image of its stated size.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/graphics/CLagFile.h"
#include "engine/graphics/CTexture.h"
#include "platform/gpu/GpuTypes.h"
#include "tests/engine/graphics/FuzzEngine.h"

namespace {

void LoadAndCopy(const char* name) {
    CLagFile lag;
    if (lag.Load("FUZZ.LAG", name)) return;
    uint32_t w = 0, h = 0;
    lag.GetSize(&w, &h);
    if (lag.GetDataSize() != w * h * 4 + 128 || !lag.GetData()) __builtin_trap();
    // Keep the copies small: the image itself has been read whole already.
    const uint32_t cw = w < 64 ? w : 64, ch = h < 64 ? h : 64;
    std::vector<uint16_t> sixteen(size_t{cw} * ch);
    std::vector<uint32_t> thirtyTwo(size_t{cw} * ch);
    if (!lag.CopyRect(0, 0, w - cw, h - ch, cw, ch, sixteen.data(), cw * 2, plat::gpu::kFmtA4R4G4B4) ||
        !lag.CopyRect(0, 0, 0, 0, cw, ch, thirtyTwo.data(), cw * 4, plat::gpu::kFmtA8R8G8B8)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzengine::Started()) return 0;
    testsupport::WriteFuzzFile("FUZZ.LAG", data, static_cast<uint32_t>(size));
    char first[17] = {};
    if (size >= 24) std::memcpy(first, data + 8, 16);
    LoadAndCopy(first);
    LoadAndCopy("title");
    if (CTexture* t = VelaTexture::CreateFromLAG("FUZZ.LAG", first, 14)) VelaTexture::Release(t);
    return 0;
}
