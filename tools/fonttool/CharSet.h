// Which Shift-JIS (code page 932) characters a font is made for, each with the Unicode character that the
// font file knows it by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fontgen {

struct CharEntry {
    std::uint16_t code;  // one byte, or lead * 256 + trail
    char32_t unicode;
};

class CharSet {
  public:
    // `list` is a comma-separated list of set names:
    //   ascii     0x20-0x7E
    //   kana      half-width katakana 0xA1-0xDF
    //   jis0208   every JIS X 0208 character (lead bytes 0x81-0x84, 0x88-0x9F, 0xE0-0xEA)
    //   cp932ext  the code page's additions: NEC row 13 (0x87), the NEC-selected and IBM extensions
    //             (0xED-0xEE, 0xFA-0xFC)
    //   all       all of the above
    // Codes the code page leaves unassigned, and its user-defined area, are never included.
    // False with `error` set for an unknown name or an empty list.
    bool Parse(std::string_view list, std::string* error);

    const std::vector<CharEntry>& entries() const { return entries_; }

    // The single Unicode character a UTF-8 text holds, or 0 when it holds none or more than one.
    static char32_t DecodeSingleUtf8(std::string_view utf8);

  private:
    void AddSingle(unsigned first, unsigned last);
    void AddLeads(unsigned firstLead, unsigned lastLead);
    void Add(std::uint16_t code, std::string_view sjis);

    std::vector<CharEntry> entries_;
    std::vector<bool> seen_ = std::vector<bool>(0x10000, false);
};

}  // namespace fontgen
