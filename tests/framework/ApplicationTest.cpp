// Start-up of the application object, the back key, and the service registries.
#include "tests/framework/ProbePages.h"
#include "tests/framework/TestApplication.h"

#include "framework/app/LazyServiceProvider.h"
#include "framework/app/PreregisteredServiceProvider.h"
#include "framework/navigation/PageType.h"
#include "framework/page/InvalidStateException.h"
#include "framework/page/OrientablePage.h"
#include "framework/transition/DefaultTransitions.h"
#include "framework/transition/SlideInTransition.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/core/GuiEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace FrameworkTests {
namespace {

using MVC::App::DefaultApplication;
using MVC::App::Navigation::PageType;
using MVC::Content::Services::IService;
using MVC::Content::Services::PreregisteredServiceProvider;
using MVC::Examples::Services::InputOrientationService;
using MVC::Examples::Services::IOrientationService;

// A first page that looks its service up while it is constructed.
class ServicePage : public OrientablePage<ProbeView> {
public:
    // The body runs only once the base class constructor has returned, so the journal line shows
    // that construction got that far without throwing.
    ServicePage() {
        ViewResources = {{Engine::ScreenOrientation::Portrait, "Probe/View"}};
        Journal::Write("ServicePage constructed");
    }
};

// Prepares the content an application needs but does not create one. Tests first set the static
// hooks and options of TestApplication and then call Start, because start-up reads them.
class ApplicationTest : public FrameworkTestBed {
protected:
    ApplicationTest() {
        RegisterProbes();
        WriteResource("Probe/View", ProbeViewJson);
        WriteResource("Window", TestWindowJson);
        loop->RunFrame();
    }

    // The service object is created first, since start-up runs inside the second AddComponent and
    // already builds the registry and the first page. An error during start-up therefore leaves
    // through this call.
    TestApplication& Start() {
        scene->CreateObject("OrientationService").AddComponent<InputOrientationService>();
        return scene->CreateObject("App").AddComponent<TestApplication>();
    }

    // The event is only queued at first; running a frame delivers it, so callers can check the
    // effects right after this returns.
    void PressBack() {
        loop->QueueGuiEvent(Engine::GuiEvent::KeyboardEvent("escape"));
        loop->RunFrame();
    }

