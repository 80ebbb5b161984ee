// Sheets cut from arbitrary picture files: the first byte picks the colour key, the rest is the file.
// Whatever loads is a grid of 256 x 256 tiles that covers the picture exactly, each tile readable.
#include <cstdint>

#include "engine/graphics/CSheet.h"
#include "engine/graphics/CSheetManager.h"
#include "engine/graphics/VelaSheet.h"
#include "tests/engine/graphics/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool sheets = fuzzengine::Started() && VelaSheet::Initialize();
    if (size < 1 || !sheets) return 0;
    constexpr uint32_t kColorKeys[] = {0, 0xFF000000, 0xFFFF00FF, 0x00FFFFFF};
    testsupport::WriteFuzzFile("SHEET.BIN", data + 1, static_cast<uint32_t>(size - 1));
    CSheet* s = VelaSheet::GetManager()->CreateFromFile("SHEET.BIN", 14, kColorKeys[data[0] & 3]);
    if (!s) return 0;
    int32_t covered = 0;
    for (int32_t row = 0; row < s->GetRows(); ++row) {
        for (int32_t column = 0; column < s->GetColumns(); ++column) {
            const CSheet::Tile* t = s->GetTile(column, row);
            if (!t || !t->texture || t->width <= 0 || t->height <= 0 || t->width > 256 || t->height > 256)
                __builtin_trap();
            void* bits = nullptr;
            uint32_t pitch = 0;
            if (t->texture->Lock(nullptr, &bits, &pitch, nullptr, nullptr, nullptr)) {
                volatile uint8_t sum = static_cast<const uint8_t*>(bits)[pitch * static_cast<uint32_t>(t->height - 1)];
                (void)sum;
                t->texture->Unlock();
            }
            covered += t->width * t->height;
        }
    }
    if (covered != s->GetWidth() * s->GetHeight()) __builtin_trap();
    s->Release();
    return 0;
}
