// A streamed output compared with its reference, byte for byte: the reference looped as a player
// loops it, and where two streams first part.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

// Bytes of `ref` from the start up to `endByte`, then the region [startByte, endByte) over and over,
// `total` bytes in all.
inline std::vector<uint8_t> Looped(const std::vector<uint8_t>& ref, size_t startByte, size_t endByte,
                                   size_t total) {
    std::vector<uint8_t> out(ref.begin(), ref.begin() + static_cast<long>(std::min(endByte, total)));
    while (out.size() < total) {
        const size_t n = std::min(endByte - startByte, total - out.size());
        out.insert(out.end(), ref.begin() + static_cast<long>(startByte),
                   ref.begin() + static_cast<long>(startByte + n));
    }
    return out;
}

// Index of the first differing byte, or -1.
inline long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return static_cast<long>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline bool AllZero(const std::vector<uint8_t>& v, size_t from = 0) {
    for (size_t i = from; i < v.size(); ++i) {
        if (v[i] != 0) return false;
    }
    return true;
}

}  // namespace testsupport
