// Feeds arbitrary bytes to the Ogg decoder adapter as a file, whole and as a shorter window, and
// reads and seeks through what it makes of them.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kantrel/OggDecoder.h"

namespace {

void Exercise(const std::string& path, uint32_t size) {
    OggDecoder d;
    if (!d.Open(path.c_str(), 0, size)) return;
    const plat::sound::WaveFormat* f = d.GetFormatPointer();
    if (f->blockAlign == 0 || f->avgBytesPerSec == 0) __builtin_trap();
    std::vector<uint8_t> buf(16384);
    uint64_t total = 0;
    // Bounded: a small damaged stream may claim (and decode) far more than it holds.
    for (int i = 0; i < 256; ++i) {
        const uint32_t got = d.Read(buf.data(), static_cast<uint32_t>(buf.size()));
        if (got == 0) break;
        if (got > buf.size() || got % f->blockAlign != 0) __builtin_trap();
        total += got;
    }
    const uint32_t points[] = {0, d.GetSize() / 2, d.GetSize(), d.GetSize() + 4096u};
    for (uint32_t p : points) {
        d.Seek(p);
        d.Read(buf.data(), 4096);
    }
    (void)total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memfd_create("ogg-fuzz", 0);
    if (fd < 0) return 0;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Exercise(path, 0);
    if (size > 2) Exercise(path, static_cast<uint32_t>(size / 2));
    close(fd);
    return 0;
}
