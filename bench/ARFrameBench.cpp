// One AR frame of the app on a 1080 x 2340 phone in the living room, with a Nova 65 on the floor,
// its hint, shadow and guidance, and a row of controls over the picture:
// - the app's logic alone (the placement switch, the two raycasts of a frame in which the set is
//   placed against a room of 20 tracked planes, the holder and every listener of its anchoring,
//   the swap's hint), against a 60 Hz frame's budget; goal under 0.1 % of it (16.7 us);
// - the frame as each backend draws it (the room's picture, the set, the hint, the UI), against one
//   clear and one copy of the screen: in software under 4 times that; with OpenGL ES under 1 with
//   the phone held still (the renderer keeps the picture beneath the UI), 1.5 with the set turning
//   (the 3D scene drawn afresh) and 2 with the phone moving (the room's picture drawn afresh too).
// - what hiding the set behind the room costs on the turning frame with each backend, the frame drawn
//   with the phone's depth and without side by side; goal at most 1 x clear-and-copy more in
//   software, 0.3 x with OpenGL ES.
// A size swap is timed on its own: it makes a new set, so it is not a frame's steady cost.
#include "bench/ClearCopyBaseline.h"

#include "ar/ARPlacement.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/content/Resources.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Math3D.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/ScreenDevice.h"
#include "engine/device/TouchDevice.h"
#include "engine/render/BackendChoice.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/Text.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/room/CameraPlacement.h"
#include "sim/room/RoomReader.h"
#include "tests/support/ARRig.h"
#include "tests/support/UiBox.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 2340;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;
// Frames of a swing one way: 40 half-degree steps, 20 degrees.
constexpr int StepsPerSwing = 40;

// The catalogue's Nova line and the app's AR rig, as the scene main holds them.
void AddRig() {
    ARTest::AddARRig({"Nova"});
    Engine::FindFirstActive<SwapController>()->SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
    Engine::FindFirstActive<ARPlacement>()->SetupForPlanePlacement();
}

class PhoneScreen : public Engine::ScreenDevice {
public:
    int Width() const override { return ScreenWidth; }
    int Height() const override { return ScreenHeight; }
    Engine::ScreenOrientation Orientation() const override { return Engine::ScreenOrientation::Portrait; }
    Engine::Rect SafeArea() const override { return {0, 0, ScreenWidth, ScreenHeight}; }
    float Dpi() const override { return 420; }
};

class HeldFinger : public Engine::TouchDevice {
public:
    std::vector<Engine::Touch> touches{{0, {540, 1170}, {0, 0}, Engine::TouchPhase::Stationary}};
    const std::vector<Engine::Touch>& Touches() const override { return touches; }
};

// Twenty planes: the floor under the camera's gaze, table tops and shelves, and walls around.
class TwentyPlanes : public Engine::ARTrackingDevice {
public:
    TwentyPlanes() {
        for (std::uint64_t id = 1; id <= 20; ++id) {
            const float along = static_cast<float>(id);
            const bool level = id <= 10;
            Engine::ARPlane plane;
            plane.trackableId = Engine::TrackableId{id};
            plane.alignment = level ? Engine::PlaneAlignment::HorizontalUp : Engine::PlaneAlignment::Vertical;
            plane.pose.position =
                level ? glm::vec3(along - 5, 0.05f * along, 2 + along) : glm::vec3(along - 15, 1.3f, 6 + along);
            plane.pose.rotation = level ? glm::quat(1, 0, 0, 0) : Engine::Math3D::AngleAxis(-90, Engine::Math3D::Right);
            plane.size = level ? glm::vec2(0.8f, 0.8f) : glm::vec2(1.5f, 2.5f);
            plane.boundary = {{-plane.size.x / 2, -plane.size.y / 2},
                              {-plane.size.x / 2, plane.size.y / 2},
                              {plane.size.x / 2, plane.size.y / 2},
                              {plane.size.x / 2, -plane.size.y / 2}};
            planes.push_back(plane);
        }
        planes[0].pose.position = {0, 0, 0};
        planes[0].size = {5, 6};
        planes[0].boundary = {{-2.5f, -3}, {-2.5f, 3}, {2.5f, 3}, {2.5f, -3}};
    }
    void SetSessionRunning(bool) override {}
    void ResetSession() override {}  // the room stays found: every frame can place the set anew
    void SetPlaneDetection(bool) override {}
    Engine::Pose CameraPose() const override { return {{0, 1.4f, -1}, Engine::Math3D::Euler({40, 0, 0})}; }
    float FieldOfView(int, int) const override { return 64; }
    const std::vector<Engine::ARPlane>& Planes() const override { return planes; }
    Engine::TrackableId SubsumedBy(Engine::TrackableId) const override { return {}; }
    Engine::TrackingStatus Status() const override { return {}; }

