#pragma once

#include "engine/content/ContentError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/GuiEvent.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/TraceWriter.h"
#include "tests/content/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/UiBox.h"

namespace Sim::Testing {

// Every touch list the app saw, one entry per frame in which it updated.
struct TouchFrame {
    std::int64_t frame;
    std::vector<Engine::Touch> touches;
};

class TouchRecorder : public Engine::Component {
public:
    std::vector<TouchFrame>* frames = nullptr;

protected:
    void Update() override { frames->push_back({Engine::Time::FrameCount(), Engine::Input::Touches()}); }
};

// Logs each key it receives as "key KEY at frame N" and quits the app on Escape, as a last page does.
class KeyProbe : public Engine::Component {
protected:
    void OnGUI(const Engine::GuiEvent& event) override {
        Engine::Log::Info("key " + event.key + " at frame " + std::to_string(Engine::Time::FrameCount()));
        if (event.key == "escape") Engine::Application::Quit();
    }
};

// A test world: a phone, a trace into memory and scenes built in code by name.
class SimFixture : public testing::Test {
protected:
    using Builder = std::function<void(Engine::Scene&)>;

    SimFixture() {
        Engine::Log::SetConsoleEnabled(false);
        // Scenes built in code stand in a room with nothing in it, so no room file is read.
        phone_.Tracking().SetRoom(VirtualRoom{});
    }
    ~SimFixture() override { Engine::Log::SetConsoleEnabled(true); }

    void AddScene(const std::string& name, Builder builder) { scenes_[name] = std::move(builder); }

    Session& MakeSession(Engine::BackendKind renderer = Engine::BackendKind::Software) {
        session_.reset();  // one session on the phone at a time
        session_ = std::make_unique<Session>(
            phone_,
            [this](Engine::Scene& scene, const std::string& name) {
                auto it = scenes_.find(name);
                if (it == scenes_.end()) throw Engine::ContentError("content/scenes/" + name + ".json: no such file");
                it->second(scene);
            },
            &trace_, renderer);
        return *session_;
    }

    // Parses and plays a script on a fresh session; the report lands in report_.
    RunStatus Play(const std::string& script, RunnerOptions options = {},
                   Engine::BackendKind renderer = Engine::BackendKind::Software) {
        Session& session = MakeSession(renderer);
        ScenarioRunner runner(session, std::move(options), report_);
        return runner.Run(ScenarioParser::Parse(script));
    }

    // Plays `start` and then `line`, which holds when `found` is empty and otherwise fails saying
    // it found that.
    void ExpectOutcome(const std::string& start, const std::string& line, const std::string& found) {
        const RunStatus status = Play(start + "\n" + line + "\n");
        if (found.empty()) {
            EXPECT_EQ(status, RunStatus::Passed) << report_.str();
        } else {
            EXPECT_EQ(status, RunStatus::Failed);
            EXPECT_EQ(report_.str(), "line 2: " + line + ": " + found + "\n");
        }
    }

    std::vector<nlohmann::json> TraceRecords(const std::string& kind = "") const {
        std::vector<nlohmann::json> records;
        std::istringstream lines(traceText_.str());
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json record = nlohmann::json::parse(line);
            if (kind.empty() || record["kind"] == kind) records.push_back(std::move(record));
        }
        return records;
    }

    // A root canvas covering the screen.
    static Engine::GameObject& MakeCanvas(Engine::Scene& scene) {
        Engine::GameObject& canvas = scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
        canvas.AddComponent<Engine::UI::Canvas>();
        return canvas;
    }

    // A UI object at `rect`, in pixels from the parent's bottom-left corner.
    static Engine::GameObject& MakeRect(Engine::GameObject& parent, const std::string& name, Engine::Rect rect) {
        return Engine::Testing::MakeUiBox(parent, name, rect);
    }

    // A plain picture that takes touches.
    static Engine::GameObject& MakeBox(Engine::GameObject& parent, const std::string& name, Engine::Rect rect) {
        Engine::GameObject& object = MakeRect(parent, name, rect);
        object.AddComponent<Engine::UI::Image>();
        return object;
    }

    // A button that logs "clicked NAME" and then runs `onClick`; its label child covers it and is
    // itself a touch target, as authored buttons are.
    static Engine::GameObject& MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Rect rect,
                                          const std::string& label, std::function<void()> onClick = {}) {
        Engine::GameObject& object = MakeBox(parent, name, rect);
        object.AddComponent<Engine::UI::Button>().OnClick.Add([name, onClick] {
            Engine::Log::Info("clicked " + name);
            if (onClick) onClick();
        });
        MakeRect(object, "Label", {0, 0, rect.width, rect.height}).AddComponent<Engine::UI::Text>().SetText(label);
        return object;
    }

    static PhoneSettings InFolder(const TempFolder& folder) {
        PhoneSettings settings;
        settings.dataDir = folder.Path();
        return settings;
    }

    TempFolder data_;
    SimulatedPhone phone_{InFolder(data_)};
    std::ostringstream traceText_;
    TraceWriter trace_{traceText_};
    std::ostringstream report_;
    std::map<std::string, Builder> scenes_;
    std::unique_ptr<Session> session_;
};

}  // namespace Sim::Testing
