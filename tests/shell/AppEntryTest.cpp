/*
 * Starts the app on the simulated phone and checks what is in place once its entry object has run:
 * the registry holds the very service objects active in the scene, and the first analytics record
 * waits for the SDK. Tests that start the app go through Play with a short script, then ask App()
 * or the trace for what the script does not check. The development entry does the same but opens
 * the page named in testStartingPage. The other tests need no running app: they look at the
 * registry type, a registry over an empty scene, and the lookup of page names.
 */
#include "tests/shell/ShellFixture.h"

#include "shell/OnboardPage.h"
#include "shell/OnboardPage1.h"
#include "shell/VantoraDevApp.h"
#include "shell/VantoraServiceProvider.h"

#include "ar/ARPage.h"
#include "examples/CountedPageController.h"
#include "framework/page/IOrientationService.h"
#include "framework/page/InputOrientationService.h"
#include "stores/ILocationService.h"
#include "stores/LocationService.h"

#include "engine/core/FindFirstActive.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace ShellTests {
namespace {

using MVC::App::Navigation::PageType;
using MVC::Examples::Services::InputOrientationService;
using MVC::Examples::Services::IOrientationService;
using Sim::RunStatus;
using ::testing::ElementsAre;

using AppEntryTest = ShellFixture;

// The registry is filled before the first page is built, which takes the service at once.
TEST_F(AppEntryTest, TheFirstPageFindsBothServicesRegistered) {
    // A failed script has to end the test here, because App() dereferences the application
    // instance without a check.
    ASSERT_EQ(Play("start\nexpect page OnboardPage\n"), RunStatus::Passed) << report_.str();
    auto* service = Engine::FindFirstActive<InputOrientationService>();
    // Without this check, a null from the registry would equal a null from the scene and the
    // comparison below would pass.
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(App().Services()->Get<IOrientationService>(), service);
    auto* stores = Engine::FindFirstActive<LocationService>();
    ASSERT_NE(stores, nullptr);
    EXPECT_EQ(App().Services()->Get<ILocationService>(), stores);
}

// Built only through Create, the app's registry is always filled by its Configure().
TEST(VantoraServiceProviderTest, CannotBeBuiltWithoutCreate) {
    EXPECT_FALSE(std::is_default_constructible_v<VantoraServiceProvider>);
}

TEST_F(AppEntryTest, AServiceTheSceneLacksIsRegisteredAsMissing) {
    // Nothing is added to this scene, so neither service has an object to be found.
    Engine::Scene scene("empty");
    auto registry = MVC::Content::Services::PreregisteredServiceProvider::Create<VantoraServiceProvider>();
    Engine::LogRecorder log;
    EXPECT_EQ(registry->Get<IOrientationService>(), nullptr);
    // The text names the type with its namespaces; ILocationService below has none.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Service of type MVC::Examples::Services::IOrientationService does not exist"));
    EXPECT_EQ(registry->Get<ILocationService>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Service of type ILocationService does not exist"));
}

// The first screen is recorded while the SDK still checks its dependencies: it waits in the queue
// and is the first record the SDK gets.
TEST_F(AppEntryTest, TheFirstScreenWaitsForTheSdkAndReachesItFirst) {
    ASSERT_EQ(Play("analytics ready after 1\nstart\nwait 0.9\n"), RunStatus::Passed) << report_.str();
    EXPECT_TRUE(AnalyticsCalls().empty());
    // 0.9 s and 0.2 s make 1.1 s, just past the 1 s the SDK takes.
    session_->RunFor(0.2);
    EXPECT_THAT(AnalyticsCalls(), ElementsAre("screen Tutorial1"));
}

TEST_F(AppEntryTest, TheDevelopmentEntryOpensThePageItNamesWithTheSameServices) {
    // Set before Play, because the "dev" scene's builder reads it while making the entry object.
    testStartingPage = "OnboardPage1";
    ASSERT_EQ(Play("start dev\nexpect page OnboardPage1\nwait 1\nexpect analytics screen \"Tutorial2\"\n"),
              RunStatus::Passed)
        << report_.str();
    EXPECT_EQ(App().Services()->Get<IOrientationService>(), Engine::FindFirstActive<InputOrientationService>());
    EXPECT_EQ(App().Services()->Get<ILocationService>(), Engine::FindFirstActive<LocationService>());
    // A detour through OnboardPage would have put "screen Tutorial1" first.
    EXPECT_THAT(AnalyticsCalls(), ElementsAre("screen Tutorial2"));
}

TEST_F(AppEntryTest, ADevelopmentEntryNamingNoPageOpensNoneAndSaysNothing) {
    testStartingPage = "NoSuchPage";
    ASSERT_EQ(Play("start dev\nwait 1\n"), RunStatus::Passed) << report_.str();
    EXPECT_FALSE(App().Navigator()->CurrentPage());
    // A warning or error about the unknown name would fail here.
    for (const Engine::LogRecord& record : session_->Logs().Records()) {
        EXPECT_EQ(record.level, Engine::LogLevel::Info) << record.text;
    }
}

// A page of the app by its class name, another module's by its full name, nothing else.
TEST_F(AppEntryTest, AStartingPageIsResolvedByItsFullTypeName) {
    const struct {
        const char* name;
        PageType type;
    } cases[] = {
        {"OnboardPage", PageType::Of<OnboardPage>()},
        {"OnboardPage1", PageType::Of<OnboardPage1>()},
        {"ARPage", PageType::Of<ARPage>()},
        {"Examples::Pages::CountedPageController", PageType::Of<Examples::Pages::CountedPageController>()},
        {"CountedPageController", PageType()},
        {"onboardpage", PageType()},
        {"OnboardPage ", PageType()},
        {"", PageType()},
    };
    // Names match by case and untrimmed; the quotes in the message make a trailing space or an
    // empty name visible.
    for (const auto& c : cases) EXPECT_EQ(VantoraDevApp::ResolveStartingPage(c.name), c.type) << '"' << c.name << '"';
}

}  // namespace
}  // namespace ShellTests
