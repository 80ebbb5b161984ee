#include "tools/fonttool/TgaWriter.h"

namespace fontgen {

std::vector<std::uint8_t> TgaWriter::Encode(int width, int height, const std::vector<std::uint8_t>& alpha,
                                            bool rle) {
    std::vector<std::uint8_t> out;
    const auto w16 = static_cast<std::uint16_t>(width);
    const auto h16 = static_cast<std::uint16_t>(height);
    out.reserve(18 + (rle ? alpha.size() / 4 : alpha.size() * 4));
    // id length, no colour map, image type, colour-map fields (5 bytes), x/y origin, size, 32 bpp, 8 alpha bits
    out.insert(out.end(), {0, 0, static_cast<std::uint8_t>(rle ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0});
    out.insert(out.end(),
               {static_cast<std::uint8_t>(w16 & 0xFF), static_cast<std::uint8_t>(w16 >> 8),
                static_cast<std::uint8_t>(h16 & 0xFF), static_cast<std::uint8_t>(h16 >> 8), 32, 0x08});
    const std::size_t head = out.size();
    if (!rle) {
        // One pass over a buffer sized up front: sheets are megapixels and this runs in every data build.
        out.resize(head + alpha.size() * 4, 0xFF);
        std::uint8_t* p = out.data() + head + 3;
        for (int y = height - 1; y >= 0; --y) {
            const std::uint8_t* row =
                alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x, p += 4) *p = row[x];
        }
        return out;
    }
    auto pixel = [&](std::uint8_t a) { out.insert(out.end(), {0xFF, 0xFF, 0xFF, a}); };
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row =
            alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        // Packets never cross a row end, as readers that decode row by row expect.
        int x = 0;
        while (x < width) {
            int run = 1;
            while (x + run < width && run < 128 && row[x + run] == row[x]) ++run;
            if (run >= 2) {
                out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
                pixel(row[x]);
                x += run;
                continue;
            }
            int raw = 1;
            while (x + raw < width && raw < 128 && !(x + raw + 1 < width && row[x + raw] == row[x + raw + 1]))
                ++raw;
            out.push_back(static_cast<std::uint8_t>(raw - 1));
            for (int i = 0; i < raw; ++i) pixel(row[x + i]);
            x += raw;
        }
    }
    return out;
}

}  // namespace fontgen
