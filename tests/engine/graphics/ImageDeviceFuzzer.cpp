// Image files decoded into the device's textures and surfaces through the engine's loaders, on
// arbitrary bytes. The first byte picks the format kind and the colour key, the rest is the file.
// Whatever loads is a power-of-two texture whose every texel can be read back, and nothing is left
// behind once it is released.
#include <cstdint>

#include "engine/graphics/CSurface.h"
#include "engine/graphics/CSurfaceManager.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/CTextureManager.h"
#include "tests/engine/graphics/FuzzEngine.h"

namespace {

void ReadEveryTexel(CTexture* t) {
    if (t->GetWidth() == 0 || (t->GetWidth() & (t->GetWidth() - 1)) != 0 ||
        (t->GetHeight() & (t->GetHeight() - 1)) != 0) {
        __builtin_trap();
    }
    void* bits = nullptr;
    uint32_t pitch = 0, w = 0, h = 0;
    if (!t->Lock(nullptr, &bits, &pitch, &w, &h, nullptr)) return;
    if (w != t->GetWidth() || h != t->GetHeight()) __builtin_trap();
    volatile uint8_t sum = 0;
    const auto* row = static_cast<const uint8_t*>(bits);
    for (uint32_t y = 0; y < h; ++y, row += pitch) {
        for (uint32_t x = 0; x < pitch; x += 4) sum = sum + row[x];
    }
    t->Unlock();
}

constexpr uint32_t kKinds[] = {14, 12, 9, 7, 1, 0, 3, 99};
constexpr uint32_t kColorKeys[] = {0, 0xFF000000, 0xFFFF00FF, 0x00FFFFFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || !fuzzengine::Started()) return 0;
    const uint32_t kind = kKinds[data[0] & 7];
    const uint32_t colorKey = kColorKeys[(data[0] >> 3) & 3];
    const uint8_t* file = data + 1;
    const auto n = static_cast<uint32_t>(size - 1);

    if (CTexture* t = VelaTexture::GetManager()->CreateFromMemory(file, n, kind, colorKey)) {
        ReadEveryTexel(t);
        VelaTexture::Release(t);
    }
    // Through the file system: a texture shared by its name and a plain surface.
    testsupport::WriteFuzzFile("IMAGE.BIN", file, n);
    if (CTexture* t = VelaTexture::CreateFromFile("IMAGE.BIN", kind, colorKey)) {
        ReadEveryTexel(t);
        VelaTexture::Release(t);
    }
    if (CSurface* s = VelaSurface::GetManager()->CreateFromFile("IMAGE.BIN", kind)) {
        CSurface* copy = VelaSurface::GetManager()->Create(16, 16, 14);
        if (copy) {
            copy->Blit(nullptr, s, nullptr);
            VelaSurface::Release(copy);
        }
        VelaSurface::Release(s);
    }
    if (VelaTexture::GetManager()->GetCount() != 0 || VelaSurface::GetManager()->GetCount() != 0) __builtin_trap();
    return 0;
}