    TestApplicationReset reset;
    Journal journal;
};

TEST_F(ApplicationTest, StartUpRecordsTheInstanceBeforeTheRegistryAndTheFirstPageAreBuilt) {
    std::vector<std::string> order;
    // Both hooks note whether the instance was set at the moment they were called, so the list
    // shows their order as well as the state each one saw.
    TestApplication::onConfigureServices = [&] {
        order.push_back(DefaultApplication::Instance() ? "services: instance set" : "services: no instance");
    };
    TestApplication::onConfigureRegistry = [&] {
        order.push_back(DefaultApplication::Instance() ? "registry: instance set" : "registry: no instance");
    };
    TestApplication::initialPage = PageType::Of<ServicePage>();
    auto& app = Start();

    EXPECT_THAT(order, ::testing::ElementsAre("services: instance set", "registry: instance set"));
    EXPECT_EQ(DefaultApplication::Instance(), &app);
    // The first page found its service, was built in the window's frame and shown at once.
    EXPECT_THAT(journal.lines, ::testing::ElementsAre("ServicePage constructed"));
    auto& root = *app.Navigator();
    EXPECT_EQ(root.CurrentPage(), PageType::Of<ServicePage>());
    EXPECT_EQ(root.Container(), app.GetWindow()->Frame.Get());
    const auto& views = app.GetWindow()->Frame->GetGameObject().Children();
    // Stops the test here on a mismatch, because the next line indexes the first view.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0]->GetComponent<MVC::App::Page::PageView>()->CanvasGroup()->Interactable());
}

TEST_F(ApplicationTest, WithoutAFirstPageTheWindowStaysEmptyAndNothingIsLogged) {
    auto& app = Start();
    EXPECT_EQ(app.Navigator()->Count(), 0u);
    EXPECT_TRUE(app.GetWindow()->Frame->GetGameObject().Children().empty());
    // The recorder belongs to the test bed and exists before this fixture's constructor body runs,
    // so a message logged during set-up would count too.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(ApplicationTest, TheRootNavigatorDefaultsToSlidesForwardAndBack) {
    TestApplication::initialPage = PageType::Of<PageA>();
    auto& app = Start();
    app.Navigator()->Navigate(PageType::Of<PageB>());
    // The cast to a reference throws if the top page is not a probe page, so a wrong page cannot
    // go unnoticed.
    auto& b = dynamic_cast<ProbePage&>(*app.Navigator()->Top()->Element());
    // Navigate was given no transition, so the last one the page recorded is the navigator's
    // default.
    EXPECT_NE(dynamic_cast<const MVC::App::Page::Transition::SlideInTransition*>(b.shownWith.back()), nullptr);
}

// One setting of the flag and the page count it must leave. The test starts from two pages, A and
// then B: going back leaves 1, ignoring the key leaves 2.
struct BackKeyCase {
    std::string name;
    bool usesSystemBack;
    std::size_t pagesAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BackKeyCase. Failures then show the case name rather than the bytes of the struct.
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class ApplicationBackKeyTest : public ApplicationTest, public ::testing::WithParamInterface<BackKeyCase> {};

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(UsesSystemBack, ApplicationBackKeyTest,
                         ::testing::Values(BackKeyCase{"On", true, 1}, BackKeyCase{"Off", false, 2}),
                         [](const auto& info) { return info.param.name; });

// The key always raises the event; only the flag decides whether the navigator moves.
TEST_P(ApplicationBackKeyTest, TheBackKeyRaisesTheEventAndDrivesTheNavigatorOnlyWhenAsked) {
    TestApplication::initialPage = PageType::Of<PageA>();
    TestApplication::usesSystemBack = GetParam().usesSystemBack;
    auto& app = Start();
    // The instant transition keeps animation out of the test, which checks the page count after a
    // single frame.
    app.Navigator()->Navigate(PageType::Of<PageB>(), nullptr,
                              MVC::App::Page::Transition::DefaultTransitions::Instant());
    int raised = 0;
    app.BackButtonPressed.Add([&] { ++raised; });

    PressBack();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(app.Navigator()->Count(), GetParam().pagesAfter);
}

// Covers both ways to miss: another key pressed, and the right key released instead of pressed.
TEST_F(ApplicationTest, OtherKeysAreNotTheBackKey) {
    auto& app = Start();
    int raised = 0;
    app.BackButtonPressed.Add([&] { ++raised; });
    loop->QueueGuiEvent(Engine::GuiEvent::KeyboardEvent("return"));
    loop->QueueGuiEvent({Engine::GuiEvent::Type::KeyUp, "escape"});
    loop->RunFrame();
    EXPECT_EQ(raised, 0);
}

TEST_F(ApplicationTest, StartUpWithoutAWindowResourceFails) {
    std::filesystem::remove(Engine::ContentFolder::FileFor("Window", std::type_index(typeid(Engine::ObjectTemplate))));
    // Deleting the file is not enough by itself, as an already loaded copy of the resource could
    // still be served.
    Engine::Resources::UnloadAll();
    EXPECT_THROW(Start(), MVC::App::Page::InvalidStateException);
}

// Registries.
class Marker : public IService {};
// Shares only the base class with Marker, so a cast from one to the other has to fail.
class OtherMarker : public IService {};

// Registers a list handed in by the test, in list order, so duplicates and null services can be
// set up freely. It stores plain pointers and owns nothing: the services must outlive the
// registry.
class FixedRegistry : public PreregisteredServiceProvider {
public:
    std::vector<std::pair<std::type_index, IService*>> entries;
    // Inside the initialiser, the name in the parentheses is the parameter, which hides the
    // member. Configure reads the member, so it can do its work only after this constructor has
    // finished.
    FixedRegistry(ConstructionKey key, std::vector<std::pair<std::type_index, IService*>> entries)
        : PreregisteredServiceProvider(key), entries(std::move(entries)) {}

protected:
    void Configure() override {
        for (auto& [type, service] : entries) Register(type, service);
    }
};

// Only Create builds a registry, so none exists that its Configure() has not filled.
TEST(PreregisteredServiceProviderTest, ARegistryCannotBeBuiltWithoutCreate) {
    using Entries = std::vector<std::pair<std::type_index, IService*>>;
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_FALSE((std::is_constructible_v<FixedRegistry, Entries>));
    EXPECT_FALSE(std::is_default_constructible_v<SceneRegistry>);
    EXPECT_FALSE((std::is_constructible_v<SceneRegistry, std::function<void()>>));
}

TEST(PreregisteredServiceProviderTest, RegisteringATypeTwiceKeepsTheSecondService) {
    Marker first;
    Marker second;
    auto registry = PreregisteredServiceProvider::Create<FixedRegistry>(
        std::vector<std::pair<std::type_index, IService*>>{{typeid(Marker), &first}, {typeid(Marker), &second}});
    EXPECT_EQ(registry->Get<Marker>(), &second);
    // The lookup by type index must agree with the templated one.
    EXPECT_EQ(registry->Get(typeid(Marker)), &second);
}

TEST(PreregisteredServiceProviderTest, ATypeWithoutAServiceLogsTheSameErrorWhetherRegisteredEmptyOrNever) {
    // This test has no fixture, so it brings its own recorder, which must exist before the lookups
    // that log.
    Engine::LogRecorder log;
    auto registry = PreregisteredServiceProvider::Create<FixedRegistry>(
        std::vector<std::pair<std::type_index, IService*>>{{typeid(Marker), nullptr}});
    EXPECT_EQ(registry->Get<Marker>(), nullptr);
    EXPECT_EQ(registry->Get<OtherMarker>(), nullptr);
    const std::string prefix = "Service of type FrameworkTests::(anonymous namespace)::";
    // The prefix ends right before the class name, so the message about OtherMarker cannot be
    // counted as one about Marker.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, prefix + "Marker does not exist"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, prefix + "OtherMarker does not exist"), 1);
}

TEST(PreregisteredServiceProviderTest, AServiceOfTheWrongTypeIsAnInvalidCast) {
    OtherMarker other;
    auto registry = PreregisteredServiceProvider::Create<FixedRegistry>(
        std::vector<std::pair<std::type_index, IService*>>{{typeid(Marker), &other}});
    // Registering the mismatched service raises nothing; the error comes at the lookup. Throwing
    // sets this case apart from a missing service, which gives null.
    EXPECT_THROW(registry->Get<Marker>(), Engine::InvalidCastError);
}

TEST_F(ApplicationTest, ADestroyedSceneServiceReadsAsMissing) {
    auto& service = scene->CreateObject("OrientationService").AddComponent<InputOrientationService>();
    auto registry = PreregisteredServiceProvider::Create<SceneRegistry>();
    EXPECT_EQ(registry->Get<IOrientationService>(), &service);
    Engine::Destroy(service.GetGameObject());
    loop->RunFrame();
    // The same registry object is asked before and after the destruction, so its existing entry
    // has to notice that the service is gone.
    EXPECT_EQ(registry->Get<IOrientationService>(), nullptr);
}

// Callers fetch a service at each use through the running application: there is none before it
// starts, and none once a scene service has gone, which the registry says.
TEST_F(ApplicationTest, FindServiceAsksTheRunningApplicationAtEachUse) {
    EXPECT_EQ(DefaultApplication::FindService<IOrientationService>(), nullptr) << "no application yet";
    Start();
    auto* service = scene->FindFirstActive<InputOrientationService>();
    // Without this stop, a missing service would let the next comparison pass as null against
    // null.
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(DefaultApplication::FindService<IOrientationService>(), service);
    // Shows that the lookup made before start-up logged nothing either, so the message found at
    // the end must come from the lookup after the destruction.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error,
                              "Service of type MVC::Examples::Services::IOrientationService does not exist"));

