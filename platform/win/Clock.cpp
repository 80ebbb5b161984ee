/*
 * Wraps a monotonic nanosecond counter behind IClock. GetClock picks a clock on each call: the one
 * given to SetClock if any, else the default clock. The environment decides the default once, on
 * first use: the virtual clock when the variable is non-empty and not "0". The Windows-named
 * helpers all go through GetClock, and the timer-period calls do nothing.
 */
#include "platform/win/Clock.h"

#include <sched.h>
#include <time.h>

#include <cstdlib>
#include <cstring>

namespace plat::win {

int64_t RealClock::Counter() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int64_t RealClock::Frequency() { return 1000000000LL; }

void RealClock::Sleep(uint32_t ms) {
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // A zero wait yields the processor instead of sleeping.
    if (ms == 0) {
        sched_yield();
        return;
    }
    // nanosleep writes the unslept time back into ts, so after a signal the loop sleeps only the
    // rest.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

namespace {
IClock* g_override = nullptr;

IClock& DefaultClock() {
    static RealClock real;
    static VirtualClock virt;
    static const bool useVirtual = [] {
        const char* v = std::getenv("NURIHA_VIRTUAL_CLOCK");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    if (useVirtual) return virt;
    return real;
}
}  // namespace

IClock& GetClock() { return g_override ? *g_override : DefaultClock(); }
void SetClock(IClock* clock) { g_override = clock; }

int64_t QueryPerformanceCounter() { return GetClock().Counter(); }
int64_t QueryPerformanceFrequency() { return GetClock().Frequency(); }
void SleepMs(uint32_t ms) { GetClock().Sleep(ms); }
void TimeBeginPeriod(uint32_t) {}
void TimeEndPeriod(uint32_t) {}

uint32_t TimeGetTime() {
    IClock& c = GetClock();
    // For example, a counter of 2,500,000,000 at 1e9 per second gives 2500 ms; the 32-bit result
    // wraps after about 49.7 days.
    return static_cast<uint32_t>(c.Counter() * 1000 / c.Frequency());
}

}  // namespace plat::win
