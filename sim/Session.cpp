/*
 * Ties one scene and its frame loop to the simulated phone and feeds what happens there to an
 * optional trace. The constructor subscribes the trace to the devices, Load builds the scene and
 * the loop, and RunFrame advances them; RunFrames and RunFor are built on it. Load must succeed
 * once before frames can run or the back key be pressed. The destructor takes things down in a
 * fixed order, so that the trace still hears the scene leave.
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

Session::Session(SimulatedPhone& phone, SceneSource source, TraceWriter* trace,
                 std::unique_ptr<Engine::DrawBackend> backend)
    : phone_(phone), source_(std::move(source)), trace_(trace), render_(std::move(backend)) {
    render_.Renderer().SetCameraFeed(&phone_.CameraFeed());
    // Without a trace nothing is subscribed, and the destructor has nothing to undo beyond the
    // loop and the scene.
    if (!trace_) return;
    // Before the first frame the engine's clock still shows whatever ran last in this process.
    trace_->SetClock([this]() -> std::pair<std::int64_t, double> {
        // loop_ is set only at the end of Load, so whatever is recorded while a scene loads
        // carries frame 0 and time 0.
        if (!loop_) return {0, 0.0};
        return {Engine::Time::FrameCount(), Engine::Time::SinceStart()};
    });
    PlaneDetector& detector = phone_.Tracking().Detector();
    // Makes a listener for one kind of plane event. The name is kept as a view, which the string
    // literals passed below outlive.
    auto tracePlane = [this](std::string_view event) {
        return [this, event](const Engine::ARPlane& plane, const RoomSurface& surface) {
            trace_->Plane(event, plane.trackableId.value, Engine::ToString(plane.alignment), surface.name);
        };
    };
    // Every device and hook the trace records; each listens until the session ends.
    traceSubscriptions_.push_back(
        Engine::Log::Subscribe([this](const Engine::LogRecord& record) { trace_->Log(record.level, record.text); }));
    traceSubscriptions_.push_back(phone_.App().OnQuit.Subscribe([this] { trace_->Quit(); }));
    traceSubscriptions_.push_back(
        phone_.App().OnOpenURL.Subscribe([this](const std::string& url) { trace_->Link(url); }));
    traceSubscriptions_.push_back(MVC::App::Navigation::PageEvents::Observed().Subscribe(
        [this](std::string_view pageClass, MVC::App::Navigation::PageEvent event) { trace_->Page(pageClass, event); }));
    traceSubscriptions_.push_back(
        render_.OnCaptureWritten.Subscribe([this](const std::string& path) { trace_->File(path); }));
    traceSubscriptions_.push_back(
        phone_.Analytics().OnCall.Subscribe([this](const AnalyticsCall& call) { trace_->Analytics(call); }));
    traceSubscriptions_.push_back(
        phone_.Native().OnCall.Subscribe([this](const NativeCall& call) { trace_->Native(call); }));
    traceSubscriptions_.push_back(detector.OnDetected.Subscribe(tracePlane("detected")));
    traceSubscriptions_.push_back(detector.OnDropped.Subscribe(tracePlane("dropped")));
    // A merge reports two planes; only the first, the one taken, is recorded, with the surface.
    traceSubscriptions_.push_back(detector.OnMerged.Subscribe(
        [trace = tracePlane("merged")](const Engine::ARPlane& taken, const Engine::ARPlane&,
                                       const RoomSurface& surface) { trace(taken, surface); }));
    traceSubscriptions_.push_back(phone_.Tracking().OnSessionReset.Subscribe([this] { trace_->SessionReset(); }));
    traceSubscriptions_.push_back(
        phone_.Permissions().OnAnswer.Subscribe([this](const std::string& name, SimPermissions::Answer answer) {
            trace_->Permission(name, ToString(answer));
        }));
    traceSubscriptions_.push_back(phone_.Location().OnStart.Subscribe(
        [this](float accuracy, float updateDistance) { trace_->LocationStart(accuracy, updateDistance); }));
    traceSubscriptions_.push_back(phone_.Location().OnStop.Subscribe([this] { trace_->LocationStop(); }));
    traceSubscriptions_.push_back(phone_.Location().OnStatus.Subscribe(
        [this](Engine::LocationServiceStatus status, const Engine::LocationFix& fix) {
            trace_->LocationStatus(status, fix);
        }));
    // The settings take a single observer, not a subscription, so the destructor has to remove it
    // by hand.
    if (auto* settings = phone_.StoredSettings()) {
        settings->SetObserver([this](const std::string& key, int value) { trace_->Setting(key, value); });
    }
}

Session::~Session() {
    // The scene goes first, while the devices and listeners it may still touch exist; what it
    // records on its way out (a page stopping the location service) carries the last frame.
    if (trace_ && loop_) {
        // The values are copied now, because the clock set in the constructor would answer 0 as
        // soon as loop_ is gone.
        trace_->SetClock([last = std::pair(Engine::Time::FrameCount(), Engine::Time::SinceStart())] { return last; });
    }
    // The loop was built on a reference to the scene, so it has to go first.
    loop_.reset();
    scene_.reset();
    if (!trace_) return;
    traceSubscriptions_.clear();
    if (auto* settings = phone_.StoredSettings()) settings->SetObserver(nullptr);
    // The trace outlives the session, and if no scene was loaded its clock still captures this
    // session.
    trace_->SetClock(nullptr);
}

void Session::Load(const std::string& sceneName) {
    if (scene_) {
        throw Engine::InvalidOperationError("Session::Load: the scene '" + scene_->Name() + "' is loaded already");
    }
    // Scene and loop stay in locals until the source has filled the scene. If it throws, the
    // members are still null, IsLoaded stays false and Load may be called again. Unwinding
    // destroys the loop before the scene it refers to.
    auto scene = std::make_unique<Engine::Scene>(sceneName);
    // The loop resets game time, so the scene's creation hooks already see time 0.
    auto loop = std::make_unique<Engine::FrameLoop>(*scene);
    loop->AddSystem(phone_.Touches());
    loop->AddSystem(phone_.Tracking());
    loop->AddSystem(phone_.Location());
    loop->AddSystem(phone_.Permissions());
    loop->AddSystem(events_);
    loop->AddSystem(render_);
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
    if (Ended()) return false;
    // Looks one frame time ahead, so answers due by the end of the coming frame are awaited before
    // it runs.
    phone_.Analytics().AwaitAnswersDueBy(Engine::Time::SinceStart() + FrameTime());
    loop_->RunFrame();
    // Counted before the event, so listeners see a total that includes this frame.
    ++framesRun_;
    OnFrame.Invoke();
    return true;
}

void Session::RunFrames(std::int64_t count) {
    // RunFrame is the loop's condition, so the first frame that does not run ends it; a count of
    // zero or less runs none.
    for (std::int64_t i = 0; i < count && RunFrame(); ++i) {}
}

std::int64_t Session::FramesFor(double seconds) const {
    // The small amount taken off keeps rounding noise in the division from adding a frame: a
    // quotient of 3.0000000001 still gives 3 frames, while 3.2 gives 4 and 0 gives 0.
    return static_cast<std::int64_t>(std::ceil(seconds / FrameTime() - 1e-9));
}

void Session::RunFor(double seconds) { RunFrames(FramesFor(seconds)); }

void Session::PressBack() {
    if (!loop_) throw Engine::InvalidOperationError("Session::PressBack: no scene is loaded");
    // This only queues the key, so a caller must run a frame afterwards for the app to see it.
    loop_->QueueGuiEvent(Engine::GuiEvent::KeyboardEvent("escape"));
}

}  // namespace Sim
