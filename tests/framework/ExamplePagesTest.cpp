// The example pages on the examples scene, driven through their buttons and the back key.
#include "tests/framework/FrameworkTestBed.h"

#include "examples/CountedPageController.h"
#include "examples/DemoApplication.h"
#include "examples/ExampleSplashPageController.h"
#include "examples/NestedNavigationPageController.h"
#include "examples/NestedPageController.h"

#include "framework/app/DefaultApplication.h"
#include "framework/navigation/Bundle.h"
#include "framework/navigation/PageEvents.h"
#include "framework/navigation/PageType.h"
#include "framework/navigation/PageTypeRegistry.h"
#include "framework/transition/DefaultTransitions.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/GuiEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FrameworkTests {
namespace {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;
using namespace Examples::Pages;

// Loads the real examples scene and works it from outside: objects are found by name, buttons are
// tapped, and the loop runs for a stretch of seconds so that transitions are over before anything
// is checked.
class ExamplePagesTest : public FrameworkTestBed {
protected:
    // The order matters. The base class has pointed the resources at a temp folder, so the
    // project's content must be chosen before the scene is loaded, and Instance is read only after
    // loading has brought the application into being.
    ExamplePagesTest() {
        UseProjectContent();
        Engine::SceneLoader::Load("examples", *scene);
        app = MVC::App::DefaultApplication::Instance();
    }

    MVC::App::DefaultApplication::RootNavigator& Root() const { return *app->Navigator(); }

    // The live objects of that name (not on their way out), in scene order.
    std::vector<Engine::GameObject*> Live(const std::string& name) const {
        std::vector<Engine::GameObject*> found;
        scene->ForEachObject([&](Engine::GameObject& object) {
            // Inactive objects are skipped too, along with those under an inactive parent, so the
            // buttons of a hidden page do not count.
            if (object.Name() == name && object.ActiveInHierarchy() && !Leaving(object)) found.push_back(&object);
        });
        return found;
    }

    // Walks up to the scene root, because the mark may sit on a parent alone: a button under a
    // page marked for destruction is leaving as well, though it carries no mark itself.
    static bool Leaving(const Engine::GameObject& object) {
        for (const Engine::GameObject* o = &object; o; o = o->Parent()) {
            if (o->IsMarkedForDestroy()) return true;
        }
        return false;
    }

    // What the one counter on the screen reads.
    std::string Counter() const {
        auto texts = Live("CountText");
        // With no counter or several, this returns a text such as "(2 counters)". It matches no
        // expected value, so the calling test fails and shows how many there were.
        if (texts.size() != 1) return fmt::format("({} counters)", texts.size());
        return texts[0]->GetComponent<Engine::UI::Text>()->GetText();
    }

    // Taps the one button of that name, then lets its transitions end.
    void Tap(const std::string& name) {
        auto buttons = Live(name);
        // Also guards buttons[0]. A failure here returns from Tap only, and the calling test
        // carries on.
        ASSERT_EQ(buttons.size(), 1u) << name;
        buttons[0]->GetComponent<Engine::UI::Button>()->Tap();
        loop->RunFor(1.0);
    }

    void PressBack() {
        loop->QueueGuiEvent(Engine::GuiEvent::KeyboardEvent("escape"));
        // Runs a full second rather than one frame, so the page change set off by the key has time
        // to end.
        loop->RunFor(1.0);
    }

    // Past the splash, on the first nested page.
    void SkipSplash() { loop->RunFor(ExampleSplashPageView::AnimationDuration + 1.0); }

    // Not owned, and null until the constructor has loaded the scene.
    MVC::App::DefaultApplication* app = nullptr;
};

TEST_F(ExamplePagesTest, TheSplashShowsForThreeSecondsThenTheFirstNestedPageReplacesIt) {
    // Nothing has run since the constructor, so this warning was logged while the scene was
    // loading.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Type Examples::Pages::ExampleSplashPageController is not set "
                             "up to support argument bundles."));
    EXPECT_EQ(Root().CurrentPage(), PageType::Of<ExampleSplashPageController>());
    ASSERT_EQ(Live("Logo").size(), 1u);

    // The splash is still current at 2.9 seconds; 0.2 later, at 3.1, the nested page has taken
    // over.
    loop->RunFor(2.9);
    EXPECT_EQ(Root().CurrentPage(), PageType::Of<ExampleSplashPageController>());
    loop->RunFor(0.2);
    EXPECT_EQ(Root().CurrentPage(), PageType::Of<NestedPageController>());
    loop->RunFor(0.6);
    // One page, not two: the nested page took the splash's place instead of being stacked on it.
    EXPECT_EQ(Root().Count(), 1u);
    EXPECT_EQ(Counter(), "0.0");
    EXPECT_TRUE(Live("Logo").empty());
}

