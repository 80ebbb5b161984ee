// A music player for the talk tests that plays nothing and only says whether it plays.
#pragma once

#include <cstdint>

#include "kantrel/Kantrel.h"

class QuietMusicPlayer final : public IKantrel {
  public:
    bool IsPlaying() override { return playing; }
    bool Play() override { return true; }
    bool PlayLoop() override { return playing = true; }
    bool Stop() override {
        playing = false;
        return true;
    }
    bool Pause() override { return true; }
    bool SetVolume(float) override { return true; }
    bool SetPan(float) override { return true; }
    bool Close() override { return true; }
    bool SetLoopSample(uint32_t, uint32_t) override { return true; }
    bool SetLoopStartSample(uint32_t) override { return true; }
    bool SetLoopTime(double, double) override { return true; }
    bool SetLoopStartTime(double) override { return true; }
    bool playing = false;
};
