#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/BackendChoice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "framework/navigation/PageEvents.h"
#include "sim/SimulatedPhone.h"
#include "sim/TraceWriter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Sim {

// Fills a new, empty scene with the named scene's objects: the content loader in the tool, a
// builder in code in tests. Throws an Engine::Error naming what is wrong for a scene it cannot load.
using SceneSource = std::function<void(Engine::Scene& scene, const std::string& name)>;

// One run of the app on the simulated phone: the scene and its frame loop with the phone's touches,
// the UI event system and the renderer plugged in, the back key, and the trace fed from the log,
// the host's quit and links, the framework's page events, the screen captures written, the
// permission answers and the location service. The
// phone's devices stay installed for the session's whole life. Main thread only.
class Session {
public:
    // The scenes of the content folder (Engine::ContentFolder), by file name.
    static SceneSource ContentScenes();

    // `trace` may be null; it must outlive the session. The renderer draws through a backend of the
    // kind given (a BackendUnavailableError when it cannot be made here).
    Session(SimulatedPhone& phone, SceneSource source, TraceWriter* trace = nullptr,
            Engine::BackendKind renderer = Engine::BackendKind::Software)
        : Session(phone, std::move(source), trace, Engine::MakeBackend(renderer)) {}
    // The renderer draws through `backend` (one drawing in a window's context, say).
    Session(SimulatedPhone& phone, SceneSource source, TraceWriter* trace, std::unique_ptr<Engine::DrawBackend> backend);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the scene; the creation hooks of its objects run inside the call, and its first frame
    // is the next RunFrame. An InvalidOperationError when a scene is loaded already; whatever the
    // source throws for a scene it cannot load.
    void Load(const std::string& sceneName);
    bool IsLoaded() const { return scene_ != nullptr; }
    // The app asked to end; frames no longer run.
    bool Ended() const { return phone_.App().QuitRequested(); }

    // One frame, unless the app has ended; false when none ran. An InvalidOperationError before Load.
    bool RunFrame();
    // Stop early when the app ends.
    void RunFrames(std::int64_t count);
    // As many frames as make at least `seconds` of game time.
    void RunFor(double seconds);
    // Frames that make `seconds` of game time (at least `seconds`, rounded up to whole frames).
    std::int64_t FramesFor(double seconds) const;
    double FrameTime() const { return Engine::FrameLoop::DefaultFrameTime; }

    // The back key: its Escape key-down reaches OnGUI in the next frame.
    void PressBack();

    // Raised after each frame that ran, whoever ran it: the play window shows it from here.
    Engine::Event<> OnFrame;
    // The frames run since Load.
    std::int64_t FramesRun() const { return framesRun_; }

    SimulatedPhone& Phone() { return phone_; }
    const SimulatedPhone& Phone() const { return phone_; }
    // An InvalidOperationError before Load.
    Engine::Scene& GetScene() const;
    Engine::UI::EventSystem& Events() { return events_; }
    const Engine::UI::EventSystem& Events() const { return events_; }
    Engine::RenderSystem& Renderer() { return render_; }
    // Every log line since the session was made, loading included.
    const Engine::LogRecorder& Logs() const { return logs_; }
    // Null when the run writes no trace.
    TraceWriter* Trace() const { return trace_; }

private:
    SimulatedPhone& phone_;
    SceneSource source_;
    TraceWriter* trace_;
    Engine::LogRecorder logs_;
    Engine::UI::EventSystem events_;
    Engine::RenderSystem render_;
    // What feeds the trace; cleared once the scene has gone.
    std::vector<Engine::Subscription> traceSubscriptions_;
    std::unique_ptr<Engine::Scene> scene_;
    std::unique_ptr<Engine::FrameLoop> loop_;
    std::int64_t framesRun_ = 0;
};

}  // namespace Sim
