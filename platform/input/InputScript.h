// Scripted keyboard input for tests and headless runs. A script is text, one line per change: a
// frame number followed by the key codes (DirectInput numbering, decimal) held from that frame until
// the frame of the next line, e.g. "0", "10 205", "40 205 45". Before the first line no key is
// held; the last line's keys stay held to the end of the run. Blank lines and lines starting with
// '#' are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::input {

class InputScript {
  public:
    struct Step {
        uint64_t frame = 0;
        std::vector<uint8_t> keys;
    };

    // Parses script text; on failure returns false with a message naming the line, and leaves the
    // script empty.
    bool Parse(std::string_view text, std::string* error);
    // Reads and parses a script file.
    bool Load(const char* path, std::string* error);

    // The key table (1 = held) for a frame.
    std::array<uint8_t, 256> KeysAt(uint64_t frame) const;

    const std::vector<Step>& Steps() const { return steps_; }
    bool Empty() const { return steps_.empty(); }

  private:
    std::vector<Step> steps_;
};

}  // namespace plat::input
