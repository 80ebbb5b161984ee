/*
 * Converts each UTF-8 text to Shift-JIS once, at construction, and At hands out pointers into the
 * stored strings, which stay put because the table never changes afterwards.
 */
#include "game/core/SjisTexts.h"

#include "platform/win/TextCodec.h"

SjisTexts::SjisTexts(std::span<const char* const> utf8) {
    sjis_.reserve(utf8.size());
    present_.reserve(utf8.size());
    for (const char* text : utf8) {
        sjis_.push_back(text != nullptr ? plat::text::Utf8ToSjis(text) : std::string());
        // A null entry and an empty text are both stored as an empty string; present_ keeps them
        // apart.
        present_.push_back(text != nullptr);
    }
}

SjisTexts::SjisTexts(std::span<const std::string> utf8) {
    sjis_.reserve(utf8.size());
    for (const std::string& text : utf8) sjis_.push_back(plat::text::Utf8ToSjis(text));
    present_.assign(utf8.size(), true);
}

const char* SjisTexts::At(int32_t i) const {
    // Index -1 or Count() gives null.
    if (i < 0 || i >= Count() || !present_[static_cast<size_t>(i)]) return nullptr;
    return sjis_[static_cast<size_t>(i)].c_str();
}
