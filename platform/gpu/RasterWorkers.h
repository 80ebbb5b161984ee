// The threads that draw a frame's bands: the calling thread and `threads - 1` workers take band
// numbers in turn until every band of a run is drawn. The workers start with the first run that
// has more than one band and sleep between runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/win/Sync.h"

namespace plat::gpu::raster {

class RasterWorkers {
  public:
    using Job = void (*)(void* context, int band);

    explicit RasterWorkers(int threads);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    int Threads() const { return threads_; }

    // Calls job(context, b) once for every b in [0, bands), on this thread and the workers, and
    // returns when every call has returned (what the calls wrote is then visible to the caller).
    void Run(int bands, Job job, void* context);

    // The thread count a device draws with: NURIHA_RENDER_THREADS when it holds a number from 1
    // on, else the processors the process started with (at most 16).
    static int DefaultThreads();

  private:
    void Start();
    void Loop();
    // Draws bands of the current run while there are any; the lock is held on entry and exit.
    void Take(std::unique_lock<std::mutex>& lock);

    const int threads_;
    std::vector<plat::win::Thread> workers_;
    std::mutex m_;
    std::condition_variable work_, done_;
    uint64_t run_ = 0;  // counts runs: a worker that sees it change has a run to help with
    bool stop_ = false;
    Job job_ = nullptr;
    void* context_ = nullptr;
    int bands_ = 0, next_ = 0, finished_ = 0;
};

}  // namespace plat::gpu::raster
