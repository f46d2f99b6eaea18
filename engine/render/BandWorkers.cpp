/*
 * Shares the bands of a run between the caller and helper threads through one counter guarded by
 * the mutex. Run publishes the job and bumps run_, a sleeping helper in Serve wakes on that
 * change, and both draw through DrawSome, which drops the lock while a band is drawn.
 */
#include "engine/render/BandWorkers.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Engine {

BandWorkers::BandWorkers(int threads) : threads_(threads) {
    if (threads < 1) throw ArgumentError(fmt::format("BandWorkers: {} threads; at least 1 draws", threads));
}

BandWorkers::~BandWorkers() {
    {
        // Set under the lock, so a helper between testing its condition and falling asleep cannot
        // miss the wake-up.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void BandWorkers::Run(int bands, const std::function<void(int band)>& drawBand) {
    if (bands <= 0) return;
    if (threads_ == 1 || bands == 1) {
        for (int band = 0; band < bands; ++band) drawBand(band);
        return;
    }
    std::unique_lock lock(mutex_);
    while (static_cast<int>(helpers_.size()) < threads_ - 1) helpers_.emplace_back([this] { Serve(); });
    drawBand_ = &drawBand;
    bands_ = bands;
    nextBand_ = 0;
    unfinished_ = bands;
    ++run_;
    // Only as many helpers as there are bands beyond the caller's first are woken.
    if (bands - 1 >= threads_ - 1) {
        wake_.notify_all();
    } else {
        // With 4 threads and 3 bands, two of the three helpers are notified.
        for (int i = 0; i < bands - 1; ++i) wake_.notify_one();
    }
    DrawSome(lock);
    // Bands already taken may still be drawing on helpers; returning before they finish would
    // leave drawBand_ pointing at a function the caller may destroy.
    done_.wait(lock, [this] { return unfinished_ == 0; });
    drawBand_ = nullptr;
}

void BandWorkers::DrawSome(std::unique_lock<std::mutex>& lock) {
    while (nextBand_ < bands_) {
        const int band = nextBand_++;
        const std::function<void(int)>& drawBand = *drawBand_;
        lock.unlock();
        drawBand(band);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_one();
    }
}

void BandWorkers::Serve() {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = run_;
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || run_ != seen; });
        if (stopping_) return;
        seen = run_;
        DrawSome(lock);
    }
}

}  // namespace Engine
