// A scene's pictures decoded together in a decode batch, on arbitrary image files. The first byte
// holds the steps: how many pictures (1-4), whether the batch is nested, whether one picture is asked
// for twice (shared), locked before the batch closes, or released before it closes; then each picture
// as a 16-bit little-endian length and its bytes, the last taking the rest. When the outermost batch
// closes no picture waits any more, a texture that holds an image can be read whole, and once every
// texture is released the manager holds none.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/CTexture.h"
#include "engine/graphics/CTextureManager.h"
#include "tests/engine/graphics/FuzzEngine.h"

namespace {

void ReadEveryTexel(CTexture* t) {
    void* bits = nullptr;
    uint32_t pitch = 0, w = 0, h = 0;
    if (!t->Lock(nullptr, &bits, &pitch, &w, &h, nullptr)) return;
    if (w != t->GetWidth() || h != t->GetHeight() || pitch < w * 4) __builtin_trap();
    volatile uint8_t sum = 0;
    const auto* row = static_cast<const uint8_t*>(bits);
    for (uint32_t y = 0; y < h; ++y, row += pitch) {
        for (uint32_t x = 0; x < w * 4; x += 4) sum = sum + row[x];
    }
    t->Unlock();
}

constexpr uint32_t kKinds[] = {14, 12, 9, 7};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || !fuzzengine::Started()) return 0;
    const uint8_t steps = data[0];
    const int count = (steps & 3) + 1;
    const bool nested = (steps & 4) != 0;
    const bool shared = (steps & 8) != 0;
    const bool lockEarly = (steps & 16) != 0;
    const bool releaseEarly = (steps & 32) != 0;
    const uint32_t kind = kKinds[(steps >> 6) & 3];
    ++data;
    --size;

    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        size_t n = size;
        if (i + 1 < count) {
            if (size < 2) break;
            n = data[0] | static_cast<size_t>(data[1]) << 8;
            data += 2;
            size -= 2;
            if (n > size) n = size;
        }
        names.push_back("BATCH" + std::to_string(i) + ".BIN");
        testsupport::WriteFuzzFile(names.back(), data, n);
        data += n;
        size -= n;
    }

    CTextureManager* manager = VelaTexture::GetManager();
    std::vector<CTexture*> held;
    {
        VelaTexture::DecodeBatch outer;
        if (nested) VelaTexture::OpenDecodeBatch();
        for (const std::string& name : names) {
            if (CTexture* t = VelaTexture::CreateFromFile(name.c_str(), kind, 0)) held.push_back(t);
        }
        if (shared && !names.empty()) {
            if (CTexture* again = VelaTexture::CreateFromFile(names[0].c_str(), kind, 0)) held.push_back(again);
        }
        if (lockEarly && !held.empty()) ReadEveryTexel(held.back());
        if (releaseEarly && !held.empty()) {
            VelaTexture::Release(held.front());
            held.erase(held.begin());
        }
        if (nested) {
            VelaTexture::CloseDecodeBatch();
            if (!manager->DecodeBatchOpen()) __builtin_trap();
        }
    }
    if (manager->DecodeBatchOpen()) __builtin_trap();
    for (CTexture* t : held) {
        if (t->IsDecodePending()) __builtin_trap();
        ReadEveryTexel(t);
    }
    for (CTexture* t : held) VelaTexture::Release(t);
    if (manager->GetCount() != 0) __builtin_trap();
    return 0;
}
