#include "engine/core/VelaFep.h"

#include <cstring>


namespace VelaFep {

namespace {
struct Buffer {
    char text[kCapacity + 1] = {};
    size_t length = 0;
    bool collecting = false;
    bool afterLead = false;  // the previous byte began a double-byte character
    uint8_t last = 0;
};
Buffer& B() {
    static Buffer b;
    return b;
}

// A lead byte of a double-byte character of code page 932, as the input method hands characters
// over: 0x81-0x9F and 0xE0-0xFC. (The file system's path helpers take 0xFD-0xFE as lead bytes too;
// typed text never holds them, and here they stand alone.)
bool IsLead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The start of the last whole character of the buffer.
size_t LastCharStart(const Buffer& b) {
    size_t i = 0, start = 0;
    while (i < b.length) {
        start = i;
        i += (IsLead(static_cast<uint8_t>(b.text[i])) && i + 1 < b.length) ? 2 : 1;
    }
    return start;
}
}  // namespace

bool Initialize() {
    B() = Buffer{};
    B().collecting = true;
    return true;
}

void Uninitialize() { B().collecting = false; }

void OnChar(uint8_t c) {
    Buffer& b = B();
    if (!b.collecting) return;
    if (!b.afterLead) {
        if (c == 13) {
            b.last = c;
            return;
        }
        if (c == 8) {
            if (b.length > 0) b.length = LastCharStart(b);
            b.text[b.length] = '\0';
            return;
        }
        if (c < 32) return;
    }
    if (b.length < kCapacity) {
        b.text[b.length++] = static_cast<char>(c);
        b.text[b.length] = '\0';
    }
    b.afterLead = !b.afterLead && IsLead(c);
    b.last = c;
}

const char* GetText() { return B().text; }
size_t GetLength() { return B().length; }

}  // namespace VelaFep
