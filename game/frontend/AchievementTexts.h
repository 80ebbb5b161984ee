// The words of the achievements screen: each entry's title and second line (its achieved text), the
// hints of the entries that have one, and the secret text. Written here in UTF-8; the screen takes
// them in the fonts' encoding, converted once on first use.
#pragma once

#include <cstdint>

constexpr int32_t kAchievementEntries = 48;  // entries 0-47 are shown

namespace AchievementTexts {

// UTF-8, null for an entry outside 0-47 (or, for the hint, an entry without one). Entry 0's hint is
// the secret text itself.
const char* Title(int32_t entry);
const char* SecondLine(int32_t entry);
const char* Hint(int32_t entry);
const char* Secret();

// What the screen shows for an entry in `state`, in Shift-JIS: the secret text (0), the hint (1) or
// the title and second line on two rows (2); null for an entry without a hint in state 1, for any
// other state and for an entry outside 0-47.
const char* ShownText(int32_t entry, int32_t state);

}  // namespace AchievementTexts
