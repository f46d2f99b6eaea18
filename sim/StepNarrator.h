#pragma once

#include "sim/ScenarioCommand.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Sim {

class Session;

// Tells a person what the demo does and what they would see: each step as the script writes it,
// what took a tap, the error lines the app logged, how the screen stands after a turn, what was
// handed to the share sheet or the gallery and the links opened, and the texts on screen whenever
// they changed since the last step.
class StepNarrator {
public:
    StepNarrator(const Session& session, std::ostream& out) : session_(session), out_(out) {}

    // The runner calls this after each step (ScenarioRunner::OnStep).
    void Describe(const ScenarioCommand& command);
    // The runner calls this when a tap has landed (ScenarioRunner::OnTap); receiver may be null.
    void Tapped(const std::string& target, const Engine::GameObject* receiver);
    // The runner calls this when a snapshot is written (ScenarioRunner::OnSnapshot).
    void Pictured(const std::filesystem::path& file);

private:
    // What the step handed to other apps: files shared or saved, links opened.
    void TellHandedOver();

    const Session& session_;
    std::ostream& out_;
    int step_ = 0;
    std::string page_;
    std::vector<std::string> shown_;
    std::string tapped_;             // what the current step's tap landed on
    std::filesystem::path picture_;  // what the current step wrote
    std::size_t logsTold_ = 0;       // the session's log records gone through
    std::size_t nativeTold_ = 0;     // the native bridge's calls gone through
    std::size_t linksTold_ = 0;      // the links opened gone through
};

}  // namespace Sim
