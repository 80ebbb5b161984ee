// Threads, critical sections and events in the shape the engine and the music library use them.
// Header-only on purpose: the music library shares these types with the program (the mixer signals
// its events) without linking any of the program's code.
#pragma once

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::win {

// Re-entrant, as a Win32 critical section is.
class CriticalSection {
public:
    void Enter() { m_.lock(); }
    void Leave() { m_.unlock(); }
    bool TryEnter() { return m_.try_lock(); }
    // BasicLockable, so std::lock_guard works.
    void lock() { m_.lock(); }
    void unlock() { m_.unlock(); }

private:
    std::recursive_mutex m_;
};

constexpr uint32_t kInfinite = 0xFFFFFFFFu;
constexpr uint32_t kWaitTimeout = 0x102u;
constexpr uint32_t kWaitFailed = 0xFFFFFFFFu;

// An event object. Auto-reset events release exactly one waiter per Set and clear themselves; a
// manual-reset event stays set until Reset. Waiting on several events at once is supported, as
// WaitForMultipleObjects does. Each event keeps its own lock and waiter list (no process-wide state),
// so an event signalled by the program's mixer wakes a thread of the separately loaded music library.
class Event {
public:
    explicit Event(bool manualReset = false, bool initialState = false)
        : manual_(manualReset), state_(initialState) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set() {
        std::lock_guard<std::mutex> lk(m_);
        state_ = true;
        for (Waiter* w : waiters_) w->Wake();
    }
    void Reset() {
        std::lock_guard<std::mutex> lk(m_);
        state_ = false;
    }
    // Returns 0 when signalled, kWaitTimeout otherwise.
    uint32_t Wait(uint32_t ms = kInfinite) {
        Event* one[1] = {this};
        return WaitAny(one, 1, ms);
    }

    // Waits until one of `count` events is signalled; returns the index of the lowest signalled one
    // (as Win32 does) or kWaitTimeout. An auto-reset event is cleared by the wait that takes it.
    static uint32_t WaitAny(Event* const* events, size_t count, uint32_t ms) {
        if (count == 0) return kWaitFailed;
        Waiter waiter;
        // Register before the first look, so a Set between the look and the sleep is not missed.
        for (size_t i = 0; i < count; ++i) events[i]->Attach(&waiter);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        uint32_t result = kWaitTimeout;
        for (;;) {
            bool taken = false;
            for (size_t i = 0; i < count && !taken; ++i) {
                if (events[i]->TryTake()) {
                    result = static_cast<uint32_t>(i);
                    taken = true;
                }
            }
            if (taken) break;
            if (!waiter.Sleep(ms == kInfinite ? nullptr : &deadline)) break;
        }
        for (size_t i = 0; i < count; ++i) events[i]->Detach(&waiter);
        return result;
    }

private:
    struct Waiter {
        std::mutex m;
        std::condition_variable cv;
        bool woken = false;
        void Wake() {
            std::lock_guard<std::mutex> lk(m);
            woken = true;
            cv.notify_one();
        }
        // False once the deadline has passed without a wake.
        bool Sleep(const std::chrono::steady_clock::time_point* deadline) {
            std::unique_lock<std::mutex> lk(m);
            if (deadline) {
                if (!cv.wait_until(lk, *deadline, [&] { return woken; })) return false;
            } else {
                cv.wait(lk, [&] { return woken; });
            }
            woken = false;
            return true;
        }
    };
    void Attach(Waiter* w) {
        std::lock_guard<std::mutex> lk(m_);
        waiters_.push_back(w);
    }
    void Detach(Waiter* w) {
        std::lock_guard<std::mutex> lk(m_);
        for (size_t i = 0; i < waiters_.size(); ++i) {
            if (waiters_[i] == w) {
                waiters_.erase(waiters_.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    bool TryTake() {
        std::lock_guard<std::mutex> lk(m_);
        if (!state_) return false;
        if (!manual_) state_ = false;
        return true;
    }

    std::mutex m_;
    std::vector<Waiter*> waiters_;
    bool manual_;
    bool state_;
};

// A joinable thread running one function, as the stream thread of a music player.
class Thread {
public:
    Thread() = default;
    // The main thread is pinned to one processor; a worker started from it would inherit that, so it
    // widens its affinity to the processors the process started with. The pin leaves them in the
    // process's default thread attributes (Process.h), which this reads because the music library
    // links none of the program's code; threads pthread_create starts with no attributes already get
    // them, but a sanitizer's thread start may pass attributes of its own.
    explicit Thread(std::function<void()> fn)
        : t_([f = std::move(fn)] {
              WidenAffinity();
              f();
          }) {}
    static void WidenAffinity() {
        pthread_attr_t defaults;
        if (pthread_getattr_default_np(&defaults) != 0) return;
        cpu_set_t starting;
        CPU_ZERO(&starting);
        const bool read = pthread_attr_getaffinity_np(&defaults, sizeof starting, &starting) == 0;
        pthread_attr_destroy(&defaults);
        // With no set there (no thread was pinned) the attributes report every processor; the
        // thread keeps what it inherited, which is then the process's own.
        if (read && CPU_COUNT(&starting) > 0 && CPU_COUNT(&starting) < CPU_SETSIZE)
            sched_setaffinity(0, sizeof starting, &starting);
    }
    Thread(Thread&&) = default;
    Thread& operator=(Thread&&) = default;
    ~Thread() { Join(); }
    bool Running() const { return t_.joinable(); }
    void Join() {
        if (t_.joinable()) t_.join();
    }

private:
    std::thread t_;
};

}  // namespace plat::win
