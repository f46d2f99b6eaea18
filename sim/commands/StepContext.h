#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Sim {

class GesturePlayer;
class SceneQuery;
class Session;
struct Target;

// What a command works with while its line plays: the session, and the run the line belongs to.
// The runner provides it, one line at a time.
class StepContext {
public:
    virtual Session& GetSession() = 0;
    virtual GesturePlayer& Gestures() = 0;
    // Where snapshots go.
    virtual const std::filesystem::path& OutDir() const = 0;

    // Loads the scene (the run's default one for none) and runs its first frame; a scene that
    // cannot load refuses the line.
    virtual void StartScene(const std::optional<std::string>& name) = 0;
    // The line did not do what it says; found tells what was there instead. The run goes on.
    virtual void Fail(const std::string& found) = 0;
    // An expectation's outcome, nothing when it held: traced, and a failure fails the line.
    virtual void Expect(const std::optional<std::string>& failure) = 0;
    // The line cannot be played at all; the run ends as invalid with "line N: <command>: what".
    [[noreturn]] virtual void Refuse(std::string_view what) = 0;
    // A finger taps the point. The trace and the run's listeners learn what the line aimed at
    // and the object that received the touch, which need not be the one aimed at.
    virtual void Tap(glm::vec2 point, const std::string& target) = 0;
    // A file the line wrote: traced and announced.
    virtual void Wrote(const std::filesystem::path& file) = 0;

    // An expectation about the object the target names: `check` tells what it found wrong there,
    // nothing when the expectation holds. A target that names no object fails the line.
    using ObjectCheck = std::function<std::optional<std::string>(const Engine::GameObject& object)>;
    void ExpectOn(const Target& target, const ObjectCheck& check);
    // Taps the centre of a UI object's rectangle; fails the line for an object that has none.
    void TapObject(const SceneQuery& query, Engine::GameObject& object, const std::string& target);
    // True when the point lies on the screen; otherwise fails the line, since a touch off the
    // screen would reach nothing and pass unnoticed.
    bool OnScreen(double x, double y);

    // Script pixels (x to the right, y up from the bottom-left corner) as the touch screen takes them.
    static glm::vec2 Point(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

protected:
    ~StepContext() = default;
};

}  // namespace Sim
