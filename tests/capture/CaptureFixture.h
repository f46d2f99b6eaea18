#pragma once

#include "capture/CaptureComponent.h"
#include "capture/RegisterCaptureTypes.h"

#include "framework/app/DefaultApplication.h"
#include "framework/app/PreregisteredServiceProvider.h"
#include "framework/page/IOrientationService.h"
#include "framework/page/InputOrientationService.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/TraceWriter.h"
#include "stores/PermissionsComponent.h"
#include "tests/content/TempFolder.h"
#include "tests/support/PictureColours.h"
#include "tests/support/ReferenceFieldVisitor.h"

#include "engine/content/PngCodec.h"
#include "engine/content/RegisterContentTypes.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RegisterUITypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace CaptureTests {

// The application's registry as the app's start-up fills it: the scene's orientation service.
class OrientationRegistry : public MVC::Content::Services::PreregisteredServiceProvider {
public:
    using PreregisteredServiceProvider::PreregisteredServiceProvider;

protected:
    void Configure() override {
        using MVC::Examples::Services::InputOrientationService;
        using MVC::Examples::Services::IOrientationService;
        Register(typeid(IOrientationService), Engine::FindFirstActive<InputOrientationService>());
    }
};

// An application with services and no pages.
class ServicesOnlyApp : public MVC::App::DefaultApplication {
protected:
    void ConfigureServices() override {
        SetServices(MVC::Content::Services::PreregisteredServiceProvider::Create<OrientationRegistry>());
    }
    void ConfigureView() override {}
};

// Sets a component's reference and asset fields by name, as a scene would.
class FieldSetter final : public Engine::Testing::ReferenceFieldVisitor {
public:
    std::map<std::string, Engine::Object*, std::less<>> refs;
    std::map<std::string, std::shared_ptr<Engine::Asset>, std::less<>> assets;

    void Visit(std::string_view name, const Engine::ObjectRefSlot& slot) override {
        if (auto it = refs.find(name); it != refs.end()) {
            ASSERT_TRUE(slot.set(it->second)) << name;
        }
    }
    void Visit(std::string_view name, const Engine::AssetSlot& slot) override {
        if (auto it = assets.find(name); it != assets.end()) {
            ASSERT_TRUE(slot.set(it->second)) << name;
        }
    }
};

// A phone with a data folder and an output folder, and a session on a scene built in code: a
// red cube in front of the capture camera, which draws into a render texture.
class CaptureFixture : public testing::Test {
protected:
    using Builder = std::function<void(Engine::Scene&)>;

    CaptureFixture() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RegisterContentTypes();
        Engine::RegisterUITypes();
        Engine::RegisterRenderTypes();
        RegisterCaptureTypes();
        phone_.Tracking().SetRoom(Sim::VirtualRoom{});
        phone_.Permissions().Grant(PermissionsComponent::StoragePermission);
    }
    ~CaptureFixture() override {
        session_.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    Sim::Session& Start(Builder builder) {
        session_ = std::make_unique<Sim::Session>(
            phone_, [builder](Engine::Scene& scene, const std::string&) { builder(scene); }, &trace_);
        session_->Load("capture-test");
        session_->RunFrame();
        return *session_;
    }

    // A camera looking along +z at a red cube two metres away, drawing into `texture` (the screen
    // for none).
    static Engine::Camera& MakeCameraOnCube(Engine::Scene& scene, std::shared_ptr<Engine::RenderTexture> texture) {
        auto& camera = scene.CreateObject("CaptureCamera").AddComponent<Engine::Camera>();
        camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor({0, 0, 1});
        camera.SetTargetTexture(std::move(texture));
        Engine::GameObject& cube = scene.CreateObject("Cube");
        cube.GetTransform().SetPosition({0, 0, 2});
        auto& renderer = cube.AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(Engine::MeshKind::Box);
        renderer.SetColor({1, 0, 0});
        return camera;
    }

    // A capture component of the scene's permission component, on a new object.
    template <class Capture>
    static Capture& AddCapture(Engine::GameObject& object, PermissionsComponent& permissions) {
        auto& capture = object.AddComponent<Capture>();
        FieldSetter setter;
        setter.refs = {{"PermissionsComponent", &permissions}};
        capture.DescribeFields(setter);
        return capture;
    }
    static PermissionsComponent& MakePermissions(Engine::Scene& scene) {
        return scene.CreateObject("Permissions").AddComponent<PermissionsComponent>();
    }

    std::filesystem::path ScreenshotPath() const { return data_.Path() / "VantoraTV.png"; }
    std::string ScreenshotURL() const { return "file://" + ScreenshotPath().string(); }

    // The error lines written so far, in order.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const Engine::LogRecord& record : session_->Logs().Records()) {
            if (record.level == Engine::LogLevel::Error) errors.push_back(record.text);
        }
        return errors;
    }

    // How many different colours the picture holds, up to `enough`.
    static std::size_t Colours(const Engine::Picture& picture, std::size_t enough = 3) {
        return Engine::Testing::PictureColours(picture, enough);
    }

    TempFolder data_;
    TempFolder out_;
    Sim::SimulatedPhone phone_{Sim::PhoneSettings{.dataDir = data_.Path(), .outDir = out_.Path()}};
    std::ostringstream traceText_;
    Sim::TraceWriter trace_{traceText_};
    std::unique_ptr<Sim::Session> session_;
};

}  // namespace CaptureTests
