#pragma once

#include "tests/framework/FrameworkTestBed.h"

#include "framework/app/DefaultApplication.h"
#include "framework/app/PreregisteredServiceProvider.h"
#include "framework/page/InputOrientationService.h"

#include "engine/core/FindFirstActive.h"

#include <functional>
#include <memory>

namespace FrameworkTests {

// The registry of the test application: the scene's orientation service, found when it is built.
class SceneRegistry : public MVC::Content::Services::PreregisteredServiceProvider {
public:
    explicit SceneRegistry(ConstructionKey key, std::function<void()> onConfigure = nullptr)
        : PreregisteredServiceProvider(key), onConfigure(std::move(onConfigure)) {}

protected:
    void Configure() override {
        if (onConfigure) onConfigure();
        using MVC::Examples::Services::InputOrientationService;
        using MVC::Examples::Services::IOrientationService;
        if (auto* service = Engine::FindFirstActive<InputOrientationService>()) {
            Register(std::type_index(typeid(IOrientationService)), service);
        }
    }

private:
    std::function<void()> onConfigure;
};

// A concrete application whose start-up a test shapes through the static hooks below, set before
// the component is added (its start-up runs inside AddComponent).
class TestApplication : public MVC::App::DefaultApplication {
public:
    static inline MVC::App::Navigation::PageType initialPage;
    static inline bool usesSystemBack = false;
    static inline std::function<void()> onConfigureServices;
    static inline std::function<void()> onConfigureRegistry;

    using DefaultApplication::InitialPage;

protected:
    void Awake() override {
        InitialPage = initialPage;
        UsesSystemBack = usesSystemBack;
        DefaultApplication::Awake();
    }
    void ConfigureServices() override {
        if (onConfigureServices) onConfigureServices();
        SetServices(MVC::Content::Services::PreregisteredServiceProvider::Create<SceneRegistry>(onConfigureRegistry));
    }
};

inline const char* TestWindowJson = R"({
  "name": "Window", "ui": true,
  "components": [{"type": "Canvas"}, {"type": "Window", "Canvas": {"ref": "."}, "Frame": {"ref": "Frame"}}],
  "children": [{"name": "Frame", "ui": true,
                "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]
})";

// Resets the static hooks, so that one test's start-up never leaks into the next.
struct TestApplicationReset {
    ~TestApplicationReset() {
        TestApplication::initialPage = {};
        TestApplication::usesSystemBack = false;
        TestApplication::onConfigureServices = nullptr;
        TestApplication::onConfigureRegistry = nullptr;
    }
};

}  // namespace FrameworkTests
