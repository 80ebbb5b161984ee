// Feeds arbitrary bytes to the Ogg decoder adapter as a file, whole and as a shorter window, and
// reads and seeks through what it makes of them. Under libFuzzer a custom mutator puts every page's
// checksum right after mutating, or libogg would drop each mutated page and the decoder behind it
// would never see one.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kantrel/OggDecoder.h"
#include "tests/kantrel/VorbisOpenCount.h"

// Provided by libFuzzer; absent (null) when the target runs over its corpus as a plain program.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize) __attribute__((weak));

namespace {

// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, initial value 0.
uint32_t OggCrc(const uint8_t* p, size_t n) {
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<uint32_t>(p[i]) << 24;
        for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Rewrites the checksum of every whole page ("OggS", 27-byte header, segment table, body).
void RepairPageChecksums(uint8_t* data, size_t size) {
    size_t at = 0;
    while (at + 27 <= size) {
        if (data[at] != 'O' || data[at + 1] != 'g' || data[at + 2] != 'g' || data[at + 3] != 'S') {
            ++at;
            continue;
        }
        const size_t segments = data[at + 26];
        if (at + 27 + segments > size) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += data[at + 27 + i];
        const size_t length = 27 + segments + body;
        if (at + length > size) break;
        for (int i = 22; i < 26; ++i) data[at + i] = 0;
        const uint32_t crc = OggCrc(data + at, length);
        for (int i = 0; i < 4; ++i) data[at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
        at += length;
    }
}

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
    // A stream the decoder left open in libvorbisfile: the leak checker runs this target with the
    // library's own failed-open leak suppressed (lsan.supp), which would hide this one too.
    if (vorbiscount::StillOpen() != 0) {
        std::fprintf(stderr, "an Ogg stream was left open after its decoder was gone\n");
        __builtin_trap();
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int /*seed*/) {
    if (!LLVMFuzzerMutate) return size;
    size = LLVMFuzzerMutate(data, size, maxSize);
    RepairPageChecksums(data, size);
    return size;
}
