// Feeds arbitrary bytes to the object-file and map-file readers. Input: one byte each for the map's
// width and height in cells (0-255, so empty and degenerate areas occur), then the text, read both as
// an object file and as a map file. Every object and chip the readers hand out is made, so the
// conversions to integers and the chip table are exercised too.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/AreaFiles.h"
#include "game/core/cMapHitObjectBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int32_t width = data[0];
    const int32_t height = data[1];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    AreaFiles::ReadObjectLines(text, [](const AreaFiles::ObjectLine& o) {
        if (o.kind < 1) std::abort();
        const float x = AreaFiles::CellToMapPixel(o.x);
        const float y = AreaFiles::CellToMapPixel(o.y);
        if (!(std::fabs(x) <= AreaFiles::kCoordinateLimit) ||
            !(std::fabs(y) <= AreaFiles::kCoordinateLimit)) {
            std::abort();
        }
        volatile int32_t ix = static_cast<int32_t>(x);  // the factory's conversion
        volatile int32_t iy = static_cast<int32_t>(y - 20.0f);
        (void)ix;
        (void)iy;
    });

    int64_t cells = 0;
    AreaFiles::ReadMapValues(text, width, height, [&](int32_t value, int32_t column, int32_t row) {
        if (value < 1 || value > 207 || column < 0 || column >= width || row < 0 || row >= height)
            std::abort();
        ++cells;
        if (cMapHitObjectBase* chip = cMapHitObjectBase::Create(value)) {
            chip->SetPosition(column * 40 - 20, row * 40 - 20);
            delete chip;
        }
    });
    if (cells > int64_t{width} * height) std::abort();
    return 0;
}