    std::vector<Engine::ARPlane> planes;
};

// The app's logic: a scene with the rig and nothing drawn.
class LogicWorld {
public:
    LogicWorld() {
        ARTest::RegisterARRigTypes();
        devices_.Add<Engine::ScreenDevice>(screen_);
        devices_.Add<Engine::TouchDevice>(finger_);
        devices_.Add<Engine::ARTrackingDevice>(tracking_);
        loop.AddSystem(frames_);
        loop.AddSystem(events_);
        AddRig();
        loop.RunFrames(3);
    }
    ~LogicWorld() { Engine::Resources::UnloadAll(); }

private:
    PhoneScreen screen_;
    HeldFinger finger_;
    TwentyPlanes tracking_;
    Engine::DeviceInstallation devices_;
    ARTest::TrackingFrames frames_{tracking_};

public:
    Engine::Scene scene{"ar-bench"};
    Engine::FrameLoop loop{scene};

private:
    Engine::UI::EventSystem events_;
};

void BM_ARFrameLogic(benchmark::State& state) {
    LogicWorld world;
    auto& placement = *Engine::FindFirstActive<ARPlacement>();
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        // The set is hidden again, so this frame both previews and places it.
        placement.Reset();
        world.loop.RunFrame();
        spent += Clock::now() - start;
    }
    const double share = 100.0 * spent.count() / static_cast<double>(state.iterations()) / FrameBudgetSeconds;
    state.counters["percent_of_60Hz_frame"] = benchmark::Counter(share);
    state.SetLabel(fmt::format("app logic = {:.3f} % of a 60 Hz frame (goal < 0.1 %)", share));
}
BENCHMARK(BM_ARFrameLogic)->Unit(benchmark::kMicrosecond);

// A row of controls over the picture, as the AR page lays its own: translucent dark panels with
// labels at the top and the bottom of the screen.
void AddControls(Engine::Scene& scene) {
    Engine::GameObject& canvas = scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
    canvas.AddComponent<Engine::UI::Canvas>();
    const auto panel = [&](const std::string& label, Engine::Rect rect) {
        Engine::GameObject& box = Engine::Testing::MakeUiBox(canvas, label, rect);
        box.AddComponent<Engine::UI::Image>().SetColor({0.102f, 0.161f, 0.247f, 0.6f});
        Engine::GameObject& text = box.CreateChild("Label", Engine::GameObject::Kind::UI);
        text.GetRectTransform()->SetAnchorMin({0, 0});
        text.GetRectTransform()->SetAnchorMax({1, 1});
        auto& caption = text.AddComponent<Engine::UI::Text>();
        caption.SetText(label);
        caption.SetFontSize(40);
    };
    panel("Menu", {24, 2160, 240, 120});
    panel("Help", {816, 2160, 240, 120});
    panel("Reset", {288, 2160, 504, 120});
    for (int i = 0; i < 5; ++i)
        panel(fmt::format("{}\"", 43 + 8 * i), {24.0f + 210.0f * static_cast<float>(i), 240, 192, 120});
    panel("Camera", {24, 48, 504, 144});
    panel("Details", {552, 48, 504, 144});
}

// The phone in the living room with the set placed on the floor and the controls over it, drawn
// through a backend of the kind given.
class DrawnWorld {
public:
    // Where the phone stands, looking down at open floor ahead.
    static constexpr Sim::CameraPlacement Standing{{0, 1.4f, -1.5f}, 0, 25, 0};
    // Looking at the floor behind the table, whose top and legs stand in front of the set.
    static constexpr Sim::CameraPlacement BehindTheTable{{1.6f, 1.5f, -0.8f}, 0, 25, 0};

