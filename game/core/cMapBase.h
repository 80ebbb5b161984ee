// The map record: the map size.
#pragma once

#include <cstdint>

class cMapBase {
  public:
    int32_t width = 0;  // pixels
    int32_t height = 0;
};

extern cMapBase mapBase;
