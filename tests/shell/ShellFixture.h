#pragma once

#include "engine/core/ProcessState.h"
#include "tests/sim/SimFixture.h"

#include "shell/RegisterAppTypes.h"

#include "framework/app/DefaultApplication.h"
#include "shell/VantoraDevApp.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ShellTests {

// The app on the simulated phone with the committed content: the scene "main" as it ships, and
// "dev", the same scene with a VantoraDevApp in place of its entry object.
class ShellFixture : public Sim::Testing::SimFixture {
protected:
    ShellFixture() {
        Engine::ProcessState::Relaunch();
        Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
        RegisterAppTypes();
        AddScene("main", [](Engine::Scene& scene) { Engine::SceneLoader::Load("main", scene); });
        AddScene("dev", [this](Engine::Scene& scene) {
            for (auto& root : Engine::SceneLoader::Read("main")) {
                if (!root->GetComponent<MVC::App::DefaultApplication>()) scene.AddRoot(std::move(root));
            }
            auto entry = std::make_unique<Engine::GameObject>("VantoraDevApp");
            auto& app = entry->AddComponent<VantoraDevApp>();
            app.UsesSystemBack = true;
            app.SetTestStartingPage(testStartingPage);
            scene.AddRoot(std::move(entry));
        });
    }
    ~ShellFixture() override {
        session_.reset();
        Engine::ProcessState::Relaunch();
        Engine::Resources::UnloadAll();
    }

    static MVC::App::DefaultApplication& App() { return *MVC::App::DefaultApplication::Instance(); }

    // The analytics calls that reached the SDK, as "screen NAME" and "event NAME".
    std::vector<std::string> AnalyticsCalls() const {
        std::vector<std::string> calls;
        for (const auto& record : TraceRecords("analytics")) {
            if (record["op"] == "screen" || record["op"] == "event") {
                calls.push_back(record["op"].get<std::string>() + " " + record["name"].get<std::string>());
            }
        }
        return calls;
    }

    // What the "dev" scene's entry opens first.
    std::string testStartingPage;
};

}  // namespace ShellTests