    explicit DrawnWorld(Engine::BackendKind kind, const Sim::CameraPlacement& camera = Standing)
        : kind_(kind), session_(phone_, Scene, nullptr, kind) {
        ARTest::RegisterARRigTypes();
        phone_.Tracking().SetRoom(Sim::RoomReader::Load("living-room"));
        phone_.Tracking().PlaceCamera(camera);
        session_.Load("ar");
        session_.RunFor(1.5);  // the floor is found
        phone_.Touches().Press(0, {540, 1170});
        session_.RunFrames(2);
        phone_.Touches().Release(0);
        session_.RunFrames(2);
    }
    ~DrawnWorld() { Engine::Resources::UnloadAll(); }

    bool Placed() const { return Engine::FindFirstActive<TVHolderController>()->IsVisible(); }
    // The room's picture, the labels' glyphs and the textures are made in the first frame drawn:
    // steady frames are what the goal is about.
    void WarmUp() { Draw(); }
    void Draw() { session_.Renderer().Renderer().DrawFrame(session_.GetScene(), *screen_); }
    // The phone moved: the AR camera follows in the next frame the app runs.
    void MovePhone(const Sim::CameraPlacement& placement) {
        phone_.Tracking().PlaceCamera(placement);
        session_.RunFrame();
    }
    Engine::DrawBackend& Backend() { return session_.Renderer().Renderer().Backend(); }
    // Whether the phone measures depth, by which the room hides the set.
    void SetDepth(bool measured) { phone_.Tracking().SetDepthMeasured(measured); }

    // Frames of `what` against the baseline; `change` runs before each frame is drawn.
    template <class Change>
    void Time(benchmark::State& state, Change&& change, std::string_view what, Engine::Bench::Goals goals) {
        if (!Placed()) return state.SkipWithError("the set was not placed");
        WarmUp();
        Engine::Bench::TimeAgainstClearCopy(
            state, ScreenWidth, ScreenHeight, Backend(),
            [&] {
                change();
                Draw();
            },
            what, goals.For(kind_));
    }

private:
    static void Scene(Engine::Scene& scene, const std::string&) {
        AddRig();
        AddControls(scene);
    }

    Engine::BackendKind kind_;
    Sim::SimulatedPhone phone_{Sim::PhoneSettings{}};
    Sim::Session session_;
    std::unique_ptr<Engine::DrawTarget> screen_ =
        session_.Renderer().Renderer().Backend().CreateTarget(ScreenWidth, ScreenHeight, Engine::TargetDepth::Kept);
};

std::unique_ptr<DrawnWorld> WorldOrSkipped(benchmark::State& state, Engine::BackendKind kind) {
    return Engine::Bench::MadeOrSkipped(state, [kind] { return std::make_unique<DrawnWorld>(kind); });
}

// The phone held still: the room's picture and the 3D scene look as in the last frame.
void BM_ARFrameDrawnStill(benchmark::State& state, Engine::BackendKind kind) {
    if (const auto world = WorldOrSkipped(state, kind))
        world->Time(state, [] {}, "still AR frame (room, set, hint, UI)", {.software = 4, .gles = 1});
}
VANTORA_BENCHMARK_EACH_BACKEND(BM_ARFrameDrawnStill);

// Two fingers turning the set: the room's picture stays, the 3D scene is drawn afresh every frame.
// The set swings 10 degrees either way and back, its screen toward the camera throughout, so every
// frame costs about the same however many the benchmark runs (a set turning on and on would show
// its back, which is cheaper to draw, in some of them).
void BM_ARFrameDrawnTurning(benchmark::State& state, Engine::BackendKind kind) {
    const auto world = WorldOrSkipped(state, kind);
    if (!world) return;
    Engine::Transform& holder = Engine::FindFirstActive<TVHolderController>()->GetTransform();
    int step = StepsPerSwing / 2;  // from the middle of the swing
    world->Time(state, [&] { holder.Rotate(Engine::Math3D::Up, (step++ / StepsPerSwing) % 2 == 0 ? 0.5f : -0.5f); },
                "AR frame with the set turning", {.software = 4, .gles = 1.5});
}
VANTORA_BENCHMARK_EACH_BACKEND(BM_ARFrameDrawnTurning);

