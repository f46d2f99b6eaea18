/*
 * Runs one scene frame by frame on a borrowed phone and, when given a trace, forwards to it what
 * the phone, the log, the page events and the renderer report. The constructor subscribes the
 * trace, Load builds the scene together with its loop, and RunFrame is the one place where time
 * advances; the other run methods go through it. Frames and the back key need a loaded scene and
 * throw without one. Once the app has asked to quit, RunFrame does nothing and returns false.
 */
#include "sim/Session.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/GuiEvent.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Sim {

SceneSource Session::ContentScenes() {
    return [](Engine::Scene& scene, const std::string& name) { Engine::SceneLoader::Load(name, scene); };
}

Session::Session(SimulatedPhone& phone, SceneSource source, TraceWriter* trace)
    : phone_(phone), source_(std::move(source)), trace_(trace) {
    // Wanted with or without a trace, hence ahead of the early return.
    render_.Renderer().SetCameraFeed(&phone_.CameraFeed());
    if (!trace_) return;
    // Before the first frame the engine's clock still shows whatever ran last in this process.
    trace_->SetClock([this]() -> std::pair<std::int64_t, double> {
        // Load sets loop_ last, so whatever the creation hooks record is stamped frame 0, time 0
        // as well.
        if (!loop_) return {0, 0.0};
        return {Engine::Time::FrameCount(), Engine::Time::SinceStart()};
    });
    // Every listener from here on captures this session, while the log, the page events and the
    // phone live on after it. Each token is therefore kept for the destructor; a new subscription
    // needs a matching removal there.
    logListener_ =
        Engine::Log::AddListener([this](const Engine::LogRecord& record) { trace_->Log(record.level, record.text); });
    quitListener_ = phone_.App().OnQuit.Add([this] { trace_->Quit(); });
    linkListener_ = phone_.App().OnOpenURL.Add([this](const std::string& url) { trace_->Link(url); });
    pageListener_ = MVC::App::Navigation::PageEvents::Observed().Add(
        [this](std::string_view pageClass, MVC::App::Navigation::PageEvent event) {
            trace_->Page(pageClass, event);
        });
    captureListener_ = render_.OnCaptureWritten.Add([this](const std::string& path) { trace_->File(path); });
    analyticsListener_ = phone_.Analytics().OnCall.Add([this](const AnalyticsCall& call) { trace_->Analytics(call); });
    nativeListener_ = phone_.Native().OnCall.Add([this](const NativeCall& call) { trace_->Native(call); });
    // Builds one plane listener per event name. The inner lambda keeps only a view of the name, so
    // the name must outlive the session, as the string literals passed below do.
    auto tracePlane = [this](std::string_view event) {
        return [this, event](const Engine::ARPlane& plane, const RoomSurface& surface) {
            trace_->Plane(event, plane.trackableId.value, Engine::ToString(plane.alignment), surface.name);
        };
    };
    PlaneDetector& detector = phone_.Tracking().Detector();
    detectedListener_ = detector.OnDetected.Add(tracePlane("detected"));
    droppedListener_ = detector.OnDropped.Add(tracePlane("dropped"));
    resetListener_ = phone_.Tracking().OnSessionReset.Add([this] { trace_->SessionReset(); });
    permissionListener_ =
        phone_.Permissions().OnAnswer.Add([this](const std::string& name, SimPermissions::Answer answer) {
            trace_->Permission(name, ToString(answer));
        });
    locationStartListener_ = phone_.Location().OnStart.Add(
        [this](float accuracy, float updateDistance) { trace_->LocationStart(accuracy, updateDistance); });
    locationStopListener_ = phone_.Location().OnStop.Add([this] { trace_->LocationStop(); });
    locationStatusListener_ = phone_.Location().OnStatus.Add(
        [this](Engine::LocationServiceStatus status, const Engine::LocationFix& fix) {
            trace_->LocationStatus(status, fix);
        });
    // The phone may have no stored settings. The observer comes without a token, so the destructor
    // clears it by setting null.
    if (auto* settings = phone_.StoredSettings()) {
        settings->SetObserver([this](const std::string& key, int value) { trace_->Setting(key, value); });
    }
}

