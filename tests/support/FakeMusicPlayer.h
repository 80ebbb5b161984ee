// The music player of the tests: it plays nothing, keeps what it was asked (whether it plays, how
// often it was stopped, the volumes and the loop region it was given) and, handed a log, writes each
// call into it as the call's name and arguments ("SetVolume 70", "SetLoopSample 320 3175072"), and
// "delete <file>" when it is deleted.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kantrel/Kantrel.h"

namespace testsupport {

class FakeMusicPlayer final : public IKantrel {
  public:
    explicit FakeMusicPlayer(std::string file_ = {}, std::vector<std::string>* log = nullptr)
        : file(std::move(file_)), log_(log) {}
    ~FakeMusicPlayer() override {
        if (log_ != nullptr) log_->push_back("delete " + file);
    }
    FakeMusicPlayer(const FakeMusicPlayer&) = delete;
    FakeMusicPlayer& operator=(const FakeMusicPlayer&) = delete;

    bool IsPlaying() override { return playing; }
    bool Play() override { return Log("Play"); }
    bool PlayLoop() override {
        playing = true;
        return Log("PlayLoop");
    }
    bool Stop() override {
        ++stops;
        if (!keepsPlaying) playing = false;
        return Log("Stop");
    }
    bool Pause() override { return Log("Pause"); }
    bool SetVolume(float v) override {
        volumes.push_back(v);
        return Log("SetVolume " + Num(v));
    }
    bool SetPan(float p) override { return Log("SetPan " + Num(p)); }
    bool Close() override { return Log("Close"); }
    bool SetLoopSample(uint32_t s, uint32_t l) override {
        loopStart = s;
        loopLength = l;
        return Log("SetLoopSample " + std::to_string(s) + " " + std::to_string(l));
    }
    bool SetLoopStartSample(uint32_t s) override { return Log("SetLoopStartSample " + std::to_string(s)); }
    bool SetLoopTime(double s, double l) override { return Log("SetLoopTime " + Num(s) + " " + Num(l)); }
    bool SetLoopStartTime(double s) override { return Log("SetLoopStartTime " + Num(s)); }

    std::string file;
    bool playing = false;
    bool keepsPlaying = false;  // a stop leaves it playing (a stream that says it plays whatever it is told)
    int stops = 0;
    std::vector<float> volumes;
    uint32_t loopStart = 0;
    uint32_t loopLength = 0;

  private:
    static std::string Num(double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
    bool Log(const std::string& call) {
        if (log_ != nullptr) log_->push_back(call);
        return true;
    }

    std::vector<std::string>* log_;
};

}  // namespace testsupport