// The phone swinging 10 degrees either way and back over the set on the floor: the room's picture,
// the set and the labels are drawn afresh every frame, as is the app's frame that follows the phone.
void BM_ARFrameDrawnPhoneMoving(benchmark::State& state, Engine::BackendKind kind) {
    const auto world = WorldOrSkipped(state, kind);
    if (!world) return;
    Sim::CameraPlacement placement = DrawnWorld::Standing;
    int step = StepsPerSwing / 2;
    world->Time(state,
                [&] {
                    placement.yaw += (step++ / StepsPerSwing) % 2 == 0 ? 0.5f : -0.5f;
                    world->MovePhone(placement);
                },
                "AR frame with the phone moving", {.software = 4, .gles = 2});
}
VANTORA_BENCHMARK_EACH_BACKEND(BM_ARFrameDrawnPhoneMoving);

// What hiding the set behind the room costs on the turning frame: in each iteration one clear and
// one copy, then the same turned set drawn without the phone's depth and with it; the goal is
// under 1 x clear-and-copy more in software, 0.3 x with OpenGL ES. In software, on open floor
// nothing hides the set and each of its triangles is found wholly in front of the room at once;
// behind the table the pixels near the table's top and legs are tested one by one. With OpenGL ES
// the quads are cut into cells, and only the fragments of cells about the table's edges are tested.
void BM_AROcclusionCost(benchmark::State& state, Engine::BackendKind kind, const Sim::CameraPlacement& camera) {
    const auto world = Engine::Bench::MadeOrSkipped(state, [&] { return std::make_unique<DrawnWorld>(kind, camera); });
    if (!world) return;
    if (!world->Placed()) return state.SkipWithError("the set was not placed");
    Engine::Transform& holder = Engine::FindFirstActive<TVHolderController>()->GetTransform();
    world->WarmUp();
    Engine::FrameBuffer frame(ScreenWidth, ScreenHeight);
    Engine::FrameBuffer copy(ScreenWidth, ScreenHeight);
    // Drawn until the backend has carried it out, as a frame shown must be.
    const auto draw = [&](bool depth) {
        world->SetDepth(depth);
        world->Draw();
        world->Backend().Finish();
    };
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> baseline{0}, without{0}, with{0};
    int step = 10;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.Clear(Engine::Color(0.1f, 0.1f, 0.12f));
        copy.CopyFrom(frame);
        benchmark::DoNotOptimize(copy.Pixels().Bytes().data());
        const auto cleared = Clock::now();
        holder.Rotate(Engine::Math3D::Up, (step++ / 20) % 2 == 0 ? 0.5f : -0.5f);
        draw(false);
        const auto plain = Clock::now();
        draw(true);
        const auto end = Clock::now();
        baseline += cleared - start;
        without += plain - cleared;
        with += end - plain;
        state.SetIterationTime(std::chrono::duration<double>(end - plain).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    const double extra = (with - without).count() / baseline.count();
    state.counters["clear_copy_ms"] = benchmark::Counter(baseline.count() * 1e3 / iterations);
    state.counters["without_depth_ms"] = benchmark::Counter(without.count() * 1e3 / iterations);
    state.counters["with_depth_ms"] = benchmark::Counter(with.count() * 1e3 / iterations);
    state.counters["extra_ratio_to_clear_copy"] = benchmark::Counter(extra);
    const double goal = Engine::Bench::Goals{.software = 1, .gles = 0.3}.For(kind);
    state.SetLabel(fmt::format("{}: occlusion = {:+.2f} x clear-and-copy on the turning frame (goal <= {})",
                               world->Backend().Name(), extra, goal));
}
VANTORA_BENCHMARK_EACH_BACKEND_CAPTURE(BM_AROcclusionCost, open_floor, DrawnWorld::Standing);
VANTORA_BENCHMARK_EACH_BACKEND_CAPTURE(BM_AROcclusionCost, behind_the_table, DrawnWorld::BehindTheTable);

void BM_ARSizeSwap(benchmark::State& state) {
    LogicWorld world;
    auto& swap = *Engine::FindFirstActive<SwapController>();
    int size = 65;
    for (auto _ : state) {
        size = size == 65 ? 75 : 65;
        swap.SetupWith("Vantora Nova", size, 75, AnchorDirection::Horizontal);
        world.scene.FlushDestroyed();
    }
}
BENCHMARK(BM_ARSizeSwap)->Unit(benchmark::kMicrosecond);

}  // namespace
