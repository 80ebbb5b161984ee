#include "kantrel/OggDecoder.h"

#include <algorithm>
#include <climits>

#include "kantrel/SubFile.h"

namespace {

size_t ReadCallback(void* ptr, size_t size, size_t count, void* source) {
    return SubFileRead(ptr, size, count, source);
}
int SeekCallback(void* source, ogg_int64_t offset, int whence) { return SubFileSeek(source, offset, whence); }
int CloseCallback(void* source) { return SubFileClose(source); }
long TellCallback(void* source) { return SubFileTell(source); }

}  // namespace

OggDecoder::OggDecoder() = default;

OggDecoder::~OggDecoder() { Clear(); }

void OggDecoder::Clear() {
    if (open_) ov_clear(&file_);
    open_ = false;
    broken_ = false;
    format_ = plat::sound::WaveFormat{0, 0, 0, 0, 0, 0};
    loopStart_ = 0;
    loopLength_ = 0;
    totalSize_ = 0;
    totalFrames_ = 0;
}

bool OggDecoder::Open(const char* path, uint32_t offset, uint32_t size) {
    Clear();
    SubFile* sub = SubFileOpen(path, offset, size);
    if (sub == nullptr) return false;
    const ov_callbacks callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
    if (ov_open_callbacks(sub, &file_, nullptr, 0, callbacks) != 0) {
        // A failed open leaves the data source to us.
        SubFileClose(sub);
        return false;
    }
    const vorbis_info* info = ov_info(&file_, -1);
    // A rate or channel count whose two-second buffer would not fit a 32-bit size is damage, not music.
    if (info == nullptr || info->channels <= 0 || info->channels > 255 || info->rate <= 0 ||
        static_cast<uint64_t>(info->rate) * static_cast<uint64_t>(info->channels) * 2 * 2 > UINT32_MAX) {
        ov_clear(&file_);
        return false;
    }
    open_ = true;
    const uint16_t channels = static_cast<uint16_t>(info->channels);
    format_.formatTag = 1;
    format_.channels = channels;
    format_.samplesPerSec = static_cast<uint32_t>(info->rate);
    format_.blockAlign = static_cast<uint16_t>(channels * 2);
    format_.avgBytesPerSec = format_.blockAlign * format_.samplesPerSec;
    format_.bitsPerSample = 16;
    // A stream whose length cannot be told (ov_pcm_total's error codes are negative) counts as empty
    // instead of turning into a huge unsigned size.
    totalFrames_ = std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0);
    const uint64_t bytes = static_cast<uint64_t>(totalFrames_) * format_.blockAlign;
    totalSize_ = static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX));
    return true;
}

// libvorbis builds a stream's codebooks when the first packet is decoded. When one of them fails to
// build, the call reports a bad link but keeps the half-built table, and the next call decodes with it
// (a division by a codebook dimension of zero). Once that has happened, this stream is decoded no more.
bool OggDecoder::Failed(long result) {
    if (result == OV_EBADLINK || result == OV_EFAULT || result == OV_EINVAL) broken_ = true;
    return broken_;
}

uint32_t OggDecoder::Read(void* buffer, uint32_t bytes) {
    if (!open_ || broken_ || buffer == nullptr) return 0;
    char* out = static_cast<char*>(buffer);
    uint32_t written = 0;
    while (written < bytes) {
        const int want = static_cast<int>(std::min<uint32_t>(bytes - written, INT_MAX));
        int section = 0;
        const long got = ov_read(&file_, out + written, want, 0, 2, 1, &section);
        if (got <= 0) {  // end of stream, or a hole or error: keep what was decoded
            Failed(got);
            break;
        }
        written += static_cast<uint32_t>(got);
    }
    return written;
}

int OggDecoder::Seek(uint32_t bytePosition) {
    if (!open_ || broken_ || format_.blockAlign == 0) return OV_EINVAL;
    // By PCM frame, not through seconds: a byte position turned into a double time and back lands a
    // frame or so off, which would put the loop seam off by a sample.
    const int64_t frame = std::min<int64_t>(bytePosition / format_.blockAlign, totalFrames_);
    const int result = ov_pcm_seek(&file_, frame);
    Failed(result);
    return result;
}

void OggDecoder::GetFormat(plat::sound::WaveFormat* out) {
    if (out) *out = format_;
}
