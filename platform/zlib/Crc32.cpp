/*
 * Computes CRC-32 through zlib's crc32, feeding the input in pieces no longer than a uInt can
 * count and carrying the running value from one piece to the next.
 */
#include "platform/zlib/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace plat::zlib {

uint32_t Crc32(uint32_t crc, const void* data, size_t size) {
    // A null pointer returns the running value unchanged, whatever `size` says.
    if (!data) return crc;
    const auto* p = static_cast<const Bytef*>(data);
    uLong value = crc;
    // zlib counts in uInt: longer input goes in pieces.
    while (size > 0) {
        const size_t piece = std::min<size_t>(size, std::numeric_limits<uInt>::max());
        value = crc32(value, p, static_cast<uInt>(piece));
        p += piece;
        size -= piece;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace plat::zlib
