// The orientation service and pages whose view follows the screen orientation.
#include "tests/framework/ProbePages.h"
#include "tests/framework/TestApplication.h"

#include "framework/navigation/Bundle.h"
#include "framework/navigation/PageType.h"
#include "framework/page/InputOrientationService.h"
#include "framework/page/OrientablePage.h"
#include "framework/transition/DefaultTransitions.h"

#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace FrameworkTests {
namespace {

using Engine::ScreenOrientation;
using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;
using MVC::App::Page::Transition::DefaultTransitions;
using MVC::Examples::Services::InputOrientationService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ResourceTable = std::vector<std::pair<ScreenOrientation, std::string>>;

// An orientable probe page; its table comes in the bundle ("resources"), portrait and landscape
// left by default. The journal gets "TurningPage OnViewCreated <resource>".
class TurningPage : public OrientablePage<ProbeView> {
public:
    explicit TurningPage(std::shared_ptr<Bundle> args) {
        // Pages opened without arguments get a null bundle, so the pointer is tested before the
        // key.
        if (args && args->ContainsKey("resources")) {
            // The bundle holds a shared pointer to the table, and the page takes a copy of what it
            // points to. An empty table is accepted here and matters later, when a view has to be
            // built.
            ViewResources = *args->Get<std::shared_ptr<ResourceTable>>("resources");
        } else {
            ViewResources = {{ScreenOrientation::Portrait, "Probe/Portrait"},
                             {ScreenOrientation::LandscapeLeft, "Probe/Landscape"}};
        }
    }

    ProbeView* CurrentView() const { return View.Get(); }
    const std::string& ResourcePath() const { return ViewResourcePath; }
    // Counts OnStart calls, so a test can tell a rebuilt view, which must not start the page
    // again, from a page shown anew.
    int starts = 0;

protected:
    void OnViewCreated() override {
        OrientablePage::OnViewCreated();
        // The path is part of the line because the probe views are alike; it is how a test tells
        // which resource a view was built from.
        Journal::Write("TurningPage OnViewCreated " + ViewResourcePath);
    }
    void OnStart() override {
        OrientablePage::OnStart();
        ++starts;
        Journal::Write("TurningPage OnStart");
    }
};

class OrientationTest : public FrameworkTestBed {
protected:
    OrientationTest() {
        RegisterProbes();
        // The four resources have the same content and differ in path alone, so the tests compare
        // paths, not views.
        for (const char* path : {"Probe/Portrait", "Probe/Landscape", "Probe/UpsideDown", "Probe/LandscapeRight"}) {
            WriteResource(path, ProbeViewJson);
        }
        WriteResource("Window", TestWindowJson);
        loop->RunFrame();
    }

    // The scene's service, then the application (with no first page), as the app's scene holds them.
    void Start(ScreenOrientation orientation = ScreenOrientation::Portrait) {
        // The screen is turned before the service exists, so the service starts out with this
        // orientation and has no change to report. The service in turn comes before the
        // application, because an orientable page cannot be built without it.
        screen.Turn(orientation);
        service = &scene->CreateObject("OrientationService").AddComponent<InputOrientationService>();
        app = &scene->CreateObject("App").AddComponent<TestApplication>();
    }

    MVC::App::DefaultApplication::RootNavigator& Root() { return *app->Navigator(); }

    TurningPage& Open(std::shared_ptr<Bundle> args = nullptr,
                      std::shared_ptr<MVC::App::Page::Transition::ITransition> intro = nullptr) {
        // The argument after the intro is the outro of the page being left, null here. Callers
        // that pass no intro get an instant one, so the new page has resumed when this returns.
        Root().Navigate(PageType::Of<TurningPage>(), std::move(args), intro ? intro : DefaultTransitions::Instant(),
                        nullptr, true);
        // Casting to a reference throws if the top page is of another type. The page belongs to
        // the navigator, so the result is valid while the page stays on the stack.
        return dynamic_cast<TurningPage&>(*Root().Top()->Element());
    }

    void Turn(ScreenOrientation to) {
        // Turning the screen alone notifies nobody; the service notices the change in the next
        // frame, which is why one is run here.
        screen.Turn(to);
        loop->RunFrame();
    }

