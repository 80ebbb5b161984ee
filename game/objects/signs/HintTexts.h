// The words of the hint signs: the plain signs' texts and the moon-shard signs', by the sign's p3,
// kept in UTF-8 here and turned into the font's encoding once, on first use.
#pragma once

#include <cstdint>

namespace HintTexts {

constexpr int32_t kCount = 57;

// The text in the font's encoding, or null when the id is outside 0-56 (or, for the moon-shard signs,
// names no text).
const char* Hint(int32_t id);
const char* MoonHint(int32_t id);

// The same texts as written, in UTF-8.
const char* HintUtf8(int32_t id);
const char* MoonHintUtf8(int32_t id);

}  // namespace HintTexts
