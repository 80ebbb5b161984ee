// A table of texts written in UTF-8 in our sources, kept in the fonts' encoding (Shift-JIS) as well.
// A screen holds its table in a function-local static, so the conversion runs once, on first use,
// and later frames only look the texts up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SjisTexts {
  public:
    // Null entries stay null.
    explicit SjisTexts(std::span<const char* const> utf8);
    explicit SjisTexts(std::span<const std::string> utf8);

    // The text of entry `i` in Shift-JIS, or null for an index outside the table or a null entry.
    const char* At(int32_t i) const;
    int32_t Count() const { return static_cast<int32_t>(sjis_.size()); }

  private:
    std::vector<std::string> sjis_;
    std::vector<bool> present_;
};
