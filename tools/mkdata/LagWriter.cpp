/*
 * Serialises pictures into LAG archives. LagPixels turns ARGB pixels into the byte layout of a
 * format, and LagWriter::Add appends a header and those bytes to one growing buffer, packing them
 * with LZSS for formats 4-7. Entries stay in the order they are added, and Bytes returns the whole
 * archive as built so far.
 */
#include "tools/mkdata/LagWriter.h"

#include <cstring>

#include "tools/pack/LzssEncoder.h"

namespace mkdata {
namespace {

// Writes little-endian, lowest byte first; Put16 does the same with two bytes.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::vector<uint8_t> LagPixels(const Picture& picture, uint32_t format) {
    std::vector<uint8_t> out;
    for (uint32_t argb : picture.argb) {
        // Blue, green, red, alpha.
        const uint32_t c[4] = {argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, argb >> 24};
        switch (format & 3) {
            case 0:
                // Each channel is scaled to 0-15 by truncation (255 gives 15, 128 gives 7). Blue
                // takes the top nibble and alpha the lowest.
                Put16(out, (c[0] * 15 / 255) << 12 | (c[1] * 15 / 255) << 8 | (c[2] * 15 / 255) << 4 | c[3] * 15 / 255);
                break;
            case 1:
                for (uint32_t v : c) out.push_back(static_cast<uint8_t>(v));
                break;
            case 2:
                // v*65535/255 equals v*257, so 255 becomes 65535 and 1 becomes 257.
                for (uint32_t v : c) Put16(out, v * 65535 / 255);
                break;
            default:
                for (uint32_t v : c) {
                    // Each channel becomes a 32-bit float in 0-1, and its bits are written
                    // little-endian.
                    const float f = static_cast<float>(v) / 255.0f;
                    uint32_t bits;
                    std::memcpy(&bits, &f, 4);
                    Put32(out, bits);
                }
                break;
        }
    }
    return out;
}

// The head is the three letters, a zero and four zero bytes, so the first entry starts at offset
// 8.
LagWriter::LagWriter() : bytes_{'L', 'A', 'G', 0, 0, 0, 0, 0} {}

bool LagWriter::Add(const std::string& name, uint32_t width, uint32_t height, uint32_t format,
                    const std::vector<uint8_t>& pixels, std::string* error, const uint32_t* storedSize) {
    // The 16-byte name field is zero-filled, so a limit of 15 bytes always leaves at least one
    // zero after the name.
    if (name.empty() || name.size() > 15) {
        *error = "LAG entry name \"" + name + "\" must have 1-15 bytes";
        return false;
    }
    // Only formats 4-7 are packed. Any other format number, even one above 7, stores the bytes as
    // given.
    const std::vector<uint8_t> data =
        format >= 4 && format <= 7 ? pack::LzssEncoder::Encode(pixels.data(), pixels.size()) : pixels;
    uint8_t field[16] = {};
    std::memcpy(field, name.data(), name.size());
    bytes_.insert(bytes_.end(), field, field + 16);
    Put32(bytes_, width);
    Put32(bytes_, height);
    Put32(bytes_, format);
    // When storedSize is given, the size in the header need not match the bytes that follow it.
    Put32(bytes_, storedSize ? *storedSize : static_cast<uint32_t>(data.size()));
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return true;
}

bool LagWriter::AddPicture(const std::string& name, const Picture& picture, uint32_t format, std::string* error) {
    return Add(name, picture.width, picture.height, format, LagPixels(picture, format), error);
}

}  // namespace mkdata
