// Cost of one frame of the frame loop, with the UI's event system in it as the app runs it, for
// scenes of idle objects and of components with an Update that does nothing. Each benchmark first
// times frames of its scene while still empty, then fills it and reports what each object adds
// to a frame. Goals: an idle object under 5 ns, a component with an Update under 30 ns.
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/ScreenDevice.h"
#include "engine/device/TouchDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

class PhoneScreen : public ScreenDevice {
public:
    int Width() const override { return 1080; }
    int Height() const override { return 2340; }
    ScreenOrientation Orientation() const override { return ScreenOrientation::Portrait; }
    Rect SafeArea() const override { return {0, 0, 1080, 2340}; }
    float Dpi() const override { return 420; }
};

class NoTouches : public TouchDevice {
public:
    const std::vector<Touch>& Touches() const override { return touches_; }

private:
    std::vector<Touch> touches_;
};

// Holds authored state and reacts to activation only, as most of a scene's components do.
class Idle : public Component {
public:
    int value = 0;

protected:
    void OnEnable() override { ++value; }
};

class EmptyUpdate : public Component {
protected:
    void Update() override {}
};

// Trees of 25 objects (a root, 4 children, 5 grandchildren each), `count` objects in all.
void BuildTrees(Scene& scene, int count, const std::function<void(GameObject&)>& equip) {
    for (int made = 0; made < count;) {
        GameObject& root = scene.CreateObject(fmt::format("Root {}", made));
        equip(root);
        ++made;
        for (int c = 0; c < 4 && made < count; ++c) {
            GameObject& child = root.CreateChild("Child");
            equip(child);
            ++made;
            for (int g = 0; g < 5 && made < count; ++g) {
                equip(child.CreateChild("Grandchild"));
                ++made;
            }
        }
    }
}

// A screen of panels, each a column of boxes arranged by a layout container.
void BuildPanels(Scene& scene, int count) {
    GameObject& canvas = scene.CreateObject("Canvas", GameObject::Kind::UI);
    canvas.AddComponent<UI::Canvas>();
    for (int made = 1; made < count;) {
        GameObject& panel = canvas.CreateChild("Panel", GameObject::Kind::UI);
        panel.AddComponent<UI::VerticalLayoutGroup>().SetSpacing(4);
        ++made;
        for (int i = 0; i < 49 && made < count; ++i) {
            panel.CreateChild("Box", GameObject::Kind::UI).AddComponent<UI::Image>();
            ++made;
        }
    }
}

double SecondsPerFrame(FrameLoop& loop, int frames) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    loop.RunFrames(frames);
    return std::chrono::duration<double>(Clock::now() - start).count() / frames;
}

// Times frames of `build`'s scene and reports, per object, what it costs beyond an empty frame.
void MeasureFrame(benchmark::State& state, const std::function<void(Scene&, int)>& build, double goalNs) {
    PhoneScreen screen;
    NoTouches touches;
    DeviceInstallation devices;
    devices.Add<ScreenDevice>(screen);
    devices.Add<TouchDevice>(touches);
    const int count = static_cast<int>(state.range(0));

    Scene scene("bench");
    FrameLoop loop(scene);
    UI::EventSystem events;
    loop.AddSystem(events);
    loop.RunFrames(100);
    const double empty = SecondsPerFrame(loop, 20000);

    build(scene, count);
    loop.RunFrames(10);  // Start runs, and whatever settles after the first frames

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state) loop.RunFrame();
    const double frame = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();

    const double perObjectNs = (frame - empty) * 1e9 / count;
    state.counters["empty_frame_ns"] = benchmark::Counter(empty * 1e9);
    state.counters["ns_per_object"] = benchmark::Counter(perObjectNs);
    state.counters["ratio_to_empty"] = benchmark::Counter(frame / empty);
    state.SetLabel(fmt::format("{:.2f} ns per object beyond an empty frame (goal < {})", perObjectNs, goalNs));
}

void BM_IdleObjects(benchmark::State& state) {
    MeasureFrame(
        state, [](Scene& scene, int count) { BuildTrees(scene, count, [](GameObject& o) { o.AddComponent<Idle>(); }); },
        5);
}
BENCHMARK(BM_IdleObjects)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_EmptyUpdates(benchmark::State& state) {
    MeasureFrame(
        state,
        [](Scene& scene, int count) { BuildTrees(scene, count, [](GameObject& o) { o.AddComponent<EmptyUpdate>(); }); },
        30);
}
BENCHMARK(BM_EmptyUpdates)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A UI that nothing changes: its layout holds from one frame to the next.
void BM_IdleUI(benchmark::State& state) { MeasureFrame(state, BuildPanels, 5); }
BENCHMARK(BM_IdleUI)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
