#pragma once

#include <functional>
#include <string>

namespace Engine {

// What code keeps in statics for the life of its process (a facade's queue, a readiness flag)
// registers here how to forget it, so that a relaunch of the app on the simulated phone, or a test,
// starts from the state of a new process. Main thread only.
class ProcessState {
public:
    ProcessState() = delete;

    // Registers `reset` under `owner`; registering an owner again replaces its reset.
    static void OnRelaunch(const std::string& owner, std::function<void()> reset);

    // Runs every registered reset, in the order the owners first registered.
    static void Relaunch();
};

}  // namespace Engine
