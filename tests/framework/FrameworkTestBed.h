#pragma once

#include "tests/framework/FakeDevices.h"

#include "examples/RegisterExampleTypes.h"
#include "framework/app/RegisterFrameworkTypes.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/ui/RegisterUITypes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace FrameworkTests {

// A scene with a frame loop on a fake phone, with every framework, UI and example component
// registered. Content comes from a fresh folder the test fills (UseTempContent) or from the
// project's own content folder (UseProjectContent).
class FrameworkTestBed : public ::testing::Test {
protected:
    FrameworkTestBed() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RegisterUITypes();
        MVC::RegisterFrameworkTypes();
        Examples::RegisterExampleTypes();
        devices.Add<Engine::ScreenDevice>(screen);
        devices.Add<Engine::AppHost>(host);
        UseTempContent();
    }

    ~FrameworkTestBed() override {
        loop.reset();
        scene.reset();
        Engine::Resources::UnloadAll();
        if (!tempContent.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(tempContent, ignored);
        }
    }

    void UseTempContent() {
        if (tempContent.empty()) {
            std::string pattern = ::testing::TempDir() + "vantora-framework-XXXXXX";
            if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
            tempContent = pattern;
        }
        Engine::ContentFolder::Set(tempContent);
    }

    void UseProjectContent() {
        const char* source = std::getenv("VANTORA_SOURCE_DIR");
        Engine::ContentFolder::Set(std::filesystem::path(source ? source : VANTORA_SOURCE_DIR) / "content");
    }

    // Writes content/resources/<path>.json in the temp content folder.
    void WriteResource(std::string_view path, std::string_view json) {
        const auto file = tempContent / "resources" / (std::string(path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        Engine::Resources::UnloadAll();
    }

    // A full-screen UI rectangle at the scene root, to build views in.
    Engine::RectTransform& CreateContainer(std::string name = "Frame") {
        auto& object = scene->CreateObject(std::move(name), Engine::GameObject::Kind::UI);
        return *object.GetRectTransform();
    }

    FakeScreen screen;
    FakeAppHost host;
    Engine::DeviceInstallation devices;
    Engine::LogRecorder log;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>("framework-test");
    std::unique_ptr<Engine::FrameLoop> loop = std::make_unique<Engine::FrameLoop>(*scene);

private:
    std::filesystem::path tempContent;
};

}  // namespace FrameworkTests
