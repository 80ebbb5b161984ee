// CRC-32 (the polynomial of zip and PNG), the checksum of archive keys.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::zlib {

// The CRC-32 of `size` bytes, continuing from `crc` (0 to start).
uint32_t Crc32(uint32_t crc, const void* data, size_t size);
inline uint32_t Crc32(const void* data, size_t size) { return Crc32(0, data, size); }

}  // namespace plat::zlib
