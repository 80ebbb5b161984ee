#include "platform/gpu/RasterWorkers.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win/Process.h"

namespace plat::gpu::raster {

RasterWorkers::RasterWorkers(int threads) : threads_(std::clamp(threads, 1, 64)) {}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
    }
    work_.notify_all();
    workers_.clear();  // joins
}

int RasterWorkers::DefaultThreads() {
    if (const char* forced = std::getenv("NURIHA_RENDER_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(forced, &end, 10);
        if (end != forced && *end == '\0' && n >= 1) return static_cast<int>(std::min(n, 64L));
    }
    // The workers run on the processors the process started with, so there are no more of them than
    // those (a program started on one processor draws on one thread); the machine's count would put
    // several on each under `taskset`.
    const size_t starting = plat::win::StartingProcessors().size();
    return static_cast<int>(std::clamp<size_t>(starting, 1, 16));
}

void RasterWorkers::Start() {
    workers_.reserve(static_cast<size_t>(threads_ - 1));
    // plat::win::Thread widens the worker's affinity to the processors the process started with: the
    // main thread is pinned to one of them.
    for (int i = 1; i < threads_; ++i) workers_.emplace_back([this] { Loop(); });
}

void RasterWorkers::Run(int bands, Job job, void* context) {
    if (bands <= 0) return;
    if (threads_ == 1 || bands == 1) {
        for (int b = 0; b < bands; ++b) job(context, b);
        return;
    }
    if (workers_.empty()) Start();
    std::unique_lock<std::mutex> lock(m_);
    job_ = job;
    context_ = context;
    bands_ = bands;
    next_ = 0;
    finished_ = 0;
    ++run_;
    work_.notify_all();
    Take(lock);
    done_.wait(lock, [this] { return finished_ == bands_; });
}

void RasterWorkers::Take(std::unique_lock<std::mutex>& lock) {
    // The run cannot change under a taker: the next starts only once every band has finished.
    while (next_ < bands_) {
        const int band = next_++;
        const Job job = job_;
        void* const context = context_;
        lock.unlock();
        job(context, band);
        lock.lock();
        if (++finished_ == bands_) done_.notify_one();
    }
}

void RasterWorkers::Loop() {
    std::unique_lock<std::mutex> lock(m_);
    uint64_t seen = 0;
    for (;;) {
        work_.wait(lock, [&] { return stop_ || run_ != seen; });
        if (stop_) return;
        seen = run_;
        Take(lock);
    }
}

}  // namespace plat::gpu::raster
