#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work that other threads hand to the main thread; the frame loop drains it once per frame.
class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    // Any thread.
    void Post(std::function<void()> work);
    // Frame loop only (step 2): runs what was posted before the call, in posting order.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Engine