// The counter reads layer, dot, page. Next raises the second number; Nest raises the first and
// starts the second again at 0.
TEST_F(ExamplePagesTest, NextNestAndBackMoveThroughPagesAndLayers) {
    SkipSplash();
    Tap("NextButton");
    EXPECT_EQ(Counter(), "0.1");
    Tap("NestButton");
    EXPECT_EQ(Root().CurrentPage(), PageType::Of<NestedNavigationPageController>());
    EXPECT_EQ(Counter(), "1.0");
    Tap("NextButton");
    EXPECT_EQ(Counter(), "1.1");
    // Three, not four: the root holds 0.0, 0.1 and the page that hosts layer 1, while 1.1 lives in
    // that layer's own navigator.
    EXPECT_EQ(Root().Count(), 3u);

    Tap("BackButton");
    EXPECT_EQ(Counter(), "1.0");
    // Back past the layer's first page goes back in the root navigator.
    Tap("BackButton");
    EXPECT_EQ(Root().CurrentPage(), PageType::Of<NestedPageController>());
    EXPECT_EQ(Root().Count(), 2u);
    EXPECT_EQ(Counter(), "0.1");
}

TEST_F(ExamplePagesTest, LayersNestInsideEachOther) {
    SkipSplash();
    Tap("NestButton");
    Tap("NestButton");
    EXPECT_EQ(Counter(), "2.0");
    // Two hosts, one inside the other, both under the root's frame.
    auto hosts = Live("Nested Navigation Page");
    ASSERT_EQ(hosts.size(), 2u);
    // Scene order lists a parent before its children, so the first host is the outer one.
    EXPECT_EQ(hosts[1]->Parent(), hosts[0]);
    // The root holds 0.0 and the outer host only; the inner host belongs to the outer one's
    // navigator.
    EXPECT_EQ(Root().Count(), 2u);
}

TEST_F(ExamplePagesTest, TheBackKeyOnANestedPageLogsItAndGoesBack) {
    SkipSplash();
    Tap("NextButton");
    Tap("NestButton");
    PressBack();
    // The log names the page being left, not the one returned to: back from 1.0 closes the layer
    // and brings up 0.1.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Page.Back: 1.0"));
    EXPECT_EQ(Counter(), "0.1");
    PressBack();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Page.Back: 0.1"));
    EXPECT_EQ(Counter(), "0.0");
    // Two presses have led from 1.0 by way of 0.1 to 0.0, and a page is still showing, so the host
    // has not been asked to quit.
    EXPECT_EQ(host.quitCalls, 0);
    // Back on the last page ends the app.
    PressBack();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Page.Back: 0.0"));
    EXPECT_EQ(host.quitCalls, 1);
}

TEST_F(ExamplePagesTest, ACountedPageWithoutABundleShowsZeroAndCountsOn) {
    SkipSplash();
    // The null stands where the arguments go. The page logs an error and falls back to 0 instead
    // of throwing.
    Root().Navigate(PageType::Of<CountedPageController>(), nullptr,
                    MVC::App::Page::Transition::DefaultTransitions::Instant());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "CountedPageController initialized without argument Bundle. Setting default values."));
    EXPECT_EQ(Counter(), "0");
    Tap("NextButton");
    EXPECT_EQ(Counter(), "1");
    Tap("NextButton");
    EXPECT_EQ(Counter(), "2");
    Tap("BackButton");
    EXPECT_EQ(Counter(), "1");
}

// Nested pages need both keys; with one of them they start from 0.0.
TEST_F(ExamplePagesTest, ANestedPageWithOnlyOneOfItsKeysShowsZeroZero) {
    SkipSplash();
    // Moves on to 0.1 first, so the 0.0 expected below cannot be left over from the page that was
    // showing.
    Tap("NextButton");
    auto args = std::make_shared<Bundle>();
    // A value other than 0, so that using half of the arguments would show up as a 5 in the
    // counter.
    args->Add(NestedPageController::PageValueKey, 5);
    Root().Navigate(PageType::Of<NestedPageController>(), args,
                    MVC::App::Page::Transition::DefaultTransitions::Instant(), nullptr, true);
    EXPECT_EQ(Counter(), "0.0");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "NestedPageController initialized without argument Bundle. Setting default values."));
}

TEST_F(ExamplePagesTest, EveryExamplePageIsRegisteredByClassName) {
    for (const auto& type : {PageType::Of<CountedPageController>(), PageType::Of<ExampleSplashPageController>(),
                             PageType::Of<NestedNavigationPageController>(), PageType::Of<NestedPageController>()}) {
        // Compares the type found with the one asked for, so two classes filed under one name
        // would be noticed.
        EXPECT_EQ(MVC::App::Navigation::PageTypeRegistry::Find(type.ClassName()), type) << type.ClassName();
    }
    EXPECT_FALSE(MVC::App::Navigation::PageTypeRegistry::Find("NoSuchPage"));
}

}  // namespace
}  // namespace FrameworkTests
