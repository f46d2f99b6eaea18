// A script drives the whole simulated phone, so every script the parser accepts must play to a
// status on a small scene: never a crash, an exception out of the runner, or more frames than
// the time limit allows (a duration that overflows its frame count once passed no frame at all,
// or ran for weeks).

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiBox.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double MaxSeconds = 10;

void AddButton(Engine::GameObject& canvas, const std::string& name, Engine::Rect rect, const std::string& label,
               std::function<void()> onClick) {
    Engine::GameObject& button = Engine::Testing::MakeUiBox(canvas, name, rect);
    button.AddComponent<Engine::UI::Image>();
    button.AddComponent<Engine::UI::Button>().OnClick.Add(std::move(onClick));
    Engine::Testing::MakeUiBox(button, "Label", {0, 0, rect.width, rect.height})
        .AddComponent<Engine::UI::Text>()
        .SetText(label);
}

// "main": buttons that log, log an error, open a link and end the app, and a text under them.
void BuildScene(Engine::Scene& scene, const std::string& name) {
    if (name != "main") throw Engine::ContentError("scenes/" + name + ".json: no such scene file");
    Engine::GameObject& canvas = scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
    canvas.AddComponent<Engine::UI::Canvas>();
    AddButton(canvas, "Next", {10, 10, 50, 30}, "Next", [] { Engine::Log::Info("next"); });
    AddButton(canvas, "Broken", {70, 10, 40, 30}, "Broken", [] { Engine::Log::Error("broken"); });
    AddButton(canvas, "Link", {10, 50, 50, 30}, "Link", [] { Engine::Application::OpenURL("https://example.com"); });
    AddButton(canvas, "Quit", {70, 50, 40, 30}, "Quit", [] { Engine::Application::Quit(); });
    Engine::Testing::MakeUiBox(canvas, "Title", {10, 100, 100, 30}).AddComponent<Engine::UI::Text>().SetText("Title");
}

// Where snapshot lines write, for the process; removed when it ends.
const Engine::Testing::ScratchFolder outFolder(std::filesystem::temp_directory_path(), "vantora-runner-fuzz");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Sim::ScenarioCommand> commands;
    try {
        commands = Sim::ScenarioParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Sim::ScenarioError&) {
        return 0;
    }
    Engine::Log::SetConsoleEnabled(false);

    Sim::PhoneSettings settings;
    settings.width = 120;
    settings.height = 160;
    settings.topInset = 10;
    Sim::SimulatedPhone phone(settings);
    phone.Tracking().SetRoom(Sim::VirtualRoom{});  // nothing to find, and no room file to read
    std::ostringstream traceText;
    Sim::TraceWriter trace(traceText);
    Sim::Session session(phone, BuildScene, &trace);
    std::ostringstream report;
    Sim::ScenarioRunner runner(
        session, {.defaultScene = "main", .outDir = outFolder.Path(), .maxSeconds = MaxSeconds, .strict = true},
        report);
    const Sim::RunStatus status = runner.Run(commands);
    if (status != Sim::RunStatus::Passed && status != Sim::RunStatus::Failed && status != Sim::RunStatus::Invalid) {
        std::abort();
    }
    // Every line plays its game time rounded up to whole frames, and a touch a frame or two more.
    const auto frames = static_cast<std::int64_t>(MaxSeconds * 60) + 4 * static_cast<std::int64_t>(commands.size());
    if (session.IsLoaded() && Engine::Time::FrameCount() > frames) std::abort();
    return 0;
}
