#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Threads that draw the bands of a picture side by side. Run hands each band to whichever thread
// is free, the calling one among them, and returns once all are drawn; between runs the helpers
// sleep on a condition variable, so an idle renderer costs no CPU on a shared machine. Helpers
// start at the first run that needs them. Run is called from one thread at a time.
class BandWorkers {
public:
    // `threads` (at least 1) drawing at once, the caller included: 1 draws on the caller alone.
    explicit BandWorkers(int threads);
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;
    ~BandWorkers();

    int Threads() const { return threads_; }

    // drawBand(0) .. drawBand(bands - 1), each once, in no set order and partly at once; drawBand
    // must not throw, and bands must touch disjoint memory.
    void Run(int bands, const std::function<void(int band)>& drawBand);

private:
    // Takes and draws bands of the current run until none is left.
    void DrawSome(std::unique_lock<std::mutex>& lock);
    void Serve();

    int threads_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a run started, or the helpers are to stop
    std::condition_variable done_;  // the last band of a run is drawn
    const std::function<void(int)>* drawBand_ = nullptr;
    int bands_ = 0;
    int nextBand_ = 0;
    int unfinished_ = 0;
    std::uint64_t run_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace Engine
