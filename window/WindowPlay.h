#pragma once

#include "engine/core/Event.h"
#include "sim/ScenarioCommand.h"
#include "window/PlayerInput.h"
#include "window/WindowEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {
class ScenarioRunner;
class Session;
enum class RunStatus;
}  // namespace Sim

namespace Window {

class FramePacer;
class SessionRecorder;
class WindowSystem;

// Plays the app in a desktop window in real time: a frame every 1/60 s of the desktop's clock,
// each of 1/60 s of game time as in `vantora run`. What the person does becomes scenario lines
// (PlayerInput) played through the runner, as a script's would be, and recorded when asked. The
// window draws a frame only when something on the screen may have changed since the last one it
// drew (Engine::PictureRevision) or the screen turned, so a still page costs next to nothing.
class WindowPlay {
public:
    // The key help, for the window's title.
    static constexpr std::string_view Keys =
        "mouse: finger · Ctrl+drag: twist · Esc/Backspace: back · R: turn · F12: snapshot · in AR: WASD walk, "
        "QE sink/rise, arrows turn/tilt";

    // `recorder` may be null. With one, the session ends with a snapshot named `endPicture` and
    // the page it shows expected, so that replaying the recording checks it ends alike.
    WindowPlay(Sim::Session& session, Sim::ScenarioRunner& runner, WindowSystem& window, SessionRecorder* recorder,
               std::string endPicture);
    WindowPlay(const WindowPlay&) = delete;
    WindowPlay& operator=(const WindowPlay&) = delete;

    // Plays the `setup` lines (ending with `start`), then the person's input until the window
    // closes or the app asks to end: 0 then. The runner's status when a setup line cannot be
    // played or the app fails; Invalid as soon as the recorder cannot write a line.
    int Run(const std::vector<Sim::ScenarioAction>& setup);

private:
    // Plays a line and records it; the status when it ended the run.
    std::optional<Sim::RunStatus> Play(Sim::ScenarioAction action);
    // Waits for the next frame's time, gathering the window's events in the order they came.
    void AwaitFrame(FramePacer& pacer);
    // Plays the queued input up to the first event that must wait for a later frame, then the
    // fingers' moves. The status when the app failed.
    std::optional<Sim::RunStatus> PlayInput();
    std::optional<Sim::RunStatus> PlayAll(std::vector<Sim::ScenarioAction>& lines);
    void ShowFrame();
    int Finish();
    bool RecordingLost() const;

    Sim::Session& session_;
    Sim::ScenarioRunner& runner_;
    WindowSystem& window_;
    SessionRecorder* recorder_;
    std::string endPicture_;
    PlayerInput input_;
    std::deque<WindowEvent> events_;
    bool closed_ = false;
    int lines_ = 0;
    std::optional<std::uint64_t> shownRevision_;  // of the picture last shown; none before the first
    glm::ivec2 shownSize_{0, 0};
    Engine::Subscription frameSubscription_;
};

}  // namespace Window
