/*
 * Draws the pictures of the lag family and stores them: eight demo entries, one per LAG pixel
 * format, go through LagWriter into one archive, and a 1000 by 700 panorama goes in as a compact
 * PNG. Both pictures are labelled with the font that Label opens once and keeps, so BuildLagImages
 * checks that font before it draws anything. DemoLagPicture and PanoramaPicture can also be called
 * on their own, and give the pixels as drawn before any encoding.
 */
#include "tools/mkdata/LagImages.h"

#include <string>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/LagWriter.h"
#include "tools/mkdata/Picture.h"
#include "tools/mkdata/PictureText.h"

namespace mkdata {
namespace {

// Registers BuildLagImages under the family name "lag" when the program's statics are set up.
const FamilyRegistration kLagImagesFamily{"lag", &BuildLagImages};

// Indexed by format; DemoLagEntryName, the entry labels and BuildLagImages all read it.
constexpr const char* kEntryNames[8] = {"Plain4Bit",  "Title",       "Plain16Bit",  "PlainFloat",
                                        "Packed4Bit", "PackedTitle", "Packed16Bit", "PackedFloat"};

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// Opens the 16-pixel font on the first call only. Later calls return the same result, so a font
// that failed to open is never tried again and every later call gives null.
const PictureText* Label() {
    static PictureText text;
    static bool opened = false;
    static bool ok = false;
    if (!opened) {
        std::string error;
        ok = text.Open(16, &error);
        opened = true;
    }
    return ok ? &text : nullptr;
}

}  // namespace

// Any format of 8 or more gets an empty name rather than a read past the table.
const char* DemoLagEntryName(uint32_t format) { return format < 8 ? kEntryNames[format] : ""; }

Picture DemoLagPicture(uint32_t format) {
    Picture p(kDemoLagEntryWidth, kDemoLagEntryHeight);
    const uint32_t w = p.width, h = p.height;
    // Hue over x, brightness over y; the bottom band fades out in alpha; a frame marks the edges.
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            // Red runs from 0 to 255 across the width, and odd formats run it backwards. Blue is
            // fixed per format: format 2 gives (2*32+64)&0xFF = 128, and format 6 wraps to 0.
            const uint32_t t = x * 255 / (w - 1);
            const uint32_t r = (format & 1) ? 255 - t : t;
            const uint32_t g = y * 255 / (h - 1);
            const uint32_t b = (format * 32 + 64) & 0xFF;
            // The last 32 rows lose 7 of alpha per row: at y = h - 1 the offset is 31, so alpha is
            // 255 - 217 = 38.
            const uint32_t a = y >= h - 32 ? 255 - (y - (h - 32)) * 7 : 255;
            p.At(x, y) = Argb(a, r, g, b);
        }
    }
    p.Fill(0, 0, static_cast<int32_t>(w), 2, 0xFFFFFFFF);
    p.Fill(0, static_cast<int32_t>(h) - 2, static_cast<int32_t>(w), 2, 0xFFFFFFFF);
    p.Fill(0, 0, 2, static_cast<int32_t>(h), 0xFFFFFFFF);
    p.Fill(static_cast<int32_t>(w) - 2, 0, 2, static_cast<int32_t>(h), 0xFFFFFFFF);
    if (const PictureText* label = Label()) {
        // The name label uses the low three bits of the format, so it never reads past the eight
        // names.
        label->Draw(p, 8, 8, std::string(kEntryNames[format & 7]), 0xFFFFFFFF, 0xFF000000);
        label->Draw(p, 8, 30, "format " + std::to_string(format), 0xFFFFFFFF, 0xFF000000);
    }
    return p;
}

Picture PanoramaPicture() {
    Picture p(kPanoramaWidth, kPanoramaHeight);
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = 0; x < p.width; ++x)
            p.At(x, y) = Argb(255, x * 255 / (p.width - 1), y * 255 / (p.height - 1), 96);
    // A fine grid every 50 pixels, and the tile edges drawn as lines one pixel either side of the cut:
    // a tile drawn a pixel off shows as a doubled or missing line there.
    for (uint32_t x = 0; x < p.width; x += 50) p.Fill(static_cast<int32_t>(x), 0, 1, static_cast<int32_t>(p.height), 0xFF202020);
    for (uint32_t y = 0; y < p.height; y += 50) p.Fill(0, static_cast<int32_t>(y), static_cast<int32_t>(p.width), 1, 0xFF202020);
    // The edges at multiples of 256 are 256, 512 and 768 across and 256 and 512 down. Each is
    // drawn over pixels edge - 1 and edge, two pixels wide.
    for (int32_t edge = 256; edge < static_cast<int32_t>(p.width); edge += 256) p.Fill(edge - 1, 0, 2, static_cast<int32_t>(p.height), 0xFFFFFFFF);
    for (int32_t edge = 256; edge < static_cast<int32_t>(p.height); edge += 256) p.Fill(0, edge - 1, static_cast<int32_t>(p.width), 2, 0xFFFFFFFF);
    if (const PictureText* label = Label()) {
        // Coordinate labels go at every 100 pixels, 4 pixels into each square.
        for (uint32_t y = 0; y < p.height; y += 100)
            for (uint32_t x = 0; x < p.width; x += 100)
                label->Draw(p, static_cast<int>(x) + 4, static_cast<int>(y) + 4,
                            std::to_string(x) + "," + std::to_string(y), 0xFFFFFFFF, 0xFF000000);
        label->Draw(p, 420, 330, "panorama 1000 x 700", 0xFFFFFF00, 0xFF000000);
    }
    return p;
}

// The font is checked first, so a missing font fails before any entry is written. Each format 0-7
// is used once with its own name, so formats 4-7 give packed entries.
bool BuildLagImages(DataTree& tree, std::string* error) {
    if (!Label()) {
        *error = "no font for the labels";
        return false;
    }
    LagWriter lag;
    for (uint32_t format = 0; format < 8; ++format) {
        if (!lag.AddPicture(kEntryNames[format], DemoLagPicture(format), format, error)) return false;
    }
    if (!tree.Add(kDemoLagName, lag.Bytes(), error)) return false;
    return AddCompactPng(tree, kPanoramaName, PanoramaPicture(), error);
}

}  // namespace mkdata
