// The streaming player behind IKantrel: a stream thread refills the half of a two-second sound
// buffer that has just played, wraps the stream at its loop points or ends it.
#pragma once

#include <cstdint>
#include <memory>

#include "kantrel/Kantrel.h"
#include "kantrel/PCMDecoder.h"
#include "platform/sound/SoundInterface.h"
#include "platform/win/Sync.h"

// Hundredths of a decibel for a volume in percent: 0 above 100, -10000 below 0, else -(100 - p)^2.
int32_t VolumeToHundredthsDb(float percent);
// Pan from -100 (left) to 100 (right) as sign(x) * x^2, limited to +-10000.
int32_t PanToHundredths(float pan);

class CKantrel final : public IKantrel {
  public:
    // Opens the decoder on the window (path, offset, size) and builds the stream on `device`. When any
    // step fails the player is silent: no buffer, no thread, every operation does nothing.
    CKantrel(const char* path, uint32_t offset, uint32_t size, bool playInBackground,
             plat::sound::ISoundDevice* device);
    ~CKantrel() override;
    CKantrel(const CKantrel&) = delete;
    CKantrel& operator=(const CKantrel&) = delete;

    bool IsPlaying() override;
    bool Play() override;
    bool PlayLoop() override;
    bool Stop() override;
    bool Pause() override;
    bool SetVolume(float percent) override;
    bool SetPan(float pan) override;
    bool Close() override;
    bool SetLoopSample(uint32_t start, uint32_t length) override;
    bool SetLoopStartSample(uint32_t start) override;
    bool SetLoopTime(double start, double length) override;
    bool SetLoopStartTime(double start) override;

    // False when the file could not be opened as music (missing, not Ogg Vorbis, or damaged).
    bool HasDecoder() const { return decoder_ != nullptr; }

  private:
    enum FillResult { kFillFull = 0, kFillEmpty = 1, kFillTail = 2 };

    bool CreateStream(plat::sound::ISoundDevice* device, bool playInBackground);
    void StopThread();
    int FillHalf(uint32_t offset);
    uint32_t ReadLooped(uint8_t* dest, uint32_t length);
    void SeekTo(uint32_t bytePosition);
    void SetLoop(uint32_t startBytes, uint64_t endBytes);
    void StreamThread();

    plat::sound::ISoundBuffer* buffer_ = nullptr;
    uint32_t loop_ = 0;
    uint32_t loopStart_ = 0;
    uint32_t loopEnd_ = 0;
    uint32_t halfSize_ = 0;
    plat::win::Thread thread_;
    plat::win::Event halfEvent_;
    plat::win::Event endEvent_;
    plat::win::Event restartEvent_;
    plat::win::Event quitEvent_;
    plat::win::CriticalSection cs_;
    std::shared_ptr<PCMDecoder> decoder_;
    uint8_t silence_ = 0;
    uint32_t position_ = 0;
};
