// The player's view of a PCM source: reads and seeks by byte position in the decoded stream.
#pragma once

#include <cstdint>

#include "platform/sound/SoundInterface.h"

class PCMDecoder {
  public:
    // Bytes written into `buffer` (at most `bytes`); 0 at the end of the stream.
    virtual uint32_t Read(void* buffer, uint32_t bytes) = 0;
    // Moves to a byte position of the PCM stream; the decoding library's result (0 on success).
    virtual int Seek(uint32_t bytePosition) = 0;
    virtual const plat::sound::WaveFormat* GetFormatPointer() = 0;
    virtual void GetFormat(plat::sound::WaveFormat* out) = 0;
    virtual uint32_t GetLoopStart() = 0;
    virtual uint32_t GetLoopLength() = 0;
    // Total bytes of PCM.
    virtual uint32_t GetSize() = 0;

  protected:
    // Owners hold the concrete type through a shared pointer; never deleted through this base.
    ~PCMDecoder() = default;
};
