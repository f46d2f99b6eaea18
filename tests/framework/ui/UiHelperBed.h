#pragma once

#include "tests/framework/FakeDevices.h"

#include "framework/ui/RegisterUIKitTypes.h"

#include "engine/content/ObjectTreeReader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RegisterUITypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace UIKitTests {

// A scene with a frame loop on a fake phone whose screen and platform a test sets, and a root
// canvas that authored objects are placed under, as in a view.
class UiHelperBed : public ::testing::Test {
protected:
    UiHelperBed() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RegisterUITypes();
        MVC::RegisterUIKitTypes();
        devices.Add<Engine::ScreenDevice>(screen);
        devices.Add<Engine::AppHost>(host);
    }
    ~UiHelperBed() override { Engine::Log::SetConsoleEnabled(true); }

    // The root canvas, made on first use: it reads the screen as it is then.
    Engine::GameObject& Canvas() {
        if (!canvas) {
            canvas = &scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
            canvas->AddComponent<Engine::UI::Canvas>();
        }
        return *canvas;
    }

    // Builds an object from its content (the template format) and adds it under the canvas, or
    // under `parent`; its creation hooks run inside the call.
    Engine::GameObject& Place(std::string_view json, Engine::GameObject* parent = nullptr) {
        auto tree = Engine::ObjectTreeReader::Read(nlohmann::json::parse(json), "test");
        return (parent ? *parent : Canvas()).AddChild(std::move(tree));
    }

    FrameworkTests::FakeScreen screen;
    FrameworkTests::FakeAppHost host;
    Engine::DeviceInstallation devices;
    Engine::LogRecorder log;
    Engine::Scene scene{"ui-kit-test"};
    Engine::FrameLoop loop{scene};

private:
    Engine::GameObject* canvas = nullptr;
};

}  // namespace UIKitTests
