/*
 * Collects Shift-JIS codes from named sets and keeps those the codec maps to exactly one Unicode
 * character outside the private-use area. Parse walks the comma-separated names; AddSingle and
 * AddLeads enumerate single bytes or lead/trail pairs; Add converts, filters and deduplicates by
 * code through the seen_ bitmap. The entries are sorted by code once every name has been read.
 */
#include "tools/fonttool/CharSet.h"

#include <algorithm>

#include "platform/win/TextCodec.h"

namespace fontgen {

char32_t CharSet::DecodeSingleUtf8(std::string_view s) {
    if (s.empty()) return 0;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::size_t len = 0;
    char32_t cp = 0;
    if (b(0) < 0x80) {
        len = 1;
        cp = b(0);
    } else if ((b(0) & 0xE0) == 0xC0) {
        len = 2;
        cp = b(0) & 0x1F;
    } else if ((b(0) & 0xF0) == 0xE0) {
        len = 3;
        cp = b(0) & 0x0F;
    } else if ((b(0) & 0xF8) == 0xF0) {
        len = 4;
        cp = b(0) & 0x07;
    } else {
        return 0;
    }
    // The text must be exactly one sequence: "A" gives 0x41, while "AB" gives 0 because its length
    // is 2, not 1.
    if (s.size() != len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits; for example, C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return cp;
}

void CharSet::Add(std::uint16_t code, std::string_view sjis) {
    // Sets overlap under "all" and under repeated names, so a code already added is skipped.
    if (seen_[code]) return;
    // The codec marks what it cannot map with '?'; only the single byte '?' itself may come back as one.
    std::string utf8 = plat::text::SjisToUtf8(sjis);
    if (utf8 == "?" && sjis != "?") return;
    char32_t cp = DecodeSingleUtf8(utf8);
    if (cp == 0 || (cp >= 0xE000 && cp <= 0xF8FF)) return;  // nothing, several, or the private-use area
    seen_[code] = true;
    entries_.push_back({code, cp});
}

void CharSet::AddSingle(unsigned first, unsigned last) {
    for (unsigned c = first; c <= last; ++c) {
        char byte = static_cast<char>(c);
        Add(static_cast<std::uint16_t>(c), std::string_view(&byte, 1));
    }
}

void CharSet::AddLeads(unsigned firstLead, unsigned lastLead) {
    for (unsigned lead = firstLead; lead <= lastLead; ++lead) {
        // Trail bytes run from 0x40 to 0xFC, skipping 0x7F; codes the codec cannot map are dropped
        // in Add.
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            // The lead goes in the high byte: 0x82 and 0xA0 give 0x82A0.
            Add(static_cast<std::uint16_t>(lead << 8 | trail), std::string_view(pair, 2));
        }
    }
}

bool CharSet::Parse(std::string_view list, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (list.empty()) return fail("empty character set");
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        // A trailing comma leaves the list empty and ends the loop, while an empty name between
        // commas ("ascii,,kana") matches no set and fails.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        bool all = name == "all";
        bool known = all;
        if (all || name == "ascii") {
            AddSingle(0x20, 0x7E);
            known = true;
        }
        if (all || name == "kana") {
            AddSingle(0xA1, 0xDF);
            known = true;
        }
        if (all || name == "jis0208") {
            AddLeads(0x81, 0x84);
            AddLeads(0x88, 0x9F);
            AddLeads(0xE0, 0xEA);
            known = true;
        }
        if (all || name == "cp932ext") {
            AddLeads(0x87, 0x87);
            AddLeads(0xED, 0xEE);
            AddLeads(0xFA, 0xFC);
            known = true;
        }
        if (!known) return fail("unknown character set '" + std::string(name) + "'");
    }
    // Code order keeps the characters that are used together (ASCII, kana, symbols) on the first sheet.
    std::sort(entries_.begin(), entries_.end(),
              [](const CharEntry& a, const CharEntry& b) { return a.code < b.code; });
    return true;
}

}  // namespace fontgen