    Engine::Destroy(service->GetGameObject());
    loop->RunFrame();
    EXPECT_EQ(DefaultApplication::FindService<IOrientationService>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Service of type MVC::Examples::Services::IOrientationService does not exist"));
}

// Sets up three kinds of entry: a factory that builds a service, a lazy value created without a
// factory, and a null entry. The tests use them to tell a service that is none from a type that
// has no entry.
class LazyRegistry : public MVC::Content::Services::LazyServiceProvider {
public:
    // Shared by every instance of the class, so a test that counts builds must reset it first.
    static inline int builds = 0;

protected:
    void Configure() override {
        using Factory = MVC::Util::Lazy<std::shared_ptr<IService>>;
        Register(typeid(Marker), std::make_shared<Factory>([] {
                     ++builds;
                     return std::make_shared<Marker>();
                 }));
        Register(typeid(OtherMarker), std::make_shared<Factory>());
        Register(typeid(IOrientationService), nullptr);
    }
};

TEST_F(ApplicationTest, ALazyRegistryBuildsEachServiceOnItsFirstRequest) {
    LazyRegistry::builds = 0;
    auto& registry = scene->CreateObject("Lazy").AddComponent<LazyRegistry>();
    // Adding the component must build nothing. The first request raises the count to 1, and the
    // second returns the same object and leaves it there.
    EXPECT_EQ(LazyRegistry::builds, 0);
    Marker* first = registry.Get<Marker>();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(registry.Get<Marker>(), first);
    EXPECT_EQ(LazyRegistry::builds, 1);
    // A value that is none comes back as none.
    EXPECT_EQ(registry.Get<OtherMarker>(), nullptr);
}

// Tries a type registered with a null entry and one never registered; both must raise the same
// error. The preregistered registry differs here, logging an error and returning null.
TEST_F(ApplicationTest, ALazyRegistryRaisesForATypeWithoutAnEntry) {
    auto& registry = scene->CreateObject("Lazy").AddComponent<LazyRegistry>();
    for (auto type : {std::type_index(typeid(IOrientationService)), std::type_index(typeid(ServicePage))}) {
        try {
            registry.Get(type);
            // Records the failure without leaving the test, so the second type is still tried.
            ADD_FAILURE() << "no error for " << type.name();
        } catch (const Engine::NullReferenceError& error) {
            // Only the two ends of the message are compared, since the type name between them
            // changes with each pass.
            EXPECT_THAT(error.what(), ::testing::StartsWith("Service of type "));
            EXPECT_THAT(error.what(), ::testing::EndsWith(" does not exist"));
        }
    }
}

}  // namespace
}  // namespace FrameworkTests
