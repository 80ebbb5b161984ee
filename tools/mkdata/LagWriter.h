// Writes LAG image archives: the head "LAG\0" and four zero bytes, then one 32-byte header and its data
// per entry. Pixels are laid out in the entry's format (0-3: four 4-bit channels in a u16, four bytes,
// four u16, four floats; channels blue, green, red, alpha); formats 4-7 hold the same layouts as a
// bare LZSS stream. Names are stored as given (at most 15 bytes): the engine finds them whatever
// their case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// The pixels of a picture in the unpacked layout of a format (the low two bits count).
std::vector<uint8_t> LagPixels(const Picture& picture, uint32_t format);

class LagWriter {
  public:
    LagWriter();
    // Appends an entry whose data is `pixels` in the unpacked layout of `format`; formats 4-7 pack it.
    // `storedSize`, when given, replaces the size written in the header (for damaged fixtures).
    // False with a message for a name that does not fit.
    bool Add(const std::string& name, uint32_t width, uint32_t height, uint32_t format,
             const std::vector<uint8_t>& pixels, std::string* error, const uint32_t* storedSize = nullptr);
    bool AddPicture(const std::string& name, const Picture& picture, uint32_t format, std::string* error);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace mkdata
