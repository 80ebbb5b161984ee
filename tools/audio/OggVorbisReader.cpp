/*
 * Decodes Ogg Vorbis held in a byte vector by handing libvorbisfile read, seek and tell callbacks
 * over a Memory cursor. It then pulls little-endian signed 16-bit samples with ov_read until the
 * stream ends.
 */
#include "tools/audio/OggVorbisReader.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace audiogen {

namespace {

// Cursor over the caller's vector. pos stays within 0..size because SeekMem rejects targets
// outside it.
struct Memory {
    const std::vector<uint8_t>* bytes;
    size_t pos;
};

size_t ReadMem(void* ptr, size_t size, size_t count, void* source) {
    Memory* m = static_cast<Memory*>(source);
    if (size == 0) return 0;
    const size_t left = m->bytes->size() - m->pos;
    // Only whole items are copied, and a trailing partial item is left unread. Returning 0 at the
    // end tells the library the stream is over.
    const size_t items = count < left / size ? count : left / size;
    std::memcpy(ptr, m->bytes->data() + m->pos, items * size);
    m->pos += items * size;
    return items;
}

int SeekMem(void* source, ogg_int64_t offset, int whence) {
    Memory* m = static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                            : static_cast<ogg_int64_t>(m->bytes->size());
    const ogg_int64_t target = base + offset;
    // Seeking to exactly the end is allowed; past it fails.
    if (target < 0 || target > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
    m->pos = static_cast<size_t>(target);
    return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<Memory*>(source)->pos); }

}  // namespace

bool DecodeOggVorbis(const std::vector<uint8_t>& bytes, Pcm* out) {
    Memory mem{&bytes, 0};
    OggVorbis_File vf;
    // No close callback: the vector belongs to the caller.
    const ov_callbacks callbacks = {ReadMem, SeekMem, nullptr, TellMem};
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, callbacks) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    out->channels = info->channels;
    out->rate = static_cast<int>(info->rate);
    out->samples.clear();
    char buf[8192];
    for (;;) {
        int section = 0;
        // Asks for little-endian (0), 2-byte (2) signed (1) samples. A hole in the data is
        // skipped. Any other error ends the loop, yet the function still returns true with what
        // was decoded.
        const long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        const size_t n = static_cast<size_t>(got) / 2;
        const size_t old = out->samples.size();
        out->samples.resize(old + n);
        std::memcpy(out->samples.data() + old, buf, n * 2);
    }
    ov_clear(&vf);
    return true;
}

}  // namespace audiogen
