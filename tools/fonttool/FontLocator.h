// Finds the font file of a family through fontconfig, insisting on one that covers Japanese.
#pragma once

#include <string>

namespace fontgen {

struct FontLocation {
    std::string file;
    int index = 0;       // face index inside a collection
    std::string family;  // the family fontconfig chose, for messages
};

class FontLocator {
  public:
    // False with `error` set when fontconfig offers no font for the family that covers Japanese (its
    // fallback for an unknown family would otherwise give a Latin font without kanji).
    static bool Find(const std::string& family, FontLocation* out, std::string* error);
};

}  // namespace fontgen
