// Text tables written sparsely: the lines that show a text, each with its line number, turned into
// the dense table (null for every other line) that TalkLines indexes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct SparseTalkLine {
    int32_t line;
    const char* text;
};

template <size_t N, size_t M>
constexpr std::array<const char*, N> DenseTalkLines(const SparseTalkLine (&texts)[M]) {
    std::array<const char*, N> out{};
    for (const SparseTalkLine& t : texts) {
        if (t.line >= 0 && static_cast<size_t>(t.line) < N) out[static_cast<size_t>(t.line)] = t.text;
    }
    return out;
}
