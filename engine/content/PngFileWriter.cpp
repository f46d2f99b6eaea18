/*
 * Encodes pictures on worker threads behind a bounded queue. Write makes the file and copies the
 * pixels on the caller's thread; a worker then takes the job from the front and encodes it with
 * the lock released. held_ counts a job from its queueing until its worker is done with it, so
 * both the limit in Write and the wait in Finish cover jobs already off the queue.
 */
#include "engine/content/PngFileWriter.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

// Zero or a negative count becomes one: with a limit of 0, Write would wait forever.
PngFileWriter::PngFileWriter(int threads) : maxHeld_(static_cast<std::size_t>(std::max(threads, 1))) {
    for (std::size_t i = 0; i < maxHeld_; ++i) workers_.emplace_back([this] { Work(); });
}

PngFileWriter::~PngFileWriter() {
    {
        const std::lock_guard hold(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    workers_.clear();  // joins each after the queue has run dry
}

void PngFileWriter::Write(const Picture& picture, const std::filesystem::path& path, PngChannels channels) {
    std::ofstream file = PngCodec::CreateFile(path);
    std::unique_lock hold(lock_);
    changed_.wait(hold, [&] { return held_ < maxHeld_; });
    queued_.push_back({handedOver_++, PngRows(picture, channels), path, std::move(file)});
    ++held_;
    hold.unlock();
    // Callers and workers wait on the same variable, so waking just one could wake the wrong side.
    changed_.notify_all();
}

std::vector<PngFileWriter::Failure> PngFileWriter::Finish() {
    std::unique_lock hold(lock_);
    changed_.wait(hold, [&] { return held_ == 0; });
    // Workers finish in no fixed order, so the hand-over number restores it.
    std::sort(failed_.begin(), failed_.end(), [](const Outcome& a, const Outcome& b) { return a.order < b.order; });
    std::vector<Failure> failures;
    for (Outcome& outcome : std::exchange(failed_, {})) failures.push_back(std::move(outcome.failure));
    return failures;
}

void PngFileWriter::Work() {
    std::unique_lock hold(lock_);
    while (true) {
        changed_.wait(hold, [&] { return stopping_ || !queued_.empty(); });
        if (queued_.empty()) return;  // stopping, and nothing is left
        std::optional<Outcome> failed;
        {
            Job job = std::move(queued_.front());
            queued_.pop_front();
            hold.unlock();
            try {
                PngCodec::WriteFile(job.rows, job.file, job.path);
            } catch (const std::exception& error) {
                failed = Outcome{job.order, {job.path, error.what()}};
            }
        }  // the copy's memory goes back before another picture may take its turn
        hold.lock();
        if (failed) failed_.push_back(std::move(*failed));
        --held_;
        changed_.notify_all();
    }
}

}  // namespace Engine
