// The performance counter and sleeping, behind an interface so that frame pacing can run on a
// virtual clock (tests, headless runs) as well as on the real one.
#pragma once

#include <cstdint>

namespace plat::win {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t Counter() = 0;
    virtual int64_t Frequency() = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

// The monotonic clock of the system, in nanoseconds.
class RealClock : public IClock {
public:
    int64_t Counter() override;
    int64_t Frequency() override;
    void Sleep(uint32_t ms) override;
};

// Time that only moves when asked to: Sleep advances it by the time slept, and every reading
// advances it by a small step so that busy waits end.
class VirtualClock : public IClock {
public:
    explicit VirtualClock(int64_t frequency = 1000000, int64_t stepPerRead = 1)
        : frequency_(frequency), step_(stepPerRead) {}
    int64_t Counter() override {
        now_ += step_;
        return now_;
    }
    int64_t Frequency() override { return frequency_; }
    void Sleep(uint32_t ms) override { now_ += static_cast<int64_t>(ms) * frequency_ / 1000; }
    void Advance(int64_t ticks) { now_ += ticks; }
    int64_t Now() const { return now_; }

private:
    int64_t frequency_;
    int64_t step_;
    int64_t now_ = 0;
};

// The clock the engine reads; the real one unless a test or NURIHA_VIRTUAL_CLOCK chose another.
IClock& GetClock();
// Installs `clock` (not owned; null restores the default).
void SetClock(IClock* clock);

int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();
void SleepMs(uint32_t ms);
// The 1 ms timer period: Linux timers are fine-grained already, so these only keep the calls' shape.
void TimeBeginPeriod(uint32_t ms);
void TimeEndPeriod(uint32_t ms);
// Milliseconds since an arbitrary start, as timeGetTime gives.
uint32_t TimeGetTime();

}  // namespace plat::win
