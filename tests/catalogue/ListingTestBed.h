#pragma once

// The listing page on a fake phone: a scene whose DeviceManager lists the lines a test writes, the
// orientation service and an application that opens the listing first, with the project's own
// listing views. Analytics is ready, so every record reaches the fake SDK inside its call. ARPage
// is the page the listing opens a line in here: a probe that keeps the arguments it was opened with.

#include "analytics/Analytics.h"
#include "engine/core/ProcessState.h"
#include "tests/catalogue/CatalogueFolder.h"
#include "tests/framework/FakeDevices.h"
#include "tests/framework/ProbePages.h"
#include "tests/framework/TestApplication.h"
#include "tests/support/FakeAnalyticsSdk.h"

#include "catalogue/LinePage.h"
#include "catalogue/ListingItem.h"
#include "catalogue/ListingPage.h"
#include "catalogue/ListingView.h"

#include "framework/app/RegisterFrameworkTypes.h"
#include "framework/page/InputOrientationService.h"
#include "framework/ui/RegisterUIKitTypes.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CatalogueTest {

// Stands in for the AR page.
class ARPage : public FrameworkTests::ProbePage {
public:
    using ProbePage::ProbePage;
};

// One catalogue line as the listing sees it: its name, index, resolution label and sizes.
struct LineSpec {
    std::string name;
    int index;
    std::string resolution;
    std::vector<int> sizes;
};

class ListingTestBed : public ::testing::Test {
protected:
    ListingTestBed() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RegisterUITypes();
        MVC::RegisterFrameworkTypes();
        MVC::RegisterUIKitTypes();
        FrameworkTests::RegisterProbes();
        LinePage::SetViewer(MVC::App::Navigation::PageType::Of<ARPage>());
        devices.Add<Engine::ScreenDevice>(screen);
        devices.Add<Engine::AppHost>(host);
        devices.Add<Engine::AnalyticsSdk>(sdk);
        Engine::ProcessState::Relaunch();
        Analytics::Initialize();
        sdk.Answer({Engine::DependencyStatus::Available, {}});
        sdk.calls.clear();
        const std::filesystem::path project = std::filesystem::path(VANTORA_SOURCE_DIR) / "content" / "resources";
        for (const char* view :
             {"ListingPagePortrait", "ListingPageLandscape", "ListingItem", "ListingSizeButton", "ListingNoResults"}) {
            folder.WriteResource(view, Json::parse(std::ifstream(project / (std::string(view) + ".json"))));
        }
        folder.WritePicture("Catalogue/Cinema", {10, 20, 30, 255});  // the featured banner's
        folder.WriteResource("Window", Json::parse(FrameworkTests::TestWindowJson));
        folder.WriteResource("Probe/View", Json::parse(FrameworkTests::ProbeViewJson));
    }

    ~ListingTestBed() override {
        loop.reset();
        scene.reset();
        Engine::ProcessState::Relaunch();
    }

    // Writes the lines (array order as given) and opens the listing on them.
    ListingPage& Open(const std::vector<LineSpec>& lines) {
        std::vector<std::string> assets;
        for (const LineSpec& line : lines) {
            std::vector<std::string> devices;
            for (int size : line.sizes) {
                const std::string device = line.name + "/" + std::to_string(size);
                folder.WriteResource(device, CatalogueFolder::Device(size));
                devices.push_back(device);
            }
            Json asset = CatalogueFolder::Line(line.name, devices);
            asset["fields"]["index"] = line.index;
            asset["fields"]["resolution"] = line.resolution;
            folder.WriteResource(line.name, asset);
            assets.push_back(line.name);
        }
        folder.WriteScene(assets);
        folder.LoadScene(*scene);
        return OpenWithoutCatalogue();
    }

    // Opens the listing in a scene that holds no catalogue unless one was loaded.
    ListingPage& OpenWithoutCatalogue() {
        scene->CreateObject("OrientationService").AddComponent<MVC::Examples::Services::InputOrientationService>();
        FrameworkTests::TestApplication::initialPage = MVC::App::Navigation::PageType::Of<ListingPage>();
        app = &scene->CreateObject("App").AddComponent<FrameworkTests::TestApplication>();
        loop->RunFrame();
        return Page();
    }

    MVC::App::DefaultApplication::RootNavigator& Root() const { return *app->Navigator(); }
    ListingPage& Page() const { return dynamic_cast<ListingPage&>(*Root().Top()->Element()); }
    // The listing's view as it stands (a turn builds a new one).
    ListingView& View() const {
        auto* view = scene->FindFirstActive<ListingView>();
        if (!view) throw std::runtime_error("no listing view is shown");
        return *view;
    }

    // The rows of the list in order: each entry's title, "no results" for the no-results row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : View().ListView->GetGameObject().Children()) {
            if (row->IsMarkedForDestroy()) continue;
            const auto* item = row->GetComponent<ListingItem>();
            rows.push_back(item ? item->Title->GetText() : "no results");
        }
        return rows;
    }

    // The entry of the line named `title`.
    ListingItem& Entry(const std::string& title) const {
        for (const auto& row : View().ListView->GetGameObject().Children()) {
            auto* item = row->GetComponent<ListingItem>();
            if (item && !row->IsMarkedForDestroy() && item->Title->GetText() == title) return *item;
        }
        throw std::runtime_error("no entry " + title);
    }

    // The labels of an entry's size buttons, in order.
    static std::vector<std::string> SizeLabels(const ListingItem& item) {
        std::vector<std::string> labels;
        for (const auto& button : item.ButtonHolder->GetGameObject().Children()) {
            labels.push_back(button->GetComponentInChildren<Engine::UI::Text>()->GetText());
        }
        return labels;
    }

    void Turn(Engine::ScreenOrientation to) {
        screen.Turn(to);
        loop->RunFrame();
    }

    FrameworkTests::TestApplicationReset reset;
    CatalogueFolder folder;
    FrameworkTests::FakeScreen screen;
    FrameworkTests::FakeAppHost host;
    AnalyticsTests::FakeAnalyticsSdk sdk;
    Engine::DeviceInstallation devices;
    Engine::LogRecorder log;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>("listing-test");
    std::unique_ptr<Engine::FrameLoop> loop = std::make_unique<Engine::FrameLoop>(*scene);
    FrameworkTests::TestApplication* app = nullptr;
};

}  // namespace CatalogueTest