Session::~Session() {
    // The scene goes first, while the devices and listeners it may still touch exist; what it
    // records on its way out (a page stopping the location service) carries the last frame.
    if (trace_ && loop_) {
        // The constructor's clock reads loop_, which is null once reset, and would stamp these
        // last records frame 0. The replacement holds a copy of the final frame and time instead.
        trace_->SetClock([last = std::pair(Engine::Time::FrameCount(), Engine::Time::SinceStart())] { return last; });
    }
    // The loop was built on the scene and goes before it.
    loop_.reset();
    scene_.reset();
    if (!trace_) return;
    Engine::Log::RemoveListener(logListener_);
    phone_.App().OnQuit.Remove(quitListener_);
    phone_.App().OnOpenURL.Remove(linkListener_);
    MVC::App::Navigation::PageEvents::Observed().Remove(pageListener_);
    render_.OnCaptureWritten.Remove(captureListener_);
    phone_.Analytics().OnCall.Remove(analyticsListener_);
    phone_.Native().OnCall.Remove(nativeListener_);
    phone_.Tracking().Detector().OnDetected.Remove(detectedListener_);
    phone_.Tracking().Detector().OnDropped.Remove(droppedListener_);
    phone_.Tracking().OnSessionReset.Remove(resetListener_);
    phone_.Permissions().OnAnswer.Remove(permissionListener_);
    phone_.Location().OnStart.Remove(locationStartListener_);
    phone_.Location().OnStop.Remove(locationStopListener_);
    phone_.Location().OnStatus.Remove(locationStatusListener_);
    if (auto* settings = phone_.StoredSettings()) settings->SetObserver(nullptr);
    // The trace outlives the session, and if nothing was loaded its clock still captures this.
    trace_->SetClock(nullptr);
}

// Scene and loop are built in locals and stored only when the source has succeeded, so a source
// that throws leaves the session unloaded, with both members null.
void Session::Load(const std::string& sceneName) {
    if (scene_) {
        throw Engine::InvalidOperationError("Session::Load: the scene '" + scene_->Name() + "' is loaded already");
    }
    auto scene = std::make_unique<Engine::Scene>(sceneName);
    // The loop resets game time, so the scene's creation hooks already see time 0.
    auto loop = std::make_unique<Engine::FrameLoop>(*scene);
    loop->AddSystem(phone_.Touches());
    loop->AddSystem(phone_.Tracking());
    loop->AddSystem(phone_.Location());
    loop->AddSystem(phone_.Permissions());
    loop->AddSystem(events_);
    loop->AddSystem(render_);
    // While this runs scene_ is still null, so a creation hook that reached GetScene would get its
    // exception.
    source_(*scene, sceneName);
    scene_ = std::move(scene);
    loop_ = std::move(loop);
}

Engine::Scene& Session::GetScene() const {
    if (!scene_) throw Engine::InvalidOperationError("Session: no scene is loaded");
    return *scene_;
}

bool Session::RunFrame() {
    if (!loop_) throw Engine::InvalidOperationError("Session::RunFrame: no scene is loaded");
    // Tested before the frame only: a frame in which the app asks to quit still finishes, counts
    // and returns true, and the next call returns false.
    if (Ended()) return false;
    // Covers answers due up to the end of the coming frame: if a frame lasted 0.02 s, at 1.00 s it
    // would await those due by 1.02 s.
    phone_.Analytics().AwaitAnswersDueBy(Engine::Time::SinceStart() + FrameTime());
    loop_->RunFrame();
    // Counted before the event, so a listener reading FramesRun sees this frame included. If the
    // loop throws, neither step happens.
    ++framesRun_;
    OnFrame.Invoke();
    return true;
}

void Session::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && RunFrame(); ++i) {
    }
}

std::int64_t Session::FramesFor(double seconds) const {
    // The small subtraction absorbs rounding in the division: a quotient of 3.0000000000000004
    // gives 3 frames, not 4, while 3.2 still gives 4 and 0 gives 0.
    return static_cast<std::int64_t>(std::ceil(seconds / FrameTime() - 1e-9));
}

// Each call rounds up by itself, so split waits can run longer than one joined wait: 1.5 frames'
// worth twice runs 4 frames, not 3.
void Session::RunFor(double seconds) { RunFrames(FramesFor(seconds)); }

void Session::PressBack() {
    if (!loop_) throw Engine::InvalidOperationError("Session::PressBack: no scene is loaded");
    // Only queues the key, so it has no effect until a frame runs, and none once the app has
    // ended.
    loop_->QueueGuiEvent(Engine::GuiEvent::KeyboardEvent("escape"));
}

}  // namespace Sim