    TestApplicationReset reset;
    Journal journal;
    // Null until Start has run. The component belongs to its scene object, so the pointer must not
    // be used once that object has been destroyed.
    InputOrientationService* service = nullptr;
    TestApplication* app = nullptr;
};

TEST_F(OrientationTest, TheServiceKnowsTheOrientationFromItsCreationOn) {
    // A service that belongs to no scene object has just its initial value, Portrait. The one made
    // by Start knows the screen's orientation without a frame having run.
    InputOrientationService detached;
    EXPECT_EQ(detached.LastKnownOrientation(), ScreenOrientation::Portrait);
    Start(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(service->LastKnownOrientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(OrientationTest, AChangeIsReportedOnceInTheFirstFrameThatShowsItWithThePreviousOrientationStillKnown) {
    Start();
    std::vector<std::pair<ScreenOrientation, ScreenOrientation>> seen;  // argument, last known
    // Reads the last known orientation inside the handler, where it must still be the previous
    // one: a turn to the left gives the pair LandscapeLeft, Portrait.
    service->OnOrientationChange().Add(
        [&](ScreenOrientation o) { seen.emplace_back(o, service->LastKnownOrientation()); });
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_THAT(seen, ElementsAre(std::pair{ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}));
    // Further frames without a turn must not report the change again. By then the last known
    // orientation has caught up.
    loop->RunFrames(3);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(service->LastKnownOrientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(OrientationTest, AChangeAndAChangeBackWithinOneFrameIsNotReported) {
    Start();
    int changes = 0;
    service->OnOrientationChange().Add([&](ScreenOrientation) { ++changes; });
    // Both turns fall between two frames. When the next frame looks at the screen it is back at
    // Portrait, the orientation already known, so there is no change to report.
    screen.Turn(ScreenOrientation::LandscapeLeft);
    screen.Turn(ScreenOrientation::Portrait);
    loop->RunFrames(2);
    EXPECT_EQ(changes, 0);
}

struct MappingCase {
    std::string name;
    ResourceTable table;
    ScreenOrientation orientation;
    std::string expected;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class OrientationMappingTest : public OrientationTest, public ::testing::WithParamInterface<MappingCase> {};

const ResourceTable kPortraitAndLeft = {{ScreenOrientation::Portrait, "Probe/Portrait"},
                                        {ScreenOrientation::LandscapeLeft, "Probe/Landscape"}};
const ResourceTable kPortraitOnly = {{ScreenOrientation::Portrait, "Probe/Portrait"}};
// Holds one entry for each shape of screen, but not the usual one, so that Portrait and
// LandscapeLeft have to be served by their counterparts.
const ResourceTable kSecondChoices = {{ScreenOrientation::PortraitUpsideDown, "Probe/UpsideDown"},
                                      {ScreenOrientation::LandscapeRight, "Probe/LandscapeRight"}};
// Landscape comes first on purpose: this tells a fallback to the first entry from a fallback to
// portrait.
const ResourceTable kLandscapeFirst = {{ScreenOrientation::LandscapeLeft, "Probe/Landscape"},
                                       {ScreenOrientation::Portrait, "Probe/Portrait"}};

// The cases spell out the order of choice: an exact entry, then the other orientation of the same
// shape, then the first entry. LandscapeRight with kPortraitAndLeft has no exact entry but finds
// LandscapeLeft and shows Probe/Landscape. With kPortraitOnly no entry has the same shape, so the
// first one, Probe/Portrait, is used.
INSTANTIATE_TEST_SUITE_P(
    Tables, OrientationMappingTest,
    ::testing::Values(
        MappingCase{"ExactPortrait", kPortraitAndLeft, ScreenOrientation::Portrait, "Probe/Portrait"},
        MappingCase{"UpsideDownShowsPortrait", kPortraitAndLeft, ScreenOrientation::PortraitUpsideDown,
                    "Probe/Portrait"},
        MappingCase{"ExactLandscapeLeft", kPortraitAndLeft, ScreenOrientation::LandscapeLeft, "Probe/Landscape"},
        MappingCase{"LandscapeRightShowsLeft", kPortraitAndLeft, ScreenOrientation::LandscapeRight, "Probe/Landscape"},
        MappingCase{"PortraitOnlyInLandscapeLeft", kPortraitOnly, ScreenOrientation::LandscapeLeft, "Probe/Portrait"},
        MappingCase{"PortraitOnlyInLandscapeRight", kPortraitOnly, ScreenOrientation::LandscapeRight, "Probe/Portrait"},
        MappingCase{"PortraitOnlyUpsideDown", kPortraitOnly, ScreenOrientation::PortraitUpsideDown, "Probe/Portrait"},
        MappingCase{"UpsideDownStandsInForPortrait", kSecondChoices, ScreenOrientation::Portrait, "Probe/UpsideDown"},
        MappingCase{"RightStandsInForLeft", kSecondChoices, ScreenOrientation::LandscapeLeft, "Probe/LandscapeRight"},
        MappingCase{"UnknownTakesTheFirstEntry", kLandscapeFirst, ScreenOrientation::Unknown, "Probe/Landscape"},
        MappingCase{"NoLandscapeEntryTakesTheFirst",
                    {{ScreenOrientation::PortraitUpsideDown, "Probe/UpsideDown"}},
                    ScreenOrientation::LandscapeRight,
                    "Probe/UpsideDown"}),
    [](const auto& info) { return info.param.name; });

TEST_P(OrientationMappingTest, TheViewIsBuiltFromTheResourceThatFits) {
    Start(GetParam().orientation);
    auto args = std::make_shared<Bundle>();
    // The stored type has to be the shared pointer that the page's constructor asks for, not the
    // table itself.
    args->Add("resources", std::make_shared<ResourceTable>(GetParam().table));
    auto& page = Open(args);
    EXPECT_EQ(page.ResourcePath(), GetParam().expected);
    EXPECT_THAT(journal.lines, ::testing::Contains("TurningPage OnViewCreated " + GetParam().expected));
}

TEST_F(OrientationTest, TurningThePhoneRebuildsTheTopViewInPlaceAndItTakesInputAtOnce) {
    Start();
    // Still fading in: without the turn it would not take input for half a second.
    auto& page = Open(nullptr, DefaultTransitions::Fade());
    // A Ref tests as false once its object is destroyed, so it can be checked safely after the old
    // view is gone.
    Engine::Ref<ProbeView> old = page.CurrentView();
    // Remembered now because the old view can no longer be asked for its parent after the turn.
    Engine::GameObject* parent = old->GetGameObject().Parent();
    journal.lines.clear();

    Turn(ScreenOrientation::LandscapeLeft);
    // A single line is expected: the turn builds a view but runs no pause, stop or start, so the
    // page's count of starts stays at one.
    EXPECT_THAT(journal.lines, ElementsAre("TurningPage OnViewCreated Probe/Landscape"));
    EXPECT_EQ(page.starts, 1);
    ASSERT_NE(page.CurrentView(), old.Get());
    // The frame run by Turn is enough for the old view to be destroyed, not just replaced.
    EXPECT_FALSE(old);
    EXPECT_EQ(page.CurrentView()->GetGameObject().Parent(), parent);
    EXPECT_TRUE(page.CurrentView()->CanvasGroup()->Interactable());
    EXPECT_TRUE(page.CurrentView()->CanvasGroup()->BlocksRaycasts());
    // The new view has to be stretched over its container like one built by a normal Show.
    EXPECT_EQ(page.CurrentView()->GetRectTransform()->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(OrientationTest, PagesBeneathTheTopLogATurnAndBuildTheNewViewWhenTheyReturn) {
    Start();
    Open();
    Open();
    Open();
    Turn(ScreenOrientation::LandscapeLeft);
    // Three pages listen but just the top one has a view; the two beneath log the message instead
    // of rebuilding.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Handle Orientation Event called without View"), 2);

    journal.lines.clear();
    // The returning page has no view left and builds one now. It must go straight to the landscape
    // resource, without building the portrait view it had before.
    Root().Back(DefaultTransitions::Instant());
    EXPECT_THAT(journal.lines, ::testing::Contains("TurningPage OnViewCreated Probe/Landscape"));
    EXPECT_THAT(journal.lines, ::testing::Not(::testing::Contains("TurningPage OnViewCreated Probe/Portrait")));
}

TEST_F(OrientationTest, AReleasedPageNoLongerListens) {
    Start();
    // Compared with a count taken first, so the test does not depend on how many other listeners
    // there are.
    const auto before = service->OnOrientationChange().Count();
    Open();
    EXPECT_EQ(service->OnOrientationChange().Count(), before + 1);
    Root().Back(DefaultTransitions::Instant());
    EXPECT_EQ(service->OnOrientationChange().Count(), before);
}

// The service is a scene object and may go before the pages do. A page then builds its next view
// for the orientation last reported, the registry saying the service is missing, and goes without
// touching the service.
TEST_F(OrientationTest, APageOutlivesItsOrientationService) {
    Start();
    // Covered by the next page, so it has no view when the turn comes. The reference stays valid
    // because the page remains on the stack.
    auto& beneath = Open();
    Open();
    Turn(ScreenOrientation::LandscapeLeft);
    // Destroyed after the turn was reported, so the page beneath must rely on what it learned
    // then.
    Engine::Destroy(service->GetGameObject());
    loop->RunFrame();
    journal.lines.clear();

    Root().Back(DefaultTransitions::Instant());
    // The same page object returns; just its view is new.
    EXPECT_EQ(Root().Top()->Element().get(), &beneath);
    EXPECT_THAT(journal.lines, ::testing::Contains("TurningPage OnViewCreated Probe/Landscape"));
    EXPECT_EQ(beneath.CurrentView() ? beneath.ResourcePath() : "", "Probe/Landscape");
    // Here the missing service is logged but does not stop the page, unlike when a page is
    // constructed without one.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Service of type MVC::Examples::Services::IOrientationService does not exist"));
    // Takes the application down while a page is still on the stack. Its release must cope with
    // the service being gone already.
    Engine::Destroy(app->GetGameObject());
    loop->RunFrame();
}

// A page on its way out keeps the view its outro runs on; the outro ends as usual.
TEST_F(OrientationTest, ATurnDuringAPagesOutroLeavesThatViewToTheOutro) {
    Start();
    auto& first = Open();
    Engine::Ref<ProbeView> leaving = first.CurrentView();
    // Finished by hand, so the outro stays open across the turn for as long as the test needs.
    auto slow = std::make_shared<ManualTransition>();
    // The manual transition goes in as the outro of the first page, while the second page arrives
    // at once and is already on top when the screen turns.
    Root().Navigate(PageType::Of<TurningPage>(), nullptr, DefaultTransitions::Instant(), slow, true);
    journal.lines.clear();

    Turn(ScreenOrientation::LandscapeLeft);
    // Only the arriving page rebuilt its view.
    EXPECT_THAT(journal.lines, ElementsAre("TurningPage OnViewCreated Probe/Landscape"));
    EXPECT_EQ(first.CurrentView(), leaving.Get());
    // The page has taken note of the new resource although it kept its old view, so the path and
    // the visible view differ until the outro is over.
    EXPECT_EQ(first.ResourcePath(), "Probe/Landscape");

    // The call to finish is picked by role and by the name of the view's object, read while that
    // object still exists.
    slow->Finish("outro", leaving->GetGameObject().Name());
    loop->RunFrame();
    EXPECT_FALSE(leaving);
    EXPECT_FALSE(first.IsViewLoaded());
}

TEST_F(OrientationTest, APageWithoutViewResourcesCannotBuildAView) {
    Start();
    auto args = std::make_shared<Bundle>();
    args->Add("resources", std::make_shared<ResourceTable>());
    // Even the fallback to the first entry needs an entry, so opening the page throws.
    EXPECT_THROW(Open(args), Engine::InvalidOperationError);
}

TEST_F(OrientationTest, AnOrientablePageCannotBeBuiltWithoutTheService) {
    // Start is skipped on purpose, as it would create the service along with the application.
    app = &scene->CreateObject("App").AddComponent<TestApplication>();
    EXPECT_THROW(Open(), Engine::NullReferenceError);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Service of type MVC::Examples::Services::IOrientationService does not exist"));
}

}  // namespace
}  // namespace FrameworkTests
