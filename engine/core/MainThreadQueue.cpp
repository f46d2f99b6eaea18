/*
 * Passes closures from posting threads to the draining one through a mutex-guarded vector.
 */
#include "engine/core/MainThreadQueue.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(pending_);
    }
    // Runs unlocked, so an item may itself Post; that work waits for the next Drain.
    for (auto& item : work) item();
}

}  // namespace Engine
