// Decodes an Ogg Vorbis stream, a window of a file, into 16-bit signed little-endian interleaved PCM
// through libvorbisfile.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>

#include "kantrel/PCMDecoder.h"

class OggDecoder final : public PCMDecoder {
  public:
    OggDecoder();
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // Opens the window (path, offset, size; size 0 = to the end of the file). False when the file
    // cannot be opened or is no Ogg Vorbis stream; the decoder then stays empty.
    bool Open(const char* path, uint32_t offset, uint32_t size);
    bool IsOpen() const { return open_; }

    uint32_t Read(void* buffer, uint32_t bytes) override;
    int Seek(uint32_t bytePosition) override;
    const plat::sound::WaveFormat* GetFormatPointer() override { return &format_; }
    void GetFormat(plat::sound::WaveFormat* out) override;
    uint32_t GetLoopStart() override { return loopStart_; }
    uint32_t GetLoopLength() override { return loopLength_; }
    uint32_t GetSize() override { return totalSize_; }

  private:
    void Clear();
    // Records a result that leaves the library unfit for another call on this stream; true once one has.
    bool Failed(long result);

    OggVorbis_File file_{};
    bool open_ = false;
    bool broken_ = false;  // the library could not make the stream ready to decode
    plat::sound::WaveFormat format_{0, 0, 0, 0, 0, 0};
    uint32_t loopStart_ = 0;
    uint32_t loopLength_ = 0;
    uint32_t totalSize_ = 0;
    int64_t totalFrames_ = 0;
};
